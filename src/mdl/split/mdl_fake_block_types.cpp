// The synthetic block types: one table of source-type names and library paths.
#include "mdl/split/mdl_fake_block_types.hpp"

#include "basics/format.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"

namespace quillon::Mdl_fake_block_types {

namespace {

constexpr const char* trigger_path = "quillon/src/mdl/genr_block/scicos/genr_trigger";

reference_type reference(const std::string& source_type, const std::string& source_path) {
  return Mdl_deep_basics::deep_block_reference_type_of_strings(source_type, source_path);
}
block_type explicit_type(const reference_type& r) { return Mdl_basics_explicit_ast::Explicit_block_reference_type{r}; }

}  // namespace

// One row per type: the stem of the two exported names, the source-type name, the library path.
#define QUILLON_FAKE_TYPE(stem, source_type, source_path)                                 \
  const reference_type stem##_block_reference_type = reference(source_type, source_path); \
  const block_type stem##_block_type = explicit_type(stem##_block_reference_type);
QUILLON_FAKE_TYPE(split, "Split", "system/Links/Split")
QUILLON_FAKE_TYPE(csplit, "CSplit", "system/Links/CSplit")
QUILLON_FAKE_TYPE(s_function_stateflow, "S_function_stateflow", "quillon/genr_block/scicos/genr_s_function_stateflow")
QUILLON_FAKE_TYPE(matlab_function, "Matlab_Function", "quillon/genr_block/scicos/genr_matlab_function")
QUILLON_FAKE_TYPE(atomic_port, "Atomic_port", "system/Ports/Atomic_port")
QUILLON_FAKE_TYPE(atomic_event_generator, "AtomicEventGen", "quillon/src/mdl/genr_block/scicos/genr_atomic")
QUILLON_FAKE_TYPE(enable_event_generator, "EnableEventGen", "quillon/src/mdl/genr_block/scicos/genr_enable")
QUILLON_FAKE_TYPE(if_action_event_generator, "If_actionEventGen", "quillon/src/mdl/genr_block/scicos/genr_if_action")
#undef QUILLON_FAKE_TYPE
// Exported as an explicit type only.
const block_type not_yet_translated_block_type =
    explicit_type(reference("Not Yet Translated Block", "quillon/src/mdl/genr_block/scicos/genr_not_yet_translated"));

reference_type trigger_event_generator_block_reference_type_gen(const std::string& kind) {
  return reference(Format::sprintf("Trigger %s", kind), trigger_path);
}
reference_type trigger_and_enable_event_generator_block_reference_type_gen(const std::string& kind) {
  return trigger_event_generator_block_reference_type_gen("and Enable " + kind);
}

#define QUILLON_TRIGGER_TYPES(family, kind, text)                                                         \
  const reference_type family##_##kind##_event_generator_block_reference_type =                         \
      family##_event_generator_block_reference_type_gen(text);                                          \
  const block_type family##_##kind##_event_generator_block_type =                                       \
      explicit_type(family##_##kind##_event_generator_block_reference_type);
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
