// Completing and checking the configuration: the decision table from options to translator, language, encoding and refusals.
#include "configuration_fixture.hpp"
#include "infra/ast_types.hpp"

namespace quillon::test::check_test {
namespace {
using namespace quillon::test;
namespace Qc = Quillon_configuration;

// One row of the decision table: the options given, then either the expected results or the
// refusal, plus any warnings expected in either case.
struct check_case {
  std::vector<option> options;
  // When the check passes: the stored translator ("none" when it stays unset), the target
  // language's canonical name, the target encoding and the name the source's road writes.
  std::string translator, language, encoding, output;
  // Empty means the check must pass; otherwise the other expected fields are left empty.
  std::string refusal;  // the message when the check refuses, "" otherwise
  std::string warnings = "";
};

// The name the chosen road writes for the source. Under the simulink translator an interface
// source gives its marshaled .mdlio name, and any other source gives the model script name.
std::string output_name(const std::string& source) {
  switch (Configuration::get_translator()) {
    case Qc::translator::T_simulink:
      if (Configuration::is_simulink_interface_source_file_name(source))
        return Configuration::simulink_interface_marshaled_file_name(source);
      return Configuration::get_simulink_output_file_name(source);
    case Qc::translator::T_mtlb: return Configuration::get_matlab_output_file_name(source);
    case Qc::translator::T_sime: return Configuration::get_sime_output_file_name(source);
  }
  return "";
}

// Lets gtest show a failing row by its options instead of raw bytes.
void PrintTo(const check_case& c, std::ostream* os) { *os << describe_options(c.options); }

// Runs each row on a fresh configuration from the shared fixture.
class InitAndCheck : public ConfigurationTest, public ::testing::WithParamInterface<check_case> {};

// Warnings are compared before the refusal branch, so they are checked on refused rows too. A
// refused row ends after its report is compared.
TEST_P(InitAndCheck, DecidesOrRefuses) {
  const check_case& c = GetParam();
  SCOPED_TRACE(describe_options(c.options));
  apply_options(c.options);
  const std::string report = reported(Configuration::init_and_check);
  EXPECT_EQ(err, c.warnings);
  if (!c.refusal.empty()) {
    EXPECT_EQ(report, command_line_report(c.refusal));
    return;
  }
  ASSERT_EQ(report, "");
  const auto& stored = Configuration::get_configuration().translator;
  // The stored translator can stay unset even after a pass, for example with -o out.qzm or with no
  // source, and it then compares as "none".
  EXPECT_EQ(stored ? Configuration::string_of_translator(*stored) : "none", c.translator);
  EXPECT_EQ(Configuration::string_of_target_language(Configuration::get_target_language()), c.language);
  EXPECT_EQ(Configuration::encoding_name(Configuration::get_target_encoding()), c.encoding);
  EXPECT_EQ(output_name(Configuration::get_source_file()), c.output);
}

// The target extensions listed in every simulink refusal for a bad -o name.
const std::string model_targets = ".nsp, .sci, .clv, .qzm, .oct, or .mo";

// Among the rows: nsp defaults to ISO-8859-1, but -tl nsp gives UTF-8. An explicit
// -target-encoding that conflicts with the declared one warns unless -nw is set. An -o name comes
// back prefixed with "./". M.MDL is refused on the default host.
INSTANTIATE_TEST_SUITE_P(
    Configuration, InitAndCheck,
    ::testing::Values(
        // Models.
        check_case{{{"src", "m.mdl"}}, "simulink", "nsp", "ISO-8859-1", "m.nsp", ""},
        check_case{{{"src", "m.mdl"}, {"-tl", "nsp"}}, "simulink", "nsp", "UTF-8", "m.nsp", ""},
        check_case{{{"src", "m.mdl"}, {"-tl", "sci"}}, "simulink", "scicoslab", "ISO-8859-1", "m.sci", ""},
        check_case{{{"src", "m.mdl"}, {"-target-encoding", "UTF-8"}}, "simulink", "nsp", "UTF-8", "m.nsp", "",
                   "quillon warning:\n"
                   "  target file declared character encoding ``ISO-8859-1'' was ignored\n"
                   "  since it conflicts with command line option encoding ``UTF-8''.\n"},
        check_case{{{"-nw", ""}, {"src", "m.mdl"}, {"-target-encoding", "UTF-8"}}, "simulink", "nsp", "UTF-8",
                   "m.nsp", ""},
        check_case{{{"-nw", ""}, {"src", "m.mdl"}, {"-target-encoding", "UTF-8"}, {"-o", "m.m"}}, "", "", "", "",
                   "m.m is not a valid simulink compiled implementation file name;\n  it should have extension " +
                       model_targets},
        check_case{{{"src", "m.mdl"}, {"-tl", "nsp"}, {"-target-encoding", "ISO-8859-1"}}, "simulink", "nsp",
                   "ISO-8859-1", "m.nsp", "",
                   "quillon warning:\n"
                   "  target file declared character encoding ``UTF-8'' was ignored\n"
                   "  since it conflicts with command line option encoding ``ISO-8859-1''.\n"},
        check_case{{{"src", "m.mdl"}, {"-tl", "clv"}, {"-target-encoding", "UTF-8"}}, "simulink", "calvex", "UTF-8",
                   "m.clv", ""},
        check_case{{{"src", "m.mdl"}, {"-tl", "m"}}, "simulink", "matlab", "ISO-8859-1", "m.m", ""},
        // A target extension that implies no translator, or a different one, leaves it unset.
        check_case{{{"src", "m.mdl"}, {"-o", "out.qzm"}}, "none", "nsp", "ISO-8859-1", "./out.qzm", ""},
        check_case{{{"src", "m.mdl"}, {"-o", "m.m"}}, "", "", "", "", "m.m is not a valid simulink compiled implementation file name;\n  it should have extension " + model_targets},
        check_case{{{"src", "m.mdl"}, {"-o", "e.cose"}}, "", "", "", "", "e.cose is not a valid simulink compiled implementation file name;\n  it should have extension " + model_targets},
        check_case{{{"src", "m.mdl"}, {"-o", "m.nsp"}}, "simulink", "nsp", "ISO-8859-1", "./m.nsp", ""},
        check_case{{{"src", "m.mdlo"}, {"-tl", "oct"}}, "simulink", "octave", "ISO-8859-1", "m.oct", ""},
        check_case{{{"src", "m.mdl"}, {"-tl", "cose"}}, "", "", "", "", "simulink target language can not be e-scicos"},
        check_case{{{"src", "m.txt"}}, "", "", "", "",
                   "m.txt is not a valid quillon source file;\n  its extension should be one of .mdl, .mdli, .mdlo, .xml, .slx or .m"},
        check_case{{{"src", "M.MDL"}}, "", "", "", "",
                   "M.MDL is not a valid quillon source file;\n  its extension should be one of .mdl, .mdli, .mdlo, .xml, .slx or .m"},
        // Interfaces, and the standard channel, which passes the interface test first.
        check_case{{{"src", "i.mdli"}}, "simulink", "nsp", "ISO-8859-1", "i.mdlio", ""},
        check_case{{{"src", "m.mdli"}, {"-o", "m.nsp"}}, "", "", "", "", "mdl compiled interface file should have extension .mdlio"},
        check_case{{}, "none", "nsp", "ISO-8859-1", "-", ""},
        check_case{{{"-o", "out.nsp"}}, "", "", "", "", "mdl compiled interface file should have extension .mdlio"},
        // MATLAB programs.
        check_case{{{"src", "prog.m"}}, "mtlb", "nsp", "ISO-8859-1", "prog.nsp", ""},
        check_case{{{"src", "prog.m"}, {"-tl", "sci"}}, "mtlb", "scicoslab", "ISO-8859-1", "prog.sci", ""},
        check_case{{{"src", "prog.m"}, {"-o", "out.m"}}, "mtlb", "nsp", "ISO-8859-1", "./out.m", ""},
        check_case{{{"src", "prog.m"}, {"-o", "out.xyz"}}, "", "", "", "",
                   "out.xyz is not a valid simulink compiled implementation file name;\n  it should have extension " + model_targets},
        check_case{{{"-tr", "mtlb"}, {"src", "m.mdl"}}, "", "", "", "",
                   "m.mdl is not a valid mtlb source file;\n  its extension should be one of .mtlb, or .m."},
        check_case{{{"-tr", "mtlb"}, {"src", "p.mtlb"}, {"-o", "p.cose"}}, "", "", "", "",
                   "p.cose is not a valid mtlb translated file name;\n  its extension should be one of .sci, .nsp, .clv, .qzm, .oct, .mo, or .m."},
        check_case{{{"src", "prog.m"}, {"-tl", "e-scicos"}}, "", "", "", "",
                   "mtlb target language should be one of Nsp, CalVex, Qzm, \n  ScicosLab, Matlab, or Octave; it can not be e-scicos"},
        check_case{{{"-ccf", "a.m"}}, "mtlb", "nsp", "ISO-8859-1", "-", ""},
        check_case{{{"src", "m.mdl"}, {"-o", "out.xyz"}, {"-ccf", "a.m"}}, "", "", "", "",
                   "m.mdl is not a valid mtlb source file;\n  its extension should be one of .mtlb, or .m."},
        // Fcn-block expressions.
        check_case{{{"src", "e.sime"}}, "sime", "e-scicos", "ISO-8859-1", "e.cose", ""},
        check_case{{{"src", "e.sime"}, {"-tl", "nsp"}}, "", "", "", "", "sime target language should be E_scicos, \n  it can not be nsp"},
        check_case{{{"-tr", "sime"}, {"src", "m.mdl"}}, "", "", "", "", "sime source file should have extension .sime"},
        // A refused language stops the check before the file names.
        check_case{{{"-tr", "sime"}, {"src", "m.mdl"}, {"-tl", "m"}}, "", "", "", "",
                   "sime target language should be E_scicos, \n  it can not be matlab"},
        check_case{{{"src", "e.sime"}, {"-o", "e.nsp"}, {"-tr", "sime"}}, "", "", "", "", "sime target file should have extension .cose"}));

// The check records exactly one interface, quillon_pervasives.
TEST_F(ConfigurationTest, InitAndCheckRecordsTheStandardInterface) {
  Configuration::set_source_file("m.mdl");
  Configuration::init_and_check();
  const auto interfaces = Configuration::get_interfaces();
  ASSERT_EQ(interfaces.size(), 1u);
  EXPECT_EQ(Ast_types::string_of_ident(interfaces[0]), "quillon_pervasives");
}

// In debug mode the check traces the encoding it uses and the one it fixes. The second case shows
// that the traced encoding is the declared ISO-8859-1, while the conflict warning follows.
TEST_F(ConfigurationTest, InitAndCheckTracesTheTargetEncodingInDebugMode) {
  apply_options({{"-d", ""}, {"src", "m.mdl"}, {"-tl", "clv"}});
  Configuration::init_and_check();
  EXPECT_EQ(err, "quillon debug: Using encoding ``UTF-8''\nquillon debug: fix_target_encoding UTF-8\n");
  Configuration::reset();
  err.clear();
  apply_options({{"-d", ""}, {"src", "m.mdl"}, {"-target-encoding", "UTF-8"}});
  Configuration::init_and_check();
  EXPECT_EQ(err,
            "quillon debug: Using encoding ``ISO-8859-1''\n"
            "quillon debug: fix_target_encoding ISO-8859-1\n"
            "quillon warning:\n"
            "  target file declared character encoding ``ISO-8859-1'' was ignored\n"
            "  since it conflicts with command line option encoding ``UTF-8''.\n");
}

// On a Windows host M.MDL passes the check, the translator stays unset, and the script name drops
// the capital extension: M.nsp.
TEST_F(ConfigurationTest, CapitalExtensionsPassOnWindows) {
  Path::set_host_kind(Path::host_kind::Windows);
  apply_options({{"src", "M.MDL"}});
  Configuration::init_and_check();
  EXPECT_FALSE(Configuration::get_configuration().translator.has_value());
  EXPECT_EQ(Configuration::get_simulink_output_file_name("M.MDL"), "M.nsp");
}

// Passing no translator leaves it unset. Once one is stored, a different value throws
// Invalid_argument.
TEST_F(ConfigurationTest, InferredTranslatorIsStoredOnlyOnce) {
  Configuration::set_translation_option(std::nullopt);
  EXPECT_FALSE(Configuration::get_configuration().translator.has_value());
  Configuration::set_translation_option(Qc::translator::T_mtlb);
  EXPECT_EQ(Configuration::get_translator(), Qc::translator::T_mtlb);
  EXPECT_THROW(Configuration::set_translation_option(Qc::translator::T_sime), Invalid_argument);
}

}  // namespace
}  // namespace quillon::test::check_test
