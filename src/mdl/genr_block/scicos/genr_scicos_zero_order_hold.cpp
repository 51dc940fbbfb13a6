// Genr_scicos_zero_order_hold: the translator of the Simulink ZeroOrderHold block.
#include "mdl/genr_block/scicos/genr_scicos_zero_order_hold.hpp"

#include <string>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_zero_order_hold {

namespace {
namespace I = Instructions;
namespace C = Genr_utilities_common;
}  // namespace

// Both branches place in, out and samphold identically; they differ only in what activates the
// sample-and-hold.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const std::string sample_time = C::get_sample_time(info);
  const auto& toolkit = Genr_utilities_scicos::get();
  const C::natural zero = Unatural::of_int(0);
  const C::natural one = Unatural::of_int(1);
  // Shared coordinates and sizes for the blocks below, so both branches place samphold the same
  // way.
  const C::natural two = Unatural::of_int(2);
  // Each block draws its tag when it is made: one statement each, in the listed order.
  C::instructions in = toolkit.in_port("in", C::mdl_port_1, {zero, zero});
  C::instructions out = toolkit.out_port("out", C::mdl_port_1, {Unatural::of_int(3), zero});
  // samphold is built once, before the branch, so it takes the same tag whichever source of
  // activation follows.
  C::instructions samphold = toolkit.samphold_in_scsm0("samphold", C::code_out_int(-1), C::code_one, {two, zero});
  // An explicit sample time gets a sample clock as event source and needs neither a split nor an
  // activation extractor.
  if (!Genr_utilities_common::inherited_sample_time(sample_time)) {
    C::instructions clock = toolkit.sample_clock("sample_clock", C::code_out_expression(sample_time), {two, one});
    // Data runs in to samphold to out, and the clock's event port 1 is samphold's only activation.
    C::instructions links{C::add_directed_link("in", C::mdl_port_1, "samphold", C::mdl_port_1, {}),
                          C::add_directed_link("samphold", C::mdl_port_1, "out", C::mdl_port_1, {}),
                          C::add_event_link("sample_clock", C::mdl_port_1, "samphold", C::mdl_port_1, {})};
    return toolkit.super_block_in(h, {std::move(in), std::move(out), std::move(samphold), std::move(clock),
                                      std::move(links)});
  }
  // The activation comes from the input itself; the extractor takes its tag before the split.
  C::instructions extract = C::add_block_body_in_scsm0(
      "extract_activation", {I::Instantiate_block{C::blk0, I::Sbt{"Extract_Activation"}}}, {1, 0}, {two, one});
  // The split duplicates the input: its port 1 carries the data to samphold, and its port 2
  // carries the same signal to the extractor, which turns it into samphold's activation.
  C::instructions split = toolkit.split("split", {one, zero});
  C::instructions links{C::add_directed_link("in", C::mdl_port_1, "split", C::mdl_port_1, {}),
                        C::add_directed_link("split", C::mdl_port_1, "samphold", C::mdl_port_1, {}),
                        C::add_directed_link("split", C::mdl_port_2, "extract_activation", C::mdl_port_1, {}),
                        C::add_directed_link("samphold", C::mdl_port_1, "out", C::mdl_port_1, {}),
                        C::add_event_link("extract_activation", C::mdl_port_1, "samphold", C::mdl_port_1, {})};
  // The list order differs from the order of creation, extract having been made before split;
  // since tags are drawn at creation, this order does not change them.
  return toolkit.super_block_in(h, {std::move(in), std::move(out), std::move(samphold), std::move(split),
                                    std::move(extract), std::move(links)});
}

// The key is built inline here rather than through a helper, since nothing else in this file needs
// it.
void entry() {
  Genr_utilities_scicos::get().add_initializer(
      Genr_utils::simulink_block_type(Mdl_block_types::block_type::ZeroOrderHold), genr);
}

}  // namespace quillon::Genr_scicos_zero_order_hold
