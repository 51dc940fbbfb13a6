// Mdl_implementation_explicit_ast: the explicit model itself, its body, configuration, systems,
// blocks, activations, MATLAB Function descriptions, annotations and explicit lines.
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
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/explicit/mdl_stateflow_explicit_ast.hpp"
#include "mdl/explicit/shared.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

// The types generic in L, the element type of a system's line list, are templates: each pass
// gives the same model with its own link type. Everything is immutable and shared between the
// stages' models except the binding tables: a later pass adds parameters to a block's table in
// place, and every model holding the block sees them, so the tables are held through Shared.
namespace quillon::Mdl_implementation_explicit_ast {

namespace BE = quillon::Mdl_basics_explicit_ast;

using explicit_block_name = BE::explicit_block_name;
using explicit_model_version = BE::explicit_model_version;
using explicit_matlab_function_script = Mdl_basics_deep_ast::deep_source_code;

// Holds the graphical properties a block must always have. Every field is required, unlike the
// record below, where all but the font may be absent.
struct explicit_block_graphical {
  BE::explicit_color explicit_block_background_color;
  BE::explicit_color explicit_block_foreground_color;
  BE::explicit_mirror explicit_block_mirror;
  BE::explicit_block_ports explicit_block_ports;
  BE::explicit_ports_description explicit_block_ports_description;
  BE::explicit_position explicit_block_position;
  BE::explicit_rotation explicit_block_rotation;
  BE::explicit_show_name explicit_block_show_name;
};
// The macro sees only the names listed here, so a field added to the struct has to be added to
// this list too, in the same order.
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_block_graphical,
               (explicit_block_background_color, explicit_block_foreground_color, explicit_block_mirror,
                explicit_block_ports, explicit_block_ports_description, explicit_block_position,
                explicit_block_rotation, explicit_block_show_name))

struct explicit_block_optional_graphical {
  std::optional<BE::explicit_drop_shadow> explicit_block_drop_shadow;
  // The font is the one required member of this record; each of its neighbours is a std::optional
  // that may hold nothing.
  BE::explicit_font explicit_block_font;
  std::optional<BE::explicit_placement> explicit_block_name_placement;
  std::optional<BE::explicit_hide_automatic_name> explicit_block_hide_automatic_name;
  std::optional<BE::explicit_state> explicit_block_state;
  std::optional<BE::explicit_tag> explicit_block_tag;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_block_optional_graphical,
               (explicit_block_drop_shadow, explicit_block_font, explicit_block_name_placement,
                explicit_block_hide_automatic_name, explicit_block_state, explicit_block_tag))

// Identifier to the whole binding; an added binding hides an earlier one of the same identifier.
using explicit_binding_table = Shared<Binding::ident_binding_table<BE::explicit_binding>>;
using explicit_block_parameters = explicit_binding_table;

// Keeps two tables of the same binding-table type apart: the block's parameters and its other
// bindings. Each is a separate Shared table, so a later pass can add to one without touching the
// other.
struct explicit_block_all_bindings {
  Mdl_implementation_explicit_ast::explicit_block_parameters explicit_block_parameters;
  explicit_binding_table explicit_block_bindings;
  Mdl_implementation_explicit_ast::explicit_block_graphical explicit_block_graphical;
  Mdl_implementation_explicit_ast::explicit_block_optional_graphical explicit_block_optional_graphical;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_block_all_bindings,
               (explicit_block_parameters, explicit_block_bindings, explicit_block_graphical,
                explicit_block_optional_graphical))

struct explicit_annotation {
  // The annotation's name is free mdl_text, not an mdl_name.
  Ast_types::mdl_text explicit_annotation_name;
  BE::explicit_annotation_position explicit_annotation_position;
  BE::explicit_font explicit_annotation_font;
  // The annotation's fonts and colours use the shared font_and_colors type, while its font comes
  // separately from the field above.
  BE::explicit_font_and_colors explicit_annotation_graphical;
  BE::explicit_annotation_graphical_defaults explicit_annotation_graphical_defaults;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_annotation,
               (explicit_annotation_name, explicit_annotation_position, explicit_annotation_font,
                explicit_annotation_graphical, explicit_annotation_graphical_defaults))
using explicit_annotations = std::vector<explicit_annotation>;

