// Genr_scicos_pro_if: the If and SwitchCase generator.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_if.hpp"

#include <utility>

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_if {

namespace {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

// Every argument name either block reads. Both ShowDefaultCase and CaseShowDefault are kept, since
// either may be present.
struct names {
  Ident::ident case_conditions = Ast_types::ident_from_string("CaseConditions");
  Ident::ident show_default_case = Ast_types::ident_from_string("ShowDefaultCase");
  Ident::ident case_show_default = Ast_types::ident_from_string("CaseShowDefault");
  Ident::ident num_inputs = Ast_types::ident_from_string("NumInputs");
  Ident::ident if_expression = Ast_types::ident_from_string("IfExpression");
  Ident::ident else_if_expressions = Ast_types::ident_from_string("ElseIfExpressions");
  Ident::ident show_else = Ast_types::ident_from_string("ShowElse");
};

const names& the_names() {
  static const names n;
  return n;
}

// The If and SwitchCase keys each select their reader in genr and are each registered in entry.
const M::registry_key& if_key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::If);
  return k;
}

const M::registry_key& switch_case_key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::SwitchCase);
  return k;
}

M::Parameter_spec value(const char* name, const I::code_value& v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{v}};
}

// The inner block `name` of type `type` on blk0.
M::instructions inner_block(const std::string& name, const char* type, const M::parameter_specs& params,
                            const Genr_utilities_common::io_counts& io, const Genr_utilities_pro::grid_position& cell,
                            const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return tk.add_block_body_in_scsm0(
      name, tk.genr_instructions_for_scicos_block_type(I::Sbt{type}, params, {}, tk.blk0, info), io, cell);
}

// Converts a 1-based port index through Unatural::of_int into a port number.
Ast_types::mdl_port_number port(std::int64_t k) { return Ast_types::mdl_port_number_of_natural(Unatural::of_int(k)); }

// What the two blocks differ in.
struct reading {
  // One spec per branch: the if expression and each else-if expression, or one per SwitchCase
  // case.
  std::vector<M::block_value_spec> conditions;
  // Stays 1 for SwitchCase, which does not read NumInputs.
  std::int64_t inputs = 1;
  // Adds one more output for the else or default case.
  bool extra_output = false;
};

// The IfExpression comes first, then each top-level else-if item. For example "u1>0" with "u2<0,
// f(a,b)" gives three conditions.
reading read_if(const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  reading r;
  const std::string if_expression = tk.get_argument_value_string(info, n.if_expression);
  const std::string else_if_expressions = get_else_if_expressions(info);
  r.conditions.push_back(M::Scicos_value{tk.code_out_string(if_expression)});
  for (const std::string& item : get_tuple_items(else_if_expressions))
    r.conditions.push_back(M::Scicos_value{tk.code_out_string(item)});
  r.inputs = get_nin(info);
  r.extra_output = get_show_else_ident(info);
  return r;
}

// Only the conditions and the default-case flag are read here, so inputs keeps its default of 1.
reading read_switch_case(const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  reading r;
  r.extra_output = get_show_default_case(info);
  const std::string case_conditions = tk.get_argument_value_string(info, the_names().case_conditions);
  r.conditions = get_items(case_conditions);
  return r;
}

}  // namespace

// Space, tab, line feed and carriage return count as blank; other whitespace characters do not.
bool char_is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Trims blanks at both ends. Untouched text is returned as is, and an all-blank text becomes
// empty.
std::string chomp(const std::string& s) {
  std::size_t first = 0;
  while (first < s.size() && char_is_blank(s[first])) ++first;
  std::size_t end = s.size();
  while (end > first && char_is_blank(s[end - 1])) --end;
  if (first == 0 && end == s.size()) return s;
  return s.substr(first, end - first);
}

// Splits at commas outside parentheses and brackets. For example "a(1,2), b[3,4] ,c" gives
// "a(1,2)", "b[3,4]", "c". An empty text gives no items, and ",a" gives "" then "a".
std::vector<std::string> get_tuple_items(const std::string& s) {
  std::vector<std::string> items;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && char_is_blank(s[i])) ++i;
    // A comma inside parentheses or brackets belongs to the item; a surplus closing character
    // leaves its depth negative, which counts as inside too.
    std::int64_t parentheses = 0;
    std::int64_t brackets = 0;
    std::string item;
    while (i < s.size() && !(s[i] == ',' && parentheses == 0 && brackets == 0)) {
      const char c = s[i];
      if (c == '(') ++parentheses;
      if (c == ')') --parentheses;
      if (c == '[') ++brackets;
      if (c == ']') --brackets;
      item += c;
      ++i;
    }
    // Skips the separating comma. A trailing comma, as in "a,", ends the loop without adding an
    // empty item.
    if (i < s.size()) ++i;
    while (i < s.size() && char_is_blank(s[i])) ++i;
    items.push_back(chomp(item));
  }
  return items;
}

