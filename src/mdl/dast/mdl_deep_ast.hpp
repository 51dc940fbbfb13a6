// The deep model (Mdl_deep_ast): the checked and typed form of one model, library or
// block-interface file, from the file down to systems, blocks, objects and arrays.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/array.hpp"
#include "basics/binding.hpp"
#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "basics/hash_table.hpp"
#include "basics/ident.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/dast/mdl_stateflow_deep_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"

// Immutable data, as in Mdl_basics_deep_ast. Model-tree values that the deep pass carries
// unchanged keep their Mdl_ast types. Sub-systems (through Deep_block_sub_system), objects and
// arrays, which hold one another, hold their payload through a Box.
namespace quillon::Mdl_deep_ast {

// Other names of foundation, model-tree and basic deep types.
using ident = quillon::Ident::ident;
using natural = Ast_types::natural;
using deep_file_name = std::string;
using deep_prop_name = quillon::Ident::ident;
using deep_name = Ast_types::mdl_name;
using deep_block_name = Ast_types::mdl_name;
using deep_system_name = Ast_types::mdl_name;
using deep_array_name = Ast_types::mdl_name;
using deep_class_name = Ast_types::mdl_name;
using deep_object_name = Ast_types::mdl_name;
using deep_object_type = Ast_types::mdl_name;
using deep_block_source_type = Ast_types::mdl_name;
using deep_block_source_path = Ast_types::mdl_path;
using configuration_name = Ast_types::mdl_name;
using deep_object_id = Mdl_ast::object_id;  // as the object's $ObjectID binding holds it
using deep_sf_block_type = Mdl_ast::block_sf_block_type;
using deep_sid = Mdl_ast::block_sid;
using object_description = Mdl_ast::object_description;
using deep_array_type = Mdl_ast::array_type;
using component_name = Mdl_ast::configuration_longident;
using deep_matdata_section_item = Mdl_ast::matdata_records;  // in file order
using deep_chart_file_number = Mdl_stateflow_deep_ast::deep_chart_file_number;
using deep_machine_name = Ast_types::mdl_name;
using deep_block_regular_type = Mdl_block_types::block_type;
using deep_value = Mdl_basics_deep_ast::deep_value;
using deep_binding = Mdl_basics_deep_ast::deep_binding;
using deep_bindings = Mdl_basics_deep_ast::deep_bindings;
using deep_mask = Mdl_basics_deep_ast::deep_mask;
using deep_ports_description = Mdl_basics_deep_ast::deep_ports_description;
using deep_block_items = Mdl_basics_deep_ast::deep_block_items;
using deep_line = Mdl_basics_deep_ast::deep_line;
using deep_annotation = Mdl_basics_deep_ast::deep_annotation;
using deep_position = Mdl_basics_deep_ast::deep_position;
using deep_model_defaults = Mdl_basics_deep_ast::deep_model_defaults;

// ---- Library links and block interfaces -----------------------------------------------------

// A library link: also the key under which block translators are found.
struct deep_block_reference_type {
  Mdl_deep_ast::deep_block_source_type deep_block_source_type;
  Mdl_deep_ast::deep_block_source_path deep_block_source_path;
};
// The field list repeats the struct's members in declaration order; keep it in step whenever a
// member is added, moved or renamed, as with every record and constructor macro below.
QUILLON_RECORD(Mdl_deep_ast, deep_block_reference_type, (deep_block_source_type, deep_block_source_path))

enum class deep_interface_block_parameter_type {
  // The kind of value one interface-block parameter takes; an interface records only this kind for
  // each parameter, never a value.
  Parameter_type_bool,
  Parameter_type_string,
  Parameter_type_enum,
  Parameter_type_matrix,
  Parameter_type_list,
  Parameter_type_rectangle,
};
// The constructor list follows the enum's declaration order; a new parameter kind must be added
// both to the enum and here.
QUILLON_ENUM(Mdl_deep_ast, deep_interface_block_parameter_type, Parameter_type_bool, Parameter_type_string,
             Parameter_type_enum, Parameter_type_matrix, Parameter_type_list, Parameter_type_rectangle)
using deep_interface_block_binding = Binding::ident_binding<deep_interface_block_parameter_type>;
using deep_interface_block_bindings = std::vector<deep_interface_block_binding>;

// A built-in block is identified by its block type alone, while the sub-system and S-function
// alternatives below are identified by a library link.
struct Deep_interface_block_simulink { Mdl_block_types::block_type type; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_interface_block_simulink, (type))
struct Deep_interface_block_sub_system { deep_block_reference_type reference; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_interface_block_sub_system, (reference))
struct Deep_interface_block_s_function { deep_block_reference_type reference; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_interface_block_s_function, (reference))
using deep_interface_block_desc =
    std::variant<Deep_interface_block_simulink, Deep_interface_block_sub_system, Deep_interface_block_s_function>;

// One block declared by a block-interface file: which block it is, its ports, and the kinds of its
// parameters.
struct deep_interface_block {
  Mdl_deep_ast::deep_interface_block_desc deep_interface_block_desc;
  deep_ports_description deep_interface_block_ports_description;
  // Each entry pairs a parameter identifier with a parameter kind rather than with a value.
  deep_interface_block_bindings deep_interface_block_parameters;
};
QUILLON_RECORD(Mdl_deep_ast, deep_interface_block,
               (deep_interface_block_desc, deep_interface_block_ports_description, deep_interface_block_parameters))
using deep_interface_blocks = std::vector<deep_interface_block>;  // in file order

// The contents of a block-interface file: its identifier, the explicit file name kept as a plain
// string beside it, and its blocks.
struct deep_interface {
  quillon::Ident::ident deep_interface_ident;
  std::string deep_interface_explicit_file_name;
  Mdl_deep_ast::deep_interface_blocks deep_interface_blocks;
};
QUILLON_RECORD(Mdl_deep_ast, deep_interface,
               (deep_interface_ident, deep_interface_explicit_file_name, deep_interface_blocks))

// ---- Objects and arrays ---------------------------------------------------------------------

struct deep_array_description;
// These forward declarations, with those of Deep_object_array, Deep_object_object,
// Deep_array_sub_array and Deep_array_object, let the item variants below name types that are
// completed only later; those four alternatives sit inside a Box so that objects and arrays can
// hold one another.
struct deep_object_description;

// The item alternatives of an object body follow. Type, name, dollar and custom-property items
// keep model-tree types, and only Deep_object_binding holds a binding already in deep form.
struct Deep_object_type { Ast_types::mdl_name type; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_object_type, (type))
struct Deep_object_name { Ast_types::mdl_name name; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_object_name, (name))
struct Deep_object_dollar_binding { Mdl_ast::dollar_binding binding; };  // only $BackupClass is left here
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_object_dollar_binding, (binding))
struct Deep_object_array;
struct Deep_object_custom_property { Mdl_ast::custom_property property; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_object_custom_property, (property))
struct Deep_object_object;
// An ordinary property binding, checked and typed by the deep pass, unlike the custom and dollar
// bindings above.
struct Deep_object_binding { deep_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_object_binding, (binding))
using deep_object_item =
    std::variant<Deep_object_type, Deep_object_name, Deep_object_dollar_binding, Box<Deep_object_array>,
                 Deep_object_custom_property, Box<Deep_object_object>, Deep_object_binding>;
