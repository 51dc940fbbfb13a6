// Genr_scicos_pro_min_max: the MinMax block as "system/MathOperations/MaxMin".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_min_max.hpp"

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_min_max {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;

// The key of the MinMax block type, built once. It is used for registration and for the generator
// lookup.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::MinMax);
  return k;
}

const Ident::ident& inputs_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Inputs");
  return id;
}

const Ident::ident& function_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Function");
  return id;
}

}  // namespace

// Matches only the exact lowercase texts. For example, "max" gives "Max", but "Max" or "MAX" warns
// and gives nothing.
std::optional<std::string> get_mm_option(const std::string& function) {
  if (function == "max") return "Max";
  if (function == "min") return "Min";
  Configuration::warning(Format::sprintf("MinMax block with Function %s not yet supported", function));
  return std::nullopt;
}

// The parameters come in the order "mm", "nin", "zc", "externalActivation". The count n becomes an
// integer literal.
M::parameter_specs scicos_block_parameters(const std::string& mode, std::int64_t n, const I::code_value& zero_crossing,
                                           const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"mm"}, M::Scicos_value{C::code_out_string(mode)}},
          M::Parameter_spec{Ident::Ident{"nin"}, M::Scicos_value{C::code_out_int(n)}},
          M::Parameter_spec{Ident::Ident{"zc"}, M::Scicos_value{zero_crossing}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& mode, std::int64_t n,
                                                const I::code_value& zero_crossing, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(
      scicos_block_parameters(mode, n, zero_crossing, activation), {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// The sample time, the zero-crossing value and Inputs are all read before Function is checked. An
// unsupported function then hands the whole block to the placeholder translator.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  const std::int64_t n = tk.get_argument_value_int(info, inputs_id());
  const std::string function = tk.get_argument_value_string(info, function_id());
  const std::optional<std::string> mode = get_mm_option(function);
  if (!mode) return Genr_scicos_pro_not_yet_translated::genr(h, info);
  // The natural form of n, used for the super block's input ports and for the input count check.
  // The integer n itself goes to "nin".
  const C::natural count = Unatural::of_int(n);
  // Captures the locals by reference, so the lambda may only run during this call, which is where
  // single_block and column_super_block receive it.
  const U::block_instructions body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return scicos_basic_block_instructions(b, *mode, n, zero_crossing, activation, info);
  };
  // With an inherited sample time the block stands alone in h, and no clock or ports are wrapped
  // around it. The input count check runs only on the clocked path.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return U::single_block(h, body);
  U::check_input_count(info, count);
  U::column_shape shape;
  shape.name = "max_min";
  shape.body = body;
  shape.inputs = count;
  using enum U::column_piece;
  // Creation and listing orders are set separately. The clock is created first, but the inputs are
  // listed first.
  shape.creation = {Clock, Out, Block, Inputs};
  shape.listing = {Inputs, Clock, Out, Block};
  shape.links = {U::column_link::Inputs, U::column_link::Out, U::column_link::Event};
  // The sample time text becomes the expression given to the column super block for its clock.
  return U::column_super_block(h, shape, C::code_out_expression(sample_time));
}

}  // namespace quillon::Genr_scicos_pro_min_max
