// Tests of the shared conversion operations: classified and unclassified values, the parsed-name
// tables in both modes, block SID texts, the debug lines and the message operations.
#include "slx_file_format/explicit/xml_translating_basics.hpp"

#include <gtest/gtest.h>

#include "../../configuration/configuration_fixture.hpp"
#include "translating_test_support.hpp"

namespace quillon::test::translating_basics_test {
namespace {

namespace B = Xml_translating_basics;
namespace A = Mdl_ast;
using test::classified;
using test::ddv;
using C = Xml_explicit_ast::parameter_class;

class TranslatingBasics : public test::ConfigurationTest {};

std::string converted(bool property_mode, const Xml_explicit_ast::explicit_binding& b) {
  // The value is printed to text, so each row compares against one readable string.
  return test::show(Mdl_ast_print::print_model_value, B::binding(property_mode, b).bound_value);
}

TEST_F(TranslatingBasics, BindingValues) {
  struct row {
    bool property_mode;
    Xml_explicit_ast::explicit_binding binding;
    std::string expected;
  };
  // Classified values follow their class even with property_mode false. Unclassified Position is
  // parsed only in property mode, and its name is case-sensitive. A Mode value that fails to parse
  // falls back to a string.
  const row rows[] = {
      {true, classified("X", C::Char, "1"), "Mdl_ast.Value_simple (Mdl_ast.String \"1\")"},
      {true, classified("X", C::Double, "1"), "Mdl_ast.Value_simple (Mdl_ast.Int \"1\")"},
      {false, classified("X", C::Logical, "on"), "Mdl_ast.Value_simple (Mdl_ast.Bool \"on\")"},
      {true, ddv("Position", "[1, 2]"), "Mdl_ast.Value_vector [ Mdl_ast.Int \"1\"; Mdl_ast.Int \"2\"; ]"},
      {false, ddv("Position", "[1, 2, 3, 4]"), "Mdl_ast.Value_simple (Mdl_ast.String \"[1, 2, 3, 4]\")"},
      {true, ddv("position", "[1, 2, 3, 4]"), "Mdl_ast.Value_simple (Mdl_ast.String \"[1, 2, 3, 4]\")"},
      {true, ddv("LimitOutput", "on"), "Mdl_ast.Value_simple (Mdl_ast.Bool \"on\")"},
      {true, ddv("Mode", "a b"), "Mdl_ast.Value_simple (Mdl_ast.String \"a b\")"},  // does not parse
      {true, ddv("Mode", "2"), "Mdl_ast.Value_simple (Mdl_ast.Int \"2\")"},
      {true, ddv("Other", "2"), "Mdl_ast.Value_simple (Mdl_ast.String \"2\")"},
  };
  for (const row& r : rows) EXPECT_EQ(converted(r.property_mode, r.binding), r.expected) << r.binding.bound_ident.name;
  const A::model_value position = A::Value_vector{{A::Int{"1"}, A::Int{"2"}, A::Int{"3"}, A::Int{"4"}}};
  // The four-number Position is compared as a structure, as a four-Int vector.
  EXPECT_EQ(B::binding(true, ddv("Position", "[1, 2, 3, 4]")).bound_value, position);
  // None of the conversions above may warn.
  EXPECT_EQ(err, "");
}

TEST_F(TranslatingBasics, NameTables) {
  // The name tables are case-sensitive, and an empty name is in neither table.
  EXPECT_TRUE(B::is_parsed_property("ZOrder"));
  EXPECT_TRUE(B::is_parsed_parameter("ZeroCross"));
  EXPECT_FALSE(B::is_parsed_property("Mode"));
  EXPECT_FALSE(B::is_parsed_property(""));
  EXPECT_FALSE(B::is_parsed_parameter("mode"));
  EXPECT_EQ(B::parsed_property_of_string("LimitOutput"), B::parsed_property::LimitOutput);
  // Position, though parsed in property mode, is not a parsed parameter, and the lookup throws
  // Not_found.
  EXPECT_THROW(B::parsed_parameter_of_string("Position"), Not_found);
}

TEST_F(TranslatingBasics, BlockSidTexts) {
  const A::block_sid compound =
      A::Sid_compound{Box<A::Sid_ref>(A::Sid_ref{12, Box<A::Sid_child>(A::Sid_child{3, A::Sid_natural{4}})})};
  // Sid_ref 12 holding Sid_child 3 holding natural 4 prints as 12:3::4. A Sid_string prints
  // verbatim.
  EXPECT_EQ(B::string_of_block_sid(compound), "12:3::4");
  EXPECT_EQ(B::string_of_block_sid(A::Sid_string{"1:2"}), "1:2");
  EXPECT_EQ(B::model_value_of_block_ssid(A::Sid_compound{A::Sid_natural{7}}),
            A::model_value{A::Value_simple{A::String{"7"}}});
}

TEST_F(TranslatingBasics, DebugLinesInOrder) {
  Configuration::set_debug();
  B::binding(true, ddv("Position", "[1, 2, 3, 4]"));
  const std::string lines = test::one_line(err);
  // The debug lines must appear in this order: making the binding, choosing the mode, the
  // unclassified text, then the parser attempt.
  const std::size_t making = lines.find("quillon debug: making binding for Position\n");
  const std::size_t mode = lines.find("quillon debug: use mode property for parsed Position\n");
  const std::size_t unclassified = lines.find(
      "quillon debug: Xml_translating_basics: model_value_of_optional_classified: unclassified text \"[1, 2, 3, 4]\"\n");
  const std::size_t parser = lines.find("quillon debug: trying to use parser \"slx_model_value\"");
  ASSERT_NE(making, std::string::npos) << err;
  ASSERT_NE(mode, std::string::npos) << err;
  ASSERT_NE(unclassified, std::string::npos) << err;
  EXPECT_LT(making, mode);
  EXPECT_LT(mode, unclassified);
  EXPECT_LT(unclassified, parser);
  err.clear();
  // An unknown name is ignored in non-property mode. In property mode it is still reported, as an
  // unknown property.
  B::binding(false, ddv("Foo", "x"));
  B::binding(true, ddv("Foo", "x"));
  EXPECT_EQ(err,
            "quillon debug: making binding for Foo\nquillon debug: use mode ignore for Foo\n"
            "quillon debug: making binding for Foo\nquillon debug: use mode property for unknown Foo\n");
}

TEST_F(TranslatingBasics, Messages) {
  B::warning("Ctx", "w");
  B::not_yet_warning("Ctx", "thing");
  // not_yet_warning inserts "not yet:" after the context.
  EXPECT_EQ(err, "quillon warning: Ctx: w\nquillon warning: Ctx: not yet: thing\n");
  err.clear();
  Configuration::set_no_warnings();
  B::warning("Ctx", "w");
  B::not_yet_warning("Ctx", "thing");
  EXPECT_EQ(err, "");
  // fatal_error raises a Say.Error, while not_yet raises a Failure.
  EXPECT_EQ(test::raised([] { B::fatal_error("Ctx", "boom"); }), "Say.Error: Ctx: boom");
  EXPECT_EQ(test::raised([] { B::not_yet("Ctx", "thing"); }), "Failure: Ctx: not yet: thing");
  // With debug off, fdebug must not call its printer.
  B::fdebug("Ctx", [](Format::formatter&) { ADD_FAILURE() << "printer called outside debug mode"; });
}

}  // namespace
}  // namespace quillon::test::translating_basics_test
