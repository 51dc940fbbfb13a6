// The XML reader's messages, written under the library's name.
#include "xml/parsing/xml_say.hpp"

#include <cstdio>

#include "basics/format.hpp"
#include "xml/parsing/xml_configuration.hpp"

namespace quillon::Xml_say {

void fdebug(const message_printer& printer) {
  if (!Xml_configuration::get_debug()) return;
  const auto call = [](Format::formatter& ppf, const message_printer& p) { p(ppf); };
  Format::fprintf(Format::err_formatter(), "%s debug: %a@.", Xml_configuration::get_library_name(), call, printer);
}

void debug(const std::string& message) {
  fdebug([&](Format::formatter& ppf) { Format::fprintf(ppf, "%s", message); });
}

void warning(const std::string& message) {
  if (!Xml_configuration::get_warnings()) return;
  // A plain line, past the box formatter: what the formatter holds pending is not flushed first.
  const std::string line = Format::sprintf("%s warning: %s", Xml_configuration::get_library_name(), message);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void fatal_error(const std::string& message) { throw Xml_configuration::Error(message); }

}  // namespace quillon::Xml_say
