// Genr_scicos_pro_detect_rise_and_fall: the rise and fall detection blocks for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_detect_rise_and_fall.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_detect_rise_and_fall {

namespace {

using Genr_utilities_pro::at;

// The name of the argument holding the value used before the first step.
const Ident::ident& vinit_id() {
  static const Ident::ident id = Ast_types::ident_from_string("vinit");
  return id;
}

// Pairs a parameter name with a fixed value.
M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

// One table row: mask name, library path and two operators. The first operator tests the current
// input, and the second tests the value one step before.
struct detector {
  const char* mask;
  const char* path;
  const char* first;
  const char* second;
};
// For example, Detect Rise Positive is true when u > 0 and the previous value is <= 0. The other
// rows pair each test with its negation in the same way.
const detector detectors[] = {
    {"Detect Fall Negative", "simulink/Logic and Bit\nOperations/Detect Fall\nNegative", "<", ">="},
    {"Detect Fall Nonpositive", "simulink/Logic and Bit\nOperations/Detect Fall\nNonpositive", "<=", ">"},
    {"Detect Rise Positive", "simulink/Logic and Bit\nOperations/Detect Rise\nPositive", ">", "<="},
    {"Detect Rise Nonnegative", "simulink/Logic and Bit\nOperations/Detect Rise\nNonnegative", ">=", "<"},
};

}  // namespace

// Each comparison is against the constant C, set to 0 here, with zero crossing "zcr" off.
M::parameter_specs scicos_block_parameters(const std::string& op) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {value("op", tk.code_out_string(op)), value("C", tk.code_zero), value("zcr", tk.code_zero)};
}

// The generator comes from the key k passed in, the same key the block was registered under.
M::instructions scicos_basic_block_instructions(const M::registry_key& k, const I::host_block_ident& b,
                                                const std::string& op, const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(k)(scicos_block_parameters(op), {}, b, info);
}

// Two comparisons feed a two-input AND. comp1 tests the current input and comp2 tests the previous
// value, which comes from dollar starting at vinit.
I::code genr_detect_comparison(const M::registry_key& k, const std::string& first, const std::string& second,
                               const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const I::code_value out_data_type = tk.get_simulink_out_data_type_value(info);
  const std::string vinit = tk.get_argument_value_string(info, vinit_id());
  // Made split first; listed from "in".
  M::instructions split = tk.split("split", at(1, 1));
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(5, 0));
  M::instructions dollar = Genr_utilities_pro::dollar(tk.code_out_expression(vinit), at(2, 0), info);
  // comp1 sits one row below comp2, and the two share column 3.
  M::instructions comp1 =
      tk.add_block_body_in_scsm0("comp1", scicos_basic_block_instructions(k, tk.blk0, first, info), {1, 1}, at(3, 1));
  M::instructions comp2 =
      tk.add_block_body_in_scsm0("comp2", scicos_basic_block_instructions(k, tk.blk0, second, info), {1, 1}, at(3, 0));
  // The AND block takes two inputs, and its output type is the block's OutDataTypeStr value.
  const M::parameter_specs and_parameters{value("nin", tk.code_out_int(2)), value("rule", tk.code_out_string("AND")),
                                          value("Datatype", out_data_type), value("tp", tk.code_zero),
                                          value("externalActivation", tk.code_zero)};
  // The logical block is chosen by its scicos block type directly rather than through a registry
  // key.
  M::instructions and_block = tk.add_block_body_in_scsm0(
      "and",
      tk.genr_instructions_for_scicos_block_type(I::Sbt{"system/LogicalOperations/LogicalOp"}, and_parameters, {},
                                                 tk.blk0, info),
      {2, 1}, at(4, 0));
  // The split's port 1 goes to comp1, and port 2 goes through dollar to comp2. The comparison
  // results enter the AND in that order.
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_1, "comp1", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_2, "dollar", tk.mdl_port_1, {}),
                        tk.add_directed_link("dollar", tk.mdl_port_1, "comp2", tk.mdl_port_1, {}),
                        tk.add_directed_link("comp1", tk.mdl_port_1, "and", tk.mdl_port_1, {}),
                        tk.add_directed_link("comp2", tk.mdl_port_1, "and", tk.mdl_port_2, {}),
                        tk.add_directed_link("and", tk.mdl_port_1, "out", tk.mdl_port_1, {})};
  // The listing order differs from the creation order; only the creation order was marked as
  // fixing tags.
  return tk.super_block_in(h, {std::move(in), std::move(split), std::move(out), std::move(dollar), std::move(comp1),
                               std::move(comp2), std::move(and_block), std::move(links)});
}

// Registers one closure per table row. Each closure captures the key and both operators by value,
// so it does not depend on this loop's locals.
void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  for (const detector& d : detectors) {
    const M::registry_key k = Genr_utils::simulink_block_reference_type(d.mask, d.path);
    const std::string first = d.first;
    const std::string second = d.second;
    tk.add_initializer(k, [k, first, second](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
      return genr_detect_comparison(k, first, second, h, info);
    });
  }
}

}  // namespace quillon::Genr_scicos_pro_detect_rise_and_fall
