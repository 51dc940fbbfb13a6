// Model tree: systems, blocks, ports, masks and the structured parameter sections (Object, Array,
// MATStruct, CustomProperty, vendor sections) that blocks share with the model section.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "mdl_file_format/parsing/mdl_ast_defaults.hpp"
#include "mdl_file_format/parsing/mdl_ast_lines.hpp"
#include "mdl_file_format/parsing/mdl_ast_values.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"

// A block is the list of its entries in file order; the tree does not check which entries a
// block has, nor whether one is repeated. The sections nest in one another (an Object holds
// Arrays and Objects, an Array holds Objects, MATStructs, vendor sections and Arrays): the
// constructors that close those cycles hold their payload through a Box, and so do the rare
// constructors much larger than the common ones, so that a list of items is as wide as a binding.
namespace quillon::Mdl_ast {

// $ObjectID, $ClassName, $BackupClass, $PropName entries.
struct Dollar_object_id { Mdl_ast::object_id id; };
QUILLON_CONSTRUCTOR(Mdl_ast, Dollar_object_id, (id))
struct Dollar_class_name { Mdl_ast::class_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Dollar_class_name, (name))
struct Dollar_backup_class { backup_class_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Dollar_backup_class, (name))
struct Dollar_prop_name { Mdl_ast::prop_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Dollar_prop_name, (name))
using dollar_binding = std::variant<Dollar_object_id, Dollar_class_name, Dollar_backup_class, Dollar_prop_name>;

// An EnumStrPairs entry: the enumeration value and its label.
using enum_str_pair = std::pair<std::int64_t, Ast_types::mdl_text>;
using enum_str_pairs = std::vector<enum_str_pair>;

// A CustomProperty section, read in the order DataType, EnumStrPairs, Name, Value.
struct custom_property {
  Mdl_ast::custom_property_type custom_property_type;
  Mdl_ast::enum_str_pairs custom_property_enum_str_pairs;  // empty when the section has none
  quillon::Ident::ident custom_property_ident;
  simple_value custom_property_value;
};
QUILLON_RECORD(Mdl_ast, custom_property,
               (custom_property_type, custom_property_enum_str_pairs, custom_property_ident, custom_property_value))

// The vendor before the first dot of a vendor section.
struct Simulink {};
QUILLON_CONSTRUCTOR(Mdl_ast, Simulink, ())
struct Scicos {};
QUILLON_CONSTRUCTOR(Mdl_ast, Scicos, ())
struct Rtw {};  // the keyword RTW
QUILLON_CONSTRUCTOR(Mdl_ast, Rtw, ())
struct Ui { quillon::Ident::ident ident; };  // any other identifier in that place
QUILLON_CONSTRUCTOR(Mdl_ast, Ui, (ident))
using vendor_ident = std::variant<Simulink, Scicos, Rtw, Ui>;

struct array_description;

// An Object section.
struct Object_type { Mdl_ast::object_type type; };
QUILLON_CONSTRUCTOR(Mdl_ast, Object_type, (type))
struct Object_name { Mdl_ast::object_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Object_name, (name))
struct Object_dollar_binding { Mdl_ast::dollar_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Object_dollar_binding, (binding))
struct Object_array;
struct Object_custom_property { Mdl_ast::custom_property property; };
QUILLON_CONSTRUCTOR(Mdl_ast, Object_custom_property, (property))
struct Object_object;
struct Object_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Object_binding, (binding))
using object_item = std::variant<Object_type, Object_name, Object_dollar_binding, Box<Object_array>,
                                 Box<Object_custom_property>, Box<Object_object>, Object_binding>;
using object_description = std::vector<object_item>;

struct Object_object { object_description object; };
QUILLON_CONSTRUCTOR(Mdl_ast, Object_object, (object))

