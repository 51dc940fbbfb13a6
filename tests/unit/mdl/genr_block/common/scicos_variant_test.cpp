// The traditional Scicos description: target block types, operator and data-type codes, port
// bodies and the auxiliary blocks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "genr_harness.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/genr_block/common/scicos_variant.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::test {
namespace {

using B = Mdl_block_types::block_type;
using Unatural_types::to_natural;

class ScicosVariant : public GenrTest {
 protected:
  // The target block type, or the message of the error.
  std::string type_for(const BE::explicit_block_type& t) const {
    std::string r;
    const std::string e = error_of([&] { r = v.scicos_block_type_for(t).block_type; });
    return e == "<no error>" ? r : "error: " + e;
  }
  std::string reference_type_for(const std::string& name, const std::string& path) const {
    return type_for(BE::Explicit_block_reference_type{Mdl_deep_basics::deep_block_reference_type_of_strings(name, path)});
  }
  static std::string during(const std::string& message) { return "error: during block translation,\n    " + message; }

  static I::scicos_block_parameter_binding parameter(const char* name, DB::deep_value value) {
    return {Ident::Ident{name}, I::Parameter_value{std::move(value)}};
  }
  // Instantiation, geometry, the parameters if any, then Add_block: an auxiliary block.
  static std::vector<I::instruction> auxiliary(const char* diagram, const char* block, const char* type,
                                               const char* name, const char* tag, std::int64_t nin,
                                               std::int64_t nout, double x, double y,
                                               std::vector<I::scicos_block_parameter_binding> parameters) {
    const I::Hbi b{block};
    std::vector<I::instruction> r{I::Instantiate_block{b, I::Sbt{type}}, I::Set_block_nin{b, nin},
                                  I::Set_block_nout{b, nout}, I::Set_block_flip{b, false},
                                  I::Set_block_origin{b, I::scicos_point{x, y}}};
    if (!parameters.empty())
      r.push_back(I::Set_block_parameters{
          b, {parameters.front(), std::vector<I::scicos_block_parameter_binding>(parameters.begin() + 1, parameters.end())}});
    r.push_back(I::Add_block{I::Hdi{diagram}, I::Hbti{tag}, b, Ast_types::Mdl_name{name}});
    return r;
  }

