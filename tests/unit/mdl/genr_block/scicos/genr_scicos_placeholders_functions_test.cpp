// The event-generator placeholders, Model Info, the temperature conversions, Difference and the
// MATLAB Function block: instruction lists, tags, warnings and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../common/genr_harness.hpp"
#include "mdl/genr_block/scicos/genr_scicos_atomic_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_c_m_block.hpp"
#include "mdl/genr_block/scicos/genr_scicos_celsiustofahrenheit.hpp"
#include "mdl/genr_block/scicos/genr_scicos_difference.hpp"
#include "mdl/genr_block/scicos/genr_scicos_enable_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_fahrenheittocelsius.hpp"
#include "mdl/genr_block/scicos/genr_scicos_if_action_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_matlab_function.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/genr_block/scicos/genr_scicos_trigger_and_enable_event_gen.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "scicos_dump.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::placeholders_functions {
namespace {

namespace F = Mdl_fake_block_types;

// One line per instruction that tells the structure, the placeholders' diagrams, contexts and icons
// included.
lines dump(const I::code& code) { return structure_dump(code, {.others = true, .diagrams = true}); }

// Same shape as the lines an input port adds elsewhere, with the row written straight into the
// placement.
lines in_port(int port, const std::string& name, const std::string& tag, int row) {
  return {"block blk0 IN_f", "params blk0: prt=int " + std::to_string(port) + " otsz=int -1 ot=int -1",
          "add " + name + " " + tag + " (0," + std::to_string(row) + ") 0/1"};
}
// The output port here carries its own number, since the event generators have several outputs.
lines out_port(int port, const std::string& name, const std::string& tag, int column, int row) {
  return {"block blk0 OUT_f", "params blk0: prt=int " + std::to_string(port),
          "add " + name + " " + tag + " (" + std::to_string(column) + "," + std::to_string(row) + ") 1/0"};
}

// The prefix of block-level errors; the block text includes its type and any path.
std::string identity(const std::string& block) { return "during block translation,\n    \"block " + block + "\",\n    "; }

// Fixture for placeholders and functions; dumps also show diagrams, contexts and icons.
class GenrScicosPlaceholdersFunctions : public GenrTest {
 protected:
  // The registration is needed for the registry lookup below and for the fake block types.
  void SetUp() override {
    GenrTest::SetUp();
    Genr_scicos_registration::start_up();
  }
  static lines run(const translator& genr, const Genr_block_types::genr_info& info) {
    return dump(genr(I::Hbi{"h"}, info));
  }
  // "0" after a run shows that no inner block took a tag.
  static std::string tag_counter() {
    return std::to_string(Mdl_translation::genr_translation_table().block_tag_counter);
  }
  // The translator registered under the key.
  static translator registered(const BE::explicit_block_type& key) {
    // Linear search over the registry; a null result makes the ASSERT_TRUE in the caller fail.
    for (const auto& [k, t] : Genr_block::get_initializers(0))
      if (k == key) return t;
    return nullptr;
  }
};

// ---- Event-generator placeholders -----------------------------------------------------------------

struct event_gen_case {
  // The registry key the generator's translator is registered under.
  BE::explicit_block_type key;
  translator genr;
  // The name that appears in the context's BlockType and, followed by "?", in the icon.
  std::string type_name;
  std::string path;
};

// Three generators that share one expected shape and differ only in name and path.
std::vector<event_gen_case> event_gen_cases() {
  return {{F::atomic_event_generator_block_type, Genr_scicos_atomic_event_gen::genr, "AtomicEventGen",
           "quillon/src/mdl/genr_block/scicos/genr_atomic"},
          {F::enable_event_generator_block_type, Genr_scicos_enable_event_gen::genr, "EnableEventGen",
           "quillon/src/mdl/genr_block/scicos/genr_enable"},
          {F::if_action_event_generator_block_type, Genr_scicos_if_action_event_gen::genr, "If_actionEventGen",
           "quillon/src/mdl/genr_block/scicos/genr_if_action"}};
}

// Every argument goes into the context as a string, in the order given.
TEST_F(GenrScicosPlaceholdersFunctions, EventGeneratorsKeepTheirRegularPortsOnly) {
  for (const auto& c : event_gen_cases()) {
    SCOPED_TRACE(c.type_name);
    info_builder plain("G", c.key);
    plain.ports(1, 2).arg("Gain", dstring("2")).arg("Port", dstring("1"));
    // An activation input, physical ports and instance data do not show in these placeholders.
    info_builder with_instance("G", c.key);
    with_instance.ports(1, 2).arg("Gain", dstring("2")).arg("Port", dstring("1")).instance("Hidden", dstring("x"));
    // busy carries an activation input, implicit ports and instance data; the output must still
    // match plain's exactly.
    Genr_block_types::genr_info busy = with_instance.get();
    busy.block_port_activation_needed = true;
    busy.block_ports_description.number_of_implicit_ports = {Unatural::of_int(2), Unatural::of_int(1)};

    // Tags: in1 block_tag, out2 block_tag0, out1 block_tag1. Both outputs sit at column 5, with
    // out1 at row 1 and out2 at row 0.
    const lines expected =
        lines{"super h", "diagram scsm0",
              "context scsm0: BlockType=string " + c.type_name + ", " + c.path + " Gain=string 2 Port=string 1",
              "icon h '" + c.type_name + "?'"} +
        in_port(1, "in1", "block_tag", 0) + out_port(1, "out1", "block_tag1", 5, 1) +
        out_port(2, "out2", "block_tag0", 5, 0) + lines{"fill h scsm0"};
    // Both builds are run from a reset counter, so their tags match the same expected lines.
    for (const Genr_block_types::genr_info* info : std::vector<const Genr_block_types::genr_info*>{&plain.get(), &busy}) {
      set_tag_counter(0);
      EXPECT_EQ(run(c.genr, *info), expected);
    }
    set_tag_counter(0);
    // The registered translator must give the same lines as the direct one.
    const translator from_registry = registered(c.key);
    ASSERT_TRUE(from_registry);
    EXPECT_EQ(run(from_registry, plain), expected);
  }
  EXPECT_EQ(err, "");
}

// With no ports and no arguments, the context holds only BlockType and no tag is taken.
TEST_F(GenrScicosPlaceholdersFunctions, EventGeneratorWithoutParametersOrPorts) {
  const info_builder bare("G", F::enable_event_generator_block_type);
  EXPECT_EQ(run(Genr_scicos_enable_event_gen::genr, bare),
            (lines{"super h", "diagram scsm0",
                   "context scsm0: BlockType=string EnableEventGen, quillon/src/mdl/genr_block/scicos/genr_enable",
                   "icon h 'EnableEventGen?'", "fill h scsm0"}));
  EXPECT_EQ(tag_counter(), "0");
}

// The count is inputs plus outputs: 100000 + 1 = 100001, over the bound of 100000. The refusal
// comes before any tag.
TEST_F(GenrScicosPlaceholdersFunctions, EventGeneratorPortBound) {
  info_builder beyond("G", F::atomic_event_generator_block_type);
  beyond.ports(100000, 1);
  EXPECT_EQ(error_of([&] { run(Genr_scicos_atomic_event_gen::genr, beyond); }),
            "Translation: block G, with type AtomicEventGen, quillon/src/mdl/genr_block/scicos/genr_atomic has 100001 "
            "ports, more than 100000");
  EXPECT_EQ(tag_counter(), "0");
  // The trigger-and-enable generators share the placeholder, and its bound.
  info_builder both("T", F::trigger_and_enable_rising_event_generator_block_type);
  both.ports(1, 100000);
  // Only the bound part of the message is checked, since the prefix names the block's own type.
  EXPECT_NE(error_of([&] { run(Genr_scicos_trigger_and_enable_event_gen::genr, both); })
                .find("has 100001 ports, more than 100000"),
            std::string::npos);
  EXPECT_EQ(tag_counter(), "0");
}

// ---- Model Info -----------------------------------------------------------------------------------

const BE::explicit_block_type cm_block =
    Genr_utils::simulink_block_reference_type("CMBlock", "simulink/Model-Wide\nUtilities/Model Info");

// The text becomes the icon verbatim, even when it is empty, holds tags or spans lines; the super
// block's diagram stays empty.
TEST_F(GenrScicosPlaceholdersFunctions, ModelInfoIsAnEmptySuperBlockShowingItsText) {
  for (const char* text : {"Model Info", "", "%<ModelName>\nline two"}) {
    info_builder b("MI", cm_block);
    b.arg("DisplayStringWithTags", dstring(text));
    EXPECT_EQ(run(Genr_scicos_c_m_block::genr, b),
              (lines{"super h", "diagram scsm0", std::string("icon h '") + text + "'", "fill h scsm0"}));
  }
  EXPECT_EQ(tag_counter(), "0");
  // In the error, the newline in the library path is printed as the escape \n.
  const info_builder missing("MI", cm_block);
  EXPECT_EQ(error_of([&] { run(Genr_scicos_c_m_block::genr, missing); }),
            identity("MI, with type CMBlock, simulink/Model-Wide\\nUtilities/Model Info") +
                "block must have argument DisplayStringWithTags");
}

// ---- Temperature conversions ----------------------------------------------------------------------

const BE::explicit_block_type f_to_c = Genr_utils::simulink_block_reference_type(
    "FahrenheitToCelsius", "simulink_extras/Transformations/Fahrenheit\nto Celsius");
const BE::explicit_block_type c_to_f = Genr_utils::simulink_block_reference_type(
    "CelsiusToFahrenheit", "simulink_extras/Transformations/Celsius to\nFahrenheit");

// Trailing blanks and a decimal point still read as inherited, giving a bare EXPRESSION block.
TEST_F(GenrScicosPlaceholdersFunctions, InheritedTemperatureConversionIsTheExpressionBlock) {
  for (const char* inherited : {"-1", "-1.0", "-1 "}) {
    info_builder b("T", f_to_c);
    b.arg("SampleTime", dstring(inherited));
    EXPECT_EQ(run(Genr_scicos_fahrenheittocelsius::genr, b),
              (lines{"block h EXPRESSION", "params h: %nin=int 1 %exx=expr (u1 - 32) * 5 / 9 %usenz=int 0"}))
        << inherited;
  }
  EXPECT_EQ(err, "");
  // Without any sample-time name: the toolkit's warning, then the inherited form.
  const info_builder none("T", c_to_f);
  EXPECT_EQ(run(Genr_scicos_celsiustofahrenheit::genr, none),
            (lines{"block h EXPRESSION", "params h: %nin=int 1 %exx=expr u1 * 9 / 5 + 32 %usenz=int 0"}));
  EXPECT_EQ(warnings(err),
            (lines{"\"block T, with type CelsiusToFahrenheit, simulink_extras/Transformations/Celsius to\\nFahrenheit\",\n"
                   "    Neither SampleTime, nor tsamp, nor sample_time was found\n    in the block arguments, using "
                   "default (\"Inherit\" mode)"}));
}

// Here the sample time is given under the name "tsamp". Tags: in block_tag, out block_tag0, hold
// block_tag1, expression block_tag2, clock block_tag3; the hold's type is int -1.
TEST_F(GenrScicosPlaceholdersFunctions, SampledTemperatureConversionHoldsItsInput) {
  struct sampled_case {
    translator genr;
    BE::explicit_block_type key;
    const char* name;
    const char* formula;
  };
  const std::vector<sampled_case> cases{
      {Genr_scicos_celsiustofahrenheit::genr, c_to_f, "celsiustofahrenheit", "u1 * 9 / 5 + 32"},
      {Genr_scicos_fahrenheittocelsius::genr, f_to_c, "fahrenheittocelsius", "(u1 - 32) * 5 / 9"}};
  for (const auto& c : cases)
    // Any sample time but -1 (however written) becomes the clock's period as it stands.
    for (const char* period : {"0.1", "tsamp_var"}) {
      // Names the converter and period in any failure message.
      SCOPED_TRACE(std::string(c.name) + " [" + period + "]");
      set_tag_counter(0);
      info_builder b("T", c.key);
      b.arg("tsamp", dstring(period));
      EXPECT_EQ(run(c.genr, b),
                (lines{"super h", "diagram scsm0"} + in_port(1, "in", "block_tag", 0) +
                 out_port(1, "out", "block_tag0", 3, 0) +
                 lines{"block blk0 SAMPHOLD_m", "params blk0: it=int -1", "add samphold block_tag1 (1,0) 1/1",
                       "block blk0 EXPRESSION",
                       std::string("params blk0: %nin=int 1 %exx=expr ") + c.formula + " %usenz=int 0",
                       std::string("add ") + c.name + " block_tag2 (2,0) 1/1", "block blk0 SampleCLK",
                       std::string("params blk0: frequ=expr ") + period + " offset=int 0",
                       "add sample_clock block_tag3 (1,1) 0/0", "link block_tag:1 block_tag1:1",
                       "link block_tag1:1 block_tag2:1", "link block_tag2:1 block_tag0:1",
                       "event block_tag3:1 block_tag1:1", "fill h scsm0"}));
    }
}


// ---- Difference -----------------------------------------------------------------------------------

const BE::explicit_block_type difference_key =
    Genr_utils::simulink_block_reference_type("Difference", "simulink/Discrete/Difference");

// The input goes into a three-output split. Branch 1 feeds the delay block and branch 2 feeds
// summation port 1, while the delayed value feeds port 2. With sgn [1;-1], the output is the
// current sample minus the previous one.
lines difference(const std::string& initial, const std::string& data_type, const std::string& satur) {
  return lines{"super h", "diagram scsm0"} + in_port(1, "in", "block_tag", 0) +
         lines{"block blk0 SPLIT_f", "add split block_tag0 (1,0) 1/3", "block blk0 DOLLAR_m",
               "params blk0: a=expr " + initial + " inh=int 1", "add dollar block_tag1 (2,0) 1/1",
               "block blk0 SUMMATION",
               "params blk0: Datatype=int " + data_type + " sgn=expr [1;-1] satur=int " + satur,
               "add summation block_tag2 (3,0) 2/1"} +
         out_port(1, "out", "block_tag3", 4, 0) +
         lines{"link block_tag:1 block_tag0:1",  "link block_tag0:1 block_tag1:1", "link block_tag0:2 block_tag2:1",
               "link block_tag1:1 block_tag2:2", "link block_tag2:1 block_tag3:1", "fill h scsm0"};
}

// With ICPrevInput and the binding both present, the argument wins ("0"). int8 is code 5, and
// saturation true gives 1.
TEST_F(GenrScicosPlaceholdersFunctions, DifferenceSubtractsTheDelayedSample) {
  info_builder both("D", difference_key);
  both.arg("ICPrevInput", dstring("0")).binding("InitialCondition", dstring("x0"));
  both.arg("OutDataTypeStr", dstring("int8")).arg("SaturateOnIntegerOverflow", dbool(true));
  EXPECT_EQ(run(Genr_scicos_difference::genr, both), difference("0", "5", "1"));
  EXPECT_EQ(err, "");

  set_tag_counter(0);
  // Without ICPrevInput, the binding's x0 is the initial value. DoSatur is accepted in place of
  // SaturateOnIntegerOverflow; double is code 1.
  info_builder binding_only("D", difference_key);
  binding_only.binding("InitialCondition", dstring("x0"));
  binding_only.arg("OutDataTypeStr", dstring("double")).arg("DoSatur", dbool(false));
  EXPECT_EQ(run(Genr_scicos_difference::genr, binding_only), difference("x0", "1", "0"));
}

// Neither a data type nor a saturation flag: data type -1, no saturation, and the two warnings in
// that order.
TEST_F(GenrScicosPlaceholdersFunctions, DifferenceDefaultsAndRefusal) {
  // The summation's parameters after the first are evaluated first: saturation, then data type.
  info_builder defaults("D", difference_key);
  defaults.arg("ICPrevInput", dstring("[1 2]"));
  EXPECT_EQ(run(Genr_scicos_difference::genr, defaults), difference("[1 2]", "-1", "0"));
  const std::string who = "\"block D, with type Difference, simulink/Discrete/Difference\",\n    ";
  EXPECT_EQ(warnings(err),
            (lines{who + "SaturateOnIntegerOverflow nor DoSatur was found in the block arguments,\n    using default "
                         "(no saturation)",
                   who + "OutDataTypeStr was not found in the Simulink block arguments,\n    using default "
                         "(\"Inherit\" mode)"}));

  // An InitialCondition argument is not the binding the block needs.
  set_tag_counter(0);
  // Without ICPrevInput or the binding, the block is refused before any tag is taken.
  info_builder neither("D", difference_key);
  neither.arg("InitialCondition", dstring("1")).arg("OutDataTypeStr", dstring("double"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_difference::genr, neither); }),
            identity("D, with type Difference, simulink/Discrete/Difference") +
                "block must have parameter binding for InitialCondition");
  EXPECT_EQ(tag_counter(), "0");
}

