// Reading the parts of an extracted archive: which entries are read, the annex names and order,
// the refusals, and the folder removed after every outcome.
#include "slx_scratch_fixture.hpp"
#include "xml/expand/xml_expand.hpp"

namespace quillon {
namespace {

namespace S = Slx_to_xml_ast;
using namespace test;

class SlxParts : public SlxScratch {
 protected:
  // Reads m.slx holding the members; the extraction folder must be gone afterwards.
  std::string read(const std::vector<zip_member>& members, S::read_result* result = nullptr) {
    write_file("m.slx", zip_archive(members));
    const std::string out = outcome([&] {
      S::read_result r = S::read_slx_file("m.slx");
      if (result != nullptr) *result = std::move(r);
    });
    EXPECT_FALSE(fs::exists(fs::symlink_status("m")));
    return out;
  }
};

const std::string decl = "<?xml version=\"1.0\"?>";

std::vector<std::string> annex_names(const S::annexes& annexes) {
  std::vector<std::string> names;
  for (const S::annex& a : annexes) names.push_back(std::get<S::Annex_file_name>(a.first).path);
  return names;
}

TEST(SlxAnnexNames, ByExactBaseName) {
  EXPECT_EQ(S::annex_name_of_base_name("configSetInfo.xml"), S::annex_name{S::Annex_config_set_info{}});
  EXPECT_EQ(S::annex_name_of_base_name("graphicalInterface.xml"), S::annex_name{S::Annex_graphical_interface{}});
  EXPECT_EQ(S::annex_name_of_base_name("stateflow.xml"), S::annex_name{S::Annex_stateflow{}});
  EXPECT_EQ(S::annex_name_of_base_name("Stateflow.xml"), S::annex_name{S::Annex_file_name{"simulink/Stateflow.xml"}});
  EXPECT_EQ(S::annex_name_of_base_name("ConfigSetInfo.xml"),
            S::annex_name{S::Annex_file_name{"simulink/ConfigSetInfo.xml"}});
}

TEST_F(SlxParts, EntriesReadAndTheAnnexOrder) {
  Configuration::set_source_file("m.slx");
  S::read_result r;
  EXPECT_EQ(read({{"simulink/b.xml", decl + "<b/>"},
                  {"simulink/model.XML", decl + "<m/>"},
                  {"simulink/blockdiagram.xml", decl + "<d/>"},
                  {"simulink/a.xml", decl + "<a/>"},
                  {"simulink/extra/x.xml", "not read"},
                  {"simulink/notes.txt", "not read"},
                  {"x.xml", "not read"}},
                 &r),
            "ok");
  EXPECT_EQ(r.model_ident, Ident::ident{"m"});
  EXPECT_EQ(annex_names(r.annexes),
            (std::vector<std::string>{"simulink/a.xml", "simulink/b.xml", "simulink/model.XML"}));
  EXPECT_EQ(std::get<Xml_ast::Empty_element_tag>(r.blockdiagram.element).value.tag_name, "d");
}

TEST_F(SlxParts, Refusals) {
  // Of two malformed parts, the later in byte order is read first.
  EXPECT_EQ(read({{"simulink/blockdiagram.xml", decl + "<d/>"}, {"simulink/a.xml", "<a>&u;</a>"},
                  {"simulink/b.xml", "<b>&v;</b>"}}),
            "failure: XML expand: unknown general entity reference \"v\"");
  EXPECT_EQ(read({{"simulink/configSetInfo.xml", decl + "<c/>"}}),
            "fatal: slx_to_xml_ast: Missing blockdiagram xml file");
  EXPECT_EQ(read({{"metadata/x.xml", decl + "<c/>"}}), "system: ./m/simulink: No such file or directory");
  // A link member is a plain file holding the link's text, which is no XML.
  EXPECT_EQ(read({{"simulink/blockdiagram.xml", "/etc/passwd", 0120777u << 16}}), "failure: lexing: empty token");
  EXPECT_EQ(snapshot(root_).size(), 2u);
}

TEST_F(SlxParts, TwoBlockDiagrams) {
  fs::create_directories("one");
  fs::create_directories("two");
  write_file("one/blockdiagram.xml", decl + "<d/>");
  write_file("two/blockdiagram.xml", decl + "<d/>");
  Xml_expand::budget spent;
  EXPECT_EQ(outcome([&] { S::classify(std::nullopt, {}, {"one/blockdiagram.xml", "two/blockdiagram.xml"}, spent); }),
            "fatal: slx_to_xml_ast: two blockdiagram.xml file in the simulink extracted directory");
}

}  // namespace
}  // namespace quillon