  Scicos_variant::variant v;
};

TEST_F(ScicosVariant, EveryRegularBlockType) {
  const std::map<std::string, std::string> targets{
      {"Abs", "ABS_VALUEi"}, {"Backlash", "BACKLASH"}, {"Bias", "SUMMATION"}, {"BusCreator", "MUX"},
      {"Clock", "TIME_f"}, {"ComplexToMagnitudeAngle", "MATMAGPHI"}, {"ComplexToRealImag", "MATZREIM"},
      {"Constant", "CONST_m"}, {"DataTypeConversion", "CONVERT"}, {"Delay", "DELAY_f"}, {"Demux", "DEMUX"},
      {"Derivative", "DERIV"}, {"DigitalClock", "TIME_f"}, {"DiscreteFilter", "DLR"},
      {"DiscretePulseGenerator", "PULSE_SD"}, {"DiscreteStateSpace", "DLSS"}, {"DiscreteTransferFcn", "DLR"},
      {"DiscreteZeroPole", "DLR"}, {"Display", "AFFICH_m"}, {"DotProduct", "MATMUL"},
      {"ElementaryMath", "TrigFun"}, {"Fcn", "EXPRESSION"}, {"From", "FROM"}, {"FromWorkspace", "FROMWS_c"},
      {"Gain", "GAINBLK"}, {"Goto", "GOTO"}, {"GotoTagVisibility", "GotoTagVisibility"}, {"Ground", "Ground_g"},
      {"Inport", "IN_f"}, {"Integrator", "INTEGRAL_m"}, {"Logic", "LOGICAL_OP"}, {"Lookup", "LOOKUP_c"},
      {"Lookup2D", "LOOKUP2D"}, {"MagnitudeAngleToComplex", "MATMAGPHI"}, {"Math", "EXPBLK_m"},
      {"Merge", "NRMSOM_f"}, {"MinMax", "MAXMIN"}, {"MultiPortSwitch", "M_SWITCH"}, {"Mux", "MUX"},
      {"Outport", "OUT_f"}, {"PMIOPort", "INIMPL_f"}, {"Product", "PRODUCT"}, {"Quantizer", "QUANT_f"},
      {"RandomNumber", "RAND_m"}, {"RateLimiter", "RATELIMITER"}, {"RealImagToComplex", "MATZREIM"},
      {"RelationalOperator", "RELATIONALOP"}, {"Relay", "HYSTHERESIS"}, {"Saturate", "SATURATION"},
      {"Scope", "CSCOPE"}, {"Selector", "EXTRACTOR"}, {"SignalGenerator", "GENSIN_f"}, {"Signum", "SIGNUM"},
      {"Sin", "GENSIN_f"}, {"Step", "STEP_FUNC"}, {"Stop", "END_c"}, {"Sum", "SUMMATION"},
      {"Switch", "SWITCH2_s"}, {"Terminator", "MUX"}, {"TimeScope", "CSCOPE"}, {"ToWorkspace", "TOWS_c"},
      {"TransferFcn", "CLR"}, {"TransportDelay", "TIME_DELAY"}, {"TriggerPort", "CLKINV_f"},
      {"Trigonometry", "TrigFun"}, {"UniformRandomNumber", "RAND_m"}, {"UnitDelay", "DOLLAR_m"},
      {"ZeroOrderHold", "SAMPHOLD_m"}, {"ZeroPole", "CLR"}};
  ASSERT_EQ(targets.size(), 69u);
  const std::set<std::string> compiler_bugs{"SubSystem", "InportShadow", "StateSpace"};
  int without_counterpart = 0;
  for (int i = 0; i < Mdl_block_types::block_type_count; ++i) {
    const auto t = static_cast<B>(i);
    const std::string name = Mdl_block_types_tables::string_of_block_type(t);
    std::string expected;
    if (targets.count(name) != 0) {
      expected = targets.at(name);
    } else if (compiler_bugs.count(name) != 0) {
      expected = during("Fatal quillon bug: code for block " + name +
                        " should have been generated by\nthe compiler, but block " + name +
                        " was erroneously proposed to translation.");
    } else if (name == "ActionPort") {
      expected = "error: Unexpected ActionPort encountered, please report.";
    } else {
      ++without_counterpart;
      expected = during("Mdl block " + name + " has no Scicos counterpart yet");
    }
    EXPECT_EQ(type_for(BE::Explicit_block_regular_type{t}), expected) << name;
  }
  EXPECT_EQ(without_counterpart, 69);
  EXPECT_EQ(type_for(BE::Explicit_block_regular_type{B::M_S_Function}),
            during("Mdl block M-S-Function has no Scicos counterpart yet"));
}

TEST_F(ScicosVariant, SyntheticKeys) {
  namespace F = Mdl_fake_block_types;
  const std::vector<std::pair<BE::explicit_block_type, std::string>> cases{
      {F::split_block_type, "SPLIT_f"},
      {F::csplit_block_type, "IMPSPLIT_f"},
      {F::atomic_port_block_type, "CLKINV_f"},
      {F::atomic_event_generator_block_type, "CLKINV_f"},
      {F::if_action_event_generator_block_type, "IFTHEL_f"},
      {F::enable_event_generator_block_type, "IFTHEL_f"},
      {F::trigger_rising_event_generator_block_type, "NEGTOPOS_f"},
      {F::trigger_falling_event_generator_block_type, "POSTONEG_f"},
      {F::trigger_either_event_generator_block_type, "ZCROSS_f"},
      {F::trigger_function_call_event_generator_block_type, "Extract_Activation"},
      {F::trigger_and_enable_function_call_event_generator_block_type, "Extract_Activation"},
      {F::matlab_function_block_type, "scifunc_block5"},
      {F::trigger_and_enable_rising_event_generator_block_type,
       during("Mdl block reference Trigger and Enable rising, with block path "
              "quillon/src/mdl/genr_block/scicos/genr_trigger\nhas no Scicos counterpart yet")},
      {F::not_yet_translated_block_type,
       during("Mdl block reference Not Yet Translated Block, with block path "
              "quillon/src/mdl/genr_block/scicos/genr_not_yet_translated\nhas no Scicos counterpart yet")},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(type_for(key), expected) << Genr_block::string_of_key(key);
}

// Model paths reach the lookup without carriage returns; a line feed is part of the path.
TEST_F(ScicosVariant, LibraryKeysByNameAndPath) {
  EXPECT_EQ(reference_type_for("Algebraic Constraint", "simulink/Math\r\nOperations/Algebraic Constraint"),
            "CONSTRAINT_c");
  EXPECT_EQ(reference_type_for("Algebraic Constraint", "simulink/Math\n\nOperations/Algebraic Constraint"),
            during("Mdl block reference Algebraic Constraint, with block path simulink/Math\n\nOperations/Algebraic "
                   "Constraint\nhas no Scicos counterpart yet"));
  EXPECT_EQ(reference_type_for("Manual Switch", "simulink/Signal\nRouting/Manual Switch"), "TKSWITCH");
  EXPECT_EQ(reference_type_for("Manual Switch", "simulink3/Nonlinear/Manual Switch"), "TKSWITCH");
  EXPECT_EQ(reference_type_for("Manual Switch", "simulink/Manual Switch"),
            during("Mdl block reference Manual Switch, with block path simulink/Manual Switch\nhas no Scicos "
                   "counterpart yet"));
  EXPECT_EQ(reference_type_for("Compare To Zero", "simulink/Logic and Bit\nOperations/Compare\nTo Zero"),
            "RELATIONALOP");
  EXPECT_EQ(reference_type_for("Checks_DGap", "simulink/Model\nVerification/Check \nDynamic Gap"), "Checks_DGap");
  EXPECT_EQ(reference_type_for("XY scope.", "simulink/Sinks/XY Graph"), "CSCOPXY");
}

TEST_F(ScicosVariant, DataTypeAndSaturationCodes) {
  using T = Scicos_variant::simulink_out_data_type;
  const std::vector<std::pair<T, const char*>> codes{
      {T::Out_double, "1"}, {T::Out_int8, "5"},   {T::Out_uint8, "8"},   {T::Out_int16, "4"},  {T::Out_uint16, "7"},
      {T::Out_int32, "3"},  {T::Out_uint32, "6"}, {T::Out_boolean, "9"}, {T::Out_inherit, "-1"}};
  for (const auto& [t, code] : codes) EXPECT_EQ(v.code_out_simulink_out_data_type(t), DB::deep_value(DB::Deep_int{code}));
  EXPECT_EQ(err, "");
  EXPECT_EQ(v.code_out_simulink_out_data_type(T::Out_single), DB::deep_value(DB::Deep_int{"1"}));
  EXPECT_EQ(err,
            "quillon warning:\n"
            "  during block translation,\n"
            "    out data type single is not supported, double is used instead.\n");
  err.clear();
  Configuration::set_no_warnings();
  EXPECT_EQ(v.code_out_simulink_out_data_type(T::Out_single), DB::deep_value(DB::Deep_int{"1"}));
  EXPECT_EQ(err, "");
  using S = Scicos_variant::simulink_saturation;
  EXPECT_EQ(v.code_out_saturation(S::Saturation_on), DB::deep_value(DB::Deep_int{"1"}));
  EXPECT_EQ(v.code_out_saturation(S::Saturation_off), DB::deep_value(DB::Deep_int{"0"}));
}

TEST_F(ScicosVariant, ComparisonOperators) {
  const std::vector<std::pair<const char*, const char*>> codes{{"==", "0"}, {"~=", "1"}, {"<", "2"},
                                                               {"<=", "3"}, {">", "4"}, {">=", "5"}};
  for (const auto& [op, code] : codes)
    EXPECT_EQ(v.get_relop_value(info_builder("r", regular(B::RelationalOperator)).arg("Operator", dstring(op)),
                                id("Operator")),
              dint(code))
        << op;
  const auto error = [&](const info_builder& info) {
    return error_of([&] { v.get_relop_value(info, id("Operator")); });
  };
  EXPECT_EQ(error(info_builder("r", regular(B::RelationalOperator)).arg("Operator", dstring("!="))),
            "during block translation,\n"
            "    \"block r, with type RelationalOperator\",\n"
            "    unknown comparison operator ``!=''");
  EXPECT_EQ(error(info_builder("r", regular(B::RelationalOperator))),
            "during block translation,\n"
            "    \"block r, with type RelationalOperator\",\n"
            "    block must have argument Operator");
  EXPECT_EQ(err, "");
}

TEST_F(ScicosVariant, PortBodies) {
  const I::Hbi b{"b"};
  const I::scicos_size size{15.0, 10.0};
  const std::vector<I::instruction> in{
      I::Instantiate_block{b, I::Sbt{"IN_f"}},
      I::Set_block_parameters{
          b, {parameter("prt", DB::Deep_int{"2"}), {parameter("otsz", DB::Deep_int{"-1"}), parameter("ot", DB::Deep_int{"-1"})}}},
      I::Set_block_size{b, size}};
  EXPECT_EQ(v.in_port_body(b, {to_natural(2)}), in);
  const auto only_prt = [&](const char* type) {
    return std::vector<I::instruction>{I::Instantiate_block{b, I::Sbt{type}},
                                       I::Set_block_parameters{b, {parameter("prt", DB::Deep_int{"3"}), {}}},
                                       I::Set_block_size{b, size}};
  };
  const Ast_types::mdl_port_number p3{to_natural(3)};
  EXPECT_EQ(v.out_port_body(b, p3), only_prt("OUT_f"));
  EXPECT_EQ(v.implicit_in_port_body(b, p3), only_prt("INIMPL_f"));
  EXPECT_EQ(v.implicit_out_port_body(b, p3), only_prt("OUTIMPL_f"));
  EXPECT_EQ(v.in_port_event_body(b, p3), only_prt("CLKINV_f"));
  EXPECT_EQ(v.out_port_event_body(b, p3), only_prt("CLKOUTV_f"));
}

// Parameters come after the origin; a block without parameters sets none; the external
// activation is ignored.
TEST_F(ScicosVariant, AuxiliaryBlocks) {
  const I::Hdi d{"d"};
  const I::Hbi b{"b"};
  const DB::deep_value ignored = DB::Deep_string{"ignored"};
  EXPECT_EQ(v.time_f(d, b, "time", ignored, {to_natural(2), to_natural(1)}),
            auxiliary("d", "b", "TIME_f", "time", "block_tag", 0, 1, 200.0, 100.0, {}));
  EXPECT_EQ(v.samphold(d, b, "hold", DB::Deep_int{"-1"}, ignored, {to_natural(0), to_natural(0)}),
            auxiliary("d", "b", "SAMPHOLD_m", "hold", "block_tag0", 1, 1, 0.0, 0.0, {parameter("it", DB::Deep_int{"-1"})}));
  EXPECT_EQ(v.relational_op(d, b, "relop", DB::Deep_int{"2"}, DB::Deep_int{"1"}, DB::Deep_int{"5"}, ignored,
                            {to_natural(1), to_natural(0)}),
            auxiliary("d", "b", "RELATIONALOP", "relop", "block_tag1", 2, 1, 100.0, 0.0,
                      {parameter("rule", DB::Deep_int{"2"}), parameter("zcr", DB::Deep_int{"1"}),
                       parameter("Datatype", DB::Deep_int{"5"})}));
  EXPECT_EQ(error_of([&] { v.time_f(d, b, "time", ignored, {to_natural(0), to_natural(0)}); }),
            "block tag table: attempt to store \"time\" twice");
}

TEST_F(ScicosVariant, SampholdsStandInColumnOneFirstLowest) {
  const DB::deep_value it = DB::Deep_int{"-1"};
  const auto [names, code] = v.sampholds(I::Hdi{"d"}, I::Hbi{"b"}, it, it, to_natural(3));
  EXPECT_EQ(names, (std::vector<std::string>{"samphold1", "samphold2", "samphold3"}));
  std::vector<I::instruction> expected;
  const std::vector<std::tuple<const char*, const char*, double>> blocks{
      {"samphold1", "block_tag", 200.0}, {"samphold2", "block_tag0", 100.0}, {"samphold3", "block_tag1", 0.0}};
  for (const auto& [name, tag, y] : blocks)
    for (auto& i : auxiliary("d", "b", "SAMPHOLD_m", name, tag, 1, 1, 100.0, y, {parameter("it", it)}))
      expected.push_back(i);
  EXPECT_EQ(Concat_list::list_of_clist(code), expected);

  const auto [no_names, no_code] = v.sampholds(I::Hdi{"d"}, I::Hbi{"b"}, it, it, to_natural(0));
  EXPECT_TRUE(no_names.empty());
  EXPECT_EQ(no_code, Concat_list::list<I::instruction>({}));
}

TEST_F(ScicosVariant, ConvertInTheInnerDiagram) {
  using S = Scicos_variant::simulink_saturation;
  const auto convert = [&](const char* name, S s, const char* tag, const char* np) {
    EXPECT_EQ(v.convert(name, DB::Deep_int{"3"}, s, {to_natural(1), to_natural(2)}),
              auxiliary("scsm0", "blk0", "CONVERT", name, tag, 1, 1, 100.0, 200.0,
                        {parameter("it", DB::Deep_int{"-1"}), parameter("ot", DB::Deep_int{"3"}),
                         parameter("np", DB::Deep_int{np})}));
  };
  convert("on", S::Saturation_on, "block_tag", "1");
  convert("off", S::Saturation_off, "block_tag0", "0");
}

}  // namespace
}  // namespace quillon::test
