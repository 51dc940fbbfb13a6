// Mdl_ast_to_deep_ast, blocks: identifying fields, library link, kind, Stateflow tag, body sections,
// parameter items, objects, arrays and the mask.
#include <algorithm>
#include <iterator>
#include <list>
#include <type_traits>
#include <variant>

#include "basics/format.hpp"
#include "basics/scan.hpp"
#include "basics/unatural.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast_structure.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/dast/mdl_deep_mask.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::Mdl_ast_to_deep_ast {

namespace B = Mdl_basics_deep_ast;
namespace D = Mdl_deep_ast;
namespace A = Mdl_ast;

namespace {

const std::string& name_text(const Ast_types::mdl_name& n) { return Ast_types::string_of_mdl_name(n); }

[[noreturn]] void defined_twice(const char* field, const std::string& first, const std::string& second) {
  Mdl_deep_basics::deep_error(Format::sprintf("block %s defined twice as '%s' and '%s'", field, first, second));
}

// Stores the value, or stops on a duplicate: the text callback turns both values into strings only
// for the error message. For example, Name "A" followed by Name "B" gives "block name defined
// twice as 'A' and 'B'".
template <class T, class Text>
void set_field(std::optional<T>& slot, const T& value, const char* field, Text text) {
  // Because defined_twice is noreturn, the assignment below is reached only when the slot was
  // empty, so the first value is never overwritten.
  if (slot) defined_twice(field, text(*slot), text(value));
  slot = value;
}

// Same duplicate check as set_field, but with a fixed message that does not print the values.
template <class T>
void set_section(std::optional<T>& slot, const T& value, const char* message) {
  if (slot) Mdl_deep_basics::deep_error(message);
  slot = value;
}
// Stores the address of the value and not a copy. The referenced AST item must outlive the slot.
template <class T>
void set_section(const T*& slot, const T& value, const char* message) {
  if (slot != nullptr) Mdl_deep_basics::deep_error(message);
  slot = &value;
}

D::deep_block make_deep_block(const Ast_types::mdl_name& name, const std::optional<A::block_sid>& sid,
                              D::deep_block_body_elements body, D::deep_block_desc desc) {
  return D::deep_block{name, sid, std::move(body), std::move(desc)};
}

}  // namespace

// ---- Identifying fields --------------------------------------------------------------------------

A::block_item make_source_type_block_binding(const Ast_types::mdl_name& source_type) {
  // Rebuilds a second SourceType as an ordinary string binding, so it stays in the block's
  // parameters instead of being lost.
  return A::Block_binding{A::binding{quillon::Ident::ident{"SourceType"}, A::Value_simple{A::String{name_text(source_type)}}}};
}

// The first source type fills the slot and returns nothing. Each later one only warns and comes
// back as a binding for the caller to keep. For example, "X" then "Y" leaves the slot at "X" and
// returns SourceType = "Y".
std::optional<A::block_item> set_block_source_type(std::optional<Ast_types::mdl_name>& source_type,
                                                   const Ast_types::mdl_name& second) {
  if (!source_type) {
    source_type = second;
    return std::nullopt;
  }
  Mdl_deep_basics::deep_warning(
      Format::sprintf("block source type defined twice as '%s' and '%s'", name_text(*source_type), name_text(second)));
  return make_source_type_block_binding(second);
}

Mdl_block_types::block_type get_block_type_name(const std::optional<Mdl_block_types::block_type>& type,
                                                const std::optional<Ast_types::mdl_name>& name) {
  // The type is checked first, so a block missing both fields reports "missing block type".
  if (!type) Mdl_deep_basics::deep_error("missing block type");
  if (!name) Mdl_deep_basics::deep_error("missing block name");
  return *type;
}

