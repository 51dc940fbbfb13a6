// Genr_utilities_pro: shapes shared by the kbr generators.
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"

namespace quillon::Genr_utilities_pro {

// Turns signed numbers into grid coordinates through Unatural::of_int. For example, at(2, 1) is
// column 2, row 1.
grid_position at(std::int64_t column, std::int64_t row) { return {Unatural::of_int(column), Unatural::of_int(row)}; }

// The body is called once, on h itself, with activation code_zero. Its instructions become a
// one-element list.
I::code single_block(const I::host_block_ident& h, const block_instructions& body) {
  return Concat_list::list(body(h, Genr_utilities_common::code_zero));
}

// Pieces are made in shape.creation order but listed in shape.listing order, so the order of
// toolkit calls and the order inside the super block can differ.
I::code sampled_super_block(const I::host_block_ident& h, const sampled_shape& shape, const I::code_value& frequ) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // There is one slot per piece value, matching the four cases of the switch. A piece left out of
  // creation leaves its slot empty.
  instructions made[4];
  for (const piece p : shape.creation) {
    auto& slot = made[static_cast<int>(p)];
    switch (p) {
      case piece::In:
        slot = tk.in_port("in", tk.mdl_port_1, shape.in_at);
        break;
      case piece::Out:
        slot = tk.out_port("out", tk.mdl_port_1, shape.out_at);
        break;
      case piece::Block:
        // Inside the super block the body gets blk0 and activation code_one, since the sample
        // clock below drives it.
        slot = tk.add_block_body_in_scsm0(shape.name, shape.body(tk.blk0, tk.code_one), shape.ports, shape.block_at);
        break;
      case piece::Clock:
        slot = tk.sample_clock("sample_clock", frequ, shape.clock_at);
        break;
    }
  }
  std::vector<instructions> inner;
  // Each listed slot is moved into the inner list.
  for (const piece p : shape.listing) inner.push_back(std::move(made[static_cast<int>(p)]));
  // Every shape gets the same three links: "in" to the body's port 1, the body to "out", and an
  // event link from "sample_clock". These names must match the ones used when the pieces were
  // made.
  inner.push_back({tk.add_directed_link("in", tk.mdl_port_1, shape.name, tk.mdl_port_1, {}),
                   tk.add_directed_link(shape.name, tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                   tk.add_event_link("sample_clock", tk.mdl_port_1, shape.name, tk.mdl_port_1, {})});
  return tk.super_block_in(h, inner);
}

// An inherited sample time gives a single block. Any other sample time gives a super block whose
// clock frequency is that text written as an expression.
I::code single_or_sampled(const I::host_block_ident& h, const std::string& sample_time, const sampled_shape& shape) {
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return single_block(h, shape.body);
  return sampled_super_block(h, shape, Genr_utilities_common::code_out_expression(sample_time));
}

// ---- Port sizes ---------------------------------------------------------------------------------

size_array size_array_of_int(std::size_t n) {
  size_array sizes;
  sizes.reserve(n);
  // Port k gets the size "-k". For example, n = 3 gives -1, -2, -3, and n = 0 gives an empty
  // array.
  for (std::size_t k = 1; k <= n; ++k)
    sizes.emplace_back(Make_genr_utilities::Scicos_value{Mdl_basics_deep_ast::Deep_int{"-" + std::to_string(k)}});
  return sizes;
}

namespace {

namespace M = Make_genr_utilities;

// Decimal digits only: no locale, no other numerals.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Only used to skip blanks right after the opening bracket.
bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Each list item keeps its source text and is written as an expression.
M::block_value_spec scicos_value_of_string(const std::string& item) {
  return M::Scicos_value{Genr_utilities_common::code_out_expression(item)};
}

// The count of "3": refused above the shared bound on its digits, so no count overflows.
std::size_t count_of_digits(const std::string& context, const std::string& digits) {
  // bounded_count yields nothing when the digits exceed the shared bound. The result is then a
  // fatal error that names the context and the bound.
  const std::optional<std::int64_t> n = Genr_utilities_common::bounded_count(digits);
  if (!n)
    Say::fatal_error(Format::asprintf("%s should count at most %d ports, not %s", context,
                                      Genr_utilities_common::max_model_count, digits));
  return static_cast<std::size_t>(*n);
}

// One character of lookahead over a non-empty text; the items of a list are gathered as read.
class port_size_scanner {
 public:
  // Both strings are held by reference, so the scanner must not outlive them. get_size_array keeps
  // both alive for the whole scan.
  port_size_scanner(const std::string& context, const std::string& text) : context_(context), text_(text) {}