// ---- MATLAB Function ------------------------------------------------------------------------------

// The six parameters of the rename pass: the name, the script, input and parameter offsets,
// argument and return sizes.
info_builder matlab(std::int64_t nin, std::int64_t nout, std::vector<I::code_value> inputs,
                    std::vector<I::code_value> parameters, std::vector<I::code_value> sizes,
                    std::vector<I::code_value> returns) {
  // Builds a MATLAB Function block with the given port counts and the six parameters.
  info_builder b("M", F::matlab_function_block_type);
  b.ports(nin, nout);
  b.arg("matlab_function_name", dstring("f")).arg("matlab_function_script", dcode("<script>"));
  b.arg("block_input_offsets", dvector(std::move(inputs)));
  b.arg("block_parameter_offsets", dvector(std::move(parameters)));
  b.arg("block_argument_sizes", dvector(std::move(sizes)));
  b.arg("block_return_sizes", dvector(std::move(returns)));
  return b;
}

// Inputs at argument positions 0 and 2 and the parameter at 1, with a size for each of the three
// positions.
info_builder two_inputs_one_parameter(std::int64_t nout, std::vector<I::code_value> returns) {
  return matlab(2, nout, {dint("0"), dint("2")}, {dint("1")}, {dexpr("[1,1]"), dexpr("[2,2]"), dexpr("[3,1]")},
                std::move(returns));
}

