// The XML grammar by recursive descent: each rule a function, lists as loops; only nested
// elements and nested particles recurse, under the nesting cap.
#include "xml/parsing/xml_parser.hpp"

#include <algorithm>
#include <deque>
#include <new>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/location.hpp"
#include "xml/parsing/xml_configuration.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_parser_error.hpp"
#include "xml/parsing/xml_parser_print.hpp"

namespace quillon::Xml_parser {

namespace A = Xml_ast;
namespace B = Xml_basics_ast;
namespace PE = Xml_parser_error;

// ---- Building operations ---------------------------------------------------------------------

namespace {
// The token's name and attribute pieces moved into `tag`; the token's list is left empty, with its room.
void take_tag(Xml_lexer_types::token_tag& t, A::tag& tag) {
  // Moves the name, then each attribute pair, into the tag, reserving the exact count first. The
  // token's attributes are left moved-from, and clear keeps the vector's capacity so tag_of can
  // hand it back to the lexer.
  tag.tag_name = std::move(t.first);
  tag.tag_attributes.reserve(t.second.size());
  for (auto& [name, value] : t.second) {
    A::tag_attribute& a = tag.tag_attributes.emplace_back();
    a.tag_attribute_name = std::move(name);
    a.tag_attribute_value = std::move(value);
  }
  t.second.clear();
}

// Compares names as plain strings; a mismatch reports both names over the span the caller gives,
// from the start tag to the end tag.
void check_end_tag(const position& start, const position& end, const std::string& name, const std::string& end_name) {
  if (name != end_name) throw PE::Error(PE::Tag_name_mismatch{name, end_name}, start, end);
}
}  // namespace

// Builds a tag from a token tag that it owns, using the same moves as the parser.
A::tag make_tag(Xml_lexer_types::token_tag t) {
  A::tag tag;
  take_tag(t, tag);
  return tag;
}

A::element make_empty_element_tag(Xml_lexer_types::token_tag t) { return A::Empty_element_tag{make_tag(std::move(t))}; }

// The name check comes after the tag is built, so its error carries the built tag's name.
A::element make_content_element_tag(const position& start, const position& end, Xml_lexer_types::token_tag t,
                                    A::element_content content, const std::string& end_name) {
  A::tag tag = make_tag(std::move(t));
  check_end_tag(start, end, tag.tag_name, end_name);
  return A::Content_element_tag{std::move(tag), std::move(content)};
}

A::pi make_pi(B::pi_target target, std::string instructions) { return {std::move(target), std::move(instructions)}; }

// An empty text is refused here, before to_xml_name is tried; a Failure from to_xml_name is turned
// into the parser's Invalid_xml_name at the same span.
B::xml_name make_xml_name(const position& start, const position& end, std::string text) {
  if (text.empty()) throw PE::Error(PE::Invalid_xml_name{text}, start, end);
  try {
    return B::to_xml_name(text);
  } catch (const Failure&) {
    throw PE::Error(PE::Invalid_xml_name{std::move(text)}, start, end);
  }
}

A::att_type make_att_type(const position& start, const position& end, const std::string& text) {
  // "CDATA" is the only string type; the seven tokenized keywords are then matched exactly, so the
  // order of the table does not matter.
  if (text == "CDATA") return A::String_type{};
  static const std::pair<const char*, A::tokenized_type> keywords[] = {
      {"ENTITIES", A::tokenized_type::Entities_type}, {"ENTITY", A::tokenized_type::Entity_type},
      {"ID", A::tokenized_type::Id_type},             {"IDREF", A::tokenized_type::Idref_type},
      {"IDREFS", A::tokenized_type::Idrefs_type},     {"NMTOKEN", A::tokenized_type::Nmtoken_type},
      {"NMTOKENS", A::tokenized_type::Nmtokens_type}};
  for (const auto& [word, type] : keywords)
    if (text == word) return A::Tokenized_type{type};
  // Any other word, including a keyword in the wrong case, is an Invalid_att_type at the span the
  // caller passes.
  throw PE::Error(PE::Invalid_att_type{text}, start, end);
}

A::att_def make_att_def(const position& start, const position& end, std::string name, A::att_type type,
                        A::att_default def) {
  return {make_xml_name(start, end, std::move(name)), std::move(type), std::move(def)};
}

A::content_spec make_content_spec(const position& start, const position& end, const std::string& text) {
  // Only the two bare keywords are accepted; a parenthesised model goes through content_spec's
  // group path instead.
  if (text == "ANY") return A::Content_spec_any{};
  if (text == "EMPTY") return A::Content_spec_empty{};
  throw PE::Error(PE::Invalid_content_spec{text}, start, end);
}

A::content_spec_particle make_content_spec_particle_mod_name(const position& start, const position& end,
                                                             std::string name, A::content_spec_mod mod) {
  return A::Content_particle_name{{mod, make_xml_name(start, end, std::move(name))}};
}

A::content_spec_children make_content_spec_mod_choice(A::list2<A::content_spec_particle> particles,
                                                      A::content_spec_mod mod) {
  return A::Content_spec_choice{{mod, std::move(particles)}};
}

A::content_spec_children make_content_spec_mod_seq(Ulist1::t<A::content_spec_particle> particles,
                                                   A::content_spec_mod mod) {
  return A::Content_spec_seq{{mod, std::move(particles)}};
}

A::content_spec_particle make_content_spec_particle_mod_choice(A::list2<A::content_spec_particle> particles,
                                                               A::content_spec_mod mod) {
  return A::Content_particle_choice{A::content_particle_choice{mod, std::move(particles)}};
}

A::content_spec_particle make_content_spec_particle_mod_seq(Ulist1::t<A::content_spec_particle> particles,
                                                            A::content_spec_mod mod) {
  return A::Content_particle_seq{A::content_particle_seq{mod, std::move(particles)}};
}

B::entity_value make_entity_value_of_att_value(const position& start, const position& end, const B::att_value& value) {
  // Rewrites an attribute-value token as an entity value: references are kept as they are, and
  // each "%name;" inside a text piece becomes a parameter-entity reference.
  B::entity_value out;
  const auto text = [&](std::string_view s) {
    // Empty stretches around references are dropped, so no empty text item is ever pushed.
    if (!s.empty()) out.push_back(B::Entity_value_text{std::string(s)});
  };
  for (const auto& item : value) {
    if (const auto* r = std::get_if<B::Att_value_reference>(&item)) {
      // References are copied one to one and keep their place among the text pieces.
      out.push_back(B::Entity_value_reference{r->value});
      continue;
    }
    const std::string_view s = std::get<B::Att_value_text>(item).value;
    std::size_t i = 0;
    while (i < s.size()) {
      const std::size_t percent = s.find('%', i);
      const std::size_t semicolon = percent == std::string_view::npos ? percent : s.find(';', percent);
      // A '%' with no ';' after it, or no '%' at all, leaves the rest of the piece as plain text.
      if (semicolon == std::string_view::npos) {
        text(s.substr(i));
        break;
      }
      text(s.substr(i, percent - i));
      // The name is everything between the '%' and the next ';'. For example, "a%x;b" gives text
      // "a", the reference x, and then text "b" from the step below.
      out.push_back(B::Entity_value_pe_reference{make_xml_name(start, end, std::string(s.substr(percent + 1, semicolon - percent - 1)))});
      // The text after the reference, up to the next "%", which the next round starts at.
      const std::size_t next = s.find('%', semicolon + 1);
      const std::size_t stop = next == std::string_view::npos ? s.size() : next;
      text(s.substr(semicolon + 1, stop - semicolon - 1));
      // The next round starts at the following '%', or ends the piece at its size.
      i = stop;
    }
  }
  return out;
}

A::standalone_decl make_sdd_decl(bool standalone) {
  // The bool from the SDDecl token maps straight onto the two standalone values.
  return standalone ? A::standalone_decl::Standalone : A::standalone_decl::Not_standalone;
}

A::xml_decl make_xml_decl(std::string version, std::optional<std::string> encoding,
                          std::optional<A::standalone_decl> standalone) {
  return {std::move(version), std::move(encoding), standalone};
}

// ---- The parser --------------------------------------------------------------------------------

namespace {

// A one-token-lookahead reader over `lex_`. The current token is kept in room_, its span in start_
// and end_, and advance only marks it as consumed, so a consumed token and its span stay readable
// until the next peek.
class parser {
 public:
  // `expand` is optional. When it is given, tags are passed to it and references in content are
  // expanded through it instead of being kept as children.
  parser(const lexer& lex, Xml_lexer::lexbuf& buf, expansion* expand = nullptr) : lex_(lex), buf_(buf), expand_(expand) {}
  // Copying is deleted because token_ points into this object's own room_.
  parser(const parser&) = delete;
  parser& operator=(const parser&) = delete;
  // The last token read still sits in room_ and has to be destroyed here by hand.
  ~parser() { drop_token(); }

