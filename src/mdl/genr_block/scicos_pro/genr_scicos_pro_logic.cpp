// Genr_scicos_pro_logic: the Logic block as "system/LogicalOperations/LogicalOp".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_logic.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_logic {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;

// Translates the Logic block into the kbr LogicalOp block. genr reads the output data type, the
// sample time and the operator, maps the operator, and derives the input count: one for NOT,
// otherwise parsed from Inputs. One closure builds the LogicalOp block for a given host block and
// activation value. With an inherited sample time that block is emitted alone; otherwise it goes
// into a column super block with an input port per input, a sample clock and an output port.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Logic);
  return k;
}

const Ident::ident& operator_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Operator");
  return id;
}

const Ident::ident& inputs_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Inputs");
  return id;
}

// Matching against this list is exact and case-sensitive. Any text outside these seven ends
// translation through fatal_error.
constexpr std::array<std::string_view, 7> operators{"AND", "NAND", "NOR", "NOT", "NXOR", "OR", "XOR"};

}  // namespace

I::code_value get_scicos_logical_operator(const std::string& op) {
  for (const std::string_view o : operators)
    if (op == o) return C::code_out_string(op);
  C::fatal_error(Format::sprintf("Logic block: unsupported logical operator %S", op));
}

// nin is the raw Inputs text turned into an expression, so a value such as "3" reaches the block
// as written.
M::parameter_specs scicos_block_parameters(const std::string& inputs, const I::code_value& rule,
                                           const I::code_value& data_type, const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"nin"}, M::Scicos_value{C::code_out_expression(inputs)}},
          M::Parameter_spec{Ident::Ident{"rule"}, M::Scicos_value{rule}},
          M::Parameter_spec{Ident::Ident{"Datatype"}, M::Scicos_value{data_type}},
          M::Parameter_spec{Ident::Ident{"tp"}, M::Scicos_value{C::code_zero}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  const std::string sample_time = tk.get_sample_time(info);
  const std::string op = tk.get_argument_value_string(info, operator_id());
  // An unsupported operator fails here, before Inputs is read.
  const I::code_value rule = get_scicos_logical_operator(op);
  // NOT has one input whatever "Inputs" says, so it is not read.
  const std::string inputs = op == "NOT" ? std::string("1") : tk.get_argument_value_string(info, inputs_id());
  // The toolkit's integer reading: a text that is no integer fails with "int_of_string".
  const std::int64_t n = C::get_int(inputs_id(), Mdl_basics_deep_ast::Deep_int{inputs});
  // The count is derived before the sample-time branch, so an Inputs text that is not an integer
  // fails even when a single block would be emitted.
  const C::natural count = Unatural::of_int(n);
  // The closure takes the host block and activation, so the same parameters serve both the
  // standalone block and the block inside the super block.
  const U::block_instructions body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return tk.genr_instructions_for(key())(scicos_block_parameters(inputs, rule, data_type, activation), {}, b, info);
  };
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return U::single_block(h, body);
  // Only the super-block path checks the input count. For Operator XOR with Inputs "3" it gets
  // three input ports and nin 3.
  U::check_input_count(info, count);
  U::column_shape shape;
  shape.name = "logic";
  shape.body = body;
  shape.inputs = count;
  shape.out_name = "out_port";
  using enum U::column_piece;
  shape.creation = {Inputs, Clock, Block, Out};
  shape.listing = {Inputs, Clock, Block, Out};
  // Links join the inputs to the block, the block to out_port, and the clock event to the block.
  // The sample time text is passed to column_super_block as an expression.
  shape.links = {U::column_link::Inputs, U::column_link::Out, U::column_link::Event};
  return U::column_super_block(h, shape, C::code_out_expression(sample_time));
}

}  // namespace quillon::Genr_scicos_pro_logic
