// The kbr description, beside the traditional one wherever the two answer the same question:
// target block types, operator and data-type values, port bodies and auxiliary blocks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "genr_harness.hpp"
#include "mdl/genr_block/common/scicos_pro_variant.hpp"
#include "mdl/genr_block/common/scicos_variant.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::test::scicos_pro_variant_test {
namespace {

using B = Mdl_block_types::block_type;
using D = Make_genr_utilities::description;
using Unatural_types::to_natural;

// Each test compares the kbr description with the traditional one. Both are fresh members of the
// fixture.
class ScicosProVariant : public DescriptionTest {
 protected:
  // The kbr result, then the traditional one.
  std::vector<std::string> both(const BE::explicit_block_type& t) const {
    // What each description answers for a key, kbr first: the target type or the error text.
    return {type_for(kbr, t), type_for(traditional, t)};
  }

  // A default-built kbr description. The one make() returns is checked separately for its system
  // index.
  Scicos_pro_variant::variant kbr;
  Scicos_variant::variant traditional;
};

TEST_F(ScicosProVariant, RecordEntries) {
  // Each entry is a pointer to a description member, with the type kbr records there and the type
  // the traditional one records. The annotation type is TEXT_f in both.
  const std::vector<std::tuple<const I::scicos_block_type D::*, const char*, const char*>> entries{
      {&D::input_port_type, "system/Ports/Input", "IN_f"},
      {&D::output_port_type, "system/Ports/Output", "OUT_f"},
      {&D::event_input_port_type, "system/Ports/EventInput", "CLKINV_f"},
      {&D::event_output_port_type, "system/Ports/EventOutput", "CLKOUTV_f"},
      {&D::annotation_type, "TEXT_f", "TEXT_f"},
      {&D::samphold_type, "system/Hybrid/SampleHold", "SAMPHOLD_m"},
      {&D::split_type, "system/Links/Split", "SPLIT_f"},
      {&D::implicit_split_type, "system/Links/ImplicitSplit", "IMPSPLIT_f"},
      {&D::split_event_type, "system/Links/ActivationSplit", "CLKSPLIT_f"},
      {&D::sample_clock_type, "system/ActivationOperations/SampleClock", "SampleCLK"},
      {&D::time_type, "system/SignalGenerators/Time", "TIME_f"},
      {&D::virtual_clk0_type, "system/ActivationOperations/EventPortZero", "VirtualCLK0"},
      {&D::relational_op_type, "system/LogicalOperations/RelationalOp", "RELATIONALOP"},
      {&D::expression_type, "system/MathOperations/MathExpression", "EXPRESSION"}};
  // The same member pointer reads the field from each description, so one table checks both.
  for (const auto& [entry, in_kbr, in_traditional] : entries) {
    EXPECT_EQ((kbr.*entry).block_type, in_kbr);
    EXPECT_EQ((traditional.*entry).block_type, in_traditional);
  }
  // The kbr description's system index is 1 and the traditional one's is 0, matching the systems
  // the toolkits register on.
  EXPECT_EQ(Scicos_pro_variant::make()->model_system_index, 1);
  EXPECT_EQ(traditional.model_system_index, 0);
}

// "!bug N", "!action" and "!none" stand for the errors.
TEST_F(ScicosProVariant, EveryRegularBlockTypeBesideTraditional) {
  // A regular block type with each description's answer, as a target type or one of the error
  // markers.
  struct row {
    B type;
    const char* kbr;
    const char* traditional;
  };
  // Only the types listed here have a kbr or traditional counterpart or a special error. Every
  // block type left out must be "!none" in both.
  const std::vector<row> rows{
      {B::SubSystem, "!bug Subsystem", "!bug SubSystem"},
      {B::Abs, "system/MathOperations/Abs", "ABS_VALUEi"},
      {B::ActionPort, "!action", "!action"},
      {B::Backlash, "system/Hybrid/Backlash", "BACKLASH"},
      {B::Bias, "system/MathOperations/Bias", "SUMMATION"},
      {B::BusAssignment, "system/BusOperations/BusAssignment", "!none"},
      {B::BusCreator, "system/BusOperations/BusCreator", "MUX"},
      {B::BusSelector, "system/BusOperations/BusExtractor", "!none"},
      {B::Clock, "system/SignalGenerators/Time", "TIME_f"},
      {B::CombinatorialLogic, "system/LogicalOperations/TruthTable", "!none"},
      {B::ComplexToMagnitudeAngle, "system/SignalConversions/ComplexToPolar", "MATMAGPHI"},
      {B::ComplexToRealImag, "system/SignalConversions/ComplexDecomposition", "MATZREIM"},
      {B::Concatenate, "system/MatrixOperations/MatrixExpression", "!none"},
      {B::Constant, "system/SignalGenerators/Constant", "CONST_m"},
      {B::DataTypeConversion, "system/SignalConversions/DatatypeConversion", "CONVERT"},
      {B::DeadZone, "system/Hybrid/Deadzone", "!none"},
      {B::Delay, "system/Dynamical/ShiftRegister", "DELAY_f"},
      {B::Demux, "system/Routing/Demux", "DEMUX"},
      {B::Derivative, "system/Dynamical/Derivative", "DERIV"},
      {B::DigitalClock, "system/SignalGenerators/Time", "TIME_f"},
      {B::DiscreteFilter, "system/Dynamical/DiscrTransFunc", "DLR"},
      {B::DiscreteIntegrator, "system/Dynamical/DiscreteIntegral", "!none"},
      {B::DiscretePulseGenerator, "system/MathOperations/MathExpression", "PULSE_SD"},
      {B::DiscreteStateSpace, "system/Dynamical/DiscrStateSpace", "DLSS"},
      {B::DiscreteTransferFcn, "system/Dynamical/DiscrTransFunc", "DLR"},
      {B::DiscreteZeroPole, "system/Dynamical/DiscrPoleZero", "DLR"},
      {B::Display, "system/SignalViewers/Display", "AFFICH_m"},
      {B::DotProduct, "system/MathOperations/Product", "MATMUL"},
      {B::ElementaryMath, "system/MathOperations/TrigFunc", "TrigFun"},
      {B::Fcn, "system/MathOperations/MathExpression", "EXPRESSION"},
      {B::From, "system/Routing/GetSignal", "FROM"},
      {B::FromWorkspace, "system/SignalImporters/SignalIn", "FROMWS_c"},
      {B::Gain, "system/MathOperations/Gain", "GAINBLK"},
      {B::Goto, "system/Routing/SetSignal", "GOTO"},
      {B::GotoTagVisibility, "system/Routing/SignalScoping", "GotoTagVisibility"},
      {B::Ground, "system/SignalGenerators/DefaultSource", "Ground_g"},
      {B::HitCross, "system/ActivationOperations/EdgeTrigger", "!none"},
      {B::If, "system/ActivationOperations/IfExpressions", "!none"},
      {B::InitialCondition, "system/Routing/SelectInput", "!none"},
      {B::Inport, "system/Ports/Input", "IN_f"},
      {B::InportShadow, "!bug InportShadow", "!bug InportShadow"},
      {B::Integrator, "system/Dynamical/Integral", "INTEGRAL_m"},
      {B::Logic, "system/LogicalOperations/LogicalOp", "LOGICAL_OP"},
      {B::Lookup, "system/LookupTables/LookupTable", "LOOKUP_c"},
      {B::Lookup2D, "system/LookupTables/LookupTable2D", "LOOKUP2D"},
      {B::Lookup_n_D, "system/LookupTables/LookupTable2D", "!none"},
      {B::MATLABFcn, "system/MathOperations/ClvExpression", "!none"},
      {B::MagnitudeAngleToComplex, "system/SignalConversions/ComplexToPolar", "MATMAGPHI"},
      {B::ManualSwitch, "system/Routing/ManualSelect", "!none"},
      {B::Math, "system/MathOperations/MathFunc", "EXPBLK_m"},
      {B::Memory, "!bug Memory", "!none"},
      {B::Merge, "system/Routing/SelectInput", "NRMSOM_f"},
      {B::MinMax, "system/MathOperations/MaxMin", "MAXMIN"},
      {B::MultiPortSwitch, "system/Routing/ConditionalNSelect", "M_SWITCH"},
      {B::Mux, "system/Routing/Mux", "MUX"},
      {B::Outport, "system/Ports/Output", "OUT_f"},
      {B::PMIOPort, "system/Ports/ImplicitInput", "INIMPL_f"},
      {B::Polyval, "system/MathOperations/Horner", "!none"},
      {B::Product, "system/MathOperations/Product", "PRODUCT"},
      {B::Quantizer, "system/Hybrid/Quantization", "QUANT_f"},
      {B::RandomNumber, "system/SignalGenerators/Random", "RAND_m"},
      {B::RateLimiter, "system/Hybrid/RateLimiter", "RATELIMITER"},
      {B::RateTransition, "system/Dynamical/DiscreteDelay", "!none"},
      {B::RealImagToComplex, "system/SignalConversions/ComplexDecomposition", "MATZREIM"},
      {B::RelationalOperator, "system/LogicalOperations/RelationalOp", "RELATIONALOP"},
      {B::Relay, "system/Hybrid/Hysteresis", "HYSTHERESIS"},
      {B::Reshape, "system/MatrixOperations/MatrixReshape", "!none"},
      {B::Rounding, "system/MathOperations/MathFunc", "!none"},
      {B::Saturate, "system/Hybrid/Saturation", "SATURATION"},
      {B::Scope, "system/SignalViewers/Scope", "CSCOPE"},
      {B::Selector, "system/MatrixOperations/MatrixExtractor", "EXTRACTOR"},
      {B::SignalGenerator, "system/SignalGenerators/SineWaveGenerator", "GENSIN_f"},
      {B::Signum, "system/MathOperations/Sign", "SIGNUM"},
      {B::Sin, "system/SignalGenerators/SineWaveGenerator", "GENSIN_f"},
      {B::Sqrt, "system/MathOperations/Power", "!none"},
      {B::StateSpace, "!bug SateSpace", "!bug StateSpace"},
      {B::Step, "system/SignalGenerators/StepGenerator", "STEP_FUNC"},
      {B::Stop, "system/ActivationOperations/End", "END_c"},
      {B::Sum, "system/MathOperations/Sum", "SUMMATION"},
      {B::Switch, "system/Routing/ConditionalSelect", "SWITCH2_s"},
      {B::SwitchCase, "system/ActivationOperations/IfExpressions", "!none"},
      {B::Terminator, "system/SignalProperties/Sink", "MUX"},
      {B::TimeScope, "system/SignalViewers/Scope", "CSCOPE"},
      {B::ToWorkspace, "system/SignalExporters/SignalOut", "TOWS_c"},
      {B::TransferFcn, "system/Dynamical/ContTransFunc", "CLR"},
      {B::TransportDelay, "system/Dynamical/FixedDelay", "TIME_DELAY"},
      {B::TriggerPort, "system/Ports/EventInput", "CLKINV_f"},
      {B::Trigonometry, "system/MathOperations/TrigFunc", "TrigFun"},
      {B::UnaryMinus, "system/MathOperations/Negate", "!none"},
      {B::UniformRandomNumber, "system/SignalGenerators/Random", "RAND_m"},
      {B::UnitDelay, "system/Dynamical/DiscreteDelay", "DOLLAR_m"},
      {B::VariableTransportDelay, "system/Dynamical/VariableDelay", "!none"},
      {B::ZeroOrderHold, "system/Hybrid/SampleHold", "SAMPHOLD_m"},
      {B::ZeroPole, "system/Dynamical/ContPoleZero", "CLR"},
  };
  // emplace keeps the first row for a type, so a type listed twice would leave fewer than 94
  // entries and fail the next check.
  std::map<B, row> by_type;
  for (const row& r : rows) by_type.emplace(r.type, r);
  ASSERT_EQ(by_type.size(), 94u);
  // Walks every enumerator by its index from 0 up to block_type_count, so a new block type is
  // checked even with no row.
  for (int i = 0; i < Mdl_block_types::block_type_count; ++i) {
    const auto t = static_cast<B>(i);
    // The enumerator's own name, used in the "!none" message and in the failure label.
    const std::string name = Mdl_block_types_tables::string_of_block_type(t);
    // Turns a marker into the exact text expected. Any other entry is a target type and stays as
    // it is.
    const auto expected = [&](const std::string& e) {
      // Tests whether the entry starts with "!bug ".
      if (e.rfind("!bug ", 0) == 0) {
        // The name the bug message shows comes from the row, because the two descriptions can
        // spell it differently: SubSystem gives "Subsystem" for kbr and "SubSystem" for
        // traditional.
        const std::string shown = e.substr(5);
        return during("Fatal quillon bug: code for block " + shown + " should have been generated by\nthe compiler, "
                      "but block " + shown + " was erroneously proposed to translation.");
      }
      // An ActionPort error carries no translation-context line. It starts with "error: ".
      if (e == "!action") return std::string("error: Unexpected ActionPort encountered, please report.");
      // A missing counterpart names the block by its enumerator name, for example "Mdl block
      // Memory has no Scicos counterpart yet".
      if (e == "!none") return during("Mdl block " + name + " has no Scicos counterpart yet");
      return e;
    };
    const auto found = by_type.find(t);
    // An unlisted type has no counterpart in either description.
    const row r = found != by_type.end() ? found->second : row{t, "!none", "!none"};
    EXPECT_EQ(both(regular(t)), (std::vector<std::string>{expected(r.kbr), expected(r.traditional)})) << name;
  }
}

// nullptr: no such key.
TEST_F(ScicosProVariant, SyntheticKeysBesideTraditional) {
  namespace F = Mdl_fake_block_types;
  // A synthetic key with each description's target type. nullptr stands for the
  // missing-counterpart error.
  struct row {
    BE::explicit_block_type key;
    const char* kbr;
    const char* traditional;
  };
  // Shared by the trigger keys in the kbr column.
  const char* const edge = "system/ActivationOperations/EdgeTrigger";
  const char* const extract = "system/ActivationOperations/ExtractActivation";
  // The trigger-and-enable keys split the two descriptions. Three have a kbr edge trigger but no
  // traditional type, while the function-call one has both.
  const std::vector<row> rows{
      {F::split_block_type, "system/Links/Split", "SPLIT_f"},
      {F::csplit_block_type, "system/Links/ImplicitSplit", "IMPSPLIT_f"},
      {F::atomic_port_block_type, "system/Ports/EventInput", "CLKINV_f"},
      {F::atomic_event_generator_block_type, "system/Ports/EventInput", "CLKINV_f"},
      {F::enable_event_generator_block_type, "system/ActivationOperations/IfThenElse", "IFTHEL_f"},
      {F::if_action_event_generator_block_type, "system/ActivationOperations/IfThenElse", "IFTHEL_f"},
      {F::trigger_either_event_generator_block_type, edge, "ZCROSS_f"},
      {F::trigger_falling_event_generator_block_type, edge, "POSTONEG_f"},
      {F::trigger_rising_event_generator_block_type, edge, "NEGTOPOS_f"},
      {F::trigger_function_call_event_generator_block_type, extract, "Extract_Activation"},
      {F::trigger_and_enable_either_event_generator_block_type, edge, nullptr},
      {F::trigger_and_enable_falling_event_generator_block_type, edge, nullptr},
      {F::trigger_and_enable_rising_event_generator_block_type, edge, nullptr},
      {F::trigger_and_enable_function_call_event_generator_block_type, extract, "Extract_Activation"},
      {F::matlab_function_block_type, "system/CustomBlocks/ClvCustomBlock", "scifunc_block5"},
      {F::s_function_stateflow_block_type, nullptr, nullptr},
      {F::not_yet_translated_block_type, nullptr, nullptr},
  };
  for (const row& r : rows) {
    // Each synthetic key is a block reference, and std::get throws bad_variant_access if one is
    // not.
    const auto& key = std::get<BE::Explicit_block_reference_type>(r.key).reference;
    // The missing-counterpart text names the key's source type name and path.
    const std::string missing = no_counterpart(key.deep_block_source_type.name, key.deep_block_source_path.path);
    // A nullptr column is replaced by that key's missing text, so each description is checked
    // against its own entry.
    EXPECT_EQ(both(r.key), (std::vector<std::string>{r.kbr != nullptr ? r.kbr : missing,
                                                      r.traditional != nullptr ? r.traditional : missing}))
        << Genr_block::string_of_key(r.key);
  }
}

// nullptr: no such key.
TEST_F(ScicosProVariant, LibraryKeysBesideTraditional) {
  // A library reference by block name and path, with each description's target type. nullptr marks
  // a missing traditional type.
  struct row {
    const char* name;
    const char* path;
    const char* kbr;
    const char* traditional;
  };
  // Names and paths are written as the model stores them, with line feeds inside. The empty-named
  // Manual Switch row shares its path with a named row, and only the named one has a traditional
  // type.
  const std::vector<row> rows{
      {"", "simulink/Signal\nRouting/Manual Switch", "system/Routing/ManualSelect", nullptr},
      {"Algebraic Constraint", "simulink/Math\nOperations/Algebraic Constraint", "system/MathOperations/Constraint",
       "CONSTRAINT_c"},
      {"Band-Limited White Noise.", "simulink/Sources/Band-Limited\nWhite Noise", "system/SignalGenerators/Random",
       "RAND_m"},
      {"Cart2Polar", "simulink_extras/Transformations/Cartesian to\nPolar", "system/SignalConversions/CartesianToPolar",
       nullptr},
      {"CelsiusToFahrenheit", "simulink_extras/Transformations/Celsius to\nFahrenheit",
       "system/SignalConversions/UnitConversion", "EXPRESSION"},
      {"Checks_DGap", "simulink/Model\nVerification/Check \nDynamic Gap", "Checks_DGap", "Checks_DGap"},
      {"Checks_DMax", "simulink/Model\nVerification/Check Dynamic \nUpper Bound", "Checks_DMax", "Checks_DMax"},
      {"Checks_DMin", "simulink/Model\nVerification/Check Dynamic \nLower Bound", "Checks_DMin", "Checks_DMin"},
      {"Checks_DRange", "simulink/Model\nVerification/Check \nDynamic Range", "Checks_DRange", "Checks_DRange"},
      {"Checks_Gradient", "simulink/Model\nVerification/Check\nDiscrete Gradient", "Checks_Gradient",
       "Checks_Gradient"},
      {"Checks_Resolution", "simulink/Model\nVerification/Check Input \nResolution", "Checks_Resolution",
       "Checks_Resolution"},
      {"Checks_SGap", "simulink/Model\nVerification/Check \nStatic Gap", "Checks_SGap", "Checks_SGap"},
      {"Checks_SMax", "simulink/Model\nVerification/Check Static \nUpper Bound", "Checks_SMax", "Checks_SMax"},
      {"Checks_SMin", "simulink/Model\nVerification/Check Static \nLower Bound", "Checks_SMin", "Checks_SMin"},
      {"Checks_SRange", "simulink/Model\nVerification/Check \nStatic Range", "Checks_SRange", "Checks_SRange"},
      {"Compare To Constant", "simulink/Logic and Bit\nOperations/Compare\nTo Constant",
       "system/LogicalOperations/RelationalOp", "RELATIONALOP"},
      {"Compare To Zero", "simulink/Logic and Bit\nOperations/Compare\nTo Zero",
       "system/LogicalOperations/RelationalOp", "RELATIONALOP"},
      {"Controlled Current\nSource", "fl_lib/Electrical/Electrical Sources/Controlled Current\nSource",
       "Modelica 3.2.1/Electrical/Analog/Sources/SignalCurrent", nullptr},
      {"Controlled Voltage\nSource", "fl_lib/Electrical/Electrical Sources/Controlled Voltage\nSource",
       "Modelica 3.2.1/Electrical/Analog/Sources/SignalVoltage", nullptr},
      {"Coulombic and Viscous Friction", "simulink/Discontinuities/Coulomb &\nViscous Friction",
       "system/MathOperations/Gain", nullptr},
      {"Counter Limited", "simulink/Sources/Counter\nLimited", "system/SignalGenerators/ModuloCounter", nullptr},
      {"Cross Product", "aerospace/Axes\nTransformations/3x3 cross product", "system/MatrixOperations/MatrixExpression",
       nullptr},
      {"Current Sensor", "fl_lib/Electrical/Electrical Sensors/Current Sensor",
       "Modelica 3.2.1/Electrical/Analog/Sensors/CurrentSensor", nullptr},
      {"Data Type Duplicate", "simulink/Signal\nAttributes/Data Type\nDuplicate",
       "system/SignalProperties/TypeConstraint", nullptr},
      {"Dead Zone Dynamic", "simulink/Discontinuities/Dead Zone\nDynamic", "system/Hybrid/ControlledDeadzone", nullptr},
      {"DegreesToRadians", "simulink_extras/Transformations/Degrees to\nRadians",
       "system/SignalConversions/UnitConversion", nullptr},
      {"Detect Change", "simulink/Logic and Bit\nOperations/Detect\nChange", "system/LogicalOperations/RelationalOp",
       nullptr},
      {"Detect Decrease", "simulink/Logic and Bit\nOperations/Detect\nDecrease",
       "system/LogicalOperations/RelationalOp", nullptr},
      {"Detect Fall Negative", "simulink/Logic and Bit\nOperations/Detect Fall\nNegative",
       "system/LogicalOperations/CompareToConstant", nullptr},
      {"Detect Fall Nonpositive", "simulink/Logic and Bit\nOperations/Detect Fall\nNonpositive",
       "system/LogicalOperations/CompareToConstant", nullptr},
      {"Detect Increase", "simulink/Logic and Bit\nOperations/Detect\nIncrease",
       "system/LogicalOperations/RelationalOp", nullptr},
      {"Detect Rise Nonnegative", "simulink/Logic and Bit\nOperations/Detect Rise\nNonnegative",
       "system/LogicalOperations/CompareToConstant", nullptr},
      {"Detect Rise Positive", "simulink/Logic and Bit\nOperations/Detect Rise\nPositive",
       "system/LogicalOperations/CompareToConstant", nullptr},
      {"DFlipFlop", "simulink_extras/Flip Flops/D Flip-Flop", "system/FlipFlops/DFlipFlop", "DFLIPFLOP"},
      {"Difference", "simulink/Discrete/Difference", "system/Dynamical/DiscreteDelay", "DOLLAR_m"},
      {"Discrete Derivative", "simulink/Discrete/Discrete Derivative", "system/Dynamical/DiscreteDerivative", nullptr},
      {"DLatch", "simulink_extras/Flip Flops/D Latch", "system/FlipFlops/DLatch", "DLATCH"},
      {"Dot Product", "simulink/Math\nOperations/Dot Product", "system/MathOperations/Product", "MATMUL"},
      {"Electrical Reference", "fl_lib/Electrical/Electrical Elements/Electrical Reference",
       "Modelica 3.2.1/Electrical/Analog/Basic/Ground", nullptr},
      {"FahrenheitToCelsius", "simulink_extras/Transformations/Fahrenheit\nto Celsius",
       "system/SignalConversions/UnitConversion", "EXPRESSION"},
      {"Function-Call Generator", "simulink/Ports &\nSubsystems/Function-Call\nGenerator",
       "system/SignalGenerators/Constant", "CONST_m"},
      {"Ideal Rotational\nMotion Sensor", "fl_lib/Mechanical/Mechanical Sensors/Ideal Rotational\nMotion Sensor",
       "Modelica 3.2.1/Mechanics/Rotational/Sensors/RelSpeedSensor", nullptr},
      {"Ideal Torque Source", "fl_lib/Mechanical/Mechanical Sources/Ideal Torque Source",
       "Modelica 3.2.1/Mechanics/Rotational/Sources/Torque2", nullptr},
      {"Inductor", "fl_lib/Electrical/Electrical Elements/Inductor", "Modelica 3.2.1/Electrical/Analog/Basic/Inductor",
       nullptr},
      {"Inertia", "fl_lib/Mechanical/Rotational Elements/Inertia",
       "Modelica 3.2.1/Mechanics/Rotational/Components/Inertia", nullptr},
      {"Integer Delay", "simulink/Discrete/Integer Delay", "system/Dynamical/ShiftRegister", nullptr},
      {"Interval Test", "simulink/Logic and Bit\nOperations/Interval Test",
       "system/LogicalOperations/CompareToConstant", nullptr},
      {"JKFlipFlop", "simulink_extras/Flip Flops/J-K\nFlip-Flop", "system/FlipFlops/JKFlipFlop", "JKFLIPFLOP"},
      {"LTI Block", "cstblocks/LTI System", "system/Dynamical/ContStateSpace", "CLSS"},
      {"Manual Switch", "simulink/Signal\nRouting/Manual Switch", "system/Routing/ManualSelect", "TKSWITCH"},
      {"Manual Switch", "simulink3/Nonlinear/Manual Switch", "system/Routing/ManualSelect", "TKSWITCH"},
      {"Matrix Concatenation", "simulink/Math\nOperations/Matrix\nConcatenation",
       "system/MatrixOperations/MatrixExpression", nullptr},
      {"Matrix Concatenation", "simulink3/Signals\n& Systems/Matrix\nConcatenation",
       "system/MatrixOperations/MatrixExpression", nullptr},
      {"Mechanical\nRotational Reference", "fl_lib/Mechanical/Rotational Elements/Mechanical\nRotational Reference",
       "Modelica 3.2.1/Mechanics/Rotational/Components/Fixed", nullptr},
      {"MultiPlot Graph", "RCTblocks/MultiPlot Graph", "system/SignalViewers/Scope", nullptr},
      {"PID Controller", "simulink_extras/Additional\nLinear/PID Controller", "system/Dynamical/PID", "PID2"},
      {"PID Controller", "simulink_need_slupdate/PID Controller", "system/Dynamical/PID", "PID2"},
      {"PS-Simulink\nConverter", "nesl_utility/PS-Simulink\nConverter", "system/Interfaces/FromModelica", nullptr},
      {"RadiansToDegrees", "simulink_extras/Transformations/Radians\nto Degrees",
       "system/SignalConversions/UnitConversion", nullptr},
      {"Ramp", "simulink/Sources/Ramp", "system/SignalGenerators/Ramp", "RAMP"},
      {"Repeating Sequence Interpolated", "simulink/Sources/Repeating\nSequence\nInterpolated",
       "system/SignalGenerators/SignalGenerator", "CURVE_c"},
      {"Repeating Sequence Stair", "simulink/Sources/Repeating\nSequence\nStair", "system/Dynamical/ShiftRegister",
       "REGISTER"},
      {"Repeating table", "simulink/Sources/Repeating\nSequence", "system/SignalGenerators/SignalGenerator", "CURVE_c"},
      {"Reshape", "simulink/Math\nOperations/Reshape", "system/MatrixOperations/MatrixReshape", nullptr},
      {"Reshape", "simulink3/Signals\n& Systems/Reshape", "system/MatrixOperations/MatrixReshape", nullptr},
      {"Resistor", "fl_lib/Electrical/Electrical Elements/Resistor", "Modelica 3.2.1/Electrical/Analog/Basic/Resistor",
       nullptr},
      {"Rotational Damper", "fl_lib/Mechanical/Rotational Elements/Rotational Damper",
       "Modelica 3.2.1/Mechanics/Rotational/Components/Damper", nullptr},
      {"Saturation Dynamic", "simulink/Discontinuities/Saturation\nDynamic", "system/Hybrid/ControlledSaturation",
       nullptr},
      {"Simulink-PS\nConverter", "nesl_utility/Simulink-PS\nConverter", "system/Interfaces/ToModelica", nullptr},
      {"Slider Gain", "simulink/Math\nOperations/Slider\nGain", "system/MathOperations/Gain", "GAINBLK"},
      {"Solver\nConfiguration", "nesl_utility/Solver\nConfiguration", "system/Links/ImplicitSplit", nullptr},
      {"SRFlipFlop", "simulink_extras/Flip Flops/S-R\nFlip-Flop", "system/FlipFlops/SRFlipFlop", "SRFLIPFLOP"},
      {"Tapped Delay Line", "simulink/Discrete/Tapped Delay", "system/Buffers/Buffer", nullptr},
      {"Transfer Function with Initial Outputs",
       "simulink_extras/Additional\nLinear/Transfer Fcn\n(with initial outputs)",
       "system/AdvancedDynamical/ContTransFunc_Y", nullptr},
      {"Transfer Function with Initial States",
       "simulink_extras/Additional\nLinear/Transfer Fcn\n(with initial states)",
       "system/AdvancedDynamical/ContTransFunc_X", nullptr},
      {"Transpose", "dspmtrx3/Transpose", "system/MatrixOperations/Transpose", "MATTRAN"},
      {"Unary Minus", "simulink/Math\nOperations/Unary Minus", "system/MathOperations/Negate", nullptr},
      {"Voltage Sensor", "fl_lib/Electrical/Electrical Sensors/Voltage Sensor",
       "Modelica 3.2.1/Electrical/Analog/Sensors/VoltageSensor", nullptr},
      {"XY scope.", "simulink/Sinks/XY Graph", "system/SignalViewers/ScopeXY", "CSCOPXY"},
  };
  // The expected row count, so a row dropped from or added to the table shows up as a failure.
  ASSERT_EQ(rows.size(), 79u);
  for (const row& r : rows) {
    // The missing text depends on both the name and the path, so it is built for each row.
    const std::string missing = no_counterpart(r.name, r.path);
    // The kbr column is never nullptr in this table, since it is turned straight into a string.
    EXPECT_EQ(both(reference(r.name, r.path)),
              (std::vector<std::string>{r.kbr, r.traditional != nullptr ? r.traditional : missing}))
        << r.name << ", " << r.path;
  }
}

// Model paths reach the lookup without carriage returns; a line feed is part of the path, and a
// listed name with another path is no key.
TEST_F(ScicosProVariant, KeysComparedByExactNameAndPath) {
  // The path as both descriptions store it, with a line feed only.
  const std::string manual_switch_path = "simulink/Signal\nRouting/Manual Switch";
  // The carriage return is gone before lookup: the traditional error shows the path with "\n"
  // alone. kbr finds the empty-named key.
  EXPECT_EQ(both(reference("", "simulink/Signal\r\nRouting/Manual Switch")),
            (std::vector<std::string>{"system/Routing/ManualSelect", no_counterpart("", manual_switch_path)}));
  // With the carriage return removed, the Algebraic Constraint key is found in both.
  EXPECT_EQ(both(reference("Algebraic Constraint", "simulink/Math\r\nOperations/Algebraic Constraint")),
            (std::vector<std::string>{"system/MathOperations/Constraint", "CONSTRAINT_c"}));
  // Each pair differs from a listed key in one way: an extra line feed, a shorter path, a
  // lower-case name, or a space instead of an empty name. Each one misses in both descriptions.
  const std::vector<std::pair<std::string, std::string>> missing{
      {"Algebraic Constraint", "simulink/Math\n\nOperations/Algebraic Constraint"},
      {"Manual Switch", "simulink/Manual Switch"},
      {"manual switch", manual_switch_path},
      {" ", manual_switch_path}};
  for (const auto& [name, path] : missing) {
    const std::string error = no_counterpart(name, path);
    EXPECT_EQ(both(reference(name, path)), (std::vector<std::string>{error, error})) << name;
  }
}

TEST_F(ScicosProVariant, ComparisonOperatorsBesideTraditional) {
  // Each Simulink comparison operator with the integer the traditional description codes it as,
  // from 0 for "==" to 5 for ">=".
  const std::vector<std::tuple<const char*, I::code_value>> operators{
      {"==", dint("0")}, {"~=", dint("1")}, {"<", dint("2")}, {"<=", dint("3")}, {">", dint("4")}, {">=", dint("5")}};
  // A RelationalOperator block whose Operator argument is the given text.
  const auto info = [](const char* op) {
    return info_builder("r", regular(B::RelationalOperator)).arg("Operator", dstring(op));
  };
  for (const auto& [op, code] : operators) {
    // kbr passes the operator text through as a string.
    EXPECT_EQ(kbr.get_relop_value(info(op), id("Operator")), dstring(op)) << op;
    // Traditional replaces it with its integer code.
    EXPECT_EQ(traditional.get_relop_value(info(op), id("Operator")), code) << op;
  }
  // Both descriptions reject "!=", since "~=" is the inequality they accept, and both fail when
  // the argument is absent, with the same text.
  for (const D* v : std::vector<const D*>{&kbr, &traditional}) {
    EXPECT_EQ(error_of([&] { v->get_relop_value(info("!="), id("Operator")); }),
              "during block translation,\n"
              "    \"block r, with type RelationalOperator\",\n"
              "    unknown comparison operator ``!=''");
    EXPECT_EQ(error_of([&] {
                v->get_relop_value(info_builder("r", regular(B::RelationalOperator)), id("Operator"));
              }),
              "during block translation,\n"
              "    \"block r, with type RelationalOperator\",\n"
              "    block must have argument Operator");
  }
  // None of the lookups above warned.
  EXPECT_EQ(err, "");
}

TEST_F(ScicosProVariant, DataTypesAndSaturationBesideTraditional) {
  using T = Genr_utilities_common::simulink_out_data_type;
  // Each Simulink out data type with the kbr type name and the traditional integer code. Inherit
  // is "inherit" for kbr and -1 for traditional.
  const std::vector<std::tuple<T, const char*, const char*>> types{
      {T::Out_double, "double", "1"}, {T::Out_int8, "int8", "5"},     {T::Out_uint8, "uint8", "8"},
      {T::Out_int16, "int16", "4"},   {T::Out_uint16, "uint16", "7"}, {T::Out_int32, "int32", "3"},
      {T::Out_uint32, "uint32", "6"}, {T::Out_boolean, "boolean", "9"}, {T::Out_inherit, "inherit", "-1"}};
  for (const auto& [t, name, code] : types) {
    // kbr names the type as a string.
    EXPECT_EQ(kbr.code_out_simulink_out_data_type(t), dstring(name));
    // Traditional codes the type as an integer.
    EXPECT_EQ(traditional.code_out_simulink_out_data_type(t), dint(code));
  }
  EXPECT_EQ(err, "");
  // The one warning single gives, with the same text from both descriptions.
  const std::string single =
      "quillon warning:\n"
      "  during block translation,\n"
      "    out data type single is not supported, double is used instead.\n";
  // kbr has no single type, so it falls back to double and warns.
  EXPECT_EQ(kbr.code_out_simulink_out_data_type(T::Out_single), dstring("double"));
  EXPECT_EQ(err, single);
  err.clear();
  // Traditional falls back to 1, its code for double, with the same warning.
  EXPECT_EQ(traditional.code_out_simulink_out_data_type(T::Out_single), dint("1"));
  EXPECT_EQ(err, single);
  err.clear();
  // With warnings turned off, both still fall back to double but leave err empty.
  Configuration::set_no_warnings();
  EXPECT_EQ(kbr.code_out_simulink_out_data_type(T::Out_single), dstring("double"));
  EXPECT_EQ(traditional.code_out_simulink_out_data_type(T::Out_single), dint("1"));
  EXPECT_EQ(err, "");

  using S = Genr_utilities_common::simulink_saturation;
  // kbr codes saturation as the words "Saturate" and "Nothing".
  EXPECT_EQ(kbr.code_out_saturation(S::Saturation_on), dstring("Saturate"));
  EXPECT_EQ(kbr.code_out_saturation(S::Saturation_off), dstring("Nothing"));
  // Traditional codes saturation as 1 for on and 0 for off.
  EXPECT_EQ(traditional.code_out_saturation(S::Saturation_on), dint("1"));
  EXPECT_EQ(traditional.code_out_saturation(S::Saturation_off), dint("0"));
}

TEST_F(ScicosProVariant, PortBodies) {
  // The block handle every port body below instantiates and sets.
  const I::Hbi b{"b"};
  // The size every kbr port body ends with, whatever the port.
  const I::scicos_size size{15.0, 10.0};
  // A port body instantiates the type, sets portNumber first with the extra parameters after it,
  // then sets the size.
  const auto body = [&](const char* type, const char* port, std::vector<I::scicos_block_parameter_binding> extra) {
    return std::vector<I::instruction>{I::Instantiate_block{b, I::Sbt{type}},
                                       I::Set_block_parameters{b, {parameter("portNumber", dint(port)), extra}},
                                       I::Set_block_size{b, size}};
  };
  // Only the input port also sets its output size, its type as "inherit" and dept 0.
  EXPECT_EQ(kbr.in_port_body(b, {to_natural(1)}),
            body("system/Ports/Input", "1",
                 {parameter("outsize", dexpr("[-1, -2]")), parameter("outtyp", dstring("inherit")),
                  parameter("dept", dint("0"))}));
  // Port 3, so portNumber must read "3" in each body built from it.
  const Ast_types::mdl_port_number p3{to_natural(3)};
  // The output port sets its input size and its type as "inherit", but has no dept.
  EXPECT_EQ(kbr.out_port_body(b, p3),
            body("system/Ports/Output", "3",
                 {parameter("insize", dexpr("[-1, -2]")), parameter("intyp", dstring("inherit"))}));
  // Implicit and event ports set the port number alone.
  EXPECT_EQ(kbr.implicit_in_port_body(b, p3), body("system/Ports/ImplicitInput", "3", {}));
  EXPECT_EQ(kbr.implicit_out_port_body(b, p3), body("system/Ports/ImplicitOutput", "3", {}));
  EXPECT_EQ(kbr.in_port_event_body(b, p3), body("system/Ports/EventInput", "3", {}));
  EXPECT_EQ(kbr.out_port_event_body(b, p3), body("system/Ports/EventOutput", "3", {}));
}

// Every auxiliary block carries its external activation; parameters come after the origin.
TEST_F(ScicosProVariant, AuxiliaryBlocks) {
  // The diagram handle each auxiliary block is placed in, beside the block handle.
  const I::Hdi d{"d"};
  const I::Hbi b{"b"};
  const I::code_value on = dint("1");
  // The first auxiliary block gets tag "block_tag", and later ones "block_tag0", "block_tag1" and
  // so on, as the counter carries across this test. Position (2, 1) puts it at 200, 100, each
  // coordinate times 100 here.
  EXPECT_EQ(kbr.time_f(d, b, "time", on, {to_natural(2), to_natural(1)}),
            auxiliary("d", "b", "system/SignalGenerators/Time", "time", "block_tag", 0, 1, 200.0, 100.0,
                      {parameter("externalActivation", on)}));
  // The given type comes first, then the external activation, which every auxiliary block ends
  // with.
  EXPECT_EQ(kbr.samphold(d, b, "hold", dstring("typ"), on, {to_natural(0), to_natural(0)}),
            auxiliary("d", "b", "system/Hybrid/SampleHold", "hold", "block_tag0", 1, 1, 0.0, 0.0,
                      {parameter("typ", dstring("typ")), parameter("externalActivation", on)}));
  // The input type is fixed as "inherit". The type value passed in becomes the output type, after
  // the rule and the zero-crossing flag.
  EXPECT_EQ(kbr.relational_op(d, b, "relop", dstring("<"), dint("1"), dstring("int8"), on,
                              {to_natural(1), to_natural(0)}),
            auxiliary("d", "b", "system/LogicalOperations/RelationalOp", "relop", "block_tag1", 2, 1, 100.0, 0.0,
                      {parameter("rule", dstring("<")), parameter("zcr", dint("1")),
                       parameter("typei", dstring("inherit")), parameter("typeo", dstring("int8")),
                       parameter("externalActivation", on)}));
  // One sample-and-hold is this description's own.
  const auto [names, code] = kbr.sampholds(d, b, dstring("typ"), on, to_natural(1));
  // Index 1 gives one block named "samphold1".
  EXPECT_EQ(names, std::vector<std::string>{"samphold1"});
  // The code is a list holding one sample-and-hold, at position (1, 0), so at 100, 0.
  EXPECT_EQ(Concat_list::list_of_clist(code),
            auxiliary("d", "b", "system/Hybrid/SampleHold", "samphold1", "block_tag2", 1, 1, 100.0, 0.0,
                      {parameter("typ", dstring("typ")), parameter("externalActivation", on)}));
  // "time" is already stored by the first call, so a second block under that name fails whatever
  // its position.
  EXPECT_EQ(error_of([&] { kbr.time_f(d, b, "time", on, {to_natural(0), to_natural(0)}); }),
            "block tag table: attempt to store \"time\" twice");
}

TEST_F(ScicosProVariant, ConvertInTheInnerDiagram) {
  using S = Genr_utilities_common::simulink_saturation;
  // convert takes no handles, so each block lands in diagram "scsm0" and block "blk0". Position
  // (1, 2) gives 100, 200, with "Floor" rounding and external activation 0.
  const auto convert = [&](const char* name, S s, const char* tag, const char* satur) {
    EXPECT_EQ(kbr.convert(name, dstring("int16"), s, {to_natural(1), to_natural(2)}),
              auxiliary("scsm0", "blk0", "system/SignalConversions/DatatypeConversion", name, tag, 1, 1, 100.0, 200.0,
                        {parameter("it", dstring("inherit")), parameter("ot", dstring("int16")),
                         parameter("satur", dstring(satur)), parameter("rmethod", dstring("Floor")),
                         parameter("externalActivation", dint("0"))}));
  };
  // Saturation on is "Saturate". Its tag is "block_tag", the first one in this test.
  convert("on", S::Saturation_on, "block_tag", "Saturate");
  // Saturation off is "Nothing". The counter moves on to "block_tag0".
  convert("off", S::Saturation_off, "block_tag0", "Nothing");
}

}  // namespace
}  // namespace quillon::test::scicos_pro_variant_test
