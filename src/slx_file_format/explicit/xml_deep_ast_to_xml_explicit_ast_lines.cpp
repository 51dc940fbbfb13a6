// The classification of Line, Branch, Annotation and Connector elements.
#include <array>

#include "basics/format.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace quillon::Xml_deep_ast_to_xml_explicit_ast {
namespace {

using LI = XE::explicit_line_item;
// Line children are read either by the binding classifier or, for Branch elements, by
// explicit_branch.
constexpr std::array<classifier<LI>, 2> line_children{{
    binding_classifier<LI, XE::Explicit_line_binding>("explicit_line_item"),
    explicit_classifier<LI, XE::Explicit_line_branch, explicit_branch>("Branch"),
}};

using Branch_item = XE::explicit_branch_item;
// The table has the same shape as line_children. explicit_branch uses this table and the table
// calls explicit_branch, so branches nest to any depth.
constexpr std::array<classifier<Branch_item>, 2> branch_children{{
    binding_classifier<Branch_item, XE::Explicit_branch_binding>("explicit_branch_item"),
    explicit_classifier<Branch_item, XE::Explicit_branch_branch, explicit_branch>("Branch"),
}};

}  // namespace

// A Line takes either no attributes, giving no line type, or exactly one, which must be LineType.
// Two or more are fatal.
XE::explicit_line explicit_system_line(XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Line", std::move(e));
  std::optional<Mdl_ast::line_type> type;
  if (attributes.size() == 1)
    type = Mdl_entry_parsers::line_type_parser(check_deep_attribute("Line", "LineType", std::move(attributes[0])));
  else if (!attributes.empty())
    unknown_attributes_list("Line");
  return {std::move(type), classify_children<LI>("Line", std::move(children), {}, line_children)};
}

// Like explicit_system_line but with an optional ConnectType. A bad list is reported through
// unknown_attribute_list_for_tag.
XE::explicit_branch explicit_branch(XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Branch", std::move(e));
  std::optional<Mdl_ast::connection_type> type;
  if (attributes.size() == 1)
    type = Mdl_entry_parsers::connection_type_parser(
        check_deep_attribute("Branch", "ConnectType", std::move(attributes[0])));
  else if (!attributes.empty())
    unknown_attribute_list_for_tag("Branch");
  return {std::move(type), classify_children<Branch_item>("Branch", std::move(children), {}, branch_children)};
}

// Needs exactly one attribute, SID, which is parsed as a block SID. Every child must be a P
// binding.
XE::explicit_annotation explicit_system_annotation(XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Annotation", std::move(e));
  if (attributes.size() != 1) unknown_attributes_list("Annotation");
  Mdl_ast::block_sid sid = block_sid_value(check_deep_attribute("Annotation", "SID", std::move(attributes[0])));
  return {std::move(sid), explicit_bindings("explicit_system_annotation", std::move(children))};
}

// A Connector has no attributes. Its value is just the list of its P bindings.
XE::explicit_connector explicit_connector(XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Connector", std::move(e));
  if (!attributes.empty()) unknown_attribute_list_for_tag("Connector");
  return explicit_bindings("Connector", std::move(children));
}

}  // namespace quillon::Xml_deep_ast_to_xml_explicit_ast
