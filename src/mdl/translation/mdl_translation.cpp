// Mdl_translation: the model-text services of the target printers.
#include "mdl/translation/mdl_translation.hpp"

#include "basics/wstring.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "matlab/translating/m_to_host.hpp"
#include "mdl/dast/mdl_basics_deep_ast_print.hpp"

namespace quillon::Mdl_translation {

bool bool_of_evaluation_mode(DB::deep_mask_parameter_evaluation e) {
  return e == DB::deep_mask_parameter_evaluation::Eval;
}
bool bool_of_visible_mode_opt(const std::optional<DB::deep_mask_parameter_visible>& v) {
  return !v || *v == DB::deep_mask_parameter_visible::Visible;
}
bool bool_of_enable_mode_opt(const std::optional<DB::deep_mask_parameter_enable>& e) {
  return !e || *e == DB::deep_mask_parameter_enable::Enable;
}

std::string target_string_of_parameter_style(const DB::deep_mask_parameter_style& s) {
  static constexpr const char* names[] = {"edit", "checkbox", "min", "max", "promote", "popup", "unidt"};
  static_assert(std::variant_size_v<DB::deep_mask_parameter_style> == std::size(names));
  return names[s.index()];
}

Ast_types::mdl_text transcode_text(const Ast_types::mdl_text& t) {
  const auto from = Configuration::get_source_encoding();
  const auto to = Configuration::get_target_encoding();
  if (from == to) return t;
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

void print_text_as_raw_string_token(Format::formatter& f, const Ast_types::mdl_text& t) {
  Format::fprintf(f, "%s", M_to_host::quote_text(M_to_host::quoted_text{t.text}).text);
}

void print_text_as_encoded_string_token(Format::formatter& f, const Ast_types::mdl_text& t) {
  if (Configuration::get_ignore_encoding())
    print_text_as_raw_string_token(f, t);
  else
    print_text_as_raw_string_token(f, transcode_text(t));
}

void print_popup_item(Format::formatter& f, const DB::mask_parameter_popup_item& item) {
  if (const auto* text = std::get_if<DB::Item_text>(&item))
    print_text_as_encoded_string_token(f, text->text);
  else
    print_text_as_raw_string_token(f, Ast_types::Mdl_text{std::to_string(std::get<DB::Item_int>(item).value)});
}

void print_pp_items(Format::formatter& f, const DB::mask_parameter_popup_items& items) {
  bool first = true;
  for (const auto& item : items) {
    if (!first) Format::fprintf(f, ", ");
    first = false;
    print_popup_item(f, item);
  }
}

void print_parameter_style_items(Format::formatter& f, const DB::deep_mask_parameter_style& s) {
  if (const auto* unidt = std::get_if<DB::Deep_mask_parameter_unidt>(&s)) {
    print_text_as_encoded_string_token(f, unidt->argument);
  } else if (const auto* popup = std::get_if<DB::Deep_mask_parameter_popup>(&s)) {
    Say::fdebug([&](Format::formatter& ppf) {
      Format::fprintf(ppf, "print_parameter_style_items: printing popup_items: %a",
                      Mdl_basics_deep_ast_print::print_mask_parameter_popup_items, popup->items);
    });
    print_pp_items(f, popup->items);
  }
}

}  // namespace quillon::Mdl_translation