std::string script_of(const lines& dumped) {
  const std::string& params = dumped.at(1);
  const std::size_t at = params.find(" block_function_script=code ");
  return at == std::string::npos ? "<none>" : params.substr(at + 28);
}

// Arguments are passed in position order (u1, p1, u2). "in" takes the sizes at the input positions
// 0 and 2, giving [1,1] and [3,1]. The outputs list starts with a dummy [1,1], so results are
// numbered from y2.
TEST_F(GenrScicosPlaceholdersFunctions, MatlabFunctionCallsTheUserFunction) {
  const lines got = run(Genr_scicos_matlab_function::genr,
                        two_inputs_one_parameter(3, {dexpr("[1,1]"), dexpr("[2,1]")}));
  // Exactly two lines: the block and its params, with no super block.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], "block h scifunc_block5");
  const std::string script =
      "function blk = sciblk(blk, flag)\n"
      "  <script>\n"
      "  u1 = blk.inptr(1);\n"
      "u2 = blk.inptr(2);\n"
      "\n"
      "  p1 = blk.opar(1);\n"
      "\n"
      "  if flag == 1\n"
      "    [y2,y3]=f(u1, p1, u2)\n"
      "    blk.outptr(2) = y2;\n"
      "blk.outptr(3) = y3;\n"
      "\n"
      "  end\n"
      "end";
  EXPECT_EQ(got[1],
            "params h: junction_name=expr sciblk impli=expr n in=expr scicos_get_in_indices([1,1], [3,1]) "
            "it=expr [1;1] out=expr scicos_get_out_indices([1,1],[1,1],[2,1]) ot=expr [1;1;1] ci=expr [] "
            "co=expr [] xx=expr [] z=expr [] oz=expr list() rpar=expr [] ipar=expr [] opar=expr list() "
            "nmode=int 0 nzcr=int 0 auto0=expr [] depu=expr y dept=expr n block_function_script=code " +
                script);
  EXPECT_EQ(err, "");
}

