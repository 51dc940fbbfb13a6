// Genr_scicos_fcn: the translator of the Simulink Fcn block.
#include "mdl/genr_block/scicos/genr_scicos_fcn.hpp"

#include <memory>

#include "basics/format.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "simulink_embedded/mbd_deep_ast_pprint.hpp"
#include "simulink_embedded/mbd_treat.hpp"

namespace quillon::Genr_scicos_fcn {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace P = Genr_scicos_parameters;

struct module_values {
  M::registry_key key;
  Ident::ident expr;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Fcn),
                               Ast_types::ident_from_string("Expr")};
  return v;
}

// "out" is made second but listed last.
const P::sampled_layout& layout() {
  using enum P::sampled_part;
  // Two orders: the first is the creation order, which fixes the tags, and the second is the order
  // in which the parts are listed in the super block.
  static const P::sampled_layout l{
      "in", "out", "expression", {in, out, samphold, block, clock}, {in, samphold, block, clock, out}};
  return l;
}

}  // namespace

std::string translate_expression(const std::string& expr) {
  // treat_string parses the Simulink text into an AST, and its errors propagate out of this
  // function.
  const Mbd_deep_ast::expression e = Mbd_treat::treat_string(expr);
  std::string buffer;
  buffer.reserve(1024);
  {
    const std::unique_ptr<Format::formatter> ppf = Format::formatter_of_buffer(buffer);
    // The "@?" flushes pending output into buffer, and the enclosing scope destroys the formatter
    // before buffer is returned.
    Format::fprintf(*ppf, "%a@?", Mbd_deep_ast_pprint::pprint, e);
  }
  return buffer;
}

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return P::basic_block(values().key, params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string expr = tk.get_argument_value_string(info, values().expr);
  const std::string scicos_expr = translate_expression(expr);
  // Only %exx depends on the block; %nin and %usenz are fixed at one and zero.
  const auto params =
      P::constants({{"%nin", tk.code_one}, {"%exx", tk.code_out_expression(scicos_expr)}, {"%usenz", tk.code_zero}});
  // The expression block computes in double.
  return P::single_or_sampled(h, sample_time, tk.code_double_data_type(), layout(), [&](const I::host_block_ident& b) {
    return scicos_basic_block_instructions(params, b, info);
  });
}

void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

}  // namespace quillon::Genr_scicos_fcn
