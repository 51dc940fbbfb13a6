// Completing the configuration after the options and checking that they fit together.
#pragma once
#include <optional>

#include "basics/path.hpp"
#include "configuration/quillon_configuration.hpp"

namespace quillon::Configuration {

namespace Qc = Quillon_configuration;

// Records the standard interface, infers the translator, settles the target encoding and the
// target language, then checks the language and the file names against the translator. The
// first refusal raises Error and ends the check.
void init_and_check();

// Infers the translator from the file extensions unless one was configured.
void check_and_fill_translator(const std::optional<Qc::translator>& configured);
// Stores an inferred translator (none leaves it unset); only while no translator is stored.
void set_translation_option(const std::optional<Qc::translator>& translator);

// Give the target language the translator's default, or refuse a language the translator cannot write.
void check_simulink_target_language(const std::optional<Qc::target_language>& configured);
void check_mtlb_target_language(const std::optional<Qc::target_language>& configured);
void check_sime_target_language(const std::optional<Qc::target_language>& configured);

// Check the source and target names (each "-" when none) against the translator.
void check_simulink_src_tgt_files(const Path::file_name& source, const Path::file_name& target);
void check_mtlb_src_tgt_files(const Path::file_name& source, const Path::file_name& target);
void check_sime_src_tgt_files(const Path::file_name& source, const Path::file_name& target);

}  // namespace quillon::Configuration
