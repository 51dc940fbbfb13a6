// Genr_scicos_pro_function_call_generator: the generator as a clocked "system/SignalGenerators/Constant".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_function_call_generator.hpp"

#include <string>
#include <utility>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_function_call_generator {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// The key is a library-block reference: the displayed name plus the library path, with its line
// ends normalized by crlf_normalization.
struct names {
  M::registry_key key = Genr_utils::simulink_block_reference_type(
      "Function-Call Generator",
      Ast_types::crlf_normalization("simulink/Ports &\nSubsystems/Function-Call\nGenerator"));
  Ident::ident number_of_iterations = Ast_types::ident_from_string("numberOfIterations");
};

// Built on the first call and shared by every later one.
const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

// Specs built by P::constants: "C" the expression "[]", "typ" the inherited data type, and
// "externalActivation" 1, so the constant is driven by its event input.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const auto params = P::constants(
      {{"C", C::code_out_expression("[]")}, {"typ", tk.code_inherit_data_type()}, {"externalActivation", tk.code_one}});
  return tk.genr_instructions_for(the_names().key)(params, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

// When iterations is "1", builds a super block with an out port, a constant in scsm0 and a sample
// clock. Any other count returns P::not_translated with a message.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  const std::string sample_time = tk.get_sample_time(info);
  // The argument is fetched as a code value and then read as text, so the comparison below sees
  // the model's spelling.
  const I::code_value& iterations_value = tk.get_argument_value(info, n.number_of_iterations);
  const std::string iterations = tk.get_string(n.number_of_iterations, iterations_value);
  // Compared as written: "1.0" is not one iteration.
  if (iterations != "1")
    return P::not_translated(Format::sprintf("Function call generator Simulink block translation:\n%s number of "
                                             "iterations required,\nonly 1 iteration is supported yet.",
                                             iterations),
                             h, info);
  // Made in this order, which fixes their tags ...
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(2, 0));
  // The constant sits at cell (1,0) with io counts {1,1}, on blk0 inside scsm0.
  C::instructions constant =
      tk.add_block_body_in_scsm0("const", scicos_basic_block_instructions(tk.blk0, info), {1, 1}, P::at(1, 0));
  // The clock sits below the constant at cell (1,1), with its period taken from the sample time.
  C::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), P::at(1, 1));
  // Data flows from the constant to the out port; the clock's event fires the constant.
  C::instructions links{tk.add_directed_link("const", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "const", tk.mdl_port_1, {})};
  // ... and listed in this one.
  return tk.super_block_in(h, {std::move(clock), std::move(constant), std::move(out), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_function_call_generator
