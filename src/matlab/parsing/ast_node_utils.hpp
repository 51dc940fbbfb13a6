// Ast_node_utils: making nodes, changing their description or information, lifting functions on
// descriptions to nodes, and the spans a grammar action takes from the engine.
#pragma once
#include <string>
#include <utility>

#include "basics/errors.hpp"
#include "basics/location.hpp"
#include "matlab/parsing/ast_node.hpp"
#include "matlab/parsing/mtlb_location.hpp"

namespace quillon::Ast_node_utils {

using Ast_node::ast_node;

// Reported as "Ast_node_utils.Execution_error"; carries the message and the node's span.
class Execution_error : public quillon::Exception {
 public:
  Execution_error(std::string message, Mtlb_location::position beg, Mtlb_location::position end)
      : Exception(std::move(message)), beg_(std::move(beg)), end_(std::move(end)) {}
  static constexpr const char* name = "Ast_node_utils.Execution_error";
  const Mtlb_location::position& start_position() const { return beg_; }
  const Mtlb_location::position& end_position() const { return end_; }

 private:
  Mtlb_location::position beg_;
  Mtlb_location::position end_;
};

template <class D, class I>
ast_node<D, I> make_ast_node(const Mtlb_location::t& loc, D desc, I info) {
  return ast_node<D, I>{loc, Box<D>(std::move(desc)), std::move(info)};
}

// Two steps: the description now, the information later.
template <class D>
auto make_dummy_ast_node(D desc) {
  return [desc = Box<D>(std::move(desc))]<class I>(I info) {
    return ast_node<D, I>{Mtlb_location::dummy_loc(), desc, std::move(info)};
  };
}

template <class D, class I>
ast_node<D, I> change_ast_node_desc(const ast_node<D, I>& node, D desc) {
  return ast_node<D, I>{node.ast_loc, Box<D>(std::move(desc)), node.ast_info};
}

template <class D, class I1, class I2>
ast_node<D, I2> change_ast_node_contents(const ast_node<D, I1>& node, D desc, I2 info) {
  return ast_node<D, I2>{node.ast_loc, Box<D>(std::move(desc)), std::move(info)};
}

// The description box is shared with the argument node, not copied.
template <class D, class I1, class I2>
ast_node<D, I2> change_ast_node_info(const ast_node<D, I1>& node, I2 info) {
  return ast_node<D, I2>{node.ast_loc, node.ast_desc, std::move(info)};
}

template <class I2, class D, class I1>
ast_node<D, I2> forget_ast_node_info(I2 info, const ast_node<D, I1>& node) {
  return change_ast_node_info(node, std::move(info));
}

// f(desc) gives (new description, new information).
template <class F, class D, class I>
auto lift_fun_contents(F&& f, const ast_node<D, I>& node) {
  auto [desc, info] = f(*node.ast_desc);
  using D2 = decltype(desc);
  using I2 = decltype(info);
  return ast_node<D2, I2>{node.ast_loc, Box<D2>(std::move(desc)), std::move(info)};
}

// f(acc, desc) gives (new accumulator, (new description, new information)).
template <class F, class A, class D, class I>
auto lift_fun_contents2(F&& f, A acc, const ast_node<D, I>& node) {
  auto [acc2, contents] = f(std::move(acc), *node.ast_desc);
  auto [desc, info] = std::move(contents);
  using D2 = decltype(desc);
  using I2 = decltype(info);
  return std::make_pair(std::move(acc2), ast_node<D2, I2>{node.ast_loc, Box<D2>(std::move(desc)), std::move(info)});
}

// A function from node to node: description mapped by f, information replaced.
template <class I2, class F>
auto lift_fun_desc(I2 info, F f) {
  return [info = std::move(info), f = std::move(f)]<class D, class I>(const ast_node<D, I>& node) {
    using D2 = decltype(f(*node.ast_desc));
    return ast_node<D2, I2>{node.ast_loc, Box<D2>(f(*node.ast_desc)), info};
  };
}

// A function of an accumulator and a node; f(acc, desc) gives (new accumulator, description).
template <class I2, class F>
auto lift_fun_desc2(I2 info, F f) {
  return [info = std::move(info), f = std::move(f)]<class A, class D, class I>(A acc, const ast_node<D, I>& node) {
    auto [acc2, desc] = f(std::move(acc), *node.ast_desc);
    using D2 = decltype(desc);
    return std::make_pair(std::move(acc2), ast_node<D2, I2>{node.ast_loc, Box<D2>(std::move(desc)), info});
  };
}

// The spans of a grammar action. rhs(k) is the span of the k-th right-hand-side symbol (from 1)
// and rhs(0) that of the symbol before the production, as the engine gives them; n is the
// length of the right-hand side. A production that covers no text gets an empty span where the
// engine stands.
template <class Rhs>
Mtlb_location::t get_symbol_loc(const Rhs& rhs, int n) {
  const Location::t span = Location::get_symbol_loc(
      [&](int k) {
        const Mtlb_location::t loc = rhs(k);
        return Location::mk_loc(loc.loc_beg, loc.loc_end);
      },
      n);
  return Mtlb_location::mk_loc(span.loc_start, span.loc_end);
}
template <class Rhs>
Mtlb_location::t get_rhs_loc(const Rhs& rhs, int n) {
  return rhs(n);
}
// The operator of a prefix operation: the first symbol.
template <class Rhs>
Mtlb_location::t get_unary_op_loc(const Rhs& rhs) {
  return get_rhs_loc(rhs, 1);
}
// The operator of an infix operation: the second symbol.
template <class Rhs>
Mtlb_location::t get_binary_op_loc(const Rhs& rhs) {
  return get_rhs_loc(rhs, 2);
}

template <class D, class I>
[[noreturn]] void execution_error(const std::string& message, const ast_node<D, I>& node) {
  throw Execution_error(message, node.ast_loc.loc_beg, node.ast_loc.loc_end);
}

}  // namespace quillon::Ast_node_utils
