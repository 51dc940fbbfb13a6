// The conversion of the explicit model's sections, systems, blocks, ports, lines, branches,
// annotations and connectors into the model tree.
#include "slx_file_format/explicit/xml_explicit_ast_to_mdl_ast.hpp"

#include <utility>

#include "basics/format.hpp"
#include "configuration/configuration_names.hpp"
#include "configuration/say.hpp"
#include "infra/ast_types.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_print.hpp"
#include "slx_file_format/explicit/xml_stateflow_to_mdl_stateflow.hpp"
#include "slx_file_format/explicit/xml_translating_basics.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace quillon::Xml_explicit_ast_to_mdl_ast {
namespace {

namespace B = Xml_translating_basics;
namespace P = Mdl_entry_parsers;
namespace M = Mdl_ast;

// Passed as the first argument of B::binding and B::bindings: system, block, port and annotation
// bindings use property_mode, while list bindings, block instance data and connectors use
// ignore_mode.
constexpr bool property_mode = true;
constexpr bool ignore_mode = false;

// ---- Lines, branches, annotations, connectors ------------------------------------------------------

M::line_connector line_connector(const sid_lookup& lookup, const X::explicit_document_value& v) {
  // The value's text is split by slx_port_connector_parser into a SID and a port. The SID is
  // turned into a block name through lookup at this moment, so the block must already have been
  // registered by block().
  const std::string t = unclassified_text_to_parse(v);
  fdebug([&](Format::formatter& f) { Format::fprintf(f, "trying to parse slx port description %S", t); });
  auto [sid, port] = P::slx_port_connector_parser(t);
  return {lookup(sid), std::move(port)};
}

// A source and a target share the same connector parsing and differ only in the wrapper.
M::line_source line_source(const sid_lookup& lookup, const X::explicit_document_value& v) {
  return M::Line_source_connector{line_connector(lookup, v)};
}

M::line_target line_target(const sid_lookup& lookup, const X::explicit_document_value& v) {
  return M::Line_target_connector{line_connector(lookup, v)};
}

// Used for the "Labels" and "Points" values of lines and branches. The text is parsed here into an
// integer matrix.
M::integer_matrix integer_matrix(const X::explicit_document_value& v) {
  return P::integer_matrix_parser(unclassified_text_to_parse(v));
}

M::line_target line_target_branch(const sid_lookup& lookup, const X::explicit_branch& br);

// Names are matched exactly and any other name ends in an error, because a branch has no font
// fallback as a line has. "Type" here is parsed as a connection type, while a line's "Type" is
// parsed as a line type.
M::line_target_branch_item line_target_branch_item_of_explicit_binding(const sid_lookup& lookup,
                                                                       const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  const X::explicit_document_value& v = b.bound_value;
  if (name == "Dst") return M::Line_target_branch_target{line_target(lookup, v)};
  if (name == "Labels") return M::Line_target_branch_labels{integer_matrix(v)};
  if (name == "Points") return M::Line_target_branch_points{integer_matrix(v)};
  if (name == "Src") return M::Line_target_branch_source{line_source(lookup, v)};
  if (name == "Type") return M::Line_target_branch_connection_type{P::connection_type_parser(unclassified_text_to_parse(v))};
  if (name == "ZOrder") return M::Line_target_branch_zorder{unclassified_text_to_parse(v)};
  error(Format::sprintf("unknown %S binding inside a branch", name));
}

// One recursion per nested branch; the XML reader bounds the depth.
M::line_target line_target_branch(const sid_lookup& lookup, const X::explicit_branch& br) {
  // The connection type taken from the branch's attribute goes first, ahead of every item
  // converted from its children.
  M::line_target_branch_items items;
  if (br.explicit_branch_connection_type)
    items.push_back(M::Line_target_branch_connection_type{*br.explicit_branch_connection_type});
  // Children keep document order. A nested branch is converted recursively and stored as a target
  // of its parent branch, so a tree of branches becomes a tree of targets.
  for (const X::explicit_branch_item& item : br.explicit_branch_items) {
    if (const auto* b = std::get_if<X::Explicit_branch_binding>(&item))
      items.push_back(line_target_branch_item_of_explicit_binding(lookup, b->binding));
    else
      items.push_back(M::Line_target_branch_target{line_target_branch(lookup, std::get<Box<X::Explicit_branch_branch>>(item)->branch)});
  }
  // The result is boxed because a branch target may itself contain further branch targets.
  return Box<M::Line_target_branch>(M::Line_target_branch{std::move(items)});
}

// "ZOrder" and any font binding both go under Line_graphical_default. A name that is neither
// listed here nor known to font_item stops the conversion with an error.
M::line_item line_item_of_explicit_binding(const sid_lookup& lookup, const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  const X::explicit_document_value& v = b.bound_value;
  if (name == "Dst") return M::Line_target{line_target(lookup, v)};
  if (name == "Labels") return M::Line_labels{integer_matrix(v)};
  if (name == "Name") return M::Line_name{mdl_name(v)};
  if (name == "Points") return M::Line_points{integer_matrix(v)};
  if (name == "Src") return M::Line_source{line_source(lookup, v)};
  if (name == "Type") return M::Line_type{P::line_type_parser(unclassified_text_to_parse(v))};
  if (name == "ZOrder") return M::Line_graphical_default{M::Line_zorder_item{unclassified_text_to_parse(v)}};
  // font_item returns nullopt for a name it does not know, and that case is the only path to the
  // error below.
  std::optional<M::font_item> font = font_item(b);
  if (!font) error(Format::sprintf("unknown binding %S for line item", name));
  return M::Line_graphical_default{M::Line_font_item{std::move(*font)}};
}

// Unlike a line, an annotation never fails on an unknown name. The fixed names are tried first,
// then annotation_graphical_default, and anything left becomes a generic binding.
M::annotation_item annotation_item(const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  const X::explicit_document_value& v = b.bound_value;
  if (name == "AutoSize") return M::Annotation_auto_size{mdl_bool(v)};
  if (name == "Name") return M::Annotation_name{mdl_text(v)};
  if (name == "Position") return M::Annotation_position{P::position_parser(unclassified_text_to_parse(v))};
  if (name == "WordWrap") return M::Annotation_word_wrap{mdl_bool(v)};
  if (name == "ZOrder") return M::Annotation_zorder{unclassified_text_to_parse(v)};
  std::optional<M::annotation_graphical_default> d = annotation_graphical_default(b);
  if (d) return M::Annotation_graphical_default{std::move(*d)};
  return M::Annotation_binding{B::binding(property_mode, b)};
}

// ---- Blocks ----------------------------------------------------------------------------------------

M::block_port_binding port_binding(const X::explicit_binding& b) {
  return M::Block_port_binding{B::binding(property_mode, b)};
}

// A list becomes a single binding: its identifier is the list's type and its value is a nested
// bindings value, converted in ignore_mode.
M::binding binding_of_explicit_list(const X::explicit_list& l) {
  M::model_value value = Box<M::Value_bindings>(M::Value_bindings{B::bindings(ignore_mode, l.explicit_list_bindings)});
  return {Ast_types::ident_from_string(l.explicit_list_type), std::move(value)};
}

// The raw text is wrapped as Mdl_text and is not parsed any further.
Ast_types::mdl_text unclassified_mdl_text(const X::explicit_document_value& v) {
  return Ast_types::Mdl_text{unclassified_text_to_parse(v)};
}

// Dispatches on the variant's alternative. A nested system takes the holding block's name, because
// systems carry no name of their own. The same lookup and registration are passed down, so blocks
// inside the subsystem register in the same table. Instance data is the one alternative left,
// which is why it is reached with std::get.
M::block_item block_item(const sid_lookup& lookup, const sid_registration& registration,
                         const Ast_types::mdl_name& block_name, const X::explicit_block_item& item) {
  if (const auto* b = std::get_if<X::Explicit_block_binding>(&item)) return block_item_of_explicit_binding(b->binding);
  if (const auto* o = std::get_if<X::Explicit_block_object>(&item)) return M::Block_object{object_description(o->object)};
  if (const auto* s = std::get_if<Box<X::Explicit_block_system>>(&item))
    return Box<M::Block_system>(M::Block_system{system(lookup, registration, block_name, (*s)->system)});
  if (const auto* l = std::get_if<X::Explicit_block_list>(&item)) return M::Block_binding{binding_of_explicit_list(l->list)};
  if (const auto* p = std::get_if<X::Explicit_block_port>(&item)) return M::Block_port{block_port(p->port)};
  if (const auto* a = std::get_if<X::Explicit_block_array>(&item))
    return Box<M::Block_array>(M::Block_array{array_description(a->array)});
  const auto& data = std::get<X::Explicit_block_instance_data>(item);
  return M::Block_instance_data{B::bindings(ignore_mode, data.bindings)};
}

}  // namespace

