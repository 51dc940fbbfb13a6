// The XML reader's messages (Xml_say): debug lines and warnings behind its own name, and its fatal error.
#pragma once
#include <functional>
#include <string>

namespace quillon::Format {
class formatter;
}

namespace quillon::Xml_say {

using message_printer = std::function<void(Format::formatter&)>;

// "%s debug: %a@." on the error formatter when XML debugging is on; otherwise the printer is never called.
void fdebug(const message_printer& printer);
void debug(const std::string& message);
// "%s warning: %s" and a line end straight on standard error, then flushed, when warnings are on.
void warning(const std::string& message);
// Raises Xml_configuration::Error.
[[noreturn]] void fatal_error(const std::string& message);

}  // namespace quillon::Xml_say
