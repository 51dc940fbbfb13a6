// Block-interface tables from deep interfaces, their checks, and compiled interfaces on disk.
#include "mdl/explicit/mdl_interface_to_explicit_ast.hpp"

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/path.hpp"
#include "basics/umarshal.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_files.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_to_deep_ast.hpp"
#include "mdl/explicit/mdl_basics_to_explicit_ast.hpp"

namespace quillon::Mdl_interface_to_explicit_ast {

namespace BE = quillon::Mdl_basics_explicit_ast;
namespace D = quillon::Mdl_deep_ast;
using Mdl_basics_to_explicit_ast::explicit_error;

namespace {

// The function-local static is built on first use and shared by every later save and load of
// compiled interfaces, which all use the "mdlio" extension.
const Umarshal::file_operations<IE::explicit_interface>& compiled_interface_files() {
  static const Umarshal::file_operations<IE::explicit_interface> files =
      Umarshal::of_to_file<IE::explicit_interface>("mdlio");
  return files;
}

// Reading deep files defaults to the MDL parser; current_deep_file_reader starts from this reader
// and reset_deep_file_reader restores it.
deep_file_reader real_deep_file_reader() { return &Mdl_to_deep_ast::read_mdl_file; }

struct row_of_desc {
  BE::explicit_block_type key;
  IE::explicit_interface_block_desc desc;
};
// A Simulink block is keyed by its type, while a subsystem and an S-function are both keyed by
// reference. So a subsystem and an S-function with the same reference share one key, and the later
// entry replaces the earlier one.
row_of_desc key_of(const D::deep_interface_block_desc& d) {
  if (const auto* s = std::get_if<D::Deep_interface_block_simulink>(&d))
    return {BE::Explicit_block_regular_type{s->type}, IE::explicit_interface_block_desc::Ebi_primitive};
  if (const auto* s = std::get_if<D::Deep_interface_block_sub_system>(&d))
    return {BE::Explicit_block_reference_type{s->reference}, IE::explicit_interface_block_desc::Ebi_sub_system};
  return {BE::Explicit_block_reference_type{std::get<D::Deep_interface_block_s_function>(d).reference},
          IE::explicit_interface_block_desc::Ebi_s_function};
}

}  // namespace

// A duplicate parameter identifier within one block is fatal, unlike a duplicate block type, which
// the block table replaces.
void enter_parameter(IE::explicit_interface_block_parameters_table& table, const D::deep_interface_block_binding& parameter) {
  if (table.mem(parameter.bound_ident))
    Say::fatal_error(Format::sprintf("Identifier %s encountered twice in block parameters", parameter.bound_ident.name));
  table.add(parameter.bound_ident, parameter.bound_value);
}

IE::explicit_interface_block_parameters_table make_ebip_tbl(const D::deep_interface_block_bindings& parameters) {
  // The configured mean number of block parameters sizes the table; the table holds as many
  // entries as the block has parameters.
  IE::explicit_interface_block_parameters_table table(Configuration::get_mean_block_parameters());
  for (const auto& p : parameters) enter_parameter(table, p);
  return table;
}

// A repeated block type is reported only in debug mode, and only as a warning; otherwise the
// replacement happens silently.
void enter_explicit_interface_block(IE::explicit_interface_block_table& table, const BE::explicit_block_type& key,
                                    IE::explicit_interface_block row) {
  if (table.mem(key) && Configuration::get_debug())
    Configuration::warning(Format::sprintf("block type %S occurs multiple times in interface %s",
                                           Mdl_basics_to_explicit_ast::name_of_explicit_block_type(key),
                                           Configuration::get_source_file()));
  // replace keeps a single entry, holding the later row.
  table.replace(key, std::move(row));
}

void enter_deep_interface_block(IE::explicit_interface_block_table& table, const D::deep_interface_block& block) {
  IE::explicit_interface_block_parameters_table parameters = make_ebip_tbl(block.deep_interface_block_parameters);
  row_of_desc kd = key_of(block.deep_interface_block_desc);
  enter_explicit_interface_block(
      table, kd.key,
      IE::explicit_interface_block{kd.desc, block.deep_interface_block_ports_description, std::move(parameters)});
}

// Blocks are entered in file order, so the last description of a block type is the one kept.
void enter_explicit_interface_block(IE::explicit_interface_block_table& table, const D::deep_interface_blocks& blocks) {
  for (const auto& b : blocks) enter_deep_interface_block(table, b);
}

IE::explicit_interface_block_table create_explicit_interface_block_table() {
  return IE::explicit_interface_block_table(Configuration::get_max_block_types());
}

// A freshly built interface is stamped with the current version, so check_interface_version always
// accepts it.
IE::explicit_interface create_explicit_interface(const Ident::ident& name, const std::string& source) {
  return IE::explicit_interface{Configuration::get_interface_version(), name, source,
                                create_explicit_interface_block_table()};
}

IE::explicit_interface enter_simulink_interface(const D::deep_interface& deep) {
  IE::explicit_interface interface = create_explicit_interface(deep.deep_interface_ident, deep.deep_interface_explicit_file_name);
  enter_explicit_interface_block(interface.ei_table, deep.deep_interface_blocks);
  return interface;
}

Mdl_explicit_ast::explicit_line_simulink_file interface_to_explicit_ast(const D::deep_interface& deep) {
  return Mdl_explicit_ast::Explicit_interface<Mdl_implementation_explicit_ast::explicit_line>{enter_simulink_interface(deep)};
}

// Versions must be equal as strings; any difference stops the run, and no version is ever treated
// as compatible with another.
void check_interface_version(const IE::explicit_interface& interface) {
  const std::string current = Configuration::get_interface_version();
  if (interface.ei_version != current)
    explicit_error(Format::sprintf(
        "enter_explicit_interface: interface in %s has version %s, which is not compatible with the current %s "
        "interface version (%s)",
        interface.ei_source, interface.ei_version, Configuration::get_software_name(), current));
}

// The name is checked before the version, so an interface with both the wrong name and the wrong
// version reports the name.
void check_interface(const Ident::ident& expected, const IE::explicit_interface& interface) {
  if (!(interface.ei_ident == expected))
    explicit_error(Format::sprintf("enter_explicit_interface: interface in %s has name %s, which should be %s",
                                   interface.ei_source, interface.ei_ident.name, expected.name));
  check_interface_version(interface);
}

// The reader is shared through a static: assigning through the returned reference changes the
// reader for every later read_simulink_interface_file call, until reset_deep_file_reader.
deep_file_reader& current_deep_file_reader() {
  static deep_file_reader reader = real_deep_file_reader();
  return reader;
}
void reset_deep_file_reader() { current_deep_file_reader() = real_deep_file_reader(); }

// A file that parses as anything other than an interface is fatal here.
D::deep_interface read_simulink_interface_file(const file_name& file) {
  const D::deep_simulink_file deep = current_deep_file_reader()(file);
  if (const auto* i = std::get_if<D::Deep_interface>(&deep)) return i->interface;
  explicit_error(Format::sprintf("%s is not a valid Simulink interface file", file));
}

IE::explicit_interface read_simulink_interface_source_file(const file_name& file) {
  Say::debug(Format::sprintf("read_interface_source_file %s", file));
  return enter_simulink_interface(read_simulink_interface_file(file));
}

IE::explicit_interface load_simulink_interface_source_file(const file_name& located) {
  Say::debug(Format::sprintf("load_simulink_interface_source_file %s", located));
  return read_simulink_interface_source_file(located);
}

// The target name is derived from the source file by the configuration. A failed write propagates
// to the caller.
file_name save_marshaled_interface(const file_name& file, const IE::explicit_interface& interface) {
  const file_name target = Configuration::simulink_interface_marshaled_file_name(file);
  compiled_interface_files().writer(target, interface);
  return target;
}

// Only the version is checked here; the caller checks the name.
IE::explicit_interface load_marshaled_interface_file(const file_name& file) {
  IE::explicit_interface interface = compiled_interface_files().reader(file);
  check_interface_version(interface);
  return interface;
}

// For name "lib", a "lib.mdlio" found by Path is loaded and checked. Otherwise "lib.mdli" is
// parsed, checked and then saved compiled. Neither file found is fatal.
IE::explicit_interface load_simulink_interface(const Ident::ident& name) {
  Say::debug(Format::sprintf("load_simulink_interface %s", name.name));
  // A compiled interface is never compared with its source nor rebuilt: a stale one ends the run.
  const file_name compiled = name.name + ".mdlio";
  if (Path::exists(compiled)) {
    IE::explicit_interface interface = load_marshaled_interface_file(Path::find(compiled));
    check_interface(name, interface);
    return interface;
  }
  const file_name source = name.name + ".mdli";
  if (!Path::exists(source))
    explicit_error(Format::sprintf("load_simulink_interface: interface %s was not found.", name.name));
  const file_name located = Path::find(source);
  IE::explicit_interface interface = load_simulink_interface_source_file(located);
  // The check comes before the save, so an interface with the wrong name or version is never
  // written as a compiled file.
  check_interface(name, interface);
  // Only a Sys_error from saving is caught; any other failure while saving still ends the run.
  try {
    save_marshaled_interface(located, interface);
  } catch (const Sys_error& e) {
    // A model compilation in a read-only installation goes on with the interface read in memory.
    Say::warning(Format::sprintf("Inheritance: load_simulink_interface: compiled interface %s not saved: %s",
                                 Configuration::simulink_interface_marshaled_file_name(located), e.message()));
  }
  return interface;
}

// Interfaces are kept in the configured order that lookups rely on. The first one that fails to
// load ends the whole load.
IE::explicit_interfaces load_simulink_interfaces() {
  IE::explicit_interfaces interfaces;
  for (const Ident::ident& name : Configuration::get_interfaces()) interfaces.push_back(load_simulink_interface(name));
  return interfaces;
}

}  // namespace quillon::Mdl_interface_to_explicit_ast
