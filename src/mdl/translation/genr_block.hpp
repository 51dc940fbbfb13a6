// Genr_block: the block-translator table, the deferred registration list of each modelling
// system, their replay at the start of a compilation, and the block identity of messages.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_block {

using key = Mdl_basics_explicit_ast::explicit_block_type;
using initializer = std::pair<key, Genr_block_types::block_translator>;

// Index 1 is kbr, an index above 1 Modelica, any other traditional Scicos.
void add_initializer(int model_system, const key& k, const Genr_block_types::block_translator& translator);
// Newest first.
const std::vector<initializer>& get_initializers(int model_system);
// Replays the list in registration order; the first duplicate key stops it.
void run_initializers(int model_system);
// "Translation: Multiple definition of translator for block %S" when the key is taken.
void register_translator(const key& k, const Genr_block_types::block_translator& translator);
// Not_found when the key has no translator.
const Genr_block_types::block_translator& find_translator(const key& k);
[[noreturn]] void translation_error(const std::string& message);
// The MDL block-type name, or "%s, %s" of a reference's source type and path.
std::string string_of_key(const key& k);
// "block %s, with type %s".
std::string block_identity(const Genr_block_types::genr_info& info);
void print_block_identity(Format::formatter& f, const Genr_block_types::genr_info& info);

// Empties the table and the three lists.
void reset();

}  // namespace quillon::Genr_block
