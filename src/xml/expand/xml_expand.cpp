// Entity expansion: the environment built from the internal subset in document order, then the
// root element with every reference replaced by text, adjacent texts merged as they are made.
#include "xml/expand/xml_expand.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string_view>
#include <utility>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "xml/parsing/xml_basics_ast_print.hpp"
#include "xml/parsing/xml_configuration.hpp"
#include "xml/parsing/xml_lexer_buffer.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_lexer_rules.hpp"
#include "xml/parsing/xml_parser_print.hpp"
#include "xml/parsing/xml_say.hpp"

namespace quillon::Xml_expand {

namespace A = Xml_ast;
namespace B = Xml_basics_ast;

void budget::spend(std::size_t bytes) {
  if (bytes > left_)
    fatal_error(Format::sprintf("entity references expand to more than %d bytes", static_cast<long long>(limit_)));
  left_ -= bytes;
}

void fatal_error(const std::string& message) { throw Failure(Format::sprintf("XML expand: %s", message)); }

void warning(const std::string& message) { Xml_say::warning(Format::sprintf("XML expand: %s", message)); }

void debug(const std::string& message) { Xml_say::debug("Xml_expand: " + message); }

namespace {
// The debug texts are made only when they print: expansion runs them at every reference.
bool debugging() { return Xml_configuration::get_debug(); }

void fdebug(const Xml_say::message_printer& printer) {
  Xml_say::fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "xml_expand: %a", [](Format::formatter& f, const Xml_say::message_printer& p) { p(f); },
                    printer);
  });
}

void spend(const env& e, std::size_t bytes) {
  if (e.spent != nullptr) e.spent->spend(bytes);
}

// The buffer of one top-level general entity reference: what follows `start` in `out`, the text
// the reference's expansion is joined to.
struct ref_buffer {
  std::string& out;
  std::size_t start;
};

// Plain lines past the box formatter, as the reader's warnings are.
void write_report(std::string_view lines) {
  std::fwrite(lines.data(), 1, lines.size(), stderr);
  std::fflush(stderr);
}

// The contents line of a failed append shows this much at most: a refusal of the budget comes
// with a buffer of up to its whole size.
constexpr std::size_t shown_contents = 4096;

// The three lines of a failed append, then the buffer's contents, to standard error, or kept
// for the reader that raises the failure later.
void report_failed_append(const env& e, const ref_buffer& b, std::string_view text, const std::exception& failure) {
  const std::string_view contents = std::string_view(b.out).substr(b.start);
  std::string lines =
      Format::sprintf("trying to add string %S to buffer of entity ref failed: %s\n", text, std::string_view(failure.what()));
  lines += Format::sprintf("current buffer length: %d\n", contents.size());
  lines += Format::sprintf("current buffer content\n");
  lines += contents.substr(0, shown_contents);
  lines += '\n';
  if (contents.size() > shown_contents)
    lines += Format::sprintf("(%d more bytes left out)\n", contents.size() - shown_contents);
  if (e.held_report != nullptr) {
    *e.held_report = std::move(lines);
    return;
  }
  write_report(lines);
}

// `bytes` charged to the budget for adding the text `what` gives, which is made only when the
// budget refuses, for the report of a failed append.
template <class What>
void charge(const env& e, const ref_buffer& b, const What& what, std::size_t bytes) {
  try {
    spend(e, bytes);
  } catch (const Failure& failure) {
    report_failed_append(e, b, what(), failure);
    throw;
  }
}

// A reference to `name` written out, for the report of its refusal.
auto reference_text(const std::string& name) {
  return [&name] { return Format::sprintf("&%s;", name); };
}

// `text` charged, then appended; a buffer that cannot grow is reported as the budget's refusal is.
void append(const env& e, ref_buffer& b, std::string_view text) {
  charge(e, b, [text] { return text; }, text.size());
  try {
    b.out += text;
  } catch (const std::exception& failure) {
    report_failed_append(e, b, text, failure);
    throw;
  }
}