using deep_object_items = std::vector<deep_object_item>;  // in source order

// The item alternatives of an array section follow, with nested arrays and objects boxed for the
// same reason as in objects.
struct Deep_array_name { Ast_types::mdl_name name; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_array_name, (name))
struct Deep_array_sub_array;
struct Deep_array_custom_property { Mdl_ast::custom_property property; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_array_custom_property, (property))
struct Deep_array_matstruct { Mdl_ast::matstruct_items items; };
// The MatStruct items are kept as the model tree gave them.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_array_matstruct, (items))
struct Deep_array_object;
struct Deep_array_vendor_binding { Mdl_ast::vendor_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_array_vendor_binding, (binding))
struct Deep_array_vendor_configset {
  // A vendor configuration set carries its vendor identifier and its items together, both as
  // model-tree values.
  Mdl_ast::vendor_ident vendor;
  Mdl_ast::vendor_items items;
};
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_array_vendor_configset, (vendor, items))
struct Deep_array_binding { deep_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_array_binding, (binding))
using deep_array_item =
    std::variant<Deep_array_name, Box<Deep_array_sub_array>, Deep_array_custom_property, Deep_array_matstruct,
                 Box<Deep_array_object>, Deep_array_vendor_binding, Deep_array_vendor_configset, Deep_array_binding>;
