// The value readers of the explicit-tree conversion, with its messages, the SID table, fonts,
// colours, graphical defaults, the defaults sections, the workspace and configuration bindings.
#include <memory>

#include "basics/conversions.hpp"
#include "basics/format.hpp"
#include "basics/hash_table.hpp"
#include "infra/ast_types.hpp"
#include "mdl_file_format/parsing/mdl_ast_print.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_print.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_to_mdl_ast_values.hpp"
#include "slx_file_format/explicit/xml_translating_basics.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace quillon::Xml_explicit_ast_to_mdl_ast {
namespace {

namespace B = Xml_translating_basics;
namespace P = Mdl_entry_parsers;
using C = X::parameter_class;

const std::string& text_of(const X::explicit_document_value& v) {
  if (const auto* d = std::get_if<X::Ddv>(&v)) return d->text;
  return std::get<X::Ddv_classified>(v).text;
}

// "trying to get <what> from value %S classified as %a" for a class the reader refuses.
[[noreturn]] void refused(const char* what, const X::Ddv_classified& c) {
  // The C string is made a std::string before formatting, as in the other %s arguments of this
  // file, which are all std::string.
  const std::string w = what;
  error(Format::asprintf("trying to get %s from value %S classified as %a", w, c.text,
                         Xml_explicit_ast_print::print_parameter_class, c.value_class));
}

// The text of Ddv or of one of the accepted classes.
template <class... Cs>
const std::string& accepted_text(const char* what, const X::explicit_document_value& v, Cs... accepted) {
  if (const auto* d = std::get_if<X::Ddv>(&v)) return d->text;
  const auto& c = std::get<X::Ddv_classified>(v);
  // A fold over the accepted classes: true when the value's class equals any one of them. With
  // (Int32, Uint32), an Int32 value passes and a Double value is refused.
  if (((c.value_class == accepted) || ...)) return c.text;
  // refused is [[noreturn]], so control never falls off the end of this function without a
  // reference.
  refused(what, c);
}

}  // namespace

void error(const std::string& message) { B::fatal_error(module_name, message); }
void warning(const std::string& message) { B::warning(module_name, message); }
void not_yet_warning(const std::string& message) { B::not_yet_warning(module_name, message); }
void fdebug(const Configuration::message_printer& printer) { B::fdebug(module_name, printer); }

std::pair<sid_lookup, sid_registration> sid_to_block_names() {
  // Shared ownership lets both closures capture the same table and keep it alive as long as either
  // of them exists. The initial size comes from the configured mean number of blocks per system.
  auto table = std::make_shared<Hash_table::t<Mdl_ast::block_sid, Ast_types::mdl_name>>(
      static_cast<std::size_t>(Configuration::get_mean_blocks_by_system()));
  sid_lookup lookup = [table](const Mdl_ast::block_sid& sid) {
    // find_ptr yields null for a SID never registered, and that case stops the conversion here.
    const Ast_types::mdl_name* name = table->find_ptr(sid);
    if (name == nullptr)
      error(Format::asprintf("block with SID %a was not found", Mdl_ast_print::print_block_sid, sid));
    // Only reached when the SID was found, because error does not return.
    return *name;
  };
  sid_registration registration = [table](const Mdl_ast::block_sid& sid, const Ast_types::mdl_name& name) {
    table->add(sid, name);
  };
  return {std::move(lookup), std::move(registration)};
}

// Only a plain Ddv is accepted: any classified value is an error, even one classified Char, unlike
// text, which also takes Char.
std::string unclassified_text_to_parse(const X::explicit_document_value& v) {
  if (const auto* d = std::get_if<X::Ddv>(&v)) return d->text;
  const auto& c = std::get<X::Ddv_classified>(v);
  error(Format::asprintf("trying to get an unclassified text, but found %S classified as %a", c.text,
                         Xml_explicit_ast_print::print_parameter_class, c.value_class));
}

// Accepts a Ddv or a value classified Char; any other class is refused with "a text value" in the
// message.
std::string text(const X::explicit_document_value& v) { return accepted_text("a text value", v, C::Char); }

std::string check_bool_value(const Mdl_ast::simple_value& v) {
  // Returns the Bool's text as written rather than a decoded truth value, so callers keep its
  // spelling.
  if (const auto* b = std::get_if<Mdl_ast::Bool>(&v)) return b->text;
  error(Format::asprintf("a boolean was expected but %a was read", Mdl_ast_print::print_simple_value, v));
}

