// The saturation, sign, selector, switch, repeating-table and stop generators: the bare and sampled
// forms, the reading order and its errors, the fallbacks to the placeholder, the registration list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../common/genr_harness.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/genr_block/scicos/genr_scicos_repeating_sequence_interpolated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_repeating_table.hpp"
#include "mdl/genr_block/scicos/genr_scicos_saturate.hpp"
#include "mdl/genr_block/scicos/genr_scicos_selector.hpp"
#include "mdl/genr_block/scicos/genr_scicos_signum.hpp"
#include "mdl/genr_block/scicos/genr_scicos_stop.hpp"
#include "mdl/genr_block/scicos/genr_scicos_switch.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::c {
namespace {

using Mdl_block_types::block_type;
using translator = std::function<I::code(const I::host_block_ident&, const Genr_block_types::genr_info&)>;

// Renders a parameter value as its kind followed by its text, for example "expr 0.5" or "int 1".
// Any other alternative prints as "other", so an unexpected kind still fails the comparison
// visibly instead of crashing.
std::string value_text(const I::code_value& v) {
  if (const auto* i = std::get_if<DB::Deep_int>(&v)) return "int " + i->text;
  if (const auto* e = std::get_if<DB::Deep_expression>(&v)) return "expr " + e->expression.text;
  if (const auto* s = std::get_if<DB::Deep_string>(&v)) return "string " + s->text;
  return "other";
}

// Each binding prints with a leading space as " name=kind text", which is why a dumped parameter
// line reads "params h: maxp=...". std::get throws if the bound value holds another alternative,
// so a binding of another kind ends the test with an exception.
std::string binding_text(const I::scicos_block_parameter_binding& b) {
  return " " + b.bound_ident.name + "=" + value_text(std::get<I::Parameter_value>(b.bound_value).value);
}

// Prints a port as tag id, a colon and the connector number, for example "block_tag1:1".
std::string port_text(const I::Hbti& tag, const I::directed_port& p) {
  return tag.id + ":" + std::to_string(p.explicit_connector_port_desc.number.to_int());
}

// One line per instruction that tells the structure; geometry is left out.
std::vector<std::string> dump(const I::code& code) {
  // Walks the instruction list in order and turns each instruction into one line. Instruction
  // kinds not matched below are skipped, so the expected vectors in this file describe only
  // blocks, parameters, additions, links, event links and super blocks.
  std::vector<std::string> out;
  // Instruction order is part of what the tests compare, so a generator that emits the same
  // instructions in another order fails.
  for (const I::instruction& i : Concat_list::list_of_clist(code)) {
    if (const auto* n = std::get_if<I::Instantiate_block>(&i)) {
      out.push_back("block " + n->block.id + " " + n->block_type.block_type);
    } else if (const auto* p = std::get_if<I::Set_block_parameters>(&i)) {
      // The parameters are a first binding plus a list of the rest, so every parameter line names
      // at least one binding.
      std::string line = "params " + p->block.id + ":" + binding_text(p->parameters.first);
      for (const auto& b : p->parameters.second) line += binding_text(b);
      out.push_back(line);
    } else if (const auto* a = std::get_if<I::Add_block>(&i)) {
      out.push_back("add " + a->name.name + " " + a->tag.id);
    } else if (const auto* l = std::get_if<I::Add_directed_link>(&i)) {
      out.push_back("link " + port_text(l->source.tag, l->source.port) + " " +
                    port_text(l->destination.tag, l->destination.port));
    } else if (const auto* e = std::get_if<I::Add_event_link>(&i)) {
      out.push_back("event " + port_text(e->source.tag, e->source.port) + " " +
                    port_text(e->destination.tag, e->destination.port));
    } else if (const auto* s = std::get_if<I::Instantiate_super_block>(&i)) {
      out.push_back("super " + s->block.id);
    } else if (std::holds_alternative<I::Fill_super_block>(i)) {
      out.push_back("fill");
    }
  }
  return out;
}

// Each test starts from the base fixture and then registers the scicos generators, so the
// registration test and find_translator can see them.
class GenrScicosC : public GenrTest {
 protected:
  void SetUp() override {
    GenrTest::SetUp();
    Genr_scicos_registration::start_up();
  }
  // Every generator is called with the host ident "h". A bare block therefore dumps as "block h
  // ..." and a sampled one as "super h" followed by inner blocks.
  std::vector<std::string> run(const translator& genr, const Genr_block_types::genr_info& info) {
    return dump(genr(I::Hbi{"h"}, info));
  }
  // The placeholder's code for the same block from the same tag counter.
  std::vector<std::string> placeholder(const Genr_block_types::genr_info& info, std::int64_t counter = 0) {
    // Resets the tag counter before running the placeholder. Callers pass the counter value the
    // generator started from, so equal tags mean the generator handed the block over without
    // taking any tags first.
    set_tag_counter(counter);
    return run(Genr_scicos_not_yet_translated::genr, info);
  }
};

// UpperLimit 0.5 maps to maxp, LowerLimit -0.5 to minp, and ZeroCross true to zeroc 1.
const std::vector<std::string> bare_saturation{"block h SATURATION",
                                               "params h: maxp=expr 0.5 minp=expr -0.5 zeroc=int 1"};

// The sampled shape of the saturation family, from a tag counter of 0.
std::vector<std::string> sampled(const std::string& name, const std::string& type, const std::string& params,
                                 const std::string& it, const std::string& period) {
  // From counter 0 the tags go in, out, sample-and-hold, the block, then the clock: block_tag,
  // block_tag0 to block_tag3. Data flows from in through the sample-and-hold and the block to out.
  // The clock's event drives only the sample-and-hold. Each inner block is instantiated under the
  // ident blk0 before it is added by name.
  return {"super h",
          "block blk0 IN_f",
          "params blk0: prt=int 1 otsz=int -1 ot=int -1",
          "add in block_tag",
          "block blk0 OUT_f",
          "params blk0: prt=int 1",
          "add out block_tag0",
          "block blk0 SAMPHOLD_m",
          "params blk0: it=" + it,
          "add samphold block_tag1",
          "block blk0 " + type,
          "params blk0:" + params,
          "add " + name + " block_tag2",
          "block blk0 SampleCLK",
          "params blk0: frequ=expr " + period + " offset=int 0",
          "add sample_clock block_tag3",
          "link block_tag:1 block_tag1:1",
          "link block_tag1:1 block_tag2:1",
          "link block_tag2:1 block_tag0:1",
          "event block_tag3:1 block_tag1:1",
          "fill"};
}

// A null sample time leaves the SampleTime argument out entirely, which is the case that gives the
// missing-argument warning.
info_builder saturation(const char* sample_time) {
  info_builder b("Sat", regular(block_type::Saturate));
  if (sample_time != nullptr) b.arg("SampleTime", dstring(sample_time));
  b.arg("ZeroCross", dbool(true)).arg("LowerLimit", dstring("-0.5")).arg("UpperLimit", dstring("0.5"));
  return b;
}

TEST_F(GenrScicosC, SaturationIsBareWhenInheritedElseSampled) {
  // "-1", "-1.0" and a padded " -1 " all count as inherited and give the bare block.
  for (const char* inherited : {"-1", "-1.0", " -1 "}) {
    set_tag_counter(0);
    EXPECT_EQ(run(Genr_scicos_saturate::genr, saturation(inherited)), bare_saturation) << inherited;
  }
  // A period of "0" is not treated as inherited. It still gives the sampled super block, with the
  // clock frequency written as the expression 0.
  for (const char* period : {"0.01", "0"}) {
    set_tag_counter(0);
    EXPECT_EQ(run(Genr_scicos_saturate::genr, saturation(period)),
              sampled("saturation", "SATURATION", " maxp=expr 0.5 minp=expr -0.5 zeroc=int 1", "int 1", period))
        << period;
  }
  // Neither the bare nor the sampled forms are expected to produce any warning.
  EXPECT_EQ(err, "");
}

TEST_F(GenrScicosC, WithoutSampleTimeTheBlockIsBareAfterAWarning) {
  // A missing sample time falls back to inherit mode, so the code is the bare block and only a
  // warning is added.
  EXPECT_EQ(run(Genr_scicos_saturate::genr, saturation(nullptr)), bare_saturation);
  EXPECT_EQ(warnings(err), (std::vector<std::string>{
                               "\"block Sat, with type Saturate\",\n    Neither SampleTime, nor tsamp, nor sample_time was "
                               "found\n    in the block arguments, using default (\"Inherit\" mode)"}));
}

TEST_F(GenrScicosC, SignWithoutZeroCrossWarnsAndSetsNoCrossing) {
  // With an inherited sample time and no ZeroCross, the block is a bare SIGNUM with zcr 0.
  info_builder sign("Sg", regular(block_type::Signum));
  sign.arg("SampleTime", dstring("-1"));
  EXPECT_EQ(run(Genr_scicos_signum::genr, sign), (std::vector<std::string>{"block h SIGNUM", "params h: zcr=int 0"}));
  EXPECT_EQ(warnings(err), (std::vector<std::string>{"\"block Sg, with type Signum\",\n    ZeroCross was not found in "
                                                     "the block arguments,\n    using default (no zero crossing)"}));
  info_builder sampled_sign("Sg", regular(block_type::Signum));
  sampled_sign.arg("SampleTime", dstring("0.1")).arg("ZeroCross", dbool(true));
  set_tag_counter(0);
  // Sampled sign uses the same super-block shape as saturation, with sample-and-hold it 1 and zcr
  // 1 from ZeroCross true.
  EXPECT_EQ(run(Genr_scicos_signum::genr, sampled_sign), sampled("signum", "SIGNUM", " zcr=int 1", "int 1", "0.1"));
}

// Zero-based Indices become the expression wrapped in parentheses plus 1, for example "[0 2]"
// gives "([0 2]) + 1". One-based indices pass through unchanged. An Elements parameter binding can
// stand in for the Indices argument.
TEST_F(GenrScicosC, SelectorIndices) {
  struct selector_case {
    const char* what;
    info_builder info;
    std::string ind;
  };
  const std::vector<selector_case> cases{
      {"zero-based", info_builder("Sel", regular(block_type::Selector))
                         .arg("SampleTime", dstring("-1")).arg("IndexMode", dstring("Zero-based"))
                         .arg("Indices", dstring("[0 2]")),
       "([0 2]) + 1"},
      {"Elements binding, one-based", info_builder("Sel", regular(block_type::Selector))
                                          .arg("SampleTime", dstring("-1")).arg("IndexMode", dstring("One-based"))
                                          .binding("Elements", dstring("[1 3]")),
       "[1 3]"},
      {"the defaults pass the test", info_builder("Sel", regular(block_type::Selector))
                                         .arg("SampleTime", dstring("-1")).arg("IndexMode", dstring("One-based"))
                                         .arg("NumberOfDimensions", dstring("1"))
                                         .arg("IndexOptions", dstring("Index vector (dialog)"))
                                         .arg("Indices", dstring("2")),
       "2"},
  };
  // All three cases give the same bare EXTRACTOR shape and differ only in the ind expression.
  for (const auto& c : cases)
    EXPECT_EQ(run(Genr_scicos_selector::genr, c.info),
              (std::vector<std::string>{"block h EXTRACTOR", "params h: ind=expr " + c.ind}))
        << c.what;
  // Explicit default dimensions and options give no warning.
  EXPECT_EQ(err, "");
  info_builder sampled_selector("Sel", regular(block_type::Selector));
  sampled_selector.arg("SampleTime", dstring("0.2")).arg("IndexMode", dstring("One-based")).arg("Indices", dstring("1"));
  set_tag_counter(0);
  // Unlike saturation and sign, the sampled selector's sample-and-hold has it -1.
  EXPECT_EQ(run(Genr_scicos_selector::genr, sampled_selector),
            sampled("extractor", "EXTRACTOR", " ind=expr 1", "int -1", "0.2"));
}

// Two dimensions, or the starting-index option, are handed to the placeholder after a warning that
// names both settings. The second case shows that a missing NumberOfDimensions is reported as 1.
TEST_F(GenrScicosC, SelectorConfigurationsNotCoveredGoToThePlaceholder) {
  struct fallback_case {
    info_builder info;
    std::string message;
  };
  const std::vector<fallback_case> cases{
      {info_builder("Sel", regular(block_type::Selector))
           .ports(1, 1).arg("SampleTime", dstring("0.1")).arg("NumberOfDimensions", dstring("2"))
           .arg("IndexMode", dstring("One-based")).arg("Indices", dstring("1")),
       "number of dimensions 2 and index options Index vector (dialog)"},
      {info_builder("Sel", regular(block_type::Selector))
           .ports(1, 1).arg("IndexMode", dstring("One-based")).arg("IndexOptions", dstring("Starting index (dialog)"))
           .arg("Indices", dstring("1")).arg("SampleTime", dstring("-1")),
       "number of dimensions 1 and index options Starting index (dialog)"},
  };
  for (const auto& c : cases) {
    err.clear();
    // Starting both runs from counter 3 shows that the selector takes no tags before it falls
    // back.
    set_tag_counter(3);
    const auto code = run(Genr_scicos_selector::genr, c.info);
    // A fallback is reported only as a warning. The generator does not raise an error.
    EXPECT_EQ(err, "quillon warning:\n  Selector Simulink block translation: Case of " + c.message +
                       " is not yet implemented\n");
    // The fallback code must match exactly what the placeholder generates for the same input.
    EXPECT_EQ(code, placeholder(c.info, 3));
  }
}

// Each case lacks one argument. The error names it, and the tag counter is expected to still read
// 0, so reading fails before any tag is taken or any code is made.
TEST_F(GenrScicosC, MissingArgumentsStopBeforeAnythingIsMade) {
  struct error_case {
    translator genr;
    info_builder info;
    std::string error;
  };
  const std::vector<error_case> cases{
      {Genr_scicos_saturate::genr,
       info_builder("Sat", regular(block_type::Saturate)).arg("SampleTime", dstring("-1")).arg("ZeroCross", dbool(false))
           .arg("UpperLimit", dstring("1")),
       "block must have argument LowerLimit"},
      {Genr_scicos_saturate::genr,
       info_builder("Sat", regular(block_type::Saturate)).arg("SampleTime", dstring("0.1")).arg("ZeroCross", dbool(false))
           .arg("LowerLimit", dstring("1")),
       "block must have argument UpperLimit"},
      // Read before the configuration test, which would send the block to the placeholder.
      {Genr_scicos_selector::genr,
       info_builder("Sel", regular(block_type::Selector)).arg("SampleTime", dstring("-1"))
           .arg("NumberOfDimensions", dstring("2")).arg("Indices", dstring("1")),
       "block must have argument IndexMode"},
      {Genr_scicos_selector::genr,
       info_builder("Sel", regular(block_type::Selector)).arg("SampleTime", dstring("-1"))
           .arg("NumberOfDimensions", dstring("2")).arg("IndexMode", dstring("One-based")),
       "block must have parameter binding for Elements"},
  };
  for (const auto& c : cases) {
    // The error text includes the block's name and its type, and the type is derived here from the
    // name the case used.
    const std::string& name = c.info.get().block_explicit_name.name;
    const std::string type = name == "Sat" ? "Saturate" : "Selector";
    EXPECT_EQ(error_of([&] { c.genr(I::Hbi{"h"}, c.info); }),
              "during block translation,\n    \"block " + name + ", with type " + type + "\",\n    " + c.error);
    EXPECT_EQ(Mdl_translation::genr_translation_table().block_tag_counter, 0) << c.error;
  }
}

// Three inputs, one output and zero crossing on. A null criteria leaves the Criteria argument out.
info_builder switch_block(const char* sample_time, const char* criteria) {
  info_builder b("Sw", regular(block_type::Switch));
  b.ports(3, 1).arg("SampleTime", dstring(sample_time)).arg("ZeroCross", dbool(true));
  if (criteria != nullptr) b.arg("Criteria", dstring(criteria));
  return b;
}

// Every switch warning and error starts with this quoted block identity.
const std::string switch_identity = "\"block Sw, with type Switch\",\n    ";
// The warning a switch produces when OutDataTypeStr is absent, after which the output type is
// inherited.
const std::string missing_data_type =
    switch_identity + "OutDataTypeStr was not found in the Simulink block arguments,\n    using default (\"Inherit\" mode)";

// Criteria map to rule numbers: "u2 >= Threshold" is 0, "u2 > Threshold" is 1 and "u2 ~= 0" is 2
// with thra fixed at int 0. OutDataTypeStr "double" gives ot 1, while an absent OutDataTypeStr
// gives ot -1 and a warning. "u2 < Threshold" is replaced by rule 0 with a warning.
TEST_F(GenrScicosC, SwitchCriteria) {
  struct switch_case {
    info_builder info;
    std::string params;
    std::vector<std::string> warnings;
  };
  const std::vector<switch_case> cases{
      {switch_block("-1", "u2 > Threshold").arg("Threshold", dstring("0.5")),
       "ot=int -1 rule=int 1 thra=expr 0.5 nzz=int 1", {missing_data_type}},
      {switch_block("-1", "u2 >= Threshold").arg("Threshold", dstring("t")).arg("OutDataTypeStr", dstring("double")),
       "ot=int 1 rule=int 0 thra=expr t nzz=int 1", {}},
      {switch_block("-1", "u2 ~= 0").arg("OutDataTypeStr", dstring("double")), "ot=int 1 rule=int 2 thra=int 0 nzz=int 1",
       {}},
      {switch_block("-1", "u2 < Threshold").arg("Threshold", dstring("1")).arg("OutDataTypeStr", dstring("double")),
       "ot=int 1 rule=int 0 thra=expr 1 nzz=int 1",
       {"Unsupported criterion in Switch block: using \"u2 >= Threshold\" instead of \"u2 < Threshold\"."}},
  };
  for (const auto& c : cases) {
    // Clearing err per case lets each case's warning list be compared on its own.
    err.clear();
    EXPECT_EQ(run(Genr_scicos_switch::genr, c.info),
              (std::vector<std::string>{"block h SWITCH2_s", "params h: " + c.params}));
    EXPECT_EQ(warnings(err), c.warnings) << c.params;
  }
  // Even the unsupported "<" criterion reads Threshold, so leaving it out is an error rather than
  // a fallback.
  EXPECT_EQ(error_of([&] { run(Genr_scicos_switch::genr, switch_block("-1", "u2 < Threshold")); }),
            "during block translation,\n    " + switch_identity + "block must have argument Threshold");
  // Without Criteria an inherited switch stops with an error.
  EXPECT_EQ(error_of([&] { run(Genr_scicos_switch::genr, switch_block("-1", nullptr)); }),
            "during block translation,\n    " + switch_identity + "block must have argument Criteria");
}

// A sampled switch goes to the placeholder with a single warning. It does not read Criteria, since
// leaving Criteria out here raises no error, unlike in the inherited case.
TEST_F(GenrScicosC, ASampledSwitchReadsNothingMoreAndGoesToThePlaceholder) {
  const info_builder sampled_switch = switch_block("0.1", nullptr);
  set_tag_counter(2);
  const auto code = run(Genr_scicos_switch::genr, sampled_switch);
  EXPECT_EQ(warnings(err), (std::vector<std::string>{"Not inherited Switch block is not supported"}));
  EXPECT_EQ(code, placeholder(sampled_switch, 2));
}

// Both repeating-sequence generators share the CURVE_c and OUT_f pair: Method 1 with xx and yy
// taken from the time and value arguments.
TEST_F(GenrScicosC, RepeatingTables) {
  const std::vector<std::string> curve_and_out{
      "block blk0 CURVE_c", "", "add curv_c TAG_CURVE", "block blk0 OUT_f", "params blk0: prt=int 1", "add out TAG_OUT"};
  // Fills in the template's parameter line and the two tags, which differ between the two
  // generators.
  const auto with = [&](const std::string& params, const std::string& curve, const std::string& out) {
    std::vector<std::string> r = curve_and_out;
    r[1] = "params blk0: Method=int 1 xx=expr [0 1 2] yy=expr [0 5 0] " + params;
    r[2] = "add curv_c " + curve;
    r[5] = "add out " + out;
    return r;
  };
  info_builder table("T", Genr_utils::simulink_block_reference_type("Repeating table",
                                                                    "simulink/Sources/Repeating\nSequence"));
  table.arg("rep_seq_t", dstring("[0 1 2]")).arg("rep_seq_y", dstring("[0 5 0]"));
  std::vector<std::string> expected{"super h"};
  // The plain table passes PeriodicOption and graf as strings and has no clock block. The curve
  // gets the first tag, and its event output is linked back to its own event input.
  for (const auto& line : with("PeriodicOption=string y graf=string n", "block_tag", "block_tag0")) expected.push_back(line);
  for (const char* line : {"link block_tag:1 block_tag0:1", "event block_tag:1 block_tag:1", "fill"})
    expected.push_back(line);
  EXPECT_EQ(run(Genr_scicos_repeating_table::genr, table), expected);

  // The interpolated block reads SampleTime as an instance parameter, not as an argument.
  const auto interpolated = [](const char* sample_time) {
    info_builder b("I", Genr_utils::simulink_block_reference_type(
                            "Repeating Sequence Interpolated", "simulink/Sources/Repeating\nSequence\nInterpolated"));
    if (sample_time != nullptr) b.instance("SampleTime", dstring(sample_time));
    b.arg("TimeValues", dstring("[0 1 2]")).arg("OutValues", dstring("[0 5 0]"));
    return b;
  };
  // An inherited or absent sample time gives a clock period of 0, while "0.1" is kept. In this
  // generator the clock is added first and takes block_tag.
  for (const auto& [sample_time, period] :
       std::vector<std::pair<const char*, std::string>>{{"-1", "0"}, {nullptr, "0"}, {"0.1", "0.1"}}) {
    set_tag_counter(0);
    std::vector<std::string> sampled_expected{"super h", "block blk0 SampleCLK",
                                              "params blk0: frequ=expr " + period + " offset=int 0",
                                              "add sample_clock block_tag"};
    // Here PeriodicOption and graf come out as expressions rather than strings, and the curve and
    // output tags shift by one.
    for (const auto& line : with("PeriodicOption=expr y graf=expr n", "block_tag0", "block_tag1"))
      sampled_expected.push_back(line);
    for (const char* line : {"link block_tag0:1 block_tag1:1", "event block_tag:1 block_tag0:1", "fill"})
      sampled_expected.push_back(line);
    EXPECT_EQ(run(Genr_scicos_repeating_sequence_interpolated::genr, interpolated(sample_time)), sampled_expected)
        << period;
  }
  // A table with times but no output values stops with an error naming rep_seq_y.
  info_builder no_outputs("T", Genr_utils::simulink_block_reference_type("Repeating table",
                                                                         "simulink/Sources/Repeating\nSequence"));
  no_outputs.arg("rep_seq_t", dstring("[0 1]"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_repeating_table::genr, no_outputs); }),
            "during block translation,\n    \"block T, with type Repeating table, simulink/Sources/Repeating\\nSequence\",\n"
            "    block must have argument rep_seq_y");
}

