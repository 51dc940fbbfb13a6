// File-name rules: translators implied by extensions, name tests on both hosts, derived and output names.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "configuration_fixture.hpp"
#include "infra/ast_types.hpp"

namespace quillon::test::files_test {
namespace {
using namespace quillon::test;
namespace Qc = Quillon_configuration;
using Qc::translator;
using Path::host_kind;

using Files = ConfigurationTest;

// Turns an optional translator into its printed name, or "none" when absent, so the table rows
// below can compare plain strings.
std::string shown(const std::optional<translator>& t) {
  return t ? Configuration::string_of_translator(*t) : "none";
}

// Each file name is asked three ways, as a source, a target and a companion file. The rows show
// that only the final extension counts: "dir.m/file" gets none despite the ".m" in its directory
// part. "M.MDL" gets none on the default host, so the suffix match there is case-sensitive. "-"
// gets none in all three roles.
TEST_F(Files, TranslatorsImpliedByExtensions) {
  struct row {
    std::string name, as_source, as_target, as_companion;
  };
  const std::vector<row> rows = {
      {"m.mdl", "simulink", "none", "none"},   {"m.mdli", "simulink", "none", "none"},
      {"m.mdlo", "simulink", "simulink", "none"}, {"m.slx", "simulink", "none", "none"},
      {"m.xml", "simulink", "none", "none"},   {"p.m", "mtlb", "mtlb", "mtlb"},
      {"p.mtlb", "mtlb", "none", "none"},      {"e.sime", "sime", "none", "none"},
      {"out.sci", "none", "simulink", "none"}, {"out.nsp", "none", "simulink", "none"},
      {"out.mo", "none", "simulink", "none"},  {"out.clv", "none", "simulink", "none"},
      {"out.qzm", "none", "none", "none"},     {"out.oct", "none", "mtlb", "none"},
      {"out.mdlio", "none", "simulink", "none"}, {"out.cose", "none", "sime", "none"},
      {"dir.m/file", "none", "none", "none"},  {"M.MDL", "none", "none", "none"},
      {"-", "none", "none", "none"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(shown(Configuration::translator_of_source_file_name(r.name)), r.as_source);
    EXPECT_EQ(shown(Configuration::translator_of_target_file_name(r.name)), r.as_target);
    EXPECT_EQ(shown(Configuration::translator_of_companion_file_name(r.name)), r.as_companion);
  }
  // An empty companion list gives none.
  EXPECT_EQ(shown(Configuration::translator_of_companion_files({})), "none");
  // These two cases agree with only the first name deciding: "b.m" alone is an mtlb companion,
  // while "a.mtlb" alone is none, so swapping the order flips the result.
  EXPECT_EQ(shown(Configuration::translator_of_companion_files({"b.m", "a.mtlb"})), "mtlb");
  EXPECT_EQ(shown(Configuration::translator_of_companion_files({"a.mtlb", "b.m"})), "none");
}

// Every test must also accept "-", checked after each row's own names. The Windows part at the end
// shows that suffix comparison ignores case only once the host kind is switched.
TEST_F(Files, NameTestsFollowTheHostSuffixRule) {
  using test = bool (*)(const Path::file_name&);
  struct row {
    const char* what;
    test is;
    std::vector<std::string> passing, failing;
  };
  // Implementation sources take .mdl, .xml and .slx, even under a directory, but not the compiled
  // .mdlo. A quillon source also takes the interface .mdli and .m, but not .mtlb or .sime.
  const std::vector<row> rows = {
      {"mdl", Configuration::is_mdl_implementation_source_file_name, {"m.mdl", "-"}, {"m.mdli", "m.xml"}},
      {"implementation source", Configuration::is_simulink_implementation_source_file_name,
       {"m.mdl", "m.xml", "d/m.slx"}, {"m.mdlo", "m.m"}},
      {"interface source", Configuration::is_simulink_interface_source_file_name, {"i.mdli"}, {"i.mdl"}},
      {"mtlb translator source", Configuration::is_mtlb_translator_source_file_name, {"p.m", "p.mtlb"}, {"p.sime"}},
      {"quillon source", Configuration::is_quillon_source_file_name,
       {"a.mdli", "a.m", "a.mdl", "a.xml", "a.slx"}, {"a.mdlo", "a.mtlb", "a.sime"}},
      {"model target", Configuration::is_simulink_implementation_translated_file_name,
       {"o.sci", "o.nsp", "o.mo", "o.clv", "o.qzm", "o.oct"}, {"o.m", "o.cose"}},
      {"matlab target", Configuration::is_mtlb_translated_file_name,
       {"o.sci", "o.nsp", "o.mo", "o.clv", "o.qzm", "o.oct", "o.m"}, {"o.cose", "o.mdlo"}},
      {"sime target", Configuration::is_sime_translated_file_name, {"e.cose"}, {"e.sime"}},
      {"compiled model", Configuration::is_simulink_implementation_marshaled_file_name, {"m.mdlo"}, {"m.mdlio"}},
      {"compiled interface", Configuration::is_simulink_interface_marshaled_file_name, {"m.mdlio"}, {"m.mdlo"}},
  };
  for (const row& r : rows) {
    for (const auto& n : r.passing) EXPECT_TRUE(r.is(n)) << r.what << ": " << n;
    for (const auto& n : r.failing) EXPECT_FALSE(r.is(n)) << r.what << ": " << n;
    // "-" passes every name test, whatever its kind.
    EXPECT_TRUE(r.is("-")) << r.what;
  }
  // SetUp reset the host kind, so this first check runs under the default, case-sensitive rule.
  EXPECT_FALSE(Configuration::is_mdl_implementation_source_file_name("M.MDL"));
  Path::set_host_kind(host_kind::Windows);
  EXPECT_TRUE(Configuration::is_mdl_implementation_source_file_name("M.MDL"));
  EXPECT_TRUE(Configuration::is_matlab_source_explicit_file_name(".\\P.M"));
}

// The part paths are joined with '/' on the default host and with '\\' once the host kind is
// Windows.
TEST_F(Files, SlxPartPathsUseTheHostSeparator) {
  EXPECT_EQ(Configuration::blockdiagram_path(), "simulink/blockdiagram.xml");
  EXPECT_EQ(Configuration::stateflow_path(), "simulink/stateflow.xml");
  Path::set_host_kind(host_kind::Windows);
  EXPECT_EQ(Configuration::config_set_info_path(), "simulink\\configSetInfo.xml");
  EXPECT_EQ(Configuration::graphical_interface_path(), "simulink\\graphicalInterface.xml");
}

TEST_F(Files, CompiledNames) {
  EXPECT_EQ(Configuration::simulink_implementation_marshaled_file_name("dir/m.mdl"), "dir/m.mdlo");
  EXPECT_EQ(Configuration::simulink_implementation_marshaled_file_name("m"), "m.mdlo");
  EXPECT_EQ(Configuration::simulink_implementation_marshaled_file_name("-"), "-");
  EXPECT_EQ(Configuration::simulink_interface_marshaled_file_name("lib/i.mdli"), "lib/i.mdlio");
}

// One output-name case: options applied to a fresh configuration, the rule under test, the source
// name given to it and the expected result.
struct output_case {
  std::vector<option> options;
  std::function<Path::file_name(const Path::file_name&)> rule;
  std::string source, output;
};

// Without -o, the output keeps the source's directory and stem and takes the target language's
// extension. With no -tl that extension is .sci, so m.mdl gives m.sci. With -o the given name wins
// whatever the source, even m.txt, which fails without -o. A relative -o name gains "./", an
// absolute one is kept as is, and "-" stays "-". Sime sources give .cose even when -tl names nsp.
TEST_F(Files, OutputNames) {
  const auto simulink = Configuration::get_simulink_output_file_name;
  const auto matlab = Configuration::get_matlab_output_file_name;
  const auto mtlb = Configuration::get_mtlb_output_file_name;
  const auto sime = Configuration::get_sime_output_file_name;
  const std::vector<output_case> cases = {
      {{{"-tl", "nsp"}}, simulink, "m.mdl", "m.nsp"},
      {{}, simulink, "m.mdl", "m.sci"},
      {{{"-tl", "qzm"}}, simulink, "dir/m.xml", "dir/m.qzm"},
      {{{"-tl", "oct"}}, simulink, "m.mdlo", "m.oct"},
      {{{"-tl", "modelica"}}, simulink, "m.slx", "m.mo"},
      {{}, simulink, "-", "-"},
      {{{"-o", "out.sci"}}, simulink, "m.mdl", "./out.sci"},
      {{{"-o", "out.sci"}}, simulink, "m.txt", "./out.sci"},
      {{{"-o", "/tmp/out.sci"}}, simulink, "m.mdl", "/tmp/out.sci"},
      {{{"-o", "-"}}, simulink, "m.mdl", "-"},
      {{{"-tl", "clv"}}, matlab, "p.m", "p.clv"},
      {{{"-tl", "matlab"}}, mtlb, "p.mtlb", "p.m"},
      {{{"-tl", "nsp"}}, sime, "e.sime", "e.cose"},
      {{}, sime, "e.sime", "e.cose"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe_options(c.options) + c.source);
    // Resets before each case so options from an earlier case cannot leak into the next one.
    Configuration::reset();
    apply_options(c.options);
    EXPECT_EQ(c.rule(c.source), c.output);
  }
  Configuration::reset();
  // On a Windows host the relative -o name gains ".\\" instead of "./".
  Path::set_host_kind(host_kind::Windows);
  apply_options({{"-o", "out.sci"}});
  EXPECT_EQ(simulink("m.mdl"), ".\\out.sci");
}

// Without -o, a source of the wrong kind for the rule raises Failure. The message names the file
// and the kind the rule expected.
TEST_F(Files, OutputNameOfASourceOfTheWrongKindFails) {
  using ::testing::StrEq;
  using ::testing::ThrowsMessage;
  EXPECT_THAT([] { Configuration::get_simulink_output_file_name("m.txt"); },
              ThrowsMessage<Failure>(StrEq("m.txt is not a valid Simulink implementation file name")));
  EXPECT_THAT([] { Configuration::get_matlab_output_file_name("p.mtlb"); },
              ThrowsMessage<Failure>(StrEq("p.mtlb is not a valid matlab source file name")));
  EXPECT_THAT([] { Configuration::get_mtlb_output_file_name("m.mdl"); },
              ThrowsMessage<Failure>(StrEq("m.mdl is not a valid mtlb source file name")));
  EXPECT_THAT([] { Configuration::get_sime_output_file_name("e.m"); },
              ThrowsMessage<Failure>(StrEq("e.m is not a valid simulink_expression source file name")));
}

// With no source and no -mn the ident is "BlockDiagram". It is then derived from the source stem,
// where the space and the '-' both become '_'. An explicit -mn overrides the derived ident.
TEST_F(Files, SlxModelIdent) {
  const auto ident = [] { return Ast_types::string_of_ident(Configuration::get_slx_model_ident()); };
  EXPECT_EQ(ident(), "BlockDiagram");
  Configuration::set_source_file("dir/my model-1.slx");
  EXPECT_EQ(ident(), "my_model_1");
  Configuration::set_slx_model_ident("Top");
  EXPECT_EQ(ident(), "Top");
  Configuration::reset();
  Path::set_host_kind(host_kind::Windows);
  // On Windows the backslash path and the upper-case .XML extension are accepted. The expected
  // "__t__" has two underscores for each accented letter.
  Configuration::set_source_file("C:\\models\\Été.XML");
  EXPECT_EQ(ident(), "__t__");
}

// A scratch directory for files that must really exist.
class OutputAgainstSource : public ConfigurationTest {
 protected:
  // Calls the base SetUp first, so the configuration reset and the error capture happen here too.
  // mkdtemp rewrites the X's in place, and ASSERT stops the test if no directory could be made.
  void SetUp() override {
    ConfigurationTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "quillon-config-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  // Removes the scratch directory with all its contents before the base teardown releases the
  // capture.
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    ConfigurationTest::TearDown();
  }
  // Builds a path inside the scratch directory. With create set, opening with O_CREAT and closing
  // at once leaves an empty file. Otherwise only the name is returned, for a file that does not
  // exist yet.
  std::string file(const std::string& name, bool create) {
    const std::string path = dir_ + "/" + name;
    if (create) ::close(::open(path.c_str(), O_CREAT | O_WRONLY, 0600));
    return path;
  }
  std::string dir_;
};

// The source is refused as output whether it is named directly, through the symlink q.m, or
// through "./" and "sub/..". The report quotes the output exactly as it was given.
TEST_F(OutputAgainstSource, TheSameFileUnderAnyNameIsRefused) {
  const std::string source = file("p.m", true);
  const std::string linked = file("q.m", false);
  std::filesystem::create_symlink(source, linked);
  const std::string spelled = dir_ + "/./sub/../p.m";
  // The sub directory must exist before the check so that the "sub/.." spelling leads back to p.m.
  std::filesystem::create_directory(dir_ + "/sub");
  for (const std::string& output : {source, linked, spelled}) {
    SCOPED_TRACE(output);
    EXPECT_EQ(reported([&] { Configuration::check_output_is_not_source(source, output); }),
              command_line_report("target file \"" + output + "\" \n  would overwrite source file \"" + source +
                                  "\""));
  }
}

// A different existing file, a file not yet created and "-" all pass. So does "-" given as both
// source and output.
TEST_F(OutputAgainstSource, OtherFilesPass) {
  const std::string source = file("p.m", true);
  EXPECT_NO_THROW(Configuration::check_output_is_not_source(source, file("p.nsp", true)));
  EXPECT_NO_THROW(Configuration::check_output_is_not_source(source, file("new.nsp", false)));
  EXPECT_NO_THROW(Configuration::check_output_is_not_source(source, "-"));
  EXPECT_NO_THROW(Configuration::check_output_is_not_source("-", "-"));
}

}  // namespace
}  // namespace quillon::test::files_test
