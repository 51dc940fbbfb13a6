// Mbd_to_target: translation of a Simulink Fcn-block expression, from a .sime file or a text, to the
// Scicos expression syntax.
#pragma once
#include <string>

#include "basics/format.hpp"

namespace quillon::Mbd_to_target {

// Reads, scopes and translates the file ("-" is standard input), then prints the result, a line end
// and a flush; nothing is printed unless the whole translation succeeded.
void translate_file(Format::formatter& ppf, const std::string& file_name);
// The same for a text, returned without a line end.
std::string translate_string(const std::string& text);

}  // namespace quillon::Mbd_to_target
