// Make_genr_utilities: the event columns, auxiliary blocks, splits and clocks that generators place
// in the inner diagram scsm0 through blk0.
#include <memory>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Make_genr_utilities {

namespace {

using Genr_utils::blk0;
using Genr_utils::scsm0;

// A block of the given type without parameters, in any diagram through any block variable.
instructions plain_block(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                         const I::scicos_block_type& type, const Genr_utilities_common::io_counts& io,
                         const grid_position& at) {
  // add_block_body receives a single block-specific instruction, Instantiate_block of b with type.
  // No parameter binding is added here, unlike sample_clock_in, which goes through
  // add_block_with_parameters.
  return Genr_utilities_common::add_block_body(d, b, name, {I::Instantiate_block{b, type}}, io, at);
}

// Builds a block with io counts {0, 0} and exactly two parameter bindings. "frequ" is the caller's
// value and "offset" is always Genr_utilities_common::code_zero.
instructions sample_clock_in(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                             const I::scicos_block_type& type, const I::code_value& frequ, const grid_position& at) {
  const std::vector<I::scicos_block_parameter_binding> parameters{
      Genr_utils::block_parameter_binding({I::Si{"frequ"}, frequ}),
      Genr_utils::block_parameter_binding({I::Si{"offset"}, Genr_utilities_common::code_zero})};
  return Genr_utilities_common::add_block_with_parameters(d, b, name, type, {0, 0}, parameters, at);
}

}  // namespace

I::code toolkit::out_port_events_in_scsm0(natural c, natural n) const {
  // downwards gets the member builder for one event out port, the name prefix "out", column c, a
  // value-initialised natural and the count n. Only the code half (.second) of its pair is kept,
  // so the generated names are dropped.
  return downwards(&toolkit::out_port_event, "out", c, natural{}, n).second;
}

I::code toolkit::in_port_events_in_scsm0(natural c, natural n) const {
  // The in-port counterpart of out_port_events_in_scsm0: the same downwards call with
  // in_port_event and the prefix "in".
  return downwards(&toolkit::in_port_event, "in", c, natural{}, n).second;
}

instructions toolkit::samphold_in_scsm0(const std::string& name, const I::code_value& type,
                                        const I::code_value& external_activation, const grid_position& at) const {
  // The toolkit fixes the target diagram to scsm0 and the block variable to blk0. The description
  // variant alone decides the block type and parameter names.
  return description_->samphold(scsm0, blk0, name, type, external_activation, at);
}

named_code toolkit::sampholds_in_scsm0(const I::code_value& type, const I::code_value& external_activation,
                                       natural n) const {
  return description_->sampholds(scsm0, blk0, type, external_activation, n);
}

instructions toolkit::time_f_in_scsm0(const std::string& name, const I::code_value& external_activation,
                                      const grid_position& at) const {
  return description_->time_f(scsm0, blk0, name, external_activation, at);
}

instructions toolkit::relational_op_in_scsm0(const std::string& name, const I::code_value& op,
                                             const I::code_value& zcr, const I::code_value& data_type,
                                             const I::code_value& external_activation,
                                             const grid_position& at) const {
  return description_->relational_op(scsm0, blk0, name, op, zcr, data_type, external_activation, at);
}

toolkit::placed_block toolkit::convert_in_scsm0(const std::string& name, const I::code_value& out_data_type,
                                                const Genr_block_types::genr_info& info) const {
  // The saturation mode is read from info now, when the placed_block is made, not when it is later
  // called with a position. The lambda holds its own copy of description_, which keeps the
  // description alive.
  const Genr_utilities_common::simulink_saturation s = Genr_utilities_common::get_simulink_saturation(info);
  return [d = description_, name, out_data_type, s](const grid_position& at) {
    return d->convert(name, out_data_type, s, at);
  };
}

instructions toolkit::split(const std::string& name, const grid_position& at) const {
  // split and implicit_split both pass io counts {1, 3}. split_event and the clock builders pass
  // {0, 0}.
  return plain_block(scsm0, blk0, name, description_->split_type, {1, 3}, at);
}

instructions toolkit::implicit_split(const std::string& name, const grid_position& at) const {
  return plain_block(scsm0, blk0, name, description_->implicit_split_type, {1, 3}, at);
}

instructions toolkit::split_event(const std::string& name, const grid_position& at) const {
  // Event splits are placed with io counts {0, 0}, like the virtual clock below.
  return plain_block(scsm0, blk0, name, description_->split_event_type, {0, 0}, at);
}

instructions toolkit::virtual_clk0(const std::string& name, const grid_position& at) const {
  return plain_block(scsm0, blk0, name, description_->virtual_clk0_type, {0, 0}, at);
}

instructions toolkit::sample_clock(const std::string& name, const I::code_value& frequ,
                                   const grid_position& at) const {
  // The block type comes from the description's sample_clock_type; sample_clock_in supplies the
  // zero offset.
  return sample_clock_in(scsm0, blk0, name, description_->sample_clock_type, frequ, at);
}

}  // namespace quillon::Make_genr_utilities
