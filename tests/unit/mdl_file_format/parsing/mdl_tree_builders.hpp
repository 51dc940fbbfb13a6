// Small model-tree values built by hand for the tests of the passes that read the tree.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::test::mdl {

namespace A = Mdl_ast;

// Builds Mdl_ast model-tree values from plain strings and integers, so that tests can write the
// trees they expect in a few calls. The wrappers id, name, text and on_off feed the value and
// binding builders. Those in turn feed the vendor, block, line, annotation and Stateflow builders,
// each of which moves its item lists into the value it returns. The static number list behind
// sf_eight is the only state kept between calls, so the builders can be called in any order.
inline Ident::ident id(const std::string& s) { return Ident::Ident{s}; }
inline Ast_types::mdl_name name(const std::string& s) { return Ast_types::Mdl_name{s}; }
inline Ast_types::mdl_text text(const std::string& s) { return Ast_types::Mdl_text{s}; }
inline Ast_types::mdl_bool on_off(const std::string& s) { return Ast_types::Mdl_bool{s}; }

// Values and bindings.
inline A::model_value int_value(const std::string& t) { return A::Value_simple{A::Int{t}}; }
inline A::model_value string_value(const std::string& t) { return A::Value_simple{A::String{t}}; }
inline A::model_value bool_value(const std::string& t) { return A::Value_simple{A::Bool{t}}; }
// The name becomes an identifier through id, and the value is moved into the binding.
inline A::binding binding(const std::string& n, A::model_value v) { return A::binding{id(n), std::move(v)}; }
inline A::simple_binding simple_binding(const std::string& n, A::simple_value v) {
  return A::simple_binding{id(n), std::move(v)};
}

// Dotted class names: {"Simulink", "CodeAppCC"} without the vendor part gives Configuration_ldot.
inline A::configuration_longident longident(const std::vector<std::string>& parts) {
  // parts.at(0) throws std::out_of_range on an empty list, so every call needs at least one part;
  // the first part becomes the plain lident.
  A::configuration_longident l = A::Configuration_lident{id(parts.at(0))};
  // Each further part wraps the chain built so far on the left, so {"a", "b", "c"} gives
  // ldot(ldot(lident a, b), c), each level boxed.
  for (std::size_t i = 1; i < parts.size(); ++i) l = Box<A::Configuration_ldot>(A::Configuration_ldot{l, id(parts[i])});
  return l;
}
inline A::vendor_binding vendor(const std::vector<std::string>& path, A::vendor_items items) {
  // The vendor tag is always Simulink; only the dotted path and the items vary.
  return A::vendor_binding{A::Simulink{}, longident(path), std::move(items)};
}
inline A::vendor_item vendor_object(A::object_item item) { return A::Vendor_binding{std::move(item)}; }
inline A::vendor_item vendor_binding(const std::string& n, A::model_value v) {
  // A vendor binding is an ordinary object binding passed through vendor_object.
  return vendor_object(A::Object_binding{binding(n, std::move(v))});
}
inline A::vendor_item vendor_nested(A::vendor_binding b) {
  // A vendor_binding holds vendor items and a vendor item can hold a vendor_binding, so the nested
  // level is boxed.
  return Box<A::Vendor_vendor_binding>(A::Vendor_vendor_binding{std::move(b)});
}
inline A::array_description array(A::array_items items) {
  // The count is the decimal text of the item count, read before the items are moved in, so three
  // items give Int{"3"}; the name is always Components.
  return A::array_description{A::Handle{}, A::Int{std::to_string(items.size())}, id("Components"), std::move(items)};
}

// Fonts, colours and graphical defaults.
inline A::font_item font_size(std::int64_t n) { return A::Font_size{n}; }
inline A::font_item font_name(const std::string& s) { return A::Font_name{s}; }
inline A::font_item font_angle(const std::string& s) { return A::Font_angle{s}; }
inline A::font_item font_weight(const std::string& s) { return A::Font_weight{s}; }
inline A::block_graphical_default block_font(A::font_item f) {
  // The font item is wrapped twice: first as a Font_item setting, then as the block's
  // font-and-colour default.
  return A::Block_font_and_color{A::Font_item{std::move(f)}};
}
inline A::annotation_graphical_default annotation_setting(A::font_and_color s) {
  return A::Font_and_color<A::font_and_color>{std::move(s)};
}

