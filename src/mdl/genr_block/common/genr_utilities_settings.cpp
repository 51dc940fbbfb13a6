// Genr_utilities_common: the settings many blocks share (sample time, zero crossing, saturation,
// port flags, output data type), each with its default and warning.
#include <optional>
#include <string>
#include <string_view>

#include "basics/conversions.hpp"
#include "mdl/genr_block/common/genr_utilities_common.hpp"

namespace quillon::Genr_utilities_common {

namespace {

// Argument identifiers that the getters below look up. Sample time has four spellings, which
// get_sample_time tries in a fixed priority order.
struct setting_names {
  ident sample_time = Ast_types::ident_from_string("SampleTime");
  ident tsamp = Ast_types::ident_from_string("tsamp");
  ident samptime = Ast_types::ident_from_string("samptime");
  ident sample_time_lower = Ast_types::ident_from_string("sample_time");
  ident system_sample_time = Ast_types::ident_from_string("SystemSampleTime");
  ident zero_cross = Ast_types::ident_from_string("ZeroCross");
  ident saturate_on_integer_overflow = Ast_types::ident_from_string("SaturateOnIntegerOverflow");
  ident do_satur = Ast_types::ident_from_string("DoSatur");
  ident show_enable_port = Ast_types::ident_from_string("ShowEnablePort");
  ident show_saturation_port = Ast_types::ident_from_string("ShowSaturationPort");
  ident out_data_type_str = Ast_types::ident_from_string("OutDataTypeStr");
};

// The function-local static is built on the first call, so ident_from_string runs only when a
// getter first needs a name, not during namespace static initialization.
const setting_names& names() {
  static const setting_names n;
  return n;
}

// The first identifier found, read with `read`; later ones are tried only when it is absent.
template <class R>
std::optional<std::invoke_result_t<R, const ident&, const I::code_value&>> first_found(
    const genr_info& info, std::initializer_list<const ident*> ids, R read) {
  // The list order is the priority order: when both SampleTime and tsamp are bound, only
  // SampleTime is read. If no identifier is bound, or the list is empty, the result is nullopt and
  // the caller picks its default.
  for (const ident* id : ids)
    if (exists_argument(info, *id)) return read(*id, find_argument(info, *id).bound_value);
  return std::nullopt;
}

// Reads a single boolean argument. When it is absent, the caller's message is issued as a warning
// and false is returned.
bool flag(const genr_info& info, const ident& id, const char* missing) {
  std::optional<bool> b = first_found(info, {&id}, get_bool);
  if (b) return *b;
  warning_with_info(info, missing);
  return false;
}

// Messages that flag issues when ShowEnablePort or ShowSaturationPort is absent.
constexpr const char* show_enable_port_missing =
    "ShowEnablePort was not found in the integrator block arguments,\n    using default (false)";
constexpr const char* show_saturation_port_missing =
    "ShowSaturationPort was not found in the integrator block arguments,\n    using default (false)";

struct type_name {
  const char* text;
  simulink_out_data_type type;
};
// Each data type except boolean has two accepted spellings. Lookup in both directions goes in
// table order, so string_of_simulink_out_data_type returns the first, bare spelling: Out_int8
// gives "int8", never "int(8)". Out_inherit has no entry and is handled separately.
constexpr type_name type_names[] = {
    {"single", simulink_out_data_type::Out_single},   {"float('single')", simulink_out_data_type::Out_single},
    {"double", simulink_out_data_type::Out_double},   {"float('double')", simulink_out_data_type::Out_double},
    {"int8", simulink_out_data_type::Out_int8},       {"int(8)", simulink_out_data_type::Out_int8},
    {"uint8", simulink_out_data_type::Out_uint8},     {"uint(8)", simulink_out_data_type::Out_uint8},
    {"int16", simulink_out_data_type::Out_int16},     {"int(16)", simulink_out_data_type::Out_int16},
    {"uint16", simulink_out_data_type::Out_uint16},   {"uint(16)", simulink_out_data_type::Out_uint16},
    {"int32", simulink_out_data_type::Out_int32},     {"int(32)", simulink_out_data_type::Out_int32},
    {"uint32", simulink_out_data_type::Out_uint32},   {"uint(32)", simulink_out_data_type::Out_uint32},
    {"boolean", simulink_out_data_type::Out_boolean},
};

}  // namespace

// Tries SampleTime, then tsamp, then sample_time, then samptime, and returns the first one found
// as raw text.
std::string get_sample_time(const genr_info& info) {
  const setting_names& n = names();
  std::optional<std::string> text =
      first_found(info, {&n.sample_time, &n.tsamp, &n.sample_time_lower, &n.samptime}, get_string);
  if (text) return *text;
  warning_with_info(info,
                    "Neither SampleTime, nor tsamp, nor sample_time was found\n    in the block arguments, using "
                    "default (\"Inherit\" mode)");
  // "-1" is the text that inherited_sample_time recognizes, so the default counts as inherited
  // downstream.
  return "-1";
}

I::code_value get_sample_time_value(const genr_info& info) { return string_to_float_value(get_sample_time(info)); }

// Trims spaces and tabs from both ends, then parses what remains. " -1.0 " is trimmed to "-1.0"
// and gives true. An empty or all-blank string gives false. Unparsable text such as "Ts" is caught
// and also gives false. Only a value equal to -1.0 counts as inherited.
bool inherited_sample_time(const std::string& sample_time) {
  const std::size_t first = sample_time.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  // The substring length is last - first + 1. For " -1 ", first is 1 and last is 2, so the text
  // "-1" is parsed.
  const std::size_t last = sample_time.find_last_not_of(" \t");
  try {
    return float_of_string(std::string_view(sample_time).substr(first, last - first + 1)) == -1.0;
  } catch (const Failure&) {
    return false;
  }
}

// An inherited period becomes "0". Any other text is passed through unchanged: "0.1" stays "0.1"
// and "Ts" stays "Ts".
std::string clock_period_text(const std::string& sample_time) {
  return inherited_sample_time(sample_time) ? "0" : sample_time;
}

I::code_value clock_period(const std::string& sample_time) {
  return code_out_expression(clock_period_text(sample_time));
}

// Unlike the other settings, SystemSampleTime has no default: its absence is reported through
// fatal_error_with_info, not a warning.
std::string get_system_sample_time(const genr_info& info) {
  std::optional<std::string> text = first_found(info, {&names().system_sample_time}, get_string);
  if (!text) fatal_error_with_info(info, "SystemSampleTime was not found in the block arguments.");
  return *text;
}

I::code_value get_system_sample_time_value(const genr_info& info) {
  return string_to_float_value(get_system_sample_time(info));
}

// Defaults to false, with a warning, when ZeroCross is absent.
bool get_zero_crossing(const genr_info& info) {
  return flag(info, names().zero_cross,
              "ZeroCross was not found in the block arguments,\n    using default (no zero crossing)");
}
I::code_value get_zero_crossing_value(const genr_info& info) { return code_out_bool(get_zero_crossing(info)); }

// SaturateOnIntegerOverflow takes priority over DoSatur. If neither is bound, a warning is issued
// and Saturation_off is returned.
simulink_saturation get_simulink_saturation(const genr_info& info) {
  const setting_names& n = names();
  std::optional<simulink_saturation> mode =
      first_found(info, {&n.saturate_on_integer_overflow, &n.do_satur}, get_simulink_saturation_mode);
  if (mode) return *mode;
  warning_with_info(info,
                    "SaturateOnIntegerOverflow nor DoSatur was found in the block arguments,\n    using default (no "
                    "saturation)");
  return simulink_saturation::Saturation_off;
}

bool get_show_enable_port(const genr_info& info) {
  return flag(info, names().show_enable_port, show_enable_port_missing);
}
I::code_value get_show_enable_port_value(const genr_info& info) { return code_out_bool(get_show_enable_port(info)); }
bool get_show_saturation_port(const genr_info& info) {
  return flag(info, names().show_saturation_port, show_saturation_port_missing);
}
I::code_value get_show_saturation_port_value(const genr_info& info) {
  return code_out_bool(get_show_saturation_port(info));
}

// When the argument is absent, "Inherit" is used. The prefix test in
// simulink_out_data_type_of_string turns that into Out_inherit.
simulink_out_data_type get_simulink_out_data_type(const genr_info& info) {
  std::optional<std::string> text = first_found(info, {&names().out_data_type_str}, get_string);
  if (!text) {
    warning_with_info(info,
                      "OutDataTypeStr was not found in the Simulink block arguments,\n    using default (\"Inherit\" "
                      "mode)");
    text = "Inherit";
  }
  return simulink_out_data_type_of_string(*text);
}

// Out_inherit is answered first, as "inherit". Every other value gets its first spelling from
// type_names. A value matching no table entry throws Invalid_argument.
std::string string_of_simulink_out_data_type(simulink_out_data_type t) {
  if (t == simulink_out_data_type::Out_inherit) return "inherit";
  for (const type_name& n : type_names)
    if (n.type == t) return n.text;
  throw Invalid_argument("string_of_simulink_out_data_type");
}

// Exact table matches are tried first, then any text starting with "Inherit", such as "Inherit:
// auto", gives Out_inherit. Anything else, for example "fixdt(1,16)", produces a warning and falls
// back to Out_double. The comparisons are case-sensitive.
simulink_out_data_type simulink_out_data_type_of_string(const std::string& s) {
  for (const type_name& n : type_names)
    if (s == n.text) return n.type;
  if (s.starts_with("Inherit")) return simulink_out_data_type::Out_inherit;
  warning(Format::sprintf("out data type ``%s'' is not supported, using double instead.", s));
  return simulink_out_data_type::Out_double;
}

// float_of_string serves only as a test and its result is discarded. Parsable text such as "0.1"
// becomes Deep_float holding the original text. Anything else, such as "Ts*2", becomes a
// Deep_expression of that text.
I::code_value string_to_float_value(const std::string& s) {
  try {
    float_of_string(s);
  } catch (const Failure&) {
    return DB::Deep_expression{Ast_types::Mdl_text{s}};
  }
  return DB::Deep_float{s};
}

}  // namespace quillon::Genr_utilities_common
