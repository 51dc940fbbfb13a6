// Code_host: the host descriptions, everything in which the six target languages of model
// scripts differ, one module per language (Code_nsp_host ... Code_qzm_host).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "basics/format.hpp"
#include "matlab/translating/mtlb_host.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Code_host {

using mask_value_printer = const std::function<void(Format::formatter&, const Instructions::mask_parameter_value&)>&;
using diagram_ident_printer = void (*)(Format::formatter&, const Instructions::Hdi&);

// The 22 entries, in this order, and the name of a parameter as the parameter forms write it.
// Formats are texts given to the box printer at run time.
struct host_description {
  Mtlb_host::tag_newline_pair continuation_newlines;
  void (*print_host_bool)(Format::formatter&, bool);
  void (*print_host_int)(Format::formatter&, std::int64_t);
  void (*print_host_float)(Format::formatter&, double);
  std::string comment_format;
  std::string (*comment_string)(const std::string&);
  std::string parameter_binding_format;
  std::string assignment_format;
  void (*print_mask_parameter)(mask_value_printer, Format::formatter&, const Instructions::mask_parameter&);
  std::string evaluate_model_format;
  std::string mask_parameters_init;
  std::string block_parameters_init;
  void (*print_function_code_footer)(diagram_ident_printer, Format::formatter&, const Instructions::Hdi&);
  void (*print_define_function_lhs)(diagram_ident_printer, Format::formatter&, const Instructions::Hdi&);
  std::string end_function_keyword;
  std::string block_tag_open;
  std::string block_tag_close;
  std::string vector_open;
  std::string vector_close;
  std::string item_separator;
  std::string struct_field_format;
  std::string struct_format;
  // What stands for a parameter's name, the "%s" of parameter_binding_format.
  std::string (*parameter_field)(const std::string& name);
};

// The name a mask parameter is written under by Nsp, ScicosLab and calvex, blanks around it
// dropped. A name that is then empty or holds anything but letters, digits and underscores would
// put its own text into the script as code: the fatal error "mask parameter %S is not a valid
// identifier". Octave and qzm write such a name as a dynamic field instead.
std::string mask_parameter_name(const Instructions::mask_parameter& p);

// A name written as it stands.
std::string verbatim_field(const std::string& name);
// Octave's and qzm's field of a structure: an identifier as it stands, any other name as a
// dynamic field, ('%exx'). A line break cannot stand in that literal: the fatal error
// "parameter %S cannot be written as an Octave field name".
std::string octave_field(const std::string& name);

}  // namespace quillon::Code_host

#define QUILLON_CODE_HOST_FUNCTIONS                        \
  const Code_host::host_description& description();        \
  std::string string_to_host_string(const std::string& s); \
  std::string comment_string(const std::string& s);        \
  void print_host_bool(Format::formatter& f, bool b);

namespace quillon::Code_nsp_host {
QUILLON_CODE_HOST_FUNCTIONS
void print_host_int(Format::formatter& f, std::int64_t i);
void print_host_float(Format::formatter& f, double x);
void print_mask_parameter(Code_host::mask_value_printer value, Format::formatter& f,
                          const Instructions::mask_parameter& p);
void print_function_code_footer(Code_host::diagram_ident_printer, Format::formatter& f, const Instructions::Hdi& d);
void print_define_function_lhs(Code_host::diagram_ident_printer, Format::formatter& f, const Instructions::Hdi& d);
}  // namespace quillon::Code_nsp_host
namespace quillon::Code_modelica_host {
QUILLON_CODE_HOST_FUNCTIONS
}
namespace quillon::Code_scicoslab_host {
QUILLON_CODE_HOST_FUNCTIONS
void print_mask_parameter(Code_host::mask_value_printer value, Format::formatter& f,
                          const Instructions::mask_parameter& p);
}  // namespace quillon::Code_scicoslab_host
namespace quillon::Code_octave_host {
QUILLON_CODE_HOST_FUNCTIONS
void print_mask_parameter(Code_host::mask_value_printer value, Format::formatter& f,
                          const Instructions::mask_parameter& p);
}  // namespace quillon::Code_octave_host
namespace quillon::Code_qzm_host {
QUILLON_CODE_HOST_FUNCTIONS
}
namespace quillon::Code_calvex_host {
QUILLON_CODE_HOST_FUNCTIONS
void print_mask_parameter(Code_host::mask_value_printer value, Format::formatter& f,
                          const Instructions::mask_parameter& p);
void print_function_code_footer(Code_host::diagram_ident_printer ident, Format::formatter& f,
                                const Instructions::Hdi& d);
void print_define_function_lhs(Code_host::diagram_ident_printer, Format::formatter& f, const Instructions::Hdi& d);
}  // namespace quillon::Code_calvex_host
