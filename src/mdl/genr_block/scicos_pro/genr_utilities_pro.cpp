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

I::code single_or_sampled_float(const I::host_block_ident& h, const std::string& sample_time,
                                const sampled_shape& shape) {
  if (sample_time == "-1") return single_block(h, shape.body);
  return sampled_super_block(h, shape, Genr_utilities_common::string_to_float_value(sample_time));
}

}  // namespace quillon::Genr_utilities_pro
