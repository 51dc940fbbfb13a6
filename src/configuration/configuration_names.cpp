// The tables that turn names of translators, languages, modelling systems and encodings into values and back.
#include "configuration/configuration_names.hpp"

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "basics/wstring.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_record.hpp"
#include "configuration/name_table.hpp"

namespace quillon::Configuration {

using detail::named;
using Qc::simulink_target_language;
using Qc::translator;
using Uencoding_types::character_encoding;

namespace {

// Where a name appears several times, the first entry of a value is its canonical name.

constexpr named<translator> translator_names[] = {
    {"simulink", translator::T_simulink},
    {"mdl", translator::T_simulink},
    {"Simulink", translator::T_simulink},
    {"slx", translator::T_simulink},
    {"xml", translator::T_simulink},
    {"mtlb", translator::T_mtlb},
    {"matlab", translator::T_mtlb},
    {"Matlab", translator::T_mtlb},
    {"sime", translator::T_sime},
    {"e-simulink", translator::T_sime},
    {"simulink-embedded-expression", translator::T_sime},
};

// Names for the simulink target languages. target_language_of_string tries this table first, and
// mtlb_target_language_of_string also accepts every name in it as a MATLAB target.
constexpr named<simulink_target_language> simulink_target_language_names[] = {
    {"scicoslab", simulink_target_language::ScicosLab},
    {"sci", simulink_target_language::ScicosLab},
    {"nsp", simulink_target_language::Nsp},
    {"modelica", simulink_target_language::Modelica},
    {"calvex", simulink_target_language::Calvex},
    {"clv", simulink_target_language::Calvex},
    {"qzm", simulink_target_language::Qzm},
    {"octave", simulink_target_language::Octave},
    {"oct", simulink_target_language::Octave},
};

// target_language_of_string reaches this table only after the simulink names fail, so a name
// listed in both tables would resolve to a simulink target.
constexpr named<Qc::sime_target_language> sime_target_language_names[] = {
    {"e-scicos", Qc::sime_target_language::E_scicos},
    {"cose", Qc::sime_target_language::E_scicos},
    {"embedded-scicos", Qc::sime_target_language::E_scicos},
};

// The MATLAB target proper; any simulink target language name is also a MATLAB target.
constexpr std::string_view matlab_target_names[] = {"matlab", "m"};

// Both "mdl" and "simulink" give Mdl; source_language_of_string tries this table before the sime
// and mtlb ones.
constexpr named<Qc::simulink_source_language> simulink_source_language_names[] = {
    {"mdl", Qc::simulink_source_language::Mdl},
    {"simulink", Qc::simulink_source_language::Mdl},
    {"slx", Qc::simulink_source_language::Slx},
    {"xml", Qc::simulink_source_language::Xml},
};

constexpr named<Qc::sime_source_language> sime_source_language_names[] = {
    {"e-simulink", Qc::sime_source_language::E_simulink},
    {"embedded-simulink", Qc::sime_source_language::E_simulink},
    {"sime", Qc::sime_source_language::E_simulink},
};

// The single mtlb source name; source_language_of_string tries it last, so its Not_found is the
// one an unknown source name raises.
constexpr named<Qc::mtlb_source_language> mtlb_source_language_names[] = {
    {"mtlb", Qc::mtlb_source_language::Mtlb},
};

// Read only through target_model_system_of_string. "kbr" and "bevane" are aliases of
// Model_system_scicos_pro, and "modelica" here has no link to the Modelica target language.
constexpr named<Qc::target_model_system> target_model_system_names[] = {
    {"scicos", Qc::target_model_system::Model_system_scicos},
    {"scicos-pro", Qc::target_model_system::Model_system_scicos_pro},
    {"kbr", Qc::target_model_system::Model_system_scicos_pro},
    {"bevane", Qc::target_model_system::Model_system_scicos_pro},
    {"modelica", Qc::target_model_system::Model_system_modelica},
};

// Pairs a simulink target language with the encoding its output uses by default.
struct default_encoding {
  simulink_target_language language;
  character_encoding encoding;
};
// get_encoding_for_simulink_target_language scans this table linearly, and a language with no row
// makes it throw Invalid_argument. ScicosLab and Octave default to ISO-8859-1, the other four to
// UTF-8.
constexpr default_encoding simulink_target_language_encodings[] = {
    {simulink_target_language::ScicosLab, character_encoding::ISO_8859_1},
    {simulink_target_language::Nsp, character_encoding::UTF_8},
    {simulink_target_language::Modelica, character_encoding::UTF_8},
    {simulink_target_language::Calvex, character_encoding::UTF_8},
    {simulink_target_language::Qzm, character_encoding::UTF_8},
    {simulink_target_language::Octave, character_encoding::ISO_8859_1},
};

// Encoding names that model files declare. Names absent here fall back to ISO-8859-15.
struct declared_encoding {
  std::string_view name;
  character_encoding encoding;
  bool supported;  // false: read as `encoding`, with a warning
};
// Names are compared exactly and case-sensitively, so "utf-8" does not match "UTF-8" and falls
// back to ISO-8859-15 with a warning. Every unsupported Windows code page here is read as
// Windows-1252.
constexpr declared_encoding declared_encodings[] = {
    {"US-ASCII", character_encoding::US_ASCII, true},
    {"ISO-8859-1", character_encoding::ISO_8859_1, true},
    {"ISO-8859-15", character_encoding::ISO_8859_15, true},
    {"Shift_JIS", character_encoding::SHIFT_JIS, true},
    {"UTF-8", character_encoding::UTF_8, true},
    {"windows-1252", character_encoding::CP_1252, true},
    {"windows-1250", character_encoding::CP_1252, false},
    {"windows-1251", character_encoding::CP_1252, false},
    {"windows-1254", character_encoding::CP_1252, false},
    {"windows-1255", character_encoding::CP_1252, false},
    {"windows-1257", character_encoding::CP_1252, false},
    {"windows-874", character_encoding::CP_1252, false},
};

// Shared lookup for the functions whose unknown names throw Not_found rather than raising a
// command-line error.
template <class V, std::size_t N>
V found(const named<V> (&table)[N], const std::string& name) {
  if (const std::optional<V> value = detail::value_of_name(table, name)) return *value;
  throw Not_found();
}

// Dereferences the lookup result without a check, so it relies on the value having an entry in the
// table.
template <class V, std::size_t N>
std::string canonical(const named<V> (&table)[N], const V& value) {
  return std::string(*detail::name_of_value(table, value));
}

}  // namespace

// ---- Translators -------------------------------------------------------------------------------

translator translator_of_string(const std::string& name) {
  // Unlike the other lookups, an unknown translator name is reported as a command-line error
  // rather than as Not_found.
  if (const auto value = detail::value_of_name(translator_names, name)) return *value;
  command_line_error(Format::sprintf("translator %S is unknown", name));
}

std::string string_of_translator(translator t) { return canonical(translator_names, t); }

// ---- Target languages --------------------------------------------------------------------------

simulink_target_language simulink_target_language_of_string(const std::string& name) {
  return found(simulink_target_language_names, name);
}

Qc::sime_target_language sime_target_language_of_string(const std::string& name) {
  return found(sime_target_language_names, name);
}

// Tries "matlab" and "m" first, then any simulink target name. For example, "sci" gives
// Scicos_host{ScicosLab} and "m" gives Matlab{}, but "cose" reaches the command-line error because
// sime names are not MATLAB targets.
Qc::mtlb_target_language mtlb_target_language_of_string(const std::string& name) {
  for (std::string_view matlab : matlab_target_names)
    if (name == matlab) return Qc::Matlab{};
  if (const auto language = detail::value_of_name(simulink_target_language_names, name))
    return Qc::Scicos_host{*language};
  command_line_error(Format::sprintf("``%s'' is not a valid target language for matlab translation", name));
}

// Some worked cases: "oct" gives Target_simulink{Octave}, and "m" misses both tables and becomes
// Target_mtlb{Matlab}. An unknown name ends in the MATLAB command-line error, not in Not_found.
Qc::target_language target_language_of_string(const std::string& name) {
  if (const auto language = detail::value_of_name(simulink_target_language_names, name))
    return Qc::Target_simulink{*language};
  if (const auto language = detail::value_of_name(sime_target_language_names, name))
    return Qc::Target_sime{*language};
  return Qc::Target_mtlb{mtlb_target_language_of_string(name)};
}

std::string string_of_simulink_target_language(simulink_target_language language) {
  return canonical(simulink_target_language_names, language);
}

// A Scicos host language prints as its simulink name, and plain Matlab prints as "matlab", the
// first entry of matlab_target_names. So "m" does not round-trip.
std::string string_of_mtlb_target_language(const Qc::mtlb_target_language& language) {
  if (const auto* host = std::get_if<Qc::Scicos_host>(&language))
    return string_of_simulink_target_language(host->language);
  return std::string(matlab_target_names[0]);
}

std::string string_of_sime_target_language(Qc::sime_target_language language) {
  return canonical(sime_target_language_names, language);
}

std::string string_of_target_language(const Qc::target_language& language) {
  return std::visit(overloaded{
                        [](const Qc::Target_simulink& l) { return string_of_simulink_target_language(l.language); },
                        [](const Qc::Target_mtlb& l) { return string_of_mtlb_target_language(l.language); },
                        [](const Qc::Target_sime& l) { return string_of_sime_target_language(l.language); },
                    },
                    language);
}

// ---- Source languages --------------------------------------------------------------------------

Qc::simulink_source_language simulink_source_language_of_string(const std::string& name) {
  return found(simulink_source_language_names, name);
}

Qc::sime_source_language sime_source_language_of_string(const std::string& name) {
  return found(sime_source_language_names, name);
}

Qc::mtlb_source_language mtlb_source_language_of_string(const std::string& name) {
  return found(mtlb_source_language_names, name);
}

// Falls through to the mtlb table last, so any name unknown to all three tables throws Not_found
// from mtlb_source_language_of_string.
Qc::source_language source_language_of_string(const std::string& name) {
  if (const auto language = detail::value_of_name(simulink_source_language_names, name))
    return Qc::Source_simulink{*language};
  if (const auto language = detail::value_of_name(sime_source_language_names, name))
    return Qc::Source_sime{*language};
  return Qc::Source_mtlb{mtlb_source_language_of_string(name)};
}

// ---- Modelling systems -------------------------------------------------------------------------

Qc::target_model_system target_model_system_of_string(const std::string& name) {
  return found(target_model_system_names, name);
}

// ---- Default encodings -------------------------------------------------------------------------

character_encoding get_encoding_for_simulink_target_language(simulink_target_language language) {
  for (const auto& entry : simulink_target_language_encodings)
    if (entry.language == language) return entry.encoding;
  throw Invalid_argument("get_encoding_for_simulink_target_language");
}

// A Scicos host target takes the default of its simulink language; for example, Scicos_host{Nsp}
// gives UTF-8. Plain Matlab output is ISO-8859-1.
character_encoding get_encoding_for_mtlb_target_language(const Qc::mtlb_target_language& language) {
  if (const auto* host = std::get_if<Qc::Scicos_host>(&language))
    return get_encoding_for_simulink_target_language(host->language);
  return character_encoding::ISO_8859_1;
}

// Every sime target language defaults to ISO-8859-1, and the parameter is ignored.
character_encoding get_encoding_for_sime_target_language(Qc::sime_target_language) {
  return character_encoding::ISO_8859_1;
}

character_encoding get_encoding_for_target_language(const Qc::target_language& language) {
  return std::visit(overloaded{
                        [](const Qc::Target_simulink& l) { return get_encoding_for_simulink_target_language(l.language); },
                        [](const Qc::Target_mtlb& l) { return get_encoding_for_mtlb_target_language(l.language); },
                        [](const Qc::Target_sime& l) { return get_encoding_for_sime_target_language(l.language); },
                    },
                    language);
}

// Reads the configured target language at the time of the call, so the result follows whatever
// get_target_language returns then.
character_encoding get_encoding_for_target_language() { return get_encoding_for_target_language(get_target_language()); }

// ---- Encodings -------------------------------------------------------------------------------

const std::string available_encodings =
    "\n  - US-ASCII (American Standard Code for Information Interchange),"
    "\n  - ISO-8859-15 (Latin-9),"
    "\n  - ISO-8859-1 (Latin-1),"
    "\n  - Windows-1252 (a.k.a ANSI),"
    "\n  - UTF-8 (UCS transformation format 8 bits)."
    "\n  - Shift-JIS (Shift Japanese Industrial Standards).";

std::string encoding_name(character_encoding encoding) { return Wstring::encoding_name_of_character_encoding(encoding); }

// Starts from ISO-8859-15 marked unsupported, so a name absent from declared_encodings keeps both
// and warns "Using ISO_8859_15". A listed unsupported name such as "windows-1251" takes CP_1252
// and warns "Using Windows-1252". Supported names give no warning.
character_encoding encoding_of_encoding_name(const std::string& name) {
  character_encoding encoding = character_encoding::ISO_8859_15;
  bool supported = false;
  for (const auto& entry : declared_encodings)
    if (entry.name == name) {
      encoding = entry.encoding;
      supported = entry.supported;
      break;
    }
  if (!supported) {
    // This two-way test is enough because every unsupported table entry maps to CP_1252, while an
    // unmatched name keeps the ISO-8859-15 default.
    if (encoding == character_encoding::CP_1252)
      warning(Format::sprintf("encoding ``%s'' is not supported. Using Windows-1252", name));
    else
      warning(Format::sprintf("encoding ``%s'' is not supported. Using ISO_8859_15", name));
  }
  // Logs the library's name for the chosen encoding, which can differ from the spelling the file
  // declared.
  debug(Format::sprintf("Using encoding ``%s''", encoding_name(encoding)));
  return encoding;
}

// Takes the encoding name that a source file declares and reconciles it with the record.
void fix_source_encoding(const std::string& name) {
  debug(Format::sprintf("fix_source_encoding %s", name));
  auto& r = detail::record();
  // A source encoding already in the record wins. The declared name is still parsed, so an
  // unsupported name warns here as well. A mismatch adds the conflict warning, and the record
  // stays unchanged.
  if (r.source_encoding) {
    const character_encoding declared = encoding_of_encoding_name(name);
    if (declared != *r.source_encoding)
      warning(Format::sprintf(
          "source file declared character encoding ``%s'' was ignored\nsince it conflicts with command line option "
          "encoding ``%s''.",
          name, encoding_name(*r.source_encoding)));
    return;
  }
  // The first declaration sets the source encoding. Every later call then takes the branch above
  // and only compares.
  r.source_encoding = encoding_of_encoding_name(name);
}

// Parses the name before looking at the record, so an unsupported-name warning appears on both
// paths. Otherwise it mirrors fix_source_encoding for the target encoding.
void fix_target_encoding(const std::string& name) {
  const character_encoding declared = encoding_of_encoding_name(name);
  debug(Format::sprintf("fix_target_encoding %s", name));
  auto& r = detail::record();
  if (r.target_encoding) {
    if (declared != *r.target_encoding)
      warning(Format::sprintf(
          "target file declared character encoding ``%s'' was ignored\n  since it conflicts with command line "
          "option encoding ``%s''.",
          name, encoding_name(*r.target_encoding)));
    return;
  }
  // Set only when no target encoding was recorded before, so later declarations only compare
  // against it.
  r.target_encoding = declared;
}

}  // namespace quillon::Configuration
