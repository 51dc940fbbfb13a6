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

// The message of the deep error a call raises, without the frame every deep error shares.
template <class F>
std::string deep_error_text(F&& f) {
  const std::string frame = "Deep phase: in Simulink file m.mdl, ";
  const std::string m = error_text<Say::Error>(std::forward<F>(f));
  return m.rfind(frame, 0) == 0 ? m.substr(frame.size()) : "<unframed> " + m;
}

}  // namespace quillon::test
