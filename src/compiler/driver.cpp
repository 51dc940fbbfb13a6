// The program's entry: runs the command-line phase and the "compil" phase on the compile driver.
#include "compiler/driver.hpp"

#include "compiler/main_gen.hpp"
#include "compiler/mdl_compile.hpp"

namespace quillon::Driver {

void main() { Main_gen::do_phase("compil", Mdl_compile::compile); }

}  // namespace quillon::Driver