// A MATStruct section.
struct Matstruct_type { Mdl_ast::matstruct_type type; };
QUILLON_CONSTRUCTOR(Mdl_ast, Matstruct_type, (type))
struct Matstruct_name { Mdl_ast::matstruct_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Matstruct_name, (name))
struct Matstruct_array;
struct Matstruct_binding { Mdl_ast::binding binding; };  // Port with a plain value: the preset "Port"
QUILLON_CONSTRUCTOR(Mdl_ast, Matstruct_binding, (binding))
using matstruct_item = std::variant<Matstruct_type, Matstruct_name, Box<Matstruct_array>, Matstruct_binding>;
using matstruct_items = std::vector<matstruct_item>;

// A vendor section: a vendor, a dot, a dotted class name and a braced list.
struct Vendor_binding { Mdl_ast::object_item item; };  // never an Object_dollar_binding from the grammar
QUILLON_CONSTRUCTOR(Mdl_ast, Vendor_binding, (item))
struct Vendor_dollar_binding { Mdl_ast::dollar_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Vendor_dollar_binding, (binding))
struct Vendor_vendor_binding;
using vendor_item = std::variant<Vendor_binding, Vendor_dollar_binding, Box<Vendor_vendor_binding>>;
using vendor_items = std::vector<vendor_item>;

struct vendor_binding {
  Mdl_ast::vendor_ident vendor_ident;
  configuration_longident vendor_configuration_longident;
  Mdl_ast::vendor_items vendor_items;
};
QUILLON_RECORD(Mdl_ast, vendor_binding, (vendor_ident, vendor_configuration_longident, vendor_items))

struct Vendor_vendor_binding { Mdl_ast::vendor_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Vendor_vendor_binding, (binding))

// An Array section.
struct Array_name { Mdl_ast::array_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Array_name, (name))
struct Array_sub_array;
struct Array_custom_property { Mdl_ast::custom_property property; };  // only the SLX reader makes it
QUILLON_CONSTRUCTOR(Mdl_ast, Array_custom_property, (property))
struct Array_matstruct { Mdl_ast::matstruct_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Array_matstruct, (items))
struct Array_object { Mdl_ast::object_description object; };
QUILLON_CONSTRUCTOR(Mdl_ast, Array_object, (object))
struct Array_vendor_binding { Mdl_ast::vendor_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Array_vendor_binding, (binding))
// A vendor, a dot, the keyword ConfigSet and a braced list.
struct Array_vendor_configset {
  Mdl_ast::vendor_ident vendor;
  Mdl_ast::vendor_items items;
};
QUILLON_CONSTRUCTOR(Mdl_ast, Array_vendor_configset, (vendor, items))
struct Array_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Array_binding, (binding))
using array_item = std::variant<Array_name, Box<Array_sub_array>, Box<Array_custom_property>, Array_matstruct,
                                Array_object, Box<Array_vendor_binding>, Array_vendor_configset, Array_binding>;
using array_items = std::vector<array_item>;

using dimension = simple_value;

// The file writes Type, Dimension, the elements, then PropName; the property name is held
// before the elements.
struct array_description {
  Mdl_ast::array_type array_type;
  dimension array_dimension;
  prop_name array_prop_name;
  Mdl_ast::array_items array_items;
};
QUILLON_RECORD(Mdl_ast, array_description, (array_type, array_dimension, array_prop_name, array_items))

struct Object_array { array_description array; };
QUILLON_CONSTRUCTOR(Mdl_ast, Object_array, (array))
struct Matstruct_array { array_description array; };
QUILLON_CONSTRUCTOR(Mdl_ast, Matstruct_array, (array))
struct Array_sub_array { array_description array; };
QUILLON_CONSTRUCTOR(Mdl_ast, Array_sub_array, (array))

// Ports: the numbers of the Ports vector, as many as written; the deep pass reads them.
using block_ports_description = std::vector<Ast_types::natural>;

struct Block_port_binding_array { array_description array; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_port_binding_array, (array))
struct Block_port_binding_vendor { Mdl_ast::vendor_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_port_binding_vendor, (binding))
struct Block_port_binding { Mdl_ast::binding binding; };  // a plain value, as Value_simple
QUILLON_CONSTRUCTOR(Mdl_ast, Block_port_binding, (binding))
using block_port_binding =
    std::variant<Box<Block_port_binding_array>, Box<Block_port_binding_vendor>, Block_port_binding>;
