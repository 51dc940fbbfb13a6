// Translating Fcn-block expressions: scoping, translation and the Scicos printing, end to end from
// the text, with the stage dumps and the translation errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "simulink_embedded/mbd_deep_ast_pprint.hpp"
#include "simulink_embedded/mbd_predefined.hpp"
#include "simulink_embedded/mbd_to_target.hpp"
#include "simulink_embedded/mbd_treat.hpp"

namespace quillon {
namespace {

// Source text and its expected Scicos output; NonPositiveIndexIsFatal puts the expected error
// message in the second field instead.
struct golden {
  std::string source;
  std::string scicos;
};

// A bare u becomes u1. A constant index, even through parentheses or a unary plus, is folded into
// the name (u2), while any other index stays as an index. Negative literals stay glued ("-3"), but
// minus on anything else is spaced, and "+x" loses its sign. "!", "!=", "&&" and "||" become "~",
// "~=", "&" and "|". fabs, ln and sgn are renamed only when applied to exactly one argument. pow
// and power with two arguments become "^", with parentheses around a non-atomic base and around
// the whole power when it is an operand.
TEST(MbdToTarget, Goldens) {
  const std::vector<golden> cases = {
      // inputs
      {"u", "u1"},
      {"u3", "u3"},
      {"u(2)", "u2"},
      {"u[2]", "u2"},
      {"u((2))", "u2"},
      {"u(+2)", "u2"},
      {"u(i)", "u (i)"},
      {"u[1+1]", "u [1 + 1]"},
      {"u0 + u03", "u0 + u03"},
      {"u + sin(u2)", "u1 + sin (u2)"},
      // signs
      {"-3", "-3"},
      {"-1.5e3", "-1.5e3"},
      {"-(3)", "- (3)"},
      {"- -3", "- -3"},
      {"-x", "- x"},
      {"+x", "x"},
      {"!x", "~ x"},
      {"2^-1", "2 ^ -1"},
      // operators and parentheses
      {"a != b", "a ~= b"},
      {"a && b || c", "a & b | c"},
      {"a == b < c <= d > e >= f", "a == b < c <= d > e >= f"},
      {"(a + b) * c", "(a + b) * c"},
      {"((x))", "(x)"},
      {"a - b / c", "a - b / c"},
      // functions
      {"sin(x)", "sin (x)"},
      {"fabs(x)", "abs (x)"},
      {"ln(x)", "log (x)"},
      {"sign(x)", "sign (x)"},
      {"sgn(x)", "sign (x)"},
      {"asinh(x)", "asinh (x)"},
      {"log10(x) + exp(x)", "log10 (x) + exp (x)"},
      {"pow(x + 1, 2)", "(x + 1) ^ 2"},
      {"power(a, b)", "a ^ b"},
      {"pow(sin(a), -2)", "(sin (a)) ^ -2"},
      {"pow(pow(a, b), c)", "(a ^ b) ^ c"},
      {"pow(a, b)^c", "(a ^ b) ^ c"},
      {"c * power(a, b)", "c * (a ^ b)"},
      {"atan2(y, x)", "atan2 (y, x)"},
      {"min(a, b)", "min (a, b)"},
      {"hypot(a + 1, b)", "hypot (a + 1, b)"},
      {"sin(a, b)", "sin (a, b)"},
      {"pow(x)", "pow (x)"},
      {"sgn", "sgn"},
      {"fabs + ln", "fabs + ln"},
      {"foo(x)", "foo (x)"},
      {"f()", "f ()"},
      // fields
      {"s.f(1)", "s.f (1)"},
      {"(s.f)(1)", "s.f (1)"},
      {"(a + b).c", "(a + b).c"},
      {"s.f", "s.f"},
      // constants and reading
      {"\"a\\tb\"", "\"a\\tb\""},
      {"x; anything", "x"},
      {"x // note\n", "x"},
  };
  // translate_string reads, scopes, translates and prints in one call, returning the Scicos text
  // without a line end.
  for (const golden& c : cases) EXPECT_EQ(Mbd_to_target::translate_string(c.source), c.scicos) << c.source;
}

// The index text must read as an integer: a fraction, a d exponent and a 20-digit number all fail
// with the Failure "int_of_string".
TEST(MbdToTarget, ConstantIndexMustBeAWholeNumber) {
  for (const char* text : {"u(1.5)", "u[1d3]", "u99999999999999999999"}) {
    try {
      Mbd_to_target::translate_string(text);
      ADD_FAILURE() << text;
    } catch (const Failure& f) {
      EXPECT_EQ(f.message(), "int_of_string") << text;
    }
  }
}

// These fail with Say::Error instead of Failure; "(-0)" folds to 0, which is also refused.
TEST(MbdToTarget, NonPositiveIndexIsFatal) {
  const std::vector<golden> cases = {
      {"u(-1)", "input index -1 is not positive: inputs are numbered from 1"},
      {"u(0)", "input index 0 is not positive: inputs are numbered from 1"},
      {"u[(-0)]", "input index 0 is not positive: inputs are numbered from 1"},
  };
  for (const golden& c : cases) {
    try {
      Mbd_to_target::translate_string(c.source);
      ADD_FAILURE() << c.source;
    } catch (const Say::Error& e) {
      EXPECT_EQ(e.message(), c.scicos);
    }
  }
}

TEST(MbdToTarget, FieldOfANonVariableAppliedFails) {
  // Stderr capture is read back after the try in both outcomes, so every CaptureStderr is paired
  // before the next case starts.
  for (const char* text : {"f(1).g(2)", "((a + b).g)(2)"}) {
    testing::internal::CaptureStderr();
    try {
      Mbd_to_target::translate_string(text);
      ADD_FAILURE() << text;
    } catch (const Failure& f) {
      EXPECT_EQ(f.message(), "transl");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "transl: fatal error illegal record access to field g of a non variable expression\n");
  }
}

TEST(MbdToTarget, TranslateFileEndsWithALineEndAndWritesNothingOnFailure) {
  const std::string ok = testing::TempDir() + "/ok.sime";
  const std::string bad = testing::TempDir() + "/bad.sime";
  std::FILE* f = std::fopen(ok.c_str(), "w");
  std::fputs("u + sin(u2)\n", f);
  std::fclose(f);
  f = std::fopen(bad.c_str(), "w");
  std::fputs("u(1.5)\n", f);
  std::fclose(f);
  std::string out;
  {
    const auto ppf = Format::formatter_of_buffer(out);
    Mbd_to_target::translate_file(*ppf, ok);
    EXPECT_THROW(Mbd_to_target::translate_file(*ppf, bad), Failure);
  }
  // Only the successful file left text, ended by a newline; the failed one added nothing.
  EXPECT_EQ(out, "u1 + sin (u2)\n");
  std::string none;
  const auto ppf = Format::formatter_of_buffer(none);
  // A missing file throws Sys_error, not Failure.
  EXPECT_THROW(Mbd_to_target::translate_file(*ppf, testing::TempDir() + "/missing.sime"), Sys_error);
}

// With debug settings, the Parsing header and all three trees (the parsed tree, the scoped tree
// and the translated tree) go to err_ppf, while std_ppf gets only the Scoping and Translating
// headers.
TEST(MbdTreat, StageDumps) {
  std::string out, err;
  const auto std_ppf = Format::formatter_of_buffer(out);
  const auto err_ppf = Format::formatter_of_buffer(err);
  Mbd_treat::settings s = Mbd_treat::debug_settings();
  s.std_ppf = std_ppf.get();
  s.err_ppf = err_ppf.get();
  const Mbd_ast::expression parsed = Mbd_treat::parse_string(s, "u(2) + -(3) + -4");
  const Mbd_deep_ast::expression e = Mbd_treat::treat_ast(s, parsed);
  // The deep tree printer gives the same text as the last dumped line.
  EXPECT_EQ(Format::asprintf("%a", Mbd_deep_ast_pprint::pprint, e), "u2 + - (3) + -4");
  EXPECT_EQ(out, "\nScoping:\n\nTranslating:\n");
  EXPECT_EQ(err, "\nParsing:\nu (2) + - ((3)) + - (4)\nu (2) + - (3) + - 4\nu2 + - (3) + -4\n");

  std::string quiet;
  const auto quiet_ppf = Format::formatter_of_buffer(quiet);
  Mbd_treat::settings d = Mbd_treat::default_settings();
  d.std_ppf = d.err_ppf = quiet_ppf.get();
  Mbd_treat::treat_ast(d, parsed);
  EXPECT_EQ(quiet, "");
  // Passing debug settings by value leaves the global settings untouched.
  EXPECT_FALSE(Mbd_treat::current_settings().dump_parsing);
}

TEST(MbdTreat, DebugSettingsAndVerboseReading) {
  EXPECT_FALSE(Mbd_treat::current_settings().dump_scoping);
  // set_debug turns on all three dump flags in the global settings, and reset below clears them
  // again.
  Mbd_treat::set_debug();
  EXPECT_TRUE(Mbd_treat::current_settings().dump_parsing);
  EXPECT_TRUE(Mbd_treat::current_settings().dump_scoping);
  EXPECT_TRUE(Mbd_treat::current_settings().dump_translating);
  Mbd_treat::reset();
  EXPECT_FALSE(Mbd_treat::current_settings().dump_translating);

  std::string err;
  const auto err_ppf = Format::formatter_of_buffer(err);
  Mbd_treat::settings s = Mbd_treat::default_settings();
  s.err_ppf = err_ppf.get();
  // While verbose is on, parse_string logs the input as an escaped, quoted string to err_ppf;
  // after reset, "v" is parsed without any log line.
  Configuration::set_verbose();
  Mbd_treat::parse_string(s, "\"q\" + u");
  Configuration::reset();
  Mbd_treat::parse_string(s, "v");
  EXPECT_EQ(err, "parsing string \"\\\"q\\\" + u\"\n");
}

TEST(MbdPredefined, NamesBothWays) {
  using namespace Mbd_predefined;
  // "sign" and "sgn" give the same prim, and printing it back yields "sgn". Names not known as
  // prims become Other_name, matched case-sensitively, so "Sin" is not sin.
  EXPECT_EQ(global_of_string("sign"), global(Unary_prim{unary_prim::Sgn}));
  EXPECT_EQ(global_of_string("power"), global(Binary_prim{binary_prim::Power}));
  EXPECT_EQ(global_of_string("Sin"), global(Other_name{"Sin"}));
  EXPECT_EQ(string_of_global(global_of_string("sign")), "sgn");
  // Binary ops print in the target notation, but the unary "!" prints back as "!". The reader does
  // not accept the target spelling "~=", and "pow" is not a unary prim.
  EXPECT_EQ(string_of_binary_op(binary_op_of_string("||")), "|");
  EXPECT_EQ(string_of_binary_op(binary_op_of_string("!=")), "~=");
  EXPECT_EQ(string_of_unary_op(unary_op_of_string("!")), "!");
  EXPECT_THROW(unary_prim_of_string("pow"), Not_found);
  EXPECT_THROW(binary_op_of_string("~="), Not_found);
}

}  // namespace
}  // namespace quillon
