// The shared operations of the conversions of the explicit SLX tree: messages, value builders,
// block SID texts, the parsed-name tables and the binding conversion.
#include "slx_file_format/explicit/xml_translating_basics.hpp"

#include <array>
#include <string_view>
#include <utility>
#include <variant>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace quillon::Xml_translating_basics {
namespace {

// Provides helpers shared by the explicit-tree translators: message functions that prefix a
// context and honour the warning and debug settings, builders of model values from text or
// naturals, rendering of block SIDs as text, and two static name tables. binding combines them. A
// classified value is converted by its class, while an unclassified one is parsed only in property
// mode and only when its name appears in either table, and is otherwise kept as a string. Fatal
// errors are thrown as Say::Error and unfinished features as Failure, so callers unwind instead of
// continuing.
constexpr const char* module_name = "Xml_translating_basics";

// The debug lines of the binding conversion carry no module prefix.
void plain_debug(const char* fmt_word, const std::string& name) {
  // The debug setting is checked first, so no message is built when it is off.
  if (!Configuration::get_debug()) return;
  const std::string word = fmt_word;
  Configuration::fdebug([&](Format::formatter& f) { Format::fprintf(f, "%s%s", word, name); });
}

template <class E, std::size_t N>
E lookup(const std::array<std::pair<std::string_view, E>, N>& table, const std::string& name) {
  for (const auto& [word, value] : table)
    if (name == word) return value;
  throw Not_found();
}

template <class E, std::size_t N>
bool member(const std::array<std::pair<std::string_view, E>, N>& table, const std::string& name) {
  // Tests membership by catching the Not_found that lookup throws for an absent name.
  try {
    lookup(table, name);
    return true;
  } catch (const Not_found&) {
    return false;
  }
}

using PP = parsed_property;
// Property names whose unclassified text is parsed in property mode; matching is by exact string
// comparison.
constexpr std::array<std::pair<std::string_view, PP>, 14> parsed_properties{{
    {"BlockMirror", PP::BlockMirror},
    {"BlockRotation", PP::BlockRotation},
    {"DropShadow", PP::DropShadow},
    {"FontSize", PP::FontSize},
    {"Location", PP::Location},
    {"MaskHideContents", PP::MaskHideContents},
    {"Opaque", PP::Opaque},
    {"Ports", PP::Ports},
    {"Position", PP::Position},
    {"LimitOutput", PP::LimitOutput},
    {"SaturateOnIntegerOverflow", PP::SaturateOnIntegerOverflow},
    {"ShowName", PP::ShowName},
    {"TreatAsAtomicUnit", PP::TreatAsAtomicUnit},
    {"ZOrder", PP::ZOrder},
}};

using PR = parsed_parameter;
// Parameter names under the same rule; binding consults both tables, so a name in either one is
// parsed.
constexpr std::array<std::pair<std::string_view, PR>, 16> parsed_parameters{{
    {"BlockType", PR::BlockType},
    {"ConcatenateDimension", PR::ConcatenateDimension},
    {"IndexMode", PR::IndexMode},
    {"IndexOptions", PR::IndexOptions},
    {"InheritSampleTime", PR::InheritSampleTime},
    {"LinearizeAsDelay", PR::LinearizeAsDelay},
    {"LinearizeMemory", PR::LinearizeMemory},
    {"Mode", PR::Mode},
    {"OutputDataType", PR::OutputDataType},
    {"PhaseDelay", PR::PhaseDelay},
    {"RTWStateStorageClass", PR::RTWStateStorageClass},
    {"SampleTimeType", PR::SampleTimeType},
    {"ShowOutputPort", PR::ShowOutputPort},
    {"StateMustResolveToSignalObject", PR::StateMustResolveToSignalObject},
    {"StatesWhenEnabling", PR::StatesWhenEnabling},
    {"ZeroCross", PR::ZeroCross},
}};

}  // namespace

void not_yet(const std::string& context, const std::string& what) {
  // Throws Failure with the context prefixed, for example "ctx: not yet: tables".
  throw Failure(Format::sprintf("%s: not yet: %s", context, what));
}

void fatal_error(const std::string& context, const std::string& message) {
  // Throws Say::Error whose text is "context: message".
  throw Say::Error(Format::sprintf("%s: %s", context, message));
}

void warning(const std::string& context, const std::string& message) {
  // Nothing is printed when warnings are off in the configuration.
  if (!Configuration::get_warnings()) return;
  Configuration::warning(Format::sprintf("%s: %s", context, message));
}

void not_yet_warning(const std::string& context, const std::string& what) {
  warning(context, Format::sprintf("not yet: %s", what));
}

void fdebug(const std::string& context, const Configuration::message_printer& printer) {
  if (!Configuration::get_debug()) return;
  // The printer runs only after the debug check, behind the context prefix.
  Configuration::fdebug([&](Format::formatter& f) { Format::fprintf(f, "%s: %t", context, printer); });
}

