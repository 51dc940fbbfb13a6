// Scicos_pro_variant: the kbr description.
#include "mdl/genr_block/common/scicos_pro_variant.hpp"

#include <iterator>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_common.hpp"
#include "mdl/genr_block/common/scicos_variant.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Scicos_pro_variant {

namespace {

using D = Make_genr_utilities::description;
using namespace Scicos_variant::regular_types;
using Scicos_variant::parameter;

// Each row ties one regular block type to its target. Rows made with target name a target type
// path; rows made with entry take a type member of the description, so Clock, Inport, Outport and
// ZeroOrderHold use the same types the toolkit places. action_port, compiler_bug and none rows
// carry no path here. Several source types share a target: Lookup2D and Lookup_n_D both map to
// LookupTable2D, and Merge and InitialCondition both map to SelectInput.
constexpr row regular_rows[] = {
    compiler_bug(B::SubSystem, "Subsystem"),
    target(B::Abs, "system/MathOperations/Abs"),
    action_port(B::ActionPort),
    target(B::Backlash, "system/Hybrid/Backlash"),
    target(B::Bias, "system/MathOperations/Bias"),
    target(B::BusAssignment, "system/BusOperations/BusAssignment"),
    target(B::BusCreator, "system/BusOperations/BusCreator"),
    target(B::BusSelector, "system/BusOperations/BusExtractor"),
    entry(B::Clock, &D::time_type),
    target(B::CombinatorialLogic, "system/LogicalOperations/TruthTable"),
    target(B::ComplexToMagnitudeAngle, "system/SignalConversions/ComplexToPolar"),
    target(B::ComplexToRealImag, "system/SignalConversions/ComplexDecomposition"),
    target(B::Concatenate, "system/MatrixOperations/MatrixExpression"),
    target(B::Constant, "system/SignalGenerators/Constant"),
    target(B::DataTypeConversion, "system/SignalConversions/DatatypeConversion"),
    target(B::DeadZone, "system/Hybrid/Deadzone"),
    target(B::Delay, "system/Dynamical/ShiftRegister"),
    target(B::Demux, "system/Routing/Demux"),
    target(B::Derivative, "system/Dynamical/Derivative"),
    entry(B::DigitalClock, &D::time_type),
    target(B::DiscreteFilter, "system/Dynamical/DiscrTransFunc"),
    target(B::DiscreteIntegrator, "system/Dynamical/DiscreteIntegral"),
    entry(B::DiscretePulseGenerator, &D::expression_type),
    target(B::DiscreteStateSpace, "system/Dynamical/DiscrStateSpace"),
    target(B::DiscreteTransferFcn, "system/Dynamical/DiscrTransFunc"),
    target(B::DiscreteZeroPole, "system/Dynamical/DiscrPoleZero"),
    target(B::Display, "system/SignalViewers/Display"),
    target(B::DotProduct, "system/MathOperations/Product"),
    target(B::ElementaryMath, "system/MathOperations/TrigFunc"),
    entry(B::Fcn, &D::expression_type),
    target(B::From, "system/Routing/GetSignal"),
    target(B::FromWorkspace, "system/SignalImporters/SignalIn"),
    target(B::Gain, "system/MathOperations/Gain"),
    target(B::Goto, "system/Routing/SetSignal"),
    target(B::GotoTagVisibility, "system/Routing/SignalScoping"),
    target(B::Ground, "system/SignalGenerators/DefaultSource"),
    target(B::HitCross, "system/ActivationOperations/EdgeTrigger"),
    target(B::If, "system/ActivationOperations/IfExpressions"),
    target(B::InitialCondition, "system/Routing/SelectInput"),
    entry(B::Inport, &D::input_port_type),
    compiler_bug(B::InportShadow, "InportShadow"),
    target(B::Integrator, "system/Dynamical/Integral"),
    target(B::Logic, "system/LogicalOperations/LogicalOp"),
    target(B::Lookup, "system/LookupTables/LookupTable"),
    target(B::Lookup2D, "system/LookupTables/LookupTable2D"),
    target(B::Lookup_n_D, "system/LookupTables/LookupTable2D"),
    target(B::MATLABFcn, "system/MathOperations/ClvExpression"),
    target(B::MagnitudeAngleToComplex, "system/SignalConversions/ComplexToPolar"),
    target(B::ManualSwitch, "system/Routing/ManualSelect"),
    target(B::Math, "system/MathOperations/MathFunc"),
    compiler_bug(B::Memory, "Memory"),
    target(B::Merge, "system/Routing/SelectInput"),
    target(B::MinMax, "system/MathOperations/MaxMin"),
    target(B::MultiPortSwitch, "system/Routing/ConditionalNSelect"),
    target(B::Mux, "system/Routing/Mux"),
    entry(B::Outport, &D::output_port_type),
    target(B::PMIOPort, "system/Ports/ImplicitInput"),
    target(B::Polyval, "system/MathOperations/Horner"),
    target(B::Product, "system/MathOperations/Product"),
    target(B::Quantizer, "system/Hybrid/Quantization"),
    target(B::RandomNumber, "system/SignalGenerators/Random"),
    target(B::RateLimiter, "system/Hybrid/RateLimiter"),
    target(B::RateTransition, "system/Dynamical/DiscreteDelay"),
    target(B::RealImagToComplex, "system/SignalConversions/ComplexDecomposition"),
    entry(B::RelationalOperator, &D::relational_op_type),
    target(B::Relay, "system/Hybrid/Hysteresis"),
    target(B::Reshape, "system/MatrixOperations/MatrixReshape"),
    target(B::Rounding, "system/MathOperations/MathFunc"),
    target(B::Saturate, "system/Hybrid/Saturation"),
    target(B::Scope, "system/SignalViewers/Scope"),
    target(B::Selector, "system/MatrixOperations/MatrixExtractor"),
    target(B::SignalGenerator, "system/SignalGenerators/SineWaveGenerator"),
    target(B::Signum, "system/MathOperations/Sign"),
    target(B::Sin, "system/SignalGenerators/SineWaveGenerator"),
    target(B::Sqrt, "system/MathOperations/Power"),
    compiler_bug(B::StateSpace, "SateSpace"),
    target(B::Step, "system/SignalGenerators/StepGenerator"),
    target(B::Stop, "system/ActivationOperations/End"),
    target(B::Sum, "system/MathOperations/Sum"),
    target(B::Switch, "system/Routing/ConditionalSelect"),
    target(B::SwitchCase, "system/ActivationOperations/IfExpressions"),
    target(B::Terminator, "system/SignalProperties/Sink"),
    target(B::TimeScope, "system/SignalViewers/Scope"),
    target(B::ToWorkspace, "system/SignalExporters/SignalOut"),
    target(B::TransferFcn, "system/Dynamical/ContTransFunc"),
    target(B::TransportDelay, "system/Dynamical/FixedDelay"),
    entry(B::TriggerPort, &D::event_input_port_type),
    target(B::Trigonometry, "system/MathOperations/TrigFunc"),
    target(B::UnaryMinus, "system/MathOperations/Negate"),
    target(B::UniformRandomNumber, "system/SignalGenerators/Random"),
    target(B::UnitDelay, "system/Dynamical/DiscreteDelay"),
    target(B::VariableTransportDelay, "system/Dynamical/VariableDelay"),
    entry(B::ZeroOrderHold, &D::samphold_type),
    target(B::ZeroPole, "system/Dynamical/ContPoleZero"),
    none(B::M_S_Function), none(B::S_Function), none(B::Reference), none(B::Actuator), none(B::ArithShift),
    none(B::Assertion), none(B::Assignment), none(B::AsynchronousTaskSpecification), none(B::Buffer),
    none(B::BusToVector), none(B::ConstellationDiagram), none(B::DataStoreMemory), none(B::DataStoreRead),
    none(B::DataStoreWrite), none(B::DataTypeDuplicate), none(B::DiscreteFir), none(B::DSPFlip),
    none(B::EnablePort), none(B::Find), none(B::ForEach), none(B::ForIterator), none(B::FrameConversion),
    none(B::FromFile), none(B::FunctionCallSplit), none(B::FunctionCallFeedbackLatch), none(B::Interpolation_n_D),
    none(B::LookupNDDirect), none(B::MATLABSystem), none(B::ModelReference), none(B::PMComponent),
    none(B::PermuteDimensions), none(B::PreLookup), none(B::Probe), none(B::SampleTimeMath),
    none(B::SecondOrderIntegrator), none(B::Sensor), none(B::SignalConversion), none(B::SignalFromWorkspace),
    none(B::SignalSpecification), none(B::SignalToWorkspace), none(B::SignalViewerScope), none(B::SpectrumAnalyzer),
    none(B::Squeeze), none(B::ToFile), none(B::Unbuffer), none(B::UnitConversion), none(B::Width),
    none(B::WhileIterator),
};
// index_by_type builds the lookup table at compile time from regular_rows.
// scicos_block_type_for_regular_block_type reads it through lookup.
constexpr table regular_table = index_by_type(regular_rows);

// One library block: the name and path that identify it in a model, and the target type path it
// becomes.
struct library_row {
  const char* name;
  const char* path;
  const char* target;
};
// A constexpr helper, so library_rows stays a constant table.
constexpr library_row library(const char* name, const char* path, const char* target) { return {name, path, target}; }

// Paths as the library writes them; carriage returns are dropped when the table is built.
constexpr library_row library_rows[] = {
    library("", "simulink/Signal\nRouting/Manual Switch", "system/Routing/ManualSelect"),
    library("Algebraic Constraint", "simulink/Math\nOperations/Algebraic Constraint",
            "system/MathOperations/Constraint"),
    library("Band-Limited White Noise.", "simulink/Sources/Band-Limited\nWhite Noise",
            "system/SignalGenerators/Random"),
    library("Cart2Polar", "simulink_extras/Transformations/Cartesian to\nPolar",
            "system/SignalConversions/CartesianToPolar"),
    library("CelsiusToFahrenheit", "simulink_extras/Transformations/Celsius to\nFahrenheit",
            "system/SignalConversions/UnitConversion"),
    library("Checks_DGap", "simulink/Model\nVerification/Check \nDynamic Gap", "Checks_DGap"),
    library("Checks_DMax", "simulink/Model\nVerification/Check Dynamic \nUpper Bound", "Checks_DMax"),
    library("Checks_DMin", "simulink/Model\nVerification/Check Dynamic \nLower Bound", "Checks_DMin"),
    library("Checks_DRange", "simulink/Model\nVerification/Check \nDynamic Range", "Checks_DRange"),
    library("Checks_Gradient", "simulink/Model\nVerification/Check\nDiscrete Gradient", "Checks_Gradient"),
    library("Checks_Resolution", "simulink/Model\nVerification/Check Input \nResolution", "Checks_Resolution"),
    library("Checks_SGap", "simulink/Model\nVerification/Check \nStatic Gap", "Checks_SGap"),
    library("Checks_SMax", "simulink/Model\nVerification/Check Static \nUpper Bound", "Checks_SMax"),
    library("Checks_SMin", "simulink/Model\nVerification/Check Static \nLower Bound", "Checks_SMin"),
    library("Checks_SRange", "simulink/Model\nVerification/Check \nStatic Range", "Checks_SRange"),
    library("Compare To Constant", "simulink/Logic and Bit\nOperations/Compare\nTo Constant",
            "system/LogicalOperations/RelationalOp"),
    library("Compare To Zero", "simulink/Logic and Bit\nOperations/Compare\nTo Zero",
            "system/LogicalOperations/RelationalOp"),
    library("Controlled Current\nSource", "fl_lib/Electrical/Electrical Sources/Controlled Current\nSource",
            "Modelica 3.2.1/Electrical/Analog/Sources/SignalCurrent"),
    library("Controlled Voltage\nSource", "fl_lib/Electrical/Electrical Sources/Controlled Voltage\nSource",
            "Modelica 3.2.1/Electrical/Analog/Sources/SignalVoltage"),
    library("Coulombic and Viscous Friction", "simulink/Discontinuities/Coulomb &\nViscous Friction",
            "system/MathOperations/Gain"),
    library("Counter Limited", "simulink/Sources/Counter\nLimited", "system/SignalGenerators/ModuloCounter"),
    library("Cross Product", "aerospace/Axes\nTransformations/3x3 cross product",
            "system/MatrixOperations/MatrixExpression"),
    library("Current Sensor", "fl_lib/Electrical/Electrical Sensors/Current Sensor",
            "Modelica 3.2.1/Electrical/Analog/Sensors/CurrentSensor"),
    library("Data Type Duplicate", "simulink/Signal\nAttributes/Data Type\nDuplicate",
            "system/SignalProperties/TypeConstraint"),
    library("Dead Zone Dynamic", "simulink/Discontinuities/Dead Zone\nDynamic", "system/Hybrid/ControlledDeadzone"),
    library("DegreesToRadians", "simulink_extras/Transformations/Degrees to\nRadians",
            "system/SignalConversions/UnitConversion"),
    library("Detect Change", "simulink/Logic and Bit\nOperations/Detect\nChange",
            "system/LogicalOperations/RelationalOp"),
    library("Detect Decrease", "simulink/Logic and Bit\nOperations/Detect\nDecrease",
            "system/LogicalOperations/RelationalOp"),
    library("Detect Fall Negative", "simulink/Logic and Bit\nOperations/Detect Fall\nNegative",
            "system/LogicalOperations/CompareToConstant"),
    library("Detect Fall Nonpositive", "simulink/Logic and Bit\nOperations/Detect Fall\nNonpositive",
            "system/LogicalOperations/CompareToConstant"),
    library("Detect Increase", "simulink/Logic and Bit\nOperations/Detect\nIncrease",
            "system/LogicalOperations/RelationalOp"),
    library("Detect Rise Nonnegative", "simulink/Logic and Bit\nOperations/Detect Rise\nNonnegative",
            "system/LogicalOperations/CompareToConstant"),
    library("Detect Rise Positive", "simulink/Logic and Bit\nOperations/Detect Rise\nPositive",
            "system/LogicalOperations/CompareToConstant"),
    library("DFlipFlop", "simulink_extras/Flip Flops/D Flip-Flop", "system/FlipFlops/DFlipFlop"),
    library("Difference", "simulink/Discrete/Difference", "system/Dynamical/DiscreteDelay"),
    library("Discrete Derivative", "simulink/Discrete/Discrete Derivative", "system/Dynamical/DiscreteDerivative"),
    library("DLatch", "simulink_extras/Flip Flops/D Latch", "system/FlipFlops/DLatch"),
    library("Dot Product", "simulink/Math\nOperations/Dot Product", "system/MathOperations/Product"),
    library("Electrical Reference", "fl_lib/Electrical/Electrical Elements/Electrical Reference",
            "Modelica 3.2.1/Electrical/Analog/Basic/Ground"),
    library("FahrenheitToCelsius", "simulink_extras/Transformations/Fahrenheit\nto Celsius",
            "system/SignalConversions/UnitConversion"),
    library("Function-Call Generator", "simulink/Ports &\nSubsystems/Function-Call\nGenerator",
            "system/SignalGenerators/Constant"),
    library("Ideal Rotational\nMotion Sensor", "fl_lib/Mechanical/Mechanical Sensors/Ideal Rotational\nMotion Sensor",
            "Modelica 3.2.1/Mechanics/Rotational/Sensors/RelSpeedSensor"),
    library("Ideal Torque Source", "fl_lib/Mechanical/Mechanical Sources/Ideal Torque Source",
            "Modelica 3.2.1/Mechanics/Rotational/Sources/Torque2"),
    library("Inductor", "fl_lib/Electrical/Electrical Elements/Inductor",
            "Modelica 3.2.1/Electrical/Analog/Basic/Inductor"),
    library("Inertia", "fl_lib/Mechanical/Rotational Elements/Inertia",
            "Modelica 3.2.1/Mechanics/Rotational/Components/Inertia"),
    library("Integer Delay", "simulink/Discrete/Integer Delay", "system/Dynamical/ShiftRegister"),
    library("Interval Test", "simulink/Logic and Bit\nOperations/Interval Test",
            "system/LogicalOperations/CompareToConstant"),
    library("JKFlipFlop", "simulink_extras/Flip Flops/J-K\nFlip-Flop", "system/FlipFlops/JKFlipFlop"),
    library("LTI Block", "cstblocks/LTI System", "system/Dynamical/ContStateSpace"),
    library("Manual Switch", "simulink/Signal\nRouting/Manual Switch", "system/Routing/ManualSelect"),
    library("Manual Switch", "simulink3/Nonlinear/Manual Switch", "system/Routing/ManualSelect"),
    library("Matrix Concatenation", "simulink/Math\nOperations/Matrix\nConcatenation",
            "system/MatrixOperations/MatrixExpression"),
    library("Matrix Concatenation", "simulink3/Signals\n& Systems/Matrix\nConcatenation",
            "system/MatrixOperations/MatrixExpression"),
    library("Mechanical\nRotational Reference",
            "fl_lib/Mechanical/Rotational Elements/Mechanical\nRotational Reference",
            "Modelica 3.2.1/Mechanics/Rotational/Components/Fixed"),
    library("MultiPlot Graph", "RCTblocks/MultiPlot Graph", "system/SignalViewers/Scope"),
    library("PID Controller", "simulink_extras/Additional\nLinear/PID Controller", "system/Dynamical/PID"),
    library("PID Controller", "simulink_need_slupdate/PID Controller", "system/Dynamical/PID"),
    library("PS-Simulink\nConverter", "nesl_utility/PS-Simulink\nConverter", "system/Interfaces/FromModelica"),
    library("RadiansToDegrees", "simulink_extras/Transformations/Radians\nto Degrees",
            "system/SignalConversions/UnitConversion"),
    library("Ramp", "simulink/Sources/Ramp", "system/SignalGenerators/Ramp"),
    library("Repeating Sequence Interpolated", "simulink/Sources/Repeating\nSequence\nInterpolated",
            "system/SignalGenerators/SignalGenerator"),
    library("Repeating Sequence Stair", "simulink/Sources/Repeating\nSequence\nStair",
            "system/Dynamical/ShiftRegister"),
    library("Repeating table", "simulink/Sources/Repeating\nSequence", "system/SignalGenerators/SignalGenerator"),
    library("Reshape", "simulink/Math\nOperations/Reshape", "system/MatrixOperations/MatrixReshape"),
    library("Reshape", "simulink3/Signals\n& Systems/Reshape", "system/MatrixOperations/MatrixReshape"),
    library("Resistor", "fl_lib/Electrical/Electrical Elements/Resistor",
            "Modelica 3.2.1/Electrical/Analog/Basic/Resistor"),
    library("Rotational Damper", "fl_lib/Mechanical/Rotational Elements/Rotational Damper",
            "Modelica 3.2.1/Mechanics/Rotational/Components/Damper"),
    library("Saturation Dynamic", "simulink/Discontinuities/Saturation\nDynamic", "system/Hybrid/ControlledSaturation"),
    library("Simulink-PS\nConverter", "nesl_utility/Simulink-PS\nConverter", "system/Interfaces/ToModelica"),
    library("Slider Gain", "simulink/Math\nOperations/Slider\nGain", "system/MathOperations/Gain"),
    library("Solver\nConfiguration", "nesl_utility/Solver\nConfiguration", "system/Links/ImplicitSplit"),
    library("SRFlipFlop", "simulink_extras/Flip Flops/S-R\nFlip-Flop", "system/FlipFlops/SRFlipFlop"),
    library("Tapped Delay Line", "simulink/Discrete/Tapped Delay", "system/Buffers/Buffer"),
    library("Transfer Function with Initial Outputs",
            "simulink_extras/Additional\nLinear/Transfer Fcn\n(with initial outputs)",
            "system/AdvancedDynamical/ContTransFunc_Y"),
    library("Transfer Function with Initial States",
            "simulink_extras/Additional\nLinear/Transfer Fcn\n(with initial states)",
            "system/AdvancedDynamical/ContTransFunc_X"),
    library("Transpose", "dspmtrx3/Transpose", "system/MatrixOperations/Transpose"),
    library("Unary Minus", "simulink/Math\nOperations/Unary Minus", "system/MathOperations/Negate"),
    library("Voltage Sensor", "fl_lib/Electrical/Electrical Sensors/Voltage Sensor",
            "Modelica 3.2.1/Electrical/Analog/Sensors/VoltageSensor"),
    library("XY scope.", "simulink/Sinks/XY Graph", "system/SignalViewers/ScopeXY"),
};

// Port sizes are inherited.
const char* const inherited_size = "[-1, -2]";

}  // namespace

