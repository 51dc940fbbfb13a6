// Genr_scicos_fcn: the Fcn block as "EXPRESSION", its expression rewritten in the Scicos syntax;
// alone when its sample time is inherited, else behind a clocked sample-and-hold.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_fcn {

// The Scicos text of an Fcn expression, on one line. A lexical error is reported and raised as
// Say::Error "sime parsing error"; a syntax error leaves as the grammar's parse failure.
std::string translate_expression(const std::string& expr);
// "EXPRESSION" with the parameters on a block variable (the host block or blk0).
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_fcn