// Turns a case list into "u1==" tests. Braces are dropped, and each value in brackets joins its
// group with "||". For example "{1,[2,3]}" gives "u1==1" and "u1==2 || u1==3". Blanks are kept,
// and an empty text still gives one condition, "u1==".
std::vector<M::block_value_spec> get_items(const std::string& s) {
  std::vector<std::string> conditions;
  std::string current = "u1==";
  std::int64_t parentheses = 0;
  std::int64_t brackets = 0;
  for (const char c : s) {
    switch (c) {
      case '{':
      case '}':
        break;
      // Brackets only change the grouping depth and are not copied into the test.
      case '[':
        ++brackets;
        break;
      case ']':
        --brackets;
        break;
      case '(':
        ++parentheses;
        current += c;
        break;
      case ')':
        --parentheses;
        current += c;
        break;
      case ',':
        // A comma inside parentheses stays part of the value, such as a function call's arguments.
        if (parentheses != 0) {
          current += c;
        } else if (brackets == 0) {
          conditions.push_back(std::move(current));
          current = "u1==";
        } else {
          current += " || u1==";
        }
        break;
      default:
        current += c;
    }
  }
  // The last test has no comma after it, so it is pushed here.
  conditions.push_back(std::move(current));
  std::vector<M::block_value_spec> specs;
  for (const std::string& c : conditions) specs.push_back(M::Scicos_value{Genr_utilities_common::code_out_string(c)});
  return specs;
}

// Gives "" when the block has no ElseIfExpressions argument, which get_tuple_items turns into no
// items.
std::string get_else_if_expressions(const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const Ident::ident& id = the_names().else_if_expressions;
  if (!tk.exists_argument(info, id)) return "";
  return tk.get_argument_value_string(info, id);
}

std::int64_t get_nin(const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().get_argument_value_int(info, the_names().num_inputs);
}

bool get_show_else_ident(const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().get_argument_value_bool(info, the_names().show_else);
}

// ShowDefaultCase is used when present; otherwise CaseShowDefault is read.
bool get_show_default_case(const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  if (tk.exists_argument(info, n.show_default_case)) return tk.get_argument_value_bool(info, n.show_default_case);
  return tk.get_argument_value_bool(info, n.case_show_default);
}

std::vector<M::block_value_spec> list_of_ones_of_int(std::int64_t n) {
  return std::vector<M::block_value_spec>(static_cast<std::size_t>(n), M::Scicos_value{Genr_utilities_common::code_one});
}

void entry() {
  // Builds the shared names before either initializer is registered.
  the_names();
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Both blocks go through the same genr, each lambda passing its own key.
  tk.add_initializer(if_key(), [](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
    return genr(if_key(), h, info);
  });
  tk.add_initializer(switch_case_key(), [](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
    return genr(switch_case_key(), h, info);
  });
}

