// The mask reader's texts: pipe splitting, pop-up literals, styles, MaskVariables, script references,
// the count checks and the block-parameter front end, with every refusal's message.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mask_test_support.hpp"
#include "mdl/dast/mdl_deep_mask.hpp"

namespace quillon::test::mask_texts_test {
namespace {
namespace B = Mdl_basics_deep_ast;
namespace A = Mdl_ast;
namespace M = Mdl_deep_mask;
using test::error_of;

using MaskTexts = test::ConfigurationTest;

// In this file the frame already includes the module name, so every expected message below appends
// only its specific text.
const std::string frame = "Deep phase: in Simulink file -, Mdl_deep_mask, ";

Ast_types::mdl_text text(const std::string& s) { return Ast_types::mdl_text_of_string(s); }
// A text choice of a pop-up, the form that non-integer pieces take.
B::mask_parameter_popup_item item_text(const std::string& s) { return B::Item_text{text(s)}; }

TEST_F(MaskTexts, SplitsAtEveryPipeWithoutTrimming) {
  // Splitting never trims and never drops pieces, so n pipes give n+1 pieces; even the empty input
  // gives one empty piece.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {""}}, {"a|", {"a", ""}}, {"|a", {"", "a"}}, {"a||b", {"a", "", "b"}}, {" a | b", {" a ", " b"}}};
  for (const auto& [input, pieces] : cases) EXPECT_EQ(M::split_string_at_pipe(input), pieces) << input;
}

TEST_F(MaskTexts, PopupChoicesAreIntegersOnlyInTheirOwnFormAndRange) {
  // Accepted forms are decimal, 0x, 0b and 0o/0O prefixes with an optional leading minus, and
  // underscores anywhere after the first digit, including at the end. For example, -0x1F is -31. A
  // leading blank, a plus sign, a leading underscore, a prefix without digits or an exponent all
  // give no value.
  const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases = {
      {"7", 7},          {"1_000", 1000},      {"-0x1F", -31},   {"0b101", 5},     {"0O17", 15},
      {"7_", 7},         {"4611686018427387903", 4611686018427387903},
      {" 7", {}},        {"+7", {}},           {"7 ", {}},       {"_7", {}},       {"0x", {}},
      {"0x_1", {}},      {"-", {}},            {"", {}},         {"0b2", {}},      {"1e3", {}},
      // Beyond 2^62 - 1, prefixed or not, a literal stays a text (no wrap to a negative number).
      {"0x4000000000000000", {}},            {"4611686018427387904", {}},
  };
  for (const auto& [input, value] : cases) EXPECT_EQ(M::popup_item_int(input), value) << input;
  // Pieces that are not integers stay text, so "0x", which has no digits, becomes a text item next
  // to the integer 1.
  EXPECT_EQ(M::mask_parameter_popup_items({"1", "a", "0x"}),
            (B::mask_parameter_popup_items{B::Item_int{1}, item_text("a"), item_text("0x")}));
}

TEST_F(MaskTexts, StylesTryTheWordsThenPopupThenUnidt) {
  // A popup list is split at pipes while nested parentheses stay whole, so f(x) is one item.
  // "popup()" yields one empty item, matching the split of "". unidt keeps its parentheses and
  // drops the blank around them, and the bare unidt gets an empty text.
  const std::vector<std::pair<std::string, B::deep_mask_parameter_style>> cases = {
      {"edit", B::Deep_mask_parameter_edit{}},
      {"checkbox", B::Deep_mask_parameter_checkbox{}},
      {"min", B::Deep_mask_parameter_min{}},
      {"max", B::Deep_mask_parameter_max{}},
      {"promote", B::Deep_mask_parameter_promote{}},
      {"popup", B::Deep_mask_parameter_popup{{}}},
      {"unidt", B::Deep_mask_parameter_unidt{text("")}},
      {"popup()", B::Deep_mask_parameter_popup{{item_text("")}}},
      {"popup (1|2)", B::Deep_mask_parameter_popup{{B::Item_int{1}, B::Item_int{2}}}},
      {"popup(a|b|c)", B::Deep_mask_parameter_popup{{item_text("a"), item_text("b"), item_text("c")}}},
      {"popup(f(x)|g)", B::Deep_mask_parameter_popup{{item_text("f(x)"), item_text("g")}}},
      {"unidt(1 2)", B::Deep_mask_parameter_unidt{text("(1 2)")}},
      {"unidt(3)", B::Deep_mask_parameter_unidt{text("(3)")}},
      {"unidt (x) ", B::Deep_mask_parameter_unidt{text("(x)")}},
      {"unidt((a)(b))", B::Deep_mask_parameter_unidt{text("((a)(b))")}},
      // The pop-up attempt stops at the "u"; the unidt attempt reads on from there.
      {"pounidt(x)", B::Deep_mask_parameter_unidt{text("(x)")}},
  };
  for (const auto& [input, style] : cases) EXPECT_EQ(M::deep_mask_parameter_style_of_string(input), style) << input;
}

TEST_F(MaskTexts, StyleRefusals) {
  // Each message names the style text and the point where the last attempt, the unidt one, gave
  // up. For " edit" and "Edit" it expected the 'u', so leading blanks and capital letters are not
  // accepted.
  const std::string scanning = frame + "deep_mask_parameter_style_of_string, while scanning mask style ";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"popup(a|b", scanning + "``popup(a|b'', encountered EOF"},
      {" edit", scanning + "`` edit'', encountered ' ' where 'u' was expected"},
      {"Edit", scanning + "``Edit'', encountered 'E' where 'u' was expected"},
      {"unidt(", scanning + "``unidt('', encountered EOF"},
      {"unidt x",
       scanning + "``unidt x'', encountered read_well_parenthesed_expression: can not find an openning parenthesis"},
      {"unidt(x)y", scanning + "``unidt(x)y'', encountered 'y' where end of input was expected"},
      {"popup(a", scanning + "``popup(a'', encountered EOF"},
  };
  for (const auto& [input, message] : cases)
    EXPECT_EQ(error_of([&, &input = input] { M::deep_mask_parameter_style_of_string(input); }), message) << input;
}

