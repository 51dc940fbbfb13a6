// The block-type catalogue's tables: one list of the 142 (block type, name) pairs and one of
// the four quoted forms, each read into a forward and a backward table.
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

#include <array>
#include <string>
#include <utility>

#include "basics/hash_table.hpp"

namespace quillon::Mdl_block_types_tables {
namespace {

using Mdl_block_types::block_type;
using name_pair = std::pair<block_type, std::string_view>;

// Every block type with its BlockType name, in the order of the block types.
constexpr std::array<name_pair, Mdl_block_types::block_type_count> block_type_names = {{
    {block_type::M_S_Function,                   "M-S-Function"},
    {block_type::S_Function,                     "S-Function"},
    {block_type::Reference,                      "Reference"},
    {block_type::SubSystem,                      "SubSystem"},
    {block_type::Abs,                            "Abs"},
    {block_type::ActionPort,                     "ActionPort"},
    {block_type::Actuator,                       "Actuator"},
    {block_type::ArithShift,                     "ArithShift"},
    {block_type::Assertion,                      "Assertion"},
    {block_type::Assignment,                     "Assignment"},
    {block_type::AsynchronousTaskSpecification,  "AsynchronousTaskSpecification"},
    {block_type::Backlash,                       "Backlash"},
    {block_type::Bias,                           "Bias"},
    {block_type::Buffer,                         "Buffer"},
    {block_type::BusAssignment,                  "BusAssignment"},
    {block_type::BusCreator,                     "BusCreator"},
    {block_type::BusSelector,                    "BusSelector"},
    {block_type::BusToVector,                    "BusToVector"},
    {block_type::Clock,                          "Clock"},
    {block_type::CombinatorialLogic,             "CombinatorialLogic"},
    {block_type::ComplexToMagnitudeAngle,        "ComplexToMagnitudeAngle"},
    {block_type::ComplexToRealImag,              "ComplexToRealImag"},
    {block_type::Concatenate,                    "Concatenate"},
    {block_type::Constant,                       "Constant"},
    {block_type::ConstellationDiagram,           "ConstellationDiagram"},
    {block_type::DataStoreMemory,                "DataStoreMemory"},
    {block_type::DataStoreRead,                  "DataStoreRead"},
    {block_type::DataStoreWrite,                 "DataStoreWrite"},
    {block_type::DataTypeConversion,             "DataTypeConversion"},
    {block_type::DataTypeDuplicate,              "DataTypeDuplicate"},
    {block_type::DeadZone,                       "DeadZone"},
    {block_type::Delay,                          "Delay"},
    {block_type::Demux,                          "Demux"},
    {block_type::Derivative,                     "Derivative"},
    {block_type::DigitalClock,                   "DigitalClock"},
    {block_type::DiscreteFilter,                 "DiscreteFilter"},
    {block_type::DiscreteFir,                    "DiscreteFir"},
    {block_type::DiscreteIntegrator,             "DiscreteIntegrator"},
    {block_type::DiscretePulseGenerator,         "DiscretePulseGenerator"},
    {block_type::DiscreteStateSpace,             "DiscreteStateSpace"},
    {block_type::DiscreteTransferFcn,            "DiscreteTransferFcn"},
    {block_type::DiscreteZeroPole,               "DiscreteZeroPole"},
    {block_type::Display,                        "Display"},
    {block_type::DotProduct,                     "DotProduct"},
    {block_type::DSPFlip,                        "DSPFlip"},
    {block_type::ElementaryMath,                 "ElementaryMath"},
    {block_type::EnablePort,                     "EnablePort"},
    {block_type::Fcn,                            "Fcn"},
    {block_type::Find,                           "Find"},
    {block_type::ForEach,                        "ForEach"},
    {block_type::ForIterator,                    "ForIterator"},
    {block_type::FrameConversion,                "FrameConversion"},
    {block_type::From,                           "From"},
    {block_type::FromFile,                       "FromFile"},
    {block_type::FromWorkspace,                  "FromWorkspace"},
    {block_type::FunctionCallSplit,              "FunctionCallSplit"},
    {block_type::FunctionCallFeedbackLatch,      "FunctionCallFeedbackLatch"},
    {block_type::Gain,                           "Gain"},
    {block_type::Goto,                           "Goto"},
    {block_type::GotoTagVisibility,              "GotoTagVisibility"},
    {block_type::Ground,                         "Ground"},
    {block_type::HitCross,                       "HitCross"},
    {block_type::If,                             "If"},
    {block_type::InitialCondition,               "InitialCondition"},
    {block_type::Inport,                         "Inport"},
    {block_type::InportShadow,                   "InportShadow"},
    {block_type::Integrator,                     "Integrator"},
    {block_type::Interpolation_n_D,              "Interpolation_n-D"},
    {block_type::Logic,                          "Logic"},
    {block_type::Lookup,                         "Lookup"},
    {block_type::Lookup2D,                       "Lookup2D"},
    {block_type::LookupNDDirect,                 "LookupNDDirect"},
    {block_type::Lookup_n_D,                     "Lookup_n-D"},
    {block_type::MATLABFcn,                      "MATLABFcn"},
    {block_type::MATLABSystem,                   "MATLABSystem"},
    {block_type::MagnitudeAngleToComplex,        "MagnitudeAngleToComplex"},
    {block_type::ManualSwitch,                   "ManualSwitch"},
    {block_type::Math,                           "Math"},
    {block_type::Memory,                         "Memory"},
    {block_type::Merge,                          "Merge"},
    {block_type::MinMax,                         "MinMax"},
    {block_type::ModelReference,                 "ModelReference"},
    {block_type::MultiPortSwitch,                "MultiPortSwitch"},
    {block_type::Mux,                            "Mux"},
    {block_type::Outport,                        "Outport"},
    {block_type::PMComponent,                    "PMComponent"},
    {block_type::PMIOPort,                       "PMIOPort"},
    {block_type::PermuteDimensions,              "PermuteDimensions"},
    {block_type::Polyval,                        "Polyval"},
    {block_type::PreLookup,                      "PreLookup"},
    {block_type::Probe,                          "Probe"},
    {block_type::Product,                        "Product"},
    {block_type::Quantizer,                      "Quantizer"},
    {block_type::RandomNumber,                   "RandomNumber"},
    {block_type::RateLimiter,                    "RateLimiter"},
    {block_type::RateTransition,                 "RateTransition"},
    {block_type::RealImagToComplex,              "RealImagToComplex"},
    {block_type::RelationalOperator,             "RelationalOperator"},
    {block_type::Relay,                          "Relay"},
    {block_type::Reshape,                        "Reshape"},
    {block_type::Rounding,                       "Rounding"},
    {block_type::SampleTimeMath,                 "SampleTimeMath"},
    {block_type::Saturate,                       "Saturate"},
    {block_type::Scope,                          "Scope"},
    {block_type::SecondOrderIntegrator,          "SecondOrderIntegrator"},
    {block_type::Selector,                       "Selector"},
    {block_type::Sensor,                         "Sensor"},
    {block_type::SignalConversion,               "SignalConversion"},
    {block_type::SignalFromWorkspace,            "SignalFromWorkspace"},
    {block_type::SignalGenerator,                "SignalGenerator"},
    {block_type::SignalSpecification,            "SignalSpecification"},
    {block_type::SignalToWorkspace,              "SignalToWorkspace"},
    {block_type::SignalViewerScope,              "SignalViewerScope"},
    {block_type::Signum,                         "Signum"},
    {block_type::Sin,                            "Sin"},
    {block_type::SpectrumAnalyzer,               "SpectrumAnalyzer"},
    {block_type::Sqrt,                           "Sqrt"},
    {block_type::Squeeze,                        "Squeeze"},
    {block_type::StateSpace,                     "StateSpace"},
    {block_type::Step,                           "Step"},
    {block_type::Stop,                           "Stop"},
    {block_type::Sum,                            "Sum"},
    {block_type::Switch,                         "Switch"},
    {block_type::SwitchCase,                     "SwitchCase"},
    {block_type::Terminator,                     "Terminator"},
    {block_type::TimeScope,                      "TimeScope"},
    {block_type::ToFile,                         "ToFile"},
    {block_type::ToWorkspace,                    "ToWorkspace"},
    {block_type::TransferFcn,                    "TransferFcn"},
    {block_type::TransportDelay,                 "TransportDelay"},
    {block_type::TriggerPort,                    "TriggerPort"},
    {block_type::Trigonometry,                   "Trigonometry"},
    {block_type::UnaryMinus,                     "UnaryMinus"},
    {block_type::Unbuffer,                       "Unbuffer"},
    {block_type::UniformRandomNumber,            "UniformRandomNumber"},
    {block_type::UnitConversion,                 "UnitConversion"},
    {block_type::UnitDelay,                      "UnitDelay"},
    {block_type::VariableTransportDelay,         "VariableTransportDelay"},
    {block_type::Width,                          "Width"},
    {block_type::WhileIterator,                  "WhileIterator"},
    {block_type::ZeroOrderHold,                  "ZeroOrderHold"},
    {block_type::ZeroPole,                       "ZeroPole"},
}};

// The block types whose BlockType may be written as a quoted string, with that string.
constexpr std::array<name_pair, 4> string_specified_block_type_names = {{
    {block_type::M_S_Function,                   "\"M-S-Function\""},
    {block_type::S_Function,                     "\"S-Function\""},
    {block_type::Interpolation_n_D,              "\"Interpolation_n-D\""},
    {block_type::Lookup_n_D,                     "\"Lookup_n-D\""},
}};

// Each pair's position is its block type's number, which keeps the list complete and in order.
constexpr bool in_block_type_order() {
  // Compares each pair's enumerator number with its index. For example, index 44 must hold
  // DSPFlip, since the row starting at 40 reads DiscreteTransferFcn, DiscreteZeroPole, Display,
  // DotProduct, DSPFlip.
  for (std::size_t i = 0; i < block_type_names.size(); ++i)
    if (static_cast<std::size_t>(block_type_names[i].first) != i) return false;
  // Reached only if all 142 positions match. A duplicated or swapped entry leaves some index
  // mismatched. A missing entry leaves the array's tail value-initialised to block type 0, which
  // fails at any index from 1 upward.
  return true;
}
// The check runs at compile time, so a list out of step with the enumeration stops the build
// rather than giving wrong names at run time.
static_assert(in_block_type_order());

// The forward table (block type to text) and its transpose, each created with room for 501
// bindings and filled by one walk over the pairs.
struct tables {
  // Keys are block types. find returns a reference to the stored std::string, which the public
  // functions hand back to their callers.
  Hash_table::t<block_type, std::string> names{501};
  // Keys are the exact texts from the list, so the hyphenated "Interpolation_n-D" is a key, while
  // the enumerator's spelling "Interpolation_n_D" is not.
  Hash_table::t<std::string, block_type> types{501};

