// Genr_scicos_pro_math: the Math block as MathFunc, Transpose, Modulo, Pow or Hypot.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_math.hpp"

#include <optional>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_math {

namespace {

namespace M = Make_genr_utilities;
namespace U = Genr_utilities_pro;

// Registry key of the Math block type, built once on first call; entry registers genr under it and
// asks the variant for the matching description type.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Math);
  return k;
}

// Name of the argument whose text genr reads to choose a row of the table.
const Ident::ident& operator_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Operator");
  return id;
}

// The description's type for Math, looked up once by entry.
std::optional<I::scicos_block_type>& math_type() {
  // Stays empty until entry runs; a row with no type of its own then makes get_block_type_params
  // throw Failure.
  static std::optional<I::scicos_block_type> t;
  return t;
}

// One operator's mapping: op is compared exactly with the Operator text, and name with value give
// the single parameter passed to the block; "none" for both means no such parameter.
struct row {
  const char* op;
  // Absent: the description's type for Math.
  const char* type;
  const char* name;
  // Absent: the operator text itself.
  const char* value;
};

// Built once; each op appears once, so at most one row matches. For example, "square" gives the
// Math description type with "func" set to "u^2", while "exp" gives "func" set to "exp" itself.
const std::vector<row>& table() {
  static const std::vector<row> rows{
      {"10^u", nullptr, "func", nullptr},
      {"conj", nullptr, "func", nullptr},
      {"exp", nullptr, "func", nullptr},
      {"log", nullptr, "func", nullptr},
      {"log10", nullptr, "func", nullptr},
      {"sqrt", nullptr, "func", nullptr},
      {"magnitude^2", nullptr, "func", "|u|^2"},
      {"reciprocal", nullptr, "func", "1/u"},
      {"square", nullptr, "func", "u^2"},
      {"hermitian", "system/MatrixOperations/Transpose", "rule", "Hermitian(Transpose-Conjugate)"},
      {"transpose", "system/MatrixOperations/Transpose", "rule", "Transpose"},
      {"hypot", "system/MathOperations/Hypot", "none", "none"},
      {"pow", "system/MathOperations/Pow", "none", "none"},
      // The two Modulo rows cross on purpose: the kbr names are the other way round.
      {"mod", "system/MathOperations/Modulo", "op", "Remainder"},
      {"rem", "system/MathOperations/Modulo", "op", "Modulo"},
  };
  return rows;
}

// Exactly the operators of the Hypot, Pow and Modulo rows; genr gives these a second input port in
// the sampled shape.
bool two_inputs(const std::string& op) { return op == "hypot" || op == "mod" || op == "pow" || op == "rem"; }

}  // namespace

// Scans the table; a row without a type borrows math_type, so entry must have run first, and a row
// without a value uses op itself. An operator found in no row is reported through
// Say::fatal_error.
block_type_params get_block_type_params(const std::string& op) {
  for (const row& r : table()) {
    if (op != r.op) continue;
    if (!r.type && !math_type())
      throw Failure("Genr_scicos_pro_math.get_block_type_params: the module is not registered");
    return {r.type ? I::Sbt{r.type} : *math_type(), r.name, r.value ? r.value : op};
  }
  Say::fatal_error(Format::sprintf("Math operator %s is not supported", op));
}

// The hypot and pow rows carry "none" for both and so get only externalActivation. Example: "rem"
// gives "op" set to the string "Modulo", then externalActivation.
M::parameter_specs scicos_block_parameters(const block_type_params& row, const I::code_value& activation) {
  M::parameter_specs params;
  if (!(row.name == "none" && row.value == "none"))
    params.push_back(M::Parameter_spec{Ident::Ident{row.name},
                                       M::Scicos_value{Genr_utilities_common::code_out_string(row.value)}});
  params.push_back(M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}});
  return params;
}

M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const block_type_params& row,
                                                const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  // The row's type is passed straight to the generator, so one registered key can produce any of
  // the five target blocks.
  return Genr_utilities_scicos_pro::get().genr_instructions_for_scicos_block_type(
      row.type, scicos_block_parameters(row, activation), {}, b, info);
}

// math_type is filled before genr is registered, so no translation can reach a "func" row while
// math_type is still empty.
void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  math_type() = tk.variant().scicos_block_type_for(key());
  tk.add_initializer(key(), genr);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string op = tk.get_argument_value_string(info, operator_id());
  const block_type_params row = get_block_type_params(op);
  const U::block_instructions body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return scicos_basic_block_instructions(b, row, activation, info);
  };
  // An inherited sample time needs no clock: the block stands alone.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return U::single_block(h, body);
  const I::code_value frequ = Genr_utilities_common::code_out_expression(sample_time);
  // One-input operators use the shared sampled shape, whose creation order is In, Out, Clock,
  // Block.
  if (!two_inputs(op)) {
    U::sampled_shape shape;
    shape.name = "math";
    shape.body = body;
    shape.creation = {U::piece::In, U::piece::Out, U::piece::Clock, U::piece::Block};
    return U::sampled_super_block(h, shape, frequ);
  }
  // Made in this order, which fixes their tags; listed with the second input after the first.
  M::instructions in = tk.in_port("in", tk.mdl_port_1, U::at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, U::at(2, 0));
  M::instructions clock = tk.sample_clock("sample_clock", frequ, U::at(1, 1));
  M::instructions in2 = tk.in_port("in2", tk.mdl_port_2, U::at(0, 1));
  // The {2, 1} pair matches the two inputs and one output wired below; the body is built on blk0
  // with code_one as its activation.
  M::instructions math = tk.add_block_body_in_scsm0("math", body(tk.blk0, tk.code_one), {2, 1}, U::at(1, 0));
  // in and in2 feed math's ports 1 and 2, and math's output goes to out; the clock's event output
  // activates math.
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "math", tk.mdl_port_1, {}),
                        tk.add_directed_link("in2", tk.mdl_port_1, "math", tk.mdl_port_2, {}),
                        tk.add_directed_link("math", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "math", tk.mdl_port_1, {})};
  // The listing order differs from the creation order: in, in2, out, math, clock, then links.
  return tk.super_block_in(h, {std::move(in), std::move(in2), std::move(out), std::move(math), std::move(clock),
                               std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_math
