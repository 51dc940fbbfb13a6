// Code_make_host_print: the target script printer built on a host description: the script
// layout, the text of each instruction, and the printers of the values inside instructions.
#pragma once
#include <string>
#include <vector>

#include "basics/format.hpp"
#include "mdl/translation/code_host.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Code_make_host_print {

// Renders a value with a printer into a fresh buffer formatter ("%a@?").
template <class P, class V>
std::string string_print(const P& printer, const V& value) {
  std::string buffer;
  buffer.reserve(512);
  {
    const auto f = Format::formatter_of_buffer(buffer);
    Format::fprintf(*f, "%a@?", printer, value);
  }
  return buffer;
}

// One printer per host. It keeps no state: the host entries are read at each use.
class Make_print {
 public:
  explicit Make_print(const Code_host::host_description& host) : host_(host) {}

  // The whole script: the tag layer of the host's continuation lines is installed on the
  // formatter, and the tag-marking flag restored after the call.
  void print_translated_file(Format::formatter& f, const Instructions::code& c) const;

  // The steps of the script layout, reachable by name (tests call them directly).
  void print_code(Format::formatter& f, const Instructions::code& c) const;
  void print_multiline_instruction(Format::formatter& f, const Instructions::instruction& i) const;
  void print_instruction(Format::formatter& f, const Instructions::instruction& i) const;
  static bool is_comment_instruction(const Instructions::instruction& i);
  static bool is_multiline_instruction(const Instructions::instruction& i);

  // The value printers.
  void print_deep_value(Format::formatter& f, const Instructions::code_value& v) const;
  void print_code_value(Format::formatter& f, const Instructions::code_value& v) const;
  void print_code_values(Format::formatter& f, const std::vector<Instructions::code_value>& l) const;
  void print_block_parameter_value(Format::formatter& f, const Instructions::scicos_block_parameter_value& v) const;
  void print_block_parameter_bindings(const std::string& format, Format::formatter& f,
                                      const Instructions::scicos_block_parameter_bindings& b) const;
  void print_context(Format::formatter& f, const Instructions::context& c) const;
  void print_workspace(Format::formatter& f, const Instructions::workspace& w) const;
  void print_host_mask_parameters(Format::formatter& f, const std::vector<Instructions::mask_parameter>& l) const;
  void print_host_directed_connector(Format::formatter& f, const Instructions::Hbti& tag,
                                     const Ast_types::mdl_port_number& port) const;
  void print_host_connection_connector(Format::formatter& f, const Instructions::Hbti& tag,
                                       const Instructions::connection_port& port) const;
  void print_scicos_simulation_parameters(Format::formatter& f,
                                          const Instructions::scicos_simulation_parameters& p) const;
  // The MATLAB source text of a value (not printed).
  std::string string_of_deep_value(const Instructions::code_value& v) const;
  std::string text_of_deep_values(const std::string& separator, const std::vector<Instructions::code_value>& l) const;
  void print_deep_bindings(Format::formatter& f, const Mdl_basics_deep_ast::deep_bindings& b) const;

 private:
  void pr_code(Format::formatter& f, const Instructions::code& c) const;
  template <class L, class R>
  void print_script(Format::formatter& f, const L& left, const R& right) const;
  void print_model_script_binding(Format::formatter& f, const Instructions::Hmi& model, const char* short_name,
                                  const char* function, const Instructions::matlab_script& script) const;
  void print_parameter_statements(Format::formatter& f, const Instructions::mask& m) const;
  void print_context_statement(Format::formatter& f, const Instructions::context& c) const;

  const Code_host::host_description& host_;
};

// The target port number and side of a physical link end: connection ports are numbered after
// the block's regular ports of the same side. A sum below 1 fails.
std::pair<std::int64_t, std::string> get_port_value_port_side(
    const Mdl_rename_ast::rename_connection_connector_desc& d);
std::int64_t make_connection_port_number(std::int64_t port, std::int64_t offset);

}  // namespace quillon::Code_make_host_print