  // Templated on the list length so one struct serves both the 142-pair list and the 4-pair quoted
  // list.
  template <std::size_t N>
  explicit tables(const std::array<name_pair, N>& pairs) {
    // One walk in list order fills both directions, so every name added to one table has its
    // partner in the other.
    for (const auto& [type, name] : pairs) {
      // The lists hold string_views over literals, so each name is copied into an owning
      // std::string for the table.
      names.add(type, std::string(name));
      // For the quoted list the key keeps its double quotes. For example, "S-Function" is 10
      // characters, but the key stored here is 12, quotes included.
      types.add(std::string(name), type);
    }
  }
};

// Built on first use: no dependence on the order of static initialisation.
const tables& block_type_tables() {
  // A function-local static is built once, on the first call. The language runs that
  // initialisation a single time even when first calls overlap, with the other callers waiting for
  // it.
  static const tables t(block_type_names);
  // The static lives until program exit, so references returned from its tables stay valid for
  // callers.
  return t;
}
// A separate pair of tables that holds only the four quoted forms, so these lookups never see the
// other 138 types.
const tables& string_specified_tables() {
  // Built from the 4-pair list, independently of the full catalogue's tables and on its own first
  // use.
  static const tables t(string_specified_block_type_names);
  return t;
}

}  // namespace

// Looks a type up in the full forward table. For example, Lookup_n_D (number 72) gives
// "Lookup_n-D".
const std::string& string_of_block_type(block_type t) { return block_type_tables().names.find(t); }
// The inverse lookup, by exact text: "Lookup_n-D" gives Lookup_n_D, but "Lookup_n_D", with an
// underscore, is not among the keys.
block_type block_type_of_string(const std::string& name) { return block_type_tables().types.find(name); }

// Only M_S_Function, S_Function, Interpolation_n_D and Lookup_n_D have entries here.
const std::string& string_of_string_specified_block_type(block_type t) {
  // The returned text includes its surrounding double quotes, for example "\"M-S-Function\"".
  return string_specified_tables().names.find(t);
}
// Expects the text with its quotes still attached. The unquoted "M-S-Function" is a key only in
// the full catalogue's table.
block_type string_specified_block_type_of_string(const std::string& quoted) {
  // For example, "\"Lookup_n-D\"" gives Lookup_n_D, the same block type the unquoted form gives in
  // block_type_of_string.
  return string_specified_tables().types.find(quoted);
}

}  // namespace quillon::Mdl_block_types_tables
