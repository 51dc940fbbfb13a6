// Genr_scicos_pro_mechanical_ideal_rotational_sensor: the Ideal Rotational Motion Sensor block for
// kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mechanical_ideal_rotational_sensor.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_mechanical_ideal_rotational_sensor {

namespace {

using Genr_utilities_pro::at;

// The block name and the library path both contain a newline and must match the model's text
// exactly.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_reference_type(
      "Ideal Rotational\nMotion Sensor", "fl_lib/Mechanical/Mechanical Sensors/Ideal Rotational\nMotion Sensor");
  return k;
}
// The argument that gives the start value of the angle sensor's phi_rel.
const Ident::ident& offset_id() {
  static const Ident::ident id = Ast_types::ident_from_string("offset");
  return id;
}

}  // namespace

// Passes the given parameters to the generator for this block's key; genr calls it with none to
// build the speed sensor.
M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(params, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// in goes through split1 to both sensors. The sensors' first right ports meet at split2, whose
// left port feeds out1. Their second right ports go to out2 and out3.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const auto& e = Genr_utilities_pro::ends();
  M::instructions in = tk.implicit_in_port("in", tk.mdl_port_1, at(0, 0));
  M::instructions split1 = tk.implicit_split("split1", at(1, 0));
  M::instructions split2 = tk.implicit_split("split2", at(4, 2));
  // {1, 2} matches the one left port and two right ports that the links use.
  M::instructions speed = tk.add_block_body_in_scsm0(
      "RelSpeedSensor", scicos_basic_block_instructions({}, tk.blk0, info), {1, 2}, at(2, 1));
  M::parameter_spec start = Genr_utilities_pro::start_value("phi_rel", offset_id(), info);
  M::instructions angle_body{
      I::Instantiate_block{tk.blk0, I::Sbt{"Modelica 3.2.1/Mechanics/Rotational/Sensors/RelAngleSensor"}}};
  const M::instructions angle_parameters = tk.add_set_block_parameters({std::move(start)}, {}, tk.blk0, info);
  // The parameter instructions are appended after the instantiation, so phi_rel is set on a block
  // that already exists.
  angle_body.insert(angle_body.end(), angle_parameters.begin(), angle_parameters.end());
  M::instructions angle = tk.add_block_body_in_scsm0("RelAngleSensor", std::move(angle_body), {1, 2}, at(2, 0));
  // The outputs are stacked in reverse: out1 at (5,2), out2 at (5,1), out3 at (5,0).
  M::instructions out1 = tk.implicit_out_port("out1", tk.mdl_port_1, at(5, 2));
  M::instructions out2 = tk.implicit_out_port("out2", tk.mdl_port_2, at(5, 1));
  M::instructions out3 = tk.implicit_out_port("out3", tk.mdl_port_3, at(5, 0));
  M::instructions links{tk.add_connection_link("in", e.r1, "split1", e.l1, {}),
                        tk.add_connection_link("split1", e.r1, "RelSpeedSensor", e.l1, {}),
                        tk.add_connection_link("split1", e.r2, "RelAngleSensor", e.l1, {}),
                        // Both sensors' first outputs end on right ports of split2.
                        tk.add_connection_link("RelSpeedSensor", e.r1, "split2", e.r1, {}),
                        tk.add_connection_link("RelAngleSensor", e.r1, "split2", e.r2, {}),
                        tk.add_connection_link("RelSpeedSensor", e.r2, "out2", e.l1, {}),
                        tk.add_connection_link("RelAngleSensor", e.r2, "out3", e.l1, {}),
                        tk.add_connection_link("split2", e.l1, "out1", e.l1, {})};
  // Listed as ports first, then splits, then the angle and speed sensors, then links.
  return tk.super_block_in(h, {std::move(in), std::move(out1), std::move(out2), std::move(out3), std::move(split1),
                               std::move(split2), std::move(angle), std::move(speed), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_mechanical_ideal_rotational_sensor
