// Activation classification: the conflict table of a sub-system's port blocks, the fold over its
// direct children, trigger and action types, block activation from port flags and the
// TreatAsAtomicUnit correction.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_activations.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "configuration/say.hpp"
#include "explicit_pass1_errors.hpp"
#include "explicit_port_block_builders.hpp"

namespace quillon::test::explicit_pass1_activations_test {
namespace {
using test::error_of;
namespace X = Mdl_implementation_to_explicit_ast;
namespace IE = Mdl_implementation_explicit_ast;
namespace DB = Mdl_basics_deep_ast;
namespace B = test::explicit_blocks;
using L = IE::explicit_line;
using activation = X::explicit_line_sub_system_activation;
using activated = IE::Sub_system_activated<L>;
using trigger = IE::explicit_trigger_type;
using action = IE::explicit_action_type;

using Activations = test::ConfigurationTest;

// The ports suffixed 0 are the ones that produced the current activation; the others are the newly
// seen ports. Each pair differs in type (rising/falling, then/else), so an expected result shows
// which port was kept.
const B::block e0 = B::enable_port("E0");
const B::block t0 = B::trigger_port(DB::Deep_string{"rising"}, "T0");
const B::block a0 = B::action_port(DB::Deep_string{"then"}, "A0");
const B::block e = B::enable_port("E");
const B::block t = B::trigger_port(DB::Deep_string{"falling"}, "T");
const B::block a = B::action_port(DB::Deep_string{"else"}, "A");

activation plain() { return IE::Sub_system_plain<L>{}; }
// The atomic-unit activation carries its value as a string.
activation atomic() { return activated{IE::Sub_system_plain_atomic_unit<L>{DB::Deep_string{"0.1"}}}; }
activation enabled(const B::block& port) { return activated{IE::Sub_system_enabled<L>{port}}; }
activation triggered(trigger k, const B::block& port) { return activated{IE::Sub_system_triggered<L>{k, port}}; }
activation if_action(action k, const B::block& port) { return activated{IE::Sub_system_if_action<L>{k, port}}; }
activation triggered_and_enabled(trigger k, const B::block& t_port, const B::block& e_port) {
  return activated{IE::Sub_system_triggered_and_enabled<L>{{k, t_port}, e_port}};
}

// One entry of the conflict table: the current activation, the port block just seen, and either
// the resulting activation or the text of the error it must raise.
struct cell {
  const char* row;
  const char* column;
  activation current;
  // Points at one of the namespace-level ports e, t or a, which outlive every test that reads the
  // cell.
  const B::block* port;
  std::variant<activation, std::string> expected;  // the new activation, or the message
};

// Builds 6 × 3 = 18 cells. Example: row "enabled" with column TriggerPort expects
// `triggered_and_enabled(falling, t, e0)`, joining the new trigger with the enable port already
// held.
std::vector<cell> conflict_table() {
  const activation rows[] = {plain(), atomic(), enabled(e0), if_action(action::Action_then, a0),
                             triggered(trigger::Trigger_rising, t0), triggered_and_enabled(trigger::Trigger_rising, t0, e0)};
  const char* names[] = {"plain", "atomic", "enabled", "if_action", "triggered", "triggered_and_enabled"};
  // One line per row of the table: EnablePort, TriggerPort, ActionPort.
  const std::vector<std::vector<std::variant<activation, std::string>>> expected = {
      {enabled(e), triggered(trigger::Trigger_falling, t), if_action(action::Action_else, a)},
      {enabled(e), triggered(trigger::Trigger_falling, t), if_action(action::Action_else, a)},
      {std::string("Doubly enabled subsystem"), triggered_and_enabled(trigger::Trigger_falling, t, e0),
       std::string("If action cannot occur in an enabled subsystem")},
      {std::string("Enable cannot occur in if action subsystem"), std::string("Trigger cannot occur in if action subsystem"),
       std::string("If action cannot occur in an if action subsystem")},
      {triggered_and_enabled(trigger::Trigger_rising, t0, e), std::string("Doubly triggered subsystem"),
       std::string("If action cannot occur in a triggered subsystem")},
      {std::string("Doubly enabled & triggered subsystem"), std::string("Doubly triggered & enabled subsystem"),
       std::string("If action cannot occur in a triggered & enabled subsystem")},
  };
  // The order EnablePort, TriggerPort, ActionPort must match both `columns` and the inner order of
  // each `expected` row.
  const B::block* ports[] = {&e, &t, &a};
  const char* columns[] = {"EnablePort", "TriggerPort", "ActionPort"};
  std::vector<cell> cells;
  // The bounds 6 and 3 are fixed and must stay equal to the sizes of `rows` and `ports`.
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c) cells.push_back({names[r], columns[c], rows[r], ports[c], expected[r][c]});
  return cells;
}

// Each parameterised case also gets the configuration fixture's setup.
class ConflictTable : public test::ConfigurationTest, public ::testing::WithParamInterface<cell> {};

TEST_P(ConflictTable, OnePortBlockSeen) {
  const cell& c = GetParam();
  // A string in `expected` means the call must raise; otherwise the returned activation must equal
  // the expected one.
  if (const auto* message = std::get_if<std::string>(&c.expected)) {
    // The frame's layout is tested with the messages; here, that the message is framed.
    EXPECT_EQ(error_of([&] { X::find_desc(c.current, *c.port); }), X::explicit_message(*message));
  } else {
    EXPECT_TRUE(X::find_desc(c.current, *c.port) == std::get<activation>(c.expected));
  }
}

// Test names are the row and column joined by '_', e.g. `enabled_TriggerPort`; they contain only
// letters and underscores, so each is a valid, unique name.
INSTANTIATE_TEST_SUITE_P(SubSystem, ConflictTable, ::testing::ValuesIn(conflict_table()),
                         [](const ::testing::TestParamInfo<cell>& info) {
                           return std::string(info.param.row) + "_" + info.param.column;
                         });

// The fold over children gives the same result whichever port comes first, and a regular Gain
// block in between does not affect it. A third port, e0 after e and t, is refused.
TEST_F(Activations, EnableAndTriggerInEitherOrderGiveTriggeredAndEnabled) {
  const B::block gain = B::regular("G", Mdl_block_types::block_type::Gain);
  const activation expected = triggered_and_enabled(trigger::Trigger_falling, t, e);
  EXPECT_TRUE(X::find_sub_system_explicit_activation(plain(), B::system_of({e, gain, t})) == expected);
  EXPECT_TRUE(X::find_sub_system_explicit_activation(plain(), B::system_of({t, gain, e})) == expected);
  EXPECT_EQ(error_of([&] { X::find_sub_system_explicit_activation(plain(), B::system_of({e, t, e0})); }),
            "during explicit phase, Doubly enabled & triggered subsystem");  // fits on the line
}

// A port block inside a nested sub-system does not change the outer one, and an empty system
// returns the incoming activation unchanged.
TEST_F(Activations, OnlyDirectChildrenCount) {
  const B::system inner = B::system_of({e});
  EXPECT_TRUE(X::find_sub_system_explicit_activation(plain(), B::system_of({B::sub_system("Inner", inner)})) == plain());
  EXPECT_TRUE(X::find_sub_system_explicit_activation(atomic(), B::system_of({})) == atomic());
}

// An atomic unit with an enable port becomes `enabled(e)` and loses its atomic marker, so the
// TreatAsAtomicUnit correction turns absent or false into true for it and for atomic; for plain,
// the option passes through unchanged.
TEST_F(Activations, AnAtomicUnitWithAnEnablePortIsEnabledAndAtomic) {
  const activation result = X::find_sub_system_explicit_activation(atomic(), B::system_of({e}));
  EXPECT_TRUE(result == enabled(e));
  EXPECT_EQ(X::correct_treat_as_atomic_unit_option(std::nullopt, result), std::optional<bool>(true));
  EXPECT_EQ(X::correct_treat_as_atomic_unit_option(false, atomic()), std::optional<bool>(true));
  EXPECT_EQ(X::correct_treat_as_atomic_unit_option(std::nullopt, plain()), std::nullopt);
  EXPECT_EQ(X::correct_treat_as_atomic_unit_option(false, plain()), std::optional<bool>(false));
}

// Each listed spelling maps to its own enumerator; the error cases below show that the match is
// exact.
TEST_F(Activations, TriggerAndActionTypes) {
  const std::vector<std::pair<std::string, trigger>> triggers = {
      {"either", trigger::Trigger_either},   {"falling", trigger::Trigger_falling},
      {"function-call", trigger::Trigger_function_call}, {"rising", trigger::Trigger_rising},
      {"unset", trigger::Trigger_unset}};
  for (const auto& [text, expected] : triggers)
    EXPECT_EQ(X::explicit_trigger_type_of_deep_value(DB::Deep_string{text}), expected) << text;
  const std::vector<std::pair<std::string, action>> actions = {
      {"case", action::Action_case}, {"default", action::Action_default}, {"else", action::Action_else},
      {"elseif", action::Action_elseif}, {"then", action::Action_then}, {"unset", action::Action_unset}};
  for (const auto& [text, expected] : actions)
    EXPECT_EQ(X::explicit_action_type_of_deep_value(DB::Deep_string{text}), expected) << text;
}

// Wrong case ("Rising") and a leading space are rejected with the value echoed verbatim, which
// gives the two spaces in the second message. A non-string value raises a different, unframed
// message.
TEST_F(Activations, TypeErrors) {
  struct error_case {
    B::block port;
    std::string message;
  };
  const std::vector<error_case> cases = {
      {B::trigger_port(DB::Deep_string{"Rising"}),
       "during explicit phase,\n  Unknown TriggerType value Rising in a TriggerPort block definition"},
      {B::trigger_port(DB::Deep_string{" rising"}),
       "during explicit phase,\n  Unknown TriggerType value  rising in a TriggerPort block definition"},
      {B::action_port(DB::Deep_string{"If"}),
       "during explicit phase,\n  Unknown ActionType value If in parameters of an ActionPort block definition"},
      {B::trigger_port(DB::Deep_int{"1"}), "Inheritance: Unknown string for explicit_trigger_type_of"},
      {B::action_port(DB::Deep_bool{true}), "Inheritance: Unknown string for explicit_action_type_of"},
  };
  // Every port is tried against an if-action sub-system, which refuses all ports, so each expected
  // message proves the type is checked first.
  for (const auto& c : cases) {
    // The type is read before any conflict: an if-action sub-system would refuse every port.
    EXPECT_EQ(error_of([&] { X::find_desc(if_action(action::Action_then, a0), c.port); }), c.message);
  }
}

// A port without a type parameter gets the unset type rather than an error.
TEST_F(Activations, AbsentTypesAreUnset) {
  EXPECT_TRUE(X::find_desc(plain(), B::trigger_port(std::nullopt)) ==
              triggered(trigger::Trigger_unset, B::trigger_port(std::nullopt)));
  EXPECT_TRUE(X::find_desc(plain(), B::action_port(std::nullopt)) ==
              if_action(action::Action_unset, B::action_port(std::nullopt)));
  // A TriggerType that is a binding but not a parameter of the block is not looked at.
  B::block port = B::trigger_port(std::nullopt);
  // Adds TriggerType to the bindings only; the parameter table read below stays without it, so the
  // result is unset rather than the Rising error.
  port.explicit_block_body->explicit_block_all_bindings.explicit_block_bindings->add(
      Ident::ident{"TriggerType"}, DB::deep_binding{Ident::ident{"TriggerType"}, DB::Deep_string{"Rising"}});
  EXPECT_EQ(X::find_trigger_type(X::get_explicit_block_parameters(port)), trigger::Trigger_unset);
}

// ifaction is set in every non-plain case, so the table shows enable and trigger deciding the
// activation whenever they are set, and if-action applying only when both are clear.
TEST_F(Activations, BlockActivationFromPortFlags) {
  using simple = IE::simple_block_activation;
  struct flags_case {
    bool enable, trigger_flag, ifaction;
    IE::explicit_simple_block_activation expected;
  };
  const std::vector<flags_case> cases = {
      {true, true, true, IE::Simple_block_activated{simple::Simple_block_triggered_and_enabled}},
      {true, false, true, IE::Simple_block_activated{simple::Simple_block_enabled}},
      {false, true, true, IE::Simple_block_activated{simple::Simple_block_triggered}},
      {false, false, true, IE::Simple_block_activated{simple::Simple_block_if_action}},
      {false, false, false, IE::Simple_block_plain{}},
  };
  for (const auto& c : cases) {
    DB::deep_ports_description ports;
    ports.port_enable = c.enable;
    ports.port_trigger = c.trigger_flag;
    ports.port_ifaction = c.ifaction;
    ports.port_state = true;  // plays no part
    // The ports description is placed in the block's body, from which both calls below read it.
    const B::block b = B::regular("G", Mdl_block_types::block_type::Gain, B::body({}, ports));
    EXPECT_TRUE(X::find_block_explicit_activation(*b.explicit_block_body) == c.expected)
        << c.enable << c.trigger_flag << c.ifaction;
    // The getter returns exactly the description stored in the body, including the state flag.
    EXPECT_TRUE(X::get_explicit_block_ports_description(b) == ports);
  }
}

}  // namespace
}  // namespace quillon::test::explicit_pass1_activations_test
