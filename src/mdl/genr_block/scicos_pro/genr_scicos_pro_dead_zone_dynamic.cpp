// Genr_scicos_pro_dead_zone_dynamic: "Dead Zone Dynamic" as "system/Hybrid/ControlledDeadzone".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_dead_zone_dynamic.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_dead_zone_dynamic {

namespace {

namespace M = Make_genr_utilities;
namespace U = Genr_utilities_pro;

// The key is the reference block's mask name and its library path, with line endings normalised by
// crlf_normalization.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_reference_type(
      "Dead Zone Dynamic", Ast_types::crlf_normalization("simulink/Discontinuities/Dead Zone\nDynamic"));
  return k;
}

}  // namespace

// The generator gets empty parameter lists; nothing is read from the block.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())({}, {}, b, info);
}

// Registers genr under the Dead Zone Dynamic key.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Each piece in its own statement: the order fixes the block tags. Input k feeds input k.
  M::instructions deadzone =
      tk.add_block_body_in_scsm0("deadzone", scicos_basic_block_instructions(tk.blk0, info), {3, 1}, U::at(1, 1));
  // The outer ports are numbered by role: lo is outer port 1, u is 2 and up is 3. The rows are up
  // on top, u in the middle and lo at the bottom.
  M::instructions u = tk.in_port("u", tk.mdl_port_2, U::at(0, 1));
  M::instructions up = tk.in_port("up", tk.mdl_port_3, U::at(0, 0));
  M::instructions lo = tk.in_port("lo", tk.mdl_port_1, U::at(0, 2));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, U::at(2, 1));
  // Each outer input k feeds dead zone input k: lo goes to 1, u to 2 and up to 3. The single
  // output goes to out.
  M::instructions links{tk.add_directed_link("lo", tk.mdl_port_1, "deadzone", tk.mdl_port_1, {}),
                        tk.add_directed_link("u", tk.mdl_port_1, "deadzone", tk.mdl_port_2, {}),
                        tk.add_directed_link("up", tk.mdl_port_1, "deadzone", tk.mdl_port_3, {}),
                        tk.add_directed_link("deadzone", tk.mdl_port_1, "out", tk.mdl_port_1, {})};
  // The listing order differs from the creation order above; only the creation order was marked as
  // fixing tags.
  return tk.super_block_in(h, {out, lo, up, u, deadzone, links});
}

}  // namespace quillon::Genr_scicos_pro_dead_zone_dynamic
