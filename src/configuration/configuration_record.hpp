// Write access to the one configuration record, for the configuration module's own files.
#pragma once
#include "configuration/quillon_configuration.hpp"

namespace quillon::Configuration::detail {

Quillon_configuration::configuration& record();

}  // namespace quillon::Configuration::detail
