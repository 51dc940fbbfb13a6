// Mbd_ast_pprint: prints a parsed Fcn-block expression as it was read, adding no parentheses.
#include "simulink_embedded/mbd_ast_pprint.hpp"

#include <type_traits>

namespace quillon::Mbd_ast_pprint {

using namespace Mbd_ast;

// Writes each node in its source form, and recursion follows the Box children. Parentheses appear
// only where a Parenthesis node stands or a form such as "u (e)" writes them itself.
void pprint(Format::formatter& ppf, const expression& e) {
  std::visit(
      [&ppf](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, Uparam>) {
          Format::fprintf(ppf, "u");
        } else if constexpr (std::is_same_v<T, Float> || std::is_same_v<T, Param>) {
          // Float and Param share a branch because both keep the text exactly as it was lexed.
          Format::fprintf(ppf, "%s", x.text);
        } else if constexpr (std::is_same_v<T, String>) {
          // Strings use %S, unlike the %s used for names and numbers.
          Format::fprintf(ppf, "%S", x.contents);
        } else if constexpr (std::is_same_v<T, Ident>) {
          Format::fprintf(ppf, "%s", x.name);
        } else if constexpr (std::is_same_v<T, Uparam_paren>) {
          Format::fprintf(ppf, "u (%a)", pprint, *x.index);
        } else if constexpr (std::is_same_v<T, Uparam_bracket>) {
          Format::fprintf(ppf, "u [%a]", pprint, *x.index);
        } else if constexpr (std::is_same_v<T, Unary_application>) {
          // The operand always goes in parentheses, so unary minus on x prints "- (x)".
          Format::fprintf(ppf, "%s (%a)", x.op, pprint, *x.operand);
        } else if constexpr (std::is_same_v<T, Infix_application>) {
          // No parentheses are added, so a + b * c prints exactly as parsed.
          Format::fprintf(ppf, "%a %s %a", pprint, *x.left, x.op, pprint, *x.right);
        } else if constexpr (std::is_same_v<T, Application>) {
          Format::fprintf(ppf, "%a (", pprint, *x.function);
          // Arguments are joined with ", "; an empty list prints "f ()".
          bool first = true;
          for (const expression& a : x.arguments) {
            if (first) Format::fprintf(ppf, "%a", pprint, a);
            else Format::fprintf(ppf, ", %a", pprint, a);
            first = false;
          }
          Format::fprintf(ppf, ")");
        } else if constexpr (std::is_same_v<T, Field_access>) {
          Format::fprintf(ppf, "%a.%s", pprint, *x.record, x.field);
        } else {
          static_assert(std::is_same_v<T, Parenthesis>);
          // Every other alternative is handled above, so adding a new one to expression makes this
          // assertion fail at compile time.
          Format::fprintf(ppf, "(%a)", pprint, *x.inner);
        }
      },
      e);
}

}  // namespace quillon::Mbd_ast_pprint
