// The kbr generators whose parameters come from texts: Mux, Demux, Merge, the concatenations and
// Model Info.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kbr_runner.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_bus_creator.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_selector.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::test::kbr_text_driven {
namespace {

using B = Mdl_block_types::block_type;

// Renders a code value the way the dumps do, floats and diagrams shown; used only to tag failures
// of cases whose count is a code value rather than a plain string.
std::string value_line(const I::code_value& v) { return value_text(v, {.floats = true, .diagrams = true}); }

// Each instruction on a line, "other" for those the dump does not show; parameters with their
// structures as name={field=[v, ...]}.
lines flat(const I::code& code) { return structure_dump(code, {.floats = true, .others = true, .diagrams = true}); }

// Blocks such as Matrix Concatenation and Model Info are identified by library name plus path
// instead of a regular block type; this builds that explicit reference from the two strings.
BE::explicit_block_type library(const std::string& name, const std::string& path) {
  return BE::Explicit_block_reference_type{Mdl_deep_basics::deep_block_reference_type_of_strings(name, path)};
}

// The exact text one warning leaves on standard error when it fits on one line: head, message and
// a newline, so expected warnings can be joined by simple concatenation.
std::string bare_warning(const std::string& message) { return "quillon warning: " + message + "\n"; }
// Standard error with the line break that a long bare warning takes after its head undone.
std::string unbroken(std::string err) {
  // A long warning is written with a break and a two-space indent after its head; each such break
  // is rewritten to the one-line head, e.g. "quillon warning:\n  Merge block..." becomes "quillon
  // warning: Merge block...". The search resumes at the replaced text, which no longer matches, so
  // the loop always moves forward.
  const std::string broken = "quillon warning:\n  ";
  for (std::size_t at = err.find(broken); at != std::string::npos; at = err.find(broken, at))
    err.replace(at, broken.size(), "quillon warning: ");
  return err;
}

// The tests read `err` as the captured standard error and clear it themselves whenever a case must
// be checked on its own warnings.
class KbrTextDriven : public KbrTest {
 protected:
  // Translates one block and flattens the result to one string per instruction, the form every
  // expectation below is written in.
  static lines flat_run(const Genr_block_types::genr_info& info) { return flat(run(info)); }
};

// ---- Mux and Demux ----

TEST_F(KbrTextDriven, MuxAndDemuxSizes) {
  // Each case gives the port count handed to the builder, the Inputs or Outputs text, the expected
  // parameter line and the expected warning. A literal count like "3" matching the ports gives one
  // negative size per port (-1, -2, -3); a vector "[2 3]" gives its elements as sizes; a
  // non-literal such as "n" falls back to the port count; a mismatch keeps only the count and
  // warns.
  struct {
    B type;
    std::int64_t ports;
    const char* text;
    std::string params;
    std::string err;
  } const cases[] = {
      {B::Mux, 3, "3", "params blk: nin=int 3 inports={size=[int -1, int -2, int -3]}", ""},
      {B::Mux, 2, "[2 3]", "params blk: nin=int 2 inports={size=[expr 2, expr 3]}", ""},
      {B::Mux, 2, "3", "params blk: nin=int 2", bare_warning("Mux parameter ``3'' does not match port number ``2''")},
      {B::Mux, 2, "n", "params blk: nin=int 2 inports={size=[int -1, int -2]}", ""},
      {B::Demux, 3, "3", "params blk: nout=int 3 outports={size=[int -1, int -2, int -3]}", ""},
      {B::Demux, 2, "[2 3]", "params blk: nout=int 2 outports={size=[expr 2, expr 3]}", ""},
      {B::Demux, 3, "[2 3]", "params blk: nout=int 3",
       bare_warning("Demux parameter ``2'' does not match port number ``3''")},
      {B::Demux, 2, "3", "params blk: nout=int 2",
       bare_warning("Demux parameter ``3'' does not match port number ``2''")},
      {B::Demux, 2, "n", "params blk: nout=int 2 outports={size=[int -1, int -2]}", ""},
  };
  // Cleared per case so each expected warning is compared with that case's output alone.
  for (const auto& c : cases) {
    err.clear();
    info_builder b("M", regular(c.type));
    // Mux counts its inputs and reads "Inputs"; Demux counts its outputs and reads "Outputs", so
    // the ports are placed on the matching side.
    if (c.type == B::Mux) {
      b.ports(c.ports, 1).arg("Inputs", dstring(c.text));
    } else {
      b.ports(1, c.ports).arg("Outputs", dstring(c.text));
    }
    const lines d = flat_run(b);
    // Asserted rather than expected so that the d[1] below is never read past the end.
    ASSERT_EQ(d.size(), 2u) << c.text;
    // Both block types are emitted into the same Routing library under their own names.
    EXPECT_EQ(d[0], c.type == B::Mux ? "block blk system/Routing/Mux" : "block blk system/Routing/Demux");
    EXPECT_EQ(d[1], c.params) << c.text;
    EXPECT_EQ(unbroken(err), c.err) << c.text;
  }
}

// A Demux whose Outputs text is "0" is refused for having no port sizes at all, while a Mux with
// no Inputs argument fails before any text is read, with the block name and type in the message.
TEST_F(KbrTextDriven, MuxAndDemuxErrors) {
  EXPECT_EQ(error_of([&] { run(info_builder("D", regular(B::Demux)).ports(1, 2).arg("Outputs", dstring("0"))); }),
            "Empty set of port size specifications in Demux block");
  EXPECT_EQ(error_of([&] { run(info_builder("M", regular(B::Mux)).ports(2, 1)); }),
            "during block translation,\n    \"block M, with type Mux\",\n    block must have argument Inputs");
}

// ---- Merge ----

info_builder merge(const char* initial, bool unequal, const char* offsets) {
  // Two inputs and one output with all four Merge arguments present; the three besides Inputs only
  // decide whether a warning is printed.
  info_builder b("G", regular(B::Merge));
  b.ports(2, 1).arg("Inputs", dstring("2")).arg("InitialOutput", dstring(initial));
  b.arg("AllowUnequalInputPortWidths", dbool(unequal)).arg("InputPortOffsets", dstring(offsets));
  return b;
}

// Merge becomes a SelectInput with an inherited type, nin taken from the Inputs text as an
// expression and no external activation.
const lines merge_block = {"block blk system/Routing/SelectInput",
                           "params blk: typ=string inherit nin=expr 2 externalActivation=int 0"};

// With "[]" initial output, equal widths and "[]" offsets nothing is warned; a non-empty initial
// output, allowed unequal widths and non-empty offsets each add their own warning, in this order,
// yet the translated block is unchanged.
TEST_F(KbrTextDriven, MergeCarriesOnlyItsInputs) {
  EXPECT_EQ(flat_run(merge("[]", false, "[]")), merge_block);
  EXPECT_EQ(err, "");
  EXPECT_EQ(flat_run(merge("0", true, "[0 1]")), merge_block);
  EXPECT_EQ(unbroken(err), bare_warning("Merge block translation: initial output is not supported") +
                               bare_warning("Merge block translation: AllowUnequalInputPortWidths is not supported") +
                               bare_warning("Merge block translation: InputPortOffsets is not supported"));
}

// No ports and no AllowUnequalInputPortWidths are given; the error names that argument, the only
// one of the four missing.
TEST_F(KbrTextDriven, MergeNeedsItsFourArguments) {
  info_builder b("G", regular(B::Merge));
  b.arg("Inputs", dstring("2")).arg("InitialOutput", dstring("[]")).arg("InputPortOffsets", dstring("[]"));
  EXPECT_EQ(error_of([&] { run(b); }),
            "during block translation,\n    \"block G, with type Merge\",\n    block must have argument "
            "AllowUnequalInputPortWidths");
}

// ---- Matrix Concatenation and Concatenate ----

const std::string math_path = "simulink/Math\nOperations/Matrix\nConcatenation";
// Library paths keep the line breaks of the library's block labels; the same block name under the
// simulink3 library is accepted as well.
const std::string signals_path = "simulink3/Signals\n& Systems/Matrix\nConcatenation";

// The count is taken as a code value instead of text so cases can feed any value the translator
// might meet.
info_builder matrix_concatenation(const std::string& path, std::int64_t ports, I::code_value count,
                                  const char* method) {
  info_builder b("C", library("Matrix Concatenation", path));
  b.ports(ports, 1).arg("numInports", std::move(count)).arg("catMethod", dstring(method));
  return b;
}

// Concatenate reads its count from NumInputs and its kind from Mode, where Matrix Concatenation
// uses numInports and catMethod.
info_builder concatenate(std::int64_t ports, const char* count, const char* mode) {
  info_builder b("C", regular(B::Concatenate));
  b.ports(ports, 1).arg("NumInputs", dstring(count)).arg("Mode", dstring(mode));
  return b;
}

// Builds the expected parameter line, e.g. n=2 with "[u1,u2]" gives "params blk: nin=int 2
// work=expr _fenv_ exx=string [u1,u2] externalActivation=int 0".
std::string expression_params(std::int64_t n, const std::string& text) {
  return "params blk: nin=int " + std::to_string(n) + " work=expr _fenv_ exx=string " + text +
         " externalActivation=int 0";
}

// The single warning printed when the count is not an integer literal; its wording, spelling
// included, must match what the translator writes.
const std::string count_warning =
    bare_warning("Concatenate block translation: number of inputs not specifed as an integer.");

// Vertical joins with ";" and Horizontal with ",". Integer literals, hexadecimal "0x3" included,
// give the count; "2.0", "n" and a literal too large for the integer type fall back to the port
// count and warn.
TEST_F(KbrTextDriven, MatrixConcatenationExpressions) {
  struct {
    const std::string* path;
    std::int64_t ports;
    I::code_value count;
    const char* method;
    std::string params;
    std::string err;
  } const cases[] = {
      {&math_path, 3, dstring("3"), "Vertical", expression_params(3, "[u1;u2;u3]"), ""},
      {&signals_path, 2, dstring("2"), "Horizontal", expression_params(2, "[u1,u2]"), ""},
      {&math_path, 1, dstring("1"), "Vertical", expression_params(1, "[u1]"), ""},
      {&math_path, 3, dstring("0x3"), "Vertical", expression_params(3, "[u1;u2;u3]"), ""},
      {&math_path, 2, dstring("2.0"), "Horizontal", expression_params(2, "[u1,u2]"), count_warning},
      {&signals_path, 4, dstring("n"), "Vertical", expression_params(4, "[u1;u2;u3;u4]"), count_warning},
      // Beyond the integers: refused like any other non-literal.
      {&math_path, 2, dstring("99999999999999999999"), "Vertical", expression_params(2, "[u1;u2]"), count_warning},
  };
  for (const auto& c : cases) {
    err.clear();
    const lines d = flat_run(matrix_concatenation(*c.path, c.ports, c.count, c.method));
    // Both library paths translate to the same MatrixExpression block; the value is printed on
    // failure since the count is not a plain string.
    EXPECT_EQ(d, (lines{"block blk system/MatrixOperations/MatrixExpression", c.params})) << value_line(c.count);
    EXPECT_EQ(unbroken(err), c.err) << value_line(c.count);
  }
}

// Horizontal joins with ","; both vertical forms and the vector forms join with ";".
// "Multidimensional array" is decided by ConcatenateDimension: 1 behaves as vertical and 2 as
// horizontal.
TEST_F(KbrTextDriven, ConcatenateModes) {
  struct {
    const char* mode;
    const char* dimension;
    std::string exx;
  } const cases[] = {
      {"Horizontal matrix concatenation", nullptr, "[u1,u2]"},
      {"Vertical matrix concatenation", nullptr, "[u1;u2]"},
      {"Vector concatenation", nullptr, "[u1;u2]"},
      {"Vector", nullptr, "[u1;u2]"},
      {"Multidimensional array", "1", "[u1;u2]"},
      {"Multidimensional array", "2", "[u1,u2]"},
  };
  for (const auto& c : cases) {
    auto b = concatenate(2, "2", c.mode);
    // ConcatenateDimension is only supplied for the multidimensional mode; the other modes must
    // not need it.
    if (c.dimension != nullptr) b.arg("ConcatenateDimension", dint(c.dimension));
    EXPECT_EQ(flat_run(b), (lines{"block blk system/MatrixOperations/MatrixExpression", expression_params(2, c.exx)}))
        << c.mode;
  }
  // Checked once after the loop: none of these modes may warn.
  EXPECT_EQ(err, "");
}

// A dimension given as the string "2" is coerced with a warning each time it is read, and the
// translation reads it twice, hence two identical warnings.
TEST_F(KbrTextDriven, ConcatenateDimensionIsReadTwice) {
  auto b = concatenate(3, "3", "Multidimensional array");
  b.arg("ConcatenateDimension", dstring("2"));
  EXPECT_EQ(flat_run(b)[1], expression_params(3, "[u1,u2,u3]"));
  const std::string coercion = "Implicit coercion of string ``2'' to an integer for ident \"ConcatenateDimension\"";
  EXPECT_EQ(warnings(err), (std::vector<std::string>{coercion, coercion}));
}

// A third dimension is refused with a warning and the block is replaced by the translator for not
// yet translated blocks, a super block.
TEST_F(KbrTextDriven, ConcatenateBeyondTwoDimensionsIsThePlaceholder) {
  auto b = concatenate(2, "2", "Multidimensional array");
  b.arg("ConcatenateDimension", dint("3"));
  const lines d = flat_run(b);
  EXPECT_EQ(warnings(err), (std::vector<std::string>{"Higher than 2 dimensional matrices not supported"}));
  const auto& placeholder = Genr_block::find_translator(Mdl_fake_block_types::not_yet_translated_block_type);
  // Resets tag numbering so the placeholder built directly numbers its tags from zero, as the
  // translated dump being compared does.
  set_tag_counter(0);
  EXPECT_EQ(d, flat(placeholder(I::Hbi{"blk"}, b.get())));
  EXPECT_EQ(d.front(), "super blk");
}

// Counts of 0 or -1 are refused as not positive; "n" with 0 ports falls back to that 0 and is
// refused the same way. Counts above 100000 are refused with the block's context, Matrix
// Concatenation does not accept the multidimensional method, and Concatenate modes are matched
// case-sensitively, so "vector" fails.
TEST_F(KbrTextDriven, ConcatenationCountsAndMethodsRefused) {
  struct {
    std::function<void()> translate;
    std::string error;
  } const cases[] = {
      {[] { run(concatenate(2, "0", "Vector")); }, "Genr_concatenate: number of inputs 0 is not positive"},
      {[] { run(concatenate(2, "-1", "Vector")); }, "Genr_concatenate: number of inputs -1 is not positive"},
      {[] { run(concatenate(0, "n", "Vector")); }, "Genr_concatenate: number of inputs 0 is not positive"},
      {[] { run(matrix_concatenation(math_path, 2, dstring("0"), "Vertical")); },
       "Genr_concatenate: number of inputs 0 is not positive"},
      {[] { run(concatenate(2, "100001", "Vector")); },
       "during block translation,\n    \"block C, with type Concatenate\",\n    NumInputs should count at most "
       "100000 inputs, not 100001"},
      {[] { run(matrix_concatenation(signals_path, 2, dstring("200000"), "Vertical")); },
       "during block translation,\n    \"block C, with type Matrix Concatenation, simulink3/Signals\\n& "
       "Systems/Matrix\\nConcatenation"
       "\",\n    numInports should count at most 100000 inputs, not 200000"},
      {[] { run(matrix_concatenation(math_path, 2, dstring("2"), "Multidimensional array")); },
       "Genr_concatenate: Unsupported concatenation cat_method Multidimensional array"},
      {[] { run(concatenate(2, "2", "vector")); }, "Genr_concatenate: Unsupported concatenation mode vector"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.translate), c.error);
  // The only warning comes from the "n" case, which warns about its count before the fallback
  // value is refused.
  EXPECT_EQ(unbroken(err), count_warning);
}

// 100000 itself is accepted, so the bound is inclusive; the expression is checked only at its two
// ends.
TEST_F(KbrTextDriven, ConcatenationCountAtTheBound) {
  const lines d = flat_run(concatenate(2, "100000", "Vector"));
  ASSERT_EQ(d.size(), 2u);
  EXPECT_TRUE(d[1].starts_with("params blk: nin=int 100000 work=expr _fenv_ exx=string [u1;u2;"));
  EXPECT_TRUE(d[1].ends_with(";u99999;u100000] externalActivation=int 0"));
}

TEST_F(KbrTextDriven, ConcatenationText) {
  // The expression names the inputs u1 to un in order, joined by the given separator inside
  // brackets.
  EXPECT_EQ(Genr_utilities_pro::concatenation_text(1, ";"), "[u1]");
  EXPECT_EQ(Genr_utilities_pro::concatenation_text(3, ","), "[u1,u2,u3]");
  EXPECT_EQ(Genr_utilities_pro::concatenation_text(12, ";").substr(0, 10), "[u1;u2;u3;");
}

// ---- Selector ----

TEST_F(KbrTextDriven, SelectorItems) {
  // Items are cut at commas outside any bracket or parenthesis; spaces stay with their item, empty
  // items are kept, and empty text yields one empty item.
  struct {
    const char* text;
    std::vector<std::string> items;
  } const cases[] = {
      {"", {""}},
      {"[1 3]", {"[1 3]"}},
      {"[1,2],[3]", {"[1,2]", "[3]"}},
      {"f(1,2), [3,(4,5)]", {"f(1,2)", " [3,(4,5)]"}},
      {"a,,b,", {"a", "", "b", ""}},
      // A closing bracket without its opening one leaves the depth below zero: no more cuts.
      {"a],b,c", {"a],b,c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Genr_scicos_pro_selector::get_items(c.text), c.items) << c.text;
}

// Indices may be left out so a case can supply the index through the Elements binding instead.
info_builder selector(const char* indices, const char* mode = "One-based") {
  info_builder b("S", regular(B::Selector));
  b.ports(1, 1).arg("IndexMode", dstring(mode));
  if (indices != nullptr) b.arg("Indices", dstring(indices));
  return b;
}

// The middle part is followed by the index base flag, "1" for One-based and "0" for Zero-based.
std::string selector_params(const std::string& middle, const char* base = "1") {
  return "params blk: " + middle + " onebased=int " + base + " externalActivation=int 0";
}

// With one dimension the y extraction is always a fixed index vector holding 1.
const std::string fixed_y = "extracty=expr y_vectorindex y_vector_index={y_vi=[int 1]}";

// Without IndexOptions the first index item is used as an index vector, and later items are
// ignored. A dialog starting index takes its output size from OutputSizes, 1 when absent; the port
// variant keeps only the size; Select all and a port index vector carry no values.
TEST_F(KbrTextDriven, SelectorOneDimension) {
  struct {
    const char* indices;
    const char* options;
    const char* sizes;
    std::string params;
  } const cases[] = {
      {"[1 3]", nullptr, nullptr,
       selector_params("extractx=expr x_vectorindex x_vector_index={x_vi=[expr [1 3]]} " + fixed_y)},
      {"[1,2],[3]", nullptr, nullptr,
       selector_params("extractx=expr x_vectorindex x_vector_index={x_vi=[expr [1,2]]} " + fixed_y)},
      {"2", "Starting index (dialog)", "3",
       selector_params("extractx=expr x_startingindex x_starting_index={x_si=[expr 2] x_osz=[expr 3]} " + fixed_y)},
      {"2", "Starting index (dialog)", nullptr,
       selector_params("extractx=expr x_startingindex x_starting_index={x_si=[expr 2] x_osz=[expr 1]} " + fixed_y)},
      {"2", "Starting index (port)", "4",
       selector_params("extractx=expr x_startingindexport x_starting_index_port={x_osz=[expr 4]} " + fixed_y)},
      {"2", "Select all", nullptr, selector_params("extractx=expr x_selectall " + fixed_y)},
      {"2", "Index vector (port)", nullptr, selector_params("extractx=expr x_vectorindexport " + fixed_y)},
  };
  for (const auto& c : cases) {
    auto b = selector(c.indices);
    if (c.options != nullptr) b.arg("IndexOptions", dstring(c.options));
    if (c.sizes != nullptr) b.arg("OutputSizes", dstring(c.sizes));
    EXPECT_EQ(flat_run(b), (lines{"block blk system/MatrixOperations/MatrixExtractor", c.params})) << c.indices;
  }
  EXPECT_EQ(err, "");
}

// Zero-based indexing flips the flag to 0. With no Indices argument the Elements binding provides
// the index text.
TEST_F(KbrTextDriven, SelectorIndexBaseAndElements) {
  EXPECT_EQ(flat_run(selector("[0 2]", "Zero-based"))[1],
            selector_params("extractx=expr x_vectorindex x_vector_index={x_vi=[expr [0 2]]} " + fixed_y, "0"));
  auto b = selector(nullptr);
  b.binding("Elements", dstring("[4 5]"));
  EXPECT_EQ(flat_run(b)[1],
            selector_params("extractx=expr x_vectorindex x_vector_index={x_vi=[expr [4 5]]} " + fixed_y));
  EXPECT_EQ(err, "");
}

// With two dimensions IndexOptions, Indices and OutputSizes are each split at commas, the first
// item for x and the second for y, e.g. "3,4" gives x size 3 and y size 4. When only one index
// item exists it serves both dimensions.
TEST_F(KbrTextDriven, SelectorTwoDimensions) {
  struct {
    const char* indices;
    const char* options;
    const char* sizes;
    std::string params;
  } const cases[] = {
      // The dialog's y index vector is the only "y_vector_index".
      {"[1 3],[2]", "Index vector (dialog),Index vector (dialog)", nullptr,
       selector_params("extractx=expr x_vectorindex x_vector_index={x_vi=[expr [1 3]]} "
                       "y_vector_index={y_vi=[expr [2]]} extracty=expr y_vectorindex")},
      // One index item serves both dimensions.
      {"[1 3]", "Index vector (dialog),Index vector (dialog)", nullptr,
       selector_params("extractx=expr x_vectorindex x_vector_index={x_vi=[expr [1 3]]} "
                       "y_vector_index={y_vi=[expr [1 3]]} extracty=expr y_vectorindex")},
      {"[1 3],2", "Select all,Starting index (dialog)", "3,4",
       selector_params("extractx=expr x_selectall y_starting_index={y_si=[expr 2] y_osz=[expr 4]} "
                       "extracty=expr y_startingindex y_vector_index={y_vi=[int 1]}")},
      {"1,2", "Starting index (port),Select all", "3,4",
       selector_params("extractx=expr x_startingindexport x_starting_index_port={x_osz=[expr 3]} "
                       "extracty=expr y_selectall y_vector_index={y_vi=[int 1]}")},
  };
  for (const auto& c : cases) {
    auto b = selector(c.indices);
    // Dimensions are given as an integer here, so no coercion warning is expected.
    b.arg("NumberOfDimensions", dint("2")).arg("IndexOptions", dstring(c.options));
    if (c.sizes != nullptr) b.arg("OutputSizes", dstring(c.sizes));
    EXPECT_EQ(flat_run(b), (lines{"block blk system/MatrixOperations/MatrixExtractor", c.params})) << c.options;
  }
  EXPECT_EQ(err, "");
}

// Unsupported dimensions or options produce a warning and the placeholder block. Options are not
// trimmed after the comma, so " Select all" is unknown, as the doubled space in its message shows.
TEST_F(KbrTextDriven, SelectorPlaceholders) {
  const auto& placeholder = Genr_block::find_translator(Mdl_fake_block_types::not_yet_translated_block_type);
  struct {
    std::int64_t dimensions;
    const char* options;
    std::string warning;
  } const cases[] = {
      {3, "Index vector (dialog)", "Selector of dimension ``3'' not supported"},
      {1, "Index vector", "Unsupported index option in selector: Index vector"},
      // A bad first option stops before the second is looked at.
      {2, "Bad,Worse", "Unsupported index option in selector: Bad"},
      {2, "Select all, Select all", "Unsupported index option in selector:  Select all"},
  };
  for (const auto& c : cases) {
    err.clear();
    auto b = selector("1");
    b.arg("NumberOfDimensions", dint(std::to_string(c.dimensions))).arg("IndexOptions", dstring(c.options));
    // Both the translation and the directly built placeholder start numbering tags at zero, so
    // their dumps can be compared line by line.
    set_tag_counter(0);
    const lines d = flat_run(b);
    EXPECT_EQ(unbroken(err), bare_warning(c.warning)) << c.options;
    set_tag_counter(0);
    EXPECT_EQ(d, flat(placeholder(I::Hbi{"blk"}, b.get()))) << c.options;
  }
}

// Two options without NumberOfDimensions are refused as incompatible; the base must match exactly,
// so "One based" fails; IndexMode is required; and with neither Indices nor an Elements binding
// the error names Elements.
TEST_F(KbrTextDriven, SelectorErrors) {
  auto two_options = selector("1");
  two_options.arg("IndexOptions", dstring("Select all,Select all"));
  auto blank_mode = selector("1", "One based");
  auto no_mode = info_builder("S", regular(B::Selector));
  no_mode.arg("Indices", dstring("1"));
  auto no_index = selector(nullptr);
  struct {
    const info_builder* block;
    std::string error;
  } const cases[] = {
      {&two_options, "incompatible index option in Selector"},
      {&blank_mode, "Unsupported base indexing One based in selector"},
      {&no_mode,
       "during block translation,\n    \"block S, with type Selector\",\n    block must have argument IndexMode"},
      {&no_index,
       "during block translation,\n    \"block S, with type Selector\",\n    block must have parameter binding for "
       "Elements"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of([&] { run(*c.block); }), c.error);
}

// ---- Bus blocks ----

TEST_F(KbrTextDriven, BusIntegerLiteralForm) {
  // Literals may start with a minus but not a plus, take a 0x, 0o or 0b prefix in either case, and
  // use underscores only between digits, not first nor right after a prefix. Digits must fit the
  // base, no fraction or space is allowed, and length is unbounded.
  struct {
    const char* text;
    bool literal;
  } const cases[] = {
      {"2", true},
      {"-2", true},
      {"0x1F", true},
      {"0O17", true},
      {"0b1_0", true},
      {"1_000", true},
      {"123456789012345678901234567890", true},
      {"+2", false},
      {"", false},
      {"-", false},
      {"0x", false},
      {"_1", false},
      {"0x_1", false},
      {"0b2", false},
      {"2.0", false},
      {" 2", false},
      {"'a'", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Genr_scicos_pro_bus_creator::is_integer_literal(c.text), c.literal) << c.text;
}

// A name must start and end with a single quote and the quotes are stripped; a lone quote, a bare
// name or a leading space is refused, and a double quote in the text appears escaped in the
// message.
TEST_F(KbrTextDriven, BusUnquoteName) {
  EXPECT_EQ(Genr_scicos_pro_bus_creator::unquote_name("'a'"), "a");
  EXPECT_EQ(Genr_scicos_pro_bus_creator::unquote_name("''"), "");
  EXPECT_EQ(Genr_scicos_pro_bus_creator::unquote_name("'a b'"), "a b");
  for (const char* text : {"'", "a", " 'a'", "'a", ""})
    EXPECT_EQ(
        error_of([&] { Genr_scicos_pro_bus_creator::unquote_name(text); }),
        std::string("during block translation,\n    signal name \"") + text + "\" from Inputs parameter is not quoted")
        << text;
  EXPECT_EQ(error_of([&] { Genr_scicos_pro_bus_creator::unquote_name("a\"b"); }),
            "during block translation,\n    signal name \"a\\\"b\" from Inputs parameter is not quoted");
}

// The binding text is cut at commas and each name trimmed of spaces, tabs, carriage returns, line
// feeds and form feeds; a trailing comma adds an empty name and empty text gives one empty name.
// Without a PropagatedSignals binding the result is empty.
TEST_F(KbrTextDriven, BusPropagatedSignals) {
  const auto propagated = [](I::code_value v) {
    return Genr_scicos_pro_bus_creator::get_propagated_signals({{Ident::Ident{"PropagatedSignals"}, std::move(v)}});
  };
  EXPECT_EQ(propagated(dstring(" x , y")), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(propagated(dstring("\tx\r\n,\fy ,")), (std::vector<std::string>{"x", "y", ""}));
  EXPECT_EQ(propagated(dstring("")), (std::vector<std::string>{""}));
  EXPECT_EQ(Genr_scicos_pro_bus_creator::get_propagated_signals({{Ident::Ident{"Other"}, dstring("x")}}), std::nullopt);
}

info_builder bus_creator(const char* inputs) {
  info_builder b("BC", regular(B::BusCreator));
  b.ports(2, 1).arg("Inputs", dstring(inputs));
  return b;
}

// Lines named "l1" into input 1 and none into input 2; one output port named `name`, with
// PropagatedSignals when given.
void bus_ports(info_builder& b, std::optional<std::string> name, const char* propagated, int ports = 1) {
  // The builder only hands out a const reference; the cast lets this helper add names and ports
  // straight into the block info the next run reads.
  auto& info = const_cast<Genr_block_types::genr_info&>(b.get());
  // Only input 1 gets a line name, so anything read from input 2's line comes out empty.
  info.block_inport_names.add(Ast_types::mdl_port_number_of_int(1), Ast_types::Mdl_name{"l1"});
  // Every port gets the same name and bindings, so a test can ask for several output ports.
  for (int k = 1; k <= ports; ++k) {
    Mdl_basics_deep_ast::deep_block_port port;
    port.deep_block_port_number = Ast_types::mdl_port_number_of_int(k);
    if (name) port.deep_block_port_name = Ast_types::Mdl_name{*name};
    if (propagated != nullptr)
      port.deep_block_port_bindings.push_back({Ident::Ident{"PropagatedSignals"}, dstring(propagated)});
    info.block_ports.push_back(port);
  }
}

// Builds the BusCreator line: bus name, input count and the signal names as a string list.
std::string creator_params(const char* bus, const char* n, const std::string& names) {
  return std::string("params blk: busname=string ") + bus + " nin=int " + n + " reg_ports={sign=[" + names + "]}";
}

// Quoted names are used as written. A count with an unnamed port gives an empty bus name and the
// PropagatedSignals names; without them the input line names are used, "l1" and an empty one.
// UseBusObject "on" ignores propagated names while "off" keeps them. nin always follows the two
// ports, even when Inputs lists one name.
TEST_F(KbrTextDriven, BusCreatorNames) {
  struct {
    const char* inputs;
    std::optional<std::string> port_name;
    const char* propagated;
    const char* use_bus_object;
    std::string params;
  } const cases[] = {
      {"'a','b'", "bus1", " x , y", nullptr, creator_params("bus1", "2", "string a, string b")},
      {"2", std::nullopt, " x , y", nullptr, creator_params("", "2", "string x, string y")},
      {"2", "bus1", nullptr, nullptr, creator_params("bus1", "2", "string l1, string ")},
      {"2", "bus1", " x , y", "on", creator_params("bus1", "2", "string l1, string ")},
      {"2", "bus1", " x , y", "off", creator_params("bus1", "2", "string x, string y")},
      // A literal of any size is a count.
      {"123456789012345678901234567890", "bus1", nullptr, nullptr, creator_params("bus1", "2", "string l1, string ")},
      // The names are not counted against the inputs.
      {"'a'", "bus1", nullptr, nullptr, creator_params("bus1", "2", "string a")},
  };
  for (const auto& c : cases) {
    auto b = bus_creator(c.inputs);
    bus_ports(b, c.port_name, c.propagated);
    if (c.use_bus_object != nullptr) b.arg("UseBusObject", dstring(c.use_bus_object));
    EXPECT_EQ(flat_run(b), (lines{"block blk system/BusOperations/BusCreator", c.params})) << c.inputs;
  }
}

TEST_F(KbrTextDriven, BusCreatorRefusalsAndOutputPorts) {
  // "+2" is no literal and is read as names; in "'a', 'b'" the second name starts with a space;
  // empty text is unquoted too, so all three fail quoting.
  for (const char* inputs : {"+2", "'a', 'b'", ""}) {
    auto b = bus_creator(inputs);
    bus_ports(b, "bus1", nullptr);
    EXPECT_TRUE(error_of([&] { run(b); }).ends_with("from Inputs parameter is not quoted")) << inputs;
  }
  // Two output ports give a warning and an empty bus name, while the names still come from Inputs.
  auto two = bus_creator("'a'");
  bus_ports(two, "bus1", "x", 2);
  EXPECT_EQ(flat_run(two)[1], creator_params("", "2", "string a"));
  EXPECT_EQ(unbroken(err), bare_warning("Multiple output ports for BusCreator are not supported"));
  EXPECT_EQ(error_of([&] { run(info_builder("BC", regular(B::BusCreator)).ports(2, 1)); }),
            "during block translation,\n    \"block BC, with type BusCreator\",\n    block must have argument Inputs");
}

// Both arguments are always set; OutputAsBus picks between a plain extractor and an extractor
// feeding a creator.
info_builder bus_selector(const char* signals, bool as_bus) {
  info_builder b("BS", regular(B::BusSelector));
  b.ports(1, 1).arg("OutputSignals", dstring(signals)).arg("OutputAsBus", dbool(as_bus));
  return b;
}

// The bus name is the line entering input 1, "l1", and is empty when no ports are described.
// OutputSignals is cut at commas without trimming, so " a, b " keeps its spaces and empty text
// yields one empty signal.
TEST_F(KbrTextDriven, BusSelectorExtractor) {
  auto b = bus_selector("a,b", false);
  bus_ports(b, "out", nullptr);
  EXPECT_EQ(flat_run(b), (lines{"block blk system/BusOperations/BusExtractor",
                                "params blk: busname=string l1 nout=int 2 outports={Signals=[string a, string b]}"}));
  EXPECT_EQ(flat_run(bus_selector("", false))[1],
            "params blk: busname=string  nout=int 1 outports={Signals=[string ]}");
  EXPECT_EQ(flat_run(bus_selector(" a, b ", false))[1],
            "params blk: busname=string  nout=int 2 outports={Signals=[string  a, string  b ]}");
  EXPECT_EQ(err, "");
}

// As a bus the selector becomes a super block: input port, extractor, creator named after the
// output port "sel", and output port, tagged in that order, with each extractor output linked to
// the creator input of the same number.
TEST_F(KbrTextDriven, BusSelectorAsBus) {
  auto b = bus_selector("a,b,c", true);
  bus_ports(b, "sel", nullptr);
  const lines expected = joined({
      "super blk",
      "diagram scsm0",
      in_port("in", "block_tag", 0, 0),
      "block blk0 system/BusOperations/BusExtractor",
      "params blk0: busname=string l1 nout=int 3 outports={Signals=[string a, string b, string c]}",
      "add busextractor block_tag0 (1,0) 1/3",
      "block blk0 system/BusOperations/BusCreator",
      "params blk0: busname=string sel nin=int 3 reg_ports={sign=[string a, string b, string c]}",
      "add buscreator block_tag1 (2,0) 3/1",
      out_port("out", "block_tag2", 3, 0),
      "link block_tag:1 block_tag0:1",
      "link block_tag1:1 block_tag2:1",
      "link block_tag0:1 block_tag1:1",
      "link block_tag0:2 block_tag1:2",
      "link block_tag0:3 block_tag1:3",
      "fill blk scsm0",
  });
  EXPECT_EQ(flat_run(b), expected);
  EXPECT_EQ(err, "");
  // OutputAsBus is read first.
  info_builder neither("BS", regular(B::BusSelector));
  EXPECT_EQ(
      error_of([&] { run(neither); }),
      "during block translation,\n    \"block BS, with type BusSelector\",\n    block must have argument OutputAsBus");
}

// Assigned signal names are cut at commas but not trimmed, so the second keeps its leading space.
TEST_F(KbrTextDriven, BusAssignmentNamesAsWritten) {
  info_builder b("BA", regular(B::BusAssignment));
  b.ports(2, 1).arg("AssignedSignals", dstring("s1, s2"));
  EXPECT_EQ(flat_run(b), (lines{"block blk system/BusOperations/BusAssignment",
                                "params blk: nin=int 2 reg_ports={sign=[string s1, string  s2]}"}));
}

// ---- Model Info ----

info_builder model_info() { return info_builder("I", library("CMBlock", "simulink/Model-Wide\nUtilities/Model Info")); }

// Model Info becomes an empty super block labelled with the display text as given, so tags such as
// %<ModelName> stay unexpanded; without DisplayStringWithTags it is refused.
TEST_F(KbrTextDriven, ModelInfoIsALabelledEmptySuperBlock) {
  for (const char* text : {"Model Info", "Model %<ModelName>"}) {
    EXPECT_EQ(flat_run(model_info().arg("DisplayStringWithTags", dstring(text))),
              (lines{"super blk", "diagram scsm0", std::string("icon blk '") + text + "'", "fill blk scsm0"}));
  }
  EXPECT_EQ(err, "");
  EXPECT_EQ(error_of([&] { run(model_info()); }),
            "during block translation,\n    \"block I, with type CMBlock, simulink/Model-Wide\\nUtilities/Model "
            "Info\",\n    block must have argument DisplayStringWithTags");
}

// With warnings switched off the Merge and fallback-count cases still translate exactly as before,
// yet nothing reaches standard error.
TEST_F(KbrTextDriven, QuietUnderNoWarnings) {
  Configuration::set_no_warnings();
  EXPECT_EQ(flat_run(merge("0", true, "[0 1]")), merge_block);
  EXPECT_EQ(flat_run(matrix_concatenation(math_path, 2, dstring("n"), "Vertical"))[1], expression_params(2, "[u1;u2]"));
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace quillon::test::kbr_text_driven
