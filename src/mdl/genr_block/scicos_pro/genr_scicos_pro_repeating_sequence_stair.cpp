// Genr_scicos_pro_repeating_sequence_stair: the stair sequence as "system/Dynamical/ShiftRegister".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_repeating_sequence_stair.hpp"

#include <string>
#include <utility>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_repeating_sequence_stair {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// Only OutValues is needed here; the key is a library reference type built like the interpolated
// sequence's.
struct names {
  M::registry_key key = Genr_utils::simulink_block_reference_type(
      "Repeating Sequence Stair", Ast_types::crlf_normalization("simulink/Sources/Repeating\nSequence\nStair"));
  Ident::ident out_values = Ast_types::ident_from_string("OutValues");
};

const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

// The super block holds a context script, a shift register fed back on itself through a split, a
// sample clock that drives the register, and "out" fed from the split.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  // Read as raw text because it is spliced into the context script. For example, "[3 1 4]" becomes
  // "OutValues=[3 1 4]", so length(OutValues) in the parameters evaluates to 3 and OutValues(:)'
  // to the row 3 1 4.
  const std::string out_values = tk.get_argument_value_string(info, n.out_values);
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value out_type = tk.get_simulink_out_data_type_value(info);
  // The register's parameters name the inner diagram's context variable.
  const auto params = P::constants({{"K", C::code_out_expression("length(OutValues)")},
                                    {"z0", C::code_out_expression("OutValues(:)'")},
                                    {"type", out_type},
                                    {"externalActivation", tk.code_one}});
  // The context must be present in the inner diagram for K and z0 to resolve. It is wrapped as its
  // own instruction list and placed first in the super block.
  const I::instruction context = tk.set_diagram_context_in_scsm0(
      I::Context_code{I::Matlab_script{Ast_types::Mdl_text{Format::sprintf("OutValues=%s", out_values)}}});
  // Made in this order, which fixes their tags ...
  C::instructions shift = tk.add_block_body_in_scsm0(
      "shift_register", tk.genr_instructions_for(n.key)(params, {}, tk.blk0, info), {1, 1}, P::at(1, 1));
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(3, 0));
  C::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), P::at(1, 2));
  // The split lets the register's output reach "out" and also return to the register's own input.
  // The stored values therefore loop, and the sequence repeats at each clock tick.
  C::instructions split = tk.split("split", P::at(2, 0));
  C::instructions links{tk.add_directed_link("shift_register", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_2, "shift_register", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "shift_register", tk.mdl_port_1, {})};
  // ... and listed in this one.
  return tk.super_block_in(
      h, {{context}, std::move(out), std::move(clock), std::move(shift), std::move(split), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_repeating_sequence_stair
