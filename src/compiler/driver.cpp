// The program's entry: runs the command-line phase and the "compil" phase on the compile driver.
#include "compiler/driver.hpp"

#include "compiler/main_gen.hpp"
#include "compiler/mdl_compile.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_registration.hpp"

namespace quillon::Driver {

void main() {
  // The generators queue their translators at start-up; a compilation replays one system's queue.
  Genr_scicos_registration::start_up();
  Genr_scicos_pro_registration::start_up();
  Main_gen::do_phase("compil", Mdl_compile::compile);
}

}  // namespace quillon::Driver
