// Genr_scicos_pro_aliases: the table of simple kbr translations.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_aliases.hpp"

#include <cctype>
#include <string_view>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_aliases {

namespace {

namespace C = Genr_utilities_common;
using B = Mdl_block_types::block_type;

// The Simulink arguments the rows and choosers read.
const Ident::ident id_a = Ast_types::ident_from_string("A");
const Ident::ident id_after = Ast_types::ident_from_string("After");
const Ident::ident id_b = Ast_types::ident_from_string("B");
const Ident::ident id_before = Ast_types::ident_from_string("Before");
const Ident::ident id_bias = Ast_types::ident_from_string("Bias");
const Ident::ident id_buffer_size = Ast_types::ident_from_string("BufferSize");
const Ident::ident id_c = Ast_types::ident_from_string("C");
const Ident::ident id_coefs = Ast_types::ident_from_string("Coefs");
const Ident::ident id_current_setting = Ast_types::ident_from_string("CurrentSetting");
const Ident::ident id_d = Ast_types::ident_from_string("D");
const Ident::ident id_decimation = Ast_types::ident_from_string("Decimation");
const Ident::ident id_delay_time = Ast_types::ident_from_string("DelayTime");
const Ident::ident id_denominator = Ast_types::ident_from_string("Denominator");
const Ident::ident id_falling_slew_limit = Ast_types::ident_from_string("FallingSlewLimit");
const Ident::ident id_floating = Ast_types::ident_from_string("Floating");
const Ident::ident id_format = Ast_types::ident_from_string("Format");
const Ident::ident id_gain = Ast_types::ident_from_string("Gain");
// Distinct from id_gain: Slider Gain reads the lowercase "gain", while ZeroPole reads "Gain".
const Ident::ident id_gain_lower = Ast_types::ident_from_string("gain");
const Ident::ident id_goto_tag = Ast_types::ident_from_string("GotoTag");
const Ident::ident id_i = Ast_types::ident_from_string("I");
const Ident::ident id_ic = Ast_types::ident_from_string("IC");
const Ident::ident id_initial_condition = Ast_types::ident_from_string("InitialCondition");
// The lowercase spelling read by the flip-flop library blocks, distinct from id_initial_condition,
// which is read by RateLimiter.
const Ident::ident id_initial_condition_lower = Ast_types::ident_from_string("initial_condition");
const Ident::ident id_initial_input = Ast_types::ident_from_string("InitialInput");
const Ident::ident id_initial_output = Ast_types::ident_from_string("InitialOutput");
const Ident::ident id_inputs = Ast_types::ident_from_string("Inputs");
const Ident::ident id_maximum_delay = Ast_types::ident_from_string("MaximumDelay");
const Ident::ident id_maximum_points = Ast_types::ident_from_string("MaximumPoints");
const Ident::ident id_multiplication = Ast_types::ident_from_string("Multiplication");
const Ident::ident id_n = Ast_types::ident_from_string("N");
const Ident::ident id_num_input_ports = Ast_types::ident_from_string("NumInputPorts");
const Ident::ident id_numerator = Ast_types::ident_from_string("Numerator");
const Ident::ident id_off_output_value = Ast_types::ident_from_string("OffOutputValue");
const Ident::ident id_off_switch_value = Ast_types::ident_from_string("OffSwitchValue");
const Ident::ident id_on_output_value = Ast_types::ident_from_string("OnOutputValue");
const Ident::ident id_on_switch_value = Ast_types::ident_from_string("OnSwitchValue");
const Ident::ident id_output_dimensionality = Ast_types::ident_from_string("OutputDimensionality");
const Ident::ident id_output_dimensions = Ast_types::ident_from_string("OutputDimensions");
const Ident::ident id_p = Ast_types::ident_from_string("P");
const Ident::ident id_poles = Ast_types::ident_from_string("Poles");
const Ident::ident id_port = Ast_types::ident_from_string("Port");
const Ident::ident id_port_dimensions = Ast_types::ident_from_string("PortDimensions");
const Ident::ident id_r = Ast_types::ident_from_string("R");
const Ident::ident id_rising_slew_limit = Ast_types::ident_from_string("RisingSlewLimit");
const Ident::ident id_rnd_meth = Ast_types::ident_from_string("RndMeth");
const Ident::ident id_slope = Ast_types::ident_from_string("slope");
const Ident::ident id_start = Ast_types::ident_from_string("start");
const Ident::ident id_sw = Ast_types::ident_from_string("sw");
const Ident::ident id_sys = Ast_types::ident_from_string("sys");
const Ident::ident id_tag_visibility = Ast_types::ident_from_string("TagVisibility");
const Ident::ident id_time = Ast_types::ident_from_string("Time");
const Ident::ident id_value = Ast_types::ident_from_string("Value");
const Ident::ident id_variable_delay_type = Ast_types::ident_from_string("VariableDelayType");
const Ident::ident id_x0 = Ast_types::ident_from_string("X0");
const Ident::ident id_y0 = Ast_types::ident_from_string("Y0");
// Lowercase "z0", read only by the Algebraic Constraint row; Memory, Ramp and StateSpace read
// id_x0 instead.
const Ident::ident id_z0 = Ast_types::ident_from_string("z0");
const Ident::ident id_zeros = Ast_types::ident_from_string("Zeros");

// ---- The table's abbreviations ------------------------------------------------------------------

MG::block_value_spec expr(const Ident::ident& id) { return MG::Simulink_arg_expression{id}; }
// Refers to the Simulink argument itself, whereas expr wraps it as Simulink_arg_expression; every
// input of a reader or chooser below uses arg.
MG::block_value_spec arg(const Ident::ident& id) { return MG::Simulink_arg{id}; }
MG::block_value_spec integer(std::int64_t n) { return MG::Scicos_value{C::code_out_int(n)}; }
MG::block_value_spec string(const char* s) { return MG::Scicos_value{C::code_out_string(s)}; }
MG::block_value_spec expression(const char* e) { return MG::Scicos_value{C::code_out_expression(e)}; }
// Calls the toolkit anew at each use, so rows carry whatever code the toolkit gives for an
// inherited data type.
MG::block_value_spec inherit() { return MG::Scicos_value{Genr_utilities_scicos_pro::get().code_inherit_data_type()}; }
// Delays the reading: at translation time the value that s names is passed through f, and f's
// result becomes the parameter.
MG::block_value_spec read_by(MG::value_function1 f, MG::block_value_spec s) { return MG::Apply{std::move(f), std::move(s)}; }
MG::parameter_spec item(const char* name, MG::block_value_spec s) {
  return MG::Parameter_spec{Ident::Ident{name}, std::move(s)};
}
// A struct parameter holding one field, whose values form a list; the second member of the pair is
// left empty.
MG::parameter_spec structure(const char* name, const char* field, std::vector<MG::block_value_spec> values) {
  return MG::Parameter_struct_spec{Ident::Ident{name}, {MG::parameter_field_spec{Ident::Ident{field}, std::move(values)}, {}}};
}

MG::registry_key regular(B t) { return Genr_utils::simulink_block_type(t); }
// The path is CRLF-normalized before the key is built, so the "\n" breaks written in the library
// names and paths below are compared in one form.
MG::registry_key library(const char* name, const char* path) {
  return Genr_utils::simulink_block_reference_type(name, Ast_types::crlf_normalization(path));
}
const char* const data_type_duplicate_name = "Data Type Duplicate";
// The key is built from this shared name and path both by row 28 and by the data-type-duplicate
// chooser's type_of call, so the two lookups always meet the same entry.
const char* const data_type_duplicate_path = "simulink/Signal\nAttributes/Data Type\nDuplicate";

// The kbr description's type for a key, looked up when a block is translated.
I::scicos_block_type type_of(const MG::registry_key& k) {
  // The lookup goes through the toolkit's variant on each call rather than being stored, so it
  // happens when a block is translated, not when the table is built.
  return Genr_utilities_scicos_pro::get().variant().scicos_block_type_for(k);
}

// The toolkit's integer reading: only a leading "-" is a sign.
bool reads_as_int(const std::string& text) {
  // A leading "+" is rejected before int_of_string is tried, so "+3" reads as no integer while
  // "-3" can; a Failure from int_of_string also gives false.
  if (!text.empty() && text[0] == '+') return false;
  try {
    int_of_string(text);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

// Each sign becomes a Scicos string value, in order; e.g. {"+","-"} gives two string values, which
// end up in the in_ports "sgn" field.
std::vector<MG::block_value_spec> sign_values(const std::vector<std::string>& signs) {
  std::vector<MG::block_value_spec> values;
  values.reserve(signs.size());
  for (const std::string& s : signs) values.push_back(MG::Scicos_value{C::code_out_string(s)});
  return values;
}

// What the toolkit's one- and two-value conditional translations do, the chooser also receiving
// the block, whose identity its count errors carry.
void add_block_conditional_translation(const MG::toolkit& tk, const MG::registry_key& k, block_chooser1 chooser,
                                       MG::block_value_spec form) {
  // The chooser and form are moved into the initializer; at translation the block's Scicos value
  // is read, the form is applied through apply_one, and the chosen type and parameters generate
  // the code for host h.
  tk.add_initializer(k, [chooser = std::move(chooser), form = std::move(form)](const I::host_block_ident& h,
                                                                                const genr_info& info) {
    const MG::toolkit& t = Genr_utilities_scicos_pro::get();
    // Adapts the two-argument block chooser to the one-argument MG::chooser1 by binding this
    // block's info; it captures by reference and is used only within this call.
    const MG::chooser1 on_block = [&chooser, &info](const I::code_value& v) { return chooser(info, v); };
    const MG::choice c = MG::apply_one(on_block, t.get_scicos_block_value(info), form);
    // c.first is the Scicos block type and c.second the parameters the chooser picked for this
    // block.
    return t.genr_code_for_scicos_block_type(c.first, c.second, {}, h, info);
  });
}

// The two-value counterpart of the function above: the form is a pair of specs applied with
// apply_pair, and the chooser receives the block info ahead of both values.
void add_block_conditional_translation2(const MG::toolkit& tk, const MG::registry_key& k, block_chooser2 chooser,
                                        MG::spec_pair form) {
  tk.add_initializer(k, [chooser = std::move(chooser), form = std::move(form)](const I::host_block_ident& h,
                                                                                const genr_info& info) {
    const MG::toolkit& t = Genr_utilities_scicos_pro::get();
    // Binds info so that a count error raised inside the chooser can name the block being
    // translated.
    const MG::chooser2 on_block = [&chooser, &info](const I::code_value& a, const I::code_value& b) {
      return chooser(info, a, b);
    };
    const MG::choice c = MG::apply_pair(on_block, t.get_scicos_block_value(info), form);
    return t.genr_code_for_scicos_block_type(c.first, c.second, {}, h, info);
  });
}

}  // namespace

// ---- The table ------------------------------------------------------------------------------------

std::vector<alias_row> rows() {
  namespace F = Mdl_fake_block_types;
  // An empty spec list: entry registers such rows as plain Scicos equivalents with no parameters.
  const MG::parameter_specs none;
  // Shared by the two Manual Switch library rows; nin is fixed at 2 and z0 is derived from "sw" by
  // get_sw.
  const MG::parameter_specs manual_switch{item("nin", integer(2)), item("z0", read_by(get_sw, arg(id_sw)))};
  // Shared by both PID Controller rows: the three gains pass through as expressions, while N is
  // always 100.
  const MG::parameter_specs pid{item("Kp", expr(id_p)), item("Ki", expr(id_i)), item("Kd", expr(id_d)),
                                item("N", integer(100))};
  // Shared by the three Reshape rows; outsize combines two arguments through get_out_size, e.g.
  // "Row vector" gives "[1, -1]".
  const MG::parameter_specs reshape{
      item("outsize", MG::Apply2{get_out_size, arg(id_output_dimensionality), arg(id_output_dimensions)}),
      item("externalActivation", integer(0))};
  // read_as is the ident handed to C::get_string when the value is read, and id is the argument
  // whose value is taken; in row 44, for example, Denominator is read under the ident Numerator.
  const auto component = [](const Ident::ident& read_as, const Ident::ident& id) {
    return read_by([read_as](const I::code_value& v) { return get_component(read_as, v); }, arg(id));
  };
  // Each row pairs a key with one of five kinds, a plain spec list or one of four chooser forms;
  // entry dispatches on the kind, and the numbered labels are for reference only.
  return {
      /*  1 */ {library("Algebraic Constraint", "simulink/Math\nOperations/Algebraic Constraint"),
               MG::parameter_specs{item("dae", integer(0)), item("x0", expr(id_z0))}},
      /*  2 */ {library("Slider Gain", "simulink/Math\nOperations/Slider\nGain"),
               MG::parameter_specs{item("gain", expr(id_gain_lower)), item("overflow", string("Nothing")),
                                   item("externalActivation", integer(0))}},
      /*  3 */ {regular(B::Bias), MG::parameter_specs{item("b", expr(id_bias)), item("over", MG::Block_saturation{})}},
      /*  4 */ {library("PS-Simulink\nConverter", "nesl_utility/PS-Simulink\nConverter"), none},
      /*  5 */ {library("Simulink-PS\nConverter", "nesl_utility/Simulink-PS\nConverter"), none},
      /*  6 */ {regular(B::Clock), none},
      /*  7 */ {regular(B::Constant),
               MG::parameter_specs{item("C", expr(id_value)), item("typ", inherit()), item("externalActivation", integer(0))}},
      /*  8 */ {regular(B::Derivative), none},
      /*  9 */ {library("DFlipFlop", "simulink_extras/Flip Flops/D Flip-Flop"), none},
      /* 10 */ {regular(B::Display),
               conditional3{get_scicos_block_type_and_block_args_display, {arg(id_format), arg(id_floating), arg(id_decimation)}}},
      /* 11 */ {library("DLatch", "simulink_extras/Flip Flops/D Latch"), none},
      /* 12 */ {regular(B::From), MG::parameter_specs{item("tag", arg(id_goto_tag))}},
      /* 13 */ {regular(B::Goto),
               MG::parameter_specs{item("tag", arg(id_goto_tag)), item("tagvis", read_by(get_visibility, arg(id_tag_visibility)))}},
      /* 14 */ {regular(B::GotoTagVisibility), MG::parameter_specs{item("tag", arg(id_goto_tag))}},
      /* 15 */ {regular(B::Ground), none},
      /* 16 */ {regular(B::Inport),
               MG::parameter_specs{item("portNumber", expr(id_port)),
                                   item("outsize", read_by(get_port_dims, arg(id_port_dimensions))),
                                   item("outtyp", MG::Block_out_data_type{})}},
      /* 17 */ {library("JKFlipFlop", "simulink_extras/Flip Flops/J-K\nFlip-Flop"),
               MG::parameter_specs{item("init", expr(id_initial_condition_lower)), item("edge", string("Falling"))}},
      /* 18 */ {library("LTI Block", "cstblocks/LTI System"),
               MG::parameter_specs{item("A", read_by(getA, arg(id_sys))), item("B", read_by(getB, arg(id_sys))),
                                   item("C", read_by(getC, arg(id_sys))), item("D", read_by(getD, arg(id_sys))),
                                   item("x0", expr(id_ic))}},
      /* 19 */ {library("Manual Switch", "simulink/Signal\nRouting/Manual Switch"), manual_switch},
      /* 20 */ {library("Manual Switch", "simulink3/Nonlinear/Manual Switch"), manual_switch},
      /* 21 */ {regular(B::ManualSwitch),
               MG::parameter_specs{item("nin", integer(2)), item("z0", read_by(get_cs, arg(id_current_setting)))}},
      /* 22 */ {regular(B::Outport), MG::parameter_specs{item("portNumber", expr(id_port))}},
      /* 23 */ {library("PID Controller", "simulink_extras/Additional\nLinear/PID Controller"), pid},
      /* 24 */ {library("PID Controller", "simulink_need_slupdate/PID Controller"), pid},
      /* 25 */ {regular(B::Polyval), MG::parameter_specs{item("mode", integer(1)), item("coeffs", expr(id_coefs))}},
      /* 26 */ {regular(B::Product),
               block_conditional2{get_scicos_block_type_and_block_args_product, {arg(id_inputs), arg(id_multiplication)}}},
      /* 27 */ {regular(B::Sum), block_conditional1{get_scicos_block_type_and_block_args_sum, arg(id_inputs)}},
      /* 28 */ {library(data_type_duplicate_name, data_type_duplicate_path),
               block_conditional1{get_scicos_block_type_and_block_args_data_type_duplicate, arg(id_num_input_ports)}},
      /* 29 */ {library("Ramp", "simulink/Sources/Ramp"),
               MG::parameter_specs{item("slope", expr(id_slope)), item("startt", expr(id_start)),
                                   item("initout", expr(id_x0)), item("zc", integer(0))}},
      /* 30 */ {library("Cart2Polar", "simulink_extras/Transformations/Cartesian to\nPolar"), none},
      /* 31 */ {regular(B::Memory), conditional1{get_scicos_block_type_and_block_args_memory, arg(id_x0)}},
      /* 32 */ {regular(B::RateLimiter),
               MG::parameter_specs{item("upper", expr(id_rising_slew_limit)), item("lower", expr(id_falling_slew_limit)),
                                   item("init", expr(id_initial_condition))}},
      /* 33 */ {regular(B::Relay),
               MG::parameter_specs{item("high_lim", expr(id_on_switch_value)), item("low_lim", expr(id_off_switch_value)),
                                   item("out_high", expr(id_on_output_value)), item("out_low", expr(id_off_output_value)),
                                   item("initout", integer(0)), item("zc", MG::Block_zero_crossing{})}},
      /* 34 */ {regular(B::Reshape), reshape},
      /* 35 */ {library("Reshape", "simulink/Math\nOperations/Reshape"), reshape},
      /* 36 */ {library("Reshape", "simulink3/Signals\n& Systems/Reshape"), reshape},
      /* 37 */ {F::split_block_type, none},
      /* 38 */ {F::csplit_block_type, none},
      /* 39 */ {F::atomic_port_block_type, MG::parameter_specs{item("portNumber", integer(1))}},
      /* 40 */ {library("SRFlipFlop", "simulink_extras/Flip Flops/S-R\nFlip-Flop"),
               MG::parameter_specs{item("init", expr(id_initial_condition_lower))}},
      /* 41 */ {regular(B::StateSpace), conditional1{get_scicos_block_type_and_block_args_state_space, arg(id_a)}},
      /* 42 */ {regular(B::Step),
               MG::parameter_specs{item("steptime", expr(id_time)), item("iniv", expr(id_before)), item("finv", expr(id_after))}},
      /* 43 */ {regular(B::Terminator),
               MG::parameter_specs{item("dim", expression("[-1,-2]")), item("intyp", inherit()),
                                   item("externalActivation", integer(0))}},
      /* 44 */ {regular(B::TransferFcn),
               MG::parameter_specs{item("num", component(id_numerator, id_numerator)),
                                   item("den", component(id_numerator, id_denominator))}},
      /* 45 */ {library("Transfer Function with Initial Outputs",
                        "simulink_extras/Additional\nLinear/Transfer Fcn\n(with initial outputs)"),
               MG::parameter_specs{item("num", component(id_n, id_n)), item("den", component(id_n, id_d)),
                                   item("y0", component(id_n, id_y0))}},
      /* 46 */ {library("Transfer Function with Initial States",
                        "simulink_extras/Additional\nLinear/Transfer Fcn\n(with initial states)"),
               MG::parameter_specs{item("num", component(id_n, id_n)), item("den", component(id_n, id_d)),
                                   item("x0", component(id_n, id_x0))}},
      /* 47 */ {regular(B::TransportDelay),
               MG::parameter_specs{item("T", expr(id_delay_time)),
                                   item("init", read_by(get_init, MG::Simulink_args{{id_initial_output, id_initial_input}})),
                                   item("N", expr(id_buffer_size))}},
      /* 48 */ {library("Transpose", "dspmtrx3/Transpose"),
               MG::parameter_specs{item("rule", string("Transpose")), item("externalActivation", integer(0))}},
      /* 49 */ {regular(B::TriggerPort), MG::parameter_specs{item("portNumber", integer(1))}},
      /* 50 */ {regular(B::VariableTransportDelay),
               MG::parameter_specs{item("T", expr(id_maximum_delay)), item("init", expr(id_initial_output)),
                                   item("N", expr(id_maximum_points)),
                                   item("dtype", read_by(get_delay_type, arg(id_variable_delay_type)))}},
      /* 51 */ {regular(B::ZeroPole),
               MG::parameter_specs{item("zer", expr(id_zeros)), item("pol", expr(id_poles)), item("k_gain", expr(id_gain))}},
      /* 52 */ {library("Electrical Reference", "fl_lib/Electrical/Electrical Elements/Electrical Reference"), none},
      /* 53 */ {library("Resistor", "fl_lib/Electrical/Electrical Elements/Resistor"),
               MG::parameter_specs{item("R", expr(id_r))}},
      /* 54 */ {library("Rotational Damper", "fl_lib/Mechanical/Rotational Elements/Rotational Damper"),
               MG::parameter_specs{item("d", expr(id_d))}},
      /* 55 */ {library("Solver\nConfiguration", "nesl_utility/Solver\nConfiguration"), none},
  };
}

// ---- Choosers ---------------------------------------------------------------------------------------

MG::choice get_scicos_block_type_and_block_args_display(const I::code_value& format, const I::code_value& floating,
                                                        const I::code_value& decimation) {
  // The Scicos type is the one registered for Display; the chooser decides only the parameters.
  const I::scicos_block_type type = type_of(regular(B::Display));
  // Floating "on" and a decimation other than "1" are not carried over: each only draws a warning,
  // and translation goes on.
  const bool is_floating = C::get_bool(id_floating, floating);
  if (is_floating) Configuration::warning("Display block translation: unsupported floating ``on''");
  const std::string d = C::get_string(id_decimation, decimation);
  if (d != "1") Configuration::warning(Format::sprintf("Display block translation: unsupported decimation ``%s''", d));
  const std::string f = C::get_string(id_format, format);
  const std::string fmt = get_fmt(f);
  // Only two parameters are produced: the format from get_fmt and dt, which is always 1.
  return {type, {item("fmt", MG::Scicos_value{C::code_out_string(fmt)}), item("dt", integer(1))}};
}

MG::choice get_scicos_block_type_and_block_args_product(const genr_info& info, const I::code_value& inputs,
                                                        const I::code_value& multiplication) {
  const std::string text = C::get_string(id_inputs, inputs);
  const std::string rule = C::get_string(id_multiplication, multiplication);
  const auto [n, signs] = get_ops(info, "Product", "*", get_mul_op, text);
  // Matrix multiplication goes to a different Scicos block and gets no rounding method; every
  // other rule falls through to the elementwise Product.
  if (rule == "Matrix(*)")
    return {I::Sbt{"system/MatrixOperations/MatrixMultiplication"},
            {item("nin", integer(n)), structure("in_ports", "sgn", sign_values(signs)),
             item("overflow", MG::Block_saturation{}), item("externalActivation", integer(0))}};
  if (rule != "Element-wise(.*)")
    Configuration::warning(Format::sprintf("Product block translation: unexpected rule ``%s''; using elementwise", rule));
  return {type_of(regular(B::Product)),
          {item("nin", integer(n)), structure("in_ports", "sgn", sign_values(signs)),
           item("overflow", MG::Block_saturation{}), item("rmethod", read_by(get_rounding_method, arg(id_rnd_meth))),
           item("externalActivation", integer(0))}};
}

// Like Product but with "+" as the default sign; e.g. "|+-" gives n=2 with signs {"+","-"}, the
// bar being skipped.
MG::choice get_scicos_block_type_and_block_args_sum(const genr_info& info, const I::code_value& inputs) {
  const std::string text = C::get_string(id_inputs, inputs);
  const auto [n, signs] = get_ops(info, "Sum", "+", get_add_op, text);
  return {type_of(regular(B::Sum)),
          {item("nin", integer(n)), structure("in_ports", "sgn", sign_values(signs)),
           item("satur", MG::Block_saturation{}), item("externalActivation", integer(0))}};
}

MG::choice get_scicos_block_type_and_block_args_data_type_duplicate(const genr_info& info,
                                                                    const I::code_value& num_input_ports) {
  // n must lie between 0 and C::max_model_count; otherwise a fatal error carrying the block info
  // stops translation. On success, e.g. n=3 gives the "tp" field {-1,-1,-1}.
  const std::int64_t n = C::get_int(id_num_input_ports, num_input_ports);
  if (n < 0 || n > C::max_model_count)
    C::fatal_error_with_info(
        info, Format::sprintf("NumInputPorts should be a natural number of at most %d, not %d", C::max_model_count, n));
  return {type_of(library(data_type_duplicate_name, data_type_duplicate_path)),
          {item("nin", integer(n)), structure("in_ports", "tp", list_of_minus_ones(n))}};
}

MG::choice get_scicos_block_type_and_block_args_memory(const I::code_value& x0) {
  // Only the exact text "0" selects LastInput; "0.0" or " 0" fall through to DiscreteDelay with X0
  // as its initial condition.
  if (C::get_string(id_x0, x0) == "0") return {I::Sbt{"system/Hybrid/LastInput"}, {item("externalActivation", integer(0))}};
  return {I::Sbt{"system/Dynamical/DiscreteDelay"},
          {item("init_cond", expr(id_x0)), item("typ", inherit()), item("externalActivation", integer(0))}};
}

MG::choice get_scicos_block_type_and_block_args_state_space(const I::code_value& a) {
  // An empty A, e.g. "" or "[ ]", turns the state space into a pure gain by D with saturation off;
  // any other A gives a continuous state space with A, B, C, D and X0.
  if (is_empty(C::get_string(id_a, a)))
    return {I::Sbt{"system/MatrixOperations/MatrixGain"},
            {item("gain", expr(id_d)), item("overflow", MG::Fixed_saturation{C::simulink_saturation::Saturation_off}),
             item("mulmethod", string("Gain*u1")), item("externalActivation", integer(0))}};
  return {I::Sbt{"system/Dynamical/ContStateSpace"},
          {item("A", expr(id_a)), item("B", expr(id_b)), item("C", expr(id_c)), item("D", expr(id_d)),
           item("x0", expr(id_x0))}};
}

// ---- Value readers --------------------------------------------------------------------------------

std::string get_fmt(const std::string& format) {
  // Maps the Display formats to printf-style patterns; any other name warns and falls back to
  // "%5.5f", the same pattern as "short".
  static const std::pair<const char*, const char*> formats[] = {
      {"bank", "%2.2f"}, {"long", "%15.15f"}, {"long_e", "%15.15e"}, {"short", "%5.5f"}, {"short_e", "%5.5e"}};
  for (const auto& [name, fmt] : formats)
    if (format == name) return fmt;
  Configuration::warning(Format::sprintf("Display block translation: format argument ``%s'' ignored", format));
  return "%5.5f";
}

// Returns nullopt for any character other than "*" or "/", which get_ops then warns about and
// skips.
std::optional<std::string> get_mul_op(char c) {
  if (c == '*') return "*";
  if (c == '/') return "/";
  return std::nullopt;
}

// Returns nullopt for any character other than "+" or "-", which get_ops then warns about and
// skips.
std::optional<std::string> get_add_op(char c) {
  if (c == '+') return "+";
  if (c == '-') return "-";
  return std::nullopt;
}

std::pair<std::int64_t, std::vector<std::string>> get_ops(const genr_info& info, const std::string& block_name,
                                                          const std::string& default_sign, sign_reader read_sign,
                                                          const std::string& inputs) {
  // An empty Inputs text is fatal, which also keeps the inputs[0] access below in range.
  if (inputs.empty()) Say::fatal_error(Format::sprintf("Block %s has empty Inputs argument", block_name));
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // A leading digit selects count mode: only the leading run of digits is read, e.g. "12x" passes
  // "12" to C::input_count and ignores the rest, and every sign is the default.
  if (digit(inputs[0])) {
    std::size_t end = 0;
    while (end < inputs.size() && digit(inputs[end])) ++end;
    const std::int64_t n = C::input_count(info, inputs.substr(0, end));
    return {n, list_replicate(n, default_sign)};
  }
  std::vector<std::string> signs;
  for (const char c : inputs) {
    // In sign mode "|" is a layout separator and adds no input.
    if (c == '|') continue;
    if (std::optional<std::string> sign = read_sign(c)) {
      signs.push_back(*sign);
      continue;
    }
    Configuration::warning(
        Format::sprintf("%s block translation: unexpected character %C was ignored in Inputs argument", block_name, c));
  }
  // The count is the number of recognized signs, so a text made only of unknown characters, e.g.
  // "ab", gives n=0 after two warnings.
  const auto n = static_cast<std::int64_t>(signs.size());
  return {n, std::move(signs)};
}

I::code_value get_rounding_method(const I::code_value& rnd_meth) {
  // Maps Simulink rounding names to Scicos ones, "Zero" becoming "Int"; any other name warns and
  // also falls back to "Int".
  static const std::pair<const char*, const char*> methods[] = {
      {"Ceiling", "Ceil"}, {"Floor", "Floor"}, {"Round", "Round"}, {"Zero", "Int"}};
  const std::string m = C::get_string(id_rnd_meth, rnd_meth);
  for (const auto& [name, method] : methods)
    if (m == name) return C::code_out_string(method);
  Configuration::warning(
      Format::sprintf("Round method ``%s'' not supported in Product;\n using method ``Int'' instead.", m));
  return C::code_out_string("Int");
}

I::code_value get_visibility(const I::code_value& visibility) {
  const std::string v = C::get_string(id_tag_visibility, visibility);
  // Matched exactly and in lowercase, so "Global" is not recognized: it warns and falls back to
  // "Local".
  if (v == "global") return C::code_out_string("Global");
  if (v == "local") return C::code_out_string("Local");
  if (v == "scoped") return C::code_out_string("Scoped");
  Configuration::warning(
      Format::sprintf("Goto block translation: unexpected visibility ``%s''\nChoosing local as visibility tag", v));
  return C::code_out_string("Local");
}

I::code_value get_port_dims(const I::code_value& dimensions) {
  const std::string t = C::get_string(id_port_dimensions, dimensions);
  // A bare integer becomes a column size, e.g. "3" gives "[ 3, 1]" and "-1" gives "[ -1, 1]"; any
  // other text, such as "[2 3]" or "+3", passes through as written.
  if (reads_as_int(t)) return C::code_out_expression(Format::sprintf("[ %s, 1]", t));
  return C::code_out_expression(t);
}

// Each getter appends a field access to the sys text, e.g. "plant" gives "plant.A".
I::code_value getA(const I::code_value& sys) { return C::code_out_expression(C::get_string(id_sys, sys) + ".A"); }
I::code_value getB(const I::code_value& sys) { return C::code_out_expression(C::get_string(id_sys, sys) + ".B"); }
I::code_value getC(const I::code_value& sys) { return C::code_out_expression(C::get_string(id_sys, sys) + ".C"); }
I::code_value getD(const I::code_value& sys) { return C::code_out_expression(C::get_string(id_sys, sys) + ".D"); }

namespace {
I::code_value connected_input(const Ident::ident& id, const I::code_value& v) {
  const std::int64_t n = C::get_int(id, v);
  // The Simulink setting 0 maps to Scicos input 2 and 1 to input 1; any other value warns and uses
  // 1.
  if (n == 0) return C::code_out_int(2);
  if (n == 1) return C::code_out_int(1);
  Configuration::warning(
      Format::sprintf("ManualSwitch block translation: unexpected connected input %d, using %d", n, std::int64_t{1}));
  return C::code_out_int(1);
}
}  // namespace

I::code_value get_sw(const I::code_value& sw) { return connected_input(id_sw, sw); }
I::code_value get_cs(const I::code_value& current_setting) { return connected_input(id_current_setting, current_setting); }

// Column-like options give "[-1, 1]" and row-like options "[1, -1]"; the customize options pass
// OutputDimensions through unchanged, and so do unknown options, after a warning.
I::code_value get_out_size(const I::code_value& dimensionality, const I::code_value& dimensions) {
  const std::string option = C::get_string(id_output_dimensionality, dimensionality);
  if (option == "1-D array" || option == "Column vector" || option == "Column vector (2-D)")
    return C::code_out_expression("[-1, 1]");
  if (option == "Row vector" || option == "Row vector (2-D)") return C::code_out_expression("[1, -1]");
  if (option != "Customize" && option != "Customize (N-D)")
    Configuration::warning(Format::sprintf("Reshape option ``%s'' not supported", option));
  return C::code_out_expression(C::get_string(id_output_dimensions, dimensions));
}

// The value's text is passed on unchanged as an expression; id only names the value being read.
I::code_value get_component(const Ident::ident& id, const I::code_value& coefficients) {
  return C::code_out_expression(C::get_string(id, coefficients));
}

// The value is read under the ident InitialInput, although row 47 builds it from both
// InitialOutput and InitialInput.
I::code_value get_init(const I::code_value& initial) {
  return C::code_out_expression(C::get_string(id_initial_input, initial));
}

I::code_value get_delay_type(const I::code_value& delay_type) {
  const std::string t = C::get_string(id_variable_delay_type, delay_type);
  // Only these two exact texts are accepted; any other delay type is a fatal error.
  if (t == "Variable time delay") return C::code_out_string("Time");
  if (t == "Variable transport delay") return C::code_out_string("Transport");
  Say::fatal_error(Format::sprintf("Variable delay block: Unsupported delay type ``%s''", t));
}

std::vector<MG::block_value_spec> list_of_minus_ones(std::int64_t n) {
  // n copies of the integer -1; the data-type-duplicate chooser calls it only after checking that
  // n lies within 0 to max_model_count.
  return list_replicate<MG::block_value_spec>(n, MG::Scicos_value{C::code_out_int(-1)});
}

// True only for the empty string or for an opening bracket followed by a closing one, blanks
// allowed around and between them; text after the "]" is not examined, so "[]x" is true, while a
// string of blanks alone is false.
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

// rows() is built once here, and each row's contents are moved into the toolkit, so the vector is
// not reused afterwards.
void entry() {
  const MG::toolkit& tk = Genr_utilities_scicos_pro::get();
  for (alias_row& r : rows()) {
    if (auto* params = std::get_if<MG::parameter_specs>(&r.row)) {
      // A row with no parameters is registered as a plain equivalent, and a row with parameters as
      // a fixed translation.
      if (params->empty())
        tk.add_scicos_equivalent(r.key);
      else
        tk.add_scicos_translation(r.key, std::move(*params), {});
    } else if (auto* c1 = std::get_if<conditional1>(&r.row)) {
      tk.add_scicos_conditional_translation(r.key, std::move(c1->chooser), std::move(c1->form), {});
    } else if (auto* c3 = std::get_if<conditional3>(&r.row)) {
      tk.add_scicos_conditional_translation3(r.key, std::move(c3->chooser), std::move(c3->form), {});
    } else if (auto* b1 = std::get_if<block_conditional1>(&r.row)) {
      add_block_conditional_translation(tk, r.key, std::move(b1->chooser), std::move(b1->form));
    } else {
      // Every other kind has been tested above, so the remaining one must be block_conditional2;
      // should a new kind be added to the variant, std::get would throw std::bad_variant_access
      // here.
      auto& b2 = std::get<block_conditional2>(r.row);
      add_block_conditional_translation2(tk, r.key, std::move(b2.chooser), std::move(b2.form));
    }
  }
}

}  // namespace quillon::Genr_scicos_pro_aliases