// The block_types list supplies the description's fixed types in the order block_types declares
// them. code_inherit_ is the "inherit" string that every inherited type parameter below reuses.
variant::variant()
    : description(1, Make_genr_utilities::block_types{
                         I::Sbt{"system/Ports/Input"}, I::Sbt{"system/Ports/Output"},
                         I::Sbt{"system/Ports/EventInput"}, I::Sbt{"system/Ports/EventOutput"}, I::Sbt{"TEXT_f"},
                         I::Sbt{"system/Hybrid/SampleHold"}, I::Sbt{"system/Links/Split"},
                         I::Sbt{"system/Links/ImplicitSplit"}, I::Sbt{"system/Links/ActivationSplit"},
                         I::Sbt{"system/ActivationOperations/SampleClock"}, I::Sbt{"system/SignalGenerators/Time"},
                         I::Sbt{"system/ActivationOperations/EventPortZero"},
                         I::Sbt{"system/LogicalOperations/RelationalOp"},
                         I::Sbt{"system/MathOperations/MathExpression"}}),
      code_inherit_(Genr_utilities_common::code_out_string("inherit")) {
  namespace F = Mdl_fake_block_types;
  // Targets used only by the fake-block keys below; the other keys reuse type members of the
  // description.
  const I::scicos_block_type event_input{"system/Ports/EventInput"};
  const I::scicos_block_type if_then_else{"system/ActivationOperations/IfThenElse"};
  const I::scicos_block_type edge_trigger{"system/ActivationOperations/EdgeTrigger"};
  const I::scicos_block_type extract_activation{"system/ActivationOperations/ExtractActivation"};
  // Fake block reference types are keyed like library blocks. Targets are shared: every trigger
  // and trigger-and-enable generator goes to edge_trigger, except the function-call ones, which go
  // to extract_activation. Enable and if-action generators go to if_then_else.
  std::vector<std::pair<Mdl_deep_ast::deep_block_reference_type, I::scicos_block_type>> keys{
      {F::split_block_reference_type, split_type},
      {F::csplit_block_reference_type, implicit_split_type},
      {F::atomic_port_block_reference_type, event_input_port_type},
      {F::atomic_event_generator_block_reference_type, event_input},
      {F::enable_event_generator_block_reference_type, if_then_else},
      {F::if_action_event_generator_block_reference_type, if_then_else},
      {F::trigger_either_event_generator_block_reference_type, edge_trigger},
      {F::trigger_falling_event_generator_block_reference_type, edge_trigger},
      {F::trigger_rising_event_generator_block_reference_type, edge_trigger},
      {F::trigger_function_call_event_generator_block_reference_type, extract_activation},
      {F::trigger_and_enable_either_event_generator_block_reference_type, edge_trigger},
      {F::trigger_and_enable_falling_event_generator_block_reference_type, edge_trigger},
      {F::trigger_and_enable_rising_event_generator_block_reference_type, edge_trigger},
      {F::trigger_and_enable_function_call_event_generator_block_reference_type, extract_activation},
      {F::matlab_function_block_reference_type, I::Sbt{"system/CustomBlocks/ClvCustomBlock"}},
  };
  // Each library row becomes a key of its name and its crlf-normalised path. Rows that share a
  // path but not a name, such as "" and "Manual Switch" under the same Manual Switch path, are
  // distinct keys. So are two "Manual Switch" rows with different paths.
  for (const library_row& r : library_rows)
    keys.push_back({{Ast_types::Mdl_name{r.name}, Ast_types::Mdl_path{Ast_types::crlf_normalization(r.path)}},
                    I::Sbt{r.target}});
  // references_ is built once here and is only read afterwards, by the const lookup methods.
  references_ = Hash_table::of_bindings(keys);
}

