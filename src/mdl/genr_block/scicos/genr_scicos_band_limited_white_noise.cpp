// Genr_scicos_band_limited_white_noise: the band-limited white noise translator.
#include "mdl/genr_block/scicos/genr_scicos_band_limited_white_noise.hpp"

#include <string_view>
#include <utility>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_band_limited_white_noise {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// Holds the registry key with the names of the three parameters read: Ts, Cov and seed.
struct module_values {
  M::registry_key key;
  Ident::ident ts;
  Ident::ident cov;
  Ident::ident seed;
};

// The key is a library reference type made from the two strings, not a built-in block type.
const module_values& values() {
  static const module_values v{
      Genr_utils::simulink_block_reference_type("Band-Limited White Noise.", "simulink/Sources/Band-Limited\nWhite Noise"),
      Ast_types::ident_from_string("Ts"), Ast_types::ident_from_string("Cov"), Ast_types::ident_from_string("seed")};
  return v;
}

}  // namespace

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return P::basic_block(values().key, params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const module_values& v = values();
  // Ts, Cov and seed are read as raw text and spliced into expressions verbatim, so any expression
  // the user wrote passes through unchanged.
  const std::string ts = C::get_argument_value_string(info, v.ts);
  const std::string cov = C::get_argument_value_string(info, v.cov);
  const std::string seed = C::get_argument_value_string(info, v.seed);
  // For example, Cov "0.1" and Ts "0.01" give b = "sqrt (0.1) ./ sqrt (0.01)". Seed "23341" gives
  // seed_c = "[23341, 0]". typ, flag and a are fixed at 1, 1 and 0.
  const M::parameter_specs params =
      P::constants({{"typ", C::code_out_int(1)},
                    {"flag", C::code_out_int(1)},
                    {"a", C::code_out_int(0)},
                    {"b", C::code_out_expression(Format::sprintf("sqrt (%s) ./ sqrt (%s)", cov, ts))},
                    {"seed_c", C::code_out_expression(Format::sprintf("[%s, 0]", seed))}});

  // Made and listed in this order.
  C::instructions out = tk.out_port("out", C::mdl_port_1, P::at(1, 0));
  // The random source is built under blk0 and placed at (0, 0), left of the output at (1, 0).
  C::instructions rand =
      tk.add_block_body_in_scsm0("rand", scicos_basic_block_instructions(params, tk.blk0, info), {0, 1}, P::at(0, 0));
  // The clock period comes from the same Ts text used in b, so the scaling and the sampling rate
  // follow one value. The clock sits below the source at (0, 1).
  C::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(ts), P::at(0, 1));
  // A data link carries the source's output to the output port, and an event link lets the clock
  // fire the source on each period.
  C::instructions links{C::add_directed_link("rand", C::mdl_port_1, "out", C::mdl_port_1, {}),
                        C::add_event_link("sample_clock", C::mdl_port_1, "rand", C::mdl_port_1, {})};
  // The super block gathers the output, the source, the clock and then the links.
  return tk.super_block_in(h, {std::move(out), std::move(rand), std::move(clock), std::move(links)});
}

// Registers genr under the reference key.
void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

}  // namespace quillon::Genr_scicos_band_limited_white_noise
