// Genr_scicos_function_call_generator: the one-shot function-call generator.
#include "mdl/genr_block/scicos/genr_scicos_function_call_generator.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_function_call_generator {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// The library-reference key of the Function-Call Generator and the name of its iteration argument.
struct names {
  Make_genr_utilities::registry_key key = Genr_utils::simulink_block_reference_type(
      "Function-Call Generator", "simulink/Ports &\nSubsystems/Function-Call\nGenerator");
  Ident::ident number_of_iterations = Ast_types::ident_from_string("numberOfIterations");
};

const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

GC::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  // The constant "C" is always the expression 1; nothing in info changes it.
  return P::basic_block(the_names().key, P::constants({{"C", GC::code_out_expression("1")}}), b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const names& n = the_names();
  const std::string sample_time = GC::get_sample_time(info);
  const std::int64_t iterations = GC::get_argument_value_int(info, n.number_of_iterations);
  // Any count other than one, including zero or a negative value, returns the not-translated
  // result before any block is made.
  if (iterations != 1)
    return P::not_translated(
        "Function generator Simulink block translation: Number of iterations other than one not yet supported.", h,
        info);

  const auto& tk = Genr_utilities_scicos::get();
  // Made in this order, which is the order of their tags.
  GC::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), P::at(1, 1));
  GC::instructions hold = tk.samphold_in_scsm0("samphold", GC::code_out_int(-1), GC::code_zero, P::at(2, 0));
  GC::instructions constant =
      GC::add_block_body_in_scsm0("const", scicos_basic_block_instructions(GC::blk0, info), {1, 1}, P::at(1, 0));
  GC::instructions out = tk.out_port("out", GC::mdl_port_1, P::at(3, 0));
  // The constant is held by the hold block, which the clock triggers; the held value feeds the
  // output port.
  GC::instructions links{GC::add_directed_link("const", GC::mdl_port_1, "samphold", GC::mdl_port_1, {}),
                         GC::add_directed_link("samphold", GC::mdl_port_1, "out", GC::mdl_port_1, {}),
                         GC::add_event_link("sample_clock", GC::mdl_port_1, "samphold", GC::mdl_port_1, {})};
  // The list follows the creation order, so the order of the parts matches the order of their
  // tags.
  return tk.super_block_in(h, {std::move(clock), std::move(hold), std::move(constant), std::move(out), std::move(links)});
}

void entry() { Genr_utilities_scicos::get().add_initializer(the_names().key, genr); }

}  // namespace quillon::Genr_scicos_function_call_generator
