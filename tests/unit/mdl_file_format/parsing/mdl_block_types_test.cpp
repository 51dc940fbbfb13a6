// The block-type catalogue: numbers, names, quoted forms and the failures of a miss.
#include "mdl_file_format/parsing/mdl_block_types.hpp"

#include <gtest/gtest.h>

#include <string>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "mdl_file_format/parsing/mdl_block_types_print.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::test::mdl_block_types_test {
namespace {
using Mdl_block_types::block_type;
namespace T = Mdl_block_types_tables;

// The underlying integer of a block type, which is its catalogue number.
int number(block_type t) { return static_cast<int>(t); }

// The names of the block types in their order, written out as in the catalogue's own table.
const char* const expected_names[] = {
    "M-S-Function", "S-Function", "Reference", "SubSystem", "Abs",
    "ActionPort", "Actuator", "ArithShift", "Assertion", "Assignment",
    "AsynchronousTaskSpecification", "Backlash", "Bias", "Buffer", "BusAssignment",
    "BusCreator", "BusSelector", "BusToVector", "Clock", "CombinatorialLogic",
    "ComplexToMagnitudeAngle", "ComplexToRealImag", "Concatenate", "Constant", "ConstellationDiagram",
    "DataStoreMemory", "DataStoreRead", "DataStoreWrite", "DataTypeConversion", "DataTypeDuplicate",
    "DeadZone", "Delay", "Demux", "Derivative", "DigitalClock",
    "DiscreteFilter", "DiscreteFir", "DiscreteIntegrator", "DiscretePulseGenerator", "DiscreteStateSpace",
    "DiscreteTransferFcn", "DiscreteZeroPole", "Display", "DotProduct", "DSPFlip",
    "ElementaryMath", "EnablePort", "Fcn", "Find", "ForEach",
    "ForIterator", "FrameConversion", "From", "FromFile", "FromWorkspace",
    "FunctionCallSplit", "FunctionCallFeedbackLatch", "Gain", "Goto", "GotoTagVisibility",
    "Ground", "HitCross", "If", "InitialCondition", "Inport",
    "InportShadow", "Integrator", "Interpolation_n-D", "Logic", "Lookup",
    "Lookup2D", "LookupNDDirect", "Lookup_n-D", "MATLABFcn", "MATLABSystem",
    "MagnitudeAngleToComplex", "ManualSwitch", "Math", "Memory", "Merge",
    "MinMax", "ModelReference", "MultiPortSwitch", "Mux", "Outport",
    "PMComponent", "PMIOPort", "PermuteDimensions", "Polyval", "PreLookup",
    "Probe", "Product", "Quantizer", "RandomNumber", "RateLimiter",
    "RateTransition", "RealImagToComplex", "RelationalOperator", "Relay", "Reshape",
    "Rounding", "SampleTimeMath", "Saturate", "Scope", "SecondOrderIntegrator",
    "Selector", "Sensor", "SignalConversion", "SignalFromWorkspace", "SignalGenerator",
    "SignalSpecification", "SignalToWorkspace", "SignalViewerScope", "Signum", "Sin",
    "SpectrumAnalyzer", "Sqrt", "Squeeze", "StateSpace", "Step",
    "Stop", "Sum", "Switch", "SwitchCase", "Terminator",
    "TimeScope", "ToFile", "ToWorkspace", "TransferFcn", "TransportDelay",
    "TriggerPort", "Trigonometry", "UnaryMinus", "Unbuffer", "UniformRandomNumber",
    "UnitConversion", "UnitDelay", "VariableTransportDelay", "Width", "WhileIterator",
    "ZeroOrderHold", "ZeroPole",
};
// Adding or removing a block type without updating this table stops the build here. ZeroPole,
// numbered 141, is last, so the table has 142 names.
static_assert(std::size(expected_names) == Mdl_block_types::block_type_count);

TEST(MdlBlockTypes, EveryTypeRoundTripsThroughItsName) {
  // For each number, both the name table and the reverse lookup must agree with the position in
  // expected_names.
  for (int i = 0; i < Mdl_block_types::block_type_count; ++i) {
    const auto t = static_cast<block_type>(i);
    EXPECT_EQ(T::string_of_block_type(t), expected_names[i]) << "block type number " << i;
    EXPECT_EQ(number(T::block_type_of_string(expected_names[i])), i) << expected_names[i];
  }
}

TEST(MdlBlockTypes, NumbersOfNamedTypes) {
  // Spot checks at the start, around the hyphenated names, and at the end of the numbering.
  const std::pair<block_type, int> cases[] = {
      {block_type::M_S_Function, 0}, {block_type::S_Function, 1}, {block_type::Reference, 2},
      {block_type::SubSystem, 3},    {block_type::Abs, 4},        {block_type::DotProduct, 43},
      {block_type::DSPFlip, 44},     {block_type::FunctionCallSplit, 55},
      {block_type::FunctionCallFeedbackLatch, 56},                {block_type::Gain, 57},
      {block_type::Inport, 64},      {block_type::Integrator, 66}, {block_type::Outport, 84},
      {block_type::Width, 138},      {block_type::WhileIterator, 139}, {block_type::ZeroPole, 141},
  };
  // A failure reports the catalogue's own name for the type.
  for (auto [t, n] : cases) EXPECT_EQ(number(t), n) << T::string_of_block_type(t);
}

// The description that the printer reads names every block type once, in the order of the numbers.
TEST(MdlBlockTypes, DescriptionFollowsTheNumbers) {
  using Ed = boost::describe::describe_enumerators<block_type>;
  // The number of described enumerators must match the catalogue count at compile time.
  static_assert(boost::mp11::mp_size<Ed>::value == Mdl_block_types::block_type_count);
  int i = 0;
  // mp_for_each visits the enumerators in declaration order, so comparing each value with the
  // running i checks that the description lists them in numeric order with no gap.
  boost::mp11::mp_for_each<Ed>([&](auto d) {
    EXPECT_EQ(number(d.value), i) << d.name;
    ++i;
  });
  // This module name is the qualifier that the printer puts before each constructor.
  EXPECT_STREQ(describe::module_of<block_type>(), "Mdl_block_types");
}

TEST(MdlBlockTypes, HyphenatedNames) {
  // In file text the names keep their hyphens, while the constructors replace them with
  // underscores.
  EXPECT_EQ(T::block_type_of_string("S-Function"), block_type::S_Function);
  EXPECT_EQ(T::block_type_of_string("M-S-Function"), block_type::M_S_Function);
  EXPECT_EQ(T::block_type_of_string("Lookup_n-D"), block_type::Lookup_n_D);
  EXPECT_EQ(T::string_of_block_type(block_type::Lookup_n_D), "Lookup_n-D");
  EXPECT_EQ(T::string_of_block_type(block_type::Interpolation_n_D), "Interpolation_n-D");
  EXPECT_EQ(T::string_of_block_type(block_type::WhileIterator), "WhileIterator");
}

TEST(MdlBlockTypes, UnknownNamesAreNotFound) {
  // Lookup is exact: a different case, underscores in place of hyphens, surrounding quotes and a
  // trailing space all miss.
  for (const char* name : {"s-function", "S_Function", "Interpolation-n-D", "Lookup_n_D", "gain", "",
                           "\"S-Function\"", "Gain "})
    EXPECT_THROW(T::block_type_of_string(name), Not_found) << name;
}

TEST(MdlBlockTypes, QuotedForms) {
  // Only these hyphenated names have a quoted form, which is written with double quotes.
  const std::pair<block_type, std::string> cases[] = {
      {block_type::M_S_Function, "\"M-S-Function\""},
      {block_type::S_Function, "\"S-Function\""},
      {block_type::Interpolation_n_D, "\"Interpolation_n-D\""},
      {block_type::Lookup_n_D, "\"Lookup_n-D\""},
  };
  for (const auto& [t, quoted] : cases) {
    // Both directions are checked, so the quoted text maps back to the same type.
    EXPECT_EQ(T::string_of_string_specified_block_type(t), quoted);
    EXPECT_EQ(T::string_specified_block_type_of_string(quoted), t);
  }
  // Ten characters of S-Function plus the two quotes.
  EXPECT_EQ(T::string_of_string_specified_block_type(block_type::S_Function).size(), 12u);
}

TEST(MdlBlockTypes, QuotedFormMisses) {
  // Types without a quoted form throw rather than fall back to quoting the plain name.
  EXPECT_THROW(T::string_of_string_specified_block_type(block_type::Gain), Not_found);
  EXPECT_THROW(T::string_of_string_specified_block_type(block_type::Reference), Not_found);
  // The unquoted name, a quoted name outside the table, an underscore spelling, single quotes and
  // empty quotes all miss.
  for (const char* text : {"M-S-Function", "\"Gain\"", "\"S_Function\"", "'S-Function'", "\"\""})
    EXPECT_THROW(T::string_specified_block_type_of_string(text), Not_found) << text;
}

// A block type prints as its qualified constructor name, whatever its name in a model file.
TEST(MdlBlockTypes, PrintsAsQualifiedConstructor) {
  // Printing uses the constructor name with underscores, qualified by the module, not the name
  // found in a model file.
  const std::pair<block_type, std::string> cases[] = {
      {block_type::M_S_Function, "Mdl_block_types.M_S_Function"},
      {block_type::Lookup_n_D, "Mdl_block_types.Lookup_n_D"},
      {block_type::DSPFlip, "Mdl_block_types.DSPFlip"},
      {block_type::ZeroPole, "Mdl_block_types.ZeroPole"},
  };
  // %a takes the printer and then the value.
  for (const auto& [t, expected] : cases)
    EXPECT_EQ(Format::asprintf("%a", Mdl_block_types_print::print_block_type, t), expected);
  // As the value of a field or a constructor's argument a constant is preceded by a break.
  const std::string in_box = Format::asprintf("@[<h>Gain=%t@]", [](Format::formatter& f) {
    // In Context_argument the printer emits a break before the constant. A horizontal box prints
    // that break as one space, giving "Gain=" followed by " Mdl_block_types.Gain".
    Mdl_block_types_print::printer_block_type(Og_printer::context::Context_argument, f, block_type::Gain);
  });
  EXPECT_EQ(in_box, "Gain= Mdl_block_types.Gain");
}

}  // namespace
}  // namespace quillon::test::mdl_block_types_test