TEST_F(MaskTexts, ModesAreExactlyOnOrOff) {
  EXPECT_EQ(M::deep_mask_parameter_enable_of_string("on"), B::deep_mask_parameter_enable::Enable);
  EXPECT_EQ(M::deep_mask_parameter_enable_of_string("off"), B::deep_mask_parameter_enable::Disable);
  EXPECT_EQ(M::deep_mask_parameter_visible_of_string("on"), B::deep_mask_parameter_visible::Visible);
  EXPECT_EQ(M::deep_mask_parameter_visible_of_string("off"), B::deep_mask_parameter_visible::Hidden);
  // A leading blank is not trimmed, so " on" is refused with the text quoted as given.
  EXPECT_EQ(error_of([] { M::deep_mask_parameter_enable_of_string(" on"); }),
            frame + "invalid enable mode specification `` on''");
  EXPECT_EQ(error_of([] { M::deep_mask_parameter_visible_of_string("yes"); }),
            frame + "invalid visibility specification ``yes''");
}

// ---- MaskVariables ---------------------------------------------------------------------------------

// Each parameter as "name:mode" (mode @, & or -).
std::vector<std::string> named(const M::loop_mask_parameters& parameters) {
  // A parameter whose evaluation is neither Eval nor Quote is shown with the mode "-", the case
  // for placeholder parameters.
  std::vector<std::string> out;
  for (const M::loop_mask_parameter& p : parameters) {
    std::string mode = "-";
    if (p.loop_mask_parameter_evaluation == B::deep_mask_parameter_evaluation::Eval) mode = "@";
    if (p.loop_mask_parameter_evaluation == B::deep_mask_parameter_evaluation::Quote) mode = "&";
    out.push_back(p.loop_mask_parameter_ident.name + ":" + mode);
  }
  return out;
}

