// Genr_scicos_pro_matlab_fcn: the MATLABFcn block as "system/MathOperations/ClvExpression".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matlab_fcn.hpp"

#include <algorithm>

#include "basics/lib_strings.hpp"
#include "infra/ast_types.hpp"
#include "matlab/translating/m_to_host.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_matlab_fcn {

namespace {

namespace M = Make_genr_utilities;
namespace U = Genr_utilities_pro;

// The registry key and the two argument names, built once by values().
struct module_values {
  M::registry_key key;
  Ident::ident output_dimensions;
  Ident::ident matlab_fcn;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::MATLABFcn),
                               Ast_types::ident_from_string("OutputDimensions"),
                               Ast_types::ident_from_string("MATLABFcn")};
  return v;
}

// Space, tab, newline, carriage return and form feed only.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Strips blanks from both ends; an all-blank text gives the empty string. Example: "  sin \n"
// gives "sin".
std::string trim(const std::string& s) {
  std::size_t first = 0;
  std::size_t last = s.size();
  while (first < last && is_blank(s[first])) ++first;
  while (last > first && is_blank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

// ASCII only, whatever the locale.
bool is_word_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// std::all_of is true on an empty range, so "" becomes "(u)". Example: "sin" becomes "sin(u)",
// while "sin(u)+1" and "u.^2" are left unchanged.
std::string add_arg_if_needed(const std::string& s) {
  return std::all_of(s.begin(), s.end(), is_word_char) ? s + "(u)" : s;
}

std::string translate_expression(const std::string& text) {
  // Trimming comes first: with "sin " untrimmed, the trailing blank would stop the completion and
  // leave a bare name.
  const std::string completed = add_arg_if_needed(trim(text));
  const Mtlb_host::quoted_text translated = M_to_host::translate_expression(Mtlb_host::quoted_text{completed});
  return Lib_strings::suppress_spaces(translated.text);
}

// nin is fixed at 1, so the expression always sees one input, u; outtp is 0.
M::parameter_specs scicos_block_parameters(const std::string& expression, const std::string& output_size,
                                           const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"nin"}, M::Scicos_value{tk.code_one}},
          M::Parameter_spec{Ident::Ident{"exx"}, M::Scicos_value{tk.code_out_string(expression)}},
          M::Parameter_spec{Ident::Ident{"outsz"}, M::Scicos_value{tk.code_out_expression(output_size)}},
          M::Parameter_spec{Ident::Ident{"outtp"}, M::Scicos_value{tk.code_zero}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& expression,
                                                const std::string& output_size, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(values().key)(
      scicos_block_parameters(expression, output_size, activation), {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string dimensions = tk.get_argument_value_string(info, values().output_dimensions);
  // The output is a column: OutputDimensions "3" gives "[ 3, 1]".
  const std::string output_size = "[ " + dimensions + ", 1]";
  const std::string text = tk.get_argument_value_string(info, values().matlab_fcn);
  const std::string expression = translate_expression(text);
  const std::string sample_time = tk.get_sample_time(info);
  U::sampled_shape shape;
  shape.name = "clv";
  // The body captures genr's locals by reference, so it is valid only while genr runs; the
  // single_or_sampled call below uses it within that time.
  shape.body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return scicos_basic_block_instructions(b, expression, output_size, activation, info);
  };
  // Tags in the usual order; the clock is listed before the block and the output port last.
  shape.listing = {U::piece::In, U::piece::Clock, U::piece::Block, U::piece::Out};
  // The sample time decides between the block alone and the super block with a clock.
  return U::single_or_sampled(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_matlab_fcn
