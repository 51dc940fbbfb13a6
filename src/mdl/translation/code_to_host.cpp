// Code_to_host: the six target printers and the dispatch on the target language.
#include "mdl/translation/code_to_host.hpp"

#include "configuration/configuration.hpp"
#include "configuration/say.hpp"

namespace quillon::Code_to_host {

namespace Qc = Quillon_configuration;

// The table is built on the first call and shared by every later call, with one printer per host
// description, stored in the struct's field order.
const printer_table& printers() {
  static const printer_table table{
      printer(Code_nsp_host::description()),       printer(Code_modelica_host::description()),
      printer(Code_calvex_host::description()),    printer(Code_qzm_host::description()),
      printer(Code_scicoslab_host::description()), printer(Code_octave_host::description()),
  };
  return table;
}

// MATLAB-program and embedded-expression targets end in a fatal error before any printer is
// chosen; every other target is read as the Simulink alternative through std::get.
const printer& get_translator(const printer_table& table, const Qc::target_language& t) {
  if (std::holds_alternative<Qc::Target_mtlb>(t))
    Say::fatal_error("No point in translating Simulink code to matlab code.");
  if (std::holds_alternative<Qc::Target_sime>(t))
    Say::fatal_error("No point in translating Simulink code to embedded expression.");
  switch (std::get<Qc::Target_simulink>(t).language) {
    case Qc::simulink_target_language::ScicosLab:
      return table.scicoslab;
    case Qc::simulink_target_language::Nsp:
      return table.nsp;
    case Qc::simulink_target_language::Modelica:
      return table.modelica;
    case Qc::simulink_target_language::Calvex:
      return table.calvex;
    case Qc::simulink_target_language::Qzm:
      return table.qzm;
    case Qc::simulink_target_language::Octave:
      // Octave leaves the switch and takes the final return, which also serves any language value
      // the switch does not name.
      break;
  }
  return table.octave;
}

// The target language is read from the configuration on each call, so the printer is chosen anew
// for every file.
void print_translated_file(Format::formatter& f, const Instructions::code& c) {
  get_translator(printers(), Configuration::get_target_language()).print_translated_file(f, c);
}

}  // namespace quillon::Code_to_host
