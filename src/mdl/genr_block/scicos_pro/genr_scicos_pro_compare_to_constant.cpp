// Genr_scicos_pro_compare_to_constant: Compare To Constant and Compare To Zero for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_compare_to_constant.hpp"

#include <string>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_compare_to_constant {

namespace {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

// Both idents are built once and reused on every translation.
const Ident::ident& relop_id() {
  static const Ident::ident id = Ast_types::ident_from_string("relop");
  return id;
}
const Ident::ident& const_id() {
  static const Ident::ident id = Ast_types::ident_from_string("const");
  return id;
}

// Wraps a ready code value as a named scicos parameter; v is taken by value and moved into the
// spec.
M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

}  // namespace

// Zero crossing, output data type and the relop rule are all read from info before the network is
// built, so both Compare To Constant and Compare To Zero take them from their own block.
I::code genr_comparison(const I::code_value& constant, const I::host_block_ident& h,
                        const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  const I::code_value out_data_type = tk.get_simulink_out_data_type_value(info);
  const I::code_value rule = tk.variant().get_relop_value(info, relop_id());
  std::vector<M::instructions> inner;
  // Grid layout: the ports sit in columns 0 and 2 of row 0, and the constant and relational blocks
  // sit below them in row 1.
  inner.push_back(tk.in_port("in", tk.mdl_port_1, at(0, 0)));
  inner.push_back(tk.out_port("out", tk.mdl_port_1, at(2, 0)));
  // The constant's type is inherited and externalActivation is zero, so no clock is added to the
  // super block.
  const M::parameter_specs constant_parameters{value("C", constant), value("typ", tk.code_inherit_data_type()),
                                               value("externalActivation", tk.code_zero)};
  // The io count {0, 1} gives the constant no input and one output.
  inner.push_back(tk.add_block_body_in_scsm0(
      "constant",
      tk.genr_instructions_for_scicos_block_type(I::Sbt{"system/SignalGenerators/Constant"}, constant_parameters, {},
                                                 tk.blk0, info),
      {0, 1}, at(0, 1)));
  inner.push_back(
      tk.relational_op_in_scsm0("relational", rule, zero_crossing, out_data_type, tk.code_zero, at(2, 1)));
  // The input goes to relational port 1 and the constant to port 2, so the comparison is input
  // relop constant; swapping these ports reverses the operands.
  inner.push_back({tk.add_directed_link("constant", tk.mdl_port_1, "relational", tk.mdl_port_2, {}),
                   tk.add_directed_link("in", tk.mdl_port_1, "relational", tk.mdl_port_1, {}),
                   tk.add_directed_link("relational", tk.mdl_port_1, "out", tk.mdl_port_1, {})});
  return tk.super_block_in(h, inner);
}

I::code genr_compare_to_constant(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // The "const" text is passed on as an expression rather than as a string.
  const std::string constant = tk.get_argument_value_string(info, const_id());
  return genr_comparison(tk.code_out_expression(constant), h, info);
}

void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  tk.add_initializer(Genr_utils::simulink_block_reference_type("Compare To Constant",
                                                              "simulink/Logic and Bit\nOperations/Compare\nTo Constant"),
                     genr_compare_to_constant);
  tk.add_initializer(
      Genr_utils::simulink_block_reference_type("Compare To Zero", "simulink/Logic and Bit\nOperations/Compare\nTo Zero"),
      [](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
        // Compare To Zero builds the same network, with the shared code_zero as its constant, and
        // reads no "const" argument.
        return genr_comparison(Genr_utilities_common::code_zero, h, info);
      });
}

}  // namespace quillon::Genr_scicos_pro_compare_to_constant
