// Xml_explicit_ast_to_mdl_ast, value part: the module's messages, the SID table of a section, the
// readers of explicit values, fonts, colours and graphical defaults, the defaults sections,
// objects, vendor objects, arrays, custom properties, the workspace and configuration bindings.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "configuration/configuration.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "slx_file_format/explicit/xml_explicit_ast.hpp"

namespace quillon::Xml_explicit_ast_to_mdl_ast {

namespace X = Xml_explicit_ast;

inline constexpr const char* module_name = "Xml_explicit_ast_to_mdl_ast";

// The module's messages, each behind "Xml_explicit_ast_to_mdl_ast: ".
[[noreturn]] void error(const std::string& message);
void warning(const std::string& message);
void not_yet_warning(const std::string& message);
void fdebug(const Configuration::message_printer& printer);

// One table per model or library section: a lookup, and a registration that shadows an earlier
// one of the same SID. A SID never registered is an error.
using sid_lookup = std::function<Ast_types::mdl_name(const Mdl_ast::block_sid&)>;
using sid_registration = std::function<void(const Mdl_ast::block_sid&, const Ast_types::mdl_name&)>;
std::pair<sid_lookup, sid_registration> sid_to_block_names();

// Readers of one explicit value; each refuses the classes it does not accept.
std::string unclassified_text_to_parse(const X::explicit_document_value& v);
std::string text(const X::explicit_document_value& v);
Ast_types::mdl_bool mdl_bool(const X::explicit_document_value& v);
Ast_types::natural natural(const X::explicit_document_value& v);
Ast_types::mdl_port_number port_number(const X::explicit_document_value& v);
Ast_types::mdl_name mdl_name(const X::explicit_document_value& v);
Ast_types::mdl_name object_name(const X::explicit_document_value& v);
Ast_types::mdl_text mdl_text(const X::explicit_document_value& v);
Mdl_ast::workspace_data_source_type workspace_data_source_type(const X::explicit_document_value& v);
Mdl_ast::horizontal_alignment horizontal_alignment(const X::explicit_document_value& v);
Mdl_ast::vertical_alignment vertical_alignment(const X::explicit_document_value& v);
std::string check_bool_value(const Mdl_ast::simple_value& v);
std::string check_int_value(bool is_unsigned, const Mdl_ast::simple_value& v);
std::optional<Mdl_ast::simple_value> simple_value_of_custom_property_value(const Mdl_ast::custom_property_type& type,
                                                                           const X::explicit_document_value& v);
// A vector's length; a matrix of two or more rows and columns has no old form.
Mdl_ast::simple_value dimension(const X::explicit_dimension& d);

// Fonts, colours and graphical defaults; none when the name is not theirs.
std::optional<Mdl_ast::font_item> font_item(const X::explicit_binding& b);
std::optional<Mdl_ast::font_and_color> font_and_color(const X::explicit_binding& b);
std::optional<Mdl_ast::annotation_graphical_default> annotation_graphical_default(const X::explicit_binding& b);
std::optional<Mdl_ast::line_graphical_default> line_graphical_default(const X::explicit_binding& b);
// Warns "graphical binding for ident %s was dropped" when none.
std::optional<Mdl_ast::block_graphical_default> graphical_default(const X::explicit_binding& b);
Mdl_ast::block_graphical_default block_graphical_default(const X::explicit_binding& b);
Mdl_ast::block_parameter_defaults block_parameter_default(const X::explicit_block_parameter_default& d);

// The defaults sections of a model section.
Mdl_ast::block_graphical_defaults block_defaults(const X::explicit_block_defaults& bs);
Mdl_ast::block_parameter_defaults_list block_parameter_defaults(const X::explicit_block_parameter_defaults& ds);
Mdl_ast::annotation_graphical_defaults annotation_defaults(const X::explicit_annotation_defaults& bs);
Mdl_ast::line_graphical_defaults line_defaults(const X::explicit_line_defaults& bs);
Mdl_ast::mask_graphical_defaults mask_defaults(const X::explicit_mask_defaults& bs);
Mdl_ast::mask_parameter_defaults mask_parameter_defaults(const X::explicit_mask_parameter_defaults& bs);

// Objects, vendor objects, arrays and custom properties.
Mdl_ast::object_description object_description(const X::explicit_object& o);
std::optional<Mdl_ast::object_item> object_object(const X::explicit_object_item& item);
Mdl_ast::object_item object_item(const X::explicit_binding& b);
std::optional<Mdl_ast::custom_property> custom_property(const X::explicit_custom_property& cp);
std::optional<Mdl_ast::simple_value> custom_property_value(const Mdl_ast::custom_property_type& type,
                                                           const X::explicit_binding& b);
using vendor_or_object = std::variant<Mdl_ast::vendor_binding, Mdl_ast::object_description>;
vendor_or_object try_vendor_and_config_name(const X::explicit_object& o);
std::optional<Mdl_ast::vendor_item> vendor_item(const X::explicit_object_item& item);
Mdl_ast::array_description array_description(const X::explicit_array& a);
std::optional<Mdl_ast::array_item> array_item(const X::explicit_array_item& item);
std::optional<Mdl_ast::matstruct_item> matstruct_item(const X::explicit_matstruct_item& item);

// The workspace and the configuration parameters.
std::optional<Mdl_ast::model_workspace_data> model_workspace_item(const X::explicit_binding& b);
Mdl_ast::model_workspace model_workspace(const X::explicit_model_workspace& w);
Mdl_ast::model_configuration_parameter configuration_binding(const X::explicit_binding& b);

// The present results of f over xs, in order.
template <class F, class T>
auto list_map_opt(F&& f, const std::vector<T>& xs) {
  std::vector<typename std::invoke_result_t<F&, const T&>::value_type> result;
  for (const T& x : xs) {
    auto r = f(x);
    if (r) result.push_back(std::move(*r));
  }
  return result;
}

}  // namespace quillon::Xml_explicit_ast_to_mdl_ast
