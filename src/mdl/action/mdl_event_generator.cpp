// The event generators: their kinds, types, ports, parameters and names.
#include "mdl/action/mdl_event_generator.hpp"

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/action/mdl_explicit_block_utils.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/split/mdl_make_block.hpp"

namespace quillon::Mdl_event_generator {

namespace {
using L = Mdl_split_ast::split_link;
namespace U = Mdl_explicit_block_utils;
namespace F = Mdl_fake_block_types;
using MIE::explicit_action_type;
using MIE::explicit_trigger_type;

// One lambda per variant alternative, merged into a single call operator so that std::visit can
// dispatch on the alternative.
template <class... Fs>
struct overloaded : Fs... {
  using Fs::operator()...;
};
// The deduction guide lets overloaded{...} be built straight from lambdas, without naming their
// types.
template <class... Fs>
overloaded(Fs...) -> overloaded<Fs...>;

// Regular port counts, inputs first, as naturals.
BE::explicit_number_of_regular_ports ports(std::int64_t nin, std::int64_t nout) {
  return {Unatural::of_int(nin), Unatural::of_int(nout)};
}

// The word of the generator's type; rising-edge and unset become rising, after the warning.
std::string trigger_word(explicit_trigger_type t) {
  // Rising-edge and unset leave the switch and reach the warning, which is issued on each such
  // call, so once per generator built with those types.
  switch (t) {
    case explicit_trigger_type::Trigger_either: return "either";
    case explicit_trigger_type::Trigger_falling: return "falling";
    case explicit_trigger_type::Trigger_function_call: return "function-call";
    case explicit_trigger_type::Trigger_rising: return "rising";
    case explicit_trigger_type::Trigger_rising_edge:
    case explicit_trigger_type::Trigger_unset: break;
  }
  Say::warning(
      "Cannot translate 'rising edge', 'function call', or 'unset'\ntrigger types. Using rising trigger type instead.");
  return "rising";
}
}  // namespace

// The simple activation carries no trigger or action type, so if-action and both triggered kinds
// get the unset type; trigger_word later turns an unset trigger into rising, with the warning.
std::optional<event_generator_desc> event_generator_desc_of_simple_block(const simple_activation& a) {
  const auto* activated = std::get_if<MIE::Simple_block_activated>(&a);
  if (!activated) return std::nullopt;
  switch (activated->activation) {
    case MIE::simple_block_activation::Simple_block_enabled: return Enable{};
    case MIE::simple_block_activation::Simple_block_if_action: return IfAction{explicit_action_type::Action_unset};
    case MIE::simple_block_activation::Simple_block_triggered: return Trigger{explicit_trigger_type::Trigger_unset};
    case MIE::simple_block_activation::Simple_block_triggered_and_enabled:
      return EnableAndTrigger{explicit_trigger_type::Trigger_unset};
  }
  // Reached only for an enum value outside the listed cases.
  return std::nullopt;
}

// S-function blocks and sub-systems that are not activated give no kind, and make_actioned_block
// then throws. Only sub-systems supply their real trigger or action type, and a plain atomic unit
// gives a Sample generator with its sample time.
std::optional<event_generator_desc> make_event_generator_desc_option(const block& b) {
  return std::visit(
      overloaded{
          [](const MIE::Explicit_block_regular<L>& r) {
            return event_generator_desc_of_simple_block(r.desc.explicit_simple_block_activation);
          },
          [](const MIE::Explicit_block_reference<L>& r) {
            return event_generator_desc_of_simple_block(r.desc.explicit_simple_block_activation);
          },
          [](const MIE::Explicit_block_s_function<L>&) -> std::optional<event_generator_desc> { return std::nullopt; },
          [](const MIE::Explicit_block_sub_system<L>& s) -> std::optional<event_generator_desc> {
            const auto* activated = std::get_if<MIE::Sub_system_activated<L>>(&s.desc->explicit_block_sub_system_activation);
            if (!activated) return std::nullopt;
            return std::visit(
                overloaded{
                    [](const MIE::Sub_system_plain_atomic_unit<L>& a) -> event_generator_desc {
                      return Sample{a.sample_time};
                    },
                    [](const MIE::Sub_system_enabled<L>&) -> event_generator_desc { return Enable{}; },
                    [](const MIE::Sub_system_if_action<L>& a) -> event_generator_desc { return IfAction{a.action_type}; },
                    [](const MIE::Sub_system_triggered<L>& a) -> event_generator_desc {
                      return Trigger{a.trigger_type};
                    },
                    [](const MIE::Sub_system_triggered_and_enabled<L>& a) -> event_generator_desc {
                      // The trigger pair's first member is the trigger type; the second, the
                      // trigger port block, is read by get_ebss_parameters_of_ports_of_action.
                      return EnableAndTrigger{a.trigger.first};
                    }},
                activated->activation);
          }},
      b.explicit_block_desc);
}

// These strings go into generator names, e.g. IfAction(ActionElse); the empty string is reached
// only for an enum value outside the listed cases.
std::string string_of_action_type(explicit_action_type t) {
  switch (t) {
    case explicit_action_type::Action_case: return "ActionCase";
    case explicit_action_type::Action_default: return "ActionDefault";
    case explicit_action_type::Action_else: return "ActionElse";
    case explicit_action_type::Action_elseif: return "ActionElseif";
    case explicit_action_type::Action_then: return "ActionThen";
    case explicit_action_type::Action_unset: return "ActionUnset";
  }
  return "";
}

// Used the same way for trigger kinds, e.g. Trigger(TriggerFalling).
std::string string_of_trigger_type(explicit_trigger_type t) {
  switch (t) {
    case explicit_trigger_type::Trigger_either: return "TriggerEither";
    case explicit_trigger_type::Trigger_falling: return "TriggerFalling";
    case explicit_trigger_type::Trigger_function_call: return "TriggerFunctionCall";
    case explicit_trigger_type::Trigger_rising: return "TriggerRising";
    case explicit_trigger_type::Trigger_rising_edge: return "TriggerRisingEdge";
    case explicit_trigger_type::Trigger_unset: return "TriggerUnset";
  }
  return "";
}

// Trigger kinds build their reference type from trigger_word, so a rising-edge or unset trigger
// becomes rising here, and the warning is issued at this point.
BE::explicit_block_reference_type get_event_generator_reference_type(const event_generator_desc& kind) {
  return std::visit(
      overloaded{[](const Enable&) { return F::enable_event_generator_block_reference_type; },
                 [](const Sample&) { return F::atomic_event_generator_block_reference_type; },
                 [](const IfAction&) { return F::if_action_event_generator_block_reference_type; },
                 [](const Trigger& t) {
                   return F::trigger_event_generator_block_reference_type_gen(trigger_word(t.trigger_type));
                 },
                 [](const EnableAndTrigger& t) {
                   return F::trigger_and_enable_event_generator_block_reference_type_gen(trigger_word(t.trigger_type));
                 }},
      kind);
}

// (inputs, outputs) for each kind. make_actioned_block adds the output count to the block of
// action's inputs, e.g. triggered and enabled gives (2, 2), which raises a block with 1 input to
// 3.
BE::explicit_number_of_regular_ports regular_ports_number_of_egb(const event_generator_desc& kind) {
  return std::visit(overloaded{[](const Enable&) { return ports(1, 1); }, [](const Sample&) { return ports(0, 0); },
                               [](const IfAction&) { return ports(1, 0); }, [](const Trigger&) { return ports(1, 1); },
                               [](const EnableAndTrigger&) { return ports(2, 2); }},
                    kind);
}

// A new parameters object built from the contents of table, for the case below that adds bindings
// of its own.
MIE::explicit_block_parameters hashtbl_copy(const MIE::explicit_block_parameters& table) {
  return MIE::explicit_block_parameters(*table);
}

// The generator of a sub-system takes the parameters of the port block that the activation
// records; a plain atomic unit instead gets a fresh table binding SystemSampleTime to its sample
// time. A sub-system that is not activated throws Say::Error.
MIE::explicit_block_parameters get_ebss_parameters_of_ports_of_action(
    const MIE::explicit_block_sub_system_desc<L>& d) {
  const auto* activated = std::get_if<MIE::Sub_system_activated<L>>(&d.explicit_block_sub_system_activation);
  if (!activated)
    throw Say::Error("Mdl_event_generator: Plain sub-system block should not be equiped with an event generator");
  return std::visit(
      overloaded{[](const MIE::Sub_system_plain_atomic_unit<L>& a) {
                   MIE::explicit_block_parameters table;
                   const Ident::ident ident = Ast_types::ident_from_string("SystemSampleTime");
                   table->add(ident, BE::explicit_binding{ident, a.sample_time});
                   return table;
                 },
                 [](const MIE::Sub_system_enabled<L>& a) { return U::get_block_parameters(a.enable_port); },
                 [](const MIE::Sub_system_if_action<L>& a) { return U::get_block_parameters(a.action_port); },
                 [](const MIE::Sub_system_triggered<L>& a) { return U::get_block_parameters(a.trigger_port); },
                 [](const MIE::Sub_system_triggered_and_enabled<L>& a) {
                   // The enable port's parameters are the base, taken through hashtbl_copy, and
                   // the trigger port's bindings are added over them.
                   MIE::explicit_block_parameters table = hashtbl_copy(U::get_block_parameters(a.enable_port));
                   // Oldest first, so that the trigger port's own lookups come out on top.
                   const auto trigger = Hash_table::bindings(*U::get_block_parameters(a.trigger.second));
                   for (auto p = trigger.rbegin(); p != trigger.rend(); ++p) table->add(p->first, p->second);
                   return table;
                 }},
      activated->activation);
}

// Only sub-system blocks of action pass parameters on to their generator; regular and reference
// blocks give it Mdl_make_block::no_parameters.
MIE::explicit_block_parameters get_boa_event_generator_parameters(const block& b) {
  if (const auto* s = std::get_if<MIE::Explicit_block_sub_system<L>>(&b.explicit_block_desc))
    return get_ebss_parameters_of_ports_of_action(*s->desc);
  return Mdl_make_block::no_parameters;
}

// The kind part of a generator's name: Sample shows its sample time rendered as a deep value, and
// the other kinds show their action or trigger type in parentheses.
std::string prefix_of_event_generator_desc(const event_generator_desc& kind) {
  return std::visit(
      overloaded{[](const Enable&) { return std::string("Enable"); },
                 [](const Sample& s) {
                   const std::string text = Mdl_deep_basics::string_of_deep_value("sample time event generator",
                                                                                  s.sample_time);
                   return Format::sprintf("Sample(%s)", text);
                 },
                 [](const IfAction& a) { return Format::sprintf("IfAction(%s)", string_of_action_type(a.action_type)); },
                 [](const Trigger& t) { return Format::sprintf("Trigger(%s)", string_of_trigger_type(t.trigger_type)); },
                 [](const EnableAndTrigger& t) {
                   return Format::sprintf("EnableAndTrigger(%s)", string_of_trigger_type(t.trigger_type));
                 }},
      kind);
}

// The kind prefix, an underscore and the block's name, e.g. an enabled block named B1 gives
// Enable_B1.
Ast_types::mdl_name get_boa_event_generator_name(const std::string& block_name, const event_generator_desc& kind) {
  const std::string prefix = prefix_of_event_generator_desc(kind);
  return Ast_types::mdl_name_of_string(Format::sprintf("%s_%s", prefix, block_name));
}

// Adds n to b's regular input count through Unatural::add.
block fix_block_regular_port_nin(const block& b, Ast_types::natural n) {
  return U::set_block_regular_port_nin(b, Unatural::add(U::get_block_regular_port_nin(b), n));
}

// The generator is mirrored the opposite way to its block of action.
bool invert_mirror(bool mirror) { return !mirror; }

// b is the block of action already moved to its new box, and position is the generator's box. The
// generator is a simple block coloured white and red, with the kind's reference type, ports and
// parameters and no implicit ports. Throws Say::Error when b is not a block of action.
std::pair<block, block> make_actioned_block(const block& b, const BE::explicit_position& position) {
  const std::optional<event_generator_desc> kind = make_event_generator_desc_option(b);
  if (!kind) throw Say::Error("Trying to get an event generator block for a block which is not a block of action");
  const BE::explicit_block_reference_type type = get_event_generator_reference_type(*kind);
  const MIE::explicit_block_parameters parameters = get_boa_event_generator_parameters(b);
  const bool mirror = invert_mirror(U::get_block_mirror(b));
  const Ast_types::mdl_name name = get_boa_event_generator_name(U::get_string_block_name(b), *kind);
  const BE::explicit_number_of_regular_ports regular = regular_ports_number_of_egb(*kind);
  block generator = Mdl_make_block::make_simple_block<L>(BE::explicit_color(Mdl_basics_deep_ast::Deep_white{}),
                                                         BE::explicit_color(Mdl_basics_deep_ast::Deep_red{}), type,
                                                         parameters, mirror, position, std::nullopt, name, regular,
                                                         Mdl_make_block::no_implicit_ports);
  // The two debug lines show b's regular input count before and after the addition, and appear
  // only when debugging is configured.
  if (Configuration::get_debug())
    Say::debug(Format::sprintf("Before fixing, port_nin is %d", U::get_block_regular_port_nin(b).to_int()));
  // One new input per generator output. For example, a block with 2 inputs behind a triggered
  // generator gets 3, and add_activated_links links generator output 1 to input 3 - 1 + 1 = 3.
  block fixed = fix_block_regular_port_nin(b, regular.port_nout);
  if (Configuration::get_debug())
    Say::debug(Format::sprintf("After fixing (adding %d), port_nin is %d", regular.port_nout.to_int(),
                               U::get_block_regular_port_nin(fixed).to_int()));
  return {std::move(fixed), std::move(generator)};
}

}  // namespace quillon::Mdl_event_generator