// A block reference needs both fields together. Exactly one of them is an error, and neither means
// a regular block.
std::optional<D::deep_block_reference_type> get_block_reference_type_opt(
    const Ast_types::mdl_name& name, const std::optional<Ast_types::mdl_name>& source_type,
    const std::optional<Ast_types::mdl_path>& source_path) {
  if (source_type && source_path) return D::deep_block_reference_type{*source_type, *source_path};
  if (source_type)
    Mdl_deep_basics::deep_error(Format::sprintf("spurious block source type in regular block '%s'", name_text(name)));
  if (source_path)
    Mdl_deep_basics::deep_error(Format::sprintf("spurious block source path in regular block '%s'", name_text(name)));
  return std::nullopt;
}

// Makes one pass over the items. The identifying fields are pulled out, and every other item is
// passed on by pointer in `remaining`, keeping its order. `remaining` points into both `items` and
// `made`, so both must outlive the returned fields. `made` is a std::list because pushing onto a
// list, or moving the list, never moves its nodes, so the pointers taken to its elements stay
// valid.
block_fields classify_block_fields(const A::block_items& items) {
  std::optional<Mdl_block_types::block_type> type;
  std::optional<Ast_types::mdl_name> name;
  std::optional<A::block_sid> sid;
  std::optional<Ast_types::mdl_path> source_path;
  std::optional<Ast_types::mdl_name> source_type;
  std::optional<Ast_types::mdl_text> tag;
  block_item_refs remaining;
  std::list<A::block_item> made;
  for (const A::block_item& item : items) {
    visit_unboxed(item, [&](const auto& i) {
      using I = std::decay_t<decltype(i)>;
      if constexpr (std::is_same_v<I, A::Block_type>) {
        set_field(type, i.type, "type", [](Mdl_block_types::block_type t) { return Mdl_block_types_tables::string_of_block_type(t); });
      } else if constexpr (std::is_same_v<I, A::Block_name>) {
        set_field(name, i.name, "name", [](const Ast_types::mdl_name& n) { return name_text(n); });
      } else if constexpr (std::is_same_v<I, A::Block_sid>) {
        set_field(sid, i.sid, "sid", [](const A::block_sid& s) { return string_of_block_sid(s); });
      } else if constexpr (std::is_same_v<I, A::Block_source_path>) {
        set_field(source_path, i.path, "source path", [](const Ast_types::mdl_path& p) { return Ast_types::string_of_mdl_path(p); });
      } else if constexpr (std::is_same_v<I, A::Block_tag>) {
        set_field(tag, i.tag, "tag", [](const Ast_types::mdl_text& t) { return Ast_types::string_of_mdl_text(t); });
      } else if constexpr (std::is_same_v<I, A::Block_source_type>) {
        if (std::optional<A::block_item> binding = set_block_source_type(source_type, i.type)) {
          made.push_back(std::move(*binding));
          // The pointer is taken after the push, to the node that now lives in `made`.
          remaining.push_back(&made.back());
        }
      } else {
        remaining.push_back(&item);
      }
    });
  }
  // A missing type or name is rejected here. The dereference of `name` on the next line relies on
  // this check.
  const Mdl_block_types::block_type block_type = get_block_type_name(type, name);
  std::optional<D::deep_block_reference_type> reference = get_block_reference_type_opt(*name, source_type, source_path);
  return block_fields{block_type,      *name, std::move(sid), std::move(reference), std::move(tag), std::move(remaining),
                      std::move(made)};
}

// ---- Kinds ---------------------------------------------------------------------------------------

std::pair<Ast_types::mdl_name, Ast_types::natural> deep_tag_text(const std::string& tag) {
  std::string machine;
  std::int64_t chart = 0;
  // The pattern wants the words "Stateflow S-Function", then a machine name and a chart number.
  // Text that does not match raises Scan::Error. For example, "Stateflow S-Function m 3" yields
  // ("m", 3).
  Scan::sscanf(tag, " Stateflow S-Function %s %d %!", machine, chart);
  // A negative chart number throws Failure here, and get_deep_block_s_function catches it.
  const Ast_types::natural number = Unatural::of_int(chart);
  return {Ast_types::mdl_name_of_string(machine), number};
}

