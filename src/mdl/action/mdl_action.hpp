// Mdl_action: the action pass, from the split model to the action model: every block of action gets
// its event generator and event link, and the lines that activated it now feed the generator.
#pragma once
#include <cstdint>
#include <vector>

#include "mdl/action/mdl_action_ast.hpp"
#include "mdl/split/mdl_split_ast.hpp"

namespace quillon::Mdl_action {

namespace BE = quillon::Mdl_basics_explicit_ast;
namespace MIE = quillon::Mdl_implementation_explicit_ast;

// Walks the whole system tree; the sub-systems come out plain.
Mdl_action_ast::action_system make_action_system(const Mdl_split_ast::split_system& system);
MIE::explicit_model_body<Mdl_action_ast::action_link> action_model_body(
    const MIE::explicit_model_body<Mdl_split_ast::split_link>& body);
Mdl_action_ast::action_model action_model(const Mdl_split_ast::split_model& model);

// The generator input that a line into the activation port now reaches.
std::int64_t reroute_target_activation_port(Mdl_split_ast::activation_connector_desc port);
// 20 by 20, centred over the blocks and 20 above the topmost one.
BE::explicit_position compute_atomic_port_position(const std::vector<Mdl_split_ast::split_block>& blocks);
// "Port" = k and "PortDimensions" = -1, in a new table.
MIE::explicit_block_parameters inport_block_parameters(std::int64_t k);

}  // namespace quillon::Mdl_action