// The entity's text, or the failure of an unknown or external one, in `kind`'s wording.
const std::string& find(const std::map<std::string, entity>& m, const std::string& name, const char* kind) {
  const auto it = m.find(name);
  if (it == m.end()) fatal_error(Format::sprintf("unknown %s entity reference %S", kind, name));
  if (const auto* i = std::get_if<Internal_entity>(&it->second)) return i->text;
  const auto& x = std::get<External_entity>(it->second);
  if (!x.text) fatal_error(Format::sprintf("trying to retrieve entity replacement text for %s entity %S", kind, name));
  return *x.text;
}

void add(std::map<std::string, entity>& m, const std::string& name, entity value, const char* kind) {
  if (const auto* x = std::get_if<External_entity>(&value); x != nullptr && !x->text)
    warning(Format::sprintf("registering external %s entity %S without its replacement text", kind, name));
  m.insert_or_assign(B::to_xml_name(name), std::move(value));
}

void append_char_ref(const env& e, std::int32_t code, std::string& out) {
  if (code >= 0 && code < 128) {
    out += static_cast<char>(code);
    return;
  }
  if (!e.utf8) {
    if (code < 0 || code > 255) throw Failure(Format::sprintf("out of range character reference (%ld)", static_cast<long>(code)));
    out += static_cast<char>(code);
    return;
  }
  const auto c = static_cast<std::uint32_t>(code);
  if (code < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    throw Failure(Format::sprintf("out of range character reference (%ld)", static_cast<long>(code)));
  const auto byte = [&](std::uint32_t b) { out += static_cast<char>(b); };
  if (c < 0x800) {
    byte(0xC0 | (c >> 6));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
  }
  byte(0x80 | (c & 0x3F));
}

std::size_t saturated_add(std::size_t a, std::size_t b) { return a > SIZE_MAX - b ? SIZE_MAX : a + b; }

// What a character reference in a replacement text is priced at: its longest expansion (an
// out-of-range code fails in the expansion itself).
constexpr std::size_t char_ref_cost = 4;

const Xml_lexer_types::char_data_intercal* scanned(const std::string& name, const std::string& text,
                                                   Xml_parser::token& t) {
  Xml_lexer::lexbuf buf(text, "entity " + name);
  t = Xml_lexer::in_char_data_or_references(true, {}, buf);
  const auto* data = std::get_if<Xml_parser::CharDataIntercal>(&t);
  return data == nullptr ? nullptr : &data->value;
}

// The budget and the levels the expansion of `name` at `depth` would take, when it succeeds;
// none when it fails (the expansion itself then says how). Successes do not depend on where the
// entity is met, but for the depth: they are kept with the levels they open.
std::optional<std::pair<std::size_t, int>> cost_of(env& e, const std::string& name, int depth,
                                                   std::vector<std::string>& open) {
  if (const auto known = e.costs.find(name); known != e.costs.end())
    return depth + known->second.second <= max_reference_depth ? std::optional(known->second) : std::nullopt;
  const auto it = e.general_entities.find(name);
  if (depth > max_reference_depth || it == e.general_entities.end() ||
      !std::holds_alternative<Internal_entity>(it->second))
    return std::nullopt;
  for (const std::string& o : open)
    if (o == name) return std::nullopt;
  const std::string& text = std::get<Internal_entity>(it->second).text;
  std::pair<std::size_t, int> cost{text.size(), 1};
  if (text.find_first_of("&<]") != std::string::npos) {
    Xml_parser::token t;
    const Xml_lexer_types::char_data_intercal* data = nullptr;
    try {
      data = scanned(name, text, t);
    } catch (const Xml_lexer::Error&) {
    } catch (const Failure&) {
    }
    if (data == nullptr) return std::nullopt;
    cost.first = 0;
    bool fails = false;
    open.push_back(name);
    Intercal::iter([&](const std::string& piece) { cost.first = saturated_add(cost.first, piece.size()); },
                   [&](const B::reference& r) {
                     if (fails) return;
                     if (std::holds_alternative<B::Char_ref>(r)) {
                       cost.first = saturated_add(cost.first, char_ref_cost);
                       return;
                     }
                     const auto sub = cost_of(e, std::get<B::Entity_ref>(r).name, depth + 1, open);
                     if (!sub) {
                       fails = true;
                       return;
                     }
                     cost.first = saturated_add(cost.first, saturated_add(1, sub->first));
                     cost.second = std::max(cost.second, 1 + sub->second);
                   },
                   *data);
    open.pop_back();
    if (fails) return std::nullopt;
  }
  e.costs.emplace(name, cost);
  return cost;
}

// The code of a text that is only "&#" one to three digits ";", else -1.
int lone_char_ref(const std::string& text) {
  if (text.size() < 4 || text.size() > 6 || text[0] != '&' || text[1] != '#' || text.back() != ';') return -1;
  int code = 0;
  for (std::size_t i = 2; i + 1 < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    code = code * 10 + (text[i] - '0');
  }
  return code;
}

// A character reference's bytes appended.
void append_char_ref(const env& e, std::int32_t code, ref_buffer& b) {
  std::string bytes;
  append_char_ref(e, code, bytes);
  append(e, b, bytes);
}

// What the scan of an internal entity's text would give, without its debug line, when the text
// needs no scan: the text as one piece, or the bytes of a lone short decimal reference (the
// predefined amp and lt); false otherwise. `top`: a top-level reference, which the budget is
// first asked the text's price for, as cost_of prices it.
bool append_unscanned(env& e, const std::string& text, bool top, ref_buffer& b) {
  if (text.find_first_of("&<]") == std::string::npos) {
    append(e, b, text);
    return true;
  }
  if (const int code = lone_char_ref(text); code >= 0) {
    if (top && char_ref_cost > e.spent->left()) charge(e, b, [&text] { return text; }, char_ref_cost);
    append_char_ref(e, code, b);
    return true;
  }
  return false;
}

// Steps 1 to 3 of a general entity reference, appending to the reference's buffer.
void expand_general_into(env& e, const std::string& name, ref_buffer& b) {
  if (e.expanding.empty() && e.spent != nullptr && !debugging()) {
    // At the top level neither the recursion guard nor the depth cap can refuse: an internal
    // entity whose text needs no scan is appended at once, after one lookup.
    const auto it = e.general_entities.find(name);
    const auto* internal = it == e.general_entities.end() ? nullptr : std::get_if<Internal_entity>(&it->second);
    if (internal != nullptr && append_unscanned(e, internal->text, true, b)) return;
    std::vector<std::string> open;
    const auto cost = cost_of(e, name, 1, open);
    // Refused before it is expanded: what cannot be added is the whole reference.
    if (cost && cost->first > e.spent->left()) charge(e, b, reference_text(name), cost->first);
  }
  for (const std::string& open : e.expanding)
    if (open == name) fatal_error(Format::sprintf("recursive reference to general entity %S", name));
  if (static_cast<int>(e.expanding.size()) >= max_reference_depth)
    fatal_error(Format::sprintf("general entity references nested deeper than %d levels", max_reference_depth));
  const std::string& text = find_general_entity_ref(e, name);
  if (debugging()) debug(Format::sprintf("trying to lex %S to find nested entities", text));
  if (!debugging() && append_unscanned(e, text, false, b)) return;
  // Errors inside the text point into it, under the entity's name.
  Xml_parser::token t;
  const Xml_lexer_types::char_data_intercal* data = scanned(name, text, t);
  fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "expand_general_entity_ref: token: %a", Xml_parser_print::print_token, t);
  });
  if (data == nullptr) fatal_error("char data expected, but another kind of token read");
  e.expanding.push_back(name);
  Intercal::iter([&](const std::string& piece) { append(e, b, piece); },
                 [&](const B::reference& r) {
                   if (const auto* c = std::get_if<B::Char_ref>(&r)) {
                     append_char_ref(e, c->code, b);
                   } else {
                     const std::string& inner = std::get<B::Entity_ref>(r).name;
                     charge(e, b, reference_text(inner), 1);
                     expand_general_into(e, inner, b);
                   }
                 },
                 *data);
  e.expanding.pop_back();
}

