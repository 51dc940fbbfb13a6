// The model tree and the parsing tree: constructor numbers, structural equality, and the shapes
// that the readers build for the edge cases of the format.
#include "mdl_file_format/parsing/mdl_ast.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "mdl_file_format/parsing/mdl_ast_functions.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast.hpp"

namespace quillon::test::mdl_ast_test {
namespace {
using namespace quillon::Mdl_ast;
namespace F = Mdl_ast_functions;

// Shorthand that turns a C string into an mdl_name, so the names in the cases below stay short.
Ast_types::mdl_name name(const char* s) { return Ast_types::mdl_name_of_string(s); }

// Constant constructors and constructors with payload are numbered apart.
TEST(MdlAst, PortValueNumbers) {
  // Each port value with its expected constructor number. The four constant constructors count 0
  // to 3, and the three that carry a port number count again from 0, so Port_number gets 0 though
  // its variant index is 4.
  const std::pair<port_value, std::size_t> cases[] = {
      {Port_trigger{}, 0}, {Port_enable{}, 1}, {Port_state{}, 2}, {Port_ifaction{}, 3},
      {Port_number{Ast_types::mdl_port_number_of_int(1)}, 0},
      {Port_lconn{Ast_types::mdl_port_number_of_int(2)}, 1},
      {Port_rconn{Ast_types::mdl_port_number_of_int(2)}, 2},
  };
  // Listed in declaration order, which the variant's index follows.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The variant index runs 0 to 6 over the whole list, unlike the constructor number checked
    // beside it.
    EXPECT_EQ(cases[i].first.index(), i);
    EXPECT_EQ(describe::constructor_number(cases[i].first), cases[i].second) << i;
  }
  // Ui carries an identifier and is numbered among the constructors with payload, hence 0; Rtw is
  // a constant and gets 2 from the count of constants alone.
  EXPECT_EQ(describe::constructor_number(vendor_ident{Ui{F::make_ident("Foo")}}), 0u);
  EXPECT_EQ(describe::constructor_number(vendor_ident{Rtw{}}), 2u);
  // Array_type carries the raw text of the type and is numbered 0 among the payload constructors
  // of array_type.
  EXPECT_EQ(describe::constructor_number(array_type{Array_type{"struct"}}), 0u);
  // The custom type carries a name and is numbered among the payload constructors, while the
  // string type is the constant numbered 9.
  EXPECT_EQ(describe::constructor_number(custom_property_type{Custom_property_type_custom{name("T")}}), 0u);
  EXPECT_EQ(describe::constructor_number(custom_property_type{Custom_property_type_string{}}), 9u);
}

// Types whose constructors all carry a payload are numbered by position.
TEST(MdlAst, NumberedConstructors) {
  // With 19 alternatives, Block_instance_data at index 18 is the last one; these expected indexes
  // move whenever an alternative is added or reordered.
  EXPECT_EQ(std::variant_size_v<block_item>, 19u);
  EXPECT_EQ(block_item{Block_system{}}.index(), 13u);
  EXPECT_EQ(block_item{Block_instance_data{}}.index(), 18u);
  // Mask items have 26 alternatives, and Mask_visibility_string is the last at 25.
  EXPECT_EQ(std::variant_size_v<block_mask_item>, 26u);
  EXPECT_EQ(block_mask_item{Mask_hide_contents{}}.index(), 7u);
  EXPECT_EQ(block_mask_item{Mask_visibility_string{}}.index(), 25u);
  // The model tree's Stateflow items have 13 alternatives, with Stateflow_dst last at 12.
  EXPECT_EQ(std::variant_size_v<stateflow_item>, 13u);
  EXPECT_EQ(stateflow_item{Stateflow_ssid_number{5}}.index(), 8u);
  EXPECT_EQ(stateflow_item{Stateflow_dst{}}.index(), 12u);
  // The parsing tree's Stateflow item has 23 alternatives against 13 in the model tree, and its
  // own dst is still last at 22.
  EXPECT_EQ(std::variant_size_v<Mdl_parsing_ast::mdl_stateflow_item>, 23u);
  EXPECT_EQ(Mdl_parsing_ast::mdl_stateflow_item{Mdl_parsing_ast::Mdl_stateflow_tree_node{}}.index(), 12u);
  EXPECT_EQ(Mdl_parsing_ast::mdl_stateflow_item{Mdl_parsing_ast::Mdl_stateflow_ssid_number{1}}.index(), 18u);
  EXPECT_EQ(Mdl_parsing_ast::mdl_stateflow_item{Mdl_parsing_ast::Mdl_stateflow_dst{}}.index(), 22u);
  // Section items of the parsing tree have 9 alternatives, with transitions last at 8.
  EXPECT_EQ(std::variant_size_v<Mdl_parsing_ast::mdl_stateflow_section_item>, 9u);
  EXPECT_EQ(Mdl_parsing_ast::mdl_stateflow_section_item{Mdl_parsing_ast::Mdl_stateflow_transition{}}.index(), 8u);
  // Plain enumerations convert to their position: MAT_File is the fourth enumerator and
  // Alignment_Bottom the third.
  EXPECT_EQ(static_cast<int>(workspace_data_source_type::MAT_File), 3);
  EXPECT_EQ(static_cast<int>(vertical_alignment::Alignment_Bottom), 2);
}

// Values keep their source text; an empty bracket is a vector, two rows a matrix.
TEST(MdlAst, ValuesAreComparedStructurally) {
  // Both of these are empty, yet they are different alternatives of model_value, so they never
  // compare equal.
  const model_value empty_vector = Value_vector{};
  const model_value empty_matrix = Value_matrix{};
  EXPECT_FALSE(empty_vector == empty_matrix);
  // A two-row matrix whose second row is empty; that empty row is part of the value.
  const model_value two_rows = Value_matrix{{Value_vector{{Int{"1"}}}, Value_vector{}}};
  EXPECT_TRUE(two_rows == (model_value{Value_matrix{{Value_vector{{Int{"1"}}}, Value_vector{}}}}));
  // Dropping the empty trailing row gives a different matrix.
  EXPECT_FALSE(two_rows == (model_value{Value_matrix{{Value_vector{{Int{"1"}}}}}}));
  // Comparison is on the constructor and the source text. The same text under Float and Int
  // differs, and "1.0" differs from "1" although both read as one.
  EXPECT_FALSE((simple_value{Float{"1.0"}}) == (simple_value{Int{"1.0"}}));
  EXPECT_FALSE((simple_value{Float{"1.0"}}) == (simple_value{Float{"1"}}));
  // A binding list may name one parameter twice; both stay, in order.
  const bindings twice = {F::make_binding(F::make_ident("Gain"), model_value{Value_simple{Int{"1"}}}),
                          F::make_binding(F::make_ident("Gain"), model_value{Value_simple{Int{"2"}}})};
  const model_value braced = Value_bindings{twice};
  // Value_bindings is held in a Box inside model_value and is read through ->; both Gain bindings
  // are kept, not merged.
  EXPECT_EQ(std::get<Box<Value_bindings>>(braced)->bindings.size(), 2u);
  // Swapping the two bindings gives a different value, so their order is part of equality.
  EXPECT_FALSE(braced == (model_value{Value_bindings{{twice[1], twice[0]}}}));
}

// a.b.c nests to the left; the outermost node holds the last component.
TEST(MdlAst, DottedNamesNestToTheLeft) {
  const configuration_longident a = F::make_configuration_longident("a");
  const configuration_longident ab = Configuration_ldot{a, F::make_ident("b")};
  const configuration_longident abc = Configuration_ldot{ab, F::make_ident("c")};
  // The outer node of a.b.c is boxed; its last is c and its prefix is the whole of a.b.
  const auto& outer = std::get<Box<Configuration_ldot>>(abc);
  EXPECT_TRUE(outer->last == F::make_ident("c"));
  EXPECT_TRUE(outer->prefix == ab);
  EXPECT_TRUE(std::get<Box<Configuration_ldot>>(outer->prefix)->prefix == a);
  // a.c has the same first and last components but lacks b, so it is not equal.
  EXPECT_FALSE(abc == (configuration_longident{Configuration_ldot{a, F::make_ident("c")}}));
}

// 1:2::3 nests to the right.
TEST(MdlAst, CompoundSidsNestToTheRight) {
  // rest is the "2::3" part: a child link numbered 2 that ends in the natural 3.
  const block_sid_compound rest = Sid_child{2, Sid_natural{3}};
  // The head Sid_ref{1, ...} supplies the "1:" part of 1:2::3.
  const block_sid sid = Sid_compound{Sid_ref{1, rest}};
  // Sid_compound holds its boxed head in sid.
  const auto& ref = std::get<Box<Sid_ref>>(std::get<Sid_compound>(sid).sid);
  EXPECT_EQ(ref->number, 1);
  EXPECT_EQ(std::get<Box<Sid_child>>(ref->rest)->number, 2);
  // The same numbers with Sid_child as the head give another SID, so the kind of each link is
  // compared, not just its numbers.
  EXPECT_FALSE(sid == (block_sid{Sid_compound{Sid_child{1, rest}}}));
  // The quoted form with the same text is a distinct constructor and is not equal to the compound
  // one.
  EXPECT_FALSE(sid == (block_sid{Sid_string{"1:2::3"}}));
}

// Branches hold further branches; an empty branch is representable.
TEST(MdlAst, LinesWithNestedBranches) {
  const line_connector dst{name("Out1"), Port_number{Ast_types::mdl_port_number_of_int(1)}};
  // A branch whose single target is the connector to Out1.
  const line_target inner = Line_target_branch{{Line_target_branch_target{Line_target_connector{dst}}}};
  // The line holds a source, a branch whose only item is the branch above, and a branch with no
  // items.
  const line l = Line{{Line_source{Line_source_connector{{name("Gain"), Port_trigger{}}}},
                       Line_target{Line_target_branch{{Line_target_branch_target{inner}}}},
                       Line_target{Line_target_branch{}}}};
  const auto& items = l.items;
  ASSERT_EQ(items.size(), 3u);
  // The target of a Line_target is a variant that holds a boxed branch in the branch case.
  const auto& second = std::get<Box<Line_target_branch>>(std::get<Line_target>(items[1]).target);
  EXPECT_TRUE(std::get<Line_target_branch_target>(second->items[0]).target == inner);
  // The third item's branch exists but holds nothing.
  EXPECT_TRUE(std::get<Box<Line_target_branch>>(std::get<Line_target>(items[2]).target)->items.empty());
}

// A subsystem block holds a whole system; sections nest in one another.
TEST(MdlAst, NestedSystemsAndSections) {
  // Only the name is set; the six other fields are empty.
  Mdl_ast::system inner{name("Inner"), {}, {}, {}, {}, {}, {}};
  // A SubSystem block whose Block_system item carries the inner system.
  const block sub = Block{{Block_type{Mdl_block_types::block_type::SubSystem}, Block_system{inner}}};
  const Mdl_ast::system outer{name("Root"), {10, 20, 300, 400}, {}, {sub}, {}, {}, {}};
  // A copy of inner that differs only in its name.
  Mdl_ast::system changed = inner;
  changed.system_name = name("Other");
  const Mdl_ast::system outer2{name("Root"), {10, 20, 300, 400}, {}, {Block{{
      Block_type{Mdl_block_types::block_type::SubSystem}, Block_system{changed}}}}, {}, {}, {}};
  // Equality reaches into the nested system, so the renamed inner system makes the outer systems
  // differ.
  EXPECT_FALSE(outer == outer2);
  EXPECT_TRUE(outer == (Mdl_ast::system{name("Root"), {10, 20, 300, 400}, {}, {sub}, {}, {}, {}}));

  // A Struct array of one element named a.
  const array_description sub_array{Struct{}, Int{"1"}, F::make_ident("p"), {Array_name{name("a")}}};
  const object_description object = {Object_array{sub_array}, Object_object{{Object_name{name("o")}}}};
  // A Cell array whose four items are a nested array, an object, a MATStruct holding an array, and
  // a Simulink config set with one RTW binding.
  const array_description array{Cell{}, Int{"2"}, F::make_ident("q"),
                                {Array_sub_array{sub_array}, Array_object{object},
                                 Array_matstruct{{Matstruct_array{sub_array}}},
                                 Array_vendor_configset{Simulink{}, {Vendor_vendor_binding{vendor_binding{
                                                                         Rtw{}, F::longident_config_set(), {}}}}}}};
  EXPECT_EQ(array.array_items.size(), 4u);
  // Array_sub_array is boxed, and the nested array compares equal to the one it was built from.
  EXPECT_TRUE(std::get<Box<Array_sub_array>>(array.array_items[0])->array == sub_array);
}

// Both trees share every type but the Stateflow section.
TEST(MdlAst, ParsingTreeSharesAllButStateflow) {
  // A MatData section whose record count says 3 while it holds only the one record r.
  const matdata_section matdata = Matdata_section{{3, {{F::make_ident("r"), Ast_types::mdl_text_of_string("d")}}}};
  // The parsed file pairs a name with an Implementation over the parsing tree's Stateflow section,
  // holding the MatData section and a machine of two id items.
  const Mdl_parsing_ast::simulink_file parsed{
      "m.mdl", Implementation<Mdl_parsing_ast::mdl_stateflow_section>{
                   {Implementation_matdata{matdata},
                    Implementation_stateflow<Mdl_parsing_ast::mdl_stateflow_section>{
                        Mdl_parsing_ast::Mdl_stateflow_section{{Mdl_parsing_ast::Mdl_stateflow_machine{
                            {Mdl_parsing_ast::Mdl_stateflow_id{1}, Mdl_parsing_ast::Mdl_stateflow_id{1}}}}}}}}};
  // The built file has the same shape but uses the model tree's Stateflow section, where the
  // machine is a record whose first field is 1.
  const simulink_file built{
      "m.mdl", Implementation<stateflow_section>{
                   {Implementation_matdata{matdata},
                    Implementation_stateflow<stateflow_section>{Stateflow_section{{Stateflow_section_machine{
                        stateflow_machine{1, {}, {}, {}, {}, {}}}}}}}}};
  // The second member of each file is a variant; its Implementation alternative holds the sections
  // in order.
  const auto& p = std::get<Implementation<Mdl_parsing_ast::mdl_stateflow_section>>(parsed.second).sections;
  const auto& b = std::get<Implementation<stateflow_section>>(built.second).sections;
  // The MatData section has the same type in both trees, so the two can be compared directly.
  EXPECT_TRUE(std::get<Implementation_matdata>(p[0]) == std::get<Implementation_matdata>(b[0]));
  // The count is kept as written and is not derived from the record list, which holds one record.
  EXPECT_EQ(std::get<Implementation_matdata>(b[0]).section.section.matdata_num_records, 3);
  EXPECT_EQ(std::get<Implementation_matdata>(b[0]).section.section.matdata_records.size(), 1u);
}

TEST(MdlAst, StateflowNodes) {
  // Three references: parent 5, a middle field of 0, and next 7.
  const Mdl_parsing_ast::stateflow_link_node link{5, 0, 7};
  EXPECT_EQ(link.link_node_parent_ref, 5);
  EXPECT_EQ(link.link_node_next_ref, 7);
  // Four references, the second of which is the first child.
  const Mdl_parsing_ast::stateflow_tree_node tree{2, 4, 0, 9};
  EXPECT_EQ(tree.tree_node_first_child_ref, 4);
  // Swapping the last two references gives a different node.
  EXPECT_FALSE(tree == (Mdl_parsing_ast::stateflow_tree_node{2, 4, 9, 0}));
  // A state holds sub-states of its own type.
  const stateflow_state leaf{3, {}, {}, {}, {}, {}, {}};
  // The parent's fifth field lists its sub-states, here the leaf, and its last field holds its
  // name item.
  const stateflow_state parent{2, {}, {}, {}, {leaf}, {}, {Stateflow_name{name("s")}}};
  EXPECT_TRUE(parent.stateflow_state_states.front() == leaf);
  EXPECT_TRUE(leaf.stateflow_state_states.empty());
}

}  // namespace
}  // namespace quillon::test::mdl_ast_test
