// The classification of a Stateflow section, driven by one table of its element kinds, and the
// model root's Comment reader.
#include <algorithm>
#include <array>
#include <optional>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"

namespace quillon::Xml_deep_ast_to_xml_explicit_ast {
namespace {

// What a kind's attribute list must be.
enum class attributes {
  none,
  id,       // "id"
  ssid,     // "SSID"
  target,   // "id", or "id" then "name"
  data,     // "SSID" or "id", then "name"
  ignored,  // not looked at
};
// How a kind's children are read.
enum class children { bindings, alternatives, ignored };

// One row of the vocabulary: how read_head checks the attributes of an element with this tag and,
// through context, under which name its P children are read.
struct kind {
  std::string_view tag;
  Xml_deep_ast_to_xml_explicit_ast::attributes attributes;
  Xml_deep_ast_to_xml_explicit_ast::children children;
  std::string_view context;  // of its P children
};

using A = attributes;
using C = children;
// The vocabulary, one row a kind; the alternatives of each kind follow below in the same order.
constexpr std::array<kind, 33> vocabulary{{
    {"Stateflow", A::none, C::alternatives, ""},
    {"machine", A::id, C::alternatives, "explicit_machine_item"},
    {"instance", A::id, C::bindings, "explicit_instance"},
    {"debug", A::none, C::bindings, "explicit_debug"},
    {"Children", A::none, C::alternatives, ""},
    {"target", A::target, C::bindings, "explicit_target_item"},
    {"chart", A::id, C::alternatives, "explicit_chart_item"},
    {"state", A::ssid, C::alternatives, "explicit_state_item"},
    {"transition", A::ssid, C::alternatives, "explicit_transition_item"},
    {"data", A::data, C::alternatives, "explicit_data_item"},
    {"junction", A::ssid, C::alternatives, "explicit_junction_items"},
    {"event", A::ssid, C::bindings, "explicit_event"},
    {"table", A::id, C::alternatives, "explicit_table_item"},
    {"statecell", A::id, C::bindings, "explicit_state_cell"},
    {"transitioncell", A::id, C::bindings, "explicit_transition_cell"},
    {"truthTable", A::none, C::alternatives, "explicit_truth_table_item"},
    {"autogen", A::none, C::alternatives, "explicit_autogen_item"},
    {"props", A::none, C::alternatives, "explicit_props_item"},
    {"type", A::none, C::alternatives, "explicit_type_item"},
    {"range", A::none, C::alternatives, "explicit_range_item"},
    {"unit", A::ignored, C::ignored, ""},
    {"array", A::none, C::bindings, "explicit_stateflow_array"},
    {"fixpt", A::none, C::bindings, "explicit_fixpt"},
    {"src", A::none, C::bindings, "explicit_src"},
    {"dst", A::none, C::bindings, "explicit_dst"},
    {"slide", A::none, C::bindings, "explicit_slide"},
    {"subviewS", A::none, C::bindings, "explicit_sub_view_s"},
    {"activeStateOutput", A::none, C::bindings, "explicit_active_state_output"},
    {"eml", A::none, C::bindings, "explicit_eml"},
    {"simulink", A::none, C::bindings, "explicit_simulink"},
    {"layoutInfo", A::none, C::bindings, "explicit_layout_info"},
    {"tableUIPrefs", A::none, C::bindings, "explicit_table_ui_prefs"},
    {"Comment", A::ignored, C::ignored, ""},
}};

// Linear search over the vocabulary. Being constexpr, a call made while building a constexpr table
// with a tag missing from the vocabulary reaches the throw and so fails to compile; a call at run
// time throws Failure.
constexpr const kind& kind_of(std::string_view tag) {
  const auto* k = std::find_if(vocabulary.begin(), vocabulary.end(), [&](const kind& r) { return r.tag == tag; });
  if (k == vocabulary.end()) throw Failure("Stateflow vocabulary: no kind");
  return *k;
}

// The kinds whose children are alternatives; their readers are defined below their lists.
XE::explicit_machine explicit_machine(const part_name& part, XD::deep_element e);
XE::explicit_children explicit_children(const part_name& part, XD::deep_element e);
XE::explicit_chart explicit_chart(const part_name& part, XD::deep_element e);
XE::explicit_state explicit_state(const part_name& part, XD::deep_element e);
XE::explicit_transition explicit_transition(const part_name& part, XD::deep_element e);
XE::explicit_data explicit_data(XD::deep_element e);
XE::explicit_junction explicit_junction(const part_name& part, XD::deep_element e);
XE::explicit_table explicit_table(const part_name& part, XD::deep_element e);
XE::explicit_truth_table explicit_truth_table(const part_name& part, XD::deep_element e);
XE::explicit_autogen explicit_autogen(const part_name& part, XD::deep_element e);
XE::explicit_props explicit_props(XD::deep_element e);
XE::explicit_type explicit_type(XD::deep_element e);
XE::explicit_range explicit_range(XD::deep_element e);
// The bindings-only kinds.
XE::explicit_instance explicit_instance(XD::deep_element e);
XE::explicit_target explicit_target(XD::deep_element e);
XE::explicit_event explicit_event(XD::deep_element e);
XE::explicit_state_cell explicit_state_cell(XD::deep_element e);
XE::explicit_transition_cell explicit_transition_cell(XD::deep_element e);
XE::explicit_bindings explicit_debug(XD::deep_element e);
XE::explicit_bindings explicit_stateflow_array(XD::deep_element e);
XE::explicit_bindings explicit_fixpt(XD::deep_element e);
XE::explicit_bindings explicit_src(XD::deep_element e);
XE::explicit_bindings explicit_dst(XD::deep_element e);
XE::explicit_bindings explicit_slide(XD::deep_element e);
XE::explicit_bindings explicit_sub_view_s(XD::deep_element e);
XE::explicit_bindings explicit_active_state_output(XD::deep_element e);
XE::explicit_bindings explicit_eml(XD::deep_element e);
XE::explicit_bindings explicit_simulink(XD::deep_element e);
XE::explicit_bindings explicit_layout_info(XD::deep_element e);
XE::explicit_bindings explicit_table_ui_prefs(XD::deep_element e);

// A classifier for the P children of `tag`, reading them under the context of its vocabulary row;
// "chart", for example, gives context "explicit_chart_item".
template <class Item, class Wrap>
constexpr classifier<Item> p_classifier(std::string_view tag) {
  return binding_classifier<Item, Wrap>(kind_of(tag).context);
}

using Stateflow_section_item = XE::explicit_stateflow_section_item;
// The children a Stateflow root may have: machine and instance elements.
constexpr std::array<classifier<Stateflow_section_item>, 2> stateflow_alternatives{{
    explicit_classifier<Stateflow_section_item, XE::Explicit_stateflow_section_machine, explicit_machine>("machine"),
    explicit_classifier<Stateflow_section_item, XE::Explicit_stateflow_section_instance, explicit_instance>("instance"),
}};

using Machine_item = XE::explicit_machine_item;
// A machine holds its P children, read under "explicit_machine_item", a debug element and
// Children.
constexpr std::array<classifier<Machine_item>, 3> machine_alternatives{{
    p_classifier<Machine_item, XE::Explicit_machine_binding>("machine"),
    explicit_classifier<Machine_item, XE::Explicit_machine_debug, explicit_debug>("debug"),
    explicit_classifier<Machine_item, XE::Explicit_machine_children, explicit_children>("Children"),
}};

using CI = XE::explicit_child;
// Every child kind a Children element may hold. explicit_children uses this one table wherever
// Children appears, whether under a machine, chart, state or table.
constexpr std::array<classifier<CI>, 10> children_alternatives{{
    explicit_classifier<CI, XE::Explicit_child_target, explicit_target>("target"),
    explicit_classifier<CI, XE::Explicit_child_chart, explicit_chart>("chart"),
    explicit_classifier<CI, XE::Explicit_child_state, explicit_state>("state"),
    explicit_classifier<CI, XE::Explicit_child_transition, explicit_transition>("transition"),
    explicit_classifier<CI, XE::Explicit_child_data, explicit_data>("data"),
    explicit_classifier<CI, XE::Explicit_child_junction, explicit_junction>("junction"),
    explicit_classifier<CI, XE::Explicit_child_event, explicit_event>("event"),
    explicit_classifier<CI, XE::Explicit_child_table, explicit_table>("table"),
    explicit_classifier<CI, XE::Explicit_child_state_cell, explicit_state_cell>("statecell"),
    explicit_classifier<CI, XE::Explicit_child_transition_cell, explicit_transition_cell>("transitioncell"),
}};

using HI = XE::explicit_chart_item;
constexpr std::array<classifier<HI>, 5> chart_alternatives{{
    p_classifier<HI, XE::Explicit_chart_item_binding>("chart"),
    explicit_classifier<HI, XE::Explicit_chart_item_children, explicit_children>("Children"),
    explicit_classifier<HI, XE::Explicit_chart_item_sub_view_s, explicit_sub_view_s>("subviewS"),
    explicit_classifier<HI, XE::Explicit_chart_item_eml, explicit_eml>("eml"),
    explicit_classifier<HI, XE::Explicit_chart_item_active_state_output, explicit_active_state_output>(
        "activeStateOutput"),
}};

using TI = XE::explicit_state_item;
// A state accepts its P children, nested Children and the listed bindings kinds, plus autogen and
// truthTable, each with its own reader.
constexpr std::array<classifier<TI>, 8> state_alternatives{{
    p_classifier<TI, XE::Explicit_state_item_binding>("state"),
    explicit_classifier<TI, XE::Explicit_state_item_children, explicit_children>("Children"),
    explicit_classifier<TI, XE::Explicit_state_item_active_state_output, explicit_active_state_output>(
        "activeStateOutput"),
    explicit_classifier<TI, XE::Explicit_state_item_sub_view_s, explicit_sub_view_s>("subviewS"),
    explicit_classifier<TI, XE::Explicit_state_item_eml, explicit_eml>("eml"),
    explicit_classifier<TI, XE::Explicit_state_item_simulink, explicit_simulink>("simulink"),
    explicit_classifier<TI, XE::Explicit_state_item_autogen, explicit_autogen>("autogen"),
    explicit_classifier<TI, XE::Explicit_state_item_truth_table, explicit_truth_table>("truthTable"),
}};

using RI = XE::explicit_transition_item;
constexpr std::array<classifier<RI>, 5> transition_alternatives{{
    p_classifier<RI, XE::Explicit_transition_item_binding>("transition"),
    explicit_classifier<RI, XE::Explicit_transition_item_src, explicit_src>("src"),
    explicit_classifier<RI, XE::Explicit_transition_item_dst, explicit_dst>("dst"),
    explicit_classifier<RI, XE::Explicit_transition_item_slide, explicit_slide>("slide"),
    explicit_classifier<RI, XE::Explicit_transition_item_autogen, explicit_autogen>("autogen"),
}};

using DI = XE::explicit_data_item;
constexpr std::array<classifier<DI>, 2> data_alternatives{{
    p_classifier<DI, XE::Explicit_data_binding>("data"),
    explicit_classifier<DI, XE::Explicit_data_props, explicit_props>("props"),
}};

using JI = XE::explicit_junction_item;
constexpr std::array<classifier<JI>, 2> junction_alternatives{{
    p_classifier<JI, XE::Explicit_junction_item_binding>("junction"),
    explicit_classifier<JI, XE::Explicit_junction_item_autogen, explicit_autogen>("autogen"),
}};

using Table_item = XE::explicit_table_item;
// Besides its own kinds, a table accepts an array child through array_classifier.
constexpr std::array<classifier<Table_item>, 5> table_alternatives{{
    p_classifier<Table_item, XE::Explicit_table_item_binding>("table"),
    explicit_classifier<Table_item, XE::Explicit_table_item_layout_info, explicit_layout_info>("layoutInfo"),
    array_classifier<Table_item, XE::Explicit_table_item_array>(),
    explicit_classifier<Table_item, XE::Explicit_table_item_table_ui_prefs, explicit_table_ui_prefs>("tableUIPrefs"),
    explicit_classifier<Table_item, XE::Explicit_table_item_children, explicit_children>("Children"),
}};

using UI = XE::explicit_truth_table_item;
// Truth tables, like autogen below, hold only P children and arrays.
constexpr std::array<classifier<UI>, 2> truth_table_alternatives{{
    p_classifier<UI, XE::Explicit_truth_table_item_binding>("truthTable"),
    array_classifier<UI, XE::Explicit_truth_table_item_array>(),
}};

using GI = XE::explicit_autogen_item;
constexpr std::array<classifier<GI>, 2> autogen_alternatives{{
    p_classifier<GI, XE::Explicit_autogen_item_binding>("autogen"),
    array_classifier<GI, XE::Explicit_autogen_item_array>(),
}};

// A unit is left out of the list, with its warning.
using Props_item = std::optional<XE::explicit_props_item>;
// Items may be empty so that a unit can be dropped; explicit_props then turns this list of options
// into the props list.
constexpr std::array<classifier<Props_item>, 5> props_alternatives{{
    explicit_classifier<Props_item, XE::Explicit_props_type, explicit_type>("type"),
    p_classifier<Props_item, XE::Explicit_props_binding>("props"),
    explicit_classifier<Props_item, XE::Explicit_props_stateflow_array, explicit_stateflow_array>("array"),
    explicit_classifier<Props_item, XE::Explicit_props_range, explicit_range>("range"),
    {"unit",
     [](std::string_view, const part_name&, XD::deep_element e) -> Props_item {
       // The unit element still goes through check_deep_element before the warning, and nothing of
       // it is kept.
       check_deep_element("unit", std::move(e));
       warning("dropping unit");
       return std::nullopt;
     },
     {}},
}};

using YI = XE::explicit_type_item;
constexpr std::array<classifier<YI>, 2> type_alternatives{{
    p_classifier<YI, XE::Explicit_type_item_binding>("type"),
    explicit_classifier<YI, XE::Explicit_type_item_fixpt, explicit_fixpt>("fixpt"),
}};

// A range's bindings are its items unchanged.
using NI = XE::explicit_binding;
// The only alternative is P. The range context sits in the classifier's third field and arrives as
// the lambda's first argument.
constexpr std::array<classifier<NI>, 1> range_alternatives{{
    {"P",
     [](std::string_view context, const part_name&, XD::deep_element e) -> NI {
       return binding_of_element("binding_classifier: ", context, std::move(e));
     },
     kind_of("range").context},
}};

// The tag, the attribute list and the identifier of an element of kind `k`.
struct head {
  std::int64_t id = 0;
  std::optional<std::string> name;
  XD::deep_children children;
};

// Checks the element's attribute list against k.attributes and extracts identifier and name. For
// example, a state with SSID="5" yields id 5 through ssid_value, while a state with an id
// attribute fails in check_deep_attribute.
head read_head(const kind& k, XD::deep_element e) {
  const std::string tag(k.tag);
  // Named references, not a structured binding: lambdas below capture them.
  auto checked = check_deep_element(k.tag, std::move(e));
  auto& attributes = checked.first;
  auto& children = checked.second;
  head h{0, std::nullopt, std::move(children)};
  // Reports an unknown attribute list for the tag unless there are exactly n attributes.
  const auto count = [&](std::size_t n) {
    if (attributes.size() != n) unknown_attribute_list_for_element(tag);
  };
  switch (k.attributes) {
    case A::none: count(0); break;
    // The single attribute must be named id; ssid_value turns its text into the 64-bit identifier.
    case A::id: count(1); h.id = ssid_value(check_deep_attribute(tag, "id", std::move(attributes[0]))); break;
    case A::ssid: count(1); h.id = ssid_value(check_deep_attribute(tag, "SSID", std::move(attributes[0]))); break;
    case A::target: {
      // A target has one or two attributes; zero, or three or more, are reported.
      if (attributes.empty() || attributes.size() > 2) unknown_attribute_list_for_element(tag);
      // The name is checked before the identifier.
      if (attributes.size() == 2) h.name = check_deep_attribute(tag, "name", std::move(attributes[1]));
      h.id = ssid_value(check_deep_attribute(tag, "id", std::move(attributes[0])));
      break;
    }
    case A::data: {
      count(2);
      // The first attribute's name is checked by hand here because two names, SSID or id, are
      // accepted; its value is parsed with ssid_value either way.
      const std::string& first = attributes[0].da_name;
      if (first != "SSID" && first != "id")
        fatal_error(Format::sprintf("%S attribute read, but %S or %S attribute was expected for tag %S", first,
                                    std::string("SSID"), std::string("id"), tag));
      h.id = ssid_value(attributes[0].da_value);
      h.name = check_deep_attribute(tag, "name", std::move(attributes[1]));
      break;
    }
    // Attributes go unchecked; the children are still returned for the caller to read.
    case A::ignored: break;
  }
  return h;
}

// Reads the head of a `tag` element, then classifies its children against `alternatives`, with the
// vocabulary tag as parent name and `part` passed on to each reader. Kinds without an identifier
// return id 0, which their callers drop.
template <class Item, std::size_t N>
std::pair<std::int64_t, std::vector<Item>> read_kind(std::string_view tag, const part_name& part, XD::deep_element e,
                                                    const std::array<classifier<Item>, N>& alternatives) {
  const kind& k = kind_of(tag);
  head h = read_head(k, std::move(e));
  return {h.id, classify_children<Item>(k.tag, std::move(h.children), part, alternatives)};
}

// Like read_kind, but every child becomes a binding under the kind's context, with no alternatives
// table.
std::pair<std::int64_t, XE::explicit_bindings> read_bindings_kind(std::string_view tag, XD::deep_element e) {
  const kind& k = kind_of(tag);
  head h = read_head(k, std::move(e));
  return {h.id, explicit_bindings(k.context, std::move(h.children))};
}

// A record of an identifier and the items or bindings.
template <class Record, class Item, std::size_t N>
Record identified(std::string_view tag, const part_name& part, XD::deep_element e,
                  const std::array<classifier<Item>, N>& alternatives) {
  // Record must be constructible from an identifier followed by the item list, as machine, chart,
  // state, transition, junction and table are.
  auto [id, items] = read_kind(tag, part, std::move(e), alternatives);
  return {id, std::move(items)};
}

template <class Record>
Record identified_bindings(std::string_view tag, XD::deep_element e) {
  // Record must be constructible from an identifier followed by bindings, as instance, event,
  // statecell and transitioncell are.
  auto [id, bindings] = read_bindings_kind(tag, std::move(e));
  return {id, std::move(bindings)};
}

// For bindings kinds whose record has no identifier. All of them are A::none kinds, so the id
// dropped here is 0.
XE::explicit_bindings bindings_only(std::string_view tag, XD::deep_element e) {
  return read_bindings_kind(tag, std::move(e)).second;
}

XE::explicit_machine explicit_machine(const part_name& part, XD::deep_element e) {
  return identified<XE::explicit_machine>("machine", part, std::move(e), machine_alternatives);
}

// A Children element has no attributes, so only its classified items are kept.
XE::explicit_children explicit_children(const part_name& part, XD::deep_element e) {
  return read_kind("Children", part, std::move(e), children_alternatives).second;
}

XE::explicit_chart explicit_chart(const part_name& part, XD::deep_element e) {
  return identified<XE::explicit_chart>("chart", part, std::move(e), chart_alternatives);
}

XE::explicit_state explicit_state(const part_name& part, XD::deep_element e) {
  return identified<XE::explicit_state>("state", part, std::move(e), state_alternatives);
}

XE::explicit_transition explicit_transition(const part_name& part, XD::deep_element e) {
  return identified<XE::explicit_transition>("transition", part, std::move(e), transition_alternatives);
}

// Data takes no part name; its children are classified with an empty one. On the path that
// returns, A::data always sets name, so *h.name holds a value here; the identifier comes from
// either SSID or id.
XE::explicit_data explicit_data(XD::deep_element e) {
  head h = read_head(kind_of("data"), std::move(e));
  return {XE::Explicit_data_id{h.id}, std::move(*h.name),
          classify_children<DI>("data", std::move(h.children), {}, data_alternatives)};
}

XE::explicit_junction explicit_junction(const part_name& part, XD::deep_element e) {
  return identified<XE::explicit_junction>("junction", part, std::move(e), junction_alternatives);
}

XE::explicit_table explicit_table(const part_name& part, XD::deep_element e) {
  return identified<XE::explicit_table>("table", part, std::move(e), table_alternatives);
}

// Truth tables and autogen carry no attributes, so the items are returned without an identifier.
XE::explicit_truth_table explicit_truth_table(const part_name& part, XD::deep_element e) {
  return read_kind("truthTable", part, std::move(e), truth_table_alternatives).second;
}

XE::explicit_autogen explicit_autogen(const part_name& part, XD::deep_element e) {
  return read_kind("autogen", part, std::move(e), autogen_alternatives).second;
}

// Props are read with an empty part name, as are type and range below.
XE::explicit_props explicit_props(XD::deep_element e) {
  return list_of_options(read_kind("props", {}, std::move(e), props_alternatives).second);
}

XE::explicit_type explicit_type(XD::deep_element e) { return read_kind("type", {}, std::move(e), type_alternatives).second; }

XE::explicit_range explicit_range(XD::deep_element e) {
  return read_kind("range", {}, std::move(e), range_alternatives).second;
}

XE::explicit_instance explicit_instance(XD::deep_element e) {
  return identified_bindings<XE::explicit_instance>("instance", std::move(e));
}

// A target's P children are read under its context alone.
XE::explicit_target explicit_target(XD::deep_element e) {
  const kind& k = kind_of("target");
  head h = read_head(k, std::move(e));
  XE::explicit_bindings bindings;
  for (auto& child : with_elements(std::move(h.children)))
    bindings.push_back(explicit_binding_of_element(k.context, std::move(child)));
  // The name stays empty when the target carries only an id attribute.
  return {h.id, std::move(h.name), std::move(bindings)};
}

XE::explicit_event explicit_event(XD::deep_element e) {
  return identified_bindings<XE::explicit_event>("event", std::move(e));
}

XE::explicit_state_cell explicit_state_cell(XD::deep_element e) {
  return identified_bindings<XE::explicit_state_cell>("statecell", std::move(e));
}

XE::explicit_transition_cell explicit_transition_cell(XD::deep_element e) {
  return identified_bindings<XE::explicit_transition_cell>("transitioncell", std::move(e));
}

// Each of these one-line readers passes its own tag to bindings_only. The tag must match a
// vocabulary row; otherwise kind_of throws Failure each time the reader is called.
XE::explicit_bindings explicit_debug(XD::deep_element e) { return bindings_only("debug", std::move(e)); }
XE::explicit_bindings explicit_stateflow_array(XD::deep_element e) { return bindings_only("array", std::move(e)); }
XE::explicit_bindings explicit_fixpt(XD::deep_element e) { return bindings_only("fixpt", std::move(e)); }
XE::explicit_bindings explicit_src(XD::deep_element e) { return bindings_only("src", std::move(e)); }
XE::explicit_bindings explicit_dst(XD::deep_element e) { return bindings_only("dst", std::move(e)); }
XE::explicit_bindings explicit_slide(XD::deep_element e) { return bindings_only("slide", std::move(e)); }
XE::explicit_bindings explicit_sub_view_s(XD::deep_element e) { return bindings_only("subviewS", std::move(e)); }
XE::explicit_bindings explicit_active_state_output(XD::deep_element e) {
  return bindings_only("activeStateOutput", std::move(e));
}
XE::explicit_bindings explicit_eml(XD::deep_element e) { return bindings_only("eml", std::move(e)); }
XE::explicit_bindings explicit_simulink(XD::deep_element e) { return bindings_only("simulink", std::move(e)); }
XE::explicit_bindings explicit_layout_info(XD::deep_element e) { return bindings_only("layoutInfo", std::move(e)); }
XE::explicit_bindings explicit_table_ui_prefs(XD::deep_element e) { return bindings_only("tableUIPrefs", std::move(e)); }

}  // namespace

// Entry point for both the root's Stateflow children and the Stateflow annex. The Stateflow
// element must have no attributes, its children must be machine or instance elements, and `part`
// is handed down to the readers that take one.
XE::explicit_stateflow_section explicit_stateflow_section(const part_name& part, XD::deep_element e) {
  return XE::Explicit_stateflow_section{read_kind("Stateflow", part, std::move(e), stateflow_alternatives).second};
}

// The comment is checked by check_deep_element and then dropped with a warning; nothing of it is
// returned.
void explicit_comment(XD::deep_element e) {
  check_deep_element("Comment", std::move(e));
  warning("dropping comment");
}

}  // namespace quillon::Xml_deep_ast_to_xml_explicit_ast
