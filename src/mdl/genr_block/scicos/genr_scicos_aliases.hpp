// Genr_scicos_aliases: the Simulink blocks that become one Scicos block under other parameter
// names, as one table of rows, with the small computations the rows need.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/ident.hpp"
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_aliases {

namespace I = Instructions;

// A conditional row registers its chooser and sources for its key.
using conditional = std::function<void(const Make_genr_utilities::toolkit&, const Make_genr_utilities::registry_key&)>;
// One row: the key and either its parameter items (none for a plain equivalent) or its chooser.
struct alias_row {
  Make_genr_utilities::registry_key key;
  std::variant<Make_genr_utilities::parameter_specs, conditional> translation;
};

// The rows in registration order.
const std::vector<alias_row>& rows();

// The Gain text cut before its first "%".
std::string remove_trailing_comments(const std::string& s);
// n copies of the text; a negative n is refused.
std::vector<std::string> list_replicate(std::int64_t n, const std::string& text);
// Empty, or starting with optional blanks, "[", optional blanks and "]".
bool is_empty(const std::string& s);

// The "gain" of a Gain block: its Gain text, cut at a comment for an element-wise rule.
I::code_value gain_text(const I::code_value& gain, const I::code_value& multiplication);
I::code_value get_mult_method(const I::code_value& gain, const I::code_value& multiplication);
I::code_value get_visibility(const I::code_value& visibility);
I::code_value get_port_dims(const I::code_value& dimensions);
I::code_value getA(const I::code_value& sys);
I::code_value getB(const I::code_value& sys);
I::code_value getC(const I::code_value& sys);
I::code_value getD(const I::code_value& sys);
I::code_value get_sw(const I::code_value& sw);
// Product's "Inputs": the count bound names the block.
I::code_value get_sign(const Genr_block_types::genr_info& info, const std::string& s);
I::code_value get_sign_value(const I::code_value& inputs);
// The polynomial of a transfer function's coefficients, read under the parameter's own name.
I::code_value get_component(const Ident::ident& id, const I::code_value& coefficients);
I::code_value get_init(const I::code_value& initial);
I::code_value get_num(const I::code_value& gain, const I::code_value& zeros);
I::code_value get_den(const I::code_value& poles);
// (nt, nd) of a Display format.
std::pair<I::code_value, I::code_value> add_nt_nd(const I::code_value& format);

// The choosers of the four conditional rows.
Make_genr_utilities::choice get_scicos_block_type_and_block_args_bus_creator(const I::code_value& inputs);
Make_genr_utilities::choice get_scicos_block_type_and_block_args_display(const I::code_value& format,
                                                                         const I::code_value& floating,
                                                                         const I::code_value& decimation);
Make_genr_utilities::choice get_scicos_block_type_and_block_args_product(const Genr_block_types::genr_info& info,
                                                                         const I::code_value& inputs,
                                                                         const I::code_value& data_type);
Make_genr_utilities::choice get_scicos_block_type_and_block_args_state_space(const I::code_value& a);

void entry();

}  // namespace quillon::Genr_scicos_aliases