TEST_F(MaskTexts, MaskVariablesNameTheParameters) {
  const std::vector<std::string> two = {"A", "B"};
  // Runs of semicolons are skipped, and a plus sign or a trailing underscore in the number is
  // accepted. The prompts decide how many parameters there are.
  const std::vector<std::tuple<std::string, std::vector<std::string>, std::vector<std::string>>> cases = {
      {"a=@1;b=&2;", two, {"a:@", "b:&"}},
      {"a=@1;b=@2", two, {"a:@", "b:@"}},
      {"a=@1;;;b=@2;", two, {"a:@", "b:@"}},
      // Names are kept as written: a leading blank, the empty name.
      {"a=@1; b=@2;", two, {"a:@", " b:@"}},
      {"=@1;", {"A"}, {":@"}},
      {"a=@+1;", {"A"}, {"a:@"}},
      {"a=@1_;", {"A"}, {"a:@"}},
      // An entry numbered for another parameter names none; a used-up text gives placeholders.
      {"a=@1;c=@3;", {"A", "B", "C"}, {"a:@", "m_a_s_k_2:-", "m_a_s_k_3:-"}},
      {"", two, {"m_a_s_k_1:-", "m_a_s_k_2:-"}},
      // More entries than prompts: the rest is not read.
      {"a=@1;b=@2;c=#", {"A"}, {"a:@"}},
  };
  for (const auto& [variables, prompts, expected] : cases)
    EXPECT_EQ(named(M::get_mask_variables(variables, prompts)), expected) << variables;
}

TEST_F(MaskTexts, MaskVariablesRefusals) {
  // Every MaskVariables refusal quotes the whole scanned text before the specific reason.
  const auto message = [](const std::string& variables, const std::string& what) {
    return frame + "get_mask_variables, while scanning ``" + variables + "'', " + what;
  };
  // A blank in place of ';' or a '#' mode is refused. Input that ends inside an entry reports EOF,
  // a negative number is refused by the conversion to a natural number, and an overlong number by
  // the integer conversion.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a=@1 b=@2;", message("a=@1 b=@2;", "missing ';' separator")},
      {"a=#1;", message("a=#1;", "encountered '#' char separator")},
      {"a", message("a", "encountered EOF")},
      {"a=", message("a=", "encountered EOF")},
      {"a=@", message("a=@", "encountered EOF")},
      {"a=@-", message("a=@-", "encountered EOF")},
      {"a=@x;", message("a=@x;", "encountered 'x' where a digit was expected")},
      {"a=@-1;", message("a=@-1;", "encountered Unatural.of_int: negative argument")},
      {"a=@99999999999999999999;", message("a=@99999999999999999999;", "encountered int_of_string")},
  };
  for (const auto& [variables, expected] : cases)
    EXPECT_EQ(error_of([&, &variables = variables] { M::get_mask_variables(variables, {"A", "B"}); }), expected) << variables;
}

// ---- Script references -------------------------------------------------------------------------------

M::loop_mask_parameters parameters_named(const std::vector<std::string>& names) {
  // Builds edit parameters ranked 1, 2, … with an empty prompt, the value "0" and the last three
  // slots empty, so that only their names matter to the substitution.
  M::loop_mask_parameters out;
  for (std::size_t i = 0; i < names.size(); ++i)
    out.push_back(M::loop_mask_parameter{static_cast<std::int64_t>(i + 1), Ident::ident{names[i]},
                                         B::deep_mask_parameter_style{B::Deep_mask_parameter_edit{}}, text(""),
                                         B::Deep_mask_parameter_value{text("0")}, {}, {}, {}});
  return out;
}

std::string substituted(const std::vector<std::string>& names, const std::string& script) {
  // Runs the substitution on shallow code and keeps just the resulting text.
  return M::substitute_variables_in_script(parameters_named(names), Ast_types::mdl_shallow_code_of_string(script))
      .code.text;
}

TEST_F(MaskTexts, ScriptReferencesAreReplacedByNames) {
  std::vector<std::string> twelve;
  for (int i = 1; i <= 12; ++i) twelve.push_back("p" + std::to_string(i));
  EXPECT_EQ(substituted({"gain", "offset"}, "a = @1 * &2;"), "a = gain * offset;");
  // All the digits after @ are read, so @12 names the twelfth parameter and is not @1 followed by
  // "2".
  EXPECT_EQ(substituted(twelve, "@12"), "p12");
  // An underscore between digits belongs to the number, so @1_2 is reference 12.
  EXPECT_EQ(substituted(twelve, "@1_2"), "p12");
  // A trailing underscore is consumed with the number, so "@1_x" becomes gain followed by x.
  EXPECT_EQ(substituted({"gain"}, "@1_x"), "gainx");
  // @0 and a & with no digit are not references and stay as written.
  EXPECT_EQ(substituted({"gain"}, "x@0"), "x@0");
  EXPECT_EQ(substituted({"gain"}, "mail&"), "mail&");
  // Quotes do not protect a reference. In "@@1" the first @ is kept and "@1" is replaced.
  EXPECT_EQ(substituted({"gain"}, "'@1' @@1"), "'gain' @gain");
  EXPECT_EQ(substituted({}, ""), "");
  EXPECT_EQ(substituted({}, "plain text"), "plain text");
}