  A::prolog prolog() {
    A::prolog p;
    // Builds the prolog in order: an optional XML declaration, miscellany, an optional doctype
    // with its own following miscellany, and then the end of input.
    if (is<XmlDeclStart>()) p.xml_decl = xml_decl();
    p.xml_misc_star = misc_list();
    if (const auto* d = std::get_if<DocTypeName>(&peek())) {
      B::xml_name name = d->value;
      advance();
      p.xml_doc_type_decl = doc_type_decl(std::move(name));
      p.xml_misc_star_trailing = misc_list();
    }
    take<Eof>();
    return p;
  }

  // A DTD file: its declarations end at the Eof its token source gives at the end of the input.
  A::raw_ext_subset ext_subset() {
    std::optional<A::text_decl> decl;
    if (is<XmlDeclStart>()) decl = text_decl();
    // Declarations begin at depth 0; an INCLUDE section raises the depth, which enter limits.
    A::ext_subset_decl decls = ext_subset_decl(0);
    // Whatever ext_subset_decl stops at must be the end; a stray CloseConditionalSect at the top
    // level is a syntax error here.
    take<Eof>();
    return {std::move(decl), std::move(decls)};
  }

  // The root element: FirstSTag / FirstEmptyElemTag after a prolog, else STag / EmptyElemTag.
  A::element root(bool after_prolog) {
    token& t = peek();
    // The first flag is set only by the lexer's first-tag tokens, so after a prolog only the First
    // kinds are accepted, and otherwise only the plain ones.
    if (after_prolog ? std::holds_alternative<FirstEmptyElemTag>(t) : std::holds_alternative<EmptyElemTag>(t))
      return empty_element(t);
    if (after_prolog ? !std::holds_alternative<FirstSTag>(t) : !std::holds_alternative<STag>(t)) syntax_error();
    // The root is parsed at depth 1, so the first nested element is at depth 2.
    return content_element(t, 1);
  }

