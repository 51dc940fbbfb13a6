// Mbd_to_target: translation of a Simulink Fcn-block expression, from a .sime file or a text, to the
// Scicos expression syntax.
#include "simulink_embedded/mbd_to_target.hpp"

#include "simulink_embedded/mbd_deep_ast_pprint.hpp"
#include "simulink_embedded/mbd_treat.hpp"

namespace quillon::Mbd_to_target {

void translate_file(Format::formatter& ppf, const std::string& file_name) {
  const Mbd_deep_ast::expression e = Mbd_treat::treat_file(file_name);
  Format::fprintf(ppf, "%a@.", Mbd_deep_ast_pprint::pprint, e);
}

std::string translate_string(const std::string& text) {
  const Mbd_deep_ast::expression e = Mbd_treat::treat_string(text);
  std::string buffer;
  buffer.reserve(1024);
  {
    const std::unique_ptr<Format::formatter> ppf = Format::formatter_of_buffer(buffer);
    Format::fprintf(*ppf, "%a@?", Mbd_deep_ast_pprint::pprint, e);
  }
  return buffer;
}

}  // namespace quillon::Mbd_to_target
