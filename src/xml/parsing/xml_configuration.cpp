// The XML reader's settings record, created once with its start-up values.
#include "xml/parsing/xml_configuration.hpp"

#include "basics/format.hpp"

namespace quillon::Xml_configuration {

namespace {
struct configuration {
  std::string library_name = "quillon-xml";
  std::string library_version = "0.1.0";
};

configuration& record() {
  static configuration r;
  return r;
}

// The switches, read at every reference the expansion meets: plain flags, with no guard to test.
struct switches {
  bool parsing_debug = false;
  bool debug = false;
  bool warnings = true;
};
constinit switches flags{};

bool parser_trace = false;
}  // namespace

void report_error(Format::formatter& ppf, const Error& error) {
  Format::fprintf(ppf, "@[<v 5>%s: fatal error %s@]@.", record().library_name, error.message());
}

void print_version(const std::string& text) { Format::fprintf(Format::std_formatter(), "%s", text); }

void set_parsing_debug_flag() { flags.parsing_debug = true; }
bool get_parsing_debug_flag() { return flags.parsing_debug; }
void set_debug() { flags.debug = true; }
bool get_debug() { return flags.debug; }
void set_no_warnings() { flags.warnings = false; }
bool get_no_warnings() { return !flags.warnings; }
void set_warnings() { flags.warnings = true; }
bool get_warnings() { return flags.warnings; }
void set_parsing_debug() { parser_trace = true; }
bool get_parsing_trace() { return parser_trace; }
std::string get_library_name() { return record().library_name; }
std::string get_library_version() { return record().library_version; }

void reset() {
  record() = configuration{};
  flags = switches{};
  parser_trace = false;
}

}  // namespace quillon::Xml_configuration