// Blocks, lines and annotations.
inline A::block block(A::block_items items) { return A::Block{std::move(items)}; }
inline A::block_item block_type(Mdl_block_types::block_type t) { return A::Block_type{t}; }
inline A::block_item block_name(const std::string& s) { return A::Block_name{name(s)}; }
inline A::block_item block_binding(const std::string& n, A::model_value v) {
  return A::Block_binding{binding(n, std::move(v))};
}
inline A::block_item block_default(A::block_graphical_default d) { return A::Block_graphical_default{std::move(d)}; }
inline A::line_connector connector(const std::string& block, std::int64_t port) {
  // The integer port goes through mdl_port_number_of_int, so whatever that conversion accepts or
  // rejects applies here too.
  return A::line_connector{name(block), A::Port_number{Ast_types::mdl_port_number_of_int(port)}};
}
inline A::line line(A::line_items items) { return A::Line{std::move(items)}; }
inline A::line_item line_source(const std::string& block, std::int64_t port) {
  // Source and target connectors are built the same way through connector and differ only in their
  // two wrappers.
  return A::Line_source{A::Line_source_connector{connector(block, port)}};
}
inline A::line_item line_target(const std::string& block, std::int64_t port) {
  return A::Line_target{A::Line_target_connector{connector(block, port)}};
}
inline A::annotation annotation(A::annotation_items items) { return A::Annotation{std::move(items)}; }
inline A::annotation_item annotation_name(const std::string& s) { return A::Annotation_name{text(s)}; }
inline A::annotation_item annotation_position(A::position p) { return A::Annotation_position{std::move(p)}; }
inline A::annotation_item annotation_font(A::font_item f) {
  // An annotation font reuses annotation_setting, so it nests exactly as a Font_and_color setting
  // would.
  return A::Annotation_graphical_default{annotation_setting(A::Font_item{std::move(f)})};
}

// Stateflow items.
inline A::stateflow_item sf_name(const std::string& s) { return A::Stateflow_name{name(s)}; }
inline A::stateflow_item sf_type(const std::string& s) { return A::Stateflow_type{id(s)}; }
inline A::stateflow_item sf_label(const std::string& s) { return A::Stateflow_label_string{text(s)}; }
inline A::stateflow_item sf_scope(const std::string& s) { return A::Stateflow_scope{id(s)}; }
inline A::stateflow_item sf_trigger(const std::string& s) { return A::Stateflow_trigger{id(s)}; }
inline A::stateflow_item sf_chart_file_number(std::int64_t n) { return A::Stateflow_chart_file_number{n}; }
inline A::stateflow_item sf_binding(const std::string& n, A::model_value v) {
  return A::Stateflow_binding{binding(n, std::move(v))};
}
inline A::stateflow_item sf_eml(A::stateflow_eml_items items) { return A::Stateflow_eml{std::move(items)}; }
inline A::stateflow_item sf_props(A::stateflow_props_items items) { return A::Stateflow_props{std::move(items)}; }
// Number texts as written; a text holding a dot is a float.
inline A::stateflow_numbers sf_numbers(const std::vector<std::string>& texts) {
  // The texts keep their written form; only their kind is chosen here.
  A::stateflow_numbers r;
  for (const std::string& t : texts) {
    // The choice rests on a dot alone: "10.5" becomes a Stateflow_float, while "-1" and also "1e3"
    // become a Stateflow_int.
    if (t.find('.') == std::string::npos)
      r.push_back(A::Stateflow_int{t});
    else
      r.push_back(A::Stateflow_float{t});
  }
  return r;
}
inline A::stateflow_src_dst_items sf_end(std::optional<std::int64_t> ref, const std::vector<std::string>& numbers) {
  A::stateflow_src_dst_items r;
  // When a reference is given it comes first, before the intersection numbers; without one the
  // list holds the intersection alone.
  if (ref) r.push_back(A::Stateflow_src_dst_ref{*ref});
  r.push_back(A::Stateflow_intersection{sf_numbers(numbers)});
  return r;
}
inline const std::vector<std::string>& sf_eight() {
  // Built once on first call and shared afterwards, so the returned reference stays valid for the
  // whole run.
  static const std::vector<std::string> v{"1", "0", "-1", "0", "10.5", "20", "0", "0"};
  return v;
}

inline A::stateflow_state sf_state(std::int64_t n, A::stateflow_items items, A::stateflow_states states = {}) {
  // The number is the id, the sub-states go in the fifth field and the items in the last; the
  // other four lists stay empty.
  return A::stateflow_state{n, {}, {}, {}, std::move(states), {}, std::move(items)};
}
inline A::stateflow_chart sf_chart(std::int64_t n, A::stateflow_items items, A::stateflow_states states = {}) {
  return A::stateflow_chart{n, {}, {}, {}, std::move(states), {}, std::move(items)};
}
inline A::stateflow_machine sf_machine(std::int64_t n, A::stateflow_items items, A::stateflow_charts charts = {}) {
  // Charts go in the second field and items in the last; the data, event and target lists stay
  // empty.
  return A::stateflow_machine{n, std::move(charts), {}, {}, {}, std::move(items)};
}
inline A::stateflow_instance sf_instance(std::int64_t n, const std::string& s, std::int64_t machine,
                                         std::int64_t chart) {
  // The machine and chart are given as plain id numbers, not as nested values.
  return A::stateflow_instance{n, name(s), machine, chart};
}

}  // namespace quillon::test::mdl
