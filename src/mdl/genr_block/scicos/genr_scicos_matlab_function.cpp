// Genr_scicos_matlab_function: the translator of MATLAB Function blocks.
#include "mdl/genr_block/scicos/genr_scicos_matlab_function.hpp"

#include <optional>
#include <utility>

#include "basics/format.hpp"
#include "mdl/action/mdl_rename.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_block.hpp"

namespace quillon::Genr_scicos_matlab_function {

namespace {

namespace I = Instructions;
namespace DB = Mdl_basics_deep_ast;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;
namespace R = Mdl_rename;

// Built once, on the first call, and shared by every later call.
const Ident::ident& parameters_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Parameters");
  return id;
}

// Puts separator only between neighbours; an empty list gives "". For example, {"a", "b"} with ",
// " gives "a, b".
std::string join(const std::vector<std::string>& items, const std::string& separator) {
  std::string r;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) r += separator;
    r += items[k];
  }
  return r;
}

// The number of items when the value is a vector; its kind is checked where the sizes are read.
std::optional<std::size_t> vector_length(const I::code_value& v) {
  // Any other kind of value gives nothing, and check_offsets then skips the bound on input
  // offsets.
  if (const auto* vec = std::get_if<Box<DB::Deep_vector>>(&v)) return (*vec)->values.size();
  return std::nullopt;
}

// The rename pass names every argument position once; anything else would index outside the
// argument array or the sizes.
void check_offsets(const Genr_block_types::genr_info& info, const std::vector<std::int64_t>& input_offsets,
                   const std::vector<std::int64_t>& parameter_offsets, const I::code_value& argument_sizes) {
  // Each input and each parameter takes one argument position, so the offsets must cover exactly 0
  // to slots - 1. For example, inputs {0, 2} and parameters {1} give 3 slots, each marked once.
  // Inputs {0, 0} fail as a repeat.
  const std::size_t slots = input_offsets.size() + parameter_offsets.size();
  std::vector<bool> named(slots, false);
  bool consistent = true;
  for (const auto* offsets : {&input_offsets, &parameter_offsets})
    for (const std::int64_t o : *offsets) {
      // A negative offset, one at or past slots, or a repeat clears consistent. The break ends
      // only the scan of the current list. There are exactly slots offsets, so passing this test
      // for all of them leaves no position unnamed.
      if (o < 0 || static_cast<std::uint64_t>(o) >= slots || named[static_cast<std::size_t>(o)]) {
        consistent = false;
        break;
      }
      named[static_cast<std::size_t>(o)] = true;
    }
  // Reached only when every offset is in range, so o is non-negative here. Each input offset must
  // also index the argument sizes.
  if (consistent) {
    if (const std::optional<std::size_t> sizes = vector_length(argument_sizes))
      for (const std::int64_t o : input_offsets)
        if (static_cast<std::size_t>(o) >= *sizes) consistent = false;
  }
  // Both checks are reported through this single error.
  if (!consistent) C::fatal_error_with_info(info, "inconsistent argument offsets in MATLAB Function block");
}

// Used both to register genr and to look up the instruction maker, so the two always agree.
M::registry_key key() { return Mdl_fake_block_types::matlab_function_block_type; }

}  // namespace

C::instructions scicos_basic_block_instructions(const Genr_block_types::genr_info& info,
                                                const M::parameter_specs& params, const I::host_block_ident& h) {
  return P::basic_block(key(), params, h, info);
}

std::string translate_script_value(const std::string& inputs, const std::string& parameters, const std::string& call,
                                   const std::string& outputs, const std::string& script) {
  // The script comes first, then the input and parameter unpacking. The call and the output stores
  // run only when flag equals 1.
  return Format::sprintf(
      "function blk = sciblk(blk, flag)\n  %s\n  %s\n  %s\n  if flag == 1\n    %s\n    %s\n  end\nend", script,
      inputs, parameters, call, outputs);
}

std::string it_or_ot_expression(std::int64_t n) {
  // For example, 3 gives "[1;1;1]" and 1 gives "[1]". A negative n also gives "[]" because the
  // loop does not run.
  if (n == 0) return "[]";
  std::string r = "[";
  for (std::int64_t k = 0; k < n; ++k) r += k == 0 ? "1" : ";1";
  return r + "]";
}

std::string rewrite_input_sizes(const std::vector<std::int64_t>& input_offsets, const std::vector<std::string>& sizes) {
  std::vector<std::string> picked;
  picked.reserve(input_offsets.size());
  // Picks sizes in input order. For example, offsets {2, 0} with sizes {"[1,1]", "[2,1]", "[3,1]"}
  // give "scicos_get_in_indices([3,1], [1,1])". at throws on an offset outside sizes.
  for (const std::int64_t o : input_offsets) picked.push_back(sizes.at(static_cast<std::size_t>(o)));
  return Format::sprintf("scicos_get_in_indices(%s)", join(picked, ", "));
}