// As many items as the section's declared dimension.
using deep_array_items = Array<deep_array_item>;

// An object section in deep form; objects reached through items, blocks or arrays all use this
// record.
struct deep_object_description {
  Mdl_deep_ast::deep_object_id deep_object_id;
  // Both names are optional, so an object may carry a class name, a property name, both or
  // neither.
  std::optional<deep_class_name> deep_object_class_name;
  std::optional<deep_prop_name> deep_object_prop_name;
  // Items may repeat kinds; for example, several Deep_object_binding items can appear in one
  // object, in source order.
  Mdl_deep_ast::deep_object_items deep_object_items;
};
QUILLON_RECORD(Mdl_deep_ast, deep_object_description,
               (deep_object_id, deep_object_class_name, deep_object_prop_name, deep_object_items))

struct deep_array_description {
  // The array's declared type, kept from the model tree.
  Mdl_deep_ast::deep_array_type deep_array_type;
  Mdl_deep_ast::deep_array_items deep_array_items;
  // Unlike the object's optional property name, an array's property name is always present.
  quillon::Ident::ident deep_array_prop_name;
};
QUILLON_RECORD(Mdl_deep_ast, deep_array_description, (deep_array_type, deep_array_items, deep_array_prop_name))

struct Deep_object_array { deep_array_description array; };
// The four boxed payloads are completed only here, after both description records, because each
// holds one of them by value.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_object_array, (array))
struct Deep_object_object { deep_object_description object; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_object_object, (object))
struct Deep_array_sub_array { deep_array_description array; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_array_sub_array, (array))
struct Deep_array_object { deep_object_description object; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_array_object, (object))

// ---- Systems and blocks ---------------------------------------------------------------------

struct Deep_block_mask { deep_mask mask; };
// The alternatives of a block body follow, one per kind of section a block may contain, kept in a
// vector in the order they appear.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_block_mask, (mask))
struct Deep_block_sf_block_type { deep_sf_block_type type; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_block_sf_block_type, (type))
struct Deep_block_bindings { deep_block_items items; };
// Holds deep_block_items, whereas instance data below holds plain deep_bindings; the two are
// different types and not interchangeable.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_block_bindings, (items))
struct Deep_block_array { deep_array_description array; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_block_array, (array))
struct Deep_block_object { deep_object_description object; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_block_object, (object))
struct Deep_block_instance_data { deep_bindings data; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_block_instance_data, (data))
using deep_block_body_element = std::variant<Deep_block_mask, Deep_block_sf_block_type, Deep_block_bindings,
                                             Deep_block_array, Deep_block_object, Deep_block_instance_data>;
using deep_block_body_elements = std::vector<deep_block_body_element>;

// A plain S-function, or a Stateflow chart's S-function named by the block's tag.
struct Deep_s_function {};
// A plain S-function carries no data beyond its block.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_s_function, ())
struct Deep_s_function_stateflow {
  deep_machine_name machine_name;
  // The chart number uses the Stateflow deep model's own number type, tying the block to that
  // model rather than to a model-tree value.
  Mdl_deep_ast::deep_chart_file_number chart_file_number;
};
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_s_function_stateflow, (machine_name, chart_file_number))
using deep_s_function_desc = std::variant<Deep_s_function, Deep_s_function_stateflow>;

// Every block type but Reference, SubSystem and S_Function is regular (M_S_Function included).
struct Deep_block_regular { Mdl_block_types::block_type type; };
// For example, a Gain block or an M_S_Function block is represented by this alternative with its
// block type.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_block_regular, (type))
struct Deep_block_reference { deep_block_reference_type reference; };
// A library link, keyed as described at deep_block_reference_type.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_block_reference, (reference))
struct Deep_block_sub_system;  // the nested diagram
struct Deep_block_s_function { deep_s_function_desc desc; };
// The S-function alternative wraps deep_s_function_desc, so a Stateflow chart block is represented
// as an S-function carrying a machine name and chart number.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_block_s_function, (desc))
using deep_block_desc =
    std::variant<Deep_block_regular, Deep_block_reference, Box<Deep_block_sub_system>, Deep_block_s_function>;

