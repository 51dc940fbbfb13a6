// Genr_scicos_quantizer: the translator of the Simulink Quantizer block.
#include "mdl/genr_block/scicos/genr_scicos_quantizer.hpp"

#include <string>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_quantizer {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace P = Genr_scicos_parameters;

// The Quantizer registry key and the name of its interval argument, kept together so that entry
// and genr read the same pair.
struct module_values {
  M::registry_key key;
  Ident::ident quantization_interval;
};

// A function-local static, so the key and the identifier are built on first use rather than during
// static initialization, and every later call returns that same object.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Quantizer),
                               Ast_types::ident_from_string("QuantizationInterval")};
  return v;
}

// Listed in the order made.
const P::sampled_layout& layout() {
  using enum P::sampled_part;
  // The target block is named "quantizer", and the made and listed orders are identical: in, out,
  // samphold, block, clock.
  static const P::sampled_layout l{
      "in", "out", "quantizer", {in, out, samphold, block, clock}, {in, out, samphold, block, clock}};
  return l;
}

}  // namespace

// The Quantizer key's target block on whichever block variable single_or_sampled passes: the host
// block for an inherited sample time, otherwise blk0.
M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return P::basic_block(values().key, params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string interval = tk.get_argument_value_string(info, values().quantization_interval);
  // "pas" carries the QuantizationInterval text as an expression, so "0.5" stays the text 0.5, and
  // "meth" is always code_one.
  const auto params = P::constants({{"pas", tk.code_out_expression(interval)}, {"meth", tk.code_one}});
  // The lambda captures params and info by reference, so it can only be run while genr is still
  // executing.
  return P::single_or_sampled(h, sample_time, tk.code_inherit_data_type(), layout(), [&](const I::host_block_ident& b) {
    return scicos_basic_block_instructions(params, b, info);
  });
}

// Registers genr under the Quantizer key taken from values().
void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

}  // namespace quillon::Genr_scicos_quantizer
