// The translator services on MATLAB texts and files, per configured target language.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>
#include <string>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "basics/errors.hpp"
#include "matlab/translating/m_to_host.hpp"
#include "matlab/translating/mtlb_calvex_host.hpp"
#include "matlab/translating/mtlb_make_host_print.hpp"
#include "matlab/translating/mtlb_matlab_host.hpp"
#include "matlab/translating/mtlb_modelica_host.hpp"
#include "matlab/translating/mtlb_nsp_host.hpp"
#include "matlab/translating/mtlb_octave_host.hpp"
#include "matlab/translating/mtlb_ppf.hpp"
#include "matlab/translating/mtlb_qzm_host.hpp"
#include "matlab/translating/mtlb_scicoslab_host.hpp"

namespace quillon::test::translator_test {
namespace {

namespace Qc = Quillon_configuration;

// Each helper resets the configuration and sets the target language before calling its service, so
// one test can switch languages between calls. Only the result's text is returned.
class MToHost : public ConfigurationTest {
 protected:
  // Calls translate_expression for the given language.
  static std::string expression(const char* language, const std::string& text) {
    Configuration::reset();
    Configuration::set_target_language(language);
    return M_to_host::translate_expression({text}).text;
  }
  // Calls translate_script for the given language.
  static std::string script(const char* language, const std::string& text) {
    Configuration::reset();
    Configuration::set_target_language(language);
    return M_to_host::translate_script({text}).text;
  }
  // Calls quote_text for the given language.
  static std::string quoted(const char* language, const std::string& text) {
    Configuration::reset();
    Configuration::set_target_language(language);
    return M_to_host::quote_text({text}).text;
  }
};

TEST_F(MToHost, ScriptsPerHost) {
  // One commented function with a range loop, an if closed by a comma and a compound assignment,
  // read for three hosts.
  const std::string program =
      "% sum\nfunction y = f(x)\n  y = 0;\n  for i = 1:2:10\n    if x ~= i,\n      y += i;\n    end\n  end\nend\n";
  // The leading comment gets a space and "y=f(x)" loses its spaces. The range prints as "1: 2:
  // 10", and the final line end is not written.
  EXPECT_EQ(script("matlab", program),
            " % sum\nfunction y=f(x)\n  y = 0;\n  for i = 1: 2: 10\n    if x ~= i,\n      y += i;\n    end\n  end\nend");
  // Octave turns "~=" into "!=" and closes each block with its own keyword.
  EXPECT_EQ(script("octave", program),
            " % sum\nfunction y=f(x)\n  y = 0;\n  for i = 1: 2: 10\n    if x != i,\n      y += i;\n    endif\n  endfor\n"
            "endfunction");
  // CalVex uses "//" and reorders the range to start, end, step with "do". "then" replaces the
  // comma, and the output y is returned before "end".
  EXPECT_EQ(script("calvex", program),
            " // sum\nfunction f(x)\n  y = 0;\n  for i = 1, 10, 2 do\n    if x ~= i then\n      y += i;\n    end\n  end\n"
            "return y\nend");
  // Nsp turns the spaces between elements into commas and aligns the second row under the first
  // element after "x = [".
  EXPECT_EQ(script("nsp", "x = [1 2\n3 4];\n"), "x = [1,2;\n     3,4];");
  // Statements after a condition on its line open the body where the head is closed by a keyword.
  const std::string one_line = "if x, y = 1; end\nwhile a, b; c; end\nfor i = v, w; end\n";
  // CalVex moves statements after a condition into the body, on following lines.
  EXPECT_EQ(script("calvex", one_line), "if x then\n  y = 1;\nend\nwhile a do\n  b;c;\nend\nfor i = v do\n  w;\nend");
  // MATLAB keeps them on the head line after the comma and leaves an empty indented body line.
  EXPECT_EQ(script("matlab", one_line), "if x,y = 1;\n  \nend\nwhile a,b;c;\n  \nend\nfor i = v,w;\n  \nend");
  // The same text for Modelica as for Nsp; for Qzm as for MATLAB but for negation.
  const std::string other = "disp(~a(end)); b = {1, 'it''s'}\n";
  // Modelica and Nsp give the same text for this input.
  EXPECT_EQ(script("modelica", other), script("nsp", other));
  // Nsp turns disp into print and end into "$". The first statement's ";" keeps the second on the
  // same line.
  EXPECT_EQ(script("nsp", other), "print(~a($));b = {1,'it''s'}");
  // Qzm matches MATLAB for transposes and cell indexing.
  EXPECT_EQ(script("qzm", "a = b'; c = d{1};\n"), script("matlab", "a = b'; c = d{1};\n"));
  // Qzm writes negation as "!".
  EXPECT_EQ(script("qzm", "a = ~b;\n"), "a = !b;");
  // MATLAB writes "!" as "~".
  EXPECT_EQ(script("matlab", "a = !b;\n"), "a = ~b;");
}

TEST_F(MToHost, ReadProgramsFollowTheRulings) {
  // Each row gives a target language, a source read by the parser and the expected text. For
  // example, CalVex drops the brackets of "[a, b] += f(x)", and Octave prints a "#{" block comment
  // with "%{".
  struct {
    const char* language;
    const char* source;
    const char* expected;
  } cases[] = {
      {"matlab", "try\n  a;\ncatch err\n  b;\nend\n", "try\n  a;\ncatch err\n  b;\nend"},
      {"octave", "try\n  a;\ncatch err\n  b;\nend\n", "try\n  a;\ncatch err\n  b;\nend_try_catch"},
      {"nsp", "x -= 2;\n", "x -= 2;"},
      {"calvex", "[a, b] += f(x);\n", "a,b += f(x);"},
      {"matlab", "y = - -x;\n", "y = - -x;"},
      {"octave", "y = +(+x);\n", "y = +(+x);"},
      {"matlab", "[a b] == c\n", "[a,b] == c"},
      {"scicoslab", "%{\nfree text\n%}\nx\n", "//%{\n//free text\n//%}\nx"},
      {"octave", "#{\nfree text\n%}\nx\n", "%{\nfree text\n%}\nx"},
      {"octave", "s = 'a\"b\\c';\n", "s = 'a\"b\\c';"},
      {"nsp", "s = 'a\"b\\c';\n", "s = 'a\"\"b\\\\c';"},
      {"matlab", "s = \"say \"\"hi\"\"\";\n", "s = \"say \"\"hi\"\"\";"},
      {"calvex", "s = \"say \"\"hi\"\"\";\n", "s = \"say \\\"hi\\\"\";"},
      {"calvex", "format \"a b\"", "format(\"a b\")"},
      {"matlab", "format 'it''s'", "format('it''s')"},
  };
  // Language and source are streamed into any failure message.
  for (const auto& c : cases) EXPECT_EQ(script(c.language, c.source), c.expected) << c.language << " " << c.source;
}

TEST_F(MToHost, ExpressionsStayOnOneLine) {
  // A single expression gets the printer's spacing.
  EXPECT_EQ(expression("nsp", "x+1"), "x + 1");
  // An empty expression gives an empty string.
  EXPECT_EQ(expression("scicoslab", ""), "");
  // Builds a 41-element matrix, "[1" then ", 1000" through ", 1039".
  std::string row = "[1";
  for (int i = 0; i < 40; ++i) row += ", " + std::to_string(1000 + i);
  row += "]";
  const std::string out = expression("matlab", row);
  // As an expression the output has no line end, though it is longer than 78 characters.
  EXPECT_EQ(out.find('\n'), std::string::npos);
  EXPECT_GT(out.size(), 78u);
  // As a script the same text is broken with " ..." continuations.
  const std::string kept = script("matlab", row);
  EXPECT_NE(kept.find(" ...\n"), std::string::npos);
}

TEST_F(MToHost, QuotedTexts) {
  // ScicosLab doubles the quote.
  EXPECT_EQ(quoted("scicoslab", "a'b"), "'a''b'");
  // CalVex double-quotes the text and escapes the single quote.
  EXPECT_EQ(quoted("calvex", "a'b"), "\"a\\'b\"");
  // Octave joins the pieces around a line feed with char(10); Modelica splits them into the rows
  // of a column.
  EXPECT_EQ(quoted("octave", "x\ny"), "['x',char(10),'y']");
  EXPECT_EQ(quoted("modelica", "x\ny"), "['x';'y']");
}

TEST_F(MToHost, DebugTracesWriteTheTextsBetweenAts) {
  Configuration::set_target_language("nsp");
  // With debug on, each service writes its input and its output to err between "@" marks, marked
  // "<--" and "-->".
  Configuration::set_debug();
  M_to_host::translate_expression({"x+1"});
  M_to_host::quote_text({"a"});
  EXPECT_EQ(err,
            "quillon debug: <-- translate_expression @x+1@\n"
            "quillon debug: --> translate_expression @x + 1@\n"
            "quillon debug: <-- quote_text @a@\n"
            "quillon debug: --> quote_text @'a'@\n");
  // Cleared so the next check sees only translate_script's two lines.
  err.clear();
  M_to_host::translate_script({"y"});
  EXPECT_EQ(err, "quillon debug: <-- translate_script @y@\nquillon debug: --> translate_script @y@\n");
}

TEST_F(MToHost, LineFeedInSingleQuotedString) {
  // Four languages, where Octave's message differs from the others'.
  for (const char* language : {"matlab", "octave", "nsp", "calvex"}) {
    Configuration::reset();
    Configuration::set_target_language(language);
    const std::string expected = std::string(language) == "octave" ? "Invalid character string in Matlab AST."
                                                                   : "Invalid character \\n in Matlab string.";
    try {
      M_to_host::translate_script({"x = 'a\nb'\n"});
      // Records a failure but lets the loop go on to the next language.
      ADD_FAILURE() << language;
    } catch (const Say::Error& e) {
      EXPECT_EQ(std::string(e.what()), expected) << language;
    }
  }
}

TEST_F(MToHost, EmbeddedExpressionTargetIsRefused) {
  // Every service refuses a "cose" target with the same message.
  Configuration::set_target_language("cose");
  const char* message = "Cannot translate matlab file to a scicos embedded expression";
  // Expects f to throw Say::Error with exactly this message, and records a failure otherwise.
  auto refused = [&](auto&& f) {
    try {
      f();
      ADD_FAILURE();
    } catch (const Say::Error& e) {
      EXPECT_STREQ(e.what(), message);
    }
  };
  refused([] { M_to_host::quote_text({"a"}); });
  refused([] { M_to_host::translate_expression({"a"}); });
  refused([] { M_to_host::translate_script({"a"}); });
  std::string out;
  auto f = Format::formatter_of_buffer(out);
  // The refusal's message is expected here, though "absent.m" is never created.
  refused([&] { M_to_host::translate_file(*f, "absent.m"); });
  // translate_with itself refuses a Target_sime language for the file translators.
  refused([] { M_to_host::translate_with(M_to_host::file_translators(), Qc::target_language{Qc::Target_sime{}}); });
}

TEST_F(MToHost, SelectionByLanguage) {
  using M_to_host::translate_with;
  // quotes holds one quote translator per host; translate_with picks one by target language.
  const auto& quotes = M_to_host::quote_translators();
  // Picks the quote translator for t and quotes "a\nb".
  auto via = [&](Qc::target_language t) { return translate_with(quotes, t)({"a\nb"}).text; };
  // The three expected styles: ScicosLab splits into rows, MATLAB joins with char(10), and CalVex
  // escapes the line feed.
  const std::string scilab = "['a';'b']", matlab = "['a',char(10),'b']", calvex = "\"a\\nb\"";
  EXPECT_EQ(via(Qc::Target_mtlb{Qc::Matlab{}}), matlab);
  EXPECT_EQ(via(Qc::Target_simulink{Qc::simulink_target_language::Calvex}), calvex);
  EXPECT_EQ(via(Qc::Target_mtlb{Qc::Scicos_host{Qc::simulink_target_language::Calvex}}), calvex);
  EXPECT_EQ(via(Qc::Target_mtlb{Qc::Scicos_host{Qc::simulink_target_language::ScicosLab}}), scilab);
  // A Qzm target selects the MATLAB quoting.
  EXPECT_EQ(via(Qc::Target_simulink{Qc::simulink_target_language::Qzm}), matlab);
  // translate_with returns the table's own member; the address checks show this for Octave, Nsp
  // and Modelica.
  EXPECT_EQ(&quotes.octave, &translate_with(quotes, Qc::Target_simulink{Qc::simulink_target_language::Octave}));
  EXPECT_EQ(&quotes.nsp, &translate_with(quotes, Qc::Target_simulink{Qc::simulink_target_language::Nsp}));
  EXPECT_EQ(&quotes.modelica, &translate_with(quotes, Qc::Target_mtlb{Qc::Scicos_host{Qc::simulink_target_language::Modelica}}));
  // A caller's own language, whatever is configured.
  Configuration::set_target_language("calvex");
  // CalVex is configured, yet an explicit MATLAB target prints MATLAB's "~" negation.
  EXPECT_EQ(translate_with(M_to_host::script_translators(), Qc::Target_mtlb{Qc::Matlab{}})({"a = !b"}).text, "a = ~b");
  std::string out;
  auto f = Format::formatter_of_buffer(out);
  // print_quoted_text writes "'q'" to the formatter unchanged.
  M_to_host::print_quoted_text(*f, {"'q'"});
  // The output string is read only after the flush.
  Format::pp_print_flush(*f);
  EXPECT_EQ(out, "'q'");
}

TEST_F(MToHost, FilesAreWrittenOnTheFormatterWithoutFinalLineEnd) {
  char name[] = "/tmp/mprint_XXXXXX.m";
  // mkstemps fills in the six X's and keeps the two-character ".m" suffix.
  const int fd = mkstemps(name, 2);
  ASSERT_GE(fd, 0);
  // The descriptor is closed, and the file is written again by name through std::ofstream.
  close(fd);
  std::ofstream(name) << "if x\n  y = {1, 2};\nend\n";
  Configuration::set_target_language("octave");
  std::string out;
  auto f = Format::formatter_of_buffer(out);
  // The output is written to f, and after the flush it ends at "endif" with no final line end.
  M_to_host::translate_file(*f, name);
  Format::pp_print_flush(*f);
  // The formatter is left with tag marking off.
  EXPECT_FALSE(Format::pp_get_mark_tags(*f));
  std::remove(name);
  EXPECT_EQ(out, "if x\n  y = {1,2};\nendif");
}

}  // namespace
}  // namespace quillon::test::translator_test

