// Tests of the .mdl reading pass: whole files into the model tree, the two named steps, the
// reader messages, the nesting limit, and every classic-text model of the public corpus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/configuration_names.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"
#include "mdl_file_format/parsing/mdl_to_ast.hpp"
#include "mdl_file_format/parsing/mdl_to_parsing_ast.hpp"

namespace quillon::test::mdl_to_ast_test {
namespace {

namespace A = Mdl_ast;
namespace P = Mdl_parsing_ast;
namespace F = Mdl_ast_functions;

// Lexes the text under the file name "t.mdl", which is the name that locations carry, and runs the
// whole-file grammar entry. Grammar failures are not caught here and reach the test as exceptions.
P::simulink_file_contents parse(const std::string& text) {
  Mdl_lexer::lexbuf buf(text, "t.mdl");
  return Mdl_parser::mdl_file(buf);
}

// std::get throws std::bad_variant_access when the contents are not an implementation, for example
// an interface file. The returned reference points into c, so c must outlive it.
const A::poly_implementation<P::mdl_stateflow_section>& sections(const P::simulink_file_contents& c) {
  return std::get<A::Implementation<P::mdl_stateflow_section>>(c).sections;
}

// Assumes the first section is the model; calling front() on an empty section list is undefined,
// so callers parse text that begins with "Model {".
const A::model_section& model_of(const P::simulink_file_contents& c) {
  return std::get<A::Implementation_model>(sections(c).front()).section;
}

// Builds the smallest model that parses: the header lines go between Version and System, and the
// system items go after Location. Each line passed in should start with spaces and end with a
// newline. For example, model("", "") gives "Model {\n Name \"m\"\n Version 8.1\n System {\n  Name
// \"m\"\n  Location [0, 0, 10, 10]\n }\n}\n".
std::string model(const std::string& header, const std::string& system_items) {
  return "Model {\n Name \"m\"\n Version 8.1\n" + header + " System {\n  Name \"m\"\n  Location [0, 0, 10, 10]\n" +
         system_items + " }\n}\n";
}

// A file in the test's own temporary directory.
std::string write_file(const std::string& name, const std::string& text) {
  // Every call uses the same subdirectory, so writing the same name twice overwrites the earlier
  // file; create_directories does nothing when the directory already exists.
  const auto dir = std::filesystem::temp_directory_path() / "quillon_mdl_to_ast_test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / name).string();
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before the path is returned; binary mode keeps "\n" untranslated.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Every test here runs under the configuration fixture, because some of them change configuration
// state such as the debug flag and the source encoding.
class Reading : public test::ConfigurationTest {};

// A library file gives a single library section. A model followed by MatData, Stateflow and
// MatData keeps all four sections in the order they appear in the file.
TEST_F(Reading, FileKindsAndTrailingSectionsInFileOrder) {
  const std::string body = " {\n Name \"lib\"\n Version 6.0\n System {\n  Name \"lib\"\n  Location [0 0 1 1]\n }\n}\n";
  EXPECT_EQ(sections(parse("Library" + body)).size(), 1u);
  EXPECT_TRUE(std::holds_alternative<A::Implementation_library>(sections(parse("Library" + body)).front()));
  const std::string matdata = "MatData {\n NumRecords 5\n DataRecord {\n  Tag x\n  Data \"abc\"\n }\n}\n";
  const auto c = parse(model("", "") + matdata + "Stateflow {\n}\n" + matdata);
  const auto& s = sections(c);
  ASSERT_EQ(s.size(), 4u);
  // These are variant indexes: 1 is the model, 2 is MatData and 3 is Stateflow, so the second
  // MatData is not merged into the first.
  EXPECT_EQ((std::vector<std::size_t>{s[0].index(), s[1].index(), s[2].index(), s[3].index()}),
            (std::vector<std::size_t>{1, 2, 3, 2}));
  const auto& records = std::get<A::Implementation_matdata>(s[1]).section.section;
  // NumRecords is kept as written (5) even though only one DataRecord follows; the count is not
  // checked against the records.
  EXPECT_EQ(records.matdata_num_records, 5);
  EXPECT_EQ(records.matdata_records.size(), 1u);
  // A file that starts with InterfaceName parses to the interface alternative rather than to
  // sections.
  const auto interface = parse(
      "InterfaceName lib\nBlockInterfaces {\n Block {\n  BlockType \"S-Function\"\n  Ports [1, 2]\n"
      "  BlockInterfaceParameters {\n   Port : int\n   Gain : double\n  }\n }\n}\n");
  const A::interface& i = std::get<A::Interface>(interface).interface;
  ASSERT_EQ(i.interface_blocks.size(), 1u);
  EXPECT_EQ(i.interface_blocks[0].interface_block_type, Mdl_block_types::block_type::S_Function);
  // No SourceType line appears, so the optional source type stays empty.
  EXPECT_FALSE(i.interface_blocks[0].interface_block_source_type);
  // The parameter key "Port" becomes the dedicated port identifier, while "Gain" stays an ordinary
  // identifier.
  EXPECT_EQ(i.interface_blocks[0].interface_block_parameters,
            (A::interface_block_parameters{F::make_interface_block_parameter(F::ident_port(), F::make_ident("int")),
                                           F::make_interface_block_parameter(F::make_ident("Gain"), F::make_ident("double"))}));
}

// The header holds Foo, an Array, a Simulink.ConfigSet, Tag and two BlockDefaults sections. The
// Array goes to model_configurations, and the other three items stay in configuration_parameters
// in their original order.
TEST_F(Reading, ModelParametersKeepTheirOrderAndArraysGoApart) {
  const auto c = parse(model(
      " Foo on\n Array {\n  Type \"Handle\"\n  Dimension 1\n  Simulink.ConfigSet {\n   $ObjectID 1\n  }\n"
      "  PropName \"ConfigurationSets\"\n }\n Simulink.ConfigSet {\n  $PropName \"ActiveConfigurationSet\"\n"
      "  $ObjectID 1\n }\n Tag \"t\"\n BlockDefaults {\n }\n BlockDefaults {\n  ShowName off\n }\n",
      ""));
  const A::model_section& m = model_of(c);
  ASSERT_EQ(m.model_configurations.size(), 1u);
  // The one array item is the Simulink.ConfigSet object; Type, Dimension and PropName do not count
  // as items.
  EXPECT_EQ(m.model_configurations[0].array_items.size(), 1u);
  ASSERT_EQ(m.model_configuration_parameters.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<A::Configuration_vendor_binding>(m.model_configuration_parameters[1]));
  EXPECT_EQ(std::get<A::Configuration_binding>(m.model_configuration_parameters[2]).binding.bound_ident, F::ident_tag());
  // No option-setting or workspace section appears in the text, so both optionals stay empty.
  EXPECT_FALSE(m.model_set_configuration_option);
  EXPECT_FALSE(m.model_workspace);
  // The two BlockDefaults sections, the first of them empty, are expected to yield one entry.
  EXPECT_EQ(m.block_graphical_defaults_section.size(), 1u);
}

// The large rare items (arrays, vendor sections, custom properties) are held apart from the list
// they stand in; a system's own list keeps its items when nested sections of that kind come
// between them.
TEST_F(Reading, RareItemsAndNestedListsOfOneKind) {
  const std::string array = "Array {\n Type \"Cell\"\n Dimension 1\n Object {\n  CustomProperty {\n"
                            "   DataType \"int8\"\n   Name \"c\"\n   Value 3\n  }\n }\n PropName \"p\"\n}\n";
  // The system holds the binding A 1, a Block and a top-level Scicos.X section. The Block holds a
  // Port section (with PortNumber, K, an array and Simulink.V), an array, Simulink.W, and N.
  const auto c = parse(model("", "  A 1\n  Block {\n   Port {\n    PortNumber 1\n    K 2\n" + array +
                                     "    Simulink.V {\n    }\n   }\n" + array +
                                     "   Simulink.W {\n    L { M 4 }\n   }\n   N 5\n  }\n  Scicos.X {\n  }\n"));
  const A::system& s = model_of(c).model_system;
  // Int holds its digits as text, so binding("A", "1") compares equal to what the reader builds
  // from "A 1".
  const auto binding = [](const std::string& key, const std::string& n) {
    return F::make_binding(F::make_ident(key), A::model_value(A::Value_simple{A::Int{n}}));
  };
  // Only A is a system binding; the block and the vendor section go into system_blocks.
  EXPECT_EQ(s.system_bindings, A::bindings{binding("A", "1")});
  ASSERT_EQ(s.system_blocks.size(), 2u);
  const A::block_items& block = std::get<A::Block>(s.system_blocks[0]).items;
  // The four items are the Port section, the array, the Simulink.W vendor binding and N 5, in file
  // order.
  ASSERT_EQ(block.size(), 4u);
  const A::block_port& port = std::get<A::Block_port>(block[0]).port;
  // PortNumber is held as the port's number and is not a binding, which leaves K, the array and
  // Simulink.V.
  ASSERT_EQ(port.block_port_bindings.size(), 3u);
  EXPECT_EQ(port.block_port_bindings[0], A::block_port_binding(A::Block_port_binding{binding("K", "2")}));
  // The rare items are boxed. The same array text read inside the port and inside the block gives
  // equal descriptions.
  const A::array_description& a = std::get<Box<A::Block_port_binding_array>>(port.block_port_bindings[1])->array;
  EXPECT_EQ(a, std::get<Box<A::Block_array>>(block[1])->array);
  const A::object_description& object = std::get<A::Array_object>(a.array_items.at(0)).object;
  EXPECT_EQ(std::get<Box<A::Object_custom_property>>(object.at(0))->property.custom_property_value, A::simple_value(A::Int{"3"}));
  EXPECT_TRUE(std::holds_alternative<Box<A::Block_port_binding_vendor>>(port.block_port_bindings[2]));
  const A::vendor_items& w = std::get<Box<A::Block_vendor_binding>>(block[2])->binding.vendor_items;
  ASSERT_EQ(w.size(), 1u);
  // L { M 4 } inside a vendor section becomes an object binding whose value is a nested list of
  // bindings.
  const A::object_item& l = std::get<A::Vendor_binding>(w[0]).item;
  EXPECT_EQ(l, A::object_item(A::Object_binding{F::make_binding(
                   F::make_ident("L"), A::model_value(A::Value_bindings{{binding("M", "4")}}))}));
  EXPECT_EQ(block[3], A::block_item(A::Block_binding{binding("N", "5")}));
  // A dotted section directly in the system becomes a vendor block, which is why system_blocks has
  // two entries.
  EXPECT_TRUE(std::holds_alternative<Box<A::Block_vendor>>(s.system_blocks[1]));
}

TEST_F(Reading, AnnotationTextIsItsName) {
  // Text given as a string is treated as the annotation's name, just like Name. Text given as the
  // bare word on stays an ordinary binding.
  const auto c = parse(model("", "  Annotation {\n   Text \"x\"\n   Name \"y\"\n   Text on\n  }\n"));
  const A::annotation_items& items = model_of(c).model_system.system_annotations.at(0).items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], A::annotation_item(A::Annotation_name{Ast_types::mdl_text_of_string("x")}));
  EXPECT_EQ(items[1], A::annotation_item(A::Annotation_name{Ast_types::mdl_text_of_string("y")}));
  // The unquoted on is read as a Bool; compare the quoted "on" in the next test, which stays a
  // String.
  EXPECT_EQ(items[2], A::annotation_item(A::Annotation_binding{F::make_binding(
                          F::ident_text(), A::model_value(A::Value_simple{A::Bool{"on"}}))}));
}

TEST_F(Reading, BlocksLinesAndStateflowItems) {
  // Covers block defaults, a block with a repeated Position and two kinds of Port, a line with
  // nested branches, and a Stateflow state.
  const auto c = parse(model(
      " BlockParameterDefaults {\n  Block {\n   BlockType Gain\n   Port 1\n   SFBlockType \"Chart\"\n  }\n }\n",
      "  Block {\n   BlockType \"S-Function\"\n   Position [1, 2, 3, 4]\n   Position [5, 6]\n"
      "   Port {\n    PortNumber 2\n    Name \"p\"\n   }\n   Port 3\n   TreatAsAtomicUnit \"on\"\n  }\n"
      "  Line {\n   SrcBlock \"a\"\n   SrcPort LConn1\n   Branch {\n    Branch {\n     DstBlock \"b\"\n     DstPort RConn2\n"
      "    }\n    ZOrder -1\n   }\n  }\n") +
      "Stateflow {\n state {\n  id 3\n  treeNode [2 4 0 9]\n  labelString \"s\"\n  ssIdNumber 7\n }\n}\n");
  const A::model_section& m = model_of(c);
  ASSERT_EQ(m.block_parameter_defaults_section.size(), 1u);
  // The three lines of the default block are expected to give two parameter defaults.
  EXPECT_EQ(m.block_parameter_defaults_section[0].parameter_defaults.size(), 2u);
  const auto port = [](std::int64_t n) { return Ast_types::mdl_port_number_of_int(n); };
  const A::block_items& block = std::get<A::Block>(m.model_system.system_blocks.at(0)).items;
  // Six items: BlockType, the first Position, the second Position, the Port section, Port 3 and
  // TreatAsAtomicUnit. The repeated Position is kept and not merged.
  ASSERT_EQ(block.size(), 6u);
  EXPECT_EQ(block[0], A::block_item(A::Block_type{Mdl_block_types::block_type::S_Function}));
  // The second Position has only two numbers and is still accepted as a position.
  EXPECT_EQ(block[2], A::block_item(A::Block_position{{5, 6}}));
  // A Port section becomes a block port with number 2, name "p" and no bindings.
  EXPECT_EQ(block[3], A::block_item(A::Block_port{A::block_port{port(2), Ast_types::mdl_name_of_string("p"), {}}}));
  // The bare "Port 3" is not a port section; it becomes a port binding whose value is Int 3.
  EXPECT_EQ(block[4], A::block_item(A::Block_binding{F::make_port_binding(A::model_value(A::Value_simple{A::Int{"3"}}))}));
  EXPECT_EQ(block[5], A::block_item(A::Block_binding{F::make_treat_as_atomic_unit_binding(
                          A::model_value(A::Value_simple{A::String{"on"}}))}));
  // SrcBlock and SrcPort are combined into one source, and LConn1 is read as left connector 1.
  const A::line_items& line = m.model_system.system_lines.at(0).items;
  ASSERT_EQ(line.size(), 2u);
  EXPECT_EQ(line[0], A::line_item(A::Line_source{A::Line_source_connector{
                         A::line_connector{Ast_types::mdl_name_of_string("a"), A::Port_lconn{port(1)}}}}));
  const A::line_target inner = A::Line_target_connector{A::line_connector{Ast_types::mdl_name_of_string("b"), A::Port_rconn{port(2)}}};
  // The outer branch holds the inner branch followed by ZOrder; ZOrder keeps its text "-1".
  const A::line_target outer = A::Line_target_branch{{A::Line_target_branch_target{A::Line_target_branch{{A::Line_target_branch_target{inner}}}},
                                                      A::Line_target_branch_zorder{"-1"}}};
  EXPECT_EQ(line[1], A::line_item(A::Line_target{outer}));
  // Stateflow is section 1, after the model, and is still the parsing-tree form here.
  const auto& sf = std::get<A::Implementation_stateflow<P::mdl_stateflow_section>>(sections(c).at(1)).section;
  const P::mdl_stateflow_items& state = std::get<P::Mdl_stateflow_state>(sf.items.at(0)).items;
  // id, treeNode and labelString have their own items, with the four treeNode numbers in order.
  // ssIdNumber stays a generic binding.
  ASSERT_EQ(state.size(), 4u);
  EXPECT_EQ(state[0], P::mdl_stateflow_item(P::Mdl_stateflow_id{3}));
  EXPECT_EQ(state[1], P::mdl_stateflow_item(P::Mdl_stateflow_tree_node{P::stateflow_tree_node{2, 4, 0, 9}}));
  EXPECT_EQ(state[2], P::mdl_stateflow_item(P::Mdl_stateflow_label_string{Ast_types::mdl_text_of_string("s")}));
  EXPECT_TRUE(std::holds_alternative<P::Mdl_stateflow_binding>(state[3]));
}

TEST_F(Reading, PlainFailuresOfTheGrammar) {
  // Returns the Failure's message, or "no failure" when parsing succeeds. Other exception types
  // are not caught.
  const auto failure = [](const std::string& text) -> std::string {
    try {
      parse(text);
    } catch (const Failure& f) {
      return f.message();
    }
    return "no failure";
  };
  // A SourceType naming Simulink is refused with a fixed message.
  EXPECT_EQ(failure(model("", "  Block {\n   SourceType Simulink\n  }\n")), "VENDOR source type!");
  // DstPort 0 is refused because port numbers must be positive.
  EXPECT_EQ(failure(model("", "  Line {\n   DstBlock \"b\"\n   DstPort 0\n  }\n")),
            "non positive integer 0 is not a valid mdl port number");
}

TEST_F(Reading, SavedCharacterEncodingSetsTheSourceEncoding) {
  // Reading SavedCharacterEncoding sets the source encoding in the global configuration as a side
  // effect, and the line is also kept as an ordinary binding.
  const auto c = parse(model(" SavedCharacterEncoding \"UTF-8\"\n", ""));
  EXPECT_EQ(Configuration::get_source_encoding(), Uencoding_types::character_encoding::UTF_8);
  EXPECT_EQ(std::get<A::Configuration_binding>(model_of(c).model_configuration_parameters.at(0)).binding,
            F::make_binding(F::ident_saved_character_encoding(), A::simple_value(A::String{"UTF-8"})));
}

TEST_F(Reading, NestingBeyondTheLimitFailsCleanly) {
  // Model, System and Block take three levels; the bindings nest inside the block.
  const auto nested = [](int n) {
    // nested(n) writes n openings and n closings on one indented line; for example, nested(2) is "
    // k {k {}}\n".
    std::string s = "   ";
    for (int i = 0; i < n; ++i) s += "k {";
    return s + std::string(static_cast<std::size_t>(n), '}') + "\n";
  };
  // Three levels of the limit are used up by Model, System and Block, so this many bindings
  // reaches the limit exactly, and one more exceeds it.
  const int levels = Mdl_parser::max_nesting_depth - 3;
  EXPECT_NO_THROW(parse(model("", "  Block {\n" + nested(levels) + "  }\n")));
  try {
    parse(model("", "  Block {\n" + nested(levels + 1) + "  }\n"));
    FAIL() << "no failure";
  } catch (const Failure& f) {
    EXPECT_NE(f.message().find("nesting deeper than 1000 levels"), std::string::npos) << f.message();
  }
  // Branches count alike: Model, System and Line, then the branches.
  const auto branches = [](int n) {
    // The resize cuts off the System and Model closings, so the Line stays open for the branches.
    // The final "}\n }\n}\n" then closes the Line, the System and the Model.
    std::string s = model("", "  Line {\n   SrcBlock \"a\"\n   SrcPort 1\n");
    s.resize(s.size() - std::string(" }\n}\n").size());
    for (int i = 0; i < n; ++i) s += "Branch {";
    return s + std::string(static_cast<std::size_t>(n), '}') + "}\n }\n}\n";
  };
  EXPECT_NO_THROW(parse(branches(levels)));
  EXPECT_THROW(parse(branches(levels + 1)), Failure);
  // Block SIDs and dotted class names are chains too.
  const auto chain = [](int n, const std::string& first, const std::string& link) {
    std::string s = first;
    for (int i = 1; i < n; ++i) s += link;
    return s;
  };
  const int most = Mdl_parser::max_nesting_depth;
  const auto sid = [](const std::string& text) {
    Mdl_lexer::lexbuf buf(text, "sid");
    return Mdl_parser::block_sid_value_entry(buf);
  };
  // A SID with exactly the limit's number of parts is accepted. The longer chain, joined with
  // "::1", must throw Failure.
  EXPECT_NO_THROW(sid(chain(most, "1", ":1")));
  EXPECT_THROW(sid(chain(most + 1, "1", "::1")), Failure);
  const auto dotted = [](const std::string& text) {
    Mdl_lexer::lexbuf buf(text, "dotted");
    return Mdl_parser::vendor_configuration_longident_entry(buf);
  };
  // A dotted class name with the limit's number of parts is accepted, and one part more fails.
  EXPECT_NO_THROW(dotted(chain(most, "Simulink.a", ".a")));
  EXPECT_THROW(dotted(chain(most + 1, "Simulink.a", ".a")), Failure);
}

TEST_F(Reading, TheTwoStepsGiveTheModelTree) {
  // Debug mode makes each step print its start and end traces, and these are checked below in
  // order.
  Configuration::set_debug();
  const std::string path = write_file(
      "steps.mdl", model("", "") + "Stateflow {\n machine {\n  id 1\n  name \"m\"\n }\n}\n");
  // Runs the parsing step and then the stateflow tree-building step. The result pairs the path
  // with contents whose Stateflow sections are already in model-tree form.
  const A::simulink_file f = Mdl_to_ast::read_mdl_file(path);
  EXPECT_EQ(f.first, path);
  const auto& s = std::get<A::Implementation<A::stateflow_section>>(f.second).sections;
  ASSERT_EQ(s.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<A::Implementation_stateflow<A::stateflow_section>>(s[1]));
  const std::vector<std::string> traces = {"Starting mdl file parsing", "Simulink file contents is:",
                                           "Ending mdl file parsing", "Starting pass stateflow tree building",
                                           "Ending pass stateflow tree building"};
  std::size_t at = 0;
  for (const std::string& t : traces) {
    // Each search starts where the previous trace was found, so the traces must appear in this
    // order. After one trace is missing, the search starts at npos, and every later search also
    // fails.
    at = err.find(t, at);
    EXPECT_NE(at, std::string::npos) << t << " in\n" << err;
  }
}

// What the program prints when reading the file fails ("" when it does not fail).
std::string reader_message(const std::string& path) {
  std::string text;
  // The report is written into text through this formatter. Only lexical and parse errors are
  // caught, so others such as Sys_error propagate to the caller.
  auto ppf = Format::formatter_of_buffer(text);
  try {
    Mdl_to_parsing_ast::read(path);
  } catch (const Mdl_lexer::Error& e) {
    Mdl_to_parsing_ast::report_lexical_error(*ppf, e);
  } catch (const Mdl_parse_error::Error& e) {
    Mdl_to_parsing_ast::report_parse_error(*ppf, e);
  }
  return text;
}

TEST_F(Reading, ReaderMessages) {
  const std::string lexical = write_file("lexical.mdl", "Model {\n Name \"m\" *");
  EXPECT_EQ(reader_message(lexical),
            "Lexical error: file " + lexical + ", line 2, characters 10-11, Illegal character ('*')\n");
  const std::string unterminated = write_file("unterminated.mdl", "Model {\n Name \"m");
  EXPECT_EQ(reader_message(unterminated),
            "Lexical error: file " + unterminated + ", line 2, characters 6-7, Unterminated string\n");
  const std::string syntax = write_file("syntax.mdl", "Modle {\n}\n");
  // Characters 0-5 cover the misspelled keyword "Modle", and the report adds a line about
  // supported versions.
  EXPECT_EQ(reader_message(syntax), "Parse error: file " + syntax +
                                        ", line 1, characters 0-5, invalid file format\n"
                                        "Perhaps unsupported MDL version: only versions >= 6.0 supported\n");
  EXPECT_EQ(reader_message(write_file("fine.mdl", model("", ""))), "");
  // These are the process exit statuses for the two kinds of reading error.
  EXPECT_EQ(Mdl_to_parsing_ast::lexical_error_status, 4);
  EXPECT_EQ(Mdl_to_parsing_ast::parse_error_status, 5);
  // write_file("", "") returns the test directory, so the path names a file that does not exist;
  // both the read and the pass throw Sys_error.
  EXPECT_THROW(Mdl_to_parsing_ast::read(write_file("", "") + "/absent.mdl"), Sys_error);
  EXPECT_THROW(Mdl_to_parsing_ast::pass(write_file("", "") + "/absent.mdl"), Sys_error);
}

// ---- The public corpus -------------------------------------------------------------------------

std::string corpus_dir() { return QUILLON_TEST_DIR "/../../../../../shared/corpus/public"; }

// One corpus model, taken from manifest columns 0 (name), 7 (version) and 9 (notes).
struct corpus_file {
  std::string name;
  std::string version;
  std::string notes;
};

// The .mdl rows of the corpus manifest.
std::vector<corpus_file> corpus_models() {
  // If the manifest cannot be opened, the loop reads nothing and the result is empty, which the
  // corpus test rejects.
  std::ifstream in(corpus_dir() + "/MANIFEST.tsv");
  std::vector<corpus_file> r;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cols;
    std::stringstream ss(line);
    for (std::string col; std::getline(ss, col, '\t');) cols.push_back(col);
    // Rows with fewer than ten columns, or whose column 6 is not "mdl", are skipped.
    if (cols.size() >= 10 && cols[6] == "mdl") r.push_back({cols[0], cols[7], cols[9]});
  }
  return r;
}