I::code genr(const M::registry_key& key, const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const bool zero_cross = tk.get_zero_crossing(info);
  // The key alone chooses the reader; any key other than If's reads as SwitchCase.
  const reading r = key == if_key() ? read_if(info) : read_switch_case(info);
  const std::int64_t n = static_cast<std::int64_t>(r.conditions.size());
  // A negative count fails as a natural; a huge one would make a block per input.
  const Ast_types::natural inputs = Unatural::of_int(r.inputs);
  if (r.inputs > Genr_utilities_common::max_model_count)
    tk.fatal_error_with_info(info, Format::sprintf("NumInputs should be a natural number of at most %d, not %d",
                                                   Genr_utilities_common::max_model_count, r.inputs));
  // The output count is the number of conditions, plus one when an else or default output is
  // shown. For example, two conditions with ShowElse give 3.
  const std::int64_t m = r.extra_output ? n + 1 : n;
  const Ast_types::natural outputs = Unatural::of_int(m);
  // Any sample time that is not inherited adds a clock and sets the if block's activation to 1.
  const bool sampled = !Genr_utilities_common::inherited_sample_time(sample_time);
  const I::code_value activation = sampled ? tk.code_one : tk.code_zero;

  // Created in this order, which fixes the tags; listed in another.
  M::named_code in = tk.in_ports(inputs);
  M::named_code out = tk.out_ports_in_scsm0(Unatural::of_int(4), outputs);
  // "nexx" is the condition count, "Exp.exx" the list of condition strings, and "zc" follows the
  // block's zero-crossing flag.
  const M::parameter_specs if_parameters{
      value("nexx", tk.code_out_int(n)),
      M::Parameter_struct_spec{Ident::Ident{"Exp"}, {{Ident::Ident{"exx"}, r.conditions}, {}}},
      value("zc", tk.code_out_bool(zero_cross)), value("externalActivation", activation)};
  // The if block has one input and no data outputs; it emits its results as events only.
  M::instructions if_expressions = tk.add_block_body_in_scsm0(
      "if_expressions", tk.genr_instructions_for(key)(if_parameters, {}, tk.blk0, info), {1, 0}, at(3, 3));
  // A constant 1 of type double with no activation. It feeds SelectOutput, which routes it to the
  // port chosen by the event.
  M::instructions constant = inner_block(
      "constant", "system/SignalGenerators/Constant",
      {value("C", tk.code_one), value("typ", tk.code_double_data_type()), value("externalActivation", tk.code_zero)},
      {0, 1}, at(1, 1), info);
  // Declared with n outputs, though it has n + 1 events and "nout" n + 1.
  M::instructions select_out = inner_block(
      "select_out", "system/Routing/SelectOutput",
      {value("typ", tk.code_double_data_type()), value("nout", tk.code_out_int(n + 1))}, {1, n}, at(3, 1), info);
  // Converts the Mux output from the inherited type to double, with saturation off and rounding by
  // floor.
  M::instructions conversion = inner_block(
      "type conversion", "system/SignalConversions/DatatypeConversion",
      {value("it", tk.code_inherit_data_type()), value("ot", tk.code_double_data_type()),
       M::Parameter_spec{Ident::Ident{"satur"},
                         M::Fixed_saturation{Genr_utilities_common::simulink_saturation::Saturation_off}},
       value("rmethod", tk.code_floor), value("externalActivation", tk.code_zero)},
      {1, 1}, at(2, 3), info);
  // The Mux gathers the r.inputs inputs, each of size 1, into one vector for the if block.
  M::instructions mux = inner_block(
      "Mux", "system/Routing/Mux",
      {value("nin", tk.code_out_int(r.inputs)),
       M::Parameter_struct_spec{Ident::Ident{"inports"}, {{Ident::Ident{"size"}, list_of_ones_of_int(r.inputs)}, {}}}},
      {r.inputs, 1}, at(1, 3), info);
  M::instructions clock;
  // The clock appears only when sampled. Its period is the sample-time text used as an expression.
  if (sampled) clock = tk.sample_clock("sample_clock", tk.code_out_expression(sample_time), at(2, 4));

  M::instructions links;
  // One event link per port, k = 1 to n + 1, from the if block to SelectOutput, including the else
  // or default event.
  for (std::int64_t k = 1; k <= n + 1; ++k)
    links.push_back(tk.add_event_link("if_expressions", port(k), "select_out", port(k), {}));
  // Data path into the if block: Mux → type conversion → if_expressions.
  links.push_back(tk.add_directed_link("type conversion", tk.mdl_port_1, "if_expressions", tk.mdl_port_1, {}));
  links.push_back(tk.add_directed_link("Mux", tk.mdl_port_1, "type conversion", tk.mdl_port_1, {}));
  links.push_back(tk.add_directed_link("constant", tk.mdl_port_1, "select_out", tk.mdl_port_1, {}));
  if (sampled) links.push_back(tk.add_event_link("sample_clock", tk.mdl_port_1, "if_expressions", tk.mdl_port_1, {}));
  // The input and output links are added from the highest index down.
  for (std::int64_t k = r.inputs; k >= 1; --k)
    links.push_back(tk.add_directed_link(Format::sprintf("in%d", k), tk.mdl_port_1, "Mux", port(k), {}));
  // Only m SelectOutput ports get out links. Without an extra output, port n + 1 has none.
  for (std::int64_t k = m; k >= 1; --k)
    links.push_back(tk.add_directed_link("select_out", port(k), Format::sprintf("out%d", k), tk.mdl_port_1, {}));

  std::vector<M::instructions> lists;
  // The clock comes first when present, then the in and out ports, then the blocks and the links.
  if (sampled) lists.push_back(std::move(clock));
  lists.push_back(Concat_list::list_of_clist(in.second));
  lists.push_back(Concat_list::list_of_clist(out.second));
  // Each list is moved into place through a pointer, leaving the locals empty.
  for (M::instructions* l : {&mux, &conversion, &select_out, &constant, &if_expressions, &links})
    lists.push_back(std::move(*l));
  return tk.super_block_in(h, lists);
}

}  // namespace quillon::Genr_scicos_pro_if
