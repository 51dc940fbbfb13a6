// Mdl_basics_explicit_ast: the leaf types of the explicit model, most of them deep, model-tree or
// foundation types under explicit names, and the seven types of its own.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "basics/ident.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl/dast/mdl_stateflow_deep_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"

// An alias is the other module's type itself: values pass from the deep model unconverted and
// print with that module's names.
namespace quillon::Mdl_basics_explicit_ast {

namespace DB = quillon::Mdl_basics_deep_ast;
namespace D = quillon::Mdl_deep_ast;
namespace SD = quillon::Mdl_stateflow_deep_ast;

using natural = Ast_types::natural;
using mdl_text = Ast_types::mdl_text;
using mdl_font_name = Ast_types::mdl_font_name;
using explicit_value = DB::deep_value;
using explicit_binding = DB::deep_binding;
using explicit_bindings = DB::deep_bindings;
using explicit_points = DB::deep_points;
using explicit_color = DB::deep_color;
using explicit_rotation = DB::deep_rotation;
using explicit_mirror = DB::deep_mirror;
using explicit_number_of_regular_ports = DB::deep_number_of_regular_ports;
using explicit_number_of_implicit_ports = DB::deep_number_of_implicit_ports;
using explicit_position = DB::deep_position;
using explicit_state = DB::deep_state;
using explicit_tag = DB::deep_tag;
using explicit_zorder = DB::deep_zorder;
using explicit_block_name = DB::deep_block_name;
using explicit_block_port = DB::deep_block_port;
using explicit_port_number = DB::deep_port_number;
using explicit_block_ports = DB::deep_block_ports;
using explicit_ports_description = DB::deep_ports_description;
using explicit_line_name = DB::deep_line_name;
using explicit_placement = DB::deep_placement;
using explicit_drop_shadow = DB::deep_drop_shadow;
using explicit_show_name = bool;
using explicit_hide_automatic_name = bool;
using explicit_treat_as_atomic_unit = std::optional<bool>;
using explicit_system_sample_time = std::optional<explicit_value>;
using explicit_zoom_factor = std::optional<natural>;
using explicit_sid = Mdl_ast::block_sid;
using explicit_font_and_colors = DB::deep_font_and_colors;
using explicit_font_size = DB::deep_font_size;
using explicit_font_angle = DB::deep_font_angle;
using explicit_font_weight = DB::deep_font_weight;
using explicit_annotation_position = DB::deep_annotation_position;
using explicit_annotation_graphical_default = DB::deep_annotation_graphical_default;
using explicit_annotation_graphical_defaults = std::vector<explicit_annotation_graphical_default>;
using explicit_branch = DB::deep_branch;
using explicit_branches = std::vector<explicit_branch>;
using explicit_mask_parameter_ident = Ident::ident;
using explicit_mask_parameter_style = DB::deep_mask_parameter_style;
using explicit_mask_parameter_prompt = mdl_text;
using explicit_mask_parameter_evaluation = DB::deep_mask_parameter_evaluation;
using explicit_mask_parameter_enable = DB::deep_mask_parameter_enable;
using explicit_mask_parameter_visible = DB::deep_mask_parameter_visible;
using explicit_source_code = DB::deep_source_code;
using explicit_stateflow_name = SD::deep_stateflow_name;
using explicit_stateflow_chart_file_number = SD::deep_stateflow_chart_file_number;
using explicit_mask_parameter_rank = std::int64_t;
using explicit_mask_type = std::optional<DB::deep_mask_type>;
using explicit_mask_description = std::optional<DB::deep_mask_description>;
using explicit_array = D::deep_array_description;
using explicit_object = D::deep_object_description;
using explicit_vendor_bindings = D::vendor_bindings;
using explicit_block_regular_type = Mdl_block_types::block_type;
using explicit_block_reference_type = D::deep_block_reference_type;
using explicit_sf_block_type = Mdl_ast::block_sf_block_type;
using explicit_model_version = D::deep_model_version;
using explicit_model_workspace_data = D::deep_model_workspace_data;
using explicit_active_configuration = D::deep_model_configuration;

// A font with every part resolved.
struct explicit_font {
  // The font name is the foundation type itself rather than a deep alias. The angle, size and
  // weight are deep aliases, so they keep the deep model's types unchanged.
  mdl_font_name explicit_font_name;
  // Each field has the same name as its type alias, so the type is written with the namespace in
  // front; an unqualified name inside the struct would change meaning once the field of that name
  // is declared.
  Mdl_basics_explicit_ast::explicit_font_angle explicit_font_angle;
  Mdl_basics_explicit_ast::explicit_font_size explicit_font_size;
  Mdl_basics_explicit_ast::explicit_font_weight explicit_font_weight;
};
// The macro is given the namespace, the type and all four fields in declaration order; a field
// added to the struct but not to this list is left out of whatever the macro generates.
QUILLON_RECORD(Mdl_basics_explicit_ast, explicit_font,
               (explicit_font_name, explicit_font_angle, explicit_font_size, explicit_font_weight))

// Whether a mask parameter's text is a literal or an expression to evaluate.
struct Explicit_mask_parameter_quote {
  // Both alternatives hold the same text type, so only the alternative the variant holds tells a
  // literal from an expression; code reading a value must check the alternative, not the text.
  mdl_text text;
};
// One-field alternatives of a variant use QUILLON_CONSTRUCTOR, while whole records such as the
// font and mask use QUILLON_RECORD.
QUILLON_CONSTRUCTOR(Mdl_basics_explicit_ast, Explicit_mask_parameter_quote, (text))
struct Explicit_mask_parameter_eval {
  mdl_text text;
};
// This has the same one-field shape as the quote case, so the two differ only in their type.
QUILLON_CONSTRUCTOR(Mdl_basics_explicit_ast, Explicit_mask_parameter_eval, (text))
using explicit_mask_parameter_value = std::variant<Explicit_mask_parameter_quote, Explicit_mask_parameter_eval>;

// One entry of a mask's parameter list. The identifier, rank, style, prompt, value and evaluation
// are required, and enable and visible may be absent.
struct explicit_mask_parameter {
  Mdl_basics_explicit_ast::explicit_mask_parameter_ident explicit_mask_parameter_ident;
  Mdl_basics_explicit_ast::explicit_mask_parameter_rank explicit_mask_parameter_rank;  // from 0, in list order
  Mdl_basics_explicit_ast::explicit_mask_parameter_style explicit_mask_parameter_style;
  Mdl_basics_explicit_ast::explicit_mask_parameter_prompt explicit_mask_parameter_prompt;
  // This holds a quote or an eval alternative and is kept separate from the evaluation field
  // below, which has its own deep type.
  Mdl_basics_explicit_ast::explicit_mask_parameter_value explicit_mask_parameter_value;
  Mdl_basics_explicit_ast::explicit_mask_parameter_evaluation explicit_mask_parameter_evaluation;
  // Enable and visible are wrapped in std::optional, so an absent setting stays distinct from any
  // value that is set.
  std::optional<Mdl_basics_explicit_ast::explicit_mask_parameter_enable> explicit_mask_parameter_enable;
  std::optional<Mdl_basics_explicit_ast::explicit_mask_parameter_visible> explicit_mask_parameter_visible;
};
// All eight fields are listed in declaration order and must be kept in step with the struct.
QUILLON_RECORD(Mdl_basics_explicit_ast, explicit_mask_parameter,
               (explicit_mask_parameter_ident, explicit_mask_parameter_rank, explicit_mask_parameter_style,
                explicit_mask_parameter_prompt, explicit_mask_parameter_value, explicit_mask_parameter_evaluation,
                explicit_mask_parameter_enable, explicit_mask_parameter_visible))
using explicit_mask_parameters = std::vector<explicit_mask_parameter>;

// The mask type and description are optional through their aliases, and the initialisation and
// display are optional source code. Only the parameter list and the bindings are always present,
// and either may be empty.
struct explicit_mask {
  Mdl_basics_explicit_ast::explicit_mask_type explicit_mask_type;
  Mdl_basics_explicit_ast::explicit_mask_description explicit_mask_description;
  std::optional<explicit_source_code> explicit_mask_initialisation;
  std::optional<explicit_source_code> explicit_mask_display;
  // The entries are in list order, which matches each parameter's rank counted from 0; the first
  // has rank 0, the second rank 1.
  Mdl_basics_explicit_ast::explicit_mask_parameters explicit_mask_parameters;
  // The bindings are the deep model's binding type itself, so they pass through from the deep
  // model unconverted.
  explicit_bindings explicit_mask_bindings;
};
QUILLON_RECORD(Mdl_basics_explicit_ast, explicit_mask,
               (explicit_mask_type, explicit_mask_description, explicit_mask_initialisation, explicit_mask_display,
                explicit_mask_parameters, explicit_mask_bindings))

// The key of the block-translator registry and of the interface tables: equal keys are equal in
// structure (a reference key by its source type and source path texts), and hash alike.
struct Explicit_block_regular_type {
  // A regular block is keyed by its value from the block-types module.
  explicit_block_regular_type block_type;
};
QUILLON_CONSTRUCTOR(Mdl_basics_explicit_ast, Explicit_block_regular_type, (block_type))
struct Explicit_block_reference_type {
  // A reference block is keyed by the deep model's reference type, whose source type and source
  // path texts decide equality and hashing.
  explicit_block_reference_type reference;
};
// The two alternatives have distinct types even where their contents could compare alike, so a
// regular key never equals a reference key.
QUILLON_CONSTRUCTOR(Mdl_basics_explicit_ast, Explicit_block_reference_type, (reference))
using explicit_block_type = std::variant<Explicit_block_regular_type, Explicit_block_reference_type>;

// Whether a model body came from a Model or a Library section.
enum class explicit_model_body_kind { Explicit_model, Explicit_library };
// The macro lists both enumerators; an enumerator added to the enum must also be added here.
QUILLON_ENUM(Mdl_basics_explicit_ast, explicit_model_body_kind, Explicit_model, Explicit_library)

}  // namespace quillon::Mdl_basics_explicit_ast
