// Scicos_variant: the traditional Scicos description.
#include "mdl/genr_block/common/scicos_variant.hpp"

#include <array>
#include <cstddef>
#include <iterator>

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_common.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::Scicos_variant {

namespace {

using Genr_utilities_common::add_block_with_parameters;
using D = Make_genr_utilities::description;
using namespace regular_types;

// One row per Mdl block type, saying how lookup resolves it. A target row names a fixed Scicos
// block type. An entry row reads a block-type field of the description passed to lookup.
// Compiler_bug and action_port rows end translation with a fatal error, and none rows report that
// no counterpart exists. Several types share a target: DiscreteFilter, DiscreteTransferFcn and
// DiscreteZeroPole all give "DLR", and Terminator gives "MUX" like Mux and BusCreator.
constexpr row regular_rows[] = {
    target(B::Abs, "ABS_VALUEi"),
    target(B::Backlash, "BACKLASH"),
    target(B::Bias, "SUMMATION"),
    target(B::BusCreator, "MUX"),
    entry(B::Clock, &D::time_type),
    target(B::ComplexToMagnitudeAngle, "MATMAGPHI"),
    target(B::ComplexToRealImag, "MATZREIM"),
    target(B::Constant, "CONST_m"),
    target(B::DataTypeConversion, "CONVERT"),
    target(B::Delay, "DELAY_f"),
    target(B::Demux, "DEMUX"),
    target(B::Derivative, "DERIV"),
    target(B::DigitalClock, "TIME_f"),
    target(B::DiscreteFilter, "DLR"),
    target(B::DiscretePulseGenerator, "PULSE_SD"),
    target(B::DiscreteStateSpace, "DLSS"),
    target(B::DiscreteTransferFcn, "DLR"),
    target(B::DiscreteZeroPole, "DLR"),
    target(B::Display, "AFFICH_m"),
    target(B::DotProduct, "MATMUL"),
    target(B::ElementaryMath, "TrigFun"),
    target(B::Fcn, "EXPRESSION"),
    target(B::From, "FROM"),
    target(B::FromWorkspace, "FROMWS_c"),
    target(B::Gain, "GAINBLK"),
    target(B::Goto, "GOTO"),
    target(B::GotoTagVisibility, "GotoTagVisibility"),
    target(B::Ground, "Ground_g"),
    entry(B::Inport, &D::input_port_type),
    target(B::Integrator, "INTEGRAL_m"),
    target(B::Logic, "LOGICAL_OP"),
    target(B::Lookup, "LOOKUP_c"),
    target(B::Lookup2D, "LOOKUP2D"),
    target(B::MagnitudeAngleToComplex, "MATMAGPHI"),
    target(B::Math, "EXPBLK_m"),
    target(B::Merge, "NRMSOM_f"),
    target(B::MinMax, "MAXMIN"),
    target(B::MultiPortSwitch, "M_SWITCH"),
    target(B::Mux, "MUX"),
    entry(B::Outport, &D::output_port_type),
    target(B::PMIOPort, "INIMPL_f"),
    target(B::Product, "PRODUCT"),
    target(B::Quantizer, "QUANT_f"),
    target(B::RandomNumber, "RAND_m"),
    target(B::RateLimiter, "RATELIMITER"),
    target(B::RealImagToComplex, "MATZREIM"),
    entry(B::RelationalOperator, &D::relational_op_type),
    target(B::Relay, "HYSTHERESIS"),
    target(B::Saturate, "SATURATION"),
    target(B::Scope, "CSCOPE"),
    target(B::Selector, "EXTRACTOR"),
    target(B::SignalGenerator, "GENSIN_f"),
    target(B::Signum, "SIGNUM"),
    target(B::Sin, "GENSIN_f"),
    target(B::Step, "STEP_FUNC"),
    target(B::Stop, "END_c"),
    target(B::Sum, "SUMMATION"),
    target(B::Switch, "SWITCH2_s"),
    target(B::Terminator, "MUX"),
    target(B::TimeScope, "CSCOPE"),
    target(B::ToWorkspace, "TOWS_c"),
    target(B::TransferFcn, "CLR"),
    target(B::TransportDelay, "TIME_DELAY"),
    entry(B::TriggerPort, &D::event_input_port_type),
    target(B::Trigonometry, "TrigFun"),
    target(B::UniformRandomNumber, "RAND_m"),
    target(B::UnitDelay, "DOLLAR_m"),
    entry(B::ZeroOrderHold, &D::samphold_type),
    target(B::ZeroPole, "CLR"),
    compiler_bug(B::SubSystem, "SubSystem"), compiler_bug(B::InportShadow, "InportShadow"),
    compiler_bug(B::StateSpace, "StateSpace"),
    action_port(B::ActionPort),
    none(B::M_S_Function), none(B::S_Function), none(B::Reference), none(B::Actuator), none(B::ArithShift),
    none(B::Assertion), none(B::Assignment), none(B::AsynchronousTaskSpecification), none(B::Buffer),
    none(B::BusAssignment), none(B::BusSelector), none(B::BusToVector), none(B::CombinatorialLogic),
    none(B::Concatenate), none(B::ConstellationDiagram), none(B::DataStoreMemory), none(B::DataStoreRead),
    none(B::DataStoreWrite), none(B::DataTypeDuplicate), none(B::DeadZone), none(B::DiscreteFir),
    none(B::DiscreteIntegrator), none(B::DSPFlip), none(B::EnablePort), none(B::Find), none(B::ForEach),
    none(B::ForIterator), none(B::FrameConversion), none(B::FromFile), none(B::FunctionCallSplit),
    none(B::FunctionCallFeedbackLatch), none(B::HitCross), none(B::If), none(B::InitialCondition),
    none(B::Interpolation_n_D), none(B::LookupNDDirect), none(B::Lookup_n_D), none(B::MATLABFcn),
    none(B::MATLABSystem), none(B::ManualSwitch), none(B::Memory), none(B::ModelReference),
    none(B::PMComponent), none(B::PermuteDimensions), none(B::Polyval), none(B::PreLookup), none(B::Probe),
    none(B::RateTransition), none(B::Reshape), none(B::Rounding), none(B::SampleTimeMath),
    none(B::SecondOrderIntegrator), none(B::Sensor), none(B::SignalConversion), none(B::SignalFromWorkspace),
    none(B::SignalSpecification), none(B::SignalToWorkspace), none(B::SignalViewerScope),
    none(B::SpectrumAnalyzer), none(B::Sqrt), none(B::Squeeze), none(B::SwitchCase), none(B::ToFile),
    none(B::UnaryMinus), none(B::Unbuffer), none(B::UnitConversion), none(B::VariableTransportDelay),
    none(B::Width), none(B::WhileIterator),
};

// Built at compile time. lookup reads it by the block type's integer value, so each row must sit
// at the position of its own type.
constexpr table regular_table = index_by_type(regular_rows);

// The library blocks with a counterpart, by name and library path.
struct library_row {
  // Block name as it appears in the model, matched together with path. The same name, such as
  // "Manual Switch" or "PID Controller", appears under more than one path.
  const char* name;
  // Library path; its embedded line breaks are part of the key text, so a path must match them
  // exactly.
  const char* path;
  // Fixed Scicos block type name; null when entry is set.
  const char* target;
  // Pointer to a block-type field of the description; null when target is set. The constructor
  // prefers it when it is non-null.
  type_entry entry;
};
// Each overload fills one of target or entry and leaves the other null, which is what the
// constructor tests to choose between them.
constexpr library_row library(const char* name, const char* path, const char* t) { return {name, path, t, nullptr}; }
constexpr library_row library(const char* name, const char* path, type_entry e) { return {name, path, nullptr, e}; }

// Keyed by the name and path pair, so rows with the same name but different paths are separate
// keys. Compare To Constant and Compare To Zero resolve to the description's relational operator
// type rather than to a fixed name.
constexpr library_row library_rows[] = {
    library("Algebraic Constraint", "simulink/Math\nOperations/Algebraic Constraint", "CONSTRAINT_c"),
    library("Band-Limited White Noise.", "simulink/Sources/Band-Limited\nWhite Noise", "RAND_m"),
    library("CelsiusToFahrenheit", "simulink_extras/Transformations/Celsius to\nFahrenheit", "EXPRESSION"),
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
    library("Compare To Constant", "simulink/Logic and Bit\nOperations/Compare\nTo Constant", &D::relational_op_type),
    library("Compare To Zero", "simulink/Logic and Bit\nOperations/Compare\nTo Zero", &D::relational_op_type),
    library("DFlipFlop", "simulink_extras/Flip Flops/D Flip-Flop", "DFLIPFLOP"),
    library("DLatch", "simulink_extras/Flip Flops/D Latch", "DLATCH"),
    library("Difference", "simulink/Discrete/Difference", "DOLLAR_m"),
    library("Dot Product", "simulink/Math\nOperations/Dot Product", "MATMUL"),
    library("FahrenheitToCelsius", "simulink_extras/Transformations/Fahrenheit\nto Celsius", "EXPRESSION"),
    library("Function-Call Generator", "simulink/Ports &\nSubsystems/Function-Call\nGenerator", "CONST_m"),
    library("JKFlipFlop", "simulink_extras/Flip Flops/J-K\nFlip-Flop", "JKFLIPFLOP"),
    library("LTI Block", "cstblocks/LTI System", "CLSS"),
    library("Manual Switch", "simulink/Signal\nRouting/Manual Switch", "TKSWITCH"),
    library("Manual Switch", "simulink3/Nonlinear/Manual Switch", "TKSWITCH"),
    library("PID Controller", "simulink_extras/Additional\nLinear/PID Controller", "PID2"),
    library("PID Controller", "simulink_need_slupdate/PID Controller", "PID2"),
    library("Ramp", "simulink/Sources/Ramp", "RAMP"),
    library("Repeating Sequence Interpolated", "simulink/Sources/Repeating\nSequence\nInterpolated", "CURVE_c"),
    library("Repeating Sequence Stair", "simulink/Sources/Repeating\nSequence\nStair", "REGISTER"),
    library("Repeating table", "simulink/Sources/Repeating\nSequence", "CURVE_c"),
    library("SRFlipFlop", "simulink_extras/Flip Flops/S-R\nFlip-Flop", "SRFLIPFLOP"),
    library("Slider Gain", "simulink/Math\nOperations/Slider\nGain", "GAINBLK"),
    library("Transpose", "dspmtrx3/Transpose", "MATTRAN"),
    library("XY scope.", "simulink/Sinks/XY Graph", "CSCOPXY"),
};

}  // namespace

// Wraps a parameter name and a code value into a binding; each parameter binding built in this
// file goes through it.
I::scicos_block_parameter_binding parameter(const char* name, const I::code_value& value) {
  return Genr_utils::block_parameter_binding({I::Si{name}, value});
}


// The base description is built first from this list of block types. Its fields, such as
// split_type, input_port_type and relational_op_type, are read below and by the table rows.
// code_inherit_ holds -1, the value written wherever a size or data type is inherited.
// library_keys_ is constructed with the number of library rows.
variant::variant()
    : description(0, Make_genr_utilities::block_types{
                         I::Sbt{"IN_f"}, I::Sbt{"OUT_f"}, I::Sbt{"CLKINV_f"}, I::Sbt{"CLKOUTV_f"}, I::Sbt{"TEXT_f"},
                         I::Sbt{"SAMPHOLD_m"}, I::Sbt{"SPLIT_f"}, I::Sbt{"IMPSPLIT_f"}, I::Sbt{"CLKSPLIT_f"},
                         I::Sbt{"SampleCLK"}, I::Sbt{"TIME_f"}, I::Sbt{"VirtualCLK0"}, I::Sbt{"RELATIONALOP"},
                         I::Sbt{"EXPRESSION"}}),
      code_inherit_(Genr_utilities_common::code_out_int(-1)),
      library_keys_(std::size(library_rows)) {
  namespace F = Mdl_fake_block_types;
  // Block types from Mdl_fake_block_types, matched by equality in scicos_block_type_for. Both
  // function-call event generators share "Extract_Activation", and the if-action and enable
  // generators share "IFTHEL_f".
  synthetic_keys_ = {
      {F::split_block_type, split_type},
      {F::csplit_block_type, implicit_split_type},
      {F::atomic_port_block_type, event_input_port_type},
      {F::atomic_event_generator_block_type, I::Sbt{"CLKINV_f"}},
      {F::if_action_event_generator_block_type, I::Sbt{"IFTHEL_f"}},
      {F::enable_event_generator_block_type, I::Sbt{"IFTHEL_f"}},
      {F::trigger_rising_event_generator_block_type, I::Sbt{"NEGTOPOS_f"}},
      {F::trigger_falling_event_generator_block_type, I::Sbt{"POSTONEG_f"}},
      {F::trigger_either_event_generator_block_type, I::Sbt{"ZCROSS_f"}},
      {F::trigger_function_call_event_generator_block_type, I::Sbt{"Extract_Activation"}},
      {F::trigger_and_enable_function_call_event_generator_block_type, I::Sbt{"Extract_Activation"}},
      {F::matlab_function_block_type, I::Sbt{"scifunc_block5"}},
  };
  // Each row is resolved now. A non-null entry reads that field of this description through the
  // member pointer; otherwise the target text becomes a block type. This runs after the base is
  // built, so the field read is already initialised.
  for (const library_row& row : library_rows)
    library_keys_.add({Ast_types::Mdl_name{row.name}, Ast_types::Mdl_path{row.path}},
                      row.entry != nullptr ? this->*row.entry : I::Sbt{row.target});
}

// Saturation_on gives 1; every other setting gives 0.
std::int64_t scicos_int_of_saturation(simulink_saturation s) {
  return s == simulink_saturation::Saturation_on ? 1 : 0;
}

// Writes the 0 or 1 from scicos_int_of_saturation as an integer code.
I::code_value variant::code_out_saturation(simulink_saturation s) const {
  return Genr_utilities_common::code_out_int(scicos_int_of_saturation(s));
}

// Reads the operator text from the block argument named by id and returns its position in
// comparison_operators, which is the code written to the block. For example, text equal to
// comparison_operators[3] gives 3. Text not in that list stops translation with a fatal error that
// carries the block info.
std::size_t comparison_operator(const Genr_block_types::genr_info& info, const Ident::ident& id) {
  const std::string op = Genr_utilities_common::get_argument_value_string(info, id);
  for (std::size_t code = 0; code < comparison_operators.size(); ++code)
    if (op == comparison_operators[code]) return code;
  Genr_utilities_common::fatal_error_with_info(info, Format::sprintf("unknown comparison operator ``%s''", op));
}

// Turns the operator's index into an integer code value.
I::code_value variant::get_relop_value(const Genr_block_types::genr_info& info, const Ident::ident& id) const {
  return Genr_utilities_common::code_out_int(static_cast<std::int64_t>(comparison_operator(info, id)));
}

// Emitted on each conversion of Out_single, so a model that uses it several times warns once per
// use.
void warn_out_single() {
  Genr_utilities_common::warning("out data type single is not supported, double is used instead.");
}

// Maps each output data type to the integer code written to the block. Out_single warns and then
// gives 1, the same code as Out_double. Out_inherit leaves the switch and returns code_inherit_,
// which is -1.
I::code_value variant::code_out_simulink_out_data_type(simulink_out_data_type t) const {
  using T = simulink_out_data_type;
  switch (t) {
    case T::Out_single:
      warn_out_single();
      return Genr_utilities_common::code_out_int(1);
    case T::Out_double: return Genr_utilities_common::code_out_int(1);
    case T::Out_int8: return Genr_utilities_common::code_out_int(5);
    case T::Out_uint8: return Genr_utilities_common::code_out_int(8);
    case T::Out_int16: return Genr_utilities_common::code_out_int(4);
    case T::Out_uint16: return Genr_utilities_common::code_out_int(7);
    case T::Out_int32: return Genr_utilities_common::code_out_int(3);
    case T::Out_uint32: return Genr_utilities_common::code_out_int(6);
    case T::Out_boolean: return Genr_utilities_common::code_out_int(9);
    case T::Out_inherit: break;
  }
  return code_inherit_;
}

// Used for table rows marked compiler_bug: SubSystem, InportShadow and StateSpace. The message
// names the block type twice and ends translation through fatal_error.
void quillon_block_translation_bug(const std::string& block_type_name) {
  Genr_utilities_common::fatal_error(Format::sprintf(
      "Fatal quillon bug: code for block %s should have been generated by\nthe compiler, but block %s was "
      "erroneously proposed to translation.",
      block_type_name, block_type_name));
}

// Resolves a regular block type through the table row at its integer position. Entry rows read
// their field from the description d, so a different description yields different block types for
// Inport, Outport, Clock, TriggerPort, ZeroOrderHold and RelationalOperator. Rows with no
// counterpart fall through to the fatal error after the switch, which names the block type in
// words.
I::scicos_block_type regular_types::lookup(const table& rows, const D& d, B t) {
  const row& r = rows[static_cast<std::size_t>(t)];
  switch (r.kind) {
    case outcome::Target: return I::Sbt{r.text};
    case outcome::Entry: return d.*r.entry;
    case outcome::Compiler_bug: quillon_block_translation_bug(r.text);
    // An ActionPort row ends translation with its own fatal message.
    case outcome::Action_port: Say::fatal_error("Unexpected ActionPort encountered, please report.");
    case outcome::No_counterpart: break;
  }
  Genr_utilities_common::fatal_error(Format::sprintf("Mdl block %s has no Scicos counterpart yet",
                                                     Mdl_block_types_tables::string_of_block_type(t)));
}

// Reports a library reference that is absent from library_keys_, giving its name and path in the
// message.
void no_reference_counterpart(const Mdl_deep_ast::deep_block_reference_type& r) {
  Genr_utilities_common::fatal_error(
      Format::sprintf("Mdl block reference %s, with block path %s\nhas no Scicos counterpart yet",
                      r.deep_block_source_type.name, r.deep_block_source_path.path));
}

// Tries three sources in order: the regular table for regular types, then a linear scan of
// synthetic_keys_ comparing the whole explicit type, then the library table by name and path. Any
// other type reaching std::get throws std::bad_variant_access. A reference missing from the
// library table ends translation with a fatal error.
I::scicos_block_type variant::scicos_block_type_for(const Mdl_basics_explicit_ast::explicit_block_type& t) const {
  if (const auto* regular = std::get_if<Mdl_basics_explicit_ast::Explicit_block_regular_type>(&t))
    return regular_types::lookup(regular_table, *this, regular->block_type);
  for (const auto& [key, target] : synthetic_keys_)
    if (key == t) return target;
  const auto& reference = std::get<Mdl_basics_explicit_ast::Explicit_block_reference_type>(t).reference;
  if (const I::scicos_block_type* target = library_keys_.find_ptr(reference)) return *target;
  no_reference_counterpart(reference);
}

// Builds a port block as three instructions in this order. First it instantiates b as t. Then it
// sets the parameters, with the port-number binding named by number first and extra after it. Last
// it gives the block the common port size. Instantiation comes first so that the following steps
// act on an existing block.
instructions port_body(const char* number, const I::scicos_block_type& t,
                       const std::vector<I::scicos_block_parameter_binding>& extra, const I::host_block_ident& b,
                       const Ast_types::mdl_port_number& p) {
  const I::scicos_block_parameter_binding n = parameter(number, Genr_utilities_common::code_out_port_number(p));
  return {I::Instantiate_block{b, t}, I::Set_block_parameters{b, {n, extra}},
          I::Set_block_size{b, Genr_utilities_common::block_port_size()}};
}

instructions scicos_port_body(const I::scicos_block_type& t,
                              const std::vector<I::scicos_block_parameter_binding>& extra,
                              const I::host_block_ident& b, const Ast_types::mdl_port_number& p) {
  // The port number is bound under "prt".
  return port_body("prt", t, extra, b, p);
}

// Besides the port number, binds otsz and ot to code_inherit_.
instructions variant::in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  // Size and data type are inherited.
  return scicos_port_body(input_port_type, {parameter("otsz", code_inherit_), parameter("ot", code_inherit_)}, b, p);
}
// Output, implicit and event ports bind only the port number.
instructions variant::out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(output_port_type, {}, b, p);
}
instructions variant::implicit_in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(I::Sbt{"INIMPL_f"}, {}, b, p);
}
instructions variant::implicit_out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(I::Sbt{"OUTIMPL_f"}, {}, b, p);
}
instructions variant::in_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(event_input_port_type, {}, b, p);
}
instructions variant::out_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(event_output_port_type, {}, b, p);
}

