// Genr_scicos_pro_random_number: RandomNumber as "system/SignalGenerators/Random".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_random_number.hpp"

#include <utility>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_random_number {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// The registry key and the three parameter names, built together once by the_names().
struct names {
  M::registry_key key = Genr_utils::simulink_block_type(Mdl_block_types::block_type::RandomNumber);
  Ident::ident mean = Ast_types::ident_from_string("Mean");
  Ident::ident variance = Ast_types::ident_from_string("Variance");
  Ident::ident seed = Ast_types::ident_from_string("Seed");
};

const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

// Always a normal distribution. "A" and "seed" take the Mean and Seed arguments as they stand. "B"
// takes the square root of the variance text: for example, Variance "4" gives the expression
// "sqrt(4)", the standard deviation.
M::parameter_specs scicos_block_parameters(const std::string& variance) {
  const names& n = the_names();
  return {M::Parameter_spec{Ident::Ident{"distribution"}, M::Scicos_value{C::code_out_string("Normal")}},
          M::Parameter_spec{Ident::Ident{"A"}, M::Simulink_arg_expression{n.mean}},
          M::Parameter_spec{Ident::Ident{"B"},
                            M::Scicos_value{C::code_out_expression(Format::sprintf("sqrt(%s)", variance))}},
          M::Parameter_spec{Ident::Ident{"seed"}, M::Simulink_arg_expression{n.seed}}};
}

// Applies the generator registered under the shared key to block b, with parameters built from the
// variance text.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& variance,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(the_names().key)(scicos_block_parameters(variance), {},
                                                                                 b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

// Unlike the other clocked translators here, this one has no standalone path. Every sample time,
// including an inherited one, gets a super block with its own sample clock.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string variance = tk.get_argument_value_string(info, the_names().variance);
  // The clock period comes from the sample time text.
  const I::code_value period = Genr_utilities_common::clock_period(sample_time);
  // Made and listed in this order, which fixes their tags.
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(1, 0));
  C::instructions rand =
      tk.add_block_body_in_scsm0("rand", scicos_basic_block_instructions(tk.blk0, variance, info), {0, 1}, P::at(0, 0));
  C::instructions clock = tk.sample_clock("sample_clock", period, P::at(0, 1));
  // A data link from the generator to "out", and an event link from the clock that drives the
  // generator.
  C::instructions links{tk.add_directed_link("rand", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "rand", tk.mdl_port_1, {})};
  // The parts are handed over in the order they were made: port, generator, clock, then links.
  return tk.super_block_in(h, {std::move(out), std::move(rand), std::move(clock), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_random_number
