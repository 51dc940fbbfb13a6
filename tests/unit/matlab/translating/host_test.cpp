// The host dictionaries: identifier maps, closers, literal characters and quoted texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configuration/say.hpp"
#include "matlab/translating/mtlb_calvex_host.hpp"
#include "matlab/translating/mtlb_matlab_host.hpp"
#include "matlab/translating/mtlb_modelica_host.hpp"
#include "matlab/translating/mtlb_nsp_host.hpp"
#include "matlab/translating/mtlb_octave_host.hpp"
#include "matlab/translating/mtlb_qzm_host.hpp"
#include "matlab/translating/mtlb_scicoslab_host.hpp"

namespace quillon::test::host_test {
namespace {

using Mtlb_host::host_dictionary;

// Pairs the name used to choose a host in the cases and failure messages with the function that
// returns that host's dictionary.
struct named_host {
  const char* name;
  const host_dictionary& (*dictionary)();
};

// host() searches this table by exact name, and the loops over every host follow this order.
const named_host hosts[] = {
    {"ScicosLab", Mtlb_scicoslab_host::dictionary}, {"Nsp", Mtlb_nsp_host::dictionary},
    {"Modelica", Mtlb_modelica_host::dictionary},   {"Octave", Mtlb_octave_host::dictionary},
    {"MATLAB", Mtlb_matlab_host::dictionary},       {"Qzm", Mtlb_qzm_host::dictionary},
    {"CalVex", Mtlb_calvex_host::dictionary},
};

// An unknown name throws std::logic_error, so a misspelt host in a case fails that test instead of
// checking the wrong dictionary.
const host_dictionary& host(const std::string& name) {
  for (const auto& h : hosts)
    if (name == h.name) return h.dictionary();
  throw std::logic_error("no host " + name);
}

// Wraps the text in quoted_text and quotes it the way the named host writes a string literal.
std::string quote(const std::string& name, const std::string& text) {
  return Mtlb_host::quote(host(name), Mtlb_host::quoted_text{text});
}

// The mapping depends on case and on the host. ScicosLab maps "NaN" to "%nan" but leaves "nan"
// alone, and Nsp maps "inf" to "%inf" but leaves "Inf" alone. The same input can map differently
// on different hosts, as "end" does.
TEST(HostDictionary, IdentifiersAreMappedExactlyPerHost) {
  struct {
    const char* host;
    const char* in;
    const char* out;
  } cases[] = {
      {"ScicosLab", "print", "disp"},   {"ScicosLab", "disp", "disp"},     {"Nsp", "disp", "print"},
      {"Modelica", "disp", "print"},    {"CalVex", "disp", "print"},       {"ScicosLab", "NaN", "%nan"},
      {"ScicosLab", "nan", "nan"},      {"Nsp", "Inf", "Inf"},             {"Nsp", "inf", "%inf"},
      {"ScicosLab", "end", "$"},        {"Modelica", "end", "$"},          {"CalVex", "end", "_last_index"},
      {"MATLAB", "end", "end"},         {"Octave", "end", "end"},          {"Octave", "do", "_do"},
      {"MATLAB", "do", "do"},           {"CalVex", "clear", "//clear"},    {"CalVex", "interp1", "LinInterp"},
      {"Nsp", "load", "loadmatfile"},   {"CalVex", "load", "ImportMatFile"}, {"ScicosLab", "fliplr", "mtlb_fliplr"},
      {"Nsp", "fliplr", "fliplr"},      {"Nsp", "~", "_v"},                {"Qzm", "pi", "pi"},
      {"ScicosLab", "pi", "%pi"},
  };
  // The host and the input are streamed on failure, since many cases share the same input.
  for (const auto& c : cases) EXPECT_EQ(host(c.host).dict_fun(c.in), c.out) << c.host << " " << c.in;
}

// Nsp turns endwhile into end but keeps endswitch, while MATLAB also turns endswitch into end. A
// comment sign comes back as the host's own sign with a leading space. imag rewrites an imaginary
// literal, for example "3i" into "3*%i" for ScicosLab.
TEST(HostDictionary, ClosersAndComments) {
  EXPECT_EQ(host("Nsp").close_block_dict_fun("endwhile"), "end");
  EXPECT_EQ(host("Nsp").close_block_dict_fun("endswitch"), "endswitch");
  EXPECT_EQ(host("MATLAB").close_block_dict_fun("endswitch"), "end");
  EXPECT_EQ(host("Octave").close_block_dict_fun("endif"), "endif");
  EXPECT_EQ(host("CalVex").close_fun_dict_fun("endfunction"), "end");
  EXPECT_EQ(host("ScicosLab").close_fun_dict_fun("endfunction"), "endfunction");
  EXPECT_EQ(host("Octave").comment_char_dict_fun('#'), " #");
  EXPECT_EQ(host("MATLAB").comment_char_dict_fun('#'), " %");
  EXPECT_EQ(host("CalVex").comment_char_dict_fun('%'), " //");
  EXPECT_EQ(host("ScicosLab").imag("3i"), "3*%i");
  EXPECT_EQ(host("CalVex").imag("2j"), "2i");
  EXPECT_EQ(host("Octave").imag("2j"), "2j");
}

// sq_char_dict_fun gives the text a character takes inside one host's single-quoted string. An
// empty result drops the character, as Modelica does with '\r', and CalVex escapes characters with
// a backslash.
TEST(HostDictionary, SingleQuotedCharacters) {
  struct {
    const char* host;
    char in;
    const char* out;
  } cases[] = {
      {"ScicosLab", '\'', "''"}, {"ScicosLab", '"', "\"\""}, {"ScicosLab", '\\', "\\"}, {"Nsp", '\\', "\\\\"},
      {"Nsp", '"', "\"\""},      {"MATLAB", '"', "\""},      {"CalVex", '\'', "\\'"},  {"CalVex", '%', "\\%"},
      {"CalVex", '"', "\\\""},   {"Modelica", '\r', ""},     {"CalVex", 'a', "a"},
      // Octave reads a single-quoted string with only the quote doubled.
      {"Octave", '\'', "''"},    {"Octave", '"', "\""},      {"Octave", '\\', "\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(host(c.host).sq_char_dict_fun(c.in), c.out) << c.host << " " << c.in;
}

// Every host throws Say::Error on a line feed, and Octave gives its own message.
TEST(HostDictionary, LineFeedInSingleQuotedStringIsFatal) {
  for (const auto& h : hosts) {
    const std::string expected = std::string(h.name) == "Octave" ? "Invalid character string in Matlab AST."
                                                                 : "Invalid character \\n in Matlab string.";
    // ADD_FAILURE does not stop the test, so the loop still checks the remaining hosts after one
    // fails to throw.
    try {
      h.dictionary().sq_char_dict_fun('\n');
      ADD_FAILURE() << h.name;
    } catch (const Say::Error& e) {
      EXPECT_EQ(std::string(e.what()), expected) << h.name;
    }
  }
}

// A line feed splits the text into a bracketed row of strings. ScicosLab, Nsp and Modelica
// separate the pieces with ';', while Octave, MATLAB and Qzm join them with char(10). CalVex keeps
// one double-quoted string holding \n. A lone line feed gives two empty pieces, and Nsp splits
// "\r\n" like "\n".
TEST(HostDictionary, QuotedTexts) {
  EXPECT_EQ(quote("ScicosLab", "a'b"), "'a''b'");
  EXPECT_EQ(quote("CalVex", "a'b"), "\"a\\'b\"");
  EXPECT_EQ(quote("ScicosLab", "x\ny"), "['x';'y']");
  EXPECT_EQ(quote("Nsp", "x\ny"), "['x';'y']");
  EXPECT_EQ(quote("Modelica", "x\ny"), "['x';'y']");
  EXPECT_EQ(quote("Octave", "x\ny"), "['x',char(10),'y']");
  EXPECT_EQ(quote("MATLAB", "x\ny"), "['x',char(10),'y']");
  EXPECT_EQ(quote("Qzm", "x\ny"), "['x',char(10),'y']");
  EXPECT_EQ(quote("CalVex", "x\ny"), "\"x\\ny\"");
  EXPECT_EQ(quote("ScicosLab", "\n"), "['';'']");
  EXPECT_EQ(quote("Octave", "\n"), "['',char(10),'']");
  EXPECT_EQ(quote("Nsp", "a\r\nb"), "['a';'b']");
  // The empty text gives the host's empty literal: "" for CalVex and '' for every other host.
  for (const auto& h : hosts)
    EXPECT_EQ(Mtlb_host::quote(h.dictionary(), {""}), std::string(h.name) == "CalVex" ? "\"\"" : "''") << h.name;
}

// Qzm is checked against MATLAB member by member: the same identifier and quoting functions, the
// same switch end keyword and line-end tags, and only the negation operator differs.
TEST(HostDictionary, QzmIsMatlabButForNegation) {
  const host_dictionary& q = host("Qzm");
  const host_dictionary& m = host("MATLAB");
  EXPECT_EQ(m.not_operator, "~");
  EXPECT_EQ(q.not_operator, "!");
  EXPECT_EQ(q.dict_fun, m.dict_fun);
  EXPECT_EQ(q.sq_char_dict_fun, m.sq_char_dict_fun);
  EXPECT_EQ(q.switch_end_keyword, m.switch_end_keyword);
  EXPECT_EQ(q.tag_newlines, m.tag_newlines);
}

}  // namespace
}  // namespace quillon::test::host_test
