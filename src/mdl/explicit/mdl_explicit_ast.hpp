// Mdl_explicit_ast: the explicit result of one input file, a model, a library or a block-interface table.
#pragma once
#include <variant>

#include "basics/describe.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast.hpp"

namespace quillon::Mdl_explicit_ast {

// L: the link type of the pass that made the model (explicit lines, split links, ...).
template <class L>
struct Explicit_model {
  Mdl_implementation_explicit_ast::explicit_model<L> model;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_explicit_ast, Explicit_model, (model))
};
template <class L>
struct Explicit_library {
  Mdl_implementation_explicit_ast::explicit_model<L> model;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_explicit_ast, Explicit_library, (model))
};
template <class L>
struct Explicit_interface {
  Mdl_interface_explicit_ast::explicit_interface interface;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_explicit_ast, Explicit_interface, (interface))
};
template <class L>
using explicit_simulink_file = std::variant<Explicit_model<L>, Explicit_library<L>, Explicit_interface<L>>;

using explicit_line_simulink_file = explicit_simulink_file<Mdl_implementation_explicit_ast::explicit_line>;

}  // namespace quillon::Mdl_explicit_ast