TEST_F(GenrScicosPlaceholdersFunctions, MatlabFunctionShapes) {
  // Without return values: no result list, no output line, one dummy output.
  const lines single = run(Genr_scicos_matlab_function::genr, two_inputs_one_parameter(1, {}));
  // With no return sizes, "out" holds only the dummy [1,1], and "ot" has a single entry because
  // the block has one output.
  EXPECT_NE(single.at(1).find(" out=expr scicos_get_out_indices([1,1]) ot=expr [1] "), std::string::npos);
  EXPECT_EQ(script_of(single),
            "function blk = sciblk(blk, flag)\n  <script>\n  u1 = blk.inptr(1);\nu2 = blk.inptr(2);\n\n"
            "  p1 = blk.opar(1);\n\n  if flag == 1\n    f(u1, p1, u2)\n    \n  end\nend");

  // Neither inputs nor parameters: "f()" and empty type vectors.
  const lines bare = run(Genr_scicos_matlab_function::genr, matlab(0, 2, {}, {}, {}, {dexpr("[1,1]")}));
  EXPECT_NE(bare.at(1).find(" in=expr scicos_get_in_indices() it=expr [] out=expr "
                            "scicos_get_out_indices([1,1],[1,1]) ot=expr [1;1] "),
            std::string::npos);
  EXPECT_EQ(script_of(bare),
            "function blk = sciblk(blk, flag)\n  <script>\n  \n  \n  if flag == 1\n    [y2]=f()\n"
            "    blk.outptr(2) = y2;\n\n  end\nend");

  // A multi-line script is indented on its first line only.
  info_builder multi = matlab(0, 1, {}, {}, {}, {});
  // Only the first script line gets the two-space indent; later lines keep their own.
  multi.arg("matlab_function_script", dcode("function f()\n  disp(1);\nend"));
  EXPECT_EQ(script_of(run(Genr_scicos_matlab_function::genr, multi)),
            "function blk = sciblk(blk, flag)\n  function f()\n  disp(1);\nend\n  \n  \n  if flag == 1\n    f()\n"
            "    \n  end\nend");
}

