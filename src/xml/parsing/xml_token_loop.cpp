// The XML lexer's token loop over a whole document.
#include "xml/parsing/xml_token_loop.hpp"

#include <cstddef>
#include <utility>
#include <variant>

#include "xml/parsing/xml_lexer_document.hpp"

namespace quillon::Xml_lexer {

token_loop::token_loop(const std::string& bytes, std::string file_name)
    : bytes_(bytes), file_name_(std::move(file_name)) {}

void token_loop::run(const std::function<void(Xml_lexer_types::start_document)>& on_start,
                     const std::function<void(const Xml_parser::token&, const lexbuf&)>& each) {
  // Each buffer is kept in current_ so that current() names the one that raised an error;
  // replacing it frees the start buffer.
  current_ = std::make_unique<lexbuf>(lexbuf::borrowed{}, bytes_, file_name_);
  const Xml_lexer_types::start_document first = start(*current_);
  on_start(first);
  current_ = std::make_unique<lexbuf>(lexbuf::borrowed{}, bytes_, file_name_);
  lexbuf& buf = *current_;
  if (first == Xml_lexer_types::start_document::Start_prolog) {
    for (;;) {
      const Xml_parser::token t = prolog(buf);
      each(t, buf);
      // The prolog rule's Eof ends only the prolog; element tokens then follow from the same
      // buffer.
      if (std::holds_alternative<Xml_parser::Eof>(t)) break;
    }
  }
  // Open start tags; the root's last tag is where the grammar accepts.
  std::size_t depth = 0;
  // depth counts open start tags. For a start tag, then an empty-element tag, then an end tag,
  // depth goes to 1, stays at 1, and the end tag at depth 1 stops the loop; an empty-element tag
  // at depth 0 is a whole root and stops it at once.
  for (;;) {
    const Xml_parser::token t = element(buf);
    each(t, buf);
    if (std::holds_alternative<Xml_parser::Eof>(t)) return;
    if (std::holds_alternative<Xml_parser::STag>(t) || std::holds_alternative<Xml_parser::FirstSTag>(t)) {
      ++depth;
    } else if (std::holds_alternative<Xml_parser::ETag>(t)) {
      if (depth <= 1) return;
      --depth;
    } else if (std::holds_alternative<Xml_parser::EmptyElemTag>(t) ||
               std::holds_alternative<Xml_parser::FirstEmptyElemTag>(t)) {
      if (depth == 0) return;
    }
  }
}

}  // namespace quillon::Xml_lexer
