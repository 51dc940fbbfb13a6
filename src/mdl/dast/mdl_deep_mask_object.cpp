// Mdl_deep_mask: the object front end, a "Simulink.Mask" object of a block diagram to the deep mask.
#include <variant>

#include "basics/box.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast_structure.hpp"
#include "mdl/dast/mdl_basics_deep_ast_print.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/dast/mdl_deep_mask.hpp"

namespace quillon::Mdl_deep_mask {

namespace {

namespace D = Mdl_deep_ast;

using Mdl_ast_to_deep_ast::item_as;

// The plain name text of an identifier; every property and array name below is compared through
// it, case-sensitively.
const std::string& ident_text(const quillon::Ident::ident& i) { return i.name; }

// Reads a property of the mask itself as a string; the message handed to
// Mdl_deep_basics::string_of_deep_value names the property, for example "a ``Display'' of a mask
// was not a string".
std::string mask_property_text(const std::string& property, const B::deep_value& value) {
  return Mdl_deep_basics::string_of_deep_value(Format::sprintf("a ``%s'' of a mask was not a string", property), value);
}

// Same as mask_property_text but worded for a parameter; callers pass their own label, so the
// Enabled binding is reported as ``Enable''.
std::string parameter_property_text(const std::string& property, const B::deep_value& value) {
  return Mdl_deep_basics::string_of_deep_value(Format::sprintf("a ``%s'' of a parameter was not a string", property),
                                               value);
}

// The first binding of that name among the items.
const B::deep_value* first_binding(const std::vector<D::deep_object_item>& items, const std::string& name) {
  // Only the first binding of a name counts; later ones are ignored. It returns nullptr when none
  // matches, which leaves that mask property unset. The pointer refers into items and lives only
  // as long as they do.
  for (const D::deep_object_item& item : items)
    if (const auto* b = item_as<D::Deep_object_binding>(item))
      if (ident_text(b->binding.bound_ident) == name) return &b->binding.bound_value;
  return nullptr;
}

// True only for the named-array alternative with exactly that name; every other alternative of the
// variant gives false.
bool is_array_type(const Mdl_ast::array_type& type, const std::string& name) {
  const auto* a = std::get_if<Mdl_ast::Array_type>(&type);
  return a != nullptr && a->name == name;
}

// Lets each optional be filled at most once. A repeated property is an error naming it; for
// example, two Prompt bindings give "in mask parameter: ``Prompt'' set twice".
template <class T>
void set_slot(std::optional<T>& slot, T value, const char* name) {
  if (slot) fatal_error(Format::sprintf("in mask parameter: ``%s'' set twice", name));
  slot = std::move(value);
}

// Every item must be a binding named Cell that holds a string, or the whole read fails. Each
// choice becomes an Item_text in array order, so integer-looking choices are never turned into
// Item_int here. An empty array gives an empty list.
B::mask_parameter_popup_items popup_style_options(const D::deep_array_description& array) {
  B::mask_parameter_popup_items choices;
  for (const D::deep_array_item& item : array.deep_array_items) {
    const auto* b = item_as<D::Deep_array_binding>(item);
    if (b == nullptr) fatal_error("invalid deep_array_item when reading popup style option");
    if (ident_text(b->binding.bound_ident) != "Cell")
      fatal_error(Format::sprintf("invalid binding ident when reading popup style option %S", ident_text(b->binding.bound_ident)));
    const auto* s = std::get_if<B::Deep_string>(&b->binding.bound_value);
    if (s == nullptr) fatal_error("invalid deep value when reading popup style option");
    choices.emplace_back(B::Item_text{Ast_types::mdl_text_of_string(s->text)});
  }
  return choices;
}

}  // namespace

// A true value gives Eval and a false one gives Quote; the conversion itself decides what counts
// as a boolean.
B::deep_mask_parameter_evaluation deep_mask_parameter_evaluation_of_deep_value(const B::deep_value& value) {
  return Mdl_deep_basics::bool_of_deep_value("Property evaluate of a mask parameter", value)
             ? B::deep_mask_parameter_evaluation::Eval
             : B::deep_mask_parameter_evaluation::Quote;
}

// Builds one parameter from the items of one object. Recognised items fill their slot, while
// unknown bindings and other arrays are skipped. Name, style, prompt and value are required;
// evaluation, enable and visible may stay unset.
loop_mask_parameter find_loop_mask_parameter_in_deep_object_items(std::int64_t rank,
                                                                  const std::vector<D::deep_object_item>& items) {
  std::optional<quillon::Ident::ident> name;
  std::optional<B::deep_mask_parameter_style> style;
  std::optional<B::mask_parameter_popup_items> style_options;
  std::optional<Ast_types::mdl_text> prompt;
  std::optional<B::deep_mask_parameter_value> value;
  std::optional<B::deep_mask_parameter_evaluation> evaluation;
  std::optional<B::deep_mask_parameter_enable> enable;
  std::optional<B::deep_mask_parameter_visible> visible;
  for (const D::deep_object_item& item : items) {
    // Each value is converted before its slot is checked.
    if (const auto* n = item_as<D::Deep_object_name>(item)) {
      // The Name item becomes an identifier through ident_from_string; an empty name is replaced
      // further down.
      set_slot(name, Ast_types::ident_from_string(Ast_types::string_of_mdl_name(n->name)), "Name");
    } else if (const auto* t = item_as<D::Deep_object_type>(item)) {
      const std::string& style_text = Ast_types::string_of_mdl_name(t->type);
      Say::fdebug([&](Format::formatter& ppf) {
        Format::fprintf(ppf, "deep_mask_of_object: object_style: %a", Og_printer::print<std::string>, style_text);
      });
      // The object type text is the style word and is converted as soon as it is read.
      set_slot(style, deep_mask_parameter_style_of_string(style_text), "Style");
    } else if (const auto* a = item_as<D::Deep_object_array>(item)) {
      const D::deep_array_description& array = a->array;
      // Only a Cell array whose property name is TypeOptions supplies popup choices; any other
      // array item is ignored.
      if (std::holds_alternative<Mdl_ast::Cell>(array.deep_array_type) &&
          ident_text(array.deep_array_prop_name) == "TypeOptions")
        set_slot(style_options, popup_style_options(array), "StyleOptions");
    } else if (const auto* b = item_as<D::Deep_object_binding>(item)) {
      const std::string& property = ident_text(b->binding.bound_ident);
      const B::deep_value& v = b->binding.bound_value;
      // These property names are matched exactly. Note that the binding is called Enabled but its
      // slot is reported as Enable, and Visible is reported as Visibility.
      if (property == "Enabled")
        set_slot(enable, deep_mask_parameter_enable_of_string(parameter_property_text("Enable", v)), "Enable");
      else if (property == "Evaluate")
        set_slot(evaluation, deep_mask_parameter_evaluation_of_deep_value(v), "Evaluate");
      else if (property == "Prompt")
        set_slot(prompt, Ast_types::mdl_text_of_string(parameter_property_text("Prompt", v)), "Prompt");
      else if (property == "Value")
        set_slot(value, B::deep_mask_parameter_value{Ast_types::mdl_text_of_string(parameter_property_text("Value", v))},
                 "Value");
      else if (property == "Visible")
        set_slot(visible, deep_mask_parameter_visible_of_string(parameter_property_text("Visible", v)), "Visibility");
    }
  }
  // The bare word "popup" takes its choices from the options; any other style keeps its own.
  if (style && style_options) {
    // Only a popup with no items of its own is filled. For example, style "popup" with Cells "a"
    // and "b" becomes a popup of two Item_text. Options given with any other style are dropped.
    const auto* popup = std::get_if<B::Deep_mask_parameter_popup>(&*style);
    if (popup != nullptr && popup->items.empty()) style = B::Deep_mask_parameter_popup{*style_options};
  }
  // A parameter lacking any one of the four required slots stops the whole mask.
  if (!name || !style || !prompt || !value) fatal_error("an incomplete mask parameter was found");
  Say::debug(Format::sprintf("Loop parameter number %d is |%s|", rank, name->name));
  // An empty name is replaced by a name built from the rank, so rank 3 gives m_a_s_k_3 and the
  // parameter still has a name.
  quillon::Ident::ident ident = name->name.empty() ? quillon::Ident::ident{Format::sprintf("m_a_s_k_%d", rank)} : *name;
  return loop_mask_parameter{rank, std::move(ident), style, *prompt, value, evaluation, enable, visible};
}

// The rank is the 1-based position in the whole array. Non-object items take up a position but
// give no parameter, so items [object, binding, object] give ranks 1 and 3.
loop_mask_parameters find_mask_in_deep_array_items(const std::vector<D::deep_array_item>& items) {
  loop_mask_parameters parameters;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (const auto* o = item_as<D::Deep_array_object>(items[i]))
      parameters.push_back(
          find_loop_mask_parameter_in_deep_object_items(static_cast<std::int64_t>(i + 1), o->object.deep_object_items));
  return parameters;
}

// The first matching item wins. A Simulink.MaskParameter array with that property name gives all
// its objects. A single object with that property name gives one parameter of rank 1. With no
// match the list is empty, a mask without parameters.
loop_mask_parameters find_loop_mask_parameters_in_deep_object_items(const std::string& name,
                                                                    const std::vector<D::deep_object_item>& items) {
  for (const D::deep_object_item& item : items) {
    if (const auto* a = item_as<D::Deep_object_array>(item)) {
      const D::deep_array_description& array = a->array;
      if (is_array_type(array.deep_array_type, "Simulink.MaskParameter") && ident_text(array.deep_array_prop_name) == name)
        return find_mask_in_deep_array_items(array.deep_array_items);
    } else if (const auto* o = item_as<D::Deep_object_object>(item)) {
      const D::deep_object_description& object = o->object;
      if (object.deep_object_prop_name && ident_text(*object.deep_object_prop_name) == name)
        return {find_loop_mask_parameter_in_deep_object_items(1, object.deep_object_items)};
    }
  }
  return {};
}

// Each mask property comes from its first binding and is optional. The initialisation is kept as
// shallow code so that the assembly can replace its parameter references. The display is wrapped
// as source code as written.
B::deep_mask deep_mask_of_object(const std::vector<D::deep_object_item>& items) {
  std::optional<Ast_types::mdl_shallow_code> initialisation;
  std::optional<Ast_types::mdl_text> description;
  std::optional<B::deep_source_code> display;
  std::optional<Ast_types::mdl_text> type;
  if (const B::deep_value* v = first_binding(items, "Initialization"))
    initialisation = Ast_types::mdl_shallow_code_of_string(mask_property_text("Initialization", *v));
  if (const B::deep_value* v = first_binding(items, "Description"))
    description = Ast_types::mdl_text_of_string(mask_property_text("Description", *v));
  if (const B::deep_value* v = first_binding(items, "Display"))
    display = B::Deep_source_code{Ast_types::mdl_text_of_string(mask_property_text("Display", *v))};
  if (const B::deep_value* v = first_binding(items, "Type"))
    type = Ast_types::mdl_text_of_string(mask_property_text("Type", *v));
  // Debug trace only; it does not change the result.
  Say::fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "deep_mask_of_object: deep_mask_type %a", Og_printer::print<std::optional<Ast_types::mdl_text>>,
                    type);
  });
  loop_mask_parameters parameters = find_loop_mask_parameters_in_deep_object_items("Parameters", items);
  // The object form carries no bindings, so that field is always empty here.
  return deep_mask_of_shallow_mask(shallow_mask{std::move(type), std::move(description), std::move(initialisation),
                                                std::move(display), std::move(parameters), {}});
}

B::deep_mask deep_mask_of_mask_object(const D::deep_object_description& object) {
  // The class name must be present and exactly "Simulink.Mask". A missing name or any other class
  // is refused before the items are read.
  const bool is_mask = object.deep_object_class_name &&
                       Ast_types::string_of_mdl_name(*object.deep_object_class_name) == "Simulink.Mask";
  if (!is_mask) fatal_error("unknown mask object class name");
  return deep_mask_of_object(object.deep_object_items);
}

}  // namespace quillon::Mdl_deep_mask
