// Model tree: the Model or Library section with its configuration parameters, configuration
// sets, active configuration and workspace, and the MatData section.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "mdl_file_format/parsing/mdl_ast_blocks.hpp"
#include "mdl_file_format/parsing/mdl_ast_defaults.hpp"
#include "mdl_file_format/parsing/mdl_ast_values.hpp"

namespace quillon::Mdl_ast {

// One port subsection of a GraphicalInterface section.
struct Io_port_name { port_name name; };
// A port subsection's entries are either its name or some other binding, kept side by side in
// io_port_binding_items; the type allows any number of either, including several names or none.
QUILLON_CONSTRUCTOR(Mdl_ast, Io_port_name, (name))
struct Io_port_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Io_port_binding, (binding))
using io_port_binding_item = std::variant<Io_port_name, Io_port_binding>;
using io_port_binding_items = std::vector<io_port_binding_item>;

// The content of a GraphicalInterface section.
struct Graphical_enableport { io_port_binding_items items; };
// The enable, in, out and trigger subsections share one item type, so code that must tell an
// Inport from an Outport goes by the constructor and not by the items.
QUILLON_CONSTRUCTOR(Mdl_ast, Graphical_enableport, (items))
struct Graphical_inport { io_port_binding_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Graphical_inport, (items))
struct Graphical_outport { io_port_binding_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Graphical_outport, (items))
struct Graphical_trigport { io_port_binding_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Graphical_trigport, (items))
struct Graphical_inports_number { std::int64_t number; };
// The three port counts are plain signed 64-bit values. The type ties them to nothing, not even
// the number of Graphical_inport, Graphical_outport or Graphical_trigport entries in the same
// list.
QUILLON_CONSTRUCTOR(Mdl_ast, Graphical_inports_number, (number))
struct Graphical_outports_number { std::int64_t number; };
QUILLON_CONSTRUCTOR(Mdl_ast, Graphical_outports_number, (number))
struct Graphical_trigports_number { std::int64_t number; };
QUILLON_CONSTRUCTOR(Mdl_ast, Graphical_trigports_number, (number))
struct Graphical_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Graphical_binding, (binding))
using graphical_interface_item =
    std::variant<Graphical_enableport, Graphical_inport, Graphical_outport, Graphical_trigport,
                 Graphical_inports_number, Graphical_outports_number, Graphical_trigports_number, Graphical_binding>;
using graphical_interface_items = std::vector<graphical_interface_item>;

// A model-level entry other than an Array section; Tag and SavedCharacterEncoding are
// Configuration_bindings of their preset identifiers.
struct Configuration_graphical_interface { graphical_interface_items items; };
// The whole GraphicalInterface section is nested as a single parameter, so it can sit in
// model_configuration_parameters beside ordinary bindings and objects.
QUILLON_CONSTRUCTOR(Mdl_ast, Configuration_graphical_interface, (items))
struct Configuration_object { object_description object; };
QUILLON_CONSTRUCTOR(Mdl_ast, Configuration_object, (object))
struct Configuration_vendor_binding { Mdl_ast::vendor_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Configuration_vendor_binding, (binding))
struct Configuration_binding { simple_binding binding; };
// Configuration_binding holds a simple_binding, while the other binding entries in this file hold
// Mdl_ast::binding or vendor_binding.
QUILLON_CONSTRUCTOR(Mdl_ast, Configuration_binding, (binding))
using model_configuration_parameter = std::variant<Configuration_graphical_interface, Configuration_object,
                                                   Configuration_vendor_binding, Configuration_binding>;
using model_configuration_parameters = std::vector<model_configuration_parameter>;

// The configuration sets: the model's Array sections.
using model_configuration = array_description;
using model_configurations = std::vector<model_configuration>;

// The reference to the active configuration set; only the SLX reader fills it.
struct configuration_set {
  Mdl_ast::vendor_ident configuration_vendor;
  Mdl_ast::configuration_longident configuration_longident;
  prop_name configuration_prop_name;
  object_id configuration_object_id;
};
// The record has no optional field. Either the whole active-configuration reference is present
// through model_set_configuration_option, or none of it is.
QUILLON_RECORD(Mdl_ast, configuration_set,
               (configuration_vendor, configuration_longident, configuration_prop_name, configuration_object_id))
using model_set_configuration_option = std::optional<configuration_set>;

