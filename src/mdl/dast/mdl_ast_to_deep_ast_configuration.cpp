// Mdl_ast_to_deep_ast: a model section's configuration parameters, configuration sets and vendor bindings.
#include <algorithm>

#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"

namespace quillon::Mdl_ast_to_deep_ast {

namespace A = Mdl_ast;
namespace B = Mdl_basics_deep_ast;
namespace D = Mdl_deep_ast;

// This prints a context and a label, unlike the file-local helper of the same name in the block
// code.
void defined_twice(std::string_view context, std::string_view label) {
  Mdl_deep_basics::deep_error(Format::sprintf("in '%s', %s is defined twice", context, label));
}

separated_configuration_parameters separate_configuration_parameters(
    const A::model_configuration_parameters& parameters) {
  // Sorts the parameters into graphical interface items, object descriptions, vendor bindings and
  // bindings.
  separated_configuration_parameters r;
  // Gathered in file order, turned round at the end: each list is built by putting in front.
  std::vector<A::graphical_interface_items> descriptions;
  for (const A::model_configuration_parameter& p : parameters) {
    std::visit(overloaded{
                   [&](const A::Configuration_graphical_interface& g) { descriptions.push_back(g.items); },
                   [&](const A::Configuration_object& o) { r.object_descriptions.push_back(o.object); },
                   [&](const A::Configuration_vendor_binding& v) { r.vendor_bindings.push_back(v.binding); },
                   [&](const A::Configuration_binding& b) {
                     // The value is converted now, so a bad value fails during separation.
                     B::deep_value value = Mdl_deep_basics::deep_simple_model_value(b.binding.bound_value);
                     r.bindings.push_back(B::deep_binding{b.binding.bound_ident, std::move(value)});
                   },
               },
               p);
  }
  // Whole groups are taken in reverse order, but the items inside each group keep their order. For
  // example, groups [a, b] then [c] give [c, a, b].
  for (auto d = descriptions.rbegin(); d != descriptions.rend(); ++d)
    r.graphical_interface_items.insert(r.graphical_interface_items.end(), d->begin(), d->end());
  // The other three lists end up in reverse file order.
  std::reverse(r.object_descriptions.begin(), r.object_descriptions.end());
  std::reverse(r.vendor_bindings.begin(), r.vendor_bindings.end());
  std::reverse(r.bindings.begin(), r.bindings.end());
  return r;
}

D::deep_model_configurations deep_model_configurations(const A::model_configurations& arrays) {
  // No configuration array gives an empty result, and more than one is an error.
  if (arrays.empty()) return {};
  if (arrays.size() > 1) Mdl_deep_basics::deep_error("more than one configuration set_section in model");
  return deep_model_configuration(arrays.front());
}

D::deep_model_configurations deep_model_configuration(const A::array_description& array) {
  D::deep_model_configurations sets;
  // Each item goes through fold_cf_set in file order.
  for (const A::array_item& item : array.array_items) sets = fold_cf_set(std::move(sets), item);
  return sets;
}

D::deep_model_configurations fold_cf_set(D::deep_model_configurations sets, const A::array_item& item) {
  // Only vendor configsets count, and each is put in front, so sets come out in reverse file
  // order. Other array items are skipped.
  if (const auto* c = std::get_if<A::Array_vendor_configset>(&item))
    sets.insert(sets.begin(), deep_config_set(c->items));
  return sets;
}

// Takes the name, the object id and the components array out of a config set. All three are
// required. Other vendor bindings and dollar bindings are kept, reversed. Nested vendor bindings
// are dropped with a warning.
D::deep_model_configuration deep_config_set(const A::vendor_items& items) {
  std::optional<D::configuration_name> name;
  std::optional<D::deep_object_id> object_id;
  std::optional<D::vendor_components> components;
  A::vendor_items kept;
  for (const A::vendor_item& item : items) {
    std::visit(overloaded{
                   [&](const A::Vendor_binding& v) {
                     if (const auto* n = std::get_if<A::Object_name>(&v.item)) {
                       name = set_uniq_name_in_config_set("object name", n->name, name);
                     } else if (const auto* a = std::get_if<Box<A::Object_array>>(&v.item)) {
                       D::vendor_components converted;
                       // Elements that are not vendor bindings yield nothing from deep_component
                       // and are skipped.
                       for (const A::array_item& element : (*a)->array.array_items)
                         if (std::optional<D::vendor_component> c = deep_component(element))
                           converted.push_back(std::move(*c));
                       components = set_uniq_name_in_config_set("components array", std::move(converted), components);
                     } else {
                       kept.push_back(item);
                     }
                   },
                   [&](const A::Vendor_dollar_binding& d) {
                     if (const auto* id = std::get_if<A::Dollar_object_id>(&d.binding))
                       object_id = set_uniq_name_in_config_set("object id", id->id, object_id);
                     else
                       kept.push_back(item);
                   },
                   [&](const Box<A::Vendor_vendor_binding>&) {
                     Mdl_deep_basics::deep_warning("Dropping a nested vendor binding in model config set");
                   },
               },
               item);
  }
  if (!components) Mdl_deep_basics::deep_error("components array required but not provided");
  if (!object_id) Mdl_deep_basics::deep_error("object id required but not provided");
  if (!name) Mdl_deep_basics::deep_error("name of configset required but not provided");
  // After this reverse, `kept` is in reverse file order.
  std::reverse(kept.begin(), kept.end());
  return D::deep_model_configuration{std::move(*name), std::move(*object_id), std::move(kept), std::move(*components)};
}

std::optional<D::vendor_component> deep_component(const A::array_item& item) {
  const auto* vb = std::get_if<Box<A::Array_vendor_binding>>(&item);
  // Any other kind of array item is not a component.
  if (vb == nullptr) return std::nullopt;
  const A::vendor_binding& b = (*vb)->binding;
  return D::vendor_component{b.vendor_configuration_longident, deep_vendor_items(b.vendor_items)};
}

// Keeps only plain object bindings and nested vendor bindings, which become named bindings through
// deep_binding_of_vendor_binding. Everything else is dropped. The result is reversed.
B::deep_bindings deep_vendor_items(const A::vendor_items& items) {
  B::deep_bindings r;
  for (const A::vendor_item& item : items) {
    if (const auto* v = std::get_if<A::Vendor_binding>(&item)) {
      if (const auto* b = std::get_if<A::Object_binding>(&v->item))
        r.push_back(Mdl_deep_basics::deep_binding(b->binding));
    } else if (const auto* n = std::get_if<Box<A::Vendor_vendor_binding>>(&item)) {
      r.push_back(deep_binding_of_vendor_binding((*n)->binding));
    }
  }
  std::reverse(r.begin(), r.end());
  return r;
}

// Recurses through deep_vendor_items. The binding is named "vendor.class.path" and its value holds
// the nested bindings.
B::deep_binding deep_binding_of_vendor_binding(const A::vendor_binding& binding) {
  B::deep_bindings items = deep_vendor_items(binding.vendor_items);
  Ident::ident name =
      Ast_types::ident_from_any_string(deep_ident(binding.vendor_ident, binding.vendor_configuration_longident));
  return B::deep_binding{std::move(name), B::deep_value{Box<B::Deep_bindings>(B::Deep_bindings{std::move(items)})}};
}

std::pair<A::configuration_longident, B::deep_bindings> deep_vendor_binding(const A::vendor_binding& binding) {
  return {binding.vendor_configuration_longident, deep_vendor_items(binding.vendor_items)};
}

namespace {
// Walked without recursion: a dotted name may be long.
std::string class_path(const A::configuration_longident& path) {
  // Collects the trailing components from the right. For example, Ldot(Ldot(Lident a, b), c) gives
  // parts [c, b] and root a, printed as "a.b.c".
  std::vector<const std::string*> parts;
  const A::configuration_longident* p = &path;
  while (const auto* d = std::get_if<Box<A::Configuration_ldot>>(p)) {
    parts.push_back(&(*d)->last.name);
    p = &(*d)->prefix;
  }
  std::string r = std::get<A::Configuration_lident>(*p).component.name;
  for (auto i = parts.rbegin(); i != parts.rend(); ++i) r += "." + **i;
  return r;
}
}  // namespace

std::string deep_ident(const A::vendor_ident& vendor, const A::configuration_longident& path) {
  // The three fixed vendors get their fixed names, and a Ui vendor uses its own identifier. For
  // example, Rtw with path a.b gives "RTW.a.b".
  const std::string v = std::visit(overloaded{
                                       [](const A::Simulink&) { return std::string("Simulink"); },
                                       [](const A::Scicos&) { return std::string("Scicos"); },
                                       [](const A::Rtw&) { return std::string("RTW"); },
                                       [](const A::Ui& u) { return u.ident.name; },
                                   },
                                   vendor);
  return v + "." + class_path(path);
}

}  // namespace quillon::Mdl_ast_to_deep_ast
