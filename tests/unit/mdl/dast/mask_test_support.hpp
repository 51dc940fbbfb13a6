// The mask reader tests' setup: a fresh configuration with standard error captured, and the
// message of what a call raises (a deep error as it stands, a failure prefixed "failure: ").
#pragma once
#include <functional>
#include <string>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/errors.hpp"
#include "configuration/say.hpp"

namespace quillon::test {

// "" when the call returns.
inline std::string error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const Say::Error& e) {
    return e.message();
  } catch (const Failure& e) {
    return "failure: " + e.message();
  }
  return "";
}

}  // namespace quillon::test
