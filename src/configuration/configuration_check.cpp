// Completing the configuration after the options: standard interface, translator, target encoding and language, file names.
#include "configuration/configuration_check.hpp"

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_record.hpp"

namespace quillon::Configuration {

using Qc::translator;

// The steps run in order: interface, translator inference, target encoding, target-language check
// or default, then file names. Inference has to come first because every later switch reads
// get_translator.
void init_and_check() {
  // Because add_interface has no duplicate check, a second run of init_and_check records the
  // standard interface twice.
  add_simulink_pervasives_interface();

  // The record's own translator is passed in, so inference happens only when no translator was set
  // on the command line.
  check_and_fill_translator(detail::record().translator);

  // The language as configured now: the translator's default language is not in place yet.
  const std::string default_encoding = encoding_name(get_encoding_for_target_language(get_target_language()));
  fix_target_encoding(default_encoding);

  // This copy is taken before the check functions store a default language, so each of them sees
  // whether the user gave a language.
  const std::optional<Qc::target_language> configured = detail::record().target_language;
  // If inference found no translator, get_translator still returns T_simulink, so the Simulink
  // checks run in that case too.
  switch (get_translator()) {
    case translator::T_simulink: check_simulink_target_language(configured); break;
    case translator::T_mtlb: check_mtlb_target_language(configured); break;
    case translator::T_sime: check_sime_target_language(configured); break;
  }

  // Unset names arrive here as "-" and are tested against the extension rules like any other name.
  const Path::file_name source = get_source_file();
  const Path::file_name target = get_target_file();
  switch (get_translator()) {
    case translator::T_simulink: check_simulink_src_tgt_files(source, target); break;
    case translator::T_mtlb: check_mtlb_src_tgt_files(source, target); break;
    case translator::T_sime: check_sime_src_tgt_files(source, target); break;
  }
}

// ---- Translator inference ----------------------------------------------------------------------

void check_and_fill_translator(const std::optional<translator>& configured) {
  // A translator set explicitly always wins, and no inference takes place.
  if (configured) return;
  const auto& r = detail::record();
  const bool source_set = r.source_file.has_value();
  const bool target_set = r.target_file.has_value();
  const std::optional<translator> of_source =
      source_set ? translator_of_source_file_name(*r.source_file) : std::nullopt;
  const std::optional<translator> of_target =
      target_set ? translator_of_target_file_name(*r.target_file) : std::nullopt;
  const std::optional<translator> of_companions = translator_of_companion_files(r.companion_source_files);

  std::optional<translator> inferred;
  // This runs when both file names are set. Take source "a.mdl" (T_simulink) and target "a.m"
  // (T_mtlb): they disagree, so the companions decide. With no companions the result is nullopt,
  // and get_translator then falls back to T_simulink.
  if (source_set && target_set) {
    if (of_source && of_target)
      inferred = *of_source == *of_target ? of_source : of_companions;
    else if (of_target)
      inferred = of_target;
    else
      inferred = of_companions;  // also when only the source implies one
  } else if (source_set) {
    // With only the source set, the source extension decides, and the companion files are used
    // only when that extension implies no translator.
    inferred = of_source ? of_source : of_companions;
  } else if (target_set) {
    // With only the target set, the target extension decides in the same way, with the companions
    // as the fallback.
    inferred = of_target ? of_target : of_companions;
  } else {
    inferred = of_companions;
  }
  // Storing a nullopt result leaves the translator unset, so get_translator's T_simulink default
  // stays in effect.
  set_translation_option(inferred);
}

void set_translation_option(const std::optional<translator>& t) {
  auto& r = detail::record();
  // This raises Invalid_argument rather than the command-line Error when a translator is already
  // stored.
  if (r.translator) throw Invalid_argument("Configuration.set_translation_option: a translator is already set");
  r.translator = t;
}

// ---- Target language ---------------------------------------------------------------------------

void check_simulink_target_language(const std::optional<Qc::target_language>& configured) {
  if (!configured) {
    // Here the default becomes Nsp. This differs from get_target_language's ScicosLab fallback,
    // and from this point on that fallback no longer applies.
    detail::record().target_language = Qc::Target_simulink{Qc::simulink_target_language::Nsp};
    return;
  }
  // Only a sime language is refused; an mtlb language is accepted for the Simulink translator.
  if (std::holds_alternative<Qc::Target_sime>(*configured))
    command_line_error(
        Format::sprintf("simulink target language can not be %s", string_of_target_language(*configured)));
}

void check_mtlb_target_language(const std::optional<Qc::target_language>& configured) {
  if (!configured) {
    // The default is an mtlb target hosted on Nsp.
    detail::record().target_language = Qc::Target_mtlb{Qc::Scicos_host{Qc::simulink_target_language::Nsp}};
    return;
  }
  // A Target_simulink language stays as it is: the MATLAB translator reads it as that host.
  if (std::holds_alternative<Qc::Target_sime>(*configured))
    command_line_error(Format::sprintf(
        "mtlb target language should be one of Nsp, CalVex, Qzm, \n  ScicosLab, Matlab, or Octave; it can not be %s",
        string_of_target_language(*configured)));
}

void check_sime_target_language(const std::optional<Qc::target_language>& configured) {
  if (!configured) {
    detail::record().target_language = Qc::Target_sime{Qc::sime_target_language::E_scicos};
    return;
  }
  // The sime translator is the strict case: every language except a sime one is refused.
  if (!std::holds_alternative<Qc::Target_sime>(*configured))
    command_line_error(Format::sprintf("sime target language should be E_scicos, \n  it can not be %s",
                                       string_of_target_language(*configured)));
}

// ---- File names --------------------------------------------------------------------------------

void check_simulink_src_tgt_files(const Path::file_name& source, const Path::file_name& target) {
  // An interface source requires a marshaled-interface target. This test does not ask whether the
  // target was given, so an unset target is also checked as "-".
  if (is_simulink_interface_source_file_name(source)) {
    if (!is_simulink_interface_marshaled_file_name(target))
      command_line_error(Format::sprintf("mdl compiled interface file should have extension %s", mdlio_extension));
  } else if (is_simulink_implementation_source_file_name(source) ||
             is_simulink_implementation_marshaled_file_name(source) || is_matlab_source_file_name(source)) {
    // Implementation sources, marshaled implementations and .m sources are accepted. Their target
    // is checked only when it was set on the command line.
    if (is_command_line_target_file_set() && !is_simulink_implementation_translated_file_name(target))
      command_line_error(Format::sprintf(
          "%s is not a valid simulink compiled implementation file name;\n  it should have extension %s", target,
          simulink_translated_extensions_text));
  } else {
    // Every other source name is refused, with the list of accepted extensions.
    command_line_error(Format::sprintf("%s is not a valid quillon source file;\n  its extension should be one of %s",
                                       source, simulink_source_extensions_text));
  }
}

void check_mtlb_src_tgt_files(const Path::file_name& source, const Path::file_name& target) {
  // The source must carry one of the two mtlb-translator extensions; the target is checked only if
  // one was given.
  if (!is_mtlb_translator_source_file_name(source))
    command_line_error(Format::sprintf("%s is not a valid mtlb source file;\n  its extension should be one of %s.",
                                       source, mtlb_source_extensions_text));
  if (is_command_line_target_file_set() && !is_mtlb_translated_file_name(target))
    command_line_error(
        Format::sprintf("%s is not a valid mtlb translated file name;\n  its extension should be one of %s.", target,
                        mtlb_translated_extensions_text));
}

void check_sime_src_tgt_files(const Path::file_name& source, const Path::file_name& target) {
  // Both tests end the check with Error at the first name that fails.
  if (!is_sime_source_file_name(source))
    command_line_error(Format::sprintf("sime source file should have extension %s", sime_extension));
  if (is_command_line_target_file_set() && !is_sime_translated_file_name(target))
    command_line_error(Format::sprintf("sime target file should have extension %s", cose_extension));
}

}  // namespace quillon::Configuration
