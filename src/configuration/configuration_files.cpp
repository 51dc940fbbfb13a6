// File-name rules of sources and targets: extensions, implied translators, name tests and derived names.
#include "configuration/configuration_files.hpp"

#include <sys/stat.h>

#include <initializer_list>

#include "infra/ast_types.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_record.hpp"
#include "configuration/name_table.hpp"

namespace quillon::Configuration {

using detail::named;
using Qc::simulink_target_language;
using Qc::translator;

namespace {

// This table maps each Simulink target language to its file extension. It is searched by value to
// find the extension of a language.
constexpr named<simulink_target_language> simulink_target_extensions[] = {
    {sci_extension, simulink_target_language::ScicosLab},
    {nsp_extension, simulink_target_language::Nsp},
    {mo_extension, simulink_target_language::Modelica},
    {clv_extension, simulink_target_language::Calvex},
    {qzm_extension, simulink_target_language::Qzm},
    {oct_extension, simulink_target_language::Octave},
};

// This table maps source extensions to translators. An extension not listed implies no translator,
// and inference then moves on to the next clue.
constexpr named<translator> source_extension_translators[] = {
    {mdl_extension, translator::T_simulink},  {mdli_extension, translator::T_simulink},
    {mdlo_extension, translator::T_simulink}, {slx_extension, translator::T_simulink},
    {xml_extension, translator::T_simulink},  {m_extension, translator::T_mtlb},
    {mtlb_extension, translator::T_mtlb},     {sime_extension, translator::T_sime},
};

// ".qzm" implies no translator.
constexpr named<translator> target_extension_translators[] = {
    {sci_extension, translator::T_simulink},   {nsp_extension, translator::T_simulink},
    {mo_extension, translator::T_simulink},    {clv_extension, translator::T_simulink},
    {mdlo_extension, translator::T_simulink},  {mdlio_extension, translator::T_simulink},
    {m_extension, translator::T_mtlb},         {oct_extension, translator::T_mtlb},
    {cose_extension, translator::T_sime},
};

// For companion files, only the m extension implies a translator, namely T_mtlb; any other
// companion implies none.
constexpr named<translator> companion_extension_translators[] = {
    {m_extension, translator::T_mtlb},
};

// True for "-" and for a name that ends with one of the extensions (host suffix test).
bool has_extension(const Path::file_name& name, std::initializer_list<std::string_view> extensions) {
  // The first extension that matches ends the loop with true; an empty list gives false.
  for (std::string_view extension : extensions)
    if (Path::check_extension(name, extension)) return true;
  return false;
}

}  // namespace

// ---- Parts of an .slx package ------------------------------------------------------------------

Path::file_name mk_simulink_path(std::string_view part_name) { return Path::do_in(simulink_dir_name, part_name); }
// Each part path is built inside simulink_dir_name with Path::do_in.
Path::file_name blockdiagram_path() { return mk_simulink_path(blockdiagram_file_name); }
Path::file_name config_set_info_path() { return mk_simulink_path(config_set_info_file_name); }
Path::file_name graphical_interface_path() { return mk_simulink_path(graphical_interface_file_name); }
Path::file_name stateflow_path() { return mk_simulink_path(stateflow_file_name); }

// ---- Target extensions -------------------------------------------------------------------------

Path::file_extension source_file_extension_of_mdl_target_language(simulink_target_language language) {
  // The extension is found by searching simulink_target_extensions for the language.
  return std::string(*detail::name_of_value(simulink_target_extensions, language));
}

Path::file_extension source_file_extension_of_mtlb_target_language(const Qc::mtlb_target_language& language) {
  // A Scicos-hosted mtlb language reuses the extension of its host: for example, Scicos_host{Nsp}
  // gives nsp_extension. Every other mtlb alternative gives m_extension.
  if (const auto* host = std::get_if<Qc::Scicos_host>(&language))
    return source_file_extension_of_mdl_target_language(host->language);
  return std::string(m_extension);
}

// The parameter is unnamed, so every sime language yields cose_extension.
Path::file_extension source_file_extension_of_sime_target_language(Qc::sime_target_language) {
  return std::string(cose_extension);
}

Path::file_extension source_file_extension_of_target_language(const Qc::target_language& language) {
  // The extension is chosen by the variant's alternative, and each case is handed to its
  // translator-specific function.
  return std::visit(
      overloaded{
          [](const Qc::Target_simulink& l) { return source_file_extension_of_mdl_target_language(l.language); },
          [](const Qc::Target_mtlb& l) { return source_file_extension_of_mtlb_target_language(l.language); },
          [](const Qc::Target_sime& l) { return source_file_extension_of_sime_target_language(l.language); },
      },
      language);
}

// ---- Translators implied by extensions ---------------------------------------------------------

std::optional<translator> translator_of_source_file_extension(std::string_view extension) {
  // This returns nullopt when the extension is not in the table.
  return detail::value_of_name(source_extension_translators, extension);
}

std::optional<translator> translator_of_target_file_extension(std::string_view extension) {
  return detail::value_of_name(target_extension_translators, extension);
}

std::optional<translator> translator_of_companion_file_extension(std::string_view extension) {
  return detail::value_of_name(companion_extension_translators, extension);
}

std::optional<translator> translator_of_source_file_name(const Path::file_name& name) {
  // Only the extension as returned by Path::get_extension is used, not the rest of the name.
  return translator_of_source_file_extension(Path::get_extension(name));
}

std::optional<translator> translator_of_target_file_name(const Path::file_name& name) {
  return translator_of_target_file_extension(Path::get_extension(name));
}

std::optional<translator> translator_of_companion_file_name(const Path::file_name& name) {
  return translator_of_companion_file_extension(Path::get_extension(name));
}

std::optional<translator> translator_of_companion_files(const std::vector<Path::file_name>& files) {
  // Only the first entry counts; since add_companion_source_file inserts at the front, that is the
  // most recently added companion.
  if (files.empty()) return std::nullopt;
  return translator_of_companion_file_name(files.front());
}

// ---- Name tests --------------------------------------------------------------------------------

bool is_mdl_implementation_source_file_name(const Path::file_name& n) { return has_extension(n, {mdl_extension}); }
// Each explicit-name variant forwards to the plain test, so the two always agree.
bool is_mdl_implementation_source_explicit_file_name(const Path::explicit_file_name& n) {
  return is_mdl_implementation_source_file_name(n);
}
bool is_xml_implementation_source_file_name(const Path::file_name& n) { return has_extension(n, {xml_extension}); }
bool is_xml_implementation_source_explicit_file_name(const Path::explicit_file_name& n) {
  return is_xml_implementation_source_file_name(n);
}
bool is_slx_implementation_source_file_name(const Path::file_name& n) { return has_extension(n, {slx_extension}); }
bool is_slx_implementation_source_explicit_file_name(const Path::explicit_file_name& n) {
  return is_slx_implementation_source_file_name(n);
}
// This accepts any of the three implementation source extensions.
bool is_simulink_implementation_source_file_name(const Path::file_name& n) {
  return has_extension(n, {mdl_extension, xml_extension, slx_extension});
}
bool is_simulink_implementation_source_explicit_file_name(const Path::explicit_file_name& n) {
  return is_simulink_implementation_source_file_name(n);
}
bool is_simulink_interface_source_file_name(const Path::file_name& n) { return has_extension(n, {mdli_extension}); }
// This is the same test as is_matlab_source_file_name, under a second name.
bool is_simulink_companion_source_file_name(const Path::file_name& n) { return has_extension(n, {m_extension}); }
bool is_matlab_source_file_name(const Path::file_name& n) { return has_extension(n, {m_extension}); }
bool is_matlab_source_explicit_file_name(const Path::explicit_file_name& n) { return is_matlab_source_file_name(n); }
bool is_mtlb_source_file_name(const Path::file_name& n) { return has_extension(n, {mtlb_extension}); }
bool is_mtlb_source_explicit_file_name(const Path::explicit_file_name& n) { return is_mtlb_source_file_name(n); }
bool is_mtlb_translator_source_file_name(const Path::file_name& n) {
  return has_extension(n, {m_extension, mtlb_extension});
}
bool is_mtlb_translator_source_explicit_file_name(const Path::explicit_file_name& n) {
  return is_mtlb_translator_source_file_name(n);
}
bool is_sime_source_file_name(const Path::file_name& n) { return has_extension(n, {sime_extension}); }
bool is_sime_source_explicit_file_name(const Path::explicit_file_name& n) { return is_sime_source_file_name(n); }
// This accepts the interface, .m and implementation sources, but not marshaled, mtlb or sime
// sources.
bool is_quillon_source_file_name(const Path::file_name& n) {
  return has_extension(n, {mdli_extension, m_extension, mdl_extension, xml_extension, slx_extension});
}
bool is_simulink_implementation_marshaled_file_name(const Path::file_name& n) {
  return has_extension(n, {mdlo_extension});
}
bool is_simulink_implementation_marshaled_explicit_file_name(const Path::explicit_file_name& n) {
  return is_simulink_implementation_marshaled_file_name(n);
}
bool is_simulink_interface_marshaled_file_name(const Path::file_name& n) { return has_extension(n, {mdlio_extension}); }
// These are the Simulink translated extensions. is_mtlb_translated_file_name accepts the same set
// plus m_extension.
bool is_simulink_implementation_translated_file_name(const Path::file_name& n) {
  return has_extension(n, {sci_extension, nsp_extension, mo_extension, clv_extension, qzm_extension, oct_extension});
}
bool is_mtlb_translated_file_name(const Path::file_name& n) {
  return has_extension(
      n, {sci_extension, nsp_extension, mo_extension, clv_extension, qzm_extension, oct_extension, m_extension});
}
bool is_sime_translated_file_name(const Path::file_name& n) { return has_extension(n, {cose_extension}); }

// ---- Derived names -----------------------------------------------------------------------------

Path::file_name simulink_implementation_marshaled_file_name(const Path::file_name& source) {
  return Path::change_extension(source, mdlo_extension);
}

Path::file_name simulink_interface_marshaled_file_name(const Path::file_name& source) {
  return Path::change_extension(source, mdlio_extension);
}

Path::file_name add_source_file_extension_of_target_language(const Path::file_name& name) {
  // The target language is read at each call, so the name follows whatever language init_and_check
  // has stored.
  return Path::change_extension(name, source_file_extension_of_target_language(get_target_language()));
}

Path::file_name get_output_file_name(const std::function<Path::file_name(const Path::file_name&)>& rule,
                                     const Path::file_name& name) {
  // An explicit target overrides the rule completely. The rule is not called then, so the
  // source-name test inside it is skipped too.
  if (is_command_line_target_file_set()) return Path::make_explicit_file_name(get_target_file());
  return rule(name);
}

namespace {

// The default output name of a source that passes `is_source`; any other name fails with
// "<name> is not a valid <kind>".
Path::file_name output_name_of_source(const Path::file_name& source, bool (*is_source)(const Path::file_name&),
                                      const char* kind, Path::file_name (*rename)(const Path::file_name&)) {
  return get_output_file_name(
      [&](const Path::file_name& name) {
        // A name that fails the test raises Failure here, not the command-line Error.
        if (!is_source(name)) throw Failure(Format::sprintf("%s is not a valid %s", name, kind));
        return rename(name);
      },
      source);
}

// Unlike is_simulink_implementation_source_file_name, this also accepts marshaled implementations.
bool is_simulink_translatable_file_name(const Path::file_name& name) {
  return is_simulink_implementation_source_file_name(name) || is_simulink_implementation_marshaled_file_name(name);
}

Path::file_name cose_file_name(const Path::file_name& name) { return Path::change_extension(name, cose_extension); }

}  // namespace

Path::file_name get_simulink_output_file_name(const Path::file_name& source) {
  // For example, with the target language Target_simulink Nsp and no explicit target, a valid
  // source gives the source name with its extension changed to nsp_extension.
  return output_name_of_source(source, is_simulink_translatable_file_name, "Simulink implementation file name",
                               add_source_file_extension_of_target_language);
}

Path::file_name get_matlab_output_file_name(const Path::file_name& source) {
  return output_name_of_source(source, is_matlab_source_file_name, "matlab source file name",
                               add_source_file_extension_of_target_language);
}

Path::file_name get_mtlb_output_file_name(const Path::file_name& source) {
  return output_name_of_source(source, is_mtlb_translator_source_file_name, "mtlb source file name",
                               add_source_file_extension_of_target_language);
}

// Always ".cose", whatever the target language.
Path::file_name get_sime_output_file_name(const Path::file_name& source) {
  return output_name_of_source(source, is_sime_source_file_name, "simulink_expression source file name",
                               cose_file_name);
}

// The ident is taken from the first of these that applies: an explicit ident, then "BlockDiagram"
// when there is no source file, then the source's base name with its extension cut off, made valid
// by valid_ident_name.
Ident::ident get_slx_model_ident() {
  const auto& r = detail::record();
  if (r.slx_model_ident) return *r.slx_model_ident;
  if (!r.source_file) return Ast_types::ident_from_string("BlockDiagram");
  const Path::file_extension extension = Path::get_extension(*r.source_file);
  std::string base = Path::base_name(*r.source_file);
  // The suffix test guards the resize, so the subtraction never underflows. When the base name
  // does not end with the extension, nothing is cut.
  if (Path::check_suffix_text(base, extension)) base.resize(base.size() - extension.size());
  return Ast_types::ident_from_string(Ast_types::valid_ident_name(base));
}

// ---- The located source against the output ------------------------------------------------------

void check_output_is_not_source(const Path::file_name& located_source, const Path::file_name& output) {
  // "-" is never compared. Comparing device and inode catches the same file reached through
  // different names, which the textual refuse_overwrite misses.
  if (located_source == "-" || output == "-") return;
  struct stat source_status {};
  struct stat output_status {};
  // An output that does not exist yet cannot be the source.
  if (::stat(located_source.c_str(), &source_status) != 0 || ::stat(output.c_str(), &output_status) != 0) return;
  // A source that cannot be stat'ed also skips the test; only a match on both device and inode is
  // refused.
  if (source_status.st_dev == output_status.st_dev && source_status.st_ino == output_status.st_ino)
    command_line_error(
        Format::sprintf("target file \"%s\" \n  would overwrite source file \"%s\"", output, located_source));
}

}  // namespace quillon::Configuration
