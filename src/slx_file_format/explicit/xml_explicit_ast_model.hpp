// Explicit SLX tree, top layer: the whole model, its block-diagram part, the model and library
// sections with their configuration, workspace and defaults, and the Stateflow section.
#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "basics/ident.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_stateflow.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_systems.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_values.hpp"

namespace quillon::Xml_explicit_ast {

// Absent when the section has no "ModelWorkspace".
using explicit_model_workspace = std::optional<explicit_bindings>;
// The configuration sets, each as an array.
using explicit_model_configuration = std::vector<explicit_array>;

struct explicit_configuration_set {
  // The object naming the active configuration set, when one is known.
  std::optional<explicit_object> explicit_configuration_set_object;
  // The parameters of the "Model" or "Library" element itself.
  explicit_bindings explicit_configuration_set_bindings;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_configuration_set,
               (explicit_configuration_set_object, explicit_configuration_set_bindings))

using explicit_system_defaults = explicit_bindings;
using explicit_block_defaults = explicit_bindings;
using explicit_annotation_defaults = explicit_bindings;
using explicit_line_defaults = explicit_bindings;
using explicit_mask_defaults = explicit_bindings;
using explicit_mask_parameter_defaults = explicit_bindings;

// Elements that the classifier drops: no node holds these, only their names are declared.
using config_manager_settings = std::string;
using editor_settings = std::string;
using simulation_settings = std::string;
using verification = std::string;
using external_mode = std::string;
using model_reference_settings = std::string;
using concurrent_execution_settings = std::string;

// One "Model" or "Library" element.
struct explicit_section {
  Xml_explicit_ast::explicit_model_workspace explicit_model_workspace;
  Xml_explicit_ast::explicit_model_configuration explicit_model_configuration;
  Xml_explicit_ast::explicit_configuration_set explicit_configuration_set;
  Xml_explicit_ast::explicit_system_defaults explicit_system_defaults;
  Xml_explicit_ast::explicit_block_defaults explicit_block_defaults;
  Xml_explicit_ast::explicit_annotation_defaults explicit_annotation_defaults;
  Xml_explicit_ast::explicit_line_defaults explicit_line_defaults;
  Xml_explicit_ast::explicit_mask_defaults explicit_mask_defaults;
  Xml_explicit_ast::explicit_mask_parameter_defaults explicit_mask_parameter_defaults;
  Xml_explicit_ast::explicit_block_parameter_defaults explicit_block_parameter_defaults;
  Xml_explicit_ast::explicit_system explicit_system;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_section,
               (explicit_model_workspace, explicit_model_configuration, explicit_configuration_set,
                explicit_system_defaults, explicit_block_defaults, explicit_annotation_defaults,
                explicit_line_defaults, explicit_mask_defaults, explicit_mask_parameter_defaults,
                explicit_block_parameter_defaults, explicit_system))

struct Explicit_implementation_library { explicit_section section; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_implementation_library, (section))
struct Explicit_implementation_model { explicit_section section; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_implementation_model, (section))
struct Explicit_implementation_stateflow { explicit_stateflow_section section; };  // at most one, last
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_implementation_stateflow, (section))
using explicit_implementation_section_item =
    std::variant<Explicit_implementation_library, Explicit_implementation_model, Explicit_implementation_stateflow>;
using explicit_model_sections = std::vector<explicit_implementation_section_item>;

// The block-diagram part with the annexes attached.
struct explicit_blockdiagram {
  explicit_encoding explicit_prolog;
  Xml_explicit_ast::explicit_model_sections explicit_model_sections;
  Xml_explicit_ast::explicit_model_version explicit_model_version;  // "ModelInformation"'s "Version"
};
QUILLON_RECORD(Xml_explicit_ast, explicit_blockdiagram,
               (explicit_prolog, explicit_model_sections, explicit_model_version))

struct explicit_xml_model {
  quillon::Ident::ident explicit_model_ident;
  Xml_explicit_ast::explicit_blockdiagram explicit_blockdiagram;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_xml_model, (explicit_model_ident, explicit_blockdiagram))

}  // namespace quillon::Xml_explicit_ast
