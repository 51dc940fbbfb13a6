// Ident: identifiers, the parameter, variable and binding names of every stage.
#pragma once
#include <string>

#include "basics/describe.hpp"

namespace quillon::Ident {

// Made only of letters, digits and underscores, possibly none (built by Ast_types).
struct Ident {
  std::string name;
};
QUILLON_CONSTRUCTOR(Ident, Ident, (name))
using ident = Ident;
using t = ident;

}  // namespace quillon::Ident
