// Genr_scicos_complex_to_coordinates: the conversions from complex signals.
#include "mdl/genr_block/scicos/genr_scicos_complex_to_coordinates.hpp"

#include <utility>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_complex_to_coordinates {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
namespace MG = Make_genr_utilities;
namespace P = Genr_scicos_parameters;
using Mdl_block_types::block_type;

// Each row covers one block type. It holds the key, the "decomptyp" value for the basic block, and
// the three "Output" texts that genr matches against.
struct conversion {
  MG::registry_key key;
  I::code_value decomptyp;
  std::array<std::string, 3> options;
};

// The object is built once by values(). Rows are registered in array order.
struct module_values {
  Ident::ident output = Ast_types::ident_from_string("Output");
  // In registration order.
  std::array<conversion, 2> rows{{
      {Mdl_basics_explicit_ast::Explicit_block_regular_type{block_type::ComplexToMagnitudeAngle}, GC::code_out_int(1),
       {"Magnitude and angle", "Magnitude", "Angle"}},
      {Mdl_basics_explicit_ast::Explicit_block_regular_type{block_type::ComplexToRealImag}, GC::code_out_int(1),
       {"Real and imag", "Real", "Imag"}},
  }};
};

const module_values& values() {
  static const module_values v;
  return v;
}

// Builds the conversion block on `b` with only "decomptyp" set. genr passes the host block here,
// while one_coordinate passes blk0.
GC::instructions scicos_basic_block_instructions(const MG::registry_key& key, const I::code_value& decomptyp,
                                                 const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  return P::basic_block(key, P::constants({{"decomptyp", decomptyp}}), b, info);
}

// The block with only output `port` of the conversion linked out.
I::code one_coordinate(const MG::registry_key& key, const I::code_value& decomptyp, const Ast_types::mdl_port_number& port,
                       const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  // Made in this order, which is the order of their tags.
  GC::instructions in = tk.in_port("in", GC::mdl_port_1, P::at(0, 0));
  // The output port is numbered 1 even when it carries the second coordinate.
  GC::instructions out = tk.out_port("out1", GC::mdl_port_1, P::at(2, 0));
  // The conversion block has one input and two outputs. Only one output is linked, and the other
  // stays open.
  GC::instructions conversion = GC::add_block_body_in_scsm0(
      "ctri", scicos_basic_block_instructions(key, decomptyp, GC::blk0, info), {1, 2}, P::at(1, 0));
  // `port` chooses which conversion output reaches out1.
  GC::instructions links{GC::add_directed_link("in", GC::mdl_port_1, "ctri", GC::mdl_port_1, {}),
                         GC::add_directed_link("ctri", port, "out1", GC::mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(in), std::move(out), std::move(conversion), std::move(links)});
}

}  // namespace

I::code genr(const MG::registry_key& key, const I::code_value& decomptyp, const std::array<std::string, 3>& options,
             const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // The "Output" text decides the form. "Both" gives the bare block, and a single coordinate gives
  // the super block.
  const std::string output = GC::get_argument_value_string(info, values().output);
  if (output == options[1]) return one_coordinate(key, decomptyp, GC::mdl_port_1, h, info);
  // For ComplexToMagnitudeAngle, "Angle" matches options[2], so conversion output 2 is linked to
  // the only out port.
  if (output == options[2]) return one_coordinate(key, decomptyp, GC::mdl_port_2, h, info);
  // An unknown text only triggers a warning. It still falls through to the bare two-output block.
  if (output != options[0])
    Configuration::warning(
        Format::sprintf("Complex to %s Simulink block translation: Option %s not supported.", options[0], output));
  // The basic block sits directly on the host, with no super block around it.
  return Concat_list::list(scicos_basic_block_instructions(key, decomptyp, h, info));
}

void entry() {
  const auto& tk = Genr_utilities_scicos::get();
  // `row` points into the function-local static table, so each lambda's captured reference stays
  // valid after entry returns.
  for (const conversion& row : values().rows)
    tk.add_initializer(row.key, [&row](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
      return genr(row.key, row.decomptyp, row.options, h, info);
    });
}

}  // namespace quillon::Genr_scicos_complex_to_coordinates
