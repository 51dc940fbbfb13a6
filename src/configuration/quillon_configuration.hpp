// Types of the run's settings: translators, languages, modelling systems, file-name kinds and the record.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "basics/describe.hpp"

namespace quillon::Quillon_configuration {

enum class translator { T_simulink, T_mtlb, T_sime };
QUILLON_ENUM(Quillon_configuration, translator, T_simulink, T_mtlb, T_sime)

enum class simulink_source_language { Mdl, Slx, Xml };
QUILLON_ENUM(Quillon_configuration, simulink_source_language, Mdl, Slx, Xml)

enum class simulink_target_language { ScicosLab, Nsp, Modelica, Calvex, Qzm, Octave };
QUILLON_ENUM(Quillon_configuration, simulink_target_language, ScicosLab, Nsp, Modelica, Calvex, Qzm, Octave)

enum class mtlb_source_language { Mtlb };
QUILLON_ENUM(Quillon_configuration, mtlb_source_language, Mtlb)

struct Scicos_host {
  simulink_target_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Scicos_host, (language))
struct Matlab {};
QUILLON_CONSTRUCTOR(Quillon_configuration, Matlab, ())
using mtlb_target_language = std::variant<Scicos_host, Matlab>;

enum class sime_source_language { E_simulink };
QUILLON_ENUM(Quillon_configuration, sime_source_language, E_simulink)

enum class sime_target_language { E_scicos };
QUILLON_ENUM(Quillon_configuration, sime_target_language, E_scicos)

struct Target_simulink {
  simulink_target_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Target_simulink, (language))
struct Target_mtlb {
  mtlb_target_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Target_mtlb, (language))
struct Target_sime {
  sime_target_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Target_sime, (language))
using target_language = std::variant<Target_simulink, Target_mtlb, Target_sime>;

struct Source_simulink {
  simulink_source_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Source_simulink, (language))
struct Source_mtlb {
  mtlb_source_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Source_mtlb, (language))
struct Source_sime {
  sime_source_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Source_sime, (language))
using source_language = std::variant<Source_simulink, Source_mtlb, Source_sime>;

struct Source_language {
  source_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Source_language, (language))
struct Target_language {
  target_language language;
};
QUILLON_CONSTRUCTOR(Quillon_configuration, Target_language, (language))
using language = std::variant<Source_language, Target_language>;

// The index selects the translator-registration list of the modelling system.
enum class target_model_system { Model_system_scicos, Model_system_scicos_pro, Model_system_modelica };
QUILLON_ENUM(Quillon_configuration, target_model_system, Model_system_scicos, Model_system_scicos_pro,
             Model_system_modelica)

using length = std::int64_t;
using version = std::string;
using interface_version = std::string;

}  // namespace quillon::Quillon_configuration
