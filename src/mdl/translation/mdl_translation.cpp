// Mdl_translation: the translation table, target fonts and colours, and the model-text services
// of the target printers.
#include "mdl/translation/mdl_translation.hpp"

#include "basics/wstring.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "matlab/translating/m_to_host.hpp"
#include "mdl/dast/mdl_basics_deep_ast_print.hpp"

namespace quillon::Mdl_translation {

namespace {

// Keeps the naming state of one diagram and maps model attributes to target values. A
// translation_table holds three counters, the current diagram and block variable names, and a map
// from Simulink block names to tags. The new_ functions raise a counter and derive a name from it,
// add_block draws a tag and records it so links can later find their ends, and
// reset_translation_table copies another table's counters into the file-level genr_table that the
// genr_ functions share. Colours, fonts and mask-parameter modes become fixed target values, and
// text is quoted, optionally after conversion to the target encoding.
std::string counter_name(const char* prefix, std::int64_t n) {
  // For the prefix "blk": 0 gives "blk", 1 gives "blk0" and 3 gives "blk2".
  return n == 0 ? std::string(prefix) : Format::sprintf("%s%d", prefix, n - 1);
}

// The one table shared by every genr_ function below; it lives for the whole program and is
// overwritten by each reset.
translation_table genr_table;

}  // namespace

translation_table new_translation_table() { return translation_table{}; }
Instructions::host_diagram_ident get_diagram_ident(const translation_table& t) { return t.diagram_ident; }
Instructions::host_block_ident get_block_ident(const translation_table& t) { return t.block_ident; }

Instructions::host_block_tag_ident get_block_tag(const translation_table& t, const Ast_types::mdl_name& block) {
  if (const auto* tag = t.block_tags.find_ptr(block)) return *tag;
  Say::fatal_error(Format::sprintf(
      "Translation: %s",
      Format::sprintf("block tag table: Simulink block %S has no associated tag identifier.", block.name)));
}

// Recomputes the current name from the counter without changing the counter, so new_diagram_ident
// and reset_translation_table can both use it.
Instructions::host_diagram_ident set_diagram_ident(translation_table& t) {
  t.diagram_ident = Instructions::Hdi{counter_name("scsm", t.diagram_counter)};
  return t.diagram_ident;
}
Instructions::host_block_ident set_block_ident(translation_table& t) {
  t.block_ident = Instructions::Hbi{counter_name("blk", t.block_counter)};
  return t.block_ident;
}

// The membership check comes before the add, so the map never holds two tags for one block name.
void set_block_tag(translation_table& t, const Ast_types::mdl_name& block, const Instructions::host_block_tag_ident& tag) {
  if (t.block_tags.mem(block))
    Say::fatal_error(Format::sprintf("block tag table: attempt to store %S twice", block.name));
  t.block_tags.add(block, tag);
}

// The counter grows first, so on a fresh table the first call gives "scsm0" while the table's
// starting name is "scsm".
Instructions::host_diagram_ident new_diagram_ident(translation_table& t) {
  t.diagram_counter += 1;
  return set_diagram_ident(t);
}
Instructions::host_block_ident new_block_ident(translation_table& t) {
  t.block_counter += 1;
  return set_block_ident(t);
}
// On a fresh table the first tag is "block_tag", the second "block_tag0", the third "block_tag1".
Instructions::host_block_tag_ident new_block_tag(translation_table& t) {
  Instructions::host_block_tag_ident tag{counter_name("block_tag", t.block_tag_counter)};
  t.block_tag_counter += 1;
  return tag;
}

// The tag is stored under the block's model name, which is how compile_link later finds both ends
// of a link; a second block with the same name is a fatal error in set_block_tag.
Instructions::instruction add_block(translation_table& t, const Instructions::host_diagram_ident& diagram,
                                    const Instructions::host_block_ident& block, const Ast_types::mdl_name& name) {
  const Instructions::host_block_tag_ident tag = new_block_tag(t);
  set_block_tag(t, name, tag);
  return Instructions::Add_block{diagram, tag, block, name};
}

// Draws from the same tag counter as add_block, so annotation tags continue the numbering of block
// tags.
Instructions::instruction add_annotation_block(translation_table& t, const Instructions::host_diagram_ident& diagram,
                                               const Instructions::host_block_ident& block) {
  const Instructions::host_block_tag_ident tag = new_block_tag(t);
  return Instructions::Add_block{diagram, tag, block, annotation_block_name};
}

// The counters are copied before the two set_ calls, so the current names are derived from the
// source's counters rather than the table's old ones.
void reset_translation_table(translation_table& t, const translation_table& source) {
  t.block_tag_counter = source.block_tag_counter;
  t.diagram_counter = source.diagram_counter;
  t.block_counter = source.block_counter;
  set_diagram_ident(t);
  set_block_ident(t);
  t.block_tags.clear();
}

translation_table& genr_translation_table() { return genr_table; }
void reset_genr_translation_table(const translation_table& source) { reset_translation_table(genr_table, source); }
Instructions::host_diagram_ident new_genr_diagram_ident() { return new_diagram_ident(genr_table); }
Instructions::host_block_ident new_genr_block_ident() { return new_block_ident(genr_table); }

const Ast_types::mdl_name annotation_block_name{"Annotation Block"};

// Every font gets the value 2, whatever the font argument holds.
Instructions::scicos_font_value scicos_font_value(const Mdl_basics_explicit_ast::explicit_font&) {
  return Instructions::Sfv{2};
}
// Every font gets the size text "4", whatever the font argument holds.
Instructions::scicos_font_size scicos_font_size(const Mdl_basics_explicit_ast::explicit_font&) {
  return Instructions::Sfs{Ast_types::Mdl_text{"4"}};
}

// Scales each 0 to 255 component to the 0 to 1 range: 255 gives 1.0 and 51 gives 0.2.
Instructions::scicos_color scicos_rgb(int red, int green, int blue) {
  return Instructions::Sc{DB::rgb_color{red / 255.0, green / 255.0, blue / 255.0}};
}

Instructions::scicos_color scicos_color(const DB::deep_color& color) {
  // The named colours in constructor order, on the 0 to 255 scale.
  static constexpr int named[][3] = {
      {255, 0, 0},     {0, 255, 0},     {0, 0, 255},     {0, 255, 255},   {255, 0, 255},
      {255, 255, 0},   {255, 255, 255}, {0, 0, 0},       {190, 190, 190}, {255, 165, 0},
      {255, 71, 76},   {144, 238, 144}, {173, 216, 230}, {211, 211, 211}, {139, 0, 0},
      {0, 100, 0},     {0, 0, 139},     {169, 169, 169}, {128, 0, 128},
  };
  // The table has one row fewer than the colour alternatives, and Deep_rgb is returned before any
  // row is read, so the index of every other alternative picks its row.
  static_assert(std::size(named) + 1 == std::variant_size_v<DB::deep_color>);
  // An RGB colour is passed through as it is, without rescaling.
  if (const auto* rgb = std::get_if<DB::Deep_rgb>(&color)) return Instructions::Sc{rgb->color};
  const auto& c = named[color.index()];
  return scicos_rgb(c[0], c[1], c[2]);
}

// Each binding keeps its identifier and has its value wrapped as a Parameter_value.
std::vector<Instructions::scicos_block_parameter_binding> scicos_evaluation_commented_context(
    const Mdl_implementation_explicit_ast::explicit_binding_table& table) {
  std::vector<Instructions::scicos_block_parameter_binding> r;
  for (const auto& b : Hash_table::values(*table))
    r.push_back({b.bound_ident, Instructions::Parameter_value{b.bound_value}});
  return r;
}

bool bool_of_evaluation_mode(DB::deep_mask_parameter_evaluation e) {
  return e == DB::deep_mask_parameter_evaluation::Eval;
}
// An absent visibility counts as visible.
bool bool_of_visible_mode_opt(const std::optional<DB::deep_mask_parameter_visible>& v) {
  return !v || *v == DB::deep_mask_parameter_visible::Visible;
}
// An absent enable mode counts as enabled.
bool bool_of_enable_mode_opt(const std::optional<DB::deep_mask_parameter_enable>& e) {
  return !e || *e == DB::deep_mask_parameter_enable::Enable;
}

// The style's alternative index picks its name; the static_assert keeps the name list exactly as
// long as the variant.
std::string target_string_of_parameter_style(const DB::deep_mask_parameter_style& s) {
  static constexpr const char* names[] = {"edit", "checkbox", "min", "max", "promote", "popup", "unidt"};
  static_assert(std::variant_size_v<DB::deep_mask_parameter_style> == std::size(names));
  return names[s.index()];
}

// Equal encodings return the text untouched, so no US-ASCII check is made then.
Ast_types::mdl_text transcode_text(const Ast_types::mdl_text& t) {
  const auto from = Configuration::get_source_encoding();
  const auto to = Configuration::get_target_encoding();
  if (from == to) return t;
  // Every byte is checked before any conversion, and the first byte of 0x80 or more stops with a
  // fatal error.
  if (from == Uencoding_types::character_encoding::US_ASCII) {
    for (const char c : t.text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte >= 0x80)
        Say::fatal_error(Format::sprintf(
            "%s: byte 0x%02X is not US-ASCII (the encoding the model declares); -ignore-encoding keeps the bytes as "
            "they are",
            Configuration::get_source_file(), static_cast<unsigned>(byte)));
    }
  }
  return Ast_types::Mdl_text{Wstring::transcode(from, t.text, to)};
}