D::deep_block_reference_type get_deep_block_reference_type(
    const Ast_types::mdl_name& name, const std::optional<D::deep_block_reference_type>& reference) {
  // Called only for blocks of type Reference, where both source fields are required.
  if (!reference)
    Mdl_deep_basics::deep_error(
        Format::sprintf("missing block source type and block source path in block reference %s", name_text(name)));
  return *reference;
}

D::deep_system get_deep_block_sub_system(const Ast_types::mdl_name& name, std::optional<D::deep_system> system) {
  // A SubSystem block must carry a system section. Other kinds discard theirs in deep_block.
  if (!system)
    Mdl_deep_basics::deep_error(Format::sprintf("the system is missing in sub-system block %s", name_text(name)));
  return std::move(*system);
}

D::deep_s_function_desc get_deep_block_s_function(const Ast_types::mdl_name& name,
                                                  const std::optional<Ast_types::mdl_text>& tag) {
  // Without a tag the block is a plain S-function. With an unreadable tag it falls through to the
  // warning below and also becomes a plain S-function.
  if (!tag) return D::Deep_s_function{};
  const std::string& text = Ast_types::string_of_mdl_text(*tag);
  try {
    auto [machine, chart] = deep_tag_text(text);
    // The chart number goes back to a plain integer for the Stateflow description.
    return D::Deep_s_function_stateflow{std::move(machine), Unatural::to_int(chart)};
  } catch (const Scan::Error&) {
  } catch (const Failure&) {
    // A negative chart number.
  }
  Mdl_deep_basics::deep_warning(
      Format::sprintf("unexpected tag format '%s' dropped for block '%s'", text, name_text(name)));
  return D::Deep_s_function{};
}

D::deep_block make_deep_block_regular(const Ast_types::mdl_name& name, const std::optional<A::block_sid>& sid,
                                      D::deep_block_body_elements body, Mdl_block_types::block_type type) {
  return make_deep_block(name, sid, std::move(body), D::Deep_block_regular{type});
}

D::deep_block make_deep_block_reference(const Ast_types::mdl_name& name, const std::optional<A::block_sid>& sid,
                                        D::deep_block_body_elements body, D::deep_block_reference_type reference) {
  return make_deep_block(name, sid, std::move(body), D::Deep_block_reference{std::move(reference)});
}

D::deep_block make_deep_block_sub_system(const Ast_types::mdl_name& name, const std::optional<A::block_sid>& sid,
                                         D::deep_block_body_elements body, D::deep_system system) {
  return make_deep_block(name, sid, std::move(body), D::Deep_block_sub_system{std::move(system)});
}

D::deep_block make_deep_block_s_function(const Ast_types::mdl_name& name, const std::optional<A::block_sid>& sid,
                                         D::deep_block_body_elements body, D::deep_s_function_desc desc) {
  return make_deep_block(name, sid, std::move(body), D::Deep_block_s_function{std::move(desc)});
}

D::deep_block deep_block(const A::block_items& items) {
  block_fields fields = classify_block_fields(items);
  auto [system, body] = deep_block_body_elements(fields.remaining_items);
  // The kind is decided after the body, so that errors of the body come first.
  const Ast_types::mdl_name& name = fields.block_name;
  using Mdl_block_types::block_type;
  // Each kind's check (an error, or the warning of a dropped tag) in its own statement.
  if (fields.block_type == block_type::Reference) {
    // Only Reference blocks may, and must, carry a source type and source path.
    D::deep_block_reference_type reference = get_deep_block_reference_type(name, fields.block_reference);
    return make_deep_block_reference(name, fields.block_sid, std::move(body), std::move(reference));
  }
  // classify_block_fields has already rejected a lone source field. This catches both fields
  // present on a block whose type is not Reference.
  if (fields.block_reference)
    Mdl_deep_basics::deep_error(Format::sprintf("spurious block source specification in regular block %s", name_text(name)));
  if (fields.block_type == block_type::SubSystem) {
    // The system section is used only here. For any other kind it is dropped without a message.
    D::deep_system sub_system = get_deep_block_sub_system(name, std::move(system));
    return make_deep_block_sub_system(name, fields.block_sid, std::move(body), std::move(sub_system));
  }
  if (fields.block_type == block_type::S_Function) {
    D::deep_s_function_desc desc = get_deep_block_s_function(name, fields.block_tag);
    return make_deep_block_s_function(name, fields.block_sid, std::move(body), std::move(desc));
  }
  // Any other block type falls through to a regular block that keeps its type.
  return make_deep_block_regular(name, fields.block_sid, std::move(body), fields.block_type);
}

