// Genr_scicos_pro_interval_test: the Interval Test block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_interval_test.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_interval_test {

namespace {

using Genr_utilities_pro::at;

// Translates the Interval Test library block into a kbr super block. The input is split and fed to
// two comparison blocks, one against lowlimit and one against uplimit. Their outputs meet in a
// two-input AND that drives the single output. genr reads the output data type and the two
// closed-side flags, and picks each comparison operator from its flag. The comparisons are built
// through the generator registered under the Interval Test key, while the AND block is assembled
// by hand. The registry key and the four parameter identifiers are built once, on first call, and
// reused.
const M::registry_key& key() {
  static const M::registry_key k =
      Genr_utils::simulink_block_reference_type("Interval Test", "simulink/Logic and Bit\nOperations/Interval Test");
  return k;
}

// The comparison gets this identifier as an expression naming the parameter, so the bound's value
// is not read in this file.
const Ident::ident& low_id() {
  static const Ident::ident id = Ast_types::ident_from_string("lowlimit");
  return id;
}
const Ident::ident& up_id() {
  static const Ident::ident id = Ast_types::ident_from_string("uplimit");
  return id;
}
const Ident::ident& closed_left_id() {
  static const Ident::ident id = Ast_types::ident_from_string("IntervalClosedLeft");
  return id;
}
const Ident::ident& closed_right_id() {
  static const Ident::ident id = Ast_types::ident_from_string("IntervalClosedRight");
  return id;
}

// Wraps a ready code value as a Scicos_value under the given parameter name, for parameters fixed
// here rather than taken from the Simulink block.
M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

}  // namespace

// Builds the three parameters of one comparison: the operator text, the limit spec passed through
// unchanged, and zcr set to zero.
M::parameter_specs scicos_block_parameters(const std::string& op, const M::block_value_spec& limit) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {value("op", tk.code_out_string(op)), M::Parameter_spec{Ident::Ident{"C"}, limit}, value("zcr", tk.code_zero)};
}

// The empty braces are the generator's second spec list. Both comparisons come from the same
// registered generator and differ only in operator and limit.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& op,
                                                const M::block_value_spec& limit,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(scicos_block_parameters(op, limit), {}, b,
                                                                       info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const I::code_value out_data_type = tk.get_simulink_out_data_type_value(info);
  std::vector<M::instructions> inner;
  inner.push_back(tk.in_port("in", tk.mdl_port_1, at(0, 0)));
  inner.push_back(tk.split("split", at(1, 0)));
  inner.push_back(tk.out_port("out", tk.mdl_port_1, at(4, 0)));
  // With IntervalClosedLeft true the lower test is u >= lowlimit, else u > lowlimit.
  // IntervalClosedRight likewise picks <= or < against uplimit, so left true and right false
  // yields lowlimit <= u < uplimit.
  const bool closed_left = tk.get_argument_value_bool(info, closed_left_id());
  inner.push_back(tk.add_block_body_in_scsm0(
      "comp1", scicos_basic_block_instructions(tk.blk0, closed_left ? ">=" : ">", M::Simulink_arg_expression{low_id()}, info),
      {1, 1}, at(2, 1)));
  const bool closed_right = tk.get_argument_value_bool(info, closed_right_id());
  inner.push_back(tk.add_block_body_in_scsm0(
      "comp2", scicos_basic_block_instructions(tk.blk0, closed_right ? "<=" : "<", M::Simulink_arg_expression{up_id()}, info),
      {1, 1}, at(2, 0)));
  // The AND takes two inputs, one per comparison, and its Datatype is the block's output data type
  // read at the start of genr.
  const M::parameter_specs and_parameters{value("nin", tk.code_out_int(2)), value("rule", tk.code_out_string("AND")),
                                          value("Datatype", out_data_type), value("tp", tk.code_zero),
                                          value("externalActivation", tk.code_zero)};
  // The AND block is not made through a registered generator. It is instantiated directly, and its
  // parameter-setting instructions are appended after the instantiation step.
  M::instructions and_body{I::Instantiate_block{tk.blk0, I::Sbt{"system/LogicalOperations/LogicalOp"}}};
  const M::instructions and_parameter_step = tk.add_set_block_parameters(and_parameters, {}, tk.blk0, info);
  and_body.insert(and_body.end(), and_parameter_step.begin(), and_parameter_step.end());
  inner.push_back(tk.add_block_body_in_scsm0("and", std::move(and_body), {2, 1}, at(3, 0)));
  // Split output 1 feeds comp1 and output 2 feeds comp2. Their results enter AND ports 1 and 2,
  // and the AND output goes to the out port.
  inner.push_back({tk.add_directed_link("in", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                   tk.add_directed_link("split", tk.mdl_port_1, "comp1", tk.mdl_port_1, {}),
                   tk.add_directed_link("split", tk.mdl_port_2, "comp2", tk.mdl_port_1, {}),
                   tk.add_directed_link("comp1", tk.mdl_port_1, "and", tk.mdl_port_1, {}),
                   tk.add_directed_link("comp2", tk.mdl_port_1, "and", tk.mdl_port_2, {}),
                   tk.add_directed_link("and", tk.mdl_port_1, "out", tk.mdl_port_1, {})});
  return tk.super_block_in(h, inner);
}

}  // namespace quillon::Genr_scicos_pro_interval_test
