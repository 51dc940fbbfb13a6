// The generic structural printer: contexts, parenthesising, escapes and line breaking.
#include "basics/og_printer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "basics/format.hpp"
#include "basics/lexing_print.hpp"

namespace quillon::M {
// Described under module M: only the first field is qualified, as in "{ M.a = 1; b = 2; }".
struct r {
  std::int64_t a;
  std::int64_t b;
};
QUILLON_RECORD(M, r, (a, b))
struct x_rec {
  std::int64_t x;
};
QUILLON_RECORD(M, x_rec, (x))
struct s {
  std::string a;
  std::string b;
};
QUILLON_RECORD(M, s, (a, b))
struct C {
  std::int64_t arg;
};
// A constructor with one field prints its name and then the field in argument context, so -3 gives
// "M.C (-3)".
QUILLON_CONSTRUCTOR(M, C, (arg))
struct C2 {
  std::string a;
  std::string b;
};
// Two fields print as a parenthesised tuple, "M.C2 (\"a\", \"b\")".
QUILLON_CONSTRUCTOR(M, C2, (a, b))
struct F {
  double value;
};
QUILLON_CONSTRUCTOR(M, F, (value))
struct Nil {};
// With no fields only the qualified name prints, "M.Nil".
QUILLON_CONSTRUCTOR(M, Nil, ())
using tree = std::variant<Nil, C, C2>;
enum class colour { Red, Green };
// Enum values print qualified, as "M.Green".
QUILLON_ENUM(M, colour, Red, Green)
struct fields {
  std::vector<std::int64_t> f;
  colour c;
  std::optional<std::int64_t> o;
  r inner;
};
QUILLON_RECORD(M, fields, (f, c, o, inner))
struct Wrap {
  tree t;
};
QUILLON_CONSTRUCTOR(M, Wrap, (t))
struct Any {
  // One alternative of each kind, to show which take parentheses as an argument: a record, a
  // string and unit print bare, while a pair, a Some and a ref are wrapped.
  std::variant<r, std::pair<std::int64_t, std::int64_t>, std::optional<std::int64_t>, Ref<std::int64_t>,
               std::string, std::monostate>
      v;
};
QUILLON_CONSTRUCTOR(M, Any, (v))
struct long_field {
  std::vector<std::string> l;
};
QUILLON_RECORD(M, long_field, (l))
struct E {
  std::string text;
};
QUILLON_CONSTRUCTOR(M, E, (text))
struct ce {
  E c;
};
// A record whose field is a constructor too long to fit, showing the break after "c =".
QUILLON_RECORD(M, ce, (c))
struct Neg {
  std::string text;
  std::variant<C> e;
};
QUILLON_CONSTRUCTOR(M, Neg, (text, e))
}  // namespace quillon::M

namespace quillon::N {
struct D {
  M::tree arg;
};
// Lives in module N, so its qualifier differs from that of the M value it wraps.
QUILLON_CONSTRUCTOR(N, D, (arg))
}  // namespace quillon::N

