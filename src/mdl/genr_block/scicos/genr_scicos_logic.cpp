// Genr_scicos_logic: the translator of the Simulink Logical Operator block.
#include "mdl/genr_block/scicos/genr_scicos_logic.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "basics/format.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_logic {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// Identifiers of the "Operator" and "Inputs" arguments that genr reads.
const Ident::ident op_id = Ast_types::ident_from_string("Operator");
const Ident::ident inputs = Ast_types::ident_from_string("Inputs");

// The Logic registry key, used by entry to register genr and by scicos_basic_block_instructions to
// pick the block.
Make_genr_utilities::registry_key key() { return Genr_utils::simulink_block_type(Mdl_block_types::block_type::Logic); }

// Indexed by the rule code.
constexpr std::array<std::string_view, 7> operators{"AND", "OR", "NAND", "NOR", "XOR", "NOT", "NXOR"};

}  // namespace

// A linear scan whose index is the returned code, so "NOR" gives 3. The match is exact and case
// sensitive, so "and" is not found and reaches fatal_error.
std::int64_t get_scicos_logical_operator(const std::string& op) {
  for (std::size_t code = 0; code < operators.size(); ++code)
    if (op == operators[code]) return static_cast<std::int64_t>(code);
  C::fatal_error(Format::sprintf("Logic block: unsupported logical operator %S", op));
}

Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info,
                                                                  const Make_genr_utilities::parameter_specs& params) {
  return P::basic_block(key(), params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  const std::string op = tk.get_argument_value_string(info, op_id);
  // The operator is checked before Inputs is read, so an unsupported operator fails first.
  const std::int64_t rule = get_scicos_logical_operator(op);
  // NOT has one input whatever "Inputs" says, so it is not read.
  const std::string count = op == "NOT" ? std::string("1") : tk.get_argument_value_string(info, inputs);
  // The toolkit's integer reading of a Deep_int: a text that is no integer fails with "int_of_string".
  const std::int64_t n = C::get_int(inputs, Mdl_basics_deep_ast::Deep_int{count});
  const C::natural count_natural = Unatural::of_int(n);
  // "nin" is the count's text as an expression, not the parsed n; "rule" is the operator code and
  // "tp" is zero.
  const auto params = P::constants({{"nin", C::code_out_expression(count)},
                                    {"rule", C::code_out_int(rule)},
                                    {"Datatype", data_type},
                                    {"tp", C::code_zero}});
  // With an inherited sample time the block sits bare on the host, with no input count check and
  // no super block.
  if (Genr_utilities_common::inherited_sample_time(sample_time))
    return Concat_list::list(scicos_basic_block_instructions(h, info, params));

  // check_input_count is reached only in the sampled case.
  P::check_input_count(info, count_natural);
  // Made in this order, which fixes their tags, and listed in the same order. The sample-and-hold
  // holds the output: one operand sampled on two inputs would give the operator two sources.
  Make_genr_utilities::named_code ports = tk.in_ports(count_natural);
  C::instructions hold = tk.samphold_in_scsm0("samphold", data_type, C::code_zero, P::at(1, 0));
  C::instructions clock = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), P::at(1, 1));
  // Declared with n inputs and one output, matching the n links that to_logic makes.
  C::instructions logic =
      tk.add_block_body_in_scsm0("logic", scicos_basic_block_instructions(tk.blk0, info, params), {n, 1}, P::at(2, 0));
  C::instructions out = tk.out_port("out_port", C::mdl_port_1, P::at(3, 0));
  // Links each input port name to the logic input at its position, counting from one, so with
  // three inputs the names go to logic inputs 1, 2 and 3.
  C::instructions to_logic = C::rev_map_i_start(
      Unatural::one,
      [](C::natural i, const std::string& in) {
        return C::add_directed_link(in, C::mdl_port_1, "logic", Ast_types::mdl_port_number_of_natural(i), {});
      },
      ports.first);
  // The data path is logic to samphold to out_port, and the sample clock's event drives the hold.
  C::instructions held{C::add_directed_link("logic", C::mdl_port_1, "samphold", C::mdl_port_1, {}),
                       C::add_directed_link("samphold", C::mdl_port_1, "out_port", C::mdl_port_1, {}),
                       C::add_event_link("sample_clock", C::mdl_port_1, "samphold", C::mdl_port_1, {})};
  return tk.super_block_in(h, {Concat_list::list_of_clist(ports.second), std::move(hold), std::move(clock),
                               std::move(logic), std::move(out), std::move(to_logic), std::move(held)});
}

// Registers genr under the Logic key.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_logic
