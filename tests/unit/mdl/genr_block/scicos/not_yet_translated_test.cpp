// The not-yet-translated placeholder and the toolkit pieces it is made of: port columns, block
// tags, grid origins and the super block around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../configuration/configuration_fixture.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl/translation/mdl_translation.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::not_yet_translated {
namespace {

namespace I = Instructions;
namespace DB = Mdl_basics_deep_ast;
namespace BE = Mdl_basics_explicit_ast;
using Unatural_types::to_natural;

// Each test starts from reset block and utility registries, registered scicos translators, and a
// fresh translation table whose tag counter is 0; teardown also resets the scicos utilities.
class Placeholder : public ConfigurationTest {
 protected:
  void SetUp() override {
    ConfigurationTest::SetUp();
    Genr_block::reset();
    Genr_utils::reset();
    Genr_scicos_registration::start_up();
    Mdl_translation::reset_genr_translation_table(Mdl_translation::new_translation_table());
  }
  void TearDown() override {
    Genr_utilities_scicos::reset();
    Genr_block::reset();
    Genr_utils::reset();
    ConfigurationTest::TearDown();
  }

  // Builds a block named b with the given regular and implicit input and output counts converted
  // to naturals, and no arguments.
  static Genr_block_types::genr_info info(BE::explicit_block_type type, std::int64_t nin, std::int64_t nout,
                                         std::int64_t niin = 0, std::int64_t niout = 0) {
    Genr_block_types::genr_info i;
    i.block_explicit_type = std::move(type);
    i.block_explicit_name = Ast_types::Mdl_name{"b"};
    i.block_ports_description.number_of_regular_ports = {to_natural(nin), to_natural(nout)};
    i.block_ports_description.number_of_implicit_ports = {to_natural(niin), to_natural(niout)};
    return i;
  }
  // Adds a binding under the given name to a binding table.
  static void add(const Mdl_implementation_explicit_ast::explicit_binding_table& t, const char* name,
                  DB::deep_value v) {
    t->add(Ident::Ident{name}, DB::deep_binding{Ident::Ident{name}, std::move(v)});
  }
  // Flattens the generated concat list so whole instruction sequences compare with ==.
  static std::vector<I::instruction> genr(const Genr_block_types::genr_info& i) {
    return Concat_list::list_of_clist(Genr_scicos_not_yet_translated::genr(I::Hbi{"h"}, i));
  }
  // The port block of an inner diagram, as the toolkit emits it.
  static std::vector<I::instruction> port(const char* type, std::vector<I::scicos_block_parameter_binding> extra,
                                          const char* name, std::int64_t number, std::int64_t nin, std::int64_t nout,
                                          double x, double y, const char* tag) {
    // Every port is built through the same temporary handle blk0. prt carries the port number, the
    // size is 15 by 10 and the block is not flipped, before it is added to scsm0 under its tag and
    // name.
    const I::Hbi blk0{"blk0"};
    const I::scicos_block_parameter_binding prt{Ident::Ident{"prt"}, I::Parameter_value{DB::Deep_int{std::to_string(number)}}};
    return {I::Instantiate_block{blk0, I::Sbt{type}},
            I::Set_block_parameters{blk0, {prt, std::move(extra)}},
            I::Set_block_size{blk0, I::scicos_size{15.0, 10.0}},
            I::Set_block_nin{blk0, nin},
            I::Set_block_nout{blk0, nout},
            I::Set_block_flip{blk0, false},
            I::Set_block_origin{blk0, I::scicos_point{x, y}},
            I::Add_block{I::Hdi{"scsm0"}, I::Hbti{tag}, blk0, Ast_types::Mdl_name{name}}};
  }
  // A port parameter set to -1, which is how IN_f leaves its size and type inherited.
  static I::scicos_block_parameter_binding inherit(const char* name) {
    return {Ident::Ident{name}, I::Parameter_value{DB::Deep_int{"-1"}}};
  }
};

const BE::explicit_block_type dead_zone = BE::Explicit_block_regular_type{Mdl_block_types::block_type::DeadZone};

// The placeholder is a super block whose diagram context, as a comment, lists BlockType and then
// each argument, with the icon text "DeadZone?". Its ports keep the original counts: in1 at x 0
// tagged block_tag and out1 at x 500 tagged block_tag0.
TEST_F(Placeholder, KeepsThePortsAndListsTheParameters) {
  Genr_block_types::genr_info i = info(dead_zone, 1, 1);
  add(i.block_arguments, "LowerValue", DB::Deep_float{"-0.5"});
  std::vector<I::instruction> expected{
      I::Instantiate_super_block{I::Hbi{"h"}},
      I::Instantiate_diagram{I::Hdi{"scsm0"}},
      I::Set_diagram_context{
          I::Hdi{"scsm0"},
          I::Context_commented{{{Ident::Ident{"BlockType"}, I::Parameter_value{DB::Deep_string{"DeadZone"}}},
                                {{Ident::Ident{"LowerValue"}, I::Parameter_value{DB::Deep_float{"-0.5"}}}}}}},
      I::Set_block_icon_text{I::Hbi{"h"}, Ast_types::Mdl_text{"DeadZone?"}}};
  for (auto& i : port("IN_f", {inherit("otsz"), inherit("ot")}, "in1", 1, 0, 1, 0.0, 0.0, "block_tag"))
    expected.push_back(i);
  for (auto& i : port("OUT_f", {}, "out1", 1, 1, 0, 500.0, 0.0, "block_tag0")) expected.push_back(i);
  expected.push_back(I::Fill_super_block{I::Hbi{"h"}, I::Hdi{"scsm0"}});
  EXPECT_EQ(genr(i), expected);
  EXPECT_EQ(err, "");
}

TEST_F(Placeholder, ABlockWithoutPortsOrParameters) {
  // Five instructions: super block, diagram, context, icon text and fill. The argument list is
  // empty and no tag is taken.
  const auto code = genr(info(dead_zone, 0, 0));
  ASSERT_EQ(code.size(), 5u);
  EXPECT_EQ(std::get<I::Set_diagram_context>(code[2]).context,
            I::context(I::Context_commented{
                {{Ident::Ident{"BlockType"}, I::Parameter_value{DB::Deep_string{"DeadZone"}}}, {}}}));
  EXPECT_EQ(Mdl_translation::genr_translation_table().block_tag_counter, 0);
}

// For a library block, BlockType is "name, path". Instance data is listed before the arguments,
// and the same name appears in both lists rather than being merged.
TEST_F(Placeholder, ALibraryBlockListsItsInstanceDataFirst) {
  Genr_block_types::genr_info i = info(Genr_utils::simulink_block_reference_type("Ramp", "lib/Ramp"), 0, 0);
  add(i.block_arguments, "slope", DB::Deep_int{"2"});
  i.block_explicit_instance_data = Mdl_implementation_explicit_ast::explicit_binding_table{};
  add(*i.block_explicit_instance_data, "slope", DB::Deep_int{"3"});
  const auto code = genr(i);
  EXPECT_EQ(std::get<I::Set_block_icon_text>(code[3]).text.text, "Ramp?");
  const auto& context = std::get<I::Context_commented>(std::get<I::Set_diagram_context>(code[2]).context).bindings;
  EXPECT_EQ(context.first.bound_value, I::scicos_block_parameter_value(I::Parameter_value{DB::Deep_string{"Ramp, lib/Ramp"}}));
  ASSERT_EQ(context.second.size(), 2u);
  EXPECT_EQ(context.second[0].bound_value, I::scicos_block_parameter_value(I::Parameter_value{DB::Deep_int{"3"}}));
  EXPECT_EQ(context.second[1].bound_value, I::scicos_block_parameter_value(I::Parameter_value{DB::Deep_int{"2"}}));
}

TEST_F(Placeholder, PortRowsTagsAndTheEventInput) {
  // 3 regular inputs, 2 implicit inputs and an activation input. The event input is made last,
  // taking block_tag4, but listed first.
  Genr_block_types::genr_info i = info(dead_zone, 3, 0, 2, 0);
  i.block_port_activation_needed = true;
  const auto code = genr(i);
  // (name, origin, tag) of every Add_block in script order.
  std::vector<std::tuple<std::string, double, std::string>> added;
  I::scicos_point origin{};
  // Each Add_block is paired with the origin set most recently before it, which is its own block's
  // origin.
  for (const auto& instruction : code) {
    if (const auto* o = std::get_if<I::Set_block_origin>(&instruction)) origin = o->origin;
    if (const auto* a = std::get_if<I::Add_block>(&instruction)) added.emplace_back(a->name.name, origin.sp_y, a->tag.id);
  }
  const std::vector<std::tuple<std::string, double, std::string>> expected{
      {"event_in", 400.0, "block_tag4"}, {"in1", 200.0, "block_tag"}, {"in2", 100.0, "block_tag0"},
      {"in3", 0.0, "block_tag1"},         {"in4", 400.0, "block_tag2"}, {"in5", 300.0, "block_tag3"}};
  EXPECT_EQ(added, expected);
  // code[4] is the first block after the four header instructions, which is the event input. Its
  // origin is at index 10, at (200,400).
  EXPECT_EQ(std::get<I::Instantiate_block>(code[4]).block_type, I::Sbt{"CLKINV_f"});
  EXPECT_EQ(std::get<I::Set_block_origin>(code[10]).origin, (I::scicos_point{200.0, 400.0}));
}

TEST_F(Placeholder, OutputColumnsAreMadeFromTheLastPortDown) {
  // The names come back in making order, out2 first with block_tag. The code lists out1 first: its
  // eight instructions end at index 7 with block_tag0 and origin (500,100).
  const auto [names, code] = Genr_utilities_scicos::get().out_ports_in_scsm0(to_natural(5), to_natural(2));
  EXPECT_EQ(names, (std::vector<std::string>{"out2", "out1"}));
  const auto list = Concat_list::list_of_clist(code);
  EXPECT_EQ(std::get<I::Add_block>(list[7]), (I::Add_block{I::Hdi{"scsm0"}, I::Hbti{"block_tag0"}, I::Hbi{"blk0"},
                                                            Ast_types::Mdl_name{"out1"}}));
  EXPECT_EQ(std::get<I::Set_block_origin>(list[6]).origin, (I::scicos_point{500.0, 100.0}));
  // With a fresh table, the implicit outputs are numbered after the one regular output, giving
  // out3 and out2.
  Mdl_translation::reset_genr_translation_table(Mdl_translation::new_translation_table());
  const auto implicit = Genr_utilities_scicos::get().implicit_out_ports_in_scsm0(to_natural(5), to_natural(1), to_natural(2));
  EXPECT_EQ(implicit.first, (std::vector<std::string>{"out3", "out2"}));
}

TEST_F(Placeholder, TooManyPortsAreRefusedBeforeAnythingIsBuilt) {
  // 100000 regular inputs plus 1 implicit output make 100001 ports, one over the limit. The error
  // comes before any tag is taken.
  const Genr_block_types::genr_info i = info(dead_zone, 100000, 0, 0, 1);
  try {
    genr(i);
    FAIL() << "no error";
  } catch (const Say::Error& e) {
    EXPECT_STREQ(e.what(), "Translation: block b, with type DeadZone has 100001 ports, more than 100000");
  }
  EXPECT_EQ(Mdl_translation::genr_translation_table().block_tag_counter, 0);
}

TEST_F(Placeholder, StartUpRecordsTheBlockTypesAndQueuesThePlaceholderFirst) {
  // Initialising set 0 records the port and annotation block types. The placeholder's initializer
  // is the last one queued.
  Genr_utils::init(0);
  EXPECT_EQ(Genr_utils::get_input_port_type(), I::Sbt{"IN_f"});
  EXPECT_EQ(Genr_utils::get_output_port_type(), I::Sbt{"OUT_f"});
  EXPECT_EQ(Genr_utils::get_annotation_type(), I::Sbt{"TEXT_f"});
  const auto& queued = Genr_block::get_initializers(0);
  ASSERT_FALSE(queued.empty());
  EXPECT_EQ(queued.back().first, Mdl_fake_block_types::not_yet_translated_block_type);
  Genr_block::run_initializers(0);
  const auto i = info(dead_zone, 1, 0);
  const I::code through_table = Genr_block::find_translator(Mdl_fake_block_types::not_yet_translated_block_type)(I::Hbi{"h"}, i);
  // The table is reset so that the direct call starts from the same tag counter as the lookup
  // through the registry.
  Mdl_translation::reset_genr_translation_table(Mdl_translation::new_translation_table());
  EXPECT_EQ(Concat_list::list_of_clist(through_table), genr(i));
}

}  // namespace
}  // namespace quillon::test::not_yet_translated
