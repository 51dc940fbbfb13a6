// Genr_scicos_pro_mechanical_rotational_reference: the Mechanical Rotational Reference block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mechanical_rotational_reference.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_mechanical_rotational_reference {

namespace {

using Genr_utilities_pro::at;

// Both the short name and the library path contain a newline, and a block is matched only if its
// name has that newline in the same place.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_reference_type(
      "Mechanical\nRotational Reference", "fl_lib/Mechanical/Rotational Elements/Mechanical\nRotational Reference");
  return k;
}

}  // namespace

// Looks up the generator registered under key() and applies it with the given parameters and an
// empty second list.
M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(params, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Reads no parameters. The "fixed" body is generated with an empty parameter list and placed at
// (1, 0), beside the implicit port "in" at (0, 0).
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const auto& e = Genr_utilities_pro::ends();
  M::instructions in = tk.implicit_in_port("in", tk.mdl_port_1, at(0, 0));
  M::instructions fixed =
      tk.add_block_body_in_scsm0("fixed", scicos_basic_block_instructions({}, tk.blk0, info), {0, 1}, at(1, 0));
  // This link joins the r1 end of "fixed" to "in". The inertia translator instead links to the
  // component's l1 end.
  M::instructions links{tk.add_connection_link("in", e.r1, "fixed", e.r1, {})};
  // The port, the body and the link are handed to super_block_in in this order.
  return tk.super_block_in(h, {std::move(in), std::move(fixed), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_mechanical_rotational_reference