namespace quillon::test::og_printer_test {
namespace {
using Og_printer::context;

// Inside a box, as every printed value stands: breaks pending at the end of the text then
// stay on the line.
template <class T>
std::string show(const T& v, context c = context::Context_plain) {
  return Format::asprintf("@[%t@]", [&](Format::formatter& f) { Og_printer::printer(c, f, v); });
}

// Two of these with their quotes pass the line width, which forces breaks.
const std::string x40(40, 'x');
const std::string y40(40, 'y');

TEST(OgPrinter, BaseValuesByContext) {
  struct row {
    std::function<std::string(context)> show;
    std::string plain, field, component, argument;
  };
  // Field and argument contexts start with a space. Argument context also wraps negative numbers
  // in parentheses, -0.0 and -inf included, but NaN prints as "nan" without them even when
  // negative. Plain and component contexts print the value as it is.
  const row rows[] = {
      {[](context c) { return show(std::int64_t{3}, c); }, "3", " 3", "3", " 3"},
      {[](context c) { return show(std::int64_t{-3}, c); }, "-3", " -3", "-3", " (-3)"},
      {[](context c) { return show(std::int32_t{-7}, c); }, "-7", " -7", "-7", " (-7)"},
      {[](context c) { return show(2.5, c); }, "2.500000", " 2.500000", "2.500000", " 2.500000"},
      {[](context c) { return show(-0.0, c); }, "-0.000000", " -0.000000", "-0.000000", " (-0.000000)"},
      {[](context c) { return show(-std::numeric_limits<double>::infinity(), c); }, "-inf", " -inf", "-inf", " (-inf)"},
      {[](context c) { return show(-std::numeric_limits<double>::quiet_NaN(), c); }, "nan", " nan", "nan", " nan"},
      {[](context c) { return show(true, c); }, "true", " true", "true", " true"},
      {[](context c) { return show(std::monostate{}, c); }, "()", " ()", "()", " ()"},
      {[](context c) { return show('\'', c); }, "'\\''", " '\\''", "'\\''", " '\\''"},
      {[](context c) { return show(std::string("a\"b'c\\d\ne"), c); }, "\"a\\\"b\\'c\\\\d\ne\"",
       " \"a\\\"b\\'c\\\\d\ne\"", "\"a\\\"b\\'c\\\\d\ne\"", " \"a\\\"b\\'c\\\\d\ne\""},
      {[](context c) { return show(std::vector<std::int64_t>{}, c); }, "[]", " []", "[]", " []"},
      {[](context c) { return show(Array<std::int64_t>{}, c); }, "[||]", " [||]", "[||]", " [||]"},
      {[](context c) { return show(std::optional<std::int64_t>{}, c); }, "None", " None", "None", " None"},
      {[](context c) { return show(std::function<void()>{}, c); }, "<fun>", " <fun>", "<fun>", " <fun>"},
      {[](context c) { return show(&Og_printer::escape_char, c); }, "<fun>", " <fun>", "<fun>", " <fun>"},
      {[](context c) { return show(M::colour::Green, c); }, "M.Green", " M.Green", "M.Green", " M.Green"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.show(context::Context_plain), r.plain);
    EXPECT_EQ(r.show(context::Context_field), r.field);
    EXPECT_EQ(r.show(context::Context_component), r.component);
    EXPECT_EQ(r.show(context::Context_argument), r.argument);
  }
}

TEST(OgPrinter, Escapes) {
  // Only the double quote, single quote and backslash are escaped; the tab and the high byte are
  // left alone.
  EXPECT_EQ(Og_printer::escape_string("plain text\t\x80"), "plain text\t\x80");
  EXPECT_EQ(Og_printer::escape_string("\"'\\"), "\\\"\\'\\\\");
  EXPECT_EQ(Og_printer::escape_char('\''), "\\'");
  EXPECT_EQ(Og_printer::escape_char('\\'), "\\\\");
  EXPECT_EQ(Og_printer::escape_char('"'), "\\\"");
  EXPECT_EQ(Og_printer::escape_char('a'), "a");
}

TEST(OgPrinter, CompoundValuesOnOneLine) {
  M::fields fl{{}, M::colour::Red, std::nullopt, {1, 2}};
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs{{1, 2}, {3, 4}};
  M::tree c2 = M::C2{"a", "b"};
  std::pair<std::pair<std::int64_t, std::int64_t>, std::int64_t> nested{{1, 2}, 3};
  // Lists print pairs without parentheses, but a pair standing first in a pair is wrapped. Box is
  // transparent, and a constructor wraps a nested constructor that has an argument but not a bare
  // "M.Nil".
  const std::pair<std::string, std::string> cases[] = {
      {show(M::r{1, 2}), "{ M.a = 1; b = 2; }"},
      {show(M::x_rec{-3}), "{ M.x = -3; }"},
      {show(M::C{-3}), "M.C (-3)"},
      {show(std::optional<std::int64_t>(-3)), "Some (-3)"},
      {show(std::optional<std::int64_t>(3)), "Some 3"},
      {show(std::optional<std::optional<std::int64_t>>(3)), "Some (Some 3)"},
      {show(M::F{-0.0}), "M.F (-0.000000)"},
      {show(std::vector<std::int64_t>{1, 2, 3}), "[ 1; 2; 3; ]"},
      {show(Array<std::int64_t>{1, 2}), "[| 1; 2; |]"},
      {show(pairs), "[ 1, 2; 3, 4; ]"},
      {show(nested), "(1, 2), 3"},
      {show(c2), "M.C2 (\"a\", \"b\")"},
      {show(N::D{c2}), "N.D (M.C2 (\"a\", \"b\"))"},
      {show(N::D{M::Nil{}}), "N.D M.Nil"},
      {show(M::tree{M::Nil{}}), "M.Nil"},
      {show(Box<M::r>(M::r{1, 2})), "{ M.a = 1; b = 2; }"},
      {show(fl), "{ M.f = []; c = M.Red; o = None; inner = { M.a = 1; b = 2; }; }"},
      {show(M::Any{M::r{1, 2}}), "M.Any { M.a = 1; b = 2; }"},
      {show(M::Any{std::pair<std::int64_t, std::int64_t>{1, -2}}), "M.Any (1, -2)"},
      {show(M::Any{std::optional<std::int64_t>(3)}), "M.Any (Some 3)"},
      {show(M::Any{Ref<std::int64_t>{3}}), "M.Any (ref 3)"},
      {show(M::Any{std::string("t")}), "M.Any \"t\""},
      {show(M::Any{std::monostate{}}), "M.Any ()"},
      {show(Lexing::position{"a.mdl", 1, 0, 5}), "{ pos_fname = \"a.mdl\"; pos_lnum = 1; pos_bol = 0; pos_cnum = 5; }"},
  };
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST(OgPrinter, LazyIsNotForced) {
  int calls = 0;
  Lazy<std::int64_t> l([&] {
    ++calls;
    return std::int64_t{3};
  });
  // Printing an unforced value shows "<lazy>" without running the thunk.
  EXPECT_EQ(show(l), "<lazy>");
  EXPECT_EQ(show(l, context::Context_argument), " <lazy>");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(l.force(), 3);
  EXPECT_EQ(show(l), "lazy 3");
  // Once forced it prints "lazy 3", wrapped in parentheses in argument context.
  EXPECT_EQ(show(l, context::Context_argument), " (lazy 3)");
  EXPECT_EQ(show(l, context::Context_field), " lazy 3");
  EXPECT_EQ(calls, 1);
}

TEST(OgPrinter, LinesTooLongBreak) {
  // A record that breaks puts "M." on a line of its own and each field on its own line, indented
  // by two. Nested constructors break after "(", and a field value that does not fit moves below
  // "c =", with the constructor indented by 4 and its argument by 6.
  const std::pair<std::string, std::string> cases[] = {
      {show(M::s{x40, y40}), "{\n  M.\n  a = \"" + x40 + "\";\n  b = \"" + y40 + "\";\n}"},
      {show(std::vector<std::string>{x40, y40}), "[\n  \"" + x40 + "\";\n  \"" + y40 + "\";\n]"},
      {show(M::long_field{{x40, y40}}), "{\n  M.\n  l = [\n    \"" + x40 + "\";\n    \"" + y40 + "\";\n  ];\n}"},
      {show(N::D{M::C2{x40, y40}}), "N.D (\n  M.C2 (\n    \"" + x40 + "\",\n    \"" + y40 + "\"\n  )\n)"},
      {show(M::ce{{x40 + y40}}), "{\n  M.\n  c =\n    M.E\n      \"" + x40 + y40 + "\";\n}"},
      {show(M::Neg{x40 + y40, M::C{-3}}), "M.Neg (\n  \"" + x40 + y40 + "\",\n  M.C (-3)\n)"},
  };
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST(OgPrinter, PrintFitsPercentA) {
  // print<T> takes the formatter and value in the order %a passes them.
  EXPECT_EQ(Format::asprintf("<%a>", Og_printer::print<M::r>, M::r{1, 2}), "<{ M.a = 1; b = 2; }>");
  EXPECT_EQ(Format::asprintf("%a", Lexing_print::print_position, Lexing::position{"f", 2, 3, 4}),
            "{ pos_fname = \"f\"; pos_lnum = 2; pos_bol = 3; pos_cnum = 4; }");
}

TEST(OgPrinter, ParameterPrinters) {
  auto hex = [](context c, Format::formatter& f, const std::int64_t& v) {
    std::string marked = "#";
    marked += std::to_string(v);
    Og_printer::layout::atom(c, f, marked);
  };
  std::string got = Format::asprintf("@[%t@]", [&](Format::formatter& f) {
    // with() swaps in hex for every int64 inside the record, so both fields print marked.
    Og_printer::with(Og_printer::for_type<std::int64_t>(hex))(context::Context_plain, f, M::r{1, 2});
  });
  EXPECT_EQ(got, "{ M.a = #1; b = #2; }");
  std::string list = Format::asprintf("@[%t@]", [&](Format::formatter& f) {
    // Field context starts the list with a space; elements are components, so -1 takes no
    // parentheses.
    Og_printer::printer_List(Og_printer::printer_Int, context::Context_field, f, std::vector<std::int64_t>{-1});
  });
  EXPECT_EQ(list, " [ -1; ]");
}

TEST(OgPrinter, SpaceParensAndBreakBack) {
  std::string got = Format::asprintf("@[%t@]", [](Format::formatter& f) {
    // Prints a space and then the value in parentheses, giving " (-4)".
    Og_printer::space_parens_print(f, [](Format::formatter& g, std::int64_t v) { Format::fprintf(g, "%i", v); },
                                   std::int64_t{-4});
  });
  EXPECT_EQ(got, " (-4)");
  auto back = [](Format::formatter& f) { Og_printer::break_back(f, 1); };
  EXPECT_EQ(Format::asprintf("@[<hv 4>ab%tcd@]", back), "ab cd");
  // On one line break_back gives a single space; when the line overflows, the text continues two
  // columns in, not at the box's indent of 4.
  EXPECT_EQ(Format::asprintf("@[<hv 4>%s%t%s@]", x40, back, y40), x40 + "\n  " + y40);
}

}  // namespace
}  // namespace quillon::test::og_printer_test
