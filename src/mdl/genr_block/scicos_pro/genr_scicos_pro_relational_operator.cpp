// Genr_scicos_pro_relational_operator: always a super block around
// "system/LogicalOperations/RelationalOp".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_relational_operator.hpp"

#include <string>
#include <utility>
#include <vector>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_relational_operator {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;

// The key for the Simulink RelationalOperator block type. It is built once and shared by entry.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::RelationalOperator);
  return k;
}

// Operator is not read as a plain string. It goes through the variant's get_relop_value, which
// turns it into the rule value for the inner block.
const Ident::ident& operator_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Operator");
  return id;
}

// InputSameDT decides whether a conversion is inserted. When it is false, only the first input is
// converted; the second is wired straight to port 2.
const Ident::ident& same_type_id() {
  static const Ident::ident id = Ast_types::ident_from_string("InputSameDT");
  return id;
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// The inner blocks are in1 → (convert) → relational_op port 1, in2 → relational_op port 2, and
// relational_op → out. A sample_clock is added, with an event link into relational_op, only when
// the block has its own sample time.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const I::code_value rule = tk.variant().get_relop_value(info, operator_id());
  const bool same_type = tk.get_argument_value_bool(info, same_type_id());
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  const std::string sample_time = tk.get_sample_time(info);
  // True unless inherited_sample_time accepts the text. It drives the activation argument, the
  // creation of the clock and the event link, so all three stay consistent.
  const bool sampled = !Genr_utilities_common::inherited_sample_time(sample_time);
  // Made in this order, which fixes their tags; "convert" is listed after "relational_op".
  M::instructions in1 = tk.in_port("in1", tk.mdl_port_1, U::at(0, 1));
  M::instructions in2 = tk.in_port("in2", tk.mdl_port_2, U::at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, U::at(3, 1));
  // Left empty when the inputs share a type. It is only moved into the inner list in the else
  // branch below.
  M::instructions convert;
  if (!same_type)
    convert = tk.variant().convert("convert", tk.code_inherit_data_type(), C::simulink_saturation::Saturation_off,
                                   U::at(1, 1));
  // A block that a clock drives is activated from outside.
  M::instructions relational = tk.relational_op_in_scsm0("relational_op", rule, zero_crossing, data_type,
                                                         sampled ? tk.code_one : tk.code_zero, U::at(2, 1));
  // Empty unless sampled. The clock period is the block's sample time written out as an
  // expression.
  M::instructions clock;
  if (sampled) clock = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), U::at(2, 2));
  // The listing order is in1, in2, out, relational_op, then convert if present, then clock if
  // present, and finally all links as the last group.
  std::vector<M::instructions> inner{std::move(in1), std::move(in2), std::move(out), std::move(relational)};
  M::instructions links;
  if (same_type) {
    links.push_back(tk.add_directed_link("in1", tk.mdl_port_1, "relational_op", tk.mdl_port_1, {}));
  } else {
    inner.push_back(std::move(convert));
    links.push_back(tk.add_directed_link("in1", tk.mdl_port_1, "convert", tk.mdl_port_1, {}));
    links.push_back(tk.add_directed_link("convert", tk.mdl_port_1, "relational_op", tk.mdl_port_1, {}));
  }
  links.push_back(tk.add_directed_link("in2", tk.mdl_port_1, "relational_op", tk.mdl_port_2, {}));
  links.push_back(tk.add_directed_link("relational_op", tk.mdl_port_1, "out", tk.mdl_port_1, {}));
  if (sampled) {
    inner.push_back(std::move(clock));
    links.push_back(tk.add_event_link("sample_clock", tk.mdl_port_1, "relational_op", tk.mdl_port_1, {}));
  }
  inner.push_back(std::move(links));
  return tk.super_block_in(h, inner);
}

}  // namespace quillon::Genr_scicos_pro_relational_operator
