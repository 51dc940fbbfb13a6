// The structural dump the Scicos generator tests compare: one line per instruction that tells the
// structure; an inner block's grid (column,row) at the default magnification and its inputs/outputs
// go on its "add" line.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../common/genr_harness.hpp"

namespace quillon::test {

using lines = std::vector<std::string>;
using translator = std::function<I::code(const I::host_block_ident&, const Genr_block_types::genr_info&)>;

inline lines operator+(lines a, const lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::string port_text(const I::Hbti& tag, const I::directed_port& p) {
  return tag.id + ":" + std::to_string(p.explicit_connector_port_desc.number.to_int());
}

// What a dump shows beyond the common lines.
struct dump_form {
  bool floats = false;     // float values as "float TEXT" rather than "other"
  bool inner_nin = false;  // a "nin" line for each input count set on a block other than blk0
  bool others = false;     // an "other" line for each instruction not shown, bar diagrams, flips and sizes
  bool diagrams = false;   // diagrams, contexts and icon texts shown, fills with their block and diagram,
                           // string and code values as "string TEXT" and "code TEXT"
};

inline std::string value_text(const I::code_value& v, const dump_form& form) {
  if (const auto* i = std::get_if<DB::Deep_int>(&v)) return "int " + i->text;
  if (const auto* e = std::get_if<DB::Deep_expression>(&v)) return "expr " + e->expression.text;
  if (const auto* f = std::get_if<DB::Deep_float>(&v); f != nullptr && form.floats) return "float " + f->text;
  if (const auto* t = std::get_if<DB::Deep_string>(&v); t != nullptr && form.diagrams) return "string " + t->text;
  if (const auto* c = std::get_if<DB::Deep_code>(&v); c != nullptr && form.diagrams) return "code " + c->code.code.text;
  return "other";
}

// A block parameter's value; a structured one as "{field=[value, ...] field=[...]}".
inline std::string parameter_text(const I::scicos_block_parameter_value& b, const dump_form& form) {
  if (const auto* p = std::get_if<I::Parameter_value>(&b)) return value_text(p->value, form);
  std::string fields;
  for (const auto& f : Ulist1::to_list(std::get<I::Parameter_struct>(b).fields)) {
    std::string values;
    for (const auto& v : f.bound_value) values += (values.empty() ? "" : ", ") + value_text(v, form);
    fields += (fields.empty() ? "" : " ") + f.bound_ident.name + "=[" + values + "]";
  }
  return "{" + fields + "}";
}

inline lines structure_dump(const I::code& code, const dump_form& form = {}) {
  lines out;
  std::int64_t nin = 0;
  std::int64_t nout = 0;
  I::scicos_point origin{0, 0};
  for (const I::instruction& i : Concat_list::list_of_clist(code)) {
    if (const auto* n = std::get_if<I::Instantiate_block>(&i)) {
      out.push_back("block " + n->block.id + " " + n->block_type.block_type);
    } else if (const auto* p = std::get_if<I::Set_block_parameters>(&i)) {
      std::string line = "params " + p->block.id + ":";
      for (const auto& b : Ulist1::to_list(p->parameters))
        line += " " + b.bound_ident.name + "=" + parameter_text(b.bound_value, form);
      out.push_back(line);
    } else if (const auto* s = std::get_if<I::Set_block_nin>(&i)) {
      nin = s->count;
      if (form.inner_nin && s->block.id != "blk0") out.push_back("nin " + s->block.id + " " + std::to_string(s->count));
    } else if (const auto* o = std::get_if<I::Set_block_nout>(&i)) {
      nout = o->count;
    } else if (const auto* g = std::get_if<I::Set_block_origin>(&i)) {
      origin = g->origin;
    } else if (const auto* a = std::get_if<I::Add_block>(&i)) {
      out.push_back("add " + a->name.name + " " + a->tag.id + " (" + std::to_string(std::lround(origin.sp_x / 100)) +
                    "," + std::to_string(std::lround(origin.sp_y / 100)) + ") " + std::to_string(nin) + "/" +
                    std::to_string(nout));
    } else if (const auto* l = std::get_if<I::Add_directed_link>(&i)) {
      out.push_back("link " + port_text(l->source.tag, l->source.port) + " " +
                    port_text(l->destination.tag, l->destination.port));
    } else if (const auto* e = std::get_if<I::Add_event_link>(&i)) {
      out.push_back("event " + port_text(e->source.tag, e->source.port) + " " +
                    port_text(e->destination.tag, e->destination.port));
    } else if (const auto* u = std::get_if<I::Instantiate_super_block>(&i)) {
      out.push_back("super " + u->block.id);
    } else if (const auto* d = std::get_if<I::Instantiate_diagram>(&i); d != nullptr && form.diagrams) {
      out.push_back("diagram " + d->diagram.id);
    } else if (const auto* c = std::get_if<I::Set_diagram_context>(&i); c != nullptr && form.diagrams) {
      std::string line = "context " + c->diagram.id + ":";
      for (const auto& b : Ulist1::to_list(std::get<I::Context_commented>(c->context).bindings))
        line += " " + b.bound_ident.name + "=" + value_text(std::get<I::Parameter_value>(b.bound_value).value, form);
      out.push_back(line);
    } else if (const auto* t = std::get_if<I::Set_block_icon_text>(&i); t != nullptr && form.diagrams) {
      out.push_back("icon " + t->block.id + " '" + t->text.text + "'");
    } else if (const auto* f = std::get_if<I::Fill_super_block>(&i)) {
      out.push_back(form.diagrams ? "fill " + f->block.id + " " + f->diagram.id : "fill");
    } else if (form.others && !std::holds_alternative<I::Instantiate_diagram>(i) &&
               !std::holds_alternative<I::Set_block_flip>(i) && !std::holds_alternative<I::Set_block_size>(i)) {
      out.push_back("other");
    }
  }
  return out;
}

// One line per instruction: "block ID TYPE", "params ID: name=value ..." and "other" for the rest.
inline lines rows_dump(const I::code& code, const dump_form& form = {.diagrams = true}) {
  lines out;
  for (const I::instruction& i : Concat_list::list_of_clist(code)) {
    if (const auto* n = std::get_if<I::Instantiate_block>(&i)) {
      out.push_back("block " + n->block.id + " " + n->block_type.block_type);
    } else if (const auto* p = std::get_if<I::Set_block_parameters>(&i)) {
      std::string line = "params " + p->block.id + ":";
      for (const auto& b : Ulist1::to_list(p->parameters))
        line += " " + b.bound_ident.name + "=" + parameter_text(b.bound_value, form);
      out.push_back(line);
    } else {
      out.push_back("other");
    }
  }
  return out;
}

}  // namespace quillon::test
