// Genr_scicos_pro_pmio_port: the PMIOPort block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_pmio_port.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_pmio_port {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace GT = Genr_block_types;

// The key of the PMIOPort block type, built once.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::PMIOPort);
  return k;
}

const Ident::ident& port_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Port");
  return id;
}

const Ident::ident& side_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Side");
  return id;
}

// A side: its target block, the sides it counts and the regular ports numbered before them.
struct side_row {
  const char* side;
  const char* target;
  GT::pmio_port_side counted;
  std::int64_t GT::system_io_descriptor::*regular_ports;
};
// The two sides a PMIOPort can sit on.
const side_row sides[] = {
    {"Left", "system/Ports/ImplicitInput", GT::pmio_port_side::Pmio_port_left,
     &GT::system_io_descriptor::system_inport_number},
    {"Right", "system/Ports/ImplicitOutput", GT::pmio_port_side::Pmio_port_right,
     &GT::system_io_descriptor::system_outport_number},
};

// The text must match "Left" or "Right" exactly. Anything else is a fatal error.
const side_row& row_of(const std::string& side) {
  for (const side_row& row : sides)
    if (side == row.side) return row;
  Say::fatal_error(Format::sprintf("Unknown port connection side '%s'", side));
}

}  // namespace

// "portNumber" is the only parameter.
M::parameter_specs scicos_block_parameters(std::int64_t port_number) {
  return {M::Parameter_spec{Ident::Ident{"portNumber"}, M::Scicos_value{C::code_out_int(port_number)}}};
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Reads Port and Side. The side is resolved before the number is checked, so an unknown side fails
// first.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::int64_t p = tk.get_argument_value_int(info, port_id());
  const std::string side = tk.get_argument_value_string(info, side_id());
  const side_row& row = row_of(side);
  const GT::system_io_descriptor& parent = info.block_parent_system_io_descriptor;
  const GT::pmio_port_sides& recorded = parent.system_pmio_port_sides;
  // Slot i holds port i + 1; a number below 1 would index before the array.
  if (p < 1 || static_cast<std::uint64_t>(p) > recorded.size()) Say::fatal_error("incorrect numbering of PMIOPort");
  // Ports 1 to p of this side, this one included; empty slots are no ports.
  const auto same_side = std::count(recorded.begin(), recorded.begin() + p, std::optional(row.counted));
  // Implicit ports are numbered after the regular ports of the same side. For example, with 2
  // regular inports, recorded sides Left, Right, Left and Port 3 on the Left, two slots match and
  // the number is 2 + 2 = 4.
  const std::int64_t number = parent.*row.regular_ports + static_cast<std::int64_t>(same_side);
  // The target block is instantiated directly in h, not in a super block. The parameter
  // instructions are appended after it, so the block exists before its parameters are set.
  C::instructions code{I::Instantiate_block{h, I::Sbt{row.target}}};
  const C::instructions parameters = tk.add_set_block_parameters(scicos_block_parameters(number), {}, h, info);
  code.insert(code.end(), parameters.begin(), parameters.end());
  return Concat_list::list(std::move(code));
}

}  // namespace quillon::Genr_scicos_pro_pmio_port
