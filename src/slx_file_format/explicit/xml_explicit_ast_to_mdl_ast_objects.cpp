// The conversion of explicit objects, vendor objects, arrays, MATStructs and custom properties.
#include <cstdio>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"
#include "mdl_file_format/parsing/mdl_parse_error.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_print.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_to_mdl_ast_values.hpp"
#include "slx_file_format/explicit/xml_translating_basics.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace quillon::Xml_explicit_ast_to_mdl_ast {
namespace {

namespace B = Xml_translating_basics;

// Built once, on the first call, and then reused as the identifier of every array cell binding.
const Ident::ident& ident_cell() {
  static const Ident::ident cell = Ast_types::ident_from_string("Cell");
  return cell;
}

// The error goes on to end the run; the line comes first, after what the formatter holds.
void report_vendor_error(const std::exception& e) {
  // The formatter's pending output is flushed first, so the error line appears after it. stderr is
  // then flushed before the rethrow.
  const std::string description = describe_exception(e);
  Format::pp_print_flush(Format::err_formatter());
  std::fprintf(stderr, "ERROR : %s\n", description.c_str());
  std::fflush(stderr);
}

}  // namespace

// "Name" goes through object_name and "Type" becomes a name taken from the text. Any other binding
// is converted with true, the same flag that the diagram converter calls property_mode.
Mdl_ast::object_item object_item(const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  if (name == "Name") {
    fdebug([&](Format::formatter& f) {
      Format::fprintf(f, "xml_explicit_ast_to_mdl_ast.object_item:@ %a",
                      Xml_explicit_ast_print::print_explicit_document_value, b.bound_value);
    });
    return Mdl_ast::Object_name{object_name(b.bound_value)};
  }
  if (name == "Type") return Mdl_ast::Object_type{Ast_types::Mdl_name{text(b.bound_value)}};
  return Mdl_ast::Object_binding{B::binding(true, b)};
}

// Returns nullopt only when a custom property cannot be converted, and list_map_opt leaves such
// items out of the result.
std::optional<Mdl_ast::object_item> object_object(const X::explicit_object_item& item) {
  if (const auto* b = std::get_if<X::Explicit_object_binding>(&item)) return object_item(b->binding);
  if (const auto* a = std::get_if<Box<X::Explicit_object_array>>(&item))
    return Box<Mdl_ast::Object_array>(Mdl_ast::Object_array{array_description((*a)->array)});
  if (const auto* o = std::get_if<Box<X::Explicit_object_object>>(&item))
    return Box<Mdl_ast::Object_object>(Mdl_ast::Object_object{object_description((*o)->object)});
  const auto& cp = std::get<X::Explicit_object_custom_property>(item);
  std::optional<Mdl_ast::custom_property> property = custom_property(cp.property);
  if (!property) return std::nullopt;
  return Box<Mdl_ast::Object_custom_property>(Mdl_ast::Object_custom_property{std::move(*property)});
}

// The result starts with the dollar bindings prop name and class name, each only if present, then
// the object id, which is always present. The converted items follow. Backup class, version and
// reference are dropped, with a warning.
Mdl_ast::object_description object_description(const X::explicit_object& o) {
  Mdl_ast::object_description items = list_map_opt(object_object, o.explicit_object_items);
  if (o.explicit_object_backup_class || o.explicit_object_version || o.explicit_object_reference)
    warning("fields backup_class, version, and reference omitted");
  Mdl_ast::object_description result;
  if (o.explicit_object_prop_name)
    result.push_back(Mdl_ast::Object_dollar_binding{Mdl_ast::Dollar_prop_name{*o.explicit_object_prop_name}});
  if (o.explicit_object_class_name)
    result.push_back(Mdl_ast::Object_dollar_binding{Mdl_ast::Dollar_class_name{*o.explicit_object_class_name}});
  result.push_back(Mdl_ast::Object_dollar_binding{Mdl_ast::Dollar_object_id{o.explicit_object_id}});
  for (auto& item : items) result.push_back(std::move(item));
  return result;
}

// Only a binding named "Value" is accepted. Any other keyword ends in an error.
std::optional<Mdl_ast::simple_value> custom_property_value(const Mdl_ast::custom_property_type& type,
                                                           const X::explicit_binding& b) {
  if (b.bound_ident.name != "Value")
    error(Format::sprintf("unknown keyword %s to introduce property value definition", b.bound_ident.name));
  return simple_value_of_custom_property_value(type, b.bound_value);
}

// Exactly one binding is required. Zero or several give a warning and nullopt, so the property is
// left out of its object. The second field is left empty.
std::optional<Mdl_ast::custom_property> custom_property(const X::explicit_custom_property& cp) {
  if (cp.explicit_custom_property_bindings.size() != 1) {
    not_yet_warning("custom_property: EnumStrPairs case");
    return std::nullopt;
  }
  std::optional<Mdl_ast::simple_value> value =
      custom_property_value(cp.explicit_custom_property_data_type, cp.explicit_custom_property_bindings.front());
  if (!value) return std::nullopt;
  return Mdl_ast::custom_property{cp.explicit_custom_property_data_type, {}, cp.explicit_custom_property_name,
                                  std::move(*value)};
}

