// Xml_parser: the XML grammar, read by recursive descent with one token of lookahead: the prolog
// and the root element of a document, or a DTD file, into its tree, and the operations that
// build the tree.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "basics/lexing.hpp"
#include "xml/parsing/xml_ast.hpp"
#include "xml/parsing/xml_lexer_buffer.hpp"
#include "xml/parsing/xml_lexer_types.hpp"
#include "xml/parsing/xml_parser_token.hpp"

namespace quillon::Xml_parser {

// Elements and parenthesised particles nest at most this deep.
inline constexpr int max_nesting_depth = 1000;

// The token source: the lexer rule the entry reads with. The grammar takes each token's span
// from the buffer's lex_start_p and lex_curr_p right after the call.
using lexer = std::function<token(Xml_lexer::lexbuf&)>;

// The expansion of references done while the root element is read, for a reader that keeps no
// raw tree: the grammar hands over each tag as soon as it is read and each reference in content
// where it stands, so that they are expanded in document order, as the raw tree's expansion
// would; a text next to a reference is joined with its text.
class expansion {
 public:
  virtual ~expansion() = default;
  // Whether the root element is to be expanded while it is read, after this prolog (an empty
  // one for a document without).
  virtual bool start(const Xml_ast::prolog& p) = 0;
  // The attribute values expanded in place.
  virtual void tag(Xml_ast::tag& t) = 0;
  // The reference's text appended to the text in `slot`, or put there when it holds none.
  virtual void reference(const Xml_basics_ast::reference& r, std::optional<Xml_ast::char_data>& slot) = 0;
};

// One parse each. A token no rule accepts raises Parsing::Parse_error; a refused name, end tag or
// keyword raises Xml_parser_error::Error; the lexer's errors pass through. No token is asked
// for after the prolog's Eof or after the root element's last tag. With an expansion, the
// element comes expanded by it.
Xml_ast::prolog prolog(const lexer& lex, Xml_lexer::lexbuf& buf);
Xml_ast::element element(const lexer& lex, Xml_lexer::lexbuf& buf, expansion* expand = nullptr);
// A DTD file: an optional text declaration, then declarations, conditional sections (INCLUDE ones
// nest) and separators up to an Eof, which the token source must give at the end of the input.
Xml_ast::raw_ext_subset ext_subset(const lexer& lex, Xml_lexer::lexbuf& buf);
Xml_ast::element element_after_prolog(const lexer& lex, Xml_lexer::lexbuf& buf, expansion* expand = nullptr);

// ---- Building operations of the grammar's rules --------------------------------------------

using position = Lexing::position;

Xml_ast::tag make_tag(Xml_lexer_types::token_tag t);
Xml_ast::element make_empty_element_tag(Xml_lexer_types::token_tag t);
// Refuses an end tag whose name differs from the start tag's (byte for byte), over the span
// from the start tag to the end tag.
Xml_ast::element make_content_element_tag(const position& start, const position& end, Xml_lexer_types::token_tag t,
                                          Xml_ast::element_content content, const std::string& end_name);
Xml_ast::pi make_pi(Xml_basics_ast::pi_target target, std::string instructions);
// The text when it is a name, else Invalid_xml_name of it at the span.
Xml_basics_ast::xml_name make_xml_name(const position& start, const position& end, std::string text);
Xml_ast::att_type make_att_type(const position& start, const position& end, const std::string& text);
Xml_ast::att_def make_att_def(const position& start, const position& end, std::string name, Xml_ast::att_type type,
                              Xml_ast::att_default def);
Xml_ast::content_spec make_content_spec(const position& start, const position& end, const std::string& text);
Xml_ast::content_spec_particle make_content_spec_particle_mod_name(const position& start, const position& end,
                                                                   std::string name, Xml_ast::content_spec_mod mod);
Xml_ast::content_spec_children make_content_spec_mod_choice(Xml_ast::list2<Xml_ast::content_spec_particle> particles,
                                                            Xml_ast::content_spec_mod mod);
Xml_ast::content_spec_children make_content_spec_mod_seq(Ulist1::t<Xml_ast::content_spec_particle> particles,
                                                         Xml_ast::content_spec_mod mod);
Xml_ast::content_spec_particle make_content_spec_particle_mod_choice(
    Xml_ast::list2<Xml_ast::content_spec_particle> particles, Xml_ast::content_spec_mod mod);
Xml_ast::content_spec_particle make_content_spec_particle_mod_seq(Ulist1::t<Xml_ast::content_spec_particle> particles,
                                                                  Xml_ast::content_spec_mod mod);
// An entity declaration's literal, its texts split at "%name;"; a refused name is reported at
// the literal's span.
Xml_basics_ast::entity_value make_entity_value_of_att_value(const position& start, const position& end,
                                                            const Xml_basics_ast::att_value& value);
Xml_ast::standalone_decl make_sdd_decl(bool standalone);
Xml_ast::xml_decl make_xml_decl(std::string version, std::optional<std::string> encoding,
                                std::optional<Xml_ast::standalone_decl> standalone);

}  // namespace quillon::Xml_parser