 private:
  // ---- Tokens ----
  token& peek() {
    // A token is read only when none is pending, and reading it destroys the one consumed before.
    // Any reference from an earlier peek becomes invalid once this happens.
    if (!have_) {
      drop_token();
      // Made by the lexer in its place here: a token's texts are not moved on the way.
      token_ = ::new (static_cast<void*>(room_)) token(lex_(buf_));
      // start_ and end_ change only here, so after take or advance they still give the span of the
      // token just consumed; the position-saving callers below rely on this.
      start_ = buf_.lex_start_p;
      end_ = buf_.lex_curr_p;
      have_ = true;
      if (Xml_configuration::get_parsing_trace())
        Format::fprintf(Format::err_formatter(), "@[<hv 2>Xml_parser: token@ %a@]@.", Xml_parser_print::print_token,
                        *token_);
    }
    return *token_;
  }
  void drop_token() {
    // Does nothing before the first read and after the last drop, which keeps the destructor from
    // destroying twice.
    if (token_ == nullptr) return;
    token_->~token();
    token_ = nullptr;
  }
  // Does not read the next token, so the current one keeps its span and storage until the next
  // peek.
  void advance() { have_ = false; }
  template <class T>
  bool is() {
    return std::holds_alternative<T>(peek());
  }
  // The token's value when it is a T, consumed; else a syntax error.
  template <class T>
  T take() {
    T* t = std::get_if<T>(&peek());
    if (t == nullptr) syntax_error();
    // The value is moved out before advance. Since advance does not destroy the token, a
    // moved-from token sits in room_ until the next peek.
    T value = std::move(*t);
    advance();
    return value;
  }
  [[noreturn]] static void syntax_error() { throw Parsing::Parse_error(); }

  void enter(int depth) const {
    // Depths run from 1. When the cap is exceeded, the failure is placed at the span of the last
    // token read, the tag or parenthesis that goes too deep.
    if (depth > max_nesting_depth)
      throw Xml_lexer::Located_failure(Format::asprintf("nesting deeper than %d levels", max_nesting_depth), start_,
                                       end_);
  }

  // ---- Prolog ----
  A::xml_decl xml_decl() {
    take<XmlDeclStart>();
    // The version is required; encoding and standalone are each optional but can only come in this
    // order.
    std::string version = take<VersionInfo>().value;
    std::optional<std::string> encoding;
    if (is<EncodingDecl>()) encoding = take<EncodingDecl>().value;
    std::optional<A::standalone_decl> standalone;
    if (is<SDDecl>()) standalone = make_sdd_decl(take<SDDecl>().value);
    take<XmlDeclEnd>();
    return make_xml_decl(std::move(version), std::move(encoding), standalone);
  }

  A::misc_star misc_list() {
    A::misc_star l;
    // Collects comments, PIs and spaces until any other token, which is left unread for the
    // caller.
    for (;;) {
      token& t = peek();
      if (auto* c = std::get_if<Comment>(&t)) {
        l.push_back(A::Misc_comment{std::move(c->value)});
      } else if (auto* p = std::get_if<PI>(&t)) {
        l.push_back(A::Misc_pi{make_pi(std::move(p->value.first), std::move(p->value.second))});
      } else if (auto* s = std::get_if<Space>(&t)) {
        l.push_back(A::Misc_space{std::move(s->value)});
      } else {
        return l;
      }
      advance();
    }
  }

