// The classification of System and Block elements with their List, Port and InstanceData
// children, and of the entries of the block parameter defaults.
#include <array>
#include <variant>

#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast_children.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_print.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace quillon::Xml_deep_ast_to_xml_explicit_ast {
namespace {

// What one child of a System gives, before it goes to its own list.
struct System_binding { XE::explicit_binding binding; };
struct System_block { XE::explicit_block block; };
struct System_line { XE::explicit_line line; };
struct System_annotation { XE::explicit_annotation annotation; };
struct System_connector { XE::explicit_connector connector; };
using system_item = std::variant<System_binding, System_block, System_line, System_annotation, System_connector>;

using System_entry = system_item;
// Passed to classify_element for each child of a System, one entry per System_entry alternative:
// the binding entry is given a context name, and the other four are keyed by their tags Block,
// Line, Annotation and Connector.
constexpr std::array<classifier<System_entry>, 5> system_children{{
    binding_classifier<System_entry, System_binding>("explicit_system"),
    explicit_classifier<System_entry, System_block, explicit_block>("Block"),
    explicit_classifier<System_entry, System_line, explicit_system_line>("Line"),
    explicit_classifier<System_entry, System_annotation, explicit_system_annotation>("Annotation"),
    explicit_classifier<System_entry, System_connector, explicit_connector>("Connector"),
}};

using Block_item = XE::explicit_block_item;
// The seven kinds of Block child; System, List, Port and InstanceData go through the functions
// defined further down in this file, and since explicit_system in turn classifies Block children
// through explicit_block, nested systems recurse through these two functions.
constexpr std::array<classifier<Block_item>, 7> block_children{{
    binding_classifier<Block_item, XE::Explicit_block_binding>("explicit_block_item"),
    object_classifier<Block_item, XE::Explicit_block_object>(),
    explicit_classifier<Block_item, XE::Explicit_block_system, explicit_system>("System"),
    explicit_classifier<Block_item, XE::Explicit_block_list, explicit_block_list>("List"),
    explicit_classifier<Block_item, XE::Explicit_block_port, explicit_block_port>("Port"),
    array_classifier<Block_item, XE::Explicit_block_array>(),
    explicit_classifier<Block_item, XE::Explicit_block_instance_data, explicit_instance_data>("InstanceData"),
}};

using PI = XE::explicit_port_item;
// A Port's children are classified as bindings or arrays only.
constexpr std::array<classifier<PI>, 2> port_children{{
    binding_classifier<PI, XE::Explicit_port_binding>("explicit_port_item"),
    array_classifier<PI, XE::Explicit_port_array>(),
}};

// Location is the system's position, never one of its bindings.
void add_binding(std::optional<std::string>& position, XE::explicit_bindings& bindings, XE::explicit_binding b) {
  // Every binding but Location is appended in reading order: for bindings Name, Location,
  // ZoomFactor the list gets Name then ZoomFactor, and position gets the Location text.
  if (b.bound_ident.name != "Location") {
    bindings.push_back(std::move(b));
    return;
  }
  // The trace comes before the duplicate check, so a second Location is logged before fatal_error
  // is called.
  fdebug([&](Format::formatter& f) {
    Format::fprintf(f, "explicit_system: classify: Location read %a", Xml_explicit_ast_print::print_explicit_binding, b);
  });
  if (position)
    fatal_error(Format::sprintf("%S binding for %S tag is defined twice", std::string("Location"), std::string("System")));
  // Only a Ddv value carries the position text; any other value alternative ends in fatal_error.
  auto* text = std::get_if<XE::Ddv>(&b.bound_value);
  if (!text) fatal_error("classified location");
  position = std::move(text->text);
}

}  // namespace