// ---- Body ----------------------------------------------------------------------------------------

block_sections classify_block_array_system(const block_item_refs& items) {
  // Single sections such as array, object, system, instance data and sf block type may appear at
  // most once each. Mask items are collected as a list, and everything else is kept in order as
  // parameter items.
  block_sections sections;
  for (const A::block_item* item : items) {
    visit_unboxed(*item, [&](const auto& i) {
      using I = std::decay_t<decltype(i)>;
      if constexpr (std::is_same_v<I, A::Block_sf_block_type>) set_section(sections.sf_block_type, i.type, "sf block type defined twice");
      else if constexpr (std::is_same_v<I, A::Block_array>) set_section(sections.array, i.array, "block array defined twice");
      else if constexpr (std::is_same_v<I, A::Block_object>) set_section(sections.object, i.object, "block object defined twice");
      else if constexpr (std::is_same_v<I, A::Block_system>) set_section(sections.system, i.system, "block system defined twice");
      else if constexpr (std::is_same_v<I, A::Block_instance_data>) set_section(sections.instance_data, i.data, "block instance_data defined twice");
      else if constexpr (std::is_same_v<I, A::Block_mask_item>) sections.mask_items.push_back(i.item);
      else sections.parameter_items.push_back(item);
    });
  }
  return sections;
}

bool is_mask_items_a_mask(const std::vector<A::block_mask_item>& items) {
  // Only a Mask_display or a Mask_value_string item makes the block a mask. Other mask items on
  // their own do not.
  for (const A::block_mask_item& item : items)
    if (std::holds_alternative<A::Mask_display>(item) || std::holds_alternative<A::Mask_value_string>(item)) return true;
  return false;
}

bool is_deep_object_a_mask(const D::deep_object_description& object) {
  // The prop name must be exactly "MaskObject". An object without a prop name is never a mask.
  return object.deep_object_prop_name && object.deep_object_prop_name->name == "MaskObject";
}

// Inserts at the front, so the element added last ends up first.
void add_option(std::optional<D::deep_block_body_element>&& element, D::deep_block_body_elements& elements) {
  if (element) elements.insert(elements.begin(), std::move(*element));
}

D::deep_block_body_elements deep_block_bindings(B::deep_block_items items) {
  // With no parameter items the body gets no bindings element at all, not an empty one.
  if (items.empty()) return {};
  D::deep_block_body_elements elements;
  elements.push_back(D::Deep_block_bindings{std::move(items)});
  return elements;
}