// ---- Content ----

using content = Intercal::t<A::char_data, A::tag_child>;

// The text the sequence ends with, if it ends with one.
std::optional<A::char_data>& last_text(content& c) {
  return c.pairs_front_last.empty() ? c.leading : c.pairs_front_last.back().second;
}

// Joined with the text just before it when the sequence ends with text.
void add_char_data(content& c, std::string text) {
  std::optional<A::char_data>& slot = last_text(c);
  if (slot)
    slot->value += text;
  else
    slot = A::Char_data{std::move(text)};
}

// The reference's text joined with the text in `slot`, or put there when it holds none.
void expand_reference_into(env& e, const B::reference& r, std::optional<A::char_data>& slot) {
  if (!slot) slot = A::Char_data{};
  std::string& out = slot->value;
  if (const auto* code = std::get_if<B::Char_ref>(&r)) {
    if (debugging()) debug(Format::sprintf("expanding character reference %ld", static_cast<long>(code->code)));
    append_char_ref(e, code->code, out);
    return;
  }
  fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "expanding reference %a", Xml_basics_ast_print::print_reference, r);
  });
  ref_buffer b{out, out.size()};
  expand_general_into(e, std::get<B::Entity_ref>(r).name, b);
  if (debugging()) debug(Format::sprintf("expanded reference: %S:", out.substr(b.start)));
}

