// The program's entry: runs the command-line phase and the "compil" phase on the compile driver.
#pragma once

namespace quillon::Driver {

// Runs one request; ends the process itself with the status of a handled error, returns on success.
void main();

}  // namespace quillon::Driver