// The four ways a simple block can be activated. Triggered-and-enabled is a single value of its
// own, not a combination of the other two.
enum class simple_block_activation {
  Simple_block_enabled,
  Simple_block_if_action,
  Simple_block_triggered,
  Simple_block_triggered_and_enabled
};
QUILLON_ENUM(Mdl_implementation_explicit_ast, simple_block_activation, Simple_block_enabled, Simple_block_if_action,
             Simple_block_triggered, Simple_block_triggered_and_enabled)

struct Simple_block_plain {};
// A simple block is either plain, carrying no data, or activated, carrying exactly one value of
// simple_block_activation.
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Simple_block_plain, ())
struct Simple_block_activated {
  Mdl_implementation_explicit_ast::simple_block_activation activation;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Simple_block_activated, (activation))
using explicit_simple_block_activation = std::variant<Simple_block_plain, Simple_block_activated>;

// T: the block-type type (regular, reference or S-function).
template <class T>
struct explicit_simple_block_desc {
  // T is the only part that differs between block kinds: the regular type, the reference type or
  // explicit_s_function_type, as the block descriptions below instantiate it.
  T explicit_simple_block_type;
  Mdl_implementation_explicit_ast::explicit_simple_block_activation explicit_simple_block_activation;
  QUILLON_TEMPLATE_RECORD(Mdl_implementation_explicit_ast, explicit_simple_block_desc,
                          (explicit_simple_block_type, explicit_simple_block_activation))
};

// Action_unset and Trigger_unset record an unset value as an enumerator, so these fields are never
// optional.
enum class explicit_action_type { Action_case, Action_default, Action_else, Action_elseif, Action_then, Action_unset };
QUILLON_ENUM(Mdl_implementation_explicit_ast, explicit_action_type, Action_case, Action_default, Action_else,
             Action_elseif, Action_then, Action_unset)

enum class explicit_trigger_type {
  Trigger_either,
  Trigger_falling,
  Trigger_function_call,
  Trigger_rising,
  Trigger_rising_edge,
  Trigger_unset
};
QUILLON_ENUM(Mdl_implementation_explicit_ast, explicit_trigger_type, Trigger_either, Trigger_falling,
             Trigger_function_call, Trigger_rising, Trigger_rising_edge, Trigger_unset)

struct explicit_matlab_function_data_desc {
  Ast_types::mdl_name explicit_matlab_function_data_name;
  // The size is kept as text, not parsed into a number.
  Ast_types::mdl_text explicit_matlab_function_data_size;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_matlab_function_data_desc,
               (explicit_matlab_function_data_name, explicit_matlab_function_data_size))

struct explicit_matlab_function_parameter_data_desc {
  Ast_types::mdl_name explicit_matlab_function_parameter_data_name;
  Ast_types::mdl_text explicit_matlab_function_parameter_data_size;
  // Only parameters carry an index, a signed 64-bit integer; plain inputs have none.
  std::int64_t explicit_matlab_function_parameter_data_index;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_matlab_function_parameter_data_desc,
               (explicit_matlab_function_parameter_data_name, explicit_matlab_function_parameter_data_size,
                explicit_matlab_function_parameter_data_index))

struct Explicit_matlab_function_input {
  explicit_matlab_function_data_desc data;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_matlab_function_input, (data))
struct Explicit_matlab_function_parameter {
  explicit_matlab_function_parameter_data_desc data;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_matlab_function_parameter, (data))
using explicit_matlab_function_argument =
    std::variant<Explicit_matlab_function_input, Explicit_matlab_function_parameter>;
using explicit_matlab_function_arguments = Array<explicit_matlab_function_argument>;

// Returns are a separate Array that holds only outputs, each with a name and a size.
struct Explicit_matlab_function_output {
  explicit_matlab_function_data_desc data;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_matlab_function_output, (data))
using explicit_matlab_function_return = Explicit_matlab_function_output;
using explicit_matlab_function_returns = Array<explicit_matlab_function_return>;

