// Mbd_treat: reads an Fcn-block expression from a file or a text, reports its lexical errors, scopes
// and translates it, dumping each stage when asked.
#include "simulink_embedded/mbd_treat.hpp"

#include <iterator>
#include <sstream>

#include "basics/location.hpp"
#include "basics/path.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "simulink_embedded/mbd_ast_pprint.hpp"
#include "simulink_embedded/mbd_ast_to_deep_ast.hpp"
#include "simulink_embedded/mbd_deep_ast_pprint.hpp"
#include "simulink_embedded/mbd_lexer.hpp"
#include "simulink_embedded/mbd_transl.hpp"

namespace quillon::Mbd_treat {

namespace {
// The flag is process-wide, and current_settings reads it again on every call.
bool debugging = false;
}  // namespace

settings default_settings() {
  return {false, false, false, &Format::std_formatter(), &Format::err_formatter()};
}

settings debug_settings() {
  return {true, true, true, &Format::std_formatter(), &Format::err_formatter()};
}

const settings& current_settings() {
  // Both settings objects are built once, on the first call. Switching the flag afterwards only
  // chooses between them.
  static const settings off = default_settings();
  static const settings on = debug_settings();
  return debugging ? on : off;
}

// This takes effect from the next treat_file or treat_string call, since each call reads the
// settings once at its start.
void set_debug() { debugging = true; }
void reset() { debugging = false; }

Mbd_ast::expression parse(const settings& s, const std::optional<std::string>& file_name, Mbd_lexer::lexbuf& lb) {
  try {
    return Mbd_parser::expression(&Mbd_lexer::token, lb);
  } catch (const Mbd_lexer::Error& e) {
    // The report names its source, for example "file model.sime", or "in string input" when there
    // is no file name.
    const std::string where = file_name ? "file " + *file_name : std::string("in string input");
    const Location::t loc = Location::mk_loc(e.start, e.end);
    Format::fprintf(*s.err_ppf, "Lexical error: %s, %a, %a@.", where, Location::print_token_location, loc,
                    Mbd_lexer::report_error, e.kind);
    // Reporting comes first, then fatal_error raises, so the caller only sees the generic "sime
    // parsing error".
    Say::fatal_error("sime parsing error");
  }
}

Mbd_ast::expression parse_file(const settings& s, const std::string& file_name) {
  if (Configuration::get_verbose()) Format::fprintf(*s.err_ppf, "parsing file %S@.", file_name);
  return Path::with_explicit_in_file(file_name, [&](std::istream& in) {
    // The whole stream is read into memory before lexing starts, and the file name travels with
    // the lexbuf for error locations.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Mbd_lexer::lexbuf lb(std::move(text), file_name);
    return parse(s, file_name, lb);
  });
}

Mbd_ast::expression parse_string(const settings& s, const std::string& text) {
  if (Configuration::get_verbose()) Format::fprintf(*s.err_ppf, "parsing string %S@.", text);
  Mbd_lexer::lexbuf lb(text);
  return parse(s, std::nullopt, lb);
}

Mbd_deep_ast::expression treat_ast(const settings& s, const Mbd_ast::expression& e) {
  if (s.dump_parsing) {
    Format::fprintf(*s.err_ppf, "@.Parsing:@.");
    Format::fprintf(*s.err_ppf, "%a@.", Mbd_ast_pprint::pprint, e);
  }
  if (s.dump_scoping) Format::fprintf(*s.std_ppf, "@.Scoping:@.");
  // Scoping always runs before translation, because transl works on the scoped tree, not the
  // parsed one.
  const Mbd_deep_ast::expression scoped = Mbd_ast_to_deep_ast::deep(e);
  if (s.dump_scoping) Format::fprintf(*s.err_ppf, "%a@.", Mbd_deep_ast_pprint::pprint, scoped);
  if (s.dump_translating) Format::fprintf(*s.std_ppf, "@.Translating:@.");
  // This is the only value that leaves the pipeline; the dumps are side output only.
  Mbd_deep_ast::expression translated = Mbd_transl::transl(scoped);
  if (s.dump_translating) Format::fprintf(*s.err_ppf, "%a@.", Mbd_deep_ast_pprint::pprint, translated);
  return translated;
}

Mbd_deep_ast::expression treat_file(const std::string& file_name) {
  const settings& s = current_settings();
  const Mbd_ast::expression e = parse_file(s, file_name);
  return treat_ast(s, e);
}

Mbd_deep_ast::expression treat_string(const std::string& text) {
  const settings& s = current_settings();
  const Mbd_ast::expression e = parse_string(s, text);
  return treat_ast(s, e);
}

}  // namespace quillon::Mbd_treat
