// Genr_scicos_pro_integer_delay: the Integer Delay block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_integer_delay.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_integer_delay {

namespace {

// The Integer Delay library reference type, built on the first call. genr is registered under this
// key, and it is also the block used for the shift register.
const M::registry_key& key() {
  static const M::registry_key k =
      Genr_utils::simulink_block_reference_type("Integer Delay", "simulink/Discrete/Integer Delay");
  return k;
}
// The UnitDelay type, used only when the delays text is exactly "1".
const M::registry_key& unit_delay_key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::UnitDelay);
  return k;
}
const Ident::ident& num_delays_id() {
  static const Ident::ident id = Ast_types::ident_from_string("NumDelays");
  return id;
}
const Ident::ident& vinit_id() {
  static const Ident::ident id = Ast_types::ident_from_string("vinit");
  return id;
}

// Wraps a ready code value as a Scicos_value parameter with the given name.
M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

}  // namespace

// For example, delays "3" and initial "0" give the Integer Delay key with K=3 and z0=0. Delays "1"
// give UnitDelay with init_cond=0 and no K at all. Either way the type is inherited and
// externalActivation is the value from the caller.
std::pair<M::registry_key, M::parameter_specs> block_type_and_parameters(const std::string& delays,
                                                                        const std::string& initial,
                                                                        const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Compared as text: "1.0" or " 1" is a shift register.
  if (delays == "1")
    return {unit_delay_key(),
            {value("init_cond", tk.code_out_expression(initial)), value("typ", tk.code_inherit_data_type()),
             value("externalActivation", activation)}};
  return {key(),
          {value("K", tk.code_out_expression(delays)), value("z0", tk.code_out_expression(initial)),
           value("type", tk.code_inherit_data_type()), value("externalActivation", activation)}};
}

// Runs the generator registered under `k`, with `params` and an empty second list, for block `b`.
M::instructions scicos_basic_block_instructions(const M::registry_key& k, const M::parameter_specs& params,
                                                const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(k)(params, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// All three arguments are read up front as text and handed to the body unparsed. The body captures
// them and `info` by reference, so single_or_sampled must use it before genr returns. The shape's
// name is "dollar".
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string initial = tk.get_argument_value_string(info, vinit_id());
  const std::string delays = tk.get_argument_value_string(info, num_delays_id());
  Genr_utilities_pro::sampled_shape shape;
  shape.name = "dollar";
  shape.body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    const auto chosen = block_type_and_parameters(delays, initial, activation);
    return scicos_basic_block_instructions(chosen.first, chosen.second, b, info);
  };
  // single_or_sampled decides from the sample time whether the body stands alone or goes in a
  // clocked super block. It supplies the activation value that the body forwards as
  // externalActivation.
  return Genr_utilities_pro::single_or_sampled(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_integer_delay
