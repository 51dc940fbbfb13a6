// The leaf types of the deep model (Mdl_basics_deep_ast): typed parameter values and bindings,
// colours, fonts, positions, ports, model defaults, masks, block items, lines and annotations.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/binding.hpp"
#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "basics/hash_table.hpp"
#include "basics/ident.hpp"
#include "infra/ast_types.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"

// Immutable data, built once by the deep pass. A variant is a std::variant of its constructors
// in declaration order; a type with a single constructor is that constructor. The constructors
// that close a cycle (a value holding values, a branch holding branches) hold their payload
// through a Box. Where a member has the name of a type, the type is written qualified.
namespace quillon::Mdl_basics_deep_ast {

// Other names of foundation and model-tree types.
using ident = quillon::Ident::ident;
using natural = Ast_types::natural;
using deep_prop_name = quillon::Ident::ident;
using deep_mask_parameter_ident = quillon::Ident::ident;
using deep_font_size = std::int64_t;
using deep_chart_file_number = std::int64_t;
using deep_rotation = std::int64_t;
using deep_zorder = std::int64_t;
using deep_mirror = bool;
using deep_drop_shadow = bool;
using deep_text = Ast_types::mdl_text;
using deep_mask_parameter_prompt = Ast_types::mdl_text;
using deep_mask_type = Ast_types::mdl_text;
using deep_mask_description = Ast_types::mdl_text;
using deep_code = Ast_types::mdl_code;
using deep_port_number = Ast_types::mdl_port_number;
using deep_port_name = Ast_types::mdl_name;
using deep_line_name = Ast_types::mdl_name;
using deep_array_name = Ast_types::mdl_name;
using deep_class_name = Ast_types::mdl_name;
using deep_block_name = Ast_types::mdl_name;
using deep_system_name = Ast_types::mdl_name;
using deep_name = Ast_types::mdl_name;
using deep_machine_name = Ast_types::mdl_name;
using deep_line_connector = Mdl_ast::line_connector;
using deep_labels = Mdl_ast::labels;
using deep_array_type = Mdl_ast::array_type;
using deep_sid = Mdl_ast::block_sid;
using deep_sf_block_type = Mdl_ast::block_sf_block_type;

// ---- Values and bindings --------------------------------------------------------------------

// Numbers keep the text written in the source (1e-3, 010, 1.); nothing evaluates them.
struct Deep_bool { bool value; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_bool, (value))
struct Deep_float { std::string text; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_float, (text))
struct Deep_int { std::string text; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_int, (text))
struct Deep_string { std::string text; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_string, (text))
struct Deep_wstring { std::string text; };  // the UTF-8 form; no stage builds it
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_wstring, (text))
struct Deep_ident { quillon::Ident::ident ident; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_ident, (ident))
struct Deep_code { Ast_types::mdl_code code; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_code, (code))
struct Deep_expression { Ast_types::mdl_text expression; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_expression, (expression))
struct Deep_vector;
// Declared ahead because deep_value names these three through Box before they are defined; each is
// defined after deep_values exists, since each holds a deep_values vector.
struct Deep_matrix;  // one value per row
struct Deep_bindings;
using deep_value = std::variant<Deep_bool, Deep_float, Deep_int, Deep_string, Deep_wstring, Deep_ident, Deep_code,
                                Deep_expression, Box<Deep_vector>, Box<Deep_matrix>, Box<Deep_bindings>>;
using deep_values = std::vector<deep_value>;
using deep_state = deep_value;

using deep_binding = Binding::ident_binding<deep_value>;
using deep_bindings = std::vector<deep_binding>;
// From an identifier to the whole binding; a lookup sees the binding added last and reads its
// bound_value, a traversal meets the hidden ones too.
using deep_binding_table = Hash_table::t<quillon::Ident::ident, deep_binding>;
using deep_block_port_bindings = deep_bindings;
using deep_mask_graphical_defaults = deep_bindings;
using deep_mask_parameter_defaults = deep_bindings;

