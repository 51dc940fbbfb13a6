// Genr_scicos_pro_xy_scope: the XY graph as "system/SignalViewers/ScopeXY".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_xy_scope.hpp"

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_xy_scope {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;

// The key is a reference to the library path of the XY Graph sink, not a block type. The
// initializer therefore matches blocks that point at that library entry.
const M::registry_key& key() {
  static const M::registry_key k =
      Genr_utils::simulink_block_reference_type("XY scope.", Ast_types::crlf_normalization("simulink/Sinks/XY Graph"));
  return k;
}

// Argument names read by genr. The sample time comes from "st", not from the toolkit's own
// sample-time lookup.
struct identifiers {
  Ident::ident x_min = Ast_types::ident_from_string("xmin");
  Ident::ident x_max = Ast_types::ident_from_string("xmax");
  Ident::ident y_min = Ast_types::ident_from_string("ymin");
  Ident::ident y_max = Ast_types::ident_from_string("ymax");
  Ident::ident sample_time = Ast_types::ident_from_string("st");
};

const identifiers& ids() {
  static const identifiers i;
  return i;
}

using Genr_utilities_pro::constant;

}  // namespace

// Joins two argument texts into one row written as an expression. For example, "0" and "10" give
// "[ 0, 10 ]"; texts such as "-a" pass through unchanged.
I::code_value col_concat(const std::string& a, const std::string& b) {
  return C::code_out_expression(Format::sprintf("[ %s, %s ]", a, b));
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string x_min = tk.get_argument_value_string(info, ids().x_min);
  const std::string x_max = tk.get_argument_value_string(info, ids().x_max);
  const std::string y_min = tk.get_argument_value_string(info, ids().y_min);
  const std::string y_max = tk.get_argument_value_string(info, ids().y_max);
  const I::code_value x_interval = col_concat(x_min, x_max);
  const I::code_value y_interval = col_concat(y_min, y_max);
  // The toolkit's sample-time names are not this block's.
  const std::string sample_time = tk.get_argument_value_string(info, ids().sample_time);
  // One body serves both branches, with activation code_zero when alone and code_one inside the
  // super block. It captures by reference, so it must run before genr returns, and both return
  // paths do this.
  const U::block_instructions body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    const M::parameter_specs params{constant("externalActivation", activation),
                                    constant("winNam", C::code_out_string(info.block_explicit_name.name)),
                                    constant("xInterval", x_interval), constant("yInterval", y_interval)};
    return tk.genr_instructions_for(key())(params, {}, b, info);
  };
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return U::single_block(h, body);
  // The column shape has two inputs and no outputs, so its Out piece and Out link are never asked
  // for. Pieces are made and listed as inputs, block, clock. The links are the input links
  // followed by the clock's event link.
  U::column_shape shape;
  shape.name = "cscopxy";
  shape.body = body;
  shape.inputs = Unatural::two;
  shape.outputs = 0;
  using enum U::column_piece;
  shape.creation = {Inputs, Block, Clock};
  shape.listing = {Inputs, Block, Clock};
  shape.links = {U::column_link::Inputs, U::column_link::Event};
  // With false, column_super_block reverses the list that rev_map_i_start returns before appending
  // it.
  shape.input_links_descending = false;
  // The "st" text is handed to the sample clock as an expression; it is not converted to a float.
  return U::column_super_block(h, shape, C::code_out_expression(sample_time));
}

}  // namespace quillon::Genr_scicos_pro_xy_scope
