// The command line: the option table, the left-to-right option parser and the information options.
#include "configuration/arguments.hpp"

#include <cstdio>
#include <cstdlib>

#include "basics/path.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_check.hpp"
#include "xml/parsing/xml_configuration.hpp"

namespace quillon::Arguments {

namespace {
// Shared by the -help and --help lines of the usage text; the leading space keeps the one-space
// gap after the key that every line gets.
const std::string help_doc = " Display this list of options";
}

// Each option becomes "  key doc" on its own line, so {"-c", ..., ": set the compile only mode"}
// prints as "  -c  : set the compile only mode" (two spaces, because the line adds one and the doc
// starts with none but the key-doc gap is added). The help lines come last and are not in the
// table.
std::string usage_string(const std::vector<option>& table, const std::string& header) {
  std::string text = header + "\n";
  auto line = [&text](const std::string& key, const std::string& doc) {
    text += "  ";
    text += key;
    text += " ";
    text += doc;
    text += "\n";
  };
  for (const option& o : table) line(o.key, o.doc);
  line("-help", help_doc);
  line("--help", help_doc);
  return text;
}

void parse_argv(const std::vector<std::string>& words, const std::vector<option>& table,
                const std::function<void(const std::string&)>& anonymous, const std::string& header) {
  // With no words at all, the program name in messages is empty and the loop below does not run.
  const std::string program = words.empty() ? std::string() : words[0];
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    // An empty word or one without a leading '-' is a source name; a lone "-" does start with '-',
    // so it is looked up in the table and, being absent, is refused as unknown.
    if (word.empty() || word[0] != '-') {
      anonymous(word);
      continue;
    }
    // Help is tested before the table, so no table entry can take over -help or --help.
    if (word == "-help" || word == "--help") throw Help(usage_string(table, header));
    const option* found = nullptr;
    // A linear search where the first entry with an equal key wins; options are matched whole,
    // with no prefix abbreviation.
    for (const option& o : table)
      if (o.key == word) {
        found = &o;
        break;
      }
    if (found == nullptr)
      throw Bad(program + ": unknown option `" + word + "'.\n" + usage_string(table, header));
    if (const auto* u = std::get_if<Unit>(&found->kind)) {
      // The action runs at once, so an information option ends the process here and later words
      // are never read: "-version -bogus" prints the version and exits 0.
      u->action();
    } else {
      // A String option takes the next word whatever it looks like: "-o -c" sets the target file
      // to "-c" and -c is not read as a switch.
      if (i + 1 == words.size())
        throw Bad(program + ": option `" + word + "' needs an argument.\n" + usage_string(table, header));
      ++i;
      std::get<String>(found->kind).action(words[i]);
    }
  }
}

namespace {

// State filled once by init and read by the accessors and parse_args; empty until init runs.
struct Command_line {
  std::vector<std::string> words;
  std::string program_directory;
  std::string library_directory;
};

Command_line& command_line() {
  static Command_line c;
  return c;
}

// Wrappers that turn plain setter functions into table kinds, so table entries stay one line each.
Unit flag(void (*setter)()) { return Unit{setter}; }
String text(void (*setter)(const std::string&)) { return String{setter}; }

// Help texts are the program's own; they are printed as they stand.
const char* const target_language_doc =
    "<lang>: translate compiled file to <lang> source file\n"
    "  (the default target language is Nsp).\n"
    "   Available languages are:\n"
    "   - ``nsp'' to translate to the Nsp language,\n"
    "   - ``scicoslab'' (or ``sci'') to translate to the ScicosLab language\n"
    "   - ``calvex'' (or ``clv'') to translate to CalVex,\n"
    "   - ``octave'' (or ``oct'') to translate to Octave,\n"
    "   - ``matlab'' (or ``m'') to translate to Matlab,\n"
    "   - ``e-scicos'' (or ``cose'') to translate to\n"
    "       Scicos embedded C-like expressions.";
const char* const translator_doc =
    "<trans>: use translator <trans> to compile the file argument\n"
    "  (default translator is mdl).\n"
    "   Available translators are:\n"
    "   - mdl (to translate Simulink models to Scicos),\n"
    "   - mtlb (to translate MatLab programs to Nsp, ScicosLab, etc),\n"
    "   - sime (to translate Simulink embedded C-like expressions\n"
    "     to Nsp, ScicosLab, etc.)";
const char* const model_system_doc =
    "<modeling-system>: set <modeling-system> as target modeling system\n"
    "  (default target modeling system is scicos)\n"
    "   Available modeling systems are:\n"
    "   - ``scicos'' (to translate to traditional Scicos),\n"
    "   - ``kbr'' or ``bevanne'' (to translate to KBR Scicos).";
const char* const source_encoding_doc =
    "<encoding>: set encoding for the source file argument\n"
    "  (default source encoding is ISO-8859-1).\n"
    "  Available source encodings are:\n"
    "  - US-ASCII (American Standard Code for Information Interchange),\n"
    "  - ISO-8859-15 (Latin-9),\n"
    "  - ISO-8859-1 (Latin-1),\n"
    "  - Windows-1252 (a.k.a ANSI),\n"
    "  - UTF-8 (Universal character set Transformation Format 8-bit).";
const char* const target_encoding_doc =
    "<encoding>: set encoding for the target file.\n"
    "  Default target encodings are:\n"
    "  - ISO-8859-1 (Latin-1) for ScicosLab,\n"
    "  - UTF-8 for CalVex and Nsp.";

// Information requests end the process with their answer; plain printf-style on standard error.
[[noreturn]] void answer(const std::string& line) {
  // Standard output is flushed first so anything already printed there appears before the answer;
  // exit(0) then ends the run without returning to the parser.
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  std::exit(0);
}

}  // namespace

