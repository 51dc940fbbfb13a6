// The model-tree constructors and preset identifiers shared by the readers and the later passes.
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace quillon::Mdl_ast_functions {

// The text is moved into the identifier and no check runs on it. Every preset below is built
// through here, and a caller that passes a temporary avoids a copy.
Ident::ident make_ident(std::string text) { return Ident::ident{std::move(text)}; }

// The identifier goes into the Configuration_lident alternative, which converts to
// configuration_longident. For example, "ConfigSet" gives a single component whose identifier text
// is "ConfigSet".
Mdl_ast::configuration_longident make_configuration_longident(std::string text) {
  return Mdl_ast::Configuration_lident{make_ident(std::move(text))};
}

// Delegates to the make_binding template, so the result is a Binding::ident_binding of the given
// type, and interface_block_parameter must be constructible from it. Both the name and the type
// are moved into the binding.
Mdl_ast::interface_block_parameter make_interface_block_parameter(Ident::ident name,
                                                                  Mdl_ast::interface_block_parameter_type type) {
  return make_binding(std::move(name), std::move(type));
}

// Dispatches on the active alternative of the vendor variant with std::visit. Every branch of the
// generic lambda returns Ast_types::mdl_name, and std::visit requires all instantiations to share
// one return type.
Ast_types::mdl_name mdl_name_of_vendor(const Mdl_ast::vendor_ident& vendor) {
  return std::visit(
      [](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // The three fixed vendors map to literal names, with "RTW" in capitals for Rtw. The final
        // else covers every other alternative and compiles only if that alternative has an ident
        // member, so a new vendor alternative without one needs its own branch here.
        if constexpr (std::is_same_v<V, Mdl_ast::Simulink>) return Ast_types::mdl_name_of_string("Simulink");
        else if constexpr (std::is_same_v<V, Mdl_ast::Scicos>) return Ast_types::mdl_name_of_string("Scicos");
        else if constexpr (std::is_same_v<V, Mdl_ast::Rtw>) return Ast_types::mdl_name_of_string("RTW");
        else return Ast_types::mdl_name_of_string(Ast_types::string_of_ident(v.ident));
      },
      vendor);
}

// Each preset is a function-local static made on its first use, so that no reader depends on
// the order in which C++ initialises the statics of different files.
const Ident::ident& ident_data_type() { static const auto v = make_ident("DataType"); return v; }
// C++ initialises each such static exactly once, even when first calls race. The returned
// reference stays valid until program exit, so callers may keep it rather than calling again.
const Ident::ident& ident_dimension() { static const auto v = make_ident("Dimension"); return v; }
const Ident::ident& ident_location() { static const auto v = make_ident("Location"); return v; }
const Ident::ident& ident_port() { static const auto v = make_ident("Port"); return v; }
const Ident::ident& ident_port_dimensions() { static const auto v = make_ident("PortDimensions"); return v; }
const Ident::ident& ident_port_number() { static const auto v = make_ident("PortNumber"); return v; }
const Ident::ident& ident_string() { static const auto v = make_ident("String"); return v; }
const Ident::ident& ident_saved_character_encoding() { static const auto v = make_ident("SavedCharacterEncoding"); return v; }
const Ident::ident& ident_side() { static const auto v = make_ident("Side"); return v; }
const Ident::ident& ident_system() { static const auto v = make_ident("System"); return v; }
const Ident::ident& ident_tag() { static const auto v = make_ident("Tag"); return v; }
const Ident::ident& ident_treat_as_atomic_unit() { static const auto v = make_ident("TreatAsAtomicUnit"); return v; }
// SFBlockType is grouped with the model parameter names, apart from the lower-case Stateflow keys
// further down.
const Ident::ident& ident_sf_block_type() { static const auto v = make_ident("SFBlockType"); return v; }
const Ident::ident& ident_system_sample_time() { static const auto v = make_ident("SystemSampleTime"); return v; }
const Ident::ident& ident_zoom_factor() { static const auto v = make_ident("ZoomFactor"); return v; }
const Ident::ident& ident_action_type() { static const auto v = make_ident("ActionType"); return v; }
const Ident::ident& ident_array() { static const auto v = make_ident("Array"); return v; }
const Ident::ident& ident_trigger_type() { static const auto v = make_ident("TriggerType"); return v; }
const Ident::ident& ident_value() { static const auto v = make_ident("Value"); return v; }
const Ident::ident& ident_interface_name() { static const auto v = make_ident("InterfaceName"); return v; }
const Ident::ident& ident_text() { static const auto v = make_ident("Text"); return v; }
const Ident::ident& ident_type() { static const auto v = make_ident("Type"); return v; }
const Ident::ident& ident_version() { static const auto v = make_ident("Version"); return v; }
// This name starts lower-case yet belongs with the model parameter names. Its text must match the
// file's spelling exactly, as with every preset.
const Ident::ident& ident_param_index_for_init_from_workspace() { static const auto v = make_ident("paramIndexForInitFromWorkspace"); return v; }
// From here on the texts follow the Stateflow section's spellings. For example, ident_sf_type
// gives "type" while ident_type gives "Type", and the two do not compare equal because case
// matters.
const Ident::ident& ident_sf_chart() { static const auto v = make_ident("chart"); return v; }
const Ident::ident& ident_sf_data() { static const auto v = make_ident("data"); return v; }
const Ident::ident& ident_sf_dst() { static const auto v = make_ident("dst"); return v; }
const Ident::ident& ident_sf_eml() { static const auto v = make_ident("eml"); return v; }
const Ident::ident& ident_sf_enable() { static const auto v = make_ident("enable"); return v; }
const Ident::ident& ident_sf_event() { static const auto v = make_ident("event"); return v; }
const Ident::ident& ident_sf_execution_order() { static const auto v = make_ident("executionOrder"); return v; }
const Ident::ident& ident_sf_first_data() { static const auto v = make_ident("firstData"); return v; }
const Ident::ident& ident_sf_first_event() { static const auto v = make_ident("firstEvent"); return v; }
const Ident::ident& ident_sf_first_index() { static const auto v = make_ident("firstIndex"); return v; }
const Ident::ident& ident_sf_first_junction() { static const auto v = make_ident("firstJunction"); return v; }
const Ident::ident& ident_sf_first_transition() { static const auto v = make_ident("firstTransition"); return v; }
const Ident::ident& ident_sf_first_target() { static const auto v = make_ident("firstTarget"); return v; }
const Ident::ident& ident_sf_id() { static const auto v = make_ident("id"); return v; }
const Ident::ident& ident_sf_instance() { static const auto v = make_ident("instance"); return v; }
const Ident::ident& ident_sf_intersection() { static const auto v = make_ident("intersection"); return v; }
const Ident::ident& ident_sf_junction() { static const auto v = make_ident("junction"); return v; }
const Ident::ident& ident_sf_label_string() { static const auto v = make_ident("labelString"); return v; }
const Ident::ident& ident_sf_link_node() { static const auto v = make_ident("linkNode"); return v; }
const Ident::ident& ident_sf_machine() { static const auto v = make_ident("machine"); return v; }
const Ident::ident& ident_sf_chart_file_number() { static const auto v = make_ident("chartFileNumber"); return v; }
const Ident::ident& ident_sf_name() { static const auto v = make_ident("name"); return v; }
const Ident::ident& ident_sf_props() { static const auto v = make_ident("props"); return v; }
const Ident::ident& ident_sf_scope() { static const auto v = make_ident("scope"); return v; }
const Ident::ident& ident_sf_size() { static const auto v = make_ident("size"); return v; }
const Ident::ident& ident_sf_src() { static const auto v = make_ident("src"); return v; }
const Ident::ident& ident_sf_ss_id_number() { static const auto v = make_ident("ssIdNumber"); return v; }
const Ident::ident& ident_sf_target() { static const auto v = make_ident("target"); return v; }
const Ident::ident& ident_sf_transition() { static const auto v = make_ident("transition"); return v; }
const Ident::ident& ident_sf_tree_node() { static const auto v = make_ident("treeNode"); return v; }
const Ident::ident& ident_sf_trigger() { static const auto v = make_ident("trigger"); return v; }
const Ident::ident& ident_sf_type() { static const auto v = make_ident("type"); return v; }
const Ident::ident& ident_sf_script() { static const auto v = make_ident("script"); return v; }

// Built through make_configuration_longident on first use, like the identifiers above, so it holds
// one component and every call returns the same object.
const Mdl_ast::configuration_longident& longident_config_set() {
  static const Mdl_ast::configuration_longident v = make_configuration_longident("ConfigSet");
  return v;
}

}  // namespace quillon::Mdl_ast_functions
