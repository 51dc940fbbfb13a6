// Xml_to_ast: one XML document read into its raw tree, in two passes over its bytes: the first
// decides whether it opens with a prolog, the second parses it with the matching rules.
#pragma once
#include <string>

#include "xml/parsing/xml_ast.hpp"
#include "xml/parsing/xml_lexer_buffer.hpp"
#include "xml/parsing/xml_parser.hpp"

namespace quillon::Xml_to_ast {

Xml_ast::prolog parse_prolog(Xml_lexer::lexbuf& buf);
Xml_ast::element parse_element_after_prolog(Xml_lexer::lexbuf& buf, Xml_parser::expansion* expand = nullptr);
Xml_ast::element parse_element(Xml_lexer::lexbuf& buf, Xml_parser::expansion* expand = nullptr);

// The file is read once, in text mode; positions carry the name as given. Nothing after the
// root element is read. Sys_error when it cannot be read; the lexer's and grammar's errors and
// the lexer's located failures (the start rule's "lexing: empty token") pass through.
Xml_ast::raw_document parse_file(const std::string& file_name);
// The same passes over bytes as a file in text mode gives them, under the name `file_name`.
Xml_ast::raw_document parse_text(const std::string& contents, const std::string& file_name);
// The same, the root element expanded while it is read when `expand` accepts the prolog.
Xml_ast::raw_document parse_text(const std::string& contents, const std::string& file_name,
                                 Xml_parser::expansion& expand);

// A DTD file's bytes, as a file in text mode gives them, read as an external subset under
// `file_name`: the prolog rules, whose tokens end with an Eof at the end of the input. The
// prolog rules' own Eof (a "<" that opens no declaration) ends the entry before the end of the
// input: the grammar's syntax error.
Xml_ast::raw_ext_subset parse_ext_subset(const std::string& contents, const std::string& file_name);
Xml_ast::raw_ext_subset parse_ext_subset_file(const std::string& file_name);

// parse_file, then the debug lines "xml: parsing phase done" and the raw tree.
Xml_ast::raw_document read_xml_file(const std::string& file_name);
Xml_ast::raw_document read_xml_text(const std::string& contents, const std::string& file_name);

}  // namespace quillon::Xml_to_ast
