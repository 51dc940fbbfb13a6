// Genr_scicos_pro_lookup_nd: the Lookup_n-D block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup_nd.hpp"

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_lookup_nd {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

// Translates the n-D lookup block for one or two table dimensions; other dimension counts warn and
// go to the not-yet-translated generator. genr reads the sample time, NumberOfTableDimensions, the
// table, the two method texts and the output data type, and maps the texts only for one or two
// dimensions. One dimension instantiates the named LookupTable type directly; two dimensions go
// through the generator registered under this block's key. Either block stands alone with
// activation zero under an inherited sample time, or sits with activation one in a super block
// fired by a sample clock.
struct module_values {
  M::registry_key key;
  Ident::ident dimensions;
  Ident::ident interp_method;
  Ident::ident extrap_method;
  Ident::ident breakpoints1;
  Ident::ident breakpoints2;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Lookup_n_D),
                               Ast_types::ident_from_string("NumberOfTableDimensions"),
                               Ast_types::ident_from_string("InterpMethod"),
                               Ast_types::ident_from_string("ExtrapMethod"),
                               Ast_types::ident_from_string("BreakpointsForDimension1"),
                               Ast_types::ident_from_string("BreakpointsForDimension2")};
  return v;
}

// The one-dimensional case names this type explicitly, while the two-dimensional case goes through
// the generator registered under the key.
const I::scicos_block_type& lookup_type() {
  static const I::scicos_block_type t{"system/LookupTables/LookupTable"};
  return t;
}

M::parameter_spec simple(const char* name, const I::code_value& v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{v}};
}

// Called only for two-dimensional tables, when a method text has no two-dimensional counterpart.
void warning_replaced_by_bilinear(const std::string& text) {
  Configuration::warning(Format::asprintf("2D lookup cubic spline option %S replaced by bilinear.", text));
}

// Called from both branches of genr whenever the dimension count is neither 1 nor 2, just before
// handing over to the not-yet-translated generator.
void warning_only_1D_or_2D(std::int64_t dimensions) {
  Configuration::warning(Format::asprintf("Lookup table with dimension %d not supported yet", dimensions));
}

// When the dimension count is neither 1 nor 2, interpolation and extrapolation stay empty, and
// neither block builder is reached in that case.
struct readings {
  std::string table;
  std::string interpolation;
  std::string extrapolation;
  I::code_value data_type;
};

// Uses the same parameters as the one-dimensional Lookup block. xx refers to
// BreakpointsForDimension1, and the one extrapolation serves both Leftside and Rightside.
M::instructions lookup_block_instructions(const I::host_block_ident& b, const readings& r,
                                          const I::code_value& activation, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const M::parameter_specs params{
      M::Parameter_spec{Ident::Ident{"xx"}, M::Simulink_arg_expression{values().breakpoints1}},
      simple("yy", tk.code_out_expression(r.table)),
      simple("Method", tk.code_out_string(r.interpolation)),
      simple("typ", r.data_type),
      simple("EventGen", tk.code_zero),
      simple("externalActivation", activation),
      simple("Leftside", tk.code_out_string(r.extrapolation)),
      simple("Rightside", tk.code_out_string(r.extrapolation))};
  return tk.genr_instructions_for_scicos_block_type(lookup_type(), params, {}, b, info);
}

// Builds the two-dimensional block: xx and yy reference the dimension 1 and 2 breakpoints by name,
// zz is the table text, and DoOutside takes the extrapolation. The data_type reading is not used
// here.
M::instructions scicos_block_instructions(const I::host_block_ident& b, const readings& r,
                                          const I::code_value& activation, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  const M::parameter_specs params{M::Parameter_spec{Ident::Ident{"xx"}, M::Simulink_arg_expression{v.breakpoints1}},
                                  M::Parameter_spec{Ident::Ident{"yy"}, M::Simulink_arg_expression{v.breakpoints2}},
                                  simple("zz", tk.code_out_expression(r.table)),
                                  simple("Method", tk.code_out_string(r.interpolation)),
                                  simple("DoOutside", tk.code_out_string(r.extrapolation)),
                                  simple("EventGen", tk.code_zero),
                                  simple("externalActivation", activation)};
  return tk.genr_instructions_for(v.key)(params, {}, b, info);
}

}  // namespace

// For example "Flat" gives "ZeroOrder(floor)" in one dimension and "Point_just_below" in two. Any
// other text gives "Not_a_knot" with no warning when not two-dimensional, and warns and uses
// bilinear interpolation when it is.
std::string get_intrapo(std::int64_t dimensions, const std::string& text) {
  const bool two = dimensions == 2;
  if (text == "Flat") return two ? "Point_just_below" : "ZeroOrder(floor)";
  if (text == "Linear") return two ? "Bilinear interpolation" : "Linear";
  if (text == "Nearest") return two ? "Nearest_point" : "ZeroOrder(nearest)";
  if (!two) return "Not_a_knot";
  warning_replaced_by_bilinear(text);
  return "Bilinear interpolation";
}

