// Genr_scicos_discrete_state_space: the discrete state-space translator.
#include "mdl/genr_block/scicos/genr_scicos_discrete_state_space.hpp"

#include <string>

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_discrete_transfer_fcn.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_discrete_state_space {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// Shared by genr and entry: the registry key plus the Simulink argument names A, B, C, D and X0.
struct module_values {
  M::registry_key key;
  Ident::ident a;
  Ident::ident b;
  Ident::ident c;
  Ident::ident d;
  Ident::ident x0;
};

// The function-local static is built on first call, so the key and idents exist before entry
// registers genr, and every caller gets this same object.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::DiscreteStateSpace),
                               Ast_types::ident_from_string("A"),  Ast_types::ident_from_string("B"),
                               Ast_types::ident_from_string("C"),  Ast_types::ident_from_string("D"),
                               Ast_types::ident_from_string("X0")};
  return v;
}

}  // namespace

// The argument text is not parsed here: code_out_expression wraps it unchanged, so a matrix
// literal or a workspace variable name reaches the generated code as written.
I::code_value get_ident_expression(const Genr_block_types::genr_info& info, const Ident::ident& id) {
  return C::code_out_expression(C::get_argument_value_string(info, id));
}

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  // The DiscreteStateSpace key selects the target block; the parameter specs pass through
  // unchanged.
  return P::basic_block(values().key, params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const module_values& v = values();
  // The coefficients come first: a missing one is reported before any sample-time warning.
  const I::code_value a = get_ident_expression(info, v.a);
  const I::code_value b = get_ident_expression(info, v.b);
  const I::code_value c = get_ident_expression(info, v.c);
  const I::code_value d = get_ident_expression(info, v.d);
  const I::code_value x0 = get_ident_expression(info, v.x0);
  const std::string sample_time = C::get_sample_time(info);
  // The Scicos initial-state parameter is spelled "x0" in lower case, while the Simulink argument
  // is "X0".
  const M::parameter_specs params = P::constants({{"A", a}, {"B", b}, {"C", c}, {"D", d}, {"x0", x0}});
  // clocked_or_bare calls the lambda before it returns, with either h or the super block's blk0,
  // so the captured references to params and info are still live when it runs.
  return Genr_scicos_discrete_transfer_fcn::clocked_or_bare(
      h, sample_time, "dlss",
      [&](const I::host_block_ident& block) { return scicos_basic_block_instructions(params, block, info); });
}

// Registers genr under the DiscreteStateSpace key; the call to values() also builds the shared
// idents.
void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

}  // namespace quillon::Genr_scicos_discrete_state_space