  std::optional<A::external_id> external_id_opt() {
    token& t = peek();
    // A SYSTEM or PUBLIC id is accepted and consumed; anything else is left unread and gives
    // nullopt.
    if (auto* s = std::get_if<ExternalIDSystem>(&t)) {
      A::external_id id = A::System{std::move(s->value)};
      advance();
      return id;
    }
    if (auto* p = std::get_if<ExternalIDPublic>(&t)) {
      A::external_id id = A::Public{std::move(p->value.first), std::move(p->value.second)};
      advance();
      return id;
    }
    return std::nullopt;
  }
  A::external_id external_id() {
    std::optional<A::external_id> id = external_id_opt();
    // Used where the grammar allows no other form, such as a parameter entity or a notation
    // without a PublicID.
    if (!id) syntax_error();
    return std::move(*id);
  }

  A::doc_type_decl doc_type_decl(B::xml_name name) {
    // The external id is optional and comes before the internal subset.
    A::doc_type_decl d{std::move(name), external_id_opt(), std::nullopt};
    if (is<OpenBracket>()) {
      advance();
      A::int_subset subset;
      while (!is<CloseBracket>()) subset.push_back(int_subset_elem());
      advance();
      d.int_subset = std::move(subset);
    }
    take<GT>();
    return d;
  }

  A::int_subset_elem int_subset_elem() {
    token& t = peek();
    if (auto* r = std::get_if<PEReference>(&t)) {
      A::int_subset_elem e = A::Sep_decl{A::Pe_reference_decl{std::move(r->value)}};
      advance();
      return e;
    }
    if (auto* s = std::get_if<Space>(&t)) {
      A::int_subset_elem e = A::Sep_decl{A::Space_decl{std::move(s->value)}};
      advance();
      return e;
    }
    // Anything that is not a separator is parsed as a markup declaration, which raises a syntax
    // error for tokens it does not accept.
    return A::Markup_decl{markup_decl()};
  }

  // ---- External subset ----
  A::text_decl text_decl() {
    take<XmlDeclStart>();
    std::optional<std::string> version;
    // The mirror image of xml_decl: here the version is optional and the encoding is required.
    if (is<VersionInfo>()) version = take<VersionInfo>().value;
    std::string encoding = take<EncodingDecl>().value;
    take<XmlDeclEnd>();
    return {std::move(version), std::move(encoding)};
  }

  // Declarations, conditional sections and separators, up to the first token that begins none;
  // an INCLUDE section's own declarations are one level deeper.
  A::ext_subset_decl ext_subset_decl(int depth) {
    A::ext_subset_decl decls;
    for (;;) {
      token& t = peek();
      if (auto* r = std::get_if<PEReference>(&t)) {
        decls.push_back(A::Ext_sep_decl{A::Pe_reference_decl{std::move(r->value)}});
        advance();
      } else if (auto* s = std::get_if<Space>(&t)) {
        decls.push_back(A::Ext_sep_decl{A::Space_decl{std::move(s->value)}});
        advance();
      } else if (auto* i = std::get_if<Ignore>(&t)) {
        decls.push_back(A::Ext_conditional_sect{A::Ignore_sect{std::move(i->value)}});
        advance();
      } else if (std::holds_alternative<INCLUDE>(t)) {
        // The depth is checked before the INCLUDE token is consumed, so the failure carries that
        // token's span.
        enter(depth + 1);
        advance();
        A::ext_subset_decl inner = ext_subset_decl(depth + 1);
        // An INCLUDE section's declarations must be followed by its closing token; an Eof there is
        // a syntax error.
        take<CloseConditionalSect>();
        decls.push_back(A::Ext_conditional_sect{A::Include_sect{Box<A::ext_subset_decl>(std::move(inner))}});
      } else if (starts_markup_decl(t)) {
        decls.push_back(A::Ext_markup_decl{markup_decl()});
      } else {
        // Any other token is left unread for the caller, which expects Eof at the top level or
        // CloseConditionalSect inside an INCLUDE.
        return decls;
      }
    }
  }

  static bool starts_markup_decl(const token& t) {
    // Exactly the seven token kinds that markup_decl accepts; keep the two lists in step, or
    // declarations are refused or loop back to the caller unread.
    return std::holds_alternative<ElementName>(t) || std::holds_alternative<AttlistName>(t) ||
           std::holds_alternative<GEDeclName>(t) || std::holds_alternative<PEDeclName>(t) ||
           std::holds_alternative<NotationName>(t) || std::holds_alternative<PI>(t) ||
           std::holds_alternative<Comment>(t);
  }

