// Genr_utilities_scicos: the traditional Scicos toolkit instance.
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"

#include "mdl/genr_block/common/genr_toolkits.hpp"

namespace quillon::Genr_utilities_scicos {

namespace {
// The single toolkit of this namespace. constinit makes it statically initialized, so start_up,
// get and reset reach a constructed instance whatever the static-initialization order.
constinit Genr_toolkits::instance toolkit{"Genr_utilities_scicos"};
}  // namespace

void start_up(std::shared_ptr<const Make_genr_utilities::description> d) { toolkit.build(std::move(d)); }
const Make_genr_utilities::toolkit& get() { return toolkit.get(); }
void reset() { toolkit.reset(); }

}  // namespace quillon::Genr_utilities_scicos