// One block of a system: its name, optional SID, body sections, and the kind-specific description
// chosen among regular, reference, sub-system and S-function.
struct deep_block {
  Mdl_deep_ast::deep_block_name deep_block_name;
  // The SID is optional, so code reading blocks must handle a block without one.
  std::optional<Mdl_deep_ast::deep_sid> deep_block_sid;
  deep_block_body_elements deep_block_body;
  // Only the sub-system alternative is boxed, because it holds a whole deep_system, which in turn
  // holds blocks.
  Mdl_deep_ast::deep_block_desc deep_block_desc;
};
QUILLON_RECORD(Mdl_deep_ast, deep_block, (deep_block_name, deep_block_sid, deep_block_body, deep_block_desc))
using deep_system_blocks = std::vector<deep_block>;

// The bindings of one connection-port section of a system.
using deep_system_connector = deep_bindings;
using deep_system_connectors = std::vector<deep_system_connector>;
using deep_lines = std::vector<deep_line>;
using deep_annotations = std::vector<deep_annotation>;

// Blocks, lines, annotations and connectors in source order.
struct deep_system {
  // The system's own name, position and bindings come first; the four vectors after them hold its
  // contents.
  Mdl_deep_ast::deep_system_name deep_system_name;
  deep_position deep_system_position;
  deep_bindings deep_system_bindings;
  Mdl_deep_ast::deep_system_blocks deep_system_blocks;
  deep_lines deep_system_lines;
  deep_annotations deep_system_annotations;
  // Each connector is one connection-port section's bindings, in the same source order as the
  // other contents.
  Mdl_deep_ast::deep_system_connectors deep_system_connectors;
};
QUILLON_RECORD(Mdl_deep_ast, deep_system,
               (deep_system_name, deep_system_position, deep_system_bindings, deep_system_blocks, deep_system_lines,
                deep_system_annotations, deep_system_connectors))

struct Deep_block_sub_system { deep_system system; };
// Completed only after deep_system, because it holds a system by value; the Box in deep_block_desc
// breaks the block, system, block cycle.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_block_sub_system, (system))

// ---- Configuration, workspace and MatData ---------------------------------------------------

// Several entries may share an identifier; a lookup sees the one added last.
using deep_environment = Hash_table::t<quillon::Ident::ident, deep_value>;
using vendor_bindings = std::vector<Mdl_ast::vendor_binding>;
using object_descriptions = std::vector<object_description>;
using vendor_component = std::pair<component_name, deep_bindings>;
using vendor_components = std::vector<vendor_component>;

// One configuration set.
struct deep_model_configuration {
  // A configuration set is named and carries its object id; its vendor items stay in model-tree
  // form.
  configuration_name deep_configuration_name;
  deep_object_id deep_configuration_object_id;
  Mdl_ast::vendor_items deep_configuration_vendor_items;
  // Each component pairs its long identifier with bindings already in deep form.
  vendor_components deep_configuration_vendor_components;
};
QUILLON_RECORD(Mdl_deep_ast, deep_model_configuration,
               (deep_configuration_name, deep_configuration_object_id, deep_configuration_vendor_items,
                deep_configuration_vendor_components))
using deep_model_configurations = std::vector<deep_model_configuration>;

struct deep_model_configuration_section {
  // Graphical-interface items pass through from the model tree unchanged.
  Mdl_ast::graphical_interface_items deep_graphical_parameters;
  // Configuration bindings are gathered into an environment rather than a list, so repeated
  // identifiers follow the lookup rule stated at deep_environment.
  deep_environment deep_configuration_bindings;
  Mdl_deep_ast::vendor_bindings deep_vendor_bindings;
  // These object bindings keep model-tree object descriptions rather than deep_object_description
  // records.
  object_descriptions deep_object_bindings;
  Mdl_deep_ast::deep_model_configurations deep_model_configurations;
  Mdl_ast::model_set_configuration_option deep_model_set_configuration_option;
};
QUILLON_RECORD(Mdl_deep_ast, deep_model_configuration_section,
               (deep_graphical_parameters, deep_configuration_bindings, deep_vendor_bindings, deep_object_bindings,
                deep_model_configurations, deep_model_set_configuration_option))

struct Deep_M_Code {};
// The three ways workspace code can be sourced; only the MATLAB file alternative carries data, a
// file name.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_M_Code, ())
struct Deep_MATLAB_Code {};
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_MATLAB_Code, ())
struct Deep_MATLAB_File { std::string file_name; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_MATLAB_File, (file_name))
using deep_workspace_data_source_type = std::variant<Deep_M_Code, Deep_MATLAB_Code, Deep_MATLAB_File>;

