// Genr_scicos_saturate: the Saturation block as "SATURATION".
#include "mdl/genr_block/scicos/genr_scicos_saturate.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_saturate {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// Translates the Saturation block into the target's saturation block. The file also supplies
// sampled_or_bare, the shape the sign and selector translators reuse. genr reads the sample time,
// the zero-crossing flag and both limits, and maps them to "maxp", "minp" and "zeroc". It passes
// sampled_or_bare a callback that builds the block for whatever block variable it receives. With
// an inherited sample time the callback gets h, and its instructions are the whole result.
// Otherwise it gets blk0 inside a super block where a clock drives a sample-and-hold placed ahead
// of the block.
struct module_values {
  M::registry_key key;
  Ident::ident lower_limit;
  Ident::ident upper_limit;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Saturate),
                               Ast_types::ident_from_string("LowerLimit"), Ast_types::ident_from_string("UpperLimit")};
  return v;
}

M::grid_position at(std::int64_t column, std::int64_t row) { return {Unatural::of_int(column), Unatural::of_int(row)}; }

}  // namespace

I::code sampled_or_bare(const I::host_block_ident& h, const std::string& sample_time, const std::string& name,
                        const I::code_value& it, const block_body& body) {
  const auto& tk = Genr_utilities_scicos::get();
  // Bare case: the body is built directly on h, with no ports, clock, hold or links.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return Concat_list::list(body(h));
  // Made in this order, which fixes their tags.
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(3, 0));
  M::instructions samphold = tk.samphold_in_scsm0("samphold", it, tk.code_zero, at(1, 0));
  // The body is built for blk0 because it is wrapped as the inner block called name; the caller's
  // name must match the one used in the links below.
  M::instructions block = tk.add_block_body_in_scsm0(name, body(tk.blk0), {1, 1}, at(2, 0));
  M::instructions clock = tk.sample_clock("sample_clock", tk.code_out_expression(sample_time), at(1, 1));
  // Data flows in → samphold → name → out. The clock's event output drives only the
  // sample-and-hold, so the block sees the input as held at each clock event.
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "samphold", tk.mdl_port_1, {}),
                        tk.add_directed_link("samphold", tk.mdl_port_1, name, tk.mdl_port_1, {}),
                        tk.add_directed_link(name, tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "samphold", tk.mdl_port_1, {})};
  // Groups are passed in the order they were made, with the links last, after every block they
  // name exists.
  return tk.super_block_in(h, {std::move(in), std::move(out), std::move(samphold), std::move(block),
                               std::move(clock), std::move(links)});
}

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& h,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos::get().genr_instructions_for(values().key)(params, {}, h, info);
}

void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  const std::string lower = tk.get_argument_value_string(info, values().lower_limit);
  const std::string upper = tk.get_argument_value_string(info, values().upper_limit);
  const M::parameter_specs params{
      M::Parameter_spec{Ident::Ident{"maxp"}, M::Scicos_value{tk.code_out_expression(upper)}},
      M::Parameter_spec{Ident::Ident{"minp"}, M::Scicos_value{tk.code_out_expression(lower)}},
      M::Parameter_spec{Ident::Ident{"zeroc"}, M::Scicos_value{zero_crossing}}};
  // The lambda captures params and info by reference. sampled_or_bare calls it before genr
  // returns, so those references are still alive when it runs.
  return sampled_or_bare(h, sample_time, "saturation", tk.code_double_data_type(),
                         [&](const I::host_block_ident& b) { return scicos_basic_block_instructions(params, b, info); });
}

}  // namespace quillon::Genr_scicos_saturate