// Each element is itself a deep_value, so vectors, matrices and bindings nest to any depth.
struct Deep_vector { deep_values values; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_vector, (values))
struct Deep_matrix { deep_values rows; };
// The type allows any deep_value as a row, not only a vector.
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_matrix, (rows))
struct Deep_bindings { deep_bindings bindings; };
// Lets a value be a whole list of bindings, so bindings nest inside values that sit inside
// bindings.
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_bindings, (bindings))

// Scripts held as text; nothing parses them here.
struct Deep_source_code { Ast_types::mdl_text code; };
// Holds text, while Deep_workspace_data_source_code below holds code; the workspace conversion
// builds the latter by wrapping a string value's text first as text and then as code.
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_source_code, (code))
using deep_source_code = Deep_source_code;
struct Deep_workspace_data_source_code { Ast_types::mdl_code code; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_workspace_data_source_code, (code))
using deep_workspace_data_source_code = Deep_workspace_data_source_code;

// ---- Graphics -------------------------------------------------------------------------------

enum class deep_placement { Deep_placement_normal, Deep_placement_alternate };
QUILLON_ENUM(Mdl_basics_deep_ast, deep_placement, Deep_placement_normal, Deep_placement_alternate)
enum class deep_orientation { Orientation_right, Orientation_left, Orientation_up, Orientation_down };
QUILLON_ENUM(Mdl_basics_deep_ast, deep_orientation, Orientation_right, Orientation_left, Orientation_up,
             Orientation_down)
enum class deep_font_angle { Angle_italic, Angle_normal, Angle_oblique };
QUILLON_ENUM(Mdl_basics_deep_ast, deep_font_angle, Angle_italic, Angle_normal, Angle_oblique)
enum class deep_font_weight { Weight_normal, Weight_bold, Weight_light };
QUILLON_ENUM(Mdl_basics_deep_ast, deep_font_weight, Weight_normal, Weight_bold, Weight_light)

// Components as written; no range is enforced.
struct rgb_color {
  double red;
  double green;
  double blue;
};
QUILLON_RECORD(Mdl_basics_deep_ast, rgb_color, (red, green, blue))

// Nineteen named colours (constants 0 to 18), then Deep_rgb.
struct Deep_red {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_red, ())
struct Deep_green {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_green, ())
struct Deep_blue {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_blue, ())
struct Deep_cyan {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_cyan, ())
struct Deep_magenta {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_magenta, ())
struct Deep_yellow {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_yellow, ())
struct Deep_white {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_white, ())
struct Deep_black {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_black, ())
struct Deep_grey {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_grey, ())
struct Deep_orange {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_orange, ())
struct Deep_lightred {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_lightred, ())
struct Deep_lightgreen {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_lightgreen, ())
struct Deep_lightblue {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_lightblue, ())
struct Deep_lightgrey {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_lightgrey, ())
struct Deep_darkred {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_darkred, ())
struct Deep_darkgreen {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_darkgreen, ())
struct Deep_darkblue {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_darkblue, ())
struct Deep_darkgrey {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_darkgrey, ())
struct Deep_purple {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_purple, ())
struct Deep_rgb { Mdl_basics_deep_ast::rgb_color color; };
// The named colours take variant indices 0 to 18 in the order written, matching their constants,
// and Deep_rgb takes index 19; Deep_red is 0 and Deep_purple 18.
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_rgb, (color))
using deep_color =
    std::variant<Deep_red, Deep_green, Deep_blue, Deep_cyan, Deep_magenta, Deep_yellow, Deep_white, Deep_black,
                 Deep_grey, Deep_orange, Deep_lightred, Deep_lightgreen, Deep_lightblue, Deep_lightgrey, Deep_darkred,
                 Deep_darkgreen, Deep_darkblue, Deep_darkgrey, Deep_purple, Deep_rgb>;

// An absent field: the source set no value for it.
struct deep_font {
  // Each field is set or absent on its own: a font given only a size holds that size and leaves
  // name, angle and weight absent.
  std::optional<Ast_types::mdl_font_name> deep_font_name;
  std::optional<Mdl_basics_deep_ast::deep_font_angle> deep_font_angle;
  std::optional<Mdl_basics_deep_ast::deep_font_size> deep_font_size;
  std::optional<Mdl_basics_deep_ast::deep_font_weight> deep_font_weight;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_font, (deep_font_name, deep_font_angle, deep_font_size, deep_font_weight))

