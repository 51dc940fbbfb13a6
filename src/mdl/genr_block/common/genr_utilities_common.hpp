// Genr_utilities_common: the generator-toolkit services shared by every modelling system: messages
// that name the block, argument readers with announced coercions and defaults, code values, block
// emission on the generator translation table, grid positions, block links and block settings.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "infra/ast_types.hpp"
#include "mdl/action/mdl_rename_ast.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_utilities_common {

namespace I = Instructions;
namespace DB = Mdl_basics_deep_ast;

using natural = Ast_types::natural;
using genr_info = Genr_block_types::genr_info;
using ident = Ident::ident;
// (column, row): the block's origin is both times the configuration's block_geometry_magnification.
using grid_position = std::pair<natural, natural>;
// The numbers of regular inputs and outputs a block declares.
using io_counts = std::pair<std::int64_t, std::int64_t>;
using instructions = std::vector<I::instruction>;
using connection_port = Mdl_rename_ast::rename_connection_connector_desc;

// ---- Messages -----------------------------------------------------------------------------------
// Each stage is rendered on its own and inserted whole into the next; the configuration (program
// name, warnings, debug) is read when the message is made.

using message_printer = std::function<void(Format::formatter&)>;

// The printer is called only in debug mode.
void fdebug(const message_printer& printer);
void warning(const std::string& text);
[[noreturn]] void fatal_error(const std::string& text);
// The type word names the expected kind: "string", "boolean", "saturation", "int", ...
[[noreturn]] void wrong_type_for(const ident& id, const I::code_value& v, const std::string& type_word);
void debug_with_info(const genr_info& info, const std::string& text);
void warning_with_info(const genr_info& info, const std::string& text);
[[noreturn]] void fatal_error_with_info(const genr_info& info, const std::string& text);
void warning_coercion(const ident& id, const std::string& text);
[[noreturn]] void wrong_value_for_type(const std::string& context, const I::code_value& v,
                                       const std::string& type_word);

// ---- Lookups ------------------------------------------------------------------------------------
// Arguments: block_arguments, then the instance data; parameter bindings: block_bindings only.

bool exists_argument(const genr_info& info, const ident& id);
bool exists_parameter(const genr_info& info, const ident& id);
// Not_found when the identifier is in neither table.
const DB::deep_binding& find_argument(const genr_info& info, const ident& id);
const I::code_value& raw_get_argument_value(const genr_info& info, const ident& id);
const I::code_value& raw_get_parameter_value(const genr_info& info, const ident& id);
// "block must have argument %s" when absent.
const I::code_value& get_argument_value(const genr_info& info, const ident& id);
// "block must have parameter binding for %s" when absent.
const I::code_value& get_parameter_value(const genr_info& info, const ident& id);

// ---- Block settings types -----------------------------------------------------------------------

enum class simulink_out_data_type {
  Out_single,
  Out_double,
  Out_int8,
  Out_uint8,
  Out_int16,
  Out_uint16,
  Out_int32,
  Out_uint32,
  Out_boolean,
  Out_inherit
};
QUILLON_ENUM(Genr_utilities_common, simulink_out_data_type, Out_single, Out_double, Out_int8, Out_uint8, Out_int16,
             Out_uint16, Out_int32, Out_uint32, Out_boolean, Out_inherit)

enum class simulink_saturation { Saturation_on, Saturation_off };
QUILLON_ENUM(Genr_utilities_common, simulink_saturation, Saturation_on, Saturation_off)

// ---- Value readers ------------------------------------------------------------------------------
// `id` is the identifier the value was read for; it names the value in warnings and errors.

std::string get_string(const ident& id, const I::code_value& v);
bool get_bool_internal(const std::string& type_word, const ident& id, const I::code_value& v);
bool get_bool(const ident& id, const I::code_value& v);
simulink_saturation get_simulink_saturation_mode(const ident& id, const I::code_value& v);
std::int64_t get_int(const ident& id, const I::code_value& v);
double get_float(const ident& id, const I::code_value& v);
std::vector<I::code_value> get_vector_items(const ident& id, const I::code_value& v);
std::vector<I::code_value> get_vector(const ident& id, const I::code_value& v);
std::vector<std::int64_t> get_int_vector(const ident& id, const I::code_value& v);
I::code_value get_expression(const ident& id, const I::code_value& v);
std::vector<I::code_value> get_expression_vector(const ident& id, const I::code_value& v);
Ast_types::mdl_text get_text_expression(const ident& id, const I::code_value& v);
I::code_value get_simulink_code(const ident& id, const I::code_value& v);

