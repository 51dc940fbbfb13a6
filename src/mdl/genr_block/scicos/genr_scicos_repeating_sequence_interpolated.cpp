// Genr_scicos_repeating_sequence_interpolated: the "Repeating Sequence Interpolated" library block.
#include "mdl/genr_block/scicos/genr_scicos_repeating_sequence_interpolated.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_repeating_table.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_repeating_sequence_interpolated {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

struct module_values {
  M::registry_key key;
  Ident::ident times;
  Ident::ident values;
};

// The key names the library block by its display name and its CRLF-normalized library path. The
// arguments TimeValues and OutValues supply the times and the output values.
const module_values& values() {
  static const module_values v{
      Genr_utils::simulink_block_reference_type(
          "Repeating Sequence Interpolated",
          Ast_types::crlf_normalization("simulink/Sources/Repeating\nSequence\nInterpolated")),
      Ast_types::ident_from_string("TimeValues"), Ast_types::ident_from_string("OutValues")};
  return v;
}

}  // namespace

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& h,
                                                const Genr_block_types::genr_info& info) {
  // Looks up the instruction maker that the toolkit holds for this block's key and applies it with
  // these parameters, an empty second argument, the block variable and info.
  return Genr_utilities_scicos::get().genr_instructions_for(values().key)(params, {}, h, info);
}

// Registers genr under the library-reference key, the same key that
// scicos_basic_block_instructions looks up.
void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string times = tk.get_argument_value_string(info, values().times);
  const std::string outputs = tk.get_argument_value_string(info, values().values);
  // The curve parameters come from the raw TimeValues and OutValues texts, with the fixed
  // expressions "y" and "n" passed in as the last two arguments.
  const M::parameter_specs params = Genr_scicos_repeating_table::curve_parameters(
      times, outputs, tk.code_out_expression("y"), tk.code_out_expression("n"));
  // The clock is placed at grid position (1, 1), and its period comes from
  // clock_period(sample_time).
  M::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), {Unatural::one, Unatural::one});
  // The curve's body is built on blk0 and handed to curve_and_out. The links below name "curv_c"
  // and "out", so those must be the names these blocks carry.
  M::instructions blocks =
      Genr_scicos_repeating_table::curve_and_out(scicos_basic_block_instructions(params, tk.blk0, info));
  M::instructions links{tk.add_directed_link("curv_c", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "curv_c", tk.mdl_port_1, {})};
  // Clock, blocks and links are passed in that order, matching the order they were made.
  return tk.super_block_in(h, {std::move(clock), std::move(blocks), std::move(links)});
}

}  // namespace quillon::Genr_scicos_repeating_sequence_interpolated
