// Genr_scicos_discrete_transfer_fcn: the discrete transfer function translators.
#include "mdl/genr_block/scicos/genr_scicos_discrete_transfer_fcn.hpp"

#include <utility>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_discrete_transfer_fcn {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// Read by genr and entry: two registry keys and the Simulink argument names of the coefficients.
struct module_values {
  M::registry_key transfer_fcn_key;
  // Both block types share this key's target block.
  M::registry_key filter_key;
  Ident::ident numerator;
  Ident::ident denominator;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::DiscreteTransferFcn),
                               Genr_utils::simulink_block_type(Mdl_block_types::block_type::DiscreteFilter),
                               Ast_types::ident_from_string("Numerator"),
                               Ast_types::ident_from_string("Denominator")};
  return v;
}

}  // namespace

// Simulink lists coefficients highest power first, while Scilab's poly with 'coeff' takes them
// lowest first, hence fliplr; "[1 2 3]" becomes poly (fliplr ([1 2 3]), 'z', 'coeff'), that is z^2
// + 2z + 3. The text is spliced in without any check.
std::string get_component(const std::string& coefficients) {
  return Format::sprintf("poly (fliplr (%s), 'z', 'coeff')", coefficients);
}

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  // Always the filter key, so DiscreteTransferFcn and DiscreteFilter produce the same target
  // block.
  return P::basic_block(values().filter_key, params, b, info);
}

I::code clocked_or_bare(const I::host_block_ident& h, const std::string& sample_time, const std::string& name,
                        const block_body& body) {
  const auto& tk = Genr_utilities_scicos::get();
  // An inherited sample time gets no ports, clock or super block: body is called on h itself.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return Concat_list::list(body(h));
  // Made in this order, which fixes their tags.
  C::instructions in = tk.in_port("in", C::mdl_port_1, P::at(0, 0));
  C::instructions out = tk.out_port("out", C::mdl_port_1, P::at(2, 0));
  // Here body is called on tk.blk0, the variable of the block inside the super block. The links
  // below find this block only through `name`.
  C::instructions block = tk.add_block_body_in_scsm0(name, body(tk.blk0), {1, 1}, P::at(1, 0));
  C::instructions clock = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), P::at(1, 1));
  // The block is named by `name` in all three links, so the string passed to
  // add_block_body_in_scsm0 and to these calls must stay identical.
  C::instructions links{C::add_directed_link("in", C::mdl_port_1, name, C::mdl_port_1, {}),
                        C::add_directed_link(name, C::mdl_port_1, "out", C::mdl_port_1, {}),
                        C::add_event_link("sample_clock", C::mdl_port_1, name, C::mdl_port_1, {})};
  // Listed in another order than made.
  return tk.super_block_in(h, {std::move(in), std::move(block), std::move(clock), std::move(out), std::move(links)});
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const std::string sample_time = C::get_sample_time(info);
  // Numerator and Denominator are read as raw text and turned into polynomials by get_component.
  const std::string numerator = C::get_argument_value_string(info, values().numerator);
  const std::string denominator = C::get_argument_value_string(info, values().denominator);
  // Scicos names the two polynomials "num" and "den".
  const M::parameter_specs params = P::constants({{"num", C::code_out_expression(get_component(numerator))},
                                                  {"den", C::code_out_expression(get_component(denominator))}});
  return clocked_or_bare(h, sample_time, "dlr",
                         [&](const I::host_block_ident& b) { return scicos_basic_block_instructions(params, b, info); });
}

// Both Simulink block types go to the same genr, which always builds the block under the filter
// key.
void entry() {
  const auto& tk = Genr_utilities_scicos::get();
  tk.add_initializer(values().transfer_fcn_key, genr);
  tk.add_initializer(values().filter_key, genr);
}

}  // namespace quillon::Genr_scicos_discrete_transfer_fcn
