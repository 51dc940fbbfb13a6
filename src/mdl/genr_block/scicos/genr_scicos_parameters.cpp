// Genr_scicos_parameters: the small pieces the traditional generators share.
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

#include "basics/ident.hpp"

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

Instructions::code_value clock_period(const std::string& sample_time) {
  return Genr_utilities_common::code_out_expression(inherited(sample_time) ? "0" : sample_time);
}

}  // namespace quillon::Genr_scicos_parameters