  // ---- Markup declarations ----
  A::markup_decl markup_decl() {
    token& t = peek();
    if (auto* e = std::get_if<ElementName>(&t)) {
      B::xml_name name = std::move(e->value);
      advance();
      A::content_spec spec = content_spec();
      take<GT>();
      return A::Element_decl{std::move(name), std::move(spec)};
    }
    if (auto* a = std::get_if<AttlistName>(&t)) {
      B::xml_name name = std::move(a->value);
      advance();
      std::vector<A::att_def> defs;
      while (is<Space>()) defs.push_back(att_def());
      take<GT>();
      return A::Attlist_decl{std::move(name), std::move(defs)};
    }
    if (auto* g = std::get_if<GEDeclName>(&t)) {
      B::xml_name name = std::move(g->value);
      advance();
      // An AttValue token means an internal value; otherwise an external id is required, with an
      // optional NDATA name.
      A::gentity_def def = is<AttValue>() ? A::gentity_def{A::Gentity_value{entity_value()}} : gentity_external();
      take<GT>();
      return A::Entity_decl{A::Ge_decl{std::move(name), std::move(def)}};
    }
    if (auto* p = std::get_if<PEDeclName>(&t)) {
      B::xml_name name = std::move(p->value);
      advance();
      // Parameter entities take a value or an external id, with no NDATA.
      A::pentity_def def = is<AttValue>() ? A::pentity_def{A::Pentity_value{entity_value()}}
                                          : A::pentity_def{A::Pentity_external_id{external_id()}};
      take<GT>();
      return A::Entity_decl{A::Pe_decl{std::move(name), std::move(def)}};
    }
    if (auto* n = std::get_if<NotationName>(&t)) {
      B::xml_name name = std::move(n->value);
      advance();
      A::notation_id id =
          is<PublicID>() ? A::notation_id{A::Public_id{take<PublicID>().value}} : A::External_id{external_id()};
      take<GT>();
      return A::Notation_decl{std::move(name), std::move(id)};
    }
    if (auto* p = std::get_if<PI>(&t)) {
      A::markup_decl d = A::Pi_decl{make_pi(std::move(p->value.first), std::move(p->value.second))};
      advance();
      return d;
    }
    if (auto* c = std::get_if<Comment>(&t)) {
      A::markup_decl d = A::Comment_decl{std::move(c->value)};
      advance();
      return d;
    }
    syntax_error();
  }

  A::gentity_def gentity_external() {
    A::external_id id = external_id();
    std::optional<B::notation_name> ndata;
    if (is<NDataDecl>()) ndata = take<NDataDecl>().value;
    return A::Gentity_external_id{std::move(id), std::move(ndata)};
  }

  B::entity_value entity_value() {
    AttValue v = take<AttValue>();
    // start_ and end_ are still the AttValue token's span, because take does not read ahead, so
    // errors in a "%name;" point at the value.
    return make_entity_value_of_att_value(start_, end_, v.value);
  }

  A::att_def att_def() {
    take<Space>();
    std::string name = take<Nmtoken>().value;
    // Saved now, because the next take<Space> reads a token and overwrites start_ and end_.
    const position name_start = start_, name_end = end_;
    take<Space>();
    A::att_type type = att_type();
    take<Space>();
    A::att_default def = att_default();
    return make_att_def(name_start, name_end, std::move(name), std::move(type), std::move(def));
  }

  A::att_type att_type() {
    token& t = peek();
    if (auto* n = std::get_if<Nmtoken>(&t)) {
      const std::string text = std::move(n->value);
      advance();
      // The span of the keyword token just consumed is used, since advance does not read ahead.
      return make_att_type(start_, end_, text);
    }
    if (auto* n = std::get_if<NotationTypeName>(&t)) {
      // A NOTATION type starts with its first name already in the token; further names follow
      // after '|', and the list ends at ')'.
      Ulist1::t<B::notation_name> names{std::move(n->value), {}};
      advance();
      while (is<Bar>()) {
        advance();
        std::string name = take<Nmtoken>().value;
        // Each name is checked at the span of its own Nmtoken, just consumed.
        names.second.push_back(make_xml_name(start_, end_, std::move(name)));
      }
      take<CloseParen>();
      return A::Enumerated_type{A::Notation_type{std::move(names)}};
    }
    // With no Nmtoken or NOTATION token, only "(" nmtoken ("|" nmtoken)* ")" is left; any other
    // token is a syntax error here.
    take<OpenParen>();
    Ulist1::t<B::nm_token> tokens{take<Nmtoken>().value, {}};
    while (is<Bar>()) {
      advance();
      tokens.second.push_back(take<Nmtoken>().value);
    }
    take<CloseParen>();
    return A::Enumerated_type{A::Enumeration_type{std::move(tokens)}};
  }

