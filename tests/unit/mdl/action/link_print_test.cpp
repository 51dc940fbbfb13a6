// The structural printers of split and action links: activation destinations, parenthesised port
// numbers, absent options, and the connector record of an event link under the split model's name.
#include <gtest/gtest.h>

#include <string>

#include "../explicit/explicit_model_builders.hpp"
#include "basics/format.hpp"
#include "mdl/action/mdl_action_ast_print.hpp"
#include "mdl/split/mdl_split_ast_print.hpp"

namespace quillon::test::link_print_test {
namespace {
using namespace quillon::test::explicit_model;
namespace S = Mdl_split_ast;
namespace A = Mdl_action_ast;

// The layout aside: every run of blanks and line ends as one space, none inside brackets.
std::string flat(const std::string& s) {
  // Only ' ' and '\n' count as blanks here; a tab or carriage return is copied as an ordinary
  // character.
  std::string r;
  for (char c : s) {
    const bool blank = c == ' ' || c == '\n';
    // A blank is dropped at the start, after a space, and after "(" or "{". For example, "f (\n
    // x\n)" runs as "f ", "f (", blanks skipped, "f (x", "f (x ", and then the step below gives "f
    // (x)".
    if (blank && (r.empty() || r.back() == ' ' || r.back() == '(' || r.back() == '{')) continue;
    // Only a closing parenthesis removes the space before it. A closing brace keeps it, which is
    // why expected texts end records in "; }".
    if (c == ')' && !r.empty() && r.back() == ' ') r.pop_back();
    r.push_back(blank ? ' ' : c);
  }
  return r;
}

// The link has no name, labels or points, and takes its font from helvetica(). Its source is port
// 1 of block A, and its destination is block B with whatever descriptor the test passes.
S::split_link directed(S::dst_directed_connector_desc dst) {
  return S::split_link{std::nullopt, helvetica(), std::nullopt, std::nullopt,
                       S::Split_directed_link_desc{{{name("A"), number(1)}, {name("B"), std::move(dst)}}}};
}

// The flattened text is searched for fragments, so these checks pin only the parts they name and
// not the whole printed link.
TEST(LinkPrinters, ALinkToATriggerPortNamesTheActivationPort) {
  const std::string text =
      flat(Format::asprintf("%a", Mdl_split_ast_print::print_split_link,
                            directed(S::Split_activation_connector_desc{S::activation_connector_desc::Trigger_port})));
  // The space after "Mdl_split_ast." is kept because flat collapses blanks only after a space or
  // an opening bracket. The printer qualifies a record's first field with its module.
  EXPECT_NE(text.find("split_link_desc = Mdl_split_ast.Split_directed_link_desc {Mdl_split_ast. split_link_src ="),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("explicit_connector_port_desc = Ast_types.Mdl_port_number 1;"), std::string::npos) << text;
  EXPECT_NE(text.find("Mdl_split_ast.Split_activation_connector_desc Mdl_split_ast.Trigger_port"), std::string::npos)
      << text;
}

// Port 2 is a constructor argument of Split_directed_connector_desc, so it prints inside
// parentheses.
TEST(LinkPrinters, ADestinationPortNumberIsParenthesisedAndAbsentOptionsPrintNone) {
  const std::string text = flat(Format::asprintf("%a", Mdl_split_ast_print::print_split_link,
                                                 directed(S::Split_directed_connector_desc{number(2)})));
  EXPECT_NE(text.find("Mdl_split_ast.Split_directed_connector_desc (Ast_types.Mdl_port_number 2)"), std::string::npos)
      << text;
  // rfind with start 0 can match only at position 0, so this checks that the text begins with the
  // record and that the absent name prints as None.
  EXPECT_EQ(text.rfind("{Mdl_split_ast. split_link_name = None; split_link_font =", 0), 0u) << text;
  EXPECT_NE(text.find("split_link_labels = None; split_link_points = None;"), std::string::npos) << text;
}

// This is an action-model event link, built with the same five positional fields as a split link:
// name, font, labels, points and descriptor.
TEST(LinkPrinters, AnEventLinkPrintsItsConnectorsUnderTheSplitModelsName) {
  const A::action_link link{std::nullopt, helvetica(), std::nullopt, std::nullopt,
                            A::Action_event_link{{{name("Enable_S"), number(1)}, {name("S"), number(1)}}}};
  const std::string text = flat(Format::asprintf("%a", Mdl_action_ast_print::print_action_link, link));
  EXPECT_NE(text.find("split_link_desc = Mdl_action_ast.Action_event_link {Mdl_split_ast. split_link_src ="),
            std::string::npos)
      << text;
  // Nothing in the printed text is qualified as Mdl_action_ast.split_link, so the link record's
  // fields print under the split model's module name.
  EXPECT_EQ(text.find("Mdl_action_ast.split_link"), std::string::npos) << text;
  EXPECT_NE(text.find("explicit_connector_port_block = Ast_types.Mdl_name \"S\"; explicit_connector_port_desc = "
                      "Ast_types.Mdl_port_number 1;"),
            std::string::npos)
      << text;
}

// The system is default-constructed apart from its name, so its lines vector is empty and prints
// as "[]".
TEST(LinkPrinters, ASystemWithoutLinesPrintsAnEmptyList) {
  A::action_system s;
  s.explicit_system_name = name("S");
  const std::string text = flat(Format::asprintf("%a", Mdl_action_ast_print::print_action_system, s));
  EXPECT_NE(text.find("explicit_system_lines = [];"), std::string::npos) << text;
}

}  // namespace
}  // namespace quillon::test::link_print_test
