// Genr_utilities_scicos: the traditional Scicos toolkit instance.
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"

#include <memory>
#include <optional>

#include "basics/errors.hpp"
#include "mdl/genr_block/common/scicos_variant.hpp"

namespace quillon::Genr_utilities_scicos {

namespace {
std::optional<Make_genr_utilities::toolkit> instance;
}  // namespace

void start_up() {
  Genr_utilities_common::init();
  instance.emplace(std::make_shared<const Scicos_variant::variant>());
}

const Make_genr_utilities::toolkit& get() {
  if (!instance) throw Failure("Genr_utilities_scicos: the toolkit is used before start-up");
  return *instance;
}

void reset() { instance.reset(); }

}  // namespace quillon::Genr_utilities_scicos
