// The activation of sub-systems and blocks, and the trigger and action types of port blocks.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_activations.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "basics/format.hpp"
#include "mdl/explicit/mdl_basics_to_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

namespace DB = Mdl_basics_deep_ast;
namespace IE = Mdl_implementation_explicit_ast;
using L = IE::explicit_line;

namespace {

using trigger = IE::explicit_trigger_type;
// Maps each TriggerType text to its enumerator. find_text compares the texts exactly, so case and
// spelling must match. The 5 in the array type must equal the number of entries: too many entries
// will not compile, and too few leaves value-initialised slots at the end.
constexpr std::array<std::pair<std::string_view, trigger>, 5> trigger_types{{
    {"either", trigger::Trigger_either},
    {"falling", trigger::Trigger_falling},
    {"function-call", trigger::Trigger_function_call},
    {"rising", trigger::Trigger_rising},
    {"unset", trigger::Trigger_unset},
}};

using action = IE::explicit_action_type;
// The same kind of table for ActionType texts, with six entries. The same rule holds for the count
// in the type.
constexpr std::array<std::pair<std::string_view, action>, 6> action_types{{
    {"case", action::Action_case},
    {"default", action::Action_default},
    {"else", action::Action_else},
    {"elseif", action::Action_elseif},
    {"then", action::Action_then},
    {"unset", action::Action_unset},
}};

// Scans the table from first entry to last and returns a pointer to the first entry whose name
// equals text, or nullptr if none does. The pointer refers to the table's static storage, so it
// stays valid after the call.
template <class T, std::size_t N>
const T* find_text(const std::array<std::pair<std::string_view, T>, N>& table, const std::string& text) {
  for (const auto& [name, value] : table)
    if (name == text) return &value;
  return nullptr;
}

// A static value, so find_or_unset can return a reference even when the identifier is absent. Its
// text "unset" maps to Trigger_unset in the trigger table and to Action_unset in the action table.
const DB::deep_value unset = DB::Deep_string{"unset"};

// Returns a reference either into the table or to the static unset value. A caller must not keep
// this reference longer than the table lives.
const DB::deep_value& find_or_unset(const IE::explicit_binding_table& table, const Ident::ident& id) {
  const auto& t = *table;
  // Makes two lookups, mem and then find. find is reached only when mem has confirmed the
  // identifier is present.
  return t.mem(id) ? t.find(id).bound_value : unset;
}

// The port blocks that activate a sub-system, in the columns of the conflict table.
enum port_kind { enable_port, trigger_port, action_port };

// Rows: Sub_system_plain, then the activated kinds in the order of sub_system_activation.
enum row_kind { plain_row, atomic_unit_row, enabled_row, if_action_row, triggered_row, triggered_and_enabled_row };
// Columns: EnablePort, TriggerPort, ActionPort. nullptr: find_desc builds the new activation;
// otherwise the explicit-phase error.
constexpr std::array<std::array<const char*, 3>, 6> conflicts{{
    {nullptr, nullptr, nullptr},                                                                        // plain
    {nullptr, nullptr, nullptr},                                                                        // atomic unit
    {"Doubly enabled subsystem", nullptr, "If action cannot occur in an enabled subsystem"},            // enabled
    {"Enable cannot occur in if action subsystem", "Trigger cannot occur in if action subsystem",
     "If action cannot occur in an if action subsystem"},                                               // if action
    {nullptr, "Doubly triggered subsystem", "If action cannot occur in a triggered subsystem"},         // triggered
    {"Doubly enabled & triggered subsystem", "Doubly triggered & enabled subsystem",
     "If action cannot occur in a triggered & enabled subsystem"},                                      // triggered & enabled
}};

// Maps the current activation to a row of conflicts. The alternatives of the activation follow
// row_kind after plain_row, so the variant index plus atomic_unit_row gives the row. For example,
// Sub_system_triggered has index 3, so it maps to row 4, triggered_row. Reordering either the enum
// or the variant breaks this mapping.
std::size_t row_of(const explicit_line_sub_system_activation& current) {
  if (const auto* activated = std::get_if<IE::Sub_system_activated<L>>(&current))
    return atomic_unit_row + activated->activation.index();
  // Any activation that is not Sub_system_activated, which means Sub_system_plain, uses row 0.
  // That row has no conflicts.
  return plain_row;
}

}  // namespace

trigger explicit_trigger_type_of_deep_value(const DB::deep_value& value) {
  // The first argument names this conversion in the error that string_of_deep_value reports when
  // the value is not a string.
  const std::string text = Mdl_basics_to_explicit_ast::string_of_deep_value("explicit_trigger_type_of", value);
  if (const trigger* t = find_text(trigger_types, text)) return *t;
  explicit_error(Format::sprintf("Unknown TriggerType value %s in a TriggerPort block definition", text));
}

trigger find_trigger_type(const IE::explicit_binding_table& table) {
  // An absent TriggerType becomes "unset" and so yields Trigger_unset. A TriggerType that is
  // present but has an unknown text reaches the explicit-phase error.
  return explicit_trigger_type_of_deep_value(find_or_unset(table, Mdl_ast_functions::ident_trigger_type()));
}

action explicit_action_type_of_deep_value(const DB::deep_value& value) {
  const std::string text = Mdl_basics_to_explicit_ast::string_of_deep_value("explicit_action_type_of", value);
  if (const action* a = find_text(action_types, text)) return *a;
  explicit_error(Format::sprintf("Unknown ActionType value %s in parameters of an ActionPort block definition", text));
}

action find_action_type(const IE::explicit_binding_table& table) {
  // Handled like find_trigger_type: an absent ActionType becomes Action_unset, and an unknown text
  // is an error.
  return explicit_action_type_of_deep_value(find_or_unset(table, Mdl_ast_functions::ident_action_type()));
}