std::pair<std::optional<D::deep_system>, D::deep_block_body_elements> deep_block_body_elements(
    const block_item_refs& items) {
  // The array, system and object are converted even when they are later dropped, so their errors
  // still surface.
  const block_sections sections = classify_block_array_system(items);
  std::optional<D::deep_block_body_element> array;
  if (sections.array) array = D::Deep_block_array{deep_array_description(*sections.array)};
  std::optional<D::deep_system> system;
  if (sections.system) system = deep_system(*sections.system);
  std::optional<D::deep_object_description> object;
  if (sections.object) object = deep_object_description(*sections.object);
  std::optional<D::deep_block_body_element> mask;
  std::optional<D::deep_block_body_element> object_element;
  // Mask items take precedence over a mask object.
  if (is_mask_items_a_mask(sections.mask_items)) {
    // A mask object beside a mask given by block parameters is dropped.
    mask = D::Deep_block_mask{Mdl_deep_mask::deep_mask_of_mask_items(sections.mask_items)};
  } else if (object && is_deep_object_a_mask(*object)) {
    mask = D::Deep_block_mask{Mdl_deep_mask::deep_mask_of_mask_object(*object)};
  }
  // An object that is a mask never appears as an object element: it is either turned into the mask
  // or dropped.
  if (object && !is_deep_object_a_mask(*object)) object_element = D::Deep_block_object{std::move(*object)};
  std::optional<D::deep_block_body_element> instance_data;
  if (sections.instance_data) instance_data = D::Deep_block_instance_data{Mdl_deep_basics::deep_bindings(*sections.instance_data)};
  std::optional<D::deep_block_body_element> sf_block_type;
  if (sections.sf_block_type) sf_block_type = D::Deep_block_sf_block_type{deep_sf_block_type(*sections.sf_block_type)};
  // Because add_option inserts at the front, the final order is: array, object, mask, instance
  // data, sf block type, bindings.
  D::deep_block_body_elements body = deep_block_bindings(deep_block_items(sections.parameter_items));
  add_option(std::move(sf_block_type), body);
  add_option(std::move(instance_data), body);
  add_option(std::move(mask), body);
  add_option(std::move(object_element), body);
  add_option(std::move(array), body);
  return {std::move(system), std::move(body)};
}

B::deep_block_items deep_block_items(const block_item_refs& items) {
  A::font_items fonts;
  B::deep_block_ports ports;
  B::deep_block_items converted;
  // The two extra slots are for the font element and the ports element inserted at the front
  // below.
  converted.reserve(items.size() + 2);
  for (const A::block_item* item : items) {
    visit_unboxed(*item, [&](const auto& i) {
      using I = std::decay_t<decltype(i)>;
      if constexpr (std::is_same_v<I, A::Block_port>) {
        // Single ports are pooled into one ports element instead of being emitted one by one.
        ports.push_back(deep_block_port(i.port));
      } else if constexpr (std::is_same_v<I, A::Block_ports_description>) {
        converted.push_back(B::Deep_block_graphical_default{B::Deep_block_ports_description{deep_ports_description(i.ports)}});
      } else if constexpr (std::is_same_v<I, A::Block_position>) {
        converted.push_back(B::Deep_block_position{deep_position(i.position)});
      } else if constexpr (std::is_same_v<I, A::Block_state>) {
        converted.push_back(B::Deep_block_state{Mdl_deep_basics::deep_simple_model_value(i.state)});
      } else if constexpr (std::is_same_v<I, A::Block_graphical_default>) {
        // Only a Font_item inside a font-and-color item is pooled. Other font-and-color items are
        // converted one by one like any graphical default.
        const auto* font_and_color = std::get_if<A::Block_font_and_color>(&i.item);
        const auto* font = font_and_color != nullptr ? std::get_if<A::Font_item>(&font_and_color->item) : nullptr;
        if (font != nullptr)
          fonts.push_back(font->item);
        else
          converted.push_back(B::Deep_block_graphical_default{deep_block_graphical_default(i.item)});
      } else if constexpr (std::is_same_v<I, A::Block_vendor_binding>) {
        // Vendor bindings are dropped with a warning and produce no element.
        Say::warning("discarding block vendor binding item");
      } else if constexpr (std::is_same_v<I, A::Block_binding>) {
        converted.push_back(B::Deep_block_binding{Mdl_deep_basics::deep_binding(i.binding)});
      } else {
        // Items of other sections (array, system, mask and so on) should have been taken out by
        // classify_block_array_system. Reaching here means one slipped through.
        throw Invalid_argument("Mdl_ast_to_deep_ast.deep_block_items: a block item of another step");
      }
    });
  }
  // The font, the ports if any, then the items in reverse, in the room reserved above.
  B::deep_block_item font =
      B::Deep_block_graphical_default{B::Deep_block_font_and_color{B::Deep_font{deep_font_of_font_items_in_reverse(fonts)}}};
  // For example, items [Position, Binding x, Port p1, Port p2] end up as [font, ports(p2, p1),
  // Binding x, Position].
  std::reverse(converted.begin(), converted.end());
  if (!ports.empty())
    converted.insert(converted.begin(),
                     B::Deep_block_graphical_default{B::Deep_block_ports{B::deep_block_ports(ports.rbegin(), ports.rend())}});
  // The font element is always present, even when no font items were read.
  converted.insert(converted.begin(), std::move(font));
  return converted;
}

