// The configuration of a section: inline in the block diagram, or from the configuration-set
// annexes, whose active set is made up from the part that names it.
#include <array>
#include <variant>

#include "basics/format.hpp"
#include "basics/path.hpp"
#include "configuration/configuration_files.hpp"
#include "infra/ast_types.hpp"
#include "slx_file_format/dast/xml_deep_ast_print.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast_children.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace quillon::Xml_deep_ast_to_xml_explicit_ast {
namespace {

constexpr std::string_view config_set_class = "Simulink.ConfigSet";
constexpr std::string_view active_prop_name = "ActiveConfigurationSet";

// A ConfigSet entry of the configuration-set information: its part name and its active text.
using part_name_active_entry = std::pair<std::string, std::string>;

// Reads one ConfigSet entry of the configuration-set information into a (part name, active text)
// pair. It needs one or two attributes in fixed order: PartName first, then optionally Active. Any
// text content is checked and then dropped, and an element child is fatal. Without Active the
// entry counts as inactive: <ConfigSet PartName="/a.xml"/> gives {"/a.xml", "false"}.
part_name_active_entry part_name_active(XD::deep_element e) {
  auto [attributes, children] = check_deep_element("ConfigSet", std::move(e));
  string_of_children("ConfigSet", std::move(children));
  if (attributes.empty() || attributes.size() > 2) unknown_attribute_list_for_element("ConfigSet");
  std::string part = check_deep_attribute("ConfigSet", "PartName", std::move(attributes[0]));
  if (attributes.size() == 1) return {std::move(part), "false"};
  return {std::move(part), check_deep_attribute("ConfigSet", "Active", std::move(attributes[1]))};
}

using PI = part_name_active_entry;
// The only classifier offered for ConfigSetInfo children: a ConfigSet element is turned by
// part_name_active into a (part, active) pair.
constexpr std::array<classifier<PI>, 1> config_set_info_children{{
    explicit_classifier<PI, PI, part_name_active>("ConfigSet"),
}};

// Linear scan that returns the first annex whose name holds the Wanted alternative, or null if
// none does. If two annexes match, the later one is never seen.
template <class Wanted>
const XD::deep_annex* find_annex(const XD::deep_annexes& annexes) {
  for (const auto& a : annexes)
    if (std::holds_alternative<Wanted>(a.first)) return &a;
  return nullptr;
}

// Turns the root of a configuration-set annex into the ConfigurationSets array. The root must be a
// ConfigSet element without attributes. insert_object_id lets through exactly one element child,
// so the array always holds one object. That object is classified under the part named by the
// annex.
XE::explicit_array config_set_of_annex_document(const XD::deep_annex_name& name, XD::deep_document d) {
  // Named references, not a structured binding: lambdas below capture them.
  auto checked = check_deep_element("ConfigSet", std::move(d.deep_element));
  auto& attributes = checked.first;
  auto& children = checked.second;
  check_no_attributes("ConfigSet", attributes);
  // Object ids inside the array belong to the annex's own file part, not to the block diagram.
  const part_name part = file_name_of_deep_annex_name(name);
  fdebug([&](Format::formatter& f) {
    Format::fprintf(f, "inserting object id into:@ %a", Xml_deep_ast_print::print_deep_children, children);
  });
  XE::explicit_array_items items;
  for (auto& e : with_elements(insert_object_id(std::move(children))))
    items.push_back(XE::Explicit_array_item_object{explicit_object(part, std::move(e))});
  // The type is built the same way explicit_array builds its Type attribute: formatted with %S
  // before it is parsed.
  Mdl_ast::array_type type = Mdl_entry_parsers::array_type_parser(Format::sprintf("%S", std::string("Handle")));
  // items.size() is 1 here, so the text is "1*1" and the dimension is {1, 1}.
  const XE::explicit_dimension dimension = dimension_of_string(Format::sprintf("1*%d", static_cast<int>(items.size())));
  return {std::move(type), dimension, Ast_types::ident_from_string("ConfigurationSets"), std::move(items)};
}

// Uses the first annex whose file path matches part once both are normalized. fatal_error throws,
// so falling out of the loop never returns a value.
XE::explicit_array get_config_set_of_annex(const XD::deep_annexes& annexes, const std::string& part) {
  for (const auto& [name, document] : annexes)
    if (is_corresponding_annex_name(name, part)) return config_set_of_annex_document(name, document);
  fatal_error(Format::sprintf("config set %s not found", part));
}

}  // namespace

