// Genr_scicos_data_type_conversion: the data-type conversion translator. The rounding mode has no
// counterpart and is not read.
#include "mdl/genr_block/scicos/genr_scicos_data_type_conversion.hpp"

#include <string>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_data_type_conversion {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::DataTypeConversion);
  return k;
}

// Made and listed in this order.
const P::sampled_layout& layout() {
  using enum P::sampled_part;
  static const P::sampled_layout l{
      "in", "out_port", "convert", {in, samphold, clock, block, out}, {in, samphold, clock, block, out}};
  return l;
}

}  // namespace

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return P::basic_block(key(), params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = C::get_sample_time(info);
  const I::code_value ot = tk.get_simulink_out_data_type_value(info);
  if (Genr_utilities_common::inherited_sample_time(sample_time)) {
    // The saturation is read while the parameters are evaluated.
    const M::parameter_specs params{M::Parameter_spec{Ident::Ident{"it"}, M::Scicos_value{tk.code_inherit_data_type()}},
                                    M::Parameter_spec{Ident::Ident{"ot"}, M::Scicos_value{ot}},
                                    M::Parameter_spec{Ident::Ident{"np"}, M::Block_saturation{}}};
    return Concat_list::list(scicos_basic_block_instructions(params, h, info));
  }
  // The saturation is read when the converter is placed, after the blocks made before it.
  return P::sampled_super_block(h, sample_time, ot, layout(), [&](const C::grid_position& where) {
    return tk.convert_in_scsm0("convert", ot, info)(where);
  });
}

void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_data_type_conversion
