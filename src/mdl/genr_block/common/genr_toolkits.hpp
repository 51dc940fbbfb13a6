// Genr_toolkits: the start-up of the generator framework: the modelling-system descriptions first,
// then the toolkits built on them, before any generator registers a translator.
#pragma once
#include <memory>
#include <optional>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_toolkits {

// The descriptions (traditional Scicos, then kbr), then the toolkits in the same order; each
// toolkit records its port and annotation block types. Once per run, after the synthetic block
// types exist.
void start_up();
// The descriptions the toolkits are built on; each fails before it is built.
const Make_genr_utilities::description& scicos_description();
const Make_genr_utilities::description& kbr_description();
// Forgets the descriptions and the toolkits.
void reset();

// The one toolkit of a modelling system, built at start-up and unchanged until reset.
class instance {
 public:
  constexpr explicit instance(const char* module) : module_(module) {}
  void build(std::shared_ptr<const Make_genr_utilities::description> d);
  // Fails, naming the module, before build.
  const Make_genr_utilities::toolkit& get() const;
  void reset() { toolkit_.reset(); }

 private:
  const char* module_;
  std::optional<Make_genr_utilities::toolkit> toolkit_;
};

}  // namespace quillon::Genr_toolkits
