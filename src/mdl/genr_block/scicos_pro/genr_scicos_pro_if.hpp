// Genr_scicos_pro_if: the If and SwitchCase blocks as super blocks: the inputs, gathered by a Mux
// and converted to double, feed an IfExpressions block with one condition per action; its events
// fire a SelectOutput block that sends a constant 1 to the output of the chosen action. Also the
// text functions that make the conditions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_if {

namespace I = Instructions;

// Space, tab, line feed and carriage return.
bool char_is_blank(char c);
// Without its leading and trailing blanks.
std::string chomp(const std::string& s);
// The items between the commas outside parentheses and brackets, each chomped.
std::vector<std::string> get_tuple_items(const std::string& s);
// One "u1==..." condition per case of a CaseConditions text; a bracketed group ORs its values.
std::vector<Make_genr_utilities::block_value_spec> get_items(const std::string& s);

// "" when the block has none.
std::string get_else_if_expressions(const Genr_block_types::genr_info& info);
std::int64_t get_nin(const Genr_block_types::genr_info& info);
bool get_show_else_ident(const Genr_block_types::genr_info& info);
// "ShowDefaultCase" when the block has it, else "CaseShowDefault".
bool get_show_default_case(const Genr_block_types::genr_info& info);
std::vector<Make_genr_utilities::block_value_spec> list_of_ones_of_int(std::int64_t n);

void entry();
// If when `key` is the If key, SwitchCase otherwise. Reads everything before it builds.
I::code genr(const Make_genr_utilities::registry_key& key, const I::host_block_ident& h,
             const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_if
