// The compile driver: locates the source, chooses one of the five roads by its extension and runs it,
// naming and writing every output file.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "basics/describe.hpp"
#include "basics/format.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast.hpp"
#include "mdl/translation/instructions.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_compile {

using code = Instructions::code;
using explicit_interface = Mdl_interface_explicit_ast::explicit_interface;

using file_name = std::string;

// The work of other subsystems that the roads call, one entry per operation. The defaults are the real
// stages.
struct stages {
  // Mdl_to_ast.read_mdl_file: the named steps "mdl file parsing" and "pass stateflow tree building".
  std::function<Mdl_ast::simulink_file(const file_name&)> read_mdl_file;
  // Slx_to_mdl_ast.read_xml_file and Slx_to_mdl_ast.read_slx_file.
  std::function<Mdl_ast::simulink_file(const file_name&)> read_xml_file;
  std::function<Mdl_ast::simulink_file(const file_name&)> read_slx_file;
  // Mdl_interface_to_explicit_ast.load_simulink_interface_source_file: its traces, the two reading
  // steps, "pass dast", the refusal of a model or library, and the filled block table.
  std::function<explicit_interface(const file_name&)> load_simulink_interface_source_file;
  // Genr_block.run_initializers: replays a modelling system's deferred translator registrations.
  std::function<void(int)> run_initializers;
  // Genr_utils.current_model_system := Some index.
  std::function<void(int)> set_current_model_system;
  // Mdl_to_code.treat_simulink_ast: the deep, explicit, split and action passes, the rename of a
  // model's or library's root system, Model_to_code.compile_model; the empty code for an interface.
  std::function<code(const Mdl_ast::simulink_file&)> treat_simulink_ast;
  // Code_to_host.print_translated_file: the script in the configured target language.
  std::function<void(Format::formatter&, const code&)> print_translated_file;
  // M_to_host.translate_file and Mbd_to_target.translate_file.
  std::function<void(Format::formatter&, const file_name&)> translate_matlab_file;
  std::function<void(Format::formatter&, const file_name&)> translate_sime_file;
};

// The stages of a real run.
stages default_stages();
// The stages the roads call; tests replace them with fakes.
stages& current_stages();

// Locates the source on the search path and runs the road its name's extension selects.
void compile(const file_name& source);

void compile_simulink_interface(const file_name& located);
void compile_simulink_implementation(const file_name& located);
void register_block_translators();
Mdl_ast::simulink_file read_simulink_ast(const file_name& located);
Mdl_ast::simulink_file read_mdl_ast(const file_name& located);
Mdl_ast::simulink_file read_xml_ast(const file_name& located);
Mdl_ast::simulink_file read_slx_ast(const file_name& located);
// The debug dump of the model tree; returns the name of the file it created.
file_name write_ast_to_temp_file(const file_name& located, const Mdl_ast::simulink_file& tree);
void translate_simulink_implementation_marshaled_file(const file_name& compiled);
void write_translated_source_file(const file_name& target, const code& c);
void translate_matlab_source_file(const file_name& located);
void translate_mtlb_source_file(const file_name& located);
void write_companion_translated_source_file(const file_name& target, const file_name& located);
void translate_sime_source_file(const file_name& located);
void write_sime_translated_source_file(const file_name& target, const file_name& located);

}  // namespace quillon::Mdl_compile