std::optional<Mdl_ast::vendor_item> vendor_item(const X::explicit_object_item& item) {
  std::optional<Mdl_ast::object_item> converted = object_object(item);
  if (!converted) return std::nullopt;
  return Mdl_ast::Vendor_binding{std::move(*converted)};
}

// Without a class name the object stays a plain object. A class name that fails to parse as a
// vendor longident also gives a plain object. Any other exception is reported and rethrown. A
// vendor's items are the object id, the class name, the backup class and prop name when present,
// and then the converted children; version and reference are not carried over.
vendor_or_object try_vendor_and_config_name(const X::explicit_object& o) {
  if (!o.explicit_object_class_name) return object_description(o);
  std::pair<Mdl_ast::vendor_ident, Mdl_ast::configuration_longident> parsed;
  try {
    parsed = Mdl_entry_parsers::vendor_configuration_longident_parser(o.explicit_object_class_name->name);
  } catch (const Mdl_parse_error::Error&) {
    return object_description(o);
  } catch (const std::exception& e) {
    report_vendor_error(e);
    throw;
  }
  Mdl_ast::vendor_items items;
  items.push_back(Mdl_ast::Vendor_dollar_binding{Mdl_ast::Dollar_object_id{o.explicit_object_id}});
  items.push_back(Mdl_ast::Vendor_dollar_binding{Mdl_ast::Dollar_class_name{*o.explicit_object_class_name}});
  if (o.explicit_object_backup_class)
    items.push_back(Mdl_ast::Vendor_dollar_binding{Mdl_ast::Dollar_backup_class{*o.explicit_object_backup_class}});
  if (o.explicit_object_prop_name)
    items.push_back(Mdl_ast::Vendor_dollar_binding{Mdl_ast::Dollar_prop_name{*o.explicit_object_prop_name}});
  for (auto& item : list_map_opt(vendor_item, o.explicit_object_items)) items.push_back(std::move(item));
  return Mdl_ast::vendor_binding{std::move(parsed.first), std::move(parsed.second), std::move(items)};
}

std::optional<Mdl_ast::matstruct_item> matstruct_item(const X::explicit_matstruct_item& item) {
  // MATStruct arrays are dropped with a warning, and the remaining fields keep document order.
  if (std::holds_alternative<Box<X::Explicit_matstruct_array>>(item)) {
    not_yet_warning("matstruct_item: Explicit_matstruct_array");
    return std::nullopt;
  }
  const X::explicit_binding& b = std::get<X::Explicit_matstruct_field>(item).field;
  // "Name" and "Type" become names taken from the text, and every other field becomes a binding
  // converted with true.
  if (b.bound_ident.name == "Name") return Mdl_ast::Matstruct_name{Ast_types::Mdl_name{text(b.bound_value)}};
  if (b.bound_ident.name == "Type") return Mdl_ast::Matstruct_type{Ast_types::Mdl_name{text(b.bound_value)}};
  return Mdl_ast::Matstruct_binding{B::binding(true, b)};
}

// An object whose vendor longident equals the config-set longident becomes Array_vendor_configset,
// and any other vendor becomes a boxed vendor binding. A cell becomes a binding named "Cell" whose
// value is built from its optional class and its value. A nested array is dropped with a warning.
std::optional<Mdl_ast::array_item> array_item(const X::explicit_array_item& item) {
  if (const auto* o = std::get_if<Box<X::Explicit_array_item_object>>(&item)) {
    vendor_or_object converted = try_vendor_and_config_name((*o)->object);
    if (auto* object = std::get_if<Mdl_ast::object_description>(&converted))
      return Mdl_ast::Array_object{std::move(*object)};
    auto& vendor = std::get<Mdl_ast::vendor_binding>(converted);
    if (vendor.vendor_configuration_longident == Mdl_ast_functions::longident_config_set())
      return Mdl_ast::Array_vendor_configset{std::move(vendor.vendor_ident), std::move(vendor.vendor_items)};
    return Box<Mdl_ast::Array_vendor_binding>(Mdl_ast::Array_vendor_binding{std::move(vendor)});
  }
  if (const auto* c = std::get_if<X::Explicit_array_item_cell>(&item))
    return Mdl_ast::Array_binding{Mdl_ast::binding{
        ident_cell(), B::model_value_of_optional_classified(c->cell.explicit_cell_class, c->cell.explicit_cell_value)}};
  if (const auto* m = std::get_if<X::Explicit_array_matstruct>(&item))
    return Mdl_ast::Array_matstruct{list_map_opt(matstruct_item, m->items)};
  not_yet_warning("array_item: Explicit_array_array");
  return std::nullopt;
}

// The dimension is converted, then each item. Items that come back as nullopt are left out by
// list_map_opt.
Mdl_ast::array_description array_description(const X::explicit_array& a) {
  Mdl_ast::simple_value dim = dimension(a.explicit_array_dimension);
  Mdl_ast::array_items items = list_map_opt(array_item, a.explicit_array_items);
  return {a.explicit_array_type, std::move(dim), a.explicit_array_prop_name, std::move(items)};
}

}  // namespace quillon::Xml_explicit_ast_to_mdl_ast
