// Genr_scicos_pro_band_limited_white_noise: the noise library block as "system/SignalGenerators/Random".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_band_limited_white_noise.hpp"

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_band_limited_white_noise {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

struct names {
  // The key pairs the block's display name with its library path, whose text goes through
  // crlf_normalization before Genr_utilities builds the key from both.
  M::registry_key key = Genr_utils::simulink_block_reference_type(
      "Band-Limited White Noise.", Ast_types::crlf_normalization("simulink/Sources/Band-Limited\nWhite Noise"));
  Ident::ident ts = Ast_types::ident_from_string("Ts");
  Ident::ident cov = Ast_types::ident_from_string("Cov");
  Ident::ident seed = Ast_types::ident_from_string("seed");
};

// A function-local static is built on the first call, so entry and genr share one set of names and
// neither can see it unbuilt, whatever order files initialise in.
const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& b_text,
                                                const std::string& seed, const Genr_block_types::genr_info& info) {
  // The generated block draws from a Normal distribution with A at zero. B and seed are emitted as
  // expressions, so their texts reach the output as written and are not evaluated here.
  const auto params = P::constants({{"distribution", C::code_out_string("Normal")},
                                    {"A", C::code_zero},
                                    {"B", C::code_out_expression(b_text)},
                                    {"seed", C::code_out_expression(seed)}});
  // Applies the instruction maker registered under this block's key to inner block b, not to the
  // host. The empty braces pass no extra values.
  return Genr_utilities_scicos_pro::get().genr_instructions_for(the_names().key)(params, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  // The three arguments are all read before any block is built. For example, Cov "0.1" and Ts
  // "0.01" give b_text "sqrt (0.1) ./ sqrt (0.01)".
  const std::string ts = tk.get_argument_value_string(info, n.ts);
  const std::string cov = tk.get_argument_value_string(info, n.cov);
  const std::string b_text = Format::sprintf("sqrt (%s) ./ sqrt (%s)", cov, ts);
  const std::string seed = tk.get_argument_value_string(info, n.seed);
  // "B" keeps Ts as written; only the clock's period leaves -1.
  return P::source_super_block(
      h, "rand", [&](const I::host_block_ident& b) { return scicos_basic_block_instructions(b, b_text, seed, info); },
      Genr_utilities_common::clock_period(ts));
}

}  // namespace quillon::Genr_scicos_pro_band_limited_white_noise
