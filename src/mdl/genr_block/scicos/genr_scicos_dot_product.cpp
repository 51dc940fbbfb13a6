// Genr_scicos_dot_product: the translator of the Simulink Dot Product block.
#include "mdl/genr_block/scicos/genr_scicos_dot_product.hpp"

#include <utility>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_dot_product {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;
using T = C::simulink_out_data_type;

// The built-in Dot Product block type.
Make_genr_utilities::registry_key key() {
  return Genr_utils::simulink_block_type(Mdl_block_types::block_type::DotProduct);
}
// The library-reference form of the same block; entry registers it with the same genr.
Make_genr_utilities::registry_key library_key() {
  return Genr_utils::simulink_block_reference_type("Dot Product", "simulink/Math\nOperations/Dot Product");
}

// The code of the matrix blocks' data type; each call coerces, and warns, anew.
I::code_value product_type_code(T t) {
  // Every call goes through get_dtype, so genr, which calls this twice, warns twice for one
  // unsupported type.
  const T product = get_dtype(t);
  return Genr_utilities_scicos::get().variant().code_out_simulink_out_data_type(product);
}

}  // namespace

T get_dtype(T t) {
  // Any type other than single, double or inherit falls through to the warning and becomes double.
  if (t == T::Out_single || t == T::Out_double || t == T::Out_inherit) return t;
  Configuration::warning(Format::sprintf("Dot Product Simulink block translation: double is used in place of Simulink type %s",
                                         C::string_of_simulink_out_data_type(t)));
  return T::Out_double;
}

Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info,
                                                                  const Make_genr_utilities::parameter_specs& params) {
  return P::basic_block(key(), params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  // Both values are read before any block is made and are used by both branches below.
  const std::string sample_time = tk.get_sample_time(info);
  const T out_type = tk.get_simulink_out_data_type(info);

  // Made in this order, which fixes their tags.
  C::instructions in1 = tk.in_port("in1", C::mdl_port_1, P::at(0, 1));
  C::instructions in2 = tk.in_port("in2", C::mdl_port_2, P::at(0, 0));
  C::instructions out = tk.out_port("out", C::mdl_port_1, P::at(4, 0));
  // Computed after the ports and before the transpose type, so any coercion warnings come in that
  // order.
  const I::code_value mul_type = product_type_code(out_type);
  const auto mul_params =
      P::constants({{"dtype", mul_type}, {"rule", C::code_out_int(1)}, {"np", C::code_out_int(2)}});
  C::instructions mat_mul =
      tk.add_block_body_in_scsm0("mat_mul", scicos_basic_block_instructions(tk.blk0, info, mul_params), {2, 1}, P::at(3, 0));
  const I::code_value transpose_type = product_type_code(out_type);
  const auto transpose_params = P::constants({{"type", transpose_type}, {"rule", C::code_out_int(1)}});
  // The block is named "tranpose" here and in every link below; a rename has to change all of them
  // together.
  C::instructions transpose = tk.add_block_body_in_scsm0("tranpose", P::typed_block("MATTRAN", transpose_params, info),
                                                         {1, 1}, P::at(2, 1));

  // An inherited sample time needs no sampling: the inputs go straight into the transpose and the
  // multiplier.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) {
    // in1 passes through the transpose into port 1 of mat_mul and in2 goes straight to port 2, so
    // the output is in1' times in2.
    C::instructions links{C::add_directed_link("in1", C::mdl_port_1, "tranpose", C::mdl_port_1, {}),
                          C::add_directed_link("in2", C::mdl_port_1, "mat_mul", C::mdl_port_2, {}),
                          C::add_directed_link("tranpose", C::mdl_port_1, "mat_mul", C::mdl_port_1, {}),
                          C::add_directed_link("mat_mul", C::mdl_port_1, "out", C::mdl_port_1, {})};
    return tk.super_block_in(h, {std::move(in1), std::move(in2), std::move(transpose), std::move(mat_mul),
                                 std::move(out), std::move(links)});
  }
  // The sample-and-holds keep the block's own output type.
  const I::code_value hold_type = tk.variant().code_out_simulink_out_data_type(out_type);
  // One clock output is split so both holds sample on the same event, keeping the two inputs
  // aligned.
  C::instructions split = tk.split_event("split_event", P::at(1, 2));
  C::instructions hold1 = tk.samphold_in_scsm0("samphold1", hold_type, C::code_zero, P::at(1, 0));
  C::instructions hold2 = tk.samphold_in_scsm0("samphold2", hold_type, C::code_zero, P::at(1, 1));
  C::instructions clock = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), P::at(1, 3));
  // Same data path as the inherited case, with each input passing through its own hold first.
  C::instructions links{C::add_directed_link("in1", C::mdl_port_1, "samphold1", C::mdl_port_1, {}),
                        C::add_directed_link("in2", C::mdl_port_1, "samphold2", C::mdl_port_1, {}),
                        C::add_directed_link("samphold1", C::mdl_port_1, "tranpose", C::mdl_port_1, {}),
                        C::add_directed_link("tranpose", C::mdl_port_1, "mat_mul", C::mdl_port_1, {}),
                        C::add_directed_link("samphold2", C::mdl_port_1, "mat_mul", C::mdl_port_2, {}),
                        C::add_directed_link("mat_mul", C::mdl_port_1, "out", C::mdl_port_1, {}),
                        C::add_event_link("sample_clock", C::mdl_port_1, "split_event", C::mdl_port_1, {}),
                        C::add_event_link("split_event", C::mdl_port_1, "samphold1", C::mdl_port_1, {}),
                        C::add_event_link("split_event", C::mdl_port_2, "samphold2", C::mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(in1), std::move(in2), std::move(split), std::move(hold1), std::move(hold2),
                               std::move(mat_mul), std::move(transpose), std::move(clock), std::move(out),
                               std::move(links)});
}

// One translator serves both the built-in block and its library reference.
void entry() {
  const auto& tk = Genr_utilities_scicos::get();
  tk.add_initializer(key(), genr);
  tk.add_initializer(library_key(), genr);
}

}  // namespace quillon::Genr_scicos_dot_product
