// Genr_scicos_relational_operator: the translator of the Simulink RelationalOperator block.
#include "mdl/genr_block/scicos/genr_scicos_relational_operator.hpp"

#include <string>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_relational_operator {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;
using Genr_scicos_parameters::at;

// The argument whose value get_relop_value turns into the comparison rule.
const Ident::ident op = Ast_types::ident_from_string("Operator");

Make_genr_utilities::registry_key key() {
  return Genr_utils::simulink_block_type(Mdl_block_types::block_type::RelationalOperator);
}

}  // namespace

// Both branches build the same ports, comparator and converter, and both return a super block.
// Only an explicit sample time adds the clock, the split and the two holds.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value rule = tk.variant().get_relop_value(info, op);
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);

  // Made in this order, which fixes their tags.
  C::instructions in1 = tk.in_port("in1", C::mdl_port_1, at(0, 1));
  // in2 sits at row 0 above in1 at row 1. The holds repeat these rows in column 1, so each input
  // lines up with its own hold.
  C::instructions in2 = tk.in_port("in2", C::mdl_port_2, at(0, 0));
  // Out is at column 4, the end of the chain: inputs at 0, holds at 1, comparator at 2, converter
  // at 3.
  C::instructions out = tk.out_port("out", C::mdl_port_1, at(4, 1));
  C::instructions relational =
      tk.relational_op_in_scsm0("relational_op", rule, zero_crossing, data_type, C::code_zero, at(2, 1));
  // With saturation off, the comparison result is converted to the inherited data type.
  C::instructions convert = tk.variant().convert("convert", tk.code_inherit_data_type(),
                                                 C::simulink_saturation::Saturation_off, at(3, 1));
  // An inherited sample time wires the inputs straight into the comparator, with no clock.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) {
    C::instructions links{C::add_directed_link("in1", C::mdl_port_1, "relational_op", C::mdl_port_1, {}),
                          C::add_directed_link("in2", C::mdl_port_1, "relational_op", C::mdl_port_2, {}),
                          C::add_directed_link("relational_op", C::mdl_port_1, "convert", C::mdl_port_1, {}),
                          C::add_directed_link("convert", C::mdl_port_1, "out", C::mdl_port_1, {})};
    // The parts are listed in the order made, with the links last.
    return tk.super_block_in(h, {std::move(in1), std::move(in2), std::move(out), std::move(relational),
                                 std::move(convert), std::move(links)});
  }
  // The period is the sample-time text as an expression, so "0.1" gives a clock of period 0.1.
  // Both holds sample on each of its events.
  C::instructions clock = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), at(2, 3));
  // Each hold takes the inherited data type, so an input's type passes through unchanged.
  C::instructions hold1 = tk.samphold_in_scsm0("samphold1", tk.code_inherit_data_type(), C::code_zero, at(1, 1));
  C::instructions hold2 = tk.samphold_in_scsm0("samphold2", tk.code_inherit_data_type(), C::code_zero, at(1, 0));
  // A single clock output feeds both holds through this split: its event output 1 goes to
  // samphold1 and output 2 to samphold2.
  C::instructions split = tk.split_event("clock_split", at(2, 2));
  C::instructions links{C::add_directed_link("in1", C::mdl_port_1, "samphold1", C::mdl_port_1, {}),
                        C::add_directed_link("in2", C::mdl_port_1, "samphold2", C::mdl_port_1, {}),
                        C::add_directed_link("samphold1", C::mdl_port_1, "relational_op", C::mdl_port_1, {}),
                        C::add_directed_link("samphold2", C::mdl_port_1, "relational_op", C::mdl_port_2, {}),
                        C::add_directed_link("relational_op", C::mdl_port_1, "convert", C::mdl_port_1, {}),
                        C::add_directed_link("convert", C::mdl_port_1, "out", C::mdl_port_1, {}),
                        C::add_event_link("sample_clock", C::mdl_port_1, "clock_split", C::mdl_port_1, {}),
                        C::add_event_link("clock_split", C::mdl_port_1, "samphold1", C::mdl_port_1, {}),
                        C::add_event_link("clock_split", C::mdl_port_2, "samphold2", C::mdl_port_1, {})};
  // The extra parts follow the shared ones in the order they were created, with the links still
  // last.
  return tk.super_block_in(h, {std::move(in1), std::move(in2), std::move(out), std::move(relational),
                               std::move(convert), std::move(clock), std::move(hold1), std::move(hold2),
                               std::move(split), std::move(links)});
}

// Registers genr under the RelationalOperator block-type key.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_relational_operator
