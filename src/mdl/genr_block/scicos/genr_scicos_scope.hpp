// Genr_scicos_scope: the translator of the Simulink Scope block: one "CSCOPE" or "CMSCOPE" block in
// place of the block, with its bounds, period and window; the time scope builds on it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_scope {

// Item scanning of a bound text: items are cut at each "~"; a final "~" adds no empty item.
std::vector<std::string> get_bounds(const std::string& text);
// "[" the texts joined by "; " "]".
std::string scicos_vector_of_strings(const std::vector<std::string>& texts);

// The values of a time-axis scope block that vary from block to block.
struct scope_settings {
  std::int64_t inputs;
  std::int64_t x;
  std::int64_t y;
  std::int64_t width;
  std::int64_t height;
  std::string ymin;
  std::string ymax;
  std::string period;
};
// Fails, naming the block, when the input count is outside 0 .. max_model_count.
void check_input_count(const Genr_block_types::genr_info& info, std::int64_t n);
// The key's block ("CSCOPE") for one input, else "CMSCOPE" with its "in" list first.
Instructions::code scope_block(const Mdl_basics_explicit_ast::explicit_block_type& key,
                               const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info,
                               const scope_settings& s);

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_scope
