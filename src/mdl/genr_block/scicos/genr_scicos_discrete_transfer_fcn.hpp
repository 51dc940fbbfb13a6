// Genr_scicos_discrete_transfer_fcn: the DiscreteTransferFcn and DiscreteFilter blocks as "DLR";
// with a sample time of their own, a super block whose clock drives the DLR block's event input.
#pragma once
#include <functional>
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_discrete_transfer_fcn {

// The polynomial in z of a coefficient vector text, highest power first.
std::string get_component(const std::string& coefficients);

// "DLR" under the block variable, with the parameters.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);

// A discrete linear block: the bare block on h for an inherited sample time, else a super block where
// "sample_clock" activates the block (named `name`) itself, between "in" and "out".
using block_body = std::function<Make_genr_utilities::instructions(const Instructions::host_block_ident&)>;
Instructions::code clocked_or_bare(const Instructions::host_block_ident& h, const std::string& sample_time,
                                   const std::string& name, const block_body& body);

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_discrete_transfer_fcn
