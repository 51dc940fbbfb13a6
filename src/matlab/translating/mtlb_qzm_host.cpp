// Mtlb_qzm_host: the Qzm host dictionary.
#include "matlab/translating/mtlb_qzm_host.hpp"

#include "matlab/translating/mtlb_matlab_host.hpp"

namespace quillon::Mtlb_qzm_host {

const Mtlb_host::host_dictionary& dictionary() {
  // Built once, on first call: MATLAB's dictionary copied, with the not operator set to "!" and
  // every other entry unchanged.
  static const Mtlb_host::host_dictionary d = [] {
    Mtlb_host::host_dictionary q = Mtlb_matlab_host::dictionary();
    q.not_operator = "!";
    return q;
  }();
  return d;
}

}  // namespace quillon::Mtlb_qzm_host