  // The first character decides; it is not consumed here.
  std::optional<size_array> scan_port_size() {
    // peek reads text_[next_] without a bound check, so the text must be non-empty. get_size_array
    // stops on empty text before this point.
    const char c = peek();
    // For example, "[1, 2]": the '1' starts an item, the ',' closes "1" and skips spaces, the '2'
    // starts an item, and the ']' closes "2", giving two values. In "[1 , 2]" the comma finds no
    // open item and stops with a fatal error.
    if (c == '[') {
      junk();
      while (!at_end() && is_white(peek())) junk();
      // The loop body is empty; each call of enter_square_bracket consumes one character.
      while (!enter_square_bracket()) {
      }
      return return_result([this] { return std::move(items_); });
    }
    // A leading digit selects the count form, such as "3".
    if (is_digit(c)) return scan_count();
    const auto& tk = Genr_utilities_scicos_pro::get();
    // A cell array gives a warning; any other form is only logged at debug level. Both return
    // nullopt and leave the caller to choose.
    if (c == '{') {
      tk.warning(Format::asprintf("get_size_array: unsupported cell array in expression %S in %s", text_, context_));
      return std::nullopt;
    }
    tk.fdebug(
        [this](Format::formatter& f) { Format::fprintf(f, "get_size_array: expression %S in %s", text_, context_); });
    return std::nullopt;
  }

 private:
  bool at_end() const { return next_ == text_.size(); }
  char peek() const { return text_[next_]; }
  void junk() { ++next_; }

  [[noreturn]] void empty_set() const { Say::fatal_error(Format::asprintf("Empty set of %s", context_)); }

  // One character inside the brackets; true once the closing bracket is read.
  bool enter_square_bracket() {
    // Text that ends before the closing bracket, such as "[1, 2", counts as an empty set.
    if (at_end()) empty_set();
    const char c = peek();
    junk();
    switch (c) {
      case ']':
        enter_expr();
        return true;
      case ' ':
      case ',':
      case ';':
        enter_non_empty_expr();
        while (!at_end() && peek() == ' ') junk();
        return false;
      case '[':
        // A second opening bracket inside the list is a fatal error.
        Say::fatal_error(Format::asprintf("nested %C %s", '[', context_));
      default:
        // Tabs and line feeds too: only a space, a comma or a semicolon separates.
        item_ += c;
        return false;
    }
  }

  // At the closing bracket: the item, if any, is the last one.
  void enter_expr() {
    // An empty item here is not an error. "[]" therefore returns an empty array, and in "[1 ]" the
    // space had already closed "1".
    if (!item_.empty()) items_.push_back(scicos_value_of_string(get_contents()));
  }
  // At a separator: there must be an item to close.
  void enter_non_empty_expr() {
    // A leading or doubled separator, as in "[,1]", finds no item and is fatal.
    if (item_.empty()) Say::fatal_error(Format::asprintf("Empty size specification in %s (%S)", context_, text_));
    items_.push_back(scicos_value_of_string(get_contents()));
  }
  // Returns the item and leaves item_ empty for the next one.
  std::string get_contents() { return std::exchange(item_, std::string{}); }

