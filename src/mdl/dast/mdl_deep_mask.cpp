// Mdl_deep_mask: the pieces both front ends share (texts, styles, modes, script references, assembly)
// and the block-parameter front end.
#include "mdl/dast/mdl_deep_mask.hpp"

#include <algorithm>
#include <variant>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/lib_strings.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_basics_deep_ast_print.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"

namespace quillon::Mdl_deep_mask {

namespace {

const std::string& text_of(const Ast_types::mdl_text& t) { return Ast_types::string_of_mdl_text(t); }

Ast_types::mdl_text text(const std::string& s) { return Ast_types::mdl_text_of_string(s); }

loop_mask_parameter new_loop_mask_parameter(std::int64_t rank, quillon::Ident::ident ident,
                                            const std::string& prompt,
                                            std::optional<B::deep_mask_parameter_evaluation> evaluation) {
  // Only the rank, identifier, prompt and evaluation are set; every other optional slot starts
  // empty and is filled by the get_mask_items_* passes, and
  // mask_parameters_of_loop_mask_parameters later refuses a parameter still lacking its style or
  // value.
  return loop_mask_parameter{rank, std::move(ident), std::nullopt, text(prompt), std::nullopt, evaluation,
                             std::nullopt, std::nullopt};
}

}  // namespace

// The module prefix comes inside deep_error's framing, so message "x" reads "Deep phase: in
// Simulink file F, Mdl_deep_mask, x".
void fatal_error(const std::string& message) { Mdl_deep_basics::deep_error(Format::sprintf("Mdl_deep_mask, %s", message)); }

// The name is wrapped as it stands, with no check that it is a valid identifier.
quillon::Ident::ident unchecked_mask_variable_ident(const std::string& name) { return quillon::Ident::ident{name}; }

// Rank 3 gives "m_a_s_k_3"; this name stands in for any parameter whose variable is not given.
quillon::Ident::ident placeholder_ident(std::int64_t rank) {
  return quillon::Ident::ident{Format::sprintf("m_a_s_k_%d", rank)};
}

// ---- Texts ---------------------------------------------------------------------------------------

std::vector<std::string> split_string_at_pipe(std::string_view text) {
  // There is one piece per bar plus one: "" gives [""], "a||b" gives ["a", "", "b"], and a
  // trailing bar adds a trailing empty piece.
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, bar - start));
    start = bar + 1;
  }
}

// Consumes one balanced group, its outer parentheses included, and leaves the rest of the buffer
// unread: "(a(b)c)d" returns "(a(b)c)" with "d" left. Quotes are not recognised, so a parenthesis
// inside a quoted string still changes the depth.
std::string read_well_parenthesed_expression(Scan::buffer& b) {
  const auto fail = [&b](const char* what) {
    const std::string message = Format::sprintf("read_well_parenthesed_expression: can not find %s", what);
    // Running out of input raises End_of_input and any other failure raises Mismatch;
    // deep_mask_parameter_style_of_string reports these two differently.
    if (b.at_end()) throw Scan::End_of_input(message);
    throw Scan::Mismatch(message);
  };
  if (b.at_end() || b.peek("") != '(') fail("an openning parenthesis");
  std::string group;
  group.reserve(64);
  group += b.next("");
  // The group state as a loop: a nested "(" raises the depth, a ")" lowers it.
  std::size_t depth = 1;
  // Each pass copies a run of non-parenthesis characters, then takes one parenthesis and adjusts
  // the depth; the loop ends when the closing parenthesis matching the first one is read.
  while (depth > 0) {
    if (b.at_end()) fail("a closing parenthesis");
    while (!b.at_end() && b.peek("") != '(' && b.peek("") != ')') group += b.next("");
    if (b.at_end()) fail("a closing parenthesis");
    const char c = b.next("");
    group += c;
    depth = c == '(' ? depth + 1 : depth - 1;
  }
  return group;
}

std::string remove_surrounding_parentheses(std::string_view group) {
  // This drops the first and last characters, so "(a|b)" gives "a|b"; the group needs at least two
  // characters, which a group from read_well_parenthesed_expression always has.
  return std::string(group.substr(1, group.size() - 2));
}