// The text a non-empty attribute value expands to.
std::string expanded_att_text(env& e, const B::att_value& value);

// In place: a value that is already a single text is its own expansion; another one becomes a
// list of its one text, and the pieces' room goes back to the pool for the next value read.
void expand_attributes(env& e, A::tag& t) {
  for (auto& a : t.tag_attributes) {
    B::att_value& v = a.tag_attribute_value;
    if (v.empty() || (v.size() == 1 && std::holds_alternative<B::Att_value_text>(v.front()))) continue;
    std::string text = expanded_att_text(e, v);
    B::att_value one;
    std::get<B::Att_value_text>(one.emplace_back(std::in_place_type<B::Att_value_text>)).value = std::move(text);
    v = std::move(one);
  }
}

// ---- Prolog ----

void expand_entity_decl(env& e, const A::entity_decl& d) {
  if (const auto* g = std::get_if<A::Ge_decl>(&d)) {
    if (const auto* v = std::get_if<A::Gentity_value>(&g->def))
      add_general_entity(e, g->name, Internal_entity{expand_entity_value(e, v->value)});
    else
      add_general_entity(e, g->name, External_entity{});
    return;
  }
  const auto& p = std::get<A::Pe_decl>(d);
  if (const auto* v = std::get_if<A::Pentity_value>(&p.def))
    add_parameter_entity(e, p.name, Internal_entity{expand_entity_value(e, v->value)});
  else
    add_parameter_entity(e, p.name, External_entity{});
}

void expand_markup_decl(env& e, const A::markup_decl& d) {
  if (const auto* ent = std::get_if<A::Entity_decl>(&d)) {
    expand_entity_decl(e, ent->value);
  } else if (const auto* a = std::get_if<A::Attlist_decl>(&d)) {
    for (const auto& def : a->defs)
      if (std::holds_alternative<A::Att_value>(def.att_def_default) ||
          std::holds_alternative<A::Fixed_att_value>(def.att_def_default))
        throw Failure("Not yet");
  }
}

void expand_sep_decl(env& e, const A::sep_decl& d) {
  if (const auto* r = std::get_if<A::Pe_reference_decl>(&d)) {
    find_parameter_entity_ref(e, r->value);
    throw Failure("Not yet");
  }
}

// The prolog stays as written; its entity declarations update the environment in order.
void expand_prolog(env& e, const A::prolog& p) {
  if (!p.xml_doc_type_decl || !p.xml_doc_type_decl->int_subset) return;
  for (const auto& item : *p.xml_doc_type_decl->int_subset) {
    if (const auto* m = std::get_if<A::Markup_decl>(&item))
      expand_markup_decl(e, m->value);
    else
      expand_sep_decl(e, std::get<A::Sep_decl>(item).value);
  }
}

// The same for a DTD file's declarations; an INCLUDE section's come in their place.
void expand_ext_subset_decl(env& e, const A::ext_subset_decl& decls) {
  for (const auto& item : decls) {
    if (const auto* m = std::get_if<A::Ext_markup_decl>(&item)) {
      expand_markup_decl(e, m->value);
    } else if (const auto* sep = std::get_if<A::Ext_sep_decl>(&item)) {
      expand_sep_decl(e, sep->value);
    } else if (const auto* inc = std::get_if<A::Include_sect>(&std::get<A::Ext_conditional_sect>(item).value)) {
      expand_ext_subset_decl(e, *inc->value);
    }
  }
}