  A::att_default att_default() {
    token& t = peek();
    if (std::holds_alternative<REQUIRED>(t)) {
      advance();
      return A::Required{};
    }
    if (std::holds_alternative<IMPLIED>(t)) {
      advance();
      return A::Implied{};
    }
    if (std::holds_alternative<FIXED>(t)) {
      advance();
      return A::Fixed_att_value{take<AttValue>().value};
    }
    // Any other token must be a plain default value.
    return A::Att_value{take<AttValue>().value};
  }

  // ---- Content models ----
  A::content_spec content_spec() {
    if (auto* n = std::get_if<Nmtoken>(&peek())) {
      const std::string text = std::move(n->value);
      advance();
      // A bare word must be ANY or EMPTY, checked at that word's span.
      return make_content_spec(start_, end_, text);
    }
    take<OpenParen>();
    if (is<PCDATA>()) {
      advance();
      return A::Content_spec_mixed{mixed()};
    }
    // The outermost group of a children model is at depth 1 for the nesting cap.
    return A::Content_spec_children{group<A::content_spec_children>(1)};
  }

  // After "(#PCDATA".
  A::content_spec_mixed mixed() {
    // "(#PCDATA)" and "(#PCDATA)*" carry no names; any named alternatives require the closing
    // ")*".
    if (is<CloseParen>()) {
      advance();
      return A::PCData{};
    }
    if (is<CloseParenStar>()) {
      advance();
      return A::PCData_empty{};
    }
    std::vector<B::tag_name> names;
    while (is<Bar>()) {
      advance();
      std::string name = take<Nmtoken>().value;
      names.push_back(make_xml_name(start_, end_, std::move(name)));
    }
    // At least one "|name" is required when neither closing form follows #PCDATA.
    if (names.empty()) syntax_error();
    take<CloseParenStar>();
    return A::PCData_alternatives{Ulist1::of_list(std::move(names))};
  }

  // After "(": a choice or a sequence and its closing parenthesis, at nesting `depth`.
  template <class R>
  R group(int depth) {
    // The depth is checked on entry to every group, so nested parentheses share the cap with
    // nothing else.
    enter(depth);
    A::content_spec_particle first = particle(depth);
    // The first separator chooses the group's kind. A choice has at least two particles, and a ','
    // after a '|' run reaches close_mod and becomes a syntax error.
    if (is<Bar>()) {
      std::vector<A::content_spec_particle> rest;
      while (is<Bar>()) {
        advance();
        rest.push_back(particle(depth));
      }
      A::list2<A::content_spec_particle> choice{std::move(first), Ulist1::of_list(std::move(rest))};
      const A::content_spec_mod mod = close_mod();
      if constexpr (std::is_same_v<R, A::content_spec_children>)
        return make_content_spec_mod_choice(std::move(choice), mod);
      else
        return make_content_spec_particle_mod_choice(std::move(choice), mod);
    }
    // A sequence may hold a single particle, as in "(a)".
    Ulist1::t<A::content_spec_particle> seq{std::move(first), {}};
    while (is<Comma>()) {
      advance();
      seq.second.push_back(particle(depth));
    }
    const A::content_spec_mod mod = close_mod();
    if constexpr (std::is_same_v<R, A::content_spec_children>)
      return make_content_spec_mod_seq(std::move(seq), mod);
    else
      return make_content_spec_particle_mod_seq(std::move(seq), mod);
  }

  A::content_spec_particle particle(int depth) {
    if (auto* n = std::get_if<Nmtoken>(&peek())) {
      std::string name = std::move(n->value);
      advance();
      // Saved before mod_opt peeks at the next token and moves the span.
      const position name_start = start_, name_end = end_;
      const A::content_spec_mod mod = mod_opt();
      return make_content_spec_particle_mod_name(name_start, name_end, std::move(name), mod);
    }
    take<OpenParen>();
    // A nested group is one level deeper than the group that holds it.
    return group<A::content_spec_particle>(depth + 1);
  }

  A::content_spec_mod close_mod() {
    const token& t = peek();
    A::content_spec_mod mod;
    // Each of the four closing tokens carries its modifier; any other token is a syntax error.
    if (std::holds_alternative<CloseParen>(t)) mod = A::content_spec_mod::None_mod;
    else if (std::holds_alternative<CloseParenQuestion>(t)) mod = A::content_spec_mod::Opt_mod;
    else if (std::holds_alternative<CloseParenStar>(t)) mod = A::content_spec_mod::Star_mod;
    else if (std::holds_alternative<CloseParenPlus>(t)) mod = A::content_spec_mod::Plus_mod;
    else syntax_error();
    advance();
    return mod;
  }

