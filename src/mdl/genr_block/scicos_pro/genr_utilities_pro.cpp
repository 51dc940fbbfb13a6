// Genr_utilities_pro: shapes shared by the kbr generators.
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"

#include <algorithm>
#include <utility>

#include "basics/format.hpp"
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

}  // namespace quillon::Genr_utilities_pro

namespace quillon::Genr_utilities_pro {

void check_input_count(const Genr_block_types::genr_info& info, Ast_types::natural n) {
  const std::int64_t count = Unatural::to_int(n);
  if (count > Genr_utilities_common::max_model_count)
    Genr_utilities_common::fatal_error_with_info(
        info, Format::sprintf("Inputs should be a natural number of at most %d, not %d",
                              Genr_utilities_common::max_model_count, count));
}

I::code column_super_block(const I::host_block_ident& h, const column_shape& shape, const I::code_value& frequ) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::int64_t n = Unatural::to_int(shape.inputs);
  std::vector<std::string> names;
  instructions made[4];
  for (const column_piece p : shape.creation) {
    auto& slot = made[static_cast<int>(p)];
    switch (p) {
      case column_piece::Inputs: {
        auto column = tk.in_ports(shape.inputs);
        names = std::move(column.first);
        slot = Concat_list::list_of_clist(column.second);
        break;
      }
      case column_piece::Out:
        slot = tk.out_port(shape.out_name, tk.mdl_port_1, shape.out_at);
        break;
      case column_piece::Block:
        slot = tk.add_block_body_in_scsm0(shape.name, shape.body(tk.blk0, tk.code_one), {n, shape.outputs},
                                          shape.block_at);
        break;
      case column_piece::Clock:
        slot = tk.sample_clock("sample_clock", frequ, shape.clock_at);
        break;
    }
  }
  std::vector<instructions> inner;
  for (const column_piece p : shape.listing) inner.push_back(std::move(made[static_cast<int>(p)]));
  instructions links;
  for (const column_link l : shape.links) {
    switch (l) {
      case column_link::Inputs: {
        auto input_link = [&](const Ast_types::natural& i, const std::string& source) {
          return tk.add_directed_link(source, tk.mdl_port_1, shape.name, Ast_types::mdl_port_number_of_natural(i), {});
        };
        std::vector<I::instruction> ls = tk.rev_map_i_start(Unatural::one, input_link, names);
        if (!shape.input_links_descending) std::reverse(ls.begin(), ls.end());
        links.insert(links.end(), ls.begin(), ls.end());
        break;
      }
      case column_link::Out:
        links.push_back(tk.add_directed_link(shape.name, tk.mdl_port_1, shape.out_name, tk.mdl_port_1, {}));
        break;
      case column_link::Event:
        links.push_back(tk.add_event_link("sample_clock", tk.mdl_port_1, shape.name, tk.mdl_port_1, {}));
        break;
    }
  }
  // Input links and the other links stay separate lists, as the generators list them.
  inner.push_back(std::move(links));
  return tk.super_block_in(h, inner);
}

}  // namespace quillon::Genr_utilities_pro
