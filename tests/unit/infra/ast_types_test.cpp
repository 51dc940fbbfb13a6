// Model text types: the checks and changes made on the way in, and the printed forms.
#include "infra/ast_types.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "infra/ast_types_print.hpp"

namespace {
using namespace quillon;

// The message of the Failure that f raises, or "no failure".
std::string failure_of(const std::function<void()>& f) {
  // Only Failure is caught, so any other exception escapes and fails the test. A call that throws
  // nothing yields the text "no failure", so the mismatch shows up in the comparison.
  try {
    f();
  } catch (const Failure& e) {
    return e.message();
  }
  return "no failure";
}

// Surrounding blanks, tabs, carriage returns and newlines are trimmed. Empty or all-blank text
// gives an empty name, and a leading digit as in "9a" is accepted.
TEST(AstTypes, IdentFromString) {
  const std::pair<std::string, std::string> accepted[] = {
      {"gain_1", "gain_1"}, {"  gain_1 \t", "gain_1"}, {"\tx9_\n", "x9_"}, {"", ""},
      {"   ", ""},          {"\r\n9a", "9a"},           {"_", "_"},
  };
  for (const auto& [text, name] : accepted) EXPECT_EQ(Ast_types::ident_from_string(text).name, name) << text;
  // Each message quotes the untrimmed text. The char number counts from its start and points at
  // the first character after the name that could not be taken: 1 for "a-b", and 2 for both "a b"
  // and " a.b ".
  const std::pair<std::string, std::string> refused[] = {
      {"a-b", "``a-b'' is not a valid ident: scanf: bad input at char number 1: end of input not found"},
      {"a b", "``a b'' is not a valid ident: scanf: bad input at char number 2: end of input not found"},
      {"\xc3\xa9", "``\xc3\xa9'' is not a valid ident: scanf: bad input at char number 0: end of input not found"},
      {" a.b ", "`` a.b '' is not a valid ident: scanf: bad input at char number 2: end of input not found"},
  };
  // text is captured through an init-capture because a structured binding cannot be captured by a
  // lambda in C++17.
  for (const auto& [text, message] : refused)
    EXPECT_EQ(failure_of([&, &text = text] { Ast_types::ident_from_string(text); }), message);
  // A name converts to an ident with the same trimming.
  EXPECT_EQ(Ast_types::ident_from_mdl_name(Ast_types::Mdl_name{" k "}).name, "k");
}

TEST(AstTypes, ValidIdentNames) {
  // valid_ident_name replaces each byte outside the ident alphabet by one underscore, so a
  // two-byte sequence gives two, and it keeps a leading digit. ident_from_any_string does not trim
  // first, hence " a-b\n" gives "_a_b_".
  EXPECT_EQ(Ast_types::valid_ident_name("Sample time (s)"), "Sample_time__s_");
  EXPECT_EQ(Ast_types::valid_ident_name("9\xc3\xa9x"), "9__x");
  EXPECT_EQ(Ast_types::ident_from_any_string("Sample time (s)").name, "Sample_time__s_");
  EXPECT_EQ(Ast_types::ident_from_any_string(" a-b\n").name, "_a_b_");
}

// Only the path conversion normalises line ends: "\r\n" becomes "\n" and a lone "\r" is dropped,
// turning "b\rc" into "bc". Names, texts, code and shallow code keep the text byte for byte.
TEST(AstTypes, CarriageReturnsLeaveOnlyPaths) {
  const std::string text = "lib/a\r\nb\rc";
  EXPECT_EQ(Ast_types::crlf_normalization(text), "lib/a\nbc");
  EXPECT_EQ(Ast_types::string_of_mdl_path(Ast_types::mdl_path_of_string(text)), "lib/a\nbc");
  EXPECT_EQ(Ast_types::string_of_mdl_name(Ast_types::mdl_name_of_string(text)), text);
  EXPECT_EQ(Ast_types::string_of_mdl_text(Ast_types::mdl_text_of_string(text)), text);
  EXPECT_EQ(Ast_types::string_of_mdl_code(Ast_types::mdl_code_of_string(text)), text);
  EXPECT_EQ(Ast_types::string_of_mdl_shallow_code(Ast_types::mdl_shallow_code_of_string(text)), text);
  EXPECT_EQ(Ast_types::mdl_text_of_mdl_code(Ast_types::mdl_code_of_string("c")), Ast_types::Mdl_text{"c"});
}

TEST(AstTypes, Booleans) {
  EXPECT_EQ(Ast_types::string_of_mdl_bool(Ast_types::mdl_bool_of_string("on")), "on");
  EXPECT_TRUE(Ast_types::bool_of_mdl_bool(Ast_types::mdl_bool_of_string("on")));
  EXPECT_FALSE(Ast_types::bool_of_mdl_bool(Ast_types::mdl_bool_of_string("off")));
  EXPECT_TRUE(Ast_types::bool_of_mdl_string("on"));
  EXPECT_FALSE(Ast_types::bool_of_mdl_string("off"));
  // Only the exact lowercase words "on" and "off" are booleans. Other capitalisation, other words,
  // empty text and a trailing blank all raise the same Failure from both readers.
  for (const std::string text : {"On", "true", "", "on "}) {
    EXPECT_EQ(failure_of([&] { Ast_types::mdl_bool_of_string(text); }), "``" + text + "'' is not a valid boolean");
    EXPECT_EQ(failure_of([&] { Ast_types::bool_of_mdl_string(text); }), "``" + text + "'' is not a valid boolean");
  }
  // Building Mdl_bool directly skips the check, and the conversion then throws Invalid_argument
  // rather than Failure.
  EXPECT_THROW(Ast_types::bool_of_mdl_bool(Ast_types::Mdl_bool{"yes"}), Invalid_argument);
}

TEST(AstTypes, PortNumbers) {
  // Both constructors refuse zero, with different wording, and the integer one refuses negatives
  // with the same message as zero.
  EXPECT_EQ(failure_of([] { Ast_types::mdl_port_number_of_natural(Unatural::zero); }),
            "0 is not a valid mdl port number");
  EXPECT_EQ(failure_of([] { Ast_types::mdl_port_number_of_int(0); }),
            "non positive integer 0 is not a valid mdl port number");
  EXPECT_EQ(failure_of([] { Ast_types::mdl_port_number_of_int(-3); }),
            "non positive integer -3 is not a valid mdl port number");
  auto p = Ast_types::mdl_port_number_of_int(12);
  EXPECT_EQ(Ast_types::int_of_mdl_port_number(p), 12);
  EXPECT_EQ(Ast_types::natural_of_mdl_port_number(p), Unatural::of_int(12));
  EXPECT_EQ(Ast_types::string_of_mdl_port_number(p), "12");
  EXPECT_EQ(Ast_types::int_of_mdl_port_number(Ast_types::mdl_port_number_of_natural(Unatural::one)), 1);
}

TEST(AstTypes, Rewrapping) {
  Ident::ident i = Ast_types::ident_from_string("k");
  EXPECT_EQ(Ast_types::mdl_text_of_ident(i), Ast_types::Mdl_text{"k"});
  EXPECT_EQ(Ast_types::mdl_name_of_ident(i), Ast_types::Mdl_name{"k"});
  EXPECT_EQ(Ast_types::mdl_text_of_mdl_name(Ast_types::Mdl_name{"n"}), Ast_types::Mdl_text{"n"});
  EXPECT_EQ(Ast_types::string_of_ident(i), "k");
}

// Wrapped strings print with their constructor and escaped quotes, and code forms print their
// inner Mdl_text in parentheses. Naturals and font names print bare, and a font prints one field
// per line after the module name.
TEST(AstTypesPrint, PrintedForms) {
  using namespace Ast_types_print;
  const Ast_types::mdl_font font{"Helvetica", "normal", 10, "normal"};
  const std::pair<std::string, std::string> cases[] = {
      {Format::asprintf("%a", print_mdl_name, Ast_types::Mdl_name{"Gain \"1\""}), "Ast_types.Mdl_name \"Gain \\\"1\\\"\""},
      {Format::asprintf("%a", print_mdl_path, Ast_types::mdl_path_of_string("a/b")), "Ast_types.Mdl_path \"a/b\""},
      {Format::asprintf("%a", print_mdl_text, Ast_types::Mdl_text{"t"}), "Ast_types.Mdl_text \"t\""},
      {Format::asprintf("%a", print_mdl_code, Ast_types::mdl_code_of_string("x=1;")),
       "Ast_types.Mdl_code (Ast_types.Mdl_text \"x=1;\")"},
      {Format::asprintf("%a", print_mdl_shallow_code, Ast_types::mdl_shallow_code_of_string("y")),
       "Ast_types.Mdl_shallow_code (Ast_types.Mdl_text \"y\")"},
      {Format::asprintf("%a", print_mdl_bool, Ast_types::mdl_bool_of_string("off")), "Ast_types.Mdl_bool \"off\""},
      {Format::asprintf("%a", print_natural, Unatural::of_int(7)), "7"},
      {Format::asprintf("%a", print_mdl_port_number, Ast_types::mdl_port_number_of_int(2)), "Ast_types.Mdl_port_number 2"},
      {Format::asprintf("%a", print_mdl_font_name, Ast_types::mdl_font_name("Arial")), "\"Arial\""},
      {Format::asprintf("%a", print_mdl_font, font),
       "{\n  Ast_types.\n  mdl_font_name = \"Helvetica\";\n  mdl_font_angle = \"normal\";\n  mdl_font_size = 10;\n"
       "  mdl_font_weight = \"normal\";\n}"},
  };
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

}  // namespace
