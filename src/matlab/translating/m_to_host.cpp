// M_to_host: the seven printer instances, the four translator records and the selection.
#include "matlab/translating/m_to_host.hpp"

#include <variant>

#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "matlab/translating/mtlb_calvex_host.hpp"
#include "matlab/translating/mtlb_make_host_print.hpp"
#include "matlab/translating/mtlb_matlab_host.hpp"
#include "matlab/translating/mtlb_modelica_host.hpp"
#include "matlab/translating/mtlb_nsp_host.hpp"
#include "matlab/translating/mtlb_octave_host.hpp"
#include "matlab/translating/mtlb_qzm_host.hpp"
#include "matlab/translating/mtlb_scicoslab_host.hpp"

namespace quillon::M_to_host {

namespace {

using Mtlb_make_host_print::services;

// The seven services are built once, on the first call. The braced list fills target_translator in
// field order (octave, matlab, nsp, modelica, calvex, qzm, scicoslab), so the order of the
// Make_print calls must follow the struct's field order. Make_print requires each dictionary to
// outlive its services.
const target_translator<services>& instances() {
  static const target_translator<services> all{
      Mtlb_make_host_print::Make_print(Mtlb_octave_host::dictionary()),
      Mtlb_make_host_print::Make_print(Mtlb_matlab_host::dictionary()),
      Mtlb_make_host_print::Make_print(Mtlb_nsp_host::dictionary()),
      Mtlb_make_host_print::Make_print(Mtlb_modelica_host::dictionary()),
      Mtlb_make_host_print::Make_print(Mtlb_calvex_host::dictionary()),
      Mtlb_make_host_print::Make_print(Mtlb_qzm_host::dictionary()),
      Mtlb_make_host_print::Make_print(Mtlb_scicoslab_host::dictionary()),
  };
  return all;
}

// Applies `field` to each host's services and gathers the results in the same field order. For
// example, with `field` returning `s.quote_text`, the result's `nsp` member is the Nsp printer's
// quoting service.
template <class T, class F>
target_translator<T> record_of(F field) {
  const auto& i = instances();
  return {field(i.octave), field(i.matlab), field(i.nsp), field(i.modelica),
          field(i.calvex), field(i.qzm),    field(i.scicoslab)};
}

// Only the six shown enumerators are mapped. The switch has no default, so a value outside them
// falls through to scicoslab.
detail::host host_of_simulink(Qc::simulink_target_language l) {
  switch (l) {
    case Qc::simulink_target_language::ScicosLab: return detail::host::scicoslab;
    case Qc::simulink_target_language::Nsp: return detail::host::nsp;
    case Qc::simulink_target_language::Modelica: return detail::host::modelica;
    case Qc::simulink_target_language::Calvex: return detail::host::calvex;
    case Qc::simulink_target_language::Qzm: return detail::host::qzm;
    case Qc::simulink_target_language::Octave: return detail::host::octave;
  }
  return detail::host::scicoslab;
}

}  // namespace

namespace detail {
// A Simulink target and a MATLAB target with a Scicos host share one mapping. For example,
// Target_mtlb holding Scicos_host{Nsp} gives host::nsp. Any other MATLAB host gives matlab. Every
// other target alternative throws.
host host_of(const Qc::target_language& t) {
  if (const auto* s = std::get_if<Qc::Target_simulink>(&t)) return host_of_simulink(s->language);
  if (const auto* m = std::get_if<Qc::Target_mtlb>(&t)) {
    if (const auto* h = std::get_if<Qc::Scicos_host>(&m->language)) return host_of_simulink(h->language);
    return host::matlab;
  }
  throw Say::Error("Cannot translate matlab file to a scicos embedded expression");
}
}  // namespace detail

// Each record is built once and copies its std::function from the shared instances().
const target_translator<file_translator>& file_translators() {
  static const auto r = record_of<file_translator>([](const services& s) { return s.translate_file; });
  return r;
}
const target_translator<text_translator>& expression_translators() {
  static const auto r = record_of<text_translator>([](const services& s) { return s.translate_expression; });
  return r;
}
const target_translator<text_translator>& script_translators() {
  static const auto r = record_of<text_translator>([](const services& s) { return s.translate_script; });
  return r;
}
const target_translator<text_translator>& quote_translators() {
  static const auto r = record_of<text_translator>([](const services& s) { return s.quote_text; });
  return r;
}

// Throws Say::Error for the same targets host_of rejects. The returned reference points into a
// static record, so it stays valid after the call.
const file_translator& file_translator_for(const Qc::target_language& t) {
  return translate_with(file_translators(), t);
}
const text_translator& expression_translator_for(const Qc::target_language& t) {
  return translate_with(expression_translators(), t);
}
const text_translator& script_translator_for(const Qc::target_language& t) {
  return translate_with(script_translators(), t);
}
const text_translator& quote_translator_for(const Qc::target_language& t) {
  return translate_with(quote_translators(), t);
}

// The target language is read anew at each call, so a configuration change applies to the next
// translation.
void translate_file(Format::formatter& f, const Path::file_name& name) {
  file_translator_for(Configuration::get_target_language())(f, name);
}
quoted_text translate_expression(const quoted_text& t) {
  return expression_translator_for(Configuration::get_target_language())(t);
}
quoted_text translate_script(const quoted_text& t) {
  return script_translator_for(Configuration::get_target_language())(t);
}
quoted_text quote_text(const quoted_text& t) { return quote_translator_for(Configuration::get_target_language())(t); }

// Passing the text as a "%s" argument keeps any '%' in it from being read as a format directive.
void print_quoted_text(Format::formatter& f, const quoted_text& t) { Format::fprintf(f, "%s", t.text); }

}  // namespace quillon::M_to_host