  A::content_spec_mod mod_opt() {
    const token& t = peek();
    A::content_spec_mod mod;
    if (std::holds_alternative<Question>(t)) mod = A::content_spec_mod::Opt_mod;
    else if (std::holds_alternative<Star>(t)) mod = A::content_spec_mod::Star_mod;
    else if (std::holds_alternative<Plus>(t)) mod = A::content_spec_mod::Plus_mod;
    else return A::content_spec_mod::None_mod;
    advance();
    return mod;
  }

  // ---- Elements ----
  // Elements are built where they stay, in their box (or the caller's result for the root): the
  // token's texts are moved once, into the tree.

  // The current token's tag into `tag`; the token's emptied attribute list goes back to the lexer.
  void tag_of(Xml_lexer_types::token_tag& t, A::tag& tag) {
    take_tag(t, tag);
    // The emptied list is kept only when its capacity is bigger than the one the lexer already
    // holds, so the larger buffer is the one reused for later tags.
    if (t.second.capacity() > buf_.spare_attributes.capacity()) buf_.spare_attributes = std::move(t.second);
    // The tag passed to the expansion is the one already stored in the tree.
    if (expand_ != nullptr) expand_->tag(tag);
  }

  // `t` is the current token, an empty-element tag of either kind.
  A::element empty_element(token& t) {
    // The element is created with the right alternative first, so the tag is filled straight into
    // the returned value.
    A::element element(std::in_place_type<A::Empty_element_tag>);
    tag_of(std::holds_alternative<EmptyElemTag>(t) ? std::get<EmptyElemTag>(t).value
                                                   : std::get<FirstEmptyElemTag>(t).value,
           std::get<A::Empty_element_tag>(element).value);
    advance();
    return element;
  }

  // `t` is the current token, a start tag of either kind, at nesting `depth`.
  A::element content_element(token& t, int depth) {
    // Checked before anything is built, at the span of the tag that goes too deep.
    enter(depth);
    A::element element(std::in_place_type<A::Content_element_tag>);
    auto& e = std::get<A::Content_element_tag>(element);
    tag_of(std::holds_alternative<STag>(t) ? std::get<STag>(t).value : std::get<FirstSTag>(t).value, e.tag);
    // Kept before advance and before the content reads further tokens, so the mismatch error spans
    // from this start tag to the end tag.
    const position tag_start = start_;
    advance();
    element_content(depth, e.content.value);
    // After advance the ETag token is still in room_ until the next peek, which keeps `end` valid
    // for the check below.
    const auto* end = std::get_if<ETag>(&peek());
    if (end == nullptr) syntax_error();
    advance();
    // end_ is still the ETag's span here, because nothing has read a token since.
    check_end_tag(tag_start, end_, e.tag.tag_name, end->value);
    return element;
  }

