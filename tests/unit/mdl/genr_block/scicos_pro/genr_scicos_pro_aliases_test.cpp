// The kbr table of simple translations: every row as registered, the choosers' outcomes, the
// readers' fallbacks, the orders of reading and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kbr_runner.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_aliases.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::test::kbr_aliases {
namespace {

using B = Mdl_block_types::block_type;

// Checks the table of simple translations that the kbr runner uses, by running block descriptions
// built with info_builder and comparing the result with expected dump lines, warning texts or
// error texts. The block and lib helpers build an info for a native block type or a library
// reference, and KbrAliases::translate runs it and reduces the code to rows_dump lines. The tests
// cover the registration order of the 55 rows, each row's main path, the outcomes of choosers and
// readers off that path, the rounding-method map, the order in which arguments are read, the
// input-count bound, refusals and the empty-matrix test. Cases that look at warnings clear err
// first, so each case sees only its own warnings.
BE::explicit_block_type library(const char* name, const char* path) {
  return Genr_utils::simulink_block_reference_type(name, path);
}
// The default name "X" is the one the error prefix in frame expects, so refusal texts for blocks
// made here can be compared as frame plus the type name.
info_builder block(B t, const char* name = "X") { return info_builder(name, regular(t)); }
// Library blocks are named "L", which never appears in a compared error; the Data Type Duplicate
// refusals build their info directly with "X" so that their error prefix matches.
info_builder lib(const char* name, const char* path) { return info_builder("L", library(name, path)); }

// The newlines are part of the library path; in an error prefix they come out escaped as a
// backslash and n, as dtd_frame below shows.
const char* const dtd_path = "simulink/Signal\nAttributes/Data Type\nDuplicate";
// Error texts open with this prefix, then the type name, a quote, a comma, a newline with four
// spaces, and then the message itself.
const std::string frame = "during block translation,\n    \"block X, with type ";

class KbrAliases : public KbrTest {
 protected:
  // rows_dump with its default form shows strings as "string TEXT" and code as "code TEXT", and
  // turns any instruction that is neither an instantiation nor a parameter setting into "other";
  // since no expected row holds "other", each row must give exactly one block plus at most one
  // parameter line.
  lines translate(const info_builder& b) { return rows_dump(run(b.get())); }
};

TEST_F(KbrAliases, FiftyFiveRowsRegisteredTogetherInTableOrder) {
  // The table itself, read directly so its length and order can be checked against what was
  // registered.
  const auto rows = Genr_scicos_pro_aliases::rows();
  ASSERT_EQ(rows.size(), 55u);
  std::vector<BE::explicit_block_type> registered;
  // Each key is inserted at the front, so registered holds the initializers in the reverse of the
  // order get_initializers(1) yields them; in that list the table's rows must appear together and
  // in table order.
  for (const auto& [key, translator] : Genr_block::get_initializers(1)) registered.insert(registered.begin(), key);
  const auto first = std::find(registered.begin(), registered.end(), rows[0].key);
  // If the first row's key is missing, first equals end and the distance is 0, so this fails
  // before first[k] could read past the end; it also guarantees 55 entries from first onward.
  ASSERT_GE(registered.end() - first, 55);
  // The streamed k + 1 is the 1-based row number, matching the labels of the cases in the next
  // test.
  for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(first[static_cast<std::ptrdiff_t>(k)], rows[k].key) << k + 1;
  // Spot checks on the first, 28th and last rows tie indices 0, 27 and 54 to known library keys.
  EXPECT_EQ(rows[0].key, library("Algebraic Constraint", "simulink/Math\nOperations/Algebraic Constraint"));
  EXPECT_EQ(rows[27].key, library("Data Type Duplicate", dtd_path));
  EXPECT_EQ(rows[54].key, library("Solver\nConfiguration", "nesl_utility/Solver\nConfiguration"));
}

// One table row: its 1-based label, the block description to run, and the full rows_dump output
// expected for it.
struct row_case {
  const char* what;
  info_builder info;
  lines code;
};

TEST_F(KbrAliases, EveryRowGivesItsBlockAndParameters) {
  const auto pid = [](const char* path) {
    return std::move(lib("PID Controller", path).arg("P", dstring("p")).arg("I", dstring("i")).arg("D", dstring("d")));
  };
  // Shared by rows 34 to 36: with the dimensionality "Customize" the OutputDimensions text is
  // passed through as outsize, as reshaped shows.
  const auto reshape = [](info_builder b) {
    return std::move(b.arg("OutputDimensionality", dstring("Customize")).arg("OutputDimensions", dstring("[2 3]")));
  };
  const lines reshaped{"block blk system/MatrixOperations/MatrixReshape",
                       "params blk: outsize=expr [2 3] externalActivation=int 0"};
  const lines pid_code{"block blk system/Dynamical/PID", "params blk: Kp=expr p Ki=expr i Kd=expr d N=int 100"};
  // Worked examples from the table: row 16 turns PortDimensions "3" into "[ 3, 1]"; row 19's sw 0
  // and row 21's CurrentSetting 0 both give z0 2 while row 20's sw 1 gives z0 1; row 27's "|+-+"
  // gives nin 3 with signs +, -, +, the bar dropped without a warning; row 31's Memory with X0 "0"
  // gives LastInput without an initial value.
  const std::vector<row_case> cases{
      {"1", std::move(lib("Algebraic Constraint", "simulink/Math\nOperations/Algebraic Constraint").arg("z0", dstring("1"))),
       {"block blk system/MathOperations/Constraint", "params blk: dae=int 0 x0=expr 1"}},
      {"2", std::move(lib("Slider Gain", "simulink/Math\nOperations/Slider\nGain").arg("gain", dstring("3"))),
       {"block blk system/MathOperations/Gain", "params blk: gain=expr 3 overflow=string Nothing externalActivation=int 0"}},
      {"3", std::move(block(B::Bias).arg("Bias", dstring("b")).arg("SaturateOnIntegerOverflow", dbool(true))),
       {"block blk system/MathOperations/Bias", "params blk: b=expr b over=string Saturate"}},
      {"4", lib("PS-Simulink\nConverter", "nesl_utility/PS-Simulink\nConverter"),
       {"block blk system/Interfaces/FromModelica"}},
      {"5", lib("Simulink-PS\nConverter", "nesl_utility/Simulink-PS\nConverter"), {"block blk system/Interfaces/ToModelica"}},
      {"6", block(B::Clock), {"block blk system/SignalGenerators/Time"}},
      {"7", std::move(block(B::Constant).arg("Value", dstring("2*k"))),
       {"block blk system/SignalGenerators/Constant", "params blk: C=expr 2*k typ=string inherit externalActivation=int 0"}},
      {"8", block(B::Derivative), {"block blk system/Dynamical/Derivative"}},
      {"9", lib("DFlipFlop", "simulink_extras/Flip Flops/D Flip-Flop"), {"block blk system/FlipFlops/DFlipFlop"}},
      {"10", std::move(block(B::Display).arg("Format", dstring("short")).arg("Floating", dbool(false))
                           .arg("Decimation", dstring("1"))),
       {"block blk system/SignalViewers/Display", "params blk: fmt=string %5.5f dt=int 1"}},
      {"11", lib("DLatch", "simulink_extras/Flip Flops/D Latch"), {"block blk system/FlipFlops/DLatch"}},
      {"12", std::move(block(B::From).arg("GotoTag", dstring("A"))), {"block blk system/Routing/GetSignal", "params blk: tag=string A"}},
      {"13", std::move(block(B::Goto).arg("GotoTag", dstring("A")).arg("TagVisibility", dstring("scoped"))),
       {"block blk system/Routing/SetSignal", "params blk: tag=string A tagvis=string Scoped"}},
      {"14", std::move(block(B::GotoTagVisibility).arg("GotoTag", dstring("A"))),
       {"block blk system/Routing/SignalScoping", "params blk: tag=string A"}},
      {"15", block(B::Ground), {"block blk system/SignalGenerators/DefaultSource"}},
      {"16", std::move(block(B::Inport).arg("Port", dstring("2")).arg("PortDimensions", dstring("3"))
                           .arg("OutDataTypeStr", dstring("int8"))),
       {"block blk system/Ports/Input", "params blk: portNumber=expr 2 outsize=expr [ 3, 1] outtyp=string int8"}},
      {"17", std::move(lib("JKFlipFlop", "simulink_extras/Flip Flops/J-K\nFlip-Flop").arg("initial_condition", dstring("1"))),
       {"block blk system/FlipFlops/JKFlipFlop", "params blk: init=expr 1 edge=string Falling"}},
      {"18", std::move(lib("LTI Block", "cstblocks/LTI System").arg("sys", dstring("s")).arg("IC", dstring("0"))),
       {"block blk system/Dynamical/ContStateSpace", "params blk: A=expr s.A B=expr s.B C=expr s.C D=expr s.D x0=expr 0"}},
      {"19", std::move(lib("Manual Switch", "simulink/Signal\nRouting/Manual Switch").arg("sw", dint("0"))),
       {"block blk system/Routing/ManualSelect", "params blk: nin=int 2 z0=int 2"}},
      {"20", std::move(lib("Manual Switch", "simulink3/Nonlinear/Manual Switch").arg("sw", dint("1"))),
       {"block blk system/Routing/ManualSelect", "params blk: nin=int 2 z0=int 1"}},
      {"21", std::move(block(B::ManualSwitch).arg("CurrentSetting", dint("0"))),
       {"block blk system/Routing/ManualSelect", "params blk: nin=int 2 z0=int 2"}},
      {"22", std::move(block(B::Outport).arg("Port", dstring("3"))), {"block blk system/Ports/Output", "params blk: portNumber=expr 3"}},
      {"23", pid("simulink_extras/Additional\nLinear/PID Controller"), pid_code},
      {"24", pid("simulink_need_slupdate/PID Controller"), pid_code},
      {"25", std::move(block(B::Polyval).arg("Coefs", dstring("[1 2]"))),
       {"block blk system/MathOperations/Horner", "params blk: mode=int 1 coeffs=expr [1 2]"}},
      {"26", std::move(block(B::Product).arg("Inputs", dstring("*/")).arg("Multiplication", dstring("Element-wise(.*)"))
                           .arg("SaturateOnIntegerOverflow", dbool(false)).arg("RndMeth", dstring("Floor"))),
       {"block blk system/MathOperations/Product",
        "params blk: nin=int 2 in_ports={sgn=[string *, string /]} overflow=string Nothing rmethod=string Floor "
        "externalActivation=int 0"}},
      {"27", std::move(block(B::Sum).arg("Inputs", dstring("|+-+")).arg("DoSatur", dbool(true))),
       {"block blk system/MathOperations/Sum",
        "params blk: nin=int 3 in_ports={sgn=[string +, string -, string +]} satur=string Saturate externalActivation=int 0"}},
      {"28", std::move(lib("Data Type Duplicate", dtd_path).arg("NumInputPorts", dint("2"))),
       {"block blk system/SignalProperties/TypeConstraint", "params blk: nin=int 2 in_ports={tp=[int -1, int -1]}"}},
      {"29", std::move(lib("Ramp", "simulink/Sources/Ramp").arg("slope", dstring("2")).arg("start", dstring("1"))
                           .arg("X0", dstring("0"))),
       {"block blk system/SignalGenerators/Ramp", "params blk: slope=expr 2 startt=expr 1 initout=expr 0 zc=int 0"}},
      {"30", lib("Cart2Polar", "simulink_extras/Transformations/Cartesian to\nPolar"),
       {"block blk system/SignalConversions/CartesianToPolar"}},
      {"31", std::move(block(B::Memory).arg("X0", dstring("0"))),
       {"block blk system/Hybrid/LastInput", "params blk: externalActivation=int 0"}},
      {"32", std::move(block(B::RateLimiter).arg("RisingSlewLimit", dstring("1")).arg("FallingSlewLimit", dstring("-1"))
                           .arg("InitialCondition", dstring("0"))),
       {"block blk system/Hybrid/RateLimiter", "params blk: upper=expr 1 lower=expr -1 init=expr 0"}},
      {"33", std::move(block(B::Relay).arg("OnSwitchValue", dstring("eps")).arg("OffSwitchValue", dstring("-eps"))
                           .arg("OnOutputValue", dstring("1")).arg("OffOutputValue", dstring("0"))
                           .arg("ZeroCross", dbool(true))),
       {"block blk system/Hybrid/Hysteresis",
        "params blk: high_lim=expr eps low_lim=expr -eps out_high=expr 1 out_low=expr 0 initout=int 0 zc=int 1"}},
      {"34", reshape(block(B::Reshape)), reshaped},
      {"35", reshape(lib("Reshape", "simulink/Math\nOperations/Reshape")), reshaped},
      {"36", reshape(lib("Reshape", "simulink3/Signals\n& Systems/Reshape")), reshaped},
      {"37", info_builder("S", Mdl_fake_block_types::split_block_type), {"block blk system/Links/Split"}},
      {"38", info_builder("S", Mdl_fake_block_types::csplit_block_type), {"block blk system/Links/ImplicitSplit"}},
      {"39", info_builder("P", Mdl_fake_block_types::atomic_port_block_type),
       {"block blk system/Ports/EventInput", "params blk: portNumber=int 1"}},
      {"40", std::move(lib("SRFlipFlop", "simulink_extras/Flip Flops/S-R\nFlip-Flop").arg("initial_condition", dstring("0"))),
       {"block blk system/FlipFlops/SRFlipFlop", "params blk: init=expr 0"}},
      {"41", std::move(block(B::StateSpace).arg("A", dstring("[1]")).arg("B", dstring("b")).arg("C", dstring("c"))
                           .arg("D", dstring("d")).arg("X0", dstring("x"))),
       {"block blk system/Dynamical/ContStateSpace", "params blk: A=expr [1] B=expr b C=expr c D=expr d x0=expr x"}},
      {"42", std::move(block(B::Step).arg("Time", dstring("1")).arg("Before", dstring("0")).arg("After", dstring("2"))),
       {"block blk system/SignalGenerators/StepGenerator", "params blk: steptime=expr 1 iniv=expr 0 finv=expr 2"}},
      {"43", block(B::Terminator),
       {"block blk system/SignalProperties/Sink", "params blk: dim=expr [-1,-2] intyp=string inherit externalActivation=int 0"}},
      {"44", std::move(block(B::TransferFcn).arg("Numerator", dstring("[1]")).arg("Denominator", dstring("[1 1]"))),
       {"block blk system/Dynamical/ContTransFunc", "params blk: num=expr [1] den=expr [1 1]"}},
      {"45", std::move(lib("Transfer Function with Initial Outputs",
                           "simulink_extras/Additional\nLinear/Transfer Fcn\n(with initial outputs)")
                           .arg("N", dstring("[1]")).arg("D", dstring("[1 2]")).arg("Y0", dstring("3"))),
       {"block blk system/AdvancedDynamical/ContTransFunc_Y", "params blk: num=expr [1] den=expr [1 2] y0=expr 3"}},
      {"46", std::move(lib("Transfer Function with Initial States",
                           "simulink_extras/Additional\nLinear/Transfer Fcn\n(with initial states)")
                           .arg("N", dstring("[1]")).arg("D", dstring("[1 2]")).arg("X0", dstring("4"))),
       {"block blk system/AdvancedDynamical/ContTransFunc_X", "params blk: num=expr [1] den=expr [1 2] x0=expr 4"}},
      {"47", std::move(block(B::TransportDelay).arg("DelayTime", dstring("1")).arg("InitialOutput", dstring("5"))
                           .arg("InitialInput", dstring("7")).arg("BufferSize", dstring("1024"))),
       {"block blk system/Dynamical/FixedDelay", "params blk: T=expr 1 init=expr 5 N=expr 1024"}},
      {"48", lib("Transpose", "dspmtrx3/Transpose"),
       {"block blk system/MatrixOperations/Transpose", "params blk: rule=string Transpose externalActivation=int 0"}},
      {"49", block(B::TriggerPort), {"block blk system/Ports/EventInput", "params blk: portNumber=int 1"}},
      {"50", std::move(block(B::VariableTransportDelay).arg("MaximumDelay", dstring("10")).arg("InitialOutput", dstring("0"))
                           .arg("MaximumPoints", dstring("1024")).arg("VariableDelayType", dstring("Variable transport delay"))),
       {"block blk system/Dynamical/VariableDelay", "params blk: T=expr 10 init=expr 0 N=expr 1024 dtype=string Transport"}},
      {"51", std::move(block(B::ZeroPole).arg("Zeros", dstring("[1]")).arg("Poles", dstring("[2 3]")).arg("Gain", dstring("2"))),
       {"block blk system/Dynamical/ContPoleZero", "params blk: zer=expr [1] pol=expr [2 3] k_gain=expr 2"}},
      {"52", lib("Electrical Reference", "fl_lib/Electrical/Electrical Elements/Electrical Reference"),
       {"block blk Modelica 3.2.1/Electrical/Analog/Basic/Ground"}},
      {"53", std::move(lib("Resistor", "fl_lib/Electrical/Electrical Elements/Resistor").arg("R", dstring("10"))),
       {"block blk Modelica 3.2.1/Electrical/Analog/Basic/Resistor", "params blk: R=expr 10"}},
      {"54", std::move(lib("Rotational Damper", "fl_lib/Mechanical/Rotational Elements/Rotational Damper").arg("D", dstring("0.1"))),
       {"block blk Modelica 3.2.1/Mechanics/Rotational/Components/Damper", "params blk: d=expr 0.1"}},
      {"55", lib("Solver\nConfiguration", "nesl_utility/Solver\nConfiguration"), {"block blk system/Links/ImplicitSplit"}},
  };
  // Each row is run with err cleared, and an empty err afterwards shows that a row's main path
  // produces no warning.
  for (const auto& c : cases) {
    err.clear();
    EXPECT_EQ(translate(c.info), c.code) << "row " << c.what;
    EXPECT_EQ(err, "") << "row " << c.what;
  }
}

// Outcomes of the choosers and readers beyond the rows' main path: (case, code line, warnings).
struct outcome_case {
  // Label printed with each failure.
  const char* what;
  info_builder info;
  lines code;
  // The warnings expected from plain_warnings, in the order they are raised; empty when the case
  // must raise none.
  std::vector<std::string> warnings;
};

TEST_F(KbrAliases, ChoosersAndReadersOutcomes) {
  // DoSatur false gives "satur=string Nothing" in every sum case, so only the Inputs text varies.
  const auto sum = [](const char* inputs) {
    return std::move(block(B::Sum).arg("Inputs", dstring(inputs)).arg("DoSatur", dbool(false)));
  };
  // The product cases give saturation through DoSatur, and RndMeth "Zero" maps to rmethod "Int" as
  // RoundingMethods shows.
  const auto product = [](const char* inputs, const char* rule) {
    return std::move(block(B::Product).arg("Inputs", dstring(inputs)).arg("Multiplication", dstring(rule))
                         .arg("DoSatur", dbool(false)).arg("RndMeth", dstring("Zero")));
  };
  // Takes any code value, so the exact string "0" can be set against "0.0" and "[0]", which choose
  // a different block.
  const auto memory = [](I::code_value x0) { return std::move(block(B::Memory).arg("X0", std::move(x0))); };
  // Only A varies; when A counts as empty the block becomes a MatrixGain whose gain is the D
  // argument.
  const auto state_space = [](const char* a) {
    return std::move(block(B::StateSpace).arg("A", dstring(a)).arg("B", dstring("b")).arg("C", dstring("c"))
                         .arg("D", dstring("d")).arg("X0", dstring("x")));
  };
  const auto display = [](const char* format, bool floating, const char* decimation) {
    return std::move(block(B::Display).arg("Format", dstring(format)).arg("Floating", dbool(floating))
                         .arg("Decimation", dstring(decimation)));
  };
  // Traced outcomes: "2x" reads the leading 2 and drops the rest silently; "+ -" warns for the
  // blank and keeps both signs; "0" gives nin 0 and an empty sgn field; "Matrix(*)" picks
  // MatrixMultiplication with no rmethod; "*+" drops the plus with a warning, leaving nin 1;
  // InitialInput 7 wins over an InitialOutput binding of 5, and the binding is used only when
  // InitialInput is absent; "Row vector (2-D)" gives outsize [1, -1] whatever OutputDimensions
  // says.
  const std::vector<outcome_case> cases{
      {"sum count", sum("3"),
       {"block blk system/MathOperations/Sum",
        "params blk: nin=int 3 in_ports={sgn=[string +, string +, string +]} satur=string Nothing externalActivation=int 0"},
       {}},
      {"sum reads the leading count only", sum("2x"),
       {"block blk system/MathOperations/Sum",
        "params blk: nin=int 2 in_ports={sgn=[string +, string +]} satur=string Nothing externalActivation=int 0"},
       {}},
      {"sum warns for the blank", sum("+ -"),
       {"block blk system/MathOperations/Sum",
        "params blk: nin=int 2 in_ports={sgn=[string +, string -]} satur=string Nothing externalActivation=int 0"},
       {"Sum block translation: unexpected character ' ' was ignored in Inputs argument"}},
      {"sum of no input: an empty field", sum("0"),
       {"block blk system/MathOperations/Sum",
        "params blk: nin=int 0 in_ports={sgn=[]} satur=string Nothing externalActivation=int 0"},
       {}},
      {"product count", product("2", "Element-wise(.*)"),
       {"block blk system/MathOperations/Product",
        "params blk: nin=int 2 in_ports={sgn=[string *, string *]} overflow=string Nothing rmethod=string Int "
        "externalActivation=int 0"},
       {}},
      {"product matrix", product("*/", "Matrix(*)"),
       {"block blk system/MatrixOperations/MatrixMultiplication",
        "params blk: nin=int 2 in_ports={sgn=[string *, string /]} overflow=string Nothing externalActivation=int 0"},
       {}},
      {"product unexpected rule", product("*/", "Matrix(K*u)"),
       {"block blk system/MathOperations/Product",
        "params blk: nin=int 2 in_ports={sgn=[string *, string /]} overflow=string Nothing rmethod=string Int "
        "externalActivation=int 0"},
       {"Product block translation: unexpected rule ``Matrix(K*u)''; using elementwise"}},
      {"product ignores a sum sign", product("*+", "Element-wise(.*)"),
       {"block blk system/MathOperations/Product",
        "params blk: nin=int 1 in_ports={sgn=[string *]} overflow=string Nothing rmethod=string Int externalActivation=int 0"},
       {"Product block translation: unexpected character '+' was ignored in Inputs argument"}},
      {"memory exact 0", memory(dstring("0")), {"block blk system/Hybrid/LastInput", "params blk: externalActivation=int 0"}, {}},
      {"memory 0.0", memory(dstring("0.0")),
       {"block blk system/Dynamical/DiscreteDelay",
        "params blk: init_cond=expr 0.0 typ=string inherit externalActivation=int 0"},
       {}},
      {"memory [0]", memory(dstring("[0]")),
       {"block blk system/Dynamical/DiscreteDelay",
        "params blk: init_cond=expr [0] typ=string inherit externalActivation=int 0"},
       {}},
      {"state space without states", state_space(" [ ] "),
       {"block blk system/MatrixOperations/MatrixGain",
        "params blk: gain=expr d overflow=string Nothing mulmethod=string Gain*u1 externalActivation=int 0"},
       {}},
      {"state space A []x", state_space("[]x"),
       {"block blk system/MatrixOperations/MatrixGain",
        "params blk: gain=expr d overflow=string Nothing mulmethod=string Gain*u1 externalActivation=int 0"},
       {}},
      {"display long_e", display("long_e", false, "1"),
       {"block blk system/SignalViewers/Display", "params blk: fmt=string %15.15e dt=int 1"}, {}},
      {"display decimation 2", display("bank", false, "2"),
       {"block blk system/SignalViewers/Display", "params blk: fmt=string %2.2f dt=int 1"},
       {"Display block translation: unsupported decimation ``2''"}},
      {"display in the order floating, decimation, format", display("hex", true, "3"),
       {"block blk system/SignalViewers/Display", "params blk: fmt=string %5.5f dt=int 1"},
       {"Display block translation: unsupported floating ``on''", "Display block translation: unsupported decimation ``3''",
        "Display block translation: format argument ``hex'' ignored"}},
      {"manual switch sw 3", std::move(lib("Manual Switch", "simulink3/Nonlinear/Manual Switch").arg("sw", dint("3"))),
       {"block blk system/Routing/ManualSelect", "params blk: nin=int 2 z0=int 1"},
       {"ManualSwitch block translation: unexpected connected input 3, using 1"}},
      {"goto other visibility", std::move(block(B::Goto).arg("GotoTag", dstring("A")).arg("TagVisibility", dstring("wide"))),
       {"block blk system/Routing/SetSignal", "params blk: tag=string A tagvis=string Local"},
       {"Goto block translation: unexpected visibility ``wide''\nChoosing local as visibility tag"}},
      {"inport -1", std::move(block(B::Inport).arg("Port", dstring("1")).arg("PortDimensions", dstring("-1"))
                                  .arg("OutDataTypeStr", dstring("double"))),
       {"block blk system/Ports/Input", "params blk: portNumber=expr 1 outsize=expr [ -1, 1] outtyp=string double"}, {}},
      {"inport [2 3]", std::move(block(B::Inport).arg("Port", dstring("1")).arg("PortDimensions", dstring("[2 3]"))
                                     .arg("OutDataTypeStr", dstring("double"))),
       {"block blk system/Ports/Input", "params blk: portNumber=expr 1 outsize=expr [2 3] outtyp=string double"}, {}},
      {"reshape row vector",
       std::move(block(B::Reshape).arg("OutputDimensionality", dstring("Row vector (2-D)")).arg("OutputDimensions", dstring("[1,1]"))),
       {"block blk system/MatrixOperations/MatrixReshape", "params blk: outsize=expr [1, -1] externalActivation=int 0"}, {}},
      {"reshape other option",
       std::move(block(B::Reshape).arg("OutputDimensionality", dstring("Derived")).arg("OutputDimensions", dstring("[4 1]"))),
       {"block blk system/MatrixOperations/MatrixReshape", "params blk: outsize=expr [4 1] externalActivation=int 0"},
       {"Reshape option ``Derived'' not supported"}},
      {"transport delay from its initial input",
       std::move(block(B::TransportDelay).arg("DelayTime", dstring("1")).arg("InitialInput", dstring("7"))
                     .arg("BufferSize", dstring("8")).binding("InitialOutput", dstring("5"))),
       {"block blk system/Dynamical/FixedDelay", "params blk: T=expr 1 init=expr 7 N=expr 8"}, {}},
      {"transport delay from a binding",
       std::move(block(B::TransportDelay).arg("DelayTime", dstring("1")).arg("BufferSize", dstring("8"))
                     .binding("InitialOutput", dstring("5"))),
       {"block blk system/Dynamical/FixedDelay", "params blk: T=expr 1 init=expr 5 N=expr 8"}, {}},
      {"data type duplicate of no input", std::move(lib("Data Type Duplicate", dtd_path).arg("NumInputPorts", dint("0"))),
       {"block blk system/SignalProperties/TypeConstraint", "params blk: nin=int 0 in_ports={tp=[]}"}, {}},
  };
  // Each case clears err, then compares both the dump and the warnings, so a right result with an
  // unexpected warning still fails.
  for (const auto& c : cases) {
    err.clear();
    EXPECT_EQ(translate(c.info), c.code) << c.what;
    EXPECT_EQ(plain_warnings(), c.warnings) << c.what;
  }
}

// Ceiling, Floor and Round map to Ceil, Floor and Round, while Zero and Nearest both map to Int;
// only Nearest warns.
TEST_F(KbrAliases, RoundingMethods) {
  for (const auto& [method, coded] : std::vector<std::pair<const char*, const char*>>{
           {"Ceiling", "Ceil"}, {"Floor", "Floor"}, {"Round", "Round"}, {"Zero", "Int"}, {"Nearest", "Int"}}) {
    err.clear();
    EXPECT_EQ(value_text(Genr_scicos_pro_aliases::get_rounding_method(dstring(method)), {.diagrams = true}),
              std::string("string ") + coded);
    // err is cleared at the start of each pass, so this counts only the current method's warnings:
    // one for Nearest, none for the rest.
    EXPECT_EQ(plain_warnings().size(), std::string(method) == "Nearest" ? 1u : 0u) << method;
  }
  // Nearest is the last method, so after the loop err holds only its warning, whose exact text is
  // checked here.
  EXPECT_EQ(plain_warnings(), (std::vector<std::string>{
                                  "Round method ``Nearest'' not supported in Product;\n using method ``Int'' instead."}));
}

TEST_F(KbrAliases, ReadingOrders) {
  // Of missing arguments, a conditional row names first the one it reads first: its last source.
  EXPECT_EQ(error_of([&] { run(block(B::Display)); }), frame + "Display\",\n    block must have argument Decimation");
  EXPECT_EQ(error_of([&] { run(block(B::Display).arg("Decimation", dstring("1"))); }),
            frame + "Display\",\n    block must have argument Floating");
  // Inputs alone is not enough for Product: the Multiplication rule is required and named in the
  // error.
  EXPECT_EQ(error_of([&] { run(block(B::Product).arg("Inputs", dstring("2"))); }),
            frame + "Product\",\n    block must have argument Multiplication");
  // The chooser's warnings (Inputs, then the rule), then the parameters after the first in order.
  err.clear();
  // The arguments here raise one warning of each kind: a stray character in Inputs, an unknown
  // rule, no saturation argument and an unsupported rounding method.
  run(block(B::Product).arg("Inputs", dstring("*x")).arg("Multiplication", dstring("Matrix(K*u)"))
          .arg("RndMeth", dstring("Nearest")));
  // The chooser's two warnings come first, then the saturation default, then the rounding method,
  // matching the order of overflow and rmethod in the parameter line.
  EXPECT_EQ(plain_warnings(),
            (std::vector<std::string>{
                "Product block translation: unexpected character 'x' was ignored in Inputs argument",
                "Product block translation: unexpected rule ``Matrix(K*u)''; using elementwise",
                "during block translation,\n    \"block X, with type Product\",\n    SaturateOnIntegerOverflow nor "
                "DoSatur was found in the block arguments,\n    using default (no saturation)",
                "Round method ``Nearest'' not supported in Product;\n using method ``Int'' instead."}));
  // The transfer function reads both its coefficients under Numerator.
  err.clear();
  // Denominator is an int while Numerator is a string; the single expected warning is the coercion
  // one.
  run(block(B::TransferFcn).arg("Numerator", dstring("1")).arg("Denominator", dint("2")));
  EXPECT_EQ(plain_warnings(), (std::vector<std::string>{
                "during block translation,\n    Implicit coercion of int ``2'' to a string for ident \"Numerator\""}));
}

TEST_F(KbrAliases, InputCountsAreBounded) {
  // Named "S", so refusals carry the prefix in sum_frame instead of frame.
  const auto sum_code = [&](const char* inputs) {
    return run(block(B::Sum, "S").arg("Inputs", dstring(inputs)).arg("DoSatur", dbool(false)));
  };
  // Reads the second instruction, which must be the parameter setting, takes its second parameter,
  // in_ports after nin, and counts the values of its first field, the signs.
  const auto signs = [](const I::code& code) {
    const auto steps = Concat_list::list_of_clist(code);
    const auto& p = std::get<I::Set_block_parameters>(steps.at(1));
    const auto& in_ports = std::get<I::Parameter_struct>(p.parameters.second.at(0).bound_value);
    return in_ports.fields.first.bound_value.size();
  };
  // 100000 is the largest count accepted, and it yields that many signs.
  EXPECT_EQ(signs(sum_code("100000")), 100000u);
  // Leading zeros do not count against the bound and trailing text is dropped, so this still reads
  // 100000.
  EXPECT_EQ(signs(sum_code("000100000x")), 100000u);
  const std::string sum_frame = "during block translation,\n    \"block S, with type Sum\",\n    ";
  // One past the bound is refused, and the message quotes the count as written.
  EXPECT_EQ(error_of([&] { sum_code("100001"); }), sum_frame + "Inputs should count at most 100000 inputs, not 100001");
  // A count far beyond any 64-bit integer is still refused and quoted in full, so a huge count
  // cannot wrap around to a small accepted value.
  EXPECT_EQ(error_of([&] { sum_code("123456789012345678901234567890"); }),
            sum_frame + "Inputs should count at most 100000 inputs, not 123456789012345678901234567890");
  // Product applies the same bound, also with the matrix rule, reading the leading digits of
  // "100001*".
  EXPECT_EQ(error_of([&] {
              run(block(B::Product).arg("Inputs", dstring("100001*")).arg("Multiplication", dstring("Matrix(*)")));
            }),
            frame + "Product\",\n    Inputs should count at most 100000 inputs, not 100001");
}

TEST_F(KbrAliases, Refusals) {
  // Built with the name "X" so the error prefix is dtd_frame, which also carries the library path.
  const auto dtd = [](I::code_value n) {
    return std::move(info_builder("X", library("Data Type Duplicate", dtd_path)).arg("NumInputPorts", std::move(n)));
  };
  // The path's newlines appear here as escaped backslash-n sequences, unlike dtd_path itself.
  const std::string dtd_frame =
      "during block translation,\n    \"block X, with type Data Type Duplicate, simulink/Signal\\nAttributes/Data "
      "Type\\nDuplicate\",\n    ";
  struct refusal {
    const char* what;
    info_builder info;
    std::string error;
  };
  // The empty-Inputs and delay-type refusals have no frame prefix; NumInputPorts must lie in 0 to
  // 100000, so -1 and 100001 are refused while 0 passes in the outcomes above; only "Variable
  // transport delay" is an accepted delay type, mapping to dtype "Transport" as row 50 shows.
  const std::vector<refusal> cases{
      {"empty sum", std::move(block(B::Sum).arg("Inputs", dstring(""))), "Block Sum has empty Inputs argument"},
      {"empty product", std::move(block(B::Product).arg("Inputs", dstring("")).arg("Multiplication", dstring("Matrix(*)"))),
       "Block Product has empty Inputs argument"},
      {"negative duplicate", dtd(dint("-1")),
       dtd_frame + "NumInputPorts should be a natural number of at most 100000, not -1"},
      {"duplicate above the bound", dtd(dint("100001")),
       dtd_frame + "NumInputPorts should be a natural number of at most 100000, not 100001"},
      {"variable delay type",
       std::move(block(B::VariableTransportDelay).arg("MaximumDelay", dstring("10")).arg("InitialOutput", dstring("0"))
                     .arg("MaximumPoints", dstring("1024")).arg("VariableDelayType", dstring("Variable sample delay"))),
       "Variable delay block: Unsupported delay type ``Variable sample delay''"},
      {"transport delay without an initial value",
       std::move(block(B::TransportDelay).arg("DelayTime", dstring("1")).arg("BufferSize", dstring("8"))),
       frame + "TransportDelay\",\n    none of InitialOutput, InitialInput arguments where found in block."},
      {"constant without its value", block(B::Constant), frame + "Constant\",\n    block must have argument Value"},
  };
  // error_of gives the text of the error raised while running, compared whole with the expected
  // one.
  for (const auto& c : cases) EXPECT_EQ(error_of([&] { run(c.info); }), c.error) << c.what;
}

TEST_F(KbrAliases, EmptyStateMatrices) {
  // Blanks or tabs inside the brackets and any text after the closing bracket still count as
  // empty, as does a text with nothing in it.
  for (const char* yes : {"", "[]", " [ ] ", "[\t]x", "[]x"}) EXPECT_TRUE(Genr_scicos_pro_aliases::is_empty(yes)) << yes;
  // Content inside the brackets, text before the opening bracket, an unclosed bracket and a lone
  // blank are not empty, so a state-space block keeps its states in those cases.
  for (const char* no : {"[1]", "x[]", "[", " "}) EXPECT_FALSE(Genr_scicos_pro_aliases::is_empty(no)) << no;
}

}  // namespace
}  // namespace quillon::test::kbr_aliases
