// Genr_scicos_pmio_port: the translator of the Simulink PMIOPort block.
#include "mdl/genr_block/scicos/genr_scicos_pmio_port.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pmio_port {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;
namespace GT = Genr_block_types;

const Ident::ident port = Ast_types::ident_from_string("Port");
const Ident::ident side_id = Ast_types::ident_from_string("Side");

Make_genr_utilities::registry_key key() { return Genr_utils::simulink_block_type(Mdl_block_types::block_type::PMIOPort); }

// A side: its target block, the parent's ports it counts and the regular ports numbered before them.
struct side_row {
  const char* side;
  const char* target;
  GT::pmio_port_side counted;
  std::int64_t GT::system_io_descriptor::*regular_ports;
};
const side_row sides[] = {
    {"Left", "INIMPL_f", GT::pmio_port_side::Pmio_port_left, &GT::system_io_descriptor::system_inport_number},
    {"Right", "OUTIMPL_f", GT::pmio_port_side::Pmio_port_right, &GT::system_io_descriptor::system_outport_number},
};

const side_row& row_of(const std::string& side) {
  for (const side_row& row : sides)
    if (side == row.side) return row;
  Say::fatal_error(Format::sprintf("Unknown port connection side '%s'", side));
}

}  // namespace

Make_genr_utilities::parameter_specs scicos_block_parameters(std::int64_t port_number) {
  return Genr_scicos_parameters::constants({{"portNumber", C::code_out_int(port_number)}});
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::int64_t p = tk.get_argument_value_int(info, port);
  const std::string side = tk.get_argument_value_string(info, side_id);
  const side_row& row = row_of(side);
  const GT::system_io_descriptor& parent = info.block_parent_system_io_descriptor;
  const GT::pmio_port_sides& recorded = parent.system_pmio_port_sides;
  // Ports count from 1; one below would index before the parent's array.
  if (p < 1 || static_cast<std::uint64_t>(p) > recorded.size()) Say::fatal_error("incorrect numbering of PMIOPort");
  // This port and the ones numbered before it on the same side; absent entries are no ports.
  const auto same_side = std::count(recorded.begin(), recorded.begin() + p, std::optional(row.counted));
  const std::int64_t number = parent.*row.regular_ports + static_cast<std::int64_t>(same_side);
  C::instructions code{I::Instantiate_block{h, I::Sbt{row.target}}};
  const C::instructions parameters = tk.add_set_block_parameters(scicos_block_parameters(number), {}, h, info);
  code.insert(code.end(), parameters.begin(), parameters.end());
  return Concat_list::list(std::move(code));
}

void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_pmio_port
