// Two-way tables between each block type and its BlockType name in a model file (Mdl_block_types_tables).
#pragma once
#include <string>

#include "mdl_file_format/parsing/mdl_block_types.hpp"

namespace quillon::Mdl_block_types_tables {

// The tables are built on first use and only read afterwards. A miss raises quillon::Not_found;
// callers decide what it means (the lexer keeps an identifier, the grammar reports an error).

// The name of a block type; never fails, every block type has one.
const std::string& string_of_block_type(Mdl_block_types::block_type t);
// The block type of a name, exactly as written (case matters, "S-Function" not "S_Function").
Mdl_block_types::block_type block_type_of_string(const std::string& name);

// The quoted form ("\"S-Function\"") of one of the four block types whose names hold a hyphen.
const std::string& string_of_string_specified_block_type(Mdl_block_types::block_type t);
// The block type of a quoted form, quotes included.
Mdl_block_types::block_type string_specified_block_type_of_string(const std::string& quoted);

}  // namespace quillon::Mdl_block_types_tables
