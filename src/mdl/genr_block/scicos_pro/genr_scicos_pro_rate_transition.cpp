// Genr_scicos_pro_rate_transition: the RateTransition block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_rate_transition.hpp"

#include <string>
#include <utility>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_rate_transition {

namespace {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

// The registry key for the Simulink RateTransition block type. It is built on the first call and
// then reused. entry registers under this key, and the multiple-of-input branch of genr looks up
// instructions with it.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::RateTransition);
  return k;
}
// X0 is read only in the multiple-of-input branch, where it becomes the initial value passed to
// the dollar parameters.
const Ident::ident& x0_id() {
  static const Ident::ident id = Ast_types::ident_from_string("X0");
  return id;
}
// OutPortSampleTimeMultiple is not read here. Its name is handed to the resampling clock as the
// Simulink expression for its "up" parameter.
const Ident::ident& multiple_id() {
  static const Ident::ident id = Ast_types::ident_from_string("OutPortSampleTimeMultiple");
  return id;
}
// OutPortSampleTime is read on every call, even when the option makes it unused. It decides the
// "Specify" case and sets the period of the sample clock.
const Ident::ident& out_sample_time_id() {
  static const Ident::ident id = Ast_types::ident_from_string("OutPortSampleTime");
  return id;
}
// The option argument may be missing from the block. genr then treats the block as "Specify".
const Ident::ident& option_id() {
  static const Ident::ident id = Ast_types::ident_from_string("OutPortSampleTimeOpt");
  return id;
}

}  // namespace

// Registers genr with the scicos_pro toolkit under this block's key, so the translation of
// RateTransition blocks is routed here.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// The option is tested in a fixed order. "Inherit", or "Specify" with an OutPortSampleTime that
// inherited_sample_time accepts, gives a plain wire. Any other "Specify" gets a clocked
// sample-and-hold. "Multiple of input port sample time" gets a resampled delay, and every other
// text is a warning plus the placeholder.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string option =
      tk.exists_argument(info, option_id()) ? tk.get_argument_value_string(info, option_id()) : "Specify";
  const std::string out_sample_time = tk.get_argument_value_string(info, out_sample_time_id());
  // "in" and "out" are built before any branch so that every super block shares them. On an
  // unknown option they are built and then discarded.
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(3, 0));
  // The pass-through case has no clock and no inner block. The only content is a single data link
  // from "in" to "out".
  if (option == "Inherit" || (option == "Specify" && Genr_utilities_common::inherited_sample_time(out_sample_time)))
    return tk.super_block_in(h, {std::move(in), std::move(out),
                                 {tk.add_directed_link("in", tk.mdl_port_1, "out", tk.mdl_port_1, {})}});
  // The input is split in two. Copy 1 feeds the dollar block. Copy 2 goes to extract_activation,
  // whose event drives the resampling clock, which in turn fires dollar. The output therefore
  // changes only on resampled activations of the input.
  if (option == "Multiple of input port sample time") {
    M::instructions split = tk.split("split", at(1, 0));
    const I::code_value initial = tk.get_argument_value_expression(info, x0_id());
    // Fired by the resampling clock, like every clock-driven block.
    M::instructions dollar = tk.add_block_body_in_scsm0(
        "dollar",
        tk.genr_instructions_for(key())(Genr_utilities_pro::dollar_parameters(initial, tk.code_one), {}, tk.blk0, info),
        {1, 1}, at(2, 0));
    // The resampling clock gets "up" from OutPortSampleTimeMultiple and a fixed "down" of one.
    M::instructions resample = tk.add_block_body_in_scsm0(
        "resample",
        tk.genr_instructions_for_scicos_block_type(
            I::Sbt{"system/ActivationOperations/ReSampleClock"},
            {M::Parameter_spec{Ident::Ident{"up"}, M::Simulink_arg_expression{multiple_id()}},
             M::Parameter_spec{Ident::Ident{"down"}, M::Scicos_value{tk.code_one}}},
            {}, tk.blk0, info),
        {1, 0}, at(2, 1));
    M::instructions extract = Genr_utilities_pro::extract_activation("extract_activation", at(2, 2), info);
    // Data path: in → split → dollar → out. Event path: split port 2 → extract_activation →
    // resample → dollar.
    M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                          tk.add_directed_link("split", tk.mdl_port_1, "dollar", tk.mdl_port_1, {}),
                          tk.add_directed_link("split", tk.mdl_port_2, "extract_activation", tk.mdl_port_1, {}),
                          tk.add_directed_link("dollar", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                          tk.add_event_link("extract_activation", tk.mdl_port_1, "resample", tk.mdl_port_1, {}),
                          tk.add_event_link("resample", tk.mdl_port_1, "dollar", tk.mdl_port_1, {})};
    return tk.super_block_in(h, {std::move(in), std::move(extract), std::move(dollar), std::move(split),
                                 std::move(resample), std::move(out), std::move(links)});
  }
  // Reached only when the sample time is not inherited. The sample-and-hold takes the input's data
  // type and latches it on each tick of a clock whose period is OutPortSampleTime.
  if (option == "Specify") {
    M::instructions clock = tk.sample_clock("sample_clock", tk.code_out_expression(out_sample_time), at(1, 1));
    M::instructions samphold = tk.samphold_in_scsm0("samphold", tk.code_inherit_data_type(), tk.code_one, at(1, 0));
    M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "samphold", tk.mdl_port_1, {}),
                          tk.add_directed_link("samphold", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                          tk.add_event_link("sample_clock", tk.mdl_port_1, "samphold", tk.mdl_port_1, {})};
    return tk.super_block_in(h, {std::move(in), std::move(clock), std::move(samphold), std::move(out),
                                 std::move(links)});
  }
  // The warning quotes the option text. For example, an option of "Foo" is named in the message
  // before the placeholder generator translates the block.
  Configuration::warning(
      Format::sprintf("RateTransition Simulink block translation: unknown configuration '%s'", option));
  return Genr_scicos_pro_not_yet_translated::genr(h, info);
}

}  // namespace quillon::Genr_scicos_pro_rate_transition
