// Genr_scicos_pro_switch: the Switch block as "system/Routing/ConditionalSelect".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_switch.hpp"

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_switch {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;

// The Switch key is computed once and used both to register genr and to build the
// ConditionalSelect block.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Switch);
  return k;
}

// Identifiers built once on first use, then reused.
const Ident::ident& criteria_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Criteria");
  return id;
}

const Ident::ident& threshold_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Threshold");
  return id;
}

// Compares u2 with zero: needs no threshold.
const char* const not_zero = "u2 ~= 0";

}  // namespace

// Maps only three exact criterion texts. "u2 ~= 0" gives "u2~=a". Any other text, for example "u2
// < Threshold", warns and falls back to "u2>=a".
std::string get_op(const std::string& criteria) {
  if (criteria == "u2 >= Threshold") return "u2>=a";
  if (criteria == "u2 > Threshold") return "u2>a";
  if (criteria == not_zero) return "u2~=a";
  C::warning(Format::sprintf("Unsupported criterion in Switch block: using ``%s'' instead of ``%s''.",
                             "u2 >= Threshold", criteria));
  return "u2>=a";
}

// The data type of u2 is inherited. The rule and the threshold come from genr, and the activation
// from whichever shape calls the body.
M::parameter_specs scicos_block_parameters(const std::string& rule, const I::code_value& threshold,
                                           const I::code_value& zero_crossing, const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"u2typ"}, M::Scicos_value{tk.code_inherit_data_type()}},
          M::Parameter_spec{Ident::Ident{"rule"}, M::Scicos_value{C::code_out_string(rule)}},
          M::Parameter_spec{Ident::Ident{"thra"}, M::Scicos_value{threshold}},
          M::Parameter_spec{Ident::Ident{"nzz"}, M::Scicos_value{zero_crossing}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Reads the sample time, the zero-crossing value and the criterion, then maps the criterion. An
// unsupported criterion warns here, before any block is built.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  const std::string criteria = tk.get_argument_value_string(info, criteria_id());
  const std::string rule = get_op(criteria);
  // For "u2 ~= 0" the threshold is the float 0., so the rule "u2~=a" compares u2 with zero and
  // Threshold is never read. Every other criterion, the unsupported ones included, reads Threshold
  // as an expression.
  const I::code_value threshold =
      criteria == not_zero ? I::code_value{Mdl_basics_deep_ast::Deep_float{"0."}}
                           : C::code_out_expression(tk.get_argument_value_string(info, threshold_id()));
  // Captures the locals by reference, so it stays valid only while genr is running.
  const U::block_instructions body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return tk.genr_instructions_for(key())(scicos_block_parameters(rule, threshold, zero_crossing, activation), {}, b,
                                           info);
  };
  // An inherited sample time gives the bare block. Any other sample time gives a column super
  // block clocked at that time.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return U::single_block(h, body);
  U::column_shape shape;
  shape.name = "sw";
  shape.body = body;
  // The three input ports are the Switch's u1, u2 and u3.
  shape.inputs = Unatural::three;
  using enum U::column_piece;
  shape.creation = {Inputs, Clock, Block, Out};
  shape.listing = {Inputs, Clock, Block, Out};
  shape.links = {U::column_link::Inputs, U::column_link::Out, U::column_link::Event};
  // Input links are made in ascending port order.
  shape.input_links_descending = false;
  return U::column_super_block(h, shape, C::code_out_expression(sample_time));
}

}  // namespace quillon::Genr_scicos_pro_switch
