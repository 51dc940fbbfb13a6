// Tests of the conversion of the explicit model's sections, systems, blocks, ports, lines,
// branches, annotations and connectors, and of the declared encoding.
#include "slx_file_format/explicit/xml_explicit_ast_to_mdl_ast.hpp"

#include <gtest/gtest.h>

#include "../../configuration/configuration_fixture.hpp"
#include "translating_test_support.hpp"

namespace quillon::test::translating_diagram_test {
namespace {

namespace V = Xml_explicit_ast_to_mdl_ast;
namespace A = Mdl_ast;
namespace XA = Xml_explicit_ast;
using test::ddv;
using test::raised;
using BT = Mdl_block_types::block_type;

class TranslatingDiagram : public test::ConfigurationTest {};

// Errors raised by this conversion carry this prefix. Parser failures and port-number failures
// come with their own texts.
const std::string prefix = "Say.Error: Xml_explicit_ast_to_mdl_ast: ";

// Lines written as "n#out:1" refer to blocks through this plain natural SID form.
A::block_sid sid(std::int64_t n) { return A::Sid_compound{A::Sid_natural{n}}; }
Ast_types::mdl_name name(const std::string& n) { return {n}; }
A::binding string_binding(const std::string& n, const std::string& t) {
  return {Ast_types::ident_from_string(n), A::Value_simple{A::String{t}}};
}

XA::explicit_block block(BT type, const std::string& n, std::int64_t s, XA::explicit_block_items items = {}) {
  return {type, name(n), sid(s), std::move(items)};
}
XA::explicit_block_item binding_item(const std::string& n, const std::string& t) {
  return XA::Explicit_block_binding{ddv(n, t)};
}
XA::explicit_system system_of(XA::explicit_blocks blocks, XA::explicit_lines lines = {}) {
  // Every system gets the same position text and no bindings, annotations or connectors.
  return {"[0, 0, 1, 1]", {}, std::move(blocks), std::move(lines), {}, {}};
}
XA::explicit_line line_of(const std::string& src, const std::string& dst) {
  return {std::nullopt, {XA::Explicit_line_binding{ddv("Src", src)}, XA::Explicit_line_binding{ddv("Dst", dst)}}};
}
XA::explicit_block_item subsystem_item(XA::explicit_system s) {
  return Box<XA::Explicit_block_system>(XA::Explicit_block_system{std::move(s)});
}
A::line_connector connector(const std::string& block_name, std::int64_t port) {
  return {name(block_name), A::Port_number{Ast_types::mdl_port_number_of_int(port)}};
}

// The root system of a fresh section table.
A::system convert(const XA::explicit_system& s) {
  // Each call starts from a new table pair, so no SID registered by one conversion leaks into the
  // next.
  const auto [lookup, registration] = V::sid_to_block_names();
  return V::system(lookup, registration, name("top"), s);
}
A::block_items block_items(const XA::explicit_block& b) {
  const auto [lookup, registration] = V::sid_to_block_names();
  // Reads the items of the Block alternative; std::get throws if the block converts to another
  // kind.
  return std::get<A::Block>(V::block(lookup, registration, b)).items;
}
A::block_item one_item(const std::string& n, const std::string& t) { return V::block_item_of_explicit_binding(ddv(n, t)); }

TEST_F(TranslatingDiagram, BlockItemsInOrderAndTheirWarnings) {
  Configuration::set_warnings();
  const A::block_items items =
      block_items(block(BT::Gain, "Gain1", 5, {binding_item("Position", "[1, 2, 3, 4]"), binding_item("Gain", "2")}));
  EXPECT_EQ(items, (A::block_items{A::Block_type{BT::Gain}, A::Block_name{name("Gain1")}, A::Block_sid{sid(5)},
                                   A::Block_position{{1, 2, 3, 4}}, A::Block_binding{string_binding("Gain", "2")}}));
  EXPECT_EQ(test::one_line(err),
            "quillon warning: Xml_explicit_ast_to_mdl_ast: graphical binding for ident Gain was dropped\n");

  err.clear();
  // ShowName and FontSize become graphical defaults without any warning.
  EXPECT_EQ(one_item("ShowName", "off"), (A::block_item{A::Block_graphical_default{A::Block_show_name{{"off"}}}}));
  EXPECT_EQ(one_item("FontSize", "12"),
            (A::block_item{A::Block_graphical_default{A::Block_font_and_color{A::Font_item{A::Font_size{12}}}}}));
  EXPECT_EQ(err, "");
  // A mask item draws the warning too, as it is tried after the graphical defaults.
  EXPECT_EQ(one_item("MaskVariables", "a=@1;b=@2;"),
            (A::block_item{A::Block_mask_item{A::Mask_variables{A::Semi_texts{{"a=@1;b=@2;"}}}}}));
  // MaskDisplay is not turned into a mask item; it stays a plain string binding.
  EXPECT_EQ(one_item("MaskDisplay", "disp(1)"), (A::block_item{A::Block_binding{string_binding("MaskDisplay", "disp(1)")}}));

  // ShowName "1" is read as an Int and refused as a non-boolean. A malformed Position fails inside
  // the position parser.
  const std::pair<std::pair<std::string, std::string>, std::string> errors[] = {
      {{"ShowName", "1"}, prefix + "a boolean was expected but Mdl_ast.Int \"1\" was read"},
      {{"Position", "[1, 2"}, "Say.Error: parser \"position\" called with input \"[1, 2\" failed"},
  };
  for (const auto& [b, message] : errors) EXPECT_EQ(raised([&, &b = b] { one_item(b.first, b.second); }), message);
}

TEST_F(TranslatingDiagram, Ports) {
  const XA::explicit_port port{XA::Explicit_port_binding{ddv("PortNumber", "2")}, XA::Explicit_port_binding{ddv("Name", "in")},
                               XA::Explicit_port_binding{ddv("A", "1")}, XA::Explicit_port_binding{ddv("B", "2")}};
  // PortNumber and Name are taken out of the bindings. The remaining bindings come out reversed,
  // so B comes before A.
  EXPECT_EQ(V::block_port(port),
            (A::block_port{Ast_types::mdl_port_number_of_int(2), name("in"),
                           {A::Block_port_binding{string_binding("B", "2")}, A::Block_port_binding{string_binding("A", "1")}}}));
  // A missing PortNumber, a port number of 0 and any repeated PortNumber or Name are refused.
  const std::pair<XA::explicit_port, std::string> errors[] = {
      {{XA::Explicit_port_binding{ddv("Name", "in")}}, prefix + "missing PortNumber for BlockPort"},
      {{XA::Explicit_port_binding{ddv("PortNumber", "0")}}, "Failure: 0 is not a valid mdl port number"},
      {{XA::Explicit_port_binding{ddv("Name", "a")}, XA::Explicit_port_binding{ddv("Name", "b")}},
       prefix + "Name for BlockPort is defined twice"},
      {{XA::Explicit_port_binding{ddv("PortNumber", "1")}, XA::Explicit_port_binding{ddv("PortNumber", "1")}},
       prefix + "PortNumber for BlockPort is defined twice"},
  };
  for (const auto& [p, message] : errors) EXPECT_EQ(raised([&, &p = p] { V::block_port(p); }), message);
}

TEST_F(TranslatingDiagram, SubsystemLinesSeeOnlyBlocksRegisteredBefore) {
  // The inner line runs from In1 (SID 3) to SID 1, the Gain G. G is converted before S, so the
  // lookup finds it while S's lines are converted.
  const XA::explicit_system inner = system_of({block(BT::Inport, "In1", 3)}, {line_of("3#out:1", "1#in:1")});
  const A::system s = convert(system_of({block(BT::Gain, "G", 1), block(BT::SubSystem, "S", 2, {subsystem_item(inner)})}));
  EXPECT_EQ(s.system_name, name("top"));
  // Index 3 is the subsystem item, after type, name and SID.
  const auto& nested = std::get<Box<A::Block_system>>(std::get<A::Block>(s.system_blocks.at(1)).items.at(3))->system;
  EXPECT_EQ(nested.system_name, name("S"));
  EXPECT_EQ(nested.system_lines,
            (A::lines{A::Line{{A::Line_source{A::Line_source_connector{connector("In1", 1)}},
                               A::Line_target{A::Line_target_connector{connector("G", 1)}}}}}));

  // Here G has SID 4 and comes after S, so it is not yet registered when S's line asks for it.
  const XA::explicit_system later = system_of({block(BT::Inport, "In1", 3)}, {line_of("3#out:1", "4#in:1")});
  EXPECT_EQ(raised([&] {
              convert(system_of({block(BT::SubSystem, "S", 2, {subsystem_item(later)}), block(BT::Gain, "G", 4)}));
            }),
            prefix + "block with SID Mdl_ast.Sid_compound (Mdl_ast.Sid_natural 4) was not found");
}

TEST_F(TranslatingDiagram, LinesBranchesAnnotationsConnectors) {
  XA::explicit_branch inner{std::nullopt, {XA::Explicit_branch_binding{ddv("Dst", "2#in:1")}}};
  XA::explicit_branch outer{std::nullopt, {Box<XA::Explicit_branch_branch>(XA::Explicit_branch_branch{inner})}};
  // The FontSize on the line becomes a graphical default. It keeps its place between the source
  // and the nested branch target.
  XA::explicit_line branched{std::nullopt, {XA::Explicit_line_binding{ddv("Src", "1#out:1")},
                                            XA::Explicit_line_binding{ddv("FontSize", "10")},
                                            XA::Explicit_line_branch{outer}}};
  const A::system s = convert(system_of({block(BT::Gain, "A", 1), block(BT::Gain, "B", 2)}, {branched}));
  // Each Branch level becomes one Line_target_branch wrapping the next target. The innermost Dst
  // resolves to block B, port 1.
  const A::line_target inner_target = Box<A::Line_target_branch>(
      A::Line_target_branch{{A::Line_target_branch_target{A::Line_target_connector{connector("B", 1)}}}});
  const A::line_target outer_target =
      Box<A::Line_target_branch>(A::Line_target_branch{{A::Line_target_branch_target{inner_target}}});
  EXPECT_EQ(s.system_lines, (A::lines{A::Line{{A::Line_source{A::Line_source_connector{connector("A", 1)}},
                                               A::Line_graphical_default{A::Line_font_item{A::Font_size{10}}},
                                               A::Line_target{outer_target}}}}));

  // A Line and a Branch each take only certain binding names.
  const std::pair<XA::explicit_line, std::string> errors[] = {
      {{std::nullopt, {XA::Explicit_line_binding{ddv("Foo", "1")}}}, prefix + "unknown binding \"Foo\" for line item"},
      {{std::nullopt, {XA::Explicit_line_branch{{std::nullopt, {XA::Explicit_branch_binding{ddv("Name", "n")}}}}}},
       prefix + "unknown \"Name\" binding inside a branch"},
  };
  for (const auto& [l, message] : errors) EXPECT_EQ(raised([&, &l = l] { convert(system_of({}, {l})); }), message);

  // FontName becomes a font graphical default, while Interpreter stays a string binding. The SID
  // leads the item list.
  EXPECT_EQ(V::annotation({sid(7), {ddv("FontName", "Arial"), ddv("Interpreter", "tex")}}),
            (A::annotation{{A::Annotation_sid{sid(7)},
                            A::Annotation_graphical_default{A::Font_and_color<A::font_and_color>{A::Font_item{A::Font_name{"Arial"}}}},
                            A::Annotation_binding{string_binding("Interpreter", "tex")}}}));
  // Connector bindings all stay as strings, even Position and ZOrder.
  EXPECT_EQ(V::system_connector({ddv("Position", "[1, 2, 3, 4]"), ddv("ZOrder", "3")}),
            (A::bindings{string_binding("Position", "[1, 2, 3, 4]"), string_binding("ZOrder", "3")}));
}

XA::explicit_section section_with(XA::explicit_system s) {
  // Value-initialises the section so that only its system is set.
  XA::explicit_section section{};
  section.explicit_system = std::move(s);
  return section;
}

TEST_F(TranslatingDiagram, SectionsShareTheVersionAndKeepTheirOwnSids) {
  // Both sections use SIDs 1 and 2. The sources A and C show that each section resolves SIDs
  // against its own blocks.
  const XA::explicit_system first = system_of({block(BT::Gain, "A", 1), block(BT::Gain, "B", 2)}, {line_of("1#out:1", "2#in:1")});
  const XA::explicit_system second = system_of({block(BT::Gain, "C", 1), block(BT::Gain, "D", 2)}, {line_of("1#out:1", "2#in:1")});
  const XA::explicit_blockdiagram diagram{
      XA::UTF8{},
      {XA::Explicit_implementation_model{section_with(first)}, XA::Explicit_implementation_model{section_with(second)},
       XA::Explicit_implementation_stateflow{XA::Explicit_stateflow_section{{}}}},
      "1.0"};
  // The Stateflow section passes through as the third item. Both model sections get the diagram's
  // version "1.0" and the ident m.
  const auto sections = V::implementation_section(name("m"), diagram);
  ASSERT_EQ(sections.size(), 3u);
  const char* sources[] = {"A", "C"};
  for (std::size_t i = 0; i < 2; ++i) {
    const A::model_section& m = std::get<A::Implementation_model>(sections[i]).section;
    EXPECT_EQ(m.model_version, (A::model_version{A::Slx_model_version{"1.0"}}));
    EXPECT_EQ(m.model_ident, Ast_types::ident_from_string("m"));
    const auto& source = std::get<A::Line_source>(m.model_system.system_lines.at(0).items.at(0));
    EXPECT_EQ(source.source.connector.line_connector_block, name(sources[i]));
  }
  EXPECT_TRUE(std::holds_alternative<A::Implementation_stateflow<A::stateflow_section>>(sections[2]));
}

TEST_F(TranslatingDiagram, DeclaredEncodings) {
  // The shift_jis spelling maps to Shift_JIS, and other named encodings are kept as given.
  const std::pair<XA::explicit_encoding, std::string> names[] = {
      {XA::ASCII{}, "US-ASCII"},     {XA::Latin1{}, "ISO-8859-1"},         {XA::Latin9{}, "ISO-8859-15"},
      {XA::UTF8{}, "UTF-8"},         {XA::Encoding{"windows-1252"}, "windows-1252"},
      {XA::Encoding{"shift_jis"}, "Shift_JIS"},
  };
  for (const auto& [e, n] : names) EXPECT_EQ(V::mdl_encoding_name_of_explicit_encoding(e), n);
  EXPECT_EQ(raised([] { V::mdl_encoding_name_of_explicit_encoding(XA::UTF16{}); }),
            "Say.Error: slz file translation: utf16 encoding not supported");

  // Shift-JIS is kept as such, without the unsupported-encoding warning.
  Configuration::set_warnings();
  // This sets the source encoding to SHIFT_JIS and stays silent even with warnings on.
  V::fix_translated_file_encoding(XA::Encoding{"shift_jis"});
  EXPECT_EQ(Configuration::get_source_encoding(), Uencoding_types::character_encoding::SHIFT_JIS);
  EXPECT_EQ(err, "");
}

TEST_F(TranslatingDiagram, TheExplicitDumpComesBeforeTheEncoding) {
  Configuration::set_debug();
  const XA::explicit_xml_model model{Ast_types::ident_from_string("m"), {XA::ASCII{}, {}, "1.0"}};
  // An empty implementation list converts to an Implementation whose list is empty.
  EXPECT_EQ(V::explicit_xml_ast_to_mdl_ast(model), (A::simulink_file_contents{A::Implementation<A::stateflow_section>{{}}}));
  // The debug dump of the explicit model must appear in err before the encoding message.
  const std::size_t dump = err.find("explicit_model_version");
  const std::size_t encoding = err.find("fix_source_encoding US-ASCII");
  EXPECT_NE(dump, std::string::npos);
  EXPECT_NE(encoding, std::string::npos);
  EXPECT_LT(dump, encoding);
  EXPECT_EQ(Configuration::get_source_encoding(), Uencoding_types::character_encoding::US_ASCII);
}

// As deep as the XML reader lets systems and branches nest.
TEST_F(TranslatingDiagram, ThousandLevelsOfSubsystemsAndBranches) {
  constexpr int depth = 1000;
  XA::explicit_system s = system_of({block(BT::Gain, "G", 1)});
  // Each step wraps the previous system in a SubSystem with the next SID, 2 to 1000, around the
  // Gain G with SID 1. With the outermost system, that makes 1000 systems.
  for (int i = 1; i < depth; ++i) s = system_of({block(BT::SubSystem, "S", i + 1, {subsystem_item(std::move(s))})});
  XA::explicit_branch br{std::nullopt, {XA::Explicit_branch_binding{ddv("Dst", "1#in:1")}}};
  // 999 wrappers around the Dst branch make 1000 branch levels.
  for (int i = 1; i < depth; ++i)
    br = {std::nullopt, {Box<XA::Explicit_branch_branch>(XA::Explicit_branch_branch{std::move(br)})}};
  s.explicit_system_connections.push_back({std::nullopt, {XA::Explicit_line_binding{ddv("Src", "1#out:1")},
                                                          XA::Explicit_line_branch{std::move(br)}}});
  const A::system converted = convert(s);
  int systems = 1;
  const A::system* inner = &converted;
  // A subsystem block has four items (type, name, SID and system), so the walk stops at the
  // innermost system, whose block is G and has no system item.
  while (inner->system_blocks.size() == 1 && std::get<A::Block>(inner->system_blocks[0]).items.size() == 4) {
    inner = &std::get<Box<A::Block_system>>(std::get<A::Block>(inner->system_blocks[0]).items[3])->system;
    ++systems;
  }
  EXPECT_EQ(systems, depth);
  int branches = 0;
  // Item 1 is the target, since the Src binding comes first.
  const A::line_target* target = &std::get<A::Line_target>(converted.system_lines.at(0).items.at(1)).target;
  // Each Line_target_branch box counts as one level until a connector is reached.
  while (const auto* b = std::get_if<Box<A::Line_target_branch>>(target)) {
    target = &std::get<A::Line_target_branch_target>((*b)->items.at(0)).target;
    ++branches;
  }
  EXPECT_EQ(branches, depth);
}

}  // namespace
}  // namespace quillon::test::translating_diagram_test
