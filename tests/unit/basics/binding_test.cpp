// Identifiers and bindings: their printed forms and the binding table's lookups.
#include "basics/binding.hpp"

#include <gtest/gtest.h>

#include "basics/binding_print.hpp"
#include "basics/format.hpp"
#include "basics/ident_print.hpp"

namespace quillon::test::binding_test {
namespace {
using Og_printer::context;

Ident::ident id(const char* s) { return Ident::Ident{s}; }

// Adding the same identifier twice raises no error: find answers the later value, 2.
TEST(Binding, TableLookupSeesTheLastAdded) {
  Binding::ident_binding_table<std::int64_t> t;
  t.add(id("k"), 1);
  t.add(id("k"), 2);
  EXPECT_EQ(t.find(id("k")), 2);
}

TEST(Binding, PrintedForms) {
  Binding::ident_binding<std::int64_t> b{id("gain"), -1};
  Binding::ident_bindings<std::int64_t> l{b, {id("x"), 2}};
  Binding::ident_binding_table<std::int64_t> t;
  t.add(id("a"), 1);
  t.add(id("b"), 2);
  // pv is the integer printer that each binding printer is given for the bound values.
  auto pv = Og_printer::printer_Int;
  // Each case pairs a printed form with its expected text: an identifier prints its name quoted
  // even when the name is empty, in argument context it gains a leading space and parentheses, and
  // the table prints its two entries between {| and |}.
  const std::pair<std::string, std::string> cases[] = {
      {Format::asprintf("%a", Ident_print::print_ident, id("gain_1")), "Ident.Ident \"gain_1\""},
      {Format::asprintf("%a", Ident_print::print_t, id("")), "Ident.Ident \"\""},
      {Format::asprintf("@[%t@]", [&](Format::formatter& f) { Ident_print::printer_ident(context::Context_argument, f, id("a")); }),
       " (Ident.Ident \"a\")"},
      {Format::asprintf("%t", [&](Format::formatter& f) { Binding_print::print_ident_binding(pv, f, b); }),
       "{ Binding.bound_ident = Ident.Ident \"gain\"; bound_value = -1; }"},
      {Format::asprintf("%t", [&](Format::formatter& f) { Binding_print::print_ident_bindings(pv, f, l); }),
       "[\n  { Binding.bound_ident = Ident.Ident \"gain\"; bound_value = -1; };\n"
       "  { Binding.bound_ident = Ident.Ident \"x\"; bound_value = 2; };\n]"},
      {Format::asprintf("%t", [&](Format::formatter& f) { Binding_print::print_ident_binding_table(pv, f, t); }),
       "{| Ident.Ident \"a\" => 1; Ident.Ident \"b\" => 2; |}"},
      // The value printer reaches every value of the bound type.
      {Format::asprintf("%t", [&](Format::formatter& f) {
         // A marking printer shows that the binding printer hands bound_value to the printer it is
         // given: -1 comes out as <-1>.
         Binding_print::print_ident_binding([](context c, Format::formatter& g, const std::int64_t& v) {
           std::string marked = "<";
           marked += std::to_string(v);
           marked += ">";
           Og_printer::layout::atom(c, g, marked);
         }, f, b);
       }),
       "{ Binding.bound_ident = Ident.Ident \"gain\"; bound_value = <-1>; }"},
  };
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
  // Equality compares the value as well as the identifier: the same name bound to 1 differs from
  // b.
  EXPECT_TRUE((b == Binding::ident_binding<std::int64_t>{id("gain"), -1}));
  EXPECT_FALSE((b == Binding::ident_binding<std::int64_t>{id("gain"), 1}));
}

}  // namespace
}  // namespace quillon::test::binding_test
