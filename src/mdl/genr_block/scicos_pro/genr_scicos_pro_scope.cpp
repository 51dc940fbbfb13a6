// Genr_scicos_pro_scope: the Scope block as "system/SignalViewers/Scope".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_scope.hpp"

#include <algorithm>

#include "basics/conversions.hpp"
#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_scope {

namespace {

namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;
namespace D = Mdl_basics_deep_ast;

// Built once from the Scope block type; the time scope and multi-plot graph reuse the other pieces
// of this file, not this key.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Scope);
  return k;
}

// Names of the arguments and the parameter that genr checks, built once and reached through ids().
struct identifiers {
  Ident::ident num_input_ports = Ast_types::ident_from_string("NumInputPorts");
  Ident::ident y_min = Ast_types::ident_from_string("YMin");
  Ident::ident y_max = Ast_types::ident_from_string("YMax");
  Ident::ident time_range = Ast_types::ident_from_string("TimeRange");
  Ident::ident location = Ast_types::ident_from_string("Location");
  Ident::ident layout_string = Ast_types::ident_from_string("ScopeSpecificationString");
  Ident::ident axes_titles = Ast_types::ident_from_string("AxesTitles");
};

const identifiers& ids() {
  static const identifiers i;
  return i;
}

using Genr_utilities_pro::constant;

}  // namespace

// Each piece runs from at to the next "~": "1~~3" gives "1", "", "3"; "~1" gives "", "1"; a
// trailing "~" adds nothing, since "1~" leaves at equal to the size and the loop ends.
std::vector<std::string> get_bounds(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t tilde = text.find('~', at);
    const std::size_t end = tilde == std::string::npos ? text.size() : tilde;
    pieces.push_back(text.substr(at, end - at));
    at = tilde == std::string::npos ? text.size() : tilde + 1;
  }
  return pieces;
}

std::pair<std::vector<std::string>, std::vector<std::string>> get_min_max_bounds(const std::string& min,
                                                                                 const std::string& max) {
  std::vector<std::string> maxima = get_bounds(max);
  std::vector<std::string> minima = get_bounds(min);
  return {std::move(minima), std::move(maxima)};
}

// Emitted as expression text, not evaluated: a "-5" and b "5" give "[ -5; 5 ]".
I::code_value row_concat(const std::string& a, const std::string& b) {
  return C::code_out_expression(Format::sprintf("[ %s; %s ]", a, b));
}

// Location numbers become matrix text, for example 200 and 200 give "[ 200; 200 ]".
std::string string_of_int_pair(std::int64_t a, std::int64_t b) { return Format::sprintf("[ %d; %d ]", a, b); }

std::vector<I::code_value> limit_pairs(const Genr_block_types::genr_info& info, const std::string& min_name,
                                       const std::string& max_name, const std::string& min,
                                       const std::string& max) {
  // Limits pair by position: YMin "0~-1" and YMax "10~1" give "[ 0; 10 ]" and "[ -1; 1 ]"; two
  // empty texts give no pairs.
  const auto [minima, maxima] = get_min_max_bounds(min, max);
  if (minima.size() != maxima.size())
    C::fatal_error_with_info(info, Format::sprintf("%s and %s should hold the same number of limits, not %d and %d",
                                                   min_name, max_name, minima.size(), maxima.size()));
  std::vector<I::code_value> pairs;
  for (std::size_t k = 0; k < minima.size(); ++k) pairs.push_back(row_concat(minima[k], maxima[k]));
  return pairs;
}

// The identifier is "axes" plus the decimal k, so k 2 looks for "axes2"; the first binding with
// that identifier decides the title.
I::code_value get_axis_title(const D::deep_bindings& bindings, std::int64_t k) {
  const Ident::ident axis = Ident::Ident{"axes" + std::to_string(k)};
  for (const D::deep_binding& b : bindings) {
    if (!(b.bound_ident == axis)) continue;
    const std::string title = Mdl_deep_basics::string_of_deep_value("axis title", b.bound_value);
    // The placeholder "%<SignalLabel>" becomes an empty title, just like a missing binding.
    return C::code_out_string(title == "%<SignalLabel>" ? std::string() : title);
  }
  return C::code_out_string("");
}

// xRefresh is always the first field; yInterval follows, and title is added only when titles is
// non-null, which genr always supplies.
M::parameter_spec window_structure(const std::string& time_range, const std::vector<I::code_value>& intervals,
                                   const std::vector<I::code_value>* titles) {
  // Wraps each code value as a Scicos_value so a whole vector fills one structure field.
  const auto values = [](const std::vector<I::code_value>& vs) {
    std::vector<M::block_value_spec> specs;
    for (const I::code_value& v : vs) specs.push_back(M::Scicos_value{v});
    return specs;
  };
  std::vector<M::parameter_field_spec> rest{{Ident::Ident{"yInterval"}, values(intervals)}};
  if (titles) rest.push_back({Ident::Ident{"title"}, values(*titles)});
  M::parameter_field_spec first{Ident::Ident{"xRefresh"}, {M::Scicos_value{C::code_out_expression(time_range)}}};
  return M::Parameter_struct_spec{Ident::Ident{"win_s"}, {std::move(first), std::move(rest)}};
}

