// The box pretty-printer: layouts compared byte for byte with the reference printer's
// goldens (format_oracle/), then conversions, format checks and formatters.
#include "basics/format.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "basics/errors.hpp"

namespace quillon::test::format_test {
namespace {
using Format::formatter;

// The helpers a to d build runs of one letter, so each case controls its widths exactly: a(38) is
// 38 columns of 'a'.
std::string a(int n) { return std::string(static_cast<std::size_t>(n), 'a'); }
std::string b(int n) { return std::string(static_cast<std::size_t>(n), 'b'); }
std::string c(int n) { return std::string(static_cast<std::size_t>(n), 'c'); }
std::string d(int n) { return std::string(static_cast<std::size_t>(n), 'd'); }

// Runs f against a fresh formatter that writes into a local string, then flushes it. Without the
// flush, tokens still queued behind an open box would be missing from the returned string.
std::string with_buffer(const std::function<void(formatter&)>& f) {
  std::string out;
  auto ppf = Format::formatter_of_buffer(out);
  f(*ppf);
  Format::pp_print_flush(*ppf);
  return out;
}

using ints_t = std::vector<std::int64_t>;
// Gives n multiples of 1234 (0, 1234, 2468, ...), so the numbers have different digit counts.
// ints(3) is {0, 1234, 2468}.
ints_t ints(int n) {
  ints_t v;
  for (int i = 0; i < n; ++i) v.push_back(i * 1234);
  return v;
}
void pp_ints(formatter& ppf, const ints_t& l) {
  // Every element is followed by ";" and a break hint, including the last one, so a trailing break
  // always ends the run.
  for (auto i : l) Format::fprintf(ppf, "%d;@ ", i);
}
// Prints s twice in its own hov box. It has the shape "%a" expects: a printer plus one string
// argument.
void pp_word(formatter& ppf, const std::string& s) { Format::fprintf(ppf, "@[<hov 2>%s@ %s@]", s, s); }
// Takes no argument besides the formatter, which is the shape "%t" expects.
void pp_greet(formatter& ppf) { Format::fprintf(ppf, "@[<v 2>hello@ world@]"); }

// A list the way the structural printers write one: "[ 1; 2; ]".
void pp_list(formatter& ppf, const ints_t& l) {
  // An empty list prints "[]" with no box or breaks at all.
  if (l.empty()) {
    Format::fprintf(ppf, "[]");
    return;
  }
  // The first element has no leading break and each later one is preceded by one, so a list that
  // fits reads "1; 2; 3;".
  auto elems = [&l](formatter& f) {
    Format::fprintf(f, "%d;", l[0]);
    for (std::size_t k = 1; k < l.size(); ++k) Format::fprintf(f, "@ %d;", l[k]);
  };
  // Emits a break of n spaces with offset -2. When the hv box splits, the closing bracket lines up
  // with the opening one rather than with the elements at indent 2.
  auto break_back = [](formatter& f, const int& n) { Format::pp_print_break(f, n, -2); };
  // The hv box breaks all of its breaks or none. For {1, 2, 3} everything fits and the result is
  // "[ 1; 2; 3; ]", where the last space comes from break_back with n = 1.
  Format::fprintf(ppf, "@[<hv %d>[@ @[%t@]%a]@]", 2, elems, break_back, 1);
}

// Markers that make line ends inside tag "m" write a continuation text, as the tag layer does.
void continuation_tags(formatter& ppf) {
  // The stack is shared by the open and close markers, so nested "m" tags restore the out
  // functions in reverse order of opening.
  auto saved = std::make_shared<std::vector<Format::formatter_out_functions>>();
  // These functions are taken once, when continuation_tags runs. Each "m" tag's newline is built
  // from them, not from whatever set is current when the tag opens.
  Format::formatter_out_functions funs = Format::pp_get_formatter_out_functions(ppf);
  Format::formatter_tag_functions tags = Format::pp_get_formatter_tag_functions(ppf);
  // For "m", the current out functions are pushed and a copy is installed whose newline writes "
  // ..." before the line end through out_string. The empty return adds no marker text. Any other
  // tag gets a plain "<t>".
  tags.mark_open_tag = [&ppf, saved, funs](const std::string& t) -> std::string {
    if (t != "m") return "<" + t + ">";
    saved->push_back(Format::pp_get_formatter_out_functions(ppf));
    Format::formatter_out_functions m = funs;
    m.out_newline = [out = funs.out_string] { out(" ...\n"); };
    Format::pp_set_formatter_out_functions(ppf, m);
    return "";
  };
  // Restores the most recently pushed set. A close with an empty stack leaves the out functions as
  // they are.
  tags.mark_close_tag = [&ppf, saved](const std::string& t) -> std::string {
    if (t != "m") return "</" + t + ">";
    if (!saved->empty()) {
      Format::pp_set_formatter_out_functions(ppf, saved->back());
      saved->pop_back();
    }
    return "";
  };
  Format::pp_set_formatter_tag_functions(ppf, tags);
  // The tag functions are only called while mark tags are on, so without this line the
  // continuation newline would never be installed.
  Format::pp_set_mark_tags(ppf, true);
}

// Every byte value from 0 to 255 in order, used to check escaping under %S.
std::string all_bytes() {
  std::string s;
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  return s;
}

const double nan_value = std::numeric_limits<double>::quiet_NaN();
const double inf_value = std::numeric_limits<double>::infinity();

// One test case: print produces the text, golden names the entry it is compared with, and label
// supplies a separate test name when two cases share one golden.
struct oracle_case {
  const char* golden;  // name of the case in goldens.txt
  std::function<std::string()> print;
  const char* label = nullptr;  // when one golden is reached twice
};

// Mirrors oracle.ml, case by case.
const std::vector<oracle_case>& oracle_cases() {
  // Built once on first call and shared by the parameterized suite and by EveryGoldenIsMirrored.
  // The _under and _over pairs differ by one column around the 78-column line: h_under is 38+1+39
  // = 78 columns, h_over is 79.
  static const std::vector<oracle_case> cases = {
      {"h_under", [] { return Format::asprintf("@[<h>%s@ %s@]", a(38), b(39)); }},
      {"h_over", [] { return Format::asprintf("@[<h>%s@ %s@]", a(38), b(40)); }},
      {"v_short", [] { return Format::asprintf("@[<v 3>%s@ %s@ %s@]", a(3), b(3), c(3)); }},
      {"hv_under", [] { return Format::asprintf("@[<hv 2>%s@ %s@ %s@]", a(25), b(25), c(26)); }},
      {"hv_over", [] { return Format::asprintf("@[<hv 2>%s@ %s@ %s@]", a(25), b(25), c(27)); }},
      {"hov_under", [] { return Format::asprintf("@[<hov 2>%s@ %s@ %s@]", a(25), b(25), c(26)); }},
      {"hov_over", [] { return Format::asprintf("@[<hov 2>%s@ %s@ %s@]", a(25), b(25), c(27)); }},
      {"b_under", [] { return Format::asprintf("@[<2>%s@ %s@ %s@]", a(25), b(25), c(26)); }},
      {"b_over", [] { return Format::asprintf("@[<2>%s@ %s@ %s@]", a(25), b(25), c(27)); }},
      {"prefixed_hv_under", [] { return Format::asprintf("%s@[<hv 1>%s@ %s@]", d(10), a(33), b(33)); }},
      {"prefixed_hv_over", [] { return Format::asprintf("%s@[<hv 1>%s@ %s@]", d(10), a(33), b(34)); }},
      {"nested_fits_inner",
       [] { return Format::asprintf("@[<hv 2>%s@ @[<hv 2>%s@ %s@]@ %s@]", a(30), b(10), c(10), d(30)); }},
      {"nested_breaks_both",
       [] { return Format::asprintf("@[<hv 2>%s@ @[<hv 2>%s@ %s@]@ %s@]", a(30), b(30), c(30), d(30)); }},
      {"nested_hov_in_v", [] { return Format::asprintf("@[<v 2>%s:@ @[<hov 4>%a@]@ end@]", "head", pp_ints, ints(25)); }},
      {"nested_deep_indent", [] { return Format::asprintf("@[<v 30>a@ @[<v 30>b@ @[<v 30>c@ d@]@]@]"); }},
      {"break_back_1", [] { return Format::asprintf("@[<hv 2>{@ %s;@ %s;@;<1 -2>}@]", a(30), b(40)); }},
      {"break_back_0", [] { return Format::asprintf("@[<hv 2>F (@,%s,@ %s@;<0 -2>)@]", a(40), b(40)); }},
      {"break_back_0",
       [] {
         // break_back_0 built from single calls instead of a format string. It must print the same
         // golden as the format-string case above, with pp_print_cut, pp_print_space and
         // pp_print_break(f, 0, -2) in the places of "@,", "@ " and "@;<0 -2>".
         return with_buffer([](formatter& f) {
           Format::pp_open_box_gen(f, 2, Format::box_kind::hv);
           Format::pp_print_string(f, "F (");
           Format::pp_print_cut(f);
           // The comma is joined to the word in one string, so no break can separate them.
           Format::pp_print_string(f, a(40) + ",");
           Format::pp_print_space(f);
           Format::pp_print_string(f, b(40));
           Format::pp_print_break(f, 0, -2);
           Format::pp_print_string(f, ")");
           Format::pp_close_box(f);
         });
       },
       "break_back_0_low_level"},
      {"break_back_fits", [] { return Format::asprintf("@[<hv 2>F (@,%s,@ %s@;<0 -2>)@]", "x", "y"); }},
      {"break_negative_indent", [] { return Format::asprintf("@[<v 0>ab@;<1 -5>cd@ ef@]"); }},
      {"break_width_only", [] { return Format::asprintf("@[<h>a@;<3>b@;c@]"); }},
      {"break_malformed", [] { return Format::asprintf("@[<h>a@;<x>b@]"); }},
      {"open_past_68", [] { return Format::asprintf("%s@[<hov 2>%s@ %s@]", a(70), b(5), c(5)); }},
      {"open_at_68", [] { return Format::asprintf("%s@[<hov 2>%s@ %s@]", a(68), b(5), c(5)); }},
      {"open_past_68_in_h", [] { return Format::asprintf("@[<h>%s@[<hov 2>%s@ %s@]@]", a(70), b(5), c(5)); }},
      {"open_past_68_narrow_box",
       [] { return Format::asprintf("%s@[<hov 10>%s@[<hov 0>x@ y@]%s@]", a(60), b(9), c(20)); }},
      {"open_past_68_nested",
       [] { return Format::asprintf("@[<hov 2>%s@ %s@[<hv 2>%s@ %s@]@]", a(40), b(30), c(5), d(5)); }},
      {"flush_newline_closes", [] { return Format::asprintf("@[<v 2>head@ @[<hov 2>item@ item@.tail@ end@]"); }},
      {"flush_mid_line", [] { return Format::asprintf("%s%!@[<hov 2>%s@ %s@]", a(30), b(40), c(20)); }},
      {"flush_at_mid_line", [] { return Format::asprintf("%s@?@[<hov 2>%s@ %s@]", a(30), b(40), c(20)); }},
      {"extra_close", [] { return Format::asprintf("a@]@]b@ c"); }},
      {"forced_newline", [] { return Format::asprintf("@[<hov 3>abc@\ndef@ ghi@]@\nxyz"); }},
      {"text_line_end", [] { return Format::asprintf("@[<hov 2>%s@ %s@ %s@]", a(30), "abc\ndef", b(40)); }},
      {"text_too_long_hov", [] { return Format::asprintf("@[<hov 2>%s@ %s@ %s@]", "x", a(100), "y"); }},
      {"text_too_long_hv", [] { return Format::asprintf("@[<hv 2>%s@ %s@ %s@]", "x", a(100), "y"); }},
      {"literal_space_is_text", [] { return Format::asprintf("@[<hov 2>%s %s %s@]", a(30), b(30), c(30)); }},
      {"magic_size", [] { return Format::asprintf("@[<hov 2>%s@ @<2>%s@ %s@]", a(30), b(40), c(6)); }},
      {"b_moves_left", [] { return Format::asprintf("@[<2>%s@[<4>%s@ %s@]@ %s@]", a(10), b(30), c(40), d(5)); }},
      {"b_after_newline", [] { return Format::asprintf("@[%s@\n@ %s@]", a(10), b(10)); }},
      {"b_after_newline_offset", [] { return Format::asprintf("@[<2>%s@\n@;<1 -2>%s@]", a(10), b(70)); }},
      {"b_two_breaks", [] { return Format::asprintf("@[%s@ @ %s@]", a(50), b(40)); }},
      {"b_list", [] { return Format::asprintf("@[%a@]", pp_ints, ints(30)); }},
      {"hov_fill", [] { return Format::asprintf("@[<hov 2>[%a]@]", pp_ints, ints(40)); }},
      {"hov_fill_cuts",
       [] {
         // Each number is followed by a comma and a zero-width cut, so the hov box can break
         // between numbers without writing a space.
         auto cuts = [](formatter& f, const ints_t& l) {
           for (auto i : l) Format::fprintf(f, "%d,@,", i);
         };
         return Format::asprintf("@[<hov 0>%a@]", cuts, ints(40));
       }},
      {"record_short",
       [] {
         return Format::asprintf("@[<hv 2>{@ @[<hv 0>M.@,@[<hv 2>a =@ %d;@]@ @[<hv 2>b =@ %d;@]@]@;<1 -2>}@]", 1, 2);
       }},
      {"record_long",
       [] {
         // %S writes the string quoted and escaped, and %a prints the nested list with pp_list
         // inside the record layout.
         return Format::asprintf("@[<hv 2>{@ @[<hv 0>M.@,@[<hv 2>a =@ %S;@]@ @[<hv 2>b =@ %a;@]@]@;<1 -2>}@]", a(40),
                                 pp_list, ints_t{1, 2, 3});
       }},
      {"list_short", [] { return Format::asprintf("%a", pp_list, ints_t{1, 2, 3}); }},
      {"list_long", [] { return Format::asprintf("%a", pp_list, ints(30)); }},
      {"constructor_args",
       [] {
         // Two nested constructor boxes, each closing its parenthesis with a -2 offset break so it
         // lines up with its constructor name.
         return Format::asprintf("@[<hv 2>N.D (@,@[<hv 2>M.C (@,@[<hv 0>%s,@ %s@]@;<0 -2>)@]@;<0 -2>)@]", a(30), b(40));
       }},
      {"tags_off", [] { return Format::asprintf("@[<hov 2>@{<m>a@ b@}@]"); }},
      {"tags_default_markers",
       [] {
         // Mark tags are switched on before any output while the formatter's default markers are
         // kept.
         return with_buffer([](formatter& f) {
           Format::pp_set_mark_tags(f, true);
           Format::fprintf(f, "@[<hov 2>@{<m>a@ @{<n>b@}@}@{c@}@]");
         });
       }},
      {"tags_markers_at_breaks",
       [] {
         return with_buffer([](formatter& f) {
           Format::pp_set_mark_tags(f, true);
           Format::fprintf(f, "@[<hov 2>%s@ @{<t>%s@ %s@}@ %s@]", a(30), b(30), c(30), d(10));
         });
       }},
      {"tags_tag_name_conversion",
       [] {
         return with_buffer([](formatter& f) {
           Format::pp_set_mark_tags(f, true);
           Format::fprintf(f, "@{<%s>x@}", "k");
         });
       }},
      {"tags_swap_newline",
       [] {
         return with_buffer([](formatter& f) {
           // The continuation markers are installed before printing, so only the line ends inside
           // tag "m" get the " ..." text.
           continuation_tags(f);
           Format::fprintf(f, "@[<v 0>@[<hov 4>@{<m>%s =@ %s +@ %s@}@]@ @[<hov 4>%s =@ %s +@ %s@]@]", "x", a(40),
                           b(40), "y", c(40), d(40));
         });
       }},
      {"tags_swap_newline_nested",
       [] {
         return with_buffer([](formatter& f) {
           continuation_tags(f);
           // Tag "n" is not "m", so it gets plain markers and leaves the continuation newline of
           // the enclosing "m" in place.
           Format::fprintf(f, "@[<v 2>@{<m>head@ @{<n>one@ two@}@ three@}@ four@]");
         });
       }},
      {"S_all_bytes", [] { return Format::asprintf("%S", all_bytes()); }},
      {"C_classes",
       [] {
         // One character from each escaping class. The bytes 128 and 255 come out differently from
         // the golden and are rewritten by expected_for.
         return Format::asprintf("%C%C%C%C%C%C%C%C%C%C%C%C%C%C", '\'', '"', '\\', '\n', '\t', '\r', '\b', '\000',
                                 '\037', '\177', static_cast<char>(128), static_cast<char>(255), 'a', ' ');
       }},
      {"S_width", [] { return Format::asprintf("[%12S|%-12S]", "a\"b", "c'd"); }},
      {"floats",
       [] {
         return Format::asprintf("%f %e %g|%g %g %g %g %g|%f %g", 0.1, 0.1, 0.1, 1e-07, 90., 0.5, 123456789., 1e20, -0.0,
                                 -0.0);
       }},
      {"floats_precision",
       [] {
         // Mixes width, precision, left alignment, zero padding and the plus sign across %f and
         // %e.
         return Format::asprintf("%5.5f|%.12g|%15.15e|%2.2f|%5.5e|%10.3f|%-10.2e|%010.3f|%+.2f", 3.14159265, 1. / 3.,
                                 2.5, 0.125, 1234.5, -2.5, 1e10, 3.5, 2.);
       }},
      {"floats_nan_inf",
       [] {
         // NaN and infinities under each float conversion, with widths and left alignment.
         return Format::asprintf("%f|%e|%g|%5.1f|%-6g|%f|%e|%g", nan_value, nan_value, nan_value, inf_value, inf_value,
                                 -inf_value, -inf_value, -inf_value);
       }},
      {"float_negative_nan", [] { return Format::asprintf("%f|%g", -nan_value, -nan_value); }},
      {"ints",
       [] {
         return Format::asprintf("%d|%i|%5d|%-5d|%05d|%+d|% d|%d|%.3d", 42, -42, 42, 42, -42, 3, 3,
                                 std::int64_t{-4611686018427387904}, 7);
       }},
      {"ints_unsigned", [] { return Format::asprintf("%u|%x|%X|%o|%#x|%#o|%8x|%-8X|", 42, 255, 255, 8, 255, 8, 48879, 48879); }},
      {"ints_sized",
       [] { return Format::asprintf("%02lX|%02lX|%ld|%Li|%ni|%lu|%Lx", 10, 255, -5, std::int64_t{123456789012}, -7, 5, 255); }},
      {"chars_bools_strings",
       [] {
         // "%," prints nothing (see SprintfLeavesDirectivesAsText), so the last field reads
         // "compil" followed directly by "ing".
         return Format::asprintf("%c|%B|%b|%s|%5s|%-5s|%s%,ing", 'x', true, false, std::string_view("abc"),
                                 std::string("ab"), "ab", "compil");
       }},
      {"escapes", [] { return Format::asprintf("100%% @@ @%%d a@xb %s@", "s"); }},
      {"printer_a", [] { return Format::asprintf("@[<hov 2>words:@ %a@ %a@]", pp_word, a(30), pp_word, b(20)); }},
      {"printer_t", [] { return Format::asprintf("<%t>@[<hv 2>%t@ %t@]", pp_greet, pp_greet, pp_greet); }},
      {"box_descriptions",
       [] {
         // Box descriptions with no indent, with a bare number, and with extra blanks inside the
         // angle brackets.
         return Format::asprintf("@[<hov>%s@ %s@]|@[<3>%s@ %s@]|@[< hv  3 >%s@ %s@]", a(30), b(30), c(30), d(30), a(30),
                                 b(30));
       }},
      {"box_indent_conversion", [] { return Format::asprintf("@[<hv %d>%s@ %s@]", 5, a(40), b(40)); }},
      {"stream",
       [] {
         // A single box is spread over several fprintf calls. It stays open between calls, so the
         // layout is decided over the whole stream.
         return with_buffer([](formatter& f) {
           Format::fprintf(f, "@[<hov 2>%s", a(30));
           Format::fprintf(f, "@ %s", b(30));
           Format::fprintf(f, "@ %s@]", c(30));
           Format::fprintf(f, "@.%s@.", "next");
         });
       }},
      {"std_message_shapes",
       [] {
         return Format::asprintf(
             "@[<v 5>%s: fatal error %s@]@.@[<hov 2>%s warning:@ %s@]@.@[<v>Internal error: spurious exception during "
             "evaluation:@ %s@ Please report@]@.",
             "quillon", a(80), "quillon", b(90), "Not_found");
       }},
  };
  return cases;
}

// goldens.txt: "== name\n", the length in bytes, "\n", the bytes, "\n".
std::map<std::string, std::string> read_goldens() {
  // Opened in binary mode so no line-end translation happens and the byte counts match what is
  // read.
  std::ifstream in(QUILLON_TEST_DIR "/format_oracle/goldens.txt", std::ios::binary);
  std::map<std::string, std::string> goldens;
  std::string line;
  while (std::getline(in, line)) {
    // Reading stops at the first line that does not start with "== ", which includes end of file.
    if (line.rfind("== ", 0) != 0) break;
    std::string name = line.substr(3), length;
    std::getline(in, length);
    // A buffer of exactly the recorded length, so newlines inside a golden are read as data. A
    // golden "ab\ncd" is stored as "== x", "5", then the five bytes and a newline.
    std::string bytes(std::stoul(length), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Consumes the newline after the bytes, so the next getline lands on the next "== " header.
    in.get();
    // If a name appears twice, the later entry replaces the earlier one.
    goldens[name] = bytes;
  }
  return goldens;
}

const std::map<std::string, std::string>& goldens() {
  // The file is read once per process, on first use.
  static const auto g = read_goldens();
  return g;
}

// Where our rulings depart from the reference printer.
std::string expected_for(const std::string& name, const std::string& golden) {
  if (name == "S_all_bytes" || name == "C_classes") {
    // Bytes 128-255 are written as they are under %S and %C; the reference escapes them as \ddd.
    std::string out;
    for (std::size_t i = 0; i < golden.size(); ++i) {
      // An escaped backslash pair is copied whole and both characters are skipped, so its second
      // backslash is never taken as the start of a \ddd escape.
      if (golden[i] == '\\' && i + 1 < golden.size() && golden[i + 1] == '\\') {
        out += "\\\\";
        ++i;
      } else if (golden[i] == '\\' && i + 3 < golden.size() && std::isdigit(static_cast<unsigned char>(golden[i + 1])) &&
                 std::stoi(golden.substr(i + 1, 3)) >= 128) {
        // A \ddd escape of 128 or more becomes that byte: "\200" turns into byte 128, and i += 3
        // skips the digits. Lower escapes such as "\000" are kept as text.
        out += static_cast<char>(std::stoi(golden.substr(i + 1, 3)));
        i += 3;
      } else {
        out += golden[i];
      }
    }
    return out;
  }
  // A NaN prints `nan` whatever its sign; the reference writes the C library's "-nan".
  if (name == "float_negative_nan") return "nan|nan";
  return golden;
}

// Found by gtest through argument-dependent lookup, so failure messages show the case name instead
// of the raw bytes of the struct.
void PrintTo(const oracle_case& k, std::ostream* os) { *os << (k.label ? k.label : k.golden); }

class FormatOracle : public testing::TestWithParam<oracle_case> {};

// Each case looks up its own golden. A missing golden stops only that case.
TEST_P(FormatOracle, MatchesReference) {
  const oracle_case& k = GetParam();
  auto it = goldens().find(k.golden);
  ASSERT_NE(it, goldens().end()) << "no golden " << k.golden;
  // print runs inside the test body, so a printer that throws fails only its own case.
  EXPECT_EQ(k.print(), expected_for(k.golden, it->second));
}

// gtest needs a distinct name for each instance, which is why the second break_back_0 case carries
// a label.
INSTANTIATE_TEST_SUITE_P(Goldens, FormatOracle, testing::ValuesIn(oracle_cases()),
                         [](const testing::TestParamInfo<oracle_case>& i) {
                           return std::string(i.param.label ? i.param.label : i.param.golden);
                         });

// The reverse check: every golden in the file must have at least one case. An empty map, as from
// an unreadable file, fails here.
TEST(FormatOracle, EveryGoldenIsMirrored) {
  ASSERT_FALSE(goldens().empty());
  for (const auto& [name, text] : goldens()) {
    bool found = false;
    for (const auto& k : oracle_cases()) found = found || name == k.golden;
    EXPECT_TRUE(found) << name;
  }
}

// Guards expected_for: each rewrite must still have something in the goldens to rewrite.
TEST(FormatOracle, RulingDeparturesAreReal) {
  // The rulings above only rewrite what the reference really prints differently.
  EXPECT_NE(goldens().at("S_all_bytes").find("\\200"), std::string::npos);
  EXPECT_EQ(goldens().at("float_negative_nan"), "-nan|-nan");
}

// ---------------------------------------------------------------------------------------------

TEST(FormatConversions, InfinitiesIgnoreSignFlagsAndPadWithBlanks) {
  // All rows are printed when the array is built, before any comparison runs.
  struct row { std::string got, expected; };
  const row rows[] = {
      {Format::asprintf("%+f", inf_value), "inf"},
      {Format::asprintf("%08.2f", -inf_value), "    -inf"},
      {Format::asprintf("%-5e|", nan_value), "nan  |"},
      {Format::asprintf("%u", std::uint64_t{18446744073709551615u}), "18446744073709551615"},
      {Format::asprintf("%x", std::int64_t{-1}), "ffffffffffffffff"},
  };
  // Along with the infinities, the rows check the full unsigned range and that -1 prints as 64-bit
  // hex under %x.
  for (const auto& r : rows) EXPECT_EQ(r.got, r.expected);
}

TEST(FormatCheck, LiteralFormatsAreCheckedAtCompileTime) {
  // format_matches is usable in constant expressions, so each mismatch here is a build failure.
  // The checks cover argument count in both directions, the type for each conversion, unknown box
  // kinds and conversions, a trailing lone "%", and an unsupported flag.
  static_assert(Format::format_matches<int, const char*>("%d %s"));
  static_assert(Format::format_matches<std::int64_t, std::string, char, bool, double>("%02lX %S %C %B %.12g"));
  static_assert(Format::format_matches<int, std::string>("@[<hv %d>%s@]"));
  static_assert(!Format::format_matches<const char*>("%d"));
  static_assert(!Format::format_matches<int>("%d %d"));
  static_assert(!Format::format_matches<int, int>("%d"));
  // %d accepts unsigned char and %c accepts char, while %c rejects int and %d rejects bool on the
  // next lines.
  static_assert(Format::format_matches<unsigned char, char>("%d %c"));
  static_assert(!Format::format_matches<int>("%c"));
  static_assert(!Format::format_matches<bool>("%d"));
  static_assert(!Format::format_matches<int>("%s"));
  static_assert(!Format::format_matches<>("@[<wide 2>x@]"));
  static_assert(!Format::format_matches<>("%q"));
  static_assert(!Format::format_matches<>("50%"));
  static_assert(!Format::format_matches<double>("%#g"));
  // %a takes a printer followed by its argument, and the argument must have the type the printer
  // takes.
  static_assert(Format::format_matches<decltype(&pp_word), std::string>("%a"));
  static_assert(!Format::format_matches<decltype(&pp_word), int>("%a"));
  // pp_word also needs a string, so it is refused for %t. pp_greet takes only the formatter and is
  // accepted.
  static_assert(!Format::format_matches<decltype(&pp_word)>("%t"));
  static_assert(Format::format_matches<decltype(&pp_greet)>("%t"));
  // The same check guards the argument list of fprintf: a mismatched literal does not compile.
  static_assert(requires(formatter& f) { Format::fprintf(f, "%d", 1); });
  SUCCEED();
}

TEST(FormatCheck, RuntimeFormatsAreCheckedWhenUsed) {
  // runtime defers the check to printing. Mark tags are off by default, so the tag adds no text.
  EXPECT_EQ(Format::asprintf(Format::runtime("@{<m>%s = %d@}"), "x", 3), "x = 3");
  // sprintf leaves '@' as plain text, so "%s@%d" with "x" and 3 gives "x@3".
  EXPECT_EQ(Format::sprintf(Format::runtime("%s@%d"), "x", 3), "x@3");
  try {
    // One argument for two conversions raises Invalid_argument, and the message quotes the format.
    Format::asprintf(Format::runtime("%d-%s"), 3);
    FAIL() << "no error";
  } catch (const Invalid_argument& e) {
    EXPECT_EQ(e.message(), "Format: format \"%d-%s\" does not match its arguments: more conversions than arguments");
  }
  EXPECT_THROW(Format::asprintf(Format::runtime("%d"), "x"), Invalid_argument);
  EXPECT_THROW(Format::asprintf(Format::runtime("%d"), 1, 2), Invalid_argument);
  EXPECT_THROW(Format::sprintf(Format::runtime("%"), 1), Invalid_argument);
  // A box description built from a value is only known when printing.
  EXPECT_THROW(Format::asprintf("@[<%s>x@]", "wide"), Failure);
  // A null C string is refused at print time with Invalid_argument.
  EXPECT_THROW(Format::asprintf("%s", static_cast<const char*>(nullptr)), Invalid_argument);
}

// A literal format is read once at compile time, a run-time one as it prints (and so is a
// literal one of many items): every kind of item must print alike either way.
TEST(FormatCheck, LiteralAndRuntimeFormatsPrintAlike) {
// The argument list is expanded twice, so each of the two calls evaluates its own copy of the
// arguments.
#define QUILLON_BOTH_WAYS(fmt, ...) \
  {Format::asprintf(fmt, __VA_ARGS__), Format::asprintf(Format::runtime(fmt), __VA_ARGS__), fmt}
  struct both_ways {
    std::string literal, runtime;
    const char* fmt;
  };
  const both_ways cases[] = {
      QUILLON_BOTH_WAYS("@[<hv 2>%s@ %s@;<1 -2>%s@]", a(40), b(30), c(10)),
      QUILLON_BOTH_WAYS("@[<%s %d>%s@,%s@]", "hov", 3, a(50), b(40)),
      QUILLON_BOTH_WAYS("@[<2>%s@ @<3>%s@ %-6s|%5d|%+.2f@]", a(60), b(10), "x", 42, 2.5),
      QUILLON_BOTH_WAYS("@[<v 0>%S@\n%C %B@@%%%,x@?%s@]@.", "q\"", '\'', true, a(5)),
      QUILLON_BOTH_WAYS("@{<t%d>%s@}@ %a@ %t", 1, "x", pp_word, std::string("w"), pp_greet),
  };
#undef QUILLON_BOTH_WAYS
  // On a mismatch, the failing format string is shown.
  for (const auto& k : cases) EXPECT_EQ(k.literal, k.runtime) << k.fmt;
}

TEST(FormatPlain, SprintfLeavesDirectivesAsText) {
  // No layout applies in sprintf, so the newline in the text is kept exactly.
  EXPECT_EQ(Format::sprintf("%s, version %s\n", "quillon", "1.2.0"), "quillon, version 1.2.0\n");
  // "@[", "@ " and "@." stay as text, "%%" becomes "%", and "%!" and "%," print nothing.
  EXPECT_EQ(Format::sprintf("@[<v 2>%d@ %%@.%!%,x", 5), "@[<v 2>5@ %@.x");
  EXPECT_EQ(Format::sprintf("<%a>", pp_word, std::string("w")), "<w w>");
}

// ---------------------------------------------------------------------------------------------

TEST(Formatters, OutputFunctionsAreReadAtEachUse) {
  std::string out;
  auto ppf = Format::formatter_of_buffer(out);
  Format::fprintf(*ppf, "@[<v 2>a@ b");
  // The flush writes "a\n  b" through the buffer's default functions. After it, the next box is
  // counted from column 0, so d ends up indented by two columns.
  Format::pp_print_flush(*ppf);
  auto o = Format::pp_get_formatter_out_functions(*ppf);
  o.out_newline = [&out] { out += "|\n"; };
  o.out_spaces = [&out](std::int64_t n) { out.append(static_cast<std::size_t>(n), '.'); };
  Format::pp_set_formatter_out_functions(*ppf, o);
  Format::fprintf(*ppf, "@[<v 2>c@ d@]@.");
  // c follows b on the same line, the break writes "|\n" and then two dots through out_spaces, and
  // "@." writes the final "|\n".
  EXPECT_EQ(out, "a\n  bc|\n..d|\n");
}

TEST(Formatters, AnOutputFunctionMayReplaceTheOutputFunctions) {
  std::string out;
  auto ppf = Format::formatter_of_buffer(out);
  auto plain = Format::pp_get_formatter_out_functions(*ppf);
  auto once = plain;
  formatter* f = ppf.get();
  // The first newline puts back the plain functions and then writes its marker. The later newlines
  // in the same flush already use the plain functions.
  once.out_newline = [f, plain, &out] {
    Format::pp_set_formatter_out_functions(*f, plain);
    out += "<first>\n";
  };
  Format::pp_set_formatter_out_functions(*ppf, once);
  // "@?" flushes without adding a final newline, which is why out ends in "z".
  Format::fprintf(*ppf, "@[<v 0>x@ y@ z@]@?");
  EXPECT_EQ(out, "x<first>\ny\nz");
}

TEST(Formatters, MarkTagsSwitch) {
  std::string out;
  auto ppf = Format::formatter_of_buffer(out);
  // A new buffer formatter starts with mark tags off.
  EXPECT_FALSE(Format::pp_get_mark_tags(*ppf));
  Format::pp_set_mark_tags(*ppf, true);
  EXPECT_TRUE(Format::pp_get_mark_tags(*ppf));
  auto t = Format::pp_get_formatter_tag_functions(*ppf);
  t.mark_open_tag = [](const std::string& s) { return "{" + s; };
  t.mark_close_tag = [](const std::string& s) { return s + "}"; };
  Format::pp_set_formatter_tag_functions(*ppf, t);
  Format::pp_open_tag(*ppf, "q");
  // "xyz" is counted as one column. The markers take no width, and they wrap the text as "{q" and
  // "q}".
  Format::pp_print_as(*ppf, 1, "xyz");
  Format::pp_close_tag(*ppf);
  Format::pp_print_newline(*ppf);
  EXPECT_EQ(out, "{qxyzq}\n");
}

// Hundreds of zero-width tag tokens pile up behind the paragraph's pending box; they are
// printed, and the queue's storage reclaimed, while later tokens are still waiting. Every
// text and tag name must come out as it went in. Words of 20 columns and 1-column breaks put
// 3 words (62 columns) on a line of 78.
TEST(Formatters, ManyPendingTokensKeepTheirTextsAndTagNames) {
  std::string out;
  auto ppf = Format::formatter_of_buffer(out);
  Format::pp_set_mark_tags(*ppf, true);
  std::string expected;
  Format::fprintf(*ppf, "@[<hov 0>");
  // A break precedes every word but the first. Every third break becomes a newline because three
  // words take 62 columns and a fourth would need 83.
  for (int word = 0; word < 30; ++word) {
    if (word > 0) {
      Format::fprintf(*ppf, "@ ");
      expected += word % 3 == 0 ? "\n" : " ";
    }
    for (int j = 0; j < 20; ++j) {
      // Names cycle with j % 7 and (j + word) % 5, so the same names come back at many positions
      // in the pending queue.
      const std::string outer = "o" + std::to_string(j % 7), inner = "i" + std::to_string((j + word) % 5);
      const char letter = static_cast<char>('a' + (j + word) % 26);
      // Tags take no width, so each word still measures 20 columns of letters.
      Format::fprintf(*ppf, "@{<%s>@{<%s>%c@}@}", outer, inner, letter);
      expected += "<" + outer + "><" + inner + ">" + letter + "</" + inner + "></" + outer + ">";
    }
  }
  // Closes the paragraph and flushes without a newline, matching the expected text, which has no
  // trailing newline.
  Format::fprintf(*ppf, "@]@?");
  EXPECT_EQ(out, expected);
}

TEST(Formatters, FileFormatterWritesAndReportsFailures) {
  std::FILE* tmp = std::tmpfile();
  ASSERT_NE(tmp, nullptr);
  auto ppf = Format::formatter_of_FILE(tmp);
  Format::fprintf(*ppf, "@[<hov 2>%s@ %d@]@.", "n", 7);
  // "@." flushed the output and added a newline, so the file holds "n 7\n", which is 4 bytes.
  std::rewind(tmp);
  // The buffer is zeroed and fread reads at most 15 bytes, so EXPECT_STREQ always finds a
  // terminator.
  char buf[16] = {};
  EXPECT_EQ(std::fread(buf, 1, sizeof buf - 1, tmp), 4u);
  EXPECT_STREQ(buf, "n 7\n");
  std::fclose(tmp);

  // A stream opened only for reading cannot be written, so the flush triggered by "@." must raise
  // Sys_error.
  std::FILE* ro = std::fopen("/dev/null", "r");
  ASSERT_NE(ro, nullptr);
  auto bad = Format::formatter_of_FILE(ro);
  EXPECT_THROW(Format::fprintf(*bad, "text@."), Sys_error);
  std::fclose(ro);
}

TEST(Formatters, StandardFormatterWritesStdout) {
  // gtest's capture helper collects what reaches stdout until GetCapturedStdout is called.
  testing::internal::CaptureStdout();
  Format::fprintf(Format::std_formatter(), "@[<hv 2>%s@ %s@]@.", "to", "stdout");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "to stdout\n");
  // The standard and error formatters are distinct objects.
  EXPECT_NE(&Format::std_formatter(), &Format::err_formatter());
}

}  // namespace
}  // namespace quillon::test::format_test
