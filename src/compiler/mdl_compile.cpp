// The compile driver: locates the source, chooses one of the five roads by its extension and runs it,
// naming and writing every output file.
#include "compiler/mdl_compile.hpp"

#include <sys/stat.h>

#include "basics/location.hpp"
#include "basics/path.hpp"
#include "basics/umarshal.hpp"
#include "compiler/main_gen.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_files.hpp"
#include "configuration/say.hpp"
#include "matlab/translating/m_to_host.hpp"
#include "mdl/dast/mdl_to_deep_ast.hpp"
#include "mdl/explicit/mdl_to_explicit_ast.hpp"
#include "mdl/explicit/mdl_interface_to_explicit_ast.hpp"
#include "mdl/translation/code_to_host.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl/translation/mdl_to_code.hpp"
#include "mdl_file_format/parsing/mdl_ast_print.hpp"
#include "mdl_file_format/parsing/mdl_lexer.hpp"
#include "mdl_file_format/parsing/mdl_parse_error.hpp"
#include "mdl_file_format/parsing/mdl_to_ast.hpp"
#include "simulink_embedded/mbd_to_target.hpp"
#include "slx_file_format/parsing/slx_to_mdl_ast.hpp"
#include "slx_file_format/parsing/slx_to_xml_ast.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_parser_error.hpp"

