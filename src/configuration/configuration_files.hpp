// The file-name vocabulary: extensions, .slx part names, translators implied by extensions, name tests and derived names.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basics/ident.hpp"
#include "basics/path.hpp"
#include "configuration/quillon_configuration.hpp"

namespace quillon::Configuration {

namespace Qc = Quillon_configuration;

// ---- Extensions --------------------------------------------------------------------------------

inline constexpr std::string_view mdl_extension = ".mdl";      // model or library, text form
inline constexpr std::string_view slx_extension = ".slx";      // model package (ZIP of XML parts)
inline constexpr std::string_view xml_extension = ".xml";      // block diagram in bare XML
inline constexpr std::string_view mdli_extension = ".mdli";    // block-interface source
inline constexpr std::string_view mdlo_extension = ".mdlo";    // compiled model
inline constexpr std::string_view mdlio_extension = ".mdlio";  // compiled block interface
inline constexpr std::string_view m_extension = ".m";          // MATLAB program, companion, MATLAB target
inline constexpr std::string_view mtlb_extension = ".mtlb";    // MATLAB program
inline constexpr std::string_view sime_extension = ".sime";    // Fcn-block expression
inline constexpr std::string_view sci_extension = ".sci";
inline constexpr std::string_view nsp_extension = ".nsp";
inline constexpr std::string_view mo_extension = ".mo";
inline constexpr std::string_view clv_extension = ".clv";
inline constexpr std::string_view qzm_extension = ".qzm";
inline constexpr std::string_view oct_extension = ".oct";
inline constexpr std::string_view cose_extension = ".cose";  // translated Fcn-block expression

// Extension lists as the messages show them.
inline constexpr std::string_view simulink_translated_extensions_text = ".nsp, .sci, .clv, .qzm, .oct, or .mo";
inline constexpr std::string_view simulink_source_extensions_text = ".mdl, .mdli, .mdlo, .xml, .slx or .m";
inline constexpr std::string_view mtlb_translated_extensions_text = ".sci, .nsp, .clv, .qzm, .oct, .mo, or .m";
inline constexpr std::string_view mtlb_source_extensions_text = ".mtlb, or .m";

// ---- Parts of an .slx package ------------------------------------------------------------------

inline constexpr std::string_view simulink_dir_name = "simulink";
inline constexpr std::string_view blockdiagram_file_name = "blockdiagram.xml";
inline constexpr std::string_view config_set_info_file_name = "configSetInfo.xml";
inline constexpr std::string_view graphical_interface_file_name = "graphicalInterface.xml";
inline constexpr std::string_view stateflow_file_name = "stateflow.xml";
// "simulink" joined with a part name by the host's joining rule.
Path::file_name mk_simulink_path(std::string_view part_name);
Path::file_name blockdiagram_path();
Path::file_name config_set_info_path();
Path::file_name graphical_interface_path();
Path::file_name stateflow_path();

// ---- Target extension of each target language --------------------------------------------------

Path::file_extension source_file_extension_of_mdl_target_language(Qc::simulink_target_language);
Path::file_extension source_file_extension_of_mtlb_target_language(const Qc::mtlb_target_language&);
Path::file_extension source_file_extension_of_sime_target_language(Qc::sime_target_language);
Path::file_extension source_file_extension_of_target_language(const Qc::target_language&);

// ---- Translator implied by an extension or a name ----------------------------------------------

std::optional<Qc::translator> translator_of_source_file_extension(std::string_view extension);
std::optional<Qc::translator> translator_of_target_file_extension(std::string_view extension);
std::optional<Qc::translator> translator_of_companion_file_extension(std::string_view extension);
std::optional<Qc::translator> translator_of_source_file_name(const Path::file_name&);
std::optional<Qc::translator> translator_of_target_file_name(const Path::file_name&);
std::optional<Qc::translator> translator_of_companion_file_name(const Path::file_name&);
// Decided by the first element: the companion source file given last.
std::optional<Qc::translator> translator_of_companion_files(const std::vector<Path::file_name>&);

// ---- Name tests (all true for "-") -------------------------------------------------------------

bool is_mdl_implementation_source_file_name(const Path::file_name&);
bool is_mdl_implementation_source_explicit_file_name(const Path::explicit_file_name&);
bool is_xml_implementation_source_file_name(const Path::file_name&);
bool is_xml_implementation_source_explicit_file_name(const Path::explicit_file_name&);
bool is_slx_implementation_source_file_name(const Path::file_name&);
bool is_slx_implementation_source_explicit_file_name(const Path::explicit_file_name&);
bool is_simulink_implementation_source_file_name(const Path::file_name&);
bool is_simulink_implementation_source_explicit_file_name(const Path::explicit_file_name&);
bool is_simulink_interface_source_file_name(const Path::file_name&);
bool is_simulink_companion_source_file_name(const Path::file_name&);
bool is_matlab_source_file_name(const Path::file_name&);
bool is_matlab_source_explicit_file_name(const Path::explicit_file_name&);
bool is_mtlb_source_file_name(const Path::file_name&);
bool is_mtlb_source_explicit_file_name(const Path::explicit_file_name&);
bool is_mtlb_translator_source_file_name(const Path::file_name&);
bool is_mtlb_translator_source_explicit_file_name(const Path::explicit_file_name&);
bool is_sime_source_file_name(const Path::file_name&);
bool is_sime_source_explicit_file_name(const Path::explicit_file_name&);
bool is_quillon_source_file_name(const Path::file_name&);
bool is_simulink_implementation_marshaled_file_name(const Path::file_name&);
bool is_simulink_implementation_marshaled_explicit_file_name(const Path::explicit_file_name&);
bool is_simulink_interface_marshaled_file_name(const Path::file_name&);
bool is_simulink_implementation_translated_file_name(const Path::file_name&);
bool is_mtlb_translated_file_name(const Path::file_name&);
bool is_sime_translated_file_name(const Path::file_name&);

// ---- Derived names -----------------------------------------------------------------------------

Path::file_name simulink_implementation_marshaled_file_name(const Path::file_name& source);
Path::file_name simulink_interface_marshaled_file_name(const Path::file_name& source);
Path::file_name add_source_file_extension_of_target_language(const Path::file_name& name);
// The -o name made explicit when one was given, whatever the name; otherwise rule(name).
Path::file_name get_output_file_name(const std::function<Path::file_name(const Path::file_name&)>& rule,
                                     const Path::file_name& name);
// Failures (not command-line errors) for a name of the wrong kind.
Path::file_name get_simulink_output_file_name(const Path::file_name& source);
Path::file_name get_matlab_output_file_name(const Path::file_name& source);
Path::file_name get_mtlb_output_file_name(const Path::file_name& source);
Path::file_name get_sime_output_file_name(const Path::file_name& source);

// ---- The located source against the output ------------------------------------------------------

// Refuses (Error) an output that is the located source itself: the same file by device and inode,
// whatever the spelling of the two names. "-" and an output that does not exist yet pass.
void check_output_is_not_source(const Path::file_name& located_source, const Path::file_name& output);

}  // namespace quillon::Configuration
