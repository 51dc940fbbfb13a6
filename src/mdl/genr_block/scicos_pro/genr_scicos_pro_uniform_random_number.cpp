// Genr_scicos_pro_uniform_random_number: UniformRandomNumber as "system/SignalGenerators/Random".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_uniform_random_number.hpp"

#include <string>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_uniform_random_number {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// The key and the three argument idents are built together once, through the_names.
struct names {
  M::registry_key key = Genr_utils::simulink_block_type(Mdl_block_types::block_type::UniformRandomNumber);
  Ident::ident maximum = Ast_types::ident_from_string("Maximum");
  Ident::ident minimum = Ast_types::ident_from_string("Minimum");
  Ident::ident seed = Ast_types::ident_from_string("Seed");
};

const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

// Always a super block, whatever the sample time, since the clock period comes from it directly.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  const std::string sample_time = tk.get_sample_time(info);
  // The sample time is turned into a period before any argument is read.
  const I::code_value period = Genr_utilities_common::clock_period(sample_time);
  // Maximum and Minimum are read as text because B is built by combining them as expressions.
  const std::string maximum = tk.get_argument_value_string(info, n.maximum);
  const std::string minimum = tk.get_argument_value_string(info, n.minimum);
  // A is Minimum and B is the width. For Maximum "1" and Minimum "-1", B is "(1) - (-1)"; the
  // parentheses keep expressions such as "a+b" grouped. Seed is read at parameter-setting time.
  const M::parameter_specs params{
      M::Parameter_spec{Ident::Ident{"distribution"}, M::Scicos_value{C::code_out_string("Uniform")}},
      M::Parameter_spec{Ident::Ident{"A"}, M::Simulink_arg_expression{n.minimum}},
      M::Parameter_spec{Ident::Ident{"B"},
                        M::Scicos_value{C::code_out_expression(Format::sprintf("(%s) - (%s)", maximum, minimum))}},
      M::Parameter_spec{Ident::Ident{"seed"}, M::Simulink_arg_expression{n.seed}}};
  // The lambda builds the generator for whichever ident source_super_block gives it, under the
  // name "rand", driven at the computed period.
  return P::source_super_block(
      h, "rand", [&](const I::host_block_ident& b) { return tk.genr_instructions_for(n.key)(params, {}, b, info); },
      period);
}

}  // namespace quillon::Genr_scicos_pro_uniform_random_number
