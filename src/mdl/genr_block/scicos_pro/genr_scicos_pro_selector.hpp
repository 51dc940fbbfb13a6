// Genr_scicos_pro_selector: the Selector block, in one or two dimensions, as the kbr matrix
// extractor; an index option or a dimension it cannot express gets the placeholder.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_selector {

// The text cut at the commas outside parentheses and brackets; nothing trimmed, never empty.
std::vector<std::string> get_items(const std::string& text);
// `prefix` "_" the kbr name of a Simulink index option ("x_vectorindex"); absent, after a warning,
// for an option outside the table.
std::optional<std::string> translate_index_option(const std::string& prefix, const std::string& option);

void entry();
// Reads Indices (else the binding Elements), OutputSizes, NumberOfDimensions, IndexOptions and
// IndexMode, in this order. The y dimension takes the second index and output-size items when
// there are two.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_selector
