// The XML grammar over a fake token source that fails when asked for a token after its last one:
// the trees it builds, its own errors with their spans, and the token sequences it refuses.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "xml/parsing/xml_ast_print.hpp"
#include "xml/parsing/xml_parser.hpp"
#include "xml/parsing/xml_parser_error.hpp"

namespace quillon::test::xml_parser_test {
namespace {
namespace A = Xml_ast;
namespace B = Xml_basics_ast;
namespace P = Xml_parser;
using tokens = std::vector<P::token>;

// Token k spans offsets 10k to 10k+5 on line 1.
P::lexer source(const tokens& ts, std::size_t& next) {
  // The lambda holds `ts` and `next` by reference, so both must outlive every call to the returned
  // lexer, as the locals in outcome and declared do. A request past the last token records a test
  // failure and throws to end the parse, because the grammar is expected to stop at Eof or at the
  // closing tag.
  return [&ts, &next](Xml_lexer::lexbuf& buf) -> P::token {
    if (next >= ts.size()) {
      ADD_FAILURE() << "a token was asked for after the last one";
      throw std::runtime_error("past the end");
    }
    // With 10k to 10k+5 as the offsets, an expected span names the token it points at: "30-35" is
    // token index 3.
    buf.lex_start_p = {"f.xml", 1, 0, static_cast<std::int64_t>(10 * next)};
    buf.lex_curr_p = {"f.xml", 1, 0, static_cast<std::int64_t>(10 * next + 5)};
    // `next` ends up as the number of tokens handed out, which outcome compares with the size of
    // the sequence.
    return ts[next++];
  };
}

using entry = std::function<void(const P::lexer&, Xml_lexer::lexbuf&)>;
// Each start symbol is wrapped to one signature so that a table of cases can pick which one to
// run; the parsed result is thrown away.
const entry prolog_entry = [](const P::lexer& l, Xml_lexer::lexbuf& b) { P::prolog(l, b); };
const entry element_entry = [](const P::lexer& l, Xml_lexer::lexbuf& b) { P::element(l, b); };
const entry after_prolog_entry = [](const P::lexer& l, Xml_lexer::lexbuf& b) { P::element_after_prolog(l, b); };
const entry ext_subset_entry = [](const P::lexer& l, Xml_lexer::lexbuf& b) { P::ext_subset(l, b); };

// "ok" after every token was read, "Parse_error", or the grammar's message with its offsets.
std::string outcome(const entry& e, const tokens& ts) {
  std::size_t next = 0;
  Xml_lexer::lexbuf buf("", "f.xml");
  try {
    e(source(ts, next), buf);
  } catch (const Parsing::Parse_error&) {
    return "Parse_error";
  } catch (const Xml_parser_error::Error& err) {
    return Format::sprintf("%s %d-%d", err.message(), static_cast<int>(err.start.pos_cnum),
                           static_cast<int>(err.end.pos_cnum));
  }
  // "ok" also proves that every token was consumed, including the final Eof or end tag; a parse
  // that returns sooner reports "stopped early".
  return next == ts.size() ? "ok" : "stopped early";
}

// The prolog of a DOCTYPE whose internal subset holds `decl`.
tokens in_subset(tokens decl) {
  // The DOCTYPE name and "[" are tokens 0 and 1, so the first token of `decl` sits at offset 20.
  tokens ts = {P::DocTypeName{"d"}, P::OpenBracket{}};
  ts.insert(ts.end(), decl.begin(), decl.end());
  ts.insert(ts.end(), {P::CloseBracket{}, P::GT{}, P::Eof{}});
  return ts;
}

// Expects `decl` to be exactly one markup declaration, which is then the first entry of the
// internal subset.
A::markup_decl declared(const tokens& decl) {
  const tokens ts = in_subset(decl);
  std::size_t next = 0;
  Xml_lexer::lexbuf buf("", "f.xml");
  const A::prolog p = P::prolog(source(ts, next), buf);
  return std::get<A::Markup_decl>(p.xml_doc_type_decl->int_subset->at(0)).value;
}

A::content_spec_particle name(const char* n, A::content_spec_mod m = A::content_spec_mod::None_mod) {
  return A::Content_particle_name{{m, n}};
}

P::CharDataIntercal text(const char* s) {
  return P::CharDataIntercal{Intercal::singleton_alpha<std::string, B::reference>(s)};
}
// Empty character data, placed between a start tag and its end tag when the element holds nothing.
const P::CharDataIntercal no_text{{}};

TEST(XmlParser, ContentSpecifications) {
  using M = A::content_spec_mod;
  // Lists are nested pairs of head and rest: {name("a"), {name("b"), {}}} is a then b. The closing
  // token carries the group's modifier, so CloseParenPlus gives Plus_mod. "(#PCDATA)" gives
  // PCData, "(#PCDATA)*" gives PCData_empty, and names after #PCDATA give PCData_alternatives.
  const std::vector<std::pair<tokens, A::content_spec>> cases = {
      {{P::Nmtoken{"EMPTY"}}, A::Content_spec_empty{}},
      {{P::Nmtoken{"ANY"}}, A::Content_spec_any{}},
      {{P::OpenParen{}, P::PCDATA{}, P::CloseParen{}}, A::Content_spec_mixed{A::PCData{}}},
      {{P::OpenParen{}, P::PCDATA{}, P::CloseParenStar{}}, A::Content_spec_mixed{A::PCData_empty{}}},
      {{P::OpenParen{}, P::PCDATA{}, P::Bar{}, P::Nmtoken{"a"}, P::Bar{}, P::Nmtoken{"b"}, P::CloseParenStar{}},
       A::Content_spec_mixed{A::PCData_alternatives{{"a", {"b"}}}}},
      {{P::OpenParen{}, P::Nmtoken{"a"}, P::CloseParen{}},
       A::Content_spec_children{A::Content_spec_seq{{M::None_mod, {name("a"), {}}}}}},
      {{P::OpenParen{}, P::Nmtoken{"a"}, P::Bar{}, P::Nmtoken{"b"}, P::CloseParenPlus{}},
       A::Content_spec_children{A::Content_spec_choice{{M::Plus_mod, {name("a"), {name("b"), {}}}}}}},
      {{P::OpenParen{}, P::Nmtoken{"a"}, P::Question{}, P::Comma{}, P::OpenParen{}, P::Nmtoken{"b"}, P::Bar{},
        P::Nmtoken{"c"}, P::Star{}, P::CloseParenQuestion{}, P::CloseParen{}},
       A::Content_spec_children{A::Content_spec_seq{
           {M::None_mod,
            {name("a", M::Opt_mod),
             {A::Content_particle_choice{A::content_particle_choice{
                 M::Opt_mod, {name("b"), {name("c", M::Star_mod), {}}}}}}}}}}},
  };
  // Each spec is wrapped as an ELEMENT declaration for "e" and closed by GT, so the result must be
  // Element_decl "e" with that spec.
  for (const auto& [spec, expected] : cases) {
    tokens decl = {P::ElementName{"e"}};
    decl.insert(decl.end(), spec.begin(), spec.end());
    decl.push_back(P::GT{});
    const A::markup_decl got = declared(decl);
    const A::markup_decl want = A::Element_decl{"e", expected};
    // On a mismatch the parsed declaration is printed, so the failure shows what was built.
    EXPECT_EQ(got, want) << Format::asprintf("%a", Xml_ast_print::print_markup_decl, got);
  }
}

TEST(XmlParser, Declarations) {
  // The Nmtoken "ID" becomes Id_type; NotationTypeName "x" followed by Bar, "y" and CloseParen
  // gives the notation list {"x", {"y"}}; a Space of "\n" separates the two attribute definitions.
  const A::markup_decl attlist = A::Attlist_decl{
      "a",
      {{"id", A::Tokenized_type{A::tokenized_type::Id_type}, A::Required{}},
       {"n", A::Enumerated_type{A::Notation_type{{"x", {"y"}}}}, A::Fixed_att_value{{B::Att_value_text{"x"}}}}}};
  EXPECT_EQ(declared({P::AttlistName{"a"}, P::Space{" "}, P::Nmtoken{"id"}, P::Space{" "}, P::Nmtoken{"ID"},
                      P::Space{" "}, P::REQUIRED{}, P::Space{"\n"}, P::Nmtoken{"n"}, P::Space{" "},
                      P::NotationTypeName{"x"}, P::Bar{}, P::Nmtoken{"y"}, P::CloseParen{}, P::Space{" "},
                      P::FIXED{}, P::AttValue{{B::Att_value_text{"x"}}}, P::GT{}}),
            attlist);
  // The system literal keeps its quotes, and NDataDecl supplies the notation "gif".
  const A::markup_decl unparsed = A::Entity_decl{A::Ge_decl{"f", A::Gentity_external_id{A::System{"'f.gif'"}, "gif"}}};
  EXPECT_EQ(declared({P::GEDeclName{"f"}, P::ExternalIDSystem{"'f.gif'"}, P::NDataDecl{"gif"}, P::GT{}}), unparsed);
  const A::markup_decl notation = A::Notation_decl{"n", A::Public_id{"'p'"}};
  EXPECT_EQ(declared({P::NotationName{"n"}, P::PublicID{"'p'"}, P::GT{}}), notation);
}

TEST(XmlParser, Refusals) {
  // Appends the GT that closes the declaration before it is placed in the subset.
  const auto subset = [](tokens decl) {
    decl.push_back(P::GT{});
    return in_subset(decl);
  };
  // The spans follow from the offsets. The end-tag mismatch covers token 0 to token 2 (0-25). In
  // "lower-case CDATA", the Nmtoken "cdata" is token 6 after DocTypeName, "[", AttlistName, Space,
  // "b" and Space (60-65). The "1a" is token 4 (40-45).
  const std::vector<std::tuple<const char*, entry, tokens, std::string>> cases = {
      {"end tag in another case", element_entry, {P::STag{{"a", {}}}, no_text, P::ETag{"A"}},
       "Invalid markup: opening (\"a\") and closing (\"A\") tag names do not match. 0-25"},
      {"lower-case EMPTY", prolog_entry, subset({P::ElementName{"e"}, P::Nmtoken{"empty"}}),
       "Invalid content specification declaration \"empty\". 30-35"},
      {"lower-case CDATA", prolog_entry,
       subset({P::AttlistName{"a"}, P::Space{" "}, P::Nmtoken{"b"}, P::Space{" "}, P::Nmtoken{"cdata"},
               P::Space{" "}, P::IMPLIED{}}),
       "Invalid attribute type declaration \"cdata\". 60-65"},
      {"bad content-particle name", prolog_entry,
       subset({P::ElementName{"e"}, P::OpenParen{}, P::Nmtoken{"1a"}, P::CloseParen{}}),
       "Invalid XML name \"1a\". 40-45"},
      {"bar and comma in one group", prolog_entry,
       subset({P::ElementName{"e"}, P::OpenParen{}, P::Nmtoken{"a"}, P::Bar{}, P::Nmtoken{"b"}, P::Comma{},
               P::Nmtoken{"c"}, P::CloseParen{}}),
       "Parse_error"},
      {"mixed names without the star", prolog_entry,
       subset({P::ElementName{"e"}, P::OpenParen{}, P::PCDATA{}, P::Bar{}, P::Nmtoken{"a"}, P::CloseParen{}}),
       "Parse_error"},
      {"two stretches of data", element_entry, {P::STag{{"a", {}}}, text("x"), text("y"), P::ETag{"a"}}, "Parse_error"},
      {"space before an ATTLIST's >", prolog_entry,
       in_subset({P::AttlistName{"a"}, P::Space{" "}, P::Nmtoken{"b"}, P::Space{" "}, P::Nmtoken{"CDATA"},
                  P::Space{" "}, P::IMPLIED{}, P::Space{" "}, P::GT{}}),
       "Parse_error"},
      {"XML declaration without version", prolog_entry,
       {P::XmlDeclStart{}, P::EncodingDecl{"UTF-8"}, P::XmlDeclEnd{}, P::Eof{}}, "Parse_error"},
      {"element given FirstSTag", element_entry, {P::FirstSTag{{"a", {}}}}, "Parse_error"},
      {"element_after_prolog given STag", after_prolog_entry, {P::STag{{"a", {}}}}, "Parse_error"},
      {"matching end tag", element_entry, {P::STag{{"a", {}}}, no_text, P::ETag{"a"}}, "ok"},
      {"root after a prolog", after_prolog_entry, {P::FirstEmptyElemTag{{"a", {}}}}, "ok"},
      {"prolog ends at its Eof", prolog_entry, {P::Space{"\n"}, P::Eof{}}, "ok"},
  };
  // `what` is printed with a failing comparison to name the case.
  for (const auto& [what, e, ts, expected] : cases) EXPECT_EQ(outcome(e, ts), expected) << what;
}

// A DTD file's token sequences: what ends it, what its text declaration needs, and the sections.
TEST(XmlParser, ExternalSubset) {
  // The outer INCLUDE holds a space and an inner INCLUDE whose body is an ignored "x"; the tree
  // built from it is checked below.
  const tokens include_in_include = {P::INCLUDE{}, P::Space{" "}, P::INCLUDE{}, P::Ignore{"x"},
                                     P::CloseConditionalSect{}, P::CloseConditionalSect{}, P::Eof{}};
  // A text declaration needs an encoding but not a version, the reverse of the prolog's XML
  // declaration refused in Refusals. The last case's span 10-15 points at token 1, the Nmtoken
  // "empty".
  const std::vector<std::tuple<const char*, tokens, std::string>> cases = {
      {"empty file", {P::Eof{}}, "ok"},
      {"text declaration without version", {P::XmlDeclStart{}, P::EncodingDecl{"UTF-8"}, P::XmlDeclEnd{}, P::Eof{}}, "ok"},
      {"text declaration with version",
       {P::XmlDeclStart{}, P::VersionInfo{"1.0"}, P::EncodingDecl{"UTF-8"}, P::XmlDeclEnd{}, P::Eof{}}, "ok"},
      {"text declaration without encoding", {P::XmlDeclStart{}, P::VersionInfo{"1.0"}, P::XmlDeclEnd{}, P::Eof{}},
       "Parse_error"},
      {"text declaration after a declaration", {P::Space{"\n"}, P::XmlDeclStart{}}, "Parse_error"},
      {"nested INCLUDE sections", include_in_include, "ok"},
      {"unclosed INCLUDE section", {P::INCLUDE{}, P::Comment{"c"}, P::Eof{}}, "Parse_error"},
      {"closing without an opening", {P::Space{"\n"}, P::CloseConditionalSect{}}, "Parse_error"},
      {"section keyword left to a reference", {P::OpenConditionalSect{}}, "Parse_error"},
      {"internal subset's bracket", {P::OpenBracket{}}, "Parse_error"},
      {"declarations and separators",
       {P::PEReference{"p"}, P::ElementName{"e"}, P::Nmtoken{"EMPTY"}, P::GT{}, P::PI{{"t", "i"}}, P::Eof{}}, "ok"},
      {"the grammar's own checks", {P::ElementName{"e"}, P::Nmtoken{"empty"}, P::GT{}},
       "Invalid content specification declaration \"empty\". 10-15"},
  };
  for (const auto& [what, ts, expected] : cases) EXPECT_EQ(outcome(ext_subset_entry, ts), expected) << what;

  std::size_t next = 0;
  Xml_lexer::lexbuf buf("", "f.xml");
  const A::raw_ext_subset subset = P::ext_subset(source(include_in_include, next), buf);
  const A::ext_subset_decl inner = {A::Ext_conditional_sect{A::Ignore_sect{"x"}}};
  const A::ext_subset_decl outer = {A::Ext_sep_decl{A::Space_decl{" "}},
                                    A::Ext_conditional_sect{A::Include_sect{inner}}};
  // The sequence has no text declaration, so the first member is nullopt.
  EXPECT_EQ(subset, (A::raw_ext_subset{std::nullopt, {A::Ext_conditional_sect{A::Include_sect{outer}}}}));
}

// Without an expansion each reference stays a Child_reference, and it splits the text around it
// into separate Char_data entries "x" and "y".
TEST(XmlParser, ElementContent) {
  const tokens ts = {P::STag{{"a", {{"k", {B::Att_value_text{"v"}}}}}},
                     P::CharDataIntercal{Intercal::of_elements<std::string, B::reference>(
                         {Intercal::In_left<std::string>{"x"}, Intercal::In_right<B::reference>{B::Entity_ref{"amp"}},
                          Intercal::In_left<std::string>{"y"}})},
                     P::EmptyElemTag{{"b", {}}},
                     P::Comment{"c"},
                     text("z"),
                     P::ETag{"a"}};
  std::size_t next = 0;
  Xml_lexer::lexbuf buf("", "f.xml");
  const A::element e = P::element(source(ts, next), buf);
  using item = Intercal::sum<A::char_data, A::tag_child>;
  const A::element expected = A::Content_element_tag{
      {"a", {{"k", {B::Att_value_text{"v"}}}}},
      A::Element_content{Intercal::of_elements<A::char_data, A::tag_child>(std::vector<item>{
          Intercal::In_left<A::char_data>{A::Char_data{"x"}},
          Intercal::In_right<A::tag_child>{A::Child_reference{B::Entity_ref{"amp"}}},
          Intercal::In_left<A::char_data>{A::Char_data{"y"}},
          Intercal::In_right<A::tag_child>{A::Child_element{A::element{A::Empty_element_tag{{"b", {}}}}}},
          Intercal::In_right<A::tag_child>{A::Child_comment{"c"}},
          Intercal::In_left<A::char_data>{A::Char_data{"z"}}})}};
  EXPECT_EQ(e, expected) << Format::asprintf("%a", Xml_ast_print::print_element, e);
}

// An expansion that writes each reference as {name} and logs the tags and references it is
// handed, in order.
class logged_expansion : public P::expansion {
 public:
  std::string log;
  // Returns true for any prolog.
  bool start(const A::prolog&) override { return true; }
  // Clearing the attributes here shows that changes made to the tag are kept in the tree: the
  // expected "a" has no attributes.
  void tag(A::tag& t) override {
    log += "<" + t.tag_name + ">";
    t.tag_attributes.clear();
  }
  // `slot` is the character data being built for the current stretch. It is created on the first
  // reference, and later pieces of the same stretch are appended to it. std::get assumes that only
  // entity references reach this method.
  void reference(const B::reference& r, std::optional<A::char_data>& slot) override {
    const std::string name = std::get<B::Entity_ref>(r).name;
    log += "&" + name + ";";
    if (!slot) slot = A::Char_data{};
    slot->value += "{" + name + "}";
  }
};

// With an expansion, adjacent text and expanded references merge into one Char_data: "x", p, q and
// "y" give "x{p}{q}y". A stretch that is only a reference gives "{r}".
TEST(XmlParser, ExpansionWhileReading) {
  const auto ref = [](const char* n) { return Intercal::In_right<B::reference>{B::Entity_ref{n}}; };
  const auto piece = [](const char* s) { return Intercal::In_left<std::string>{s}; };
  const tokens ts = {P::STag{{"a", {{"k", {B::Att_value_text{"v"}}}}}},
                     P::CharDataIntercal{Intercal::of_elements<std::string, B::reference>(
                         {piece("x"), ref("p"), ref("q"), piece("y")})},
                     P::EmptyElemTag{{"b", {}}},
                     P::CharDataIntercal{Intercal::of_elements<std::string, B::reference>({ref("r")})},
                     P::Comment{"c"},
                     text("z"),
                     P::STag{{"d", {}}},
                     P::CharDataIntercal{Intercal::of_elements<std::string, B::reference>({ref("s"), piece("w")})},
                     P::ETag{"d"},
                     P::ETag{"a"}};
  std::size_t next = 0;
  Xml_lexer::lexbuf buf("", "f.xml");
  logged_expansion expand;
  const A::element e = P::element(source(ts, next), buf, &expand);
  using item = Intercal::sum<A::char_data, A::tag_child>;
  const A::element d = A::Content_element_tag{
      {"d", {}}, A::Element_content{Intercal::singleton_alpha<A::char_data, A::tag_child>(A::Char_data{"{s}w"})}};
  const A::element expected = A::Content_element_tag{
      {"a", {}},
      A::Element_content{Intercal::of_elements<A::char_data, A::tag_child>(std::vector<item>{
          Intercal::In_left<A::char_data>{A::Char_data{"x{p}{q}y"}},
          Intercal::In_right<A::tag_child>{A::Child_element{A::element{A::Empty_element_tag{{"b", {}}}}}},
          Intercal::In_left<A::char_data>{A::Char_data{"{r}"}},
          Intercal::In_right<A::tag_child>{A::Child_comment{"c"}},
          Intercal::In_left<A::char_data>{A::Char_data{"z"}},
          Intercal::In_right<A::tag_child>{A::Child_element{d}}})}};
  EXPECT_EQ(e, expected) << Format::asprintf("%a", Xml_ast_print::print_element, e);
  // Start tags and empty-element tags are logged before their content; end tags and the comment
  // add nothing. This gives the order a, p, q, b, r, d, s.
  EXPECT_EQ(expand.log, "<a>&p;&q;<b>&r;<d>&s;");
}

// A "%" that no ";" follows stays as text: "a%b" stays whole, while in "a%p;b%c" the trailing "%c"
// is a separate text piece after "b". Empty input gives an empty list. In the last check the
// AttValue is token 3, hence 30-35.
TEST(XmlParser, EntityValueSplitting) {
  using V = B::entity_value;
  const auto split = [](const std::string& s) {
    return P::make_entity_value_of_att_value({}, {}, {B::Att_value_text{s}});
  };
  EXPECT_EQ(split("abc"), (V{B::Entity_value_text{"abc"}}));
  EXPECT_EQ(split(""), V{});
  EXPECT_EQ(split("a%b"), (V{B::Entity_value_text{"a%b"}}));
  EXPECT_EQ(split("a%p;b%c"), (V{B::Entity_value_text{"a"}, B::Entity_value_pe_reference{"p"},
                                 B::Entity_value_text{"b"}, B::Entity_value_text{"%c"}}));
  EXPECT_EQ(split("%p;%q;"), (V{B::Entity_value_pe_reference{"p"}, B::Entity_value_pe_reference{"q"}}));
  EXPECT_EQ(P::make_entity_value_of_att_value({}, {}, {B::Att_value_reference{B::Char_ref{37}}}),
            (V{B::Entity_value_reference{B::Char_ref{37}}}));
  // "%;" names nothing: refused at the literal's span.
  EXPECT_EQ(outcome(prolog_entry, in_subset({P::GEDeclName{"e"}, P::AttValue{{B::Att_value_text{"%;"}}}, P::GT{}})),
            "Invalid XML name \"\". 30-35");
}

}  // namespace
}  // namespace quillon::test::xml_parser_test