bool names_utf8(const std::optional<A::encoding_name>& encoding) {
  if (!encoding) return false;
  std::string name = *encoding;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name == "utf-8";
}

bool declares_utf8(const A::prolog& p) { return p.xml_decl && names_utf8(p.xml_decl->xml_encoding_decl); }

}  // namespace

void fill_predefined_entities(env& e) {
  add_general_entity(e, "amp", Internal_entity{"&#38;"});
  add_general_entity(e, "apos", Internal_entity{"'"});
  add_general_entity(e, "gt", Internal_entity{">"});
  add_general_entity(e, "lt", Internal_entity{"&#60;"});
  add_general_entity(e, "quot", Internal_entity{"\""});
}

void add_general_entity(env& e, const std::string& name, entity value) {
  add(e.general_entities, name, std::move(value), "general");
}

void add_parameter_entity(env& e, const std::string& name, entity value) {
  add(e.parameter_entities, name, std::move(value), "parameter");
}

const std::string& find_general_entity_ref(const env& e, const std::string& name) {
  if (debugging()) debug(Format::sprintf("find_general_entity_ref %S", name));
  return find(e.general_entities, name, "general");
}

const std::string& find_parameter_entity_ref(const env& e, const std::string& name) {
  return find(e.parameter_entities, name, "parameter");
}

bool get_entity_type(const env& e, const std::string& name) {
  const auto it = e.general_entities.find(name);
  if (it == e.general_entities.end()) fatal_error(Format::sprintf("unknown general entity reference %S", name));
  return std::holds_alternative<External_entity>(it->second);
}

std::string expand_general_entity_ref(env& e, const std::string& name) {
  std::string out;
  ref_buffer b{out, 0};
  expand_general_into(e, name, b);
  return out;
}

std::string expand_entity_value(env& e, const B::entity_value& value) {
  std::string out;
  for (const auto& item : value) {
    if (const auto* t = std::get_if<B::Entity_value_text>(&item)) {
      out += t->value;
    } else if (const auto* r = std::get_if<B::Entity_value_reference>(&item)) {
      if (const auto* c = std::get_if<B::Char_ref>(&r->value))
        append_char_ref(e, c->code, out);
      else
        out += "&" + std::get<B::Entity_ref>(r->value).name + ";";
    } else {
      const std::string& text = find_parameter_entity_ref(e, std::get<B::Entity_value_pe_reference>(item).name);
      spend(e, text.size());
      out += text;
    }
  }
  return out;
}

std::string expand_char_ref(const env& e, std::int32_t code) {
  std::string out;
  append_char_ref(e, code, out);
  return out;
}

B::att_value expand_att_value(env& e, const B::att_value& value) {
  if (value.empty()) return {};
  return {B::Att_value_text{expanded_att_text(e, value)}};
}

namespace {
std::string expanded_att_text(env& e, const B::att_value& value) {
  std::string out;
  for (const auto& item : value) {
    if (const auto* t = std::get_if<B::Att_value_text>(&item)) {
      out += t->value;
      continue;
    }
    const B::reference& r = std::get<B::Att_value_reference>(item).value;
    if (const auto* c = std::get_if<B::Char_ref>(&r)) {
      append_char_ref(e, c->code, out);
      continue;
    }
    const std::string& name = std::get<B::Entity_ref>(r).name;
    if (get_entity_type(e, name)) throw Failure("reference to external parsed general entity is forbidden in attribute value");
    ref_buffer b{out, out.size()};
    expand_general_into(e, name, b);
  }
  return out;
}
}  // namespace

