// Genr_scicos_pro_bus_creator: the BusCreator block as the kbr BusCreator, which carries the names
// of the bus's signals: quoted in Inputs, else propagated by the output port, else the names of
// the lines that reach the inputs.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_bus_creator {

// An optional minus sign, then decimal digits, or 0x, 0o or 0b (either case) and digits of that
// base; underscores after the first digit. The form alone decides, whatever the value.
bool is_integer_literal(const std::string& text);
// 'name' -> name; anything else is fatal.
std::string unquote_name(const std::string& text);
// The first PropagatedSignals binding as text, cut at commas, each field trimmed.
std::optional<std::vector<std::string>> get_propagated_signals(const Mdl_basics_deep_ast::deep_bindings& bindings);
// None for an integer literal, else the quoted names of the text.
std::optional<std::vector<std::string>> get_signal_names_from_inputs(const std::string& text);
// The names of the lines into inputs 1 .. n, "" for an input without one.
std::vector<std::string> get_signal_names_from_lines(const Genr_block_types::genr_info& info, std::int64_t n);

void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_bus_creator