std::shared_ptr<const variant> make() { return std::make_shared<const variant>(); }

std::string scicos_string_of_saturation(simulink_saturation s) {
  // Only Saturation_on gives "Saturate"; every other mode gives "Nothing".
  return s == simulink_saturation::Saturation_on ? "Saturate" : "Nothing";
}

I::code_value variant::code_out_saturation(simulink_saturation s) const {
  // Saturation modes become code strings through scicos_string_of_saturation.
  return Genr_utilities_common::code_out_string(scicos_string_of_saturation(s));
}

I::code_value variant::get_relop_value(const Genr_block_types::genr_info& info, const Ident::ident& id) const {
  // Scicos_variant::comparison_operator maps the block's id argument to an index into
  // comparison_operators. The string at that index becomes the code value.
  return Genr_utilities_common::code_out_string(
      Scicos_variant::comparison_operators[Scicos_variant::comparison_operator(info, id)]);
}

I::code_value variant::code_out_simulink_out_data_type(simulink_out_data_type t) const {
  using T = simulink_out_data_type;
  // Each concrete type maps to its own string, so Out_uint16 gives "uint16". Out_single has no
  // distinct target type: it warns and emits "double".
  switch (t) {
    case T::Out_single: Scicos_variant::warn_out_single(); return Genr_utilities_common::code_out_string("double");
    case T::Out_double: return Genr_utilities_common::code_out_string("double");
    case T::Out_int8: return Genr_utilities_common::code_out_string("int8");
    case T::Out_uint8: return Genr_utilities_common::code_out_string("uint8");
    case T::Out_int16: return Genr_utilities_common::code_out_string("int16");
    case T::Out_uint16: return Genr_utilities_common::code_out_string("uint16");
    case T::Out_int32: return Genr_utilities_common::code_out_string("int32");
    case T::Out_uint32: return Genr_utilities_common::code_out_string("uint32");
    case T::Out_boolean: return Genr_utilities_common::code_out_string("boolean");
    case T::Out_inherit: break;
  }
  // Out_inherit breaks out of the switch to this shared "inherit" value instead of building a new
  // string.
  return code_inherit_;
}

