// quillon-pass-dump: reads an .mdl file up to one pass and prints that pass's value with its
// structural printer, so that each pass can be checked by golden dumps (a test-only program).
//
//   quillon-pass-dump [-I dir]... [-nw] [-d] STAGE FILE
//
// The configuration is set up as the program entry sets it up (search path ".", the -I
// directories in front, FILE as the source file, the configuration check), and errors are
// reported with the program entry's own messages and exit statuses.
#include <functional>
#include <string>
#include <vector>

#include "basics/format.hpp"
#include "basics/path.hpp"
#include "basics/umarshal.hpp"
#include "compiler/main_gen.hpp"
#include "configuration/arguments.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_files.hpp"
#include "configuration/say.hpp"
#include "mdl/action/mdl_action_ast_print.hpp"
#include "mdl/action/mdl_rename_ast_print.hpp"
#include "mdl/action/mdl_to_action_ast.hpp"
#include "mdl/action/mdl_to_rename_ast.hpp"
#include "mdl/dast/mdl_deep_ast_print.hpp"
#include "mdl/dast/mdl_to_deep_ast.hpp"
#include "mdl/explicit/mdl_explicit_ast_print.hpp"
#include "mdl/explicit/mdl_to_explicit_ast.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_registration.hpp"
#include "mdl/split/mdl_split_ast_print.hpp"
#include "mdl/split/mdl_to_split_ast.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl/translation/instructions_print.hpp"
#include "mdl/translation/mdl_to_code.hpp"

namespace {
using namespace quillon;

const std::string header = "Usage: quillon-pass-dump [-I dir]... [-nw] [-d] STAGE FILE\n  options are:";

// The stages in pipeline order: each runs its driver module's read_mdl_file and prints the result.
struct stage {
  std::string name;
  std::function<void(const std::string& located)> dump;
};


const std::vector<stage>& stages() {
  static const std::vector<stage> table = {
      {"deep",
       [](const std::string& located) {
         const Mdl_deep_ast::deep_simulink_file deep = Mdl_to_deep_ast::read_mdl_file(located);
         Format::fprintf(Format::std_formatter(), "%a@.", Mdl_deep_ast_print::print_deep_simulink_file, deep);
       }},
      {"explicit",
       [](const std::string& located) {
         const Mdl_explicit_ast::explicit_line_simulink_file file = Mdl_to_explicit_ast::read_mdl_file(located);
         Format::fprintf(Format::std_formatter(), "%a@.", Mdl_explicit_ast_print::print_explicit_line_simulink_file,
                         file);
       }},
      {"split",
       [](const std::string& located) {
         const Mdl_split_ast::split_simulink_file file = Mdl_to_split_ast::read_mdl_file(located);
         Format::fprintf(Format::std_formatter(), "%a@.", Mdl_split_ast_print::print_split_simulink_file, file);
       }},
      {"action",
       [](const std::string& located) {
         const Mdl_action_ast::action_simulink_file file = Mdl_to_action_ast::read_mdl_file(located);
         Format::fprintf(Format::std_formatter(), "%a@.", Mdl_action_ast_print::print_action_simulink_file, file);
       }},
      {"rename",
       [](const std::string& located) {
         const Mdl_rename_ast::rename_simulink_file file = Mdl_to_rename_ast::read_mdl_file(located);
         Format::fprintf(Format::std_formatter(), "%a@.", Mdl_rename_ast_print::print_rename_simulink_file, file);
       }},
      {"code",
       [](const std::string& located) {
         // A compiled model is read back; a model is compiled with the registrations replayed.
         Instructions::code c;
         if (Configuration::is_simulink_implementation_marshaled_file_name(located)) {
           c = Umarshal::of_to_file<Instructions::code>("mdlo").reader(located);
         } else {
           Genr_scicos_registration::start_up();
           Genr_scicos_pro_registration::start_up();
           const int model_system = static_cast<int>(Configuration::get_target_model_system());
           Genr_block::run_initializers(model_system);
           Genr_utils::init(model_system);
           c = Mdl_to_code::read_mdl_file(located);
         }
         Format::fprintf(Format::std_formatter(), "%a@.", Instructions_print::print_code, c);
       }},
  };
  return table;
}

const stage* chosen = nullptr;
std::vector<std::string> command_line;

// The command-line phase: STAGE and FILE after the options.
std::string read_command_line() {
  const std::vector<Arguments::option> table = {
      {"-I", Arguments::String{Path::push}, "<directory-name>: add the directory in front of the search path"},
      {"-nw", Arguments::Unit{[] { Configuration::set_no_warnings(); }}, ": set the no warnings mode"},
      {"-d", Arguments::Unit{[] { Configuration::set_debug(); }}, ": fire debugging mode"},
      {"-stm", Arguments::String{Configuration::set_target_model_system}, "<scicos-variant>: the target modelling system"},
      {"-tl", Arguments::String{Configuration::set_target_language}, "<lang>: the target language"},
  };
  std::vector<std::string> words;
  const auto anonymous = [&words](const std::string& w) { words.push_back(w); };
  Path::set_search_path(Configuration::get_search_path());
  Arguments::parse_argv(command_line, table, anonymous, header);
  const std::string& program = command_line.front();
  if (words.size() != 2) throw Arguments::Bad(program + ": a stage and a file are needed.\n" + Arguments::usage_string(table, header));
  for (const stage& s : stages())
    if (s.name == words[0]) chosen = &s;
  if (chosen == nullptr)
    throw Arguments::Bad(program + ": unknown stage `" + words[0] + "'.\n" + Arguments::usage_string(table, header));
  Configuration::set_source_file(words[1]);
  Configuration::init_and_check();
  return words[1];
}

}  // namespace

int main(int argc, char** argv) {
  Arguments::init(argc, argv);
  command_line.assign(argv, argv + argc);
  Main_gen::do_phases(read_command_line, "dump", [](const std::string& source) { chosen->dump(Path::find(source)); });
  return 0;
}