TEST_F(GenrScicosPlaceholdersFunctions, MatlabFunctionParametersAndName) {
  info_builder with = two_inputs_one_parameter(1, {});
  // The Parameters text goes inside list(...) as opar.
  with.arg("Parameters", dstring("a, b"));
  EXPECT_NE(run(Genr_scicos_matlab_function::genr, with).at(1).find(" opar=expr list(a, b) "), std::string::npos);
  EXPECT_EQ(err, "");

  // The rename pass gives the name as an identifier: its reading is announced.
  info_builder ident_name = two_inputs_one_parameter(1, {});
  // An identifier name is read as a string, and the coercion is logged as a warning.
  ident_name.arg("matlab_function_name", dident("g"));
  EXPECT_NE(script_of(run(Genr_scicos_matlab_function::genr, ident_name)).find("\n    g(u1, p1, u2)\n"),
            std::string::npos);
  EXPECT_EQ(err, "quillon warning:\n  during block translation,\n    Implicit coercion of ident ``g'' to a string for "
                 "ident \"matlab_function_name\"\n");
}

TEST_F(GenrScicosPlaceholdersFunctions, MatlabFunctionMissingParameterIsTheFirstOne) {
  const std::vector<const char*> names{"matlab_function_name",    "matlab_function_script", "block_input_offsets",
                                       "block_parameter_offsets", "block_argument_sizes",   "block_return_sizes"};
  // Each round gives only the parameters before the k-th, so the error names the k-th. This shows
  // the six are read in this order.
  for (std::size_t k = 0; k < names.size(); ++k) {
    info_builder b("M", F::matlab_function_block_type);
    b.ports(0, 1);
    // Only the parameters before the k-th.
    const std::vector<I::code_value> values{dstring("f"), dcode(""), dvector({}), dvector({}), dvector({}), dvector({})};
    for (std::size_t j = 0; j < k; ++j) b.arg(names[j], values[j]);
    EXPECT_EQ(error_of([&] { run(Genr_scicos_matlab_function::genr, b); }),
              identity("M, with type Matlab_Function, quillon/genr_block/scicos/genr_matlab_function") +
                  "block must have argument " + names[k]);
  }
}

