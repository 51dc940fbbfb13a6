// Hand-built code models and a printer run on them, for the target-script printer tests.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "mdl/translation/code_to_host.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::test {

namespace I = Instructions;
namespace DB = Mdl_basics_deep_ast;

inline I::code_value dstring(std::string s) { return DB::Deep_string{std::move(s)}; }
inline I::code_value dfloat(std::string s) { return DB::Deep_float{std::move(s)}; }
inline I::code_value dident(std::string s) { return DB::Deep_ident{Ident::Ident{std::move(s)}}; }
inline I::code_value dint(std::string s) { return DB::Deep_int{std::move(s)}; }

inline I::code list(std::vector<I::instruction> l) { return Concat_list::list(std::move(l)); }

// The model "m" of an empty root system at [100, 100, 500, 400], with its solver settings.
inline I::code empty_model() {
  const I::Hdi scsm{"scsm"};
  const I::code body = list({
      I::Instantiate_diagram{scsm},
      I::Set_diagram_bg_color{scsm, I::Sc{{1.0, 1.0, 1.0}}},
      I::Set_diagram_3d{scsm, true},
      I::Set_diagram_zoom{scsm, 1.0},
      I::Set_diagram_position{scsm, I::scicos_position{100, 500, 100, 400}},
      I::Set_diagram_name{scsm, Ast_types::Mdl_name{"m"}},
  });
  const I::Hmi m{"m"};
  return list({
      I::Define_function{scsm, I::Hfi{"subsystem_0"}, {}, body},
      I::Set_function_call{I::Hdi{"m"}, I::Hfi{"subsystem_0"}, {}},
      I::Set_model_workspace{m, {}},
      I::Set_model_initial_simulation_time{m, dfloat("0.0")},
      I::Set_model_final_simulation_time{m, dfloat("10.0")},
      I::Set_model_solver_parameters{
          m, I::scicos_simulation_parameters{dident("auto"), dfloat("1e-3"), dident("auto"), dfloat("10.0"), dint("0"),
                                             dident("ode45"), dident("auto")}},
      I::Evaluate_model{m, scsm},
  });
}

class PrinterTest : public ConfigurationTest {
 protected:
  // The script of `c` for the target language named as on the command line, source m.mdl.
  static std::string script(const std::string& language, const I::code& c, const std::string& source = "m.mdl") {
    Configuration::reset();
    Configuration::set_target_language(language);
    Configuration::set_source_file(source);
    std::string out;
    const auto f = Format::formatter_of_buffer(out);
    Format::fprintf(*f, "%a@.", Code_to_host::print_translated_file, c);
    return out;
  }
};

}  // namespace quillon::test