namespace quillon::Mdl_compile {

namespace {

// Refused before any output is opened: writing `output` would replace the located source, whatever
// the spelling of the two names (a hard link, a symbolic link, "./m.m" for "m.m").
void refuse_overwriting_source(const file_name& located, const file_name& output) {
  if (located == "-" || output == "-") return;
  struct stat source_status {};
  struct stat output_status {};
  if (::stat(located.c_str(), &source_status) != 0 || ::stat(output.c_str(), &output_status) != 0) return;
  if (source_status.st_dev == output_status.st_dev && source_status.st_ino == output_status.st_ino)
    throw Main_gen::Late_command_line_error("target file \"" + output + "\" \n  would overwrite source file \"" +
                                            located + "\"");
}

// The whole-value file operations, taken once: a compiled file is refused where another kind is expected.
const Umarshal::file_operations<code>& compiled_model_files() {
  static const Umarshal::file_operations<code> files = Umarshal::of_to_file<code>("mdlo");
  return files;
}

// Prints "%a@." with the printer and the value on a box pretty-printer over the opened output.
template <class Printer, class V>
void print_on(std::ostream& out, const Printer& print, const V& value) {
  const std::unique_ptr<Format::formatter> ppf = Format::make_formatter(
      [&out](std::string_view text) { out.write(text.data(), static_cast<std::streamsize>(text.size())); },
      [&out] { out.flush(); });
  Format::fprintf(*ppf, "%a@.", print, value);
}

// Writes a target in text mode ("-" is standard output): opened first, then printed.
template <class Printer, class V>
void write_printed(const file_name& target, const Printer& print, const V& value) {
  Path::with_explicit_out_file(target, [&](std::ostream& out) { print_on(out, print, value); });
}

// The MATLAB and expression roads: the target is refused when it is the source, else written.
void translate_into(const file_name& located, const file_name& target,
                    void (*write)(const file_name& target, const file_name& located)) {
  refuse_overwriting_source(located, target);
  write(target, located);
}

// The place of an XML reader's error. In a part of an archive it is the archive and the member,
// not the folder the part was read from, which is gone by now; a text scanned inside the part
// (an entity's replacement text) is named after them.
void print_xml_location(Format::formatter& ppf, const file_name& located, const Slx_to_xml_ast::Member_error* part,
                        const Location::t& loc) {
  const std::string& scanned = *loc.loc_start.pos_fname;
  if (part == nullptr) {
    Location::print_location(ppf, loc);
  } else if (scanned == part->path) {
    Format::fprintf(ppf, "File \"%s\", member \"%s\", %a:", located, part->member, Location::print_token_location,
                    loc);
  } else {
    Format::fprintf(ppf, "File \"%s\", member \"%s\", %s, %a:", located, part->member, scanned,
                    Location::print_token_location, loc);
  }
}

// While an error is handled: malformed XML is the input's fault, one line with its place and the
// reader's message, status 100. The lexer's located failures stay failures (status 85), named
// after the member in a part. Anything else goes on unchanged.
[[noreturn]] void report_xml_error(const file_name& located, const Slx_to_xml_ast::Member_error* part) {
  const auto at = [&located, part](const Lexing::position& start, const Lexing::position& end) {
    return [&located, part, loc = Location::mk_loc(start, end)](Format::formatter& ppf) {
      print_xml_location(ppf, located, part, loc);
    };
  };
  try {
    throw;
  } catch (const Xml_lexer::Error& e) {
    Format::fprintf(Format::err_formatter(), "%t %a@.", at(e.start, e.end), Xml_lexer::report_error, e.kind);
    throw End_of_run{100};
  } catch (const Xml_parser_error::Error& e) {
    Format::fprintf(Format::err_formatter(), "%t %a@.", at(e.start, e.end), Xml_parser_error::report_error, e.value);
    throw End_of_run{100};
  } catch (const Xml_lexer::Located_failure& e) {
    if (part == nullptr) throw;
    throw Failure(Format::asprintf("%t %s", at(e.start, e.end), e.text));
  }
}

// Malformed XML, in a bare document or in a part of an archive.
template <class Read>
auto reporting_malformed_xml(const file_name& located, const Read& read) {
  try {
    return read();
  } catch (const Slx_to_xml_ast::Member_error& part) {
    try {
      std::rethrow_exception(part.error);
    } catch (...) {
      report_xml_error(located, &part);
    }
  } catch (const Xml_lexer::Error&) {
    report_xml_error(located, nullptr);
  } catch (const Xml_parser_error::Error&) {
    report_xml_error(located, nullptr);
  }
}

// Both SLX roads end in the same model tree as the .mdl road. A parameter text that the model-file
// lexer or grammar refuses is the input's fault too: the source, then the place whose file names the
// parser and the text, and the message; status 100.
template <Mdl_ast::simulink_file (*read)(const file_name&)>
Mdl_ast::simulink_file read_slx_road(const file_name& located) {
  try {
    return reporting_malformed_xml(located, [&] { return read(located); });
  } catch (const Mdl_lexer::Error& e) {
    Format::fprintf(Format::err_formatter(), "%s: %a %a@.", located, Location::print_location,
                    Location::mk_loc(e.start, e.end), Mdl_lexer::report_error, e.kind);
    throw End_of_run{100};
  } catch (const Mdl_parse_error::Error& e) {
    Format::fprintf(Format::err_formatter(), "%s: %a %a@.", located, Location::print_location, e.location,
                    Mdl_parse_error::report_error, e.kind);
    throw End_of_run{100};
  }
}

}  // namespace

stages default_stages() {
  stages s;
  s.read_mdl_file = &Mdl_to_ast::read_mdl_file;
  s.read_xml_file = &read_slx_road<Slx_to_mdl_ast::read_xml_file>;
  s.read_slx_file = &read_slx_road<Slx_to_mdl_ast::read_slx_file>;
  s.load_simulink_interface_source_file = &Mdl_interface_to_explicit_ast::load_simulink_interface_source_file;
  s.run_initializers = &Genr_block::run_initializers;
  s.set_current_model_system = &Genr_utils::init;
  s.treat_simulink_ast = &Mdl_to_code::treat_simulink_ast;
  s.print_translated_file = &Code_to_host::print_translated_file;
  s.translate_matlab_file = M_to_host::translate_file;
  s.translate_sime_file = &Mbd_to_target::translate_file;
  return s;
}

stages& current_stages() {
  static stages s = default_stages();
  return s;
}

void compile(const file_name& source) {
  const file_name located = Path::find(source);
  // The kinds are tested on the name as given, in this order; "-" passes every test.
  if (Configuration::is_simulink_interface_source_file_name(source)) {
    compile_simulink_interface(located);
  } else if (Configuration::is_simulink_implementation_source_file_name(source)) {
    compile_simulink_implementation(located);
  } else if (Configuration::is_simulink_implementation_marshaled_file_name(source)) {
    translate_simulink_implementation_marshaled_file(located);
  } else if (Configuration::is_mtlb_source_file_name(source)) {
    translate_mtlb_source_file(located);
  } else if (Configuration::is_sime_source_file_name(source)) {
    translate_sime_source_file(located);
  } else if (Configuration::is_matlab_source_file_name(source)) {
    translate_matlab_source_file(located);
  } else {
    Say::fatal_error(Format::sprintf("do not know what to do with file %S", source));
  }
}

void compile_simulink_interface(const file_name& located) {
  // -o is not used on this road: the compiled interface always lies beside its source.
  const file_name compiled = Configuration::simulink_interface_marshaled_file_name(located);
  refuse_overwriting_source(located, compiled);
  const explicit_interface interface = current_stages().load_simulink_interface_source_file(located);
  // Unlike a model compilation, this road exists to write the file: a failed write is the run's error.
  Mdl_interface_to_explicit_ast::save_marshaled_interface(located, interface);
}

void register_block_translators() {
  if (Configuration::get_verbose())
    Format::fprintf(Format::err_formatter(), "%,Registering simulink block translators.@.");
  const int model_system = static_cast<int>(Configuration::get_target_model_system());
  current_stages().run_initializers(model_system);
  current_stages().set_current_model_system(model_system);
}

Mdl_ast::simulink_file read_mdl_ast(const file_name& located) { return current_stages().read_mdl_file(located); }
Mdl_ast::simulink_file read_xml_ast(const file_name& located) { return current_stages().read_xml_file(located); }
Mdl_ast::simulink_file read_slx_ast(const file_name& located) { return current_stages().read_slx_file(located); }

Mdl_ast::simulink_file read_simulink_ast(const file_name& located) {
  if (Configuration::is_mdl_implementation_source_file_name(located)) return read_mdl_ast(located);
  if (Configuration::is_xml_implementation_source_file_name(located)) return read_xml_ast(located);
  if (Configuration::is_slx_implementation_source_file_name(located)) return read_slx_ast(located);
  throw Invalid_argument(Format::sprintf("Mdl_compile.read_simulink_ast: %S is not a model file", located));
}

file_name write_ast_to_temp_file(const file_name& located, const Mdl_ast::simulink_file& tree) {
  const std::string base = Path::base_name(located);
  const std::string stem = base.substr(0, base.size() - Path::get_extension(base).size());
  const file_name dump = Path::with_temp_out_file(
      stem + "-mdl-ast-", ".log", [&tree](std::ostream& out) { print_on(out, Mdl_ast_print::print_simulink_file, tree); });
  Say::debug(Format::sprintf("mdl_compile: wrote temporary mdl ast to %s", dump));
  return dump;
}

void compile_simulink_implementation(const file_name& located) {
  const file_name compiled = Configuration::simulink_implementation_marshaled_file_name(located);
  refuse_overwriting_source(located, compiled);
  if (!Configuration::get_compile_only())
    refuse_overwriting_source(located, Configuration::get_simulink_output_file_name(compiled));
  register_block_translators();
  const Mdl_ast::simulink_file tree = read_simulink_ast(located);
  if (Configuration::get_debug()) write_ast_to_temp_file(located, tree);
  const code c = current_stages().treat_simulink_ast(tree);
  compiled_model_files().writer(compiled, c);
  if (Configuration::get_compile_only()) return;
  translate_simulink_implementation_marshaled_file(compiled);
}

void translate_simulink_implementation_marshaled_file(const file_name& compiled) {
  const file_name target = Configuration::get_simulink_output_file_name(compiled);
  refuse_overwriting_source(compiled, target);
  const code c = compiled_model_files().reader(compiled);
  Say::fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "@[<v 2>translate_simulink_implementation_marshaled_file:@,src_efname = %s@ dst_efname = %s@]",
                    compiled, target);
  });
  write_translated_source_file(target, c);
}

void write_translated_source_file(const file_name& target, const code& c) {
  write_printed(target, current_stages().print_translated_file, c);
}

void translate_matlab_source_file(const file_name& located) {
  translate_into(located, Configuration::get_matlab_output_file_name(located), write_companion_translated_source_file);
}

void translate_mtlb_source_file(const file_name& located) {
  translate_into(located, Configuration::get_mtlb_output_file_name(located), write_companion_translated_source_file);
}

void write_companion_translated_source_file(const file_name& target, const file_name& located) {
  write_printed(target, current_stages().translate_matlab_file, located);
}

void translate_sime_source_file(const file_name& located) {
  translate_into(located, Configuration::get_sime_output_file_name(located), write_sime_translated_source_file);
}

void write_sime_translated_source_file(const file_name& target, const file_name& located) {
  write_printed(target, current_stages().translate_sime_file, located);
}

}  // namespace quillon::Mdl_compile
