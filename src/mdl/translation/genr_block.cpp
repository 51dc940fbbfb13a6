// Genr_block: the block-translator table and the deferred registrations.
#include "mdl/translation/genr_block.hpp"

#include <algorithm>

#include "basics/errors.hpp"
#include "basics/hash_table.hpp"
#include "configuration/say.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::Genr_block {

namespace {

// Maps each block key, regular type or reference, to its translator. register_translator lets a
// key be added only once.
Hash_table::t<key, Genr_block_types::block_translator> translator_table{273};
// These are the deferred registrations, chosen by list_of. List 0 serves model_system 0 or below,
// list 1 serves exactly 1, and list 2 serves anything above 1, so 5 goes to list 2.
std::vector<initializer> initializers[3];

std::vector<initializer>& list_of(int model_system) {
  if (model_system == 1) return initializers[1];
  if (model_system > 1) return initializers[2];
  return initializers[0];
}

}  // namespace

void add_initializer(int model_system, const key& k, const Genr_block_types::block_translator& translator) {
  auto& list = list_of(model_system);
  // Each new initializer goes in front, so every list holds its entries newest first.
  list.insert(list.begin(), initializer{k, translator});
}

const std::vector<initializer>& get_initializers(int model_system) { return list_of(model_system); }

void run_initializers(int model_system) {
  // A reversed copy runs the registrations in the order add_initializer received them. The stored
  // list keeps its newest-first order, so running the same system twice meets the duplicate check.
  std::vector<initializer> in_order = get_initializers(model_system);
  std::reverse(in_order.begin(), in_order.end());
  for (const auto& [k, translator] : in_order) register_translator(k, translator);
}

void register_translator(const key& k, const Genr_block_types::block_translator& translator) {
  // A key already in the table is reported as a translation error that names the key's text.
  if (translator_table.mem(k))
    translation_error(Format::sprintf("Multiple definition of translator for block %S", string_of_key(k)));
  translator_table.add(k, translator);
}

const Genr_block_types::block_translator& find_translator(const key& k) { return translator_table.find(k); }

void translation_error(const std::string& message) { Say::fatal_error(Format::sprintf("Translation: %s", message)); }

std::string string_of_key(const key& k) {
  // A regular block prints its block type name. A reference prints "source type name, source
  // path", so type X at path a/b gives "X, a/b".
  if (const auto* regular = std::get_if<Mdl_basics_explicit_ast::Explicit_block_regular_type>(&k))
    return Mdl_block_types_tables::string_of_block_type(regular->block_type);
  const auto& r = std::get<Mdl_basics_explicit_ast::Explicit_block_reference_type>(k).reference;
  return Format::sprintf("%s, %s", r.deep_block_source_type.name, r.deep_block_source_path.path);
}

std::string block_identity(const Genr_block_types::genr_info& info) {
  return Format::sprintf("block %s, with type %s", info.block_explicit_name.name, string_of_key(info.block_explicit_type));
}

void print_block_identity(Format::formatter& f, const Genr_block_types::genr_info& info) {
  Format::fprintf(f, "%s", block_identity(info));
}

// Emptying the table and all three lists lets the same keys be registered again without the
// duplicate error.
void reset() {
  translator_table.clear();
  for (auto& list : initializers) list.clear();
}

}  // namespace quillon::Genr_block