namespace quillon::test::translator_test {
namespace {

// Lists are printed while the file is read: an error met late leaves nothing written.
TEST_F(MToHost, AFileThatFailsLateWritesNothing) {
  char name[] = "/tmp/mprint_XXXXXX.m";
  const int fd = mkstemps(name, 2);
  ASSERT_GE(fd, 0);
  close(fd);
  std::string program;
  for (int i = 0; i < 200; ++i) program += "function y = f" + std::to_string(i) + "(x)\n  y = x + 1;\nend\n\n";
  // The unclosed parenthesis makes the parse fail only after every function has been read.
  std::ofstream(name) << program << "z = (1\n";
  Configuration::set_target_language("nsp");
  std::string out;
  auto f = Format::formatter_of_buffer(out);
  try {
    M_to_host::translate_file(*f, name);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& e) {
    // Failure's message names the parser, the file, the line and the characters.
    EXPECT_EQ(e.message(), "Syntax error (matlab parser): File \"" + std::string(name) + "\", line 802, characters 0-0\n");
  }
  Format::pp_print_flush(*f);
  std::remove(name);
  // Nothing is written, although 200 functions came before the error.
  EXPECT_EQ(out, "");
}

TEST_F(MToHost, AFailedPrintLeavesNoHandlerBehind) {
  Configuration::set_target_language("nsp");
  // Long enough for the opening of the call's region to be written before the string fails.
  std::string call = "f(a(1)";
  // Each argument adds ", argumentN" to the call.
  for (int i = 0; i < 12; ++i) call += ", argument" + std::to_string(i);
  // The last argument is a single-quoted string holding a line feed, which printing refuses.
  EXPECT_THROW(M_to_host::translate_script({call + ", 'x\ny')\n"}), Say::Error);
  // After the failure, top_tag_handler throws Failure, as no tag handler is left installed.
  EXPECT_THROW(Mtlb_ppf::top_tag_handler(), Failure);
  // A later translation prints normally.
  EXPECT_EQ(M_to_host::translate_script({"a(1)"}).text, "a(1)");
}

}  // namespace
}  // namespace quillon::test::translator_test