  // Anything after the count or the bracket, even a blank, makes the text something else; the
  // result is made only when nothing follows.
  template <class Make>
  std::optional<size_array> return_result(Make make) {
    // For example, "3 " or "[1] x" return nullopt, and the lambda is never called.
    if (!at_end()) return std::nullopt;
    return make();
  }

  // Reads the run of digits from the start. "3" gives -1, -2, -3, and "0" gives an empty array,
  // which is fatal. With "3x" the scan stops at the 'x', so return_result yields nullopt without
  // checking the count.
  std::optional<size_array> scan_count() {
    const std::size_t first = next_;
    while (!at_end() && is_digit(peek())) junk();
    const std::string digits = text_.substr(first, next_ - first);
    return return_result([&] {
      size_array sizes = size_array_of_int(count_of_digits(context_, digits));
      if (sizes.empty()) empty_set();
      return sizes;
    });
  }

  const std::string& context_;
  const std::string& text_;
  std::size_t next_ = 0;
  std::string item_;
  size_array items_;
};

}  // namespace

// The context sentence is built once for every message. Empty text is refused here, because the
// scanner peeks at the first character without a check.
std::optional<size_array> get_size_array(const std::string& block_name, const std::string& text) {
  const std::string context = Format::asprintf("port size specifications in %s block", block_name);
  if (text.empty()) Say::fatal_error(Format::asprintf("Empty set of %s", context));
  return port_size_scanner(context, text).scan_port_size();
}

// ---- Clocked sources ----------------------------------------------------------------------------

Make_genr_utilities::parameter_spec constant(const char* name, I::code_value v) {
  // Pairs a parameter name with a ready code value.
  return Make_genr_utilities::Parameter_spec{Ident::Ident{name}, Make_genr_utilities::Scicos_value{std::move(v)}};
}

// One spec for each pair, in the given order.
Make_genr_utilities::parameter_specs constants(std::initializer_list<std::pair<const char*, I::code_value>> entries) {
  Make_genr_utilities::parameter_specs specs;
  specs.reserve(entries.size());
  for (const auto& entry : entries) specs.emplace_back(constant(entry.first, entry.second));
  return specs;
}

// ---- Activation blocks of the event generators ------------------------------------------------

Make_genr_utilities::parameter_specs trigger_detection_parameters(trigger_kind k) {
  namespace M = Make_genr_utilities;
  // Each edge kind gives two specs, "edge" and "showport" set to 1. Function_call returns no specs
  // at all.
  const char* edge = nullptr;
  switch (k) {
    case trigger_kind::Rising:
      edge = "- to +";
      break;
    case trigger_kind::Falling:
      edge = "+ to -";
      break;
    case trigger_kind::Either:
      edge = "Zcross";
      break;
    case trigger_kind::Function_call:
      return {};
  }
  return {M::Parameter_spec{Ident::Ident{"edge"}, M::Scicos_value{Genr_utilities_common::code_out_string(edge)}},
          M::Parameter_spec{Ident::Ident{"showport"}, M::Scicos_value{Genr_utilities_common::code_one}}};
}

// Built once on the first call and shared by every caller.
const I::scicos_block_type& if_then_else_type() {
  static const I::scicos_block_type t{"system/ActivationOperations/IfThenElse"};
  return t;
}

// "nmod" is always the expression "0".
Make_genr_utilities::parameter_specs if_then_else_parameters(const I::code_value& activation) {
  namespace M = Make_genr_utilities;
  return {M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}},
          M::Parameter_spec{Ident::Ident{"nmod"}, M::Scicos_value{Genr_utilities_common::code_out_expression("0")}}};
}

// Warns first, then hands the block to the not-yet-translated generator, so the output still gets
// a block.
I::code not_translated(const std::string& message, const I::host_block_ident& h,
                       const Genr_block_types::genr_info& info) {
  Configuration::warning(message);
  return Genr_scicos_pro_not_yet_translated::genr(h, info);
}

// ---- Fixed networks ------------------------------------------------------------------------------

