// The kbr If and SwitchCase generator and its condition texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "genr_scicos_pro_activation_dump.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_if.hpp"

namespace quillon::test::kbr_if {
namespace {

using B = Mdl_block_types::block_type;
namespace P = Genr_scicos_pro_if;

// The If tests reuse the activation fixture and its in_port and out_port line helpers.
class KbrIf : public kbr_activation::KbrActivationTest {};

// ---- Condition texts ----

using texts = std::vector<std::string>;

// chomp trims spaces, tabs, CR and LF at both ends. It keeps form feed and vertical tab, and an
// all-blank text becomes empty.
TEST(KbrIfTexts, Chomp) {
  const std::pair<std::string, std::string> cases[] = {
      {" \t a b \r\n", "a b"}, {"   ", ""}, {"", ""}, {"\fa ", "\fa"}, {"\va\v", "\va\v"}};
  for (const auto& c : cases) EXPECT_EQ(P::chomp(c.first), c.second) << c.first;
}

// get_tuple_items splits only at commas that are outside parentheses and brackets, and trims each
// item. Empty input gives no items. A trailing comma adds no empty item, but ",," keeps an empty
// middle one. An all-blank text gives one empty item. An unclosed "(" keeps the rest as one item.
TEST(KbrIfTexts, TupleItemsSplitOnlyAtTopLevelCommas) {
  const std::pair<std::string, texts> cases[] = {
      {"", {}},
      {"u2>0, u3<1", {"u2>0", "u3<1"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a"}},
      {"   ", {""}},
      {"max(u1,u2)>0", {"max(u1,u2)>0"}},
      {"u1>0, f([1,2])<1", {"u1>0", "f([1,2])<1"}},
      {"(a,b", {"(a,b"}},
      // A surplus closing character leaves the rest inside.
      {"a),b", {"a),b"}},
      {" a , b ", {"a", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(P::get_tuple_items(c.first), c.second) << c.first;
}

// Collects the string text of each spec. std::get throws if a spec holds any other alternative,
// and that throw fails the calling test.
texts condition_texts(const std::vector<Make_genr_utilities::block_value_spec>& specs) {
  texts out;
  for (const auto& s : specs)
    out.push_back(std::get<DB::Deep_string>(std::get<Make_genr_utilities::Scicos_value>(s).value).text);
  return out;
}

// get_items drops the braces and turns each top-level item into "u1==item". A bracketed list
// becomes an || of comparisons, as with [2,3]. Items are not trimmed, so "{1, 2}" gives "u1== 2".
// Both an empty text and "{}" give the single text "u1==".
TEST(KbrIfTexts, CaseConditions) {
  const std::pair<std::string, texts> cases[] = {
      {"{1,2,3}", {"u1==1", "u1==2", "u1==3"}},
      {"{1,[2,3],4}", {"u1==1", "u1==2 || u1==3", "u1==4"}},
      {"{1, 2}", {"u1==1", "u1== 2"}},
      {"{f(1,2),3}", {"u1==f(1,2)", "u1==3"}},
      {"", {"u1=="}},
      {"{}", {"u1=="}},
      // A surplus bracket leaves the commas inside.
      {"{1],2}", {"u1==1 || u1==2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(condition_texts(P::get_items(c.first)), c.second) << c.first;
}

// ---- If ----

info_builder if_block(std::int64_t inputs, bool show_else) {
  // Builds an If block with an inherited sample time, no zero crossing and the condition "u1 > 0".
  // Only the input count and the else flag vary.
  return info_builder("If1", regular(B::If))
      .arg("SampleTime", dstring("-1"))
      .arg("ZeroCross", dbool(false))
      .arg("IfExpression", dstring("u1 > 0"))
      .arg("NumInputs", dint(std::to_string(inputs)))
      .arg("ShowElse", dbool(show_else));
}

// With two inputs and an else, the result is a super block. A Mux joins the inputs, a conversion
// to double feeds IfExpressions, and its two events pick which output of SelectOutput carries the
// constant 1. The ports take the first tags, and the inner blocks are listed from the highest tag
// down.
TEST_F(KbrIf, IfWithElse) {
  EXPECT_EQ(dump(if_block(2, true)),
            (joined({"super blk",
                     "diagram scsm0",
                     in_port("in1", "block_tag", 0, 1),
                     in_port("in2", "block_tag0", 0, 0, 2),
                     out_port("out1", "block_tag2", 4, 1),
                     out_port("out2", "block_tag1", 4, 0, 2),
                     "block blk0 system/Routing/Mux",
                     "params blk0: nin=int 2 inports=expr {size: int 1, int 1}",
                     "add Mux block_tag7 (1,3) 2/1",
                     "block blk0 system/SignalConversions/DatatypeConversion",
                     "params blk0: it=string inherit ot=string double satur=string Nothing rmethod=string Floor "
                     "externalActivation=int 0",
                     "add type conversion block_tag6 (2,3) 1/1",
                     "block blk0 system/Routing/SelectOutput",
                     "params blk0: typ=string double nout=int 2",
                     "add select_out block_tag5 (3,1) 1/1",
                     "block blk0 system/SignalGenerators/Constant",
                     "params blk0: C=int 1 typ=string double externalActivation=int 0",
                     "add constant block_tag4 (1,1) 0/1",
                     "block blk0 system/ActivationOperations/IfExpressions",
                     "params blk0: nexx=int 1 Exp=expr {exx: string u1 > 0} zc=int 0 externalActivation=int 0",
                     "add if_expressions block_tag3 (3,3) 1/0",
                     "event block_tag3:1 block_tag5:1",
                     "event block_tag3:2 block_tag5:2",
                     "link block_tag6:1 block_tag3:1",
                     "link block_tag7:1 block_tag6:1",
                     "link block_tag4:1 block_tag5:1",
                     "link block_tag0:1 block_tag7:2",
                     "link block_tag:1 block_tag7:1",
                     "link block_tag5:2 block_tag1:1",
                     "link block_tag5:1 block_tag2:1",
                     "fill blk scsm0"})));
  EXPECT_EQ(err, "");
}

// Keeps, in their original order, only the dump lines that contain part.
lines matching(const lines& d, const std::string& part) {
  lines out;
  for (const auto& l : d)
    if (l.find(part) != std::string::npos) out.push_back(l);
  return out;
}

// Without an else, only one output port is made. SelectOutput still has nout 2 and receives both
// events from IfExpressions.
TEST_F(KbrIf, IfWithoutElseKeepsEveryEventButOneOutput) {
  const lines d = dump(if_block(1, false));
  EXPECT_EQ(matching(d, "add out"), (lines{"add out1 block_tag0 (4,0) 1/0"}));
  EXPECT_EQ(matching(d, "nout="), (lines{"params blk0: typ=string double nout=int 2"}));
  EXPECT_EQ(matching(d, "event "), (lines{"event block_tag1:1 block_tag3:1", "event block_tag1:2 block_tag3:2"}));
  // The second output of select_out stays unlinked.
  EXPECT_EQ(matching(d, "link block_tag3:"), (lines{"link block_tag3:1 block_tag0:1"}));
}

// Each else-if item adds one expression, giving nexx 3 here. There is one output for the if, one
// for each of the two else-ifs and one for the else, so four outputs and nout 4.
TEST_F(KbrIf, ElseIfConditionsFollowTheIfCondition) {
  // The if condition is not trimmed; the else-if items are.
  auto b = info_builder("If1", regular(B::If))
               .arg("SampleTime", dstring("-1"))
               .arg("ZeroCross", dbool(false))
               .arg("IfExpression", dstring(" u1 > 0"))
               .arg("ElseIfExpressions", dstring("u1 < 0, u2 > 1"))
               .arg("NumInputs", dint("2"))
               .arg("ShowElse", dbool(true));
  const lines d = dump(b);
  EXPECT_EQ(matching(d, "nexx"), (lines{"params blk0: nexx=int 3 Exp=expr {exx: string  u1 > 0, string u1 < 0, string "
                                        "u2 > 1} zc=int 0 externalActivation=int 0"}));
  EXPECT_EQ(matching(d, "add out").size(), 4u);
  EXPECT_EQ(matching(d, "nout="), (lines{"params blk0: typ=string double nout=int 4"}));
}

TEST_F(KbrIf, SampledIfClocksTheExpressionsBlock) {
  auto b = if_block(1, true).arg("SampleTime", dstring("0.01"));
  const lines d = dump(b);
  // The clock's tag is drawn last, its lines come first, its link after constant -> select_out.
  EXPECT_EQ(lines(d.begin() + 2, d.begin() + 5),
            (lines{"block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.01 offset=int 0",
                   "add sample_clock block_tag7 (2,4) 0/0"}));
  // Only the IfExpressions block is switched to external activation; the constant keeps
  // externalActivation 0.
  EXPECT_EQ(matching(d, "externalActivation=int 1"),
            (lines{"params blk0: nexx=int 1 Exp=expr {exx: string u1 > 0} zc=int 0 externalActivation=int 1"}));
  EXPECT_EQ(lines(d.end() - 6, d.end()),
            (lines{"link block_tag3:1 block_tag4:1", "event block_tag7:1 block_tag2:1", "link block_tag:1 block_tag6:1",
                   "link block_tag4:2 block_tag0:1", "link block_tag4:1 block_tag1:1", "fill blk scsm0"}));
}

// ZeroCross true sets zc to 1. When ZeroCross is absent, zc is 0 and exactly one warning is given.
TEST_F(KbrIf, ZeroCrossing) {
  auto on = info_builder("If1", regular(B::If))
                .arg("SampleTime", dstring("-1"))
                .arg("ZeroCross", dbool(true))
                .arg("IfExpression", dstring("u1 > 0"))
                .arg("NumInputs", dint("1"))
                .arg("ShowElse", dbool(false));
  EXPECT_NE(matching(dump(on), "nexx").front().find(" zc=int 1 "), std::string::npos);
  // The tags are reset so that the second dump is numbered independently of the first.
  set_tag_counter(0);
  auto absent = info_builder("If1", regular(B::If))
                    .arg("SampleTime", dstring("-1"))
                    .arg("IfExpression", dstring("u1 > 0"))
                    .arg("NumInputs", dint("1"))
                    .arg("ShowElse", dbool(false));
  EXPECT_NE(matching(dump(absent), "nexx").front().find(" zc=int 0 "), std::string::npos);
  EXPECT_EQ(warnings(err), (std::vector<std::string>{"\"block If1, with type If\",\n    ZeroCross was not found in the "
                                                     "block arguments,\n    using default (no zero crossing)"}));
}

// With zero inputs there are no input ports. The Mux gets nin 0 and an empty inports list, and its
// lines move up to indexes 5 to 7.
TEST_F(KbrIf, NoInputs) {
  const lines d = dump(if_block(0, false));
  EXPECT_EQ(matching(d, "system/Ports/Input"), lines{});
  EXPECT_EQ(lines(d.begin() + 5, d.begin() + 8), (lines{"block blk0 system/Routing/Mux", "params blk0: nin=int 0 inports=expr {size:}",
                                       "add Mux block_tag4 (1,3) 0/1"}));
}

TEST_F(KbrIf, InputCountBounds) {
  // At the bound: one input port per input, each linked to the Mux.
  std::int64_t in_ports = 0;
  std::int64_t directed_links = 0;
  // The instruction list is flattened and counted directly rather than dumped as text, which keeps
  // 100000 ports cheap. Only the input ports have names starting with "in".
  for (const I::instruction& i : Concat_list::list_of_clist(run(if_block(100000, false)))) {
    if (const auto* a = std::get_if<I::Add_block>(&i); a != nullptr && a->name.name.starts_with("in")) ++in_ports;
    if (std::holds_alternative<I::Add_directed_link>(i)) ++directed_links;
  }
  EXPECT_EQ(in_ports, 100000);
  // The inputs, the three inner links and the one output.
  EXPECT_EQ(directed_links, 100000 + 3 + 1);
  // One past the bound is a fatal error, and the message quotes the rejected count.
  EXPECT_EQ(reported([&] { run(if_block(100001, false)); }),
            "quillon: fatal error during block translation,\n    \"block If1, with type If\",\n    NumInputs should "
            "be a natural number of at most 100000, not 100001\n");
  // A negative count fails in the natural-number conversion itself, so it is caught with
  // failure_of and not error_of.
  EXPECT_EQ(failure_of([&] { run(if_block(-1, false)); }), "Unatural.of_int: negative argument");
}

// IfExpression is required first; once it is given, NumInputs is the next argument reported
// missing.
TEST_F(KbrIf, MissingArguments) {
  EXPECT_EQ(error_of([&] { run(info_builder("If1", regular(B::If)).arg("SampleTime", dstring("-1")).arg("ZeroCross", dbool(false))); }),
            "during block translation,\n    \"block If1, with type If\",\n    block must have argument IfExpression");
  EXPECT_EQ(error_of([&] {
              run(info_builder("If1", regular(B::If))
                      .arg("SampleTime", dstring("-1"))
                      .arg("ZeroCross", dbool(false))
                      .arg("IfExpression", dstring("u1>0")));
            }),
            "during block translation,\n    \"block If1, with type If\",\n    block must have argument NumInputs");
}

// ---- SwitchCase ----

info_builder switch_case(const char* conditions) {
  // Builds a SwitchCase block with the given case text and no default flag, so each test adds the
  // flag it needs.
  return info_builder("S", regular(B::SwitchCase))
      .arg("SampleTime", dstring("-1"))
      .arg("ZeroCross", dbool(false))
      .arg("CaseConditions", dstring(conditions));
}

// "{1,[2,3]}" gives two expressions. With the default output this makes three output ports, nout 3
// and three event links. The second case becomes a single || expression.
TEST_F(KbrIf, SwitchCaseWithDefault) {
  const lines d = dump(switch_case("{1,[2,3]}").arg("ShowDefaultCase", dbool(true)));
  EXPECT_EQ(matching(d, "add "),
            (lines{"add in1 block_tag (0,0) 0/1", "add out1 block_tag2 (4,2) 1/0", "add out2 block_tag1 (4,1) 1/0",
                   "add out3 block_tag0 (4,0) 1/0", "add Mux block_tag7 (1,3) 1/1",
                   "add type conversion block_tag6 (2,3) 1/1", "add select_out block_tag5 (3,1) 1/2",
                   "add constant block_tag4 (1,1) 0/1", "add if_expressions block_tag3 (3,3) 1/0"}));
  EXPECT_EQ(matching(d, "nexx"), (lines{"params blk0: nexx=int 2 Exp=expr {exx: string u1==1, string u1==2 || u1==3} "
                                        "zc=int 0 externalActivation=int 0"}));
  EXPECT_EQ(matching(d, "nout="), (lines{"params blk0: typ=string double nout=int 3"}));
  EXPECT_EQ(matching(d, "event ").size(), 3u);
  EXPECT_EQ(err, "");
}

// ShowDefaultCase is preferred and CaseShowDefault is used without warning when it is alone. With
// neither flag, the error names CaseShowDefault.
TEST_F(KbrIf, SwitchCaseDefaultFlag) {
  // CaseShowDefault alone is read without warning; ShowDefaultCase wins over it.
  EXPECT_EQ(matching(dump(switch_case("{1}").arg("CaseShowDefault", dbool(true))), "add out").size(), 2u);
  set_tag_counter(0);
  EXPECT_EQ(matching(dump(switch_case("{1}").arg("ShowDefaultCase", dbool(false)).arg("CaseShowDefault", dbool(true))),
                     "add out")
                .size(),
            1u);
  EXPECT_EQ(err, "");
  EXPECT_EQ(error_of([&] { run(switch_case("{1}")); }),
            "during block translation,\n    \"block S, with type SwitchCase\",\n    block must have argument "
            "CaseShowDefault");
}

}  // namespace
}  // namespace quillon::test::kbr_if