std::string rewrite_output_sizes(const std::vector<std::string>& sizes) {
  const std::string joined = join(sizes, ",");
  // With no return sizes, only the dummy size is given. Otherwise the sizes follow it with no
  // spaces, e.g. {"[2,1]"} gives "scicos_get_out_indices([1,1],[2,1])".
  if (joined.empty()) return Format::sprintf("scicos_get_out_indices(%s)", "[1,1]");
  return Format::sprintf("scicos_get_out_indices(%s,%s)", "[1,1]", joined);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // Read in this order, so that the first missing parameter is the one reported.
  const std::string name = C::get_argument_value_string(info, R::matlab_function_name());
  const I::code_value script = C::get_argument_value_code(info, R::matlab_function_script());
  const std::vector<std::int64_t> input_offsets = C::get_argument_value_int_vector(info, R::block_input_offsets());
  const std::vector<std::int64_t> parameter_offsets =
      C::get_argument_value_int_vector(info, R::block_parameter_offsets());
  const I::code_value argument_sizes = C::get_argument_value(info, R::block_argument_sizes());
  const I::code_value return_sizes = C::get_argument_value(info, R::block_return_sizes());
  // Stays "list()" when the block has no Parameters argument; otherwise the Parameters text is
  // wrapped in list(...).
  std::string opar = "list()";
  if (C::exists_argument(info, parameters_id()))
    opar = Format::sprintf("list(%s)", C::get_argument_value_string(info, parameters_id()));

  const auto [nin_natural, nout_natural] = C::get_nin_nout(info);
  const std::int64_t nin = Unatural::to_int(nin_natural);
  const std::int64_t nout = Unatural::to_int(nout_natural);
  // One line per port: a count from a damaged model must not build text without bound.
  if (nin + nout > C::max_model_count)
    Genr_block::translation_error(Format::sprintf("%s has %d ports, more than %d", Genr_block::block_identity(info),
                                                  nin + nout, C::max_model_count));
  // Runs before slots are indexed below, which relies on every offset naming a distinct position.
  check_offsets(info, input_offsets, parameter_offsets, argument_sizes);

  std::string inputs;
  // One unpacking line per input, counted from 1, e.g. "u1 = blk.inptr(1);".
  for (std::int64_t i = 1; i <= nin; ++i) inputs += Format::sprintf("u%d = blk.inptr(%d);\n", i, i);
  std::string outputs;
  // Starts at 2 because the first output is the dummy, so nout of 1 or less gives no stores.
  for (std::int64_t i = 2; i <= nout; ++i) outputs += Format::sprintf("blk.outptr(%d) = y%d;\n", i, i);
  std::string parameters;
  // Parameters are numbered by their place in parameter_offsets, not by their argument position.
  for (std::size_t j = 1; j <= parameter_offsets.size(); ++j)
    parameters += Format::sprintf("p%d = blk.opar(%d);\n", j, j);

  // Each name lands at its argument position. For example, input offsets {1} and parameter offsets
  // {0} give the arguments "p1, u1".
  std::vector<std::string> slots(input_offsets.size() + parameter_offsets.size());
  for (std::size_t k = 0; k < input_offsets.size(); ++k)
    slots[static_cast<std::size_t>(input_offsets[k])] = Format::sprintf("u%d", k + 1);
  for (std::size_t k = 0; k < parameter_offsets.size(); ++k)
    slots[static_cast<std::size_t>(parameter_offsets[k])] = Format::sprintf("p%d", k + 1);
  const std::string arguments = join(slots, ", ");
  std::string call;
  // With nout 3 the call is "[y2,y3]=name(args)". With one output or none, the result is not
  // stored.
  if (nout > 1) {
    std::vector<std::string> results;
    for (std::int64_t i = 2; i <= nout; ++i) results.push_back(Format::sprintf("y%d", i));
    call = Format::sprintf("[%s]=%s(%s)", join(results, ","), name, arguments);
  } else {
    call = Format::sprintf("%s(%s)", name, arguments);
  }

  // The script text is wrapped by translate_script_value using the pieces built above.
  const I::code_value block_function = C::rewrite_script(
      [&](const std::string& text) { return translate_script_value(inputs, parameters, call, outputs, text); },
      R::matlab_function_script(), script);
  // The input sizes are reordered by the input offsets.
  const I::code_value in = C::rewrite_expression_vector(
      [&input_offsets](const std::vector<std::string>& sizes) { return rewrite_input_sizes(input_offsets, sizes); },
      R::block_argument_sizes(), argument_sizes);
  const I::code_value out = C::rewrite_expression_vector(rewrite_output_sizes, R::block_return_sizes(), return_sizes);

  const auto expr = C::code_out_expression;
  // in and out come from the size rewrites, it and ot hold one entry per port, and opar comes from
  // Parameters; every other entry is fixed text.
  const auto params = P::constants({{"junction_name", expr("sciblk")},
                                    {"impli", expr("n")},
                                    {"in", in},
                                    {"it", expr(it_or_ot_expression(nin))},
                                    {"out", out},
                                    {"ot", expr(it_or_ot_expression(nout))},
                                    {"ci", expr("[]")},
                                    {"co", expr("[]")},
                                    {"xx", expr("[]")},
                                    {"z", expr("[]")},
                                    {"oz", expr("list()")},
                                    {"rpar", expr("[]")},
                                    {"ipar", expr("[]")},
                                    {"opar", expr(opar)},
                                    {"nmode", C::code_zero},
                                    {"nzcr", C::code_zero},
                                    {"auto0", expr("[]")},
                                    {"depu", expr("y")},
                                    {"dept", expr("n")},
                                    {"block_function_script", block_function}});
  return Concat_list::list(scicos_basic_block_instructions(info, params, h));
}

// Registers genr under the same key that scicos_basic_block_instructions looks up.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_matlab_function