Make_genr_utilities::parameter_specs dollar_parameters(const I::code_value& init_cond, const I::code_value& activation) {
  namespace M = Make_genr_utilities;
  // The same three specs as the unit delay, but init_cond arrives as code, not as text.
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"init_cond"}, M::Scicos_value{init_cond}},
          M::Parameter_spec{Ident::Ident{"typ"}, M::Scicos_value{tk.code_inherit_data_type()}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// A DiscreteDelay named "dollar" with activation code_zero and one input and one output, placed at
// cell.
instructions dollar(const I::code_value& init_cond, const grid_position& cell, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return tk.add_block_body_in_scsm0(
      "dollar",
      tk.genr_instructions_for_scicos_block_type(I::Sbt{"system/Dynamical/DiscreteDelay"},
                                                 dollar_parameters(init_cond, tk.code_zero), {}, tk.blk0, info),
      {1, 1}, cell);
}

// An ExtractActivation block with no parameters, one input and no output, placed at cell under the
// given name.
instructions extract_activation(const std::string& name, const grid_position& cell,
                                const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return tk.add_block_body_in_scsm0(
      name,
      tk.genr_instructions_for_scicos_block_type(I::Sbt{"system/ActivationOperations/ExtractActivation"}, {}, {},
                                                 tk.blk0, info),
      {1, 0}, cell);
}

// The left and right connection ports 1 and 2 at the origin, built once.
// implicit_element_super_block uses r1 and l1.
const connection_ends& ends() {
  namespace C = Genr_utilities_common;
  static const connection_ends e{C::mdl_left_connection_port_1(Unatural::zero, Unatural::zero),
                                 C::mdl_left_connection_port_2(Unatural::zero, Unatural::zero),
                                 C::mdl_right_connection_port_1(Unatural::zero, Unatural::zero),
                                 C::mdl_right_connection_port_2(Unatural::zero, Unatural::zero)};
  return e;
}

Make_genr_utilities::parameter_spec start_value(const char* parameter, const Ident::ident& id,
                                                const Genr_block_types::genr_info& info) {
  namespace M = Make_genr_utilities;
  namespace C = Genr_utilities_common;
  // A name is either an argument or a binding, never both: test the argument first.
  I::code_value fixed = C::code_zero;
  // When the name is neither an argument nor a binding, both "fixed" and "start" stay 0. Otherwise
  // "fixed" is 1 and "start" holds the value.
  I::code_value start = C::code_zero;
  if (C::exists_argument(info, id)) {
    fixed = C::code_one;
    start = C::get_argument_value_expression(info, id);
  } else if (C::exists_parameter(info, id)) {
    fixed = C::code_one;
    start = C::code_out_expression(C::get_parameter_value_string(info, id));
  }
  return M::Parameter_struct_spec{
      Ident::Ident{parameter},
      {M::parameter_field_spec{Ident::Ident{"fixed"}, {M::Scicos_value{fixed}}},
       {M::parameter_field_spec{Ident::Ident{"start"}, {M::Scicos_value{start}}}}}};
}

}  // namespace quillon::Genr_utilities_pro