struct Deep_background { deep_color color; };
// The four constructors of deep_font_and_color; Deep_font wraps a whole deep_font, so a font can
// appear in such a list as well as in a dedicated font field.
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_background, (color))
struct Deep_drop_shadow { Mdl_basics_deep_ast::deep_drop_shadow shadow; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_drop_shadow, (shadow))
struct Deep_font { Mdl_basics_deep_ast::deep_font font; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_font, (font))
struct Deep_foreground { deep_color color; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_foreground, (color))
using deep_font_and_color = std::variant<Deep_background, Deep_drop_shadow, Deep_font, Deep_foreground>;
using deep_font_and_colors = std::vector<deep_font_and_color>;

// Left, top, right, bottom, as written.
struct deep_position {
  // For [10, 20, 110, 60] the box spans 100 across and 40 down; no member is checked against
  // another.
  std::int64_t xmin;
  std::int64_t ymin;
  std::int64_t xmax;
  std::int64_t ymax;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_position, (xmin, ymin, xmax, ymax))

struct deep_annotation_max_position {
  // The far corner of an annotation, kept only with a four-number position.
  std::int64_t xmaxpos;
  std::int64_t ymaxpos;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_annotation_max_position, (xmaxpos, ymaxpos))
// maxpos is present when the annotation's position has four numbers.
struct deep_annotation_position {
  // [5, 6] gives xpos 5, ypos 6 and no maxpos; [5, 6, 50, 60] also gives maxpos {50, 60}.
  std::int64_t xpos;
  std::int64_t ypos;
  std::optional<deep_annotation_max_position> maxpos;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_annotation_position, (xpos, ypos, maxpos))

struct deep_point {
  // Built from a two-number row, x first; deep_point refuses a row of any other length.
  std::int64_t deep_x;
  std::int64_t deep_y;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_point, (deep_x, deep_y))
using deep_points = std::vector<deep_point>;

// ---- Ports ----------------------------------------------------------------------------------

struct deep_number_of_regular_ports {
  // When built by deep_ports_description, port_nout already counts the extra output of a state
  // port, while port_nin is the first Ports entry as written.
  natural port_nin;
  natural port_nout;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_number_of_regular_ports, (port_nin, port_nout))
// Physical connection ports on the left and on the right.
struct deep_number_of_implicit_ports {
  // Taken from the sixth and seventh Ports entries.
  natural port_niin;
  natural port_niout;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_number_of_implicit_ports, (port_niin, port_niout))
// The default (value-initialised) description has no ports and no flag set.
struct deep_ports_description {
  // make_default_deep_ports_description fills this record by position in declaration order, so the
  // two count records must stay first and last with the flags between them.
  deep_number_of_regular_ports number_of_regular_ports;
  bool port_enable = false;
  bool port_trigger = false;
  // Declared before port_state although the if-action is the last Ports entry and state the fifth;
  // the Ports reader sets these fields by name, not by position.
  bool port_ifaction = false;
  // When set by deep_ports_description, it has already added one to port_nout through
  // correct_port_nout_for_port_state.
  bool port_state = false;
  deep_number_of_implicit_ports number_of_implicit_ports;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_ports_description,
               (number_of_regular_ports, port_enable, port_trigger, port_ifaction, port_state,
                number_of_implicit_ports))

struct deep_block_port {
  // The port number as written and an optional name; the bindings hold only plain bindings, in
  // reverse of source order.
  Mdl_basics_deep_ast::deep_port_number deep_block_port_number;
  std::optional<Mdl_basics_deep_ast::deep_port_name> deep_block_port_name;
  Mdl_basics_deep_ast::deep_block_port_bindings deep_block_port_bindings;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_block_port,
               (deep_block_port_number, deep_block_port_name, deep_block_port_bindings))
using deep_block_ports = std::vector<deep_block_port>;

// ---- Block items and defaults ---------------------------------------------------------------

