// The deep pass's structure: file sections, MatData, versions, blocks (fields, link, kinds, tag,
// body, parameters, arrays), systems, lines and branches, with their messages and warnings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "basics/unatural.hpp"
#include "deep_pass1_fixture.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast_structure.hpp"

namespace quillon::test::deep_pass2_structure_test {
namespace {
using namespace test::mdl;
namespace B = Mdl_basics_deep_ast;
namespace D = Mdl_deep_ast;
namespace T = Mdl_ast_to_deep_ast;
using Kind = Mdl_block_types::block_type;
using test::deep_error_text;

using DeepPass2 = test::DeepPassTest;

// Runs f and returns the text of the Failure it raises. This covers errors that the deep-phase
// frame does not wrap.
std::string failure_of(const std::function<void()>& f) { return error_text<Failure>(f); }

// A system named m with default position 0 0 10 10. The other lists are empty.
A::system system_of(A::blocks blocks, A::lines lines = {}, A::position position = {0, 0, 10, 10}) {
  return A::system{name("m"), std::move(position), {}, std::move(blocks), std::move(lines), {}, {}};
}

// The version text is only checked during conversion. A model_section("5.1") builds fine and is
// refused later.
A::model_section model_section(const std::string& version, A::system system = system_of({})) {
  return A::model_section{id("m"), A::Mdl_model_version{version}, {}, {}, std::nullopt, std::nullopt, {}, {}, {}, {},
                          {}, {}, std::move(system)};
}

// The file is always named m.mdl, which is why warnings below mention "in Simulink file m.mdl".
A::simulink_file file_of(std::vector<A::poly_implementation_section_item<A::stateflow_section>> sections) {
  return {"m.mdl", A::Implementation<A::stateflow_section>{std::move(sections)}};
}

// The declared count is set apart from the actual number of records, so a mismatch such as 3
// against 2 can be built. Each record's text is its index.
A::poly_implementation_section_item<A::stateflow_section> matdata(std::int64_t declared, std::size_t records) {
  A::matdata_records r;
  for (std::size_t i = 0; i < records; ++i) r.push_back(A::matdata_record{id("DataTag"), text(std::to_string(i))});
  return A::Implementation_matdata{A::Matdata_section{A::matdata_section_item{declared, r}}};
}

// ---- File sections -------------------------------------------------------------------------------

TEST_F(DeepPass2, FileSectionRules) {
  // Defaults to 8.1, a version that passes the support check.
  const auto model = [](const std::string& v = "8.1") { return A::Implementation_model{model_section(v)}; };
  const auto library = A::Implementation_library{model_section("8.1")};
  const auto stateflow = A::Implementation_stateflow<A::stateflow_section>{A::Stateflow_section{{}}};
  // A file must start with a Model or Library section. A MatData or Stateflow section first is
  // refused, and so is a second Model or Library or a second Stateflow section. A bad first
  // section's version is reported before a later MatData mismatch. A second Model is refused
  // before its version "bad" is parsed.
  const std::vector<std::pair<A::simulink_file, std::string>> cases = {
      {file_of({}), "empty model"},
      {file_of({matdata(0, 0)}), "forbidden toplevel MatData section"},
      {file_of({stateflow}), "forbidden toplevel Stateflow section"},
      {file_of({library, model()}), "forbidden extraneous Model section"},
      {file_of({model(), library}), "forbidden extraneous Library section"},
      {file_of({model(), stateflow, stateflow}), "forbidden extraneous Stateflow section"},
      {file_of({model(), matdata(3, 2)}),
       "inconsistent Matdata section:\ndeclared number of records is 3\nbut effective number is 2"},
      // The body's errors come before those of later sections.
      {file_of({model("5.1"), matdata(3, 2)}), "unsupported MDL version 5: only versions >= 6.0 supported"},
      {file_of({library, A::Implementation_model{model_section("bad")}}), "forbidden extraneous Model section"},
  };
  // Structured bindings cannot be captured by a lambda before C++20, hence the explicit &file =
  // file init-capture.
  for (const auto& [file, message] : cases)
    EXPECT_EQ(deep_error_text([&, &file = file] { T::simulink_file_to_deep_ast(file); }), message) << message;
}

TEST_F(DeepPass2, MatDataSectionsAndTheKindOfFile) {
  const D::deep_simulink_file deep =
      T::simulink_file_to_deep_ast(file_of({A::Implementation_library{model_section("8.1")}, matdata(1, 1), matdata(0, 0)}));
  const auto& library = std::get<D::Deep_implementation_library>(std::get<D::Deep_implementation>(deep).implementation);
  ASSERT_TRUE(library.model.deep_model_matdatas_option.has_value());
  const D::deep_model_matdatas& sections = *library.model.deep_model_matdatas_option;
  ASSERT_EQ(sections.size(), 2u);
  // MatData sections are listed in reverse file order, so the empty second one comes first.
  EXPECT_TRUE(sections[0].items.empty());  // the second section first
  EXPECT_EQ(sections[1].items.size(), 1u);
  EXPECT_FALSE(library.model.deep_model_stateflow_option.has_value());
  // The model body records the file's name as its explicit file name.
  EXPECT_EQ(library.model.deep_model_body.deep_model_explicit_file_name, "m.mdl");
  // With no MatData section the option is absent, not an empty list.
  const D::deep_simulink_file plain = T::simulink_file_to_deep_ast(file_of({A::Implementation_model{model_section("8.1")}}));
  EXPECT_FALSE(std::get<D::Deep_implementation_model>(std::get<D::Deep_implementation>(plain).implementation)
                   .model.deep_model_matdatas_option.has_value());
}

TEST_F(DeepPass2, WithoutSourceFileTheFrameNamesTheStandardChannel) {
  // After reset there is no source file name, so the frame names "-" instead.
  Configuration::reset();
  EXPECT_EQ(error_text<Say::Error>([] { T::simulink_file_to_deep_ast(file_of({})); }),
            "Deep phase: in Simulink file -, empty model");
}

// ---- Versions --------------------------------------------------------------------------------------

TEST_F(DeepPass2, Versions) {
  const auto version = [](std::int64_t major, std::int64_t minor) {
    return D::deep_version{Unatural::of_int(major), Unatural::of_int(minor)};
  };
  // Only major and minor are read, and a third component is ignored. Signs are accepted: "+8.-0"
  // gives 8 and 0 because minus zero is not negative.
  EXPECT_EQ(T::deep_version("7.2.1"), version(7, 2));
  EXPECT_EQ(T::deep_version("6.0"), version(6, 0));
  EXPECT_EQ(T::deep_version("+8.-0"), version(8, 0));
  // An SLX version of 5.1 is accepted here. Only the MDL form is checked against the 6.0 minimum,
  // as the first error case shows.
  EXPECT_EQ(T::deep_model_version(A::Slx_model_version{"5.1"}), D::deep_model_version(D::Deep_slx_model_version{version(5, 1)}));
  EXPECT_EQ(T::deep_model_version(A::Mdl_model_version{"6.0"}), D::deep_model_version(D::Deep_mdl_model_version{version(6, 0)}));
  // The lower bound is 6.0, so 5.99 falls below it.
  EXPECT_TRUE(T::is_supported_mdl_version(version(6, 0)));
  EXPECT_FALSE(T::is_supported_mdl_version(version(5, 99)));
  // Each message quotes the input, then the parse error. A missing dot, a negative part, a letter
  // and empty input are each refused.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[] { T::deep_model_version(A::Mdl_model_version{"5.1"}); }, "unsupported MDL version 5: only versions >= 6.0 supported"},
      {[] { T::deep_version("7"); }, "7 is not a valid version number, end of input where '.' was expected"},
      {[] { T::deep_version("-1.2"); }, "-1.2 is not a valid version number, Unatural.of_int: negative argument"},
      {[] { T::deep_version("1.-2"); }, "1.-2 is not a valid version number, Unatural.of_int: negative argument"},
      {[] { T::deep_version("v7.1"); }, "v7.1 is not a valid version number, 'v' where a digit was expected"},
      {[] { T::deep_version(""); }, " is not a valid version number, end of input where a digit was expected"},
  };
  for (const auto& [f, message] : cases) EXPECT_EQ(deep_error_text(f), message) << message;
}

// ---- Blocks ------------------------------------------------------------------------------------------

A::block_item source_type(const std::string& s) { return A::Block_source_type{name(s)}; }
// Wraps the text as an Mdl_path.
A::block_item source_path(const std::string& s) { return A::Block_source_path{Ast_types::Mdl_path{s}}; }
A::block_item tag(const std::string& s) { return A::Block_tag{text(s)}; }

// The default font-and-color element with every font field unset. Each converted block's bindings
// element in these tests starts with it.
const B::deep_block_item empty_font =
    B::Deep_block_graphical_default{B::Deep_block_font_and_color{B::Deep_font{B::deep_font{}}}};

TEST_F(DeepPass2, RepeatedSourceTypeBecomesAParameter) {
  // The first source type goes into the block reference. The second becomes a SourceType string
  // binding and triggers a warning.
  const D::deep_block b = T::deep_block({block_type(Kind::Reference), block_name("R"), source_type("A"),
                                         source_path("lib/R"), source_type("B")});
  EXPECT_EQ(b.deep_block_desc, D::deep_block_desc(D::Deep_block_reference{{name("A"), Ast_types::Mdl_path{"lib/R"}}}));
  const D::deep_block_body_elements body = {D::Deep_block_bindings{
      {empty_font, B::Deep_block_binding{B::deep_binding{id("SourceType"), B::Deep_string{"B"}}}}}};
  EXPECT_EQ(b.deep_block_body, body);
  EXPECT_EQ(err, "quillon warning:\n  Deep phase: in Simulink file m.mdl, block source type defined twice as 'A' and 'B'\n");
}

TEST_F(DeepPass2, BlockRefusals) {
  // The array declares length 2 but lists three names, so its length check fails.
  const A::array_description two{A::Cell{}, A::Int{"2"}, id("P"),
                                 {A::Array_name{name("a")}, A::Array_name{name("b")}, A::Array_name{name("c")}}};
  // Duplicate name, type, tag, source path, sid and sf block type are all refused. The tag case
  // has no type, so duplicates are reported before a missing type. A compound sid prints as
  // "1:2::3". In the combined Gain source message the block name is not quoted. A Reference block
  // needs a source type or path, and a SubSystem needs its system.
  const std::vector<std::pair<A::block_items, std::string>> cases = {
      {{block_type(Kind::Gain), block_name("x"), block_name("y")}, "block name defined twice as 'x' and 'y'"},
      {{block_type(Kind::Gain), block_type(Kind::Sum)}, "block type defined twice as 'Gain' and 'Sum'"},
      {{tag("a"), tag("b")}, "block tag defined twice as 'a' and 'b'"},
      {{block_type(Kind::Gain), source_path("p"), source_path("q")}, "block source path defined twice as 'p' and 'q'"},
      {{A::Block_sid{A::Sid_compound{Box<A::Sid_ref>(A::Sid_ref{1, Box<A::Sid_child>(A::Sid_child{2, A::Sid_natural{3}})})}},
        A::Block_sid{A::Sid_string{"s"}}},
       "block sid defined twice as '1:2::3' and 's'"},
      {{}, "missing block type"},
      {{block_type(Kind::Gain)}, "missing block name"},
      {{block_type(Kind::Gain), block_name("G"), source_type("T")}, "spurious block source type in regular block 'G'"},
      {{block_type(Kind::Gain), block_name("G"), source_path("p")}, "spurious block source path in regular block 'G'"},
      {{block_type(Kind::Gain), block_name("G"), source_type("T"), source_path("p")},
       "spurious block source specification in regular block G"},
      {{block_type(Kind::Reference), block_name("R")}, "missing block source type and block source path in block reference R"},
      {{block_type(Kind::SubSystem), block_name("S")}, "the system is missing in sub-system block S"},
      {{block_type(Kind::Gain), block_name("G"), A::Block_array{two}},
       "wrong array length: 3 items within array of length 2"},
      {{block_type(Kind::Gain), block_name("G"), A::Block_position{{1, 2, 3}}},
       "incorrect number of coordinates:\n need 4 natural numbers, but got 3"},
      {{block_type(Kind::Gain), block_name("G"), A::Block_sf_block_type{A::block_sf_block_type::Block_sf_block_type_chart},
        A::Block_sf_block_type{A::block_sf_block_type::Block_sf_block_type_chart}},
       "sf block type defined twice"},
      {{block_type(Kind::Gain), block_name("G"), A::Block_instance_data{{}}, A::Block_instance_data{{}}},
       "block instance_data defined twice"},
      // The body's errors come before the kind's.
      {{block_type(Kind::SubSystem), block_name("S"), A::Block_position{{1}}},
       "incorrect number of coordinates:\n need 4 natural numbers, but got 1"},
  };
  for (const auto& [items, message] : cases) EXPECT_EQ(deep_error_text([&, &items = items] { T::deep_block(items); }), message) << message;
  // A mask object with no object id raises Say::Error rather than the framed deep error.
  EXPECT_EQ(error_text<Say::Error>([] {
              T::deep_block({block_type(Kind::Gain), block_name("G"), A::Block_object{{A::Object_type{name("t")}}}});
            }),
            "object without object id");
}

TEST_F(DeepPass2, StateflowTagsOfSFunctions) {
  const auto kind = [](const std::string& t) {
    // Returns only the description of an S-Function block named F with tag t.
    return T::deep_block({block_type(Kind::S_Function), block_name("F"), tag(t)}).deep_block_desc;
  };
  const D::deep_block_desc stateflow = D::Deep_block_s_function{D::Deep_s_function_stateflow{name("m"), 3}};
  const D::deep_block_desc plain = D::Deep_block_s_function{D::Deep_s_function{}};
  // A tag of the words Stateflow, S-Function, a name and a natural number gives a stateflow
  // S-function. Spacing and tabs may vary, surrounding whitespace is ignored, and "+3" counts as
  // 3.
  EXPECT_EQ(kind("Stateflow S-Function m 3"), stateflow);
  EXPECT_EQ(kind(" Stateflow\tS-Function  m 3 \n"), stateflow);
  EXPECT_EQ(kind("Stateflow S-Function m +3"), stateflow);
  EXPECT_TRUE(err.empty());
  // Tags with a missing, non-numeric or negative number, an extra word, or an unrelated form each
  // give a plain S-Function plus a warning quoting the tag.
  for (const std::string t : {"Stateflow S-Function m", "Stateflow S-Function m x", "Stateflow S-Function m -3",
                              "Stateflow S-Function m 3 more", "Other"}) {
    err.clear();
    EXPECT_EQ(kind(t), plain) << t;
    EXPECT_EQ(err, "quillon warning:\n  Deep phase: in Simulink file m.mdl, unexpected tag format '" + t +
                       "' dropped for block 'F'\n")
        << t;
  }
  // Without a tag the block is a plain S-Function.
  EXPECT_EQ(T::deep_block({block_type(Kind::S_Function), block_name("F")}).deep_block_desc, plain);
  // Only S_Function blocks read the tag. An M_S_Function becomes a regular block and its tag is
  // ignored.
  EXPECT_EQ(T::deep_block({block_type(Kind::M_S_Function), block_name("F"), tag("x")}).deep_block_desc,
            D::deep_block_desc(D::Deep_block_regular{Kind::M_S_Function}));
}

TEST_F(DeepPass2, BlockBodies) {
  // No parameter item: still the bindings element with its font default.
  EXPECT_EQ(T::deep_block({block_type(Kind::Gain), block_name("G")}).deep_block_body,
            (D::deep_block_body_elements{D::Deep_block_bindings{{empty_font}}}));
  // Mask items without a display or values string describe no mask.
  EXPECT_EQ(T::deep_block({block_type(Kind::Gain), block_name("G"), A::Block_mask_item{A::Mask_type{text("t")}},
                           A::Block_mask_item{A::Mask_description{text("d")}}})
                .deep_block_body,
            (D::deep_block_body_elements{D::Deep_block_bindings{{empty_font}}}));
  // Mask items win over a mask object, which is dropped.
  const A::object_description mask_object = {A::Object_dollar_binding{A::Dollar_prop_name{id("MaskObject")}},
                                             A::Object_dollar_binding{A::Dollar_object_id{{"x", 1}}}};
  // Both a mask object and a mask display string are given. The body gets two elements with the
  // mask first, and the object is not kept.
  const D::deep_block masked = T::deep_block({block_type(Kind::Gain), block_name("G"), A::Block_object{mask_object},
                                              A::Block_mask_item{A::Mask_display{Ast_types::Mdl_code{text("d")}}}});
  ASSERT_EQ(masked.deep_block_body.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<D::Deep_block_mask>(masked.deep_block_body[0]));
  // A vendor binding is dropped with a plain warning; a Gain block's system is converted, not kept.
  const D::deep_block g = T::deep_block(
      {block_type(Kind::Gain), block_name("G"), block_binding("a", int_value("1")),
       A::Block_vendor_binding{vendor({"Simulink", "X"}, {})}, A::Block_system{system_of({})}, block_binding("b", int_value("2"))});
  // Bindings follow the font default in reverse order of their items, b before a. The vendor
  // binding and the system are absent.
  EXPECT_EQ(g.deep_block_body,
            (D::deep_block_body_elements{D::Deep_block_bindings{
                {empty_font, B::Deep_block_binding{{id("b"), B::Deep_int{"2"}}}, B::Deep_block_binding{{id("a"), B::Deep_int{"1"}}}}}}));
  EXPECT_EQ(err, "quillon warning: discarding block vendor binding item\n");
  // The Gain block's system is still converted, so its one-coordinate position raises the error.
  EXPECT_EQ(deep_error_text([] {
              T::deep_block({block_type(Kind::Gain), block_name("G"), A::Block_system{system_of({}, {}, {1})}});
            }),
            "incorrect number of coordinates:\n need 4 natural numbers, but got 1");
}

// ---- Systems, lines and branches ---------------------------------------------------------------------

A::line_item branch(A::line_target_branch_items items) {
  // A branch at line level. Its items may contain further branches made by sub_branch.
  return A::Line_target{Box<A::Line_target_branch>(A::Line_target_branch{std::move(items)})};
}
A::line_target_branch_item sub_branch(A::line_target_branch_items items) {
  // A branch nested inside another branch's items.
  return A::Line_target_branch_target{Box<A::Line_target_branch>(A::Line_target_branch{std::move(items)})};
}
A::line_target_branch_item branch_target(const std::string& block) {
  // A branch's target, port 1 of the named block.
  return A::Line_target_branch_target{A::Line_target_connector{connector(block, 1)}};
}

TEST_F(DeepPass2, SystemsKeepBlocksInOrderAndDropVendorBlocks) {
  // The vendor block between a and b is dropped with a warning. a and b keep their order and the
  // position passes through.
  const D::deep_system s = T::deep_system(system_of(
      {block({block_type(Kind::Gain), block_name("a")}), Box<A::Block_vendor>(A::Block_vendor{vendor({"Simulink", "X"}, {})}),
       block({block_type(Kind::Gain), block_name("b")})}));
  ASSERT_EQ(s.deep_system_blocks.size(), 2u);
  EXPECT_EQ(s.deep_system_blocks[0].deep_block_name, name("a"));
  EXPECT_EQ(s.deep_system_blocks[1].deep_block_name, name("b"));
  EXPECT_EQ(err, "quillon warning: discarding a block vendor in system part of the model\n");
  EXPECT_EQ(s.deep_system_position, (B::deep_position{0, 0, 10, 10}));
}

TEST_F(DeepPass2, BranchesComeOutInReverseAtEveryLevel) {
  // The outer branches b1 and {c1, c2} come out reversed, and so do c1 and c2 inside the second.
  const B::deep_line l = T::deep_line(line({line_source("a", 1), branch({branch_target("b1")}),
                                            branch({sub_branch({branch_target("c1")}), sub_branch({branch_target("c2")})})}));
  const B::deep_line_body& body = std::get<B::Deep_line_directed>(l).body;
  ASSERT_EQ(body.deep_line_branches.size(), 2u);
  const auto& outer = std::get<Box<B::Deep_branch_directed>>(body.deep_line_branches[0])->body;
  ASSERT_EQ(outer.deep_branch_branches.size(), 2u);
  EXPECT_EQ(std::get<Box<B::Deep_branch_directed>>(outer.deep_branch_branches[0])->body.deep_branch_target, connector("c2", 1));
  EXPECT_EQ(std::get<Box<B::Deep_branch_directed>>(outer.deep_branch_branches[1])->body.deep_branch_target, connector("c1", 1));
  EXPECT_EQ(std::get<Box<B::Deep_branch_directed>>(body.deep_line_branches[1])->body.deep_branch_target, connector("b1", 1));
  // With no font item the line's font stays absent.
  EXPECT_FALSE(body.deep_line_font.has_value());
  // A line type makes a connection line; a font size alone gives a font with the size only.
  const B::deep_line c = T::deep_line(line({A::Line_type{A::line_type::Connection}, line_source("p", 1),
                                            A::Line_graphical_default{A::Line_font_item{font_size(9)}}}));
  const B::deep_line_body& cb = std::get<B::Deep_line_connection>(c).body;
  EXPECT_EQ(cb.deep_line_font, (B::deep_font{std::nullopt, std::nullopt, 9, std::nullopt}));
}

TEST_F(DeepPass2, ConnectionTypes) {
  using S = B::deep_connection_type_side;
  // Each connection type maps to its two sides in the order its name lists them, so Dest_src gives
  // dst then src.
  const std::vector<std::pair<A::connection_type, B::deep_connection_type>> cases = {
      {A::connection_type::Dest_src, {S::Deep_side_dst, S::Deep_side_src}},
      {A::connection_type::Dest_dest, {S::Deep_side_dst, S::Deep_side_dst}},
      {A::connection_type::Src_dest, {S::Deep_side_src, S::Deep_side_dst}},
      {A::connection_type::Src_src, {S::Deep_side_src, S::Deep_side_src}},
  };
  for (const auto& [type, expected] : cases) EXPECT_EQ(T::deep_connection_type(type), expected);
}

TEST_F(DeepPass2, LineRefusals) {
  const A::line_item zorder = A::Line_graphical_default{A::Line_zorder_item{"4"}};
  const A::line_target_branch_item connect = A::Line_target_branch_connection_type{A::connection_type::Src_src};
  const A::line_target_branch_item bsource = A::Line_target_branch_source{A::Line_source_connector{connector("a", 1)}};
  const A::line_target_branch_item bzorder = A::Line_target_branch_zorder{"1"};
  // A point with three coordinates is refused with the count in the message.
  A::points three;
  three.push_back({1, 2, 3});
  // Each key may appear once per line, and once per branch for connection type, source,
  // destination and zorder.
  const std::vector<std::pair<A::line_items, std::string>> cases = {
      {{line_source("a", 1), line_source("b", 1)}, "multiple source in line"},
      {{line_target("a", 1), line_target("b", 1)}, "multiple destination in line"},
      {{zorder, zorder}, "multiple zorder in line"},
      {{A::Line_points{three}}, "Invalid point definition 3"},
      {{branch({connect, connect})}, "multiple connection types in branch"},
      {{branch({bsource, bsource})}, "multiple source in branch"},
      {{branch({branch_target("a"), branch_target("b")})}, "multiple destination in branch"},
      {{branch({bzorder, bzorder})}, "multiple zorder in branch"},
  };
  for (const auto& [items, message] : cases) EXPECT_EQ(deep_error_text([&, &items = items] { T::deep_line(line(items)); }), message) << message;
  // A zorder of "5.5" fails integer parsing. That surfaces as an unframed Failure with the text
  // int_of_string.
  EXPECT_EQ(failure_of([] { T::deep_line(line({A::Line_graphical_default{A::Line_zorder_item{"5.5"}}})); }), "int_of_string");
  // A system position needs four numbers, the same rule as a block position.
  EXPECT_EQ(deep_error_text([] { T::deep_system(system_of({}, {}, {1, 2, 3})); }),
            "incorrect number of coordinates:\n need 4 natural numbers, but got 3");
}

}  // namespace
}  // namespace quillon::test::deep_pass2_structure_test
