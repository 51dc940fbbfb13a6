// Genr_scicos_pro_rounding: the Rounding block as "system/MathOperations/MathFunc".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_rounding.hpp"

#include <utility>

#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_rounding {

namespace {

namespace M = Make_genr_utilities;

// Built once from the Rounding block type; entry registers under it and
// scicos_basic_block_instructions looks the generator up by it.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Rounding);
  return k;
}

// Name of the block argument that holds the rounding operator.
const Ident::ident& operator_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Operator");
  return id;
}

// Operator text -> kbr function name.
const std::pair<const char*, const char*> functions[] = {
    {"ceil", "ceil"}, {"fix", "int"}, {"floor", "floor"}, {"round", "round"}};

}  // namespace

// Linear scan of the four pairs: "fix" gives "int", "floor" gives "floor", while "Fix" or "fix "
// matches nothing and ends in Say::fatal_error.
std::string get_block_param(const std::string& op) {
  for (const auto& [text, func] : functions)
    if (op == text) return func;
  // A bare message, without the block-translation frame.
  Say::fatal_error(Format::sprintf("Rounding operator %s is not supported", op));
}

// The function name is sent as a string value; the activation value is passed through unchanged
// from the caller.
M::parameter_specs scicos_block_parameters(const std::string& func, const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"func"}, M::Scicos_value{tk.code_out_string(func)}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// Applies the generator registered under key() to the two parameters, an empty second list, the
// target block b and the block info.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& func,
                                                const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(scicos_block_parameters(func, activation), {}, b,
                                                                       info);
}

// After this registration, the Rounding type resolves to genr.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string op = tk.get_argument_value_string(info, operator_id());
  // An unsupported operator stops the run here, before any shape or block is built.
  const std::string func = get_block_param(op);
  Genr_utilities_pro::sampled_shape shape;
  shape.name = "math";
  // The body captures func and info by reference and forwards whatever activation it is handed;
  // single_or_sampled decides from sample_time whether it builds the block alone or inside the
  // sampled super block named "math".
  shape.body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return scicos_basic_block_instructions(b, func, activation, info);
  };
  return Genr_utilities_pro::single_or_sampled(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_rounding