using text_rewriter = std::function<std::string(const std::string&)>;
using texts_rewriter = std::function<std::string(const std::vector<std::string>&)>;
I::code_value rewrite_expression(const text_rewriter& rewrite, const ident& id, const I::code_value& v);
// The rewriter is called only when every item is an expression.
I::code_value rewrite_expression_vector(const texts_rewriter& rewrite, const ident& id, const I::code_value& v);
I::code_value rewrite_script(const text_rewriter& rewrite, const ident& id, const I::code_value& v);

// Combined readers: the raw forms let Not_found through, the others stop with the missing-argument
// (or missing-binding) error.
std::string raw_get_argument_value_string(const genr_info& info, const ident& id);
bool raw_get_argument_value_bool(const genr_info& info, const ident& id);
simulink_saturation raw_get_argument_value_simulink_saturation(const genr_info& info, const ident& id);
std::string get_argument_value_string(const genr_info& info, const ident& id);
std::string get_parameter_value_string(const genr_info& info, const ident& id);
bool get_argument_value_bool(const genr_info& info, const ident& id);
std::int64_t get_argument_value_int(const genr_info& info, const ident& id);
std::vector<std::int64_t> get_argument_value_int_vector(const genr_info& info, const ident& id);
std::vector<I::code_value> get_argument_value_expression_vector(const genr_info& info, const ident& id);
simulink_saturation get_argument_value_simulink_saturation(const genr_info& info, const ident& id);
I::code_value get_argument_value_code(const genr_info& info, const ident& id);
// Read as a string, returned as an expression.
I::code_value get_argument_value_expression(const genr_info& info, const ident& id);

// ---- Code values and constants ------------------------------------------------------------------

I::code_value code_out_int(std::int64_t n);
I::code_value code_out_natural(natural n);
// "%.12g", with a "." added when that leaves only digits and "-".
I::code_value code_out_float(double x);
I::code_value code_out_string(const std::string& s);
std::int64_t scicos_int_of_bool(bool b);
I::code_value code_out_bool(bool b);
I::code_value code_out_expression(const std::string& s);
// A saved model holds numbers and expressions as texts: a text goes as the expression it spells,
// not as a string literal, which the target would take as text. Other values go unchanged.
I::code_value text_as_expression(const I::code_value& v);
I::code_value code_out_port_number(const Ast_types::mdl_port_number& p);

using Genr_utils::block_parameter_binding;
using Genr_utils::struct_parameter_binding;

inline const I::code_value code_floor = DB::Deep_string{"Floor"};
inline const I::code_value code_one = DB::Deep_int{"1"};
inline const I::code_value code_zero = DB::Deep_int{"0"};
inline constexpr std::int64_t int_one = 1;
inline constexpr std::int64_t int_zero = 0;
// Bounds every port or input count read from a model: each one is a block or a loop turn.
inline constexpr std::int64_t max_model_count = 100000;
// The count a run of decimal digits writes, leading zeros and all, read without overflow; none when
// it is above max_model_count.
std::optional<std::int64_t> bounded_count(std::string_view digits);
// The leading count of a block's Inputs; above max_model_count the framed error naming the block.
std::int64_t input_count(const genr_info& info, const std::string& digits);

inline const Ast_types::mdl_port_number mdl_port_1{Unatural::one};
inline const Ast_types::mdl_port_number mdl_port_2{Unatural::two};
inline const Ast_types::mdl_port_number mdl_port_3{Unatural::three};
inline const Ast_types::mdl_port_number mdl_port_4{Unatural::four};

// ---- Block data and ports -----------------------------------------------------------------------