// ---- Encoding and sections -------------------------------------------------------------------------

std::string mdl_encoding_name_of_explicit_encoding(const X::explicit_encoding& e) {
  // This depends on the alternative order of explicit_encoding: indices 0 to 4 are fixed
  // encodings, and any later index must be the named Encoding alternative, or std::get throws. For
  // example, index 1 gives "ISO-8859-1", and a named "shift_jis" gives "Shift_JIS".
  switch (e.index()) {
    case 0: return "US-ASCII";
    case 1: return "ISO-8859-1";
    case 2: return "ISO-8859-15";
    // There is no return here: UTF-16 ends the run through a fatal error.
    case 3: Say::fatal_error("slz file translation: utf16 encoding not supported");
    case 4: return "UTF-8";
    default: {
      const std::string& name = std::get<X::Encoding>(e).name;
      // The classifier lowercases the name, but the configuration knows this one only as written.
      if (name == "shift_jis") return "Shift_JIS";
      return name;
    }
  }
}

// Sets the source encoding in the global configuration. implementation_section calls it once,
// before any section is converted.
void fix_translated_file_encoding(const X::explicit_encoding& e) {
  Configuration::fix_source_encoding(mdl_encoding_name_of_explicit_encoding(e));
}

// The whole diagram is printed only on the debug channel. The model's name comes from the model
// identifier and is handed to every section.
Mdl_ast::simulink_file_contents explicit_xml_ast_to_mdl_ast(const X::explicit_xml_model& model) {
  const X::explicit_blockdiagram& diagram = model.explicit_blockdiagram;
  Configuration::fdebug([&](Format::formatter& f) { Xml_explicit_ast_print::print_explicit_blockdiagram(f, diagram); });
  const Ast_types::mdl_name model_name{model.explicit_model_ident.name};
  return M::Implementation<M::stateflow_section>{implementation_section(model_name, diagram)};
}

