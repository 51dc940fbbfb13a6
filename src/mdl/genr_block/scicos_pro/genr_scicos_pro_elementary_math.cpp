// Genr_scicos_pro_elementary_math: the ElementaryMath block as an Exponential, Log, MatrixInverse,
// Atan2 or TrigFunc block.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_elementary_math.hpp"

#include "basics/ulist1.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_elementary_math {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;

// One Operator text, the kbr block it maps to, and that block's parameters in order.
struct row {
  const char* op;
  I::scicos_block_type type;
  std::vector<parameter> params;
};

// The registry key, the ident of the "Operator" argument, and the lookup table.
struct module_values {
  M::registry_key key;
  Ident::ident op;
  std::vector<row> rows;
};

const module_values& values() {
  // The table is built once by an immediately called lambda. The shared block types and values are
  // defined first so that the rows can reuse them.
  static const module_values v = [] {
    const I::scicos_block_type exponential{"system/MathOperations/Exponential"};
    const I::scicos_block_type log{"system/MathOperations/Log"};
    const I::scicos_ident base{"base"};
    const I::scicos_ident activation{"externalActivation"};
    const I::code_value ten = C::code_out_int(10);
    const I::code_value e = C::code_out_expression("exp(1)");
    // Paired rows differ only by base: "10^u" and "Exp" are both Exponential, with base 10 or
    // exp(1). "Log" and "Log10" are both Log, with base exp(1) or 10. Every row sets
    // externalActivation to zero.
    return module_values{
        Genr_utils::simulink_block_type(Mdl_block_types::block_type::ElementaryMath),
        Ast_types::ident_from_string("Operator"),
        {{"10^u", exponential, {{base, ten}, {activation, C::code_zero}}},
         {"Exp", exponential, {{base, e}, {activation, C::code_zero}}},
         {"Log", log, {{base, e}, {activation, C::code_zero}}},
         {"Log10", log, {{base, ten}, {activation, C::code_zero}}},
         {"Reciprocal", I::scicos_block_type{"system/MatrixOperations/MatrixInverse"}, {{activation, C::code_zero}}},
         {"atan2", I::scicos_block_type{"system/MathOperations/Atan2"}, {{activation, C::code_zero}}}}};
  }();
  return v;
}

}  // namespace

// Linear search with exact, case-sensitive comparison; the first match wins. For example, "Log10"
// gives Log with base 10 and activation zero. "sin" matches no row, so it gets the variant's type
// for this key with "func" set to "sin" and no activation parameter.
std::pair<I::scicos_block_type, std::vector<parameter>> get_block_type_params(const std::string& op) {
  for (const row& r : values().rows)
    if (op == r.op) return {r.type, r.params};
  // The description's counterpart of ElementaryMath: the TrigFunc block.
  return {Genr_utilities_scicos_pro::get().variant().scicos_block_type_for(values().key),
          {{I::scicos_ident{"func"}, C::code_out_string(op)}}};
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // The Operator is read as a plain string, not as an expression, because it is compared with
  // fixed texts.
  const std::string op = C::get_argument_value_string(info, values().op);
  auto chosen = get_block_type_params(op);
  std::vector<I::scicos_block_parameter_binding> bindings;
  // Bindings keep the row's parameter order. Every table row and the fallback supply at least one
  // parameter.
  for (const parameter& p : chosen.second) bindings.push_back(C::block_parameter_binding(p));
  // The block is instantiated directly on h, with no super block, and its parameters are set right
  // after.
  return Concat_list::list(C::instructions{I::Instantiate_block{h, std::move(chosen.first)},
                                           I::Set_block_parameters{h, Ulist1::of_list(std::move(bindings))}});
}

}  // namespace quillon::Genr_scicos_pro_elementary_math
