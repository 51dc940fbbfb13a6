// Genr_scicos_math: the translator of the Simulink Math Function block.
#include "mdl/genr_block/scicos/genr_scicos_math.hpp"

#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_math {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// Registry key and the Operator identifier, built once by values().
struct module_values {
  M::registry_key key;
  Ident::ident op;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Math),
                               Ast_types::ident_from_string("Operator")};
  return v;
}

// The description's type for Math, asked once by entry.
std::optional<I::scicos_block_type>& math_type() {
  // Stays empty until entry assigns it; get_block_type_params checks it only for a row that has no
  // type of its own.
  static std::optional<I::scicos_block_type> t;
  return t;
}

struct function_row {
  const char* op;
  // Absent: the description's type for Math.
  std::optional<I::scicos_block_type> type;
  // Absent: no parameter is set.
  std::optional<I::code_value> a;
};

// Only "10^u" relies on math_type, and only "reciprocal" sets no parameter. "exp" and "log" set
// "a" to the expression exp(1), "log10" sets it to 10 and "square" sets it to 2.
const std::vector<function_row>& function_table() {
  static const std::vector<function_row> rows{{"exp", I::Sbt{"EXPBLK_m"}, C::code_out_expression("exp(1)")},
                                              {"10^u", std::nullopt, C::code_out_int(10)},
                                              {"log", I::Sbt{"LOGBLK_f"}, C::code_out_expression("exp(1)")},
                                              {"log10", I::Sbt{"LOGBLK_f"}, C::code_out_int(10)},
                                              {"reciprocal", I::Sbt{"INVBLK"}, std::nullopt},
                                              {"square", I::Sbt{"POWBLK_f"}, C::code_out_int(2)}};
  return rows;
}

// Listed in the order made.
const P::sampled_layout& layout() {
  using enum P::sampled_part;
  // Port names "in" and "out" and block name "math"; both part lists share one order.
  static const P::sampled_layout l{
      "in", "out", "math", {in, samphold, block, clock, out}, {in, samphold, block, clock, out}};
  return l;
}

}  // namespace

// The first exact match decides: "log10" gives LOGBLK_f with "a" = 10, and "reciprocal" gives
// INVBLK with empty specs. An unlisted operator warns and gives no value.
std::optional<std::pair<I::scicos_block_type, M::parameter_specs>> get_block_type_params(const std::string& op) {
  for (const function_row& row : function_table()) {
    if (op != row.op) continue;
    // If a row needs math_type before entry has run, this throws instead of dereferencing an empty
    // optional.
    if (!row.type && !math_type())
      throw Failure("Genr_scicos_math.get_block_type_params: the module is not registered");
    M::parameter_specs params;
    if (row.a) params = P::constants({{"a", *row.a}});
    return std::pair{row.type ? *row.type : *math_type(), std::move(params)};
  }
  Configuration::warning(Format::sprintf("Math Simulink block translation: Operator %s not yet implemented", op));
  return std::nullopt;
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string op = tk.get_argument_value_string(info, values().op);
  const auto function = get_block_type_params(op);
  // Unlisted operators go to the generic not-yet-translated translator.
  if (!function) return Genr_scicos_not_yet_translated::genr(h, info);
  // In the sampled case the sample-and-hold inherits its data type rather than taking the block's.
  return P::single_or_sampled(h, sample_time, tk.code_inherit_data_type(), layout(), [&](const I::host_block_ident& b) {
    return tk.genr_instructions_for_scicos_block_type(function->first, function->second, {}, b, info);
  });
}

// Stores the Math type before registering genr, so it is set by the time genr is registered.
void entry() {
  const auto& tk = Genr_utilities_scicos::get();
  math_type() = tk.variant().scicos_block_type_for(values().key);
  tk.add_initializer(values().key, genr);
}

}  // namespace quillon::Genr_scicos_math