Mdl_ast::poly_implementation<Mdl_ast::stateflow_section> implementation_section(
    const Ast_types::mdl_name& model_name, const X::explicit_blockdiagram& diagram) {
  // Every section of the diagram shares this one version value, built from the diagram's model
  // version.
  const M::model_version version = M::Slx_model_version{diagram.explicit_model_version};
  // Runs before the loop, so the encoding is fixed before any section is converted.
  fix_translated_file_encoding(diagram.explicit_prolog);
  M::poly_implementation<M::stateflow_section> sections;
  // Sections keep document order. Library and model sections both go through model_section and
  // differ only in their wrapper. Every other item is a Stateflow section and goes to the
  // Stateflow converter.
  for (const X::explicit_implementation_section_item& item : diagram.explicit_model_sections) {
    if (const auto* l = std::get_if<X::Explicit_implementation_library>(&item))
      sections.push_back(M::Implementation_library{model_section(model_name, version, l->section)});
    else if (const auto* m = std::get_if<X::Explicit_implementation_model>(&item))
      sections.push_back(M::Implementation_model{model_section(model_name, version, m->section)});
    else
      sections.push_back(M::Implementation_stateflow<M::stateflow_section>{
          Xml_stateflow_to_mdl_stateflow::stateflow_section_of_explicit_stateflow_section(
              std::get<X::Explicit_implementation_stateflow>(item).section)});
  }
  return sections;
}