namespace quillon::Genr_utilities_pro {

// Only the upper bound is checked. A count above max_model_count is fatal and reports the block's
// info.
void check_input_count(const Genr_block_types::genr_info& info, Ast_types::natural n) {
  const std::int64_t count = Unatural::to_int(n);
  if (count > Genr_utilities_common::max_model_count)
    Genr_utilities_common::fatal_error_with_info(
        info, Format::sprintf("Inputs should be a natural number of at most %d, not %d",
                              Genr_utilities_common::max_model_count, count));
}

// Works like sampled_super_block but with a column of n input ports. The input links need the port
// names that only the Inputs piece fills in, so leaving Inputs out of creation leaves names empty
// and gives no input links.
I::code column_super_block(const I::host_block_ident& h, const column_shape& shape, const I::code_value& frequ) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::int64_t n = Unatural::to_int(shape.inputs);
  std::vector<std::string> names;
  instructions made[4];
  for (const column_piece p : shape.creation) {
    auto& slot = made[static_cast<int>(p)];
    switch (p) {
      case column_piece::Inputs: {
        // in_ports returns the port names and a list of instruction lists, which is flattened into
        // one slot.
        auto column = tk.in_ports(shape.inputs);
        names = std::move(column.first);
        slot = Concat_list::list_of_clist(column.second);
        break;
      }
      case column_piece::Out:
        slot = tk.out_port(shape.out_name, tk.mdl_port_1, shape.out_at);
        break;
      case column_piece::Block:
        // The block gets n inputs and shape.outputs outputs.
        slot = tk.add_block_body_in_scsm0(shape.name, shape.body(tk.blk0, tk.code_one), {n, shape.outputs},
                                          shape.block_at);
        break;
      case column_piece::Clock:
        slot = tk.sample_clock("sample_clock", frequ, shape.clock_at);
        break;
    }
  }
  std::vector<instructions> inner;
  for (const column_piece p : shape.listing) inner.push_back(std::move(made[static_cast<int>(p)]));
  instructions links;
  for (const column_link l : shape.links) {
    switch (l) {
      case column_link::Inputs: {
        // The link for input i goes from port 1 of its source to port i of the block.
        auto input_link = [&](const Ast_types::natural& i, const std::string& source) {
          return tk.add_directed_link(source, tk.mdl_port_1, shape.name, Ast_types::mdl_port_number_of_natural(i), {});
        };
        // Numbering starts at one. Unless input_links_descending is set, the returned list is
        // reversed before it is appended.
        std::vector<I::instruction> ls = tk.rev_map_i_start(Unatural::one, input_link, names);
        if (!shape.input_links_descending) std::reverse(ls.begin(), ls.end());
        links.insert(links.end(), ls.begin(), ls.end());
        break;
      }
      case column_link::Out:
        links.push_back(tk.add_directed_link(shape.name, tk.mdl_port_1, shape.out_name, tk.mdl_port_1, {}));
        break;
      case column_link::Event:
        links.push_back(tk.add_event_link("sample_clock", tk.mdl_port_1, shape.name, tk.mdl_port_1, {}));
        break;
    }
  }
  // Input links and the other links stay separate lists, as the generators list them.
  inner.push_back(std::move(links));
  return tk.super_block_in(h, inner);
}

I::code single_or_sampled_float(const I::host_block_ident& h, const std::string& sample_time,
                                const sampled_shape& shape) {
  // The same as single_or_sampled, except that the sample time is converted by
  // string_to_float_value instead of being written as an expression.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return single_block(h, shape.body);
  return sampled_super_block(h, shape, Genr_utilities_common::string_to_float_value(sample_time));
}

// ---- Text-driven blocks -------------------------------------------------------------------------

std::int64_t concatenation_count(const Genr_block_types::genr_info& info, const Ident::ident& id) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string text = tk.get_argument_value_string(info, id);
  std::int64_t k = 0;
  try {
    // A text that is not an integer falls back, with a warning, to the block's regular input port
    // count. The count is then checked to be at least 1 and at most max_model_count.
    k = int_of_string(text);
  } catch (const Failure&) {
    Configuration::warning("Concatenate block translation: number of inputs not specifed as an integer.");
    k = Unatural::to_int(info.block_ports_description.number_of_regular_ports.port_nin);
  }
  if (k < 1) concatenation_error(Format::asprintf("number of inputs %d is not positive", k));
  if (k > Genr_utilities_common::max_model_count)
    tk.fatal_error_with_info(info, Format::asprintf("%s should count at most %d inputs, not %d", id.name,
                                                    Genr_utilities_common::max_model_count, k));
  return k;
}

