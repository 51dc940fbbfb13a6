// Target parameters and their evaluation, target-block instantiation, the registered
// table-driven and conditional translators, and the toolkits built at start-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "genr_harness.hpp"
#include "mdl/genr_block/common/genr_toolkits.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/common/scicos_pro_variant.hpp"
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/genr_block/common/scicos_variant.hpp"

namespace quillon::test::make_genr_utilities_parameters_test {
namespace {

namespace MG = Make_genr_utilities;
namespace GC = Genr_utilities_common;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using B = Mdl_block_types::block_type;

// Every block below that is built from this key gets the type name Gain. That is why warnings and
// errors for block "b" begin with the identity text defined two lines down.
const BE::explicit_block_type gain = regular(B::Gain);
// The handle that every translator call is given, so every expected instruction below names it.
const I::Hbi h{"blk"};
// How messages name a block: its name and its type, each quoted. It only matches blocks built as
// info_builder("b", gain).
const std::string identity = "\"block b, with type Gain\",\n    ";
// Each error raised while a block is translated starts with this context line and then the block's
// identity. Warnings carry only the identity part.
const std::string during = "during block translation,\n    " + identity;

// Nested specs such as With_default and Apply hold their operands boxed, so each operand written
// inline goes through here.
Box<MG::block_value_spec> box(MG::block_value_spec s) { return Box<MG::block_value_spec>(std::move(s)); }
// A spec that reads one Simulink argument by name. In the cases below, a block without that
// argument fails with "block must have argument NAME".
MG::block_value_spec arg(const char* name) { return MG::Simulink_arg{id(name)}; }
// A named target parameter whose value comes from evaluating the spec against the block.
MG::parameter_spec parameter(const char* name, MG::block_value_spec s) { return MG::Parameter_spec{id(name), std::move(s)}; }
// The form in which a plain-valued parameter appears inside an expected Set_block_parameters
// instruction.
I::scicos_block_parameter_binding value_binding(const char* name, I::code_value v) {
  return {id(name), I::Parameter_value{std::move(v)}};
}
// If the code is not a list, the EXPECT records a failure but the flattening still runs. The
// failure of the calling assertion is then reported as well.
std::vector<I::instruction> listed(const I::code& c) {
  EXPECT_TRUE(c.is_list());
  return Concat_list::list_of_clist(c);
}
// The text of a string value, for functions and choosers that build from their operands.
std::string text(const I::code_value& v) { return std::get<DB::Deep_string>(v).text; }

// Each test gets a fresh harness and started toolkits. The last test resets them to show what
// start-up guards against.
class TargetParameters : public GenrTest {
 protected:
  void SetUp() override {
    // The harness is set up before start-up, so the toolkits are built inside a freshly set-up
    // harness for every test.
    GenrTest::SetUp();
    // Without start-up, tk() fails with "the toolkit is used before start-up", as
    // UsingAToolkitBeforeStartUpFails shows.
    Genr_toolkits::start_up();
  }
  // The traditional toolkit, for system 0. Its registrations queue on initializer list 0, and its
  // data-type codes are integers.
  static const MG::toolkit& tk() { return Genr_utilities_scicos::get(); }

  // The value, or "error: " and the message.
  struct outcome {
    // Left empty when the evaluation throws, so a failed case compares equal only when no value
    // was produced.
    std::optional<I::code_value> value;
    // Whatever error_of reports for the evaluation: "<no error>" when it returns, otherwise the
    // message.
    std::string error;
    bool operator==(const outcome&) const = default;
  };
  static outcome evaluate(const Genr_block_types::genr_info& info, const MG::block_value_spec& s) {
    outcome r;
    // The toolkit first binds the block, and the function it returns evaluates the spec. The value
    // is assigned only if that whole call returns.
    r.error = error_of([&] { r.value = tk().get_scicos_block_value(info)(s); });
    return r;
  }
  // A success has a value and the text error_of gives when nothing was thrown.
  static outcome ok(I::code_value v) { return {std::move(v), "<no error>"}; }
  // A failure has no value, and its message carries the translation-context prefix and the block
  // identity.
  static outcome failed(const std::string& message) { return {std::nullopt, during + message}; }

