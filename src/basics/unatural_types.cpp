// The natural-number type: its checked conversion and its failure messages.
#include "basics/unatural_types.hpp"

#include <string>

#include "basics/errors.hpp"
#include "basics/og_printer.hpp"

namespace quillon::Unatural_types {

// Builds "Unatural.<operation>: <reason>" and throws it as Failure.
void natural_failwith(std::string_view operation, std::string_view reason) {
  std::string m = "Unatural.";
  m += operation;
  m += ": ";
  m += reason;
  throw Failure(m);
}

// The only runtime path from an integer to a natural, so every checked conversion makes its sign
// test here.
natural to_natural(std::int64_t n) {
  if (n < 0) natural_failwith("of_int", "negative argument");
  return natural(n);
}

void quillon_print(Og_printer::context c, Format::formatter& f, natural n) { Og_printer::printer_Int(c, f, n.to_int()); }

}  // namespace quillon::Unatural_types
