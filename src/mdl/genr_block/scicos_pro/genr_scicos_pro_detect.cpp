// Genr_scicos_pro_detect: the change detection blocks for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_detect.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_detect {

namespace {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

// The name of the argument holding the value used before the first step.
const Ident::ident& vinit_id() {
  static const Ident::ident id = Ast_types::ident_from_string("vinit");
  return id;
}

// One table row: the mask name and library path that make the key, and the relational operator the
// block applies.
struct detector {
  const char* mask;
  const char* path;
  const char* op;
};
// Each row becomes one registration in entry(). Adding a row adds a block kind with no other
// change.
const detector detectors[] = {
    {"Detect Change", "simulink/Logic and Bit\nOperations/Detect\nChange", "~="},
    {"Detect Decrease", "simulink/Logic and Bit\nOperations/Detect\nDecrease", "<"},
    {"Detect Increase", "simulink/Logic and Bit\nOperations/Detect\nIncrease", ">"},
};

}  // namespace

// The input is split. One branch goes straight to relational input 1, and the other passes through
// dollar, starting at vinit, to input 2. The output is therefore u op (previous u); Detect
// Increase with ">" gives 1 when u rises.
I::code genr_detect_comparison(const std::string& op, const I::host_block_ident& h,
                               const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const I::code_value out_data_type = tk.get_simulink_out_data_type_value(info);
  const std::string vinit = tk.get_argument_value_string(info, vinit_id());
  // Made split first; listed from "in".
  M::instructions split = tk.split("split", at(1, 1));
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(4, 0));
  // The delay's initial output is the vinit text emitted as an expression.
  M::instructions dollar = Genr_utilities_pro::dollar(tk.code_out_expression(vinit), at(2, 0), info);
  // Builds a comparison block using the given operator and the block's output data type.
  M::instructions relational = tk.relational_op_in_scsm0("relational", tk.code_out_string(op), tk.code_zero,
                                                         out_data_type, tk.code_zero, at(3, 0));
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_1, "relational", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_2, "dollar", tk.mdl_port_1, {}),
                        tk.add_directed_link("dollar", tk.mdl_port_1, "relational", tk.mdl_port_2, {}),
                        tk.add_directed_link("relational", tk.mdl_port_1, "out", tk.mdl_port_1, {})};
  // The listing order differs from the creation order; only the creation order was marked as
  // fixing tags.
  return tk.super_block_in(h, {std::move(in), std::move(split), std::move(out), std::move(dollar),
                               std::move(relational), std::move(links)});
}

// Registers one closure per table row under the key built from that row's mask and path.
void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  for (const detector& d : detectors) {
    // Copied into a std::string so each closure owns its operator rather than holding the table
    // pointer.
    const std::string op = d.op;
    tk.add_initializer(Genr_utils::simulink_block_reference_type(d.mask, d.path),
                       [op](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
                         return genr_detect_comparison(op, h, info);
                       });
  }
}

}  // namespace quillon::Genr_scicos_pro_detect
