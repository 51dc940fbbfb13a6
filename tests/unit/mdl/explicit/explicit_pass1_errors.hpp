// The text of the explicit-phase (or interface) error that a call raises, for the explicit pass's tests.
#pragma once
#include <string>

#include "configuration/say.hpp"

namespace quillon::test {

// The message of the Say::Error that f raises, or "" when it raises none.
template <class F>
std::string error_of(F&& f) {
  try {
    f();
  } catch (const Say::Error& error) {
    return error.message();
  }
  return "";
}

}  // namespace quillon::test
