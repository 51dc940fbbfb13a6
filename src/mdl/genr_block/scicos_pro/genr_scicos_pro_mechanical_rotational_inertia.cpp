// Genr_scicos_pro_mechanical_rotational_inertia: the Inertia block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mechanical_rotational_inertia.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_mechanical_rotational_inertia {

namespace {

using Genr_utilities_pro::at;

// The key names the library block by its short name and its library path. The static is built on
// the first call, and both the registration in entry() and the lookup in
// scicos_basic_block_instructions use this one key.
const M::registry_key& key() {
  static const M::registry_key k =
      Genr_utils::simulink_block_reference_type("Inertia", "fl_lib/Mechanical/Rotational Elements/Inertia");
  return k;
}
// The block parameter that gives the moment of inertia. It is read as an expression, not as text.
const Ident::ident& inertia_id() {
  static const Ident::ident id = Ast_types::ident_from_string("inertia");
  return id;
}
// The block parameter that supplies the start value of the speed "w".
const Ident::ident& initial_velocity_id() {
  static const Ident::ident id = Ast_types::ident_from_string("initial_velocity");
  return id;
}

}  // namespace

// Applies the instruction generator registered under key() to block b, with the given parameters
// and an empty second list.
M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(params, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Builds a super block in h from three parts, in this order: the implicit port "in" at (0, 0), the
// "inertia" body at (1, 0), and one link from the r1 end of "in" to the l1 end of "inertia".
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const auto& e = Genr_utilities_pro::ends();
  M::instructions in = tk.implicit_in_port("in", tk.mdl_port_1, at(0, 0));
  const I::code_value inertia = tk.get_argument_value_expression(info, inertia_id());
  M::parameter_spec start = Genr_utilities_pro::start_value("w", initial_velocity_id(), info);
  // "J" comes first and the start value second.
  const M::parameter_specs params{M::Parameter_spec{Ident::Ident{"J"}, M::Scicos_value{inertia}}, std::move(start)};
  M::instructions component =
      tk.add_block_body_in_scsm0("inertia", scicos_basic_block_instructions(params, tk.blk0, info), {1, 1}, at(1, 0));
  M::instructions links{tk.add_connection_link("in", e.r1, "inertia", e.l1, {})};
  return tk.super_block_in(h, {std::move(in), std::move(component), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_mechanical_rotational_inertia