std::string check_int_value(bool is_unsigned, const Mdl_ast::simple_value& v) {
  const auto* i = std::get_if<Mdl_ast::Int>(&v);
  // Any parsed kind other than Int is refused, whatever the sign flag.
  if (i == nullptr) error(Format::asprintf("an integer was expected but %a was read", Mdl_ast_print::print_simple_value, v));
  if (is_unsigned) {
    bool ok = false;
    try {
      // int_of_string may raise Failure on text it cannot read; the catch leaves ok false, so an
      // invalid text and a negative one get the same error.
      ok = int_of_string(i->text) >= 0;
    } catch (const Failure&) {
    }
    // E.g. "-3" is refused when is_unsigned is set, but returned unchanged when it is not.
    if (!ok) error(Format::sprintf("waiting for an unsigned integer, found a negative or invalid value %s", i->text));
  }
  // The original text is returned, not the parsed number, so its spelling reaches the output
  // unchanged.
  return i->text;
}

Ast_types::mdl_bool mdl_bool(const X::explicit_document_value& v) {
  // Only a Ddv or a Logical-classified value is read; its text must parse to a Bool.
  const std::string& t = accepted_text("a bool value", v, C::Logical);
  const Mdl_ast::simple_value parsed = P::simple_value_parser(t);
  return Ast_types::mdl_bool_of_string(check_bool_value(parsed));
}

Ast_types::natural natural(const X::explicit_document_value& v) {
  const std::string& t = accepted_text("a natural value", v, C::Int32, C::Uint32);
  const auto* c = std::get_if<X::Ddv_classified>(&v);
  // The negativity check below applies only to values explicitly classified Uint32.
  const bool marked = c != nullptr && c->value_class == C::Uint32;
  const Mdl_ast::simple_value parsed = P::simple_value_parser(t);
  const auto* i = std::get_if<Mdl_ast::Int>(&parsed);
  if (i == nullptr) error(Format::asprintf("a natural was expected but %a was read", Mdl_ast_print::print_simple_value, parsed));
  const std::int64_t n = int_of_string(i->text);
  // E.g. "-1" classified Uint32 is an error here. The same text unclassified or classified Int32
  // goes on to Unatural_types::to_natural.
  if (n < 0 && marked) error(Format::sprintf("negative int %d was found for a value classified as UInt32", n));
  return Unatural_types::to_natural(n);
}

Ast_types::mdl_port_number port_number(const X::explicit_document_value& v) {
  // Goes through natural, so it keeps the same class and sign rules.
  return Ast_types::mdl_port_number_of_natural(natural(v));
}

Ast_types::mdl_name mdl_name(const X::explicit_document_value& v) { return Ast_types::Mdl_name{text(v)}; }

Ast_types::mdl_name object_name(const X::explicit_document_value& v) {
  const std::string t = text(v);
  // Logs the name through the module's debug printer; otherwise the same as mdl_name.
  fdebug([&](Format::formatter& f) { Format::fprintf(f, "object_name: %S", t); });
  return Ast_types::Mdl_name{t};
}

// Only an unclassified value is accepted, through unclassified_text_to_parse.
Ast_types::mdl_text mdl_text(const X::explicit_document_value& v) { return Ast_types::Mdl_text{unclassified_text_to_parse(v)}; }

Mdl_ast::workspace_data_source_type workspace_data_source_type(const X::explicit_document_value& v) {
  // Goes through text, so a Char-classified value is accepted here, while the alignment readers
  // below require an unclassified one.
  return P::workspace_data_source_type_parser(text(v));
}

Mdl_ast::horizontal_alignment horizontal_alignment(const X::explicit_document_value& v) {
  return P::horizontal_alignment_parser(unclassified_text_to_parse(v));
}

Mdl_ast::vertical_alignment vertical_alignment(const X::explicit_document_value& v) {
  return P::vertical_alignment_parser(unclassified_text_to_parse(v));
}

std::optional<Mdl_ast::simple_value> simple_value_of_custom_property_value(const Mdl_ast::custom_property_type& type,
                                                                           const X::explicit_document_value& v) {
  // Read before the switch, so a classified value is an error even for a type that would give no
  // value.
  const std::string t = unclassified_text_to_parse(v);
  // Chooses by the variant's index: 0–3 are checked as unsigned integers, 4–7 as signed, 8 as a
  // boolean and 9 as a string. E.g. index 2 with text "-5" is an error, and index 5 with the same
  // text gives Int "-5".
  switch (type.index()) {
    case 0: case 1: case 2: case 3:  // uint8 .. uint64
      return Mdl_ast::Int{check_int_value(true, P::simple_value_parser(t))};
    case 4: case 5: case 6: case 7:  // int8 .. int64
      return Mdl_ast::Int{check_int_value(false, P::simple_value_parser(t))};
    case 8:  // slbool
      return Mdl_ast::Bool{check_bool_value(P::simple_value_parser(t))};
    case 9:  // string
      return P::string_simple_value_parser(t);
    default: {
      // Any other index is read as the custom alternative: it is reported and yields no value.
      const auto& custom = std::get<Mdl_ast::Custom_property_type_custom>(type);
      not_yet_warning(Format::sprintf("custom_property: EnumStrPairs case: unknown value type %s", custom.name.name));
      return std::nullopt;
    }
  }
}

