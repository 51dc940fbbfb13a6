// Genr_scicos_pro_discrete_integral: the DiscreteIntegrator block as a super block around the kbr
// DiscreteIntegral block, its input scaled by a gain, activated by a sample clock or, when the
// sample time is inherited, by the input itself; an external initial condition comes in on a
// second input, loaded by an initial event. Saturation ports and resets are not translated.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_discrete_integral {

namespace I = Instructions;

// The kbr method name used in place of `method`, after a warning naming both.
std::string unsupported_method(const std::string& method, const std::string& used);
// The kbr method name of an IntegratorMethod text; Forward Euler for an unknown one.
std::string get_method(const std::string& integrator_method);
// "x0", "method", "typ", "reinit" (1 when `reinit`), "satur", "limit" {max, min}. The method is
// worked out, with its warning, here.
Make_genr_utilities::instructions scicos_basic_block_instructions(bool reinit, const std::string& integrator_method,
                                                                  const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
void entry();
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_discrete_integral
