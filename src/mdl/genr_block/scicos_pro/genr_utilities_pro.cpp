// Genr_utilities_pro: shapes shared by the kbr generators.
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"

#include <utility>

#include "basics/unatural.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"

namespace quillon::Genr_utilities_pro {

grid_position at(std::int64_t column, std::int64_t row) { return {Unatural::of_int(column), Unatural::of_int(row)}; }

I::code single_block(const I::host_block_ident& h, const block_instructions& body) {
  return Concat_list::list(body(h, Genr_utilities_common::code_zero));
}

I::code sampled_super_block(const I::host_block_ident& h, const sampled_shape& shape, const I::code_value& frequ) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  instructions made[4];
  for (const piece p : shape.creation) {
    auto& slot = made[static_cast<int>(p)];
    switch (p) {
      case piece::In:
        slot = tk.in_port("in", tk.mdl_port_1, shape.in_at);
        break;
      case piece::Out:
        slot = tk.out_port("out", tk.mdl_port_1, shape.out_at);
        break;
      case piece::Block:
        slot = tk.add_block_body_in_scsm0(shape.name, shape.body(tk.blk0, tk.code_one), shape.ports, shape.block_at);
        break;
      case piece::Clock:
        slot = tk.sample_clock("sample_clock", frequ, shape.clock_at);
        break;
    }
  }
  std::vector<instructions> inner;
  for (const piece p : shape.listing) inner.push_back(std::move(made[static_cast<int>(p)]));
  inner.push_back({tk.add_directed_link("in", tk.mdl_port_1, shape.name, tk.mdl_port_1, {}),
                   tk.add_directed_link(shape.name, tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                   tk.add_event_link("sample_clock", tk.mdl_port_1, shape.name, tk.mdl_port_1, {})});
  return tk.super_block_in(h, inner);
}

I::code single_or_sampled(const I::host_block_ident& h, const std::string& sample_time, const sampled_shape& shape) {
  if (sample_time == "-1") return single_block(h, shape.body);
  return sampled_super_block(h, shape, Genr_utilities_common::code_out_expression(sample_time));
}

Make_genr_utilities::parameter_specs dollar_parameters(const I::code_value& init_cond, const I::code_value& activation) {
  namespace M = Make_genr_utilities;
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"init_cond"}, M::Scicos_value{init_cond}},
          M::Parameter_spec{Ident::Ident{"typ"}, M::Scicos_value{tk.code_inherit_data_type()}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

instructions dollar(const I::code_value& init_cond, const grid_position& cell, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return tk.add_block_body_in_scsm0(
      "dollar",
      tk.genr_instructions_for_scicos_block_type(I::Sbt{"system/Dynamical/DiscreteDelay"},
                                                 dollar_parameters(init_cond, tk.code_zero), {}, tk.blk0, info),
      {1, 1}, cell);
}

instructions extract_activation(const std::string& name, const grid_position& cell,
                                const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return tk.add_block_body_in_scsm0(
      name,
      tk.genr_instructions_for_scicos_block_type(I::Sbt{"system/ActivationOperations/ExtractActivation"}, {}, {},
                                                 tk.blk0, info),
      {1, 0}, cell);
}

const connection_ends& ends() {
  namespace C = Genr_utilities_common;
  static const connection_ends e{C::mdl_left_connection_port_1(Unatural::zero, Unatural::zero),
                                 C::mdl_left_connection_port_2(Unatural::zero, Unatural::zero),
                                 C::mdl_right_connection_port_1(Unatural::zero, Unatural::zero),
                                 C::mdl_right_connection_port_2(Unatural::zero, Unatural::zero)};
  return e;
}

Make_genr_utilities::parameter_spec start_value(const char* parameter, const Ident::ident& id,
                                                const Genr_block_types::genr_info& info) {
  namespace M = Make_genr_utilities;
  namespace C = Genr_utilities_common;
  // A name is either an argument or a binding, never both: test the argument first.
  I::code_value fixed = C::code_zero;
  I::code_value start = C::code_zero;
  if (C::exists_argument(info, id)) {
    fixed = C::code_one;
    start = C::get_argument_value_expression(info, id);
  } else if (C::exists_parameter(info, id)) {
    fixed = C::code_one;
    start = C::code_out_expression(C::get_parameter_value_string(info, id));
  }
  return M::Parameter_struct_spec{
      Ident::Ident{parameter},
      {M::parameter_field_spec{Ident::Ident{"fixed"}, {M::Scicos_value{fixed}}},
       {M::parameter_field_spec{Ident::Ident{"start"}, {M::Scicos_value{start}}}}}};
}

}  // namespace quillon::Genr_utilities_pro
