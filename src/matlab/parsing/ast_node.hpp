// Ast_node: the one node record of the MATLAB tree: a source span, a description, an information.
#pragma once
#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "matlab/parsing/mtlb_location.hpp"

namespace quillon::Ast_node {

// The description is boxed: every recursion of the tree passes through a node, so a description
// type may be named (as a variant of constructors still incomplete) before it is defined, and
// subtrees are shared, not copied, when a stage rebuilds the nodes around them.
template <class Desc, class Info>
struct ast_node {
  Mtlb_location::t ast_loc;
  Box<Desc> ast_desc;
  Info ast_info;
  QUILLON_TEMPLATE_RECORD(Ast_node, ast_node, (ast_loc, ast_desc, ast_info))
};

template <class Desc, class Info>
using t = ast_node<Desc, Info>;

}  // namespace quillon::Ast_node
