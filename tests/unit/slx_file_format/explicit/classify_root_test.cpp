// The model root, its sections and their configuration, inline or from the annexes.
#include <gtest/gtest.h>

#include "../../configuration/configuration_fixture.hpp"
#include "deep_tree_support.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"

namespace quillon::test::classify_root_test {
namespace {

namespace K = Xml_deep_ast_to_xml_explicit_ast;
namespace XA = Xml_explicit_ast;
namespace XD = Xml_deep_ast;
using test::ddv;
using test::deep;
using test::refusal;

// Adds nothing to the configuration fixture. Its err buffer holds the warnings and debug output
// checked below.
class ClassifyRoot : public test::ConfigurationTest {};

// The active object, whose PropName and ClassName are the values the inline ConfigurationSet
// accepts, as the refusals below show.
const std::string active_object =
    R"(<Object ObjectID="1" PropName="ActiveConfigurationSet" ClassName="Simulink.ConfigSet"/>)";
// A valid inline configuration: a Handle array of one ConfigSet object with ObjectID 2, followed
// by the active object with ObjectID 1.
const std::string inline_configuration =
    R"(<ConfigurationSet><Array PropName="ConfigurationSets" Type="Handle" Dimension="1*1">)"
    R"(<Object ObjectID="2" ClassName="Simulink.ConfigSet"/></Array>)" + active_object + "</ConfigurationSet>";
// The five defaults elements a model must hold, each left empty.
const std::string defaults =
    R"(<BlockDefaults/><AnnotationDefaults/><LineDefaults/><SystemDefaults/><BlockParameterDefaults/>)";
// The root system. Its Location parameter ends up as the system position.
const std::string root_system = R"(<System><P Name="Location">[0 0 1 1]</P></System>)";

// Wraps section children in a Model inside a ModelInformation root with Version 1.0.
std::string model_of(const std::string& section_children) {
  return R"(<ModelInformation Version="1.0"><Model>)" + section_children + "</Model></ModelInformation>";
}

// Builds an annex under the given name, declared UTF-8, with the xml parsed into its deep tree.
XD::deep_annex annex(XD::deep_annex_name name, const std::string& xml) { return {std::move(name), {"UTF-8", deep(xml)}}; }

// Runs the whole conversion on a model named m. The root is declared UTF-8 unless another
// encoding, or none, is passed.
XA::explicit_xml_model classify(const std::string& root, XD::deep_annexes annexes = {},
                                std::optional<std::string> encoding = "UTF-8") {
  return K::xml_deep_ast_to_xml_explicit_ast({Ast_types::ident_from_string("m"), {std::move(encoding), deep(root)}, std::move(annexes)});
}

// Returns the first section of the block diagram. std::get throws if that section is not the model
// section.
const XA::explicit_section& model_section(const XA::explicit_xml_model& m) {
  return std::get<XA::Explicit_implementation_model>(m.explicit_blockdiagram.explicit_model_sections.at(0)).section;
}

// No declaration gives ASCII, and known names match regardless of case, so "utf-8" gives UTF8 and
// "LATIN-9" gives Latin9. Any other name is kept in an Encoding with its letters lowercased:
// "Windows-1252" becomes "windows-1252". "latin9" and "latin-1" are not taken as aliases.
TEST_F(ClassifyRoot, Encodings) {
  const struct {
    std::optional<std::string> declared;
    XA::explicit_encoding encoding;
  } cases[] = {
      {std::nullopt, XA::ASCII{}},        {"US-ASCII", XA::ASCII{}},           {"UTF-8", XA::UTF8{}},
      {"utf-8", XA::UTF8{}},              {"UTF-16", XA::UTF16{}},             {"ISO-8859-1", XA::Latin1{}},
      {"latin1", XA::Latin1{}},           {"iso-8859-15", XA::Latin9{}},       {"LATIN-9", XA::Latin9{}},
      {"latin9", XA::Encoding{"latin9"}}, {"Windows-1252", XA::Encoding{"windows-1252"}},
      {"latin-1", XA::Encoding{"latin-1"}}, {"X\xC9\xD7\xDE\xDF", XA::Encoding{"x\xE9\xD7\xFE\xDF"}},
  };
  // The declared name, or "none", labels a failing case.
  for (const auto& c : cases) EXPECT_EQ(K::explicit_encoding(c.declared), c.encoding) << c.declared.value_or("none");
}

// With no declared encoding the prolog is ASCII. The P parameters placed before and after the
// other items all go into the configuration set bindings.
TEST_F(ClassifyRoot, AModelWithItsConfigurationInline) {
  const auto m = classify(model_of(R"(<P Name="a">1</P>)" + inline_configuration + defaults + root_system + R"(<P Name="b">2</P>)"),
                          {}, std::nullopt);
  EXPECT_EQ(m.explicit_model_ident, Ast_types::ident_from_string("m"));
  EXPECT_EQ(m.explicit_blockdiagram.explicit_prolog, XA::explicit_encoding{XA::ASCII{}});
  EXPECT_EQ(m.explicit_blockdiagram.explicit_model_version, "1.0");
  const auto& s = model_section(m);
  // No ModelWorkspace element is present, so the optional workspace stays empty.
  EXPECT_FALSE(s.explicit_model_workspace);
  // The parameters come in the reverse of their order.
  EXPECT_EQ(s.explicit_configuration_set.explicit_configuration_set_bindings, (XA::explicit_bindings{ddv("b", "2"), ddv("a", "1")}));
  // The Handle array of the inline configuration becomes the single model configuration entry.
  ASSERT_EQ(s.explicit_model_configuration.size(), 1u);
  // The active object's id takes the root's part name, simulink/blockdiagram.xml, with ObjectID 1.
  EXPECT_EQ(s.explicit_configuration_set.explicit_configuration_set_object->explicit_object_id,
            (XA::explicit_object_id{"simulink/blockdiagram.xml", 1}));
  // MaskDefaults and MaskParameterDefaults are optional and stay empty when absent.
  EXPECT_TRUE(s.explicit_mask_defaults.empty());
  EXPECT_TRUE(s.explicit_mask_parameter_defaults.empty());
  EXPECT_EQ(s.explicit_system.explicit_system_position, "[0 0 1 1]");
}

TEST_F(ClassifyRoot, RootRefusals) {
  // body holds every required item exactly once, so anything appended to it makes a duplicate.
  const std::string body = inline_configuration + defaults + root_system;
  // The root must be ModelInformation with exactly one Version, and other attributes beside it
  // pass. Completeness is reported by the first missing item, with System checked before
  // LineDefaults. Without LineDefaults alone, line defaults are named; without both, the system is
  // named. Duplicates are refused before completeness is checked, as the last case shows. refusal
  // gives "no error" when the read succeeds.
  const struct {
    std::string root;
    std::string message;
  } refused[] = {
      {R"(<Model><Model/></Model>)", "Unknown root element name \"Model\""},
      {R"(<ModelInformation Version="1" Version="1"/>)", "two ``Version'' attributes in ``ModelInformation''"},
      {R"(<ModelInformation Other="1"/>)", "no ``Version'' attributes in ``ModelInformation''"},
      {R"(<ModelInformation A="1" Version="1" B="2"/>)", "no error"},
      {R"(<ModelInformation Version="1"><Foo/></ModelInformation>)", "``Foo'' tag inside ``ModelInformation'' tag: not supported"},
      {R"(<ModelInformation Version="1">x</ModelInformation>)", "non whitespaces char_data"},
      {model_of(inline_configuration + defaults), "incomplete defaults specifications in model: missing explicit_system"},
      {model_of(inline_configuration + R"(<BlockDefaults/><AnnotationDefaults/><SystemDefaults/><BlockParameterDefaults/>)" +
                root_system),
       "incomplete defaults specifications in model: missing explicit_line_defaults"},
      {model_of(inline_configuration + R"(<BlockDefaults/><AnnotationDefaults/><SystemDefaults/><BlockParameterDefaults/>)"),
       "incomplete defaults specifications in model: missing explicit_system"},
      {model_of(body + "<Foo/>"), "\"Foo\" tag inside section item: not supported"},
      {model_of(body), "no error"},
      {model_of(body + "<ModelWorkspace/><ModelWorkspace/>"), "two ModelWorkspace elements read"},
      {model_of(body + "<SystemDefaults/>"), "two SystemDefaults elements read"},
      {model_of(body + "<BlockDefaults/>"), "two BlockDefaults elements read"},
      {model_of(body + "<AnnotationDefaults/>"), "two AnnotationDefaults elements read"},
      {model_of(body + "<LineDefaults/>"), "two LineDefaults elements read"},
      {model_of(body + "<MaskDefaults/><MaskDefaults/>"), "two MaskDefaults elements read"},
      {model_of(body + "<MaskParameterDefaults/><MaskParameterDefaults/>"), "two MaskParameterDefaults elements read"},
      {model_of(body + "<BlockParameterDefaults/>"), "two BlockParameterDefaults elements read"},
      // The duplicate is refused before it is read.
      {model_of(body + "<System/>"), "two System elements read"},
      {model_of(body + "<ConfigurationSet/>"), "two ConfigurationSets elements read"},
      {model_of(defaults + root_system + "<BlockParameterDefaults><Default/></BlockParameterDefaults>"),
       "two BlockParameterDefaults elements read"},
  };
  // Each root is run through the full conversion with no annexes.
  for (const auto& c : refused) EXPECT_EQ(refusal([&] { classify(c.root); }), c.message) << c.root;
}

TEST_F(ClassifyRoot, DroppedItemsAndComments) {
  // A Comment in ModelInformation and an EditorSettings item in Model are each dropped with one
  // warning, whatever they contain, leaving only the model section.
  const auto m = classify(R"(<ModelInformation Version="1"><Comment a="1"><x/></Comment>)" +
                          std::string(R"(<Model><EditorSettings><Anything/></EditorSettings>)") + inline_configuration +
                          defaults + root_system + "</Model></ModelInformation>");
  EXPECT_EQ(m.explicit_blockdiagram.explicit_model_sections.size(), 1u);
  // err collects the warnings written during the run, in the order the items are met.
  EXPECT_EQ(test::one_line(err),
            "quillon warning: xml deep ast to xml explicit ast: dropping comment\n"
            "quillon warning: xml deep ast to xml explicit ast: dropping \"EditorSettings\" implementation section item\n");
}

TEST_F(ClassifyRoot, InlineConfigurationRefusals) {
  // Puts the given objects alone in a ConfigurationSet, followed by the defaults and the root
  // system.
  const auto with = [](const std::string& objects) {
    return model_of("<ConfigurationSet>" + objects + "</ConfigurationSet>" + defaults + root_system);
  };
  // An object in ConfigurationSet is checked in this order: PropName present, PropName is
  // ActiveConfigurationSet, class present, class is Simulink.ConfigSet. A second active object is
  // refused.
  const struct {
    std::string root;
    std::string message;
  } refused[] = {
      {with(R"(<Object ObjectID="1" ClassName="Simulink.ConfigSet"/>)"), "object without PropName found in ConfigurationSet"},
      {with(R"(<Object ObjectID="1" PropName="Other"/>)"), "unknown object \"Other\" found in ConfigurationSet"},
      {with(R"(<Object ObjectID="1" PropName="ActiveConfigurationSet"/>)"), "object without class found in ConfigurationSet"},
      {with(R"(<Object ObjectID="1" PropName="ActiveConfigurationSet" ClassName="C"/>)"),
       "unknown object class \"C\" found in ConfigurationSet"},
      {with(active_object + active_object), "two active configuration found in ConfigurationSet"},
      {with(R"(<Array Type="Handle" PropName="ConfigurationSets" Dimension="1*1"/>)"),
       "\"Array\" tag read, but \"Object\" tag was expected"},
      // Arrays without an active object are accepted.
      {with(""), "no error"},
  };
  for (const auto& c : refused) EXPECT_EQ(refusal([&] { classify(c.root); }), c.message) << c.root;
}

// The annex form: the model has no ConfigurationSet.
const std::string annex_model = model_of(defaults + root_system);
// A config set part with one Object that has no ObjectID of its own; the conversion inserts one.
const std::string config_set_part = R"(<ConfigSet><Object ClassName="Simulink.ConfigSet"><P Name="a">1</P></Object></ConfigSet>)";

// The two annexes the annex form needs: the config set info under its own name, and the config set
// part under its file name without a leading slash.
XD::deep_annexes annexes_with(const std::string& info, const std::string& part = config_set_part) {
  return {annex(XD::Deep_config_set_info{}, info), annex(XD::Deep_annex_file_name{"simulink/configSet0.xml"}, part)};
}

TEST_F(ClassifyRoot, TheActiveSetIsMadeUpFromTheAnnexes) {
  // The ConfigSet marked Active="true" names the part to use, and the other ConfigSet is passed
  // over.
  const auto m = classify(annex_model, annexes_with(R"(<ConfigSetInfo><ConfigSet PartName="/simulink/other.xml"/>)"
                                                    R"(<ConfigSet PartName="/simulink/configSet0.xml" Active="true"></ConfigSet>)"
                                                    "</ConfigSetInfo>"));
  const auto& s = model_section(m);
  // The made-up active object keeps the PartName with its slash and takes ObjectID 1. Its backup
  // class, version and reference stay empty, and it has no items.
  const XA::explicit_object made_up{{"/simulink/configSet0.xml", 1},
                                    Ast_types::mdl_name{"Simulink.ConfigSet"},
                                    Ast_types::ident_from_string("ActiveConfigurationSet"),
                                    std::nullopt, std::nullopt, std::nullopt, {}};
  EXPECT_EQ(s.explicit_configuration_set.explicit_configuration_set_object, made_up);
  // The part becomes a 1*1 Handle array named ConfigurationSets. Its object's id uses the annex
  // file name without the slash, with ObjectID 1, and keeps the part's bindings.
  ASSERT_EQ(s.explicit_model_configuration.size(), 1u);
  const auto& array = s.explicit_model_configuration[0];
  EXPECT_EQ(array.explicit_array_type, Mdl_ast::array_type{Mdl_ast::Handle{}});
  EXPECT_EQ(array.explicit_array_dimension, (XA::explicit_dimension{1, 1}));
  EXPECT_EQ(array.explicit_array_prop_name, Ast_types::ident_from_string("ConfigurationSets"));
  const auto& object = std::get<Box<XA::Explicit_array_item_object>>(array.explicit_array_items.at(0))->object;
  EXPECT_EQ(object.explicit_object_id, (XA::explicit_object_id{"simulink/configSet0.xml", 1}));
  EXPECT_EQ(object.explicit_object_items, (XA::explicit_object_items{XA::Explicit_object_binding{ddv("a", "1")}}));
}

TEST_F(ClassifyRoot, AnnexRefusals) {
  const std::string active = R"(<ConfigSetInfo><ConfigSet PartName="/simulink/configSet0.xml" Active="true"/></ConfigSetInfo>)";
  // Each case names the error expected for one set of annexes. Two sets both false, two unmarked,
  // a single Active="True" and two true sets all give the same too-many message. ConfigSet takes
  // PartName and then Active. The named part must exist among the annexes. The part must hold
  // exactly one Object without its own ObjectID, since the inserted id would then be set twice.
  const struct {
    XD::deep_annexes annexes;
    std::string message;
  } refused[] = {
      {{}, "config_set_info not found"},
      {annexes_with(R"(<ConfigSetInfo><ConfigSet PartName="/a.xml" Active="false"/><ConfigSet PartName="/b.xml" Active="false"/></ConfigSetInfo>)"),
       "too many active ConfigSetInfo"},
      {annexes_with(R"(<ConfigSetInfo><ConfigSet PartName="/a.xml"/><ConfigSet PartName="/b.xml"/></ConfigSetInfo>)"),
       "too many active ConfigSetInfo"},
      {annexes_with(R"(<ConfigSetInfo><ConfigSet PartName="/a.xml" Active="True"/></ConfigSetInfo>)"), "too many active ConfigSetInfo"},
      {annexes_with(R"(<ConfigSetInfo><ConfigSet PartName="/a.xml" Active="true"/><ConfigSet PartName="/b.xml" Active="true"/></ConfigSetInfo>)"),
       "too many active ConfigSetInfo"},
      {annexes_with(R"(<ConfigSetInfo><ConfigSet Active="true" PartName="/a.xml"/></ConfigSetInfo>)"),
       "\"Active\" attribute read, but \"PartName\" attribute was expected for tag \"ConfigSet\""},
      {annexes_with(R"(<ConfigSetInfo><ConfigSet/></ConfigSetInfo>)"), "unknown attribute list for element name \"ConfigSet\""},
      {annexes_with(R"(<ConfigSetInfo><ConfigSet PartName="/a.xml">x<y/></ConfigSet></ConfigSetInfo>)"),
       "an element was read inside a \"ConfigSet\" tag"},
      {annexes_with(R"(<ConfigSetInfo><Other/></ConfigSetInfo>)"), "``Other'' tag inside ``ConfigSetInfo'' tag: not supported"},
      {annexes_with(R"(<ConfigSetInfo a="1"/>)"), "unknown attribute list for element name \"ConfigSetInfo\""},
      {annexes_with(R"(<Info/>)"), "\"Info\" tag read, but \"ConfigSetInfo\" tag was expected"},
      {annexes_with(R"(<ConfigSetInfo><ConfigSet PartName="/simulink/configSet9.xml" Active="true"/></ConfigSetInfo>)"),
       "config set /simulink/configSet9.xml not found"},
      {annexes_with(active, R"(<ConfigSet><Object/><Object/></ConfigSet>)"), "too many ConfigSet when inserting ObjectId"},
      {annexes_with(active, "<ConfigSet>\n  </ConfigSet>"), "trying to insert ObjectId, but no object was found"},
      {annexes_with(active, R"(<ConfigSet><Object ObjectID="3"/></ConfigSet>)"), "attribute \"ObjectID\" of \"Object\" tag set twice"},
      {annexes_with(active, R"(<ConfigSet x="1"><Object/></ConfigSet>)"), "unknown attribute list for element name \"ConfigSet\""},
      {annexes_with(active, R"(<Configuration><Object/></Configuration>)"), "\"Configuration\" tag read, but \"ConfigSet\" tag was expected"},
  };
  // Cases are labelled by their message, since the annexes have no short text form.
  for (const auto& c : refused) EXPECT_EQ(refusal([&] { classify(annex_model, c.annexes); }), c.message) << c.message;
}

TEST_F(ClassifyRoot, StateflowSections) {
  const std::string body = inline_configuration + defaults + root_system;
  // Three sections result: a Stateflow section first, then the model section, then a Stateflow
  // section holding the annex's one machine.
  const auto m = classify(R"(<ModelInformation Version="1"><Stateflow/><Model>)" + body + "</Model></ModelInformation>",
                          {annex(XD::Deep_stateflow{}, R"(<Stateflow><machine id="1"/></Stateflow>)")});
  const auto& sections = m.explicit_blockdiagram.explicit_model_sections;
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<XA::Explicit_implementation_stateflow>(sections[0]));
  EXPECT_TRUE(std::holds_alternative<XA::Explicit_implementation_model>(sections[1]));
  EXPECT_EQ(std::get<XA::Explicit_implementation_stateflow>(sections[2]).section.items.size(), 1u);
  // Two Stateflow annexes are refused, and the annex root must itself be a Stateflow tag.
  EXPECT_EQ(refusal([&] {
              classify(model_of(body), {annex(XD::Deep_stateflow{}, "<Stateflow/>"), annex(XD::Deep_stateflow{}, "<Stateflow/>")});
            }),
            "More than one stateflow section");
  EXPECT_EQ(refusal([&] { classify(model_of(body), {annex(XD::Deep_stateflow{}, R"(<machine id="1"/>)")}); }),
            "\"machine\" tag read, but \"Stateflow\" tag was expected");
}

TEST_F(ClassifyRoot, TheDebugDumpShowsTheBlockDiagram) {
  // In debug mode the converted block diagram is dumped to err. rfind takes the last dump header,
  // and the fields are searched only after it.
  Configuration::set_debug();
  classify(model_of(inline_configuration + defaults + root_system));
  const std::size_t dump = err.rfind("quillon debug:\n  xml deep ast to xml explicit ast: {\n");
  ASSERT_NE(dump, std::string::npos) << err;
  EXPECT_NE(err.find("explicit_prolog =", dump), std::string::npos);
  EXPECT_NE(err.find("explicit_model_version = \"1.0\"", dump), std::string::npos);
}

}  // namespace
}  // namespace quillon::test::classify_root_test