  // Stretches of character data and children into `acc`, up to the end tag (unread). The items
  // gather in a list kept for each depth and are moved into a list of their exact size at the end.
  void element_content(int depth, Intercal::t<A::char_data, A::tag_child>& acc) {
    using content = Intercal::t<A::char_data, A::tag_child>;
    // Entry depth-1 serves every element at this depth. Nested elements use deeper entries, so
    // this list is untouched while children are parsed.
    if (scratch_.size() < static_cast<std::size_t>(depth)) scratch_.resize(static_cast<std::size_t>(depth));
    std::vector<content::pair>& items = scratch_[static_cast<std::size_t>(depth) - 1];
    items.clear();
    // The text after the last child, or before the first one: where a text read goes, and
    // what an expanded reference's text joins.
    const auto slot = [&]() -> std::optional<A::char_data>& { return items.empty() ? acc.leading : items.back().second; };
    // Two texts read in a row are refused, whether or not a reference's text stands between.
    bool text_last = false;
    // A child or, read raw, a reference.
    const auto add_child = [&](auto&& child) {
      items.emplace_back(std::forward<decltype(child)>(child), std::nullopt);
      text_last = false;
    };
    const auto add_text = [&](std::string&& text) {
      // Two texts with nothing between them cannot be stored in alternating form, so this throws
      // the same Failure message as an Intercal cons.
      if (text_last) throw Failure("Intercal.cons_alpha: list should start with a 'b element");
      text_last = true;
      std::optional<A::char_data>& s = slot();
      // Text after an expanded reference is appended to the slot the expansion wrote into. For
      // example, with expansion, "a", a reference, then "b" all end up in one slot.
      if (s)
        s->value += text;
      else
        s.emplace().value = std::move(text);
    };
    const auto stretch = [&] {
      // Only a CharDataIntercal token is a stretch of text; any other token leaves it empty
      // without consuming anything.
      if (auto* d = std::get_if<CharDataIntercal>(&peek())) {
        // Read forward, the texts moved out of the token.
        Xml_lexer_types::char_data_intercal& data = d->value;
        if (data.leading) add_text(std::move(*data.leading));
        // The token stores its pairs last-first, so walking them in reverse gives reading order.
        for (auto it = data.pairs_front_last.rbegin(); it != data.pairs_front_last.rend(); ++it) {
          if (expand_ != nullptr) {
            expand_->reference(it->first, slot());
            // After an expanded reference text_last is cleared, so the next text is appended to
            // the same slot and not refused.
            text_last = false;
          } else {
            add_child(A::Child_reference{std::move(it->first)});
          }
          if (it->second) add_text(std::move(*it->second));
        }
        // The emptied list goes back to the lexer for the next stretch.
        if (data.pairs_front_last.capacity() > buf_.spare_char_data.pairs_front_last.capacity()) {
          // Handed back only when larger than the lexer's spare list, and cleared first so that no
          // moved-from items go with it.
          data.pairs_front_last.clear();
          buf_.spare_char_data.pairs_front_last = std::move(data.pairs_front_last);
        }
        advance();
      }
    };
    // Character data may come before the first child; after that, each child is followed by one
    // more stretch.
    stretch();
    for (;;) {
      token& t = peek();
      if (std::holds_alternative<STag>(t)) {
        // A nested start tag is built inside its box at depth + 1; `t` is still valid here,
        // because no peek has happened since it was read.
        add_child(A::Child_element{Box<A::element>(std::in_place, [&] { return content_element(t, depth + 1); })});
      } else if (std::holds_alternative<EmptyElemTag>(t)) {
        add_child(A::Child_element{Box<A::element>(std::in_place, [&] { return empty_element(t); })});
      } else if (auto* c = std::get_if<CData>(&t)) {
        add_child(A::Child_cd_sect{std::move(c->value)});
        advance();
      } else if (auto* p = std::get_if<PI>(&t)) {
        add_child(A::Child_pi{make_pi(std::move(p->value.first), std::move(p->value.second))});
        advance();
      } else if (auto* c = std::get_if<Comment>(&t)) {
        add_child(A::Child_comment{std::move(c->value)});
        advance();
      } else {
        // Any other token ends the content and is left unread; content_element then requires it to
        // be the end tag.
        break;
      }
      stretch();
    }
    // Held front last: the last item read first. A long list is taken whole, its room with it,
    // rather than copied while it is still held.
    if (items.size() > long_content) {
      // More than long_content items: the list is reversed in place and moved whole, and the
      // scratch entry is reset to empty.
      std::reverse(items.begin(), items.end());
      acc.pairs_front_last = std::move(items);
      items = {};
    } else {
      // Shorter lists are copied backwards into exact room, so the scratch keeps its capacity for
      // later elements at this depth.
      acc.pairs_front_last.reserve(items.size());
      for (auto it = items.rbegin(); it != items.rend(); ++it) acc.pairs_front_last.push_back(std::move(*it));
      items.clear();
    }
  }

  // The item count above which content is moved rather than copied.
  static constexpr std::size_t long_content = 1024;

  const lexer& lex_;
  Xml_lexer::lexbuf& buf_;
  expansion* const expand_;
  // One list per depth; a deque, so that growing it leaves the lists of outer levels in place.
  std::deque<std::vector<Intercal::t<A::char_data, A::tag_child>::pair>> scratch_;
  // Raw storage for the one live token; token_ shows whether a token is built in it.
  alignas(token) unsigned char room_[sizeof(token)];
  token* token_ = nullptr;  // in room_, once a token is read
  // True while the token in room_ has not been consumed; after advance, peek replaces it.
  bool have_ = false;
  // The span of the last token read.
  position start_{};
  position end_{};
};

}  // namespace

// Each entry point builds a fresh parser over `buf`, and the last token is destroyed when that
// parser goes away at the end of the call.
A::prolog prolog(const lexer& lex, Xml_lexer::lexbuf& buf) { return parser(lex, buf).prolog(); }
A::raw_ext_subset ext_subset(const lexer& lex, Xml_lexer::lexbuf& buf) { return parser(lex, buf).ext_subset(); }
A::element element(const lexer& lex, Xml_lexer::lexbuf& buf, expansion* expand) {
  // This entry point expects a plain STag or EmptyElemTag as the root, not the first-tag kinds
  // used after a prolog.
  return parser(lex, buf, expand).root(false);
}
A::element element_after_prolog(const lexer& lex, Xml_lexer::lexbuf& buf, expansion* expand) {
  // This entry point expects the FirstSTag or FirstEmptyElemTag that the lexer gives right after a
  // prolog.
  return parser(lex, buf, expand).root(true);
}

}  // namespace quillon::Xml_parser
