// Values, branches, systems and Stateflow state trees nested as deep as the reader accepts
// (1,000 levels) are printed, compared, hashed, stored, read back and destroyed without
// exhausting the stack, also in the sanitizer build.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "basics/describe.hpp"
#include "basics/format.hpp"
#include "basics/umarshal.hpp"
#include "mdl/dast/mdl_basics_deep_ast_print.hpp"
#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl/dast/mdl_deep_ast_print.hpp"
#include "mdl/dast/mdl_stateflow_deep_ast_print.hpp"

namespace quillon::test::mdl_deep_nesting_test {
namespace {
namespace D = Mdl_basics_deep_ast;
namespace M = Mdl_deep_ast;
namespace S = Mdl_stateflow_deep_ast;

template <class T>
T round_trip(const T& v) {
  return Umarshal::of_bytes<T>("mdlo", Umarshal::to_bytes("mdlo", v), "test.mdlo");
}

constexpr int depth = 1000;

D::deep_value nested_value() {
  D::deep_value v = D::Deep_int{"0"};
  for (int i = 0; i < depth; ++i) v = D::Deep_vector{{std::move(v)}};
  return v;
}
D::deep_branch nested_branch() {
  D::deep_branch b = D::Deep_branch_directed{};
  for (int i = 0; i < depth; ++i) b = D::Deep_branch_directed{D::deep_branch_body{{}, {}, {std::move(b)}, {}, {}, {}}};
  return b;
}
M::deep_system nested_system() {
  M::deep_system s{Ast_types::Mdl_name{"s"}, {}, {}, {}, {}, {}, {}};
  for (int i = 0; i < depth; ++i) {
    M::deep_system outer{Ast_types::Mdl_name{"s"}, {}, {}, {}, {}, {}, {}};
    outer.deep_system_blocks.push_back(
        M::deep_block{Ast_types::Mdl_name{"b"}, std::nullopt, {}, M::Deep_block_sub_system{std::move(s)}});
    s = std::move(outer);
  }
  return s;
}
S::deep_stateflow_state nested_state() {
  S::deep_stateflow_state s{};
  for (int i = 0; i < depth; ++i) {
    S::deep_stateflow_state outer{};
    outer.deep_state_id = i;
    outer.deep_stateflow_state_states.push_back(std::move(s));
    s = std::move(outer);
  }
  return s;
}

// Printed, compared with an equal tree built apart, hashed, stored, read back and destroyed.
// `level` is printed once per level, so its count shows that the print reached the bottom.
template <class T, class Build, class Print>
void survives_deep_nesting(Build build, Print print, const std::string& level, std::size_t levels) {
  const std::string printed = Format::asprintf("%a", print, build());
  std::size_t count = 0;
  for (std::size_t at = printed.find(level); at != std::string::npos; at = printed.find(level, at + 1)) ++count;
  EXPECT_EQ(count, levels);
  const T a = build();
  const T b = build();
  EXPECT_TRUE(a == b);
  EXPECT_EQ(describe::hash_value(a), describe::hash_value(b));
  EXPECT_TRUE(round_trip(a) == b);
}

TEST(DeepNesting, Values) {
  survives_deep_nesting<D::deep_value>(nested_value, Mdl_basics_deep_ast_print::print_deep_value,
                                       "Mdl_basics_deep_ast.Deep_vector", depth);
}
TEST(DeepNesting, Branches) {
  survives_deep_nesting<D::deep_branch>(nested_branch, Mdl_basics_deep_ast_print::print_deep_branch,
                                        "Mdl_basics_deep_ast.Deep_branch_directed", depth + 1);
}
TEST(DeepNesting, Systems) {
  survives_deep_nesting<M::deep_system>(nested_system, Mdl_deep_ast_print::print_deep_system,
                                        "Mdl_deep_ast.Deep_block_sub_system", depth);
}
TEST(DeepNesting, States) {
  survives_deep_nesting<S::deep_stateflow_state>(nested_state, Mdl_stateflow_deep_ast_print::print_deep_stateflow_state,
                                                 "deep_state_id", depth + 1);
}

}  // namespace
}  // namespace quillon::test::mdl_deep_nesting_test