void init(int argc, const char* const* argv) {
  Command_line& c = command_line();
  // The whole vector argv[0..argc) is kept, program name included; parse_argv skips index 0.
  c.words.assign(argv, argv + argc);
  const std::string name = c.words.empty() ? std::string() : c.words[0];
  c.program_directory = Path::dir_name(name);
  // Built as "lib" inside the program directory's "..", e.g. program directory "/opt/q/bin" gives
  // "lib" inside "/opt/q/bin/..".
  c.library_directory = Path::do_in(Path::do_in(c.program_directory, ".."), "lib");
}

const std::string& program_name() {
  // Lets the function return a reference even when init has not run or argv was empty.
  static const std::string none;
  return command_line().words.empty() ? none : command_line().words[0];
}
const std::string& program_directory() { return command_line().program_directory; }
const std::string& library_directory() { return command_line().library_directory; }

// Aliases share one setter: -v and -verbose, -nw and -no-warnings, -tl and -target-language, -tr
// and -translator, and the obsolete -sv with -stm; they differ only in their usage text.
std::vector<option> option_table() {
  return {
      {"-c", flag([] { Configuration::set_compile_only(); }), ": set the compile only mode"},
      {"-i", text(Configuration::set_source_file), ": set the source file name"},
      {"-o", text(Configuration::set_target_file), ": set the target file name"},
      {"-I", text(Path::push), "<directory-name>:\n   add the directory name argument to the search path for files"},
      {"-tl", text(Configuration::set_target_language),
       "<lang>: translate compiled file to <lang> source file\n  (default <lang> is scicoslab)."},
      {"-target-language", text(Configuration::set_target_language), target_language_doc},
      {"-tr", text(Configuration::set_translator),
       "<trans>: translator used to compile the file argument\n  (default translator is mdl)"},
      {"-translator", text(Configuration::set_translator), translator_doc},
      {"-stm", text(Configuration::set_target_model_system), model_system_doc},
      {"-sv", text(Configuration::set_target_model_system),
       "<scicos-variant>: OBSOLETE OPTION, use option -stm instead."},
      {"-ccf", text(Configuration::add_companion_source_file), ": add a Matlab companion source file name"},
      {"-ocf", text(Configuration::add_companion_target_file), ": add a Matlab companion target file name"},
      {"-mn", text(Configuration::set_slx_model_ident),
       ": set the model name of an XML or slx block diagram source file"},
      {"-ignore-encoding", flag([] { Configuration::set_ignore_encoding(); }),
       ": disable characters conversion\n  (source and target encoding are considered identical). "},
      {"-source-encoding", text(Configuration::set_source_encoding), source_encoding_doc},
      {"-target-encoding", text(Configuration::set_target_encoding), target_encoding_doc},
      {"-verbose", flag([] { Configuration::set_verbose(); }), ": set the verbose mode"},
      {"-v", flag([] { Configuration::set_verbose(); }), ": set the verbose mode"},
      {"-nw", flag([] { Configuration::set_no_warnings(); }), ": set the no warnings mode"},
      {"-no-warnings", flag([] { Configuration::set_no_warnings(); }), ": set the no warnings mode"},
      {"-d", flag([] { Configuration::set_debug(); }), ": fire debugging mode"},
      {"-debug", flag(set_general_debug), ": trigger all debugging flags"},
      {"-dparse", flag([] {
         // Both parsing traces, the model-file one and the XML one, are set by this one switch.
         Configuration::set_debug_parsing();
         Xml_configuration::set_parsing_debug();
       }),
       ": trigger file parsing debugging"},
      {"-dxml", flag([] { Xml_configuration::set_debug(); }), ": trigger XML debugging (parsing and expanding)"},
      {"-dslx", flag([] { Configuration::set_debug_slx(); }),
       ": trigger SLX debugging; in particular, all files extracted from slx\n"
       "   source archive are kept in a separate directory"},
      {"-where", flag(print_where), ": print absolute directory of quillon library."},
      {"-which", flag(print_which), ": print absolute directory of quillon executable."},
      {"-version", flag(print_version), ": print the version of quillon"},
      {"-interface-version", flag(print_interface_version),
       ": print the version of model interfaces compatible with\n  this version of quillon"},
  };
}

std::string get_usage() {
  return "Usage: " + Configuration::get_software_name() + " [options] <filename>\n  options are:";
}

void parse_args() {
  // Every non-option word is handed to Configuration::set_source_file in the order it appears.
  parse_argv(command_line().words, option_table(), Configuration::set_source_file, get_usage());
}

std::string parse_and_get_source_file() {
  // The configured search path is installed before parsing so that each -I pushes its directory
  // onto it as the option is read.
  Path::set_search_path(Configuration::get_search_path());
  parse_args();
  // Runs after every option has taken effect, so completion and checks see the final settings, not
  // those of the first options.
  Configuration::init_and_check();
  return Configuration::get_source_file();
}

void print_version() {
  // The program name and version join on one line, "<name>, version <version>".
  answer(Configuration::get_software_name() + ", version " + Configuration::get_software_version());
}
void print_interface_version() { answer(Configuration::get_interface_version()); }
void print_which() { answer(program_directory()); }
void print_where() { answer(library_directory()); }

// The same as giving -d, -dparse, -dxml and -dslx together.
void set_general_debug() {
  Configuration::set_debug();
  Configuration::set_debug_parsing();
  Xml_configuration::set_parsing_debug();
  Xml_configuration::set_debug();
  Configuration::set_debug_slx();
}

}  // namespace quillon::Arguments
