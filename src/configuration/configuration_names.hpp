// Names of translators, languages, modelling systems and character encodings, and the encoding reconciliation.
#pragma once
#include <string>

#include "basics/uencoding_types.hpp"
#include "configuration/quillon_configuration.hpp"

namespace quillon::Configuration {

namespace Qc = Quillon_configuration;

// ---- Translators -------------------------------------------------------------------------------

// Error "translator %S is unknown" for a name of no translator.
Qc::translator translator_of_string(const std::string& name);
std::string string_of_translator(Qc::translator);

// ---- Target languages --------------------------------------------------------------------------

// Not_found for an unknown name.
Qc::simulink_target_language simulink_target_language_of_string(const std::string& name);
Qc::sime_target_language sime_target_language_of_string(const std::string& name);
// Error "``%s'' is not a valid target language for matlab translation" for an unknown name.
Qc::mtlb_target_language mtlb_target_language_of_string(const std::string& name);
// The simulink names first, then the sime names, then the matlab ones.
Qc::target_language target_language_of_string(const std::string& name);
std::string string_of_simulink_target_language(Qc::simulink_target_language);
std::string string_of_mtlb_target_language(const Qc::mtlb_target_language&);
std::string string_of_sime_target_language(Qc::sime_target_language);
std::string string_of_target_language(const Qc::target_language&);

// ---- Source languages (Not_found for an unknown name) --------------------------------------------

Qc::simulink_source_language simulink_source_language_of_string(const std::string& name);
Qc::sime_source_language sime_source_language_of_string(const std::string& name);
Qc::mtlb_source_language mtlb_source_language_of_string(const std::string& name);
Qc::source_language source_language_of_string(const std::string& name);

// ---- Modelling systems (Not_found for an unknown name) -------------------------------------------

Qc::target_model_system target_model_system_of_string(const std::string& name);

// ---- Default encoding of each target language ----------------------------------------------------

Uencoding_types::character_encoding get_encoding_for_simulink_target_language(Qc::simulink_target_language);
Uencoding_types::character_encoding get_encoding_for_mtlb_target_language(const Qc::mtlb_target_language&);
Uencoding_types::character_encoding get_encoding_for_sime_target_language(Qc::sime_target_language);
Uencoding_types::character_encoding get_encoding_for_target_language(const Qc::target_language&);
// The default of get_target_language().
Uencoding_types::character_encoding get_encoding_for_target_language();

// ---- Encodings -------------------------------------------------------------------------------

// The list of encodings appended to the unknown-encoding messages.
extern const std::string available_encodings;
std::string encoding_name(Uencoding_types::character_encoding);
// The encoding that a model file declares: never fails; an unsupported name falls back with a warning.
Uencoding_types::character_encoding encoding_of_encoding_name(const std::string& name);
// Applies the encoding a source file declares; an encoding already set wins, with a warning.
void fix_source_encoding(const std::string& name);
// Applies an encoding name to the target encoding; one already set wins, with a warning.
void fix_target_encoding(const std::string& name);

}  // namespace quillon::Configuration
