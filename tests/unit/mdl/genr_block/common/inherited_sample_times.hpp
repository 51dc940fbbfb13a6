// The inherited-sample-time check that the generator tests of both modelling systems run over a
// table of block types: every spelling of -1 is the inherited sample time.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "genr_harness.hpp"

namespace quillon::test {

// A block of one type whose sample time is the given text.
struct sample_time_case {
  const char* what;
  std::function<info_builder(const char* sample_time)> block;
};

// A block of the Simulink type with the sample time and the arguments either modelling system needs.
inline sample_time_case of_type(const char* what, Mdl_block_types::block_type type,
                                std::vector<std::pair<const char*, const char*>> args) {
  return {what, [=](const char* sample_time) {
            info_builder b("X", regular(type));
            for (const auto& [name, text] : args) b.arg(name, dstring(text));
            b.arg("SampleTime", dstring(sample_time)).arg("ZeroCross", dbool(true)).ports(1, 1);
            return b;
          }};
}

// Block types that both modelling systems translate, each sampled when its sample time is its own.
inline std::vector<sample_time_case> shared_sample_time_cases() {
  using B = Mdl_block_types::block_type;
  return {
      of_type("abs", B::Abs, {{"OutDataTypeStr", "double"}}),
      of_type("unit delay", B::UnitDelay, {{"X0", "0"}}),
      of_type("zero-order hold", B::ZeroOrderHold, {}),
      of_type("trigonometry", B::Trigonometry, {{"Operator", "sin"}}),
      of_type("to workspace", B::ToWorkspace,
              {{"VariableName", "simout"}, {"MaxDataPoints", "1000"}, {"Decimation", "1"}}),
      of_type("saturate", B::Saturate, {{"UpperLimit", "1"}, {"LowerLimit", "-1"}}),
      of_type("relational operator", B::RelationalOperator,
              {{"Operator", "<="}, {"OutDataTypeStr", "boolean"}, {"InputSameDT", "off"}}),
      of_type("discrete transfer function", B::DiscreteTransferFcn, {{"Numerator", "[1]"}, {"Denominator", "[1 0.5]"}}),
  };
}

// `dump` translates a block from a fresh tag counter. "-1" written any other way translates exactly
// as "-1" does, and no clock runs at a period that reads -1; a sample time of the block's own
// ("0.1", a workspace name) is the period of its clock.
inline void expect_inherited_spellings(const std::vector<sample_time_case>& cases,
                                       const std::function<std::vector<std::string>(const info_builder&)>& dump) {
  const std::vector<const char*> inherited{"-1", "-1.0", " -1 ", "-1e0"};
  // A clock's period, an expression or a float as the dump shows it.
  const auto clocked_at = [](const std::vector<std::string>& code, const std::string& period) {
    for (const std::string& line : code)
      for (const char* kind : {"frequ=expr ", "frequ=float "})
        if (line.find(kind + period + " ") != std::string::npos) return true;
    return false;
  };
  for (const sample_time_case& c : cases) {
    const std::vector<std::string> bare = dump(c.block("-1"));
    for (const char* text : inherited) {
      const std::vector<std::string> code = dump(c.block(text));
      EXPECT_EQ(code, bare) << c.what << " [" << text << "]";
      for (const char* period : inherited)
        EXPECT_FALSE(clocked_at(code, period)) << c.what << " [" << text << "] clocked at " << period;
    }
    for (const char* text : {"0.1", "Ts"})
      EXPECT_TRUE(clocked_at(dump(c.block(text)), text)) << c.what << " [" << text << "]";
  }
}

}  // namespace quillon::test