namespace {
// The expansion of an element that is not needed afterwards: its texts and the subtrees no one
// else holds are moved, not copied, and each raw child is released once expanded, so a document
// is not held twice over.
A::element expand_owned(env& e, A::element&& element);

// A subtree held here alone is expanded in its own box; a shared one is copied first.
void expand_child(env& e, A::Child_element& el) {
  if (A::element* alone = el.value.sole_value())
    *alone = expand_owned(e, std::move(*alone));
  else
    el = A::Child_element{expand_owned(e, A::element(*el.value))};
}

A::element expand_owned(env& e, A::element&& element) {
  if (auto* empty = std::get_if<A::Empty_element_tag>(&element)) {
    expand_attributes(e, empty->value);
    return A::Empty_element_tag{std::move(empty->value)};
  }
  auto& raw = std::get<A::Content_element_tag>(element);
  expand_attributes(e, raw.tag);
  A::tag tag = std::move(raw.tag);
  auto& items = raw.content.value;
  std::size_t kept = 0;
  for (const auto& pair : items.pairs_front_last) kept += std::holds_alternative<A::Child_reference>(pair.first) ? 0 : 1;
  if (kept == items.pairs_front_last.size()) {
    // No reference: the texts stay as they are and the children are expanded where they stand,
    // in reading order.
    for (auto it = items.pairs_front_last.rbegin(); it != items.pairs_front_last.rend(); ++it)
      if (auto* el = std::get_if<A::Child_element>(&it->first)) expand_child(e, *el);
    return A::Content_element_tag{std::move(tag), std::move(raw.content)};
  }
  content out;
  out.pairs_front_last.reserve(kept);
  const auto child = [&](A::tag_child&& c) {
    if (const auto* r = std::get_if<A::Child_reference>(&c)) {
      expand_reference_into(e, r->value, last_text(out));
    } else if (auto* el = std::get_if<A::Child_element>(&c)) {
      expand_child(e, *el);
      Intercal::push_beta(std::move(c), out);
    } else {
      Intercal::push_beta(std::move(c), out);
    }
  };
  if (items.leading) add_char_data(out, std::move(items.leading->value));
  // Reading order runs from the back of the pair list.
  while (!items.pairs_front_last.empty()) {
    auto& pair = items.pairs_front_last.back();
    child(std::move(pair.first));
    if (pair.second) add_char_data(out, std::move(pair.second->value));
    items.pairs_front_last.pop_back();
  }
  return A::Content_element_tag{std::move(tag), A::Element_content{Intercal::rev(std::move(out))}};
}
}  // namespace

A::element expand_element(env& e, const A::element& element) { return expand_owned(e, A::element(element)); }

A::raw_document expand_document(env& e, A::raw_document raw) {
  e.utf8 = declares_utf8(raw.prolog);
  expand_prolog(e, raw.prolog);
  A::element element = expand_owned(e, std::move(raw.element));
  return {std::move(raw.prolog), std::move(element), std::move(raw.misc_star)};
}

A::raw_document to_document(A::raw_document raw, budget& spent) {
  debug("to_document");
  env e;
  e.spent = &spent;
  fill_predefined_entities(e);
  A::raw_document doc = expand_document(e, std::move(raw));
  debug("xml: expanding phase done");
  return doc;
}

A::raw_document to_document(A::raw_document raw) {
  budget spent;
  return to_document(std::move(raw), spent);
}

A::raw_ext_subset to_ext_subset(A::raw_ext_subset raw) {
  debug("to_ext_subset");
  budget spent;
  env e;
  e.spent = &spent;
  fill_predefined_entities(e);
  if (raw.first) e.utf8 = names_utf8(raw.first->text_encoding_decl);
  expand_ext_subset_decl(e, raw.second);
  debug("xml: expanding phase done");
  return raw;
}

while_reading::while_reading(budget& spent) : caller_(spent), spent_(spent) {}

bool while_reading::start(const A::prolog& p) {
  if (p.xml_doc_type_decl && p.xml_doc_type_decl->int_subset) return false;
  e_.spent = &spent_;
  e_.held_report = &report_;
  fill_predefined_entities(e_);
  e_.utf8 = declares_utf8(p);
  reading_ = true;
  return true;
}

template <class F>
void while_reading::unless_failed(F&& expand) {
  if (failed_) return;
  try {
    expand();
  } catch (...) {
    failed_ = std::current_exception();
  }
}

void while_reading::tag(A::tag& t) {
  unless_failed([&] { expand_attributes(e_, t); });
}

void while_reading::reference(const B::reference& r, std::optional<A::char_data>& slot) {
  unless_failed([&] { expand_reference_into(e_, r, slot); });
}

A::raw_document while_reading::finish(A::raw_document doc) {
  if (!reading_) return to_document(std::move(doc), caller_);
  caller_ = spent_;
  if (failed_) {
    write_report(report_);
    std::rethrow_exception(failed_);
  }
  return doc;
}

}  // namespace quillon::Xml_expand
