// The shared generator services: messages, argument readers and their coercions, code values,
// block emission and links, and the block settings with their defaults.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "genr_harness.hpp"

namespace quillon::test::genr_utilities_test {
namespace {

namespace GC = Genr_utilities_common;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Unatural_types::to_natural;

// A regular Gain block type for tests that only need some typed block; in messages its identity
// reads "block b, with type Gain".
const BE::explicit_block_type gain = regular(Mdl_block_types::block_type::Gain);
// ---- Messages -----------------------------------------------------------------------------------

TEST_F(GenrTest, MissingZeroCrossWarnsWithTheBlockIdentity) {
  // The info has no arguments at all, so the zero-crossing lookup takes its default of false and
  // prints one framed warning that quotes the block's name and type.
  const info_builder relay("Relay", regular(Mdl_block_types::block_type::Relay));
  EXPECT_FALSE(GC::get_zero_crossing(relay));
  EXPECT_EQ(err,
            "quillon warning:\n"
            "  during block translation,\n"
            "    \"block Relay, with type Relay\",\n"
            "    ZeroCross was not found in the block arguments,\n"
            "    using default (no zero crossing)\n");
}

TEST_F(GenrTest, AValueOfTheWrongKindIsReportedWithoutTheBlock) {
  // The argument exists but holds the string "yes", which no boolean coercion accepts, so the read
  // stops with a wrong-type error instead of falling back to the default.
  const info_builder relay =
      info_builder("Relay", regular(Mdl_block_types::block_type::Relay)).arg("ZeroCross", dstring("yes"));
  // The message goes through Say::report_error, which adds the "quillon: fatal error" prefix; it
  // names the identifier and the printed value but, unlike the missing-argument messages, not the
  // block.
  EXPECT_EQ(reported([&] { GC::get_zero_crossing(relay); }),
            "quillon: fatal error during block translation,\n"
            "    identifier ``ZeroCross'' is bound to ``Mdl_basics_deep_ast.Deep_string \"yes\"''\n"
            "which is not of type ``boolean''\n");
  // The value was found, so the default path never runs and nothing reaches standard error before
  // the error is raised.
  EXPECT_EQ(err, "");  // no default, so no default warning
}

TEST_F(GenrTest, DebugPrintersRunOnlyInDebugMode) {
  // The counter shows that with debug off fdebug never calls the printer at all; it does not
  // merely discard the printer's output.
  int calls = 0;
  const GC::message_printer printer = [&](Format::formatter& f) {
    ++calls;
    Format::fprintf(f, "traced");
  };
  GC::fdebug(printer);
  GC::debug_with_info(info_builder("b", gain), "dumped");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(err, "");
  // From here on both calls print. debug_with_info also dumps the whole info, which is why a field
  // name such as block_explicit_name shows up in the output.
  Configuration::set_debug();
  GC::fdebug(printer);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(err, HasSubstr("quillon debug:"));
  EXPECT_THAT(err, HasSubstr("during block translation,"));
  EXPECT_THAT(err, HasSubstr("traced"));
  GC::debug_with_info(info_builder("b", gain), "dumped");
  EXPECT_THAT(err, HasSubstr("dumped"));
  EXPECT_THAT(err, HasSubstr("block_explicit_name"));
}

// ---- Lookups ------------------------------------------------------------------------------------

TEST_F(GenrTest, ArgumentsComeBeforeTheInstanceDataAndBindingsNeverLookThere) {
  // "Gain" is both an argument and instance data, "Extra" is only instance data, and "Tag" is only
  // a binding. The checks below show that arguments shadow instance data of the same name, that
  // instance data counts as arguments, and that bindings form a separate table.
  const info_builder b = info_builder("b", gain)
                             .arg("Gain", dstring("2"))
                             .instance("Gain", dstring("3"))
                             .instance("Extra", dstring("4"))
                             .binding("Tag", dstring("t"));
  EXPECT_EQ(GC::get_argument_value_string(b, id("Gain")), "2");
  EXPECT_TRUE(GC::exists_argument(b, id("Extra")));
  EXPECT_EQ(GC::get_argument_value_string(b, id("Extra")), "4");
  EXPECT_EQ(GC::raw_get_argument_value_string(b, id("Extra")), "4");
  // exists_parameter searches only the bindings, so instance data never counts as a parameter.
  EXPECT_FALSE(GC::exists_parameter(b, id("Extra")));
  EXPECT_TRUE(GC::exists_parameter(b, id("Tag")));
  EXPECT_FALSE(GC::exists_argument(b, id("Tag")));
  EXPECT_EQ(GC::get_parameter_value_string(b, id("Tag")), "t");
  // The raw readers report a miss as Not_found; the non-raw readers turn a miss into a fatal error
  // that carries the block identity, as the two checks after the conversion case show.
  EXPECT_THROW(GC::raw_get_parameter_value(b, id("Extra")), Not_found);
  EXPECT_THROW(GC::raw_get_argument_value_bool(b, id("Missing")), Not_found);
  // A conversion error stays a conversion error.
  EXPECT_THAT(error_of([&] { GC::raw_get_argument_value_bool(b, id("Gain")); }),
              HasSubstr("is not of type ``boolean''"));
  // The message has three parts: the translation frame, the quoted block identity, and then what
  // is missing.
  EXPECT_EQ(error_of([&] { GC::get_argument_value(b, id("Gain2")); }),
            "during block translation,\n    \"block b, with type Gain\",\n    block must have argument Gain2");
  EXPECT_EQ(
      error_of([&] { GC::get_parameter_value(b, id("Extra")); }),
      "during block translation,\n    \"block b, with type Gain\",\n    block must have parameter binding for Extra");
  // Each successful read here took a string as a string, so no coercion warning was printed.
  EXPECT_EQ(err, "");
}

TEST_F(GenrTest, TheIdentityOfALibraryBlockNamesItsSourceTypeAndPath) {
  // The name holds a real line feed, which the identity prints as the escape \n; a library
  // reference type prints as its source type followed by its path.
  const info_builder b("a\nb", Genr_utils::simulink_block_reference_type("Manual Switch", "simulink/Signal Routing"));
  EXPECT_EQ(
      error_of([&] { GC::fatal_error_with_info(b, "stop"); }),
      "during block translation,\n    \"block a\\nb, with type Manual Switch, simulink/Signal Routing\",\n    stop");
}

// ---- Coercions ----------------------------------------------------------------------------------

using reader = std::function<std::string(const I::code_value&)>;
// Each reader applies one coercing getter to the identifier p and renders the result as text, so
// every row of the table is compared as a string.
const reader as_string = [](const I::code_value& v) { return GC::get_string(id("p"), v); };
const reader as_bool = [](const I::code_value& v) { return std::string(GC::get_bool(id("p"), v) ? "true" : "false"); };
const reader as_saturation = [](const I::code_value& v) {
  return std::string(GC::get_simulink_saturation_mode(id("p"), v) == GC::simulink_saturation::Saturation_on ? "on"
                                                                                                            : "off");
};
const reader as_int = [](const I::code_value& v) { return std::to_string(GC::get_int(id("p"), v)); };
// The result is printed with %g, so a float written "1e-3" is compared as "0.001".
const reader as_float = [](const I::code_value& v) { return Format::sprintf("%g", GC::get_float(id("p"), v)); };

// One coercion case: the reader to use, the input value, the expected text, and the framed
// warnings expected from it in order.
struct coercion {
  const char* what;
  reader read;
  I::code_value value;
  std::string result;  // "!kind" for the wrong-type error of that kind
  // Messages as warnings() extracts them, without the frame; empty when the value needs no
  // coercion or the read fails.
  std::vector<std::string> warnings;
};

// Every coercion warning has this form; only the description of the conversion changes between
// rows.
std::string coercion_of(const char* what) { return std::string("Implicit coercion of ") + what + " for ident \"p\""; }

// A matrix warns innermost first: four ints, then each row vector once its elements are done, then
// the matrix, seven warnings in all. Expressions and code never become strings. The boolean read
// accepts "on" but not "On". The int read takes the hexadecimal "0x10" as 16 but rejects "+3" and
// "1.5". The float read accepts the string "2" but rejects "2 " and the int 2.
const std::vector<coercion> coercions = {
    {"bool to string", as_string, dbool(false), "off", {coercion_of("bool false to a string")}},
    {"float to string", as_string, dfloat("0.1"), "0.1", {coercion_of("float ``0.1'' to a string")}},
    {"string to string", as_string, dstring("x"), "x", {}},
    {"ident to string", as_string, dident("K"), "K", {coercion_of("ident ``K'' to a string")}},
    {"matrix to string",
     as_string,
     dmatrix({dvector({dint("1"), dint("2")}), dvector({dint("3"), dint("4")})}),
     "[[1, 2]; [3, 4]]",
     {coercion_of("int ``1'' to a string"), coercion_of("int ``2'' to a string"),
      coercion_of("vector ``[1, 2]'' to a string"), coercion_of("int ``3'' to a string"),
      coercion_of("int ``4'' to a string"), coercion_of("vector ``[3, 4]'' to a string"),
      coercion_of("matrix ``[[1, 2]; [3, 4]]'' to a string")}},
    {"empty vector to string", as_string, dvector({}), "[]", {coercion_of("vector ``[]'' to a string")}},
    {"expression to string", as_string, dexpr("K*u"), "!string", {}},
    {"code to string", as_string, dcode("x=1;"), "!string", {}},
    {"On to bool", as_bool, dstring("On"), "!boolean", {}},
    {"on to bool", as_bool, dstring("on"), "true", {coercion_of("string ``on'' to a boolean value")}},
    {"int to bool", as_bool, dint("1"), "!boolean", {}},
    {"bool to saturation", as_saturation, dbool(true), "on", {}},
    {"off to saturation", as_saturation, dstring("off"), "off", {coercion_of("string ``off'' to a saturation value")}},
    {"yes to saturation", as_saturation, dstring("yes"), "!saturation", {}},
    {"hexadecimal string to int", as_int, dstring("0x10"), "16", {coercion_of("string ``0x10'' to an integer")}},
    {"fraction to int", as_int, dstring("1.5"), "!int", {}},
    {"plus sign to int", as_int, dstring("+3"), "!int", {}},
    {"negative int", as_int, dint("-7"), "-7", {}},
    {"float to int", as_int, dfloat("1."), "!int", {}},
    {"int to float", as_float, dint("2"), "!float", {}},
    {"string to float", as_float, dstring("2"), "2", {coercion_of("string ``2'' to a float")}},
    {"float", as_float, dfloat("1e-3"), "0.001", {}},
    {"bad string to float", as_float, dstring("2 "), "!float", {}},
};

TEST_F(GenrTest, CoercionsWarnAndWrongKindsStop) {
  // The whole table runs twice; the second pass sets no-warnings before each case and expects the
  // same results with nothing printed.
  for (const bool quiet : {false, true}) {
    for (const coercion& c : coercions) {
      SCOPED_TRACE(std::string(c.what) + (quiet ? " (-nw)" : ""));
      // Clearing err keeps earlier cases' warnings out of this case's check.
      err.clear();
      if (quiet) Configuration::set_no_warnings();
      std::string result;
      const std::string error = error_of([&] { result = c.read(c.value); });
      // A "!" row expects the wrong-type error for that kind; for example "!int" must end with
      // "which is not of type ``int''".
      if (c.result.starts_with("!")) {
        EXPECT_THAT(error, HasSubstr("identifier ``p'' is bound to ``"));
        EXPECT_TRUE(error.ends_with("which is not of type ``" + c.result.substr(1) + "''")) << error;
      } else {
        EXPECT_EQ(error, "<no error>");
        EXPECT_EQ(result, c.result);
      }
      // Under no-warnings the coercions still take place and give the same results; only their
      // warnings disappear.
      EXPECT_EQ(warnings(err), quiet ? std::vector<std::string>{} : c.warnings);
      if (quiet) {
        // Beyond the framed warnings, nothing at all may be written when warnings are off.
        EXPECT_EQ(err, "");
      }
    }
  }
}

TEST_F(GenrTest, AnUnreadableNumberTextIsAFailure) {
  // An int literal whose text cannot be parsed skips the string coercion path and fails with a
  // bare Failure from the number parser, not with the wrong-type Say::Error that the string "+3"
  // gets in the table.
  EXPECT_EQ(failure_of([] { GC::get_int(id("p"), dint("+3")); }), "int_of_string");
  EXPECT_EQ(failure_of([] { GC::get_float(id("p"), dfloat("x")); }), "float_of_string");
}

TEST_F(GenrTest, VectorsAndExpressions) {
  // The vector is coerced element by element, so only the two string elements warn, in element
  // order; the int element reads silently.
  EXPECT_EQ(GC::get_int_vector(id("p"), dvector({dstring("1"), dint("2"), dstring("3")})),
            (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_THAT(warnings(err),
              ElementsAre(coercion_of("string ``1'' to an integer"), coercion_of("string ``3'' to an integer")));
  // A value that is not a vector is refused as a whole.
  EXPECT_THAT(error_of([] { GC::get_int_vector(id("p"), dint("1")); }), HasSubstr("not of type ``vector''"));
  EXPECT_EQ(GC::get_expression_vector(id("p"), dvector({dexpr("a"), dexpr("b")})),
            (std::vector<I::code_value>{dexpr("a"), dexpr("b")}));

  // E is already an expression, S is a string with the same text, and C is code.
  const info_builder b =
      info_builder("b", gain).arg("E", dexpr("K*u")).arg("S", dstring("K*u")).arg("C", dcode("y=u;"));
  // The expression reader accepts only a string and wraps its text; a value that is already an
  // expression is refused.
  EXPECT_THAT(error_of([&] { GC::get_argument_value_expression(b, id("E")); }), HasSubstr("not of type ``string''"));
  EXPECT_EQ(GC::get_argument_value_expression(b, id("S")), dexpr("K*u"));
  EXPECT_EQ(GC::get_argument_value_code(b, id("C")), dcode("y=u;"));
  EXPECT_THAT(error_of([&] { GC::get_argument_value_code(b, id("S")); }), HasSubstr("not of type ``code''"));

  // calls counts calls of join, to show when the rewriter actually runs.
  int calls = 0;
  const GC::texts_rewriter join = [&](const std::vector<std::string>& texts) {
    ++calls;
    return texts.at(0) + "+" + texts.at(1);
  };
  EXPECT_EQ(GC::rewrite_expression_vector(join, id("p"), dvector({dexpr("a"), dexpr("b")})), dexpr("a+b"));
  // The second element is a string, so the vector is refused before join runs; that is why calls
  // is still 1 afterwards.
  EXPECT_THAT(error_of([&] {
                GC::rewrite_expression_vector(join, id("p"), dvector({dexpr("a"), dstring("b")}));
              }),
              HasSubstr("not of type ``expression''"));
  EXPECT_EQ(calls, 1);
  // The function appends "!"; rewrite_expression and rewrite_script apply it to the wrapped text
  // and wrap the result in the same kind again.
  const GC::text_rewriter upper = [](const std::string& s) { return s + "!"; };
  EXPECT_EQ(GC::rewrite_expression(upper, id("p"), dexpr("a")), dexpr("a!"));
  EXPECT_EQ(GC::rewrite_script(upper, id("p"), dcode("x")), dcode("x!"));
  // Unlike the argument readers, this message names the function and the printed value but neither
  // an identifier nor a block.
  EXPECT_EQ(error_of([&] { GC::rewrite_script(upper, id("p"), dstring("x")); }),
            "during block translation,\n"
            "    In function rewrite_script: value ``Mdl_basics_deep_ast.Deep_string \"x\"'' \n"
            "is not of type ``script''");
}

// ---- Code values, emission and links ------------------------------------------------------------

TEST_F(GenrTest, CodeValues) {
  // Integral floats print with a trailing point ("2.", "-3."), others in their shortest form, with
  // exponent notation for large values such as 1e20 giving "1e+20".
  const std::vector<std::pair<double, std::string>> floats = {
      {2.0, "2."}, {-0.25, "-0.25"}, {0.5, "0.5"}, {1e20, "1e+20"}, {-3.0, "-3."}};
  for (const auto& [x, text] : floats) EXPECT_EQ(GC::code_out_float(x), dfloat(text)) << x;
  EXPECT_EQ(GC::code_out_int(-1), dint("-1"));
  // Booleans are emitted as the int code values zero and one.
  EXPECT_EQ(GC::code_out_bool(false), GC::code_zero);
  EXPECT_EQ(GC::code_out_bool(true), GC::code_one);
  EXPECT_EQ(GC::code_one, dint("1"));
  EXPECT_EQ(GC::code_out_port_number(GC::mdl_port_3), dint("3"));
  EXPECT_EQ(GC::code_out_expression("a+b"), dexpr("a+b"));
}

TEST_F(GenrTest, ConnectionPorts) {
  EXPECT_EQ(
      GC::mdl_left_connection_port_2(to_natural(1), to_natural(1)),
      GC::connection_port(Mdl_rename_ast::Rename_left_connector{
          {to_natural(1), to_natural(1), Mdl_implementation_explicit_ast::Connection_port_value{GC::mdl_port_2}}}));
  // Mdl port numbers start at 1, so port 0 is refused with a Failure rather than a Say::Error.
  EXPECT_EQ(failure_of([] { GC::make_connection_port_info(to_natural(0), to_natural(1), to_natural(1)); }),
            "0 is not a valid mdl port number");
  // get_nin_nout returns the regular port counts that ports() stored.
  EXPECT_EQ(GC::get_nin_nout(info_builder("b", gain).ports(2, 3)), std::make_pair(to_natural(2), to_natural(3)));
}

TEST_F(GenrTest, RevMapDrawsFromTheHeadAndReturnsReversed) {
  std::vector<std::string> calls;
  const auto f = [&](GC::natural i, const std::string& s) {
    calls.push_back(Format::sprintf("%d%s", i.to_int(), s));
    return calls.back();
  };
  // f is applied from the head, with indices counting up from the start value (1a, 2b, 3c), and
  // the collected results come back reversed.
  EXPECT_THAT(GC::rev_map_i_start(to_natural(1), f, std::vector<std::string>{"a", "b", "c"}),
              ElementsAre("3c", "2b", "1a"));
  EXPECT_THAT(calls, ElementsAre("1a", "2b", "3c"));
  calls.clear();
  // An empty list gives an empty result and never calls f.
  EXPECT_THAT(GC::rev_map_i_start(to_natural(1), f, std::vector<std::string>{}), IsEmpty());
  EXPECT_THAT(calls, IsEmpty());
  int count = 0;
  const auto g = [&](GC::natural, int, int) { return ++count; };
  // The lengths are 2 and 3: g runs on both full pairs before the mismatch is detected, so count
  // is 2 when the Failure is raised.
  EXPECT_EQ(failure_of([&] {
              GC::rev_map_i_start2(to_natural(0), g, std::vector<int>{1, 2}, std::vector<int>{1, 2, 3});
            }),
            "rev_map_i_start2: the two list arguments should have the same length");
  EXPECT_EQ(count, 2);
}

TEST_F(GenrTest, BlocksTakeFreshTagsAndGridOrigins) {
  const I::Hbi blk0{"blk0"};
  const I::Hdi scsm0{"scsm0"};
  // With the counter at 0 from SetUp, the first block gets the unsuffixed tag "block_tag". The
  // body has no instantiation step, and grid cell {1, 0} becomes origin (100, 0).
  EXPECT_EQ(GC::add_block_body_in_scsm0("in", {}, {0, 1}, {to_natural(1), to_natural(0)}),
            (GC::instructions{I::Set_block_nin{blk0, 0}, I::Set_block_nout{blk0, 1}, I::Set_block_flip{blk0, false},
                              I::Set_block_origin{blk0, I::scicos_point{100.0, 0.0}},
                              I::Add_block{scsm0, I::Hbti{"block_tag"}, blk0, Ast_types::Mdl_name{"in"}}}));
  // The second block draws "block_tag0", and cell {0, 1} is placed at (0, 100); that tag is then
  // stored under the name "x".
  const GC::instructions second = GC::add_block_body_in_scsm0("x", {}, {1, 0}, {to_natural(0), to_natural(1)});
  EXPECT_EQ(second.at(3), I::instruction(I::Set_block_origin{blk0, I::scicos_point{0.0, 100.0}}));
  EXPECT_EQ(std::get<I::Add_block>(second.at(4)).tag.id, "block_tag0");
  EXPECT_EQ(GC::get_block_tag(Ast_types::Mdl_name{"x"}).id, "block_tag0");
  // Registering a name that already has a tag is refused; the refused call has already drawn
  // "block_tag1".
  EXPECT_EQ(error_of([] {
              GC::add_block_body_in_scsm0("in", {}, {0, 1}, {to_natural(0), to_natural(0)});
            }),
            "block tag table: attempt to store \"in\" twice");
  const GC::instructions third = GC::add_block_body_in_scsm0("y", {}, {0, 0}, {to_natural(0), to_natural(0)});
  EXPECT_EQ(std::get<I::Add_block>(third.at(4)).tag.id, "block_tag2");  // the refused tag stays drawn

  // The magnification is read at each use, the port size only at start-up.
  Configuration::set_block_geometry_magnification(50);
  Configuration::set_block_port_width(40);
  // The origin is the grid cell times the magnification, so with 50 the cell {1, 2} lands at (50,
  // 100).
  EXPECT_EQ(GC::grid_origin({to_natural(1), to_natural(2)}), (I::scicos_point{50.0, 100.0}));
  EXPECT_EQ(GC::block_port_size(), (I::scicos_size{15.0, 10.0}));

  // Loading a new table sets the counter to 5, and the next drawn tag is "block_tag4".
  set_tag_counter(5);
  EXPECT_EQ(std::get<I::Add_block>(GC::add_block(scsm0, blk0, Ast_types::Mdl_name{"in"})).tag.id, "block_tag4");
}

TEST_F(GenrTest, LinksFindTheirEndsByName) {
  const I::Hdi scsm0{"scsm0"};
  // Block a gets "block_tag" and b gets "block_tag0"; the links below resolve their ends by name
  // to these tags.
  GC::add_block_body_in_scsm0("a", {}, {0, 1}, {to_natural(0), to_natural(0)});
  GC::add_block_body_in_scsm0("b", {}, {1, 0}, {to_natural(1), to_natural(0)});
  const Ast_types::mdl_name a{"a"}, b{"b"};
  const std::vector<I::scicos_point> points{{1.0, 2.0}};
  // Without a diagram argument the link goes to scsm0; event links that are given a diagram use
  // that one instead.
  EXPECT_EQ(GC::add_directed_link("a", GC::mdl_port_1, "b", GC::mdl_port_2, points),
            I::instruction(I::Add_directed_link{scsm0, I::Dcs{I::Hbti{"block_tag"}, {a, GC::mdl_port_1}},
                                                I::Dcd{I::Hbti{"block_tag0"}, {b, GC::mdl_port_2}}, points}));
  EXPECT_EQ(GC::add_event_link(I::Hdi{"d"}, "a", GC::mdl_port_1, "b", GC::mdl_port_1, {}),
            I::instruction(I::Add_event_link{I::Hdi{"d"},
                                             I::Dcs{I::Hbti{"block_tag"}, {a, GC::mdl_port_1}},
                                             I::Dcd{I::Hbti{"block_tag0"}, {b, GC::mdl_port_1}},
                                             {}}));
  const GC::connection_port left = GC::mdl_left_connection_port_1(to_natural(0), to_natural(1));
  const GC::connection_port right = GC::mdl_right_connection_port_1(to_natural(1), to_natural(0));
  EXPECT_EQ(GC::add_connection_link("a", left, "b", right, {}),
            I::instruction(I::Add_connection_link{
                scsm0, I::Ccs{I::Hbti{"block_tag"}, {a, left}}, I::Ccd{I::Hbti{"block_tag0"}, {b, right}}, {}}));
  // A source name with no stored tag stops translation with a block tag table error.
  EXPECT_EQ(reported([] { GC::add_directed_link("c", GC::mdl_port_1, "d", GC::mdl_port_1, {}); }),
            "quillon: fatal error Translation: block tag table: Simulink block \"c\" has no associated tag "
            "identifier.\n");
  // The destination is looked up by name as well, and the error names the unknown "d".
  EXPECT_THAT(error_of([] { GC::add_event_link("a", GC::mdl_port_1, "d", GC::mdl_port_1, {}); }), HasSubstr("\"d\""));
}

// ---- Settings -----------------------------------------------------------------------------------

TEST_F(GenrTest, SampleTimeAlternativesInOrder) {
  // SampleTime wins over tsamp, and sample_time wins over samptime; samptime alone is still used.
  EXPECT_EQ(GC::get_sample_time(info_builder("b", gain).arg("tsamp", dstring("1")).arg("SampleTime", dstring("0.1"))),
            "0.1");
  EXPECT_EQ(GC::get_sample_time(info_builder("b", gain).arg("samptime", dstring("2")).arg("sample_time", dstring("3"))),
            "3");
  EXPECT_EQ(GC::get_sample_time(info_builder("b", gain).arg("samptime", dstring("2"))), "2");
  // Instance data counts here too; "Ts" does not read as a float, so the value form makes it an
  // expression.
  EXPECT_EQ(GC::get_sample_time_value(info_builder("b", gain).instance("tsamp", dstring("Ts"))), dexpr("Ts"));
  EXPECT_EQ(err, "");
  // A float value is coerced to a string, with a warning that names SampleTime.
  EXPECT_EQ(GC::get_sample_time(info_builder("b", gain).arg("SampleTime", dfloat("0.1"))), "0.1");
  EXPECT_THAT(warnings(err), ElementsAre("Implicit coercion of float ``0.1'' to a string for ident \"SampleTime\""));
  err.clear();
  // An expression is refused outright, and no warning is printed before the error.
  EXPECT_THAT(error_of([] { GC::get_sample_time(info_builder("b", gain).arg("SampleTime", dexpr("Ts"))); }),
              HasSubstr("not of type ``string''"));
  EXPECT_EQ(err, "");
}

TEST_F(GenrTest, InheritedIsTheValueMinusOneHoweverWritten) {
  // A text is inherited when it reads as a float equal to -1 once surrounding spaces or tabs are
  // removed; underscores are allowed, so "-1_0e-1" is -10 × 0.1 = -1.
  for (const char* text : {"-1", "-1.0", "-1e0", " -1 ", "\t-1.0 ", "-1_0e-1", "-0.1e1"})
    EXPECT_TRUE(GC::inherited_sample_time(text)) << text;
  // Other values, identifiers, brackets, arithmetic and blank texts never count as inherited.
  for (const char* text : {"1", "-1.5", "-10", "Ts", "[-1]", "-1 + 0", "", "  ", "0.1"})
    EXPECT_FALSE(GC::inherited_sample_time(text)) << text;
  // The clock of an inherited period runs at 0; every other text stays as written.
  EXPECT_EQ(GC::clock_period(" -1.0 "), dexpr("0"));
  EXPECT_EQ(GC::clock_period("Ts"), dexpr("Ts"));
  // The text form returns the period unchanged, leading space included.
  EXPECT_EQ(GC::clock_period_text(" 0.1"), " 0.1");
}

// Each case reads from a block with no arguments and expects the default result plus exactly one
// framed warning: the block identity, then the setting's own message.
TEST_F(GenrTest, AbsentSettingsTakeTheirDefaultsWithAWarning) {
  struct defaulted {
    std::function<std::string(const Genr_block_types::genr_info&)> read;
    std::string result;
    std::string message;
  };
  // Reduces a code value to its kind and text, so each default can be compared as a string.
  const auto text_of = [](const I::code_value& v) -> std::string {
    if (const auto* n = std::get_if<DB::Deep_int>(&v)) return "int " + n->text;
    if (const auto* f = std::get_if<DB::Deep_float>(&v)) return "float " + f->text;
    return "other";
  };
  const std::vector<defaulted> cases = {
      {GC::get_sample_time, "-1",
       "Neither SampleTime, nor tsamp, nor sample_time was found\n    in the block arguments, using default "
       "(\"Inherit\" mode)"},
      {[&](const Genr_block_types::genr_info& i) { return text_of(GC::get_sample_time_value(i)); },
       text_of(dfloat("-1")),
       "Neither SampleTime, nor tsamp, nor sample_time was found\n    in the block arguments, using default "
       "(\"Inherit\" mode)"},
      {[&](const Genr_block_types::genr_info& i) { return text_of(GC::get_zero_crossing_value(i)); },
       text_of(dint("0")), "ZeroCross was not found in the block arguments,\n    using default (no zero crossing)"},
      {[](const Genr_block_types::genr_info& i) {
         // Saturation defaults to off.
         return std::string(GC::get_simulink_saturation(i) == GC::simulink_saturation::Saturation_off ? "off" : "on");
       },
       "off",
       "SaturateOnIntegerOverflow nor DoSatur was found in the block arguments,\n    using default (no saturation)"},
      {[&](const Genr_block_types::genr_info& i) { return text_of(GC::get_show_enable_port_value(i)); },
       text_of(dint("0")),
       "ShowEnablePort was not found in the integrator block arguments,\n    using default (false)"},
      {[&](const Genr_block_types::genr_info& i) { return text_of(GC::get_show_saturation_port_value(i)); },
       text_of(dint("0")),
       "ShowSaturationPort was not found in the integrator block arguments,\n    using default (false)"},
      {[](const Genr_block_types::genr_info& i) {
         // The out data type defaults to inherit, which prints as "inherit".
         return GC::string_of_simulink_out_data_type(GC::get_simulink_out_data_type(i));
       },
       "inherit",
       "OutDataTypeStr was not found in the Simulink block arguments,\n    using default (\"Inherit\" mode)"},
  };
  for (const defaulted& c : cases) {
    SCOPED_TRACE(c.message);
    err.clear();
    EXPECT_EQ(c.read(info_builder("b", gain)), c.result);
    EXPECT_THAT(warnings(err), ElementsAre("\"block b, with type Gain\",\n    " + c.message));
  }
  // SystemSampleTime has no default: a missing value is a fatal error, not a warning.
  EXPECT_EQ(error_of([] { GC::get_system_sample_time(info_builder("b", gain)); }),
            "during block translation,\n    \"block b, with type Gain\",\n    SystemSampleTime was not found in the "
            "block arguments.");
  // The string "0.5" becomes a float code value.
  EXPECT_EQ(GC::get_system_sample_time_value(info_builder("b", gain).arg("SystemSampleTime", dstring("0.5"))),
            dfloat("0.5"));
}

TEST_F(GenrTest, SaturationAndFlags) {
  EXPECT_EQ(GC::get_simulink_saturation(info_builder("b", gain).arg("DoSatur", dstring("on"))),
            GC::simulink_saturation::Saturation_on);
  // When both are given, SaturateOnIntegerOverflow (false) decides, not DoSatur (true).
  EXPECT_EQ(GC::get_simulink_saturation(
                info_builder("b", gain).arg("DoSatur", dbool(true)).arg("SaturateOnIntegerOverflow", dbool(false))),
            GC::simulink_saturation::Saturation_off);
  EXPECT_TRUE(GC::get_show_enable_port(info_builder("b", gain).arg("ShowEnablePort", dbool(true))));
  EXPECT_EQ(GC::get_zero_crossing_value(info_builder("b", gain).arg("ZeroCross", dbool(true))), GC::code_one);
}

TEST_F(GenrTest, OutDataTypes) {
  const auto type_of = [](const char* text) {
    return GC::get_simulink_out_data_type(info_builder("b", gain).arg("OutDataTypeStr", dstring(text)));
  };
  // These two recognised texts convert without any warning.
  EXPECT_EQ(type_of("Inherit: Same as input"), GC::simulink_out_data_type::Out_inherit);
  EXPECT_EQ(type_of("int(16)"), GC::simulink_out_data_type::Out_int16);
  EXPECT_EQ(err, "");
  // Unrecognised texts, including "Double" and even "inherit", fall back to double with a warning;
  // this is why Out_inherit is left out of the round trip below.
  for (const char* unsupported : {"Double", "fixdt(1,16)", "inherit"}) {
    err.clear();
    EXPECT_EQ(type_of(unsupported), GC::simulink_out_data_type::Out_double);
    EXPECT_THAT(warnings(err), ElementsAre(Format::sprintf(
                                   "out data type ``%s'' is not supported, using double instead.", unsupported)));
  }
  using T = GC::simulink_out_data_type;
  // Every other kind survives a round trip through its string form.
  for (const T t : {T::Out_single, T::Out_double, T::Out_int8, T::Out_uint8, T::Out_int16, T::Out_uint16, T::Out_int32,
                    T::Out_uint32, T::Out_boolean})
    EXPECT_EQ(GC::simulink_out_data_type_of_string(GC::string_of_simulink_out_data_type(t)), t);
  EXPECT_EQ(GC::string_of_simulink_out_data_type(T::Out_inherit), "inherit");
}

TEST_F(GenrTest, FloatTextsBecomeFloatsOrExpressions) {
  const std::vector<std::pair<const char*, I::code_value>> cases = {
      {"0.1", dfloat("0.1")},        {"-1", dfloat("-1")},    {"1e-3", dfloat("1e-3")},
      {"1_000", dfloat("1_000")},    {"inf", dfloat("inf")},  {"Ts", dexpr("Ts")},
      {"[0.1 0]", dexpr("[0.1 0]")}, {"0.1 ", dexpr("0.1 ")}, {"", dexpr("")},
  };
  // A text that reads as a float, including underscores and inf, becomes a float value that keeps
  // its text verbatim; anything else (an identifier, brackets, a trailing space, an empty text)
  // becomes an expression with the same text.
  for (const auto& [text, value] : cases) EXPECT_EQ(GC::string_to_float_value(text), value) << text;
}

}  // namespace
}  // namespace quillon::test::genr_utilities_test
