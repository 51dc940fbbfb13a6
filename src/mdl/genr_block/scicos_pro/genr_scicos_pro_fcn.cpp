// Genr_scicos_pro_fcn: the Fcn block as "system/MathOperations/MathExpression".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_fcn.hpp"

#include <memory>

#include "basics/format.hpp"
#include "basics/lib_strings.hpp"
#include "infra/ast_types.hpp"
#include "matlab/translating/m_to_host.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "simulink_embedded/mbd_deep_ast_pprint.hpp"
#include "simulink_embedded/mbd_treat.hpp"

namespace quillon::Genr_scicos_pro_fcn {

namespace {

namespace M = Make_genr_utilities;

// The registry key for the Fcn block type and the name of its "Expr" argument, kept together so
// they are built once.
struct module_values {
  M::registry_key key;
  Ident::ident expr;
};

// A function-local static, so both values are built on the first call and every later call returns
// the same object.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Fcn),
                               Ast_types::ident_from_string("Expr")};
  return v;
}

}  // namespace

// Parses the Fcn text into an embedded-syntax expression, prints it into a text buffer, translates
// that text with M_to_host, then strips blanks from the result.
std::string translate_expression(const std::string& expr) {
  const Mbd_deep_ast::expression e = Mbd_treat::treat_string(expr);
  std::string buffer;
  // Only a capacity hint: longer printed expressions still grow the buffer.
  buffer.reserve(1024);
  {
    const std::unique_ptr<Format::formatter> ppf = Format::formatter_of_buffer(buffer);
    Format::fprintf(*ppf, "%a@?", Mbd_deep_ast_pprint::pprint, e);
  }
  const Mtlb_host::quoted_text translated = M_to_host::translate_expression(Mtlb_host::quoted_text{buffer});
  return Lib_strings::suppress_spaces(translated.text);
}

// The specs are listed in this fixed order: "nin" 1, "work" the expression _fenv_, "exx" the
// translated text as a string, "zc" 0, then the activation given by the caller.
M::parameter_specs scicos_block_parameters(const std::string& expression, const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"nin"}, M::Scicos_value{tk.code_one}},
          M::Parameter_spec{Ident::Ident{"work"}, M::Scicos_value{tk.code_out_expression("_fenv_")}},
          M::Parameter_spec{Ident::Ident{"exx"}, M::Scicos_value{tk.code_out_string(expression)}},
          M::Parameter_spec{Ident::Ident{"zc"}, M::Scicos_value{tk.code_zero}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// genr_instructions_for returns the instruction maker registered for the Fcn key; it is called at
// once with the specs, an empty second argument, the block ident and the info.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& expression,
                                                const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(values().key)(
      scicos_block_parameters(expression, activation), {}, b, info);
}

// Registers genr under the Fcn key, so the toolkit calls it for each Fcn block.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string expr = tk.get_argument_value_string(info, values().expr);
  // Translated once here, before the shape is built, so each call of the body reuses the same
  // text.
  const std::string expression = translate_expression(expr);
  Genr_utilities_pro::sampled_shape shape;
  shape.name = "expression";
  // Captures expression and info by reference, so the body is valid only while genr runs;
  // single_or_sampled uses it before genr returns.
  shape.body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return scicos_basic_block_instructions(b, expression, activation, info);
  };
  return Genr_utilities_pro::single_or_sampled(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_fcn
