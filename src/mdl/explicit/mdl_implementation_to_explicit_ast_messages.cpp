// The explicit phase's message frame and its errors, warnings and debug traces.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

// The box and break hint join the phase name and the message into one block, so a long message can
// go on past the comma on the next line, indented, rather than overrunning the line.
std::string explicit_message(const std::string& message) {
  return Format::asprintf("@[<hv 2>during %s,@ %s@]", std::string("explicit phase"), message);
}

// Callers rely on this never returning: the lookup helpers and the duplicated_* helpers end with
// it and have no path after it.
void explicit_error(const std::string& message) { throw Say::Error(explicit_message(message)); }

void explicit_warning(const std::string& message) {
  if (!Configuration::get_warnings()) return;
  Say::warning(explicit_message(message));
}

void explicit_debug(const std::string& message) {
  if (!Configuration::get_debug()) return;
  Say::debug(explicit_message(message));
}

void duplicated_block_specification_error(const std::string& what) {
  explicit_error(Format::sprintf("Duplicated block %s specification", what));
}

void duplicated_error(const std::string& what) { explicit_error(Format::sprintf("Duplicated %s specification", what)); }

// An absent z-order prints nothing. A z-order of 3 for "block" gives the debug trace "zorder
// option (3) for block was dropped", framed like every other message of the phase.
void explicit_deep_zorder_dropped(const std::string& what, std::optional<std::int64_t> zorder) {
  if (!zorder) return;
  explicit_debug(Format::asprintf("zorder option (%d) for %s was dropped", *zorder, what));
}

}  // namespace quillon::Mdl_implementation_to_explicit_ast