void quillon_block_translation_bug(const std::string& block_type_name) {
  Scicos_variant::quillon_block_translation_bug(block_type_name);
}

I::scicos_block_type variant::scicos_block_type_for_regular_block_type(Mdl_block_types::block_type t) const {
  // Regular types are resolved through regular_table with this variant passed in, so entry rows
  // read this variant's own type members.
  return lookup(regular_table, *this, t);
}

I::scicos_block_type variant::scicos_block_type_for_reference_block_type(
    const Mdl_deep_ast::deep_block_reference_type& r) const {
  // references_ holds both the fake block keys and the library rows. A match is returned as a
  // scicos_block_type value.
  if (const I::scicos_block_type* target = references_.find_ptr(r)) return *target;
  // Reached only when r has no binding; Scicos_variant::no_reference_counterpart receives r.
  Scicos_variant::no_reference_counterpart(r);
}

I::scicos_block_type variant::scicos_block_type_for(const Mdl_basics_explicit_ast::explicit_block_type& t) const {
  // Dispatches on the explicit type's alternative: regular types go to the table and references go
  // to references_.
  if (const auto* regular = std::get_if<Mdl_basics_explicit_ast::Explicit_block_regular_type>(&t))
    return scicos_block_type_for_regular_block_type(regular->block_type);
  return scicos_block_type_for_reference_block_type(
      std::get<Mdl_basics_explicit_ast::Explicit_block_reference_type>(t).reference);
}

