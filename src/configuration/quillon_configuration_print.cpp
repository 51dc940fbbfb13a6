// The structural printer of the configuration record, instantiated once.
#include "configuration/quillon_configuration_print.hpp"

#include "infra/ast_types_print.hpp"

namespace quillon::Quillon_configuration_print {

QUILLON_PRINTERS_DEFINE(configuration, Qc::configuration)

}  // namespace quillon::Quillon_configuration_print