// Gathers the function's name, its script text, its ordered arguments and its returns.
struct explicit_matlab_function_desc {
  Ast_types::mdl_name explicit_matlab_function_name;
  Mdl_implementation_explicit_ast::explicit_matlab_function_script explicit_matlab_function_script;
  Mdl_implementation_explicit_ast::explicit_matlab_function_arguments explicit_matlab_function_arguments;
  Mdl_implementation_explicit_ast::explicit_matlab_function_returns explicit_matlab_function_returns;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_matlab_function_desc,
               (explicit_matlab_function_name, explicit_matlab_function_script, explicit_matlab_function_arguments,
                explicit_matlab_function_returns))

struct Explicit_s_function {};
// An S-function block is one of three kinds: plain with no data, a Stateflow chart named with its
// chart file number, or a MATLAB Function with its full description.
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_s_function, ())
struct Explicit_s_function_stateflow {
  BE::explicit_stateflow_name name;
  BE::explicit_stateflow_chart_file_number chart;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_s_function_stateflow, (name, chart))
struct Explicit_matlab_function {
  explicit_matlab_function_desc desc;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_matlab_function, (desc))
using explicit_s_function_type = std::variant<Explicit_s_function, Explicit_s_function_stateflow, Explicit_matlab_function>;

using explicit_block_sid = std::optional<BE::explicit_sid>;

// The array, object and mask are rare and large: boxed, an absent one costs a block little.
struct explicit_block_body {
  // The binding tables and graphical records are the only required part of the body; every other
  // member may be absent.
  Mdl_implementation_explicit_ast::explicit_block_all_bindings explicit_block_all_bindings;
  std::optional<Box<BE::explicit_array>> explicit_block_array;
  std::optional<Box<BE::explicit_object>> explicit_block_object;
  std::optional<Box<BE::explicit_mask>> explicit_block_mask;
  std::optional<BE::explicit_sf_block_type> explicit_block_sf_block_type;
  // When present, the instance data is a Shared binding table, like the block's parameter and
  // binding tables.
  std::optional<explicit_binding_table> explicit_block_instance_data;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_block_body,
               (explicit_block_all_bindings, explicit_block_array, explicit_block_object, explicit_block_mask,
                explicit_block_sf_block_type, explicit_block_instance_data))

// Blocks and systems hold each other: a sub-system's description is boxed.
template <class L>
struct explicit_block_sub_system_desc;

// L is not used by the regular, reference or S-function alternatives. It is kept so all four
// alternatives of explicit_block_desc take the same parameter and can share one variant.
template <class L>
struct Explicit_block_regular {
  explicit_simple_block_desc<BE::explicit_block_regular_type> desc;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_block_regular, (desc))
};
template <class L>
struct Explicit_block_reference {
  explicit_simple_block_desc<BE::explicit_block_reference_type> desc;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_block_reference, (desc))
};
template <class L>
struct Explicit_block_sub_system {
  // explicit_block_sub_system_desc is only declared at this point, so it is held through Box. The
  // sub-system's own system, with its blocks of type explicit_block<L>, nests inside it.
  Box<explicit_block_sub_system_desc<L>> desc;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_block_sub_system, (desc))
};
template <class L>
struct Explicit_block_s_function {
  explicit_simple_block_desc<explicit_s_function_type> desc;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_block_s_function, (desc))
};
template <class L>
using explicit_block_desc = std::variant<Explicit_block_regular<L>, Explicit_block_reference<L>,
                                         Explicit_block_sub_system<L>, Explicit_block_s_function<L>>;

// The body is boxed: every pass rebuilds the block under its own link type, and most bodies come
// through unchanged, so the stages' models share them.
template <class L>
struct explicit_block {
  Mdl_implementation_explicit_ast::explicit_block_name explicit_block_name;
  // The block's sid is optional and may be absent.
  Mdl_implementation_explicit_ast::explicit_block_sid explicit_block_sid;
  Box<Mdl_implementation_explicit_ast::explicit_block_body> explicit_block_body;
  bool explicit_block_known;  // a loaded interface describes the block's type
  // Only this member depends on L, through the sub-system alternative. The name, sid and boxed
  // body keep the same types in every pass.
  Mdl_implementation_explicit_ast::explicit_block_desc<L> explicit_block_desc;
  QUILLON_TEMPLATE_RECORD(Mdl_implementation_explicit_ast, explicit_block,
                          (explicit_block_name, explicit_block_sid, explicit_block_body, explicit_block_known,
                           explicit_block_desc))
};
template <class L>
using explicit_blocks = std::vector<explicit_block<L>>;

