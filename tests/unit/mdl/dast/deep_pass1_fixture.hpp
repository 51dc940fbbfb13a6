// The deep pass tests' setup: a fresh configuration naming the source m.mdl, standard error captured.
#pragma once
#include <string>

#include "../../basics/error_text.hpp"
#include "../../configuration/configuration_fixture.hpp"
#include "../../mdl_file_format/parsing/mdl_tree_builders.hpp"
#include "configuration/say.hpp"

namespace quillon::test {

class DeepPassTest : public ConfigurationTest {
 protected:
  void SetUp() override {
    ConfigurationTest::SetUp();
    Configuration::set_source_file("m.mdl");
  }
};

// The message of the Say::Error a call raises, without the frame its module puts around it.
template <class F>
std::string framed_error_text(const std::string& frame, F&& f) {
  const std::string m = error_text<Say::Error>(std::forward<F>(f));
  return m.rfind(frame, 0) == 0 ? m.substr(frame.size()) : "<not in its frame> " + m;
}
template <class F>
std::string deep_error_text(F&& f) {
  return framed_error_text("Deep phase: in Simulink file m.mdl, ", std::forward<F>(f));
}

}  // namespace quillon::test
