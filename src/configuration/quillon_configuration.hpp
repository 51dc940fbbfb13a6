// Types of the run's settings: translators, languages, modelling systems, file-name kinds and the record.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "infra/ast_types.hpp"
#include "basics/describe.hpp"
#include "basics/ident.hpp"
#include "basics/path.hpp"
#include "basics/uencoding_types.hpp"

namespace quillon::Quillon_configuration {

// The three translators. The record's translator field is empty in the default record until one is
// chosen.
enum class translator { T_simulink, T_mtlb, T_sime };
QUILLON_ENUM(Quillon_configuration, translator, T_simulink, T_mtlb, T_sime)

enum class simulink_source_language { Mdl, Slx, Xml };
QUILLON_ENUM(Quillon_configuration, simulink_source_language, Mdl, Slx, Xml)

enum class simulink_target_language { ScicosLab, Nsp, Modelica, Calvex, Qzm, Octave };
QUILLON_ENUM(Quillon_configuration, simulink_target_language, ScicosLab, Nsp, Modelica, Calvex, Qzm, Octave)

enum class mtlb_source_language { Mtlb };
QUILLON_ENUM(Quillon_configuration, mtlb_source_language, Mtlb)

struct Scicos_host {
  // Reuses the Simulink translator's six target languages. A target of the mtlb translator is
  // therefore either one of those or Matlab.
  simulink_target_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Scicos_host, (language))
struct Matlab {};
// Matlab carries no data; it is the other alternative to Scicos_host in mtlb_target_language.
QUILLON_CONSTRUCTOR(Quillon_configuration, Matlab, ())
using mtlb_target_language = std::variant<Scicos_host, Matlab>;

// Each sime language enum has a single constructor, so the sime translator has exactly one source
// and one target.
enum class sime_source_language { E_simulink };
QUILLON_ENUM(Quillon_configuration, sime_source_language, E_simulink)

enum class sime_target_language { E_scicos };
QUILLON_ENUM(Quillon_configuration, sime_target_language, E_scicos)

struct Target_simulink {
  // Each translator wraps its own target enum. The active alternative of target_language therefore
  // tells which translator the language belongs to, even where two enums could share a constructor
  // name.
  simulink_target_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Target_simulink, (language))
struct Target_mtlb {
  mtlb_target_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Target_mtlb, (language))
struct Target_sime {
  sime_target_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Target_sime, (language))
using target_language = std::variant<Target_simulink, Target_mtlb, Target_sime>;

// The source side mirrors the target side, with one wrapper per translator. A source_language
// value thus names its translator as well as its language.
struct Source_simulink {
  simulink_source_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Source_simulink, (language))
struct Source_mtlb {
  mtlb_source_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Source_mtlb, (language))
struct Source_sime {
  sime_source_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Source_sime, (language))
using source_language = std::variant<Source_simulink, Source_mtlb, Source_sime>;

// These two wrappers let the language variant hold either a source or a target language and still
// say which side it is, since both sides have a Simulink alternative.
struct Source_language {
  source_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Source_language, (language))
struct Target_language {
  target_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Target_language, (language))
using language = std::variant<Source_language, Target_language>;

// The index selects the translator-registration list of the modelling system.
enum class target_model_system { Model_system_scicos, Model_system_scicos_pro, Model_system_modelica };
QUILLON_ENUM(Quillon_configuration, target_model_system, Model_system_scicos, Model_system_scicos_pro,
             Model_system_modelica)

using length = std::int64_t;
using version = std::string;
using interface_version = std::string;

// The kinds of file names, each plain text.
using interface_source_file_name = std::string;
using interface_marshaled_file_name = std::string;
using implementation_source_file_name = std::string;
using implementation_marshaled_file_name = std::string;
using implementation_translated_file_name = std::string;
using matlab_source_file_name = std::string;
using matlab_translated_file_name = std::string;
using mtlb_source_file_name = std::string;
using mtlb_translated_file_name = std::string;
using sime_source_file_name = std::string;
using sime_translated_file_name = std::string;

// Every setting of a run. Lists are kept most recent first.
// Fields named like their types spell the type qualified.
struct configuration {
  // "quillon" in the default record.
  std::string software_name;
  // "1.2.0" in the default record, kept as plain text and never parsed.
  version software_version;
  Quillon_configuration::interface_version interface_version;
  bool compile_only;
  bool verbose;
  bool debug;
  bool debug_slx;
  bool warnings;
  // Starts as Path::default_search_path() in the default record.
  std::vector<Path::path> search_path;
  // Empty in the default record; it stays empty until a translator is chosen.
  std::optional<Quillon_configuration::translator> translator;
  std::optional<Ident::ident> slx_model_ident;
  bool ignore_encoding;
  std::optional<Path::file_name> source_file;
  std::optional<Uencoding_types::character_encoding> source_encoding;
  // The companion lists start empty. The record comment's rule applies to them: the most recent
  // entry comes first.
  std::vector<Path::file_name> companion_source_files;
  std::optional<Path::file_name> target_file;
  std::optional<Uencoding_types::character_encoding> target_encoding;
  std::vector<Path::file_name> companion_target_files;
  std::vector<Ident::ident> interfaces;
  // Both languages and the model system are optional and empty in the default record.
  std::optional<Quillon_configuration::target_language> target_language;
  std::optional<Quillon_configuration::source_language> source_language;
  std::optional<Quillon_configuration::target_model_system> target_model_system;
  // Defaults to Helvetica, angle "normal", size 10, weight "normal".
  Ast_types::mdl_font default_font;
  // These layout numbers are signed 64-bit. The defaults are 59, 7, 101 and 3 for the four counts,
  // then 50, 15, 10, 20, 15 and 100 for the spacing, port, event and magnification values.
  length mean_blocks_by_system;
  length mean_block_bindings;
  length max_block_types;
  length mean_block_parameters;
  length block_vertical_spacing;
  length block_port_width;
  length block_port_height;
  length block_event_width;
  length block_event_height;
  length block_geometry_magnification;
  // "?" in the default record.
  std::string not_yet_translated_mark;
  // The ident "scsm" in the default record; unlike most settings here, it is not optional.
  Ident::ident target_model_ident;
};
// Names all 35 fields of the record in the order they are declared above. A field added to the
// struct must be added to this list too, in the same position.
QUILLON_RECORD(Quillon_configuration, configuration,
               (software_name, software_version, interface_version, compile_only, verbose, debug, debug_slx,
                warnings, search_path, translator, slx_model_ident, ignore_encoding, source_file,
                source_encoding, companion_source_files, target_file, target_encoding, companion_target_files,
                interfaces, target_language, source_language, target_model_system, default_font,
                mean_blocks_by_system, mean_block_bindings, max_block_types, mean_block_parameters,
                block_vertical_spacing, block_port_width, block_port_height, block_event_width,
                block_event_height, block_geometry_magnification, not_yet_translated_mark, target_model_ident))

// The record as the program starts.
configuration default_configuration();

}  // namespace quillon::Quillon_configuration
