// The translation table's names and tags, the translator registry and its replay, and the
// per-modelling-system block types.
#include <gtest/gtest.h>

#include <string>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/errors.hpp"
#include "configuration/say.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/genr_block_types_print.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl/translation/mdl_translation.hpp"

namespace quillon::test::registry_test {
namespace {

namespace I = Instructions;
namespace MT = Mdl_translation;
namespace BE = Mdl_basics_explicit_ast;
namespace DB = Mdl_basics_deep_ast;

// Runs f and returns the message of the Say::Error it throws, or "no error" when f returns
// normally; an exception of any other type passes through to the test.
template <class F>
std::string error_of(F&& f) {
  try {
    f();
  } catch (const Say::Error& e) {
    return e.what();
  }
  return "no error";
}

Ast_types::mdl_name name(const char* s) { return Ast_types::Mdl_name{s}; }

// The first tag drawn is the bare prefix and later ones append 0, 1 and so on, while
// new_diagram_ident and new_block_ident start at suffix 0. host_block(0) gives the same text as
// the first new_block_ident.
TEST(TranslationTable, NamesCountFromTheBarePrefix) {
  MT::translation_table t = MT::new_translation_table();
  EXPECT_EQ(MT::get_diagram_ident(t).id, "scsm");
  EXPECT_EQ(MT::get_block_ident(t).id, "blk");
  EXPECT_EQ(MT::new_block_tag(t).id, "block_tag");
  EXPECT_EQ(MT::new_block_tag(t).id, "block_tag0");
  EXPECT_EQ(MT::new_block_tag(t).id, "block_tag1");
  EXPECT_EQ(MT::new_diagram_ident(t).id, "scsm0");
  EXPECT_EQ(MT::new_diagram_ident(t).id, "scsm1");
  EXPECT_EQ(MT::new_block_ident(t).id, "blk0");
  EXPECT_EQ(Genr_utils::host_block(0).id, "blk0");
}

// add_block draws a fresh tag, records it under the block's name and returns the matching
// Add_block. Adding the same name again throws, and looking up a name that was never added throws
// too.
TEST(TranslationTable, TagsAreRecordedOnceAndResetForgetsThem) {
  MT::translation_table t = MT::new_translation_table();
  const I::instruction added = MT::add_block(t, I::Hdi{"scsm"}, I::Hbi{"blk"}, name("a"));
  EXPECT_EQ(added, I::instruction(I::Add_block{I::Hdi{"scsm"}, I::Hbti{"block_tag"}, I::Hbi{"blk"}, name("a")}));
  EXPECT_EQ(MT::get_block_tag(t, name("a")).id, "block_tag");
  EXPECT_EQ(error_of([&] { MT::add_block(t, I::Hdi{"scsm"}, I::Hbi{"blk"}, name("a")); }),
            "block tag table: attempt to store \"a\" twice");
  EXPECT_EQ(t.block_tag_counter, 2);  // the refused tag stays drawn
  EXPECT_EQ(error_of([&] { MT::get_block_tag(t, name("b")); }),
            "Translation: block tag table: Simulink block \"b\" has no associated tag identifier.");

  MT::translation_table source = MT::new_translation_table();
  source.block_counter = 3;
  // reset_translation_table takes its counters from source. With block_counter 3 the current block
  // name is "blk2", the last of blk0 to blk2, and the tag counter goes back to source's 0.
  MT::reset_translation_table(t, source);
  EXPECT_EQ(MT::get_diagram_ident(t).id, "scsm");
  EXPECT_EQ(MT::get_block_ident(t).id, "blk2");
  EXPECT_EQ(t.block_tag_counter, 0);
  // Storing "a" again raises no error here, which shows the reset also emptied the tag table.
  MT::set_block_tag(t, name("a"), I::Hbti{"x"});
}

// Each annotation block gets its own fresh tag under the shared name "Annotation Block". That tag
// is not recorded under the name, so a lookup by name fails and no link can resolve to it.
TEST(TranslationTable, AnnotationBlocksTakeTagsThatNoLinkReaches) {
  MT::translation_table t = MT::new_translation_table();
  const auto first = std::get<I::Add_block>(MT::add_annotation_block(t, I::Hdi{"scsm"}, I::Hbi{"blk"}));
  const auto second = std::get<I::Add_block>(MT::add_annotation_block(t, I::Hdi{"scsm"}, I::Hbi{"blk"}));
  EXPECT_NE(first.tag, second.tag);
  EXPECT_EQ(first.name, name("Annotation Block"));
  EXPECT_EQ(second.name, name("Annotation Block"));
  EXPECT_NE(error_of([&] { MT::get_block_tag(t, name("Annotation Block")); }), "no error");
}

TEST(TranslationTable, Colours) {
  // Named colours are 0 to 255 components divided by 255. Lightred's 255, 71, 76 become 1.0, about
  // 0.278 and about 0.298, and an explicit rgb triple passes through unchanged.
  EXPECT_EQ(MT::scicos_color(DB::Deep_lightred{}), (I::Sc{{255 / 255.0, 71 / 255.0, 76 / 255.0}}));
  EXPECT_EQ(MT::scicos_color(DB::Deep_purple{}), (I::Sc{{128 / 255.0, 0.0, 128 / 255.0}}));
  EXPECT_EQ(MT::scicos_color(DB::Deep_rgb{{0.5, 0.5, 0.5}}), (I::Sc{{0.5, 0.5, 0.5}}));
}

// Both translator registries are global, so they are reset before and after each test to keep one
// test's registrations from leaking into the next.
class Registry : public ConfigurationTest {
 protected:
  void SetUp() override {
    ConfigurationTest::SetUp();
    Genr_block::reset();
    Genr_utils::reset();
  }
  void TearDown() override {
    Genr_block::reset();
    Genr_utils::reset();
    ConfigurationTest::TearDown();
  }
  // Builds a translator that ignores its block ident and info and yields one Comment instruction,
  // so the text it returns shows which registration was found.
  static Genr_block_types::block_translator comment(const std::string& text) {
    return [text](const I::host_block_ident&, const Genr_block_types::genr_info&) {
      return Concat_list::list<I::instruction>({I::Comment{text}});
    };
  }
  // Looks up the translator for k and calls it with a dummy block and empty info. It returns the
  // text of the first instruction, which holds only for translators made by comment().
  static std::string run(const Genr_block::key& k) {
    const I::code c = Genr_block::find_translator(k)(I::Hbi{"blk"}, Genr_block_types::genr_info{});
    return std::get<I::Comment>(Concat_list::list_of_clist(c).at(0)).text;
  }
};

const Genr_block::key gain = BE::Explicit_block_regular_type{Mdl_block_types::block_type::Gain};
const Genr_block::key sum = BE::Explicit_block_regular_type{Mdl_block_types::block_type::Sum};
// A reference key is built from the block's name and its library path, and errors print it as both
// joined by ", ", as the check under ListsAndKeys shows.
const Genr_block::key ramp = Genr_utils::simulink_block_reference_type("Ramp", "simulink/Sources/Ramp");

// All three registrations are kept in the list. Running them installs the pairs in order and
// throws at the second gain, and the pairs installed before it remain.
TEST_F(Registry, ReplaysInRegistrationOrderAndTheLaterDuplicateIsReported) {
  Genr_block::add_initializer(0, gain, comment("first gain"));
  Genr_block::add_initializer(0, sum, comment("sum"));
  Genr_block::add_initializer(0, gain, comment("second gain"));
  EXPECT_EQ(Genr_block::get_initializers(0).size(), 3u);
  EXPECT_EQ(error_of([] { Genr_block::run_initializers(0); }),
            "Translation: Multiple definition of translator for block \"Gain\"");
  // Pairs before the duplicate stay in the table.
  EXPECT_EQ(run(gain), "first gain");
  EXPECT_EQ(run(sum), "sum");
  // ramp was never registered, so the lookup throws Not_found rather than a Say::Error.
  EXPECT_THROW(Genr_block::find_translator(ramp), Not_found);
}

TEST_F(Registry, ListsAndKeys) {
  Genr_block::add_initializer(5, ramp, comment("modelica"));
  Genr_block::add_initializer(-1, ramp, comment("scicos"));
  Genr_block::add_initializer(1, ramp, comment("kbr"));
  // Running with 2 installs the translator registered with 5. A later run with 0 then adds a
  // second ramp translator, and it is refused as a duplicate key.
  Genr_block::run_initializers(2);
  EXPECT_EQ(run(ramp), "modelica");
  EXPECT_EQ(error_of([] { Genr_block::run_initializers(0); }),
            "Translation: Multiple definition of translator for block \"Ramp, simulink/Sources/Ramp\"");
  Genr_block_types::genr_info info;
  info.block_explicit_type = gain;
  info.block_explicit_name = name("Gain1");
  // block_identity joins the explicit name and type into "block Gain1, with type Gain".
  EXPECT_EQ(Genr_block::block_identity(info), "block Gain1, with type Gain");
}

TEST(GenrBlockTypesPrint, SidesSlotsAndTranslators) {
  namespace G = Genr_block_types;
  namespace P = Genr_block_types_print;
  EXPECT_EQ(Format::asprintf("%a", P::print_pmio_port_side, G::pmio_port_side::Pmio_port_right),
            "Genr_block_types.Pmio_port_right");
  const G::pmio_port_sides sides{G::pmio_port_side::Pmio_port_left, std::nullopt};
  EXPECT_EQ(Format::asprintf("%a", P::print_pmio_port_sides, sides), "[ Some Genr_block_types.Pmio_port_left; None; ]");
  EXPECT_EQ(Format::asprintf("%a", P::print_system_io_descriptor, G::system_io_descriptor{{}, 1, 2}),
            "{\n  Genr_block_types.\n  system_pmio_port_sides = [];\n  system_inport_number = 1;\n"
            "  system_outport_number = 2;\n}");
  EXPECT_EQ(Format::asprintf("%a", P::print_block_translator, G::block_translator{}), "<fun>");
  const std::string info = Format::asprintf("%a", P::print_genr_info, G::genr_info{});
  // The first 72 characters cover the opening brace, the module line and the first two fields, and
  // the last 41 cover the final field and the closing brace; only this head and tail of the record
  // are compared.
  EXPECT_EQ(info.substr(0, 72), "{\n  Genr_block_types.\n  block_arguments = {||};\n  block_bindings = {||};");
  EXPECT_EQ(info.substr(info.size() - 41), "\n  block_explicit_instance_data = None;\n}");
}

// set_annotation_type works before init, but any get before init fails. After init, each slot's
// type can be set once, and a slot never set reports "not set".
TEST_F(Registry, PerSystemBlockTypes) {
  Genr_utils::set_annotation_type(0, I::Sbt{"TEXT_f"});
  EXPECT_EQ(error_of([] { Genr_utils::get_annotation_type(); }),
            "You must call Genr_utils.init during initialization");
  Genr_utils::init(-3);  // selects the traditional slot
  EXPECT_EQ(Genr_utils::get_annotation_type(), I::Sbt{"TEXT_f"});
  EXPECT_EQ(error_of([] { Genr_utils::set_annotation_type(0, I::Sbt{"TEXT_f"}); }),
            "scicos annotation type set twice");
  EXPECT_EQ(error_of([] { Genr_utils::get_input_port_type(); }), "scicos input port type not set");
  // Slot 2 refuses every setter with this message instead of storing the type.
  EXPECT_EQ(error_of([] { Genr_utils::set_output_port_type(2, I::Sbt{"x"}); }),
            "Modelica is not yet available");
  Genr_utils::init(1);
  EXPECT_EQ(error_of([] { Genr_utils::get_annotation_type(); }), "scicos annotation type not set");
}

TEST(GenrUtils, MatlabStringAndBindings) {
  // The text is wrapped in single quotes and each inner quote is doubled, so "it's" becomes
  // 'it''s' and the empty text becomes ''. A newline is rejected.
  EXPECT_EQ(Genr_utils::matlab_string_of_mdl_string("it's"), "'it''s'");
  EXPECT_EQ(Genr_utils::matlab_string_of_mdl_string(""), "''");
  EXPECT_EQ(error_of([] { Genr_utils::matlab_string_of_mdl_string("a\nb"); }),
            "can not turn text \"a\\nb\" into a Matlab string token,\na newline character (ASCII 10) was encountered");
  // The fields are given as a first field plus a list of the rest, so a struct always has at least
  // one field. Here f is bound to int 1, and g has no values.
  const I::scicos_block_parameter_binding s = Genr_utils::struct_parameter_binding(
      {I::Si{"p"}, {{I::Si{"f"}, {DB::Deep_int{"1"}}}, {{I::Si{"g"}, {}}}}});
  const auto& fields = std::get<I::Parameter_struct>(s.bound_value).fields;
  EXPECT_EQ(s.bound_ident.name, "p");
  EXPECT_EQ(fields.first.bound_ident.name, "f");
  EXPECT_EQ(fields.second.at(0).bound_ident.name, "g");
}

}  // namespace
}  // namespace quillon::test::registry_test
