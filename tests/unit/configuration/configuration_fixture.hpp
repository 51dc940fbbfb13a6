// A fresh configuration for each test, the standard-error formatter captured, and options applied by name.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../basics/err_capture.hpp"
#include "basics/format.hpp"
#include "basics/path.hpp"
#include "configuration/configuration.hpp"

namespace quillon::test {

// Resets the record and the host rules; everything written on the error formatter goes to `err`.
class ConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Configuration::reset();
    Path::reset_host_kind();
    capture_.capture(err);
  }
  void TearDown() override {
    capture_.release();
    Configuration::reset();
    Path::reset_host_kind();
  }

  // What Configuration::report_error writes for the error that `f` raises ("" if none).
  template <class F>
  static std::string reported(F&& f) {
    try {
      f();
    } catch (const Configuration::Error& e) {
      std::string text;
      auto ppf = Format::formatter_of_buffer(text);
      Configuration::report_error(*ppf, e);
      return text;
    }
    return "";
  }

  std::string err;

 private:
  err_capture capture_;
};

// One option as the command line would apply it: "src" stands for a source-file word.
using option = std::pair<std::string, std::string>;

inline void apply_option(const option& o) {
  const auto& [key, value] = o;
  if (key == "src") Configuration::set_source_file(value);
  else if (key == "-o") Configuration::set_target_file(value);
  else if (key == "-tl") Configuration::set_target_language(value);
  else if (key == "-tr") Configuration::set_translator(value);
  else if (key == "-stm") Configuration::set_target_model_system(value);
  else if (key == "-ccf") Configuration::add_companion_source_file(value);
  else if (key == "-ocf") Configuration::add_companion_target_file(value);
  else if (key == "-mn") Configuration::set_slx_model_ident(value);
  else if (key == "-source-encoding") Configuration::set_source_encoding(value);
  else if (key == "-target-encoding") Configuration::set_target_encoding(value);
  else if (key == "-nw") Configuration::set_no_warnings();
  else if (key == "-d") Configuration::set_debug();
  else FAIL() << "no such option in the tests: " << key;
}

inline void apply_options(const std::vector<option>& options) {
  for (const option& o : options) apply_option(o);
}

inline std::string describe_options(const std::vector<option>& options) {
  std::string text;
  for (const auto& [key, value] : options) text += (key == "src" ? value : key + " " + value) + " ";
  return text;
}

// The command-line error report of a message, as the program entry prints it.
inline std::string command_line_report(const std::string& message) {
  return "quillon: command line options error " + message + "\n";
}

}  // namespace quillon::test
