// The model root: the declared encoding, ModelInformation with its version, the Model and
// Library sections with their defaults and configuration, and the Stateflow sections.
#include <algorithm>
#include <array>
#include <optional>
#include <variant>

#include "basics/format.hpp"
#include "configuration/configuration_files.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_print.hpp"

namespace quillon::Xml_deep_ast_to_xml_explicit_ast {
namespace {

// The twelve slots a section's children fill; every slot but the bindings at most once.
struct section_accumulator {
  // Kept optional to the end: explicit_section returns it as it stands, so a section without
  // ModelWorkspace yields no workspace rather than an empty one.
  std::optional<XE::explicit_bindings> model_workspace;
  // Filled together with active_configuration_set by a single ConfigurationSet child. When both
  // stay empty, explicit_section takes the configuration from the annexes instead.
  std::optional<std::vector<XE::explicit_array>> configuration_sets;
  std::optional<XE::explicit_object> active_configuration_set;
  // The section's own P children, any number of them, later grouped with the active configuration
  // set in the returned section.
  XE::explicit_bindings bindings;
  std::optional<XE::explicit_bindings> system_defaults;
  std::optional<XE::explicit_bindings> block_defaults;
  std::optional<XE::explicit_bindings> annotation_defaults;
  std::optional<XE::explicit_bindings> line_defaults;
  std::optional<XE::explicit_bindings> mask_defaults;
  std::optional<XE::explicit_bindings> mask_parameter_defaults;
  std::optional<XE::explicit_block_parameter_defaults> block_parameter_defaults;
  std::optional<XE::explicit_system> system;
};

using acc = section_accumulator;
// A bindings section: its slot and the context of its P children.
struct bindings_section {
  std::string_view tag;
  // Member pointer into section_accumulator, so one loop over bindings_sections can check and fill
  // whichever slot matches the tag.
  std::optional<XE::explicit_bindings> acc::*slot;
  std::string_view context;
};
constexpr std::array<bindings_section, 7> bindings_sections{{
    {"AnnotationDefaults", &acc::annotation_defaults, "explicit_annotation_defaults"},
    {"BlockDefaults", &acc::block_defaults, "explicit_block_defaults"},
    {"LineDefaults", &acc::line_defaults, "explicit_line_defaults "},
    {"MaskDefaults", &acc::mask_defaults, "explicit_mask_defaults"},
    {"MaskParameterDefaults", &acc::mask_parameter_defaults, "explicit_mask_parameter_defaults"},
    {"ModelWorkspace", &acc::model_workspace, "explicit_model_workspace"},
    {"SystemDefaults", &acc::system_defaults, "explicit_system_defaults"},
}};

// Children of a section that are read no further.
constexpr std::array<std::string_view, 11> dropped_section_items{
    "ConcurrentExecutionSettings", "ConfigManagerSettings", "EditorSettings",     "EngineSettings",
    "ExternalMode",                "GraphicalInterface",    "ModelReferenceSettings", "Object",
    "SimulationSettings",          "UserParameters",        "Verification",
};

// Reports a fatal error naming the tag when the slot already holds a value, which makes each
// single-valued child kind allowed at most once per section.
template <class T>
void check_once(const std::optional<T>& slot, std::string_view tag) {
  if (slot) fatal_error(Format::sprintf("two %s elements read", std::string(tag)));
}

// Routes one child of a Model or Library section into its slot. The seven bindings sections are
// tried first through the table, then the special tags, then the dropped list with a warning; any
// other tag is a fatal error.
void classify_implementation_section_item(acc& a, XD::deep_element c) {
  const std::string& tag = c.de_name;
  for (const auto& s : bindings_sections)
    if (tag == s.tag) {
      check_once(a.*s.slot, tag);
      a.*s.slot = explicit_bindings(s.context, std::move(c.de_children));
      return;
    }
  if (tag == "BlockParameterDefaults") {
    check_once(a.block_parameter_defaults, tag);
    XE::explicit_block_parameter_defaults defaults;
    for (auto& e : with_elements(std::move(c.de_children)))
      defaults.push_back(explicit_block_parameter_default(std::move(e)));
    a.block_parameter_defaults = std::move(defaults);
  } else if (tag == "ConfigurationSet") {
    // Both slots are tested because one ConfigurationSet child fills both, so a second
    // ConfigurationSet is refused by the first test.
    if (a.configuration_sets) fatal_error("two ConfigurationSets elements read");
    if (a.active_configuration_set) fatal_error("two ActiveConfigurationSet elements read");
    auto [arrays, active] = explicit_configuration_set(with_elements(std::move(c.de_children)));
    a.configuration_sets = std::move(arrays);
    a.active_configuration_set = std::move(active);
  } else if (tag == "P") {
    // Inserting at the front reverses document order among P children: P1, P2, P3 end up stored as
    // P3, P2, P1.
    a.bindings.insert(a.bindings.begin(), explicit_binding_of_element("implementation_section_item", std::move(c)));
  } else if (tag == "System") {
    check_once(a.system, tag);
    // The system is read against the block diagram path, unlike the annex Stateflow section, which
    // uses the stateflow path.
    a.system = explicit_system(Configuration::blockdiagram_path(), std::move(c));
  } else if (std::find(dropped_section_items.begin(), dropped_section_items.end(), tag) != dropped_section_items.end()) {
    warning(Format::sprintf("dropping %S implementation section item", tag));
  } else {
    fatal_error(Format::sprintf("%S tag inside section item: not supported", tag));
  }
}

// For a slot the section must have: an empty slot is a fatal error naming `name`; otherwise the
// value is moved out, leaving the accumulator slot moved-from.
template <class T>
T get_option_value(std::string_view name, std::optional<T>& value) {
  if (!value) fatal_error(Format::sprintf("%s: missing %s", "incomplete defaults specifications in model", std::string(name)));
  return std::move(*value);
}

// For a slot that may be absent: an absent one becomes an empty T, so a section without
// MaskDefaults gets empty mask defaults.
template <class T>
T get_list_option_value(std::optional<T>& value) {
  return value ? std::move(*value) : T{};
}

// What the model root's children read with: the annexes, for the configuration in annex form.
struct root_env {
  const XD::deep_annexes& annexes;
};

using Implementation_item = std::optional<XE::explicit_implementation_section_item>;
// Readers for the children of ModelInformation. Comment is read, warned about and yields no item,
// so only Library, Model and Stateflow children contribute sections.
constexpr std::array<classifier<Implementation_item, root_env>, 4> model_information_children{{
    {"Library",
     [](std::string_view, const root_env& env, XD::deep_element e) -> Implementation_item {
       return XE::Explicit_implementation_library{explicit_section(env.annexes, "Library", std::move(e))};
     },
     {}},
    {"Model",
     [](std::string_view, const root_env& env, XD::deep_element e) -> Implementation_item {
       return XE::Explicit_implementation_model{explicit_section(env.annexes, "Model", std::move(e))};
     },
     {}},
    {"Stateflow",
     [](std::string_view, const root_env&, XD::deep_element e) -> Implementation_item {
       return XE::Explicit_implementation_stateflow{
           explicit_stateflow_section(Configuration::blockdiagram_path(), std::move(e))};
     },
     {}},
    {"Comment",
     [](std::string_view, const root_env&, XD::deep_element e) -> Implementation_item {
       explicit_comment(std::move(e));
       return std::nullopt;
     },
     {}},
}};

// Exactly one Version attribute is required; other attributes of ModelInformation are skipped
// without a check.
std::string explicit_model_version(const XD::deep_attributes& attributes) {
  std::optional<std::string> version;
  for (const auto& a : attributes) {
    if (a.da_name != "Version") continue;
    if (version) fatal_error("two ``Version'' attributes in ``ModelInformation''");
    version = a.da_value;
  }
  if (!version) fatal_error("no ``Version'' attributes in ``ModelInformation''");
  return std::move(*version);
}

// The section of the first Stateflow annex; a second one is refused.
std::optional<XE::explicit_implementation_section_item> stateflow_of_annex_document(XD::deep_annexes& annexes) {
  auto is_stateflow = [](const XD::deep_annex& a) { return std::holds_alternative<XD::Deep_stateflow>(a.first); };
  auto first = std::find_if(annexes.begin(), annexes.end(), is_stateflow);
  if (first == annexes.end()) return std::nullopt;
  // The first Stateflow annex element is moved out and read before later annexes are searched, so
  // the duplicate check comes after it has been converted.
  XE::explicit_stateflow_section section =
      explicit_stateflow_section(Configuration::stateflow_path(), std::move(first->second.deep_element));
  if (std::find_if(first + 1, annexes.end(), is_stateflow) != annexes.end())
    fatal_error("More than one stateflow section");
  return XE::Explicit_implementation_stateflow{std::move(section)};
}

// Returns the sections in document order of the root's children, with the annex Stateflow section,
// if any, appended last, together with the model version.
std::pair<XE::explicit_model_sections, std::string> explicit_model_sections(XD::deep_annexes& annexes,
                                                                            XD::deep_element root) {
  if (root.de_name != "ModelInformation")
    fatal_error(Format::sprintf("Unknown root element name %S", root.de_name));
  fdebug([&](Format::formatter& f) { Format::fprintf(f, "explicit_model_sections: %S", std::string("ModelInformation")); });
  std::string version = explicit_model_version(root.de_attributes);
  std::vector<Implementation_item> items;
  const root_env env{annexes};
  for (auto& e : with_elements(std::move(root.de_children))) {
    fdebug([&](Format::formatter& f) { Format::fprintf(f, "explicit_implementation_section: %S", e.de_name); });
    items.push_back(classify_element<Implementation_item, root_env>("ModelInformation", std::move(e), env, model_information_children));
  }
  // Pushed even when empty, so the annex Stateflow section comes after every section read from the
  // root.
  items.push_back(stateflow_of_annex_document(annexes));
  return {list_of_options(std::move(items)), std::move(version)};
}

}  // namespace

// An absent declaration means ASCII. The name is lowercased over ASCII A–Z and the Latin-1
// capitals 0xC0–0xDE except 0xD7, so "UTF-8" matches "utf-8"; an unknown name such as "Shift_JIS"
// is kept lowercased as "shift_jis" in Encoding.
XE::explicit_encoding explicit_encoding(const std::optional<std::string>& name) {
  if (!name) return XE::ASCII{};
  std::string lower = *name;
  for (char& c : lower) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xD6) || (b >= 0xD8 && b <= 0xDE)) c = static_cast<char>(b + 32);
  }
  if (lower == "ascii" || lower == "us" || lower == "us-ascii") return XE::ASCII{};
  if (lower == "iso-8859-1" || lower == "iso_8859-1" || lower == "latin1") return XE::Latin1{};
  if (lower == "iso-8859-15" || lower == "iso_8859-15" || lower == "latin-9") return XE::Latin9{};
  if (lower == "utf-16") return XE::UTF16{};
  if (lower == "utf-8") return XE::UTF8{};
  return XE::Encoding{std::move(lower)};
}

