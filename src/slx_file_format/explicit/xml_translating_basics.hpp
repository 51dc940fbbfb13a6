// Xml_translating_basics: what every conversion of the explicit SLX tree into the model tree
// shares: the message operations with a context, the value builders, the text form of block SIDs,
// the parsed-name tables and the conversion of explicit bindings.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "configuration/configuration.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_values.hpp"

namespace quillon::Xml_translating_basics {

// Each message is written "%s: %s" with the context (the calling module's name) first.
[[noreturn]] void not_yet(const std::string& context, const std::string& what);
[[noreturn]] void fatal_error(const std::string& context, const std::string& message);
void warning(const std::string& context, const std::string& message);
void not_yet_warning(const std::string& context, const std::string& what);
// The printer is called only in debug mode.
void fdebug(const std::string& context, const Configuration::message_printer& printer);

// A class gives its text parsed, but Char keeps it as a string; no class traces the text first.
Mdl_ast::model_value model_value_of_optional_classified(const std::optional<Xml_explicit_ast::parameter_class>& c,
                                                        const std::string& text);
Mdl_ast::simple_value simple_value_of_natural(std::int64_t n);
Mdl_ast::model_value model_value_of_simple_value(const Mdl_ast::simple_value& v);
Mdl_ast::model_value model_value_of_natural(std::int64_t n);
Mdl_ast::model_value model_value_of_text(const std::string& text);
Mdl_ast::model_value model_value_of_block_ssid(const Mdl_ast::block_sid& sid);

Mdl_ast::model_value string_binding_value(const std::string& text);
// The forgiving "slx_model_value" parser: a text that does not read is its string value.
Mdl_ast::model_value parse_model_value(const std::string& text);
Mdl_ast::model_value model_value_of_classified(Xml_explicit_ast::parameter_class c, const std::string& text);

// "12:3::4": one colon before a Sid_ref's rest, two before a Sid_child's.
std::string string_of_block_sid_compound(const Mdl_ast::block_sid_compound& sid);
std::string string_of_block_sid(const Mdl_ast::block_sid& sid);

// The names whose unclassified text is parsed rather than kept as a string; exact comparison.
enum class parsed_property {
  BlockMirror, BlockRotation, DropShadow, FontSize, Location, MaskHideContents, Opaque, Ports, Position,
  LimitOutput, SaturateOnIntegerOverflow, ShowName, TreatAsAtomicUnit, ZOrder,
};
enum class parsed_parameter {
  BlockType, ConcatenateDimension, IndexMode, IndexOptions, InheritSampleTime, LinearizeAsDelay, LinearizeMemory,
  Mode, OutputDataType, PhaseDelay, RTWStateStorageClass, SampleTimeType, ShowOutputPort,
  StateMustResolveToSignalObject, StatesWhenEnabling, ZeroCross,
};
// Not_found for a name out of the table.
parsed_property parsed_property_of_string(const std::string& name);
bool is_parsed_property(const std::string& name);
parsed_parameter parsed_parameter_of_string(const std::string& name);
bool is_parsed_parameter(const std::string& name);

// Property mode parses the unclassified texts of the parsed names; ignore mode keeps every
// unclassified text a string.
Mdl_ast::binding binding(bool property_mode, const Xml_explicit_ast::explicit_binding& b);
Mdl_ast::bindings bindings(bool property_mode, const Xml_explicit_ast::explicit_bindings& bs);

}  // namespace quillon::Xml_translating_basics