// Stop always gives this diagram: input to absolute value to if-then-else, whose event fires
// END_c. A SampleTime argument changes nothing.
TEST_F(GenrScicosC, StopIsAlwaysTheSameSuperBlock) {
  const std::vector<std::string> expected{"super h",
                                          "block blk0 IN_f",
                                          "params blk0: prt=int 1 otsz=int -1 ot=int -1",
                                          "add in block_tag",
                                          "block blk0 ABS_VALUEi",
                                          "params blk0: zcr=int 0",
                                          "add abs_value block_tag0",
                                          "block blk0 IFTHEL_f",
                                          "params blk0: inh=int 0 nmod=int 0",
                                          "add if_then_else block_tag1",
                                          "block blk0 END_c",
                                          "params blk0: tf=int 0",
                                          "add end block_tag2",
                                          "link block_tag:1 block_tag0:1",
                                          "link block_tag0:1 block_tag1:1",
                                          "event block_tag1:1 block_tag2:1",
                                          "fill"};
  info_builder stop("St", regular(block_type::Stop));
  // Stop reads no sample time: it runs without one and err is still empty at the end.
  EXPECT_EQ(run(Genr_scicos_stop::genr, stop), expected);
  stop.arg("SampleTime", dstring("0.1"));
  set_tag_counter(0);
  EXPECT_EQ(run(Genr_scicos_stop::genr, stop), expected);
  EXPECT_EQ(err, "");
}