Mdl_ast::model_value string_binding_value(const std::string& text) { return Mdl_ast::Value_simple{Mdl_ast::String{text}}; }

// Example: 42 becomes Int{"42"}, keeping the number as its decimal text.
Mdl_ast::simple_value simple_value_of_natural(std::int64_t n) { return Mdl_ast::Int{std::to_string(n)}; }

Mdl_ast::model_value model_value_of_simple_value(const Mdl_ast::simple_value& v) { return Mdl_ast::Value_simple{v}; }

Mdl_ast::model_value model_value_of_natural(std::int64_t n) { return model_value_of_simple_value(simple_value_of_natural(n)); }

Mdl_ast::model_value parse_model_value(const std::string& text) { return Mdl_entry_parsers::slx_model_value_parser(text); }

Mdl_ast::model_value model_value_of_classified(Xml_explicit_ast::parameter_class c, const std::string& text) {
  // Char values stay string literals without parsing; every other class goes to the SLX model
  // value parser.
  if (c == Xml_explicit_ast::parameter_class::Char) return string_binding_value(text);
  return parse_model_value(text);
}

Mdl_ast::model_value model_value_of_optional_classified(const std::optional<Xml_explicit_ast::parameter_class>& c,
                                                        const std::string& text) {
  // An absent class is logged at debug level and the text is parsed anyway.
  if (c) return model_value_of_classified(*c, text);
  fdebug(module_name, [&](Format::formatter& f) {
    Format::fprintf(f, "model_value_of_optional_classified: unclassified text %S", text);
  });
  return parse_model_value(text);
}

Mdl_ast::model_value model_value_of_text(const std::string& text) { return model_value_of_optional_classified(std::nullopt, text); }

// Recurses along the rest chain: a natural ends it, a reference adds "n:" and a child adds "n::".
// Example: a reference 12 whose rest is a child 3 whose rest is natural 7 gives "12:3::7".
std::string string_of_block_sid_compound(const Mdl_ast::block_sid_compound& sid) {
  if (const auto* n = std::get_if<Mdl_ast::Sid_natural>(&sid)) return std::to_string(n->number);
  if (const auto* r = std::get_if<Box<Mdl_ast::Sid_ref>>(&sid))
    return std::to_string((*r)->number) + ":" + string_of_block_sid_compound((*r)->rest);
  const auto& c = std::get<Box<Mdl_ast::Sid_child>>(sid);
  return std::to_string(c->number) + "::" + string_of_block_sid_compound(c->rest);
}

std::string string_of_block_sid(const Mdl_ast::block_sid& sid) {
  if (const auto* c = std::get_if<Mdl_ast::Sid_compound>(&sid)) return string_of_block_sid_compound(c->sid);
  // A string SID is returned as stored.
  return std::get<Mdl_ast::Sid_string>(sid).sid;
}

Mdl_ast::model_value model_value_of_block_ssid(const Mdl_ast::block_sid& sid) {
  return string_binding_value(string_of_block_sid(sid));
}

parsed_property parsed_property_of_string(const std::string& name) { return lookup(parsed_properties, name); }
bool is_parsed_property(const std::string& name) { return member(parsed_properties, name); }
parsed_parameter parsed_parameter_of_string(const std::string& name) { return lookup(parsed_parameters, name); }
bool is_parsed_parameter(const std::string& name) { return member(parsed_parameters, name); }

Mdl_ast::binding binding(bool property_mode, const Xml_explicit_ast::explicit_binding& b) {
  // A classified value is converted by its class alone, before the mode or the name tables are
  // consulted.
  if (const auto* c = std::get_if<Xml_explicit_ast::Ddv_classified>(&b.bound_value))
    return {b.bound_ident, model_value_of_classified(c->value_class, c->text)};
  const std::string& name = b.bound_ident.name;
  const std::string& text = std::get<Xml_explicit_ast::Ddv>(b.bound_value).text;
  plain_debug("making binding for ", name);
  // Without property mode every unclassified text stays a string.
  if (!property_mode) {
    plain_debug("use mode ignore for ", name);
    return {b.bound_ident, string_binding_value(text)};
  }
  // Example: text bound to Position is parsed through the model value parser, while an unlisted
  // name such as Foo keeps its text as a string.
  if (is_parsed_property(name) || is_parsed_parameter(name)) {
    plain_debug("use mode property for parsed ", name);
    return {b.bound_ident, model_value_of_optional_classified(std::nullopt, text)};
  }
  plain_debug("use mode property for unknown ", name);
  return {b.bound_ident, string_binding_value(text)};
}

Mdl_ast::bindings bindings(bool property_mode, const Xml_explicit_ast::explicit_bindings& bs) {
  Mdl_ast::bindings result;
  result.reserve(bs.size());
  // Every binding uses the same mode, and the output keeps the input order.
  for (const auto& b : bs) result.push_back(binding(property_mode, b));
  return result;
}

}  // namespace quillon::Xml_translating_basics