Mdl_ast::simple_value dimension(const X::explicit_dimension& d) {
  const auto [rows, columns] = d;
  // A row vector keeps its length: (1, 4) gives 4, and (1, 1) gives 1 through this branch.
  if (rows == 1) return B::simple_value_of_natural(columns);
  // A column vector such as (3, 1) gives 3. Only a matrix like (2, 3) reaches the error.
  if (columns == 1) return B::simple_value_of_natural(rows);
  error(Format::asprintf("unable to convert new dimension %a to old dimension",
                         Xml_explicit_ast_print::print_explicit_dimension, d));
}

std::optional<Mdl_ast::font_item> font_item(const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  if (name == "FontAngle") return Mdl_ast::Font_angle{text(b.bound_value)};
  if (name == "FontName") return Mdl_ast::Font_name{unclassified_text_to_parse(b.bound_value)};
  // The size goes through natural, so an Int32 or Uint32 class is accepted and then narrowed with
  // to_int.
  if (name == "FontSize") return Mdl_ast::Font_size{natural(b.bound_value).to_int()};
  if (name == "FontWeight") return Mdl_ast::Font_weight{text(b.bound_value)};
  // Returning none rather than failing lets callers fall back to other kinds of binding.
  return std::nullopt;
}

std::optional<Mdl_ast::font_and_color> font_and_color(const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  // Colour names are tried first; any other name falls through to the font items and is wrapped as
  // a Font_item.
  if (name == "BackgroundColor") return Mdl_ast::Background{unclassified_text_to_parse(b.bound_value)};
  if (name == "DropShadow") return Mdl_ast::Drop_shadow{mdl_bool(b.bound_value)};
  if (name == "ForegroundColor") return Mdl_ast::Foreground{unclassified_text_to_parse(b.bound_value)};
  std::optional<Mdl_ast::font_item> item = font_item(b);
  if (!item) return std::nullopt;
  return Mdl_ast::Font_item{std::move(*item)};
}

// Block-specific names are matched before fonts and colours. An unmatched name warns and yields
// none.
std::optional<Mdl_ast::block_graphical_default> graphical_default(const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  const X::explicit_document_value& v = b.bound_value;
  if (name == "BlockMirror") return Mdl_ast::Block_mirror{mdl_bool(v)};
  if (name == "BlockRotation") return Mdl_ast::Block_rotation{natural(v).to_int()};
  if (name == "HideAutomaticName") return Mdl_ast::Block_hide_automatic_name{mdl_bool(v)};
  if (name == "NamePlacement") return Mdl_ast::Block_name_placement{text(v)};
  if (name == "Orientation") return Mdl_ast::Block_orientation{text(v)};
  if (name == "ShowName") return Mdl_ast::Block_show_name{mdl_bool(v)};
  if (name == "ZOrder") return Mdl_ast::Block_zorder{unclassified_text_to_parse(v)};
  std::optional<Mdl_ast::font_and_color> fc = font_and_color(b);
  if (fc) return Mdl_ast::Block_font_and_color{std::move(*fc)};
  warning(Format::sprintf("graphical binding for ident %s was dropped", name));
  return std::nullopt;
}

Mdl_ast::block_graphical_default block_graphical_default(const X::explicit_binding& b) {
  std::optional<Mdl_ast::block_graphical_default> d = graphical_default(b);
  // An unknown name therefore produces the warning from graphical_default and then this fatal
  // error.
  if (!d) error(Format::sprintf("unknown binding %S for block graphical default", b.bound_ident.name));
  return std::move(*d);
}

// Unknown names yield none without a warning; defaults_section turns that into an error.
std::optional<Mdl_ast::annotation_graphical_default> annotation_graphical_default(const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  if (name == "HorizontalAlignment") return Mdl_ast::Horizontal_alignment{horizontal_alignment(b.bound_value)};
  if (name == "UseDisplayTextAsClickCallback") return Mdl_ast::Text_as_click_cb{mdl_bool(b.bound_value)};
  if (name == "VerticalAlignment") return Mdl_ast::Vertical_alignment{vertical_alignment(b.bound_value)};
  std::optional<Mdl_ast::font_and_color> fc = font_and_color(b);
  if (!fc) return std::nullopt;
  return Mdl_ast::Font_and_color<Mdl_ast::font_and_color>{std::move(*fc)};
}