TEST_F(MaskTexts, ScriptReferenceRefusals) {
  // A reference past the parameter count is refused with both numbers; with zero parameters, even
  // &1 is refused.
  EXPECT_EQ(error_of([] { substituted({"a", "b"}, "@3"); }),
            frame + "substitute_variables_in_script, while scanning ``@3'', parameter 3 is referenced but the mask has 2 parameters");
  EXPECT_EQ(error_of([] { substituted({}, "x = &1"); }),
            frame + "substitute_variables_in_script, while scanning ``x = &1'', parameter 1 is referenced but the mask has 0 parameters");
  // An overlong reference is reported under get_mask_and_context rather than under the
  // substitution's own name.
  EXPECT_EQ(error_of([] { substituted({"a"}, "@99999999999999999999"); }),
            frame + "get_mask_and_context, while scanning ``@99999999999999999999'', encountered error int_of_string");
}

// ---- Block-parameter form ------------------------------------------------------------------------

A::block_mask_item prompts(const std::string& s) { return A::Mask_prompt_string{A::Pipe_texts{text(s)}}; }
// Values split at pipes like prompts; styles, enable modes and visibility modes split at commas;
// MaskVariables splits at semicolons.
A::block_mask_item values(const std::string& s) { return A::Mask_value_string{A::Pipe_texts{text(s)}}; }
A::block_mask_item styles(const std::string& s) { return A::Mask_style_string{A::Comma_texts{text(s)}}; }
A::block_mask_item variables(const std::string& s) { return A::Mask_variables{A::Semi_texts{text(s)}}; }
A::block_mask_item enables(const std::string& s) { return A::Mask_enable_string{A::Comma_bools{text(s)}}; }
A::block_mask_item visibles(const std::string& s) { return A::Mask_visibility_string{A::Comma_bools{text(s)}}; }

TEST_F(MaskTexts, BlockParametersGiveOneParameterPerPrompt) {
  // Variables give the names gain and offset with @ → Eval and & → Quote. Prompts, values, styles
  // and enable modes are paired by position. No visibility string is given, so that slot stays
  // nullopt.
  const B::deep_mask mask = M::deep_mask_of_mask_items(
      {prompts("Gain|Offset"), variables("gain=@1;offset=&2;"), values("1|0"), styles("edit,popup(a|2)"),
       enables("on,off"), A::Mask_initialization{Ast_types::mdl_shallow_code_of_string("k = @1 + &2;")},
       A::Mask_help{text("h")}, A::Mask_icon_frame{Ast_types::mdl_bool_of_string("on")}, A::Mask_help{text("h2")}});
  const B::deep_mask_parameters expected = {
      {Ident::ident{"gain"}, B::Deep_mask_parameter_edit{}, text("Gain"), B::Deep_mask_parameter_value{text("1")},
       B::deep_mask_parameter_evaluation::Eval, B::deep_mask_parameter_enable::Enable, std::nullopt},
      {Ident::ident{"offset"}, B::Deep_mask_parameter_popup{{item_text("a"), B::Item_int{2}}}, text("Offset"),
       B::Deep_mask_parameter_value{text("0")}, B::deep_mask_parameter_evaluation::Quote,
       B::deep_mask_parameter_enable::Disable, std::nullopt},
  };
  EXPECT_EQ(mask.deep_mask_parameters, expected);
  // The initialization code has its @1 and &2 replaced by the names from MaskVariables.
  EXPECT_EQ(mask.deep_mask_initialisation, (B::deep_source_code{text("k = gain + offset;")}));
  // Items that are not parameter texts become bindings named after their item kind, kept in order
  // and with duplicates kept; the on text of Mask_icon_frame becomes the boolean true.
  const B::deep_bindings bindings = {{Ident::ident{"Mask_help"}, B::Deep_string{"h"}},
                                     {Ident::ident{"Mask_icon_frame"}, B::Deep_bool{true}},
                                     {Ident::ident{"Mask_help"}, B::Deep_string{"h2"}}};
  EXPECT_EQ(mask.deep_mask_bindings, bindings);
  EXPECT_FALSE(mask.deep_mask_type.has_value());
}

