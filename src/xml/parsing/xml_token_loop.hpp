// The XML lexer's token loop: a whole document split into tokens in the order the grammar asks
// for them, for the token tool, the tests, the fuzz target and the benchmark.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "xml/parsing/xml_lexer_buffer.hpp"
#include "xml/parsing/xml_lexer_types.hpp"
#include "xml/parsing/xml_parser_token.hpp"

namespace quillon::Xml_lexer {

class token_loop {
 public:
  // The bytes are read where they stand: they must outlive the loop.
  token_loop(const std::string& bytes, std::string file_name);
  // `start` on a buffer of its own, then, on a fresh buffer, `prolog` up to its Eof and
  // `element` until the root element's last tag (or an Eof). `each` sees every token with the
  // buffer that gave it. Errors pass through; current() is then the buffer that raised them.
  // `on_start` sees the answer of `start`.
  void run(const std::function<void(Xml_lexer_types::start_document)>& on_start,
           const std::function<void(const Xml_parser::token&, const lexbuf&)>& each);
  const lexbuf& current() const { return *current_; }

 private:
  const std::string& bytes_;
  std::string file_name_;
  std::unique_ptr<lexbuf> current_;
};

}  // namespace quillon::Xml_lexer
