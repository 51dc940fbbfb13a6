// Make_genr_utilities: the generator toolkit built on a modelling-system description.
#include "mdl/genr_block/common/make_genr_utilities.hpp"

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Make_genr_utilities {

// Each block type is moved out of the by-value block_types into its matching const member.
description::description(int model_system_index, block_types types)
    : model_system_index(model_system_index),
      input_port_type(std::move(types.input_port_type)),
      output_port_type(std::move(types.output_port_type)),
      event_input_port_type(std::move(types.event_input_port_type)),
      event_output_port_type(std::move(types.event_output_port_type)),
      annotation_type(std::move(types.annotation_type)),
      samphold_type(std::move(types.samphold_type)),
      split_type(std::move(types.split_type)),
      implicit_split_type(std::move(types.implicit_split_type)),
      split_event_type(std::move(types.split_event_type)),
      sample_clock_type(std::move(types.sample_clock_type)),
      time_type(std::move(types.time_type)),
      virtual_clk0_type(std::move(types.virtual_clk0_type)),
      relational_op_type(std::move(types.relational_op_type)),
      expression_type(std::move(types.expression_type)) {}

// The three registrations with Genr_utils are keyed by model_system_index. The two data-type codes
// are computed here once through the description's virtual call and then returned by reference
// from the accessors.
toolkit::toolkit(std::shared_ptr<const description> d) : description_(std::move(d)) {
  Genr_utils::set_input_port_type(description_->model_system_index, description_->input_port_type);
  Genr_utils::set_output_port_type(description_->model_system_index, description_->output_port_type);
  Genr_utils::set_annotation_type(description_->model_system_index, description_->annotation_type);
  code_inherit_data_type_ =
      description_->code_out_simulink_out_data_type(Genr_utilities_common::simulink_out_data_type::Out_inherit);
  code_double_data_type_ =
      description_->code_out_simulink_out_data_type(Genr_utilities_common::simulink_out_data_type::Out_double);
}

// Calls the chosen description body through the member pointer, for blk0 and port p, and wraps the
// result with add_block_body_in_scsm0 using the name, io counts and position. The wrappers below
// pass {0, 1} for in-ports, {1, 0} for out-ports and {0, 0} for event ports.
instructions toolkit::port(instructions (description::*body)(const I::host_block_ident&,
                                                             const Ast_types::mdl_port_number&) const,
                           const std::string& name, const Ast_types::mdl_port_number& p,
                           const Genr_utilities_common::io_counts& io, const grid_position& at) const {
  return Genr_utilities_common::add_block_body_in_scsm0(name, (description_.get()->*body)(Genr_utils::blk0, p), io, at);
}

instructions toolkit::in_port(const std::string& name, const Ast_types::mdl_port_number& p,
                              const grid_position& at) const {
  return port(&description::in_port_body, name, p, {0, 1}, at);
}
instructions toolkit::out_port(const std::string& name, const Ast_types::mdl_port_number& p,
                               const grid_position& at) const {
  return port(&description::out_port_body, name, p, {1, 0}, at);
}
instructions toolkit::implicit_in_port(const std::string& name, const Ast_types::mdl_port_number& p,
                                       const grid_position& at) const {
  return port(&description::implicit_in_port_body, name, p, {0, 1}, at);
}
instructions toolkit::implicit_out_port(const std::string& name, const Ast_types::mdl_port_number& p,
                                        const grid_position& at) const {
  return port(&description::implicit_out_port_body, name, p, {1, 0}, at);
}
instructions toolkit::out_port_event(const std::string& name, const Ast_types::mdl_port_number& p,
                                     const grid_position& at) const {
  return port(&description::out_port_event_body, name, p, {0, 0}, at);
}
instructions toolkit::in_port_event(const std::string& name, const Ast_types::mdl_port_number& p,
                                    const grid_position& at) const {
  return port(&description::in_port_event_body, name, p, {0, 0}, at);
}

// Port offset + i stands at row offset + n - i, in both directions.
toolkit::column toolkit::upwards(port_block make, natural offset, natural n) const {
  // Starts from no names and an empty instruction list, so n = 0 yields an empty column.
  column r{{}, Concat_list::list<I::instruction>({})};
  // Port p = offset + i is placed at row offset + n - i. For offset 2 and n 3: port 3 goes to row
  // 4, port 4 to row 3 and port 5 to row 2. Names are always "in%d" whichever maker is used. Each
  // block's code is appended, so the lowest port comes first.
  for (std::int64_t i = 1; i <= n.to_int(); ++i) {
    const natural p = Unatural::add(offset, Unatural::of_int(i));
    const natural row = Unatural::sub(Unatural::add(offset, n), Unatural::of_int(i));
    std::string name = Format::sprintf("in%d", p.to_int());
    instructions code = (this->*make)(name, Ast_types::mdl_port_number_of_natural(p), {natural{}, row});
    r.second = Concat_list::concat(r.second, Concat_list::list(std::move(code)));
    r.first.push_back(std::move(name));
  }
  return r;
}

toolkit::column toolkit::downwards(port_block make, const char* prefix, natural c, natural offset, natural n) const {
  column r{{}, Concat_list::list<I::instruction>({})};
  // Counts down from n while keeping the same row formula as upwards. Each block's code is
  // prepended, so the code still lists the lowest port first while the names list the highest port
  // first. With offset 0 and n 3, the names are [out3, out2, out1] and the code order is out1,
  // out2, out3.
  for (std::int64_t i = n.to_int(); i >= 1; --i) {
    const natural p = Unatural::add(offset, Unatural::of_int(i));
    const natural row = Unatural::sub(Unatural::add(offset, n), Unatural::of_int(i));
    std::string name = Format::sprintf("%s%d", prefix, p.to_int());
    instructions code = (this->*make)(name, Ast_types::mdl_port_number_of_natural(p), {c, row});
    r.second = Concat_list::concat(Concat_list::list(std::move(code)), r.second);
    r.first.push_back(std::move(name));
  }
  return r;
}

// Explicit input ports have no offset and start at port 1.
toolkit::column toolkit::in_ports(natural n) const { return upwards(&toolkit::in_port, natural{}, n); }
toolkit::column toolkit::out_ports_in_scsm0(natural c, natural n) const {
  return downwards(&toolkit::out_port, "out", c, natural{}, n);
}
toolkit::column toolkit::implicit_in_ports(natural offset, natural n) const {
  return upwards(&toolkit::implicit_in_port, offset, n);
}
toolkit::column toolkit::implicit_out_ports_in_scsm0(natural c, natural offset, natural n) const {
  return downwards(&toolkit::implicit_out_port, "out", c, offset, n);
}

// The instantiation of h and of scsm0 goes first, the inner lists follow in the given order, and
// Fill_super_block closes the sequence. This way every inner instruction comes after scsm0 is
// instantiated and before it is filled into h.
I::code toolkit::super_block_in(const I::host_block_ident& h, const std::vector<instructions>& inner) const {
  std::vector<instructions> lists{{I::Instantiate_super_block{h}, I::Instantiate_diagram{Genr_utils::scsm0}}};
  lists.insert(lists.end(), inner.begin(), inner.end());
  const I::code body = Concat_list::clist_of_lists(lists);
  return Concat_list::concat(body, Concat_list::list<I::instruction>({I::Fill_super_block{h, Genr_utils::scsm0}}));
}

// The context is always set on scsm0, the inner diagram that every toolkit block goes into.
I::instruction toolkit::set_diagram_context_in_scsm0(const I::context& c) const {
  return I::Set_diagram_context{Genr_utils::scsm0, c};
}

}  // namespace quillon::Make_genr_utilities
