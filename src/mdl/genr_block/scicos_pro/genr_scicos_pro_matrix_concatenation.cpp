// Genr_scicos_pro_matrix_concatenation: the Matrix Concatenation block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matrix_concatenation.hpp"

#include <string>

#include "basics/format.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_matrix_concatenation {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// One block reached by two library paths, hence two keys, plus the two argument names genr reads.
struct module_values {
  M::registry_key math_key;
  M::registry_key signals_key;
  Ident::ident num_inports;
  Ident::ident cat_method;
};

const module_values& values() {
  static const module_values v{
      Genr_utils::simulink_block_reference_type(
          "Matrix Concatenation", Ast_types::crlf_normalization("simulink/Math\nOperations/Matrix\nConcatenation")),
      Genr_utils::simulink_block_reference_type(
          "Matrix Concatenation", Ast_types::crlf_normalization("simulink3/Signals\n& Systems/Matrix\nConcatenation")),
      Ast_types::ident_from_string("numInports"), Ast_types::ident_from_string("catMethod")};
  return v;
}

M::parameter_spec parameter(const char* name, const I::code_value& v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{v}};
}

}  // namespace

void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  const M::registry_key math = v.math_key;
  // Each lambda captures its own key by value, so genr emits instructions for whichever key
  // matched.
  tk.add_initializer(math, [math](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
    return genr(math, h, info);
  });
  const M::registry_key signals = v.signals_key;
  tk.add_initializer(signals, [signals](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
    return genr(signals, h, info);
  });
}

I::code genr(const M::registry_key& key, const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  // k is the number of inputs; it sets both "nin" and the number of terms in the expression.
  const std::int64_t k = Genr_utilities_pro::concatenation_count(info, v.num_inports);
  const std::string method = tk.get_argument_value_string(info, v.cat_method);
  std::string separator;
  // The method text is compared exactly; any other text, including a different case, goes to
  // concatenation_error.
  if (method == "Horizontal") {
    separator = ",";
  } else if (method == "Vertical") {
    separator = ";";
  } else {
    Genr_utilities_pro::concatenation_error(Format::asprintf("Unsupported concatenation cat_method %s", method));
  }
  // "work" is the expression "_fenv_", "exx" is the joined text for k inputs and the separator,
  // and externalActivation is zero.
  const M::parameter_specs params{
      parameter("nin", tk.code_out_int(k)), parameter("work", tk.code_out_expression("_fenv_")),
      parameter("exx", tk.code_out_string(Genr_utilities_pro::concatenation_text(k, separator))),
      parameter("externalActivation", tk.code_zero)};
  return Concat_list::list(tk.genr_instructions_for(key)(params, {}, h, info));
}

}  // namespace quillon::Genr_scicos_pro_matrix_concatenation