instructions scicos_port_body(const I::scicos_block_type& t,
                              const std::vector<I::scicos_block_parameter_binding>& extra,
                              const I::host_block_ident& b, const Ast_types::mdl_port_number& p) {
  // Every port body in this variant identifies its port through a "portNumber" parameter.
  return Scicos_variant::port_body("portNumber", t, extra, b, p);
}

instructions variant::in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  // Input ports inherit their output size and type through the shared constants, and their "dept"
  // parameter is always zero.
  return scicos_port_body(input_port_type,
                          {parameter("outsize", Genr_utilities_common::code_out_expression(inherited_size)),
                           parameter("outtyp", code_inherit_), parameter("dept", Genr_utilities_common::code_zero)},
                          b, p);
}
instructions variant::out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  // Output ports mirror input ports with "insize" and "intyp", and they get no "dept" binding.
  return scicos_port_body(output_port_type,
                          {parameter("insize", Genr_utilities_common::code_out_expression(inherited_size)),
                           parameter("intyp", code_inherit_)},
                          b, p);
}
instructions variant::implicit_in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  // Implicit ports name their types inline rather than through the description, and they carry no
  // extra parameters.
  return scicos_port_body(I::Sbt{"system/Ports/ImplicitInput"}, {}, b, p);
}
instructions variant::implicit_out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(I::Sbt{"system/Ports/ImplicitOutput"}, {}, b, p);
}
instructions variant::in_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  // Event ports use the description's event port types and add no parameters beyond the port
  // number.
  return scicos_port_body(event_input_port_type, {}, b, p);
}
instructions variant::out_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(event_output_port_type, {}, b, p);
}

