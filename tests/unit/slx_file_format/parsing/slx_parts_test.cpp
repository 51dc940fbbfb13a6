// Reading the parts of an extracted archive: which entries are read, the annex names and order,
// the refusals, and the folder removed after every outcome.
#include "slx_scratch_fixture.hpp"
#include "xml/expand/xml_expand.hpp"
#include "xml/parsing/xml_lexer_error.hpp"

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
  EXPECT_EQ(read({{"simulink/blockdiagram.xml", "/etc/passwd", 0120777u << 16}}),
            "malformed: member \"simulink/blockdiagram.xml\": File \"./m/simulink/blockdiagram.xml\", line 1, "
            "characters 0-1: lexing: empty token");
  EXPECT_EQ(snapshot(root_).size(), 2u);
}

// Malformed XML in any part, annex or block diagram, leaves naming the member and the path it was
// read from, with the reader's own error held.
TEST_F(SlxParts, MalformedPartsNameTheirMember) {
  EXPECT_EQ(read({{"simulink/blockdiagram.xml", decl + "<d/>"}, {"simulink/a.xml", decl + "<a></A>"}}),
            "malformed: member \"simulink/a.xml\": Invalid markup: opening (\"a\") and closing (\"A\") tag names do "
            "not match.");
  EXPECT_EQ(read({{"simulink/blockdiagram.xml", decl + "<d>x"}}),
            "malformed: member \"simulink/blockdiagram.xml\": Unterminated CharData");
  write_file("m.slx", zip_archive({{"simulink/blockdiagram.xml", decl + "<d><</d>"}}));
  try {
    S::read_slx_file("m.slx");
    ADD_FAILURE() << "a malformed part was read";
  } catch (const S::Member_error& e) {
    EXPECT_EQ(e.member, "simulink/blockdiagram.xml");
    EXPECT_EQ(e.path, "./m/simulink/blockdiagram.xml");
    try {
      std::rethrow_exception(e.error);
    } catch (const Xml_lexer::Located_failure& f) {
      EXPECT_EQ(f.text, "lexing: empty token");
      EXPECT_EQ(*f.start.pos_fname, e.path);
    }
  }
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