// ---- Objects and arrays ----------------------------------------------------------------------------

D::deep_object_item deep_object_item(const A::object_item& item) {
  // Maps each item to its deep counterpart one to one. Nested arrays and objects recurse. Anything
  // not listed is treated as a plain binding.
  return visit_unboxed(item, [](const auto& i) -> D::deep_object_item {
    using I = std::decay_t<decltype(i)>;
    if constexpr (std::is_same_v<I, A::Object_type>) return D::Deep_object_type{i.type};
    else if constexpr (std::is_same_v<I, A::Object_name>) return D::Deep_object_name{i.name};
    else if constexpr (std::is_same_v<I, A::Object_dollar_binding>) return D::Deep_object_dollar_binding{i.binding};
    else if constexpr (std::is_same_v<I, A::Object_array>) return D::Deep_object_array{deep_array_description(i.array)};
    else if constexpr (std::is_same_v<I, A::Object_custom_property>) return D::Deep_object_custom_property{i.property};
    else if constexpr (std::is_same_v<I, A::Object_object>) return D::Deep_object_object{deep_object_description(i.object)};
    else return D::Deep_object_binding{Mdl_deep_basics::deep_binding(i.binding)};
  });
}

std::vector<D::deep_object_item> deep_object_items(const A::object_description& items) {
  std::vector<D::deep_object_item> result;
  // Keeps the items in their order.
  result.reserve(items.size());
  for (const A::object_item& item : items) result.push_back(deep_object_item(item));
  return result;
}

// Pulls out the $ObjectID, $ClassName and $PropName dollar bindings. A duplicate of any of them,
// or a missing object id, is fatal. All other items, including other dollar bindings, keep their
// order.
D::deep_object_description deep_object_description(const A::object_description& object) {
  std::optional<A::object_id> id;
  std::optional<Ast_types::mdl_name> class_name;
  std::optional<quillon::Ident::ident> prop_name;
  A::object_description others;
  const auto set_plain = [](auto& slot, const auto& value, const char* message) {
    // This uses Say::fatal_error, whereas the block code uses Mdl_deep_basics::deep_error.
    if (slot) Say::fatal_error(message);
    slot = value;
  };
  for (const A::object_item& item : object) {
    const auto* dollar = std::get_if<A::Object_dollar_binding>(&item);
    const A::dollar_binding* binding = dollar != nullptr ? &dollar->binding : nullptr;
    if (binding != nullptr && std::holds_alternative<A::Dollar_object_id>(*binding))
      set_plain(id, std::get<A::Dollar_object_id>(*binding).id, "object id multiply defined");
    else if (binding != nullptr && std::holds_alternative<A::Dollar_class_name>(*binding))
      set_plain(class_name, std::get<A::Dollar_class_name>(*binding).name, "object class name multiply defined");
    else if (binding != nullptr && std::holds_alternative<A::Dollar_prop_name>(*binding))
      set_plain(prop_name, std::get<A::Dollar_prop_name>(*binding).name, "object prop name multiply defined");
    else
      others.push_back(item);
  }
  if (!id) Say::fatal_error("object without object id");
  return D::deep_object_description{*id, std::move(class_name), std::move(prop_name), deep_object_items(others)};
}

