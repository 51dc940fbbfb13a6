// Preset identifiers, binding makers and the small constructors of the model tree.
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "infra/ast_types.hpp"

namespace quillon::test::mdl_ast_functions_test {
namespace {
namespace F = Mdl_ast_functions;

// Pairs an accessor returning a reference to its preset identifier with the text a model file uses
// for it.
struct preset_case {
  const Ident::ident& (*preset)();
  const char* text;
};

// Each preset holds the parameter name exactly as a model file writes it.
const preset_case presets[] = {
    {F::ident_data_type, "DataType"},
    {F::ident_dimension, "Dimension"},
    {F::ident_location, "Location"},
    {F::ident_port, "Port"},
    {F::ident_port_dimensions, "PortDimensions"},
    {F::ident_port_number, "PortNumber"},
    {F::ident_string, "String"},
    {F::ident_saved_character_encoding, "SavedCharacterEncoding"},
    {F::ident_side, "Side"},
    {F::ident_system, "System"},
    {F::ident_tag, "Tag"},
    {F::ident_treat_as_atomic_unit, "TreatAsAtomicUnit"},
    {F::ident_sf_block_type, "SFBlockType"},
    {F::ident_system_sample_time, "SystemSampleTime"},
    {F::ident_zoom_factor, "ZoomFactor"},
    {F::ident_action_type, "ActionType"},
    {F::ident_array, "Array"},
    {F::ident_trigger_type, "TriggerType"},
    {F::ident_value, "Value"},
    {F::ident_interface_name, "InterfaceName"},
    {F::ident_text, "Text"},
    {F::ident_type, "Type"},
    {F::ident_version, "Version"},
    {F::ident_param_index_for_init_from_workspace, "paramIndexForInitFromWorkspace"},
    {F::ident_sf_chart, "chart"},
    {F::ident_sf_data, "data"},
    {F::ident_sf_dst, "dst"},
    {F::ident_sf_eml, "eml"},
    {F::ident_sf_enable, "enable"},
    {F::ident_sf_event, "event"},
    {F::ident_sf_execution_order, "executionOrder"},
    {F::ident_sf_first_data, "firstData"},
    {F::ident_sf_first_event, "firstEvent"},
    {F::ident_sf_first_index, "firstIndex"},
    {F::ident_sf_first_junction, "firstJunction"},
    {F::ident_sf_first_transition, "firstTransition"},
    {F::ident_sf_first_target, "firstTarget"},
    {F::ident_sf_id, "id"},
    {F::ident_sf_instance, "instance"},
    {F::ident_sf_intersection, "intersection"},
    {F::ident_sf_junction, "junction"},
    {F::ident_sf_label_string, "labelString"},
    {F::ident_sf_link_node, "linkNode"},
    {F::ident_sf_machine, "machine"},
    {F::ident_sf_chart_file_number, "chartFileNumber"},
    {F::ident_sf_name, "name"},
    {F::ident_sf_props, "props"},
    {F::ident_sf_scope, "scope"},
    {F::ident_sf_size, "size"},
    {F::ident_sf_src, "src"},
    {F::ident_sf_ss_id_number, "ssIdNumber"},
    {F::ident_sf_target, "target"},
    {F::ident_sf_transition, "transition"},
    {F::ident_sf_tree_node, "treeNode"},
    {F::ident_sf_trigger, "trigger"},
    {F::ident_sf_type, "type"},
    {F::ident_sf_script, "script"},
};

// A preset equals the identifier read from a file with the same text, and is made once.
TEST(MdlAstFunctions, PresetsEqualIdentifiersReadFromText) {
  for (const auto& [preset, text] : presets) {
    // The streamed text names the failing preset, since the loop would otherwise give no clue
    // which row broke.
    EXPECT_EQ(preset(), Ast_types::ident_from_string(text)) << text;
    EXPECT_EQ(&preset(), &preset()) << text;
  }
}

// Identifiers compare case-sensitively. "port" is not the Port preset, and the Type and type
// presets differ only in case, yet are unequal.
TEST(MdlAstFunctions, CaseMatters) {
  EXPECT_EQ(Ast_types::ident_from_string("Port"), F::ident_port());
  EXPECT_FALSE(Ast_types::ident_from_string("port") == F::ident_port());
  EXPECT_FALSE(F::ident_type() == F::ident_sf_type());
}

// make_ident keeps spaces, hyphens, empty text and surrounding blanks unchanged, with no trimming
// or checking, as the round trip through string_of_ident shows.
TEST(MdlAstFunctions, MakeIdentKeepsAnyText) {
  for (const char* text : {"a b", "a-b", "", " x "}) EXPECT_EQ(Ast_types::string_of_ident(F::make_ident(text)), text);
}

// make_configuration_longident wraps the identifier in Configuration_lident, so the ConfigSet
// preset equals one built from the same text but not from "configset".
TEST(MdlAstFunctions, ConfigSet) {
  EXPECT_EQ(F::make_configuration_longident("ConfigSet"), F::longident_config_set());
  EXPECT_EQ(F::longident_config_set(), Mdl_ast::configuration_longident{
                                           Mdl_ast::Configuration_lident{Ast_types::ident_from_string("ConfigSet")}});
  EXPECT_FALSE(F::make_configuration_longident("configset") == F::longident_config_set());
}

TEST(MdlAstFunctions, VendorNames) {
  // The three fixed vendors map to fixed names, RTW all in capitals, while Ui uses the text of the
  // identifier it carries.
  const std::pair<Mdl_ast::vendor_ident, std::string> cases[] = {
      {Mdl_ast::Simulink{}, "Simulink"},
      {Mdl_ast::Scicos{}, "Scicos"},
      {Mdl_ast::Rtw{}, "RTW"},
      {Mdl_ast::Ui{F::make_ident("Foo")}, "Foo"},
  };
  for (const auto& [vendor, name] : cases)
    EXPECT_EQ(F::mdl_name_of_vendor(vendor), Ast_types::mdl_name_of_string(name)) << name;
}

// Each binding maker binds its own preset, as make_binding with that preset does.
TEST(MdlAstFunctions, BindingMakers) {
  const Mdl_ast::model_value one = Mdl_ast::Value_simple{Mdl_ast::Int{"1"}};
  using maker = std::function<Mdl_ast::binding(Mdl_ast::model_value)>;
  // std::function holds each maker's instantiation for model_value, so makers of different names
  // share one table.
  const std::pair<maker, const char*> cases[] = {
      {F::make_dimension_binding<Mdl_ast::model_value>, "Dimension"},
      {F::make_port_binding<Mdl_ast::model_value>, "Port"},
      {F::make_port_number_binding<Mdl_ast::model_value>, "PortNumber"},
      {F::make_system_binding<Mdl_ast::model_value>, "System"},
      {F::make_treat_as_atomic_unit_binding<Mdl_ast::model_value>, "TreatAsAtomicUnit"},
      {F::make_sf_block_type_binding<Mdl_ast::model_value>, "SFBlockType"},
  };
  for (const auto& [make, text] : cases) {
    const Mdl_ast::binding b = make(one);
    EXPECT_EQ(b.bound_ident, Ast_types::ident_from_string(text));
    EXPECT_EQ(b.bound_value, one);
  }
  // A maker equals make_binding with its preset. The next check gives the same identifier a
  // different value and expects inequality, which shows that equality compares the bound value as
  // well.
  EXPECT_EQ(F::make_port_binding(one), F::make_binding(F::ident_port(), one));
  EXPECT_FALSE(F::make_port_binding(one) == F::make_binding(F::ident_port(), Mdl_ast::model_value{
                                                                                  Mdl_ast::Value_simple{Mdl_ast::Int{"2"}}}));
}

TEST(MdlAstFunctions, InterfaceBlockParameter) {
  // An interface block parameter binds an identifier to another identifier, here the type name
  // "double", rather than to a model value.
  const auto p = F::make_interface_block_parameter(F::ident_port(), F::make_ident("double"));
  EXPECT_EQ(p.bound_ident, F::ident_port());
  EXPECT_EQ(p.bound_value, F::make_ident("double"));
}

}  // namespace
}  // namespace quillon::test::mdl_ast_functions_test
