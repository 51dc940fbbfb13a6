// Genr_scicos_pro_mport_switch: the MultiPortSwitch block as "system/Routing/ConditionalNSelect".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mport_switch.hpp"

#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_mport_switch {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;

// The key of the MultiPortSwitch block type, built once and shared by entry() and the body lambda.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::MultiPortSwitch);
  return k;
}

const Ident::ident& inputs_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Inputs");
  return id;
}

const Ident::ident& method_id() {
  static const Ident::ident id = Ast_types::ident_from_string("RndMeth");
  return id;
}

const Ident::ident& zero_index_id() {
  static const Ident::ident id = Ast_types::ident_from_string("zeroidx");
  return id;
}

// Maps each RndMeth name to the kbr rule name. The rows are searched in order, and a name must
// match exactly.
const std::vector<std::pair<const char*, const char*>>& rounding_table() {
  static const std::vector<std::pair<const char*, const char*>> rows{
      {"Ceiling", "ceil"}, {"Floor", "floor"}, {"Round", "round"}, {"Zero", "int"}};
  return rows;
}

}  // namespace

// For example, "Zero" gives "int". An unknown text such as "Nearest" warns and gives "round".
// Because genr calls this before testing the sample time, the warning appears on both paths.
std::string get_rule(const std::string& method) {
  for (const auto& [name, rule] : rounding_table())
    if (method == name) return rule;
  C::warning(Format::sprintf("Rounding rule %s not supported; Round used instead.", method));
  return "round";
}

// With zeroidx set, data inputs are numbered from 0; otherwise they are numbered from 1.
std::int64_t get_base(bool zero_index) { return zero_index ? 0 : 1; }

// "nin" is the data input count n and excludes the control input.
M::parameter_specs scicos_block_parameters(std::int64_t n, std::int64_t base, const std::string& rule,
                                           const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"nin"}, M::Scicos_value{C::code_out_int(n)}},
          M::Parameter_spec{Ident::Ident{"base"}, M::Scicos_value{C::code_out_int(base)}},
          M::Parameter_spec{Ident::Ident{"rule"}, M::Scicos_value{C::code_out_string(rule)}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Reads the sample time, Inputs, RndMeth and zeroidx before it chooses between a standalone block
// and a clocked super block. The lambda captures the locals by reference, so it is only used
// within this call.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::int64_t n = tk.get_argument_value_int(info, inputs_id());
  const C::natural data_inputs = Unatural::of_int(n);
  const std::string method = tk.get_argument_value_string(info, method_id());
  const std::string rule = get_rule(method);
  const bool zero_index = tk.get_argument_value_bool(info, zero_index_id());
  const std::int64_t base = get_base(zero_index);
  const U::block_instructions body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return tk.genr_instructions_for(key())(scicos_block_parameters(n, base, rule, activation), {}, b, info);
  };
  // An inherited sample time gives the bare block in h.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return U::single_block(h, body);
  // The check receives only the data inputs, while the shape declares one more port. For example,
  // with Inputs 3 the check sees 3 and the super block gets 4 input ports.
  U::check_input_count(info, data_inputs);
  U::column_shape shape;
  shape.name = "mport_switch";
  shape.body = body;
  // The control input comes first.
  shape.inputs = Unatural::succ(data_inputs);
  using enum U::column_piece;
  // Unlike MinMax, inputs are both created and listed first, and the event link comes before the
  // output link.
  shape.creation = {Inputs, Clock, Out, Block};
  shape.listing = {Inputs, Clock, Out, Block};
  shape.links = {U::column_link::Inputs, U::column_link::Event, U::column_link::Out};
  return U::column_super_block(h, shape, C::code_out_expression(sample_time));
}

}  // namespace quillon::Genr_scicos_pro_mport_switch