// For example, k = 3 with ", " gives "[u1, u2, u3]", and k = 0 gives "[]".
std::string concatenation_text(std::int64_t k, const std::string& separator) {
  std::string text = "[";
  for (std::int64_t i = 1; i <= k; ++i) {
    text += "u" + std::to_string(i);
    if (i != k) text += separator;
  }
  return text + "]";
}

void concatenation_error(const std::string& message) {
  Say::fatal_error(Format::asprintf("Genr_concatenate: %s", message));
}

std::string lookup_table_text(const Genr_block_types::genr_info& info) {
  static const Ident::ident table = Ast_types::ident_from_string("Table");
  static const Ident::ident output_values = Ast_types::ident_from_string("OutputValues");
  const auto& tk = Genr_utilities_scicos_pro::get();
  // The Table argument wins over the OutputValues binding.
  if (tk.exists_argument(info, table)) return tk.get_argument_value_string(info, table);
  return tk.get_parameter_value_string(info, output_values);
}

M::parameter_spec names_parameter(const std::string& name, const std::string& field,
                                  const std::vector<std::string>& names) {
  // Each name becomes a quoted string, and all of them go into one field of one struct parameter.
  std::vector<M::block_value_spec> values;
  for (const auto& n : names) values.push_back(M::Scicos_value{Genr_utilities_common::code_out_string(n)});
  return M::Parameter_struct_spec{
      Ident::Ident{name}, Ulist1::of_list(std::vector<M::parameter_field_spec>{{Ident::Ident{field}, values}})};
}

// ---- Shared generator shapes --------------------------------------------------------------------

I::code sampled_basic_block(const I::host_block_ident& h, const Genr_block_types::genr_info& info,
                            const std::string& name, basic_block_instructions basic, bool clock_listed_first) {
  // The sample time is read here. Unless clock_listed_first is set, the shape keeps its default
  // listing.
  const std::string sample_time = Genr_utilities_scicos_pro::get().get_sample_time(info);
  sampled_shape shape;
  shape.name = name;
  // The lambda captures info by reference and basic by value. It runs inside single_or_sampled,
  // before this function returns.
  shape.body = [&info, basic](const I::host_block_ident& b, const I::code_value& activation) {
    return basic(b, activation, info);
  };
  if (clock_listed_first) shape.listing = {piece::In, piece::Clock, piece::Block, piece::Out};
  return single_or_sampled(h, sample_time, shape);
}

I::code implicit_element_super_block(const I::host_block_ident& h, const std::string& name,
                                     const std::function<instructions(const I::host_block_ident&)>& body,
                                     const Genr_utilities_common::io_counts& ports,
                                     const Genr_utilities_common::connection_port& out1_end) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const auto& e = ends();
  // out1 and out2 sit in column 2, in and the element in columns 0 and 1. The pieces are made as
  // out1, out2, in, element but listed as in, element, out1, out2.
  instructions out1 = tk.implicit_out_port("out1", tk.mdl_port_1, at(2, 0));
  instructions out2 = tk.implicit_out_port("out2", tk.mdl_port_2, at(2, 1));
  instructions in = tk.implicit_in_port("in", tk.mdl_port_1, at(0, 0));
  instructions element = tk.add_block_body_in_scsm0(name, body(tk.blk0), ports, at(1, 0));
  // "in" feeds the element's left 1. The element's right 1 feeds out2, and out1_end feeds out1.
  instructions links{tk.add_connection_link("in", e.r1, name, e.l1, {}),
                     tk.add_connection_link(name, e.r1, "out2", e.l1, {}),
                     tk.add_connection_link(name, out1_end, "out1", e.l1, {})};
  return tk.super_block_in(h, {std::move(in), std::move(element), std::move(out1), std::move(out2), std::move(links)});
}