// Each activation names the port block inside the sub-system that activates it.
template <class L>
struct Sub_system_plain_atomic_unit {
  // The plain atomic unit names no port block and carries only a sample time, held as a raw
  // explicit_value.
  BE::explicit_value sample_time;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Sub_system_plain_atomic_unit, (sample_time))
};
template <class L>
struct Sub_system_enabled {
  // The port block is held by value as a full explicit_block, with its own name, body and
  // description.
  explicit_block<L> enable_port;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Sub_system_enabled, (enable_port))
};
template <class L>
struct Sub_system_if_action {
  // The action type comes with the action port block that drives it.
  explicit_action_type action_type;
  explicit_block<L> action_port;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Sub_system_if_action, (action_type, action_port))
};
template <class L>
struct Sub_system_triggered {
  explicit_trigger_type trigger_type;
  explicit_block<L> trigger_port;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Sub_system_triggered, (trigger_type, trigger_port))
};
template <class L>
struct Sub_system_triggered_and_enabled {
  // The trigger's type and its port block are paired, while the enable port is kept as a second,
  // separate block.
  std::pair<explicit_trigger_type, explicit_block<L>> trigger;
  explicit_block<L> enable_port;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Sub_system_triggered_and_enabled,
                               (trigger, enable_port))
};
template <class L>
using sub_system_activation = std::variant<Sub_system_plain_atomic_unit<L>, Sub_system_enabled<L>,
                                           Sub_system_if_action<L>, Sub_system_triggered<L>,
                                           Sub_system_triggered_and_enabled<L>>;

template <class L>
struct Sub_system_plain {
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Sub_system_plain, ())
};
template <class L>
struct Sub_system_activated {
  Mdl_implementation_explicit_ast::sub_system_activation<L> activation;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_implementation_explicit_ast, Sub_system_activated, (activation))
};
template <class L>
using explicit_sub_system_activation = std::variant<Sub_system_plain<L>, Sub_system_activated<L>>;

using explicit_system_connector = explicit_binding_table;
using explicit_system_connectors = std::vector<explicit_system_connector>;

template <class L>
struct explicit_system {
  // A system carries a name, a position, a Shared binding table, its blocks and lines, its
  // annotations, its connectors and a zoom factor.
  Ast_types::mdl_name explicit_system_name;
  BE::explicit_position explicit_system_position;
  explicit_binding_table explicit_system_bindings;
  Mdl_implementation_explicit_ast::explicit_blocks<L> explicit_system_blocks;
  // The lines are the one member whose element type is the pass's own link type L. The system's
  // blocks also depend on L, but only through their sub-systems.
  std::vector<L> explicit_system_lines;
  Mdl_implementation_explicit_ast::explicit_annotations explicit_system_annotations;
  // Each connector is a Shared binding table, so they follow the same sharing rule as the blocks'
  // tables.
  Mdl_implementation_explicit_ast::explicit_system_connectors explicit_system_connectors;
  BE::explicit_zoom_factor explicit_system_zoom_factor;
  QUILLON_TEMPLATE_RECORD(Mdl_implementation_explicit_ast, explicit_system,
                          (explicit_system_name, explicit_system_position, explicit_system_bindings,
                           explicit_system_blocks, explicit_system_lines, explicit_system_annotations,
                           explicit_system_connectors, explicit_system_zoom_factor))
};

template <class L>
struct explicit_block_sub_system_desc {
  Mdl_implementation_explicit_ast::explicit_sub_system_activation<L> explicit_block_sub_system_activation;
  explicit_system<L> explicit_block_sub_system_body;
  BE::explicit_treat_as_atomic_unit explicit_block_sub_system_treat_as_atomic_unit;
  BE::explicit_system_sample_time explicit_block_sub_system_sample_time;
  QUILLON_TEMPLATE_RECORD(Mdl_implementation_explicit_ast, explicit_block_sub_system_desc,
                          (explicit_block_sub_system_activation, explicit_block_sub_system_body,
                           explicit_block_sub_system_treat_as_atomic_unit, explicit_block_sub_system_sample_time))
};

using explicit_matdata_section_item = Mdl_deep_ast::deep_matdata_section_item;
// Wraps a deep model's matdata section item unchanged.
struct Explicit_matdata_section {
  Mdl_implementation_explicit_ast::explicit_matdata_section_item item;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_matdata_section, (item))
