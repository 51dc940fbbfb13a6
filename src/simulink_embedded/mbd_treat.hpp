// Mbd_treat: reads an Fcn-block expression from a file or a text, reports its lexical errors, scopes
// and translates it, dumping each stage when asked.
#pragma once
#include <optional>
#include <string>

#include "basics/format.hpp"
#include "simulink_embedded/mbd_ast.hpp"
#include "simulink_embedded/mbd_deep_ast.hpp"
#include "simulink_embedded/mbd_lexbuf.hpp"

namespace quillon::Mbd_treat {

// Which stages are dumped, and where; the dumps go to the error formatter.
struct settings {
  bool dump_parsing;
  bool dump_scoping;
  bool dump_translating;
  Format::formatter* std_ppf;
  Format::formatter* err_ppf;
};

// Nothing dumped.
settings default_settings();
// Every stage dumped.
settings debug_settings();
// The settings treat_file and treat_string use: the default ones until set_debug.
const settings& current_settings();
void set_debug();
void reset();  // back to the default settings

// A lexical error is reported on the error formatter and raised as Say::Error "sime parsing error";
// a syntax error leaves as Parsing::Parse_error.
Mbd_ast::expression parse(const settings& s, const std::optional<std::string>& file_name, Mbd_lexer::lexbuf& lb);
Mbd_ast::expression parse_file(const settings& s, const std::string& file_name);
Mbd_ast::expression parse_string(const settings& s, const std::string& text);
Mbd_deep_ast::expression treat_ast(const settings& s, const Mbd_ast::expression& e);
Mbd_deep_ast::expression treat_file(const std::string& file_name);
Mbd_deep_ast::expression treat_string(const std::string& text);

}  // namespace quillon::Mbd_treat
