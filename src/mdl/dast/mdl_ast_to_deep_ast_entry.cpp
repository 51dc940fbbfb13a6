// Mdl_ast_to_deep_ast, the entry of the deep pass: file sections, MatData, the model body and versions.
#include <variant>

#include "basics/format.hpp"
#include "basics/hash_table.hpp"
#include "basics/scan.hpp"
#include "basics/unatural.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast_structure.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/dast/mdl_stateflow_to_deep_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast_print.hpp"

namespace quillon::Mdl_ast_to_deep_ast {

namespace B = Mdl_basics_deep_ast;
namespace D = Mdl_deep_ast;
namespace A = Mdl_ast;

using sections = A::poly_implementation<A::stateflow_section>;

// Prints the parsed file on the debug channel, then dispatches on the contents. An Interface goes
// to deep_interface_section. Any other contents are read as an Implementation with std::get, and
// its sections go to deep_implementation_sections.
Mdl_deep_ast::deep_simulink_file simulink_file_to_deep_ast(const A::simulink_file& file) {
  Say::fdebug([&file](Format::formatter& ppf) { Mdl_ast_print::print_simulink_file(ppf, file); });
  const auto& [file_name, contents] = file;
  if (const auto* interface = std::get_if<A::Interface>(&contents))
    return D::Deep_interface{deep_interface_section(file_name, interface->interface)};
  return D::Deep_implementation{deep_implementation_sections(file_name, std::get<A::Implementation<A::stateflow_section>>(contents).sections)};
}

// The first section decides the kind of file, either a library or a model, and every later section
// is passed on as a trailing section. For example, [Model, MatData, Stateflow] builds the model
// from Model and passes [MatData, Stateflow] as the remaining sections.
D::deep_implementation deep_implementation_sections(const std::string& file_name, const sections& all) {
  if (all.empty()) Mdl_deep_basics::deep_error("empty model");
  // Built after the empty check, so begin() + 1 never passes end(). A single section gives an
  // empty remainder.
  const sections remaining(all.begin() + 1, all.end());
  if (const auto* library = std::get_if<A::Implementation_library>(&all.front()))
    return D::Deep_implementation_library{deep_implementation_model(file_name, library->section, remaining)};
  if (const auto* model = std::get_if<A::Implementation_model>(&all.front()))
    return D::Deep_implementation_model{deep_implementation_model(file_name, model->section, remaining)};
  // A MatData or Stateflow section may only follow a Library or Model section. Either one at the
  // front rejects the file.
  if (std::holds_alternative<A::Implementation_matdata>(all.front()))
    Mdl_deep_basics::deep_error("forbidden toplevel MatData section");
  Mdl_deep_basics::deep_error("forbidden toplevel Stateflow section");
}

// Compares the declared record count with the number of records actually parsed, then passes the
// records through unchanged. For example, a declared count of 3 with two records is rejected, and
// the message names 3 and 2.
D::deep_model_matdata deep_matdata_section(const A::matdata_section& section) {
  const A::matdata_section_item& item = section.section;
  // Cast to a signed 64-bit value so that both sides of the comparison are signed and match the %d
  // in the message.
  const auto effective = static_cast<std::int64_t>(item.matdata_records.size());
  // The declared count is compared with the records read, never used to allocate.
  if (item.matdata_num_records != effective)
    Mdl_deep_basics::deep_error(Format::sprintf(
        "inconsistent Matdata section:\ndeclared number of records is %d\nbut effective number is %d",
        item.matdata_num_records, effective));
  return D::Deep_matdata_section{item.matdata_records};
}

// Walks the trailing sections in file order. A second Library or Model is rejected, any number of
// MatData sections are gathered, and at most one Stateflow section is accepted.
D::deep_implementation_model deep_implementation_model(const std::string& file_name, const A::model_section& first,
                                                       const sections& remaining) {
  // The body first, so that its errors come before those of any later section.
  D::deep_model_body body = deep_model_body(file_name, first);
  // Left empty when no MatData section appears, which differs from an empty list.
  std::optional<D::deep_model_matdatas> matdatas;
  std::optional<D::deep_model_stateflow> stateflow;
  for (const auto& section : remaining) {
    if (std::holds_alternative<A::Implementation_library>(section))
      Mdl_deep_basics::deep_error("forbidden extraneous Library section");
    if (std::holds_alternative<A::Implementation_model>(section))
      Mdl_deep_basics::deep_error("forbidden extraneous Model section");
    if (const auto* matdata = std::get_if<A::Implementation_matdata>(&section)) {
      D::deep_model_matdata converted = deep_matdata_section(matdata->section);
      if (!matdatas) matdatas.emplace();
      // Each new MatData section is inserted at the front, so the list ends up in reverse file
      // order. For example, sections M1 then M2 give [M2, M1].
      matdatas->insert(matdatas->begin(), std::move(converted));
    } else {
      // Checked before the items are converted, so a second Stateflow section is rejected before
      // any of its contents are examined.
      if (stateflow) Mdl_deep_basics::deep_error("forbidden extraneous Stateflow section");
      const auto& items = std::get<A::Implementation_stateflow<A::stateflow_section>>(section).section.items;
      std::vector<Mdl_stateflow_deep_ast::deep_stateflow_section_item> converted;
      converted.reserve(items.size());
      for (const auto& item : items) converted.push_back(Mdl_stateflow_to_deep_ast::deep_stateflow_section_item(item));
      // Items are converted in file order, so errors surface in file order, and then stored
      // reversed. For example, items a, b, c are stored as c, b, a.
      stateflow = Mdl_stateflow_deep_ast::Deep_stateflow_section{{converted.rbegin(), converted.rend()}};
    }
  }
  return D::deep_implementation_model{std::move(body), std::move(matdatas), std::move(stateflow)};
}

// Converts each part of the model section in a fixed order and assembles the body. Because each
// conversion can fail, this order decides which error is reported first.
D::deep_model_body deep_model_body(const std::string& file_name, const A::model_section& section) {
  D::deep_model_configurations configurations = deep_model_configurations(section.model_configurations);
  // Splits the configuration parameters into four groups. Only the plain bindings feed the
  // identifier table below, and the other three groups are stored as they are.
  auto [graphical, vendors, objects, plain] = separate_configuration_parameters(section.model_configuration_parameters);
  // The table is sized to the number of plain bindings. Every plain binding is then added under
  // its identifier.
  D::deep_environment environment = Hash_table::create<quillon::Ident::ident, B::deep_value>(plain.size());
  for (const B::deep_binding& b : plain) environment.add(b.bound_ident, b.bound_value);
  B::deep_bindings mask_parameter_defaults = Mdl_deep_basics::deep_bindings(section.mask_parameter_defaults_section);
  B::deep_bindings mask_graphical_defaults = Mdl_deep_basics::deep_bindings(section.mask_graphical_defaults_section);
  B::deep_line_graphical_defaults line_defaults = deep_line_graphical_defaults(section.line_graphical_defaults_section);
  B::deep_annotation_graphical_defaults annotation_defaults =
      deep_annotation_graphical_defaults(section.annotation_graphical_defaults_section);
  std::vector<B::deep_block_parameter_defaults> block_parameter_defaults;
  block_parameter_defaults.reserve(section.block_parameter_defaults_section.size());
  for (const A::block_parameter_defaults& d : section.block_parameter_defaults_section)
    block_parameter_defaults.push_back(make_deep_block_parameter_defaults(d));
  B::deep_block_graphical_defaults block_defaults = deep_model_block_graphical_defaults(section.block_graphical_defaults_section);
  D::deep_system system = deep_system(section.model_system);
  D::deep_model_workspace workspace = deep_model_workspace(section.model_workspace);
  // The version is converted after the system and workspace, so an unsupported MDL version is
  // reported only when nothing earlier failed.
  D::deep_model_version version = deep_model_version(section.model_version);
  return D::deep_model_body{
      section.model_ident,
      std::move(version),
      file_name,
      D::deep_model_configuration_section{std::move(graphical), std::move(environment), std::move(vendors),
                                          std::move(objects), std::move(configurations),
                                          section.model_set_configuration_option},
      B::deep_model_defaults{std::move(block_defaults), std::move(block_parameter_defaults),
                             std::move(annotation_defaults), std::move(line_defaults),
                             std::move(mask_graphical_defaults), std::move(mask_parameter_defaults)},
      std::move(system),
      std::move(workspace)};
}

// ---- Versions ------------------------------------------------------------------------------------

D::deep_version deep_version(const std::string& version) {
  // Reports the whole input together with the reason. A bad input produces "<input> is not a valid
  // version number, <reason>".
  const auto invalid = [&version](const std::string& why) {
    Mdl_deep_basics::deep_error(Format::sprintf("%s is not a valid version number, %s", version, why));
  };
  // Start at zero so that both numbers hold defined values before the scan fills them in.
  std::int64_t major = 0;
  std::int64_t minor = 0;
  try {
    // Reads the text as two integers separated by a dot. For example, "7.10" gives major 7 and
    // minor 10.
    Scan::sscanf(version, "%d.%d", major, minor);
  } catch (const Scan::Error& e) {
    invalid(e.message());
  }
  try {
    // The minor number is checked first.
    const Ast_types::natural minor_natural = Unatural::of_int(minor);
    // Each number must be accepted by Unatural::of_int. Its Failure is reported through invalid,
    // using the same message form as a scan failure.
    const Ast_types::natural major_natural = Unatural::of_int(major);
    return D::deep_version{major_natural, minor_natural};
  } catch (const Failure& e) {
    invalid(e.message());
  }
  // Ends the paths that leave a catch block, so that no path reaches the end of the function
  // without a value.
  throw Invalid_argument("deep_version");
}

// Only the major number counts, with the minor ignored. Versions 6.0 and 6.5 pass, and 5.9 fails.
bool is_supported_mdl_version(const D::deep_version& version) {
  return Unatural::to_int(version.deep_major_version) >= 6;
}

// An SLX version is only parsed. An MDL version must also pass is_supported_mdl_version, so "5.1"
// is rejected with "unsupported MDL version 5".
D::deep_model_version deep_model_version(const A::model_version& version) {
  if (const auto* slx = std::get_if<A::Slx_model_version>(&version))
    return D::Deep_slx_model_version{deep_version(slx->version)};
  const D::deep_version mdl = deep_version(std::get<A::Mdl_model_version>(version).version);
  if (!is_supported_mdl_version(mdl))
    Mdl_deep_basics::deep_error(Format::sprintf("unsupported MDL version %d: only versions >= 6.0 supported",
                                                Unatural::to_int(mdl.deep_major_version)));
  return D::Deep_mdl_model_version{mdl};
}

}  // namespace quillon::Mdl_ast_to_deep_ast
