// Genr_scicos_pro_bus_creator: the BusCreator block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_bus_creator.hpp"

#include <cctype>

#include "basics/format.hpp"
#include "basics/lib_strings.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_bus_creator {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// Holds the registry key and three argument identifiers, built once by values(), so every call
// compares against the same idents.
struct module_values {
  M::registry_key key;
  Ident::ident propagated_signals;
  Ident::ident use_bus_object;
  Ident::ident inputs;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::BusCreator),
                               Ast_types::ident_from_string("PropagatedSignals"),
                               Ast_types::ident_from_string("UseBusObject"), Ast_types::ident_from_string("Inputs")};
  return v;
}

// Gives digit values for bases up to 16. Any other character gives 99, which is above every base
// used, so is_integer_literal rejects it.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Strips spaces, tabs, newlines, form feeds and carriage returns from both ends. An all-blank or
// empty string gives "".
std::string trim(const std::string& s) {
  const char* blanks = " \t\n\f\r";
  const std::size_t first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  const std::size_t last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

}  // namespace

bool is_integer_literal(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  int base = 10;
  // A base prefix is read only when at least two characters remain, so "0" alone stays decimal.
  // "0x" with nothing after it sets base 16 but gives no digits, so the result is false.
  if (i + 1 < text.size() && text[i] == '0') {
    const char p = text[i + 1];
    if (p == 'x' || p == 'X') base = 16;
    if (p == 'o' || p == 'O') base = 8;
    if (p == 'b' || p == 'B') base = 2;
    if (base != 10) i += 2;
  }
  bool digits = false;
  for (; i < text.size(); ++i) {
    // An underscore is skipped only after a digit. "-0x1F_" is accepted, while "_1" reaches
    // digit_value('_'), gets 99, and is rejected.
    if (text[i] == '_' && digits) continue;
    if (digit_value(text[i]) >= base) return false;
    digits = true;
  }
  // Text with no digits, such as "" or "-", gives false.
  return digits;
}

std::string unquote_name(const std::string& text) {
  // At least two characters are needed, so a lone quote is not taken as a name. "''" gives the
  // empty name.
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') return text.substr(1, text.size() - 2);
  Genr_utilities_common::fatal_error(Format::asprintf("signal name %S from Inputs parameter is not quoted", text));
}

std::optional<std::vector<std::string>> get_propagated_signals(const Mdl_basics_deep_ast::deep_bindings& bindings) {
  for (const auto& b : bindings) {
    // Only the first PropagatedSignals binding is used; any later binding is never looked at.
    if (!(b.bound_ident == values().propagated_signals)) continue;
    const std::string text = Mdl_deep_basics::string_of_deep_value("PropagatedSignals is not a string", b.bound_value);
    std::vector<std::string> names;
    for (const auto& field : Lib_strings::split_string_at_comma(text)) names.push_back(trim(field));
    return names;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> get_signal_names_from_inputs(const std::string& text) {
  // An integer literal means Inputs gives a count rather than names, so the caller falls back to
  // other sources. For example, "3" gives none.
  if (is_integer_literal(text)) return std::nullopt;
  std::vector<std::string> names;
  // Each comma field goes to unquote_name untrimmed, so the field itself must begin and end with a
  // quote.
  for (const auto& field : Lib_strings::split_string_at_comma(text)) names.push_back(unquote_name(field));
  return names;
}

std::vector<std::string> get_signal_names_from_lines(const Genr_block_types::genr_info& info, std::int64_t n) {
  std::vector<std::string> names;
  for (std::int64_t k = 1; k <= n; ++k) {
    // Input ports are numbered from 1. A port without a named line still adds "", so entry k
    // always stands for input k.
    const auto name = info.block_inport_names.find_opt(Ast_types::mdl_port_number_of_int(k));
    names.push_back(name ? name->name : "");
  }
  return names;
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  // n is taken from the regular input port count, not from the Inputs text.
  const std::int64_t n = Unatural::to_int(info.block_ports_description.number_of_regular_ports.port_nin);
  const std::string inputs = tk.get_argument_value_string(info, v.inputs);
  std::string bus_name;
  std::optional<std::vector<std::string>> propagated;
  // Only a lone output port supplies the bus name and propagated signals. With no port, or
  // several, bus_name stays "" and propagated stays none.
  if (info.block_ports.size() == 1) {
    const auto& port = info.block_ports.front();
    bus_name = port.deep_block_port_name ? port.deep_block_port_name->name : "";
    propagated = get_propagated_signals(port.deep_block_port_bindings);
  } else if (info.block_ports.size() > 1) {
    Configuration::warning("Multiple output ports for BusCreator are not supported");
  }
  // UseBusObject is read only when present, so an absent argument counts as false.
  const bool use_bus_object =
      tk.exists_argument(info, v.use_bus_object) && tk.get_argument_value_bool(info, v.use_bus_object);
  std::vector<std::string> names;
  // The order of precedence is: quoted names in Inputs, then propagated names when no bus object
  // is used, then line names. For example, Inputs "2" with UseBusObject off and PropagatedSignals
  // "x, y" gives {x, y}.
  if (auto quoted = get_signal_names_from_inputs(inputs)) {
    names = std::move(*quoted);
  } else if (!use_bus_object && propagated) {
    names = std::move(*propagated);
  } else {
    names = get_signal_names_from_lines(info, n);
  }
  // The bus name, nin = n and the chosen names form the parameters. The names list can differ in
  // length from n when it comes from Inputs or from propagation.
  const M::parameter_specs params{
      M::Parameter_spec{Ident::Ident{"busname"}, M::Scicos_value{tk.code_out_string(bus_name)}},
      M::Parameter_spec{Ident::Ident{"nin"}, M::Scicos_value{tk.code_out_int(n)}},
      Genr_utilities_pro::names_parameter("reg_ports", "sign", names)};
  return Concat_list::list(tk.genr_instructions_for(v.key)(params, {}, h, info));
}

}  // namespace quillon::Genr_scicos_pro_bus_creator