instructions variant::samphold(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                               const I::code_value& type, const I::code_value& external_activation,
                               const grid_position& at) const {
  // The sample-and-hold has io counts {1, 1}, and its "typ" binding comes before
  // "externalActivation".
  return Genr_utilities_common::add_block_with_parameters(
      d, b, name, samphold_type, {1, 1},
      {parameter("typ", type), parameter("externalActivation", external_activation)}, at);
}

named_code variant::sampholds(const I::host_diagram_ident& d, const I::host_block_ident& b, const I::code_value& type,
                              const I::code_value& external_activation, natural n) const {
  // Building n sample-and-holds is left to Scicos_variant::sampholds_of, with this variant
  // supplying the block builders.
  return Scicos_variant::sampholds_of(*this, d, b, type, external_activation, n);
}

instructions variant::time_f(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                             const I::code_value& external_activation, const grid_position& at) const {
  // The time block has io counts {0, 1}, and its only parameter is "externalActivation".
  return Genr_utilities_common::add_block_with_parameters(d, b, name, time_type, {0, 1},
                                         {parameter("externalActivation", external_activation)}, at);
}

instructions variant::relational_op(const I::host_diagram_ident& d, const I::host_block_ident& b,
                                    const std::string& name, const I::code_value& op, const I::code_value& zcr,
                                    const I::code_value& data_type, const I::code_value& external_activation,
                                    const grid_position& at) const {
  // The relational block has io counts {2, 1}. Its input type "typei" is always inherited, while
  // the output type "typeo" is the caller's data_type.
  return Genr_utilities_common::add_block_with_parameters(
      d, b, name, relational_op_type, {2, 1},
      {parameter("rule", op), parameter("zcr", zcr), parameter("typei", code_inherit_), parameter("typeo", data_type),
       parameter("externalActivation", external_activation)},
      at);
}

instructions variant::convert(const std::string& name, const I::code_value& out_data_type, simulink_saturation s,
                              const grid_position& at) const {
  // The target type comes from the DataTypeConversion row of regular_table, so changing that row
  // also changes what convert places.
  const I::scicos_block_type t =
      scicos_block_type_for_regular_block_type(Mdl_block_types::block_type::DataTypeConversion);
  // Unlike the other builders, convert always places the block in scsm0 through blk0. Its input
  // type is inherited, rounding is code_floor and external activation is zero.
  return Genr_utilities_common::add_block_with_parameters(
      Genr_utils::scsm0, Genr_utils::blk0, name, t, {1, 1},
      {parameter("it", code_inherit_), parameter("ot", out_data_type), parameter("satur", code_out_saturation(s)),
       parameter("rmethod", Genr_utilities_common::code_floor),
       parameter("externalActivation", Genr_utilities_common::code_zero)},
      at);
}

}  // namespace quillon::Scicos_pro_variant