// Children are classified one by one, and each result is moved into the list of s for its kind, so
// each list keeps the order the children came in; position collects the Location binding, which
// must appear exactly once.
XE::explicit_system explicit_system(const part_name& part, XD::deep_element e) {
  auto [attributes, children] = check_deep_element("System", std::move(e));
  std::optional<std::string> position;
  XE::explicit_system s;
  for (auto& child : with_elements(std::move(children))) {
    System_entry item = classify_element<System_entry>("System", std::move(child), part, system_children);
    // With overloaded, std::visit needs a branch for every alternative, so a new System_entry
    // alternative does not compile until a lambda for it is added here.
    std::visit(overloaded{
                   [&](System_binding& b) { add_binding(position, s.explicit_system_bindings, std::move(b.binding)); },
                   [&](System_block& b) { s.explicit_system_blocks.push_back(std::move(b.block)); },
                   [&](System_line& l) { s.explicit_system_connections.push_back(std::move(l.line)); },
                   [&](System_annotation& a) { s.explicit_system_annotations.push_back(std::move(a.annotation)); },
                   [&](System_connector& c) { s.explicit_system_connectors.push_back(std::move(c.connector)); },
               },
               item);
  }
  // Checked only after the loop, so a System with no children, or with blocks and lines but no
  // Location, fails here.
  if (!position) fatal_error(Format::sprintf("%S tag with no Location", std::string("System")));
  s.explicit_system_position = std::move(*position);
  return s;
}

// The attributes are taken by index, 0 as BlockType, 1 as Name and 2 as SID, each checked under
// that name; any count other than three goes to unknown_attributes_list.
XE::explicit_block explicit_block(const part_name& part, XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Block", std::move(e));
  if (attributes.size() != 3) unknown_attributes_list("Block");
  Mdl_ast::block_sid sid = block_sid_value(check_deep_attribute("Block", "SID", std::move(attributes[2])));
  std::string name = check_deep_attribute("Block", "Name", std::move(attributes[1]));
  // SID and Name are checked before this parse, so their errors come first.
  Mdl_block_types::block_type type =
      Mdl_entry_parsers::block_type_parser(check_deep_attribute("Block", "BlockType", std::move(attributes[0])));
  return {std::move(type), Ast_types::mdl_name{std::move(name)}, std::move(sid),
          classify_children<Block_item>("Block", std::move(children), part, block_children)};
}

// The first attribute must be ListType; for a List with attributes ListType, A, B and one child P,
// the merged list holds A, B, P, size 2 + 1 = 3.
XE::explicit_list explicit_block_list(XD::deep_element e) {
  auto [attributes, children] = check_deep_element("List", std::move(e));
  if (attributes.empty()) unknown_attribute_list_for_tag("List");
  std::string list_type = check_deep_attribute("List", "ListType", std::move(attributes[0]));
  // The other attributes read as P elements standing before the element's own children.
  XD::deep_children all;
  // The subtraction relies on the emptiness check above for at least one attribute; with none, the
  // unsigned size would wrap.
  all.reserve(attributes.size() - 1 + children.size());
  for (std::size_t i = 1; i < attributes.size(); ++i) all.push_back(child_of_attribute(std::move(attributes[i])));
  for (auto& c : children) all.push_back(std::move(c));
  // All merged children are read as bindings, while the ListType string is kept apart from them.
  return {std::move(list_type), explicit_bindings("explicit_block_list", std::move(all))};
}

XE::explicit_port explicit_block_port(const part_name& part, XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Port", std::move(e));
  // The items come from the children alone, through port_children.
  return classify_children<PI>("Port", std::move(children), part, port_children);
}

// InstanceData must have no attributes, and its children all become bindings.
XE::explicit_bindings explicit_instance_data(const part_name& part, XD::deep_element e) {
  auto [attributes, children] = check_deep_element("InstanceData", std::move(e));
  check_no_attributes("InstanceData", attributes);
  return explicit_bindings(part, std::move(children));
}

// A Block inside BlockParameterDefaults carries only BlockType, unlike a system Block's three
// attributes; its children become the defaults as bindings.
XE::explicit_block_parameter_default explicit_block_parameter_default(XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Block", std::move(e));
  if (attributes.size() != 1)
    fatal_error(Format::sprintf("%S tag inside %S block do not have a correct attributes list", std::string("Block"),
                                std::string("BlockParameterDefaults")));
  Mdl_block_types::block_type type =
      Mdl_entry_parsers::block_type_parser(check_deep_attribute("Block", "BlockType", std::move(attributes[0])));
  return {std::move(type), explicit_bindings("explicit_block_parameter_default", std::move(children))};
}

}  // namespace quillon::Xml_deep_ast_to_xml_explicit_ast
