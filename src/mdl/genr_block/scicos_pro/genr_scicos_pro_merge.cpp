// Genr_scicos_pro_merge: the Merge block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_merge.hpp"

#include <string>

#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_merge {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// Groups the registry key with the four parameter names, so that values() builds them together
// once.
struct module_values {
  M::registry_key key;
  Ident::ident inputs;
  Ident::ident initial_output;
  Ident::ident unequal_widths;
  Ident::ident offsets;
};

// Built on the first call and shared by entry() and genr.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Merge),
                               Ast_types::ident_from_string("Inputs"), Ast_types::ident_from_string("InitialOutput"),
                               Ast_types::ident_from_string("AllowUnequalInputPortWidths"),
                               Ast_types::ident_from_string("InputPortOffsets")};
  return v;
}

// Pairs a kbr parameter name with an already generated value.
M::parameter_spec parameter(const char* name, const I::code_value& v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{v}};
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

// Reads all four parameters before deciding anything. Unsupported settings only warn; they never
// stop the translation, and their values are dropped.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  const std::string inputs = tk.get_argument_value_string(info, v.inputs);
  const std::string initial = tk.get_argument_value_string(info, v.initial_output);
  const bool unequal = tk.get_argument_value_bool(info, v.unequal_widths);
  const std::string offsets = tk.get_argument_value_string(info, v.offsets);
  // The check compares text exactly. Any text other than "[]" warns, even an equivalent spelling
  // such as "[ ]".
  if (initial != "[]") Configuration::warning("Merge block translation: initial output is not supported");
  if (unequal) Configuration::warning("Merge block translation: AllowUnequalInputPortWidths is not supported");
  if (offsets != "[]") Configuration::warning("Merge block translation: InputPortOffsets is not supported");
  // "nin" is the Inputs text passed through as an expression and is not parsed as an integer, so a
  // workspace variable name is kept as written.
  const M::parameter_specs params{parameter("typ", tk.code_inherit_data_type()),
                                  parameter("nin", tk.code_out_expression(inputs)),
                                  parameter("externalActivation", tk.code_zero)};
  // No super block is built. The generated instructions go straight into h as one list.
  return Concat_list::list(tk.genr_instructions_for(v.key)(params, {}, h, info));
}

}  // namespace quillon::Genr_scicos_pro_merge