struct Deep_block_mirror { deep_mirror mirror; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_mirror, (mirror))
struct Deep_block_name_placement { deep_placement placement; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_name_placement, (placement))
struct Deep_block_orientation { deep_orientation orientation; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_orientation, (orientation))
struct Deep_block_rotation { deep_rotation rotation; };  // as written
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_rotation, (rotation))
struct Deep_block_show_name { bool show; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_show_name, (show))
struct Deep_block_hide_automatic_name { bool hide; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_hide_automatic_name, (hide))
struct Deep_block_zorder { deep_zorder zorder; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_zorder, (zorder))
struct Deep_block_ports { deep_block_ports ports; };
// The list of per-port records, unlike Deep_block_ports_description below, which holds counts and
// flags.
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_ports, (ports))
struct Deep_block_ports_description { deep_ports_description description; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_ports_description, (description))
struct Deep_block_font_and_color { deep_font_and_color item; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_font_and_color, (item))
using deep_block_graphical_default =
    std::variant<Deep_block_mirror, Deep_block_name_placement, Deep_block_orientation, Deep_block_rotation,
                 Deep_block_show_name, Deep_block_hide_automatic_name, Deep_block_zorder, Deep_block_ports,
                 Deep_block_ports_description, Deep_block_font_and_color>;
using deep_block_graphical_defaults = std::vector<deep_block_graphical_default>;

// A name and a number; the deep pass builds none.
using deep_tag = std::pair<Ast_types::mdl_name, std::int64_t>;

// The block item alternatives start here; Deep_block_binding carries any other parameter as an
// identifier and a value.
struct Deep_block_position { deep_position position; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_position, (position))
struct Deep_block_sid { deep_sid sid; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_sid, (sid))
struct Deep_block_state { deep_state state; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_state, (state))
struct Deep_block_tag { deep_tag tag; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_tag, (tag))
struct Deep_block_graphical_default { deep_block_graphical_default item; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_graphical_default, (item))
struct Deep_block_binding { deep_binding binding; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_block_binding, (binding))
using deep_block_item = std::variant<Deep_block_position, Deep_block_sid, Deep_block_state, Deep_block_tag,
                                     Deep_block_graphical_default, Deep_block_binding>;
using deep_block_items = std::vector<deep_block_item>;

// The model tree's annotation defaults with deep fonts and colours.
using deep_annotation_graphical_default = Mdl_ast::poly_annotation_graphical_default<deep_font_and_color>;
using deep_annotation_graphical_defaults = std::vector<deep_annotation_graphical_default>;

// The default font is always present, though each of its fields may be absent; the default zorder
// may itself be absent.
struct deep_line_graphical_defaults {
  deep_font deep_line_default_font;
  std::optional<std::int64_t> deep_line_default_zorder;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_line_graphical_defaults, (deep_line_default_font, deep_line_default_zorder))

struct deep_block_parameter_defaults {
  // Default parameter bindings for the blocks of the named block type.
  Mdl_block_types::block_type deep_parameter_block_type;
  deep_bindings deep_parameter_defaults;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_block_parameter_defaults, (deep_parameter_block_type, deep_parameter_defaults))

struct deep_model_defaults {
  // The defaults a model declares, one member for each kind: block graphics, block parameters per
  // type, annotations, lines, mask graphics and mask parameters.
  deep_block_graphical_defaults deep_model_block_graphical_defaults;
  std::vector<deep_block_parameter_defaults> deep_model_block_parameter_defaults;
  deep_annotation_graphical_defaults deep_model_annotation_graphical_defaults;
  deep_line_graphical_defaults deep_model_line_graphical_defaults;
  deep_mask_graphical_defaults deep_model_mask_graphical_defaults;
  deep_mask_parameter_defaults deep_model_mask_parameter_defaults;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_model_defaults,
               (deep_model_block_graphical_defaults, deep_model_block_parameter_defaults,
                deep_model_annotation_graphical_defaults, deep_model_line_graphical_defaults,
                deep_model_mask_graphical_defaults, deep_model_mask_parameter_defaults))

// ---- Masks ----------------------------------------------------------------------------------

