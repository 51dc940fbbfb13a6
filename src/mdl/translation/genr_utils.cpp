// Genr_utils: script identifiers, registry keys, the per-system block types, parameter bindings
// and the MATLAB string literal of a text.
#include "mdl/translation/genr_utils.hpp"

#include "basics/format.hpp"
#include "configuration/say.hpp"

namespace quillon::Genr_utils {

namespace {

// Empty until init runs and again after reset. While it is empty, every get_slot call stops with a
// fatal error, so init must come before any get_*_type call.
std::optional<int> current;

// One slot per modelling system 0 (traditional Scicos) and 1 (kbr).
struct slot_family {
  // The family's name, spliced into the "set twice" and "not set" messages so that they say which
  // of the three types went wrong.
  const char* what;
  // Index 0 is traditional Scicos and index 1 is kbr. A slot stays empty until set_slot fills it.
  std::optional<I::scicos_block_type> slots[2];
};
// Three independent families. Each holds at most one block type per modelling system, filled once
// during initialization.
slot_family input_port{"input port", {}};
slot_family output_port{"output port", {}};
slot_family annotation{"annotation", {}};

// Maps a modelling system to its slot. Any value of 2 or more is a fatal error, any value of 0 or
// below goes to slot 0, and 1 goes to slot 1. For example, -3 reads slot 0 and 5 stops with
// "Modelica is not yet available".
std::optional<I::scicos_block_type>& slot(slot_family& family, int model_system) {
  if (model_system >= 2) Say::fatal_error("Modelica is not yet available");
  return family.slots[model_system <= 0 ? 0 : 1];
}

// Fills the slot exactly once. A second call for the same family and system is fatal even if it
// passes the same type, so registration code must not run twice without a reset.
void set_slot(slot_family& family, int model_system, const I::scicos_block_type& t) {
  auto& s = slot(family, model_system);
  if (s) Say::fatal_error(Format::sprintf("scicos %s type set twice", family.what));
  s = t;
}

// Reads the slot of the system chosen by init, not of the one a setter named. After init(1) and
// set_input_port_type(0, t), get_input_port_type reads slot 1, finds it empty and fails with
// "scicos input port type not set".
I::scicos_block_type get_slot(slot_family& family) {
  if (!current) Say::fatal_error("You must call Genr_utils.init during initialization");
  const auto& s = slot(family, *current);
  if (!s) Say::fatal_error(Format::sprintf("scicos %s type not set", family.what));
  return *s;
}

}  // namespace

// The identity on text; the wrappers below differ only in which one-field type they put the same
// text into.
std::string host_id(const std::string& s) { return s; }
I::host_ident host_ident(const std::string& s) { return I::Hi{s}; }
I::scicos_ident scicos_ident(const std::string& s) { return I::Si{s}; }
I::host_block_ident host_block_ident(const std::string& s) { return I::Hbi{s}; }
I::host_diagram_ident host_diagram_ident(const std::string& s) { return I::Hdi{s}; }
I::host_block_tag_ident host_block_tag_ident(const std::string& s) { return I::Hbti{s}; }
I::host_function_ident host_function_ident(const std::string& s) { return I::Hfi{s}; }
// The number goes in as given: host_block(3) is "blk3", host_block(0) is "blk0" and
// host_diagram(12) is "scsm12".
I::host_block_ident host_block(std::int64_t n) { return I::Hbi{Format::sprintf("blk%d", n)}; }
I::host_diagram_ident host_diagram(std::int64_t n) { return I::Hdi{Format::sprintf("scsm%d", n)}; }
// Returns the next level together with its block name, so callers advance both at once. For
// example, 2 gives {3, "blk3"}.
std::pair<std::int64_t, I::host_block_ident> next_block_level(std::int64_t n) { return {n + 1, host_block(n + 1)}; }

// blk0 and scsm0 hold the same text that host_block(0) and host_diagram(0) build; blk and scsm
// carry no number.
const I::host_block_ident blk{"blk"};
const I::host_block_ident blk0{"blk0"};
const I::host_diagram_ident scsm{"scsm"};
const I::host_diagram_ident scsm0{"scsm0"};

Mdl_basics_explicit_ast::explicit_block_type simulink_block_type(Mdl_block_types::block_type t) {
  return Mdl_basics_explicit_ast::Explicit_block_regular_type{t};
}
Mdl_basics_explicit_ast::explicit_block_type simulink_block_reference_type(const std::string& name,
                                                                         const std::string& path) {
  return Mdl_basics_explicit_ast::Explicit_block_reference_type{{Ast_types::Mdl_name{name}, Ast_types::Mdl_path{path}}};
}

// Turns the identifier's text into an Ast_types ident and wraps the value as a plain, non-struct
// parameter.
I::scicos_block_parameter_binding block_parameter_binding(const std::pair<I::scicos_ident, I::code_value>& p) {
  return {Ast_types::ident_from_string(p.first.name), I::Parameter_value{p.second}};
}

// The non-empty field list keeps its shape. The first field becomes the first struct field and the
// others follow in their order, so the result is never an empty struct.
I::scicos_block_parameter_binding struct_parameter_binding(
    const std::pair<I::scicos_ident, Ulist1::t<struct_field>>& p) {
  const auto field = [](const struct_field& f) {
    return I::parameter_field{Ast_types::ident_from_string(f.first.name), f.second};
  };
  std::vector<I::parameter_field> rest;
  for (const auto& f : p.second.second) rest.push_back(field(f));
  return {Ast_types::ident_from_string(p.first.name), I::Parameter_struct{{field(p.second.first), std::move(rest)}}};
}

// Builds the quoted literal one character at a time. Each single quote is written twice, so "it's"
// becomes 'it''s' and "" becomes ''. A line feed stops the whole run, while other control
// characters such as a carriage return are copied as they are.
std::string matlab_string_of_mdl_string(const std::string& s) {
  std::string r = "'";
  for (const char c : s) {
    if (c == '\n')
      Say::fatal_error(Format::sprintf(
          "can not turn text %S into a Matlab string token,\na newline character (ASCII 10) was encountered", s));
    r += c;
    if (c == '\'') r += '\'';
  }
  r += '\'';
  return r;
}

// File names are quoted by exactly the same rule, so a line feed in a file name is fatal as well.
std::string matlab_string_of_file_name(const std::string& s) { return matlab_string_of_mdl_string(s); }

// Overwrites any earlier choice without checking it. A value of 2 or more is accepted here and
// only fails on the first get_*_type call.
void init(int model_system) { current = model_system; }
std::optional<int> current_model_system() { return current; }
void set_input_port_type(int model_system, const I::scicos_block_type& t) { set_slot(input_port, model_system, t); }
void set_output_port_type(int model_system, const I::scicos_block_type& t) { set_slot(output_port, model_system, t); }
void set_annotation_type(int model_system, const I::scicos_block_type& t) { set_slot(annotation, model_system, t); }
I::scicos_block_type get_input_port_type() { return get_slot(input_port); }
I::scicos_block_type get_output_port_type() { return get_slot(output_port); }
I::scicos_block_type get_annotation_type() { return get_slot(annotation); }

// Clears every family for both systems. After this the setters can run again without tripping the
// "set twice" check.
void reset() {
  current.reset();
  for (slot_family* f : {&input_port, &output_port, &annotation})
    for (auto& s : f->slots) s.reset();
}

}  // namespace quillon::Genr_utils
