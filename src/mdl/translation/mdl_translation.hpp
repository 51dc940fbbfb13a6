// Mdl_translation: the translation table that names script variables and remembers block tags,
// the target fonts and colours, and the model-text services of the target printers (conversion to
// the target encoding, string tokens, mask-parameter styles and modes).
#pragma once
#include <optional>
#include <string>

#include <vector>

#include "basics/format.hpp"
#include "basics/hash_table.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Mdl_translation {

namespace DB = Mdl_basics_deep_ast;

// Counter value n is named by the bare prefix when n is 0, else by the prefix and n - 1.
struct translation_table {
  std::int64_t block_tag_counter = 0;
  std::int64_t diagram_counter = 0;
  std::int64_t block_counter = 0;
  Instructions::host_diagram_ident diagram_ident{"scsm"};
  Instructions::host_block_ident block_ident{"blk"};
  Hash_table::t<Ast_types::mdl_name, Instructions::host_block_tag_ident> block_tags{17};
};

translation_table new_translation_table();
Instructions::host_diagram_ident get_diagram_ident(const translation_table& t);
Instructions::host_block_ident get_block_ident(const translation_table& t);
// "Translation: block tag table: Simulink block %S has no associated tag identifier." when none.
Instructions::host_block_tag_ident get_block_tag(const translation_table& t, const Ast_types::mdl_name& block);
Instructions::host_diagram_ident set_diagram_ident(translation_table& t);
Instructions::host_block_ident set_block_ident(translation_table& t);
// "block tag table: attempt to store %S twice" when the block already has a tag.
void set_block_tag(translation_table& t, const Ast_types::mdl_name& block, const Instructions::host_block_tag_ident& tag);
Instructions::host_diagram_ident new_diagram_ident(translation_table& t);
Instructions::host_block_ident new_block_ident(translation_table& t);
// Named before the counter grows; not recorded.
Instructions::host_block_tag_ident new_block_tag(translation_table& t);
Instructions::instruction add_block(translation_table& t, const Instructions::host_diagram_ident& diagram,
                                    const Instructions::host_block_ident& block, const Ast_types::mdl_name& name);
// A fresh tag that no link can reach.
Instructions::instruction add_annotation_block(translation_table& t, const Instructions::host_diagram_ident& diagram,
                                               const Instructions::host_block_ident& block);
// Takes the source's counters, names the current variables after them and forgets every tag.
void reset_translation_table(translation_table& t, const translation_table& source);

// The one table that every generator works on, loaded before each block translation.
translation_table& genr_translation_table();
void reset_genr_translation_table(const translation_table& source);
Instructions::host_diagram_ident new_genr_diagram_ident();
Instructions::host_block_ident new_genr_block_ident();

extern const Ast_types::mdl_name annotation_block_name;

Instructions::scicos_font_value scicos_font_value(const Mdl_basics_explicit_ast::explicit_font& font);
Instructions::scicos_font_size scicos_font_size(const Mdl_basics_explicit_ast::explicit_font& font);
Instructions::scicos_color scicos_rgb(int red, int green, int blue);
Instructions::scicos_color scicos_color(const DB::deep_color& color);

// One binding per entry, hidden ones included, in the order of addition.
std::vector<Instructions::scicos_block_parameter_binding> scicos_evaluation_commented_context(
    const Mdl_implementation_explicit_ast::explicit_binding_table& table);

bool bool_of_evaluation_mode(DB::deep_mask_parameter_evaluation e);
bool bool_of_visible_mode_opt(const std::optional<DB::deep_mask_parameter_visible>& v);
bool bool_of_enable_mode_opt(const std::optional<DB::deep_mask_parameter_enable>& e);
std::string target_string_of_parameter_style(const DB::deep_mask_parameter_style& s);

// From the source encoding (ISO-8859-1 when none is known) to the target encoding. A US-ASCII
// source holding a byte from 0x80 is a fatal error naming the source file and the byte.
Ast_types::mdl_text transcode_text(const Ast_types::mdl_text& t);
void print_text_as_raw_string_token(Format::formatter& f, const Ast_types::mdl_text& t);
// Converted first, unless encodings are ignored.
void print_text_as_encoded_string_token(Format::formatter& f, const Ast_types::mdl_text& t);
void print_popup_item(Format::formatter& f, const DB::mask_parameter_popup_item& item);
void print_pp_items(Format::formatter& f, const DB::mask_parameter_popup_items& items);
void print_parameter_style_items(Format::formatter& f, const DB::deep_mask_parameter_style& s);

}  // namespace quillon::Mdl_translation
