// M_to_host: the MATLAB translator for the rest of the system: one printer per target host and
// the services that pick the one of the configured target language.
#pragma once
#include <functional>

#include "basics/format.hpp"
#include "basics/path.hpp"
#include "configuration/quillon_configuration.hpp"
#include "matlab/translating/mtlb_host.hpp"

namespace quillon::M_to_host {

namespace Qc = Quillon_configuration;
using Mtlb_host::quoted_text;

// One entry per host.
template <class T>
struct target_translator {
  T octave;
  T matlab;
  T nsp;
  T modelica;
  T calvex;
  T qzm;
  T scicoslab;
};

using file_translator = std::function<void(Format::formatter&, const Path::file_name&)>;
using text_translator = std::function<quoted_text(const quoted_text&)>;

const target_translator<file_translator>& file_translators();
const target_translator<text_translator>& expression_translators();
const target_translator<text_translator>& script_translators();
const target_translator<text_translator>& quote_translators();

namespace detail {
// The entry of a host; Say::Error for the embedded-expression target.
enum class host { octave, matlab, nsp, modelica, calvex, qzm, scicoslab };
host host_of(const Qc::target_language& t);
}  // namespace detail

// A Simulink target language selects the MATLAB target of the same host.
template <class T>
const T& translate_with(const target_translator<T>& r, const Qc::target_language& t) {
  switch (detail::host_of(t)) {
    case detail::host::octave: return r.octave;
    case detail::host::matlab: return r.matlab;
    case detail::host::nsp: return r.nsp;
    case detail::host::modelica: return r.modelica;
    case detail::host::calvex: return r.calvex;
    case detail::host::qzm: return r.qzm;
    case detail::host::scicoslab: break;
  }
  return r.scicoslab;
}

// The services of a given language.
const file_translator& file_translator_for(const Qc::target_language& t);
const text_translator& expression_translator_for(const Qc::target_language& t);
const text_translator& script_translator_for(const Qc::target_language& t);
const text_translator& quote_translator_for(const Qc::target_language& t);

// The services of the configured target language, read at each call.
void translate_file(Format::formatter& f, const Path::file_name& name);
quoted_text translate_expression(const quoted_text& t);  // on one line
quoted_text translate_script(const quoted_text& t);      // line ends and continuations kept
quoted_text quote_text(const quoted_text& t);            // the host string literal
void print_quoted_text(Format::formatter& f, const quoted_text& t);

}  // namespace quillon::M_to_host