Mdl_ast::model_section model_section(const Ast_types::mdl_name& model_name, const Mdl_ast::model_version& version,
                                     const X::explicit_section& section) {
  M::model_ident ident = Ast_types::ident_from_string(model_name.name);
  M::model_workspace workspace = model_workspace(section.explicit_model_workspace);
  M::model_configuration_parameters parameters;
  // Configuration bindings are converted in document order.
  for (const X::explicit_binding& b : section.explicit_configuration_set.explicit_configuration_set_bindings)
    parameters.push_back(configuration_binding(b));
  // The configuration set's object, if there is one, is inserted at the front after the loop, so
  // it ends up ahead of all the bindings converted above. It becomes a vendor binding when its
  // class name parses as a vendor longident, and a plain object otherwise.
  if (const auto& object = section.explicit_configuration_set.explicit_configuration_set_object) {
    vendor_or_object converted = try_vendor_and_config_name(*object);
    M::model_configuration_parameter front =
        std::holds_alternative<M::vendor_binding>(converted)
            ? M::model_configuration_parameter{M::Configuration_vendor_binding{std::get<M::vendor_binding>(std::move(converted))}}
            : M::model_configuration_parameter{M::Configuration_object{std::get<M::object_description>(std::move(converted))}};
    parameters.insert(parameters.begin(), std::move(front));
  }
  M::model_configurations configurations;
  // Each configuration array is converted on its own through array_description, in document order.
  for (const X::explicit_array& a : section.explicit_model_configuration) configurations.push_back(array_description(a));
  M::block_graphical_defaults block_graphical = block_defaults(section.explicit_block_defaults);
  M::block_parameter_defaults_list block_parameters = block_parameter_defaults(section.explicit_block_parameter_defaults);
  M::annotation_graphical_defaults annotation_graphical = annotation_defaults(section.explicit_annotation_defaults);
  M::line_graphical_defaults line_graphical = line_defaults(section.explicit_line_defaults);
  M::mask_graphical_defaults mask_graphical = mask_defaults(section.explicit_mask_defaults);
  M::mask_parameter_defaults mask_parameters = mask_parameter_defaults(section.explicit_mask_parameter_defaults);
  // The system defaults have no place in the model tree.
  const auto [lookup, registration] = sid_to_block_names();
  // The root system is named after the model, since a system has no name of its own.
  M::system root = system(lookup, registration, model_name, section.explicit_system);
  // Fields follow the order of the model_section record, and the fifth one is left empty.
  return {std::move(ident),
          version,
          std::move(parameters),
          std::move(configurations),
          std::nullopt,
          std::move(workspace),
          std::move(block_graphical),
          std::move(block_parameters),
          std::move(annotation_graphical),
          std::move(line_graphical),
          std::move(mask_graphical),
          std::move(mask_parameters),
          std::move(root)};
}

// ---- Systems and blocks ----------------------------------------------------------------------------

// One recursion per nested subsystem; the XML reader bounds the depth.
Mdl_ast::system system(const sid_lookup& lookup, const sid_registration& registration,
                       const Ast_types::mdl_name& name, const X::explicit_system& s) {
  // The unparsed "Location" text is parsed into a position here.
  M::position position = P::position_parser(s.explicit_system_position);
  M::bindings bindings = B::bindings(property_mode, s.explicit_system_bindings);
  M::blocks blocks;
  // Blocks are converted before lines. This way every block of this system and of its subsystems
  // is registered before any line of this system looks up a SID. Converting lines first would make
  // those lookups run too early.
  for (const X::explicit_block& b : s.explicit_system_blocks) blocks.push_back(block(lookup, registration, b));
  M::lines lines;
  // Each line resolves its SIDs through lookup as it is converted.
  for (const X::explicit_line& l : s.explicit_system_connections) lines.push_back(line(lookup, l));
  M::annotations annotations;
  for (const X::explicit_annotation& a : s.explicit_system_annotations) annotations.push_back(annotation(a));
  M::system_connectors connectors;
  // Each connector keeps its bindings only, converted in ignore_mode by system_connector.
  for (const X::explicit_connector& c : s.explicit_system_connectors) connectors.push_back(system_connector(c));
  return {name,           std::move(position),    std::move(bindings), std::move(blocks), std::move(lines),
          std::move(annotations), std::move(connectors)};
}