// Accumulates every child, then settles the configuration: ConfigurationSet children win,
// ActiveConfigurationSet alone is a fatal error, and with neither the annexes supply it. Required
// slots are then taken in a fixed order, so a section lacking both System and LineDefaults reports
// the missing system first.
XE::explicit_section explicit_section(const XD::deep_annexes& annexes, std::string_view tag, XD::deep_element e) {
  auto [attributes, children] = check_deep_element(tag, std::move(e));
  acc a;
  for (auto& c : with_elements(std::move(children))) classify_implementation_section_item(a, std::move(c));
  configuration configuration;
  if (a.configuration_sets)
    configuration = {std::move(*a.configuration_sets), std::move(a.active_configuration_set)};
  else if (a.active_configuration_set)
    fatal_error("incorrect defaults specifications in model: ActiveConfigurationSet without ConfigurationSets");
  else
    configuration = get_explicit_configuration_of_annexes(annexes);
  XE::explicit_system system = get_option_value("explicit_system", a.system);
  XE::explicit_block_parameter_defaults block_parameter_defaults =
      get_option_value("explicit_block_parameter_defaults", a.block_parameter_defaults);
  // Mask and mask parameter defaults may be absent and default to empty; the other defaults and
  // the system are required.
  XE::explicit_bindings mask_parameter_defaults = get_list_option_value(a.mask_parameter_defaults);
  XE::explicit_bindings mask_defaults = get_list_option_value(a.mask_defaults);
  XE::explicit_bindings line_defaults = get_option_value("explicit_line_defaults", a.line_defaults);
  XE::explicit_bindings annotation_defaults = get_option_value("explicit_annotation_defaults", a.annotation_defaults);
  XE::explicit_bindings block_defaults = get_option_value("explicit_block_defaults", a.block_defaults);
  XE::explicit_bindings system_defaults = get_option_value("explicit_system_defaults", a.system_defaults);
  // The active configuration set and the section's P bindings travel together as one member of the
  // section.
  return {std::move(a.model_workspace),
          std::move(configuration.first),
          {std::move(configuration.second), std::move(a.bindings)},
          std::move(system_defaults),
          std::move(block_defaults),
          std::move(annotation_defaults),
          std::move(line_defaults),
          std::move(mask_defaults),
          std::move(mask_parameter_defaults),
          std::move(block_parameter_defaults),
          std::move(system)};
}

// The encoding comes from the document prolog, the sections and version from its root element.
// annexes is not const because the Stateflow annex element is moved out of it.
XE::explicit_blockdiagram explicit_blockdiagram(XD::deep_annexes& annexes, XD::deep_document d) {
  XE::explicit_encoding encoding = explicit_encoding(d.deep_prolog);
  auto [sections, version] = explicit_model_sections(annexes, std::move(d.deep_element));
  return {std::move(encoding), std::move(sections), std::move(version)};
}

XE::explicit_xml_model xml_deep_ast_to_xml_explicit_ast(XD::xml_deep_model m) {
  XE::explicit_blockdiagram blockdiagram = explicit_blockdiagram(m.deep_annexes, std::move(m.deep_blockdiagram));
  // Prints the finished block diagram as debug output, only after conversion has succeeded.
  fdebug([&](Format::formatter& f) { Xml_explicit_ast_print::print_explicit_blockdiagram(f, blockdiagram); });
  return {std::move(m.deep_model_ident), std::move(blockdiagram)};
}

}  // namespace quillon::Xml_deep_ast_to_xml_explicit_ast
