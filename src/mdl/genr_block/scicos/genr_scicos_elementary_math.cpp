// Genr_scicos_elementary_math: the elementary math translator.
#include "mdl/genr_block/scicos/genr_scicos_elementary_math.hpp"

#include <optional>

#include "basics/errors.hpp"
#include "basics/ulist1.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_elementary_math {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;

// One table entry: an exact operator text, the Scicos block type that implements it, and that
// block's parameters.
struct row {
  std::string op;
  I::scicos_block_type type;
  std::vector<parameter> params;
};

// trig_fun stays nullopt until entry runs; get_block_type_params needs it only for operators that
// are not in the table.
struct module_values {
  Mdl_basics_explicit_ast::explicit_block_type key;
  Ident::ident op;
  I::scicos_block_type inverse;
  std::vector<row> rows;
  // The target's trigonometric-function block, asked once at entry.
  std::optional<I::scicos_block_type> trig_fun;
};

// The static is mutable because entry sets trig_fun after the table has been built.
module_values& values() {
  static module_values v = [] {
    const I::scicos_block_type exp_type{"EXPBLK_m"};
    const I::scicos_block_type log_type{"LOGBLK_f"};
    const I::scicos_block_type inverse{"INVBLK"};
    const I::scicos_ident a{"a"};
    const I::code_value ten = C::code_out_int(10);
    const I::code_value e = C::code_out_expression("exp(1)");
    // Exp and Log take exp(1) as "a", while 10^u and Log10 take 10; Reciprocal takes no
    // parameters.
    return module_values{Genr_utils::simulink_block_type(Mdl_block_types::block_type::ElementaryMath),
                         Ast_types::ident_from_string("Operator"),
                         inverse,
                         {{"10^u", exp_type, {{a, ten}}},
                          {"Exp", exp_type, {{a, e}}},
                          {"Log", log_type, {{a, e}}},
                          {"Log10", log_type, {{a, ten}}},
                          {"Reciprocal", inverse, {}}},
                         std::nullopt};
  }();
  return v;
}

}  // namespace

std::pair<I::scicos_block_type, std::vector<parameter>> get_block_type_params(const std::string& op) {
  const module_values& v = values();
  // The first row whose text matches exactly wins, so "log" in lower case does not match "Log" and
  // goes to the trig function.
  for (const row& r : v.rows)
    if (r.op == op) return {r.type, r.params};
  // Before entry there is no trig block type, so the fallback throws instead of producing a block.
  if (!v.trig_fun) throw Failure("Genr_scicos_elementary_math.get_block_type_params: the module is not registered");
  // The operator text becomes the "fun" expression; "sin", for example, gives fun = sin.
  return {*v.trig_fun, {{I::scicos_ident{"fun"}, C::code_out_expression(op)}}};
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const std::string op = C::get_argument_value_string(info, values().op);
  auto [type, params] = get_block_type_params(op);
  // Only the inverse block is produced without a Set_block_parameters instruction; its table row
  // has no parameters.
  if (type == values().inverse) return Concat_list::list(C::instructions{I::Instantiate_block{h, type}});
  std::vector<I::scicos_block_parameter_binding> bindings;
  // Bindings follow the order of the parameter vector.
  for (const parameter& p : params) bindings.push_back(C::block_parameter_binding(p));
  return Concat_list::list(C::instructions{I::Instantiate_block{h, std::move(type)},
                                           I::Set_block_parameters{h, Ulist1::of_list(std::move(bindings))}});
}

void entry() {
  const auto& tk = Genr_utilities_scicos::get();
  module_values& v = values();
  // The trig block type is looked up once, before genr is registered, so every later genr call
  // finds it set.
  v.trig_fun = tk.variant().scicos_block_type_for(v.key);
  tk.add_initializer(v.key, genr);
}

}  // namespace quillon::Genr_scicos_elementary_math