// (port_nin, port_nout) of the block's regular ports.
std::pair<natural, natural> get_nin_nout(const genr_info& info);
// Port 0 fails with "0 is not a valid mdl port number".
Mdl_rename_ast::connection_port_info make_connection_port_info(natural port, natural nin, natural nout);
connection_port mdl_left_connection_port_number_of_natural(natural port, natural nin, natural nout);
connection_port mdl_right_connection_port_number_of_natural(natural port, natural nin, natural nout);
connection_port mdl_left_connection_port_1(natural nin, natural nout);
connection_port mdl_left_connection_port_2(natural nin, natural nout);
connection_port mdl_left_connection_port_3(natural nin, natural nout);
connection_port mdl_left_connection_port_4(natural nin, natural nout);
connection_port mdl_right_connection_port_1(natural nin, natural nout);
connection_port mdl_right_connection_port_2(natural nin, natural nout);
connection_port mdl_right_connection_port_3(natural nin, natural nout);
connection_port mdl_right_connection_port_4(natural nin, natural nout);

// f(start, first item), f(start + 1, second item), ... applied from the head; the results come back
// in reverse order.
template <class A, class F>
auto rev_map_i_start(natural start, F&& f, const std::vector<A>& items) {
  using R = std::decay_t<std::invoke_result_t<F&, natural, const A&>>;
  std::vector<R> out;
  out.reserve(items.size());
  natural i = start;
  for (const A& item : items) {
    out.push_back(f(i, item));
    i = Unatural::succ(i);
  }
  return std::vector<R>(out.rbegin(), out.rend());
}

// The same over two lists in step; lists of different lengths fail after the common part.
template <class A, class B, class F>
auto rev_map_i_start2(natural start, F&& f, const std::vector<A>& as, const std::vector<B>& bs) {
  using R = std::decay_t<std::invoke_result_t<F&, natural, const A&, const B&>>;
  std::vector<R> out;
  natural i = start;
  const std::size_t common = std::min(as.size(), bs.size());
  for (std::size_t k = 0; k < common; ++k) {
    out.push_back(f(i, as[k], bs[k]));
    i = Unatural::succ(i);
  }
  if (as.size() != bs.size()) throw Failure("rev_map_i_start2: the two list arguments should have the same length");
  return std::vector<R>(out.rbegin(), out.rend());
}

// ---- Block emission -----------------------------------------------------------------------------

// Reads the port-block size from the configuration; the toolkit keeps these start-up values.
void init();
const I::scicos_size& block_port_size();

using Genr_utils::blk0;
using Genr_utils::scsm0;

Ast_types::mdl_name block_name(const std::string& s);
// Read at each use: the magnification may change between two blocks.
I::scicos_point grid_origin(const grid_position& at);
instructions set_block_geometry(const I::host_block_ident& block, const io_counts& io, const grid_position& at);
// A fresh tag of the generator table, stored under the name.
I::instruction add_block(const I::host_diagram_ident& diagram, const I::host_block_ident& block,
                         const Ast_types::mdl_name& name);
// The body, the geometry, then Add_block.
instructions add_block_body(const I::host_diagram_ident& diagram, const I::host_block_ident& block,
                            const std::string& name, instructions body, const io_counts& io, const grid_position& at);
instructions add_block_body_in_scsm0(const std::string& name, instructions body, const io_counts& io,
                                     const grid_position& at);
// Instantiate_block, the geometry, Set_block_parameters (when there are parameters), then Add_block:
// unlike a body, the parameters follow the origin.
instructions add_block_with_parameters(const I::host_diagram_ident& diagram, const I::host_block_ident& block,
                                       const std::string& name, const I::scicos_block_type& type,
                                       const io_counts& io,
                                       const std::vector<I::scicos_block_parameter_binding>& parameters,
                                       const grid_position& at);
I::host_block_tag_ident get_block_tag(const Ast_types::mdl_name& name);
// Gives up the inner blocks made so far for the block being translated, so that the placeholder can
// take over with names of its own; the tags they drew stay drawn.
void abandon_inner_blocks();

