// Genr_toolkits: the descriptions and toolkits of the modelling systems, built in start-up order.
#include "mdl/genr_block/common/genr_toolkits.hpp"

#include <string>

#include "basics/errors.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/common/scicos_pro_variant.hpp"
#include "mdl/genr_block/common/scicos_variant.hpp"

namespace quillon::Genr_toolkits {

namespace {
// These are null until start_up and null again after reset. built turns a null pointer into a
// Failure that names the system instead of dereferencing it.
std::shared_ptr<const Make_genr_utilities::description> scicos;
std::shared_ptr<const Make_genr_utilities::description> kbr;

const Make_genr_utilities::description& built(const std::shared_ptr<const Make_genr_utilities::description>& d,
                                              const char* system) {
  if (!d) throw Failure(std::string("Genr_toolkits: the ") + system + " description is used before start-up");
  return *d;
}
}  // namespace

// Order matters here. init first copies the configured port size into the common utilities. Each
// description is then created before the toolkit that is started on it.
void start_up() {
  Genr_utilities_common::init();
  scicos = std::make_shared<const Scicos_variant::variant>();
  kbr = Scicos_pro_variant::make();
  Genr_utilities_scicos::start_up(scicos);
  Genr_utilities_scicos_pro::start_up(kbr);
}

const Make_genr_utilities::description& scicos_description() { return built(scicos, "Scicos"); }
const Make_genr_utilities::description& kbr_description() { return built(kbr, "kbr"); }

// Teardown runs in the reverse of start_up's order, so toolkits go before the descriptions they
// were built on. The port size that init set is left unchanged.
void reset() {
  Genr_utilities_scicos_pro::reset();
  Genr_utilities_scicos::reset();
  kbr.reset();
  scicos.reset();
}

// A second build replaces the toolkit. If constructing the new toolkit throws, the instance is
// left empty and get fails.
void instance::build(std::shared_ptr<const Make_genr_utilities::description> d) {
  toolkit_.reset();
  toolkit_.emplace(std::move(d));
}

const Make_genr_utilities::toolkit& instance::get() const {
  if (!toolkit_) throw Failure(std::string(module_) + ": the toolkit is used before start-up");
  return *toolkit_;
}

}  // namespace quillon::Genr_toolkits
