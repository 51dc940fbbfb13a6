// Genr_scicos_repeating_table: the "Repeating table" library block.
#include "mdl/genr_block/scicos/genr_scicos_repeating_table.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_repeating_table {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// Translates the "Repeating table" block into a super block that holds a periodic curve block and
// one output port. genr reads the times and values arguments as text. It builds the curve's
// parameters with curve_parameters, with the periodic option "y" and plotting "n", and builds the
// curve body on blk0. curve_and_out then puts that body before the output port. genr adds a data
// link from the curve to the port, and an event link from the curve's event output back to its own
// event input. values is built once, on first use, and holds the registry key and argument names
// that entry and genr share.
struct module_values {
  M::registry_key key;
  Ident::ident times;
  Ident::ident values;
};

const module_values& values() {
  static const module_values v{
      Genr_utils::simulink_block_reference_type("Repeating table",
                                                Ast_types::crlf_normalization("simulink/Sources/Repeating\nSequence")),
      Ast_types::ident_from_string("rep_seq_t"), Ast_types::ident_from_string("rep_seq_y")};
  return v;
}

M::grid_position at(std::int64_t column, std::int64_t row) { return {Unatural::of_int(column), Unatural::of_int(row)}; }

}  // namespace

M::parameter_specs curve_parameters(const std::string& times, const std::string& outputs,
                                    const I::code_value& periodic, const I::code_value& graf) {
  const auto& tk = Genr_utilities_scicos::get();
  return {M::Parameter_spec{Ident::Ident{"Method"}, M::Scicos_value{tk.code_out_int(1)}},
          M::Parameter_spec{Ident::Ident{"xx"}, M::Scicos_value{tk.code_out_expression(times)}},
          M::Parameter_spec{Ident::Ident{"yy"}, M::Scicos_value{tk.code_out_expression(outputs)}},
          M::Parameter_spec{Ident::Ident{"PeriodicOption"}, M::Scicos_value{periodic}},
          M::Parameter_spec{Ident::Ident{"graf"}, M::Scicos_value{graf}}};
}

M::instructions curve_and_out(M::instructions curve_body) {
  const auto& tk = Genr_utilities_scicos::get();
  // The curve's instructions are made first and the port's are appended after them, so the curve
  // always precedes the port in the result.
  M::instructions r = tk.add_block_body_in_scsm0("curv_c", std::move(curve_body), {0, 1}, at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(1, 0));
  r.insert(r.end(), out.begin(), out.end());
  return r;
}

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& h,
                                                const Genr_block_types::genr_info& info) {
  // Looks up the generator registered under this block's key and calls it with an empty second
  // argument, so only params configure the curve.
  return Genr_utilities_scicos::get().genr_instructions_for(values().key)(params, {}, h, info);
}

// genr can only be reached through the registry after entry has stored it under values().key.
void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string times = tk.get_argument_value_string(info, values().times);
  const std::string outputs = tk.get_argument_value_string(info, values().values);
  const M::parameter_specs params =
      curve_parameters(times, outputs, tk.code_out_string("y"), tk.code_out_string("n"));
  // The body is built for blk0, not h, because h names the enclosing super block and the curve
  // sits inside it.
  M::instructions blocks = curve_and_out(scicos_basic_block_instructions(params, tk.blk0, info));
  // Each event the curve emits triggers it again.
  M::instructions links{tk.add_directed_link("curv_c", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("curv_c", tk.mdl_port_1, "curv_c", tk.mdl_port_1, {})};
  // The block group comes before the link group, so both blocks exist before the links that name
  // "curv_c" and "out".
  return tk.super_block_in(h, {std::move(blocks), std::move(links)});
}

}  // namespace quillon::Genr_scicos_repeating_table