using explicit_model_matdata = Explicit_matdata_section;
using explicit_model_matdatas = std::vector<explicit_model_matdata>;

using explicit_model_workspace = std::vector<BE::explicit_model_workspace_data>;

struct explicit_model_configuration {
  std::vector<Mdl_ast::graphical_interface_item> explicit_graphical_parameters;
  // The configuration bindings map each identifier to a value in a Hash_table held directly in the
  // record, not through Shared like the block binding tables.
  Hash_table::t<Ident::ident, BE::explicit_value> explicit_configuration_bindings;
  BE::explicit_vendor_bindings explicit_vendor_bindings;
  // The active configuration is optional and may be absent.
  std::optional<BE::explicit_active_configuration> explicit_active_configuration;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_model_configuration,
               (explicit_graphical_parameters, explicit_configuration_bindings, explicit_vendor_bindings,
                explicit_active_configuration))

template <class L>
struct explicit_model_body {
  Ident::ident explicit_model_ident;
  Mdl_implementation_explicit_ast::explicit_model_version explicit_model_version;
  // The explicit file name is kept as a plain std::string.
  std::string explicit_model_explicit_file_name;
  Mdl_implementation_explicit_ast::explicit_model_configuration explicit_model_configuration;
  Mdl_implementation_explicit_ast::explicit_model_workspace explicit_model_workspace;
  // The model's top-level system is the root of the block and system tree. Sub-systems nest below
  // it through Explicit_block_sub_system.
  explicit_system<L> explicit_model_system;
  QUILLON_TEMPLATE_RECORD(Mdl_implementation_explicit_ast, explicit_model_body,
                          (explicit_model_ident, explicit_model_version, explicit_model_explicit_file_name,
                           explicit_model_configuration, explicit_model_workspace, explicit_model_system))
};

template <class L>
struct explicit_model {
  // The body is always present, while the matdata list and the Stateflow section are each
  // optional.
  Mdl_implementation_explicit_ast::explicit_model_body<L> explicit_model_body;
  std::optional<explicit_model_matdatas> explicit_model_matdatas_option;
  std::optional<Mdl_stateflow_explicit_ast::explicit_stateflow_section> explicit_stateflow_option;
  QUILLON_TEMPLATE_RECORD(Mdl_implementation_explicit_ast, explicit_model,
                          (explicit_model_body, explicit_model_matdatas_option, explicit_stateflow_option))
};

// P: which port of the block (a model-tree port value, or a side and number for connections).
template <class P>
struct explicit_connector_port {
  // Names the block that owns the port; P says which port of that block, as the comment above
  // describes.
  Ast_types::mdl_name explicit_connector_port_block;
  P explicit_connector_port_desc;
  QUILLON_TEMPLATE_RECORD(Mdl_implementation_explicit_ast, explicit_connector_port,
                          (explicit_connector_port_block, explicit_connector_port_desc))
};
using explicit_directed_connector_port = explicit_connector_port<Mdl_ast::port_value>;

struct Connection_port_value {
  Ast_types::mdl_port_number number;  // from 1, on its side
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Connection_port_value, (number))
using connection_port_value = Connection_port_value;

// Left and right connectors each carry the same port number. The alternative alone tells which
// side of the block the port lies on.
struct Explicit_left_connector {
  Mdl_implementation_explicit_ast::connection_port_value port;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_left_connector, (port))
struct Explicit_right_connector {
  Mdl_implementation_explicit_ast::connection_port_value port;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_right_connector, (port))
using explicit_connection_connector_desc = std::variant<Explicit_left_connector, Explicit_right_connector>;
using explicit_connection_connector_port = explicit_connector_port<explicit_connection_connector_desc>;

using explicit_relative_points = BE::explicit_points;
// A point as two signed 64-bit coordinates, used as the start of an absolute run of points.
struct explicit_absolute_point {
  std::int64_t explicit_x;
  std::int64_t explicit_y;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_absolute_point, (explicit_x, explicit_y))
using explicit_directed_points = BE::explicit_points;

struct Explicit_relative_points {
  // Relative points carry only the offsets, while absolute points add a start point in front of
  // the same points type. Both explicit_relative_points and explicit_directed_points alias that
  // same BE::explicit_points.
  BE::explicit_points points;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_relative_points, (points))
