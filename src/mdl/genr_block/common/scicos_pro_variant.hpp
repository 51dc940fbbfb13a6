// Scicos_pro_variant: the description of the Scicos-pro modelling system kbr, whose blocks are
// named by palette paths ("system/MathOperations/Gain" ...).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "basics/hash_table.hpp"
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"

namespace quillon::Scicos_pro_variant {

namespace I = Instructions;
using Genr_utilities_common::simulink_out_data_type;
using Genr_utilities_common::simulink_saturation;
using Make_genr_utilities::grid_position;
using Make_genr_utilities::instructions;
using Make_genr_utilities::named_code;
using Make_genr_utilities::natural;

// Built once at start-up, after the synthetic block types exist (they are keys of its reference
// table). Its auxiliary blocks carry the external activation.
class variant : public Make_genr_utilities::description {
 public:
  variant();

  I::code_value code_out_saturation(simulink_saturation s) const override;
  // The operator's own text.
  I::code_value get_relop_value(const Genr_block_types::genr_info& info, const Ident::ident& id) const override;
  // The type's name; Out_single is written as double, after a warning.
  I::code_value code_out_simulink_out_data_type(simulink_out_data_type t) const override;
  I::scicos_block_type scicos_block_type_for(const Mdl_basics_explicit_ast::explicit_block_type& t) const override;
  I::scicos_block_type scicos_block_type_for_regular_block_type(Mdl_block_types::block_type t) const;
  I::scicos_block_type scicos_block_type_for_reference_block_type(
      const Mdl_deep_ast::deep_block_reference_type& r) const;

  instructions in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions implicit_in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions implicit_out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions in_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions out_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;

  instructions samphold(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                        const I::code_value& type, const I::code_value& external_activation,
                        const grid_position& at) const override;
  named_code sampholds(const I::host_diagram_ident& d, const I::host_block_ident& b, const I::code_value& type,
                       const I::code_value& external_activation, natural n) const override;
  instructions time_f(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                      const I::code_value& external_activation, const grid_position& at) const override;
  instructions relational_op(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                             const I::code_value& op, const I::code_value& zcr, const I::code_value& data_type,
                             const I::code_value& external_activation, const grid_position& at) const override;
  instructions convert(const std::string& name, const I::code_value& out_data_type, simulink_saturation s,
                       const grid_position& at) const override;

 private:
  // "inherit", made once.
  I::code_value code_inherit_;
  // Library and synthetic blocks alike, by name and library path.
  Hash_table::t<Mdl_deep_ast::deep_block_reference_type, I::scicos_block_type> references_;
};

// Builds the description and its tables; start-up calls it once.
std::shared_ptr<const variant> make();

// "Saturate" or "Nothing".
std::string scicos_string_of_saturation(simulink_saturation s);

// Instantiate_block b T, Set_block_parameters b ("portNumber" = p followed by extra), Set_block_size b.
instructions scicos_port_body(const I::scicos_block_type& t,
                              const std::vector<I::scicos_block_parameter_binding>& extra,
                              const I::host_block_ident& b, const Ast_types::mdl_port_number& p);

// The error for a block type that the compiler translates itself.
[[noreturn]] void quillon_block_translation_bug(const std::string& block_type_name);

}  // namespace quillon::Scicos_pro_variant
