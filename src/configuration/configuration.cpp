// The configuration record, its accessors and once-only setters, and the messages it switches.
#include "configuration/configuration.hpp"

#include <algorithm>

#include "basics/format.hpp"
#include "basics/wstring.hpp"
#include "configuration/configuration_record.hpp"

namespace quillon::Configuration {

using Uencoding_types::character_encoding;

namespace {
// Not a field of the record: the generated parsers read it.
bool debug_parsing = false;
}  // namespace

// The record is a function-local static built from Qc::default_configuration() on the first call,
// so every getter and setter in this file shares one record and no separate start-up call is
// needed before the first use.
Qc::configuration& detail::record() {
  static Qc::configuration the_record = Qc::default_configuration();
  return the_record;
}

// This returns a reference to the live record rather than a snapshot, so the caller also sees
// changes made by setters called later.
const Qc::configuration& get_configuration() { return detail::record(); }

// The debug_parsing flag lives outside the record, so assigning a fresh record alone would leave
// the parser trace switched on; both steps are needed to return to the start-up state.
void reset() {
  detail::record() = Qc::default_configuration();
  debug_parsing = false;
}

// ---- Errors ------------------------------------------------------------------------------------

void command_line_error(const std::string& message) { throw Error(message); }

// The message goes to the formatter passed in, not to the error formatter. The program name is
// read from the record when this is called.
void report_error(Format::formatter& ppf, const Error& error) {
  Format::fprintf(ppf, "@[<v 5>%s: command line options error %s@]@.", detail::record().software_name,
                  error.message());
}

// ---- Messages ----------------------------------------------------------------------------------

void warning(const std::string& message) {
  // With warnings off, this returns before any formatting, so nothing is written and the message
  // is not used.
  if (!detail::record().warnings) return;
  Format::fprintf(Format::err_formatter(), "@[<hov 2>%s warning:@ %s@]@.", detail::record().software_name, message);
}

// The printer is called only through the %t conversion, so when debug is off it never runs. A
// caller can therefore put costly message building inside the printer.
void fdebug(const message_printer& printer) {
  if (!detail::record().debug) return;
  Format::fprintf(Format::err_formatter(), "@[<hv 2>%s debug:@ %t@]@.", detail::record().software_name, printer);
}

void debug(const std::string& message) {
  // The lambda captures message by reference. fdebug uses the lambda only within this call.
  fdebug([&](Format::formatter& ppf) { Format::fprintf(ppf, "%s", message); });
}

// fdebug_call writes this before it invokes its function; debug_ending is written only after that
// function returns normally.
void detail::debug_starting(const std::string& step) {
  fdebug([&](Format::formatter& ppf) { Format::fprintf(ppf, "Starting %s", step); });
}

void detail::debug_ending(const std::string& step) {
  fdebug([&](Format::formatter& ppf) { Format::fprintf(ppf, "Ending %s", step); });
}

// ---- Flags -------------------------------------------------------------------------------------

bool get_compile_only() { return detail::record().compile_only; }
// Each flag setter can only turn its flag on; nothing but reset turns it off again. The one
// exception is warnings, which has both an on and an off setter.
void set_compile_only() { detail::record().compile_only = true; }
bool get_verbose() { return detail::record().verbose; }
void set_verbose() { detail::record().verbose = true; }
bool get_debug() { return detail::record().debug; }
void set_debug() { detail::record().debug = true; }
bool get_debug_slx() { return detail::record().debug_slx; }
void set_debug_slx() { detail::record().debug_slx = true; }
bool get_warnings() { return detail::record().warnings; }
void set_warnings() { detail::record().warnings = true; }
// Both warning getters read the same field, so they are always opposite. Whichever of set_warnings
// and set_no_warnings runs last decides: calling set_warnings and then set_no_warnings leaves
// get_warnings false.
bool get_no_warnings() { return !detail::record().warnings; }
void set_no_warnings() { detail::record().warnings = false; }
bool get_ignore_encoding() { return detail::record().ignore_encoding; }
void set_ignore_encoding() { detail::record().ignore_encoding = true; }
// This flag is a file-scope variable, not a field of the record, so get_configuration does not
// show it; only this pair of functions reads or writes it.
void set_debug_parsing() { debug_parsing = true; }
bool get_debug_parsing() { return debug_parsing; }

// ---- Plain values ------------------------------------------------------------------------------

std::string get_software_name() { return detail::record().software_name; }
std::string get_software_version() { return detail::record().software_version; }
std::string get_interface_version() { return detail::record().interface_version; }
std::vector<Path::path> get_search_path() { return detail::record().search_path; }
// The search path given here replaces the whole stored list rather than being appended to it.
void set_search_path(std::vector<Path::path> search_path) { detail::record().search_path = std::move(search_path); }
Ast_types::mdl_font get_default_font() { return detail::record().default_font; }
void set_default_font(Ast_types::mdl_font font) { detail::record().default_font = std::move(font); }
Ident::ident get_target_model_ident() { return detail::record().target_model_ident; }
// The text is turned into an ident before it is stored. There is no once-only check here, so the
// last call wins.
void set_target_model_ident(const std::string& text) {
  detail::record().target_model_ident = Ast_types::ident_from_string(text);
}
// These four values, like the version strings and the mark, have getters but no setters, so they
// keep the values of the default record.
Qc::length get_mean_blocks_by_system() { return detail::record().mean_blocks_by_system; }
Qc::length get_mean_block_bindings() { return detail::record().mean_block_bindings; }
Qc::length get_max_block_types() { return detail::record().max_block_types; }
Qc::length get_mean_block_parameters() { return detail::record().mean_block_parameters; }
std::string get_not_yet_translated_mark() { return detail::record().not_yet_translated_mark; }
Qc::length get_block_port_width() { return detail::record().block_port_width; }
// The block geometry setters overwrite the stored value with no range check and no once-only rule.
void set_block_port_width(Qc::length n) { detail::record().block_port_width = n; }
Qc::length get_block_port_height() { return detail::record().block_port_height; }
void set_block_port_height(Qc::length n) { detail::record().block_port_height = n; }
Qc::length get_block_event_width() { return detail::record().block_event_width; }
void set_block_event_width(Qc::length n) { detail::record().block_event_width = n; }
Qc::length get_block_event_height() { return detail::record().block_event_height; }
void set_block_event_height(Qc::length n) { detail::record().block_event_height = n; }
Qc::length get_block_geometry_magnification() { return detail::record().block_geometry_magnification; }
void set_block_geometry_magnification(Qc::length n) { detail::record().block_geometry_magnification = n; }

// ---- Optional values ---------------------------------------------------------------------------

namespace {

// The refusal of a second value: `what` names the setting, `stored` is the value written out.
[[noreturn]] void already_set(const std::string& what, const std::string& stored, const std::string& again) {
  // This always throws through command_line_error, which is why it is [[noreturn]]. For example, a
  // second set_translator call produces a message of the form: translator has already been set to
  // "<stored>"; could not set it again to "<new>".
  command_line_error(
      Format::sprintf("%s has already been set to \"%s\";\n  could not set it again to \"%s\"", what, stored, again));
}

// Source and target may both be "-", never the same file name otherwise.
void refuse_overwrite(const Path::file_name& name, const std::optional<Path::file_name>& other) {
  // When other is unset, value_or("-") yields "-", and the second test then excludes that case, so
  // an unset counterpart never causes a refusal. Source and target "a.mdl" are refused; both "-"
  // are accepted. The comparison is textual only; check_output_is_not_source compares actual files
  // later.
  if (name == other.value_or("-") && name != "-")
    command_line_error(Format::sprintf("target file \"%s\" \n  would overwrite source file \"%s\"", name, name));
}

// A Failure from the name lookup becomes nullopt, so set_encoding_option can give its own message
// listing the available encodings. Other exception types pass through unchanged.
std::optional<character_encoding> encoding_of_option(const std::string& name) {
  try {
    return Wstring::character_encoding_of_encoding_name(name);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace

// This falls back to T_simulink while no translator is stored; init_and_check may store an
// inferred one.
Qc::translator get_translator() { return detail::record().translator.value_or(Qc::translator::T_simulink); }

// The translator can be set once only. The check comes before the conversion, so a refused second
// call leaves the stored translator unchanged.
void set_translator(const std::string& name) {
  auto& r = detail::record();
  if (r.translator) already_set("translator", string_of_translator(*r.translator), name);
  r.translator = translator_of_string(name);
}

Qc::target_language get_target_language() {
  return detail::record().target_language.value_or(Qc::Target_simulink{Qc::simulink_target_language::ScicosLab});
}

// Unlike the translator, the target language has no once-only check here: the last call wins.
void set_target_language(const std::string& name) { detail::record().target_language = target_language_of_string(name); }

Qc::source_language get_source_language() {
  return detail::record().source_language.value_or(Qc::Source_simulink{Qc::simulink_source_language::Mdl});
}

// The source language follows the same rule: no once-only check, and the last call wins.
void set_source_language(const std::string& name) { detail::record().source_language = source_language_of_string(name); }

Qc::target_model_system get_target_model_system() {
  return detail::record().target_model_system.value_or(Qc::target_model_system::Model_system_scicos);
}

// The target model system also has no once-only check.
void set_target_model_system(const std::string& name) {
  detail::record().target_model_system = target_model_system_of_string(name);
}

// The model ident can be set once only. When it is unset, get_slx_model_ident derives the ident
// from the source file name.
void set_slx_model_ident(const std::string& text) {
  auto& r = detail::record();
  if (r.slx_model_ident) already_set("model ident", Ast_types::string_of_ident(*r.slx_model_ident), text);
  r.slx_model_ident = Ast_types::ident_from_string(text);
}

// When no source file is set this returns "-". refuse_overwrite and check_output_is_not_source
// never treat "-" as a clash.
Path::file_name get_source_file() { return detail::record().source_file.value_or("-"); }

// The steps run in a fixed order: the once-only check, then the overwrite check against the
// target, and only then the store. A refused name therefore leaves the record as it was.
void set_source_file(const Path::file_name& name) {
  auto& r = detail::record();
  if (r.source_file) already_set("source file", *r.source_file, name);
  refuse_overwrite(name, r.target_file);
  r.source_file = name;
}

Path::file_name get_target_file() { return detail::record().target_file.value_or("-"); }
// get_target_file returns "-" both when "-" was given and when nothing was given; this test tells
// the two cases apart. The file-name checks and get_output_file_name rely on it.
bool is_command_line_target_file_set() { return detail::record().target_file.has_value(); }

// This mirrors set_source_file, with the overwrite check made against the source file.
void set_target_file(const Path::file_name& name) {
  auto& r = detail::record();
  if (r.target_file) already_set("target file", *r.target_file, name);
  refuse_overwrite(name, r.source_file);
  r.target_file = name;
}

namespace {

// The once-only setting of an encoding option; `which` is "source" or "target".
void set_encoding_option(std::optional<character_encoding>& field, const char* which, const std::string& name) {
  // The field is a reference into the record, so one helper serves both the source and the target
  // encoding. A second value is refused first, and only then is the name looked up.
  if (field) already_set(std::string(which) + " encoding", encoding_name(*field), name);
  const std::optional<character_encoding> encoding = encoding_of_option(name);
  // An unknown name is refused with the list of available encodings, for example: unknown target
  // encoding "<name>"; available encodings are: ...
  if (!encoding)
    command_line_error(Format::sprintf("unknown %s encoding \"%s\";\n  available encodings are:\n  %s", which, name,
                                       available_encodings));
  // The value is stored only after both checks have passed.
  field = encoding;
}

}  // namespace

character_encoding get_source_encoding() {
  // The source encoding defaults to ISO-8859-1 while none is set.
  return detail::record().source_encoding.value_or(character_encoding::ISO_8859_1);
}
bool is_source_encoding_set() { return detail::record().source_encoding.has_value(); }
void set_source_encoding(const std::string& name) {
  set_encoding_option(detail::record().source_encoding, "source", name);
}

character_encoding get_target_encoding() {
  const auto& r = detail::record();
  // When no target encoding is set, the default is computed again at each call rather than stored,
  // so it follows the target language as it stands at that moment.
  return r.target_encoding ? *r.target_encoding : get_encoding_for_target_language();
}
bool is_target_encoding_set() { return detail::record().target_encoding.has_value(); }
void set_target_encoding(const std::string& name) {
  set_encoding_option(detail::record().target_encoding, "target", name);
}

// ---- Lists -------------------------------------------------------------------------------------

namespace {
// This is a linear search over the list, so adding n files costs on the order of n² comparisons
// overall.
bool recorded(const std::vector<Path::file_name>& files, const Path::file_name& name) {
  return std::find(files.begin(), files.end(), name) != files.end();
}
}  // namespace

std::vector<Path::file_name> get_companion_source_files() { return detail::record().companion_source_files; }

// A name already in either companion list is refused. As a result, no file appears twice in one
// list or in both lists at once.
void add_companion_source_file(const Path::file_name& name) {
  auto& r = detail::record();
  if (recorded(r.companion_source_files, name))
    command_line_error(Format::sprintf(
        "file ``%s'' has already been recorded as a companion source file;\n  cannot add it again", name));
  if (recorded(r.companion_target_files, name))
    command_line_error(Format::sprintf(
        "file ``%s'' has already been recorded as a companion target file;\n  cannot add it as companion source file",
        name));
  // Inserting at the front keeps the newest file first. translator_of_companion_files reads
  // front(), so the companion added most recently decides the translator.
  r.companion_source_files.insert(r.companion_source_files.begin(), name);
}

std::vector<Path::file_name> get_companion_target_files() { return detail::record().companion_target_files; }

void add_companion_target_file(const Path::file_name& name) {
  auto& r = detail::record();
  if (recorded(r.companion_source_files, name))
    command_line_error(Format::sprintf(
        "file ``%s'' has already been recorded as a companion source file;\n  cannot add it as a target companion file",
        name));
  if (recorded(r.companion_target_files, name))
    command_line_error(Format::sprintf(
        "file ``%s'' has already been recorded as a companion target file;\n  cannot add it again", name));
  // This also inserts at the front, so the newest target companion comes first.
  r.companion_target_files.insert(r.companion_target_files.begin(), name);
}

// add_interface stores the newest entry first, so reversing the list gives the order of addition.
// For example, adding A and then B stores [B, A] and returns [A, B].
std::vector<Ident::ident> get_interfaces() {
  const auto& stored = detail::record().interfaces;
  return {stored.rbegin(), stored.rend()};
}

// Unlike the companion lists, interfaces are not checked for duplicates, so adding the same ident
// twice keeps both copies.
void add_interface(const Ident::ident& interface) {
  auto& interfaces = detail::record().interfaces;
  interfaces.insert(interfaces.begin(), interface);
}

Ident::ident standard_interface_ident() { return Ast_types::ident_from_string("quillon_pervasives"); }

// init_and_check calls this; each further call adds another copy of the standard interface.
void add_simulink_pervasives_interface() { add_interface(standard_interface_ident()); }

}  // namespace quillon::Configuration
