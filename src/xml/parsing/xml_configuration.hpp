// The XML reader's own settings (Xml_configuration): its name and version, its debug and warning
// switches, the trace of its grammar, and its fatal error.
#pragma once
#include <string>

#include "basics/errors.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Xml_configuration {

// The library's fatal error; carries the message.
class Error : public quillon::Exception {
 public:
  using Exception::Exception;
};

// "@[<v 5>%s: fatal error %s@]@." with the library name and the message.
void report_error(Format::formatter& ppf, const Error& error);
// The text as it stands on the standard formatter: no line end, no flush.
void print_version(const std::string& text);

void set_parsing_debug_flag();
bool get_parsing_debug_flag();
void set_debug();
bool get_debug();
void set_no_warnings();
bool get_no_warnings();
void set_warnings();
bool get_warnings();
// The XML grammar's trace (-dparse, -debug); the settings record is not changed.
void set_parsing_debug();
bool get_parsing_trace();
std::string get_library_name();
std::string get_library_version();

// Back to the start-up settings, the grammar's trace off: for tests.
void reset();

}  // namespace quillon::Xml_configuration
