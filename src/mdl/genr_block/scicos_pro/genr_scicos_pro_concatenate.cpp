// Genr_scicos_pro_concatenate: the Concatenate block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_concatenate.hpp"

#include <string>

#include "basics/format.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_concatenate {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

struct module_values {
  M::registry_key key;
  Ident::ident num_inputs;
  Ident::ident mode;
  Ident::ident dimension;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Concatenate),
                               Ast_types::ident_from_string("NumInputs"), Ast_types::ident_from_string("Mode"),
                               Ast_types::ident_from_string("ConcatenateDimension")};
  return v;
}

// Compared twice: once to decide whether the dimension is checked, and again when the separator is
// chosen.
const std::string multidimensional = "Multidimensional array";

std::int64_t dimension(const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return tk.get_argument_value_int(info, values().dimension);
}

M::parameter_spec parameter(const char* name, const I::code_value& v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{v}};
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  // concatenation_count turns NumInputs into n, which sets both "nin" and the length of the
  // expression.
  const std::int64_t n = Genr_utilities_pro::concatenation_count(info, v.num_inputs);
  const std::string mode = tk.get_argument_value_string(info, v.mode);
  // Only multidimensional mode reads ConcatenateDimension. A dimension other than 1 or 2 warns and
  // returns the placeholder before any separator or parameter is built.
  if (mode == multidimensional) {
    const std::int64_t d = dimension(info);
    if (d != 1 && d != 2) {
      tk.warning("Higher than 2 dimensional matrices not supported");
      return Genr_scicos_pro_not_yet_translated::genr(h, info);
    }
  }
  std::string separator;
  // "," joins side by side and ";" stacks. For the multidimensional mode, dimension 1 stacks like
  // the vertical and vector modes, and dimension 2 joins like the horizontal one.
  if (mode == "Horizontal matrix concatenation") {
    separator = ",";
  } else if (mode == "Vertical matrix concatenation" || mode == "Vector concatenation" || mode == "Vector") {
    separator = ";";
  } else if (mode == multidimensional) {
    separator = dimension(info) == 1 ? ";" : ",";
  } else {
    // Any other mode text is reported through concatenation_error.
    Genr_utilities_pro::concatenation_error(Format::asprintf("Unsupported concatenation mode %s", mode));
  }
  // "exx" carries the expression text of the form [u1;u2;...] or [u1,u2,...], and "work" is the
  // "_fenv_" expression. externalActivation is zero, so no clock is involved.
  const M::parameter_specs params{
      parameter("nin", tk.code_out_int(n)), parameter("work", tk.code_out_expression("_fenv_")),
      parameter("exx", tk.code_out_string(Genr_utilities_pro::concatenation_text(n, separator))),
      parameter("externalActivation", tk.code_zero)};
  // The block is generated directly on h, with no super block around it.
  return Concat_list::list(tk.genr_instructions_for(v.key)(params, {}, h, info));
}

}  // namespace quillon::Genr_scicos_pro_concatenate
