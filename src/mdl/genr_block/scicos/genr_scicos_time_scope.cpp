// Genr_scicos_time_scope: the translator of the Simulink TimeScope block.
#include "mdl/genr_block/scicos/genr_scicos_time_scope.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_scope.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_time_scope {

namespace {
const Ident::ident num_input_ports = Ast_types::ident_from_string("NumInputPorts");
// Builds the TimeScope key anew on each call; genr and entry both use it.
Mdl_basics_explicit_ast::explicit_block_type key() {
  return Genr_utils::simulink_block_type(Mdl_block_types::block_type::TimeScope);
}
}  // namespace

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // The input count is the only argument read from the block; it goes through check_input_count
  // before the scope is built with fixed bounds "[-5]" and "[5]" and period "30".
  const std::int64_t n = Genr_utilities_common::get_argument_value_int(info, num_input_ports);
  Genr_scicos_scope::check_input_count(info, n);
  // The window (100, 100) to (400, 400).
  return Genr_scicos_scope::scope_block(key(), h, info, {n, 100, 100, 400 - 100, 400 - 100, "[-5]", "[5]", "30"});
}

// Registers genr under the TimeScope key.
void entry() {
  Genr_utilities_scicos::get().add_initializer(key(), genr);
}

}  // namespace quillon::Genr_scicos_time_scope
