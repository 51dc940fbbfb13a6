// The generic printed form of errors: the kind's module-qualified name and the quoted message.
#include "basics/errors.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

#include "basics/format.hpp"
#include "basics/generic_form.hpp"

namespace quillon {
namespace {

// "quillon::Mdl_lexer::Error" -> "Mdl_lexer.Error": the kind as messages name it, qualified by its module.
std::string kind_name(const std::type_info& type) {
  // abi::__cxa_demangle returns a malloc'd buffer, so the unique_ptr frees it with std::free; when
  // demangling fails (status not 0 or a null result), the raw type.name() is used as it stands.
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  const std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const std::string top = "quillon::";
  std::string qualified;
  // The "quillon::" prefix is skipped only when the name starts with it, and each "::" becomes one
  // '.', the loop stepping over its second colon: "quillon::Parsing::Parse_error" becomes
  // "Parsing.Parse_error".
  for (std::size_t i = name.compare(0, top.size(), top) == 0 ? top.size() : 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      qualified += '.';
      ++i;
    } else {
      qualified += name[i];
    }
  }
  return qualified;
}

// These kinds always carry their own name as their message, so printing it in parentheses would
// only repeat the kind.
bool is_constant_kind(const std::exception& e) {
  return dynamic_cast<const Not_found*>(&e) != nullptr || dynamic_cast<const End_of_file*>(&e) != nullptr ||
         dynamic_cast<const Division_by_zero*>(&e) != nullptr ||
         dynamic_cast<const Parsing::Parse_error*>(&e) != nullptr;
}

}  // namespace

std::string describe_exception(const std::exception& e) {
  // std::bad_alloc is tested first and printed under a fixed name, without building any strings
  // from its type.
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return "Out_of_memory";
  if (const auto* own = dynamic_cast<const Generic_form*>(&e)) return own->generic_form();
  std::string name = kind_name(typeid(e));
  if (is_constant_kind(e)) return name;
  // %S quotes and escapes the message: Failure("no file") prints as Failure("no file") with the
  // quotes included.
  return name + "(" + Format::sprintf("%S", std::string(e.what())) + ")";
}

}  // namespace quillon
