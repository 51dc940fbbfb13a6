// Mdl_deep_mask: the mask reader, from a block's mask parameters or from a mask object to the deep mask.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "basics/describe.hpp"
#include "basics/ident.hpp"
#include "basics/scan.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

// Two front ends meet in one assembly: the .mdl block parameters (MaskPromptString, MaskVariables,
// ...) and the mask object of a block diagram. Both build loop mask parameters, which the assembly
// turns into the deep mask after the parameter references of the initialisation script are
// replaced. Every refusal is a deep-phase error whose message starts "Mdl_deep_mask, ".
namespace quillon::Mdl_deep_mask {

namespace B = Mdl_basics_deep_ast;

// One dialog parameter while the mask is read; each filling makes a new record.
struct loop_mask_parameter {
  std::int64_t loop_mask_parameter_rank;
  quillon::Ident::ident loop_mask_parameter_ident;
  std::optional<B::deep_mask_parameter_style> loop_mask_parameter_style;
  Ast_types::mdl_text loop_mask_parameter_prompt;
  std::optional<B::deep_mask_parameter_value> loop_mask_parameter_value;
  std::optional<B::deep_mask_parameter_evaluation> loop_mask_parameter_evaluation;
  std::optional<B::deep_mask_parameter_enable> loop_mask_parameter_enable;
  std::optional<B::deep_mask_parameter_visible> loop_mask_parameter_visible;
};
QUILLON_RECORD(Mdl_deep_mask, loop_mask_parameter,
               (loop_mask_parameter_rank, loop_mask_parameter_ident, loop_mask_parameter_style,
                loop_mask_parameter_prompt, loop_mask_parameter_value, loop_mask_parameter_evaluation,
                loop_mask_parameter_enable, loop_mask_parameter_visible))
using loop_mask_parameters = std::vector<loop_mask_parameter>;

// The six list texts of the block-parameter form, each at most once, still unsplit.
struct mask_parameter_texts {
  std::optional<Mdl_ast::mdl_pipe_texts> mask_prompts;
  std::optional<Mdl_ast::mdl_semi_texts> mask_variables;
  std::optional<Mdl_ast::mdl_comma_bools> mask_enables;
  std::optional<Mdl_ast::mdl_comma_bools> mask_visibles;
  std::optional<Mdl_ast::mdl_pipe_texts> mask_values;
  std::optional<Mdl_ast::mdl_comma_texts> mask_styles;
};
QUILLON_RECORD(Mdl_deep_mask, mask_parameter_texts,
               (mask_prompts, mask_variables, mask_enables, mask_visibles, mask_values, mask_styles))

// What the assembly takes: P is the parameter field, D the display script. The classification of
// block parameters keeps the six texts and the display as written.
template <class P, class D>
struct poly_shallow_mask {
  std::optional<Ast_types::mdl_text> shallow_mask_type;
  std::optional<Ast_types::mdl_text> shallow_mask_description;
  std::optional<Ast_types::mdl_shallow_code> shallow_mask_initialisation;
  std::optional<D> shallow_mask_display;
  P shallow_mask_parameters;
  B::deep_bindings shallow_mask_bindings;
  QUILLON_TEMPLATE_RECORD(Mdl_deep_mask, poly_shallow_mask,
                          (shallow_mask_type, shallow_mask_description, shallow_mask_initialisation,
                           shallow_mask_display, shallow_mask_parameters, shallow_mask_bindings))
};
using shallow_mask = poly_shallow_mask<loop_mask_parameters, B::deep_source_code>;
using classified_mask_items = poly_shallow_mask<mask_parameter_texts, Ast_types::mdl_code>;

// ---- Shared pieces: errors, texts, styles, modes, scripts, assembly ----------------------------

// Raises the deep-phase error "Mdl_deep_mask, <message>".
[[noreturn]] void fatal_error(const std::string& message);

// The pieces between vertical bars, untrimmed: "" gives one empty piece, "a||b" three.
std::vector<std::string> split_string_at_pipe(std::string_view text);

// The balanced group at the buffer's place, parentheses included; the buffer is left just after
// its ")". A custom reader of Scan: its failures are Scan errors (End_of_input at the end of the
// text), not the mask error.
std::string read_well_parenthesed_expression(Scan::buffer& b);
std::string remove_surrounding_parentheses(std::string_view group);

// Each choice text to Item_int when it is an integer literal in -2^62 .. 2^62-1, else Item_text.
B::mask_parameter_popup_items mask_parameter_popup_items(const std::vector<std::string>& choices);
// Whether a choice text is an integer literal, and its value.
std::optional<std::int64_t> popup_item_int(std::string_view choice);

B::deep_mask_parameter_style deep_mask_parameter_style_of_string(const std::string& style);
B::deep_mask_parameter_enable deep_mask_parameter_enable_of_string(const std::string& mode);
B::deep_mask_parameter_visible deep_mask_parameter_visible_of_string(const std::string& mode);

// The references @n and &n of an initialisation script replaced by the names of the parameters.
B::deep_source_code substitute_variables_in_script(const loop_mask_parameters& parameters,
                                                   const Ast_types::mdl_shallow_code& script);

std::vector<std::pair<std::int64_t, B::deep_mask_parameter>> mask_parameters_of_loop_mask_parameters(
    const loop_mask_parameters& parameters);

B::deep_mask deep_mask_of_shallow_mask(const shallow_mask& mask);

// The texts, each as ``text'', separated by ",@ " (as one text printed on a string formatter).
std::string combine_comma_separated_strings(const std::vector<std::string>& texts);

// ---- Block-parameter form ------------------------------------------------------------------------

B::deep_mask deep_mask_of_mask_items(const std::vector<Mdl_ast::block_mask_item>& items);
classified_mask_items classify_mask_items(const std::vector<Mdl_ast::block_mask_item>& items);
loop_mask_parameters get_loop_mask_parameters(const mask_parameter_texts& texts);
loop_mask_parameters get_mask_variables(const std::string& variables, const std::vector<std::string>& prompts);
loop_mask_parameters get_mask_items_values(const std::string& values, const loop_mask_parameters& parameters);
loop_mask_parameters get_mask_items_styles(const std::string& styles, const loop_mask_parameters& parameters);
loop_mask_parameters get_mask_items_enables(const std::string& enables, const loop_mask_parameters& parameters);
loop_mask_parameters get_mask_items_visibles(const std::string& visibles, const loop_mask_parameters& parameters);

// A mask variable name as written in MaskVariables: kept even when it is no identifier (blanks,
// the empty name). The one place where an identifier is made without a check.
quillon::Ident::ident unchecked_mask_variable_ident(const std::string& name);

// ---- Object form ---------------------------------------------------------------------------------

B::deep_mask deep_mask_of_mask_object(const Mdl_deep_ast::deep_object_description& object);
B::deep_mask deep_mask_of_object(const std::vector<Mdl_deep_ast::deep_object_item>& items);
loop_mask_parameters find_loop_mask_parameters_in_deep_object_items(
    const std::string& name, const std::vector<Mdl_deep_ast::deep_object_item>& items);
loop_mask_parameters find_mask_in_deep_array_items(const std::vector<Mdl_deep_ast::deep_array_item>& items);
loop_mask_parameter find_loop_mask_parameter_in_deep_object_items(
    std::int64_t rank, const std::vector<Mdl_deep_ast::deep_object_item>& items);
B::deep_mask_parameter_evaluation deep_mask_parameter_evaluation_of_deep_value(const B::deep_value& value);

}  // namespace quillon::Mdl_deep_mask
