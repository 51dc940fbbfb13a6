// Small builders of explicit blocks for the activation rules: EnablePort, TriggerPort and
// ActionPort blocks with their parameter tables, other blocks, and the system that holds them.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"

namespace quillon::test::explicit_blocks {

namespace DB = Mdl_basics_deep_ast;
namespace IE = Mdl_implementation_explicit_ast;
using block = IE::explicit_block<IE::explicit_line>;
using system = IE::explicit_system<IE::explicit_line>;

// A body with the given parameters and ports description, and plain graphics.
inline IE::explicit_block_body body(const std::vector<std::pair<std::string, DB::deep_value>>& parameters = {},
                                    DB::deep_ports_description ports = {}) {
  // Each parameter name is both the table key and the identifier of its binding. The table is
  // reached through operator->.
  IE::explicit_block_parameters table;
  for (const auto& [name, value] : parameters) table->add(Ident::ident{name}, DB::deep_binding{Ident::ident{name}, value});
  // Only the ports description comes from the caller; the colours, the position {0, 0, 30, 30} and
  // the remaining fields are fixed.
  IE::explicit_block_graphical graphical{DB::Deep_white{}, DB::Deep_black{}, false, {}, ports, {0, 0, 30, 30}, 0, true};
  // The font is Helvetica, normal angle and weight, size 10; every other optional field is absent.
  IE::explicit_block_optional_graphical optional{
      std::nullopt, {"Helvetica", DB::deep_font_angle::Angle_normal, 10, DB::deep_font_weight::Weight_normal},
      std::nullopt, std::nullopt, std::nullopt, std::nullopt};
  // Only the first group, with the parameters, the graphics and the optional graphics, is filled;
  // the remaining slots are std::nullopt.
  return IE::explicit_block_body{{table, {}, graphical, optional}, std::nullopt, std::nullopt, std::nullopt,
                                 std::nullopt, std::nullopt};
}

inline block regular(const std::string& name, Mdl_block_types::block_type type, IE::explicit_block_body b = body()) {
  // A regular block of the given type with a plain simple description. Its second field is
  // std::nullopt and its flag is true.
  return block{Ast_types::Mdl_name{name}, std::nullopt, std::move(b), true,
               IE::Explicit_block_regular<IE::explicit_line>{{type, IE::Simple_block_plain{}}}};
}

inline block enable_port(const std::string& name = "Enable") {
  return regular(name, Mdl_block_types::block_type::EnablePort);
}
// A TriggerPort whose TriggerType parameter is `type`, or which has none.
inline block trigger_port(std::optional<DB::deep_value> type, const std::string& name = "Trigger") {
  std::vector<std::pair<std::string, DB::deep_value>> parameters;
  if (type) parameters.emplace_back("TriggerType", *type);
  return regular(name, Mdl_block_types::block_type::TriggerPort, body(parameters));
}
// Works like trigger_port, but sets the ActionType parameter of an ActionPort.
inline block action_port(std::optional<DB::deep_value> type, const std::string& name = "Action") {
  std::vector<std::pair<std::string, DB::deep_value>> parameters;
  if (type) parameters.emplace_back("ActionType", *type);
  return regular(name, Mdl_block_types::block_type::ActionPort, body(parameters));
}

inline system system_of(std::vector<block> blocks) {
  // The system is named "S"; every member other than its blocks keeps its default.
  system s;
  s.explicit_system_name = Ast_types::Mdl_name{"S"};
  s.explicit_system_blocks = std::move(blocks);
  return s;
}

inline block sub_system(const std::string& name, system inside) {
  // Builds a sub-system block with plain activation and inside as its body; the two trailing
  // fields are std::nullopt.
  return block{Ast_types::Mdl_name{name}, std::nullopt, body(), true,
               IE::Explicit_block_sub_system<IE::explicit_line>{
                   IE::explicit_block_sub_system_desc<IE::explicit_line>{
                       IE::Sub_system_plain<IE::explicit_line>{}, std::move(inside), std::nullopt, std::nullopt}}};
}

}  // namespace quillon::test::explicit_blocks
