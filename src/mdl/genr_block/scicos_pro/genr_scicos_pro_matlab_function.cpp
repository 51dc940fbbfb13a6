// Genr_scicos_pro_matlab_function: the MATLAB Function block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matlab_function.hpp"

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "mdl/action/mdl_rename.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_block.hpp"

namespace quillon::Genr_scicos_pro_matlab_function {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace R = Mdl_rename;

// Name of the optional argument holding the parameter values, read only when it exists.
const Ident::ident& parameters_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Parameters");
  return id;
}

// The separator goes only between items; an empty list gives "".
std::string join(const std::vector<std::string>& items, const std::string& separator) {
  std::string r;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) r += separator;
    r += items[k];
  }
  return r;
}

// std::get throws std::bad_variant_access when the value does not hold a Deep_expression.
std::string expression_text(const I::code_value& v) {
  return std::get<Mdl_basics_deep_ast::Deep_expression>(v).expression.text;
}

// Every input offset must name an argument size, every offset an argument position.
void check_offsets(const Genr_block_types::genr_info& info, const std::vector<std::int64_t>& input_offsets,
                   const std::vector<std::int64_t>& parameter_offsets, std::size_t argument_sizes) {
  // slots is the total argument count. Input offsets are also bounded by the size list, because
  // genr indexes argument_sizes with them. Duplicate offsets are not detected here. Example:
  // inputs {1}, parameters {0} and two sizes give two slots, which is consistent.
  const auto slots = static_cast<std::int64_t>(input_offsets.size() + parameter_offsets.size());
  bool consistent = true;
  for (const std::int64_t o : input_offsets)
    if (o < 0 || o >= slots || o >= static_cast<std::int64_t>(argument_sizes)) consistent = false;
  for (const std::int64_t o : parameter_offsets)
    if (o < 0 || o >= slots) consistent = false;
  // This stops the run; argument_list's .at and genr's indexing rely on the bounds checked above.
  if (!consistent) C::fatal_error_with_info(info, "inconsistent argument offsets in MATLAB Function block");
}

// A plain named parameter with one value.
M::parameter_spec simple(const char* name, const I::code_value& v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{v}};
}

// A named structure field holding one value per entry, in order.
M::parameter_field_spec field(const char* name, const std::vector<I::code_value>& values) {
  std::vector<M::block_value_spec> specs;
  for (const auto& v : values) specs.push_back(M::Scicos_value{v});
  return {Ident::Ident{name}, specs};
}

// A structure parameter made of the given fields, in order.
M::parameter_spec structure(const char* name, std::vector<M::parameter_field_spec> fields) {
  return M::Parameter_struct_spec{Ident::Ident{name}, Ulist1::of_list(std::move(fields))};
}

}  // namespace

// Each slot starts as "", so a slot that no offset reaches stays empty in the list. Example:
// inputs {0,2} and parameters {1} give "u1, p1, u2".
std::string argument_list(const std::vector<std::int64_t>& input_offsets,
                          const std::vector<std::int64_t>& parameter_offsets) {
  std::vector<std::string> slots(input_offsets.size() + parameter_offsets.size());
  for (std::size_t k = 0; k < input_offsets.size(); ++k)
    slots.at(static_cast<std::size_t>(input_offsets[k])) = Format::sprintf("u%d", k + 1);
  for (std::size_t k = 0; k < parameter_offsets.size(); ++k)
    slots.at(static_cast<std::size_t>(parameter_offsets[k])) = Format::sprintf("p%d", k + 1);
  return join(slots, ", ");
}

// Input i is read from port i and parameter k from opar k. Outputs from port 2 on are bound to y2,
// y3 and so on; port 1 gets no y name. Example: nout 3 gives the call "[y2,y3]=f(u1, p1)", while
// nout 1 gives "f(u1, p1)".
block_function_parts make_parts(const std::string& function_name, std::int64_t nin, std::int64_t nout,
                                std::int64_t n_par, const std::string& arguments) {
  block_function_parts parts;
  for (std::int64_t i = 1; i <= nin; ++i) parts.inputs += Format::sprintf("u%d = kbrGetInPortData(block, %d);\n", i, i);
  for (std::int64_t j = 2; j <= nout; ++j)
    parts.outputs += Format::sprintf("kbrSetOutPortData(block,%d,y%d,kbrGetOutputDataType(block,%d));\n", j, j, j);
  for (std::int64_t k = 1; k <= n_par; ++k)
    parts.parameters += Format::sprintf("p%d = kbrGetOparData(block, %d);\n", k, k);
  if (nout > 1) {
    std::vector<std::string> results;
    for (std::int64_t j = 2; j <= nout; ++j) results.push_back(Format::sprintf("y%d", j));
    parts.call = Format::sprintf("[%s]=%s(%s)", join(results, ","), function_name, arguments);
  } else {
    parts.call = Format::sprintf("%s(%s)", function_name, arguments);
  }
  return parts;
}

// The script comes first, then input and parameter reads, which run on every call. The function
// call and the output writes run only under the OUTPUT_UPDATE flag.
std::string translate_script_value(const block_function_parts& parts, const std::string& script) {
  return Format::sprintf(
      "function ClvBlockFunction (block, flag)\n  %s\n  %s\n  %s\n  if flag == tovakEngineBlock.OUTPUT_UPDATE\n    "
      "%s\n    %s\n  end\nend",
      script, parts.inputs, parts.parameters, parts.call, parts.outputs);
}