// Links between blocks emitted in the same block translation, by name; the source is looked up
// first. The forms without a diagram link inside scsm0.
I::instruction add_directed_link(const I::host_diagram_ident& diagram, const std::string& source,
                                 const Ast_types::mdl_port_number& source_port, const std::string& destination,
                                 const Ast_types::mdl_port_number& destination_port,
                                 const std::vector<I::scicos_point>& points);
I::instruction add_event_link(const I::host_diagram_ident& diagram, const std::string& source,
                              const Ast_types::mdl_port_number& source_port, const std::string& destination,
                              const Ast_types::mdl_port_number& destination_port,
                              const std::vector<I::scicos_point>& points);
I::instruction add_connection_link(const I::host_diagram_ident& diagram, const std::string& source,
                                   const connection_port& source_port, const std::string& destination,
                                   const connection_port& destination_port, const std::vector<I::scicos_point>& points);
I::instruction add_directed_link(const std::string& source, const Ast_types::mdl_port_number& source_port,
                                 const std::string& destination, const Ast_types::mdl_port_number& destination_port,
                                 const std::vector<I::scicos_point>& points);
I::instruction add_event_link(const std::string& source, const Ast_types::mdl_port_number& source_port,
                              const std::string& destination, const Ast_types::mdl_port_number& destination_port,
                              const std::vector<I::scicos_point>& points);
I::instruction add_connection_link(const std::string& source, const connection_port& source_port,
                                   const std::string& destination, const connection_port& destination_port,
                                   const std::vector<I::scicos_point>& points);

// ---- Block settings -----------------------------------------------------------------------------
// Absent settings get their default after a warning naming the block; a value of the wrong kind
// is the wrong-type error and no default.

// "SampleTime", "tsamp", "sample_time", "samptime": the first found; "-1" when none.
std::string get_sample_time(const genr_info& info);
I::code_value get_sample_time_value(const genr_info& info);
// Inherited is the value -1 however it is written ("-1", "-1.0", "-1e0", blanks around it): every
// generator of every modelling system asks this, never the exact text.
bool inherited_sample_time(const std::string& sample_time);
// A clock of period -1 never fires in the target system: an inherited period runs the clock at 0.
// Every other text is kept as written.
std::string clock_period_text(const std::string& sample_time);
// That text as an expression.
I::code_value clock_period(const std::string& sample_time);
// Fatal when absent.
std::string get_system_sample_time(const genr_info& info);
I::code_value get_system_sample_time_value(const genr_info& info);
bool get_zero_crossing(const genr_info& info);
I::code_value get_zero_crossing_value(const genr_info& info);
// "SaturateOnIntegerOverflow", then "DoSatur"; off when neither.
simulink_saturation get_simulink_saturation(const genr_info& info);
bool get_show_enable_port(const genr_info& info);
I::code_value get_show_enable_port_value(const genr_info& info);
bool get_show_saturation_port(const genr_info& info);
I::code_value get_show_saturation_port_value(const genr_info& info);
simulink_out_data_type get_simulink_out_data_type(const genr_info& info);
std::string string_of_simulink_out_data_type(simulink_out_data_type t);
// Unknown names give Out_double after a warning; every name starting with "Inherit" gives Out_inherit.
simulink_out_data_type simulink_out_data_type_of_string(const std::string& s);
// Deep_float of the text itself when the whole text reads as a float, else Deep_expression of it.
I::code_value string_to_float_value(const std::string& s);

// ---- The toolkit's shared entries -----------------------------------------------------------------

