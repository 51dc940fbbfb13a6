// Scicos_variant: the description of the traditional Scicos modelling system, whose blocks are
// named by interface-function names ("IN_f", "GAINBLK" ...).
#pragma once
#include <memory>
#include <vector>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Scicos_variant {

namespace I = Instructions;
using Make_genr_utilities::instructions;

class variant final : public Make_genr_utilities::description {
 public:
  variant();
  instructions in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions implicit_in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions implicit_out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions in_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions out_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
};

// Instantiate_block b T, Set_block_parameters b ("prt" = p followed by extra), Set_block_size b.
instructions scicos_port_body(const I::scicos_block_type& t,
                              const std::vector<I::scicos_block_parameter_binding>& extra,
                              const I::host_block_ident& b, const Ast_types::mdl_port_number& p);

}  // namespace quillon::Scicos_variant
