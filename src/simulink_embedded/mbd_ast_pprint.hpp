// Mbd_ast_pprint: prints a parsed Fcn-block expression as it was read, adding no parentheses.
#pragma once
#include "basics/format.hpp"
#include "simulink_embedded/mbd_ast.hpp"

namespace quillon::Mbd_ast_pprint {

void pprint(Format::formatter& ppf, const Mbd_ast::expression& e);

}  // namespace quillon::Mbd_ast_pprint
