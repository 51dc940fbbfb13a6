// Code_to_host: the six target printers of model scripts and the dispatch on the configured
// target language, with the refusals of the languages that are not model-script languages.
#pragma once
#include "basics/format.hpp"
#include "configuration/quillon_configuration.hpp"
#include "mdl/translation/code_make_host_print.hpp"

namespace quillon::Code_to_host {

using printer = Code_make_host_print::Make_print;

// In this order: Nsp, Modelica, calvex, qzm, ScicosLab, Octave.
struct printer_table {
  printer nsp;
  printer modelica;
  printer calvex;
  printer qzm;
  printer scicoslab;
  printer octave;
};
const printer_table& printers();

// Say::Error for a MATLAB-program or embedded-expression target, before anything is written.
const printer& get_translator(const printer_table& table, const Quillon_configuration::target_language& t);

// The script of the code model in the configured target language (ScicosLab when none).
void print_translated_file(Format::formatter& f, const Instructions::code& c);

}  // namespace quillon::Code_to_host
