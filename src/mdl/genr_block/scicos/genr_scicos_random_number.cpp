// Genr_scicos_random_number: the translator of the Simulink RandomNumber block.
#include "mdl/genr_block/scicos/genr_scicos_random_number.hpp"

#include <utility>

#include "basics/format.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_random_number {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// The RandomNumber arguments read by genr. Each one is taken as text and passed on as an
// expression, not evaluated here.
const Ident::ident mean = Ast_types::ident_from_string("Mean");
const Ident::ident variance = Ast_types::ident_from_string("Variance");
const Ident::ident seed = Ast_types::ident_from_string("Seed");

Make_genr_utilities::registry_key key() {
  return Genr_utils::simulink_block_type(Mdl_block_types::block_type::RandomNumber);
}

}  // namespace

// Unlike single_or_sampled, this always builds a super block, whatever the sample time. The
// clock's period comes from clock_period(sample_time).
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string mean_text = tk.get_argument_value_string(info, mean);
  const std::string variance_text = tk.get_argument_value_string(info, variance);
  const std::string seed_text = tk.get_argument_value_string(info, seed);
  // "typ" and "flag" are fixed at 1, Mean goes to "a" and Variance to "b". The seed is wrapped in
  // a two-element row, so Seed "23341" becomes "[23341, 0]".
  const auto params = P::constants({{"typ", C::code_out_int(1)},
                                    {"flag", C::code_out_int(1)},
                                    {"a", C::code_out_expression(mean_text)},
                                    {"b", C::code_out_expression(variance_text)},
                                    {"seed_c", C::code_out_expression(Format::sprintf("[%s, 0]", seed_text))}});

  // Made in this order, which fixes their tags, and listed in the same order.
  C::instructions out = tk.out_port("out", C::mdl_port_1, P::at(1, 0));
  C::instructions rand = tk.add_block_body_in_scsm0("rand", P::basic_block(key(), params, tk.blk0, info), {0, 1}, P::at(0, 0));
  C::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), P::at(0, 1));
  // The link endpoints are the names given to out, rand and sample_clock above, so renaming a part
  // means changing both places. Data flows rand to out, and the clock's event drives rand's event
  // input 1.
  C::instructions links{C::add_directed_link("rand", C::mdl_port_1, "out", C::mdl_port_1, {}),
                        C::add_event_link("sample_clock", C::mdl_port_1, "rand", C::mdl_port_1, {})};
  // The parts are passed in the order they were made, with the links last.
  return tk.super_block_in(h, {std::move(out), std::move(rand), std::move(clock), std::move(links)});
}

// Registers genr under the RandomNumber block-type key.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_random_number
