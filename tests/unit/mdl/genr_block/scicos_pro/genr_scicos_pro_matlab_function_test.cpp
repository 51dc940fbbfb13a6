// The kbr MATLAB Function generator: the block function, the port sizes and the parameter values
// of its custom block.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matlab_function.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kbr_runner.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::test::kbr_matlab_function {
namespace {

namespace MF = Genr_scicos_pro_matlab_function;

// Checks the MATLAB Function generator end to end and through its helpers. function_block builds a
// block description with a script, input and parameter offsets and size expressions, and run
// translates it. parameters then flattens the resulting Set_block_parameters into name-to-values
// text so it can be compared. The tests cover the generated block function, the argument list
// built from offsets, how a shared size_counter numbers free sizes, errors for missing, mistyped
// or inconsistent arguments, and the port-count bound. value_line fixes the text form that every
// expected value here uses.
std::string value_line(const I::code_value& v) { return value_text(v, {.floats = true, .diagrams = true}); }

// Name -> its values, a simple parameter as one value.
std::map<std::string, std::vector<std::string>> parameters(const I::code& code) {
  // Keys accumulate over every Set_block_parameters instruction, so a name set twice collects the
  // values of both.
  std::map<std::string, std::vector<std::string>> out;
  for (const I::instruction& i : Concat_list::list_of_clist(code)) {
    const auto* p = std::get_if<I::Set_block_parameters>(&i);
    if (p == nullptr) continue;
    for (const auto& b : Ulist1::to_list(p->parameters)) {
      if (const auto* s = std::get_if<I::Parameter_struct>(&b.bound_value)) {
        for (const auto& f : Ulist1::to_list(s->fields)) {
          // Indexing the map creates the key even when the field has no values, which is how an
          // empty oparvalue still has count 1.
          auto& values = out[b.bound_ident.name + "." + f.bound_ident.name];
          for (const auto& v : f.bound_value) values.push_back(value_line(v));
        }
      } else {
        // A binding that is not a structure is read as a Parameter_value; std::get throws if it
        // holds anything else.
        out[b.bound_ident.name].push_back(value_line(std::get<I::Parameter_value>(b.bound_value).value));
      }
    }
  }
  return out;
}

// Each integer is written as a dint of its decimal text, and the whole list as one dvector.
I::code_value ints(std::vector<std::int64_t> items) {
  std::vector<I::code_value> values;
  for (const auto i : items) values.push_back(dint(std::to_string(i)));
  return dvector(values);
}

// Each text becomes an expression item of one dvector, the kinds the size arguments are checked
// for.
I::code_value expressions(std::vector<std::string> items) {
  std::vector<I::code_value> values;
  for (const auto& e : items) values.push_back(dexpr(e));
  return dvector(values);
}

// One input, one result; only the first line of the script gets two spaces of indent in the
// generated block function.
const std::string script = "function y = f(u)\n  y = 2*u;\nend";
// The rename pass gives the name as an identifier.
const std::string name_coercion = "Implicit coercion of ident ``f'' to a string for ident \"matlab_function_name\"";

// nin and nout set the port counts. inputs and params are 0-based argument positions, one per
// input and one per parameter. argument_sizes has one size per position and return_sizes one per
// result. The name is passed as an identifier, so each run also warns with name_coercion.
info_builder function_block(std::int64_t nin, std::int64_t nout, std::vector<std::int64_t> inputs,
                            std::vector<std::int64_t> params, std::vector<std::string> argument_sizes,
                            std::vector<std::string> return_sizes) {
  info_builder b("MF", Mdl_fake_block_types::matlab_function_block_type);
  b.ports(nin, nout).arg("matlab_function_name", dident("f")).arg("matlab_function_script", dcode(script));
  b.arg("block_input_offsets", ints(std::move(inputs))).arg("block_parameter_offsets", ints(std::move(params)));
  b.arg("block_argument_sizes", expressions(std::move(argument_sizes)));
  b.arg("block_return_sizes", expressions(std::move(return_sizes)));
  return b;
}

class KbrMatlabFunction : public KbrTest {};

TEST_F(KbrMatlabFunction, OneInputOneResult) {
  // One input at position 0 and two output ports: the first output port gets a fixed 1 by 1 size
  // and the second carries the single result, so the call reads [y2]=f(u1). Free sizes are
  // numbered in order: -1 and -2 for the input, then -3 and -4 for the result.
  const I::code code = run(function_block(1, 2, {0}, {}, {"-1"}, {"-1"}));
  const auto steps = Concat_list::list_of_clist(code);
  // Exactly two instructions: instantiate the custom block, then set its parameters.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(std::get<I::Instantiate_block>(steps[0]).block_type.block_type, "system/CustomBlocks/ClvCustomBlock");
  EXPECT_EQ(warnings(err), (std::vector<std::string>{name_coercion}));
  const auto p = parameters(code);
  EXPECT_EQ(p.at("nin"), (std::vector<std::string>{"int 1"}));
  EXPECT_EQ(p.at("inports.inrow"), (std::vector<std::string>{"expr -1"}));
  EXPECT_EQ(p.at("inports.incol"), (std::vector<std::string>{"expr -2"}));
  EXPECT_EQ(p.at("nout"), (std::vector<std::string>{"int 2"}));
  EXPECT_EQ(p.at("outports.outrow"), (std::vector<std::string>{"int 1", "expr -3"}));
  EXPECT_EQ(p.at("outports.outcol"), (std::vector<std::string>{"int 1", "expr -4"}));
  EXPECT_EQ(p.at("nopar"), (std::vector<std::string>{"int 0"}));
  // With no parameter offsets, the oparvalue field exists but holds no value.
  EXPECT_EQ(p.count("oparparams.oparvalue"), 1u);
  EXPECT_TRUE(p.at("oparparams.oparvalue").empty());
  EXPECT_EQ(p.at("code"), (std::vector<std::string>{"code function ClvBlockFunction (block, flag)\n"
                                                    "  " +
                                                    script +
                                                    "\n"
                                                    "  u1 = kbrGetInPortData(block, 1);\n"
                                                    "\n"
                                                    "  \n"
                                                    "  if flag == tovakEngineBlock.OUTPUT_UPDATE\n"
                                                    "    [y2]=f(u1)\n"
                                                    "    kbrSetOutPortData(block,2,y2,kbrGetOutputDataType(block,2));\n"
                                                    "\n"
                                                    "  end\n"
                                                    "end"}));
  // The parameter order of the custom block.
  std::vector<std::string> names;
  // steps[1] must be the Set_block_parameters instruction; std::get throws otherwise.
  for (const auto& b : Ulist1::to_list(std::get<I::Set_block_parameters>(steps[1]).parameters))
    names.push_back(b.bound_ident.name);
  EXPECT_EQ(names, (std::vector<std::string>{"nin", "inports", "nout", "outports", "nopar", "oparparams", "code"}));
}

TEST_F(KbrMatlabFunction, CallsAndArgumentLists) {
  // With one output port there are no results, so the call has no bracketed assignment and there
  // are no output lines.
  EXPECT_EQ(MF::make_parts("f", 1, 1, 0, "u1").call, "f(u1)");
  EXPECT_EQ(MF::make_parts("f", 1, 1, 0, "u1").outputs, "");
  // Results are numbered from 2 because output port 1 is not written by the call, so three ports
  // give y2 and y3.
  EXPECT_EQ(MF::make_parts("g", 0, 3, 0, "").call, "[y2,y3]=g()");
  // Inputs and parameters are numbered in list order and placed at their offsets: u1 at 0, u2 at
  // 2, p1 at 1.
  EXPECT_EQ(MF::argument_list({0, 2}, {1}), "u1, p1, u2");
  EXPECT_EQ(MF::argument_list({}, {}), "");
  // A position given twice keeps the text written last; one given by no offset stays empty.
  EXPECT_EQ(MF::argument_list({0, 0}, {}), "u2, ");
  // Inputs are placed before parameters: u1 goes to position 1, then p1 overwrites it, and
  // position 0 stays empty.
  EXPECT_EQ(MF::argument_list({1}, {1}), ", p1");
  // Two inputs and one parameter give one read line per input and one per parameter, each numbered
  // from 1.
  const auto parts = MF::make_parts("f", 2, 1, 1, "u1, p1, u2");
  EXPECT_EQ(parts.inputs, "u1 = kbrGetInPortData(block, 1);\nu2 = kbrGetInPortData(block, 2);\n");
  EXPECT_EQ(parts.parameters, "p1 = kbrGetOparData(block, 1);\n");
}

TEST_F(KbrMatlabFunction, FreeSizesAreNumberedRowsFirst) {
  // The counter is shared across the cases, so the third free size continues at -3.
  MF::size_counter counter;
  struct {
    const char* size;
    const char* row;
    const char* column;
  } const cases[] = {
      {"-1", "expr -1", "expr -2"},
      {"[2 3]", "expr get_index([2 3],1)", "expr get_index([2 3],2)"},
      {"-1", "expr -3", "expr -4"},
      // Only the exact text is free.
      {" -1", "expr get_index( -1,1)", "expr get_index( -1,2)"},
  };
  for (const auto& c : cases) {
    // A size of exactly -1 takes the next two free numbers; any other text becomes get_index of
    // that text at 1 and at 2.
    const auto [row, column] = counter.compute_port_size(c.size);
    EXPECT_EQ(value_line(row), c.row) << c.size;
    EXPECT_EQ(value_line(column), c.column) << c.size;
  }
}

TEST_F(KbrMatlabFunction, SizesAndParameterValues) {
  // Positions 0 and 2 are inputs and position 1 is the parameter. The input sizes are therefore [2
  // 3] and -1, and x, the parameter's size, sets no port size. The free -1 takes -1 and -2 because
  // it is the first free size of this run.
  auto b = function_block(2, 1, {0, 2}, {1}, {"[2 3]", "x", "-1"}, {});
  const auto p = parameters(run(b));
  EXPECT_EQ(p.at("inports.inrow"), (std::vector<std::string>{"expr get_index([2 3],1)", "expr -1"}));
  EXPECT_EQ(p.at("inports.incol"), (std::vector<std::string>{"expr get_index([2 3],2)", "expr -2"}));
  // One output port and no results give only the fixed row of 1.
  EXPECT_EQ(p.at("outports.outrow"), (std::vector<std::string>{"int 1"}));
  EXPECT_EQ(p.at("nopar"), (std::vector<std::string>{"int 1"}));
  // Without a Parameters argument the list is empty braces, indexed once per parameter offset.
  EXPECT_EQ(p.at("oparparams.oparvalue"), (std::vector<std::string>{"expr get_index({},1)"}));
  EXPECT_NE(p.at("code")[0].find("    f(u1, p1, u2)\n"), std::string::npos);
  // Resets tag numbering so the second run starts from the same state as the first.
  set_tag_counter(0);
  auto with = function_block(1, 1, {0}, {1, 2}, {"-1", "1", "1"}, {});
  // With Parameters given, each parameter offset indexes that list in order, here at 1 and 2.
  with.arg("Parameters", dstring("a, b"));
  EXPECT_EQ(parameters(run(with)).at("oparparams.oparvalue"),
            (std::vector<std::string>{"expr get_index({a, b},1)", "expr get_index({a, b},2)"}));
  // One name coercion per run.
  EXPECT_EQ(warnings(err), (std::vector<std::string>{name_coercion, name_coercion}));
}

TEST_F(KbrMatlabFunction, MissingArgumentsAndWrongKinds) {
  const std::string head = "during block translation,\n    ";
  info_builder b("MF", Mdl_fake_block_types::matlab_function_block_type);
  b.ports(1, 2).arg("matlab_function_name", dident("f"));
  // The script is required; its absence stops the run before any type check.
  EXPECT_TRUE(error_of([&] { run(b); }).ends_with("block must have argument matlab_function_script"));
  // A string where code is expected is rejected by its type.
  b.arg("matlab_function_script", dstring("x"));
  EXPECT_EQ(error_of([&] { run(b); }),
            head +
                "identifier ``matlab_function_script'' is bound to ``Mdl_basics_deep_ast.Deep_string \"x\"''\n"
                "which is not of type ``code''");
  auto sizes = function_block(1, 2, {0}, {}, {"-1"}, {"-1"});
  // The size arguments must be a vector, and in the next case each item must be an expression.
  sizes.arg("block_return_sizes", dstring("-1"));
  EXPECT_TRUE(error_of([&] { run(sizes); }).ends_with("which is not of type ``vector''"));
  auto item = function_block(1, 2, {0}, {}, {"-1"}, {"-1"});
  item.arg("block_argument_sizes", dvector({dint("1")}));
  EXPECT_TRUE(error_of([&] { run(item); }).ends_with("which is not of type ``expression''"));
  auto no_returns = function_block(1, 2, {0}, {}, {"-1"}, {"-1"});
  // Removing block_return_sizes from the built description leaves the other arguments in place, so
  // only that absence is reported.
  const_cast<Genr_block_types::genr_info&>(no_returns.get())
      .block_arguments->remove(Ident::Ident{"block_return_sizes"});
  EXPECT_TRUE(error_of([&] { run(no_returns); }).ends_with("block must have argument block_return_sizes"));
}

TEST_F(KbrMatlabFunction, InconsistentOffsetsStopTheRun) {
  struct {
    std::vector<std::int64_t> inputs;
    std::vector<std::int64_t> params;
    std::vector<std::string> argument_sizes;
  } const cases[] = {
      {{1}, {}, {"-1", "-1"}},    // beyond the argument positions
      {{-1}, {}, {"-1"}},         // negative
      {{0}, {2}, {"-1", "-1"}},   // a parameter beyond the positions
      {{0}, {-1}, {"-1", "-1"}},  // a negative parameter offset
      {{1}, {0}, {"-1"}},         // an input without an argument size
  };
  for (const auto& c : cases) {
    // Every case fails with the same message, whichever offset is out of place.
    EXPECT_EQ(error_of([&] { run(function_block(1, 2, c.inputs, c.params, c.argument_sizes, {"-1"})); }),
              "during block translation,\n    \"block MF, with type Matlab_Function, "
              "quillon/genr_block/scicos/genr_matlab_function\",\n    inconsistent argument offsets in MATLAB "
              "Function block");
  }
  // Read before the offsets are checked.
  EXPECT_EQ(warnings(err), std::vector<std::string>(std::size(cases), name_coercion));
}

// One read or write line per port: a damaged port count must not build text without bound.
TEST_F(KbrMatlabFunction, PortBound) {
  // 99999 inputs plus 2 outputs make 100001 ports, one over the bound.
  EXPECT_EQ(error_of([&] { run(function_block(99999, 2, {0}, {}, {"-1"}, {"-1"})); }),
            "Translation: block MF, with type Matlab_Function, quillon/genr_block/scicos/genr_matlab_function has "
            "100001 ports, more than 100000");
  // 99999 inputs and 1 output make exactly 100000 ports, which is accepted and gives the usual two
  // instructions.
  EXPECT_EQ(Concat_list::list_of_clist(run(function_block(99999, 1, {0}, {}, {"-1"}, {}))).size(), 2u);
}

}  // namespace
}  // namespace quillon::test::kbr_matlab_function
