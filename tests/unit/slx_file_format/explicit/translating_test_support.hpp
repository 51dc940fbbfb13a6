// Shared helpers of the conversion tests: explicit bindings, one-line prints of model values and
// the message of a raised error.
#pragma once
#include <string>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "infra/ast_types.hpp"
#include "mdl_file_format/parsing/mdl_ast_print.hpp"
#include "slx_file_format/explicit/xml_explicit_ast.hpp"

namespace quillon::test {

namespace XA = Xml_explicit_ast;

inline XA::explicit_binding ddv(const std::string& name, const std::string& text) {
  return {Ast_types::ident_from_string(name), XA::Ddv{text}};
}
inline XA::explicit_binding classified(const std::string& name, XA::parameter_class c, const std::string& text) {
  return {Ast_types::ident_from_string(name), XA::Ddv_classified{c, text}};
}

template <class P, class T>
std::string show(P printer, const T& value) {
  return Format::asprintf("%a", printer, value);
}

// "<kind>: <message>" of what f raises ("no error" when nothing).
template <class F>
std::string raised(F&& f) {
  try {
    f();
  } catch (const Say::Error& e) {
    return "Say.Error: " + e.message();
  } catch (const Failure& e) {
    return "Failure: " + e.message();
  }
  return "no error";
}

// The captured standard error with each line break and its indentation read as one blank.
inline std::string one_line(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      out += text[i];
      continue;
    }
    if (i + 1 == text.size()) {
      out += '\n';
      continue;
    }
    if (text[i + 1] == ' ') {
      out += ' ';
      while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
    } else {
      out += '\n';
    }
  }
  return out;
}

}  // namespace quillon::test