// Only the exact text "-1" is free. The row is rewritten before the column, and next_ is
// decremented before use, so the first free size gives (-1, -2) and the next gives (-3, -4). A
// size text x gives get_index(x,1) and get_index(x,2).
std::pair<I::code_value, I::code_value> size_counter::compute_port_size(const std::string& size) {
  const auto rewrite = [&](std::int64_t d) {
    if (size == "-1") {
      --next_;
      return C::code_out_expression(std::to_string(next_));
    }
    return C::code_out_expression(Format::sprintf("get_index(%s,%d)", size, d));
  };
  I::code_value row = rewrite(1);
  I::code_value column = rewrite(2);
  return {std::move(row), std::move(column)};
}

void entry() {
  // Registered under the fake block type that the split pass gives to MATLAB Function blocks.
  Genr_utilities_scicos_pro::get().add_initializer(Mdl_fake_block_types::matlab_function_block_type, genr);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string name = tk.get_argument_value_string(info, R::matlab_function_name());
  const I::code_value script = tk.get_argument_value_code(info, R::matlab_function_script());
  const std::vector<std::int64_t> input_offsets = tk.get_argument_value_int_vector(info, R::block_input_offsets());
  const std::vector<std::int64_t> parameter_offsets =
      tk.get_argument_value_int_vector(info, R::block_parameter_offsets());
  const std::vector<I::code_value> argument_sizes =
      tk.get_argument_value_expression_vector(info, R::block_argument_sizes());
  const std::vector<I::code_value> return_sizes =
      tk.get_argument_value_expression_vector(info, R::block_return_sizes());
  // The Parameters text is wrapped in braces: "a, b" gives "{a, b}"; when the argument is absent
  // the result is "{}".
  const std::string parameters = tk.exists_argument(info, parameters_id())
                                     ? Format::sprintf("{%s}", tk.get_argument_value_string(info, parameters_id()))
                                     : "{}";
  const auto [nin_natural, nout_natural] = tk.get_nin_nout(info);
  const std::int64_t nin = Unatural::to_int(nin_natural);
  const std::int64_t nout = Unatural::to_int(nout_natural);
  // One line per port: a count from a damaged model must not build text without bound.
  if (nin + nout > C::max_model_count)
    Genr_block::translation_error(Format::sprintf("%s has %d ports, more than %d", Genr_block::block_identity(info),
                                                  nin + nout, C::max_model_count));
  // The offsets must be checked here, before argument_list and the size lookups below index with
  // them.
  check_offsets(info, input_offsets, parameter_offsets, argument_sizes.size());
  const auto n_par = static_cast<std::int64_t>(parameter_offsets.size());

  const block_function_parts parts =
      make_parts(name, nin, nout, n_par, argument_list(input_offsets, parameter_offsets));
  // rewrite_script applies the template to the script text; the lambda's reference to parts is
  // used only during this call.
  const I::code_value block_function =
      tk.rewrite_script([&parts](const std::string& text) { return translate_script_value(parts, text); },
                        R::matlab_function_script(), script);
  std::vector<I::code_value> opar;
  // Example: Parameters "a, b" with two offsets gives get_index({a, b},1) and get_index({a, b},2).
  for (std::int64_t k = 1; k <= n_par; ++k)
    opar.push_back(tk.code_out_expression(Format::sprintf("get_index(%s,%d)", parameters, k)));

  // Inputs before outputs, so that free sizes are numbered along the inputs first.
  size_counter counter;
  std::vector<I::code_value> inrow;
  std::vector<I::code_value> incol;
  for (const std::int64_t o : input_offsets) {
    // Each input's size is taken at its own argument offset, which check_offsets bounded by the
    // number of sizes.
    auto [row, column] = counter.compute_port_size(expression_text(argument_sizes[static_cast<std::size_t>(o)]));
    inrow.push_back(std::move(row));
    incol.push_back(std::move(column));
  }
  // Port 1 is fixed at 1x1, so these lists hold one more entry than return_sizes.
  std::vector<I::code_value> outrow{tk.code_one};
  std::vector<I::code_value> outcol{tk.code_one};
  for (const auto& s : return_sizes) {
    auto [row, column] = counter.compute_port_size(expression_text(s));
    outrow.push_back(std::move(row));
    outcol.push_back(std::move(column));
  }
  // Order: counts and port structures first, then the parameter count and values, and the block
  // function as "code" last.
  const M::parameter_specs params{simple("nin", tk.code_out_int(nin)),
                                  structure("inports", {field("inrow", inrow), field("incol", incol)}),
                                  simple("nout", tk.code_out_int(nout)),
                                  structure("outports", {field("outrow", outrow), field("outcol", outcol)}),
                                  simple("nopar", tk.code_out_int(n_par)),
                                  structure("oparparams", {field("oparvalue", opar)}),
                                  simple("code", block_function)};
  return Concat_list::list(
      tk.genr_instructions_for(Mdl_fake_block_types::matlab_function_block_type)(params, {}, h, info));
}

}  // namespace quillon::Genr_scicos_pro_matlab_function
