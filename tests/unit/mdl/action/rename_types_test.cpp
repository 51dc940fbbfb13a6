// The rename model's link ends: their printed form, and their exact round trip through a
// whole-value file (compiled models store them).
#include <gtest/gtest.h>

#include <string>

#include "../explicit/explicit_model_builders.hpp"
#include "basics/format.hpp"
#include "basics/umarshal.hpp"
#include "basics/unatural.hpp"
#include "mdl/action/mdl_rename_ast_print.hpp"

namespace quillon::test::rename_types_test {
namespace {
using namespace quillon::test::explicit_model;
namespace R = Mdl_rename_ast;

// The layout aside: every run of blanks and line ends as one space, none inside brackets.
std::string flat(const std::string& s) {
  std::string r;
  for (char c : s) {
    const bool blank = c == ' ' || c == '\n';
    // Only ' ' and '\n' are collapsed. A space before "}" survives, while one before ")" is
    // removed on the next step.
    if (blank && (r.empty() || r.back() == ' ' || r.back() == '(' || r.back() == '{')) continue;
    if (c == ')' && !r.empty() && r.back() == ' ') r.pop_back();
    r.push_back(blank ? ' ' : c);
  }
  return r;
}

R::connection_port_info info(std::int64_t nin, std::int64_t nout, std::int64_t port) {
  // The counts go through Unatural::of_int, and the port is wrapped as a connection port value
  // holding a port number.
  return {Unatural::of_int(nin), Unatural::of_int(nout), {number(port)}};
}

TEST(RenameTypes, ALeftEndPrintsItsCountsAndPort) {
  const R::rename_connection_connector_desc d = R::Rename_left_connector{info(2, 1, 1)};
  // The port number prints in parentheses because it is a constructor argument, while the record's
  // fields print inside "{ ... }" with the module before the first field.
  EXPECT_EQ(flat(Format::asprintf("%a", Mdl_rename_ast_print::print_rename_connection_connector_desc, d)),
            "Mdl_rename_ast.Rename_left_connector {Mdl_rename_ast. connector_block_nin = 2; connector_block_nout = 1; "
            "connection_port_value = Mdl_implementation_explicit_ast.Connection_port_value "
            "(Ast_types.Mdl_port_number 1); }");
}

TEST(RenameTypes, AsAConstructorArgumentTheEndIsParenthesised) {
  const R::rename_connection_connector_desc d = R::Rename_right_connector{info(3, 0, 2)};
  // Printing in Context_argument is what wraps the whole end in parentheses, as it would be inside
  // an enclosing constructor.
  const auto at_level_3 = [](Format::formatter& f, const R::rename_connection_connector_desc& v) {
    Mdl_rename_ast_print::printer_rename_connection_connector_desc(Og_printer::context::Context_argument, f, v);
  };
  const std::string text = flat(Format::asprintf("%a", at_level_3, d));
  EXPECT_EQ(text.rfind("(Mdl_rename_ast.Rename_right_connector {Mdl_rename_ast. connector_block_nin = 3;", 0), 0u)
      << text;
  // The last six characters show the port's own closing parenthesis, then the record's closing
  // brace, then the outer parenthesis.
  EXPECT_EQ(text.substr(text.size() - 6), "2); })") << text;
}

TEST(RenameTypes, ALinkComesBackFromAFileExactly) {
  // The two links cover a right end, a left end, an optional name both present and absent, and an
  // event link with plain port numbers.
  const R::rename_links links{
      {name("L"), helvetica(), std::nullopt, std::nullopt,
       R::Rename_connection_link{{{name("P"), R::Rename_right_connector{info(4, 5, 6)}},
                                  {name("B"), R::Rename_left_connector{info(3, 0, 2)}}}}},
      {std::nullopt, helvetica(), std::nullopt, std::nullopt,
       R::Rename_event_link{{{name("G"), number(1)}, {name("B"), number(1)}}}}};
  // The same "test" label is passed to both to_bytes and of_bytes.
  const std::string bytes = Umarshal::to_bytes("test", links);
  const auto back = Umarshal::of_bytes<R::rename_links>("test", bytes, "f");
  // The links read back are compared with the originals through their printed text.
  EXPECT_EQ(Format::asprintf("%a", Mdl_rename_ast_print::print_rename_links, back),
            Format::asprintf("%a", Mdl_rename_ast_print::print_rename_links, links));
}

}  // namespace
}  // namespace quillon::test::rename_types_test
