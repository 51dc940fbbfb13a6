// The command line: the option table, the left-to-right option parser and the information options.
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "basics/errors.hpp"

namespace quillon::Arguments {

// The parser's syntax error: its message is one line naming the fault, then the usage text.
struct Bad : Exception { using Exception::Exception; };
// A help request (-help or --help): its message is the usage text.
struct Help : Exception { using Exception::Exception; };

// Argument kinds: a switch, or an option that takes the next word whatever it is.
struct Unit { std::function<void()> action; };
struct String { std::function<void(const std::string&)> action; };
using spec = std::variant<Unit, String>;

struct option {
  std::string key;
  spec kind;
  std::string doc;
};

// The usage header, a line end, then "  key doc\n" per option, -help and --help last.
std::string usage_string(const std::vector<option>& table, const std::string& header);

// Reads words[1..] from left to right against the table; every word that is not an option
// (nor an option's argument) goes to `anonymous`. words[0] is the program name used in the
// messages of Bad. Each option takes effect as it is read; an action's error leaves at once.
void parse_argv(const std::vector<std::string>& words, const std::vector<option>& table,
                const std::function<void(const std::string&)>& anonymous, const std::string& header);

// Records the words of the command line and the program's directories; called once at start-up,
// before parse_args.
void init(int argc, const char* const* argv);
const std::string& program_name();
const std::string& program_directory();
const std::string& library_directory();

// The option table, in usage order.
std::vector<option> option_table();
// "Usage: quillon [options] <filename>\n  options are:"
std::string get_usage();
// Reads the recorded command line with the option table; non-option words name the source file.
void parse_args();
// The command-line phase without its error handling: set the search path from the configuration,
// read the options, complete and check the configuration; the source file name, "-" when none.
std::string parse_and_get_source_file();

// The information options: print on standard error and end the process with status 0.
[[noreturn]] void print_version();
[[noreturn]] void print_interface_version();
[[noreturn]] void print_which();
[[noreturn]] void print_where();
// -debug: every debugging flag, in the order debug, parser trace, XML debugging, SLX debugging.
void set_general_debug();

}  // namespace quillon::Arguments
