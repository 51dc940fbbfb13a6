// Genr_scicos_pro_multi_plot_graph: the multi-plot graph as "system/SignalViewers/Scope".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_multi_plot_graph.hpp"

#include <string>
#include <vector>

#include "basics/unatural.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_scope.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_multi_plot_graph {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace S = Genr_scicos_pro_scope;

// The library path goes through crlf_normalization before it becomes part of the key. The short
// name is used as written.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_reference_type(
      "MultiPlot Graph", Ast_types::crlf_normalization("RCTblocks/MultiPlot Graph"));
  return k;
}

// The four parameter names read from the block, built together once by ids().
struct identifiers {
  Ident::ident y_min = Ast_types::ident_from_string("ymin");
  Ident::ident y_max = Ast_types::ident_from_string("ymax");
  Ident::ident title = Ast_types::ident_from_string("titleString");
  Ident::ident time_max = Ast_types::ident_from_string("tmax");
};

const identifiers& ids() {
  static const identifiers i;
  return i;
}

using Genr_utilities_pro::constant;

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Reads the limits, the title, the optional time range and the sample time, then builds the Scope
// either alone or inside a clocked viewer super block.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string min = tk.get_argument_value_string(info, ids().y_min);
  const std::string max = tk.get_argument_value_string(info, ids().y_max);
  // The parameter names travel with their texts into limit_pairs, which turns them into the limit
  // values.
  const std::vector<I::code_value> intervals = S::limit_pairs(info, "ymin", "ymax", min, max);
  // A single title. Its address is passed to window_structure inside the lambda, so the vector
  // must still exist when the lambda runs, which it does because the lambda runs only within genr.
  const std::vector<I::code_value> titles{C::code_out_string(tk.get_argument_value_string(info, ids().title))};
  // "20" is used only when the block has no tmax argument. A tmax that is present is taken as its
  // text.
  std::string time_range = "20";
  if (tk.exists_argument(info, ids().time_max)) time_range = tk.get_argument_value_string(info, ids().time_max);
  const std::string sample_time = tk.get_sample_time(info);
  const auto body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    // One input, no subplots, and a window named after the block's explicit name.
    const M::parameter_specs params{constant("nin", C::code_one), constant("externalActivation", activation),
                                    constant("useSubplot", C::code_zero),
                                    constant("winNam", C::code_out_string(info.block_explicit_name.name)),
                                    S::window_structure(time_range, intervals, &titles)};
    return tk.genr_instructions_for(key())(params, {}, b, info);
  };
  // A continuous sample time "0" is treated like an inherited one, and the block stands alone. Any
  // other sample time gives a one-input viewer super block named "scope" clocked by that time.
  if (Genr_utilities_common::inherited_sample_time(sample_time) || sample_time == "0")
    return Genr_utilities_pro::single_block(h, body);
  return S::viewer_super_block(h, "scope", Unatural::one, body, sample_time);
}

}  // namespace quillon::Genr_scicos_pro_multi_plot_graph
