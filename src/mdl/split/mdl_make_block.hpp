// Mdl_make_block: complete explicit blocks of the synthetic types, with fixed graphics (split and
// connection split blocks, the atomic-unit port, event generators).
#pragma once
#include <optional>

#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Mdl_make_block {

namespace BE = quillon::Mdl_basics_explicit_ast;
namespace MIE = quillon::Mdl_implementation_explicit_ast;
namespace DB = quillon::Mdl_basics_deep_ast;

using port_name = std::optional<Ast_types::mdl_name>;

// Helvetica, oblique, bold, 12.
extern const BE::explicit_font synthetic_block_font;
// The origin, given to blocks that have no recorded place of their own.
extern const BE::explicit_position zero_position;
// Shared by every block made without parameters; nothing may add to it.
extern const MIE::explicit_block_parameters no_parameters;
// No regular inputs or outputs. Connection splits and atomic ports take it, so block_ports yields
// no records for them even when a name is given.
extern const BE::explicit_number_of_regular_ports no_regular_ports;
// No implicit ports. Directed splits and every generator block take it.
extern const BE::explicit_number_of_implicit_ports no_implicit_ports;

// Pairs the type with a plain activation, so the description is of a simple block that is neither
// enabled, triggered nor if-action.
template <class T>
MIE::explicit_simple_block_desc<T> make_explicit_simple_block_desc(const T& type) {
  return {type, MIE::Simple_block_plain{}};
}
// The record for port n, carrying the optional name.
BE::explicit_block_port block_port(const port_name& name, Ast_types::natural n);
// One record per regular output, each with the given name; none without a name.
BE::explicit_block_ports block_ports(const port_name& name, const BE::explicit_number_of_regular_ports& regular);
// Every field of a synthetic block but its description, which holds no link.
MIE::explicit_block_body make_simple_block_body(const BE::explicit_color& background, const BE::explicit_color& foreground,
                                                const MIE::explicit_block_parameters& parameters, bool mirror,
                                                const BE::explicit_position& position, const port_name& name,
                                                const BE::explicit_number_of_regular_ports& regular,
                                                const BE::explicit_number_of_implicit_ports& implicit);

// Assembles a whole block: the block name, an empty second field, the body, the known flag set to
// true, and a reference description with plain activation. L is only the link type of the result;
// the body holds no link, so the same body serves any L.
template <class L>
MIE::explicit_block<L> make_simple_block(const BE::explicit_color& background, const BE::explicit_color& foreground,
                                         const BE::explicit_block_reference_type& type,
                                         const MIE::explicit_block_parameters& parameters, bool mirror,
                                         const BE::explicit_position& position, const port_name& name,
                                         const Ast_types::mdl_name& block_name,
                                         const BE::explicit_number_of_regular_ports& regular,
                                         const BE::explicit_number_of_implicit_ports& implicit) {
  return MIE::explicit_block<L>{
      block_name, std::nullopt,
      make_simple_block_body(background, foreground, parameters, mirror, position, name, regular, implicit), true,
      MIE::Explicit_block_reference<L>{{type, MIE::Simple_block_plain{}}}};
}

// Same as make_simple_block, with the shared empty parameter set. Blocks made this way carry no
// bindings, so a replaced block loses its former parameters.
template <class L>
MIE::explicit_block<L> make_simple_block_without_parameter(const BE::explicit_color& background,
                                                           const BE::explicit_color& foreground,
                                                           const BE::explicit_block_reference_type& type, bool mirror,
                                                           const BE::explicit_position& position, const port_name& name,
                                                           const Ast_types::mdl_name& block_name,
                                                           const BE::explicit_number_of_regular_ports& regular,
                                                           const BE::explicit_number_of_implicit_ports& implicit) {
  return make_simple_block<L>(background, foreground, type, no_parameters, mirror, position, name, block_name, regular,
                              implicit);
}

// A split for directed lines: black on black, not mirrored, at the origin, with no implicit ports.
// The caller gives the regular counts; Mdl_split passes one input and one output per branch. A
// named split gets one named port record per output.
template <class L>
MIE::explicit_block<L> new_split_block(const port_name& name, const Ast_types::mdl_name& block_name,
                                       const BE::explicit_number_of_regular_ports& regular) {
  return make_simple_block_without_parameter<L>(DB::Deep_black{}, DB::Deep_black{},
                                                Mdl_fake_block_types::split_block_reference_type, false, zero_position,
                                                name, block_name, regular, no_implicit_ports);
}

