// Entity expansion: the environment built from the internal subset in document order, then the
// root element with every reference replaced by text, adjacent texts merged as they are made.
#include "xml/expand/xml_expand.hpp"

#include <cctype>
#include <utility>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "xml/parsing/xml_basics_ast_print.hpp"
#include "xml/parsing/xml_configuration.hpp"
#include "xml/parsing/xml_lexer_buffer.hpp"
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

// Steps 1 to 3 of a general entity reference, appending to `out`.
void expand_general_into(env& e, const std::string& name, std::string& out) {
  for (const std::string& open : e.expanding)
    if (open == name) fatal_error(Format::sprintf("recursive reference to general entity %S", name));
  if (static_cast<int>(e.expanding.size()) >= max_reference_depth)
    fatal_error(Format::sprintf("general entity references nested deeper than %d levels", max_reference_depth));
  const std::string& text = find_general_entity_ref(e, name);
  if (debugging()) debug(Format::sprintf("trying to lex %S to find nested entities", text));
  if (!debugging() && text.find_first_of("&<]") == std::string::npos) {
    // What the scan would give, without its debug line: the text as one piece.
    spend(e, text.size());
    out += text;
    return;
  }
  // Errors inside the text point into it, under the entity's name.
  Xml_lexer::lexbuf buf(text, "entity " + name);
  const Xml_parser::token t = Xml_lexer::in_char_data_or_references(true, {}, buf);
  fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "expand_general_entity_ref: token: %a", Xml_parser_print::print_token, t);
  });
  const auto* data = std::get_if<Xml_parser::CharDataIntercal>(&t);
  if (data == nullptr) fatal_error("char data expected, but another kind of token read");
  e.expanding.push_back(name);
  Intercal::iter(
      [&](const std::string& piece) {
        spend(e, piece.size());
        out += piece;
      },
      [&](const B::reference& r) {
        if (const auto* c = std::get_if<B::Char_ref>(&r)) {
          const std::size_t before = out.size();
          append_char_ref(e, c->code, out);
          spend(e, out.size() - before);
        } else {
          spend(e, 1);
          expand_general_into(e, std::get<B::Entity_ref>(r).name, out);
        }
      },
      data->value);
  e.expanding.pop_back();
}

// ---- Content ----

using content = Intercal::t<A::char_data, A::tag_child>;

// Joined with the text just before it when the sequence ends with text.
void add_char_data(content& c, std::string text) {
  std::optional<A::char_data>& slot = c.pairs_front_last.empty() ? c.leading : c.pairs_front_last.back().second;
  if (slot)
    slot->value += text;
  else
    slot = A::Char_data{std::move(text)};
}

A::tag expand_tag(env& e, const A::tag& t) {
  A::tag out{t.tag_name, {}};
  out.tag_attributes.reserve(t.tag_attributes.size());
  for (const auto& a : t.tag_attributes) out.tag_attributes.push_back({a.tag_attribute_name, expand_att_value(e, a.tag_attribute_value)});
  return out;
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

bool declares_utf8(const A::prolog& p) {
  if (!p.xml_decl || !p.xml_decl->xml_encoding_decl) return false;
  std::string name = *p.xml_decl->xml_encoding_decl;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name == "utf-8";
}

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
  expand_general_into(e, name, out);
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
    expand_general_into(e, name, out);
  }
  return {B::Att_value_text{std::move(out)}};
}

A::element expand_element(env& e, const A::element& element) {
  if (const auto* empty = std::get_if<A::Empty_element_tag>(&element)) return A::Empty_element_tag{expand_tag(e, empty->value)};
  const auto& raw = std::get<A::Content_element_tag>(element);
  A::tag tag = expand_tag(e, raw.tag);
  content out;
  Intercal::iter(
      [&](const A::char_data& d) { add_char_data(out, d.value); },
      [&](const A::tag_child& child) {
        if (const auto* r = std::get_if<A::Child_reference>(&child)) {
          if (const auto* c = std::get_if<B::Char_ref>(&r->value)) {
            if (debugging()) debug(Format::sprintf("expanding character reference %ld", static_cast<long>(c->code)));
            add_char_data(out, expand_char_ref(e, c->code));
            return;
          }
          fdebug([&](Format::formatter& ppf) {
            Format::fprintf(ppf, "expanding reference %a", Xml_basics_ast_print::print_reference, r->value);
          });
          std::string text = expand_general_entity_ref(e, std::get<B::Entity_ref>(r->value).name);
          if (debugging()) debug(Format::sprintf("expanded reference: %S:", text));
          add_char_data(out, std::move(text));
        } else if (const auto* c = std::get_if<A::Child_element>(&child)) {
          out = Intercal::cons_beta(A::tag_child{A::Child_element{expand_element(e, *c->value)}}, std::move(out));
        } else {
          out = Intercal::cons_beta(child, std::move(out));
        }
      },
      raw.content.value);
  return A::Content_element_tag{std::move(tag), A::Element_content{Intercal::rev(std::move(out))}};
}

A::raw_document expand_document(env& e, const A::raw_document& raw) {
  e.utf8 = declares_utf8(raw.prolog);
  expand_prolog(e, raw.prolog);
  A::element element = expand_element(e, raw.element);
  return {raw.prolog, std::move(element), raw.misc_star};
}

A::raw_document to_document(const A::raw_document& raw, budget& spent) {
  debug("to_document");
  env e;
  e.spent = &spent;
  fill_predefined_entities(e);
  A::raw_document doc = expand_document(e, raw);
  debug("xml: expanding phase done");
  return doc;
}

A::raw_document to_document(const A::raw_document& raw) {
  budget spent;
  return to_document(raw, spent);
}

}  // namespace quillon::Xml_expand