// The external activation argument is unused here. The block gets one binding, "it", set to type,
// and {1, 1} is passed to add_block_with_parameters unchanged.
instructions variant::samphold(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                               const I::code_value& type, const I::code_value&, const grid_position& at) const {
  return add_block_with_parameters(d, b, name, samphold_type, {1, 1}, {parameter("it", type)}, at);
}

// Delegates to sampholds_of with this description.
named_code variant::sampholds(const I::host_diagram_ident& d, const I::host_block_ident& b, const I::code_value& type,
                              const I::code_value& external_activation, natural n) const {
  return sampholds_of(*this, d, b, type, external_activation, n);
}

// Builds n sample-and-hold blocks named samphold1 to samphold<n> and returns their names together
// with the concatenated code. Each call goes through v.samphold, so the description passed decides
// how each block is built. Block i is placed at column 1, row n - i: for n = 3, samphold1 sits at
// row 2, samphold2 at row 1 and samphold3 at row 0. With n zero the loop does not run and both
// lists stay empty.
named_code sampholds_of(const D& v, const I::host_diagram_ident& d, const I::host_block_ident& b,
                        const I::code_value& type, const I::code_value& external_activation, natural n) {
  named_code r{{}, Concat_list::list<I::instruction>({})};
  for (std::int64_t i = 1; i <= n.to_int(); ++i) {
    std::string name = Format::sprintf("samphold%d", i);
    // Inside the loop i never exceeds n, so this subtraction stays at zero or above.
    const natural row = Unatural::sub(n, Unatural::of_int(i));
    instructions code = v.samphold(d, b, name, type, external_activation, {Unatural::of_int(1), row});
    // Appending in loop order keeps the code in the same order as the names in r.first.
    r.second = Concat_list::concat(r.second, Concat_list::list(std::move(code)));
    // name is moved only after samphold has used it.
    r.first.push_back(std::move(name));
  }
  return r;
}

