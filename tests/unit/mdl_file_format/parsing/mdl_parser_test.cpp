// Tests of the .mdl grammar: the value entry points on single texts, whole files, and every kind
// of parse error with its message and span.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/format.hpp"
#include "basics/location.hpp"
#include "basics/unatural.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"
#include "mdl_file_format/parsing/mdl_parse_error.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"

namespace quillon::test::mdl_parser_test {
namespace {

namespace A = Mdl_ast;
namespace P = Mdl_parsing_ast;
namespace F = Mdl_ast_functions;

// Runs one entry point on text read from a buffer named v.mdl and returns what the entry produces.
template <class Entry>
auto on(Entry entry, const std::string& text) {
  Mdl_lexer::lexbuf buf(text, "v.mdl");
  return entry(buf);
}

std::string message_of(const Mdl_parse_error::Error& e) {
  // The text that the error kind prints as.
  return Format::asprintf("%a", Mdl_parse_error::report_error, e.kind);
}
std::string span_of(const Mdl_parse_error::Error& e) {
  // The span prints as "line L, characters A-B" when it stays on one line, or as both ends with
  // their lines when it crosses lines.
  return Format::asprintf("%a", Location::print_token_location, e.location);
}

// The message and span of the parse error that reading `text` with `entry` raises.
template <class Entry>
std::pair<std::string, std::string> parse_error(Entry entry, const std::string& text) {
  // Only Mdl_parse_error::Error is caught; any other exception, such as the Failure checked
  // further down, passes through to the test.
  try {
    on(entry, text);
  } catch (const Mdl_parse_error::Error& e) {
    return {message_of(e), span_of(e)};
  }
  // A text that parses gives "no error" and an empty span, so the mismatch shows in the test
  // output.
  return {"no error", ""};
}

A::simple_value ident_value(const std::string& s) { return A::Ident{F::make_ident(s)}; }
A::simple_value int_value(const std::string& s) { return A::Int{s}; }
// Values keep their source text, so "1" becomes the Int with text 1.
A::model_value vector_of(std::vector<std::string> ints) {
  A::simple_values v;
  for (auto& i : ints) v.push_back(A::Int{i});
  return A::Value_vector{v};
}

// The fixture's err member collects the debug output that is read below.
class Parser : public test::ConfigurationTest {};

// ---- Value entry points ------------------------------------------------------------------------

TEST_F(Parser, PositionsLocationsAndNaturals) {
  // Commas between numbers are optional, and "2 -3" gives two numbers because -3 is a single INT
  // token.
  EXPECT_EQ(on(Mdl_parser::position_entry, "[1, 2 -3]"), (std::vector<std::int64_t>{1, 2, -3}));
  EXPECT_EQ(on(Mdl_parser::position_entry, "[]"), (std::vector<std::int64_t>{}));
  // Underscores in numbers are dropped, so 1_0 is 10.
  EXPECT_EQ(on(Mdl_parser::location_entry, "[0 -5,1_0]"), (std::vector<std::int64_t>{0, -5, 10}));
  // Empty text gives no naturals.
  EXPECT_EQ(on(Mdl_parser::naturals_entry, ""), A::naturals{});
  // A trailing comma is allowed.
  EXPECT_EQ(on(Mdl_parser::naturals_entry, "1, 2 3,"),
            (A::naturals{Unatural::of_int(1), Unatural::of_int(2), Unatural::of_int(3)}));
  EXPECT_EQ(on(Mdl_parser::natural_vector_entry, "[1_000]"), A::naturals{Unatural::of_int(1000)});
}

TEST_F(Parser, SimpleAndModelValues) {
  // A boolean keeps its text.
  EXPECT_EQ(on(Mdl_parser::simple_value_entry, "on"), A::simple_value(A::Bool{"on"}));
  EXPECT_EQ(on(Mdl_parser::simple_value_entry, "1.0"), A::simple_value(A::Float{"1.0"}));
  EXPECT_EQ(on(Mdl_parser::simple_value_entry, "\"s\""), A::simple_value(A::String{"s"}));
  EXPECT_EQ(on(Mdl_parser::simple_value_entry, "x"), ident_value("x"));
  // The keyword Array is read as an identifier here.
  EXPECT_EQ(on(Mdl_parser::simple_value_entry, "Array"), ident_value("Array"));
  // A single value is wrapped in Value_simple.
  EXPECT_EQ(on(Mdl_parser::slx_model_value_entry, "12"), A::model_value(A::Value_simple{int_value("12")}));
  // A semicolon splits rows and makes a matrix.
  EXPECT_EQ(on(Mdl_parser::slx_model_value_entry, "[1 2;3 4]"),
            A::model_value(A::Value_matrix{{vector_of({"1", "2"}), vector_of({"3", "4"})}}));
  // Without a semicolon the bracket is a vector, not a matrix of one row.
  EXPECT_EQ(on(Mdl_parser::slx_model_value_entry, "[1,2,3]"), vector_of({"1", "2", "3"}));
  EXPECT_EQ(on(Mdl_parser::slx_model_value_entry, "[]"), vector_of({}));
  // A trailing semicolon adds an empty second row.
  EXPECT_EQ(on(Mdl_parser::slx_model_value_entry, "[1;]"), A::model_value(A::Value_matrix{{vector_of({"1"}), vector_of({})}}));
  // A bare identifier is not a model value of an attribute.
  EXPECT_EQ(parse_error(Mdl_parser::slx_model_value_entry, "foo"),
            std::make_pair(std::string("invalid file format"), std::string("line 1, characters 0-3")));
}

TEST_F(Parser, EnumerationsFromStrings) {
  EXPECT_EQ(on(Mdl_parser::block_type_value_entry, "Gain"), Mdl_block_types::block_type::Gain);
  // Inport is lexed as a keyword but is still accepted as a block type.
  EXPECT_EQ(on(Mdl_parser::block_type_value_entry, "Inport"), Mdl_block_types::block_type::Inport);
  // The quoted hyphenated form comes from the table of string specified block types.
  EXPECT_EQ(on(Mdl_parser::block_type_value_entry, "\"S-Function\""), Mdl_block_types::block_type::S_Function);
  // The capitalised "Struct" is a known type, while the lower-case "struct" is kept as raw text in
  // Array_type.
  EXPECT_EQ(on(Mdl_parser::array_type_entry, "\"Struct\""), A::array_type(A::Struct{}));
  EXPECT_EQ(on(Mdl_parser::array_type_entry, "\"struct\""), A::array_type(A::Array_type{"struct"}));
  EXPECT_EQ(on(Mdl_parser::line_type_entry, "\"Connection\""), A::line_type::Connection);
  // The contents of the string choose the enumerator.
  EXPECT_EQ(on(Mdl_parser::connection_type_entry, "\"SRC_DEST\""), A::connection_type::Src_dest);
  EXPECT_EQ(on(Mdl_parser::horizontal_alignment_entry, "\"right\""), A::horizontal_alignment::Alignment_Right);
  EXPECT_EQ(on(Mdl_parser::vertical_alignment_entry, "\"middle\""), A::vertical_alignment::Alignment_Middle);
  EXPECT_EQ(on(Mdl_parser::workspace_data_source_type_entry, "\"MATLAB Code\""),
            A::workspace_data_source_type::MATLAB_Code);
  EXPECT_EQ(on(Mdl_parser::custom_property_type_entry, "\"int8\""), A::custom_property_type(A::Custom_property_type_int8{}));
  // A name outside the known types is kept in the custom constructor.
  EXPECT_EQ(on(Mdl_parser::custom_property_type_entry, "\"myType\""),
            A::custom_property_type(A::Custom_property_type_custom{Ast_types::mdl_name_of_string("myType")}));
}

TEST_F(Parser, IntegerMatricesInBothForms) {
  const A::integer_matrix two_rows{std::vector<Array<std::int64_t>>{Array<std::int64_t>({10, 20}), Array<std::int64_t>({30, 40})}};
  // The bracket form is read from tokens.
  EXPECT_EQ(on(Mdl_parser::integer_matrix_entry, "[10, 20; 30, 40]"), two_rows);
  // The string form is read from the string's contents, with spaces or commas between the numbers.
  EXPECT_EQ(on(Mdl_parser::integer_matrix_entry, "\"[10 20;30 40]\""), two_rows);
  // Text after the closing bracket is ignored.
  EXPECT_EQ(on(Mdl_parser::integer_matrix_entry, "\"[10,20; 30,40] anything\""), two_rows);
  // An empty place between commas is skipped, not read as zero.
  EXPECT_EQ(on(Mdl_parser::integer_matrix_entry, "\"[1,,2]\""),
            A::integer_matrix(std::vector<Array<std::int64_t>>{Array<std::int64_t>({1, 2})}));
  // Rows with no numbers are dropped, which leaves the empty matrix.
  EXPECT_EQ(on(Mdl_parser::integer_matrix_entry, "\"[;;]\""), A::integer_matrix{});
  EXPECT_EQ(on(Mdl_parser::integer_matrix_entry, "\"[ ]\""), A::integer_matrix{});
}

TEST_F(Parser, SidsAndPortConnectors) {
  // 12:3::4 nests to the right as ref 12, then child 3, then natural 4.
  const A::block_sid sid = on(Mdl_parser::block_sid_value_entry, "12:3::4");
  EXPECT_EQ(sid, A::block_sid(A::Sid_compound{A::Sid_ref{12, A::Sid_child{3, A::Sid_natural{4}}}}));
  // A quoted SID stays a string.
  EXPECT_EQ(on(Mdl_parser::block_sid_value_entry, "\"12:3\""), A::block_sid(A::Sid_string{"12:3"}));
  // A bare 7 is a compound SID that holds one natural.
  const A::block_sid seven = A::Sid_compound{A::Sid_natural{7}};
  const auto port = [](std::int64_t n) { return Ast_types::mdl_port_number_of_int(n); };
  // out with a number gives Port_number, rconn gives Port_rconn, and trigger carries no number.
  EXPECT_EQ(on(Mdl_parser::slx_port_connector_entry, "7#out:2"), std::make_pair(seven, A::port_value(A::Port_number{port(2)})));
  EXPECT_EQ(on(Mdl_parser::slx_port_connector_entry, "7#rconn:1"), std::make_pair(seven, A::port_value(A::Port_rconn{port(1)})));
  EXPECT_EQ(on(Mdl_parser::slx_port_connector_entry, "7#trigger"), std::make_pair(seven, A::port_value(A::Port_trigger{})));
  // Port 0 passes the grammar; the failure comes from the port number conversion as a Failure, not
  // as a parse error.
  try {
    on(Mdl_parser::slx_port_connector_entry, "7#in:0");
    FAIL() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.message(), "non positive integer 0 is not a valid mdl port number");
  }
}

TEST_F(Parser, VendorClassesAndIntersections) {
  // A known vendor followed by ConfigSet gives the config set name.
  EXPECT_EQ(on(Mdl_parser::vendor_configuration_longident_entry, "Simulink.ConfigSet"),
            std::make_pair(A::vendor_ident(A::Simulink{}), F::longident_config_set()));
  const A::configuration_longident ab = A::Configuration_ldot{A::Configuration_lident{F::make_ident("a")}, F::make_ident("b")};
  // Foo is not a vendor, so it becomes a Ui identifier, and a.b nests to the left.
  EXPECT_EQ(on(Mdl_parser::vendor_configuration_longident_entry, "Foo.a.b"),
            std::make_pair(A::vendor_ident(A::Ui{F::make_ident("Foo")}), ab));
  // After a prefix that is not a vendor, ConfigSet cannot end the dotted name.
  EXPECT_EQ(parse_error(Mdl_parser::vendor_configuration_longident_entry, "Foo.a.ConfigSet").first, "invalid file format");
  // Each number keeps its text and its int or float kind.
  EXPECT_EQ(on(Mdl_parser::intersection_entry, "[1 0 -0.5 2]"),
            (A::stateflow_numbers{A::Stateflow_int{"1"}, A::Stateflow_int{"0"}, A::Stateflow_float{"-0.5"},
                                  A::Stateflow_int{"2"}}));
}

TEST_F(Parser, DebugParsingTurnsOnTheParserTrace) {
  // Points cerr at a string stream for one parse, then restores it and returns what was written.
  const auto traced = [] {
    std::stringstream trace;
    std::streambuf* const saved = std::cerr.rdbuf(trace.rdbuf());
    on(Mdl_parser::position_entry, "[1]");
    std::cerr.rdbuf(saved);
    return trace.str();
  };
  // With debug parsing off, the parser writes nothing.
  EXPECT_EQ(traced(), "");
  Configuration::set_debug_parsing();
  const std::string trace = traced();
  // Once debug parsing is on, the trace shows the parser's start and its reductions.
  EXPECT_NE(trace.find("Starting parse"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Reducing stack by rule"), std::string::npos) << trace;
}

TEST_F(Parser, DottedNamesAreTracedInDebugMode) {
  on(Mdl_parser::vendor_configuration_longident_entry, "Foo.a.b");
  // Before debug mode is set, nothing is traced.
  EXPECT_EQ(err, "");
  Configuration::set_debug();
  on(Mdl_parser::vendor_configuration_longident_entry, "Foo.a.b");
  const std::size_t in = err.find("make_configuration_longident <-");
  const std::size_t out = err.find("make_configuration_longident ->");
  EXPECT_NE(in, std::string::npos) << err;
  EXPECT_NE(out, std::string::npos) << err;
  // The entry marker comes before the exit marker.
  EXPECT_LT(in, out);
  // The result is traced as a qualified constructor.
  EXPECT_NE(err.find("Mdl_ast.Configuration_ldot"), std::string::npos) << err;
}

TEST_F(Parser, AnEntryReadsItsWholeInput) {
  EXPECT_EQ(parse_error(Mdl_parser::position_entry, "[1]\n  x"),
            std::make_pair(std::string("invalid file format"), std::string("line 2, characters 2-3")));
}

// ---- Parse errors ------------------------------------------------------------------------------

struct error_case {
  // The name serves as the test's name, through PrintTo and through the name generator at the end
  // of the table.
  std::string name;
  std::function<void(Mdl_lexer::lexbuf&)> entry;
  std::string text;
  std::string message;
  std::string span;
};

// Prints only the name, so a failing row is named rather than dumped.
void PrintTo(const error_case& c, std::ostream* os) { *os << c.name; }

template <class Entry>
std::function<void(Mdl_lexer::lexbuf&)> entry_of(Entry e) {
  // Wraps entries of any result type into one function type by dropping the result.
  return [e](Mdl_lexer::lexbuf& buf) { e(buf); };
}

// A model whose root system holds `system_items` and whose header holds `header`.
std::string model(const std::string& header, const std::string& system_items) {
  return "Model {\n Name \"m\"\n Version 8.1\n" + header + " System {\n  Name \"m\"\n  Location [0, 0, 10, 10]\n" +
         system_items + " }\n}\n";
}

class Parse_errors : public test::ConfigurationTest, public ::testing::WithParamInterface<error_case> {};

TEST_P(Parse_errors, GiveTheirMessageAtTheirSpan) {
  const error_case& c = GetParam();
  EXPECT_EQ(parse_error(c.entry, c.text), std::make_pair(c.message, c.span));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Parse_errors,
    ::testing::Values(
        error_case{"first_token", entry_of(Mdl_parser::mdl_file), "Modle {", "invalid file format", "line 1, characters 0-5"},
        error_case{"natural_u", entry_of(Mdl_parser::naturals_entry), "1 3U", "wrong integer '3U', while parsing a naturalint_of_string",
                   "line 1, characters 2-4"},
        error_case{"natural_negative", entry_of(Mdl_parser::naturals_entry), "-1",
                   "wrong integer '-1', while parsing a naturalUnatural.of_int: negative argument", "line 1, characters 0-2"},
        error_case{"integer", entry_of(Mdl_parser::position_entry), "[1 2.5]", "invalid file format", "line 1, characters 3-6"},
        error_case{"integer_u", entry_of(Mdl_parser::position_entry), "[1 2U]",
                   "the value '2U' is not an integer, while parsing an integer", "line 1, characters 3-5"},
        error_case{"location", entry_of(Mdl_parser::location_entry), "[1\n 2U]",
                   "the value '2U' is not an integer, while parsing a location", "line 1, character 0, line 2, character 4"},
        error_case{"matrix_float", entry_of(Mdl_parser::integer_matrix_entry), "[1.5 2]",
                   "the value '1.5' is not an integer, while parsing an integer matrix", "line 1, characters 0-7"},
        error_case{"matrix_string", entry_of(Mdl_parser::integer_matrix_entry), "[\"a\"]",
                   "the value 'not an immediate integer' is not an integer, while parsing an integer matrix", "line 1, characters 0-5"},
        error_case{"matrix_text", entry_of(Mdl_parser::integer_matrix_entry), "\"[1 2\"",
                   "invalid string '[1 2': expected an integer matrix", "line 1, characters 0-6"},
        error_case{"tree_atomic", entry_of(Mdl_parser::mdl_file), model("", "  Block {\n   TreatAsAtomicUnit \"yes\"\n  }\n"),
                   "the value 'yes' is not a boolean, should be \"on\" or \"off\"", "line 8, characters 21-26"},
        error_case{"tex_mode", entry_of(Mdl_parser::mdl_file), model("", "  Annotation {\n   TeXMode \"maybe\"\n  }\n"),
                   "the value 'maybe' is not a boolean, should be \"on\" or \"off\"", "line 8, characters 3-18"},
        error_case{"duplicated", entry_of(Mdl_parser::mdl_file),
                   model(" BlockDefaults {\n  ShowName on\n }\n BlockDefaults {\n  ShowName off\n }\n", ""),
                   "the defaults section 'block_graphical_defaults_section' is duplicated", "line 2, character 1, line 13, character 2"},
        error_case{"connection_type", entry_of(Mdl_parser::connection_type_entry), "\"Foo\"", "unknown connection type 'Foo'",
                   "line 1, characters 0-5"},
        error_case{"line_type", entry_of(Mdl_parser::line_type_entry), "\"Wire\"", "unknown line type 'Wire'", "line 1, characters 0-6"},
        error_case{"alignment", entry_of(Mdl_parser::horizontal_alignment_entry), "\"Center\"", "unknown alignment 'Center'",
                   "line 1, characters 0-8"},
        error_case{"block_type", entry_of(Mdl_parser::block_type_value_entry), "\"Gain\"",
                   "unknown block type '\"Gain\" (a string specified block type)'", "line 1, characters 0-6"},
        error_case{"sf_block_type", entry_of(Mdl_parser::mdl_file), model("", "  Block {\n   SFBlockType \"Truth Table\"\n  }\n"),
                   "unknown sf block type '\"Truth Table\" (a string specified sf block type)'", "line 8, characters 15-28"},
        error_case{"workspace", entry_of(Mdl_parser::workspace_data_source_type_entry), "\"Excel\"",
                   "unknown workspace data source type 'Excel'", "line 1, characters 0-7"},
        error_case{"port_kind", entry_of(Mdl_parser::slx_port_connector_entry), "7#foo:1", "unknown port kind 'foo'",
                   "line 1, characters 2-7"},
        error_case{"tag_ident", entry_of(Mdl_parser::mdl_file), model(" WSMdlFileData \"not an ident\"\n", ""),
                   "invalid tag ident 'not an ident'", "line 4, characters 1-29"},
        error_case{"connection_port", entry_of(Mdl_parser::mdl_file),
                   model("", "  Line {\n   SrcBlock \"a\"\n   SrcPort LConn0\n  }\n"), "invalid connection port 'LConn0'",
                   "line 9, characters 11-17"},
        error_case{"object_id_zero", entry_of(Mdl_parser::mdl_file), model(" Object {\n  $ObjectID 0\n }\n", ""),
                   "wrong integer '0', an object identifier is strictly positive", "line 5, characters 2-13"},
        error_case{"object_id_negative", entry_of(Mdl_parser::mdl_file), model(" Object {\n  $ObjectID -2\n }\n", ""),
                   "wrong integer '-2', while parsing an object identifier", "line 5, characters 2-14"},
        error_case{"record_count", entry_of(Mdl_parser::mdl_file), model("", "") + "MatData {\n NumRecords -1\n}\n",
                   "wrong integer '-1', while parsing a matdata sectionUnatural.of_int: negative argument",
                   "line 9, character 0, line 11, character 1"},
        error_case{"version_int", entry_of(Mdl_parser::mdl_file), "Model {\n Name \"m\"\n Version 8\n",
                   "invalid file format", "line 3, characters 9-10"},
        error_case{"binding_after_block", entry_of(Mdl_parser::mdl_file), model("", "  Block {\n  }\n  Foo 1\n"),
                   "invalid file format", "line 9, characters 2-5"},
        error_case{"empty_line", entry_of(Mdl_parser::mdl_file), model("", "  Line {\n  }\n"),
                   "invalid file format", "line 8, characters 2-3"},
        error_case{"link_node_of_two", entry_of(Mdl_parser::mdl_file), model("", "") + "Stateflow {\n state {\n  linkNode [1 2]\n }\n}\n",
                   "invalid file format", "line 11, characters 15-16"}),
    [](const ::testing::TestParamInfo<error_case>& info) { return info.param.name; });

}  // namespace
}  // namespace quillon::test::mdl_parser_test
