// Mtlb_qzm_host: the Qzm host dictionary, MATLAB's except that negation keeps Qzm's "!".
#pragma once
#include "matlab/translating/mtlb_host.hpp"

namespace quillon::Mtlb_qzm_host {

const Mtlb_host::host_dictionary& dictionary();

}  // namespace quillon::Mtlb_qzm_host
