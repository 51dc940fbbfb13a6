// Genr_scicos_pro_counter_limited: "Counter Limited" as "system/SignalGenerators/ModuloCounter".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_counter_limited.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_counter_limited {

namespace {

namespace M = Make_genr_utilities;
namespace U = Genr_utilities_pro;

// The values that every call reaches through values(): the registry key that selects this
// translator and the name of the argument holding the limit.
struct module_values {
  M::registry_key key;
  Ident::ident uplimit;
};

// The function-local static is built on first use, whether that comes from entry() or genr(), and
// the same object is returned on every later call.
const module_values& values() {
  static const module_values v{
      Genr_utils::simulink_block_reference_type("Counter Limited",
                                                Ast_types::crlf_normalization("simulink/Sources/Counter\nLimited")),
      Ast_types::ident_from_string("uplimit")};
  return v;
}

}  // namespace

// The base arrives as expression text, so an uplimit of 7 becomes the expression 7+1. The counter
// starts from state 0, moves by step 1 and has a uint32 output type.
M::parameter_specs scicos_block_parameters(const std::string& base) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"ini_state"}, M::Scicos_value{tk.code_zero}},
          M::Parameter_spec{Ident::Ident{"base"}, M::Scicos_value{tk.code_out_expression(base)}},
          M::Parameter_spec{Ident::Ident{"step"}, M::Scicos_value{tk.code_one}},
          M::Parameter_spec{Ident::Ident{"typ"}, M::Scicos_value{tk.code_out_string("uint32")}}};
}

// Looks up the generator registered under this block's key and gives it these parameters, with no
// extra specs, for block b.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const M::parameter_specs& params,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(values().key)(params, {}, b, info);
}

// Registers genr under the Counter Limited key, so blocks with that key are translated here.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string uplimit = tk.get_argument_value_string(info, values().uplimit);
  // No parentheses: the limit's text is taken as written.
  const std::string base = uplimit + "+1";
  // The sample time text goes only into the clock period.
  const std::string sample_time = tk.get_sample_time(info);
  // Each piece in its own statement: the order fixes the block tags. No input port.
  M::instructions out = tk.out_port("out", tk.mdl_port_1, U::at(2, 0));
  // The counter block has zero inputs and one output and sits at column 1, with the clock directly
  // below it at (1,1).
  M::instructions counter = tk.add_block_body_in_scsm0(
      "counteri", scicos_basic_block_instructions(tk.blk0, scicos_block_parameters(base), info), {0, 1}, U::at(1, 0));
  M::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), U::at(1, 1));
  // The counter's data output feeds the outer port, and the clock's event output drives the
  // counter's first event input.
  M::instructions links{tk.add_directed_link("counteri", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "counteri", tk.mdl_port_1, {})};
  // Wraps every piece into the super block standing for h, in the listed order.
  return tk.super_block_in(h, {out, counter, clock, links});
}

}  // namespace quillon::Genr_scicos_pro_counter_limited
