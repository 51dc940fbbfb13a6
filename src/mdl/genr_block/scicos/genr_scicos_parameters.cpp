// Genr_scicos_parameters: the small pieces the traditional generators share.
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

#include "basics/ident.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"

namespace quillon::Genr_scicos_parameters {

namespace MG = Make_genr_utilities;

MG::parameter_specs constants(std::initializer_list<std::pair<const char*, Instructions::code_value>> entries) {
  MG::parameter_specs specs;
  specs.reserve(entries.size());
  for (const auto& [name, value] : entries)
    specs.emplace_back(MG::Parameter_spec{Ident::Ident{name}, MG::Scicos_value{value}});
  return specs;
}

Genr_utilities_common::grid_position at(std::int64_t column, std::int64_t row) {
  return {Unatural::of_int(column), Unatural::of_int(row)};
}

Genr_utilities_common::instructions basic_block(const MG::registry_key& k, const MG::parameter_specs& params,
                                                const Instructions::host_block_ident& h,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos::get().genr_instructions_for(k)(params, {}, h, info);
}

Instructions::code not_translated(const std::string& message, const Instructions::host_block_ident& h,
                                  const Genr_block_types::genr_info& info) {
  Configuration::warning(message);
  return Genr_scicos_not_yet_translated::genr(h, info);
}

Instructions::code_value clock_period(const std::string& sample_time) {
  return Genr_utilities_common::code_out_expression(inherited(sample_time) ? "0" : sample_time);
}

}  // namespace quillon::Genr_scicos_parameters