// Time block with no parameters; the external activation argument is unused, and {0, 1} passes
// through unchanged.
instructions variant::time_f(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                             const I::code_value&, const grid_position& at) const {
  return add_block_with_parameters(d, b, name, time_type, {0, 1}, {}, at);
}

// Binds rule, zcr and Datatype to op, zcr and data_type as given; the external activation argument
// is unused.
instructions variant::relational_op(const I::host_diagram_ident& d, const I::host_block_ident& b,
                                    const std::string& name, const I::code_value& op, const I::code_value& zcr,
                                    const I::code_value& data_type, const I::code_value&,
                                    const grid_position& at) const {
  return add_block_with_parameters(d, b, name, relational_op_type, {2, 1},
                                   {parameter("rule", op), parameter("zcr", zcr), parameter("Datatype", data_type)},
                                   at);
}

// Builds the conversion block in the default diagram scsm0 with block blk0.
instructions variant::convert(const std::string& name, const I::code_value& out_data_type, simulink_saturation s,
                              const grid_position& at) const {
  return convert_in(Genr_utils::scsm0, Genr_utils::blk0, name, out_data_type, s, at);
}

// The block type comes from the regular table row for DataTypeConversion, so changing that row
// changes the block made here. The input type is inherited as -1, the output type is
// out_data_type, and np is the saturation code: 1 for Saturation_on and 0 otherwise.
instructions variant::convert_in(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                                 const I::code_value& out_data_type, simulink_saturation s,
                                 const grid_position& at) const {
  const I::scicos_block_type t =
      scicos_block_type_for(Genr_utils::simulink_block_type(Mdl_block_types::block_type::DataTypeConversion));
  return add_block_with_parameters(d, b, name, t, {1, 1},
                                   {parameter("it", code_inherit_), parameter("ot", out_data_type),
                                    parameter("np", code_out_saturation(s))},
                                   at);
}

}  // namespace quillon::Scicos_variant