// A split for connection lines: blue on blue, at the given position. It has no regular ports, so
// it never gets port records, and the implicit counts carry all its ends.
template <class L>
MIE::explicit_block<L> new_csplit_block(const BE::explicit_position& position, const port_name& name,
                                        const Ast_types::mdl_name& block_name,
                                        const BE::explicit_number_of_implicit_ports& implicit) {
  return make_simple_block_without_parameter<L>(DB::Deep_blue{}, DB::Deep_blue{},
                                                Mdl_fake_block_types::csplit_block_reference_type, false, position,
                                                name, block_name, no_regular_ports, implicit);
}

// White background and red foreground, with no ports of either kind and no parameters.
template <class L>
MIE::explicit_block<L> new_atomic_port_block(const BE::explicit_position& position, const port_name& name,
                                             const Ast_types::mdl_name& block_name) {
  return make_simple_block_without_parameter<L>(DB::Deep_white{}, DB::Deep_red{},
                                                Mdl_fake_block_types::atomic_port_block_reference_type, false,
                                                position, name, block_name, no_regular_ports, no_implicit_ports);
}

// Every generator block shares white on red and no implicit ports. It keeps the given parameters,
// and its regular output count sets how many named port records it gets.
template <class L>
MIE::explicit_block<L> new_generator_block(const BE::explicit_block_reference_type& type,
                                           const MIE::explicit_block_parameters& parameters, bool mirror,
                                           const BE::explicit_position& position, const port_name& name,
                                           const Ast_types::mdl_name& block_name,
                                           const BE::explicit_number_of_regular_ports& regular) {
  return make_simple_block<L>(DB::Deep_white{}, DB::Deep_red{}, type, parameters, mirror, position, name, block_name,
                              regular, no_implicit_ports);
}

// The same generator block with no port name. block_ports therefore returns no records, whatever
// the output count.
template <class L>
MIE::explicit_block<L> make_event_generator_block(const BE::explicit_block_reference_type& type,
                                                  const MIE::explicit_block_parameters& parameters, bool mirror,
                                                  const BE::explicit_position& position,
                                                  const Ast_types::mdl_name& block_name,
                                                  const BE::explicit_number_of_regular_ports& regular) {
  return new_generator_block<L>(type, parameters, mirror, position, std::nullopt, block_name, regular);
}

// The makers with the generator type fixed.
#define QUILLON_MAKE_GENERATOR_BLOCK(maker, type)                                                                  \
  template <class L>                                                                                              \
  MIE::explicit_block<L> maker(const MIE::explicit_block_parameters& parameters, bool mirror,                      \
                               const BE::explicit_position& position, const port_name& name,                      \
                               const Ast_types::mdl_name& block_name,                                             \
                               const BE::explicit_number_of_regular_ports& regular) {                             \
    return new_generator_block<L>(Mdl_fake_block_types::type, parameters, mirror, position, name, block_name,      \
                                  regular);                                                                       \
  }
// Each line defines a template maker that takes the parameters, mirror flag, position, port name,
// block name and regular counts, with the reference type fixed from Mdl_fake_block_types. For
// example, make_trigger_rising_event_generator_block builds a "Trigger rising" generator.
QUILLON_MAKE_GENERATOR_BLOCK(make_atomic_event_generator_block, atomic_event_generator_block_reference_type)
QUILLON_MAKE_GENERATOR_BLOCK(make_enable_event_generator_block, enable_event_generator_block_reference_type)
QUILLON_MAKE_GENERATOR_BLOCK(make_if_action_event_generator_block, if_action_event_generator_block_reference_type)
QUILLON_MAKE_GENERATOR_BLOCK(make_trigger_either_event_generator_block,
                             trigger_either_event_generator_block_reference_type)
QUILLON_MAKE_GENERATOR_BLOCK(make_trigger_falling_event_generator_block,
                             trigger_falling_event_generator_block_reference_type)
QUILLON_MAKE_GENERATOR_BLOCK(make_trigger_rising_event_generator_block,
                             trigger_rising_event_generator_block_reference_type)
QUILLON_MAKE_GENERATOR_BLOCK(make_trigger_function_call_event_generator_block,
                             trigger_function_call_event_generator_block_reference_type)
QUILLON_MAKE_GENERATOR_BLOCK(make_trigger_and_enable_either_event_generator_block,
                             trigger_and_enable_either_event_generator_block_reference_type)
QUILLON_MAKE_GENERATOR_BLOCK(make_trigger_and_enable_falling_event_generator_block,
                             trigger_and_enable_falling_event_generator_block_reference_type)
QUILLON_MAKE_GENERATOR_BLOCK(make_trigger_and_enable_rising_event_generator_block,
                             trigger_and_enable_rising_event_generator_block_reference_type)
QUILLON_MAKE_GENERATOR_BLOCK(make_trigger_and_enable_function_call_event_generator_block,
                             trigger_and_enable_function_call_event_generator_block_reference_type)
#undef QUILLON_MAKE_GENERATOR_BLOCK

}  // namespace quillon::Mdl_make_block
