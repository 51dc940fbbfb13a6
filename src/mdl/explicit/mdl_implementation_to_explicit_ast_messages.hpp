// Mdl_implementation_to_explicit_ast (messages): the explicit phase's errors, warnings and debug
// traces, each framed "during explicit phase, ..." and laid out when the text is made.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Every operation takes its text fully formatted. The framed text is laid out once, at margin 78,
// and then travels as one token, so a long message keeps its own breaks inside the warning,
// debug or fatal-error report that prints it.
namespace quillon::Mdl_implementation_to_explicit_ast {

std::string explicit_message(const std::string& message);
// Say::Error carrying explicit_message.
[[noreturn]] void explicit_error(const std::string& message);
// Printed only when warnings are on.
void explicit_warning(const std::string& message);
// Printed only in debug mode.
void explicit_debug(const std::string& message);
// "Duplicated block %s specification".
[[noreturn]] void duplicated_block_specification_error(const std::string& what);
// "Duplicated %s specification".
[[noreturn]] void duplicated_error(const std::string& what);
// The debug trace "zorder option (%d) for %s was dropped" when there is a z-order; nothing otherwise.
void explicit_deep_zorder_dropped(const std::string& what, std::optional<std::int64_t> zorder);

}  // namespace quillon::Mdl_implementation_to_explicit_ast