// WSDataSource: "M-Code", "MATLAB Code", "MATLAB File", "MAT-File".
enum class workspace_data_source_type { M_Code, MATLAB_Code, MATLAB_File, MAT_File };
// The constant names follow the written strings in the same order, with spaces and hyphens
// replaced by underscores.
QUILLON_ENUM(Mdl_ast, workspace_data_source_type, M_Code, MATLAB_Code, MATLAB_File, MAT_File)

struct Workspace_data_source_type { workspace_data_source_type type; };
QUILLON_CONSTRUCTOR(Mdl_ast, Workspace_data_source_type, (type))
struct Workspace_data_mat_file_name { std::string name; };
// The MAT-file name and the source-file name have the same std::string shape, so only the
// constructor tells which entry was read.
QUILLON_CONSTRUCTOR(Mdl_ast, Workspace_data_mat_file_name, (name))
struct Workspace_data_source_file_name { std::string name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Workspace_data_source_file_name, (name))
struct Workspace_data_mcode { simple_value code; };  // WSMATLABCode or WSMCode
QUILLON_CONSTRUCTOR(Mdl_ast, Workspace_data_mcode, (code))
struct Workspace_data_mdl_file { quillon::Ident::ident data; };
QUILLON_CONSTRUCTOR(Mdl_ast, Workspace_data_mdl_file, (data))
using model_workspace_data = std::variant<Workspace_data_source_type, Workspace_data_mat_file_name,
                                          Workspace_data_source_file_name, Workspace_data_mcode, Workspace_data_mdl_file>;
using model_workspace_datas = std::vector<model_workspace_data>;
// Absent when the model has no workspace item, never an empty list.
using model_workspace = std::optional<model_workspace_datas>;

// A Model or Library section; an absent defaults section leaves its field empty.
struct model_section {
  Mdl_ast::model_ident model_ident;
  Mdl_ast::model_version model_version;
  Mdl_ast::model_configuration_parameters model_configuration_parameters;
  Mdl_ast::model_configurations model_configurations;
  Mdl_ast::model_set_configuration_option model_set_configuration_option;
  Mdl_ast::model_workspace model_workspace;
  block_graphical_defaults block_graphical_defaults_section;
  // Unlike the neighbouring defaults fields, this one is a std::vector of
  // block_parameter_defaults, so it may hold several such sections or none.
  std::vector<block_parameter_defaults> block_parameter_defaults_section;
  annotation_graphical_defaults annotation_graphical_defaults_section;
  line_graphical_defaults line_graphical_defaults_section;
  mask_graphical_defaults mask_graphical_defaults_section;
  mask_parameter_defaults mask_parameter_defaults_section;
  // model_system is held by value and has no optional wrapper, so every model_section carries a
  // top system even when the other fields are empty.
  Mdl_ast::system model_system;
};
QUILLON_RECORD(Mdl_ast, model_section,
               (model_ident, model_version, model_configuration_parameters, model_configurations,
                model_set_configuration_option, model_workspace, block_graphical_defaults_section,
                block_parameter_defaults_section, annotation_graphical_defaults_section,
                line_graphical_defaults_section, mask_graphical_defaults_section, mask_parameter_defaults_section,
                model_system))

// A DataRecord subsection of MatData.
struct matdata_record {
  quillon::Ident::ident matdata_record_tag;
  Ast_types::mdl_text matdata_record_data;  // unchanged
};
QUILLON_RECORD(Mdl_ast, matdata_record, (matdata_record_tag, matdata_record_data))
using matdata_records = std::vector<matdata_record>;

// The count is kept as written; nothing checks it against the records.
struct matdata_section_item {
  // The count is signed and kept as read, so it can be negative or differ from the list. Iteration
  // goes by matdata_records, whose size is the real number of records.
  std::int64_t matdata_num_records;
  Mdl_ast::matdata_records matdata_records;
};
QUILLON_RECORD(Mdl_ast, matdata_section_item, (matdata_num_records, matdata_records))

struct Matdata_section { matdata_section_item section; };
// The one-field constructor wraps matdata_section_item so the section is named by its type;
// matdata_section below is only an alias of this same type.
QUILLON_CONSTRUCTOR(Mdl_ast, Matdata_section, (section))
using matdata_section = Matdata_section;

}  // namespace quillon::Mdl_ast