#include "matlab/parsing/mtlb_rewrite_ast.hpp"
#include "matlab/parsing/mtlb_to_ast.hpp"
#include "matlab/translating/mtlb_calvex_host.hpp"
#include "matlab/translating/mtlb_make_host_print.hpp"
#include "matlab/translating/mtlb_matlab_host.hpp"
#include "matlab/translating/mtlb_modelica_host.hpp"
#include "matlab/translating/mtlb_nsp_host.hpp"
#include "matlab/translating/mtlb_octave_host.hpp"
#include "matlab/translating/mtlb_qzm_host.hpp"
#include "matlab/translating/mtlb_scicoslab_host.hpp"

namespace quillon::test::translator_test {
namespace {

// The services rewrite and print a program one top-level statement list at a time: the text
// must be the one printed from the whole rewritten tree, returns given their function's outputs
// and blank lines between the lists kept.
TEST_F(MToHost, ProgramsPrintedListByListAsFromTheWholeRewrittenTree) {
  const Mtlb_host::host_dictionary* hosts[] = {
      &Mtlb_octave_host::dictionary(), &Mtlb_matlab_host::dictionary(),   &Mtlb_nsp_host::dictionary(),
      &Mtlb_modelica_host::dictionary(), &Mtlb_calvex_host::dictionary(), &Mtlb_qzm_host::dictionary(),
      &Mtlb_scicoslab_host::dictionary()};
  // The programs mix blank lines between lists, functions with and without "end", returns inside
  // functions, trailing comments and top-level statements after functions.
  const std::string programs[] = {
      "x = 1;\n\n\ny = [1 2\n3 4]; % c\nreturn\n",
      "function [a, b] = f(x)\n  a = x;\n  if a, return; end\n  b = g(a);\n\nfunction c = g(y)\n  c = y';\n  return\n",
      "function r = h(v)\n  r = 0;\n  for k = 1:numel(v)\n    r = r + v(k);\n  end\nend\n\n% after\nz = h([1, 2]);\n",
      "  a = 1\n\nfor i = 1:2\n  b = i;\n\n  c = 2\nend\nfunction d\n  return\nend\n\ne = 3, f = 4\n",
      "function a\n  x = 1;\nfunction b\n  y = 2;\n\nfunction c\n  z = 3;\n",
  };
  // For every host and program, the whole rewritten tree is printed once and compared with
  // translate_script's output.
  for (const Mtlb_host::host_dictionary* h : hosts) {
    const Mtlb_make_host_print::printer pr(*h);
    for (const std::string& text : programs) {
      // The whole print starts from the rewritten tree, the form translate_script's output must
      // match.
      const Mtlb_ast::mtlb_ast tree = Mtlb_rewrite_ast::rewrite_mtlb_ast(Mtlb_to_ast::parse_string(text));
      const std::string whole = Mtlb_ppf::make_tag_sprinter(
          h->tag_newlines, [&](Format::formatter& f, const Mtlb_ast::mtlb_ast& t) { pr.print_matlab_ast(f, t); }, tree);
      EXPECT_EQ(pr.translate_script({text}).text, whole) << text;
    }
  }
}

}  // namespace
}  // namespace quillon::test::translator_test