std::string combine_comma_separated_strings(const std::vector<std::string>& texts) {
  // For an empty list, the text is empty rather than a lone pair of quotes.
  if (texts.empty()) return "";
  using rest_t = std::vector<std::string>;
  const rest_t rest(texts.begin() + 1, texts.end());
  const auto print_rest = [](Format::formatter& ppf, const rest_t& more) {
    for (const std::string& t : more) Format::fprintf(ppf, ",@ ``%s''", t);
  };
  // The first text is printed bare and each later one after ",@ ", so ["x", "y"] gives
  // "``x'',``y''" with a break hint after the comma.
  return Format::asprintf("``%s''%a", texts.front(), print_rest, rest);
}

// ---- Pop-up choices --------------------------------------------------------------------------------

std::optional<std::int64_t> popup_item_int(std::string_view choice) {
  // The integer reader's own form, less the "+" it also takes; a literal beyond its range stays a text.
  if (choice.starts_with('+')) return std::nullopt;
  // A text int_of_string refuses, such as "Auto", becomes nullopt and stays a text item; "3" gives
  // 3 and "+3" stays text.
  try {
    return int_of_string(choice);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

B::mask_parameter_popup_items mask_parameter_popup_items(const std::vector<std::string>& choices) {
  // Choices are logged before and after conversion, and the items keep the choice order.
  Say::fdebug([&](Format::formatter& ppf) {
    const auto print_texts = [](Format::formatter& f, const std::vector<std::string>& l) { Og_printer::print(f, l); };
    Format::fprintf(ppf, "mask_parameter_popup_items <- %a", print_texts, choices);
  });
  B::mask_parameter_popup_items items;
  items.reserve(choices.size());
  for (const std::string& choice : choices) {
    if (const std::optional<std::int64_t> n = popup_item_int(choice))
      items.emplace_back(B::Item_int{*n});
    else
      items.emplace_back(B::Item_text{text(choice)});
  }
  Say::fdebug([&](Format::formatter& ppf) {
    // Each choice printed as a field is, so each opens with a blank of its own.
    const auto print_items = [](Format::formatter& f, const B::mask_parameter_popup_items& l) {
      const auto item = [](Og_printer::context, Format::formatter& ff, const B::mask_parameter_popup_item& x) {
        Mdl_basics_deep_ast_print::printer_mask_parameter_popup_item(Og_printer::context::Context_field, ff, x);
      };
      Og_printer::printer_List(item, Og_printer::context::Context_plain, f, l);
    };
    Format::fprintf(ppf, "mask_parameter_popup_items -> %a", print_items, items);
  });
  return items;
}

// ---- Styles ----------------------------------------------------------------------------------------

B::deep_mask_parameter_style deep_mask_parameter_style_of_string(const std::string& style) {
  // The bare keywords are matched exactly first; bare "popup" gives an empty choice list and bare
  // "unidt" an empty text.
  if (style == "checkbox") return B::Deep_mask_parameter_checkbox{};
  if (style == "edit") return B::Deep_mask_parameter_edit{};
  if (style == "max") return B::Deep_mask_parameter_max{};
  if (style == "min") return B::Deep_mask_parameter_min{};
  if (style == "popup") return B::Deep_mask_parameter_popup{{}};
  if (style == "promote") return B::Deep_mask_parameter_promote{};
  if (style == "unidt") return B::Deep_mask_parameter_unidt{text("")};
  // Other styles must be "popup" or "unidt" followed by one parenthesised group, and "%!" demands
  // that nothing follows it. For example, "popup(1|Two)" gives the group "(1|Two)", then the
  // choices "1|Two", then [Item_int 1, Item_text "Two"].
  Scan::buffer b(style);
  std::string group;
  const Scan::reader group_reader{read_well_parenthesed_expression, group};
  try {
    Scan::bscanf(b, "popup %r %!", group_reader);
    const std::string choices = remove_surrounding_parentheses(group);
    Say::fdebug([&](Format::formatter& ppf) {
      Format::fprintf(ppf, "deep_mask_parameter_style_of_string: choices %S", choices);
    });
    return B::Deep_mask_parameter_popup{mask_parameter_popup_items(split_string_at_pipe(choices))};
  } catch (const Scan::Error&) {
    // The unidt form reads on from where the pop-up attempt stopped.
  }
  try {
    // Unlike the pop-up form, the unidt group is kept with its parentheses, so "unidt(x)" yields
    // the text "(x)".
    Scan::bscanf(b, "unidt %r %!", group_reader);
    return B::Deep_mask_parameter_unidt{text(group)};
  } catch (const Scan::End_of_input&) {
    fatal_error(Format::sprintf("deep_mask_parameter_style_of_string, while scanning mask style ``%s'', encountered EOF",
                                style));
  } catch (const Scan::Mismatch& e) {
    fatal_error(Format::sprintf("deep_mask_parameter_style_of_string, while scanning mask style ``%s'', encountered %s",
                                style, e.message()));
  }
}

// ---- Modes -------------------------------------------------------------------------------------------

B::deep_mask_parameter_enable deep_mask_parameter_enable_of_string(const std::string& mode) {
  // Only "on" and "off" are accepted; any other text, the empty one included, is a fatal error.
  if (mode == "on") return B::deep_mask_parameter_enable::Enable;
  if (mode == "off") return B::deep_mask_parameter_enable::Disable;
  fatal_error(Format::sprintf("invalid enable mode specification ``%s''", mode));
}

B::deep_mask_parameter_visible deep_mask_parameter_visible_of_string(const std::string& mode) {
  if (mode == "on") return B::deep_mask_parameter_visible::Visible;
  if (mode == "off") return B::deep_mask_parameter_visible::Hidden;
  fatal_error(Format::sprintf("invalid visibility specification ``%s''", mode));
}

// ---- Script references ---------------------------------------------------------------------------------

B::deep_source_code substitute_variables_in_script(const loop_mask_parameters& parameters,
                                                   const Ast_types::mdl_shallow_code& script) {
  // Each "@n" or "&n" whose first digit is 1 to 9 is replaced by the name of the n-th parameter.
  // With parameters a (rank 1) and b (rank 2), "x=@2+&1" becomes "x=b+a". "@0" or a lone "@" is
  // copied unchanged.
  const std::string& source = Ast_types::string_of_mdl_shallow_code(script);
  Say::debug(Format::sprintf("Substituting in script |%s|", source));
  // A copy is sorted by rank, so the list position stands for the rank; n-1 indexing gives the
  // right parameter when the ranks run 1..count, as get_loop_mask_parameters builds them.
  loop_mask_parameters by_rank = parameters;
  std::stable_sort(by_rank.begin(), by_rank.end(), [](const loop_mask_parameter& a, const loop_mask_parameter& b) {
    return a.loop_mask_parameter_rank < b.loop_mask_parameter_rank;
  });
  std::string out;
  out.reserve(source.size());
  std::size_t i = 0;
  while (i < source.size()) {
    const char c = source[i];
    const bool reference = (c == '@' || c == '&') && i + 1 < source.size() && source[i + 1] >= '1' && source[i + 1] <= '9';
    if (!reference) {
      out += c;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < source.size() && ((source[end] >= '0' && source[end] <= '9') || source[end] == '_')) ++end;
    std::int64_t n = 0;
    try {
      n = int_of_string(std::string_view(source).substr(i + 1, end - i - 1));
    } catch (const Failure& e) {
      fatal_error(Format::sprintf("get_mask_and_context, while scanning ``%s'', encountered error %s", source,
                                  e.message()));
    }
    const auto count = static_cast<std::int64_t>(by_rank.size());
    // Because the first digit is 1 to 9, n is at least 1 and only the upper bound needs checking.
    if (n > count)
      fatal_error(Format::sprintf(
          "substitute_variables_in_script, while scanning ``%s'', parameter %d is referenced but the mask has %d parameters",
          source, n, count));
    const std::string& name = by_rank[static_cast<std::size_t>(n - 1)].loop_mask_parameter_ident.name;
    Say::debug(Format::sprintf("Substituting variable %d by |%s|", n, name));
    out += name;
    i = end;
  }
  return B::Deep_source_code{text(out)};
}

// ---- Assembly ------------------------------------------------------------------------------------------

std::vector<std::pair<std::int64_t, B::deep_mask_parameter>> mask_parameters_of_loop_mask_parameters(
    const loop_mask_parameters& parameters) {
  // The style and value are required and checked per parameter in list order, so the first
  // parameter missing one stops the whole mask; evaluation, enable and visible may stay absent.
  std::vector<std::pair<std::int64_t, B::deep_mask_parameter>> result;
  result.reserve(parameters.size());
  for (const loop_mask_parameter& p : parameters) {
    if (!p.loop_mask_parameter_style) fatal_error("no style for mask parameter");
    if (!p.loop_mask_parameter_value) fatal_error("no value for mask parameter");
    result.emplace_back(p.loop_mask_parameter_rank,
                        B::deep_mask_parameter{p.loop_mask_parameter_ident, *p.loop_mask_parameter_style,
                                               p.loop_mask_parameter_prompt, *p.loop_mask_parameter_value,
                                               p.loop_mask_parameter_evaluation, p.loop_mask_parameter_enable,
                                               p.loop_mask_parameter_visible});
  }
  return result;
}

// Only the initialisation script gets substitution; the display goes through unchanged. The ranks
// paired by mask_parameters_of_loop_mask_parameters are dropped, and the parameters keep their
// input order.
B::deep_mask deep_mask_of_shallow_mask(const shallow_mask& mask) {
  std::optional<B::deep_source_code> initialisation;
  if (mask.shallow_mask_initialisation)
    initialisation = substitute_variables_in_script(mask.shallow_mask_parameters, *mask.shallow_mask_initialisation);
  B::deep_mask_parameters parameters;
  for (auto& [rank, parameter] : mask_parameters_of_loop_mask_parameters(mask.shallow_mask_parameters))
    parameters.push_back(std::move(parameter));
  return B::deep_mask{mask.shallow_mask_type,   mask.shallow_mask_description, std::move(initialisation),
                      mask.shallow_mask_display, std::move(parameters),        mask.shallow_mask_bindings};
}

// ---- Block-parameter form: classification ----------------------------------------------------------------

namespace {

template <class T>
void set_once(std::optional<T>& slot, const T& value, const char* what) {
  // A second item for the same single-valued field is fatal, for example "Multiple definition of
  // mask type".
  if (slot) fatal_error(Format::sprintf("Multiple definition of %s", what));
  slot = value;
}

// Each binding is named after its item kind, and repeated items of these kinds are all kept in
// item order.
B::deep_binding mask_binding(const char* name, B::deep_value value) {
  return B::deep_binding{quillon::Ident::ident{name}, std::move(value)};
}

B::deep_value deep_string(const Ast_types::mdl_text& t) { return B::Deep_string{text_of(t)}; }
B::deep_value deep_bool(const Ast_types::mdl_bool& b) { return B::Deep_bool{Ast_types::bool_of_mdl_bool(b)}; }
B::deep_value deep_ident(const quillon::Ident::ident& i) { return B::Deep_ident{i}; }

}  // namespace

// Single-valued items go into their slots through set_once, and the remaining kinds are appended
// to the bindings. The static_assert makes a new mask item kind a compile error until it is
// classified here.
classified_mask_items classify_mask_items(const std::vector<Mdl_ast::block_mask_item>& items) {
  classified_mask_items mask;
  mask_parameter_texts& texts = mask.shallow_mask_parameters;
  B::deep_bindings& bindings = mask.shallow_mask_bindings;
  for (const Mdl_ast::block_mask_item& item : items) {
    std::visit(
        [&](const auto& i) {
          using I = std::decay_t<decltype(i)>;
          using namespace Mdl_ast;
          if constexpr (std::is_same_v<I, Mask_type>) set_once(mask.shallow_mask_type, i.value, "mask type");
          else if constexpr (std::is_same_v<I, Mask_description>) set_once(mask.shallow_mask_description, i.value, "mask description");
          else if constexpr (std::is_same_v<I, Mask_initialization>) set_once(mask.shallow_mask_initialisation, i.value, "mask initialisation");
          else if constexpr (std::is_same_v<I, Mask_display>) set_once(mask.shallow_mask_display, i.value, "mask display");
          else if constexpr (std::is_same_v<I, Mask_prompt_string>) set_once(texts.mask_prompts, i.value, "mask parameters prompts");
          else if constexpr (std::is_same_v<I, Mask_variables>) set_once(texts.mask_variables, i.value, "mask parameters variables");
          else if constexpr (std::is_same_v<I, Mask_enable_string>) set_once(texts.mask_enables, i.value, "mask parameters enable modes");
          else if constexpr (std::is_same_v<I, Mask_visibility_string>) set_once(texts.mask_visibles, i.value, "mask parameters visibility modes");
          else if constexpr (std::is_same_v<I, Mask_value_string>) set_once(texts.mask_values, i.value, "mask parameters values string");
          else if constexpr (std::is_same_v<I, Mask_style_string>) set_once(texts.mask_styles, i.value, "mask parameters styles string");
          else if constexpr (std::is_same_v<I, Mask_callback_string>) bindings.push_back(mask_binding("Mask_callback_string", deep_string(i.value.text)));
          else if constexpr (std::is_same_v<I, Mask_capabilities>) bindings.push_back(mask_binding("Mask_capabilities", B::Deep_expression{i.value.text}));
          else if constexpr (std::is_same_v<I, Mask_display_string>) bindings.push_back(mask_binding("Mask_display_string", deep_string(i.value)));
          else if constexpr (std::is_same_v<I, Mask_help>) bindings.push_back(mask_binding("Mask_help", deep_string(i.value)));
          else if constexpr (std::is_same_v<I, Mask_hide_contents>) bindings.push_back(mask_binding("Mask_hide_contents", deep_bool(i.value)));
          else if constexpr (std::is_same_v<I, Mask_icon_frame>) bindings.push_back(mask_binding("Mask_icon_frame", deep_bool(i.value)));
          else if constexpr (std::is_same_v<I, Mask_icon_opaque>) bindings.push_back(mask_binding("Mask_icon_opaque", deep_bool(i.value)));
          else if constexpr (std::is_same_v<I, Mask_icon_rotate>) bindings.push_back(mask_binding("Mask_icon_rotate", deep_ident(i.value)));
          else if constexpr (std::is_same_v<I, Mask_icon_units>) bindings.push_back(mask_binding("Mask_icon_units", deep_ident(i.value)));
          else if constexpr (std::is_same_v<I, Mask_port_rotate>) bindings.push_back(mask_binding("Mask_port_rotate", deep_ident(i.value)));
          else if constexpr (std::is_same_v<I, Mask_run_init_for_icon_redraw>) bindings.push_back(mask_binding("Mask_run_init_for_icon_redraw", deep_bool(i.value)));
          else if constexpr (std::is_same_v<I, Mask_self_modifiable>) bindings.push_back(mask_binding("Mask_self_modifiable", deep_bool(i.value)));
          else if constexpr (std::is_same_v<I, Mask_tab_name_string>) bindings.push_back(mask_binding("Mask_tab_name_string", deep_string(i.value)));
          else if constexpr (std::is_same_v<I, Mask_tooltip_string>) bindings.push_back(mask_binding("Mask_tooltip_string", deep_string(i.value.text)));
          else if constexpr (std::is_same_v<I, Mask_tunable_value_string>) bindings.push_back(mask_binding("Mask_tunable_value_string", deep_string(i.value.text)));
          else if constexpr (std::is_same_v<I, Mask_var_alias_string>) bindings.push_back(mask_binding("Mask_var_alias_string", deep_string(i.value)));
          else static_assert(sizeof(I) == 0, "every mask item kind is classified");
        },
        item);
  }
  return mask;
}

// ---- Block-parameter form: parameters -------------------------------------------------------------------

namespace {

std::vector<std::string> identifiers_of(const loop_mask_parameters& parameters) {
  std::vector<std::string> names;
  names.reserve(parameters.size());
  for (const loop_mask_parameter& p : parameters) names.push_back(p.loop_mask_parameter_ident.name);
  return names;
}

// Gives the n-th entry to parameter n; the count is checked before any entry is read.
template <class Fill>
loop_mask_parameters fill_entries(const std::vector<std::string>& entries, const loop_mask_parameters& parameters,
                                  const std::function<void()>& count_error, Fill fill) {
  // Checking the count first keeps entries[n] in range; filling works on a copy, so the caller's
  // list is untouched.
  if (entries.size() != parameters.size()) count_error();
  loop_mask_parameters filled = parameters;
  for (std::size_t n = 0; n < filled.size(); ++n) fill(filled[n], entries[n]);
  return filled;
}

// This lists both sides, such as "get_mask_items_values, there are 3 mask parameter values (``a'',
// ``b'', ``c''), for the following 2 mask parameters: ``p'', ``q''."
[[noreturn]] void count_message(const char* operation, const char* what, const std::vector<std::string>& entries,
                                const loop_mask_parameters& parameters) {
  const std::string listed_entries = combine_comma_separated_strings(entries);
  const std::string listed_parameters = combine_comma_separated_strings(identifiers_of(parameters));
  fatal_error(Format::asprintf("%s, there are %d mask parameter %s (%s), for the following %d mask parameters:@ %s.",
                               operation, static_cast<std::int64_t>(entries.size()), what, listed_entries,
                               static_cast<std::int64_t>(parameters.size()), listed_parameters));
}

}  // namespace

loop_mask_parameters get_mask_items_values(const std::string& values, const loop_mask_parameters& parameters) {
  // Values are split at "|", and styles, enables and visibles at commas. An empty values text
  // still gives one entry, just as an empty prompt text gives one parameter.
  const std::vector<std::string> entries = split_string_at_pipe(values);
  return fill_entries(
      entries, parameters, [&] { count_message("get_mask_items_values", "values", entries, parameters); },
      [](loop_mask_parameter& p, const std::string& e) { p.loop_mask_parameter_value = B::Deep_mask_parameter_value{text(e)}; });
}

loop_mask_parameters get_mask_items_styles(const std::string& styles, const loop_mask_parameters& parameters) {
  const std::vector<std::string> entries = Lib_strings::split_string_at_comma(styles);
  return fill_entries(
      entries, parameters, [&] { count_message("get_mask_items_styles", "styles", entries, parameters); },
      [](loop_mask_parameter& p, const std::string& e) {
        p.loop_mask_parameter_style = deep_mask_parameter_style_of_string(e);
      });
}

loop_mask_parameters get_mask_items_enables(const std::string& enables, const loop_mask_parameters& parameters) {
  // A count mismatch in enables or visibles gives a fixed message without listing the entries.
  return fill_entries(
      Lib_strings::split_string_at_comma(enables), parameters,
      [] { fatal_error("get_mask_items_enables, enable modes are not on par with mask parameters"); },
      [](loop_mask_parameter& p, const std::string& e) {
        p.loop_mask_parameter_enable = deep_mask_parameter_enable_of_string(e);
      });
}

loop_mask_parameters get_mask_items_visibles(const std::string& visibles, const loop_mask_parameters& parameters) {
  return fill_entries(
      Lib_strings::split_string_at_comma(visibles), parameters,
      [] { fatal_error("get_mask_items_visibles, visibility modes are not on par with mask parameters"); },
      [](loop_mask_parameter& p, const std::string& e) {
        p.loop_mask_parameter_visible = deep_mask_parameter_visible_of_string(e);
      });
}

// Each entry is a name, a marker character ('@' for Eval, '&' for Quote) and a number, with an
// optional ';' after it; entries are read one per prompt. Prompts left over after the text runs
// out get placeholders, and entries beyond the prompt count are never read.
loop_mask_parameters get_mask_variables(const std::string& variables, const std::vector<std::string>& prompts) {
  Say::fdebug([&](Format::formatter& ppf) { Format::fprintf(ppf, "mdl_deep_mask: mask_variables is %S", variables); });
  const auto fail = [&variables](const std::string& what) {
    fatal_error(Format::sprintf("get_mask_variables, while scanning ``%s'', %s", variables, what));
  };
  loop_mask_parameters parameters;
  parameters.reserve(prompts.size());
  Scan::buffer b(variables);
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    const auto n = static_cast<std::int64_t>(i + 1);
    const loop_mask_parameter placeholder =
        new_loop_mask_parameter(n, placeholder_ident(n), prompts[i], std::nullopt);
    if (b.at_end()) {
      parameters.push_back(placeholder);
      continue;
    }
    std::string name;
    char marker = '\0';
    std::int64_t k = 0;
    std::string separator;
    try {
      Scan::bscanf(b, "%s@=%c%d%[;]", name, marker, k, separator);
    } catch (const Scan::End_of_input&) {
      fail("encountered EOF");
    } catch (const Scan::Mismatch& e) {
      fail("encountered " + e.message());
    }
    // Without a ';', another entry cannot follow, so only the last entry may omit it.
    if (separator.empty() && !b.at_end()) fail("missing ';' separator");
    // A negative number is refused with the natural reader's own message.
    if (k < 0) fail("encountered Unatural.of_int: negative argument");
    std::optional<B::deep_mask_parameter_evaluation> evaluation;
    if (marker == '@') evaluation = B::deep_mask_parameter_evaluation::Eval;
    else if (marker == '&') evaluation = B::deep_mask_parameter_evaluation::Quote;
    else fail(Format::sprintf("encountered %C char separator", marker));
    // An entry numbered for another parameter names none: it is dropped.
    if (k == n)
      parameters.push_back(new_loop_mask_parameter(n, unchecked_mask_variable_ident(name), prompts[i], evaluation));
    else
      parameters.push_back(placeholder);
  }
  return parameters;
}

loop_mask_parameters get_loop_mask_parameters(const mask_parameter_texts& texts) {
  const auto& [prompts, variables, enables, visibles, values, styles] = texts;
  // Prompts, values and styles come all or none: with all three absent the mask has no parameters,
  // and with only some present the fatal message quotes the ones that are present.
  if (!prompts && !values && !styles) return {};
  if (!prompts || !values || !styles) {
    const std::string prompt_part =
        prompts ? Format::sprintf(" mask prompt string is ``%s''", text_of(prompts->text)) : std::string();
    const std::string value_part =
        values ? Format::sprintf(" mask value string is ``%s''", text_of(values->text)) : std::string();
    const std::string style_part =
        styles ? Format::sprintf(" mask style string is ``%s''", text_of(styles->text)) : std::string();
    fatal_error(Format::sprintf("missing string values in mask:%s%s%s", prompt_part, value_part, style_part));
  }
  // The prompt count fixes the parameter count. Variables then give names and evaluations, values
  // and styles must match the count exactly, and enables and visibles are applied only when
  // present.
  const std::vector<std::string> prompt_list = split_string_at_pipe(text_of(prompts->text));
  loop_mask_parameters parameters;
  if (variables) {
    parameters = get_mask_variables(text_of(variables->text), prompt_list);
  } else {
    for (std::size_t n = 0; n < prompt_list.size(); ++n) {
      const auto rank = static_cast<std::int64_t>(n + 1);
      parameters.push_back(
          new_loop_mask_parameter(rank, placeholder_ident(rank), prompt_list[n], std::nullopt));
    }
  }
  parameters = get_mask_items_values(text_of(values->text), parameters);
  parameters = get_mask_items_styles(text_of(styles->text), parameters);
  if (enables) parameters = get_mask_items_enables(text_of(enables->text), parameters);
  if (visibles) parameters = get_mask_items_visibles(text_of(visibles->text), parameters);
  return parameters;
}

// This is the entry point of the block-parameter form: it classifies the items, builds the
// parameters, and wraps the display as source code without substitution, leaving substitution into
// the initialisation script to deep_mask_of_shallow_mask.
B::deep_mask deep_mask_of_mask_items(const std::vector<Mdl_ast::block_mask_item>& items) {
  const classified_mask_items classified = classify_mask_items(items);
  loop_mask_parameters parameters = get_loop_mask_parameters(classified.shallow_mask_parameters);
  std::optional<B::deep_source_code> display;
  if (classified.shallow_mask_display)
    display = B::Deep_source_code{Ast_types::mdl_text_of_mdl_code(*classified.shallow_mask_display)};
  return deep_mask_of_shallow_mask(shallow_mask{classified.shallow_mask_type, classified.shallow_mask_description,
                                                classified.shallow_mask_initialisation, std::move(display),
                                                std::move(parameters), classified.shallow_mask_bindings});
}

}  // namespace quillon::Mdl_deep_mask
