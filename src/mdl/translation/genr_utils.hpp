// Genr_utils: the services that block generators and the target printers share; here the
// MATLAB string literal of a model text.
#pragma once
#include <string>

namespace quillon::Genr_utils {

// Between single quotes, each single quote doubled; a line feed is a fatal error.
std::string matlab_string_of_mdl_string(const std::string& s);

}  // namespace quillon::Genr_utils
