// Genr_scicos_pro_electrical_sensors: the voltage and current sensors for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_electrical_sensors.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_electrical_sensors {

namespace {

using Genr_utilities_pro::at;

const char* const sensors[][2] = {
    {"Voltage Sensor", "fl_lib/Electrical/Electrical Sensors/Voltage Sensor"},
    {"Current Sensor", "fl_lib/Electrical/Electrical Sensors/Current Sensor"},
};

}  // namespace

M::instructions scicos_basic_block_instructions(const M::registry_key& k, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(k)({}, {}, b, info);
}

I::code genr_sensor_block(const M::registry_key& k, const I::host_block_ident& h,
                          const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const auto& e = Genr_utilities_pro::ends();
  M::instructions out1 = tk.implicit_out_port("out1", tk.mdl_port_1, at(2, 0));
  M::instructions out2 = tk.implicit_out_port("out2", tk.mdl_port_2, at(2, 1));
  M::instructions in = tk.implicit_in_port("in", tk.mdl_port_1, at(0, 0));
  M::instructions sensor =
      tk.add_block_body_in_scsm0("sensor", scicos_basic_block_instructions(k, tk.blk0, info), {1, 2}, at(1, 0));
  M::instructions links{tk.add_connection_link("in", e.r1, "sensor", e.l1, {}),
                        tk.add_connection_link("sensor", e.r1, "out2", e.l1, {}),
                        tk.add_connection_link("sensor", e.r2, "out1", e.l1, {})};
  return tk.super_block_in(h, {std::move(in), std::move(sensor), std::move(out1), std::move(out2), std::move(links)});
}

void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  for (const auto& sensor : sensors) {
    const M::registry_key k = Genr_utils::simulink_block_reference_type(sensor[0], sensor[1]);
    tk.add_initializer(k, [k](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
      return genr_sensor_block(k, h, info);
    });
  }
}

}  // namespace quillon::Genr_scicos_pro_electrical_sensors