// Every toolkit offers these services under the same names, whatever its modelling system.
struct entries {
  static constexpr auto& fdebug = Genr_utilities_common::fdebug;
  static constexpr auto& warning = Genr_utilities_common::warning;
  static constexpr auto& fatal_error = Genr_utilities_common::fatal_error;
  static constexpr auto& wrong_type_for = Genr_utilities_common::wrong_type_for;
  static constexpr auto& debug_with_info = Genr_utilities_common::debug_with_info;
  static constexpr auto& warning_with_info = Genr_utilities_common::warning_with_info;
  static constexpr auto& fatal_error_with_info = Genr_utilities_common::fatal_error_with_info;
  static constexpr auto& code_out_int = Genr_utilities_common::code_out_int;
  static constexpr auto& code_out_natural = Genr_utilities_common::code_out_natural;
  static constexpr auto& code_out_float = Genr_utilities_common::code_out_float;
  static constexpr auto& code_out_string = Genr_utilities_common::code_out_string;
  static constexpr auto& code_out_bool = Genr_utilities_common::code_out_bool;
  static constexpr auto& code_out_expression = Genr_utilities_common::code_out_expression;
  static constexpr auto& text_as_expression = Genr_utilities_common::text_as_expression;
  static constexpr auto& code_out_port_number = Genr_utilities_common::code_out_port_number;
  static constexpr auto& block_parameter_binding = Genr_utilities_common::block_parameter_binding;
  static constexpr auto& struct_parameter_binding = Genr_utilities_common::struct_parameter_binding;
  static constexpr auto& get_nin_nout = Genr_utilities_common::get_nin_nout;
  static constexpr auto& exists_argument = Genr_utilities_common::exists_argument;
  static constexpr auto& exists_parameter = Genr_utilities_common::exists_parameter;
  static constexpr auto& get_argument_value = Genr_utilities_common::get_argument_value;
  static constexpr auto& get_parameter_value = Genr_utilities_common::get_parameter_value;
  static constexpr auto& get_string = Genr_utilities_common::get_string;
  static constexpr auto& get_bool = Genr_utilities_common::get_bool;
  static constexpr auto& get_int = Genr_utilities_common::get_int;
  static constexpr auto& get_float = Genr_utilities_common::get_float;
  static constexpr auto& get_argument_value_string = Genr_utilities_common::get_argument_value_string;
  static constexpr auto& get_parameter_value_string = Genr_utilities_common::get_parameter_value_string;
  static constexpr auto& get_argument_value_expression = Genr_utilities_common::get_argument_value_expression;
  static constexpr auto& get_argument_value_expression_vector =
      Genr_utilities_common::get_argument_value_expression_vector;
  static constexpr auto& get_argument_value_code = Genr_utilities_common::get_argument_value_code;
  static constexpr auto& rewrite_expression = Genr_utilities_common::rewrite_expression;
  static constexpr auto& rewrite_expression_vector = Genr_utilities_common::rewrite_expression_vector;
  static constexpr auto& rewrite_script = Genr_utilities_common::rewrite_script;
  static constexpr auto& get_simulink_out_data_type = Genr_utilities_common::get_simulink_out_data_type;
  static constexpr auto& string_of_simulink_out_data_type = Genr_utilities_common::string_of_simulink_out_data_type;
  static constexpr auto& mdl_left_connection_port_1 = Genr_utilities_common::mdl_left_connection_port_1;
  static constexpr auto& mdl_left_connection_port_2 = Genr_utilities_common::mdl_left_connection_port_2;
  static constexpr auto& mdl_left_connection_port_3 = Genr_utilities_common::mdl_left_connection_port_3;
  static constexpr auto& mdl_left_connection_port_4 = Genr_utilities_common::mdl_left_connection_port_4;
  static constexpr auto& mdl_right_connection_port_1 = Genr_utilities_common::mdl_right_connection_port_1;
  static constexpr auto& mdl_right_connection_port_2 = Genr_utilities_common::mdl_right_connection_port_2;
  static constexpr auto& mdl_right_connection_port_3 = Genr_utilities_common::mdl_right_connection_port_3;
  static constexpr auto& mdl_right_connection_port_4 = Genr_utilities_common::mdl_right_connection_port_4;
  static constexpr auto& block_name = Genr_utilities_common::block_name;
  static constexpr auto& set_block_geometry = Genr_utilities_common::set_block_geometry;
  static constexpr auto& add_block = Genr_utilities_common::add_block;
  static constexpr auto& add_block_body = Genr_utilities_common::add_block_body;
  static constexpr auto& add_block_body_in_scsm0 = Genr_utilities_common::add_block_body_in_scsm0;
  static constexpr auto& get_sample_time = Genr_utilities_common::get_sample_time;
  static constexpr auto& get_sample_time_value = Genr_utilities_common::get_sample_time_value;
  static constexpr auto& inherited_sample_time = Genr_utilities_common::inherited_sample_time;
  static constexpr auto& clock_period_text = Genr_utilities_common::clock_period_text;
  static constexpr auto& clock_period = Genr_utilities_common::clock_period;
  static constexpr auto& get_system_sample_time = Genr_utilities_common::get_system_sample_time;
  static constexpr auto& get_system_sample_time_value = Genr_utilities_common::get_system_sample_time_value;
  static constexpr auto& get_zero_crossing = Genr_utilities_common::get_zero_crossing;
  static constexpr auto& get_zero_crossing_value = Genr_utilities_common::get_zero_crossing_value;
  static constexpr auto& get_simulink_saturation = Genr_utilities_common::get_simulink_saturation;
  static constexpr auto& get_show_enable_port = Genr_utilities_common::get_show_enable_port;
  static constexpr auto& get_show_enable_port_value = Genr_utilities_common::get_show_enable_port_value;
  static constexpr auto& get_show_saturation_port = Genr_utilities_common::get_show_saturation_port;
  static constexpr auto& get_show_saturation_port_value = Genr_utilities_common::get_show_saturation_port_value;
  static constexpr auto& get_argument_value_bool = Genr_utilities_common::get_argument_value_bool;
  static constexpr auto& get_argument_value_int = Genr_utilities_common::get_argument_value_int;
  static constexpr auto& get_argument_value_int_vector = Genr_utilities_common::get_argument_value_int_vector;
  static constexpr auto& get_argument_value_simulink_saturation =
      Genr_utilities_common::get_argument_value_simulink_saturation;
  static constexpr auto& block_port_size = Genr_utilities_common::block_port_size;
  static constexpr const auto& code_floor = Genr_utilities_common::code_floor;
  static constexpr const auto& code_one = Genr_utilities_common::code_one;
  static constexpr const auto& code_zero = Genr_utilities_common::code_zero;
  static constexpr const auto& int_one = Genr_utilities_common::int_one;
  static constexpr const auto& int_zero = Genr_utilities_common::int_zero;
  static constexpr const auto& mdl_port_1 = Genr_utilities_common::mdl_port_1;
  static constexpr const auto& mdl_port_2 = Genr_utilities_common::mdl_port_2;
  static constexpr const auto& mdl_port_3 = Genr_utilities_common::mdl_port_3;
  static constexpr const auto& mdl_port_4 = Genr_utilities_common::mdl_port_4;
  static constexpr const auto& blk0 = Genr_utilities_common::blk0;
  static constexpr const auto& scsm0 = Genr_utilities_common::scsm0;
  static constexpr auto& clist_of_lists = Concat_list::clist_of_lists<I::instruction>;
  static constexpr auto& mdl_port_number_of_natural = Ast_types::mdl_port_number_of_natural;
  // The scsm0 forms.
  static constexpr I::instruction (&add_directed_link)(
      const std::string&, const Ast_types::mdl_port_number&, const std::string&, const Ast_types::mdl_port_number&,
      const std::vector<I::scicos_point>&) = Genr_utilities_common::add_directed_link;
  static constexpr I::instruction (&add_event_link)(
      const std::string&, const Ast_types::mdl_port_number&, const std::string&, const Ast_types::mdl_port_number&,
      const std::vector<I::scicos_point>&) = Genr_utilities_common::add_event_link;
  static constexpr I::instruction (&add_connection_link)(const std::string&, const connection_port&, const std::string&,
                                                         const connection_port&, const std::vector<I::scicos_point>&) =
      Genr_utilities_common::add_connection_link;
  template <class... A>
  static auto rev_map_i_start(A&&... a) {
    return Genr_utilities_common::rev_map_i_start(std::forward<A>(a)...);
  }
  template <class... A>
  static auto rev_map_i_start2(A&&... a) {
    return Genr_utilities_common::rev_map_i_start2(std::forward<A>(a)...);
  }
};

}  // namespace quillon::Genr_utilities_common