I::code source_super_block(const I::host_block_ident& h, const std::string& name,
                           const std::function<instructions(const I::host_block_ident&)>& body,
                           const std::optional<I::code_value>& period) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  instructions out = tk.out_port("out", tk.mdl_port_1, at(1, 0));
  instructions source = tk.add_block_body_in_scsm0(name, body(tk.blk0), {0, 1}, at(0, 0));
  // Without a period the source has only its output link. With a period, a clock one row below
  // also fires the source.
  if (!period) {
    instructions links{tk.add_directed_link(name, tk.mdl_port_1, "out", tk.mdl_port_1, {})};
    return tk.super_block_in(h, {std::move(out), std::move(source), std::move(links)});
  }
  instructions clock = tk.sample_clock("sample_clock", *period, at(0, 1));
  instructions links{tk.add_directed_link(name, tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                     tk.add_event_link("sample_clock", tk.mdl_port_1, name, tk.mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(out), std::move(source), std::move(clock), std::move(links)});
}

I::code dynamic_limits_super_block(const I::host_block_ident& h, const std::string& name,
                                   const std::function<instructions(const I::host_block_ident&)>& body,
                                   const std::vector<limits_piece>& creation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // There is one slot per limits_piece. The caller picks the order of creation, but the listing
  // below is fixed: Out, Lo, Up, U, Block.
  instructions made[5];
  for (const limits_piece p : creation) {
    auto& slot = made[static_cast<int>(p)];
    switch (p) {
      case limits_piece::Lo:
        // The rows are reversed against the port numbers: lo (port 1) is at row 2 and up (port 3)
        // at row 0. The links still join lo, u and up to block ports 1, 2 and 3.
        slot = tk.in_port("lo", tk.mdl_port_1, at(0, 2));
        break;
      case limits_piece::U:
        slot = tk.in_port("u", tk.mdl_port_2, at(0, 1));
        break;
      case limits_piece::Up:
        slot = tk.in_port("up", tk.mdl_port_3, at(0, 0));
        break;
      case limits_piece::Out:
        slot = tk.out_port("out", tk.mdl_port_1, at(2, 1));
        break;
      case limits_piece::Block:
        slot = tk.add_block_body_in_scsm0(name, body(tk.blk0), {3, 1}, at(1, 1));
        break;
    }
  }
  instructions links{tk.add_directed_link("lo", tk.mdl_port_1, name, tk.mdl_port_1, {}),
                     tk.add_directed_link("u", tk.mdl_port_1, name, tk.mdl_port_2, {}),
                     tk.add_directed_link("up", tk.mdl_port_1, name, tk.mdl_port_3, {}),
                     tk.add_directed_link(name, tk.mdl_port_1, "out", tk.mdl_port_1, {})};
  // Each call moves its slot out.
  auto piece = [&made](limits_piece p) { return std::move(made[static_cast<int>(p)]); };
  return tk.super_block_in(h, {piece(limits_piece::Out), piece(limits_piece::Lo), piece(limits_piece::Up),
                               piece(limits_piece::U), piece(limits_piece::Block), std::move(links)});
}

std::pair<Make_genr_utilities::registry_key, Make_genr_utilities::parameter_specs>
trigger_key_and_parameters(const trigger_keys& keys, trigger_kind k) {
  // The keys are indexed by the numeric value of the kind. The parameters are those of
  // trigger_detection_parameters.
  return {*keys[static_cast<std::size_t>(k)], trigger_detection_parameters(k)};
}

void add_trigger_initializers(const trigger_keys& keys, trigger_genr genr) {
  // Registers one initializer for each of the four kinds. Each lambda captures its own k by value,
  // so it passes that kind to genr.
  for (const trigger_kind k :
       {trigger_kind::Rising, trigger_kind::Falling, trigger_kind::Either, trigger_kind::Function_call}) {
    Genr_utilities_scicos_pro::get().add_initializer(
        *keys[static_cast<std::size_t>(k)],
        [k, genr](const I::host_block_ident& h, const Genr_block_types::genr_info& info) { return genr(k, h, info); });
  }
}

}  // namespace quillon::Genr_utilities_pro
