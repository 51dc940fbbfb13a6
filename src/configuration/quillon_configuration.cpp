// The configuration record as the program starts.
#include "configuration/quillon_configuration.hpp"

namespace quillon::Quillon_configuration {

// Builds a fresh record on each call, so a caller can change its copy without affecting any other.
// Every optional setting starts empty: translator, languages, model system, files and encodings.
// Every list starts empty except the search path.
configuration default_configuration() {
  // Designated initializers must follow the field order of the record. The search path is computed
  // by Path::default_search_path on each call. The target model ident goes through
  // ident_from_string, which throws unless the text is blanks around a run of letters, digits and
  // underscores; "scsm" passes.
  return configuration{
      .software_name = "quillon",
      .software_version = "1.2.0",
      .interface_version = "1.0.0",
      .compile_only = false,
      .verbose = false,
      .debug = false,
      .debug_slx = false,
      .warnings = true,
      .search_path = Path::default_search_path(),
      .translator = std::nullopt,
      .slx_model_ident = std::nullopt,
      .ignore_encoding = false,
      .source_file = std::nullopt,
      .source_encoding = std::nullopt,
      .companion_source_files = {},
      .target_file = std::nullopt,
      .target_encoding = std::nullopt,
      .companion_target_files = {},
      .interfaces = {},
      .target_language = std::nullopt,
      .source_language = std::nullopt,
      .target_model_system = std::nullopt,
      .default_font = Ast_types::mdl_font{.mdl_font_name = "Helvetica",
                                          .mdl_font_angle = "normal",
                                          .mdl_font_size = 10,
                                          .mdl_font_weight = "normal"},
      .mean_blocks_by_system = 59,
      .mean_block_bindings = 7,
      .max_block_types = 101,
      .mean_block_parameters = 3,
      .block_vertical_spacing = 50,
      .block_port_width = 15,
      .block_port_height = 10,
      .block_event_width = 20,
      .block_event_height = 15,
      .block_geometry_magnification = 100,
      .not_yet_translated_mark = "?",
      .target_model_ident = Ast_types::ident_from_string("scsm"),
  };
}

}  // namespace quillon::Quillon_configuration
