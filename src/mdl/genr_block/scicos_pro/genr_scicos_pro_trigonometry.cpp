// Genr_scicos_pro_trigonometry: TrigFunc, Atan2, or a sine and a cosine block side by side.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_trigonometry.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_trigonometry {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;

// Used both to register genr and to build each TrigFunc block, including the sine and cosine
// halves of sincos.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Trigonometry);
  return k;
}

const Ident::ident& operator_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Operator");
  return id;
}

// Atan2 is instantiated straight from this path, not through the registry generator that TrigFunc
// uses.
const I::scicos_block_type& atan2_type() {
  static const I::scicos_block_type t{"system/MathOperations/Atan2"};
  return t;
}

// The split and the two function blocks of sincos, with their links, listed after the ports.
struct sincos_parts {
  M::instructions sinop, cosop, split;
  M::instructions links;
};

// Both function blocks get the same activation: code_zero when they inherit it, code_one when a
// clock drives them.
sincos_parts sincos(const I::code_value& activation, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  sincos_parts p;
  // sinop takes the split's first output and feeds "out"; cosop takes the second and feeds "out2".
  p.sinop = tk.add_block_body_in_scsm0("sinop", scicos_basic_block_instructions(tk.blk0, "sin", activation, info),
                                       {1, 1}, U::at(2, 0));
  p.cosop = tk.add_block_body_in_scsm0("cosop", scicos_basic_block_instructions(tk.blk0, "cos", activation, info),
                                       {1, 1}, U::at(2, 1));
  p.split = tk.split("split", U::at(1, 0));
  p.links = {tk.add_directed_link("in", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
             tk.add_directed_link("split", tk.mdl_port_1, "sinop", tk.mdl_port_1, {}),
             tk.add_directed_link("split", tk.mdl_port_2, "cosop", tk.mdl_port_1, {}),
             tk.add_directed_link("sinop", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
             tk.add_directed_link("cosop", tk.mdl_port_1, "out2", tk.mdl_port_1, {})};
  return p;
}

// Table B: no clock.
I::code inherited_sincos(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  M::instructions in = tk.in_port("in", tk.mdl_port_1, U::at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, U::at(3, 0));
  M::instructions out2 = tk.out_port("out2", tk.mdl_port_2, U::at(3, 1));
  sincos_parts p = sincos(tk.code_zero, info);
  return tk.super_block_in(h, {std::move(in), std::move(out), std::move(out2), std::move(p.sinop),
                               std::move(p.cosop), std::move(p.split), std::move(p.links)});
}

}  // namespace

M::parameter_specs scicos_block_parameters(const std::string& function, const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"func"}, M::Scicos_value{C::code_out_string(function)}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// The function name is passed as text into "func", so an Operator such as "tan" yields func "tan"
// with no check here.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& function,
                                                const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(
      scicos_block_parameters(function, activation), {}, b, info);
}

M::parameter_specs atan2_block_parameters(const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// Instantiates the block first and appends the parameter instructions after it, so the parameters
// are set on a block that already exists.
M::instructions atan2_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                         const Genr_block_types::genr_info& info) {
  M::instructions out{I::Instantiate_block{b, atan2_type()}};
  M::instructions params = Genr_utilities_scicos_pro::get().add_set_block_parameters(
      atan2_block_parameters(activation), {}, b, info);
  out.insert(out.end(), params.begin(), params.end());
  return out;
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// The sample time is read before Operator, and both are read before any block is built.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string op = tk.get_argument_value_string(info, operator_id());
  // Without a clock, atan2 and the single functions are emitted directly on the host ident h; only
  // sincos still needs a super block for its split.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) {
    if (op == "atan2") return Concat_list::list(atan2_block_instructions(h, tk.code_zero, info));
    if (op == "sincos") return inherited_sincos(h, info);
    // Any Operator other than "atan2" or "sincos" falls through to here and is passed on as the
    // function name.
    return Concat_list::list(scicos_basic_block_instructions(h, op, tk.code_zero, info));
  }
  // The common prefix: both ports, then the clock, whose instructions come after the other blocks.
  M::instructions in = tk.in_port("in", tk.mdl_port_1, U::at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, U::at(2, 0));
  M::instructions clock = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), U::at(1, 2));
  if (op == "atan2") {
    M::instructions in2 = tk.in_port("in2", tk.mdl_port_2, U::at(0, 1));
    // {2, 1} matches the two data inputs and one output linked below.
    M::instructions atan2 =
        tk.add_block_body_in_scsm0("atan2", atan2_block_instructions(tk.blk0, tk.code_one, info), {2, 1}, U::at(1, 0));
    M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "atan2", tk.mdl_port_1, {}),
                          tk.add_directed_link("in2", tk.mdl_port_1, "atan2", tk.mdl_port_2, {}),
                          tk.add_directed_link("atan2", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                          tk.add_event_link("sample_clock", tk.mdl_port_1, "atan2", tk.mdl_port_1, {})};
    return tk.super_block_in(h, {std::move(in), std::move(in2), std::move(out), std::move(atan2), std::move(clock),
                                 std::move(links)});
  }
  // One clock drives both functions through an event split, and each receives code_one activation.
  if (op == "sincos") {
    M::instructions out2 = tk.out_port("out2", tk.mdl_port_2, U::at(3, 1));
    sincos_parts p = sincos(tk.code_one, info);
    // Copies the clock event to sinop (output 1) and cosop (output 2).
    M::instructions event_split = tk.split_event("event_split", U::at(1, 1));
    M::instructions events{tk.add_event_link("sample_clock", tk.mdl_port_1, "event_split", tk.mdl_port_1, {}),
                           tk.add_event_link("event_split", tk.mdl_port_1, "sinop", tk.mdl_port_1, {}),
                           tk.add_event_link("event_split", tk.mdl_port_2, "cosop", tk.mdl_port_1, {})};
    // Ports, function blocks, splits, then the clock, followed by the data links and the event
    // links.
    return tk.super_block_in(h, {std::move(in), std::move(out), std::move(out2), std::move(p.sinop),
                                 std::move(p.cosop), std::move(p.split), std::move(event_split), std::move(clock),
                                 std::move(p.links), std::move(events)});
  }
  // The single clocked function, e.g. "cos", gets code_one and its event from the clock.
  M::instructions trigonometry = tk.add_block_body_in_scsm0(
      "trigonometry", scicos_basic_block_instructions(tk.blk0, op, tk.code_one, info), {1, 1}, U::at(1, 0));
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "trigonometry", tk.mdl_port_1, {}),
                        tk.add_directed_link("trigonometry", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "trigonometry", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(in), std::move(out), std::move(trigonometry), std::move(clock),
                               std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_trigonometry
