// Genr_scicos_pro_electrical_mechanical_sources: the controlled sources for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_electrical_mechanical_sources.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_electrical_mechanical_sources {

namespace {

using Genr_utilities_pro::at;

const char* const sources[][2] = {
    {"Controlled Voltage\nSource", "fl_lib/Electrical/Electrical Sources/Controlled Voltage\nSource"},
    {"Controlled Current\nSource", "fl_lib/Electrical/Electrical Sources/Controlled Current\nSource"},
    {"Ideal Torque Source", "fl_lib/Mechanical/Mechanical Sources/Ideal Torque Source"},
};

}  // namespace

M::instructions scicos_basic_block_instructions(const M::registry_key& k, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(k)({}, {}, b, info);
}

I::code genr_source_block(const M::registry_key& k, const I::host_block_ident& h,
                          const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const auto& e = Genr_utilities_pro::ends();
  M::instructions out1 = tk.implicit_out_port("out1", tk.mdl_port_1, at(2, 0));
  M::instructions out2 = tk.implicit_out_port("out2", tk.mdl_port_2, at(2, 1));
  M::instructions in = tk.implicit_in_port("in", tk.mdl_port_1, at(0, 0));
  M::instructions source =
      tk.add_block_body_in_scsm0("source", scicos_basic_block_instructions(k, tk.blk0, info), {2, 1}, at(1, 0));
  M::instructions links{tk.add_connection_link("in", e.r1, "source", e.l1, {}),
                        tk.add_connection_link("source", e.r1, "out2", e.l1, {}),
                        tk.add_connection_link("source", e.l2, "out1", e.l1, {})};
  return tk.super_block_in(h, {std::move(in), std::move(source), std::move(out1), std::move(out2), std::move(links)});
}

void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  for (const auto& source : sources) {
    const M::registry_key k = Genr_utils::simulink_block_reference_type(source[0], source[1]);
    tk.add_initializer(k, [k](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
      return genr_source_block(k, h, info);
    });
  }
}

}  // namespace quillon::Genr_scicos_pro_electrical_mechanical_sources