D::deep_array_item deep_array_item(const A::array_item& item) {
  // Converts each item one to one. Sub-arrays and objects recurse, and anything not listed is
  // treated as a plain binding.
  return visit_unboxed(item, [](const auto& i) -> D::deep_array_item {
    using I = std::decay_t<decltype(i)>;
    if constexpr (std::is_same_v<I, A::Array_name>) return D::Deep_array_name{i.name};
    else if constexpr (std::is_same_v<I, A::Array_sub_array>) return D::Deep_array_sub_array{deep_array_description(i.array)};
    else if constexpr (std::is_same_v<I, A::Array_custom_property>) return D::Deep_array_custom_property{i.property};
    else if constexpr (std::is_same_v<I, A::Array_matstruct>) return D::Deep_array_matstruct{i.items};
    else if constexpr (std::is_same_v<I, A::Array_object>) return D::Deep_array_object{deep_object_description(i.object)};
    else if constexpr (std::is_same_v<I, A::Array_vendor_binding>) return D::Deep_array_vendor_binding{i.binding};
    else if constexpr (std::is_same_v<I, A::Array_vendor_configset>) return D::Deep_array_vendor_configset{i.vendor, i.items};
    else return D::Deep_array_binding{Mdl_deep_basics::deep_binding(i.binding)};
  });
}

D::deep_array_description deep_array_description(const A::array_description& array) {
  const B::deep_value dimension_value = Mdl_deep_basics::deep_simple_model_value(array.array_dimension);
  const Ast_types::natural dimension =
      Mdl_deep_basics::natural_of_deep_value("array dimension is not a natural", dimension_value);
  D::deep_array_items items;
  items.reserve(array.array_items.size());
  for (const A::array_item& item : array.array_items) items.push_back(deep_array_item(item));
  // The declared dimension is compared with what was read, never used to allocate.
  const auto count = static_cast<std::int64_t>(items.size());
  // For example, dimension 3 with two items gives "wrong array length: 2 items within array of
  // length 3".
  if (count != Unatural::to_int(dimension))
    Mdl_deep_basics::deep_error(Format::sprintf("wrong array length: %d items within array of length %d", count,
                                                Unatural::to_int(dimension)));
  return D::deep_array_description{array.array_type, std::move(items), array.array_prop_name};
}

// ---- Texts -----------------------------------------------------------------------------------------

std::string string_of_block_sid_compound(const A::block_sid_compound& sid) {
  std::string text;
  const A::block_sid_compound* rest = &sid;
  // Iterative: a SID nests to the right as deep as it is long.
  for (;;) {
    if (const auto* n = std::get_if<A::Sid_natural>(rest)) return text + std::to_string(n->number);
    if (const auto* r = std::get_if<Box<A::Sid_ref>>(rest)) {
      text += std::to_string((*r)->number) + ":";
      rest = &(*r)->rest;
    } else {
      // Sid_child is the only remaining alternative, so std::get does not throw here.
      const Box<A::Sid_child>& c = std::get<Box<A::Sid_child>>(*rest);
      text += std::to_string(c->number) + "::";
      rest = &c->rest;
    }
  }
}

std::string string_of_block_sid(const A::block_sid& sid) {
  // A SID read as a string is printed unchanged.
  if (const auto* s = std::get_if<A::Sid_string>(&sid)) return s->sid;
  return string_of_block_sid_compound(std::get<A::Sid_compound>(sid).sid);
}

std::string string_of_block_sf_block_type(A::block_sf_block_type type) {
  switch (type) {
    case A::block_sf_block_type::Block_sf_block_type_none: return "NONE";
    case A::block_sf_block_type::Block_sf_block_type_matlab_function: return "MATLAB Function";
    case A::block_sf_block_type::Block_sf_block_type_chart: return "Chart";
  }
  // Reached only by an enum value outside the three listed cases.
  throw Invalid_argument("string_of_block_sf_block_type");
}

// The sf block type passes through unchanged.
A::block_sf_block_type deep_sf_block_type(A::block_sf_block_type type) { return type; }

}  // namespace quillon::Mdl_ast_to_deep_ast
