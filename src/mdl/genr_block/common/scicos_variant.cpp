// Scicos_variant: the traditional Scicos description.
#include "mdl/genr_block/common/scicos_variant.hpp"

#include "mdl/genr_block/common/genr_utilities_common.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Scicos_variant {

namespace {

const I::scicos_block_type implicit_in_port_type{"INIMPL_f"};
const I::scicos_block_type implicit_out_port_type{"OUTIMPL_f"};

I::scicos_block_parameter_binding parameter(const char* name, const char* value) {
  return Genr_utils::block_parameter_binding({I::Si{name}, Mdl_basics_deep_ast::Deep_int{value}});
}

}  // namespace

variant::variant()
    : description(0, I::Sbt{"IN_f"}, I::Sbt{"OUT_f"}, I::Sbt{"CLKINV_f"}, I::Sbt{"CLKOUTV_f"}, I::Sbt{"TEXT_f"}) {}

instructions scicos_port_body(const I::scicos_block_type& t,
                              const std::vector<I::scicos_block_parameter_binding>& extra,
                              const I::host_block_ident& b, const Ast_types::mdl_port_number& p) {
  const I::scicos_block_parameter_binding prt =
      Genr_utils::block_parameter_binding({I::Si{"prt"}, Genr_utilities_common::code_out_port_number(p)});
  return {I::Instantiate_block{b, t}, I::Set_block_parameters{b, {prt, extra}},
          I::Set_block_size{b, Genr_utilities_common::block_port_size()}};
}

instructions variant::in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  // The inherited data type code.
  return scicos_port_body(input_port_type, {parameter("otsz", "-1"), parameter("ot", "-1")}, b, p);
}
instructions variant::out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(output_port_type, {}, b, p);
}
instructions variant::implicit_in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(implicit_in_port_type, {}, b, p);
}
instructions variant::implicit_out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(implicit_out_port_type, {}, b, p);
}
instructions variant::in_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(event_input_port_type, {}, b, p);
}
instructions variant::out_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const {
  return scicos_port_body(event_output_port_type, {}, b, p);
}

}  // namespace quillon::Scicos_variant