// "Clip" and "Nearest" hold the end value for either dimension count, and "Linear" extrapolates.
// Any other text in two dimensions warns and becomes bilinear extrapolation.
std::string get_extrapo(std::int64_t dimensions, const std::string& text) {
  const bool two = dimensions == 2;
  if (text == "Clip" || text == "Nearest") return "Hold";
  if (text == "Linear") return two ? "Bilinear extrapolation" : "Extrapolation";
  if (!two) return "extrapolation";
  warning_replaced_by_bilinear(text);
  return "Bilinear extrapolation";
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  const std::string sample_time = tk.get_sample_time(info);
  // The dimension count alone selects the branch. A dimension of 3 still reads every other
  // parameter and then ends in the fallback.
  const std::int64_t d = tk.get_argument_value_int(info, v.dimensions);
  readings r;
  r.table = Genr_utilities_pro::lookup_table_text(info);
  const std::string interpolation = tk.get_argument_value_string(info, v.interp_method);
  const std::string extrapolation = tk.get_argument_value_string(info, v.extrap_method);
  r.data_type = tk.get_simulink_out_data_type_value(info);
  // For d outside 1 and 2 the texts are read but not mapped, so no method warning appears, only
  // the dimension warning.
  if (d == 1 || d == 2) {
    // The extrapolation first, so that its warning comes first.
    r.extrapolation = get_extrapo(d, extrapolation);
    r.interpolation = get_intrapo(d, interpolation);
  }
  // For inherited timing the chosen block replaces h directly with activation zero.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) {
    if (d == 1) return Concat_list::list(lookup_block_instructions(h, r, tk.code_zero, info));
    if (d == 2) return Concat_list::list(scicos_block_instructions(h, r, tk.code_zero, info));
    warning_only_1D_or_2D(d);
    return Genr_scicos_pro_not_yet_translated::genr(h, info);
  }
  // The input, output and clock pieces shared by both dimension cases are built before the
  // dimension is tested.
  const M::instructions in1 = tk.in_port("in_port1", tk.mdl_port_1, at(0, 0));
  const M::instructions out = tk.out_port("out_port", tk.mdl_port_1, at(2, 0));
  const M::instructions clock = tk.sample_clock("sample_clock", tk.code_out_expression(sample_time), at(1, 3));
  if (d == 1) {
    // One input and one output, hence {1,1} here against {2,1} for the two-input block below.
    const M::instructions lookup = tk.add_block_body_in_scsm0(
        "lookup", lookup_block_instructions(tk.blk0, r, tk.code_one, info), {1, 1}, at(2, 0));
    const M::instructions links{tk.add_directed_link("in_port1", tk.mdl_port_1, "lookup", tk.mdl_port_1, {}),
                                tk.add_directed_link("lookup", tk.mdl_port_1, "out_port", tk.mdl_port_1, {}),
                                tk.add_event_link("sample_clock", tk.mdl_port_1, "lookup", tk.mdl_port_1, {})};
    // Pieces go to super_block_in in the order ports, lookup, clock, links.
    return tk.super_block_in(h, {in1, out, lookup, clock, links});
  }
  if (d == 2) {
    // The second input exists only for two dimensions. Its link leaves its port 1 and enters
    // lookup port 2.
    const M::instructions in2 = tk.in_port("in_port2", tk.mdl_port_2, at(0, 1));
    const M::instructions lookup = tk.add_block_body_in_scsm0(
        "lookup", scicos_block_instructions(tk.blk0, r, tk.code_one, info), {2, 1}, at(2, 0));
    const M::instructions links{tk.add_directed_link("in_port1", tk.mdl_port_1, "lookup", tk.mdl_port_1, {}),
                                tk.add_directed_link("in_port2", tk.mdl_port_1, "lookup", tk.mdl_port_2, {}),
                                tk.add_directed_link("lookup", tk.mdl_port_1, "out_port", tk.mdl_port_1, {}),
                                tk.add_event_link("sample_clock", tk.mdl_port_1, "lookup", tk.mdl_port_1, {})};
    return tk.super_block_in(h, {in1, in2, out, lookup, clock, links});
  }
  // The three pieces are dropped; their tags stay taken.
  warning_only_1D_or_2D(d);
  return Genr_scicos_pro_not_yet_translated::genr(h, info);
}

}  // namespace quillon::Genr_scicos_pro_lookup_nd