std::optional<Mdl_ast::line_graphical_default> line_graphical_default(const X::explicit_binding& b) {
  // Only ZOrder and the font items are line defaults; colour names such as BackgroundColor give
  // none here.
  if (b.bound_ident.name == "ZOrder") return Mdl_ast::Line_zorder_item{unclassified_text_to_parse(b.bound_value)};
  std::optional<Mdl_ast::font_item> item = font_item(b);
  if (!item) return std::nullopt;
  return Mdl_ast::Line_font_item{std::move(*item)};
}

Mdl_ast::block_parameter_defaults block_parameter_default(const X::explicit_block_parameter_default& d) {
  // The type is passed on as is; the bindings are converted with the same true flag as the mask
  // sections.
  return {d.explicit_block_parameter_default_type, B::bindings(true, d.explicit_block_parameter_default_bindings)};
}

Mdl_ast::block_graphical_defaults block_defaults(const X::explicit_block_defaults& bs) {
  Mdl_ast::block_graphical_defaults result;
  // Every binding must be a known graphical default, and the output keeps the input order.
  for (const auto& b : bs) result.push_back(block_graphical_default(b));
  return result;
}

Mdl_ast::block_parameter_defaults_list block_parameter_defaults(const X::explicit_block_parameter_defaults& ds) {
  Mdl_ast::block_parameter_defaults_list result;
  for (const auto& d : ds) result.push_back(block_parameter_default(d));
  return result;
}

namespace {

// Every binding of an annotation or line defaults section must be one of its graphical items.
template <class F>
auto defaults_section(const X::explicit_bindings& bs, F convert, const char* section) {
  // The element type is the value_type of the optional that convert returns.
  std::vector<typename std::invoke_result_t<F, const X::explicit_binding&>::value_type> result;
  for (const auto& b : bs) {
    auto d = convert(b);
    // The first unrecognized binding stops the whole section.
    if (!d) error(Format::sprintf("unrecognized binding %S for %s", b.bound_ident.name, std::string(section)));
    result.push_back(std::move(*d));
  }
  return result;
}

}  // namespace

Mdl_ast::annotation_graphical_defaults annotation_defaults(const X::explicit_annotation_defaults& bs) {
  return defaults_section(bs, annotation_graphical_default, "annotation_default");
}

Mdl_ast::line_graphical_defaults line_defaults(const X::explicit_line_defaults& bs) {
  return defaults_section(bs, line_graphical_default, "line_default");
}

// Mask bindings are passed to B::bindings with the same flag as block parameter defaults.
Mdl_ast::mask_graphical_defaults mask_defaults(const X::explicit_mask_defaults& bs) { return B::bindings(true, bs); }

Mdl_ast::mask_parameter_defaults mask_parameter_defaults(const X::explicit_mask_parameter_defaults& bs) {
  return B::bindings(true, bs);
}

std::optional<Mdl_ast::model_workspace_data> model_workspace_item(const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  if (name == "WSDataSource") return Mdl_ast::Workspace_data_source_type{workspace_data_source_type(b.bound_value)};
  // The code text is wrapped as an Mdl_ast::String; a Char-classified value is accepted through
  // text.
  if (name == "WSMATLABCode") return Mdl_ast::Workspace_data_mcode{Mdl_ast::String{text(b.bound_value)}};
  if (name == "WSSourceFileName") return Mdl_ast::Workspace_data_source_file_name{text(b.bound_value)};
  // text_of shows the value of whatever class; the unknown item is then dropped by list_map_opt in
  // model_workspace.
  not_yet_warning(Format::sprintf("model_workspace_item: %S %S", name, text_of(b.bound_value)));
  return std::nullopt;
}

Mdl_ast::model_workspace model_workspace(const X::explicit_model_workspace& w) {
  // An absent workspace stays absent (std::nullopt) rather than becoming an empty list.
  if (!w) return std::nullopt;
  // Unknown items vanish from the result after their warning, and the remaining items keep their
  // order.
  return list_map_opt(model_workspace_item, *w);
}

Mdl_ast::model_configuration_parameter configuration_binding(const X::explicit_binding& b) {
  // Every configuration value becomes a String from unclassified text; a classified value is an
  // error.
  const Mdl_ast::simple_value value = Mdl_ast::String{unclassified_text_to_parse(b.bound_value)};
  // The printer is built only when debugging is on, and it goes through Configuration::fdebug
  // rather than this module's fdebug.
  if (Configuration::get_debug())
    Configuration::fdebug([&](Format::formatter& f) {
      Format::fprintf(f, "configuration_binding: ident %s is bound to %a", b.bound_ident.name,
                      Mdl_ast_print::print_simple_value, value);
    });
  return Mdl_ast::Configuration_binding{Mdl_ast::simple_binding{b.bound_ident, value}};
}

}  // namespace quillon::Xml_explicit_ast_to_mdl_ast