struct Explicit_absolute_points {
  explicit_absolute_point start;
  BE::explicit_points points;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_absolute_points, (start, points))
using explicit_connection_points = std::variant<Explicit_relative_points, Explicit_absolute_points>;

// A connection side ends at a port or splits into branches, which may split again.
struct explicit_connection_branch;
using explicit_connection_branches = std::vector<explicit_connection_branch>;
// A connector ends either at one block port or at a list of branches.
struct Explicit_connection_connector_port {
  Mdl_implementation_explicit_ast::explicit_connection_connector_port port;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_connection_connector_port, (port))
struct Explicit_connection_connector_branches {
  // The branch list is boxed because explicit_connection_branch is only declared at this point.
  // The tree recurses as connector, then branches, then branch child, then connector.
  Box<explicit_connection_branches> branches;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_connection_connector_branches, (branches))
using explicit_connection_connector =
    std::variant<Explicit_connection_connector_port, Explicit_connection_connector_branches>;

// The child's alternative gives the direction of that branch's end, source or target; both
// alternatives hold the same connector type.
struct Explicit_connection_branch_source {
  Mdl_implementation_explicit_ast::explicit_connection_connector connector;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_connection_branch_source, (connector))
struct Explicit_connection_branch_target {
  Mdl_implementation_explicit_ast::explicit_connection_connector connector;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_connection_branch_target, (connector))
using explicit_connection_branch_child =
    std::variant<Explicit_connection_branch_source, Explicit_connection_branch_target>;

struct explicit_connection_branch {
  // A branch may carry its own points, which are optional, relative or absolute, followed by
  // exactly one child.
  std::optional<Mdl_implementation_explicit_ast::explicit_connection_points> explicit_connection_branch_points;
  Mdl_implementation_explicit_ast::explicit_connection_branch_child explicit_connection_branch_child;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_connection_branch,
               (explicit_connection_branch_points, explicit_connection_branch_child))

struct explicit_connection_connectors {
  // A connection line has a source connector and a target connector, and each of them may be a
  // port or a branch tree.
  explicit_connection_connector explicit_source_connection_connector;
  explicit_connection_connector explicit_target_connection_connector;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_connection_connectors,
               (explicit_source_connection_connector, explicit_target_connection_connector))

struct explicit_directed_connectors {
  // A directed line always names its source port, and its branches are kept in the basics branch
  // type instead of connection branches.
  explicit_directed_connector_port explicit_directed_source;
  std::optional<explicit_directed_connector_port> explicit_directed_target;  // absent: the branches hold the ends
  BE::explicit_branches explicit_directed_branches;
};
QUILLON_RECORD(Mdl_implementation_explicit_ast, explicit_directed_connectors,
               (explicit_directed_source, explicit_directed_target, explicit_directed_branches))

// C: the connectors type, Q: the points type.
template <class C, class Q>
struct explicit_line_body {
  // C and Q pick the connector and point types, so both line kinds share the name, font, labels
  // and optional points.
  std::optional<Mdl_ast::line_name> explicit_line_name;
  C explicit_line_connectors;
  BE::explicit_font explicit_line_font;
  std::optional<Mdl_ast::labels> explicit_line_labels;
  std::optional<Q> explicit_line_points;
  QUILLON_TEMPLATE_RECORD(Mdl_implementation_explicit_ast, explicit_line_body,
                          (explicit_line_name, explicit_line_connectors, explicit_line_font, explicit_line_labels,
                           explicit_line_points))
};

struct Explicit_line_connection {
  // A connection line pairs connection connectors with relative or absolute points, while a
  // directed line pairs directed connectors with plain points. explicit_line tells the two apart
  // by its alternative.
  explicit_line_body<explicit_connection_connectors, explicit_connection_points> body;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_line_connection, (body))
struct Explicit_line_directed {
  explicit_line_body<explicit_directed_connectors, explicit_directed_points> body;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Explicit_line_directed, (body))
using explicit_line = std::variant<Explicit_line_connection, Explicit_line_directed>;
using explicit_lines = std::vector<explicit_line>;

using explicit_line_model = explicit_model<explicit_line>;

}  // namespace quillon::Mdl_implementation_explicit_ast
