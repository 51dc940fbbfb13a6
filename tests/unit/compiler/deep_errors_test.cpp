// Deep-phase errors at the program entry: their statuses and messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/path.hpp"
#include "compiler/main_gen.hpp"
#include "configuration/arguments.hpp"
#include "configuration/configuration.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"

namespace quillon::test::deep_errors_test {
namespace {

// At the program entry a negative natural is a failure during evaluation, status 85, and a
// deep error a fatal error, status 3, naming the source file of the command line.
TEST(DeepBasicsAtTheEntry, StatusesAndMessages) {
  const auto run = [](const Mdl_basics_deep_ast::deep_value& v) {
    Configuration::reset();
    Path::reset_search_path();
    std::vector<const char*> words = {"quillon", "m.mdl"};
    Arguments::init(static_cast<int>(words.size()), words.data());
    ::testing::internal::CaptureStderr();
    const int status = Main_gen::run_phase("compil", [&](const std::string&) { Mdl_deep_basics::natural_of_deep_value("n", v); });
    const std::string err = ::testing::internal::GetCapturedStderr();
    Configuration::reset();
    Path::reset_search_path();
    return std::to_string(status) + " " + err;
  };
  EXPECT_EQ(run(Mdl_basics_deep_ast::Deep_int{"-1"}), "85 failure during evaluation: Unatural.of_int: negative argument\n");
  EXPECT_EQ(run(Mdl_basics_deep_ast::Deep_int{"+3"}), "85 failure during evaluation: int_of_string\n");
  EXPECT_EQ(run(Mdl_basics_deep_ast::Deep_float{"3.0"}),
            "3 quillon: fatal error Deep phase: in Simulink file m.mdl, Unknown natural for n\n");
}

}  // namespace
}  // namespace quillon::test::deep_errors_test