// Example: the current activation is Sub_system_triggered and an EnablePort block comes in. That
// is row 4, column 0, where the conflict cell is nullptr, so the result is
// Sub_system_triggered_and_enabled, which keeps the trigger type and trigger port. If the current
// activation is Sub_system_enabled and an ActionPort block comes in, the result is the error "If
// action cannot occur in an enabled subsystem".
explicit_line_sub_system_activation find_desc(const explicit_line_sub_system_activation& current,
                                              const IE::explicit_block<L>& block) {
  const auto* regular = std::get_if<IE::Explicit_block_regular<L>>(&block.explicit_block_desc);
  // Reference, S-function and sub-system blocks never change the activation, so a port block
  // nested inside a child sub-system is not seen here.
  if (regular == nullptr) return current;
  // The parameters are fetched for every port kind, but only TriggerPort and ActionPort read from
  // them. The type is resolved before the conflict check, so an unknown TriggerType or ActionType
  // text is reported even when the block also conflicts with the current activation.
  const IE::explicit_binding_table& parameters = get_explicit_block_parameters(block);
  port_kind kind;
  trigger trigger_type = trigger::Trigger_unset;
  action action_type = action::Action_unset;
  switch (regular->desc.explicit_simple_block_type) {
    case Mdl_block_types::block_type::EnablePort: kind = enable_port; break;
    case Mdl_block_types::block_type::TriggerPort:
      kind = trigger_port;
      trigger_type = find_trigger_type(parameters);
      break;
    case Mdl_block_types::block_type::ActionPort:
      kind = action_port;
      action_type = find_action_type(parameters);
      break;
    // Any other regular block type leaves the activation unchanged.
    default: return current;
  }
  const std::size_t row = row_of(current);
  // A conflicting pair ends the conversion with the table's message. The plain and atomic-unit
  // rows are all nullptr, so the first port block always succeeds. From an atomic-unit activation,
  // the new activation replaces it and its sample time is dropped.
  if (const char* conflict = conflicts[row][kind]) explicit_error(conflict);
  using activated = IE::Sub_system_activated<L>;
  switch (kind) {
    case enable_port:
      // Here the row is triggered_row, so both std::get calls find the alternative that row_of
      // matched. The trigger type and trigger port are kept, and the block becomes the enable
      // port.
      if (row == triggered_row) {
        const auto& t = std::get<IE::Sub_system_triggered<L>>(std::get<activated>(current).activation);
        return activated{IE::Sub_system_triggered_and_enabled<L>{{t.trigger_type, t.trigger_port}, block}};
      }
      // Reached only from the plain or atomic-unit rows. Every other row either conflicts on
      // EnablePort or was handled just above.
      return activated{IE::Sub_system_enabled<L>{block}};
    case trigger_port:
      // The mirror of the enable case. The enabled sub-system's enable port is kept, and the block
      // becomes the trigger port.
      if (row == enabled_row) {
        const auto& e = std::get<IE::Sub_system_enabled<L>>(std::get<activated>(current).activation);
        return activated{IE::Sub_system_triggered_and_enabled<L>{{trigger_type, block}, e.enable_port}};
      }
      // Reached only from the plain or atomic-unit rows.
      return activated{IE::Sub_system_triggered<L>{trigger_type, block}};
    // Also reached only from the plain or atomic-unit rows, because every activated row conflicts
    // with ActionPort.
    case action_port: return activated{IE::Sub_system_if_action<L>{action_type, block}};
  }
  // Not reached, since kind is always one of the three cases of the switch above. It gives the
  // function a return on every path.
  return current;
}

// Folds find_desc over the blocks in order. The order only decides which conflict message is
// reported: TriggerPort then EnablePort gives the same result as EnablePort then TriggerPort.
explicit_line_sub_system_activation find_sub_system_explicit_activation(const explicit_line_sub_system_activation& initial,
                                                                        const IE::explicit_system<L>& body) {
  explicit_line_sub_system_activation current = initial;
  // Only the direct blocks of the body are folded. Port blocks inside a nested sub-system stay
  // with that sub-system.
  for (const IE::explicit_block<L>& block : body.explicit_system_blocks) current = find_desc(current, block);
  return current;
}

// The checks are ordered by priority. For example, a block with both port_enable and port_ifaction
// set is Simple_block_enabled, and its if-action flag is ignored.
IE::explicit_simple_block_activation find_block_explicit_activation(const IE::explicit_block_body& body) {
  using simple = IE::simple_block_activation;
  const Mdl_basics_explicit_ast::explicit_ports_description& d = get_ports_description(body);
  if (d.port_enable && d.port_trigger) return IE::Simple_block_activated{simple::Simple_block_triggered_and_enabled};
  if (d.port_enable) return IE::Simple_block_activated{simple::Simple_block_enabled};
  if (d.port_trigger) return IE::Simple_block_activated{simple::Simple_block_triggered};
  if (d.port_ifaction) return IE::Simple_block_activated{simple::Simple_block_if_action};
  return IE::Simple_block_plain{};
}

Mdl_basics_explicit_ast::explicit_treat_as_atomic_unit correct_treat_as_atomic_unit_option(
    const Mdl_basics_explicit_ast::explicit_treat_as_atomic_unit& setting,
    const explicit_line_sub_system_activation& activation) {
  // A plain sub-system keeps the model's setting, which may be nullopt. Any activated one,
  // including a plain atomic unit, gets true.
  if (std::holds_alternative<IE::Sub_system_plain<L>>(activation)) return setting;
  return true;
}

}  // namespace quillon::Mdl_implementation_to_explicit_ast
