// The scope, unit delay, zero-order hold and trigger event generators, over hand-built blocks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../common/genr_harness.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/genr_block/scicos/genr_scicos_scope.hpp"
#include "mdl/genr_block/scicos/genr_scicos_time_scope.hpp"
#include "mdl/genr_block/scicos/genr_scicos_trigger_and_enable_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_trigger_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_unit_delay.hpp"
#include "mdl/genr_block/scicos/genr_scicos_xy_scope.hpp"
#include "mdl/genr_block/scicos/genr_scicos_zero_order_hold.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::a {
namespace {

using B = Mdl_block_types::block_type;
using parameters = std::vector<std::pair<std::string, I::code_value>>;

// Fixture for the translator tests. Each test runs the base harness set-up and then registers the
// scicos translators. The static helpers turn a translator's nested output into flat vectors and
// short strings, so tests can compare instructions, parameter sets, added blocks and links
// directly.
class GenrA : public GenrTest {
 protected:
  void SetUp() override {
    GenrTest::SetUp();
    // Registers the scicos translators. RegistrationOrder reads back what this records through
    // Genr_block::get_initializers(0).
    Genr_scicos_registration::start_up();
  }

  using translator = I::code (*)(const I::host_block_ident&, const Genr_block_types::genr_info&);
  // Every translator is called with the same host identifier "h", which is why expected
  // instantiations below always name Hbi{"h"}. The returned code is flattened into one instruction
  // list in emission order.
  static std::vector<I::instruction> run(translator t, const Genr_block_types::genr_info& info) {
    return Concat_list::list_of_clist(t(I::Hbi{"h"}, info));
  }
  // The parameters of the n-th Set_block_parameters.
  static parameters params(const std::vector<I::instruction>& code, std::size_t n = 0) {
    for (const auto& i : code)
      if (const auto* p = std::get_if<I::Set_block_parameters>(&i); p != nullptr && n-- == 0) {
        parameters r;
        // Each binding becomes a (name, value) pair in the order the translator bound them.
        // std::get throws if a bound value is not a Parameter_value, so such a binding fails the
        // test rather than being skipped.
        for (const auto& b : Ulist1::to_list(p->parameters))
          r.emplace_back(b.bound_ident.name, std::get<I::Parameter_value>(b.bound_value).value);
        return r;
      }
    // Empty when fewer than n+1 parameter sets exist. param and the clock search in XyGraphClock
    // use this empty result as their end marker, so a parameter set with no bindings also stops
    // them there.
    return {};
  }
  // The first parameter of that name in the code.
  static I::code_value param(const std::vector<I::instruction>& code, const std::string& name) {
    // Scans parameter sets from the first onward, re-reading params for each k, and returns the
    // earliest value bound to the name. A name repeated in a later set is never seen.
    for (std::size_t k = 0; !params(code, k).empty(); ++k)
      for (const auto& [n, v] : params(code, k))
        if (n == name) return v;
    // Returns a sentinel string instead of throwing, so a missing name shows up as an ordinary
    // mismatch in the EXPECT_EQ that asked for it.
    return dstring("<absent>");
  }
  // "name tag" of every Add_block, in code order.
  static std::vector<std::string> added(const std::vector<I::instruction>& code) {
    std::vector<std::string> r;
    // Gives e.g. "in block_tag". The tag suffix depends on the tag counter the test set
    // beforehand.
    for (const auto& i : code)
      if (const auto* a = std::get_if<I::Add_block>(&i)) r.push_back(a->name.name + " " + a->tag.id);
    return r;
  }
  // "source tag -> destination tag" of every link, "~>" for an event link, in code order.
  static std::vector<std::string> links(const std::vector<I::instruction>& code) {
    std::vector<std::string> r;
    // Both checks run on every instruction, so data and event links stay interleaved in the order
    // they were emitted.
    for (const auto& i : code) {
      if (const auto* d = std::get_if<I::Add_directed_link>(&i)) r.push_back(d->source.tag.id + " -> " + d->destination.tag.id);
      if (const auto* e = std::get_if<I::Add_event_link>(&i)) r.push_back(e->source.tag.id + " ~> " + e->destination.tag.id);
    }
    return r;
  }
};

// ---- Scopes --------------------------------------------------------------------------------------

TEST(ScopeBounds, ItemsAndBrackets) {
  // Items are split on '~' and keep their own spaces (" 1 " stays padded). Empty text gives no
  // items, and an inner "~~" keeps an empty item, but a trailing '~' adds none.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"-1~-2~-3", {"-1", "-2", "-3"}}, {"", {}}, {"a~~b", {"a", "", "b"}}, {"a~", {"a"}}, {" 1 ~2", {" 1 ", "2"}}};
  for (const auto& [text, items] : cases) EXPECT_EQ(Genr_scicos_scope::get_bounds(text), items) << text;
  // Items are joined with "; " inside square brackets, and an empty list gives "[]".
  EXPECT_EQ(Genr_scicos_scope::scicos_vector_of_strings({"-5", "-10"}), "[-5; -10]");
  EXPECT_EQ(Genr_scicos_scope::scicos_vector_of_strings({}), "[]");
}

// Scope named "S" with nin inputs and no outputs. YMin holds three '~'-separated bounds and YMax
// is empty, which the rows expect back as "[-1; -2; -3]" and "[]".
info_builder scope(std::int64_t nin = 1) {
  info_builder b("S", regular(B::Scope));
  b.ports(nin, 0).arg("YMin", dstring("-1~-2~-3")).arg("YMax", dstring(""));
  return b;
}

TEST_F(GenrA, ScopeParameters) {
  struct row {
    const char* what;
    info_builder block;
    const char* type;
    std::vector<std::pair<std::string, I::code_value>> expected;
  };
  // In these rows only exactly one input gives CSCOPE; 0, 2 and 3 inputs give CMSCOPE. A
  // NumInputPorts argument overrides the port count, as scope(1) with 3 shows. A
  // ScopeSpecificationString binding replaces the bound texts with [[-5]] and [[5]]. "auto" maps
  // to _final_simulation_time, while "Auto" passes through untouched. Location {10,20,310,220}
  // gives position [10;20] and size [310-10; 220-20] = [300;200].
  const std::vector<row> rows{
      {"one input from the ports",
       scope(1),
       "CSCOPE",
       {{"clrs", dexpr("[ 1, 3, 5, 7, 9, 11, 13, 15 ]")},
        {"win", dint("-1")},
        {"wpos", dexpr("[ 0; 0 ]")},
        {"wdim", dexpr("[ 200; 200 ]")},
        {"ymin", dexpr("[-1; -2; -3]")},
        {"ymax", dexpr("[]")},
        {"per", dexpr("20")},
        {"N", dint("15")},
        {"heritance", dint("1")},
        {"nom", dstring("S")}}},
      {"three inputs", scope(1).arg("NumInputPorts", dint("3")), "CMSCOPE", {{"in", dexpr("[ -1, -2, -3 ]")}}},
      {"two inputs from the ports", scope(2), "CMSCOPE", {{"in", dexpr("[ -1, -2 ]")}}},
      {"no input", scope(1).arg("NumInputPorts", dint("0")), "CMSCOPE", {{"in", dexpr("[  ]")}}},
      {"fixed bounds binding", scope().binding("ScopeSpecificationString", dstring("x")), "CSCOPE",
       {{"ymin", dexpr("[[-5]]")}, {"ymax", dexpr("[[5]]")}}},
      {"auto", scope().arg("TimeRange", dstring("auto")), "CSCOPE", {{"per", dexpr("_final_simulation_time")}}},
      {"Auto", scope().arg("TimeRange", dstring("Auto")), "CSCOPE", {{"per", dexpr("Auto")}}},
      {"location", scope().arg("Location", dvector({dint("10"), dint("20"), dint("310"), dint("220")})), "CSCOPE",
       {{"wpos", dexpr("[ 10; 20 ]")}, {"wdim", dexpr("[ 300; 200 ]")}}},
  };
  for (const row& r : rows) {
    // Resets tags so that no row depends on the ones before it.
    set_tag_counter(0);
    const auto code = run(Genr_scicos_scope::genr, r.block);
    ASSERT_FALSE(code.empty()) << r.what;
    EXPECT_EQ(std::get<I::Instantiate_block>(code[0]), (I::Instantiate_block{I::Hbi{"h"}, I::Sbt{r.type}})) << r.what;
    // CMSCOPE carries one parameter more than CSCOPE's ten, and the next check requires that extra
    // one to be "in", listed first.
    EXPECT_EQ(params(code).size(), std::string(r.type) == "CSCOPE" ? 10u : 11u) << r.what;
    if (std::string(r.type) == "CMSCOPE") {
      EXPECT_EQ(params(code)[0].first, "in") << r.what;
    }
    for (const auto& [name, value] : r.expected) EXPECT_EQ(param(code, name), value) << r.what << " " << name;
    // The whole translation is just the instantiation and one parameter set; no inner blocks or
    // links are added.
    EXPECT_EQ(code.size(), 2u) << r.what;
  }
  // err gathers warnings for the whole test, so none of the rows may emit one.
  EXPECT_EQ(err, "");
}

TEST_F(GenrA, ScopeRefusals) {
  // NumInputPorts must lie in 0..100000, so -1 and 100001 are both refused. Location must hold
  // exactly four values. YMin is required even when YMax is present.
  const std::vector<std::pair<info_builder, std::string>> cases{
      {scope().arg("NumInputPorts", dint("-1")), "NumInputPorts should be a natural number of at most 100000, not -1"},
      {scope().arg("NumInputPorts", dint("100001")),
       "NumInputPorts should be a natural number of at most 100000, not 100001"},
      {scope().arg("Location", dvector({dint("0"), dint("0"), dint("100")})), "Location should hold four integers, not 3"},
      {info_builder("S", regular(B::Scope)).arg("YMax", dstring("1")), "block must have argument YMin"},
  };
  for (const auto& [b, message] : cases) {
    set_tag_counter(0);
    // The lambda captures this plain reference rather than the structured binding.
    const info_builder& block = b;
    // The refusal text is framed as "during block translation," followed by the quoted block name
    // and type, then the reason, each on a line indented by four spaces.
    EXPECT_EQ(error_of([&] { run(Genr_scicos_scope::genr, block); }),
              "during block translation,\n    \"block S, with type Scope\",\n    " + message);
    // A refused block must leave the block tag counter at the 0 set just before, so no tags are
    // spent before the refusal.
    EXPECT_EQ(Mdl_translation::genr_translation_table().block_tag_counter, 0);
  }
}

// TimeScope is given YMin "7" and TimeRange "2", yet the output keeps its own fixed values: ymin
// [-5], per 30, and a window at [100;100] sized [300;300].
TEST_F(GenrA, TimeScopeReadsOnlyItsInputCount) {
  const auto code = run(Genr_scicos_time_scope::genr, info_builder("T", regular(B::TimeScope))
                                                          .arg("NumInputPorts", dint("1"))
                                                          .arg("YMin", dstring("7"))
                                                          .arg("TimeRange", dstring("2")));
  EXPECT_EQ(std::get<I::Instantiate_block>(code[0]).block_type, I::Sbt{"CSCOPE"});
  EXPECT_EQ(param(code, "wpos"), dexpr("[ 100; 100 ]"));
  EXPECT_EQ(param(code, "wdim"), dexpr("[ 300; 300 ]"));
  EXPECT_EQ(param(code, "ymin"), dexpr("[-5]"));
  EXPECT_EQ(param(code, "per"), dexpr("30"));
  // Without NumInputPorts the TimeScope is refused with the same framed message used for Scope.
  EXPECT_EQ(error_of([] { run(Genr_scicos_time_scope::genr, info_builder("T", regular(B::TimeScope))); }),
            "during block translation,\n    \"block T, with type TimeScope\",\n    block must have argument "
            "NumInputPorts");
}

// XY Graph library reference with fixed axis bounds. Only st, the sample time text, varies between
// calls.
info_builder xy(const char* st) {
  info_builder b("XY", Genr_utils::simulink_block_reference_type("XY scope.", "simulink/Sinks/XY Graph"));
  b.arg("xmin", dstring("-1")).arg("xmax", dstring("1")).arg("ymin", dstring("-2")).arg("ymax", dstring("2"));
  b.arg("st", dstring(st));
  return b;
}

TEST_F(GenrA, XyGraphClock) {
  // Each case gives the sample time text, the expected clock period, and whether a warning is
  // expected. Every spelling of -1 here ("-1", "-1.0", " -1") becomes period 0.01 with a warning.
  // "0.5" is used as the period as is, with no warning.
  const std::vector<std::tuple<const char*, const char*, bool>> cases{
      {"-1", "0.01", true}, {"-1.0", "0.01", true}, {" -1", "0.01", true}, {"0.5", "0.5", false}};
  for (const auto& [st, period, warns] : cases) {
    set_tag_counter(0);
    err.clear();
    const auto code = run(Genr_scicos_xy_scope::genr, xy(st));
    // After a reset to 0, the first tag has no number and later ones count from 0, so the scope
    // added third is block_tag1.
    EXPECT_EQ(added(code), (std::vector<std::string>{"in1 block_tag", "in2 block_tag0", "cscopxy block_tag1",
                                                     "sample_clock block_tag2"}));
    EXPECT_EQ(param(code, "xmin"), dexpr("-1"));
    // The clock's parameter set is found by its first name, "frequ", not by a fixed index; if
    // several match, the last one is kept.
    std::size_t clock = 0;
    for (std::size_t n = 0; !params(code, n).empty(); ++n)
      if (params(code, n)[0].first == "frequ") clock = n;
    EXPECT_EQ(params(code, clock)[0].second, dexpr(period)) << st;
    EXPECT_EQ(err.empty(), !warns) << st;
  }
  set_tag_counter(0);
  // Both inputs feed the scope by data links, and the sample clock drives it through an event
  // link.
  EXPECT_EQ(links(run(Genr_scicos_xy_scope::genr, xy("1"))),
            (std::vector<std::string>{"block_tag -> block_tag1", "block_tag0 -> block_tag1", "block_tag2 ~> block_tag1"}));
}

// ---- Unit delay and zero-order hold --------------------------------------------------------------

info_builder delay(const char* sample_time) {
  // Unit delay named "UD" whose only argument is its sample time text.
  info_builder b("UD", regular(B::UnitDelay));
  b.arg("SampleTime", dstring(sample_time));
  return b;
}

TEST_F(GenrA, UnitDelayInheritedIsTheBareBlock) {
  // With inherited sample time (-1), X0 wins over the InitialCondition binding, giving a = "[1 2
  // 3]". The next check shows the binding is used when X0 is absent.
  const auto code = run(Genr_scicos_unit_delay::genr, delay("-1").arg("X0", dstring("[1 2 3]")).binding("InitialCondition", dstring("9")));
  ASSERT_EQ(code.size(), 2u);
  EXPECT_EQ(std::get<I::Instantiate_block>(code[0]), (I::Instantiate_block{I::Hbi{"h"}, I::Sbt{"DOLLAR_m"}}));
  // Exactly two parameters in order: a, then inh = 1, since the bare block inherits its
  // activation.
  EXPECT_EQ(params(code), (parameters{{"a", dexpr("[1 2 3]")}, {"inh", dint("1")}}));
  // Without X0 the binding gives the initial value.
  EXPECT_EQ(param(run(Genr_scicos_unit_delay::genr, delay("-1").binding("InitialCondition", dstring("4"))), "a"), dexpr("4"));
  EXPECT_EQ(err, "");
}

TEST_F(GenrA, UnitDelaySampledAndItsErrors) {
  // With the counter at 3, the first added block gets block_tag2.
  set_tag_counter(3);
  const auto code = run(Genr_scicos_unit_delay::genr, delay("0.1").arg("X0", dstring("0")));
  // A real sample time turns the delay into a super block with in, out, the dollar block and a
  // sample clock. The dollar's inh drops to 0 because the clock now activates it.
  EXPECT_EQ(added(code), (std::vector<std::string>{"in block_tag2", "out block_tag3", "dollar block_tag4",
                                                   "sample_clock block_tag5"}));
  EXPECT_EQ(param(code, "inh"), dint("0"));
  // Data flows in → dollar → out, and the clock's event link activates the dollar.
  EXPECT_EQ(links(code), (std::vector<std::string>{"block_tag2 -> block_tag4", "block_tag4 -> block_tag3",
                                                   "block_tag5 ~> block_tag4"}));
  // With neither X0 nor an InitialCondition binding, the block is refused, and the message names
  // the binding.
  EXPECT_EQ(error_of([] { run(Genr_scicos_unit_delay::genr, delay("0.1")); }),
            "during block translation,\n    \"block UD, with type UnitDelay\",\n    block must have parameter binding "
            "for InitialCondition");
}

TEST_F(GenrA, ZeroOrderHoldIsAlwaysASuperBlock) {
  // Even with inherited sample time, a super block is built. The split is added after
  // extract_activation but carries the later tag block_tag3, so tags follow allocation order, not
  // addition order.
  const auto held = run(Genr_scicos_zero_order_hold::genr, info_builder("Z", regular(B::ZeroOrderHold)).arg("SampleTime", dstring("-1")));
  EXPECT_EQ(added(held), (std::vector<std::string>{"in block_tag", "out block_tag0", "samphold block_tag1",
                                                   "split block_tag3", "extract_activation block_tag2"}));
  // The input goes through the split to both the hold and the activation extractor, and the
  // extractor's event link drives the hold.
  EXPECT_EQ(links(held), (std::vector<std::string>{"block_tag -> block_tag3", "block_tag3 -> block_tag1",
                                                   "block_tag3 -> block_tag2", "block_tag1 -> block_tag0",
                                                   "block_tag2 ~> block_tag1"}));
  // The third parameter set is it = -1 here and in the sampled variant below.
  EXPECT_EQ(params(held, 2), (parameters{{"it", dint("-1")}}));
  set_tag_counter(0);
  // With sample time 1, the split and extractor are replaced by a sample clock; what remains is in
  // → hold → out plus one event link, three links in all.
  const auto sampled = run(Genr_scicos_zero_order_hold::genr, info_builder("Z", regular(B::ZeroOrderHold)).arg("SampleTime", dstring("1")));
  EXPECT_EQ(added(sampled), (std::vector<std::string>{"in block_tag", "out block_tag0", "samphold block_tag1",
                                                      "sample_clock block_tag2"}));
  EXPECT_EQ(links(sampled).size(), 3u);
  EXPECT_EQ(params(sampled, 2), (parameters{{"it", dint("-1")}}));
}

// ---- Trigger event generators --------------------------------------------------------------------

TEST_F(GenrA, TriggerKinds) {
  namespace T = Genr_scicos_trigger_event_gen;
  // Each kind maps to the scicos type it instantiates inside the Trigger block and to that block's
  // expected parameters. Rising and Falling set none.
  const std::vector<std::tuple<T::trigger_kind, const char*, parameters>> rows{
      {T::trigger_kind::Rising, "NEGTOPOS_f", {}},
      {T::trigger_kind::Falling, "POSTONEG_f", {}},
      {T::trigger_kind::Either, "ZCROSS_f", {{"in", dexpr("1")}}},
      {T::trigger_kind::Function_call, "Extract_Activation", {{"inh", dexpr("1")}, {"nmod", dexpr("0")}}},
  };
  for (const auto& [kind, type, expected] : rows) {
    set_tag_counter(0);
    // The kind is passed explicitly, so one plain Gain block named "G" serves every row.
    const auto code = Concat_list::list_of_clist(T::genr(kind, I::Hbi{"h"}, info_builder("G", regular(B::Gain))));
    // Every kind builds the same outer frame: in, out, and a block named Trigger.
    EXPECT_EQ(added(code), (std::vector<std::string>{"in block_tag", "out block_tag0", "Trigger block_tag1"}));
    bool found = false;
    for (std::size_t n = 0; n < code.size(); ++n)
      if (const auto* i = std::get_if<I::Instantiate_block>(&code[n]); i != nullptr && i->block_type == I::Sbt{type}) {
        found = true;
        // rest starts at the matched instantiation, so params(rest) picks the first parameter set
        // after it.
        const auto rest = std::vector<I::instruction>(code.begin() + static_cast<std::ptrdiff_t>(n), code.end());
        if (!expected.empty()) {
          EXPECT_EQ(params(rest), expected) << type;
        }
        // Set_block_nin comes right after the instantiation when no parameters are set, or after
        // the single parameter set when there is one. Either way it sets one input.
        EXPECT_EQ(std::get<I::Set_block_nin>(rest[expected.empty() ? 1 : 2]).count, 1) << type;
      }
    EXPECT_TRUE(found) << type;
    // The input feeds Trigger by a data link, and Trigger's event link drives out.
    EXPECT_EQ(links(code), (std::vector<std::string>{"block_tag -> block_tag1", "block_tag1 ~> block_tag0"}));
  }
}

TEST_F(GenrA, TriggerAndEnablePlaceholder) {
  const auto code = run(Genr_scicos_trigger_and_enable_event_gen::genr,
                        info_builder("E", Mdl_fake_block_types::trigger_and_enable_rising_event_generator_block_type)
                            .ports(2, 0)
                            .arg("K", dint("1")));
  // code[2] and code[3] are the diagram context and the icon text. The icon text reads as a
  // question, marking the block as a placeholder.
  EXPECT_EQ(std::get<I::Set_block_icon_text>(code[3]).text.text, "Trigger and Enable rising?");
  // The commented context holds a BlockType binding first, then exactly one more binding.
  const auto& context = std::get<I::Context_commented>(std::get<I::Set_diagram_context>(code[2]).context).bindings;
  EXPECT_EQ(context.first.bound_ident.name, "BlockType");
  ASSERT_EQ(context.second.size(), 1u);
  // Only the two input blocks for the two ports are added; no generator block is built.
  EXPECT_EQ(added(code), (std::vector<std::string>{"in1 block_tag", "in2 block_tag0"}));
}

TEST_F(GenrA, RegistrationOrder) {
  namespace F = Mdl_fake_block_types;
  std::vector<BE::explicit_block_type> keys;
  // The list holds the latest first.
  for (const auto& [key, translator] : Genr_block::get_initializers(0)) keys.insert(keys.begin(), key);
  // The placeholder, then every generator module in the bytewise order of the module names.
  const std::vector<BE::explicit_block_type> expected{
      F::not_yet_translated_block_type,
      regular(B::Abs),
      Genr_utils::simulink_block_reference_type("Algebraic Constraint", "simulink/Math\nOperations/Algebraic Constraint"),
      Genr_utils::simulink_block_reference_type("Slider Gain", "simulink/Math\nOperations/Slider\nGain"),
      regular(B::BusCreator),
      regular(B::Clock),
      regular(B::Constant),
      regular(B::Demux),
      regular(B::Derivative),
      Genr_utils::simulink_block_reference_type("DFlipFlop", "simulink_extras/Flip Flops/D Flip-Flop"),
      regular(B::Display),
      Genr_utils::simulink_block_reference_type("DLatch", "simulink_extras/Flip Flops/D Latch"),
      regular(B::From),
      regular(B::Gain),
      regular(B::Goto),
      regular(B::GotoTagVisibility),
      regular(B::Ground),
      regular(B::Inport),
      Genr_utils::simulink_block_reference_type("JKFlipFlop", "simulink_extras/Flip Flops/J-K\nFlip-Flop"),
      Genr_utils::simulink_block_reference_type("LTI Block", "cstblocks/LTI System"),
      Genr_utils::simulink_block_reference_type("Manual Switch", "simulink/Signal\nRouting/Manual Switch"),
      Genr_utils::simulink_block_reference_type("Manual Switch", "simulink3/Nonlinear/Manual Switch"),
      regular(B::Mux),
      regular(B::Outport),
      Genr_utils::simulink_block_reference_type("PID Controller", "simulink_extras/Additional\nLinear/PID Controller"),
      Genr_utils::simulink_block_reference_type("PID Controller", "simulink_need_slupdate/PID Controller"),
      regular(B::Product),
      Genr_utils::simulink_block_reference_type("Ramp", "simulink/Sources/Ramp"),
      regular(B::RateLimiter),
      regular(B::Relay),
      F::split_block_type,
      F::csplit_block_type,
      F::atomic_port_block_type,
      Genr_utils::simulink_block_reference_type("SRFlipFlop", "simulink_extras/Flip Flops/S-R\nFlip-Flop"),
      regular(B::StateSpace),
      regular(B::Step),
      regular(B::Sum),
      regular(B::Terminator),
      regular(B::TransferFcn),
      regular(B::TransportDelay),
      Genr_utils::simulink_block_reference_type("Transpose", "dspmtrx3/Transpose"),
      regular(B::TriggerPort),
      regular(B::ZeroPole),
      F::atomic_event_generator_block_type,
      regular(B::Backlash),
      Genr_utils::simulink_block_reference_type("Band-Limited White Noise.", "simulink/Sources/Band-Limited\nWhite Noise"),
      regular(B::Bias),
      Genr_utils::simulink_block_reference_type("CMBlock", "simulink/Model-Wide\nUtilities/Model Info"),
      Genr_utils::simulink_block_reference_type("CelsiusToFahrenheit",
                                                "simulink_extras/Transformations/Celsius to\nFahrenheit"),
      Genr_utils::simulink_block_reference_type("Compare To Constant",
                                                "simulink/Logic and Bit\nOperations/Compare\nTo Constant"),
      Genr_utils::simulink_block_reference_type("Compare To Zero", "simulink/Logic and Bit\nOperations/Compare\nTo Zero"),
      regular(B::ComplexToMagnitudeAngle),
      regular(B::ComplexToRealImag),
      regular(B::MagnitudeAngleToComplex),
      regular(B::RealImagToComplex),
      regular(B::DataTypeConversion),
      Genr_utils::simulink_block_reference_type("Difference", "simulink/Discrete/Difference"),
      regular(B::DigitalClock),
      regular(B::DiscretePulseGenerator),
      regular(B::DiscreteStateSpace),
      regular(B::DiscreteTransferFcn),
      regular(B::DiscreteFilter),
      regular(B::DotProduct),
      Genr_utils::simulink_block_reference_type("Dot Product", "simulink/Math\nOperations/Dot Product"),
      regular(B::ElementaryMath),
      F::enable_event_generator_block_type,
      Genr_utils::simulink_block_reference_type("FahrenheitToCelsius",
                                                "simulink_extras/Transformations/Fahrenheit\nto Celsius"),
      regular(B::Fcn),
      regular(B::FromWorkspace),
      Genr_utils::simulink_block_reference_type("Function-Call Generator",
                                                "simulink/Ports &\nSubsystems/Function-Call\nGenerator"),
      F::if_action_event_generator_block_type,
      regular(B::Integrator),
      regular(B::Logic),
      regular(B::Lookup),
      regular(B::Lookup2D),
      regular(B::Math),
      F::matlab_function_block_type,
      regular(B::Merge),
      regular(B::MinMax),
      regular(B::MultiPortSwitch),
      regular(B::PMIOPort),
      regular(B::Quantizer),
      regular(B::RandomNumber),
      regular(B::RelationalOperator),
      Genr_utils::simulink_block_reference_type("Repeating Sequence Interpolated",
                                                "simulink/Sources/Repeating\nSequence\nInterpolated"),
      Genr_utils::simulink_block_reference_type("Repeating table", "simulink/Sources/Repeating\nSequence"),
      regular(B::Saturate),
      regular(B::Scope),
      regular(B::Selector),
      regular(B::SignalGenerator),
      regular(B::Signum),
      regular(B::Sin),
      regular(B::Stop),
      regular(B::Switch),
      regular(B::TimeScope),
      regular(B::ToWorkspace),
      F::trigger_and_enable_rising_event_generator_block_type,
      F::trigger_and_enable_falling_event_generator_block_type,
      F::trigger_and_enable_either_event_generator_block_type,
      F::trigger_rising_event_generator_block_type,
      F::trigger_falling_event_generator_block_type,
      F::trigger_either_event_generator_block_type,
      F::trigger_function_call_event_generator_block_type,
      regular(B::Trigonometry),
      regular(B::UniformRandomNumber),
      regular(B::UnitDelay),
      Genr_utils::simulink_block_reference_type("XY scope.", "simulink/Sinks/XY Graph"),
      regular(B::ZeroOrderHold)};
  // Comparing whole vectors checks membership and order together. Adding, removing or reordering
  // any registration changes the result; the rows of the aliases table sit from "Algebraic
  // Constraint" to ZeroPole.
  EXPECT_EQ(keys, expected);
}

}  // namespace
}  // namespace quillon::test::a