// "ok", or the error and the text it names.
std::string outcome(const std::string& path) {
  // The whole file is read first so that a parse error's location can be cut out of it as text.
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  try {
    Mdl_to_parsing_ast::read(path);
    return "ok";
  } catch (const Mdl_lexer::Error& e) {
    return "lexical error: " + e.message();
  } catch (const Mdl_parse_error::Error& e) {
    // pos_cnum is a character offset into the file, so the substring is the offending token, for
    // example "ArgIn".
    const auto start = static_cast<std::size_t>(e.location.loc_start.pos_cnum);
    const auto end = static_cast<std::size_t>(e.location.loc_end.pos_cnum);
    return "parse error: " + e.message() + " at " + text.substr(start, end - start);
  }
}

TEST_F(Reading, EveryClassicModelOfTheCorpus) {
  const std::vector<corpus_file> files = corpus_models();
  ASSERT_FALSE(files.empty()) << "no corpus beside the repository: " << corpus_dir();
  // Files the grammar refuses, by reading them: a block type outside the catalogue, a block
  // default without an item of its own, an expression in a parameter, SID as a binding key.
  const std::map<std::string, std::string> refused = {
      {"McSCert__Simulink-Module__Demo.mdl", "parse error: invalid file format at ArgIn"},
      {"OpenFAST__openfast__Test01_SIG.mdl", "parse error: invalid file format at NameLocation"},
      {"nasa__T-MATS__GasTurbine_Dyn_Template.mdl", "lexical error: Illegal character ('*')"},
      {"rpicard92__closed-loop-speed-controller__hardware_version.mdl", "parse error: invalid file format at SID"},
  };
  int read = 0;
  for (const corpus_file& f : files) {
    // atof yields 0 for a version that is not a number, so such rows are skipped along with
    // versions below 6.0; rows whose version contains "OPC" are skipped too.
    const double version = std::atof(f.version.c_str());
    if (version < 6.0 || f.version.find("OPC") != std::string::npos) continue;
    const auto expected = refused.find(f.name);
    // Each model must read cleanly unless it appears in the refused list, in which case it must
    // fail with exactly the listed message and token.
    EXPECT_EQ(outcome(corpus_dir() + "/" + f.name), expected == refused.end() ? "ok" : expected->second) << f.name;
    ++read;
  }
  // The exact count makes any change to the manifest's classic-text rows show up here.
  EXPECT_EQ(read, 21);
}

}  // namespace
}  // namespace quillon::test::mdl_to_ast_test
