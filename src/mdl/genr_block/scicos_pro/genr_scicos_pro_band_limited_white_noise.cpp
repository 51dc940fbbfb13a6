// Genr_scicos_pro_band_limited_white_noise: the noise library block as "system/SignalGenerators/Random".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_band_limited_white_noise.hpp"

#include <utility>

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
  M::registry_key key = Genr_utils::simulink_block_reference_type(
      "Band-Limited White Noise.", Ast_types::crlf_normalization("simulink/Sources/Band-Limited\nWhite Noise"));
  Ident::ident ts = Ast_types::ident_from_string("Ts");
  Ident::ident cov = Ast_types::ident_from_string("Cov");
  Ident::ident seed = Ast_types::ident_from_string("seed");
};

const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& b_text,
                                                const std::string& seed, const Genr_block_types::genr_info& info) {
  const auto params = P::constants({{"distribution", C::code_out_string("Normal")},
                                    {"A", C::code_zero},
                                    {"B", C::code_out_expression(b_text)},
                                    {"seed", C::code_out_expression(seed)}});
  return Genr_utilities_scicos_pro::get().genr_instructions_for(the_names().key)(params, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  const std::string ts = tk.get_argument_value_string(info, n.ts);
  const std::string cov = tk.get_argument_value_string(info, n.cov);
  const std::string b_text = Format::sprintf("sqrt (%s) ./ sqrt (%s)", cov, ts);
  const std::string seed = tk.get_argument_value_string(info, n.seed);
  // Made and listed in this order, which fixes their tags.
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(1, 0));
  C::instructions rand = tk.add_block_body_in_scsm0(
      "rand", scicos_basic_block_instructions(tk.blk0, b_text, seed, info), {0, 1}, P::at(0, 0));
  // "B" keeps Ts as written; only the clock's period leaves -1.
  C::instructions clock = tk.sample_clock("sample_clock", P::clock_period(ts), P::at(0, 1));
  C::instructions links{tk.add_directed_link("rand", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "rand", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(out), std::move(rand), std::move(clock), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_band_limited_white_noise
