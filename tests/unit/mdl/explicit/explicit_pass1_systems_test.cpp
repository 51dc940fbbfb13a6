// Systems and blocks: blocks converted in order, each sub-system whole before the next block, its
// activation read from its own port blocks, sub-systems nested as deep as the reader accepts, the
// body slots and sub-system settings, and a model's block errors before its configuration.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_blocks.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>
#include <string>
#include <variant>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "../dast/deep_graphics_builders.hpp"
#include "basics/format.hpp"
#include "basics/hash_table.hpp"
#include "configuration/configuration.hpp"
#include "explicit_pass1_errors.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_model.hpp"

namespace quillon::test::explicit_pass1_systems_test {
namespace {
namespace X = Mdl_implementation_to_explicit_ast;
namespace DB = Mdl_basics_deep_ast;
namespace BE = Mdl_basics_explicit_ast;
namespace IE = Mdl_implementation_explicit_ast;
namespace IF = Mdl_interface_explicit_ast;
namespace M = Mdl_deep_ast;
namespace D = test::deep;
using L = IE::explicit_line;
using Mdl_block_types::block_type;
using test::error_of;

using ExplicitSystems = test::ConfigurationTest;

// One interface named "test" whose table describes SubSystem as a sub-system, and Gain and
// EnablePort as primitives, each with empty parameter and port lists. These are the block types
// that the convert-based tests build.
IF::explicit_interfaces interfaces() {
  IF::explicit_interface interface{"1", Ident::ident{"test"}, "test.mdl", {}};
  for (block_type t : {block_type::SubSystem, block_type::Gain, block_type::EnablePort})
    interface.ei_table.add(BE::Explicit_block_regular_type{t},
                           IF::explicit_interface_block{t == block_type::SubSystem
                                                            ? IF::explicit_interface_block_desc::Ebi_sub_system
                                                            : IF::explicit_interface_block_desc::Ebi_primitive,
                                                        {}, {}});
  return {interface};
}

// Each of the three types gets an empty parameter-defaults entry. Without one,
// separate_deep_bindings warns "defaults for block type ... was not found" (see
// ParameterDefaultsAndInterfaceEntries), which would add to err.
DB::deep_model_defaults defaults() {
  DB::deep_model_defaults d = D::defaults();
  for (block_type t : {block_type::SubSystem, block_type::Gain, block_type::EnablePort})
    d.deep_model_block_parameter_defaults.push_back({t, {}});
  return d;
}

// Every marker binding has the same integer value "1", so two bindings of one marker differ only
// by being repeated.
DB::deep_binding binding(const std::string& name) { return DB::deep_binding{Ident::ident{name}, DB::Deep_int{"1"}}; }
// A block whose instance data binds `marker` twice: converting its body warns with the marker's name.
M::deep_block_body_elements body(const std::string& marker) {
  return {M::Deep_block_bindings{D::complete_block_items()}, M::Deep_block_instance_data{{binding(marker), binding(marker)}}};
}
M::deep_block regular(const std::string& name, block_type t) {
  return M::deep_block{Ast_types::Mdl_name{name}, std::nullopt, body(name), M::Deep_block_regular{t}};
}
// All other members start empty; only the block list is filled in.
M::deep_system system_of(std::vector<M::deep_block> blocks) {
  M::deep_system s{Ast_types::Mdl_name{"s"}, {}, {}, {}, {}, {}, {}};
  s.deep_system_blocks = std::move(blocks);
  return s;
}
M::deep_block sub_system(const std::string& name, M::deep_system inner) {
  return M::deep_block{Ast_types::Mdl_name{name}, std::nullopt, body(name),
                       M::Deep_block_sub_system{std::move(inner)}};
}

// Converts s with the file's interfaces and defaults, passing std::nullopt as the second argument.
X::explicit_line_system convert(const M::deep_system& s) {
  return X::explicit_system(interfaces(), std::nullopt, defaults(), s);
}

// The duplicated-binding text is long enough that both the warning prefix and the "during explicit
// phase," frame break onto indented lines.
std::string warning(const std::string& marker) {
  return "quillon warning:\n  during explicit phase,\n  binding_table_of_list: duplicated binding for identifier " +
         marker + "\n";
}

// std::get throws std::bad_variant_access if b is not a sub-system block. The desc it holds is
// dereferenced.
const IE::explicit_block_sub_system_desc<L>& sub_system_desc(const X::explicit_line_block& b) {
  return *std::get<IE::Explicit_block_sub_system<L>>(b.explicit_block_desc).desc;
}

// The order of warnings shows the traversal. B's own body warns before C, so a sub-system block's
// body comes before its inner blocks. G comes after F, so the whole of B, including D and E, is
// finished before the next block.
TEST_F(ExplicitSystems, EachSubSystemIsConvertedWholeBeforeTheNextBlock) {
  const M::deep_system s = system_of({regular("A", block_type::Gain),
                                      sub_system("B", system_of({regular("C", block_type::Gain),
                                                                 sub_system("D", system_of({regular("E", block_type::Gain)})),
                                                                 regular("F", block_type::Gain)})),
                                      regular("G", block_type::Gain)});
  const X::explicit_line_system converted = convert(s);
  std::string expected;
  for (const char* marker : {"A", "B", "C", "D", "E", "F", "G"}) expected += warning(marker);
  EXPECT_EQ(err, expected);
  // The top level keeps three blocks: A, B and G. B's body keeps C, D and F, with F at index 2.
  ASSERT_EQ(converted.explicit_system_blocks.size(), 3u);
  const X::explicit_line_system& b = sub_system_desc(converted.explicit_system_blocks[1]).explicit_block_sub_system_body;
  ASSERT_EQ(b.explicit_system_blocks.size(), 3u);
  EXPECT_EQ(Ast_types::string_of_mdl_name(b.explicit_system_blocks[2].explicit_block_name), "F");
  // A second conversion of the same tree compares equal to the first, so the result does not
  // depend on earlier runs.
  EXPECT_TRUE(convert(s) == converted);
  // A sub-system converted alone is the same block.
  EXPECT_TRUE(X::explicit_block(interfaces(), std::nullopt, defaults(), s.deep_system_blocks[1]) ==
              converted.explicit_system_blocks[1]);
}

TEST_F(ExplicitSystems, SubSystemsAThousandLevelsDeep) {
  // Every block binds its marker twice, so without this each of the roughly two thousand blocks
  // would write a warning.
  Configuration::set_no_warnings();
  constexpr int depth = 1000;
  // Every level holds an EnablePort, so that every sub-system is enabled by its own port block.
  M::deep_system s = system_of({regular("E", block_type::EnablePort)});
  // Each round wraps s as sub-system B next to a fresh EnablePort E. After 1000 rounds the tree
  // has 1000 sub-system levels above the innermost system.
  for (int i = 0; i < depth; ++i) {
    // Built in place: a braced list would copy the whole tree below at every level.
    std::vector<M::deep_block> blocks;
    blocks.push_back(regular("E", block_type::EnablePort));
    blocks.push_back(sub_system("B", std::move(s)));
    s = system_of(std::move(blocks));
  }
  const X::explicit_line_system converted = convert(s);
  int levels = 0;
  const X::explicit_line_system* at = &converted;
  // Each wrapping system has two blocks, E and B; the innermost has one. The walk therefore stops
  // there, having counted one level per sub-system.
  while (at->explicit_system_blocks.size() == 2) {
    const IE::explicit_block_sub_system_desc<L>& desc = sub_system_desc(at->explicit_system_blocks[1]);
    // std::get throws if the activation is not Sub_system_activated. The enabled kind is then
    // required at every level.
    const auto& activated = std::get<IE::Sub_system_activated<L>>(desc.explicit_block_sub_system_activation);
    EXPECT_TRUE(std::holds_alternative<IE::Sub_system_enabled<L>>(activated.activation));
    at = &desc.explicit_block_sub_system_body;
    ++levels;
  }
  EXPECT_EQ(levels, depth);
}

// A sub-system block (with an empty system) whose own bindings are the given ones.
M::deep_block sub_system_binding(std::vector<DB::deep_block_item> settings) {
  DB::deep_block_items items = D::complete_block_items();
  for (DB::deep_block_item& item : settings) items.push_back(std::move(item));
  // The body holds only bindings, with no instance data, so these blocks draw no
  // duplicated-binding warning.
  return M::deep_block{Ast_types::Mdl_name{"S"}, std::nullopt, {M::Deep_block_bindings{std::move(items)}},
                       M::Deep_block_sub_system{system_of({})}};
}

TEST_F(ExplicitSystems, ABodyElementGivenTwiceIsAnError) {
  struct body_case {
    M::deep_block_body_element element;
    const char* slot;
  };
  const std::vector<body_case> cases = {
      {M::Deep_block_mask{}, "mask body_element"},
      {M::Deep_block_sf_block_type{}, "sf block type body_element"},
      {M::Deep_block_bindings{D::complete_block_items()}, "defaults body_element"},
      {M::Deep_block_array{}, "array body_element"},
      {M::Deep_block_object{}, "object body_element"},
      {M::Deep_block_instance_data{}, "instance data body_element"},
  };
  for (const body_case& c : cases) {
    M::deep_block block = regular("G", block_type::Gain);
    // The body opens with one bindings element, then holds the element under test twice.
    block.deep_block_body = {M::Deep_block_bindings{D::complete_block_items()}, c.element, c.element};
    // When the element under test is itself bindings, one copy is removed, so exactly two bindings
    // elements remain, as for the other slots.
    if (std::holds_alternative<M::Deep_block_bindings>(c.element)) block.deep_block_body.pop_back();
    // The streamed slot name tells which case failed.
    EXPECT_EQ(error_of([&] { X::explicit_block(interfaces(), std::nullopt, defaults(), block); }),
              X::explicit_message(c.slot))
        << c.slot;
  }
}

TEST_F(ExplicitSystems, SubSystemSettingsAreCheckedOnlyWhereTheyCount) {
  // The file name set here shows up in deep-phase errors as "in Simulink file m.mdl".
  Configuration::set_source_file("m.mdl");
  const auto setting = [](const std::string& name, DB::deep_value v) { return D::binding(name, std::move(v)); };
  struct settings_case {
    std::vector<DB::deep_block_item> settings;
    std::string error;
  };
  // The string "On" is rejected as a boolean. A true atomic unit with an integer sample time fails
  // in inheritance. With the string "off" the sample time is not read, and an empty expected text
  // stands for no error.
  const std::vector<settings_case> cases = {
      {{setting("TreatAsAtomicUnit", DB::Deep_string{"On"})},
       "Deep phase: in Simulink file m.mdl, Wrong boolean for treat as atomic unit: ``On'' is not a boolean"},
      {{setting("TreatAsAtomicUnit", DB::Deep_bool{true}), setting("SystemSampleTime", DB::Deep_int{"1"})},
       "Inheritance: Unknown string for system sample time"},
      // The sample time is looked at only for an atomic unit.
      {{setting("TreatAsAtomicUnit", DB::Deep_string{"off"}), setting("SystemSampleTime", DB::Deep_int{"1"})}, ""},
  };
  for (const settings_case& c : cases) {
    const M::deep_block block = sub_system_binding(c.settings);
    EXPECT_EQ(error_of([&] { X::explicit_block(interfaces(), std::nullopt, defaults(), block); }), c.error);
  }
}

// With no ZoomFactor binding the zoom factor is absent. The string "100" is accepted as the
// natural 100, with a deep-phase warning about the conversion.
TEST_F(ExplicitSystems, ZoomFactorAsModelsWriteIt) {
  Configuration::set_source_file("m.mdl");
  M::deep_system s = system_of({});
  EXPECT_EQ(convert(s).explicit_system_zoom_factor, std::nullopt);
  s.deep_system_bindings = {DB::deep_binding{Ident::ident{"ZoomFactor"}, DB::Deep_string{"100"}}};
  const X::explicit_line_system converted = convert(s);
  ASSERT_TRUE(converted.explicit_system_zoom_factor.has_value());
  EXPECT_EQ(converted.explicit_system_zoom_factor->to_int(), 100);
  EXPECT_EQ(err,
            "quillon warning:\n  Deep phase: in Simulink file m.mdl, turning string \"100\" into a natural for zoom "
            "factor\n");
  // The binding stays in the system's table.
  EXPECT_TRUE(converted.explicit_system_bindings->mem(Ident::ident{"ZoomFactor"}));
}

TEST_F(ExplicitSystems, AFaultyBlockIsReportedBeforeAMissingConfigurationSet) {
  // A model with defaults and one Gain block but no configuration set. With warnings off, G's
  // duplicated instance binding is silent, so the first call fails only on the missing
  // configuration set.
  M::deep_implementation_model model{};
  model.deep_model_body.deep_model_defaults = defaults();
  model.deep_model_body.deep_model_system = system_of({regular("G", block_type::Gain)});
  Configuration::set_no_warnings();
  EXPECT_EQ(error_of([&] { X::make_explicit_model_body(false, interfaces(), model); }),
            X::explicit_message("configuration set section not found"));
  // A second bindings element makes G itself faulty. The error then names the block's defaults
  // slot instead, so blocks are checked before the configuration set is sought.
  model.deep_model_body.deep_model_system.deep_system_blocks[0].deep_block_body.push_back(
      M::Deep_block_bindings{D::complete_block_items()});
  EXPECT_EQ(error_of([&] { X::make_explicit_model_body(false, interfaces(), model); }),
            X::explicit_message("defaults body_element"));
}

TEST_F(ExplicitSystems, TheActiveConfigurationSet) {
  // Every set shares the file name "configSetInfo.xml" and is told apart by its number: A is 3, B
  // is 1.
  const auto set = [](const std::string& name, std::int64_t number) {
    return M::deep_model_configuration{Ast_types::Mdl_name{name}, {"configSetInfo.xml", number}, {}, {}};
  };
  const auto naming = [](const std::string& text, std::int64_t number) -> Mdl_ast::model_set_configuration_option {
    return Mdl_ast::configuration_set{Mdl_ast::Simulink{}, {}, Ident::ident{"ActiveConfigurationSet"}, {text, number}};
  };
  const M::deep_model_configurations sets = {set("A", 3), set("B", 1)};
  // For both values of the first argument: with no option the first set, A, is chosen; the option
  // (configSetInfo.xml, 1) picks B; and a mismatch in either the file or the number is an error.
  for (const bool library : {false, true}) {
    EXPECT_EQ(X::find_active_configuration(library, sets, std::nullopt), sets[0]);
    EXPECT_EQ(X::find_active_configuration(library, sets, naming("configSetInfo.xml", 1)), sets[1]);
    // Both halves of the identifier must match.
    EXPECT_EQ(error_of([&] { X::find_active_configuration(library, sets, naming("other.xml", 1)); }),
              X::explicit_message("configuration set section other.xml with number 1 not found."));
    EXPECT_EQ(error_of([&] { X::find_active_configuration(library, sets, naming("configSetInfo.xml", 2)); }),
              X::explicit_message("configuration set section configSetInfo.xml with number 2 not found."));
  }
  // With no sets, the false case raises an error, while the true case returns std::nullopt and
  // only writes a warning. The empty err between the two shows that nothing earlier in this test
  // wrote to it.
  EXPECT_EQ(error_of([] { X::find_active_configuration(false, {}, std::nullopt); }),
            X::explicit_message("configuration set section not found"));
  EXPECT_EQ(err, "");
  EXPECT_EQ(X::find_active_configuration(true, {}, std::nullopt), std::nullopt);
  EXPECT_EQ(err, "quillon warning: during explicit phase, configuration set section not found\n");
}

// The text of each binding of a table, "name=value", in the table's order.
std::vector<std::string> texts(const IE::explicit_binding_table& table) {
  // Follows the order of Hash_table::values. std::get throws unless every bound value is a
  // Deep_string, as every value built with bound is.
  std::vector<std::string> r;
  for (const DB::deep_binding& b : Hash_table::values(*table))
    r.push_back(b.bound_ident.name + "=" + std::get<DB::Deep_string>(b.bound_value).text);
  return r;
}
DB::deep_binding bound(const std::string& name, const std::string& text) {
  return DB::deep_binding{Ident::ident{name}, DB::Deep_string{text}};
}
std::string type_warning(const std::string& name) {
  return "quillon warning:\n  during explicit phase,\n  the type specification for block \"" + name +
         "\" was not found,\nhence the block was replaced by an empty super block;\nconsider adding a -I option to "
         "access \"" + name + "\" block interface.\n";
}

// Gain's entry lists only the parameter Gain. The fallback entry, a sub-system keyed by
// X::fallback_block_type(), lists only Kept. The defaults hold two entries for Gain and one for
// Reference.
TEST_F(ExplicitSystems, ParameterDefaultsAndInterfaceEntries) {
  // Gain lists Gain as a parameter, the fallback entry lists Kept.
  IF::explicit_interface interface{"1", Ident::ident{"test"}, "test.mdl", {}};
  IF::explicit_interface_block gain{IF::explicit_interface_block_desc::Ebi_primitive, {}, {}};
  gain.ebi_parameters.add(Ident::ident{"Gain"}, {});
  interface.ei_table.add(BE::Explicit_block_regular_type{block_type::Gain}, gain);
  IF::explicit_interface_block fallback{IF::explicit_interface_block_desc::Ebi_sub_system, {}, {}};
  fallback.ebi_parameters.add(Ident::ident{"Kept"}, {});
  interface.ei_table.add(X::fallback_block_type(), fallback);
  const IF::explicit_interfaces loaded{interface};
  DB::deep_model_defaults d = D::defaults();
  d.deep_model_block_parameter_defaults = {{block_type::Gain, {bound("Gain", "1"), bound("Saturate", "off")}},
                                           {block_type::Gain, {bound("Second", "x")}},
                                           {block_type::Reference, {bound("Inherited", "y")}}};

  // The block's own Gain wins; only the first entry for Gain counts.
  const M::deep_block g = regular("G", block_type::Gain);
  // Gain=2 from the block replaces the default Gain=1 among the parameters. Saturate=off is not a
  // listed parameter, so it goes to the others. Second=x, from the later Gain entry, appears in
  // neither list.
  auto [parameters, others] = X::separate_deep_bindings(loaded, d, g, {bound("Gain", "2")});
  EXPECT_EQ(texts(parameters), std::vector<std::string>{"Gain=2"});
  EXPECT_EQ(texts(others), std::vector<std::string>{"Saturate=off"});
  EXPECT_EQ(err, "");

  // A library link inherits nothing and draws no defaults warning; an undescribed one is separated
  // against the fallback entry.
  const M::deep_block link{Ast_types::Mdl_name{"L"}, std::nullopt, {},
                           M::Deep_block_reference{{Ast_types::Mdl_name{"Lookup"}, Ast_types::Mdl_path{"lib/Lookup"}}}};
  // Kept is listed by the fallback entry and lands in the parameters; Table is not and lands in
  // the others.
  std::tie(parameters, others) = X::separate_deep_bindings(loaded, d, link, {bound("Table", "t"), bound("Kept", "k")});
  EXPECT_EQ(texts(parameters), std::vector<std::string>{"Kept=k"});
  EXPECT_EQ(texts(others), std::vector<std::string>{"Table=t"});
  EXPECT_EQ(err, type_warning("Lookup, lib/Lookup"));
  err.clear();

  // No defaults entry for the type: a warning, then the lookup's.
  const M::deep_block scope = regular("S", block_type::Scope);
  // Scope has no defaults entry and no interface entry. It draws the defaults warning, then the
  // type warning, and Kept is still separated against the fallback entry.
  std::tie(parameters, others) = X::separate_deep_bindings(loaded, d, scope, {bound("Kept", "k")});
  EXPECT_EQ(texts(parameters), std::vector<std::string>{"Kept=k"});
  EXPECT_EQ(err, "quillon warning:\n  during explicit phase, defaults for block type Scope was not found in model\n" +
                     type_warning("Scope"));
  err.clear();

  // Without the fallback entry the lookup cannot go on.
  interface.ei_table = {};
  const IF::explicit_interfaces without{interface};
  // The type warning for Scope is written first, then the lookup raises an error naming the
  // fallback type.
  EXPECT_EQ(error_of([&] { X::find_explicit_interface_block(without, X::explicit_block_type(scope)); }),
            X::explicit_message("no loaded interface describes the fallback block type \"QuillonUnknown, "
                                "quillon/genr_block/genr_not_yet_translated\""));
  EXPECT_EQ(err, type_warning("Scope"));
}

TEST_F(ExplicitSystems, MatDataAndStateflowItemsAreReversedAgain) {
  // Both a missing and an empty matdata list yield std::nullopt.
  EXPECT_EQ(X::explicit_model_matdatas_option(std::nullopt), std::nullopt);
  EXPECT_EQ(X::explicit_model_matdatas_option(M::deep_model_matdatas{}), std::nullopt);
  const auto section = [](const std::string& tag) {
    return M::Deep_matdata_section{{Mdl_ast::matdata_record{Ident::ident{tag}, Ast_types::mdl_text_of_string("d")}}};
  };
  // Sections given as b then a come out as a then b.
  const auto matdatas = X::explicit_model_matdatas_option(M::deep_model_matdatas{section("b"), section("a")});
  ASSERT_TRUE(matdatas.has_value());
  ASSERT_EQ(matdatas->size(), 2U);
  EXPECT_EQ((*matdatas)[0].item, section("a").items);
  EXPECT_EQ((*matdatas)[1].item, section("b").items);

  EXPECT_EQ(X::explicit_stateflow_option(std::nullopt), std::nullopt);
  const auto instance = [](std::int64_t id) -> Mdl_stateflow_deep_ast::deep_stateflow_section_item {
    return Mdl_stateflow_deep_ast::Deep_stateflow_section_instance{{id, Ast_types::Mdl_name{"i"}, 1, 2}};
  };
  // Stateflow instances given as 3, 2, 1 come out as 1, 2, 3.
  const auto stateflow =
      X::explicit_stateflow_option(M::deep_model_stateflow{{instance(3), instance(2), instance(1)}});
  ASSERT_TRUE(stateflow.has_value());
  EXPECT_EQ(stateflow->items, (Mdl_stateflow_deep_ast::deep_stateflow_section_items{instance(1), instance(2), instance(3)}));
}

}  // namespace
}  // namespace quillon::test::explicit_pass1_systems_test