TEST_F(GenrScicosPlaceholdersFunctions, MatlabFunctionValuesOfTheWrongKind) {
  struct kind_case {
    const char* name;
    I::code_value value;
    std::string error;
  };
  // The value as the deep printer writes it; the second line starts the inner box at column 0.
  const std::vector<kind_case> cases{
      {"matlab_function_script", dstring("y = 1"),
       "identifier ``matlab_function_script'' is bound to ``Mdl_basics_deep_ast.Deep_string \"y = 1\"''\nwhich is "
       "not of type ``code''"},
      {"block_input_offsets", dstring("[0]"),
       "identifier ``block_input_offsets'' is bound to ``Mdl_basics_deep_ast.Deep_string \"[0]\"''\nwhich is not "
       "of type ``vector''"},
      {"block_argument_sizes", dexpr("[1,1]"),
       "identifier ``block_argument_sizes'' is bound to ``Mdl_basics_deep_ast.Deep_expression (Ast_types.Mdl_text "
       "\"[1,1]\")''\nwhich is not of type ``vector''"},
      {"block_return_sizes", dvector({dstring("[1,1]")}),
       "identifier ``block_return_sizes'' is bound to ``Mdl_basics_deep_ast.Deep_string \"[1,1]\"''\nwhich is not "
       "of type ``expression''"}};
  for (const auto& c : cases) {
    // A valid block, then one parameter rebound; the expected error shows the later value is the
    // one read.
    info_builder b = matlab(1, 1, {dint("0")}, {}, {dexpr("[1,1]")}, {});
    b.arg(c.name, c.value);
    EXPECT_EQ(error_of([&] { run(Genr_scicos_matlab_function::genr, b); }), "during block translation,\n    " + c.error)
        << c.name;
  }
}