  // The code a registered translator gives once the registrations are replayed.
  static I::code translate(const BE::explicit_block_type& key, const Genr_block_types::genr_info& info) {
    // The translator is found by key. It exists only after Genr_block::run_initializers has
    // replayed that system's registrations.
    return Genr_block::find_translator(key)(h, info);
  }
};

// ---- Evaluation ---------------------------------------------------------------------------------

TEST_F(TargetParameters, EveryFormOnItsEdgeCases) {
  // One spec evaluated on one block, with the value or error it must give and the warnings it must
  // leave in err, in order.
  struct evaluation {
    const char* what;
    info_builder block;
    MG::block_value_spec spec;
    outcome expected;
    std::vector<std::string> warned;
  };
  // A block with no arguments, instance data or bindings. It makes each form fall back to its
  // default or fail.
  const info_builder bare("b", gain);
  // Returns its first operand whatever the second is, so a failure shows which operand was
  // evaluated before the other.
  const auto keep_first = [](const I::code_value& a, const I::code_value&) { return a; };
  // Joins the three texts, so "a", "b" and "c" give "abc" only if each operand reaches its own
  // position.
  const auto all3 = [](const I::code_value& a, const I::code_value& b, const I::code_value& c) {
    return dstring(text(a) + text(b) + text(c));
  };
  // Raises Not_found, which With_default turns into its default. A missing argument does not get
  // this treatment, as the case before shows.
  const auto not_found = [](const I::code_value&) -> I::code_value { throw Not_found(); };
  // The Simulink_args rows pin the lookup order. An argument or instance data under any listed
  // name wins over every binding. Without one, the binding under the first listed name wins, so
  // the list {Value, Gain} gives "v", not "g". An empty name list leaves nothing between "none of"
  // and "arguments".
  const std::vector<evaluation> cases = {
      {"sample time", info_builder("b", gain).arg("SampleTime", dstring("0.1")), MG::Block_sample_time{},
       ok(dfloat("0.1")), {}},
      {"absent out data type is the inherit code", bare, MG::Block_out_data_type{}, ok(tk().code_inherit_data_type()),
       {identity + "OutDataTypeStr was not found in the Simulink block arguments,\n    using default (\"Inherit\" mode)"}},
      {"absent zero crossing", bare, MG::Block_zero_crossing{}, ok(dint("0")),
       {identity + "ZeroCross was not found in the block arguments,\n    using default (no zero crossing)"}},
      {"absent saturation", bare, MG::Block_saturation{}, ok(dint("0")),
       {identity +
        "SaturateOnIntegerOverflow nor DoSatur was found in the block arguments,\n    using default (no saturation)"}},
      {"saturation on", info_builder("b", gain).arg("DoSatur", dbool(true)), MG::Block_saturation{}, ok(dint("1")), {}},
      {"fixed saturation reads nothing", bare, MG::Fixed_saturation{GC::simulink_saturation::Saturation_on},
       ok(dint("1")), {}},
      {"argument as expression", info_builder("b", gain).arg("Gain", dstring("2*K")), MG::Simulink_arg_expression{id("Gain")},
       ok(dexpr("2*K")), {}},
      {"absent expression", bare, MG::Simulink_arg_expression{id("Gain")}, failed("block must have argument Gain"), {}},
      {"instance data is an argument", info_builder("b", gain).instance("X", dint("4")), arg("X"), ok(dint("4")), {}},
      {"a binding is not an argument", info_builder("b", gain).binding("X", dint("4")), arg("X"),
       failed("block must have argument X"), {}},
      {"an argument wins over an earlier binding",
       info_builder("b", gain).arg("Gain", dstring("g")).binding("Value", dstring("v")),
       MG::Simulink_args{{id("Value"), id("Gain")}}, ok(dstring("g")), {}},
      {"instance data wins over a binding",
       info_builder("b", gain).instance("Gain", dstring("i")).binding("Value", dstring("v")),
       MG::Simulink_args{{id("Value"), id("Gain")}}, ok(dstring("i")), {}},
      {"the first binding when no argument",
       info_builder("b", gain).binding("Gain", dstring("g")).binding("Value", dstring("v")),
       MG::Simulink_args{{id("Value"), id("Gain")}}, ok(dstring("v")), {}},
      {"no name", bare, MG::Simulink_args{{}}, failed("none of  arguments where found in block."), {}},
      {"no name found", bare, MG::Simulink_args{{id("A"), id("B")}},
       failed("none of A, B arguments where found in block."), {}},
      {"a missing argument is no default", bare, MG::With_default{dint("0"), box(arg("A"))},
       failed("block must have argument A"), {}},
      {"Not_found from a function gives the default", bare,
       MG::With_default{dint("0"), box(MG::Apply{not_found, box(MG::Scicos_value{dint("1")})})}, ok(dint("0")), {}},
      {"a found value is no default", info_builder("b", gain).arg("A", dstring("a")),
       MG::With_default{dint("0"), box(arg("A"))}, ok(dstring("a")), {}},
      {"apply", info_builder("b", gain).arg("A", dstring("a")),
       MG::Apply{[](const I::code_value& v) { return dstring(text(v) + "!"); }, box(arg("A"))}, ok(dstring("a!")), {}},
      {"apply2 keeps its first operand", info_builder("b", gain).arg("A", dstring("a")).arg("B", dstring("b")),
       MG::Apply2{keep_first, box(arg("A")), box(arg("B"))}, ok(dstring("a")), {}},
      {"apply2 evaluates B first", bare, MG::Apply2{keep_first, box(arg("A")), box(arg("B"))},
       failed("block must have argument B"), {}},
      {"apply3 in operand order",
       info_builder("b", gain).arg("A", dstring("a")).arg("B", dstring("b")).arg("C", dstring("c")),
       MG::Apply3{all3, box(arg("A")), box(arg("B")), box(arg("C"))}, ok(dstring("abc")), {}},
      {"apply3 evaluates C first", bare, MG::Apply3{all3, box(arg("A")), box(arg("B")), box(arg("C"))},
       failed("block must have argument C"), {}},
      {"apply3 then B", info_builder("b", gain).arg("C", dstring("c")),
       MG::Apply3{all3, box(arg("A")), box(arg("B")), box(arg("C"))}, failed("block must have argument B"), {}},
      {"a value", bare, MG::Scicos_value{dcode("x")}, ok(dcode("x")), {}},
  };
  for (const evaluation& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so the warnings compared belong to this case alone.
    err.clear();
    // Compares the value and the error text together, so an unexpected value beside an error also
    // fails.
    EXPECT_EQ(evaluate(c.block, c.spec), c.expected);
    EXPECT_EQ(warnings(err), c.warned);
  }
  // The code the absent-out-data-type case expects: -1 as an integer for the traditional toolkit.
  EXPECT_EQ(tk().code_inherit_data_type(), dint("-1"));
}

TEST_F(TargetParameters, ExpressionsAreTracedInDebugModeOnly) {
  const info_builder b = info_builder("b", gain).arg("Gain", dstring("2*K"));
  // Outside debug mode the same evaluation writes nothing to err.
  evaluate(b, MG::Simulink_arg_expression{id("Gain")});
  EXPECT_EQ(err, "");
  Configuration::set_debug();
  // Only after debug mode is set does the evaluation trace the spec's form, the argument's name
  // and the expression it read.
  evaluate(b, MG::Simulink_arg_expression{id("Gain")});
  EXPECT_THAT(err, HasSubstr("get_block_value Simulink_arg_expression Gain "));
  EXPECT_THAT(err, HasSubstr("2*K"));
}

// ---- Parameter lists ----------------------------------------------------------------------------

TEST_F(TargetParameters, ParameterListsEvaluateTheirFirstEntryLast) {
  // Instructions passed as trailing are appended after any parameter setting.
  const I::instruction trailing = I::Set_block_nin{h, 3};
  const info_builder bare("b", gain);
  // With no specs there is no Set_block_parameters at all, only the trailing instructions.
  EXPECT_EQ(tk().add_set_block_parameters({}, {trailing}, h, bare), std::vector<I::instruction>{trailing});
  // Warnings come in evaluation order too.
  tk().add_set_block_parameters({parameter("z", MG::Block_zero_crossing{}), parameter("s", MG::Block_saturation{}),
                                 parameter("t", MG::Block_sample_time{})},
                                {}, h, bare);
  // The specs were listed z, s, t, but the warnings arrive s, t, z. The first entry is evaluated
  // last and the rest in list order.
  const std::vector<std::string> w = warnings(err);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_THAT(w[0], HasSubstr("DoSatur"));
  EXPECT_THAT(w[1], HasSubstr("SampleTime"));
  EXPECT_THAT(w[2], HasSubstr("ZeroCross"));

  struct list_case {
    info_builder block;
    std::string error;
  };
  // With neither argument present, the error names B, which is read first. With B present, it
  // names A.
  const MG::parameter_specs two{parameter("a", arg("A")), parameter("b", arg("B"))};
  for (const list_case& c : {list_case{bare, "B"}, list_case{info_builder("b", gain).arg("B", dint("2")), "A"}})
    EXPECT_EQ(error_of([&] { tk().add_set_block_parameters(two, {}, h, c.block); }),
              during + "block must have argument " + c.error);

  // A struct: further fields before the first, one field's values in list order.
  const MG::parameter_specs with_struct{
      MG::Parameter_struct_spec{id("s"), {{id("f1"), {arg("A"), arg("C")}}, {{id("f2"), {arg("B")}}}}}};
  // The struct's further field f2 (B) is read before f1, and f1 reads A before C. So each added
  // argument moves the error to the next name: B, then A, then C.
  for (const list_case& c : {list_case{bare, "B"}, list_case{info_builder("b", gain).arg("B", dint("2")), "A"},
                             list_case{info_builder("b", gain).arg("B", dint("2")).arg("A", dint("1")), "C"}})
    EXPECT_EQ(error_of([&] { tk().add_set_block_parameters(with_struct, {}, h, c.block); }),
              during + "block must have argument " + c.error);
  // Every argument the plain parameter and the struct need, so the list evaluates without error.
  const info_builder all = info_builder("b", gain).arg("A", dint("1")).arg("B", dint("2")).arg("C", dint("3"));
  // Fields keep their declared order, and f1 keeps its values in list order: 1 from A, then 3 from
  // C.
  const I::scicos_block_parameter_binding s{
      id("s"), I::Parameter_struct{{{id("f1"), {dint("1"), dint("3")}}, {{id("f2"), {dint("2")}}}}}};
  // One Set_block_parameters holds a first binding and then the rest, in spec order. The trailing
  // instruction comes after it.
  EXPECT_EQ(tk().add_set_block_parameters({parameter("p", MG::Scicos_value{dint("0")}), with_struct[0]}, {trailing},
                                          h, all),
            (std::vector<I::instruction>{I::Set_block_parameters{h, {value_binding("p", dint("0")), {s}}}, trailing}));
}

// ---- Instantiation ------------------------------------------------------------------------------

TEST_F(TargetParameters, InstantiationThenParametersThenTrailingInstructions) {
  // Gain is read as an expression, so "2*K" becomes an expression value, not a string.
  const info_builder b = info_builder("b", gain).arg("Gain", dstring("2*K"));
  const I::Sbt gainblk{"GAINBLK"};
  // The one parameter a Gain translation sets, taken from the Gain argument.
  const MG::parameter_specs gain_param{parameter("gain", MG::Simulink_arg_expression{id("Gain")})};
  const I::instruction parameters = I::Set_block_parameters{h, {value_binding("gain", dexpr("2*K")), {}}};
  const I::instruction nin = I::Set_block_nin{h, 3};
  struct instantiation {
    MG::parameter_specs params;
    std::vector<I::instruction> trailing;
    std::vector<I::instruction> expected;
  };
  // Instantiation always comes first. Parameters are set only when specs are given, and trailing
  // instructions always come last.
  const std::vector<instantiation> cases = {
      {{}, {}, {I::Instantiate_block{h, gainblk}}},
      {gain_param, {}, {I::Instantiate_block{h, gainblk}, parameters}},
      {gain_param, {nin}, {I::Instantiate_block{h, gainblk}, parameters, nin}},
      {{}, {nin}, {I::Instantiate_block{h, gainblk}, nin}},
  };
  // Both by-key forms look the target type GAINBLK up here, when the key is given, not when they
  // are later called.
  const MG::instantiation by_key = tk().genr_instructions_for(gain);
  const MG::code_instantiation code_by_key = tk().genr_code_for(gain);
  // The four entry points must agree: instructions directly, code that flattens to the same list,
  // and the by-key forms of each.
  for (const instantiation& c : cases) {
    EXPECT_EQ(tk().genr_instructions_for_scicos_block_type(gainblk, c.params, c.trailing, h, b), c.expected);
    EXPECT_EQ(listed(tk().genr_code_for_scicos_block_type(gainblk, c.params, c.trailing, h, b)), c.expected);
    EXPECT_EQ(by_key(c.params, c.trailing, h, b), c.expected);
    EXPECT_EQ(listed(code_by_key(c.params, c.trailing, h, b)), c.expected);
  }
  // The key's target type is looked up when the key is given.
  EXPECT_EQ(error_of([] { tk().genr_code_for(regular(B::ArithShift)); }),
            "during block translation,\n    Mdl block ArithShift has no Scicos counterpart yet");
}

// ---- Registration -------------------------------------------------------------------------------

TEST_F(TargetParameters, TableDrivenTranslationsLookTheirTypeUpAtEachTranslation) {
  // ArithShift has no counterpart in the traditional description, unlike Gain and Abs.
  const BE::explicit_block_type abs = regular(B::Abs), shift = regular(B::ArithShift);
  // A table-driven registration of a target type and its parameter specs, queued until the
  // initializers run.
  tk().add_scicos_translation(gain, {parameter("gain", MG::Simulink_arg_expression{id("Gain")})}, {});
  // An equivalent registers only the target type, so its translation is the instantiation alone.
  tk().add_scicos_equivalent(abs);
  // Accepted here; the missing counterpart is found before the missing argument.
  tk().add_scicos_translation(shift, {parameter("p", arg("Missing"))}, {});
  // System 0's queue. The traditional toolkit registers only there.
  const auto& queued = Genr_block::get_initializers(0);
  ASSERT_EQ(queued.size(), 3u);  // newest first
  EXPECT_EQ(queued[0].first, shift);
  EXPECT_EQ(queued[1].first, abs);
  EXPECT_EQ(queued[2].first, gain);
  // Replays the queued registrations. The translators used below exist only after this.
  Genr_block::run_initializers(0);

  // Gain gives GAINBLK, then its parameter as the expression "2".
  EXPECT_EQ(listed(translate(gain, info_builder("b", gain).arg("Gain", dstring("2")))),
            (std::vector<I::instruction>{I::Instantiate_block{h, I::Sbt{"GAINBLK"}},
                                         I::Set_block_parameters{h, {value_binding("gain", dexpr("2")), {}}}}));
  // Abs gives ABS_VALUEi with no parameter instruction.
  EXPECT_EQ(listed(translate(abs, info_builder("b", abs))),
            (std::vector<I::instruction>{I::Instantiate_block{h, I::Sbt{"ABS_VALUEi"}}}));
  // The lookup happens at translation, so the missing counterpart is reported here rather than at
  // registration.
  EXPECT_EQ(error_of([&] { translate(shift, info_builder("b", shift)); }),
            "during block translation,\n    Mdl block ArithShift has no Scicos counterpart yet");
  // No registration or translation above left a warning.
  EXPECT_EQ(err, "");
}

TEST_F(TargetParameters, ConditionalTranslationsTakeTheChosenTypeAndParameters) {
  // These keys only select the registered translator. The block passed in is still of type Gain,
  // which is why error messages name type Gain.
  const BE::explicit_block_type k1 = regular(B::Abs), k2 = regular(B::Bias), k3 = regular(B::Clock),
                                k4 = regular(B::Constant);
  const I::instruction trailing = I::Set_block_nin{h, 2};
  // A choice of target type spelled by the chooser's text, with no parameters.
  const auto chosen = [](const std::string& type) { return MG::choice{I::Sbt{type}, {}}; };
  // One operand: the chosen type is the text of A, and the trailing instruction follows the
  // instantiation.
  tk().add_scicos_conditional_translation(
      k1, [&](const I::code_value& v) { return chosen(text(v)); }, arg("A"), {trailing});
  // Two operands: the chosen type joins A and B.
  tk().add_scicos_conditional_translation2(
      k2, [&](const I::code_value& a, const I::code_value& b) { return chosen(text(a) + text(b)); },
      {arg("A"), arg("B")}, {});
  // Three operands: the choice also carries a parameter, which comes between the instantiation and
  // the trailing instruction.
  tk().add_scicos_conditional_translation3(
      k3,
      [&](const I::code_value& a, const I::code_value& b, const I::code_value& c) {
        return MG::choice{I::Sbt{text(a) + text(b) + text(c)}, {parameter("p", MG::Scicos_value{dint("1")})}};
      },
      {arg("A"), arg("B"), arg("C")}, {trailing});
  // A list of operands whose texts are joined in list order.
  tk().add_scicos_conditional_translation_list(
      k4,
      [&](const std::vector<I::code_value>& vs) {
        std::string t;
        for (const I::code_value& v : vs) t += text(v);
        return chosen(t);
      },
      {arg("A"), arg("B")}, {});
  // Without this replay, find_translator has no entry for the four keys.
  Genr_block::run_initializers(0);

  // The operands' values come from this block's arguments A, B and C.
  const info_builder abc = info_builder("b", gain).arg("A", dstring("a")).arg("B", dstring("b")).arg("C", dstring("c"));
  const I::instruction set_p = I::Set_block_parameters{h, {value_binding("p", dint("1")), {}}};
  // A is "a", so the instantiated type is "a".
  EXPECT_EQ(listed(translate(k1, abc)), (std::vector<I::instruction>{I::Instantiate_block{h, I::Sbt{"a"}}, trailing}));
  EXPECT_EQ(listed(translate(k2, abc)), (std::vector<I::instruction>{I::Instantiate_block{h, I::Sbt{"ab"}}}));
  EXPECT_EQ(listed(translate(k3, abc)),
            (std::vector<I::instruction>{I::Instantiate_block{h, I::Sbt{"abc"}}, set_p, trailing}));
  // The list chooser joins A and B, giving the same type as the two-operand form, "ab".
  EXPECT_EQ(listed(translate(k4, abc)), (std::vector<I::instruction>{I::Instantiate_block{h, I::Sbt{"ab"}}}));
  // Which operand is read first: the one a block without arguments reports.
  const info_builder bare("b", gain);
  // The first operand each form reads: the one-operand form reads A, the two-operand form B, the
  // three-operand form C, and the list form A.
  const std::vector<std::pair<BE::explicit_block_type, const char*>> first_read = {
      {k1, "A"}, {k2, "B"}, {k3, "C"}, {k4, "A"}};
  for (const auto& [k, name] : first_read) {
    // A named copy of the key, for the lambda below to capture.
    const BE::explicit_block_type key = k;
    EXPECT_EQ(error_of([&] { translate(key, bare); }), during + "block must have argument " + name);
  }
}

// ---- Assembly and start-up ----------------------------------------------------------------------

std::vector<std::string> recorded_types(int system) {
  // Selects the system whose recorded port and annotation types are read next.
  Genr_utils::init(system);
  return {Genr_utils::get_input_port_type().block_type, Genr_utils::get_output_port_type().block_type,
          Genr_utils::get_annotation_type().block_type};
}

TEST_F(TargetParameters, EachToolkitRecordsItsTypesOnceAndKeepsItsDescription) {
  // System 0 holds the traditional types recorded at start-up.
  EXPECT_THAT(recorded_types(0), ElementsAre("IN_f", "OUT_f", "TEXT_f"));
  // The toolkit keeps the very description object start-up made, not a copy.
  EXPECT_EQ(&tk().variant(), &Genr_toolkits::scicos_description());
  EXPECT_EQ(tk().code_inherit_data_type(), dint("-1"));
  EXPECT_EQ(tk().code_double_data_type(), dint("1"));

  // The second toolkit, for system 1, whose data-type and saturation codes are strings.
  const MG::toolkit& second = Genr_utilities_scicos_pro::get();
  EXPECT_THAT(recorded_types(1), ElementsAre("system/Ports/Input", "system/Ports/Output", "TEXT_f"));
  EXPECT_EQ(&second.variant(), &Genr_toolkits::kbr_description());
  EXPECT_EQ(second.code_inherit_data_type(), dstring("inherit"));
  EXPECT_EQ(second.code_double_data_type(), dstring("double"));
  // The same fixed-saturation spec gives integer 1 through the traditional toolkit…
  EXPECT_EQ(evaluate(info_builder("b", gain), MG::Fixed_saturation{GC::simulink_saturation::Saturation_on}),
            ok(dint("1")));
  // …and the string "Saturate" through the second one, so each toolkit evaluates with its own
  // description.
  EXPECT_EQ(second.get_scicos_block_value(info_builder("b", gain))(
                MG::Fixed_saturation{GC::simulink_saturation::Saturation_on}),
            dstring("Saturate"));

  // Its registrations go to its own system's list.
  second.add_scicos_equivalent(gain);
  // Registrations made through the second toolkit queue on system 1's list only.
  EXPECT_EQ(Genr_block::get_initializers(1).size(), 1u);
  // The traditional list stays empty, so this registration is kept apart from system 0's.
  EXPECT_TRUE(Genr_block::get_initializers(0).empty());

  // A second recording for a system is refused, and the types already recorded stay.
  EXPECT_THAT(error_of([] { MG::toolkit again(std::make_shared<const Scicos_variant::variant>()); }),
              HasSubstr("scicos input port type set twice"));
  // The same refusal for the kbr description, on system 1.
  EXPECT_THAT(error_of([] { MG::toolkit again(Scicos_pro_variant::make()); }),
              HasSubstr("scicos input port type set twice"));
  // The failed construction left system 1's recorded types as they were.
  EXPECT_THAT(recorded_types(1), ElementsAre("system/Ports/Input", "system/Ports/Output", "TEXT_f"));
}

TEST_F(TargetParameters, UsingAToolkitBeforeStartUpFails) {
  // Undoes start-up, so the toolkits and the kbr description are unset again.
  Genr_toolkits::reset();
  // These calls fail through failure_of, not error_of, each message naming the piece used too
  // early.
  EXPECT_EQ(failure_of([] { Genr_utilities_scicos::get(); }),
            "Genr_utilities_scicos: the toolkit is used before start-up");
  EXPECT_EQ(failure_of([] { Genr_utilities_scicos_pro::get(); }),
            "Genr_utilities_scicos_pro: the toolkit is used before start-up");
  EXPECT_EQ(failure_of([] { Genr_toolkits::kbr_description(); }),
            "Genr_toolkits: the kbr description is used before start-up");
}

}  // namespace
}  // namespace quillon::test::make_genr_utilities_parameters_test
