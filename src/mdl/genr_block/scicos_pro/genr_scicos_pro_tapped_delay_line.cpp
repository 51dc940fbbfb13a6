// Genr_scicos_pro_tapped_delay_line: the Tapped Delay Line block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_tapped_delay_line.hpp"

#include <utility>

#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_tapped_delay_line {

namespace {

using Genr_utilities_pro::at;

// Keyed by block reference: the "Tapped Delay Line" reference to the library's Tapped Delay block,
// not by a built-in block type.
const M::registry_key& key() {
  static const M::registry_key k =
      Genr_utils::simulink_block_reference_type("Tapped Delay Line", "simulink/Discrete/Tapped Delay");
  return k;
}
// Identifiers built once on first use. NumDelays and vinit are read as Simulink expressions, while
// DelayOrder and includeCurrent are read as values in genr.
const Ident::ident& delay_order_id() {
  static const Ident::ident id = Ast_types::ident_from_string("DelayOrder");
  return id;
}
const Ident::ident& num_delays_id() {
  static const Ident::ident id = Ast_types::ident_from_string("NumDelays");
  return id;
}
const Ident::ident& vinit_id() {
  static const Ident::ident id = Ast_types::ident_from_string("vinit");
  return id;
}
const Ident::ident& include_current_id() {
  static const Ident::ident id = Ast_types::ident_from_string("includeCurrent");
  return id;
}

M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

}  // namespace

// Builds the kbr buffer on host `b` through the generator registered for this key, with the
// parameters chosen in genr.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const M::parameter_specs& params,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(params, {}, b, info);
}

// Both choices use the same position, at(2, 2). The block names "extract_activation" and
// "sample_clock" must match the names used in genr's first links.
M::instructions genr_activation(const std::string& sample_time, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // With an inherited sample time, the events are derived from the input signal, which reaches
  // this block through the split's second output.
  if (Genr_utilities_common::inherited_sample_time(sample_time))
    return Genr_utilities_pro::extract_activation("extract_activation", at(2, 2), info);
  return tk.sample_clock("sample_clock", tk.code_out_expression(sample_time), at(2, 2));
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// DelayOrder is checked before anything is built. Only "Oldest" and "Newest" pass; any other text,
// including an empty one, reports a fatal error.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string order = tk.get_argument_value_string(info, delay_order_id());
  if (order != "Oldest" && order != "Newest")
    Say::fatal_error(Format::sprintf("Unsupported delay order %s in tapped delay line", order));
  // "Oldest" gives reverseBuffer 1 and "Newest" gives 0. With includeCurrent true, feedthrough is
  // 1. For example, NumDelays 3, "Oldest" and includeCurrent true give bufferlength from
  // NumDelays, reverseBuffer 1 and feedthrough 1.
  const I::code_value reverse = order == "Oldest" ? tk.code_one : tk.code_zero;
  const bool include_current = tk.get_argument_value_bool(info, include_current_id());
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 0));
  M::instructions split = tk.split("split", at(1, 0));
  M::instructions event_split = tk.split_event("event_split", at(2, 1));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(4, 0));
  // The buffer is never circular. Its length and initial output are taken as expressions from
  // NumDelays and vinit.
  const M::parameter_specs buffer_parameters{
      M::Parameter_spec{Ident::Ident{"bufferlength"}, M::Simulink_arg_expression{num_delays_id()}},
      M::Parameter_spec{Ident::Ident{"initialoutput"}, M::Simulink_arg_expression{vinit_id()}},
      value("reverseBuffer", reverse), value("circularBuffer", tk.code_zero),
      value("feedthrough", include_current ? tk.code_one : tk.code_zero)};
  M::instructions buffer = tk.add_block_body_in_scsm0(
      "buffer", scicos_basic_block_instructions(tk.blk0, buffer_parameters, info), {1, 1}, at(2, 0));
  // Reshaping to [-1, 1] turns the buffer's output into a single column.
  M::instructions reshape = tk.add_block_body_in_scsm0(
      "Reshape",
      tk.genr_instructions_for_scicos_block_type(
          I::Sbt{"system/MatrixOperations/MatrixReshape"},
          {value("outsize", tk.code_out_expression("[-1, 1]")), value("externalActivation", tk.code_zero)}, {}, tk.blk0,
          info),
      {1, 1}, at(3, 0));
  // The activation source must be chosen by the same inherited test as the links below; otherwise
  // the links would name a block that does not exist.
  M::instructions activation = genr_activation(sample_time, info);
  M::instructions first_links;
  // In the inherited case, the input is split so that one copy feeds the buffer and the other
  // drives extract_activation, whose events go to event_split.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) {
    first_links = {tk.add_directed_link("in", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                   tk.add_event_link("extract_activation", tk.mdl_port_1, "event_split", tk.mdl_port_1, {}),
                   tk.add_directed_link("split", tk.mdl_port_1, "buffer", tk.mdl_port_1, {}),
                   tk.add_directed_link("split", tk.mdl_port_2, "extract_activation", tk.mdl_port_1, {})};
  } else {
    // The split stays in the diagram, unlinked.
    first_links = {tk.add_directed_link("in", tk.mdl_port_1, "buffer", tk.mdl_port_1, {}),
                   tk.add_event_link("sample_clock", tk.mdl_port_1, "event_split", tk.mdl_port_1, {})};
  }
  // event_split sends the same event to both of the buffer's event inputs, 1 and 2. The data then
  // flows from the buffer through Reshape to out.
  M::instructions second_links{tk.add_directed_link("buffer", tk.mdl_port_1, "Reshape", tk.mdl_port_1, {}),
                               tk.add_directed_link("Reshape", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                               tk.add_event_link("event_split", tk.mdl_port_1, "buffer", tk.mdl_port_1, {}),
                               tk.add_event_link("event_split", tk.mdl_port_2, "buffer", tk.mdl_port_2, {})};
  // Every block is listed before the two link groups, so each name a link uses is already defined.
  return tk.super_block_in(h, {std::move(in), std::move(split), std::move(out), std::move(reshape), std::move(buffer),
                               std::move(activation), std::move(event_split), std::move(first_links),
                               std::move(second_links)});
}

}  // namespace quillon::Genr_scicos_pro_tapped_delay_line
