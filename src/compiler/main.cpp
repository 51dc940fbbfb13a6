// Program start of quillon: records the command line, then runs the one request it names.
#include "compiler/driver.hpp"
#include "configuration/arguments.hpp"

int main(int argc, char** argv) {
  quillon::Arguments::init(argc, argv);
  quillon::Driver::main();
  return 0;
}