TEST_F(GenrScicosC, StartUpQueuesTheGeneratorsInTheOrderOfTheirModuleNames) {
  std::vector<std::string> keys;  // in registration order
  // Inserting each key at the front reverses the sequence get_initializers returns.
  for (const auto& [key, translate] : Genr_block::get_initializers(0)) keys.insert(keys.begin(), Genr_block::string_of_key(key));
  std::vector<std::string> mine;
  for (const BE::explicit_block_type& k :
       {Genr_utils::simulink_block_reference_type("Repeating Sequence Interpolated",
                                                  "simulink/Sources/Repeating\nSequence\nInterpolated"),
        Genr_utils::simulink_block_reference_type("Repeating table", "simulink/Sources/Repeating\nSequence"),
        regular(block_type::Saturate), regular(block_type::Selector), regular(block_type::Signum),
        regular(block_type::Stop), regular(block_type::Switch)})
    mine.push_back(Genr_block::string_of_key(k));
  std::vector<std::string> found;
  // Keeps only this file's generators from the full key list, preserving their positions, so the
  // comparison checks their relative order.
  for (const auto& k : keys)
    if (std::find(mine.begin(), mine.end(), k) != mine.end()) found.push_back(k);
  EXPECT_EQ(found, mine);
  // The list must not be empty before front() is read.
  ASSERT_FALSE(keys.empty());
  // The placeholder's key comes first, so it is registered before every generator in this file.
  EXPECT_EQ(keys.front(), Genr_block::string_of_key(Mdl_fake_block_types::not_yet_translated_block_type));
  // Once the initializers have run, looking up Saturate must return the saturation generator,
  // which produces the bare form.
  Genr_block::run_initializers(0);
  EXPECT_EQ(dump(Genr_block::find_translator(regular(block_type::Saturate))(I::Hbi{"h"}, saturation("-1"))),
            bare_saturation);
}

}  // namespace
}  // namespace quillon::test::c
