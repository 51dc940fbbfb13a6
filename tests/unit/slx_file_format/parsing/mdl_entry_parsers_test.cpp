// Tests of the parameter text parsers: values and failures of each mode, the traces written only
// in debug mode, the name of the lexing buffer that errors carry, and the parameter classes.
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/errors.hpp"
#include "configuration/say.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"

namespace quillon {
namespace {

namespace A = Mdl_ast;
namespace E = Mdl_entry_parsers;

class EntryParsers : public test::ConfigurationTest {};

A::model_value simple(A::simple_value v) { return A::Value_simple{std::move(v)}; }
A::model_value string_value(const std::string& s) { return simple(A::String{s}); }

// The message of the Say::Error that `f` raises ("no error" when none).
template <class F>
std::string fatal_message(F&& f) {
  try {
    f();
  } catch (const Say::Error& e) {
    return e.message();
  }
  return "no error";
}

TEST_F(EntryParsers, UnfailingModelValues) {
  const A::model_value matrix = Box<A::Value_matrix>(A::Value_matrix{{
      A::Value_vector{{A::Int{"1"}, A::Int{"2"}}},
      A::Value_vector{{A::Int{"3"}, A::Int{"4"}}},
  }});
  const std::pair<std::string, A::model_value> cases[] = {
      {"[1 2;3 4]", matrix},
      {"abc def", string_value("abc def")},   // not a value: the text, blanks kept
      {"", string_value("")},
      {"\"C:\\Users\"", string_value("\"C:\\Users\"")},  // an illegal escape is no error here
      {"3.5", simple(A::Float{"3.5"})},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(E::slx_model_value_parser(text), expected) << text;
}

TEST_F(EntryParsers, SlxSimpleValuesReduceOtherShapesToTheText) {
  EXPECT_EQ(E::slx_simple_value_parser("[1 2]"), A::simple_value{A::String{"[1 2]"}});
  EXPECT_EQ(E::slx_simple_value_parser("3"), A::simple_value{A::Int{"3"}});
  EXPECT_EQ(E::slx_simple_value_parser("a b"), A::simple_value{A::String{"a b"}});
}

TEST_F(EntryParsers, DirectMode) {
  EXPECT_EQ(E::position_parser("[0, 0, 400, 300]"), (std::vector<std::int64_t>{0, 0, 400, 300}));
  EXPECT_EQ(fatal_message([] { E::position_parser("[1, 2"); }), "parser \"position\" called with input \"[1, 2\" failed");
  const A::block_sid compound =
      A::Sid_compound{Box<A::Sid_ref>(A::Sid_ref{12, Box<A::Sid_child>(A::Sid_child{3, A::Sid_natural{4}})})};
  EXPECT_EQ(E::block_sid_value_parser("12:3::4"), compound);
  EXPECT_EQ(E::block_sid_value_parser("\"a\""), A::block_sid{A::Sid_string{"a"}});
  EXPECT_EQ(E::simple_value_parser("on"), A::simple_value{A::Bool{"on"}});
  EXPECT_EQ(fatal_message([] { E::simple_value_parser("1 2"); }),
            "parser \"simple_value\" called with input \"1 2\" failed");
}

TEST_F(EntryParsers, QuotedMode) {
  EXPECT_EQ(E::line_type_parser("Connection"), A::line_type::Connection);
  EXPECT_EQ(E::connection_type_parser("SRC_DEST"), A::connection_type::Src_dest);
  // The literal escapes a double quote and a backslash; the lexer gives them back.
  for (const std::string text : {"a\"b", "C:\\Users\\x", "", "caf\xc3\xa9"})
    EXPECT_EQ(E::string_simple_value_parser(text), A::simple_value{A::String{text}}) << text;
  // The message names the literal: the input is quoted twice.
  EXPECT_EQ(fatal_message([] { E::string_parser("position", Mdl_parser::position_entry, "x"); }),
            "parser \"position\" called with input \"\\\"x\\\"\" failed");
}

TEST_F(EntryParsers, LexerErrorsPassAndNameTheParserAndText) {
  // A control byte is written \001, which the lexer refuses.
  try {
    E::string_simple_value_parser("a\x01");
    ADD_FAILURE() << "no lexer error";
  } catch (const Mdl_lexer::Error& e) {
    EXPECT_TRUE(std::holds_alternative<Mdl_lexer::Illegal_escape>(e.kind));
    EXPECT_EQ(*e.start.pos_fname, "parser \"string_simple_value\" with input \"\\\"a\\\\001\\\"\"");
  }
  EXPECT_THROW(E::position_parser("[1, $]"), Mdl_lexer::Error);
  EXPECT_THROW(E::line_type_parser("a\x02"), Mdl_lexer::Error);
}

TEST_F(EntryParsers, SemanticErrorsAndNestingPassInEveryMode) {
  try {
    E::line_type_parser("Foo");
    ADD_FAILURE() << "no parse error";
  } catch (const Mdl_parse_error::Error& e) {
    EXPECT_EQ(e.kind, Mdl_parse_error::error{Mdl_parse_error::Unknown_line_type{"Foo"}});
    EXPECT_EQ(*e.location.loc_start.pos_fname, "parser \"line_type\" with input \"\\\"Foo\\\"\"");
  }
  // The nesting limit of the grammar is its own failure, not a syntax error.
  std::string deep_sid;
  for (int i = 0; i < 1001; ++i) deep_sid += "1:";
  deep_sid += "1";
  EXPECT_THROW(E::block_sid_value_parser(deep_sid), Failure);
  // A model value has one level of brackets: a second one is a syntax error, long before the limit.
  const std::string brackets = std::string(1001, '[') + "1" + std::string(1001, ']');
  EXPECT_EQ(E::slx_model_value_parser(brackets), string_value(brackets));
}

TEST_F(EntryParsers, NoTraceWithoutDebug) {
  E::position_parser("[1, 2]");
  E::simple_value_parser("1");
  E::slx_simple_value_parser("x y");
  E::slx_model_value_parser("[1 2]");
  E::string_simple_value_parser("x");
  EXPECT_EQ(err, "");
}

TEST_F(EntryParsers, DebugTraces) {
  Configuration::set_debug();
  E::line_type_parser("Connection");
  EXPECT_EQ(err, "quillon debug: trying to use parser \"line_type\" with \"\\\"Connection\\\"\"\n");
  err.clear();
  E::simple_value_parser("7");
  EXPECT_EQ(err,
            "quillon debug: trying to use parser \"simple_value\" with \"7\"\n"
            "quillon debug: simple_value_parser returns Mdl_ast.Int \"7\"\n");
  err.clear();
  E::slx_model_value_parser("[]");
  EXPECT_EQ(err,
            "quillon debug: trying to use parser \"slx_model_value\" with \"[]\"\n"
            "quillon debug: parser \"slx_model_value\" succeed with Mdl_ast.Value_vector []\n");
  err.clear();
  E::slx_simple_value_parser("a b");
  EXPECT_EQ(err,
            "quillon debug: trying to use parser \"slx_model_value\" with \"a b\"\n"
            "quillon debug: parser \"slx_model_value\" called with input \"a b\" failed\n"
            "quillon debug: slx_simple_value_parser \"a b\" -> Mdl_ast.String \"a b\"\n");
}

TEST_F(EntryParsers, TheTableExposesNamesAndEntries) {
  EXPECT_STREQ(E::position_parser.name, "position");
  EXPECT_EQ(E::position_parser.grammar_entry, &Mdl_parser::position_entry);
  EXPECT_STREQ(E::slx_simple_value_parser.name, "slx_model_value");
  EXPECT_EQ(E::slx_simple_value_parser.grammar_entry, &Mdl_parser::slx_model_value_entry);
  // A caller may run the same mode itself with the parser's name and entry.
  const auto p = E::custom_property_type_parser;
  EXPECT_EQ(E::string_parser(p.name, p.grammar_entry, "uint8"), p("uint8"));
}

TEST_F(EntryParsers, ParameterClasses) {
  using C = Xml_explicit_ast::parameter_class;
  const std::pair<std::string, C> known[] = {
      {"char", C::Char}, {"double", C::Double}, {"int32", C::Int32}, {"uint32", C::Uint32}, {"logical", C::Logical}};
  for (const auto& [text, value] : known) EXPECT_EQ(E::parameter_class_of_string(text), value) << text;
  for (const std::string text : {"Double", "INT32", "single", ""}) {
    try {
      E::parameter_class_of_string(text);
      ADD_FAILURE() << text;
    } catch (const Failure& e) {
      EXPECT_EQ(e.message(), "unknown parameter class: \"" + text + "\"");
    }
  }
}

}  // namespace
}  // namespace quillon