struct Item_int { std::int64_t value; };  // a choice written as an integer literal
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Item_int, (value))
struct Item_text { Ast_types::mdl_text text; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Item_text, (text))
using mask_parameter_popup_item = std::variant<Item_int, Item_text>;
using mask_parameter_popup_items = std::vector<mask_parameter_popup_item>;

// Five constants, then popup and unidt (the unidt argument keeps its parentheses, "" when bare).
struct Deep_mask_parameter_edit {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_mask_parameter_edit, ())
struct Deep_mask_parameter_checkbox {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_mask_parameter_checkbox, ())
struct Deep_mask_parameter_min {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_mask_parameter_min, ())
struct Deep_mask_parameter_max {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_mask_parameter_max, ())
struct Deep_mask_parameter_promote {};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_mask_parameter_promote, ())
struct Deep_mask_parameter_popup { mask_parameter_popup_items items; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_mask_parameter_popup, (items))
struct Deep_mask_parameter_unidt { Ast_types::mdl_text argument; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_mask_parameter_unidt, (argument))
using deep_mask_parameter_style =
    std::variant<Deep_mask_parameter_edit, Deep_mask_parameter_checkbox, Deep_mask_parameter_min,
                 Deep_mask_parameter_max, Deep_mask_parameter_promote, Deep_mask_parameter_popup,
                 Deep_mask_parameter_unidt>;

// The value exactly as the source gives it.
struct Deep_mask_parameter_value { Ast_types::mdl_text value; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_mask_parameter_value, (value))
using deep_mask_parameter_value = Deep_mask_parameter_value;

// Each of these three enumerations has two values; absence is carried by the optional members of
// deep_mask_parameter, not by a third enumerator.
enum class deep_mask_parameter_evaluation { Quote, Eval };
QUILLON_ENUM(Mdl_basics_deep_ast, deep_mask_parameter_evaluation, Quote, Eval)
enum class deep_mask_parameter_enable { Enable, Disable };
QUILLON_ENUM(Mdl_basics_deep_ast, deep_mask_parameter_enable, Enable, Disable)
enum class deep_mask_parameter_visible { Visible, Hidden };
QUILLON_ENUM(Mdl_basics_deep_ast, deep_mask_parameter_visible, Visible, Hidden)

// An absent mode: the source does not say.
struct deep_mask_parameter {
  // The identifier, style, prompt and value are always present; only the three modes may be
  // missing.
  Mdl_basics_deep_ast::deep_mask_parameter_ident deep_mask_parameter_ident;
  Mdl_basics_deep_ast::deep_mask_parameter_style deep_mask_parameter_style;
  Mdl_basics_deep_ast::deep_mask_parameter_prompt deep_mask_parameter_prompt;
  Mdl_basics_deep_ast::deep_mask_parameter_value deep_mask_parameter_value;
  std::optional<Mdl_basics_deep_ast::deep_mask_parameter_evaluation> deep_mask_parameter_evaluation;
  std::optional<Mdl_basics_deep_ast::deep_mask_parameter_enable> deep_mask_parameter_enable;
  std::optional<Mdl_basics_deep_ast::deep_mask_parameter_visible> deep_mask_parameter_visible;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_mask_parameter,
               (deep_mask_parameter_ident, deep_mask_parameter_style, deep_mask_parameter_prompt,
                deep_mask_parameter_value, deep_mask_parameter_evaluation, deep_mask_parameter_enable,
                deep_mask_parameter_visible))
using deep_mask_parameters = std::vector<deep_mask_parameter>;  // in dialog order

// The initialisation script holds parameter names in place of the source's references.
struct deep_mask {
  // Type, description, initialisation and display may each be absent, while the parameters and
  // bindings are lists that may be empty.
  std::optional<Mdl_basics_deep_ast::deep_mask_type> deep_mask_type;
  std::optional<Mdl_basics_deep_ast::deep_mask_description> deep_mask_description;
  std::optional<deep_source_code> deep_mask_initialisation;
  std::optional<deep_source_code> deep_mask_display;
  Mdl_basics_deep_ast::deep_mask_parameters deep_mask_parameters;
  deep_bindings deep_mask_bindings;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_mask,
               (deep_mask_type, deep_mask_description, deep_mask_initialisation, deep_mask_display,
                deep_mask_parameters, deep_mask_bindings))

