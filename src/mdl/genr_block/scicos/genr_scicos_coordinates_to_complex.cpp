// Genr_scicos_coordinates_to_complex: the conversions toward complex signals.
#include "mdl/genr_block/scicos/genr_scicos_coordinates_to_complex.hpp"

#include <array>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_coordinates_to_complex {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
namespace MG = Make_genr_utilities;
namespace P = Genr_scicos_parameters;
using Mdl_block_types::block_type;

// Each row covers one block type. It holds the key, the "decomptyp" value and the single "Input"
// text that gets a translation.
struct conversion {
  MG::registry_key key;
  I::code_value decomptyp;
  std::string expected;
};

// The object is built once by values(). Rows are registered in array order.
struct module_values {
  Ident::ident input = Ast_types::ident_from_string("Input");
  // In registration order.
  std::array<conversion, 2> rows{{
      {Mdl_basics_explicit_ast::Explicit_block_regular_type{block_type::MagnitudeAngleToComplex}, GC::code_out_int(2),
       "Magnitude and angle"},
      {Mdl_basics_explicit_ast::Explicit_block_regular_type{block_type::RealImagToComplex}, GC::code_out_int(2),
       "Real and imag"},
  }};
};

const module_values& values() {
  static const module_values v;
  return v;
}

// Builds the conversion block on `b` with only "decomptyp" set.
GC::instructions scicos_basic_block_instructions(const MG::registry_key& key, const I::code_value& decomptyp,
                                                 const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  return P::basic_block(key, P::constants({{"decomptyp", decomptyp}}), b, info);
}

}  // namespace

I::code genr(const MG::registry_key& key, const I::code_value& decomptyp, const std::string& expected,
             const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const std::string input = GC::get_argument_value_string(info, values().input);
  // Only an exact string match passes. For RealImagToComplex, "Real and imag" gives the bare block
  // on the host, and any other text goes to not_translated.
  if (input == expected) return Concat_list::list(scicos_basic_block_instructions(key, decomptyp, h, info));
  return P::not_translated(
      Format::sprintf("%S to complex Simulink block translation: unsupported option %S", expected, input), h, info);
}

void entry() {
  const auto& tk = Genr_utilities_scicos::get();
  // `row` points into the function-local static table, so the captured reference outlives entry.
  for (const conversion& row : values().rows)
    tk.add_initializer(row.key, [&row](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
      return genr(row.key, row.decomptyp, row.expected, h, info);
    });
}

}  // namespace quillon::Genr_scicos_coordinates_to_complex
