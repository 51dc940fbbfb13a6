// Mtlb_calvex_host: the CalVex host dictionary and the translation functions it is made of.
#pragma once
#include <string>
#include <utility>

#include "matlab/translating/mtlb_host.hpp"

namespace quillon::Mtlb_calvex_host {

QUILLON_MTLB_HOST_FUNCTIONS

}  // namespace quillon::Mtlb_calvex_host
