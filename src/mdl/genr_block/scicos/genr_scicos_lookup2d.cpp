// Genr_scicos_lookup2d: the translator of the Simulink two-dimensional Lookup Table block.
#include "mdl/genr_block/scicos/genr_scicos_lookup2d.hpp"

#include <utility>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_lookup2d {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// Identifiers of the arguments that genr reads; OutputValues is read as a parameter, the others as
// arguments.
const Ident::ident output_values = Ast_types::ident_from_string("OutputValues");
const Ident::ident look_up_meth = Ast_types::ident_from_string("LookUpMeth");
const Ident::ident table = Ast_types::ident_from_string("Table");
const Ident::ident row_index = Ast_types::ident_from_string("RowIndex");
const Ident::ident column_index = Ast_types::ident_from_string("ColumnIndex");

// The Lookup2D registry key, shared by entry and scicos_basic_block_instructions.
Make_genr_utilities::registry_key key() {
  return Genr_utils::simulink_block_type(Mdl_block_types::block_type::Lookup2D);
}

// The same texts and values as the one-dimensional table, but returned here as plain integers
// instead of code values.
struct method_row {
  const char* method;
  std::int64_t scicos_method;
  std::int64_t extrapo;
};
// The first row is also the fallback for unknown texts, so reordering the rows changes that
// default.
constexpr method_row methods[] = {
    {"Interpolation-Extrapolation", 1, 1},
    {"Interpolation-Use End Values", 1, 0},
    {"Use Input Above", 8, 0},
    {"Use Input Below", 0, 0},
    {"Use Input Nearest", 9, 0},
};

}  // namespace

// The first exact, case-sensitive match wins: "Use Input Below" gives (0, 0), while "nearest"
// warns and gives (1, 1).
std::pair<std::int64_t, std::int64_t> get_method_extrapo(const std::string& method) {
  for (const method_row& row : methods)
    if (method == row.method) return {row.scicos_method, row.extrapo};
  Configuration::warning(Format::sprintf(
      "genr_lookup: extrapolation method %s is notsupported, using Interpolation-Extrapolation", method));
  return {methods[0].scicos_method, methods[0].extrapo};
}

Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info,
                                                                  const Make_genr_utilities::parameter_specs& params) {
  return P::basic_block(key(), params, b, info);
}

// Reads the indices, data type, table values and method before choosing between the bare block and
// the sampled super block.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  // RowIndex becomes "xx" and ColumnIndex becomes "yy", each as an expression of its text.
  const std::string rows = tk.get_argument_value_string(info, row_index);
  const std::string columns = tk.get_argument_value_string(info, column_index);
  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  // "Table" when the block has it; otherwise the mask's "OutputValues".
  const std::string values = tk.exists_argument(info, table) ? tk.get_argument_value_string(info, table)
                                                              : tk.get_parameter_value_string(info, output_values);
  const std::string method_text = tk.get_argument_value_string(info, look_up_meth);
  // "LOOKUP2D" has no extrapolation parameter.
  const std::int64_t method = get_method_extrapo(method_text).first;
  // "Method" is the integer turned into code here; "zz" holds the table values.
  const auto params = P::constants({{"Method", C::code_out_int(method)},
                                    {"xx", C::code_out_expression(rows)},
                                    {"yy", C::code_out_expression(columns)},
                                    {"zz", C::code_out_expression(values)},
                                    {"graf", C::code_out_expression("n")}});
  // With an inherited sample time the block is placed bare on the host, with no super block.
  if (Genr_utilities_common::inherited_sample_time(sample_time))
    return Concat_list::list(scicos_basic_block_instructions(h, info, params));

  // Made in this order, which fixes their tags, and listed in the same order.
  C::instructions in1 = tk.in_port("in_port1", C::mdl_port_1, P::at(0, 0));
  C::instructions in2 = tk.in_port("in_port2", C::mdl_port_2, P::at(0, 1));
  C::instructions out = tk.out_port("out_port", C::mdl_port_1, P::at(3, 0));
  // One sample clock drives both holds through this split, so both inputs are sampled on the same
  // event.
  C::instructions split = tk.split_event("split_event", P::at(1, 2));
  // Both holds carry the block's output data type.
  C::instructions hold1 = tk.samphold_in_scsm0("samphold1", data_type, C::code_zero, P::at(1, 0));
  C::instructions hold2 = tk.samphold_in_scsm0("samphold2", data_type, C::code_zero, P::at(1, 1));
  // Declared with two inputs and one output: the held row and column values in, the looked-up
  // value out.
  C::instructions lookup =
      tk.add_block_body_in_scsm0("lookup", scicos_basic_block_instructions(tk.blk0, info, params), {2, 1}, P::at(2, 0));
  C::instructions clock = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), P::at(1, 3));
  // Each input has its own hold, which feeds lookup input 1 or 2. The clock goes to the split,
  // whose outputs 1 and 2 activate samphold1 and samphold2. The link ends name the parts by the
  // texts given above.
  C::instructions links{C::add_directed_link("in_port1", C::mdl_port_1, "samphold1", C::mdl_port_1, {}),
                        C::add_directed_link("in_port2", C::mdl_port_1, "samphold2", C::mdl_port_1, {}),
                        C::add_directed_link("samphold1", C::mdl_port_1, "lookup", C::mdl_port_1, {}),
                        C::add_directed_link("samphold2", C::mdl_port_1, "lookup", C::mdl_port_2, {}),
                        C::add_directed_link("lookup", C::mdl_port_1, "out_port", C::mdl_port_1, {}),
                        C::add_event_link("sample_clock", C::mdl_port_1, "split_event", C::mdl_port_1, {}),
                        C::add_event_link("split_event", C::mdl_port_1, "samphold1", C::mdl_port_1, {}),
                        C::add_event_link("split_event", C::mdl_port_2, "samphold2", C::mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(in1), std::move(in2), std::move(out), std::move(split), std::move(hold1),
                               std::move(hold2), std::move(lookup), std::move(clock), std::move(links)});
}

// Registers genr under the Lookup2D key.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_lookup2d
