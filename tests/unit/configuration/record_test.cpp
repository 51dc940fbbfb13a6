// The configuration record: defaults, once-only setters and their refusals, companion files, interfaces.
#include <functional>

#include "configuration_fixture.hpp"
#include "configuration/configuration.hpp"
#include "configuration/quillon_configuration_print.hpp"
#include "infra/ast_types.hpp"

namespace quillon::test::record_test {
namespace {
using namespace quillon::test;
namespace Qc = Quillon_configuration;
using Uencoding_types::character_encoding;

using Record = ConfigurationTest;

// A fresh fixture shows the fallback values. Source and target files read as "-". Both encodings
// read as ISO-8859-1 while is_source_encoding_set and is_target_encoding_set stay false, so only
// those flags tell an explicit choice from the default. Likewise is_command_line_target_file_set
// is false although get_target_file already returns "-".
TEST_F(Record, AbsentValuesReadAsTheirDefaults) {
  EXPECT_EQ(Configuration::get_translator(), Qc::translator::T_simulink);
  EXPECT_EQ(Configuration::get_target_language(), Qc::target_language(Qc::Target_simulink{Qc::simulink_target_language::ScicosLab}));
  EXPECT_EQ(Configuration::get_source_language(), Qc::source_language(Qc::Source_simulink{Qc::simulink_source_language::Mdl}));
  EXPECT_EQ(Configuration::get_target_model_system(), Qc::target_model_system::Model_system_scicos);
  EXPECT_EQ(Configuration::get_source_file(), "-");
  EXPECT_EQ(Configuration::get_target_file(), "-");
  EXPECT_FALSE(Configuration::is_command_line_target_file_set());
  EXPECT_EQ(Configuration::get_source_encoding(), character_encoding::ISO_8859_1);
  EXPECT_FALSE(Configuration::is_source_encoding_set());
  EXPECT_EQ(Configuration::get_target_encoding(), character_encoding::ISO_8859_1);
  EXPECT_FALSE(Configuration::is_target_encoding_set());
  EXPECT_TRUE(Configuration::get_interfaces().empty());
  EXPECT_TRUE(Configuration::get_companion_source_files().empty());
}

// Reads the record fields directly instead of through the getters. field_count pins the record at
// 35 fields, so adding or removing a field fails here until the expected count is changed, which
// points back to the start values checked in this test.
TEST_F(Record, StartUpValues) {
  const Qc::configuration& c = Configuration::get_configuration();
  EXPECT_EQ(c.software_name, "quillon");
  EXPECT_EQ(c.software_version, "1.2.0");
  EXPECT_EQ(c.interface_version, "1.0.0");
  // The five flags are checked in one disjunction, so a failure does not say which of them was on;
  // of the boolean switches only warnings starts true.
  EXPECT_FALSE(c.compile_only || c.verbose || c.debug || c.debug_slx || c.ignore_encoding);
  EXPECT_TRUE(c.warnings);
  // The search path starts with the current directory as its only entry.
  EXPECT_EQ(c.search_path, std::vector<Path::path>{"."});
  EXPECT_EQ(c.default_font, (Ast_types::mdl_font{"Helvetica", "normal", 10, "normal"}));
  // The ten sizes are gathered into one vector so a single comparison reports every mismatch; the
  // expected numbers below must follow this same field order, for example mean_blocks_by_system is
  // 59 and block_geometry_magnification is 100.
  const std::vector<Qc::length> sizes = {c.mean_blocks_by_system, c.mean_block_bindings, c.max_block_types,
                                         c.mean_block_parameters, c.block_vertical_spacing, c.block_port_width,
                                         c.block_port_height, c.block_event_width, c.block_event_height,
                                         c.block_geometry_magnification};
  EXPECT_EQ(sizes, (std::vector<Qc::length>{59, 7, 101, 3, 50, 15, 10, 20, 15, 100}));
  EXPECT_EQ(c.not_yet_translated_mark, "?");
  EXPECT_EQ(Ast_types::string_of_ident(c.target_model_ident), "scsm");
  EXPECT_EQ(describe::field_count<Qc::configuration>(), 35u);
}

// Each flag setter takes no argument and can only turn its flag on; the chained check passes only
// when all six getters read true.
TEST_F(Record, FlagSettersSwitchTheirFlag) {
  Configuration::set_compile_only();
  Configuration::set_verbose();
  Configuration::set_debug();
  Configuration::set_debug_slx();
  Configuration::set_ignore_encoding();
  Configuration::set_debug_parsing();
  EXPECT_TRUE(Configuration::get_compile_only() && Configuration::get_verbose() && Configuration::get_debug() &&
              Configuration::get_debug_slx() && Configuration::get_ignore_encoding() &&
              Configuration::get_debug_parsing());
  // get_warnings and get_no_warnings read one state in opposite senses: set_no_warnings makes
  // get_no_warnings true and get_warnings false, and set_warnings turns get_no_warnings back to
  // false.
  EXPECT_FALSE(Configuration::get_no_warnings());
  Configuration::set_no_warnings();
  EXPECT_TRUE(Configuration::get_no_warnings());
  EXPECT_FALSE(Configuration::get_warnings());
  Configuration::set_warnings();
  EXPECT_FALSE(Configuration::get_no_warnings());
  // reset also brings debug_parsing back to false.
  Configuration::reset();
  EXPECT_FALSE(Configuration::get_debug_parsing());
}

// One refusal scenario: the options are applied in order, all but the last must succeed, and
// applying the last must produce exactly report and leave the record unchanged.
struct refusal_case {
  std::vector<option> options;  // the last one is refused
  std::string report;
};

// GoogleTest finds this PrintTo by argument-dependent lookup and uses it to name a failing
// parameter by its options instead of by its raw bytes.
void PrintTo(const refusal_case& c, std::ostream* os) { *os << describe_options(c.options); }

class Refusals : public ConfigurationTest, public ::testing::WithParamInterface<refusal_case> {};

TEST_P(Refusals, EachRefusalReportsItsMessage) {
  const refusal_case& c = GetParam();
  // All options but the last; for a one-option case this prefix is empty, so the refusal is tried
  // on the fresh record.
  const std::vector<option> before(c.options.begin(), c.options.end() - 1);
  apply_options(before);
  // A copy taken before the refused option, so the comparison below catches a setter that stores
  // part of a value and then reports.
  const Qc::configuration kept = Configuration::get_configuration();
  EXPECT_EQ(reported([&] { apply_option(c.options.back()); }), c.report);
  // Whole-record equality means any field touched by the refused call fails the test, not only the
  // one named in the message.
  EXPECT_TRUE(Configuration::get_configuration() == kept) << "a refused value changed the record";
}

// The encoding list expected at the end of both unknown-encoding reports, kept in one string so
// the source and target cases check the same wording.
const std::string available =
    "\n  - US-ASCII (American Standard Code for Information Interchange),"
    "\n  - ISO-8859-15 (Latin-9),"
    "\n  - ISO-8859-1 (Latin-1),"
    "\n  - Windows-1252 (a.k.a ANSI),"
    "\n  - UTF-8 (UCS transformation format 8 bits)."
    "\n  - Shift-JIS (Shift Japanese Industrial Standards).";

// Cases to note: a setter stays refused even when the second value equals the first. The stored
// translator appears under its canonical name while the refused one appears as given. Translator
// and encoding names are matched case-sensitively. The overwrite check fires whichever of source
// and target file comes second. Quotes, backslashes and newlines in an unknown translator name are
// escaped in the report. One file name may not be recorded as both companion source and companion
// target, in either order.
INSTANTIATE_TEST_SUITE_P(
    Configuration, Refusals,
    ::testing::Values(
        refusal_case{{{"src", "a.mdl"}, {"src", "b.mdl"}},
                     "quillon: command line options error source file has already been set to \"a.mdl\";\n"
                     "  could not set it again to \"b.mdl\"\n"},
        refusal_case{{{"-o", "a.nsp"}, {"-o", "b.nsp"}},
                     command_line_report("target file has already been set to \"a.nsp\";\n"
                                         "  could not set it again to \"b.nsp\"")},
        // The stored translator shows its canonical name, the new one as given; same name refused too.
        refusal_case{{{"-tr", "mdl"}, {"-tr", "mdl"}},
                     command_line_report("translator has already been set to \"simulink\";\n"
                                         "  could not set it again to \"mdl\"")},
        refusal_case{{{"-tr", "Matlab"}, {"-tr", "bogus"}},
                     command_line_report("translator has already been set to \"mtlb\";\n"
                                         "  could not set it again to \"bogus\"")},
        refusal_case{{{"-mn", "Top"}, {"-mn", "Other"}},
                     command_line_report("model ident has already been set to \"Top\";\n"
                                         "  could not set it again to \"Other\"")},
        refusal_case{{{"-source-encoding", "Windows-1252"}, {"-source-encoding", "nothing"}},
                     command_line_report("source encoding has already been set to \"Windows-1252\";\n"
                                         "  could not set it again to \"nothing\"")},
        refusal_case{{{"-target-encoding", "UTF-8"}, {"-target-encoding", "UTF-8"}},
                     command_line_report("target encoding has already been set to \"UTF-8\";\n"
                                         "  could not set it again to \"UTF-8\"")},
        refusal_case{{{"-o", "m.mdl"}, {"src", "m.mdl"}},
                     command_line_report("target file \"m.mdl\" \n  would overwrite source file \"m.mdl\"")},
        refusal_case{{{"src", "m.mdl"}, {"-o", "m.mdl"}},
                     command_line_report("target file \"m.mdl\" \n  would overwrite source file \"m.mdl\"")},
        refusal_case{{{"-tr", "MATLAB"}}, command_line_report("translator \"MATLAB\" is unknown")},
        refusal_case{{{"-tr", "a\"b\\\n"}}, command_line_report("translator \"a\\\"b\\\\\\n\" is unknown")},
        refusal_case{{{"-tl", "foo"}},
                     command_line_report("``foo'' is not a valid target language for matlab translation")},
        refusal_case{{{"-source-encoding", "utf-8"}},
                     command_line_report("unknown source encoding \"utf-8\";\n  available encodings are:\n  " +
                                         available)},
        refusal_case{{{"-target-encoding", "Shift-JIS"}},
                     command_line_report("unknown target encoding \"Shift-JIS\";\n  available encodings are:\n  " +
                                         available)},
        refusal_case{{{"-ccf", "a.m"}, {"-ccf", "a.m"}},
                     command_line_report("file ``a.m'' has already been recorded as a companion source file;\n"
                                         "  cannot add it again")},
        refusal_case{{{"-ocf", "a.m"}, {"-ccf", "a.m"}},
                     command_line_report("file ``a.m'' has already been recorded as a companion target file;\n"
                                         "  cannot add it as companion source file")},
        refusal_case{{{"-ccf", "a.m"}, {"-ocf", "a.m"}},
                     command_line_report("file ``a.m'' has already been recorded as a companion source file;\n"
                                         "  cannot add it as a target companion file")},
        refusal_case{{{"-ocf", "a.m"}, {"-ocf", "a.m"}},
                     command_line_report("file ``a.m'' has already been recorded as a companion target file;\n"
                                         "  cannot add it again")}));

// Files are compared by their written text, so "./m.mdl" as target beside "m.mdl" as source passes
// the overwrite check. "-" for both passes too and still marks the target as set on the command
// line, although it equals the default.
TEST_F(Record, SourceAndTargetComparedAsWritten) {
  apply_options({{"-o", "./m.mdl"}, {"src", "m.mdl"}});
  EXPECT_EQ(Configuration::get_target_file(), "./m.mdl");
  // reset is needed between the two halves because source and target file can each be set only
  // once.
  Configuration::reset();
  apply_options({{"src", "-"}, {"-o", "-"}});
  EXPECT_EQ(Configuration::get_source_file(), "-");
  EXPECT_TRUE(Configuration::is_command_line_target_file_set());
}

// Unlike the once-only setters, -tl and -stm may repeat and the last value wins: "clv" replaces
// "nsp" and "scicos" replaces "kbr".
TEST_F(Record, RepeatableSettersKeepTheLastValue) {
  apply_options({{"-tl", "nsp"}, {"-tl", "clv"}, {"-stm", "kbr"}, {"-stm", "scicos"}});
  EXPECT_EQ(Configuration::get_target_language(), Qc::target_language(Qc::Target_simulink{Qc::simulink_target_language::Calvex}));
  EXPECT_EQ(Configuration::get_target_model_system(), Qc::target_model_system::Model_system_scicos);
}

// Called directly, the setter raises Not_found for a name it does not know, here a capitalised
// spelling, instead of reporting an option error; -stm with "scicos" is accepted in the test
// above.
TEST_F(Record, UnknownModellingSystemIsALookupFailure) {
  EXPECT_THROW(Configuration::set_target_model_system("Scicos"), Not_found);
}

// Both identifier setters throw Failure on text with an inner blank or dash, and they trim
// surrounding blanks: " top_1 " is stored as top_1.
TEST_F(Record, IdentifierSettersRefuseNonIdentifiers) {
  EXPECT_THROW(Configuration::set_slx_model_ident("my model"), Failure);
  EXPECT_THROW(Configuration::set_target_model_ident("a-b"), Failure);
  Configuration::set_target_model_ident(" top_1 ");
  EXPECT_EQ(Ast_types::string_of_ident(Configuration::get_target_model_ident()), "top_1");
}

TEST_F(Record, ListsKeepTheirOrder) {
  apply_options({{"-ccf", "a.m"}, {"-ccf", "b.m"}, {"-ocf", "c.m"}, {"-ocf", "d.m"}});
  // Companion files come back newest first, b.m before a.m and d.m before c.m, whereas the
  // interfaces below come back in the order they were added.
  EXPECT_EQ(Configuration::get_companion_source_files(), (std::vector<Path::file_name>{"b.m", "a.m"}));
  EXPECT_EQ(Configuration::get_companion_target_files(), (std::vector<Path::file_name>{"d.m", "c.m"}));
  Configuration::add_interface(Ast_types::ident_from_string("first"));
  // add_simulink_pervasives_interface appends the ident quillon_pervasives after any interface
  // added before it.
  Configuration::add_simulink_pervasives_interface();
  std::vector<std::string> names;
  for (const auto& i : Configuration::get_interfaces()) names.push_back(Ast_types::string_of_ident(i));
  EXPECT_EQ(names, (std::vector<std::string>{"first", "quillon_pervasives"}));
}

// The optional wins when it holds a value; an empty one yields the first argument.
TEST_F(Record, OptionWithDefault) {
  EXPECT_EQ(Configuration::get_option_with_default(3, std::optional<int>{}), 3);
  EXPECT_EQ(Configuration::get_option_with_default(3, std::optional<int>{7}), 7);
}

TEST_F(Record, StructuralPrinters) {
  namespace P = Quillon_configuration_print;
  // Printers give constructors qualified by their module name, and a nested constructor argument
  // is qualified as well.
  EXPECT_EQ(Format::asprintf("%a", P::print_translator, Qc::translator::T_sime), "Quillon_configuration.T_sime");
  EXPECT_EQ(Format::asprintf("%a", P::print_target_language, Qc::target_language(Qc::Target_simulink{Qc::simulink_target_language::Nsp})),
            "Quillon_configuration.Target_simulink Quillon_configuration.Nsp");
  // The whole record is printed once and searched for fragments; each failure streams the full
  // text for diagnosis.
  const std::string printed = Format::asprintf("%a", P::print_configuration, Configuration::get_configuration());
  EXPECT_NE(printed.find("Quillon_configuration."), std::string::npos) << printed;
  EXPECT_NE(printed.find("software_name = \"quillon\";"), std::string::npos) << printed;
  // translator prints as None although get_translator returns T_simulink on a fresh record, so the
  // stored field stays unset and the getter supplies the default.
  EXPECT_NE(printed.find("translator = None;"), std::string::npos) << printed;
  EXPECT_NE(printed.find("target_model_ident = Ident.Ident \"scsm\";"), std::string::npos) << printed;
}

}  // namespace
}  // namespace quillon::test::record_test
