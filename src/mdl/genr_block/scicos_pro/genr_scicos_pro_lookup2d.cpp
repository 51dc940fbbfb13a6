// Genr_scicos_pro_lookup2d: the Lookup2D block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup2d.hpp"

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_lookup2d {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

// Translates the Lookup2D block into a two-input kbr lookup block. Its row and column breakpoints
// reference RowIndex and ColumnIndex by name, and its table is passed as text. genr reads the
// sample time, the table and LookUpMeth, and maps the method to an interpolation and an
// outside-range mode. It then either emits the block alone with activation zero, or, for a sample
// time of its own, places it with activation one in a super block. That super block has two input
// ports, one output port and a sample clock. values() builds the registry key and identifiers
// once.
struct module_values {
  M::registry_key key;
  Ident::ident row_index;
  Ident::ident column_index;
  Ident::ident look_up_meth;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Lookup2D),
                               Ast_types::ident_from_string("RowIndex"), Ast_types::ident_from_string("ColumnIndex"),
                               Ast_types::ident_from_string("LookUpMeth")};
  return v;
}

M::parameter_spec simple(const char* name, const I::code_value& v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{v}};
}

// Unlike the one-dimensional lookup, there is no typ parameter, and one DoOutside mode covers the
// whole outside range. EventGen is fixed at zero.
M::instructions block_instructions(const I::host_block_ident& b, const std::string& table,
                                   const std::pair<std::string, std::string>& method, const I::code_value& activation,
                                   const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  const M::parameter_specs params{M::Parameter_spec{Ident::Ident{"xx"}, M::Simulink_arg_expression{v.row_index}},
                                  M::Parameter_spec{Ident::Ident{"yy"}, M::Simulink_arg_expression{v.column_index}},
                                  simple("zz", tk.code_out_expression(table)),
                                  simple("Method", tk.code_out_string(method.first)),
                                  simple("DoOutside", tk.code_out_string(method.second)),
                                  simple("EventGen", tk.code_zero),
                                  simple("externalActivation", activation)};
  return tk.genr_instructions_for(v.key)(params, {}, b, info);
}

}  // namespace

// Takes the same five LookUpMeth texts as the one-dimensional lookup, mapped to two-dimensional
// names; for example "Use Input Below" gives ("Point_just_below", "Hold"). Of the five, only the
// first keeps extrapolating outside the table.
std::pair<std::string, std::string> get_method_extrapo(const std::string& text) {
  if (text == "Interpolation-Extrapolation") return {"Bilinear interpolation", "Bilinear extrapolation"};
  if (text == "Interpolation-Use End Values") return {"Bilinear interpolation", "Hold"};
  if (text == "Use Input Above") return {"Point_just_above", "Hold"};
  if (text == "Use Input Below") return {"Point_just_below", "Hold"};
  if (text == "Use Input Nearest") return {"Nearest_point", "Hold"};
  // Both the unsupported text and the substitute name are spliced into the warning, and then the
  // first mapping is returned.
  Configuration::warning(
      Format::asprintf("Lookup2d translation: extrapolation method %s is not supported,\nusing %s extrapolation method",
                       text, "Interpolation-Extrapolation"));
  return {"Bilinear interpolation", "Bilinear extrapolation"};
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string table = Genr_utilities_pro::lookup_table_text(info);
  const std::string method_text = tk.get_argument_value_string(info, values().look_up_meth);
  // The method is mapped before the sample time is tested, so an unsupported method warns in both
  // the standalone and the super-block cases.
  const std::pair<std::string, std::string> method = get_method_extrapo(method_text);
  if (tk.inherited_sample_time(sample_time))
    return Concat_list::list(block_instructions(h, table, method, tk.code_zero, info));
  const M::instructions in1 = tk.in_port("in_port1", tk.mdl_port_1, at(0, 0));
  // in_port2 is the second external input (mdl_port_2), yet its link below leaves from its port 1
  // and enters lookup port 2.
  const M::instructions in2 = tk.in_port("in_port2", tk.mdl_port_2, at(0, 1));
  const M::instructions out = tk.out_port("out_port", tk.mdl_port_1, at(2, 0));
  const M::instructions lookup = tk.add_block_body_in_scsm0(
      "lookup", block_instructions(tk.blk0, table, method, tk.code_one, info), {2, 1}, at(2, 0));
  // Here the sample time text is passed to the clock as an expression.
  const M::instructions clock = tk.sample_clock("sample_clock", tk.code_out_expression(sample_time), at(1, 3));
  const M::instructions links{tk.add_directed_link("in_port1", tk.mdl_port_1, "lookup", tk.mdl_port_1, {}),
                              tk.add_directed_link("in_port2", tk.mdl_port_1, "lookup", tk.mdl_port_2, {}),
                              tk.add_directed_link("lookup", tk.mdl_port_1, "out_port", tk.mdl_port_1, {}),
                              tk.add_event_link("sample_clock", tk.mdl_port_1, "lookup", tk.mdl_port_1, {})};
  // Pieces reach super_block_in as one list, in the order ports, lookup, clock, links.
  return tk.super_block_in(h, {in1, in2, out, lookup, clock, links});
}

}  // namespace quillon::Genr_scicos_pro_lookup2d
