// Reflection support: everything lives in describe.hpp; this unit checks that the header stands alone.
#include "basics/describe.hpp"
