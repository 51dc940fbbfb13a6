// The fixed values of the synthetic blocks and the parts of a block that hold no link.
#include "mdl/split/mdl_make_block.hpp"

namespace quillon::Mdl_make_block {

const BE::explicit_font synthetic_block_font{"Helvetica", DB::deep_font_angle::Angle_oblique, 12,
                                             DB::deep_font_weight::Weight_bold};
// All four coordinates are zero. Blocks with no drawn place get this position, such as directed
// splits and output-side connection splits.
const BE::explicit_position zero_position{0, 0, 0, 0};
const MIE::explicit_block_parameters no_parameters{};
// Both counts are zero. Blocks whose ports are all implicit take this value, and so do blocks with
// no ports at all.
const BE::explicit_number_of_regular_ports no_regular_ports{Unatural_types::to_natural(0), Unatural_types::to_natural(0)};
const BE::explicit_number_of_implicit_ports no_implicit_ports{Unatural_types::to_natural(0), Unatural_types::to_natural(0)};

// A port record numbered n that carries the given optional name; the last field is left empty.
BE::explicit_block_port block_port(const port_name& name, Ast_types::natural n) {
  return {Ast_types::Mdl_port_number{n}, name, {}};
}

// Reads only the output count; the input count never produces records. For example, 3 outputs with
// the name "x" give records 1, 2 and 3, each named "x".
BE::explicit_block_ports block_ports(const port_name& name, const BE::explicit_number_of_regular_ports& regular) {
  BE::explicit_block_ports ports;
  if (!name) return ports;
  std::int64_t n = regular.port_nout.to_int();
  for (std::int64_t i = 1; i <= n; ++i) ports.push_back(block_port(name, Unatural_types::to_natural(i)));
  return ports;
}

// The port counts go into the description, and the port records are derived from the same regular
// counts. Among the optional graphical fields only the font is set, to the shared synthetic font.
// The binding table starts empty, and every trailing body field is absent.
MIE::explicit_block_body make_simple_block_body(const BE::explicit_color& background, const BE::explicit_color& foreground,
                                                const MIE::explicit_block_parameters& parameters, bool mirror,
                                                const BE::explicit_position& position, const port_name& name,
                                                const BE::explicit_number_of_regular_ports& regular,
                                                const BE::explicit_number_of_implicit_ports& implicit) {
  BE::explicit_ports_description description;
  description.number_of_regular_ports = regular;
  description.number_of_implicit_ports = implicit;
  // The two trailing graphical fields are fixed to 0 and false for every synthetic block.
  MIE::explicit_block_graphical graphical{background, foreground, mirror, block_ports(name, regular), description,
                                          position,   0,          false};
  MIE::explicit_block_optional_graphical optional{std::nullopt, synthetic_block_font, std::nullopt,
                                                  std::nullopt, std::nullopt,         std::nullopt};
  MIE::explicit_block_all_bindings all{parameters, MIE::explicit_binding_table{}, graphical, optional};
  return {all, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
}

}  // namespace quillon::Mdl_make_block
