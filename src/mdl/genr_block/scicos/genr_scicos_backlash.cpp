// Genr_scicos_backlash: the translator of the Simulink Backlash block.
#include "mdl/genr_block/scicos/genr_scicos_backlash.hpp"

#include <string>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_backlash {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace P = Genr_scicos_parameters;

// Groups the registry key with the two parameter names the translator reads, so each is built once
// and shared by genr and the block maker.
struct module_values {
  M::registry_key key;
  Ident::ident backlash_width;
  Ident::ident initial_output;
};

// Function-local static: the key and names are built on the first call and reused by every later
// call.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Backlash),
                               Ast_types::ident_from_string("BacklashWidth"),
                               Ast_types::ident_from_string("InitialOutput")};
  return v;
}

// "out" is made second but listed last.
const P::sampled_layout& layout() {
  using enum P::sampled_part;
  // Holds the port and block names "in", "out" and "backlash", then two orderings of the same five
  // parts, one for making them and one for listing them.
  static const P::sampled_layout l{
      "in", "out", "backlash", {in, out, samphold, block, clock}, {in, samphold, clock, block, out}};
  return l;
}

}  // namespace

// Builds the backlash block under the block variable b, keyed by this module's registry key, with
// the given parameters.
M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return P::basic_block(values().key, params, b, info);
}

// Reads the sample time, zero-crossing setting, width and initial output, then lets
// single_or_sampled place the block using the layout above.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  const I::code_value width = tk.text_as_expression(tk.get_argument_value(info, values().backlash_width));
  const I::code_value initial = tk.text_as_expression(tk.get_argument_value(info, values().initial_output));
  // The initial output, width and zero-crossing value reach the block as "ini", "gap" and "zcr".
  const auto params = P::constants({{"ini", initial}, {"gap", width}, {"zcr", zero_crossing}});
  // The sample-and-hold inherits its type, whatever the block's data type.
  return P::single_or_sampled(h, sample_time, tk.code_inherit_data_type(), layout(), [&](const I::host_block_ident& b) {
    return scicos_basic_block_instructions(params, b, info);
  });
}

// Builds the static values before registering genr under their key.
void entry() {
  values();
  Genr_utilities_scicos::get().add_initializer(values().key, genr);
}

}  // namespace quillon::Genr_scicos_backlash