TEST_F(MaskTexts, WithoutVariablesTheParametersGetPlaceholders) {
  // An empty prompt string still splits into one piece, so one parameter comes out with an empty
  // prompt and, lacking variables, a placeholder name.
  const B::deep_mask mask = M::deep_mask_of_mask_items({prompts(""), values(""), styles("edit")});
  ASSERT_EQ(mask.deep_mask_parameters.size(), 1u);
  EXPECT_EQ(mask.deep_mask_parameters[0].deep_mask_parameter_ident.name, "m_a_s_k_1");
  EXPECT_EQ(mask.deep_mask_parameters[0].deep_mask_parameter_prompt, text(""));
  // With no prompts, values or styles, no parameters are built and only the texts are read.
  const B::deep_mask only_texts = M::deep_mask_of_mask_items(
      {A::Mask_type{text("T")}, A::Mask_description{text("D")}, A::Mask_display{Ast_types::mdl_code_of_string("disp(1)")}});
  EXPECT_TRUE(only_texts.deep_mask_parameters.empty());
  EXPECT_EQ(only_texts.deep_mask_display, (B::deep_source_code{text("disp(1)")}));
  EXPECT_EQ(only_texts.deep_mask_type, text("T"));
}

TEST_F(MaskTexts, BlockParameterRefusals) {
  // A comma inside popup(a,b) also splits the style string: with one prompt this makes three
  // styles. With two prompts the count matches, and reading "popup(a" then fails at EOF. The count
  // messages list placeholder names because no variables are given. A blank before "off" is
  // refused, and repeated type or value strings are refused.
  const std::vector<std::pair<std::vector<A::block_mask_item>, std::string>> cases = {
      {{prompts("A|B"), values("1|2")},
       "missing string values in mask: mask prompt string is ``A|B'' mask value string is ``1|2''"},
      {{styles("edit")}, "missing string values in mask: mask style string is ``edit''"},
      {{prompts("A|B"), values("1"), styles("edit,edit")},
       "get_mask_items_values, there are 1 mask parameter values (``1''), for the following 2 mask parameters:\n"
       "``m_a_s_k_1'',\n``m_a_s_k_2''."},
      {{prompts("A"), values("1"), styles("edit,popup(a,b)")},
       "get_mask_items_styles, there are 3 mask parameter styles (``edit'', ``popup(a'',\n``b)''), for the "
       "following 1 mask parameters:\n``m_a_s_k_1''."},
      {{prompts("A|B"), values("1|2"), styles("edit,edit"), enables("on")},
       "get_mask_items_enables, enable modes are not on par with mask parameters"},
      {{prompts("A|B"), values("1|2"), styles("edit,edit"), visibles("on,on,on")},
       "get_mask_items_visibles, visibility modes are not on par with mask parameters"},
      {{prompts("A|B"), values("1|2"), styles("edit,edit"), enables("on, off")},
       "invalid enable mode specification `` off''"},
      {{prompts("A|B"), values("1|2"), styles("popup(a,b)")},
       "deep_mask_parameter_style_of_string, while scanning mask style ``popup(a'', encountered EOF"},
      {{A::Mask_type{text("a")}, A::Mask_type{text("b")}}, "Multiple definition of mask type"},
      {{values("1"), values("2")}, "Multiple definition of mask parameters values string"},
      // The count of styles comes before any style is read.
      {{prompts("A"), values("1"), styles("bad,bad")},
       "get_mask_items_styles, there are 2 mask parameter styles (``bad'',\n``bad''), for the following 1 mask "
       "parameters:\n``m_a_s_k_1''."},
  };
  for (const auto& [items, message] : cases)
    EXPECT_EQ(error_of([&, &items = items] { M::deep_mask_of_mask_items(items); }), frame + message) << message;
}

// The box printer's own layout (checked against the reference formatter): the break still open when
// the string formatter is flushed is taken.
TEST_F(MaskTexts, CombinedListsAreLaidOutByTheBoxPrinter) {
  EXPECT_EQ(M::combine_comma_separated_strings({}), "");
  // A single item is only quoted; the separators and breaks appear only between items.
  EXPECT_EQ(M::combine_comma_separated_strings({"a"}), "``a''");
  EXPECT_EQ(M::combine_comma_separated_strings({"a", "b", "c"}), "``a'', ``b'',\n``c''");
}

}  // namespace
}  // namespace quillon::test::mask_texts_test