// The block registers its SID before its items are converted. As a result, lines inside its own
// nested system can already resolve this block, as well as the blocks met earlier.
Mdl_ast::block block(const sid_lookup& lookup, const sid_registration& registration, const X::explicit_block& b) {
  registration(b.explicit_block_sid, b.explicit_block_name);
  // Every block's items start with type, name and SID, in that order, and are followed by the
  // converted children in document order.
  M::block_items items{M::Block_type{b.explicit_block_type}, M::Block_name{b.explicit_block_name},
                       M::Block_sid{b.explicit_block_sid}};
  for (const X::explicit_block_item& item : b.explicit_block_items)
    items.push_back(block_item(lookup, registration, b.explicit_block_name, item));
  fdebug([&](Format::formatter& f) {
    Format::fprintf(f, "explicit xml to mdl ast: making block %S", b.explicit_block_name.name);
  });
  return M::Block{std::move(items)};
}

// The fixed names are tried first, then graphical defaults, then mask items. Anything else becomes
// a generic binding, so no name is rejected here.
Mdl_ast::block_item block_item_of_explicit_binding(const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  const X::explicit_document_value& v = b.bound_value;
  if (name == "Ports") return M::Block_ports_description{P::natural_vector_parser(unclassified_text_to_parse(v))};
  if (name == "Position") return M::Block_position{P::position_parser(unclassified_text_to_parse(v))};
  // Line endings in the source path are normalized before it is wrapped as a path.
  if (name == "SourceBlock")
    return M::Block_source_path{Ast_types::Mdl_path{Ast_types::crlf_normalization(unclassified_text_to_parse(v))}};
  if (name == "SourceType") return M::Block_source_type{Ast_types::Mdl_name{unclassified_text_to_parse(v)}};
  if (name == "Tag") return M::Block_tag{unclassified_mdl_text(v)};
  std::optional<M::block_graphical_default> d = graphical_default(b);
  if (d) return M::Block_graphical_default{std::move(*d)};
  std::optional<M::block_mask_item> mask = block_mask_item(b);
  if (mask) return M::Block_mask_item{std::move(*mask)};
  return M::Block_binding{B::binding(property_mode, b)};
}

