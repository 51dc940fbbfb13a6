// Genr_scicos_pro_electrical_mechanical_sources: the controlled sources for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_electrical_mechanical_sources.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_electrical_mechanical_sources {

namespace {

// Name and library path pairs; each row becomes one registry key. The newlines are part of the
// library names and paths, so they must be kept as they are.
const char* const sources[][2] = {
    {"Controlled Voltage\nSource", "fl_lib/Electrical/Electrical Sources/Controlled Voltage\nSource"},
    {"Controlled Current\nSource", "fl_lib/Electrical/Electrical Sources/Controlled Current\nSource"},
    {"Ideal Torque Source", "fl_lib/Mechanical/Mechanical Sources/Ideal Torque Source"},
};

}  // namespace

// Empty parameter list: these sources take no settings from the block.
M::instructions scicos_basic_block_instructions(const M::registry_key& k, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(k)({}, {}, b, info);
}

// Wraps the source in an implicit-element super block tagged "source", with ports {2, 1} and the
// l2 ends layout.
I::code genr_source_block(const M::registry_key& k, const I::host_block_ident& h,
                          const Genr_block_types::genr_info& info) {
  return Genr_utilities_pro::implicit_element_super_block(
      h, "source", [&](const I::host_block_ident& b) { return scicos_basic_block_instructions(k, b, info); }, {2, 1},
      Genr_utilities_pro::ends().l2);
}

// One registration per table row, in table order.
void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  for (const auto& source : sources) {
    const M::registry_key k = Genr_utils::simulink_block_reference_type(source[0], source[1]);
    // k is captured by value because the initializer is called after this loop iteration, and so
    // after the loop's k is gone.
    tk.add_initializer(k, [k](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
      return genr_source_block(k, h, info);
    });
  }
}

}  // namespace quillon::Genr_scicos_pro_electrical_mechanical_sources
