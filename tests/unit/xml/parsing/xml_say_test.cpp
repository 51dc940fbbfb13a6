// The XML reader's settings and messages, as they appear on standard error.
#include <gtest/gtest.h>

#include "../../basics/err_capture.hpp"

#include <cstdint>
#include <string>
#include <string_view>

#include "basics/format.hpp"
#include "xml/parsing/xml_configuration.hpp"
#include "xml/parsing/xml_say.hpp"

namespace quillon::test::xml_say_test {
namespace {

// Fresh settings; what the error formatter writes goes to `err`.
// (The library stands below the command line's, so the configuration fixture is out of reach.)
class XmlSay : public ::testing::Test {
 protected:
  // Settings are reset before capture starts and again after it ends, so no test inherits
  // another's debug or warning switches.
  void SetUp() override {
    Xml_configuration::reset();
    capture_.capture(err);
  }
  void TearDown() override {
    capture_.release();
    Xml_configuration::reset();
  }
  std::string err;

 private:
  test::err_capture capture_;
};

// Until set_debug, both debug calls are silent, and fdebug does not even call its callback.
TEST_F(XmlSay, DebugLinesOnlyWithXmlDebugging) {
  bool called = false;
  Xml_say::fdebug([&](Format::formatter&) { called = true; });
  Xml_say::debug("hidden");
  EXPECT_FALSE(called);
  EXPECT_EQ(err, "");

  Xml_configuration::set_debug();
  Xml_say::debug("xml: parsing phase done");
  Xml_say::fdebug([](Format::formatter& ppf) { Format::fprintf(ppf, "@[<v 2>start token:@,%d@]", 1); });
  // The "1" sits at column 21: the vertical box opens at column 19, right after "quillon-xml
  // debug: ", and its break indents 2 more.
  EXPECT_EQ(err, "quillon-xml debug: xml: parsing phase done\nquillon-xml debug: start token:\n                     1\n");
}

// Warnings bypass the captured formatter and go to the process's standard error. set_no_warnings
// hides them until set_warnings, and a 90-character warning is not wrapped.
TEST_F(XmlSay, WarningsGoStraightToStandardError) {
  ::testing::internal::CaptureStderr();
  Xml_say::warning("w");
  Xml_configuration::set_no_warnings();
  Xml_say::warning("hidden");
  Xml_configuration::set_warnings();
  Xml_say::warning(std::string(90, 'x'));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "quillon-xml warning: w\nquillon-xml warning: " + std::string(90, 'x') + "\n");
  EXPECT_EQ(err, "");
}

TEST_F(XmlSay, Settings) {
  EXPECT_EQ(Xml_configuration::get_library_name(), "quillon-xml");
  EXPECT_EQ(Xml_configuration::get_library_version(), "0.1.0");
  EXPECT_TRUE(Xml_configuration::get_warnings());
  // get_warnings and get_no_warnings always read as opposites.
  EXPECT_FALSE(Xml_configuration::get_no_warnings());
  Xml_configuration::set_no_warnings();
  EXPECT_FALSE(Xml_configuration::get_warnings());
  EXPECT_TRUE(Xml_configuration::get_no_warnings());
  EXPECT_FALSE(Xml_configuration::get_parsing_debug_flag());
  Xml_configuration::set_parsing_debug_flag();
  EXPECT_TRUE(Xml_configuration::get_parsing_debug_flag());
  // The grammar's trace is a switch apart from the record's flag.
  EXPECT_FALSE(Xml_configuration::get_parsing_trace());
  Xml_configuration::set_parsing_debug();
  EXPECT_TRUE(Xml_configuration::get_parsing_trace());
}

// fatal_error must throw Xml_configuration::Error; if it returns, FAIL ends the test. report_error
// then renders the exception as one line.
TEST_F(XmlSay, FatalErrorAndItsReport) {
  try {
    Xml_say::fatal_error("no way");
    FAIL();
  } catch (const Xml_configuration::Error& e) {
    std::string text;
    auto ppf = Format::formatter_of_buffer(text);
    Xml_configuration::report_error(*ppf, e);
    EXPECT_EQ(text, "quillon-xml: fatal error no way\n");
  }
}

}  // namespace
}  // namespace quillon::test::xml_say_test