// ---- Lines, branches and annotations --------------------------------------------------------

enum class deep_connection_type_side { Deep_side_src, Deep_side_dst };
QUILLON_ENUM(Mdl_basics_deep_ast, deep_connection_type_side, Deep_side_src, Deep_side_dst)
struct deep_connection_type {
  // The side on the parent line, then the branch's own side: Src_dest gives parent source and self
  // destination.
  deep_connection_type_side deep_connection_type_parent;
  deep_connection_type_side deep_connection_type_self;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_connection_type, (deep_connection_type_parent, deep_connection_type_self))

struct Deep_branch_connection;  // a connection type and a branch body
// Both branch constructors are held through Box in deep_branch, because a branch body holds a list
// of branches and the types form a cycle.
struct Deep_branch_directed;
using deep_branch = std::variant<Box<Deep_branch_connection>, Box<Deep_branch_directed>>;
using deep_branches = std::vector<deep_branch>;

struct deep_branch_body {
  // When built by deep_branch_body, each is filled at most once; a second source or target is
  // refused there.
  std::optional<deep_line_connector> deep_branch_source;
  std::optional<deep_line_connector> deep_branch_target;
  // In reverse of source order, since each nested branch is inserted at the front.
  Mdl_basics_deep_ast::deep_branches deep_branch_branches;
  // Labels and points hold the last item of their kind given in the branch.
  std::optional<deep_labels> deep_branch_labels;
  std::optional<deep_points> deep_branch_points;
  std::optional<std::int64_t> deep_branch_zorder;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_branch_body,
               (deep_branch_source, deep_branch_target, deep_branch_branches, deep_branch_labels, deep_branch_points,
                deep_branch_zorder))

struct Deep_branch_connection {
  deep_connection_type connection;
  deep_branch_body body;
};
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_branch_connection, (connection, body))
struct Deep_branch_directed { deep_branch_body body; };
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_branch_directed, (body))

struct deep_line_body {
  // Name, labels and points hold the last item given; source, target and zorder hold the only one
  // allowed.
  std::optional<Mdl_basics_deep_ast::deep_line_name> deep_line_name;
  std::optional<deep_line_connector> deep_line_source;
  std::optional<deep_line_connector> deep_line_target;
  // In reverse of source order, as for the branches of a branch.
  deep_branches deep_line_branches;
  std::optional<deep_labels> deep_line_labels;
  std::optional<deep_points> deep_line_points;
  // Absent when the line has no font items.
  std::optional<deep_font> deep_line_font;
  std::optional<std::int64_t> deep_line_zorder;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_line_body,
               (deep_line_name, deep_line_source, deep_line_target, deep_line_branches, deep_line_labels,
                deep_line_points, deep_line_font, deep_line_zorder))

struct Deep_line_connection { deep_line_body body; };  // a physical connection line
// Chosen when the line has any line-type item; otherwise the line is directed.
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_line_connection, (body))
struct Deep_line_directed { deep_line_body body; };  // a signal line
QUILLON_CONSTRUCTOR(Mdl_basics_deep_ast, Deep_line_directed, (body))
using deep_line = std::variant<Deep_line_connection, Deep_line_directed>;

// The graphical list never holds a Deep_font nor a Font_and_color: the font has its own field.
struct deep_annotation {
  Ast_types::mdl_text deep_annotation_name;
  Mdl_basics_deep_ast::deep_annotation_position deep_annotation_position;
  deep_font deep_annotation_font;
  deep_font_and_colors deep_annotation_graphical;
  // The model tree's per-annotation defaults, with their fonts and colours in deep form.
  Mdl_basics_deep_ast::deep_annotation_graphical_defaults deep_annotation_graphical_defaults;
};
QUILLON_RECORD(Mdl_basics_deep_ast, deep_annotation,
               (deep_annotation_name, deep_annotation_position, deep_annotation_font, deep_annotation_graphical,
                deep_annotation_graphical_defaults))

}  // namespace quillon::Mdl_basics_deep_ast