using block_port_bindings = std::vector<block_port_binding>;

// A braced Port section of a block, read PortNumber first, then an optional Name.
struct block_port {
  Mdl_ast::port_number block_port_number;
  std::optional<port_name> block_port_name;
  Mdl_ast::block_port_bindings block_port_bindings;
};
QUILLON_RECORD(Mdl_ast, block_port, (block_port_number, block_port_name, block_port_bindings))

// Mask texts: the whole text of the entry, unsplit; the constructor tells how to read it.
struct Semi_texts { Ast_types::mdl_text text; };  // separated by semicolons
QUILLON_CONSTRUCTOR(Mdl_ast, Semi_texts, (text))
using mdl_semi_texts = Semi_texts;
struct Comma_texts { Ast_types::mdl_text text; };  // separated by commas
QUILLON_CONSTRUCTOR(Mdl_ast, Comma_texts, (text))
using mdl_comma_texts = Comma_texts;
struct Pipe_texts { Ast_types::mdl_text text; };  // separated by vertical bars
QUILLON_CONSTRUCTOR(Mdl_ast, Pipe_texts, (text))
using mdl_pipe_texts = Pipe_texts;
struct Pipe_expressions { Ast_types::mdl_text text; };  // expressions separated by vertical bars
QUILLON_CONSTRUCTOR(Mdl_ast, Pipe_expressions, (text))
using mdl_pipe_expressions = Pipe_expressions;
struct Comma_bools { Ast_types::mdl_text text; };  // on/off flags separated by commas
QUILLON_CONSTRUCTOR(Mdl_ast, Comma_bools, (text))
using mdl_comma_bools = Comma_bools;
struct Expression { Ast_types::mdl_text text; };  // one expression
QUILLON_CONSTRUCTOR(Mdl_ast, Expression, (text))
using mdl_expression = Expression;

struct Mask_callback_string { mdl_pipe_expressions value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_callback_string, (value))
struct Mask_capabilities { mdl_expression value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_capabilities, (value))
struct Mask_description { Ast_types::mdl_text value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_description, (value))
struct Mask_display { Ast_types::mdl_code value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_display, (value))
struct Mask_display_string { Ast_types::mdl_text value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_display_string, (value))
struct Mask_enable_string { mdl_comma_bools value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_enable_string, (value))
struct Mask_help { Ast_types::mdl_text value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_help, (value))
struct Mask_hide_contents { Ast_types::mdl_bool value; };  // only the SLX reader makes it
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_hide_contents, (value))
struct Mask_icon_frame { Ast_types::mdl_bool value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_icon_frame, (value))
struct Mask_icon_opaque { Ast_types::mdl_bool value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_icon_opaque, (value))
struct Mask_icon_rotate { quillon::Ident::ident value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_icon_rotate, (value))
struct Mask_icon_units { quillon::Ident::ident value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_icon_units, (value))
struct Mask_initialization { Ast_types::mdl_shallow_code value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_initialization, (value))
struct Mask_port_rotate { quillon::Ident::ident value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_port_rotate, (value))
struct Mask_prompt_string { mdl_pipe_texts value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_prompt_string, (value))
struct Mask_run_init_for_icon_redraw { Ast_types::mdl_bool value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_run_init_for_icon_redraw, (value))
struct Mask_self_modifiable { Ast_types::mdl_bool value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_self_modifiable, (value))
struct Mask_style_string { mdl_comma_texts value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_style_string, (value))
struct Mask_tab_name_string { Ast_types::mdl_text value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_tab_name_string, (value))
struct Mask_tooltip_string { mdl_comma_bools value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_tooltip_string, (value))
struct Mask_tunable_value_string { mdl_comma_bools value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_tunable_value_string, (value))
struct Mask_type { Ast_types::mdl_text value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_type, (value))
struct Mask_value_string { mdl_pipe_texts value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_value_string, (value))
struct Mask_var_alias_string { Ast_types::mdl_text value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_var_alias_string, (value))
struct Mask_variables { mdl_semi_texts value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_variables, (value))
struct Mask_visibility_string { mdl_comma_bools value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mask_visibility_string, (value))
using block_mask_item =
    std::variant<Mask_callback_string, Mask_capabilities, Mask_description, Mask_display, Mask_display_string,
                 Mask_enable_string, Mask_help, Mask_hide_contents, Mask_icon_frame, Mask_icon_opaque,
                 Mask_icon_rotate, Mask_icon_units, Mask_initialization, Mask_port_rotate, Mask_prompt_string,
                 Mask_run_init_for_icon_redraw, Mask_self_modifiable, Mask_style_string, Mask_tab_name_string,
                 Mask_tooltip_string, Mask_tunable_value_string, Mask_type, Mask_value_string,
                 Mask_var_alias_string, Mask_variables, Mask_visibility_string>;

