// Genr_scicos_selector: the Selector block as "EXTRACTOR".
#include "mdl/genr_block/scicos/genr_scicos_selector.hpp"

#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_saturate.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_selector {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// Translates the Selector block into the target's extractor block. genr reads every argument
// first: the sample time, the dimension count (default "1"), the index mode, the index options
// (default the index-vector dialog option), and the indices from Indices or else the Elements
// parameter. Index text in any mode other than "One-based" is shifted by one. Only a single
// dimension with the index-vector option is translated, through
// Genr_scicos_saturate::sampled_or_bare with "extractor" as the inner block name. Any other case
// logs a warning and falls back to the not-yet-translated placeholder. values builds the key and
// names once.
struct module_values {
  M::registry_key key;
  Ident::ident number_of_dimensions;
  Ident::ident index_mode;
  Ident::ident index_options;
  Ident::ident indices;
  Ident::ident elements;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Selector),
                               Ast_types::ident_from_string("NumberOfDimensions"),
                               Ast_types::ident_from_string("IndexMode"),
                               Ast_types::ident_from_string("IndexOptions"),
                               Ast_types::ident_from_string("Indices"),
                               Ast_types::ident_from_string("Elements")};
  return v;
}

const std::string index_vector = "Index vector (dialog)";

}  // namespace

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& h,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos::get().genr_instructions_for(values().key)(params, {}, h, info);
}

void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const module_values& v = values();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string dimensions =
      tk.exists_argument(info, v.number_of_dimensions) ? tk.get_argument_value_string(info, v.number_of_dimensions) : "1";
  const std::string mode = tk.get_argument_value_string(info, v.index_mode);
  const std::string options =
      tk.exists_argument(info, v.index_options) ? tk.get_argument_value_string(info, v.index_options) : index_vector;
  // Indices wins when present; Elements is read as a parameter, not an argument.
  const std::string given = tk.exists_argument(info, v.indices) ? tk.get_argument_value_string(info, v.indices)
                                                                : tk.get_parameter_value_string(info, v.elements);
  // The target counts from one.
  const std::string indices = mode == "One-based" ? given : Format::sprintf("(%s) + 1", given);
  // Both conditions are compared as exact text: NumberOfDimensions "2" reaches the placeholder
  // even with the index-vector option.
  if (dimensions != "1" || options != index_vector) {
    Configuration::warning(Format::sprintf(
        "Selector Simulink block translation: Case of number of dimensions %s and index options %s is not yet "
        "implemented",
        dimensions, options));
    return Genr_scicos_not_yet_translated::genr(h, info);
  }
  // With a mode other than "One-based", given "[0 2]" has already become "([0 2]) + 1". The
  // parentheses keep the shift applied to the whole expression.
  const M::parameter_specs params{
      M::Parameter_spec{Ident::Ident{"ind"}, M::Scicos_value{tk.code_out_expression(indices)}}};
  // The sample-and-hold's "it" here is the integer -1, where the saturation and signum translators
  // pass the double data type.
  return Genr_scicos_saturate::sampled_or_bare(
      h, sample_time, "extractor", tk.code_out_int(-1),
      [&](const I::host_block_ident& b) { return scicos_basic_block_instructions(params, b, info); });
}

}  // namespace quillon::Genr_scicos_selector
