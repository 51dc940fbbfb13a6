// The closed catalogue of Simulink block types known by name (Mdl_block_types).
#pragma once
#include "basics/describe.hpp"

namespace quillon::Mdl_block_types {

// A block type is stored and compared by its number, its position below (the comment gives
// the number of the first name of each row). After the first four the names follow the
// character-code order of the constructor names, except that DSPFlip follows DotProduct,
// FunctionCallFeedbackLatch follows FunctionCallSplit and WhileIterator follows Width.
enum class block_type {
  // Each enumerator's number is its position, given implicitly by this order. Inserting, removing
  // or moving a name renumbers every later type, and block_type_names in the tables file must then
  // be changed to match, or its static_assert stops the build.
  M_S_Function, S_Function, Reference, SubSystem, Abs,  // 0
  ActionPort, Actuator, ArithShift, Assertion, Assignment,  // 5
  AsynchronousTaskSpecification, Backlash, Bias, Buffer, BusAssignment,  // 10
  BusCreator, BusSelector, BusToVector, Clock, CombinatorialLogic,  // 15
  ComplexToMagnitudeAngle, ComplexToRealImag, Concatenate, Constant, ConstellationDiagram,  // 20
  DataStoreMemory, DataStoreRead, DataStoreWrite, DataTypeConversion, DataTypeDuplicate,  // 25
  DeadZone, Delay, Demux, Derivative, DigitalClock,  // 30
  DiscreteFilter, DiscreteFir, DiscreteIntegrator, DiscretePulseGenerator, DiscreteStateSpace,  // 35
  // DSPFlip sits at 44, right after DotProduct at 43. Under plain character-code order it would
  // come earlier, because 'S' (0x53) sorts before 'e' (0x65), which would put it ahead of
  // DeadZone.
  DiscreteTransferFcn, DiscreteZeroPole, Display, DotProduct, DSPFlip,  // 40
  ElementaryMath, EnablePort, Fcn, Find, ForEach,  // 45
  ForIterator, FrameConversion, From, FromFile, FromWorkspace,  // 50
  // FunctionCallSplit is 55 and FunctionCallFeedbackLatch is 56. Under character-code order 'F'
  // sorts before 'S', so the two would swap.
  FunctionCallSplit, FunctionCallFeedbackLatch, Gain, Goto, GotoTagVisibility,  // 55
  Ground, HitCross, If, InitialCondition, Inport,  // 60
  InportShadow, Integrator, Interpolation_n_D, Logic, Lookup,  // 65
  // Lookup2D (70), LookupNDDirect (71) and Lookup_n_D (72) follow character codes: '2' (0x32) <
  // 'N' (0x4E) < '_' (0x5F).
  Lookup2D, LookupNDDirect, Lookup_n_D, MATLABFcn, MATLABSystem,  // 70
  // MATLABFcn and MATLABSystem (73, 74) come before MagnitudeAngleToComplex (75) because the
  // capital 'A' (0x41) sorts before 'a' (0x61).
  MagnitudeAngleToComplex, ManualSwitch, Math, Memory, Merge,  // 75
  MinMax, ModelReference, MultiPortSwitch, Mux, Outport,  // 80
  PMComponent, PMIOPort, PermuteDimensions, Polyval, PreLookup,  // 85
  Probe, Product, Quantizer, RandomNumber, RateLimiter,  // 90
  RateTransition, RealImagToComplex, RelationalOperator, Relay, Reshape,  // 95
  Rounding, SampleTimeMath, Saturate, Scope, SecondOrderIntegrator,  // 100
  Selector, Sensor, SignalConversion, SignalFromWorkspace, SignalGenerator,  // 105
  SignalSpecification, SignalToWorkspace, SignalViewerScope, Signum, Sin,  // 110
  SpectrumAnalyzer, Sqrt, Squeeze, StateSpace, Step,  // 115
  Stop, Sum, Switch, SwitchCase, Terminator,  // 120
  TimeScope, ToFile, ToWorkspace, TransferFcn, TransportDelay,  // 125
  TriggerPort, Trigonometry, UnaryMinus, Unbuffer, UniformRandomNumber,  // 130
  // Width is 138 and WhileIterator is 139. Under character-code order 'h' sorts before 'i', so
  // WhileIterator would come first.
  UnitConversion, UnitDelay, VariableTransportDelay, Width, WhileIterator,  // 135
  // ZeroPole is the last type, number 141.
  ZeroOrderHold, ZeroPole,  // 140
};
// One more than ZeroPole's number. It is kept in step by hand and sizes block_type_names in the
// tables file.
inline constexpr int block_type_count = 142;

// The names are passed in the same order as the enumerators, split over three calls of 50, 50 and
// 42 names, which together make up all 142.
QUILLON_ENUM_BEGIN(Mdl_block_types, block_type)
QUILLON_ENUM_NAMES(block_type,
    M_S_Function, S_Function, Reference, SubSystem, Abs,
    ActionPort, Actuator, ArithShift, Assertion, Assignment,
    AsynchronousTaskSpecification, Backlash, Bias, Buffer, BusAssignment,
    BusCreator, BusSelector, BusToVector, Clock, CombinatorialLogic,
    ComplexToMagnitudeAngle, ComplexToRealImag, Concatenate, Constant, ConstellationDiagram,
    DataStoreMemory, DataStoreRead, DataStoreWrite, DataTypeConversion, DataTypeDuplicate,
    DeadZone, Delay, Demux, Derivative, DigitalClock,
    DiscreteFilter, DiscreteFir, DiscreteIntegrator, DiscretePulseGenerator, DiscreteStateSpace,
    DiscreteTransferFcn, DiscreteZeroPole, Display, DotProduct, DSPFlip,
    ElementaryMath, EnablePort, Fcn, Find, ForEach)
QUILLON_ENUM_NAMES(block_type,
    ForIterator, FrameConversion, From, FromFile, FromWorkspace,
    FunctionCallSplit, FunctionCallFeedbackLatch, Gain, Goto, GotoTagVisibility,
    Ground, HitCross, If, InitialCondition, Inport,
    InportShadow, Integrator, Interpolation_n_D, Logic, Lookup,
    Lookup2D, LookupNDDirect, Lookup_n_D, MATLABFcn, MATLABSystem,
    MagnitudeAngleToComplex, ManualSwitch, Math, Memory, Merge,
    MinMax, ModelReference, MultiPortSwitch, Mux, Outport,
    PMComponent, PMIOPort, PermuteDimensions, Polyval, PreLookup,
    Probe, Product, Quantizer, RandomNumber, RateLimiter,
    RateTransition, RealImagToComplex, RelationalOperator, Relay, Reshape)
QUILLON_ENUM_NAMES(block_type,
    Rounding, SampleTimeMath, Saturate, Scope, SecondOrderIntegrator,
    Selector, Sensor, SignalConversion, SignalFromWorkspace, SignalGenerator,
    SignalSpecification, SignalToWorkspace, SignalViewerScope, Signum, Sin,
    SpectrumAnalyzer, Sqrt, Squeeze, StateSpace, Step,
    Stop, Sum, Switch, SwitchCase, Terminator,
    TimeScope, ToFile, ToWorkspace, TransferFcn, TransportDelay,
    TriggerPort, Trigonometry, UnaryMinus, Unbuffer, UniformRandomNumber,
    UnitConversion, UnitDelay, VariableTransportDelay, Width, WhileIterator,
    ZeroOrderHold, ZeroPole)
QUILLON_ENUM_END(block_type)

}  // namespace quillon::Mdl_block_types