// The entries of a Block section (19 constructors, numbered in this order).
struct Block_type { Mdl_block_types::block_type type; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_type, (type))
struct Block_name { Mdl_ast::block_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_name, (name))
struct Block_source_path { Mdl_ast::block_source_path path; };  // carriage returns removed
QUILLON_CONSTRUCTOR(Mdl_ast, Block_source_path, (path))
struct Block_source_type { Mdl_ast::block_source_type type; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_source_type, (type))
struct Block_port { Mdl_ast::block_port port; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_port, (port))
struct Block_ports_description { Mdl_ast::block_ports_description ports; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_ports_description, (ports))
struct Block_position { Mdl_ast::position position; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_position, (position))
struct Block_tag { Ast_types::mdl_text tag; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_tag, (tag))
struct Block_sid { Mdl_ast::block_sid sid; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_sid, (sid))
struct Block_state { simple_value state; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_state, (state))
struct Block_sf_block_type { Mdl_ast::block_sf_block_type type; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_sf_block_type, (type))
struct Block_array { array_description array; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_array, (array))
struct Block_object { object_description object; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_object, (object))
struct Block_system;  // a nested System section: the contents of a subsystem block
struct Block_graphical_default { Mdl_ast::block_graphical_default item; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_graphical_default, (item))
struct Block_mask_item { Mdl_ast::block_mask_item item; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_mask_item, (item))
struct Block_vendor_binding { Mdl_ast::vendor_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_vendor_binding, (binding))
// Every other entry; the keyword entries Port and System with a plain value,
// TreatAsAtomicUnit, Dimension, PortNumber and Type are bindings of the preset identifiers.
struct Block_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_binding, (binding))
struct Block_instance_data { Mdl_ast::bindings data; };  // only the SLX reader makes it
QUILLON_CONSTRUCTOR(Mdl_ast, Block_instance_data, (data))
using block_item =
    std::variant<Block_type, Block_name, Block_source_path, Block_source_type, Block_port, Block_ports_description,
                 Block_position, Block_tag, Block_sid, Block_state, Block_sf_block_type, Box<Block_array>, Block_object,
                 Box<Block_system>, Block_graphical_default, Block_mask_item, Box<Block_vendor_binding>, Block_binding,
                 Block_instance_data>;
using block_items = std::vector<block_item>;

// A Block section, or a vendor section (Simulink, Scicos or RTW) in the place of a block.
using block_vendor = vendor_binding;
struct Block { block_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block, (items))
struct Block_vendor { Mdl_ast::block_vendor vendor; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_vendor, (vendor))
using block = std::variant<Block, Box<Block_vendor>>;
using blocks = std::vector<block>;

// A System section, its entries read in the order of the fields.
struct system {
  Mdl_ast::system_name system_name;
  position system_position;  // the Location vector
  bindings system_bindings;
  blocks system_blocks;
  lines system_lines;
  annotations system_annotations;
  Mdl_ast::system_connectors system_connectors;  // always empty when read from MDL text
};
QUILLON_RECORD(Mdl_ast, system, (system_name, system_position, system_bindings, system_blocks, system_lines,
                                 system_annotations, system_connectors))

struct Block_system { Mdl_ast::system system; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_system, (system))

}  // namespace quillon::Mdl_ast