// Builds the configuration from the elements inline in the block diagram. Array elements whose
// PropName is ConfigurationSets are collected as arrays. Every other element must be an Object
// with PropName ActiveConfigurationSet and class Simulink.ConfigSet, and at most one such object
// is allowed. With no such object, c.second stays empty.
configuration explicit_configuration_set(std::vector<XD::deep_element> elements) {
  const part_name part = Configuration::blockdiagram_path();
  configuration c;
  for (auto& e : elements) {
    // Only the first attribute is looked at. This matches explicit_array, which also expects
    // PropName at index 0.
    if (e.de_name == "Array" && !e.de_attributes.empty() && e.de_attributes[0].da_name == "PropName" &&
        e.de_attributes[0].da_value == "ConfigurationSets") {
      c.first.push_back(explicit_array(part, std::move(e)));
      continue;
    }
    XE::explicit_object o = explicit_object(part, std::move(e));
    if (!o.explicit_object_prop_name) fatal_error("object without PropName found in ConfigurationSet");
    if (o.explicit_object_prop_name->name != active_prop_name)
      fatal_error(Format::sprintf("unknown object %S found in ConfigurationSet", o.explicit_object_prop_name->name));
    if (!o.explicit_object_class_name) fatal_error("object without class found in ConfigurationSet");
    if (o.explicit_object_class_name->name != config_set_class)
      fatal_error(Format::sprintf("unknown object class %S found in ConfigurationSet", o.explicit_object_class_name->name));
    // A second matching object is an error; it does not replace the first.
    if (c.second) fatal_error("two active configuration found in ConfigurationSet");
    c.second = std::move(o);
  }
  return c;
}

// Finds the part name of the active configuration set from the first config-set-info annex. Its
// root must be ConfigSetInfo with no attributes. Exactly one entry must have the Active text
// "true", compared case-sensitively. Zero such entries is as fatal as two.
std::string get_part_name_active(const XD::deep_annexes& annexes) {
  const XD::deep_annex* info = find_annex<XD::Deep_config_set_info>(annexes);
  if (!info) fatal_error("config_set_info not found");
  auto [attributes, children] = check_deep_element("ConfigSetInfo", info->second.deep_element);
  check_no_attributes("ConfigSetInfo", attributes);
  std::optional<std::string> active;
  std::size_t count = 0;
  // Every "true" entry raises count, but only the first one's part is kept. Two active entries
  // give count 2, and the check below throws.
  for (auto& [part, is_active] : classify_children<PI>("ConfigSetInfo", std::move(children), {}, config_set_info_children))
    if (is_active == "true" && ++count == 1) active = std::move(part);
  if (count != 1) fatal_error("too many active ConfigSetInfo");
  return std::move(*active);
}

// Only file-name annexes can match. A single leading '/' is dropped from part before both paths
// are normalized. For example, part "/a/b.xml" matches an annex path "a/b.xml".
bool is_corresponding_annex_name(const XD::deep_annex_name& annex, const std::string& part) {
  fdebug([&](Format::formatter& f) {
    Format::fprintf(f, "is_corresponding_annex_name %a %S", Xml_deep_ast_print::print_deep_annex_name, annex, part);
  });
  const auto* file = std::get_if<XD::Deep_annex_file_name>(&annex);
  if (!file) return false;
  const std::string shortened = !part.empty() && part[0] == '/' ? part.substr(1) : part;
  fdebug([&](Format::formatter& f) {
    Format::fprintf(f, "is_corresponding_annex_name string_comparison %S %S", file->path, shortened);
  });
  return Path::normalize(file->path) == Path::normalize(shortened);
}

// Gives the one element child ObjectID="1" and leaves text children where they are. The element is
// rebuilt in a new Box at the same position. Zero element children is fatal, and so is a second
// one.
XD::deep_children insert_object_id(XD::deep_children children) {
  bool inserted = false;
  for (auto& c : children) {
    if (text_of_child(c)) continue;
    if (inserted) fatal_error("too many ConfigSet when inserting ObjectId");
    XD::deep_element e = take_element(std::move(c));
    // The attribute goes at the front, but explicit_object accepts attributes in any order. If the
    // element already had an ObjectID, explicit_object later fails with "set twice".
    e.de_attributes.insert(e.de_attributes.begin(), XD::deep_attribute{"ObjectID", "1"});
    c = Intercal::In_right<Box<XD::deep_element>>{Box<XD::deep_element>(std::move(e))};
    inserted = true;
  }
  if (!inserted) fatal_error("trying to insert ObjectId, but no object was found");
  return children;
}

// The three special annex kinds map to configured paths. Any other annex name gives its own file
// path.
std::string file_name_of_deep_annex_name(const XD::deep_annex_name& annex) {
  if (std::holds_alternative<XD::Deep_config_set_info>(annex)) return Configuration::config_set_info_path();
  if (std::holds_alternative<XD::Deep_graphical_interface>(annex)) return Configuration::graphical_interface_path();
  if (std::holds_alternative<XD::Deep_stateflow>(annex)) return Configuration::stateflow_path();
  return std::get<XD::Deep_annex_file_name>(annex).path;
}

// Annex route to a configuration. The active part is looked up first, then its array is fetched
// from the matching annex. The active object is then built from scratch with no items: its id
// pairs the active part with 1, the number insert_object_id gave the array's object, and it takes
// the same class and PropName that explicit_configuration_set demands.
configuration get_explicit_configuration_of_annexes(const XD::deep_annexes& annexes) {
  const std::string active = get_part_name_active(annexes);
  XE::explicit_array array = get_config_set_of_annex(annexes, active);
  XE::explicit_object object{{active, 1},
                             Ast_types::mdl_name{std::string(config_set_class)},
                             Ast_types::ident_from_string(std::string(active_prop_name)),
                             std::nullopt,
                             std::nullopt,
                             std::nullopt,
                             {}};
  std::vector<XE::explicit_array> arrays;
  arrays.push_back(std::move(array));
  return {std::move(arrays), std::move(object)};
}

}  // namespace quillon::Xml_deep_ast_to_xml_explicit_ast