namespace quillon::test::translator_test {
namespace {

// A file read in parts side by side prints what it prints read whole, or is read whole.
class MFileParts : public ConfigurationTest {
 protected:
  // All seven host dictionaries.
  static std::vector<const Mtlb_host::host_dictionary*> hosts() {
    return {&Mtlb_nsp_host::dictionary(),    &Mtlb_scicoslab_host::dictionary(), &Mtlb_calvex_host::dictionary(),
            &Mtlb_qzm_host::dictionary(),    &Mtlb_octave_host::dictionary(),    &Mtlb_modelica_host::dictionary(),
            &Mtlb_matlab_host::dictionary()};
  }
  // The whole's text, or its failure's message.
  static std::string whole(const Mtlb_make_host_print::printer& pr, const std::string& text,
                           const std::string& name = "parts.m") {
    // Returns translate_whole's text. If it throws any std::exception, "failed: " plus the message
    // is returned instead, so a failure compares as text.
    try {
      return pr.translate_whole(name, text);
    } catch (const std::exception& e) {
      return std::string("failed: ") + e.what();
    }
  }
};

// Functions closed by "end", with what may stand between and around them.
const char* const sound_programs[] = {
    "x = 1;\nfunction a\n  y = 2;\nend\nfunction b\n  z = 3;\nend\n",
    "% head\nfunction [p, q] = a(x)\n  p = x';\n  q = {x, 'it''s'};\nend\n\n\n% about b\n"
    "function b\n  switch m\n    case 1\n      disp hello\n  end\nend\n\nz = [1 2\n3 4]\n",
    "function a\n  s = \"tab\\t\";\nend\n%{\nblock\n%}\nfunction b\n  try\n    c;\n  catch err\n    d;\n  end\nend\n"
    "upper abc;\n",
    "function a\nend\nfunction b\nend\nfunction c\nend",
    "function a\n  x = 1; % c\nend; % after\nfunction b\n  y = 2;\nend\n",
    "function a\nend\nhold on\nfunction b\nend\nformat long;\nfunction c\nend\n",
};

TEST_F(MFileParts, PrintAsTheWholeDoes) {
  for (const auto* h : hosts()) {
    const Mtlb_make_host_print::printer pr(*h);
    for (const char* text : sound_programs) {
      // If translate_in_parts reads the file whole it returns no value. value_or then gives "read
      // whole", which cannot match the translated text, so each program here must really be read
      // in parts.
      const std::optional<std::string> parts = pr.translate_in_parts("parts.m", text, 1, 3);
      EXPECT_EQ(parts.value_or("read whole"), whole(pr, text)) << text;
    }
  }
}

TEST_F(MFileParts, ReadWholeWhenAPartCannotStandAlone) {
  // Every program here must be read whole, so translate_in_parts returns no value for each host.
  const char* programs[] = {
      // Functions without "end": later ones are lifted out of the first by the whole reading.
      "function a\n  x = 1;\nfunction b\n  y = 2;\n",
      // A nested function: its part would end the outer one.
      "function a\n  x = 1;\nfunction b\n  y = 2;\nend\nend\n",
      // A function line inside a string, a block comment and a matrix.
      "x = 'one\nfunction b\n';\nfunction c\nend\n",
      "%{\nfunction b\n%}\nfunction c\nend\n",
      "x = [1\nfunction b\nend\n",
      // A line that runs on, by "..." or a backslash, over a blank line into a function line:
      // read whole, the function keyword continues its statement.
      "function a\nend\nx ...\n\nfunction b\nend\n",
      "function a\nend\nx \\\n\nfunction b\nend\n",
      // A line ending in a comment sign: at the end of a part, the reader would take "; %" for
      // the end of the input and drop the semicolon.
      "function a\nend\nx = 1; %\nfunction b\nend\n",
      // A syntax error in a later part; a line end in a string, refused when printed.
      "function a\nend\nfunction b\n  y = (1;\nend\n",
      "function a\nend\nfunction b\n  y = 'p\nq';\nend\n",
  };
  for (const auto* h : hosts()) {
    const Mtlb_make_host_print::printer pr(*h);
    // The optional must be empty.
    for (const char* text : programs) EXPECT_FALSE(pr.translate_in_parts("parts.m", text, 1, 3)) << text;
  }
  // One thread, or one part: read whole.
  const Mtlb_make_host_print::printer pr(Mtlb_nsp_host::dictionary());
  // With 1 as the last argument, the file is read whole.
  EXPECT_FALSE(pr.translate_in_parts("parts.m", sound_programs[0], 1, 1));
  // With 1000 as the third argument, this short program is read whole.
  EXPECT_FALSE(pr.translate_in_parts("parts.m", sound_programs[0], 1000, 3));
}

// A file large enough to be read in parts, through the service: the same text as read whole,
// and a late error is the whole reading's, with nothing written.
TEST_F(MFileParts, LargeFilesThroughTheService) {
  std::string program;
  // 3000 functions, each with a comment, a matrix product and an if, give over 300000 characters.
  for (int i = 0; i < 3000; ++i)
    program += "% f" + std::to_string(i) + "\nfunction y = f" + std::to_string(i) +
               "(x)\n  y = x .^ 2 + [1, 2; 3, 4] * x';\n  if y > 1\n    disp('big');\n  end\nend\n\n";
  ASSERT_GT(program.size(), 300000u);
  char name[] = "/tmp/mparts_XXXXXX.m";
  const int fd = mkstemps(name, 2);
  ASSERT_GE(fd, 0);
  close(fd);
  Configuration::set_target_language("nsp");
  const Mtlb_make_host_print::printer pr(Mtlb_nsp_host::dictionary());
  // Writes text to the file, truncating it, and runs the service. On a throw it returns "failed: "
  // plus the message, adding " after output" if anything was written, so partial output would not
  // match whole's text.
  auto translated = [&](const std::string& text) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << text;
    std::string out;
    auto f = Format::formatter_of_buffer(out);
    try {
      M_to_host::translate_file(*f, name);
    } catch (const std::exception& e) {
      Format::pp_print_flush(*f);
      return "failed: " + std::string(e.what()) + (out.empty() ? "" : " after output");
    }
    Format::pp_print_flush(*f);
    return out;
  };
  // With 131072 (128 × 1024) and 2 as the last arguments, translate_in_parts returns a value, so
  // this file is read in parts.
  ASSERT_TRUE(pr.translate_in_parts(name, program, 128 * 1024, 2));
  // The service's output must equal the whole reading of the same file name.
  EXPECT_EQ(translated(program), whole(pr, program, name));
  // Appends a function with a syntax error at the end, in the last part.
  const std::string broken = program + "function g\n  y = (1;\nend\n";
  const std::string failed = translated(broken);
  // The failure text must equal whole's failure exactly, with no " after output".
  EXPECT_EQ(failed, whole(pr, broken, name));
  // rfind from position 0 checks the "failed: " prefix.
  EXPECT_EQ(failed.rfind("failed: ", 0), 0u);
  std::remove(name);
}

}  // namespace
}  // namespace quillon::test::translator_test