// Returns nullopt for any name not listed, so block_item_of_explicit_binding falls back to a
// generic binding. Most values are only wrapped as text in their splitter kind (pipe, comma or
// semicolon) and are not split here. The rotate and units values become identifiers.
std::optional<Mdl_ast::block_mask_item> block_mask_item(const X::explicit_binding& b) {
  const std::string& name = b.bound_ident.name;
  const X::explicit_document_value& v = b.bound_value;
  if (name == "MaskCallbackString") return M::Mask_callback_string{M::Pipe_expressions{unclassified_mdl_text(v)}};
  if (name == "MaskDescription") return M::Mask_description{unclassified_mdl_text(v)};
  if (name == "MaskEnableString") return M::Mask_enable_string{M::Comma_bools{unclassified_mdl_text(v)}};
  if (name == "MaskHideContents") return M::Mask_hide_contents{mdl_bool(v)};
  if (name == "MaskIconFrame") return M::Mask_icon_frame{mdl_bool(v)};
  if (name == "MaskIconOpaque") return M::Mask_icon_opaque{mdl_bool(v)};
  if (name == "MaskIconRotate") return M::Mask_icon_rotate{Ast_types::ident_from_string(text(v))};
  if (name == "MaskIconUnits") return M::Mask_icon_units{Ast_types::ident_from_string(text(v))};
  if (name == "MaskPortRotate") return M::Mask_port_rotate{Ast_types::ident_from_string(text(v))};
  if (name == "MaskPromptString") return M::Mask_prompt_string{M::Pipe_texts{unclassified_mdl_text(v)}};
  if (name == "MaskStyleString") return M::Mask_style_string{M::Comma_texts{unclassified_mdl_text(v)}};
  if (name == "MaskToolTipString") return M::Mask_tooltip_string{M::Comma_bools{unclassified_mdl_text(v)}};
  if (name == "MaskTunableValueString") return M::Mask_tunable_value_string{M::Comma_bools{unclassified_mdl_text(v)}};
  if (name == "MaskType") return M::Mask_type{unclassified_mdl_text(v)};
  if (name == "MaskValueString") return M::Mask_value_string{M::Pipe_texts{unclassified_mdl_text(v)}};
  if (name == "MaskVariables") return M::Mask_variables{M::Semi_texts{unclassified_mdl_text(v)}};
  if (name == "MaskVisibilityString") return M::Mask_visibility_string{M::Comma_bools{unclassified_mdl_text(v)}};
  return std::nullopt;
}

// Arrays and other bindings are each inserted at the front, so they come out in reverse order. For
// example, bindings A and B followed by array C give [C, B, A]. A second Name or PortNumber is an
// error, and a port without PortNumber is an error. Name may be absent.
Mdl_ast::block_port block_port(const X::explicit_port& items) {
  std::optional<M::port_number> number;
  std::optional<M::port_name> port_name;
  M::block_port_bindings bindings;
  for (const X::explicit_port_item& item : items) {
    if (const auto* a = std::get_if<X::Explicit_port_array>(&item)) {
      bindings.insert(bindings.begin(), Box<M::Block_port_binding_array>(M::Block_port_binding_array{array_description(a->array)}));
      continue;
    }
    const X::explicit_binding& b = std::get<X::Explicit_port_binding>(item).binding;
    if (b.bound_ident.name == "Name") {
      if (port_name) error("Name for BlockPort is defined twice");
      port_name = mdl_name(b.bound_value);
    } else if (b.bound_ident.name == "PortNumber") {
      if (number) error("PortNumber for BlockPort is defined twice");
      number = port_number(b.bound_value);
    } else {
      bindings.insert(bindings.begin(), port_binding(b));
    }
  }
  if (!number) error("missing PortNumber for BlockPort");
  return {*number, std::move(port_name), std::move(bindings)};
}

// The line type from the attribute goes first. Each branch child becomes a Line_target that holds
// a boxed branch tree.
Mdl_ast::line line(const sid_lookup& lookup, const X::explicit_line& l) {
  M::line_items items;
  if (l.explicit_line_type) items.push_back(M::Line_type{*l.explicit_line_type});
  for (const X::explicit_line_item& item : l.explicit_line_items) {
    if (const auto* b = std::get_if<X::Explicit_line_binding>(&item))
      items.push_back(line_item_of_explicit_binding(lookup, b->binding));
    else
      items.push_back(M::Line_target{line_target_branch(lookup, std::get<X::Explicit_line_branch>(item).branch)});
  }
  return M::Line{std::move(items)};
}

Mdl_ast::annotation annotation(const X::explicit_annotation& a) {
  // The annotation's SID is always the first item, followed by its bindings in document order.
  M::annotation_items items{M::Annotation_sid{a.explicit_annotation_sid}};
  for (const X::explicit_binding& b : a.explicit_annotation_bindings) items.push_back(annotation_item(b));
  return M::Annotation{std::move(items)};
}

// A connector is only its bindings, converted in ignore_mode.
Mdl_ast::bindings system_connector(const X::explicit_connector& c) { return B::bindings(ignore_mode, c); }

}  // namespace quillon::Xml_explicit_ast_to_mdl_ast
