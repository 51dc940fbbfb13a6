// Model tree: the defaults sections of a model and their font, colour and graphical items.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "mdl_file_format/parsing/mdl_ast_values.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"

// The same item types set the values of one block, line or annotation in a system.
namespace quillon::Mdl_ast {

using color = std::string;  // a colour name or an RGB triple, as written

struct Font_angle { std::string angle; };
QUILLON_CONSTRUCTOR(Mdl_ast, Font_angle, (angle))
struct Font_name { Ast_types::mdl_font_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Font_name, (name))
struct Font_size { std::int64_t size; };
QUILLON_CONSTRUCTOR(Mdl_ast, Font_size, (size))
struct Font_weight { std::string weight; };
QUILLON_CONSTRUCTOR(Mdl_ast, Font_weight, (weight))
using font_item = std::variant<Font_angle, Font_name, Font_size, Font_weight>;
using font_items = std::vector<font_item>;

struct Background { Mdl_ast::color color; };
QUILLON_CONSTRUCTOR(Mdl_ast, Background, (color))
struct Drop_shadow { Ast_types::mdl_bool shadow; };
QUILLON_CONSTRUCTOR(Mdl_ast, Drop_shadow, (shadow))
struct Font_item { Mdl_ast::font_item item; };
QUILLON_CONSTRUCTOR(Mdl_ast, Font_item, (item))
struct Foreground { Mdl_ast::color color; };
QUILLON_CONSTRUCTOR(Mdl_ast, Foreground, (color))
using font_and_color = std::variant<Background, Drop_shadow, Font_item, Foreground>;

// BlockDefaults section, and the graphical items of one block.
struct Block_mirror { Ast_types::mdl_bool mirror; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_mirror, (mirror))
struct Block_name_placement { std::string placement; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_name_placement, (placement))
struct Block_orientation { std::string orientation; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_orientation, (orientation))
struct Block_rotation { std::int64_t rotation; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_rotation, (rotation))
struct Block_show_name { Ast_types::mdl_bool show; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_show_name, (show))
struct Block_hide_automatic_name { Ast_types::mdl_bool hide; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_hide_automatic_name, (hide))
struct Block_zorder { Mdl_ast::zorder zorder; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_zorder, (zorder))
struct Block_font_and_color { Mdl_ast::font_and_color item; };
QUILLON_CONSTRUCTOR(Mdl_ast, Block_font_and_color, (item))
using block_graphical_default =
    std::variant<Block_mirror, Block_name_placement, Block_orientation, Block_rotation, Block_show_name,
                 Block_hide_automatic_name, Block_zorder, Block_font_and_color>;
using block_graphical_defaults = std::vector<block_graphical_default>;

// One Block subsection of BlockParameterDefaults; keyword items (Port, System,
// TreatAsAtomicUnit, SFBlockType) are bindings of the preset identifiers too.
struct block_parameter_defaults {
  Mdl_block_types::block_type block_type;
  Mdl_ast::bindings parameter_defaults;
};
QUILLON_RECORD(Mdl_ast, block_parameter_defaults, (block_type, parameter_defaults))
using block_parameter_defaults_list = std::vector<block_parameter_defaults>;

// LineDefaults section: lines have fonts but no colours.
struct Line_font_item { Mdl_ast::font_item item; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_font_item, (item))
struct Line_zorder_item { Mdl_ast::zorder zorder; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_zorder_item, (zorder))
using line_graphical_default = std::variant<Line_font_item, Line_zorder_item>;
using line_graphical_defaults = std::vector<line_graphical_default>;

// MaskDefaults and MaskParameterDefaults sections: plain name-value pairs.
using mask_graphical_default = binding;
using mask_graphical_defaults = std::vector<mask_graphical_default>;
using mask_parameter_default = binding;
using mask_parameter_defaults = std::vector<mask_parameter_default>;

// "center", "left", "right"; "top", "middle", "bottom".
enum class horizontal_alignment { Alignment_Center, Alignment_Left, Alignment_Right };
QUILLON_ENUM(Mdl_ast, horizontal_alignment, Alignment_Center, Alignment_Left, Alignment_Right)
enum class vertical_alignment { Alignment_Top, Alignment_Middle, Alignment_Bottom };
QUILLON_ENUM(Mdl_ast, vertical_alignment, Alignment_Top, Alignment_Middle, Alignment_Bottom)

// AnnotationDefaults section, generic in the payload of its font and colour items.
template <class P>
struct Font_and_color {
  P item;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_ast, Font_and_color, (item))
};
struct Horizontal_alignment { horizontal_alignment alignment; };
QUILLON_CONSTRUCTOR(Mdl_ast, Horizontal_alignment, (alignment))
struct Vertical_alignment { vertical_alignment alignment; };
QUILLON_CONSTRUCTOR(Mdl_ast, Vertical_alignment, (alignment))
struct Text_as_click_cb { Ast_types::mdl_bool flag; };
QUILLON_CONSTRUCTOR(Mdl_ast, Text_as_click_cb, (flag))
struct Click_fcn { Ast_types::mdl_code code; };
QUILLON_CONSTRUCTOR(Mdl_ast, Click_fcn, (code))
struct Tex_mode { Ast_types::mdl_bool flag; };  // an on/off word or a quoted "on" or "off"
QUILLON_CONSTRUCTOR(Mdl_ast, Tex_mode, (flag))
struct Interpreter { std::string interpreter; };
QUILLON_CONSTRUCTOR(Mdl_ast, Interpreter, (interpreter))
template <class P>
using poly_annotation_graphical_default = std::variant<Font_and_color<P>, Horizontal_alignment, Vertical_alignment,
                                                       Text_as_click_cb, Click_fcn, Tex_mode, Interpreter>;
using annotation_graphical_default = poly_annotation_graphical_default<font_and_color>;
using annotation_graphical_defaults = std::vector<annotation_graphical_default>;

}  // namespace quillon::Mdl_ast
