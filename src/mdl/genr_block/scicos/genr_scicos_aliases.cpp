// Genr_scicos_aliases: the table of simple translations.
#include "mdl/genr_block/scicos/genr_scicos_aliases.hpp"

#include <cctype>
#include <string_view>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_aliases {

namespace {

namespace MG = Make_genr_utilities;
namespace C = Genr_utilities_common;
using B = Mdl_block_types::block_type;

// The Simulink parameters the rows read.
const Ident::ident id_after = Ast_types::ident_from_string("After");
// Each identifier names a Simulink parameter that a row or helper reads; the same ident is also
// passed to the C::get_* readers, so their messages name the parameter that gave the value.
const Ident::ident id_a = Ast_types::ident_from_string("A");
const Ident::ident id_b = Ast_types::ident_from_string("B");
const Ident::ident id_before = Ast_types::ident_from_string("Before");
const Ident::ident id_buffer_size = Ast_types::ident_from_string("BufferSize");
const Ident::ident id_c = Ast_types::ident_from_string("C");
const Ident::ident id_d = Ast_types::ident_from_string("D");
const Ident::ident id_decimation = Ast_types::ident_from_string("Decimation");
const Ident::ident id_delay_time = Ast_types::ident_from_string("DelayTime");
const Ident::ident id_denominator = Ast_types::ident_from_string("Denominator");
const Ident::ident id_falling_slew_limit = Ast_types::ident_from_string("FallingSlewLimit");
const Ident::ident id_floating = Ast_types::ident_from_string("Floating");
const Ident::ident id_format = Ast_types::ident_from_string("Format");
const Ident::ident id_gain = Ast_types::ident_from_string("Gain");
// Lower-case "gain" is its own parameter, read only by the Slider Gain row; it is distinct from
// the Gain block's "Gain".
const Ident::ident id_gain_lower = Ast_types::ident_from_string("gain");
const Ident::ident id_goto_tag = Ast_types::ident_from_string("GotoTag");
const Ident::ident id_i = Ast_types::ident_from_string("I");
const Ident::ident id_ic = Ast_types::ident_from_string("IC");
// Read by the J-K and S-R flip-flop rows, through the shared flip_flop specs, as their "init"
// parameter.
const Ident::ident id_initial_condition = Ast_types::ident_from_string("initial_condition");
const Ident::ident id_initial_input = Ast_types::ident_from_string("InitialInput");
const Ident::ident id_initial_output = Ast_types::ident_from_string("InitialOutput");
const Ident::ident id_inputs = Ast_types::ident_from_string("Inputs");
const Ident::ident id_multiplication = Ast_types::ident_from_string("Multiplication");
const Ident::ident id_numerator = Ast_types::ident_from_string("Numerator");
const Ident::ident id_off_output_value = Ast_types::ident_from_string("OffOutputValue");
const Ident::ident id_off_switch_value = Ast_types::ident_from_string("OffSwitchValue");
const Ident::ident id_on_output_value = Ast_types::ident_from_string("OnOutputValue");
const Ident::ident id_on_switch_value = Ast_types::ident_from_string("OnSwitchValue");
const Ident::ident id_out_data_type = Ast_types::ident_from_string("OutDataType");
const Ident::ident id_outputs = Ast_types::ident_from_string("Outputs");
const Ident::ident id_p = Ast_types::ident_from_string("P");
const Ident::ident id_poles = Ast_types::ident_from_string("Poles");
const Ident::ident id_port = Ast_types::ident_from_string("Port");
const Ident::ident id_port_dimensions = Ast_types::ident_from_string("PortDimensions");
const Ident::ident id_rising_slew_limit = Ast_types::ident_from_string("RisingSlewLimit");
const Ident::ident id_slope = Ast_types::ident_from_string("slope");
const Ident::ident id_start = Ast_types::ident_from_string("start");
const Ident::ident id_sw = Ast_types::ident_from_string("sw");
const Ident::ident id_sys = Ast_types::ident_from_string("sys");
const Ident::ident id_tag_visibility = Ast_types::ident_from_string("TagVisibility");
const Ident::ident id_time = Ast_types::ident_from_string("Time");
const Ident::ident id_value = Ast_types::ident_from_string("Value");
const Ident::ident id_x0 = Ast_types::ident_from_string("X0");
// The Algebraic Constraint row reads this lower-case "z0" and writes it as the Scicos parameter
// "x0".
const Ident::ident id_z0 = Ast_types::ident_from_string("z0");
const Ident::ident id_zeros = Ast_types::ident_from_string("Zeros");

// ---- The sources, as the table writes them ------------------------------------------------------

MG::block_value_spec expr(const Ident::ident& id) { return MG::Simulink_arg_expression{id}; }
// Unlike `expr`, this hands the raw argument to whatever consumes it. The helper functions below
// read such values with C::get_string or C::get_int, so they see the block's own text.
MG::block_value_spec value(const Ident::ident& id) { return MG::Simulink_arg{id}; }
// A number or expression the block may hold as a text; only tag names stay strings.
MG::block_value_spec spelled(const Ident::ident& id) { return MG::Apply{C::text_as_expression, value(id)}; }
// Wraps a fixed integer, such as the 1 given to "BS", "inh" or "prt", through C::code_out_int.
MG::block_value_spec literal(std::int64_t n) { return MG::Scicos_value{C::code_out_int(n)}; }
MG::block_value_spec constant(I::code_value v) { return MG::Scicos_value{std::move(v)}; }
// Always yields Saturation_off. It is used for the Slider Gain "over" parameter and for the
// GAINBLK that replaces a StateSpace block with an empty A.
MG::block_value_spec no_saturation() { return MG::Fixed_saturation{C::simulink_saturation::Saturation_off}; }
// The one-argument function is applied to the source's value when a block is translated, not when
// the row is built.
MG::block_value_spec computed(MG::value_function1 f, MG::block_value_spec s) { return MG::Apply{std::move(f), std::move(s)}; }
// Two-source form, e.g. gain_text reading both Gain and Multiplication of the same block.
MG::block_value_spec computed(MG::value_function2 f, MG::block_value_spec a, MG::block_value_spec b) {
  return MG::Apply2{std::move(f), std::move(a), std::move(b)};
}
// Binds a Scicos parameter name to the source of its value.
MG::parameter_spec item(const char* name, MG::block_value_spec s) {
  return MG::Parameter_spec{Ident::Ident{name}, std::move(s)};
}

// A key for a built-in block type, as opposed to a library reference.
MG::registry_key regular(B t) { return Genr_utils::simulink_block_type(t); }
// A library key pairs the block name with its library path. The path goes through
// crlf_normalization before the key is made, and the row paths contain embedded "\n" breaks.
MG::registry_key library(const char* name, const char* path) {
  return Genr_utils::simulink_block_reference_type(name, Ast_types::crlf_normalization(path));
}

// The description's target type, looked up when a block is translated.
I::scicos_block_type type_of(B t) { return Genr_utilities_scicos::get().variant().scicos_block_type_for(regular(t)); }

// Comma-separated join, e.g. {"+1", "-1"} gives "+1, -1". An empty list gives "".
std::string joined(const std::vector<std::string>& texts) {
  std::string r;
  for (std::size_t k = 0; k < texts.size(); ++k) r += (k == 0 ? "" : ", ") + texts[k];
  return r;
}

// The toolkit's integer reading: only a leading "-" is a sign.
bool reads_as_int(const std::string& text) {
  // A leading '+' is rejected here whatever int_of_string would do. So "+3" is not an integer but
  // "-3" is.
  if (!text.empty() && text[0] == '+') return false;
  // The parsed value is discarded; only whether int_of_string throws Failure decides the answer.
  try {
    int_of_string(text);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

// The initializer reads Inputs as a raw value and the block's output data type. It passes both to
// the product chooser, which picks the Scicos type and its parameters. The instructions for that
// choice are returned as a one-element list.
void register_product(const MG::toolkit& tk, const MG::registry_key& k) {
  tk.add_initializer(k, [](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
    const MG::toolkit& t = Genr_utilities_scicos::get();
    const MG::spec_pair form{value(id_inputs), MG::Block_out_data_type{}};
    // Captures `info` by reference; the chooser is used only within this initializer call.
    const MG::chooser2 chooser = [&info](const I::code_value& inputs, const I::code_value& data_type) {
      return get_scicos_block_type_and_block_args_product(info, inputs, data_type);
    };
    // c.first is the chosen Scicos block type, c.second its parameter specs.
    const MG::choice c = MG::apply_pair(chooser, t.get_scicos_block_value(info), form);
    // No extra parameters are added beyond those the chooser returned.
    return Concat_list::list(t.genr_instructions_for_scicos_block_type(c.first, c.second, {}, h, info));
  });
}

// Each row holds either parameter specs or a `conditional` registration function. entry()
// registers rows with empty specs as plain equivalents and the rest as translations. Some library
// blocks, Manual Switch and PID Controller, appear under two paths that share one spec list.
std::vector<alias_row> make_rows() {
  namespace F = Mdl_fake_block_types;
  // Empty specs: entry() registers such rows through add_scicos_equivalent.
  const MG::parameter_specs none;
  // "ch" is the Scicos input chosen from Simulink's sw, through get_sw; "inh" is fixed at 1.
  const MG::parameter_specs manual_switch{item("ch", computed(get_sw, value(id_sw))), item("inh", literal(1))};
  const MG::parameter_specs pid{item("p", expr(id_p)), item("i", expr(id_i)), item("d", expr(id_d))};
  const MG::parameter_specs flip_flop{item("init", expr(id_initial_condition))};
  // The ident is captured so get_component reads and reports the right parameter. For example,
  // Numerator "[1 2]" becomes "poly (fliplr ([1 2]), 's', 'coeff')".
  const auto component = [](const Ident::ident& id) {
    return computed([id](const I::code_value& v) { return get_component(id, v); }, value(id));
  };
  return {
      {library("Algebraic Constraint", "simulink/Math\nOperations/Algebraic Constraint"),
       MG::parameter_specs{item("x0", spelled(id_z0))}},
      {library("Slider Gain", "simulink/Math\nOperations/Slider\nGain"),
       MG::parameter_specs{item("gain", expr(id_gain_lower)), item("over", no_saturation())}},
      {regular(B::BusCreator),
       conditional{[](const MG::toolkit& tk, const MG::registry_key& k) {
         // The chooser receives Inputs as an expression and always maps to the description's
         // BusCreator target, after a warning.
         tk.add_scicos_conditional_translation(k, get_scicos_block_type_and_block_args_bus_creator, expr(id_inputs), {});
       }}},
      {regular(B::Clock), none},
      {regular(B::Constant), MG::parameter_specs{item("C", expr(id_value))}},
      {regular(B::Demux), MG::parameter_specs{item("out", expr(id_outputs))}},
      {regular(B::Derivative), none},
      {library("DFlipFlop", "simulink_extras/Flip Flops/D Flip-Flop"), none},
      {regular(B::Display),
       conditional{[](const MG::toolkit& tk, const MG::registry_key& k) {
         // Display needs three raw values at once: Format, Floating and Decimation.
         tk.add_scicos_conditional_translation3(k, get_scicos_block_type_and_block_args_display,
                                                {value(id_format), value(id_floating), value(id_decimation)}, {});
       }}},
      {library("DLatch", "simulink_extras/Flip Flops/D Latch"), none},
      {regular(B::From), MG::parameter_specs{item("tag", value(id_goto_tag)), item("BS", literal(1))}},
      {regular(B::Gain),
       MG::parameter_specs{item("gain", computed(gain_text, value(id_gain), value(id_multiplication))),
                           item("over", MG::Block_saturation{}),
                           item("mulmethod", computed(get_mult_method, value(id_gain), value(id_multiplication)))}},
      {regular(B::Goto),
       MG::parameter_specs{item("tag", value(id_goto_tag)), item("tagvis", computed(get_visibility, value(id_tag_visibility))),
                           item("BS", literal(1))}},
      {regular(B::GotoTagVisibility), MG::parameter_specs{item("tag", value(id_goto_tag))}},
      {regular(B::Ground), none},
      {regular(B::Inport),
       MG::parameter_specs{item("prt", expr(id_port)), item("otsz", computed(get_port_dims, value(id_port_dimensions))),
                           item("ot", MG::Block_out_data_type{})}},
      {library("JKFlipFlop", "simulink_extras/Flip Flops/J-K\nFlip-Flop"), flip_flop},
      {library("LTI Block", "cstblocks/LTI System"),
       MG::parameter_specs{item("A", computed(getA, value(id_sys))), item("B", computed(getB, value(id_sys))),
                           item("C", computed(getC, value(id_sys))), item("D", computed(getD, value(id_sys))),
                           item("x0", expr(id_ic))}},
      {library("Manual Switch", "simulink/Signal\nRouting/Manual Switch"), manual_switch},
      {library("Manual Switch", "simulink3/Nonlinear/Manual Switch"), manual_switch},
      {regular(B::Mux), MG::parameter_specs{item("in", expr(id_inputs))}},
      {regular(B::Outport), MG::parameter_specs{item("prt", expr(id_port))}},
      {library("PID Controller", "simulink_extras/Additional\nLinear/PID Controller"), pid},
      {library("PID Controller", "simulink_need_slupdate/PID Controller"), pid},
      {regular(B::Product), conditional{register_product}},
      {library("Ramp", "simulink/Sources/Ramp"),
       MG::parameter_specs{item("slope", expr(id_slope)), item("stt", expr(id_start)), item("iout", expr(id_x0))}},
      {regular(B::RateLimiter),
       MG::parameter_specs{item("maxp", expr(id_rising_slew_limit)), item("minp", expr(id_falling_slew_limit))}},
      {regular(B::Relay),
       MG::parameter_specs{item("high_lim", spelled(id_on_switch_value)), item("low_lim", spelled(id_off_switch_value)),
                           item("out_high", spelled(id_on_output_value)), item("out_low", spelled(id_off_output_value)),
                           item("nzz", MG::Block_zero_crossing{})}},
      {F::split_block_type, none},
      {F::csplit_block_type, none},
      {F::atomic_port_block_type, none},
      {library("SRFlipFlop", "simulink_extras/Flip Flops/S-R\nFlip-Flop"), flip_flop},
      {regular(B::StateSpace),
       conditional{[](const MG::toolkit& tk, const MG::registry_key& k) {
         tk.add_scicos_conditional_translation(k, get_scicos_block_type_and_block_args_state_space, value(id_a), {});
       }}},
      {regular(B::Step),
       MG::parameter_specs{item("tim", expr(id_time)), item("be", expr(id_before)), item("af", expr(id_after))}},
      {regular(B::Sum),
       MG::parameter_specs{item("Datatype", MG::Block_out_data_type{}),
                           item("sgn", computed(get_sign_value, value(id_inputs))), item("satur", MG::Block_saturation{})}},
      {regular(B::Terminator), MG::parameter_specs{item("in", literal(1))}},
      {regular(B::TransferFcn),
       MG::parameter_specs{item("num", component(id_numerator)), item("den", component(id_denominator))}},
      {regular(B::TransportDelay),
       MG::parameter_specs{item("T", expr(id_delay_time)),
                           item("init", computed(get_init, MG::Simulink_args{{id_initial_output, id_initial_input}})),
                           item("N", expr(id_buffer_size))}},
      {library("Transpose", "dspmtrx3/Transpose"), MG::parameter_specs{item("typ", literal(1)), item("rule", literal(1))}},
      {regular(B::TriggerPort), MG::parameter_specs{item("prt", literal(1))}},
      {regular(B::ZeroPole),
       MG::parameter_specs{item("num", computed(get_num, value(id_gain), value(id_zeros))),
                           item("den", computed(get_den, value(id_poles)))}},
  };
}

}  // namespace

// Built on the first call and kept for the rest of the run as a function-local static.
const std::vector<alias_row>& rows() {
  static const std::vector<alias_row> table = make_rows();
  return table;
}

// ---- Helpers ------------------------------------------------------------------------------------

std::string remove_trailing_comments(const std::string& s) { return s.substr(0, s.find('%')); }

// Negative counts throw Invalid_argument; 0 gives an empty list. For example, (2, "+1") gives
// {"+1", "+1"}.
std::vector<std::string> list_replicate(std::int64_t n, const std::string& text) {
  if (n < 0) throw Invalid_argument(Format::sprintf("list_replicate: negative argument %d", n));
  return std::vector<std::string>(static_cast<std::size_t>(n), text);
}

// True for "" and for an empty bracket pair with optional blanks, e.g. "  [ ]". Text after the ']'
// is not examined, so "[]x" is also true. A blank-only string such as "   " is false, because no
// '[' follows the blanks.
bool is_empty(const std::string& s) {
  const auto blank = [&s](std::size_t k) { return k < s.size() && std::isspace(static_cast<unsigned char>(s[k])); };
  if (s.empty()) return true;
  std::size_t k = 0;
  while (blank(k)) ++k;
  if (k >= s.size() || s[k] != '[') return false;
  ++k;
  while (blank(k)) ++k;
  return k < s.size() && s[k] == ']';
}

// Only for multiplications starting with "Element-wise" is the gain cut at its first '%'. For
// example, "2 % k" becomes "2 ". Matrix rules keep the whole text.
I::code_value gain_text(const I::code_value& gain, const I::code_value& multiplication) {
  const std::string g = C::get_string(id_gain, gain);
  const std::string m = C::get_string(id_multiplication, multiplication);
  // Compares just the 12-character prefix; the guard on size keeps compare within the string.
  if (m.size() >= 12 && m.compare(0, 12, "Element-wise") == 0) return C::code_out_expression(remove_trailing_comments(g));
  return C::code_out_expression(g);
}

// Element-wise rules give 1, the four listed Matrix rules give 0, and any other rule warns and
// gives 0.
I::code_value get_mult_method(const I::code_value& gain, const I::code_value& multiplication) {
  // The gain is read only so that C::get_string checks it; its text is not used.
  C::get_string(id_gain, gain);
  const std::string m = C::get_string(id_multiplication, multiplication);
  if (m == "Element-wise(.*)" || m == "Element-wise(K.*u)") return C::code_out_int(1);
  if (m == "Matrix(*)" || m == "Matrix(K*u)" || m == "Matrix(K*u) (u vector)" || m == "Matrix(u*K)")
    return C::code_out_int(0);
  Configuration::warning(Format::sprintf("Gain block translation: unexpected rule %s", m));
  return C::code_out_int(0);
}

// Maps "global" to 3, "local" to 1 and "scoped" to 2. Anything else warns and falls back to 1, the
// local code.
I::code_value get_visibility(const I::code_value& visibility) {
  const std::string v = C::get_string(id_tag_visibility, visibility);
  if (v == "global") return C::code_out_int(3);
  if (v == "local") return C::code_out_int(1);
  if (v == "scoped") return C::code_out_int(2);
  Configuration::warning(Format::sprintf(
      "Goto block translation: unexpected visibility ``%s''\nChoosing local as visibility tag", v));
  return C::code_out_int(1);
}

// A plain integer becomes a column size, e.g. "3" gives "[ 3, 1]". Other texts, such as "[2 2]" or
// "+3", pass through unchanged.
I::code_value get_port_dims(const I::code_value& dimensions) {
  const std::string t = C::get_string(id_port_dimensions, dimensions);
  if (reads_as_int(t)) return C::code_out_expression(Format::sprintf("[ %s, 1]", t));
  return C::code_out_expression(t);
}

// Each getter appends a field selector to the sys text, e.g. "sys1" gives "sys1.A".
I::code_value getA(const I::code_value& sys) { return C::code_out_expression(C::get_string(id_sys, sys) + ".A"); }
I::code_value getB(const I::code_value& sys) { return C::code_out_expression(C::get_string(id_sys, sys) + ".B"); }
I::code_value getC(const I::code_value& sys) { return C::code_out_expression(C::get_string(id_sys, sys) + ".C"); }
I::code_value getD(const I::code_value& sys) { return C::code_out_expression(C::get_string(id_sys, sys) + ".D"); }

// Simulink sw 0 maps to Scicos 2 and sw 1 maps to 1. Any other value warns and uses 1.
I::code_value get_sw(const I::code_value& sw) {
  const std::int64_t n = C::get_int(id_sw, sw);
  if (n == 0) return C::code_out_int(2);
  if (n == 1) return C::code_out_int(1);
  Configuration::warning(
      Format::sprintf("ManualSwitch block translation: unexpected connected input %d, using %d", n, std::int64_t{1}));
  return C::code_out_int(1);
}

I::code_value get_sign(const Genr_block_types::genr_info& info, const std::string& s) {
  // An empty Inputs text is fatal, since s[0] is read next.
  if (s.empty()) Say::fatal_error("Block Product with empty Inputs argument");
  std::vector<std::string> texts;
  const char first = s[0];
  if (std::isdigit(static_cast<unsigned char>(first))) {
    std::size_t end = 0;
    while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
    // Only the leading digits go to input_count; any characters after them are ignored.
    texts = list_replicate(C::input_count(info, s.substr(0, end)), "+1");
  } else if (first == '*' || first == '/' || first == '|') {
    for (const char c : s) {
      if (c == '*')
        texts.emplace_back("+1");
      else if (c == '/')
        texts.emplace_back("-1");
      else if (c != '|')
        Configuration::warning(
            Format::sprintf("Product block translation: unexpected character %C in Inputs argument", c));
    }
  } else {
    // Text that is neither a count nor a '*' or '/' string is kept as the sign vector's only
    // element.
    texts.push_back(s);
  }
  return C::code_out_expression(Format::sprintf("[ %s ]", joined(texts)));
}

// For Sum, only '+' and '-' count and every other character is skipped. For example, "|+-" gives
// "[ +1, -1 ]", and "" gives "[  ]".
I::code_value get_sign_value(const I::code_value& inputs) {
  const std::string s = C::get_string(id_inputs, inputs);
  std::vector<std::string> texts;
  for (const char c : s) {
    if (c == '+') texts.emplace_back("+1");
    if (c == '-') texts.emplace_back("-1");
  }
  return C::code_out_expression(Format::sprintf("[ %s ]", joined(texts)));
}

// The coefficients are flipped before poly with 'coeff', because poly takes them in the opposite
// order from the block's text.
I::code_value get_component(const Ident::ident& id, const I::code_value& coefficients) {
  return C::code_out_expression(
      Format::sprintf("poly (fliplr (%s), 's', 'coeff')", C::get_string(id, coefficients)));
}

// The value comes from the two-argument source of the TransportDelay row and is read under the
// InitialInput name.
I::code_value get_init(const I::code_value& initial) {
  return C::code_out_expression(C::get_string(id_initial_input, initial));
}

// For example, gain "K" and zeros "Z" give K * poly (Z, "s", "root").
I::code_value get_num(const I::code_value& gain, const I::code_value& zeros) {
  const std::string g = C::get_string(id_gain, gain);
  const std::string z = C::get_string(id_zeros, zeros);
  return C::code_out_expression(Format::sprintf("%s * poly (%s, \"s\", \"root\")", g, z));
}

I::code_value get_den(const I::code_value& poles) {
  return C::code_out_expression(Format::sprintf("poly (%s, \"s\", \"root\")", C::get_string(id_poles, poles)));
}

// Returns the nt and nd display widths. "short" gives (6, 3), and "long" or any other format gives
// (12, 5), with a warning for the others.
std::pair<I::code_value, I::code_value> add_nt_nd(const I::code_value& format) {
  const std::string f = C::get_string(id_format, format);
  if (f == "short") return {C::code_out_int(6), C::code_out_int(3)};
  if (f != "long")
    Configuration::warning(Format::sprintf("Display block translation: unsupported format ``%s'', using long", f));
  return {C::code_out_int(12), C::code_out_int(5)};
}

// ---- Choosers -----------------------------------------------------------------------------------

MG::choice get_scicos_block_type_and_block_args_bus_creator(const I::code_value& inputs) {
  // Warns on every translated BusCreator, then uses the description's BusCreator target with "in"
  // set to the Inputs expression.
  Configuration::warning("BusCreator not supported yet: using Mux block instead.");
  return {type_of(B::BusCreator), {item("in", constant(inputs))}};
}

MG::choice get_scicos_block_type_and_block_args_display(const I::code_value& format, const I::code_value& floating,
                                                        const I::code_value& decimation) {
  // Floating "on" and a decimation other than "1" only warn; the block is still translated.
  if (C::get_bool(id_floating, floating))
    Configuration::warning("Display block translation: unsupported floating ``on''");
  const std::string d = C::get_string(id_decimation, decimation);
  if (d != "1") Configuration::warning(Format::sprintf("Display block translation: unsupported decimation ``%s''", d));
  const auto [nt, nd] = add_nt_nd(format);
  // The description's Display target; its font, size, colour and inherit parameters are fixed at
  // 1, and only nt and nd vary.
  return {type_of(B::Display),
          {item("in", constant(C::code_out_expression("[ -1, -2 ]"))), item("font", literal(1)),
           item("fontsize", literal(1)), item("colr", literal(1)), item("nt", constant(nt)), item("nd", constant(nd)),
           item("herit", literal(1))}};
}

MG::choice get_scicos_block_type_and_block_args_product(const Genr_block_types::genr_info& info,
                                                        const I::code_value& inputs, const I::code_value& data_type) {
  // Any output data type code other than 1 is warned about; the translation proceeds the same way.
  const std::string s = C::get_string(id_inputs, inputs);
  const std::int64_t code = C::get_int(id_out_data_type, data_type);
  if (code != 1) Configuration::warning("Block Product only works for doubles, using doubles");
  // Exactly "/" is a single inversion and maps to INVBLK with no parameters. Every other Inputs
  // text goes through get_sign.
  if (s == "/") {
    Configuration::warning("Block Product with only one \"/\" argument, using scicos block INVBLK");
    return {I::Sbt{"INVBLK"}, {}};
  }
  const I::code_value sign = get_sign(info, s);
  return {type_of(B::Product), {item("sgn", constant(sign))}};
}

// An A that is_empty accepts, e.g. "[]", means there is no state. The block then becomes a GAINBLK
// with gain D and saturation off. Otherwise it becomes CLSS with A, B, C, D and X0.
MG::choice get_scicos_block_type_and_block_args_state_space(const I::code_value& a) {
  if (is_empty(C::get_string(id_a, a))) return {I::Sbt{"GAINBLK"}, {item("gain", expr(id_d)), item("over", no_saturation())}};
  return {I::Sbt{"CLSS"},
          {item("A", expr(id_a)), item("B", expr(id_b)), item("C", expr(id_c)), item("D", expr(id_d)),
           item("x0", expr(id_x0))}};
}

// Registers every row with the Scicos toolkit, in table order.
void entry() {
  const MG::toolkit& tk = Genr_utilities_scicos::get();
  for (const alias_row& row : rows()) {
    // Rows with specs are registered directly. With no specs a row is a plain equivalent;
    // otherwise its listed parameters are set, with no extra ones.
    if (const auto* items = std::get_if<MG::parameter_specs>(&row.translation)) {
      if (items->empty())
        tk.add_scicos_equivalent(row.key);
      else
        tk.add_scicos_translation(row.key, *items, {});
    } else {
      // A row without specs holds a `conditional`, which makes its own registration with this
      // toolkit and key.
      std::get<conditional>(row.translation)(tk, row.key);
    }
  }
}

}  // namespace quillon::Genr_scicos_aliases
