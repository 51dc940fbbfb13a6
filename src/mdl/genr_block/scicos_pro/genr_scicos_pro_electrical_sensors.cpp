// Genr_scicos_pro_electrical_sensors: the voltage and current sensors for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_electrical_sensors.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_electrical_sensors {

namespace {

// Name and library path pairs; each row becomes one registry key.
const char* const sensors[][2] = {
    {"Voltage Sensor", "fl_lib/Electrical/Electrical Sensors/Voltage Sensor"},
    {"Current Sensor", "fl_lib/Electrical/Electrical Sensors/Current Sensor"},
};

}  // namespace

// No parameters are passed, so nothing is read from the block.
M::instructions scicos_basic_block_instructions(const M::registry_key& k, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(k)({}, {}, b, info);
}

// A super block tagged "sensor", with ports {1, 2} and the r2 ends layout. This is the mirror of
// the sources' {2, 1} with l2.
I::code genr_sensor_block(const M::registry_key& k, const I::host_block_ident& h,
                          const Genr_block_types::genr_info& info) {
  return Genr_utilities_pro::implicit_element_super_block(
      h, "sensor", [&](const I::host_block_ident& b) { return scicos_basic_block_instructions(k, b, info); }, {1, 2},
      Genr_utilities_pro::ends().r2);
}

// Voltage sensor first, then current sensor, each under its own key.
void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  for (const auto& sensor : sensors) {
    const M::registry_key k = Genr_utils::simulink_block_reference_type(sensor[0], sensor[1]);
    // k is captured by value so that each initializer keeps its own key after the loop ends.
    tk.add_initializer(k, [k](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
      return genr_sensor_block(k, h, info);
    });
  }
}

}  // namespace quillon::Genr_scicos_pro_electrical_sensors
