// The synthetic block types: one table of source-type names and library paths.
#include "mdl/split/mdl_fake_block_types.hpp"

#include "basics/format.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"

namespace quillon::Mdl_fake_block_types {

namespace {

// One synthetic block type as two string literals: the source-type name and the library path. Both
// are plain pointers, so every table entry below can be constexpr and is turned into a reference
// type only once, at start-up.
struct fake_type {
  const char* source_type;
  const char* source_path;
};

// Source-type name, library path.
constexpr fake_type split{"Split", "system/Links/Split"};
constexpr fake_type csplit{"CSplit", "system/Links/CSplit"};
constexpr fake_type s_function_stateflow{"S_function_stateflow", "quillon/genr_block/scicos/genr_s_function_stateflow"};
constexpr fake_type matlab_function{"Matlab_Function", "quillon/genr_block/scicos/genr_matlab_function"};
constexpr fake_type atomic_port{"Atomic_port", "system/Ports/Atomic_port"};
constexpr fake_type not_yet_translated{"Not Yet Translated Block",
                                       "quillon/src/mdl/genr_block/scicos/genr_not_yet_translated"};
constexpr fake_type atomic_event_generator{"AtomicEventGen", "quillon/src/mdl/genr_block/scicos/genr_atomic"};
constexpr fake_type enable_event_generator{"EnableEventGen", "quillon/src/mdl/genr_block/scicos/genr_enable"};
constexpr fake_type if_action_event_generator{"If_actionEventGen", "quillon/src/mdl/genr_block/scicos/genr_if_action"};
// Only the path is fixed for the trigger generators. Their source-type names are built per kind by
// the two _gen functions below, so all eight trigger types share this one path.
constexpr const char* trigger_path = "quillon/src/mdl/genr_block/scicos/genr_trigger";

// Builds the reference type from the entry's two strings through Mdl_deep_basics. Each exported
// constant below calls it exactly once, during static initialization of this file.
reference_type reference(const fake_type& t) {
  return Mdl_deep_basics::deep_block_reference_type_of_strings(t.source_type, t.source_path);
}
// Wraps a reference type as an explicit block type. Both forms are exported, so callers that need
// the bare reference, such as the block makers in Mdl_make_block, need not unwrap it.
block_type explicit_type(const reference_type& r) { return Mdl_basics_explicit_ast::Explicit_block_reference_type{r}; }

}  // namespace

// Each block_type below is built from the reference_type defined just above it. Definitions in one
// file are initialized in order, so the reference is always ready when it is read.
const reference_type split_block_reference_type = reference(split);
const block_type split_block_type = explicit_type(split_block_reference_type);
const reference_type csplit_block_reference_type = reference(csplit);
const block_type csplit_block_type = explicit_type(csplit_block_reference_type);
const reference_type s_function_stateflow_block_reference_type = reference(s_function_stateflow);
const block_type s_function_stateflow_block_type = explicit_type(s_function_stateflow_block_reference_type);
const reference_type matlab_function_block_reference_type = reference(matlab_function);
const block_type matlab_function_block_type = explicit_type(matlab_function_block_reference_type);
const reference_type atomic_port_block_reference_type = reference(atomic_port);
const block_type atomic_port_block_type = explicit_type(atomic_port_block_reference_type);
// The not-yet-translated type keeps only its block type: no reference constant is exported for it.
const block_type not_yet_translated_block_type = explicit_type(reference(not_yet_translated));
const reference_type atomic_event_generator_block_reference_type = reference(atomic_event_generator);
const block_type atomic_event_generator_block_type = explicit_type(atomic_event_generator_block_reference_type);
const reference_type enable_event_generator_block_reference_type = reference(enable_event_generator);
const block_type enable_event_generator_block_type = explicit_type(enable_event_generator_block_reference_type);
const reference_type if_action_event_generator_block_reference_type = reference(if_action_event_generator);
const block_type if_action_event_generator_block_type = explicit_type(if_action_event_generator_block_reference_type);

// The source-type name is "Trigger <kind>" on the shared trigger path. For example, kind "rising"
// gives "Trigger rising".
reference_type trigger_event_generator_block_reference_type_gen(const std::string& kind) {
  std::string name = Format::sprintf("Trigger %s", kind);
  return Mdl_deep_basics::deep_block_reference_type_of_strings(name, trigger_path);
}
// Reuses the trigger builder with a prefixed kind. For example, "rising" becomes "and Enable
// rising", which yields the name "Trigger and Enable rising".
reference_type trigger_and_enable_event_generator_block_reference_type_gen(const std::string& kind) {
  return trigger_event_generator_block_reference_type_gen("and Enable " + kind);
}

// For a family and kind, defines <family>_<kind>_event_generator_block_reference_type from
// <family>_event_generator_block_reference_type_gen(text), plus the matching block type. For
// example, (trigger_and_enable, function_call, "function-call") names a type "Trigger and Enable
// function-call".
#define QUILLON_TRIGGER_TYPES(family, kind, text)                                                         \
  const reference_type family##_##kind##_event_generator_block_reference_type =                         \
      family##_event_generator_block_reference_type_gen(text);                                          \
  const block_type family##_##kind##_event_generator_block_type =                                       \
      explicit_type(family##_##kind##_event_generator_block_reference_type);
// Eight types: the same four kinds for each of the two families. The texts write "function-call"
// with a hyphen, while the identifiers use an underscore.
QUILLON_TRIGGER_TYPES(trigger, either, "either")
QUILLON_TRIGGER_TYPES(trigger, falling, "falling")
QUILLON_TRIGGER_TYPES(trigger, rising, "rising")
QUILLON_TRIGGER_TYPES(trigger, function_call, "function-call")
QUILLON_TRIGGER_TYPES(trigger_and_enable, either, "either")
QUILLON_TRIGGER_TYPES(trigger_and_enable, falling, "falling")
QUILLON_TRIGGER_TYPES(trigger_and_enable, rising, "rising")
QUILLON_TRIGGER_TYPES(trigger_and_enable, function_call, "function-call")
#undef QUILLON_TRIGGER_TYPES

}  // namespace quillon::Mdl_fake_block_types