// Each layout below is refused for its offsets before any output is built.
TEST_F(GenrScicosPlaceholdersFunctions, MatlabFunctionInconsistentOffsets) {
  struct offsets_case {
    const char* what;
    std::vector<I::code_value> inputs;
    std::vector<I::code_value> parameters;
    std::vector<I::code_value> sizes;
  };
  const std::vector<I::code_value> two_sizes{dexpr("[1,1]"), dexpr("[2,1]")};
  const std::vector<offsets_case> cases{
      {"a position named twice", {dint("0"), dint("0")}, {}, two_sizes},
      {"an input and a parameter at one position", {dint("1")}, {dint("1")}, two_sizes},
      {"a position beyond the arguments", {dint("0"), dint("2")}, {}, {dexpr("a"), dexpr("b"), dexpr("c")}},
      {"a negative position", {dint("-1")}, {dint("0")}, two_sizes},
      {"an input beyond the sizes", {dint("1")}, {dint("0")}, {dexpr("[1,1]")}}};
  for (const auto& c : cases) {
    EXPECT_EQ(error_of([&] {
                run(Genr_scicos_matlab_function::genr, matlab(1, 1, c.inputs, c.parameters, c.sizes, {}));
              }),
              identity("M, with type Matlab_Function, quillon/genr_block/scicos/genr_matlab_function") +
                  "inconsistent argument offsets in MATLAB Function block")
        << c.what;
  }
  // A parameter position needs no size: only the inputs' sizes are read.
  const lines fewer_sizes =
      run(Genr_scicos_matlab_function::genr, matlab(1, 1, {dint("0")}, {dint("1")}, {dexpr("[4,1]")}, {}));
  EXPECT_NE(fewer_sizes.at(1).find(" in=expr scicos_get_in_indices([4,1]) "), std::string::npos);
}

// 100000 inputs plus 1 output exceed the bound by one.
TEST_F(GenrScicosPlaceholdersFunctions, MatlabFunctionPortBound) {
  EXPECT_EQ(error_of([&] {
              run(Genr_scicos_matlab_function::genr, matlab(100000, 1, {dint("0")}, {}, {dexpr("[1,1]")}, {}));
            }),
            "Translation: block M, with type Matlab_Function, quillon/genr_block/scicos/genr_matlab_function has "
            "100001 ports, more than 100000");
}

// it_or_ot_expression(n) gives a column of n ones, with "[]" for zero. Output sizes get the dummy
// [1,1] in front. Input sizes are picked by offset: offsets {2, 0} give c, then a.
TEST_F(GenrScicosPlaceholdersFunctions, MatlabFunctionHelpers) {
  EXPECT_EQ(Genr_scicos_matlab_function::it_or_ot_expression(0), "[]");
  EXPECT_EQ(Genr_scicos_matlab_function::it_or_ot_expression(1), "[1]");
  EXPECT_EQ(Genr_scicos_matlab_function::it_or_ot_expression(3), "[1;1;1]");
  EXPECT_EQ(Genr_scicos_matlab_function::rewrite_output_sizes({}), "scicos_get_out_indices([1,1])");
  EXPECT_EQ(Genr_scicos_matlab_function::rewrite_output_sizes({"[2,1]", "n"}), "scicos_get_out_indices([1,1],[2,1],n)");
  EXPECT_EQ(Genr_scicos_matlab_function::rewrite_input_sizes({2, 0}, {"a", "b", "c"}), "scicos_get_in_indices(c, a)");
}

}  // namespace
}  // namespace quillon::test::placeholders_functions
