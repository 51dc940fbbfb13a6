// Genr_scicos_pro_lookup: the Lookup block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup.hpp"

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_lookup {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

// Translates the one-dimensional Lookup block into a kbr lookup block whose breakpoints reference
// InputValues and whose table is passed as text. genr reads the output data type, the table,
// LookUpMeth and the sample time, then maps the method text to a method and an extrapolation mode.
// With an inherited sample time the block stands alone with activation zero. Otherwise it sits
// with activation one in a super block with an input port, an output port and a sample clock whose
// event fires it. values() builds the registry key and identifiers once.
struct module_values {
  M::registry_key key;
  Ident::ident input_values;
  Ident::ident look_up_meth;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Lookup),
                               Ast_types::ident_from_string("InputValues"), Ast_types::ident_from_string("LookUpMeth")};
  return v;
}

M::parameter_spec simple(const char* name, const I::code_value& v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{v}};
}

// Holds everything read from the Simulink block that the block parameters need, so
// block_instructions can serve either host without rereading.
struct readings {
  I::code_value data_type;
  std::string table;
  std::pair<std::string, std::string> method;
};

// Leftside and Rightside both get the same extrapolation, and xx refers to InputValues by name
// rather than by value. EventGen is fixed at zero.
M::instructions block_instructions(const I::host_block_ident& b, const readings& r, const I::code_value& activation,
                                   const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const M::parameter_specs params{
      M::Parameter_spec{Ident::Ident{"xx"}, M::Simulink_arg_expression{values().input_values}},
      simple("yy", tk.code_out_expression(r.table)),
      simple("Method", tk.code_out_string(r.method.first)),
      simple("typ", r.data_type),
      simple("EventGen", tk.code_zero),
      simple("externalActivation", activation),
      simple("Leftside", tk.code_out_string(r.method.second)),
      simple("Rightside", tk.code_out_string(r.method.second))};
  return tk.genr_instructions_for(values().key)(params, {}, b, info);
}

}  // namespace

// Uses exact string comparison; for example "Use Input Nearest" gives ("ZeroOrder(nearest)",
// "Hold"). Any unknown text, including one differing only in case, warns and falls back to linear
// interpolation with extrapolation.
std::pair<std::string, std::string> get_method_extrapo(const std::string& text) {
  if (text == "Interpolation-Extrapolation") return {"Linear", "Extrapolation"};
  if (text == "Interpolation-Use End Values") return {"Linear", "Hold"};
  if (text == "Use Input Above") return {"ZeroOrder(ceil)", "Hold"};
  if (text == "Use Input Below") return {"ZeroOrder(floor)", "Hold"};
  if (text == "Use Input Nearest") return {"ZeroOrder(nearest)", "Hold"};
  Configuration::warning(Format::asprintf(
      "genr_lookup: extrapolation method %s is not\nsupported, using Interpolation-Extrapolation", text));
  return {"Linear", "Extrapolation"};
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  readings r;
  r.data_type = tk.get_simulink_out_data_type_value(info);
  r.table = Genr_utilities_pro::lookup_table_text(info);
  const std::string method_text = tk.get_argument_value_string(info, values().look_up_meth);
  const std::string sample_time = tk.get_sample_time(info);
  // Mapping comes after all four reads, so an unsupported-method warning is emitted after them.
  r.method = get_method_extrapo(method_text);
  // For inherited timing the block is emitted in place of h with activation zero, with no ports or
  // clock.
  if (tk.inherited_sample_time(sample_time)) return Concat_list::list(block_instructions(h, r, tk.code_zero, info));
  const M::instructions in = tk.in_port("in_port", tk.mdl_port_1, at(0, 0));
  const M::instructions out = tk.out_port("out_port", tk.mdl_port_1, at(1, 0));
  const M::instructions lookup =
      tk.add_block_body_in_scsm0("lookup", block_instructions(tk.blk0, r, tk.code_one, info), {1, 1}, at(1, 0));
  // The sample time text is converted through string_to_float_value before it is given to the
  // clock.
  const M::instructions clock =
      tk.sample_clock("sample_clock", Genr_utilities_common::string_to_float_value(sample_time), at(1, 1));
  // The clock's event output 1 goes to the lookup's event input 1, while data flows from in_port
  // through lookup to out_port.
  const M::instructions links{tk.add_directed_link("in_port", tk.mdl_port_1, "lookup", tk.mdl_port_1, {}),
                              tk.add_directed_link("lookup", tk.mdl_port_1, "out_port", tk.mdl_port_1, {}),
                              tk.add_event_link("sample_clock", tk.mdl_port_1, "lookup", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {in, out, lookup, clock, links});
}

}  // namespace quillon::Genr_scicos_pro_lookup
