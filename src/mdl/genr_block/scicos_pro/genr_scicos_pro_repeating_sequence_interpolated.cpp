// Genr_scicos_pro_repeating_sequence_interpolated: the sequence as "system/SignalGenerators/SignalGenerator".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_repeating_sequence_interpolated.hpp"

#include <array>
#include <utility>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_repeating_sequence_interpolated {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// The key is a library reference type. Its path contains line breaks, and these pass through
// crlf_normalization so that it matches the block's stored reference.
struct names {
  M::registry_key key = Genr_utils::simulink_block_reference_type(
      "Repeating Sequence Interpolated",
      Ast_types::crlf_normalization("simulink/Sources/Repeating\nSequence\nInterpolated"));
  Ident::ident time_values = Ast_types::ident_from_string("TimeValues");
  Ident::ident out_values = Ast_types::ident_from_string("OutValues");
  Ident::ident lookup_method = Ast_types::ident_from_string("LookUpMeth");
};

// Built on first use and shared by entry and by every call to genr.
const names& the_names() {
  static const names n;
  return n;
}

// Maps one Simulink lookup method text to a kbr Method value, with an optional warning for when
// the mapping only approximates it.
struct lookup {
  const char* lookup_method;
  const char* method;
  const char* warning;
};
// This message is shared by "Use Input Above" and "Use Input Nearest". Both fall back to the same
// zero-order behaviour as "Use Input Below".
constexpr const char* below_instead =
    "repeating sequence interpolated block: method is not supported, using input below instead of nearest or above";
// Only "Interpolation-Extrapolation" yields "Linear". The other three yield "ZeroOrder", and only
// "Use Input Below" does so without a warning.
constexpr std::array<lookup, 4> lookups{{
    {"Interpolation-Extrapolation", "Linear", nullptr},
    {"Use Input Above", "ZeroOrder", below_instead},
    {"Use Input Below", "ZeroOrder", nullptr},
    {"Use Input Nearest", "ZeroOrder", below_instead},
}};

}  // namespace

// A linear scan with exact, case-sensitive comparison; the first match returns. For example, "Use
// Input Nearest" warns and gives "ZeroOrder". Any text not in the table, including an empty one,
// warns with the text quoted and also gives "ZeroOrder".
std::string get_method(const std::string& lookup_method) {
  for (const lookup& l : lookups) {
    if (lookup_method != l.lookup_method) continue;
    // A null warning means the kbr method matches exactly, so nothing is reported.
    if (l.warning != nullptr) Configuration::warning(l.warning);
    return l.method;
  }
  Configuration::warning(Format::sprintf(
      "repeating sequence interpolated block: method is %s not supported, using input below", lookup_method));
  return "ZeroOrder";
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

// Builds one signal generator block, "curv_c", driven by a sample clock and wired to "out".
// TimeValues and OutValues are passed as Simulink expressions, not read here.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value out_type = tk.get_simulink_out_data_type_value(info);
  const std::string lookup_method = tk.get_argument_value_string(info, n.lookup_method);
  // The method is resolved before any block is built, so its warning is emitted once per
  // translated block.
  const std::string method = get_method(lookup_method);
  // "externalActivation" of one makes the generator wait for the sample clock's events. "outevent"
  // of zero gives it no event output. "Repeat" on both sides makes the table wrap around at either
  // end.
  const M::parameter_specs params{
      M::Parameter_spec{Ident::Ident{"xx"}, M::Simulink_arg_expression{n.time_values}},
      M::Parameter_spec{Ident::Ident{"yy"}, M::Simulink_arg_expression{n.out_values}},
      M::Parameter_spec{Ident::Ident{"typ"}, M::Scicos_value{out_type}},
      M::Parameter_spec{Ident::Ident{"outevent"}, M::Scicos_value{C::code_out_int(0)}},
      M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{tk.code_one}},
      M::Parameter_spec{Ident::Ident{"Method"}, M::Scicos_value{C::code_out_string(method)}},
      M::Parameter_spec{Ident::Ident{"Leftside"}, M::Scicos_value{C::code_out_string("Repeat")}},
      M::Parameter_spec{Ident::Ident{"Rightside"}, M::Scicos_value{C::code_out_string("Repeat")}}};
  // Made in this order, which fixes their tags ...
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(1, 0));
  C::instructions curve = tk.add_block_body_in_scsm0(
      "curv_c", tk.genr_instructions_for(n.key)(params, {}, tk.blk0, info), {0, 1}, P::at(0, 0));
  // The clock period comes from the block's sample time through clock_period.
  C::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), P::at(1, 1));
  C::instructions links{tk.add_directed_link("curv_c", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "curv_c", tk.mdl_port_1, {})};
  // ... and listed in this one.
  return tk.super_block_in(h, {std::move(out), std::move(clock), std::move(curve), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_repeating_sequence_interpolated
