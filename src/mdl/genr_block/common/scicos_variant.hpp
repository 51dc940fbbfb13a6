// Scicos_variant: the description of the traditional Scicos modelling system, whose blocks are
// named by interface-function names ("IN_f", "GAINBLK" ...).
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "basics/hash_table.hpp"
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"

namespace quillon::Scicos_variant {

namespace I = Instructions;
using Genr_utilities_common::simulink_out_data_type;
using Genr_utilities_common::simulink_saturation;
using Make_genr_utilities::grid_position;
using Make_genr_utilities::instructions;
using Make_genr_utilities::named_code;
using Make_genr_utilities::natural;

// What a description makes of each Simulink block type: one row per type, indexed by type.
namespace regular_types {

using B = Mdl_block_types::block_type;
using type_entry = const I::scicos_block_type Make_genr_utilities::description::*;

// A target block type (a text, or one of the description's own entries), or one of three errors.
enum class outcome { Target, Entry, Compiler_bug, Action_port, No_counterpart };
// `text` is the target block type, or the type name that the compiler-bug message gives.
struct row {
  B type{};
  outcome kind = outcome::No_counterpart;
  const char* text = nullptr;
  type_entry entry = nullptr;
};
constexpr row target(B t, const char* s) { return {t, outcome::Target, s, nullptr}; }
constexpr row entry(B t, type_entry e) { return {t, outcome::Entry, nullptr, e}; }
constexpr row compiler_bug(B t, const char* name) { return {t, outcome::Compiler_bug, name, nullptr}; }
constexpr row action_port(B t) { return {t, outcome::Action_port, nullptr, nullptr}; }
constexpr row none(B t) { return {t, outcome::No_counterpart, nullptr, nullptr}; }

using table = std::array<row, Mdl_block_types::block_type_count>;

// Fails to compile unless every block type has exactly one row.
template <std::size_t N>
constexpr table index_by_type(const row (&rows)[N]) {
  static_assert(N == Mdl_block_types::block_type_count, "one row per block type");
  table r{};
  std::array<int, Mdl_block_types::block_type_count> seen{};
  for (const row& x : rows) {
    const auto i = static_cast<std::size_t>(x.type);
    ++seen[i];
    r[i] = x;
  }
  for (int n : seen)
    if (n != 1) throw "a block type without exactly one row";
  return r;
}

// The target block type of `t` in `d`, or the error of its row.
I::scicos_block_type lookup(const table& rows, const Make_genr_utilities::description& d, B t);

}  // namespace regular_types

// Built at start-up, after the synthetic block types exist.
class variant : public Make_genr_utilities::description {
 public:
  variant();

  I::code_value code_out_saturation(simulink_saturation s) const override;
  I::code_value get_relop_value(const Genr_block_types::genr_info& info, const Ident::ident& id) const override;
  // Out_single is written as double, after a warning.
  I::code_value code_out_simulink_out_data_type(simulink_out_data_type t) const override;
  I::scicos_block_type scicos_block_type_for(const Mdl_basics_explicit_ast::explicit_block_type& t) const override;

  instructions in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions implicit_in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions implicit_out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions in_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;
  instructions out_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const override;

  instructions samphold(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                        const I::code_value& type, const I::code_value& external_activation,
                        const grid_position& at) const override;
  named_code sampholds(const I::host_diagram_ident& d, const I::host_block_ident& b, const I::code_value& type,
                       const I::code_value& external_activation, natural n) const override;
  instructions time_f(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                      const I::code_value& external_activation, const grid_position& at) const override;
  instructions relational_op(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                             const I::code_value& op, const I::code_value& zcr, const I::code_value& data_type,
                             const I::code_value& external_activation, const grid_position& at) const override;
  instructions convert(const std::string& name, const I::code_value& out_data_type, simulink_saturation s,
                       const grid_position& at) const override;
  // convert in any diagram, through any block variable.
  instructions convert_in(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                          const I::code_value& out_data_type, simulink_saturation s, const grid_position& at) const;

 private:
  // The inherit code, made once.
  I::code_value code_inherit_;
  // Compared in this order before the library keys are looked up.
  std::vector<std::pair<Mdl_basics_explicit_ast::explicit_block_type, I::scicos_block_type>> synthetic_keys_;
  Hash_table::t<Mdl_deep_ast::deep_block_reference_type, I::scicos_block_type> library_keys_;
};

std::int64_t scicos_int_of_saturation(simulink_saturation s);

// Instantiate_block b T, Set_block_parameters b ("prt" = p followed by extra), Set_block_size b.
instructions scicos_port_body(const I::scicos_block_type& t,
                              const std::vector<I::scicos_block_parameter_binding>& extra,
                              const I::host_block_ident& b, const Ast_types::mdl_port_number& p);

// Pieces that the descriptions of other modelling systems share.

I::scicos_block_parameter_binding parameter(const char* name, const I::code_value& value);
// A port body whose port-number parameter is called `number`.
instructions port_body(const char* number, const I::scicos_block_type& t,
                       const std::vector<I::scicos_block_parameter_binding>& extra, const I::host_block_ident& b,
                       const Ast_types::mdl_port_number& p);
// `v.samphold` named "samphold%d" for i = 1 .. n in turn, block i at (1, n - i).
named_code sampholds_of(const Make_genr_utilities::description& v, const I::host_diagram_ident& d,
                        const I::host_block_ident& b, const I::code_value& type,
                        const I::code_value& external_activation, natural n);

// The traditional code of an operator is its position here.
inline constexpr std::array<const char*, 6> comparison_operators{"==", "~=", "<", "<=", ">", ">="};
// The position of the block's operator (the argument `id`) in comparison_operators; fails on any other.
std::size_t comparison_operator(const Genr_block_types::genr_info& info, const Ident::ident& id);

// Out_single is written as double; says so.
void warn_out_single();
[[noreturn]] void no_reference_counterpart(const Mdl_deep_ast::deep_block_reference_type& r);

// The error for a block type that the compiler translates itself.
[[noreturn]] void quillon_block_translation_bug(const std::string& block_type_name);

}  // namespace quillon::Scicos_variant
