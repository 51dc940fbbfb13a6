// Genr_utils: the services that block generators and the target printers share.
#include "mdl/translation/genr_utils.hpp"

#include "basics/format.hpp"
#include "configuration/say.hpp"

namespace quillon::Genr_utils {

std::string matlab_string_of_mdl_string(const std::string& s) {
  std::string r = "'";
  for (const char c : s) {
    if (c == '\n')
      Say::fatal_error(Format::sprintf(
          "can not turn text %S into a Matlab string token,\na newline character (ASCII 10) was encountered", s));
    r += c;
    if (c == '\'') r += '\'';
  }
  r += '\'';
  return r;
}

}  // namespace quillon::Genr_utils
