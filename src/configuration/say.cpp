// The fatal error of the translation stages and its report.
#include "configuration/say.hpp"

#include "basics/format.hpp"

namespace quillon::Say {

void fatal_error(const std::string& message) { throw Error(message); }

void report_error(Format::formatter& ppf, const Error& error) {
  Format::fprintf(ppf, "@[<v 5>%s: fatal error %s@]@.", Configuration::get_software_name(), error.message());
}

}  // namespace quillon::Say
