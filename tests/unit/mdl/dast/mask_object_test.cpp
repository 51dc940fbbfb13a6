// The mask reader's object front end: a "Simulink.Mask" object with its texts, its parameter array
// or single parameter object, the eight slots of a parameter, and every refusal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mask_test_support.hpp"
#include "mdl/dast/mdl_deep_mask.hpp"

namespace quillon::test::mask_object_test {
namespace {
namespace B = Mdl_basics_deep_ast;
namespace D = Mdl_deep_ast;
namespace A = Mdl_ast;
namespace M = Mdl_deep_mask;
using test::error_of;

using MaskObject = test::ConfigurationTest;

// Prefix of every deep-phase message expected in this file; the refusal cases add the module name
// to it, and a few messages follow it directly.
const std::string frame = "Deep phase: in Simulink file -, ";

Ast_types::mdl_text text(const std::string& s) { return Ast_types::mdl_text_of_string(s); }
Ast_types::mdl_name name(const std::string& s) { return Ast_types::mdl_name_of_string(s); }

// Wraps an identifier and a deep value as an object item, the shape that properties such as Type,
// Evaluate or Enabled take inside a mask object.
D::deep_object_item binding(const std::string& id, B::deep_value v) {
  return D::Deep_object_binding{B::deep_binding{Ident::ident{id}, std::move(v)}};
}
D::deep_object_item str(const std::string& id, const std::string& v) { return binding(id, B::Deep_string{v}); }

// The class name and property name are both optional, so the tests can build a mask object without
// a class, or a parameter object addressed only by its property name "Parameters".
D::deep_object_description object(std::optional<std::string> class_name, std::optional<std::string> prop,
                                  D::deep_object_items items) {
  std::optional<Ast_types::mdl_name> c;
  if (class_name) c = name(*class_name);
  std::optional<Ident::ident> p;
  if (prop) p = Ident::ident{*prop};
  return D::deep_object_description{{"x", 1}, c, p, std::move(items)};
}

// Copies the items into a deep_array_items container and then wraps them with the array type and
// the property name that the reader checks.
D::deep_array_description array(A::array_type type, const std::string& prop, std::vector<D::deep_array_item> items) {
  D::deep_array_items a;
  for (auto& i : items) a.push_back(std::move(i));
  return D::deep_array_description{std::move(type), std::move(a), Ident::ident{prop}};
}

// Gives the four items a parameter needs (name, type, Prompt "P", Value "v") and appends `more`
// after them. A second type or Visible passed in `more` therefore arrives after the first one and
// trips the "set twice" refusals.
D::deep_object_items parameter(const std::string& n, const std::string& type, D::deep_object_items more = {}) {
  D::deep_object_items items = {D::Deep_object_name{name(n)}, D::Deep_object_type{name(type)}, str("Prompt", "P"),
                                str("Value", "v")};
  items.insert(items.end(), more.begin(), more.end());
  return items;
}

// Only an array typed Simulink.MaskParameter and named Parameters is read as the parameter list; a
// Cell array with the same name is skipped, as shown at the end of the ranking test.
D::deep_object_item parameters_array(std::vector<D::deep_array_item> items) {
  return D::Deep_object_array{array(A::Array_type{"Simulink.MaskParameter"}, "Parameters", std::move(items))};
}

// An array item holding a Simulink.MaskParameter object with no property name of its own.
D::deep_array_item parameter_object(D::deep_object_items items) {
  return D::Deep_array_object{object("Simulink.MaskParameter", std::nullopt, std::move(items))};
}

TEST_F(MaskObject, TextsWithoutParameters) {
  const B::deep_mask mask =
      M::deep_mask_of_mask_object(object("Simulink.Mask", "MaskObject", {str("Type", "Gain"), str("Display", "disp('K')")}));
  // Type becomes the mask type and Display becomes the display source code. The second and third
  // slots, the parameters and the bindings all stay empty.
  const B::deep_mask expected{text("Gain"), std::nullopt, std::nullopt, B::Deep_source_code{text("disp('K')")}, {}, {}};
  EXPECT_EQ(mask, expected);
  // The first binding of a name is used; other items are ignored.
  const B::deep_mask first = M::deep_mask_of_object({str("Type", "A"), str("Type", "B"), D::Deep_object_name{name("n")}});
  EXPECT_EQ(first.deep_mask_type, text("A"));
}

TEST_F(MaskObject, PopupChoicesComeFromTypeOptionsOnlyForTheBareWord) {
  const auto options = D::Deep_object_array{array(
      A::Cell{}, "TypeOptions",
      {D::Deep_array_binding{{Ident::ident{"Cell"}, B::Deep_string{"one"}}},
       D::Deep_array_binding{{Ident::ident{"Cell"}, B::Deep_string{"2"}}}})};
  // With the bare word "popup", the choices are taken from the Cell bindings of TypeOptions. "2"
  // stays an Item_text here, whereas the same digit inside a popup(...) text becomes an Item_int.
  const M::loop_mask_parameter bare = M::find_loop_mask_parameter_in_deep_object_items(1, parameter("k", "popup", {options}));
  EXPECT_EQ(bare.loop_mask_parameter_style,
            (B::deep_mask_parameter_style{B::Deep_mask_parameter_popup{{B::Item_text{text("one")}, B::Item_text{text("2")}}}}));
  // A style that carries its own list wins, and TypeOptions is ignored: the choices are a and b,
  // not one and 2.
  const M::loop_mask_parameter own = M::find_loop_mask_parameter_in_deep_object_items(1, parameter("k", "popup(a|b)", {options}));
  EXPECT_EQ(own.loop_mask_parameter_style,
            (B::deep_mask_parameter_style{B::Deep_mask_parameter_popup{{B::Item_text{text("a")}, B::Item_text{text("b")}}}}));
}

TEST_F(MaskObject, ParametersFromTheArrayAreRankedByPosition) {
  // The first array item is no object: the first parameter gets rank 2 but is still parameter 1.
  const B::deep_mask mask = M::deep_mask_of_object(
      {str("Initialization", "y = @1 + &2;"),
       parameters_array({D::Deep_array_name{name("skip")}, parameter_object(parameter("a", "edit")),
                         parameter_object(parameter("", "checkbox", {binding("Evaluate", B::Deep_bool{false})}))})});
  // Two parameters come out because the name item at array position 1 yields none.
  ASSERT_EQ(mask.deep_mask_parameters.size(), 2u);
  EXPECT_EQ(mask.deep_mask_parameters[0].deep_mask_parameter_ident.name, "a");
  // The empty name is replaced by a placeholder numbered by its array position (3), not by its
  // parameter count (2).
  EXPECT_EQ(mask.deep_mask_parameters[1].deep_mask_parameter_ident.name, "m_a_s_k_3");
  // Evaluate given as the boolean false maps to Quote.
  EXPECT_EQ(mask.deep_mask_parameters[1].deep_mask_parameter_evaluation, B::deep_mask_parameter_evaluation::Quote);
  // References follow parameter order, not rank: @1 becomes a and &2 becomes the second parameter,
  // m_a_s_k_3.
  EXPECT_EQ(mask.deep_mask_initialisation, (B::deep_source_code{text("y = a + m_a_s_k_3;")}));
  // The object form adds no extra bindings here; the block-parameter form collects them.
  EXPECT_TRUE(mask.deep_mask_bindings.empty());
  // A single parameter object named "Parameters", whatever its class.
  const B::deep_mask single = M::deep_mask_of_object(
      {D::Deep_object_object{object(std::nullopt, "Parameters",
                                    parameter(" k ", "edit", {str("Enabled", "off"), str("Visible", "on"),
                                                              binding("Evaluate", B::Deep_string{"on"})}))}});
  // The name " k " is trimmed to k. Enabled "off" gives Disable, Visible "on" gives Visible, and
  // the string "on" for Evaluate gives Eval. Prompt and value come from the parameter helper.
  const B::deep_mask_parameters expected = {{Ident::ident{"k"}, B::Deep_mask_parameter_edit{}, text("P"),
                                             B::Deep_mask_parameter_value{text("v")},
                                             B::deep_mask_parameter_evaluation::Eval,
                                             B::deep_mask_parameter_enable::Disable,
                                             B::deep_mask_parameter_visible::Visible}};
  EXPECT_EQ(single.deep_mask_parameters, expected);
  // Arrays of another type or name, objects of another name, do not qualify.
  EXPECT_TRUE(M::deep_mask_of_object({D::Deep_object_array{array(A::Cell{}, "Parameters", {})},
                                      D::Deep_object_object{object(std::nullopt, "Other", parameter("a", "edit"))}})
                  .deep_mask_parameters.empty());
}

TEST_F(MaskObject, Refusals) {
  // Refusals raised by the mask module carry its name after the frame; the ident and boolean
  // refusals below use the bare frame or the "failure: " prefix instead.
  const std::string mask = frame + "Mdl_deep_mask, ";
  // Each case pairs a call expected to throw with the exact message that error_of must report.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[] { M::deep_mask_of_mask_object(object(std::nullopt, "MaskObject", {})); }, mask + "unknown mask object class name"},
      {[] { M::deep_mask_of_mask_object(object("Simulink.MaskParameter", "MaskObject", {})); },
       mask + "unknown mask object class name"},
      {[] { M::find_loop_mask_parameter_in_deep_object_items(1, {D::Deep_object_name{name("a")}, D::Deep_object_type{name("edit")}, str("Value", "1")}); },
       mask + "an incomplete mask parameter was found"},
      {[] { M::find_loop_mask_parameter_in_deep_object_items(1, parameter("a", "edit", {D::Deep_object_type{name("min")}})); },
       mask + "in mask parameter: ``Style'' set twice"},
      // The value is converted before the slot is checked.
      {[] { M::find_loop_mask_parameter_in_deep_object_items(1, parameter("a", "edit", {D::Deep_object_type{name("bad")}})); },
       mask + "deep_mask_parameter_style_of_string, while scanning mask style ``bad'', encountered 'b' where 'u' was expected"},
      {[] { M::find_loop_mask_parameter_in_deep_object_items(1, parameter("a", "edit", {str("Visible", "on"), str("Visible", "off")})); },
       mask + "in mask parameter: ``Visibility'' set twice"},
      {[] { M::find_loop_mask_parameter_in_deep_object_items(1, parameter("a.b", "edit")); },
       "failure: ``a.b'' is not a valid ident: scanf: bad input at char number 1: end of input not found"},
      {[] { M::find_loop_mask_parameter_in_deep_object_items(1, parameter("a", "edit", {binding("Evaluate", B::Deep_string{"yes"})})); },
       frame + "Wrong boolean for Property evaluate of a mask parameter: ``yes'' is not a boolean"},
      {[] { M::find_loop_mask_parameter_in_deep_object_items(1, parameter("a", "edit", {binding("Enabled", B::Deep_ident{Ident::ident{"on"}})})); },
       frame + "Wrong deep value for a ``Enable'' of a parameter was not a string"},
      {[] { M::deep_mask_of_object({binding("Type", B::Deep_ident{Ident::ident{"x"}})}); },
       frame + "Wrong deep value for a ``Type'' of a mask was not a string"},
      {[] {
         // A TypeOptions array item that is a name rather than a binding is refused.
         M::find_loop_mask_parameter_in_deep_object_items(
             1, parameter("a", "popup", {D::Deep_object_array{array(A::Cell{}, "TypeOptions", {D::Deep_array_name{name("x")}})}}));
       },
       mask + "invalid deep_array_item when reading popup style option"},
      {[] {
         // Only bindings named Cell are accepted as options; the refused ident is quoted with its
         // inner quote escaped.
         M::find_loop_mask_parameter_in_deep_object_items(
             1, parameter("a", "popup", {D::Deep_object_array{array(A::Cell{}, "TypeOptions", {D::Deep_array_binding{{Ident::ident{"C\"ell"}, B::Deep_string{"x"}}}})}}));
       },
       mask + "invalid binding ident when reading popup style option \"C\\\"ell\""},
      {[] {
         // A Cell binding whose value is an integer rather than a string is refused.
         M::find_loop_mask_parameter_in_deep_object_items(
             1, parameter("a", "popup", {D::Deep_object_array{array(A::Cell{}, "TypeOptions", {D::Deep_array_binding{{Ident::ident{"Cell"}, B::Deep_int{"1"}}}})}}));
       },
       mask + "invalid deep value when reading popup style option"},
  };
  // Streaming the expected message makes a failing case identify itself.
  for (const auto& [f, message] : cases) EXPECT_EQ(error_of(f), message) << message;
}

}  // namespace
}  // namespace quillon::test::mask_object_test