// Only the upper bound C::max_model_count is compared here; a larger count stops the translation
// with the block info attached.
void check_input_count(const Genr_block_types::genr_info& info, std::int64_t n) {
  if (n > C::max_model_count)
    C::fatal_error_with_info(
        info, Format::sprintf("NumInputPorts should be a natural number of at most %d, not %d", C::max_model_count, n));
}

// The shape has n inputs and no outputs; pieces are created and listed as inputs, clock, block,
// and links go from the inputs and then the event line; sample_time is passed as expression text.
I::code viewer_super_block(const I::host_block_ident& h, const std::string& name, Ast_types::natural n,
                           const std::function<M::instructions(const I::host_block_ident&, const I::code_value&)>& body,
                           const std::string& sample_time) {
  U::column_shape shape;
  shape.name = name;
  shape.body = body;
  shape.inputs = n;
  shape.outputs = 0;
  using enum U::column_piece;
  shape.creation = {Inputs, Clock, Block};
  shape.listing = {Inputs, Clock, Block};
  shape.links = {U::column_link::Inputs, U::column_link::Event};
  return U::column_super_block(h, shape, C::code_out_expression(sample_time));
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  tk.debug_with_info(info, "Genr_scicos_pro_scope");
  // Starts from the block's regular input port count; an explicit NumInputPorts argument overrides
  // it.
  std::int64_t n = info.block_ports_description.number_of_regular_ports.port_nin.to_int();
  if (tk.exists_argument(info, ids().num_input_ports)) n = tk.get_argument_value_int(info, ids().num_input_ports);
  check_input_count(info, n);

  std::vector<I::code_value> intervals;
  // The presence of the ScopeSpecificationString parameter alone selects the fixed "[ -5; 5 ]"
  // interval, and YMin and YMax are then not read at all.
  if (tk.exists_parameter(info, ids().layout_string)) {
    // Fixed limits: one axis, nothing to pair.
    intervals.push_back(row_concat("-5", "5"));
  } else {
    const std::string min = tk.get_argument_value_string(info, ids().y_min);
    const std::string max = tk.get_argument_value_string(info, ids().y_max);
    intervals = limit_pairs(info, "YMin", "YMax", min, max);
  }

  D::deep_bindings bindings;
  // Without AxesTitles the bindings stay empty, so every title comes out as an empty string.
  if (tk.exists_argument(info, ids().axes_titles))
    bindings = Mdl_deep_basics::bindings_of_deep_value("AxesTitles", tk.get_argument_value(info, ids().axes_titles));
  // Made from the last input down, listed from the first.
  std::vector<I::code_value> titles;
  // With n 3, titles are made for axes3, axes2, axes1 and the reverse restores axes1, axes2,
  // axes3; n of zero or less gives no titles.
  for (std::int64_t k = n; k >= 1; --k) titles.push_back(get_axis_title(bindings, k));
  std::reverse(titles.begin(), titles.end());

  // Default refresh period, kept as text and sent as an expression.
  std::string time_range = "20";
  if (tk.exists_argument(info, ids().time_range)) time_range = tk.get_argument_value_string(info, ids().time_range);

  // Only the first four elements are used; the default gives width 200 - 0 and height 200 - 0, so
  // size "[ 200; 200 ]" and position "[ 0; 0 ]".
  std::vector<std::int64_t> location{0, 0, 200, 200};
  if (tk.exists_argument(info, ids().location)) location = tk.get_argument_value_int_vector(info, ids().location);
  if (location.size() < 4)
    tk.fatal_error_with_info(info, Format::sprintf("Location should hold four integers, not %d", location.size()));
  const std::int64_t width = checked_sub(location[2], location[0], "Location width");
  const std::int64_t height = checked_sub(location[3], location[1], "Location height");
  const std::string size = string_of_int_pair(width, height);
  const std::string position = string_of_int_pair(location[0], location[1]);

  const Ast_types::natural count = Unatural::of_int(n);
  const std::string sample_time = tk.get_sample_time(info);
  // Captures the locals by reference; both single_block and viewer_super_block call it before genr
  // returns, each handing in the activation value to use.
  const auto body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    // nin is the decimal text of n, useSubplot is fixed to one, and winNam is the block's explicit
    // name.
    const M::parameter_specs params{constant("nin", C::code_out_expression(std::to_string(n))),
                                    constant("externalActivation", activation),
                                    constant("winSize", C::code_out_expression(size)),
                                    constant("winPos", C::code_out_expression(position)),
                                    constant("useSubplot", C::code_one),
                                    constant("winNam", C::code_out_string(info.block_explicit_name.name)),
                                    window_structure(time_range, intervals, &titles)};
    return tk.genr_instructions_for(key())(params, {}, b, info);
  };
  // An inherited sample time or the exact text "0" gives the viewer alone; any other text, such as
  // "0.1", gives the "scope" super block with count input ports and a sample clock.
  if (Genr_utilities_common::inherited_sample_time(sample_time) || sample_time == "0") return U::single_block(h, body);
  return viewer_super_block(h, "scope", count, body, sample_time);
}

}  // namespace quillon::Genr_scicos_pro_scope