struct deep_model_code_workspace_data {
  // The source type is optional, so the code can be present while no source type is recorded.
  std::optional<deep_workspace_data_source_type> workspace_data_source_type;
  Mdl_basics_deep_ast::deep_workspace_data_source_code workspace_data_source_code;
};
QUILLON_RECORD(Mdl_deep_ast, deep_model_code_workspace_data, (workspace_data_source_type, workspace_data_source_code))

struct Deep_code_workspace_data { deep_model_code_workspace_data data; };
// Workspace data comes either from code described above or from a MAT file named by its file name.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_code_workspace_data, (data))
struct Deep_mat_file_workspace_data { std::string file_name; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_mat_file_workspace_data, (file_name))
using deep_model_workspace_data = std::variant<Deep_code_workspace_data, Deep_mat_file_workspace_data>;
using deep_model_workspace = std::vector<deep_model_workspace_data>;  // empty when none is declared

// A MatData section keeps its records as the model tree gave them, in file order within the
// section.
struct Deep_matdata_section { deep_matdata_section_item items; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_matdata_section, (items))
using deep_model_matdata = Deep_matdata_section;
using deep_model_matdatas = std::vector<deep_model_matdata>;  // in reverse file order

using deep_model_stateflow = Mdl_stateflow_deep_ast::deep_stateflow_section;

// ---- Models and files -----------------------------------------------------------------------

struct deep_version {
  // Major and minor version numbers, each a natural.
  natural deep_major_version;
  natural deep_minor_version;
};
QUILLON_RECORD(Mdl_deep_ast, deep_version, (deep_major_version, deep_minor_version))
struct Deep_mdl_model_version { deep_version version; };  // an .mdl text file
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_mdl_model_version, (version))
struct Deep_slx_model_version { deep_version version; };  // an .slx archive or .xml diagram
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_slx_model_version, (version))
using deep_model_version = std::variant<Deep_mdl_model_version, Deep_slx_model_version>;

// The body shared by models and libraries: identity, version, file name, configuration, defaults,
// root system and workspace.
struct deep_model_body {
  quillon::Ident::ident deep_model_ident;
  // The version alternative records which file format the model came from, with the same version
  // record in each alternative.
  Mdl_deep_ast::deep_model_version deep_model_version;
  std::string deep_model_explicit_file_name;
  Mdl_deep_ast::deep_model_configuration_section deep_model_configuration_section;
  Mdl_deep_ast::deep_model_defaults deep_model_defaults;
  deep_system deep_model_system;  // the root system
  Mdl_deep_ast::deep_model_workspace deep_model_workspace;
};
QUILLON_RECORD(Mdl_deep_ast, deep_model_body,
               (deep_model_ident, deep_model_version, deep_model_explicit_file_name, deep_model_configuration_section,
                deep_model_defaults, deep_model_system, deep_model_workspace))

// Absent options, never empty lists: the file has no MatData or no Stateflow section.
struct deep_implementation_model {
  // The body is always present; only MatData and Stateflow sections may be absent.
  Mdl_deep_ast::deep_model_body deep_model_body;
  std::optional<deep_model_matdatas> deep_model_matdatas_option;
  std::optional<deep_model_stateflow> deep_model_stateflow_option;
};
QUILLON_RECORD(Mdl_deep_ast, deep_implementation_model,
               (deep_model_body, deep_model_matdatas_option, deep_model_stateflow_option))

// A model and a library carry the same record; only the constructor tells them apart.
struct Deep_implementation_model { deep_implementation_model model; };
// Code that must treat models and libraries alike reaches the shared record through the model
// member of either alternative.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_implementation_model, (model))
struct Deep_implementation_library { deep_implementation_model model; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_implementation_library, (model))
using deep_implementation = std::variant<Deep_implementation_model, Deep_implementation_library>;

// A checked file is either an implementation, which is a model or a library, or a block interface.
struct Deep_implementation { deep_implementation implementation; };
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_implementation, (implementation))
struct Deep_interface { deep_interface interface; };
// Wraps the interface record so that it can stand beside Deep_implementation as an alternative of
// deep_simulink_file.
QUILLON_CONSTRUCTOR(Mdl_deep_ast, Deep_interface, (interface))
using deep_simulink_file = std::variant<Deep_implementation, Deep_interface>;

}  // namespace quillon::Mdl_deep_ast
