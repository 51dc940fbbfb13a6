// Genr_scicos_uniform_random_number: the uniform random source.
#include "mdl/genr_block/scicos/genr_scicos_uniform_random_number.hpp"

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_uniform_random_number {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
using Genr_scicos_parameters::at;

// The registry key and the three argument names of a UniformRandomNumber block, built once through
// the_names.
struct names {
  Mdl_basics_explicit_ast::explicit_block_type key =
      Mdl_basics_explicit_ast::Explicit_block_regular_type{Mdl_block_types::block_type::UniformRandomNumber};
  Ident::ident maximum = Ast_types::ident_from_string("Maximum");
  Ident::ident minimum = Ast_types::ident_from_string("Minimum");
  Ident::ident seed = Ast_types::ident_from_string("Seed");
};

const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

GC::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                 const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  return Genr_scicos_parameters::basic_block(the_names().key, params, h, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const names& n = the_names();
  const std::string sample_time = GC::get_sample_time(info);
  const std::string maximum = GC::get_argument_value_string(info, n.maximum);
  const std::string minimum = GC::get_argument_value_string(info, n.minimum);
  const std::string seed = GC::get_argument_value_string(info, n.seed);
  // "typ" and "flag" are fixed; "a" is the minimum and "b" the width: Minimum "-1" and Maximum "1"
  // give "(1) - (-1)", the parentheses keeping compound texts grouped, while Seed "7" gives "[7,
  // 0]".
  const auto params = Genr_scicos_parameters::constants({
      {"typ", GC::code_out_int(1)},
      {"flag", GC::code_out_int(0)},
      {"a", GC::code_out_expression(minimum)},
      {"b", GC::code_out_expression(Format::sprintf("(%s) - (%s)", maximum, minimum))},
      {"seed_c", GC::code_out_expression(Format::sprintf("[%s, 0]", seed))},
  });

  // Made in this order, which is the order of their tags.
  const auto& toolkit = Genr_utilities_scicos::get();
  // No input port: out at (1, 0), rand at (0, 0) with no input and one output, and the clock below
  // it at (0, 1).
  GC::instructions out = toolkit.out_port("out", GC::mdl_port_1, at(1, 0));
  GC::instructions rand =
      GC::add_block_body_in_scsm0("rand", scicos_basic_block_instructions(params, GC::blk0, info), {0, 1}, at(0, 0));
  // There is no inherited branch; the period comes from clock_period rather than the raw sample
  // time text.
  GC::instructions clock = toolkit.sample_clock("sample_clock", toolkit.clock_period(sample_time), at(0, 1));
  // Random values flow to the out port, and the clock's event drives rand.
  GC::instructions links{GC::add_directed_link("rand", GC::mdl_port_1, "out", GC::mdl_port_1, {}),
                         GC::add_event_link("sample_clock", GC::mdl_port_1, "rand", GC::mdl_port_1, {})};
  return toolkit.super_block_in(h, {std::move(out), std::move(rand), std::move(clock), std::move(links)});
}

// Registers genr under the UniformRandomNumber key.
void entry() { Genr_utilities_scicos::get().add_initializer(the_names().key, genr); }

}  // namespace quillon::Genr_scicos_uniform_random_number
