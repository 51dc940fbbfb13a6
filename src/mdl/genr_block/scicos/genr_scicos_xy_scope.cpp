// Genr_scicos_xy_scope: the translator of the XY Graph library block.
#include "mdl/genr_block/scicos/genr_scicos_xy_scope.hpp"

#include <string>
#include <utility>

#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_xy_scope {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;

// These four argument names are read as raw strings and handed on unchanged as Scicos expressions,
// so any expression the model holds, e.g. "-2*pi", reaches the scope as written.
const Ident::ident x_min = Ast_types::ident_from_string("xmin");
const Ident::ident x_max = Ast_types::ident_from_string("xmax");
const Ident::ident y_min = Ast_types::ident_from_string("ymin");
const Ident::ident y_max = Ast_types::ident_from_string("ymax");
// The XY Graph's sample-time argument, which becomes the period of the sample clock.
const Ident::ident st = Ast_types::ident_from_string("st");

M::registry_key key() { return Genr_utils::simulink_block_reference_type("XY scope.", "simulink/Sinks/XY Graph"); }

// Wraps a ready-made Scicos value as a named parameter spec; the value is moved in, and the name
// is copied into an Ident.
M::parameter_spec fixed(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

}  // namespace

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const std::string xmin = C::get_argument_value_string(info, x_min);
  const std::string xmax = C::get_argument_value_string(info, x_max);
  const std::string ymin = C::get_argument_value_string(info, y_min);
  const std::string ymax = C::get_argument_value_string(info, y_max);
  // Left non-const because an inherited period is replaced below.
  std::string period = C::get_argument_value_string(info, st);
  if (Genr_utilities_common::inherited_sample_time(period)) {
    Configuration::warning("XY Graph Simulink block translation: inherited sample time not supported; using 0.01");
    period = "0.01";
  }

  const auto& toolkit = Genr_utilities_scicos::get();
  // Only xmin, xmax, ymin and ymax come from the Simulink block; every other entry is a constant,
  // so each translated XY Graph shares the same curve count, window settings and N.
  const M::parameter_specs params{fixed("nbr_curves", C::code_out_int(1)),
                                  fixed("clrs", C::code_out_int(5)),
                                  fixed("siz", C::code_out_int(1)),
                                  fixed("win", C::code_out_int(-1)),
                                  fixed("wpos", C::code_out_expression("[ ]")),
                                  fixed("wdim", C::code_out_expression("[400, 600]")),
                                  fixed("xmin", C::code_out_expression(xmin)),
                                  fixed("xmax", C::code_out_expression(xmax)),
                                  fixed("ymin", C::code_out_expression(ymin)),
                                  fixed("ymax", C::code_out_expression(ymax)),
                                  fixed("N", C::code_out_int(2))};
  // Each block draws its tag when it is made: one statement each, in the listed order.
  C::instructions in1 = toolkit.in_port("in1", C::mdl_port_1, {Unatural::of_int(0), Unatural::of_int(1)});
  // in2 takes mdl_port_2 where in1 takes mdl_port_1; both port blocks then feed the scope from
  // their own output port 1, and the scope input they reach is chosen by the links below.
  C::instructions in2 = toolkit.in_port("in2", C::mdl_port_2, {Unatural::of_int(0), Unatural::of_int(0)});
  // The scope's parameters go through the toolkit translation registered under key() and are built
  // against blk0; "cscopxy" is the name the three links use to reach it.
  C::instructions scope = C::add_block_body_in_scsm0(
      "cscopxy", toolkit.genr_instructions_for(key())(params, {}, C::blk0, info), {2, 0},
      {Unatural::of_int(1), Unatural::of_int(0)});
  // The clock's period is either the st value as written or the fallback "0.01" set above.
  C::instructions clock = toolkit.sample_clock("sample_clock", C::code_out_expression(period),
                                               {Unatural::of_int(1), Unatural::of_int(1)});
  // in1 feeds scope input 1 and in2 scope input 2; the clock's event output is the scope's only
  // activation, so without this event link the scope would receive no events.
  C::instructions links{C::add_directed_link("in1", C::mdl_port_1, "cscopxy", C::mdl_port_1, {}),
                        C::add_directed_link("in2", C::mdl_port_1, "cscopxy", C::mdl_port_2, {}),
                        C::add_event_link("sample_clock", C::mdl_port_1, "cscopxy", C::mdl_port_1, {})};
  // All four blocks and the links become one super block carrying the host ident h.
  return toolkit.super_block_in(h, {std::move(in1), std::move(in2), std::move(scope), std::move(clock),
                                    std::move(links)});
}

// Registers genr under the XY Graph library key.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_xy_scope