// Quotes the text through M_to_host without changing its encoding.
void print_text_as_raw_string_token(Format::formatter& f, const Ast_types::mdl_text& t) {
  Format::fprintf(f, "%s", M_to_host::quote_text(M_to_host::quoted_text{t.text}).text);
}

// The ignore-encoding setting is read at each call, so it applies to every token printed after it
// is set.
void print_text_as_encoded_string_token(Format::formatter& f, const Ast_types::mdl_text& t) {
  if (Configuration::get_ignore_encoding())
    print_text_as_raw_string_token(f, t);
  else
    print_text_as_raw_string_token(f, transcode_text(t));
}

// A text item goes through encoding, while an integer item is printed as its decimal digits
// without conversion: 3 becomes the quoted token of "3".
void print_popup_item(Format::formatter& f, const DB::mask_parameter_popup_item& item) {
  if (const auto* text = std::get_if<DB::Item_text>(&item))
    print_text_as_encoded_string_token(f, text->text);
  else
    print_text_as_raw_string_token(f, Ast_types::Mdl_text{std::to_string(std::get<DB::Item_int>(item).value)});
}

// Items are separated by ", ": three items print as a, b, c, and an empty list prints nothing.
void print_pp_items(Format::formatter& f, const DB::mask_parameter_popup_items& items) {
  bool first = true;
  for (const auto& item : items) {
    if (!first) Format::fprintf(f, ", ");
    first = false;
    print_popup_item(f, item);
  }
}

// Only the unidt and popup styles print anything; every other style leaves the formatter
// untouched.
void print_parameter_style_items(Format::formatter& f, const DB::deep_mask_parameter_style& s) {
  if (const auto* unidt = std::get_if<DB::Deep_mask_parameter_unidt>(&s)) {
    print_text_as_encoded_string_token(f, unidt->argument);
  } else if (const auto* popup = std::get_if<DB::Deep_mask_parameter_popup>(&s)) {
    // The debug trace of the popup items comes before the items themselves are printed.
    Say::fdebug([&](Format::formatter& ppf) {
      Format::fprintf(ppf, "print_parameter_style_items: printing popup_items: %a",
                      Mdl_basics_deep_ast_print::print_mask_parameter_popup_items, popup->items);
    });
    print_pp_items(f, popup->items);
  }
}

}  // namespace quillon::Mdl_translation
