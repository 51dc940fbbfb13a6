// Names of translators, languages, modelling systems and encodings, and the reconciliation of declared encodings.
#include "configuration_fixture.hpp"

namespace quillon::test::names_test {
namespace {
using namespace quillon::test;
namespace Qc = Quillon_configuration;
using Qc::simulink_target_language;
using Qc::translator;
using Uencoding_types::character_encoding;

using Names = ConfigurationTest;

// Only the listed spellings are accepted. "Simulink" passes but "SIMULINK" raises
// Configuration::Error. Printing gives one short canonical name per translator.
TEST_F(Names, Translators) {
  const std::vector<std::pair<std::string, translator>> known = {
      {"mdl", translator::T_simulink},  {"simulink", translator::T_simulink},
      {"Simulink", translator::T_simulink}, {"slx", translator::T_simulink},
      {"xml", translator::T_simulink},  {"mtlb", translator::T_mtlb},
      {"matlab", translator::T_mtlb},   {"Matlab", translator::T_mtlb},
      {"sime", translator::T_sime},     {"e-simulink", translator::T_sime},
      {"simulink-embedded-expression", translator::T_sime}};
  for (const auto& [name, t] : known) EXPECT_EQ(Configuration::translator_of_string(name), t) << name;
  EXPECT_THROW(Configuration::translator_of_string("SIMULINK"), Configuration::Error);
  EXPECT_EQ(Configuration::string_of_translator(translator::T_simulink), "simulink");
  EXPECT_EQ(Configuration::string_of_translator(translator::T_mtlb), "mtlb");
  EXPECT_EQ(Configuration::string_of_translator(translator::T_sime), "sime");
}

TEST_F(Names, TargetLanguagesAndTheirCanonicalNames) {
  using S = simulink_target_language;
  struct language_case {
    std::string name;
    Qc::target_language language;
    std::string canonical;
  };
  // Aliases share a language and print one canonical name: "sci" and "scicoslab" both give
  // ScicosLab, printed "scicoslab".
  const std::vector<language_case> cases = {
      {"sci", Qc::Target_simulink{S::ScicosLab}, "scicoslab"},
      {"scicoslab", Qc::Target_simulink{S::ScicosLab}, "scicoslab"},
      {"nsp", Qc::Target_simulink{S::Nsp}, "nsp"},
      {"modelica", Qc::Target_simulink{S::Modelica}, "modelica"},
      {"clv", Qc::Target_simulink{S::Calvex}, "calvex"},
      {"calvex", Qc::Target_simulink{S::Calvex}, "calvex"},
      {"qzm", Qc::Target_simulink{S::Qzm}, "qzm"},
      {"oct", Qc::Target_simulink{S::Octave}, "octave"},
      {"octave", Qc::Target_simulink{S::Octave}, "octave"},
      {"cose", Qc::Target_sime{Qc::sime_target_language::E_scicos}, "e-scicos"},
      {"e-scicos", Qc::Target_sime{Qc::sime_target_language::E_scicos}, "e-scicos"},
      {"embedded-scicos", Qc::Target_sime{Qc::sime_target_language::E_scicos}, "e-scicos"},
      {"m", Qc::Target_mtlb{Qc::Matlab{}}, "matlab"},
      {"matlab", Qc::Target_mtlb{Qc::Matlab{}}, "matlab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Configuration::target_language_of_string(c.name), c.language);
    EXPECT_EQ(Configuration::string_of_target_language(c.language), c.canonical);
  }
  // An mtlb target on a scicos host prints as the host language, here "qzm".
  EXPECT_EQ(Configuration::string_of_target_language(Qc::Target_mtlb{Qc::Scicos_host{S::Qzm}}), "qzm");
  EXPECT_EQ(Configuration::mtlb_target_language_of_string("clv"), Qc::mtlb_target_language(Qc::Scicos_host{S::Calvex}));
  // The per-family parsers throw Not_found for a name from another family. The general parser
  // instead throws Configuration::Error, here for upper-case "NSP".
  EXPECT_THROW(Configuration::simulink_target_language_of_string("matlab"), Not_found);
  EXPECT_THROW(Configuration::sime_target_language_of_string("nsp"), Not_found);
  EXPECT_THROW(Configuration::target_language_of_string("NSP"), Configuration::Error);
}

TEST_F(Names, SourceLanguagesAndModellingSystems) {
  EXPECT_EQ(Configuration::source_language_of_string("simulink"),
            Qc::source_language(Qc::Source_simulink{Qc::simulink_source_language::Mdl}));
  EXPECT_EQ(Configuration::source_language_of_string("xml"),
            Qc::source_language(Qc::Source_simulink{Qc::simulink_source_language::Xml}));
  EXPECT_EQ(Configuration::source_language_of_string("embedded-simulink"),
            Qc::source_language(Qc::Source_sime{Qc::sime_source_language::E_simulink}));
  EXPECT_EQ(Configuration::source_language_of_string("mtlb"),
            Qc::source_language(Qc::Source_mtlb{Qc::mtlb_source_language::Mtlb}));
  // "matlab" names a translator, but it is not a source language name.
  EXPECT_THROW(Configuration::source_language_of_string("matlab"), Not_found);
  Configuration::set_source_language("slx");
  EXPECT_EQ(Configuration::get_source_language(),
            Qc::source_language(Qc::Source_simulink{Qc::simulink_source_language::Slx}));

  using M = Qc::target_model_system;
  // Several aliases lead to Model_system_scicos_pro. The misspelt "bevanne" is not one of them.
  const std::vector<std::pair<std::string, M>> systems = {{"scicos", M::Model_system_scicos},
                                                          {"scicos-pro", M::Model_system_scicos_pro},
                                                          {"kbr", M::Model_system_scicos_pro},
                                                          {"bevane", M::Model_system_scicos_pro},
                                                          {"modelica", M::Model_system_modelica}};
  for (const auto& [name, system] : systems) EXPECT_EQ(Configuration::target_model_system_of_string(name), system);
  EXPECT_THROW(Configuration::target_model_system_of_string("bevanne"), Not_found);
}

TEST_F(Names, DefaultEncodingOfEachTargetLanguage) {
  using S = simulink_target_language;
  const auto utf8 = character_encoding::UTF_8;
  const auto latin1 = character_encoding::ISO_8859_1;
  // ScicosLab, Octave, Matlab and E_scicos default to ISO-8859-1, the other languages to UTF-8. An
  // mtlb target on a scicos host follows its host language.
  const std::vector<std::pair<Qc::target_language, character_encoding>> cases = {
      {Qc::Target_simulink{S::ScicosLab}, latin1}, {Qc::Target_simulink{S::Octave}, latin1},
      {Qc::Target_simulink{S::Nsp}, utf8},         {Qc::Target_simulink{S::Modelica}, utf8},
      {Qc::Target_simulink{S::Calvex}, utf8},      {Qc::Target_simulink{S::Qzm}, utf8},
      {Qc::Target_mtlb{Qc::Matlab{}}, latin1},     {Qc::Target_mtlb{Qc::Scicos_host{S::Nsp}}, utf8},
      {Qc::Target_mtlb{Qc::Scicos_host{S::Octave}}, latin1},
      {Qc::Target_sime{Qc::sime_target_language::E_scicos}, latin1}};
  for (const auto& [language, encoding] : cases)
    EXPECT_EQ(Configuration::get_encoding_for_target_language(language), encoding)
        << Configuration::string_of_target_language(language);
  // With no target language set, the no-argument form gives ISO-8859-1, the same as the ScicosLab
  // row.
  EXPECT_EQ(Configuration::get_encoding_for_target_language(), latin1);
  Configuration::set_target_language("qzm");
  EXPECT_EQ(Configuration::get_encoding_for_target_language(), utf8);
  // With no target encoding set, the target encoding follows the target language's default.
  EXPECT_EQ(Configuration::get_target_encoding(), utf8);
}

struct declared_case {
  std::string name;
  character_encoding encoding;
  // The exact standard-error text expected, with any warning written before the trace.
  std::string printed;  // with warnings and debug traces on
};

// A parameterised fixture, so each declared_case gets its own SetUp and a fresh configuration.
class DeclaredEncodings : public ConfigurationTest, public ::testing::WithParamInterface<declared_case> {};

TEST_P(DeclaredEncodings, MapWarnThenTrace) {
  const declared_case& c = GetParam();
  Configuration::set_debug();
  EXPECT_EQ(Configuration::encoding_of_encoding_name(c.name), c.encoding);
  EXPECT_EQ(err, c.printed);
}

// Lets gtest show a failing case by its encoding name instead of its raw bytes.
void PrintTo(const declared_case& c, std::ostream* os) { *os << c.name; }

// The trace uses the canonical spelling: "Shift_JIS" is traced as "Shift-JIS" and "windows-1252"
// as "Windows-1252".
std::string trace(const std::string& canonical) { return "quillon debug: Using encoding ``" + canonical + "''\n"; }
// A warning that fits on the line, and one that goes on the next line.
std::string warning_line(const std::string& message) { return "quillon warning: " + message + "\n"; }
std::string warning_block(const std::string& message) { return "quillon warning:\n  " + message + "\n"; }
// Builds the fallback message. For "Big5" it is 53 characters long: 9 + 8 + 18 + 18.
std::string unsupported(const std::string& name, const char* fallback) {
  return "encoding ``" + name + "'' is not supported. Using " + fallback;
}
// Other Windows code pages fall back to Windows-1252. The message for "windows-1250" is 62
// characters long, over the 60 that fit, so the warning goes on its own line.
std::string to_1252(const std::string& n) {
  return warning_block(unsupported(n, "Windows-1252")) + trace("Windows-1252");
}

// Names must match exactly. "Windows-1252" with a capital W and "Shift-JIS" with a hyphen are
// unsupported and fall back to ISO_8859_15. "Shift-JIS" gives 58 characters and fits on the
// warning line, while "Windows-1252" gives 61 and breaks.
INSTANTIATE_TEST_SUITE_P(
    Configuration, DeclaredEncodings,
    ::testing::Values(
        declared_case{"US-ASCII", character_encoding::US_ASCII, trace("US-ASCII")},
        declared_case{"ISO-8859-1", character_encoding::ISO_8859_1, trace("ISO-8859-1")},
        declared_case{"ISO-8859-15", character_encoding::ISO_8859_15, trace("ISO-8859-15")},
        declared_case{"Shift_JIS", character_encoding::SHIFT_JIS, trace("Shift-JIS")},
        declared_case{"UTF-8", character_encoding::UTF_8, trace("UTF-8")},
        declared_case{"windows-1252", character_encoding::CP_1252, trace("Windows-1252")},
        declared_case{"windows-1250", character_encoding::CP_1252, to_1252("windows-1250")},
        declared_case{"windows-1251", character_encoding::CP_1252, to_1252("windows-1251")},
        declared_case{"windows-1254", character_encoding::CP_1252, to_1252("windows-1254")},
        declared_case{"windows-1255", character_encoding::CP_1252, to_1252("windows-1255")},
        declared_case{"windows-1257", character_encoding::CP_1252, to_1252("windows-1257")},
        declared_case{"windows-874", character_encoding::CP_1252, to_1252("windows-874")},
        declared_case{"Big5", character_encoding::ISO_8859_15,
                      warning_line(unsupported("Big5", "ISO_8859_15")) + trace("ISO-8859-15")},
        declared_case{"Shift-JIS", character_encoding::ISO_8859_15,
                      warning_line(unsupported("Shift-JIS", "ISO_8859_15")) + trace("ISO-8859-15")},
        declared_case{"ibm-943_P14A-2000", character_encoding::ISO_8859_15,
                      warning_block(unsupported("ibm-943_P14A-2000", "ISO_8859_15")) + trace("ISO-8859-15")},
        declared_case{"Windows-1252", character_encoding::ISO_8859_15,
                      warning_block(unsupported("Windows-1252", "ISO_8859_15")) + trace("ISO-8859-15")}));

// Without debug and with warnings off, the mapping is unchanged but nothing is printed.
TEST_F(Names, DeclaredEncodingsQuietWithoutWarningsAndDebug) {
  Configuration::set_no_warnings();
  EXPECT_EQ(Configuration::encoding_of_encoding_name("windows-1251"), character_encoding::CP_1252);
  EXPECT_EQ(Configuration::encoding_of_encoding_name("Big5"), character_encoding::ISO_8859_15);
  EXPECT_EQ(err, "");
}

TEST_F(Names, SourceEncodingDeclaredByTheFile) {
  Configuration::set_debug();
  // The call is traced first, then the mapped encoding.
  Configuration::fix_source_encoding("UTF-8");
  EXPECT_EQ(Configuration::get_source_encoding(), character_encoding::UTF_8);
  EXPECT_EQ(err, "quillon debug: fix_source_encoding UTF-8\n" + trace("UTF-8"));
  // A second declaration meets the first one as already set.
  err.clear();
  // The same name again raises no conflict warning.
  Configuration::fix_source_encoding("UTF-8");
  EXPECT_EQ(err, "quillon debug: fix_source_encoding UTF-8\n" + trace("UTF-8"));
}

// The command-line encoding is set before debug, so only the file's declaration is traced. The
// declared encoding is ignored with a warning. Unlike the target case, the warning's second line
// starts at column 0.
TEST_F(Names, CommandLineSourceEncodingWinsWithAWarning) {
  Configuration::set_source_encoding("UTF-8");
  Configuration::set_debug();
  Configuration::fix_source_encoding("ISO-8859-1");
  EXPECT_EQ(Configuration::get_source_encoding(), character_encoding::UTF_8);
  EXPECT_EQ(err,
            "quillon debug: fix_source_encoding ISO-8859-1\n" + trace("ISO-8859-1") +
                "quillon warning:\n"
                "  source file declared character encoding ``ISO-8859-1'' was ignored\n"
                "since it conflicts with command line option encoding ``UTF-8''.\n");
}

// For targets the mapping trace comes before the call trace, the reverse of fix_source_encoding. A
// declaration equal to the command-line encoding adds no warning.
TEST_F(Names, TargetEncodingTracesThenWarns) {
  Configuration::set_target_encoding("ISO-8859-1");
  Configuration::set_debug();
  Configuration::fix_target_encoding("UTF-8");
  EXPECT_EQ(Configuration::get_target_encoding(), character_encoding::ISO_8859_1);
  EXPECT_EQ(err, trace("UTF-8") + "quillon debug: fix_target_encoding UTF-8\n" +
                     "quillon warning:\n"
                     "  target file declared character encoding ``UTF-8'' was ignored\n"
                     "  since it conflicts with command line option encoding ``ISO-8859-1''.\n");
  err.clear();
  Configuration::fix_target_encoding("ISO-8859-1");
  EXPECT_EQ(err, trace("ISO-8859-1") + "quillon debug: fix_target_encoding ISO-8859-1\n");
}

}  // namespace
}  // namespace quillon::test::names_test
