// Mtlb_rewrite_ast: one structural copy of the tree, through a single generic walk over the
// described types; only the program root, function definitions and FReturn differ from a copy.
// A list given away is rewritten in place wherever nothing else holds its nodes.
#include "matlab/parsing/mtlb_rewrite_ast.hpp"

#include <type_traits>

#include "basics/describe.hpp"

namespace quillon::Mtlb_rewrite_ast {

using namespace Mtlb_ast;

namespace {

// These traits match exact template types, and they choose the branch of rw and rw_own for each
// member type met during the walk.
template <class T>
inline constexpr bool is_node = false;
template <class D>
inline constexpr bool is_node<node<D>> = true;
template <class T>
inline constexpr bool is_vector = false;
template <class T>
inline constexpr bool is_vector<std::vector<T>> = true;
template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;
template <class T>
inline constexpr bool is_box = false;
template <class T>
inline constexpr bool is_box<Box<T>> = true;
template <class T>
inline constexpr bool is_variant = false;
template <class... T>
inline constexpr bool is_variant<std::variant<T...>> = true;

// Descriptions that hold no node: the new node shares them with the old one.
template <class D>
inline constexpr bool leaf_desc =
    std::is_same_v<D, identifier_desc> || std::is_same_v<D, sep_desc> || std::is_same_v<D, word_list_desc> ||
    std::is_same_v<D, constant_desc> || std::is_same_v<D, endfun_desc> || std::is_same_v<D, compare_desc> ||
    std::is_same_v<D, stars_desc> || std::is_same_v<D, divs_desc>;

// ctx: the current return list; null only where no FReturn can stand below.
template <class T>
T rw(const return_list* ctx, const T& v);

// The pack M is the list of described public members. T is aggregate-initialised from each member
// rewritten in declaration order, so the description must list every member in that order: a type
// described as (a, b) is rebuilt as T{rw(a), rw(b)}.
template <class T, template <class...> class L, class... M>
T rebuild([[maybe_unused]] const return_list* ctx, [[maybe_unused]] const T& v, L<M...>*) {
  return T{rw(ctx, v.*M::pointer)...};
}

// The result is built with in_place_index rather than from the value, so two alternatives of the
// same type keep their own index.
template <std::size_t I, class V>
V rw_alternative(const return_list* ctx, const V& v) {
  return V(std::in_place_index<I>, rw(ctx, *std::get_if<I>(&v)));
}
// A static table of one function per alternative, indexed by v.index(), calls the rewrite for the
// alternative that is held.
template <class V, std::size_t... I>
V rw_variant(const return_list* ctx, const V& v, std::index_sequence<I...>) {
  using alternative = V (*)(const return_list*, const V&);
  static constexpr alternative table[] = {&rw_alternative<I, V>...};
  return table[v.index()](ctx, v);
}

// A FunctionNoRet gets a return list made from its name; a Function's outputs are rewritten first.
// In both cases that list is the context for the body, so each FReturn inside the body is replaced
// by it.
mfunction_desc rw_mfunction_desc(const mfunction_desc& d) {
  if (const auto* g = std::get_if<FunctionNoRet>(&d)) {
    const return_list outputs = make_empty_return_list(g->name);
    return FunctionNoRet{rw(nullptr, g->name), rw(&outputs, g->fbody)};
  }
  const auto& h = std::get<Function>(d);
  const return_list outputs = rw(nullptr, h.outputs);
  return Function{outputs, rw(nullptr, h.name), rw(&outputs, h.fbody)};
}

template <class T>
T rw(const return_list* ctx, const T& v) {
  // The root ignores ctx: it makes its own return list from the whole tree as the context. Like
  // every node rebuilt here, it gets a blank info{}.
  if constexpr (std::is_same_v<T, mtlb_ast>) {
    const return_list program = make_empty_return_list(v);
    return mtlb_ast{v.ast_loc, Box<mtlb_ast_desc>(rw(&program, *v.ast_desc)), info{}};
  } else if constexpr (std::is_same_v<T, mfunction>) {
    return mfunction{v.ast_loc, Box<mfunction_desc>(rw_mfunction_desc(*v.ast_desc)), info{}};
  } else if constexpr (std::is_same_v<T, mfunction_desc>) {
    return rw_mfunction_desc(v);
  } else if constexpr (is_node<T>) {
    using D = std::remove_cvref_t<decltype(*v.ast_desc)>;
    // For a leaf description the Box is copied rather than rebuilt, so the new node points at the
    // old description and only the info is reset.
    if constexpr (leaf_desc<D>)
      return T{v.ast_loc, v.ast_desc, info{}};
    else
      return T{v.ast_loc, Box<D>(std::in_place, [&] { return rw(ctx, *v.ast_desc); }), info{}};
  } else if constexpr (std::is_same_v<T, FReturn>) {
    // Each FReturn becomes a copy of the current return list; ctx must therefore be non-null
    // wherever an FReturn can be reached.
    return FReturn{*ctx};
  } else if constexpr (describe::described<T>) {
    using members = boost::describe::describe_members<T, boost::describe::mod_public>;
    // Described structs are rebuilt member by member through their describe list; this branch
    // comes after the FReturn check, so FReturn is never rebuilt this way.
    return rebuild(ctx, v, static_cast<members*>(nullptr));
  } else if constexpr (is_variant<T>) {
    return rw_variant(ctx, v, std::make_index_sequence<std::variant_size_v<T>>{});
  } else if constexpr (is_box<T>) {
    return T(std::in_place, [&] { return rw(ctx, *v); });
  } else if constexpr (is_vector<T>) {
    // Elements are rewritten one by one and kept in their order.
    T out;
    out.reserve(v.size());
    for (const auto& x : v) out.push_back(rw(ctx, x));
    return out;
  } else if constexpr (is_optional<T>) {
    // An empty optional stays empty; a full one holds its rewritten value.
    if (!v) return T{};
    return T{rw(ctx, *v)};
  } else {
    // Texts, counts, operators and the other values that hold no node.
    return v;
  }
}

// The same rewrite on a value the caller gives away: a description that no one else holds is
// rewritten where it stands instead of copied (no node made, none dropped); a shared one is
// copied by `rw`.
template <class T>
void rw_own(const return_list* ctx, T& v);

// A fold over the described members rewrites each one in place, in declaration order; the struct
// object itself is never replaced.
template <class T, template <class...> class L, class... M>
void rebuild_own([[maybe_unused]] const return_list* ctx, [[maybe_unused]] T& v, L<M...>*) {
  (rw_own(ctx, v.*M::pointer), ...);
}

// A FunctionNoRet gets its return list from the name before the name is rewritten; the list is
// only read, and the name is left in place.
void rw_own_mfunction_desc(mfunction_desc& d) {
  if (auto* g = std::get_if<FunctionNoRet>(&d)) {
    const return_list outputs = make_empty_return_list(g->name);
    rw_own(nullptr, g->name);
    rw_own(&outputs, g->fbody);
    return;
  }
  auto& h = std::get<Function>(d);
  // The outputs are rewritten in place first and only then copied, so the context given to the
  // body, and every FReturn it fills, holds the rewritten list.
  rw_own(nullptr, h.outputs);
  const return_list outputs = h.outputs;
  rw_own(nullptr, h.name);
  rw_own(&outputs, h.fbody);
}

// A node's description: rewritten in place when sole, else copied.
template <class D, class Own, class Copy>
void rw_own_box(Box<D>& b, Own&& own, Copy&& copy) {
  // sole_value gives the description only when this Box is its one holder. A shared description is
  // left untouched for its other holders, and this Box is pointed at a fresh rewritten copy
  // instead.
  if (D* d = b.sole_value())
    own(*d);
  else
    b = Box<D>(std::in_place, [&] { return copy(*b); });
}

template <class T>
void rw_own(const return_list* ctx, T& v) {
  if constexpr (std::is_same_v<T, mfunction>) {
    // The info lives on the node itself, so it is reset even when the description has to be
    // copied.
    v.ast_info = info{};
    rw_own_box(v.ast_desc, rw_own_mfunction_desc, rw_mfunction_desc);
  } else if constexpr (std::is_same_v<T, mfunction_desc>) {
    rw_own_mfunction_desc(v);
  } else if constexpr (is_node<T>) {
    using D = std::remove_cvref_t<decltype(*v.ast_desc)>;
    v.ast_info = info{};
    // A leaf description is neither walked nor copied; only the node's info changes.
    if constexpr (!leaf_desc<D>)
      rw_own_box(
          v.ast_desc, [&](D& d) { rw_own(ctx, d); }, [&](const D& d) { return rw(ctx, d); });
  } else if constexpr (std::is_same_v<T, FReturn>) {
    // Same replacement as in rw; ctx must be non-null here.
    v = FReturn{*ctx};
  } else if constexpr (describe::described<T>) {
    using members = boost::describe::describe_members<T, boost::describe::mod_public>;
    rebuild_own(ctx, v, static_cast<members*>(nullptr));
  } else if constexpr (is_variant<T>) {
    // The held alternative is rewritten where it stands, so the variant keeps its index and no new
    // variant is built.
    std::visit([&](auto& a) { rw_own(ctx, a); }, v);
  } else if constexpr (is_box<T>) {
    using D = std::remove_cvref_t<decltype(*v)>;
    rw_own_box(
        v, [&](D& d) { rw_own(ctx, d); }, [&](const D& d) { return rw(ctx, d); });
  } else if constexpr (is_vector<T>) {
    // Each element is rewritten in place; the vector is not reallocated.
    for (auto& x : v) rw_own(ctx, x);
  } else if constexpr (is_optional<T>) {
    if (v) rw_own(ctx, *v);
  }
  // Texts, counts, operators and the other values that hold no node stay as they are.
}

}  // namespace

// The list is taken by value, so a caller that moves it in lets every description it solely holds
// be rewritten without a copy.
exprs rewrite_owned_exprs(const return_list& ctx, exprs v) {
  rw_own(&ctx, v);
  return v;
}

// Starts with a null context because the root branch of rw makes its own return list.
mtlb_ast rewrite_mtlb_ast(const mtlb_ast& v) { return rw(nullptr, v); }
mtlb_ast_desc rewrite_mtlb_ast_desc(const return_list& ctx, const mtlb_ast_desc& v) { return rw(&ctx, v); }
exprs rewrite_exprs(const return_list& ctx, const exprs& v) { return rw(&ctx, v); }
exprs_desc rewrite_exprs_desc(const return_list& ctx, const exprs_desc& v) { return rw(&ctx, v); }
exprsep rewrite_exprsep(const return_list& ctx, const exprsep& v) { return rw(&ctx, v); }
exprsep_desc rewrite_exprsep_desc(const return_list& ctx, const exprsep_desc& v) { return rw(&ctx, v); }
// Types that take no context are walked with null; a FReturn reached from one of them would
// dereference it.
sep rewrite_sep(const sep& v) { return rw(nullptr, v); }
sep_desc rewrite_sep_desc(const sep_desc& v) { return rw(nullptr, v); }
expr rewrite_expr(const return_list& ctx, const expr& v) { return rw(&ctx, v); }
expr_desc rewrite_expr_desc(const return_list& ctx, const expr_desc& v) { return rw(&ctx, v); }
word_list rewrite_word_list(const word_list& v) { return rw(nullptr, v); }
word_list_desc rewrite_word_list_desc(const word_list_desc& v) { return rw(nullptr, v); }
expression rewrite_expression(const return_list& ctx, const expression& v) { return rw(&ctx, v); }
expression_desc rewrite_expression_desc(const return_list& ctx, const expression_desc& v) { return rw(&ctx, v); }
command rewrite_command(const return_list& ctx, const command& v) { return rw(&ctx, v); }
command_desc rewrite_command_desc(const return_list& ctx, const command_desc& v) { return rw(&ctx, v); }
jump_command rewrite_jump_command(const return_list& ctx, const jump_command& v) { return rw(&ctx, v); }
jump_command_desc rewrite_jump_command_desc(const return_list& ctx, const jump_command_desc& v) { return rw(&ctx, v); }
primary_expr rewrite_primary_expr(const return_list& ctx, const primary_expr& v) { return rw(&ctx, v); }
primary_expr_desc rewrite_primary_expr_desc(const return_list& ctx, const primary_expr_desc& v) { return rw(&ctx, v); }
identifier rewrite_identifier(const identifier& v) { return rw(nullptr, v); }
identifier_desc rewrite_identifier_desc(const identifier_desc& v) { return rw(nullptr, v); }
meta_identifier rewrite_meta_identifier(const meta_identifier& v) { return rw(nullptr, v); }
meta_identifier_desc rewrite_meta_identifier_desc(const meta_identifier_desc& v) { return rw(nullptr, v); }
superclass_identifier rewrite_superclass_identifier(const superclass_identifier& v) { return rw(nullptr, v); }
superclass_identifier_desc rewrite_superclass_identifier_desc(const superclass_identifier_desc& v) { return rw(nullptr, v); }
arg_list rewrite_arg_list(const return_list& ctx, const arg_list& v) { return rw(&ctx, v); }
arg_list_desc rewrite_arg_list_desc(const return_list& ctx, const arg_list_desc& v) { return rw(&ctx, v); }
arg rewrite_arg(const return_list& ctx, const arg& v) { return rw(&ctx, v); }
arg_desc rewrite_arg_desc(const return_list& ctx, const arg_desc& v) { return rw(&ctx, v); }
oper_expr rewrite_oper_expr(const return_list& ctx, const oper_expr& v) { return rw(&ctx, v); }
oper_expr_desc rewrite_oper_expr_desc(const return_list& ctx, const oper_expr_desc& v) { return rw(&ctx, v); }
simple_expr rewrite_simple_expr(const return_list& ctx, const simple_expr& v) { return rw(&ctx, v); }
simple_expr_desc rewrite_simple_expr_desc(const return_list& ctx, const simple_expr_desc& v) { return rw(&ctx, v); }
constant rewrite_constant(const constant& v) { return rw(nullptr, v); }
constant_desc rewrite_constant_desc(const constant_desc& v) { return rw(nullptr, v); }
param_list rewrite_param_list(const return_list& ctx, const param_list& v) { return rw(&ctx, v); }
param_list_desc rewrite_param_list_desc(const return_list& ctx, const param_list_desc& v) { return rw(&ctx, v); }
assign_lhs rewrite_assign_lhs(const return_list& ctx, const assign_lhs& v) { return rw(&ctx, v); }
assign_lhs_desc rewrite_assign_lhs_desc(const return_list& ctx, const assign_lhs_desc& v) { return rw(&ctx, v); }
assign_expr rewrite_assign_expr(const return_list& ctx, const assign_expr& v) { return rw(&ctx, v); }
assign_expr_desc rewrite_assign_expr_desc(const return_list& ctx, const assign_expr_desc& v) { return rw(&ctx, v); }
declaration rewrite_declaration(const return_list& ctx, const declaration& v) { return rw(&ctx, v); }
declaration_desc rewrite_declaration_desc(const return_list& ctx, const declaration_desc& v) { return rw(&ctx, v); }
decl2 rewrite_decl2(const return_list& ctx, const decl2& v) { return rw(&ctx, v); }
decl2_desc rewrite_decl2_desc(const return_list& ctx, const decl2_desc& v) { return rw(&ctx, v); }
case_list rewrite_case_list(const return_list& ctx, const case_list& v) { return rw(&ctx, v); }
case_list_desc rewrite_case_list_desc(const return_list& ctx, const case_list_desc& v) { return rw(&ctx, v); }
switch_case rewrite_switch_case(const return_list& ctx, const switch_case& v) { return rw(&ctx, v); }
switch_case_desc rewrite_switch_case_desc(const return_list& ctx, const switch_case_desc& v) { return rw(&ctx, v); }
default_case rewrite_default_case(const return_list& ctx, const default_case& v) { return rw(&ctx, v); }
default_case_desc rewrite_default_case_desc(const return_list& ctx, const default_case_desc& v) { return rw(&ctx, v); }
opt_list rewrite_opt_list(const return_list& ctx, const opt_list& v) { return rw(&ctx, v); }
opt_list_desc rewrite_opt_list_desc(const return_list& ctx, const opt_list_desc& v) { return rw(&ctx, v); }
if_command rewrite_if_command(const return_list& ctx, const if_command& v) { return rw(&ctx, v); }
if_command_desc rewrite_if_command_desc(const return_list& ctx, const if_command_desc& v) { return rw(&ctx, v); }
if_cmd rewrite_if_cmd(const return_list& ctx, const if_cmd& v) { return rw(&ctx, v); }
if_cmd_desc rewrite_if_cmd_desc(const return_list& ctx, const if_cmd_desc& v) { return rw(&ctx, v); }
else_clause rewrite_else_clause(const return_list& ctx, const else_clause& v) { return rw(&ctx, v); }
else_clause_desc rewrite_else_clause_desc(const return_list& ctx, const else_clause_desc& v) { return rw(&ctx, v); }
loop_command rewrite_loop_command(const return_list& ctx, const loop_command& v) { return rw(&ctx, v); }
loop_command_desc rewrite_loop_command_desc(const return_list& ctx, const loop_command_desc& v) { return rw(&ctx, v); }
except_command rewrite_except_command(const return_list& ctx, const except_command& v) { return rw(&ctx, v); }
except_command_desc rewrite_except_command_desc(const return_list& ctx, const except_command_desc& v) { return rw(&ctx, v); }
// A function needs no context from outside: rw_mfunction_desc builds the return list its body
// uses.
mfunction rewrite_mfunction(const mfunction& v) { return rw(nullptr, v); }
mfunction_desc rewrite_mfunction_desc(const mfunction_desc& v) { return rw(nullptr, v); }
body rewrite_body(const return_list& ctx, const body& v) { return rw(&ctx, v); }
body_desc rewrite_body_desc(const return_list& ctx, const body_desc& v) { return rw(&ctx, v); }
endfun rewrite_endfun(const endfun& v) { return rw(nullptr, v); }
endfun_desc rewrite_endfun_desc(const endfun_desc& v) { return rw(nullptr, v); }
// A return list itself is walked with a null context.
return_list rewrite_return_list(const return_list& v) { return rw(nullptr, v); }
return_list_desc rewrite_return_list_desc(const return_list_desc& v) { return rw(nullptr, v); }
compare rewrite_compare(const compare& v) { return rw(nullptr, v); }
compare_desc rewrite_compare_desc(const compare_desc& v) { return rw(nullptr, v); }
stars rewrite_stars(const stars& v) { return rw(nullptr, v); }
stars_desc rewrite_stars_desc(const stars_desc& v) { return rw(nullptr, v); }
divs rewrite_divs(const divs& v) { return rw(nullptr, v); }
divs_desc rewrite_divs_desc(const divs_desc& v) { return rw(nullptr, v); }
mtlb_constant rewrite_mtlb_constant(const mtlb_constant& v) { return rw(nullptr, v); }
wcmds_desc rewrite_wcmds_desc(const wcmds_desc& v) { return rw(nullptr, v); }
op_compare_desc rewrite_op_compare_desc(const op_compare_desc& v) { return rw(nullptr, v); }
op_stars_desc rewrite_op_stars_desc(const op_stars_desc& v) { return rw(nullptr, v); }
// Operator descriptions go straight to rw's last branch or its variant branch, whose alternatives
// hold no node, and come back as plain copies.
op_divs_desc rewrite_op_divs_desc(const op_divs_desc& v) { return rw(nullptr, v); }

}  // namespace quillon::Mtlb_rewrite_ast
