// Mdl_deep_basics: the deep phase's reporters and the conversions around the deep value: deep
// values made from model-tree values, and booleans, texts, naturals and bindings read back.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "basics/unatural.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

// `what` names the value being read (a parameter name, or a phrase such as "scope parameter
// data"); it is used only inside messages. Deep errors are Say::Error; the few general failures
// (an on/off text that is neither, a negative or unreadable natural) are Failure.
namespace quillon::Mdl_deep_basics {

// Raises Say::Error "Deep phase: in Simulink file %s, %s" with the configured source file, or
// "-" when none is set; the file name the model tree carries does not enter the message.
[[noreturn]] void deep_error(const std::string& message);
// The same framed text as a warning, when warnings are on.
void deep_warning(const std::string& message);

// f(start, first element), f(start + 1, second element) ..., in list order.
template <class F, class T>
auto list_mapi(F&& f, Ast_types::natural start, const std::vector<T>& l) {
  std::vector<std::decay_t<decltype(f(start, l.front()))>> r;
  r.reserve(l.size());
  Ast_types::natural i = start;
  bool first = true;
  for (const T& x : l) {
    if (!first) i = Unatural::succ(i);
    first = false;
    r.push_back(f(i, x));
  }
  return r;
}

Mdl_basics_deep_ast::deep_value deep_mdl_bool(const Ast_types::mdl_bool& b);
Mdl_basics_deep_ast::deep_value deep_simple_model_value(const Mdl_ast::simple_value& v);
Mdl_basics_deep_ast::deep_value deep_model_value(const Mdl_ast::model_value& v);
Mdl_basics_deep_ast::deep_binding deep_binding(const Mdl_ast::binding& b);
Mdl_basics_deep_ast::deep_bindings deep_bindings(const Mdl_ast::bindings& l);

bool bool_of_simple_value(const std::string& what, const Mdl_ast::simple_value& v);
bool bool_of_model_value(const std::string& what, const Mdl_ast::model_value& v);
bool bool_of_deep_value(const std::string& what, const Mdl_basics_deep_ast::deep_value& v);
Ast_types::mdl_text mdl_text_of_model_value(const std::string& what, const Mdl_ast::model_value& v);
std::string string_of_deep_value(const std::string& what, const Mdl_basics_deep_ast::deep_value& v);
Mdl_basics_deep_ast::deep_bindings bindings_of_deep_value(const std::string& what,
                                                          const Mdl_basics_deep_ast::deep_value& v);

Mdl_deep_ast::deep_block_reference_type make_deep_block_reference_type(const Ast_types::mdl_name& source_type,
                                                                       const Ast_types::mdl_path& source_path);
// Carriage returns are removed from the path only.
Mdl_deep_ast::deep_block_reference_type deep_block_reference_type_of_strings(const std::string& source_type,
                                                                             const std::string& source_path);
bool deep_bool_of_natural(Ast_types::natural n);
// A Deep_int, or after a warning a Deep_string, whose text reads as a natural: an optional
// leading "-", then digits (0x, 0o, 0b prefixes, "_" after the first digit); "+3" and " 3"
// fail with "int_of_string", a negative value with "Unatural.of_int: negative argument".
Ast_types::natural natural_of_deep_value(const std::string& what, const Mdl_basics_deep_ast::deep_value& v);

std::string string_of_simple_value(const Mdl_ast::simple_value& v);
const Mdl_ast::simple_value& simple_value_of_model_value(const std::string& what, const Mdl_ast::model_value& v);
std::string string_of_model_value(const std::string& what, const Mdl_ast::model_value& v);
std::string mdl_string_of_bool(bool b);

}  // namespace quillon::Mdl_deep_basics
