// Genr_scicos_pro_hit_cross: the HitCross block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_hit_cross.hpp"

#include <utility>

#include "basics/format.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_hit_cross {

namespace {

namespace C = Genr_utilities_common;
using Genr_utilities_pro::at;

// The HitCross registry key, built on the first call.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::HitCross);
  return k;
}
const Ident::ident& direction_id() {
  static const Ident::ident id = Ast_types::ident_from_string("HitCrossingDirection");
  return id;
}
const Ident::ident& offset_id() {
  static const Ident::ident id = Ast_types::ident_from_string("HitCrossingOffset");
  return id;
}
const Ident::ident& show_output_port_id() {
  static const Ident::ident id = Ast_types::ident_from_string("ShowOutputPort");
  return id;
}

// A named spec holding a fixed code value, moved in.
M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}
// A named spec with saturation forced off, whatever the block's own setting.
M::parameter_spec no_saturation(const char* name) {
  return M::Parameter_spec{Ident::Ident{name}, M::Fixed_saturation{C::simulink_saturation::Saturation_off}};
}

// Maps "either" to "Zcross", "falling" to "+ to -" and "rising" to "- to +". Any other text goes
// to fatal_error.
std::string edge_of(const std::string& direction) {
  if (direction == "either") return "Zcross";
  if (direction == "falling") return "+ to -";
  if (direction == "rising") return "- to +";
  Genr_utilities_common::fatal_error(Format::sprintf("HitCross block: unsupported direction %S", direction));
}

}  // namespace

// Builds a block by type rather than by registry key. It instantiates the type on blk0, appends
// the parameter-setting steps, then places the whole body in scsm0 under name at cell.
M::instructions add_block_gen(const Genr_block_types::genr_info& info, const std::string& name,
                              const I::scicos_block_type& type, const M::parameter_specs& params,
                              const Genr_utilities_common::io_counts& io, const M::grid_position& cell) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Instantiation comes first, so the parameter steps that follow apply to a block that already
  // exists.
  M::instructions body{I::Instantiate_block{tk.blk0, type}};
  const M::instructions parameter_step = tk.add_set_block_parameters(params, {}, tk.blk0, info);
  body.insert(body.end(), parameter_step.begin(), parameter_step.end());
  return tk.add_block_body_in_scsm0(name, std::move(body), io, cell);
}

// The trigger takes "edge" as a string and "showport" as 1 or 0, through the maker registered for
// HitCross.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& edge, bool show_port,
                                                const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return tk.genr_instructions_for(key())(
      {value("edge", tk.code_out_string(edge)), value("showport", show_port ? tk.code_one : tk.code_zero)}, {}, b,
      info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string direction = tk.get_argument_value_string(info, direction_id());
  // The direction is mapped before the offset is read, so an unsupported direction stops here.
  const std::string edge = edge_of(direction);
  const std::string offset = tk.get_argument_value_string(info, offset_id());
  const bool show = tk.get_argument_value_bool(info, show_output_port_id());
  // The bias adds the negated offset, so the trigger sees zero at the crossing level. The
  // parentheses keep a compound offset whole: "a+b" becomes "-(a+b)".
  M::instructions bias = add_block_gen(info, "bias", I::Sbt{"system/MathOperations/Bias"},
                                       {value("b", tk.code_out_expression("-(" + offset + ")")), no_saturation("over")},
                                       {1, 1}, at(1, 0));
  M::instructions trigger =
      tk.add_block_body_in_scsm0("trigger", scicos_basic_block_instructions(tk.blk0, edge, show, info), {1, 1}, at(2, 0));
  // Without an output port the chain is in → bias → trigger, and the super block has no out port.
  if (!show) {
    M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 0));
    M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "bias", tk.mdl_port_1, {}),
                          tk.add_directed_link("bias", tk.mdl_port_1, "trigger", tk.mdl_port_1, {})};
    // Listed as in, trigger, bias, then links.
    return tk.super_block_in(h, {std::move(in), std::move(trigger), std::move(bias), std::move(links)});
  }
  // With the port shown, the trigger's output passes through an Abs block with zero-crossing 0,
  // saturation off and activation 0.
  M::instructions abs = add_block_gen(
      info, "abs", I::Sbt{"system/MathOperations/Abs"},
      {value("zcross", tk.code_zero), no_saturation("overflow"), value("externalActivation", tk.code_zero)}, {1, 1},
      at(3, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(4, 1));
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 0));
  // A single chain: in → bias → trigger → abs → out.
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "bias", tk.mdl_port_1, {}),
                        tk.add_directed_link("bias", tk.mdl_port_1, "trigger", tk.mdl_port_1, {}),
                        tk.add_directed_link("trigger", tk.mdl_port_1, "abs", tk.mdl_port_1, {}),
                        tk.add_directed_link("abs", tk.mdl_port_1, "out", tk.mdl_port_1, {})};
  // The lists are built in one order and listed in another: in, out, abs, trigger, bias, links.
  return tk.super_block_in(h, {std::move(in), std::move(out), std::move(abs), std::move(trigger), std::move(bias),
                               std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_hit_cross
