// Test helper: the message of the error of kind E that a call raises.
#pragma once
#include <string>

template <class E, class F>
std::string error_text(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.message();
  }
  return "<no error>";
}
