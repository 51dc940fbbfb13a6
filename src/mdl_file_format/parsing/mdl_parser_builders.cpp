// The checks and constructions that the .mdl grammar's actions call (Mdl_parser_builders).
#include "mdl_file_format/parsing/mdl_parser_builders.hpp"

#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/og_printer.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_files.hpp"
#include "configuration/configuration_names.hpp"
#include "mdl_file_format/parsing/mdl_ast_print.hpp"

namespace quillon::Mdl_parser_builders {
namespace {

namespace E = Mdl_parse_error;
namespace A = Mdl_ast;

// Converts the grammar span with location_of and throws. Being [[noreturn]] lets the non-void
// builders below end on a fail call with no return statement.
[[noreturn]] void fail(const where& loc, E::error kind) { throw E::Error(location_of(loc), std::move(kind)); }

// The value of the text in `table`, or nothing.
template <class T, std::size_t N>
std::optional<T> lookup(const std::array<std::pair<std::string_view, T>, N>& table, const std::string& text) {
  // A linear scan with exact, case-sensitive comparison; the first match wins. The tables hold
  // three to ten entries. A miss gives nothing, and the caller decides between failing and a
  // fallback.
  for (const auto& [word, value] : table)
    if (word == text) return value;
  return std::nullopt;
}

// The shared reason of both on/off checks, so their messages stay identical.
const std::string should_be_on_off = "should be \"on\" or \"off\"";

// Only the lowercase words pass, so "On" and "OFF" are refused.
bool is_on_off(const std::string& text) { return text == "on" || text == "off"; }

}  // namespace

// Both ends take the same file name. Each copies the span's line number, line-start offset and
// character offset for its end.
Location::t location_of(const where& w) {
  return Location::mk_loc({w.file_name, w.at.start_lnum, w.at.start_bol, w.at.start_cnum},
                          {w.file_name, w.at.end_lnum, w.at.end_bol, w.at.end_cnum});
}

// ---- Numbers --------------------------------------------------------------------------------------

Ast_types::natural natural(const std::string& text, const std::string& what, const where& loc) {
  // A conversion failure is reported as Wrong_integer. Its reason is "while parsing <what>"
  // directly followed by the Failure's message; no separator is added here.
  try {
    return Unatural::of_string(text);
  } catch (const Failure& f) {
    fail(loc, E::Wrong_integer{text, E::while_parsing(what) + f.message()});
  }
}

// Unlike natural, the Failure's own message is dropped and only the fixed reason is kept.
std::int64_t integer(const std::string& text, const where& loc) {
  try {
    return int_of_string(text);
  } catch (const Failure&) {
    fail(loc, E::Not_an_integer{text, E::while_parsing("an integer")});
  }
}

// Converts the texts in order, and the first bad one raises with that text, so no partial vector
// escapes. An empty input gives an empty vector.
std::vector<std::int64_t> location(const std::vector<std::string>& texts, const where& loc) {
  std::vector<std::int64_t> r;
  r.reserve(texts.size());
  for (const std::string& text : texts) {
    try {
      r.push_back(int_of_string(text));
    } catch (const Failure&) {
      fail(loc, E::Not_an_integer{text, E::while_parsing("a location")});
    }
  }
  return r;
}

// The natural check only validates: its result is discarded, and the value keeps the text exactly
// as written.
A::simple_value dimension_int(const std::string& text, const where& loc) {
  natural(text, "a natural", loc);
  return A::Int{text};
}

// The same check as dimension_int, but the text becomes a String value rather than an Int.
A::simple_value dimension_string(const std::string& text, const where& loc) {
  natural(text, "a string natural", loc);
  return A::String{text};
}

// Three refusals share the Wrong_integer kind. For example, "x" and "-3" both get "while parsing
// an object identifier", while "0" gets "an object identifier is strictly positive". A valid
// number is paired with the fixed configuration file name.
A::object_id object_id(const std::string& text, const where& loc) {
  std::int64_t n = 0;
  try {
    n = int_of_string(text);
  } catch (const Failure&) {
    fail(loc, E::Wrong_integer{text, E::while_parsing("an object identifier")});
  }
  if (n < 0) fail(loc, E::Wrong_integer{text, E::while_parsing("an object identifier")});
  if (n == 0) fail(loc, E::Wrong_integer{text, "an object identifier is strictly positive"});
  return {std::string(Configuration::config_set_info_file_name), n};
}

// Goes through natural, so a negative or non-numeric count fails before Unatural::to_int is
// reached.
std::int64_t record_count(const std::string& text, const where& loc) {
  return Unatural::to_int(natural(text, "a matdata section", loc));
}

namespace {
// Its text is made only on failure: every Points and Labels entry is checked.
[[noreturn]] void not_a_matrix_integer(const std::string& text, const where& loc) {
  // Called on every refused entry, so the message is built only on that failing path.
  fail(loc, E::Not_an_integer{text, E::while_parsing("an integer matrix")});
}
}  // namespace

// Each row is converted entry by entry and in order, and row lengths are not compared. `rows` is
// taken by rvalue reference and handed to drop_list afterwards, so the caller must not reuse it.
A::integer_matrix integer_matrix_of_rows(matrix_rows&& rows, const where& loc) {
  // Only Int entries yield a number. This lambda returns a value only on that path, because every
  // other path ends in a [[noreturn]] call.
  const auto entry = [&](const A::simple_value& v) -> std::int64_t {
    if (const auto* i = std::get_if<A::Int>(&v)) {
      try {
        return int_of_string(i->text);
      } catch (const Failure&) {
        not_a_matrix_integer(i->text, loc);
      }
    }
    // Bool and Float entries are reported with their own text, so the message shows what was
    // written.
    if (const auto* b = std::get_if<A::Bool>(&v)) not_a_matrix_integer(b->text, loc);
    if (const auto* f = std::get_if<A::Float>(&v)) not_a_matrix_integer(f->text, loc);
    // Any other alternative, such as a String, has no number text to show, so a fixed description
    // is reported instead.
    not_a_matrix_integer("not an immediate integer", loc);
  };
  A::integer_matrix m;
  m.reserve(rows.size());
  for (A::simple_values& values : rows) {
    Array<std::int64_t> r;
    r.reserve(values.size());
    for (const A::simple_value& v : values) r.push_back(entry(v));
    m.push_back(std::move(r));
    drop_list(std::move(values));
  }
  drop_list(std::move(rows));
  return m;
}

namespace {

// The string form of an integer matrix: "[", rows of integers separated by blanks or commas,
// rows separated by semicolons, "]"; what follows the "]" is not examined.
class matrix_reader {
 public:
  // Keeps a reference to the text, so the reader must not outlive it. In integer_matrix_of_string
  // it is a temporary used within one expression.
  explicit matrix_reader(const std::string& text) : s_(text) {}

  // For example, "[1 2; 3,4]" is read as follows: '[' is taken, read_row reads 1 and 2 and stops
  // at ';', the loop takes ';', the next row reads 3 and 4, and ']' ends it, giving {{1,2},{3,4}}.
  // "[]" gives an empty matrix.
  std::optional<A::integer_matrix> read() {
    if (!take('[')) return std::nullopt;
    A::integer_matrix m;
    for (;;) {
      skip_blanks();
      // A semicolon only separates rows, so "[1;;2]" gives two rows and no empty row between them.
      if (take(';')) {
        skip_blanks();
      } else if (starts_integer()) {
        Array<std::int64_t> row;
        if (!read_row(row)) return std::nullopt;
        m.push_back(std::move(row));
      } else {
        // Any other character ends the rows, and it must then be ']' after blanks, or there is no
        // matrix.
        break;
      }
    }
    skip_blanks();
    if (!take(']')) return std::nullopt;
    return m;
  }

 private:
  // Commas are optional and may repeat, so "1,,2" gives {1,2}. The row ends at the first character
  // that is neither a comma nor an integer start, and that character is left for read(). The row
  // fails only when an integer text fails to convert.
  bool read_row(Array<std::int64_t>& row) {
    for (;;) {
      skip_blanks();
      if (take(',')) {
        skip_blanks();
      } else if (starts_integer()) {
        const auto n = read_integer();
        if (!n) return false;
        row.push_back(*n);
        skip_blanks();
      } else {
        return true;
      }
    }
  }
  // Consumes an optional sign, then every letter, digit and underscore. A word such as "12abc" is
  // therefore handed whole to int_of_string, which decides, and the cursor has already moved past
  // it.
  std::optional<std::int64_t> read_integer() {
    const std::size_t start = i_;
    // starts_integer has just checked that i_ is in range, so this index is safe.
    if (s_[i_] == '+' || s_[i_] == '-') ++i_;
    while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) ++i_;
    try {
      return int_of_string(std::string_view(s_).substr(start, i_ - start));
    } catch (const Failure&) {
      return std::nullopt;
    }
  }
  // Only a sign or a decimal digit can start an integer, so a leading letter ends the row.
  bool starts_integer() const {
    return i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-' || (s_[i_] >= '0' && s_[i_] <= '9'));
  }
  // The blanks are space, tab, line feed and carriage return, so a matrix may span lines.
  void skip_blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  bool take(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  const std::string& s_;
  std::size_t i_ = 0;
};

}  // namespace

// A malformed matrix is reported with its whole text, not with the position inside it that failed.
A::integer_matrix integer_matrix_of_string(const std::string& text, const where& loc) {
  auto m = matrix_reader(text).read();
  if (!m) fail(loc, E::Invalid_string_specification{text, "an integer matrix"});
  return std::move(*m);
}

// Raises quillon::Failure, not Mdl_parse_error::Error, with the printed location placed before the
// depth limit in the message.
void too_deep(const where& loc) {
  throw Failure(Format::asprintf("%a nesting deeper than %d levels", Location::print_location, location_of(loc),
                                 Mdl_parser::max_nesting_depth));
}

namespace {
// Refuses a chain that one more link would make deeper than the limit.
void check_sid_depth(const A::block_sid_compound& rest, const where& loc) {
  // Counts the existing links of `rest`, with depth 1 standing for the link about to be added. A
  // rest of 998 links passes and the new chain has 999; a rest of 999 is refused. Each call walks
  // the whole chain again.
  const A::block_sid_compound* link = &rest;
  for (int depth = 1;; ++depth) {
    if (depth >= Mdl_parser::max_nesting_depth) too_deep(loc);
    // Only Sid_ref and Sid_child continue the chain. Any other alternative ends the walk.
    if (const auto* r = std::get_if<Box<A::Sid_ref>>(link)) {
      link = &(*r)->rest;
    } else if (const auto* c = std::get_if<Box<A::Sid_child>>(link)) {
      link = &(*c)->rest;
    } else {
      return;
    }
  }
}
}  // namespace

A::block_sid_compound sid_ref(Ast_types::natural n, A::block_sid_compound rest, const where& loc) {
  check_sid_depth(rest, loc);
  // The depth is checked before the node is built, so an overlong chain is never made deeper.
  return A::Sid_ref{Unatural::to_int(n), std::move(rest)};
}

A::block_sid_compound sid_child(Ast_types::natural n, A::block_sid_compound rest, const where& loc) {
  check_sid_depth(rest, loc);
  return A::Sid_child{Unatural::to_int(n), std::move(rest)};
}

// ---- Values ---------------------------------------------------------------------------------------

A::model_value matrix(matrix_rows&& rows) {
  // A single row gives a Value_vector rather than a one-row matrix, so "[1 2]" and "[1 2; 3 4]"
  // build different shapes. No rows at all gives an empty Value_matrix.
  if (rows.size() == 1) {
    A::model_value vector = A::Value_vector{close_list(std::move(rows.front()))};
    drop_list(std::move(rows));
    return vector;
  }
  A::model_values m;
  m.reserve(rows.size());
  for (A::simple_values& row : rows) m.push_back(A::Value_vector{close_list(std::move(row))});
  drop_list(std::move(rows));
  return A::Value_matrix{std::move(m)};
}

// Any word other than "Simulink" or "Scicos" gives Rtw. The lexer's VENDOR token carries only the
// three vendor words.
A::vendor_ident vendor_of_string(const std::string& word) {
  if (word == "Simulink") return A::Simulink{};
  if (word == "Scicos") return A::Scicos{};
  return A::Rtw{};
}

// `keys` must not be empty, because front() is read with no check. The result nests to the left:
// {a, b, c} gives Ldot(Ldot(Lident a, b), c). More keys than max_nesting_depth fail before
// anything is built.
A::configuration_longident make_configuration_longident(const std::vector<Ident::ident>& keys, const where& loc) {
  if (keys.size() > static_cast<std::size_t>(Mdl_parser::max_nesting_depth)) too_deep(loc);
  Configuration::fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "make_configuration_longident <-@ %a", Og_printer::print<std::vector<Ident::ident>>, keys);
  });
  A::configuration_longident r = A::Configuration_lident{keys.front()};
  for (std::size_t i = 1; i < keys.size(); ++i) r = A::Configuration_ldot{std::move(r), keys[i]};
  Configuration::fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "make_configuration_longident ->@ %a", Mdl_ast_print::print_configuration_longident, r);
  });
  return r;
}

// Line ends are normalized before the text is turned into a path.
A::block_source_path block_source_path(const std::string& text) {
  return Ast_types::mdl_path_of_string(Ast_types::crlf_normalization(text));
}

// Every call throws the same Failure and returns nothing.
void vendor_source_type() { throw Failure("VENDOR source type!"); }

// The check runs first, so mdl_bool_of_string only ever sees "on" or "off".
Ast_types::mdl_bool mdl_bool_of_on_off_string(const std::string& text, const where& loc) {
  if (!is_on_off(text)) fail(loc, E::Not_a_boolean{text, should_be_on_off});
  return Ast_types::mdl_bool_of_string(text);
}

// The same check as above, but the text is kept as a String value rather than turned into a
// boolean.
A::model_value on_off_string(const std::string& text, const where& loc) {
  if (!is_on_off(text)) fail(loc, E::Not_a_boolean{text, should_be_on_off});
  return A::Value_simple{A::String{text}};
}

// Any Failure from ident_from_string becomes Invalid_tag_ident with the text. The Failure's own
// message is lost.
Ident::ident tag_ident(const std::string& text, const where& loc) {
  try {
    return Ast_types::ident_from_string(text);
  } catch (const Failure&) {
    fail(loc, E::Invalid_tag_ident{text});
  }
}

// As a side effect while parsing, the encoding text is passed to
// Configuration::fix_source_encoding before the binding is built.
A::model_configuration_parameter saved_character_encoding(const std::string& text) {
  Configuration::fix_source_encoding(text);
  return A::Configuration_binding{
      Mdl_ast_functions::make_binding(Mdl_ast_functions::ident_saved_character_encoding(), A::simple_value(A::String{text}))};
}

// ---- Enumerations read from a string ---------------------------------------------------------------

Mdl_block_types::block_type string_specified_block_type(const std::string& text, const where& loc) {
  // The table keys are quoted forms, so quotes are added first: S-Function is looked up as
  // "\"S-Function\"". A miss is reported with the quoted text and a suffix.
  const std::string quoted = "\"" + text + "\"";
  try {
    return Mdl_block_types_tables::string_specified_block_type_of_string(quoted);
  } catch (const Not_found&) {
    fail(loc, E::Unknown_block_type{Format::sprintf("%s (a string specified block type)", quoted)});
  }
}

A::block_sf_block_type sf_block_type(const std::string& text, const where& loc) {
  static constexpr std::array<std::pair<std::string_view, A::block_sf_block_type>, 3> table = {{
      {"NONE", A::block_sf_block_type::Block_sf_block_type_none},
      {"MATLAB Function", A::block_sf_block_type::Block_sf_block_type_matlab_function},
      {"Chart", A::block_sf_block_type::Block_sf_block_type_chart},
  }};
  // Matching is exact, so "chart" or "None" is refused. The error shows the text in quotes with a
  // suffix.
  if (const auto t = lookup(table, text)) return *t;
  fail(loc, E::Unknown_sf_block_type{Format::sprintf("%s (a string specified sf block type)", "\"" + text + "\"")});
}

// Validates through sf_block_type and discards its result. The binding holds the original text as
// a String value.
A::binding sf_block_type_binding(const std::string& text, const where& loc) {
  sf_block_type(text, loc);
  return Mdl_ast_functions::make_sf_block_type_binding(A::model_value(A::Value_simple{A::String{text}}));
}

// This never fails: any other text, in any case, becomes Array_type carrying that text.
A::array_type array_type(const std::string& text) {
  if (text == "Struct") return A::Struct{};
  if (text == "Cell") return A::Cell{};
  if (text == "Handle") return A::Handle{};
  return A::Array_type{text};
}

A::line_type line_type(const std::string& text, const where& loc) {
  // Only the exact word "Connection" is a line type.
  if (text == "Connection") return A::line_type::Connection;
  fail(loc, E::Unknown_line_type{text});
}

A::connection_type connection_type(const std::string& text, const where& loc) {
  static constexpr std::array<std::pair<std::string_view, A::connection_type>, 4> table = {{
      {"DEST_SRC", A::connection_type::Dest_src},
      {"DEST_DEST", A::connection_type::Dest_dest},
      {"SRC_DEST", A::connection_type::Src_dest},
      {"SRC_SRC", A::connection_type::Src_src},
  }};
  // The four names are upper-case and exact, so "dest_src" is refused.
  if (const auto t = lookup(table, text)) return *t;
  fail(loc, E::Unknown_connection_type{text});
}

A::horizontal_alignment horizontal_alignment(const std::string& text, const where& loc) {
  static constexpr std::array<std::pair<std::string_view, A::horizontal_alignment>, 3> table = {{
      {"center", A::horizontal_alignment::Alignment_Center},
      {"left", A::horizontal_alignment::Alignment_Left},
      {"right", A::horizontal_alignment::Alignment_Right},
  }};
  // The names are lowercase only, so "Center" is an unknown alignment.
  if (const auto t = lookup(table, text)) return *t;
  fail(loc, E::Unknown_alignment{text});
}

A::vertical_alignment vertical_alignment(const std::string& text, const where& loc) {
  static constexpr std::array<std::pair<std::string_view, A::vertical_alignment>, 3> table = {{
      {"top", A::vertical_alignment::Alignment_Top},
      {"middle", A::vertical_alignment::Alignment_Middle},
      {"bottom", A::vertical_alignment::Alignment_Bottom},
  }};
  // The same exact lowercase match as horizontal_alignment, with the same error kind.
  if (const auto t = lookup(table, text)) return *t;
  fail(loc, E::Unknown_alignment{text});
}

A::workspace_data_source_type workspace_data_source_type(const std::string& text, const where& loc) {
  static constexpr std::array<std::pair<std::string_view, A::workspace_data_source_type>, 4> table = {{
      {"M-Code", A::workspace_data_source_type::M_Code},
      {"MATLAB Code", A::workspace_data_source_type::MATLAB_Code},
      {"MATLAB File", A::workspace_data_source_type::MATLAB_File},
      {"MAT-File", A::workspace_data_source_type::MAT_File},
  }};
  // The names must match exactly, hyphen and spaces included.
  if (const auto t = lookup(table, text)) return *t;
  fail(loc, E::Unknown_workspace_data_source_type{text});
}

A::custom_property_type custom_property_type(const std::string& text) {
  // The table is static const rather than constexpr, and it is built once on first call. lookup
  // returns a copy, so moving from it leaves the table intact.
  static const std::array<std::pair<std::string_view, A::custom_property_type>, 10> table = {{
      {"uint8", A::Custom_property_type_uint8{}},
      {"uint16", A::Custom_property_type_uint16{}},
      {"uint32", A::Custom_property_type_uint32{}},
      {"uint64", A::Custom_property_type_uint64{}},
      {"int8", A::Custom_property_type_int8{}},
      {"int16", A::Custom_property_type_int16{}},
      {"int32", A::Custom_property_type_int32{}},
      {"int64", A::Custom_property_type_int64{}},
      {"slbool", A::Custom_property_type_slbool{}},
      {"string", A::Custom_property_type_string{}},
  }};
  if (auto t = lookup(table, text)) return std::move(*t);
  // An unknown name is never an error: it becomes a custom type named by the text.
  return A::Custom_property_type_custom{Ast_types::mdl_name_of_string(text)};
}

// ---- Ports -----------------------------------------------------------------------------------------

A::port_value connection_port(const Ident::ident& id, const where& loc) {
  // For example, "LConn2" gives Port_lconn 2 and "RConn1" gives Port_rconn 1. "LConn" is too
  // short, "XConn1" has a wrong first letter, and "LConn0" is below 1, so all three are refused.
  const std::string& text = id.name;
  // One character, "Conn", a decimal integer, the end of the text.
  const auto number = [&]() -> std::optional<std::int64_t> {
    // A size of at least 6 guarantees that `digits` is non-empty, so reading digits[0] is safe.
    if (text.size() < 6 || text.compare(1, 4, "Conn") != 0) return std::nullopt;
    const std::string_view digits = std::string_view(text).substr(5);
    // A sign is allowed before the first digit, and underscores after it. int_of_string then
    // decides on the whole text, and a negative result is refused by the check below.
    const std::size_t first = (digits[0] == '-' || digits[0] == '+') ? 1 : 0;
    if (first >= digits.size() || digits[first] < '0' || digits[first] > '9') return std::nullopt;
    for (char c : digits.substr(first))
      if ((c < '0' || c > '9') && c != '_') return std::nullopt;
    try {
      return int_of_string(digits);
    } catch (const Failure&) {
      return std::nullopt;
    }
  }();
  // One error kind covers all three refusals: no number, a number below 1, or a first letter other
  // than L or R.
  if (!number || *number < 1 || (text[0] != 'L' && text[0] != 'R')) fail(loc, E::Invalid_connection_port{text});
  const Ast_types::mdl_port_number n = Ast_types::mdl_port_number_of_int(*number);
  if (text[0] == 'L') return A::Port_lconn{n};
  return A::Port_rconn{n};
}

A::port_value slx_port_kind(const Ident::ident& kind, Ast_types::mdl_port_number n, const where& loc) {
  const std::string& text = kind.name;
  // "in" and "out" both give Port_number, so the direction is not kept in the value.
  if (text == "in" || text == "out") return A::Port_number{n};
  if (text == "lconn") return A::Port_lconn{n};
  if (text == "rconn") return A::Port_rconn{n};
  fail(loc, E::Unknown_port_kind{text});
}

// ---- Sections --------------------------------------------------------------------------------------

Mdl_parsing_ast::simulink_file_contents make_implementation(implementation_section_item first, implementation rest) {
  // Places `first` ahead of the rest and keeps their order.
  implementation sections;
  sections.reserve(rest.size() + 1);
  sections.push_back(std::move(first));
  for (auto& s : rest) sections.push_back(std::move(s));
  return A::Implementation<Mdl_parsing_ast::mdl_stateflow_section>{std::move(sections)};
}

namespace {

// Puts a defaults section into its field of the model section, refusing a second non-empty one.
struct defaults_filler {
  A::model_section& m;
  const where& loc;

  // A section is refused only when its field is already non-empty. An empty first section followed
  // by another of the same kind is therefore accepted.
  template <class Items>
  void fill(Items& field, Items items, const char* field_name) const {
    if (!field.empty()) fail(loc, E::Duplicated_defaults_section{field_name});
    field = std::move(items);
  }
  void operator()(A::block_graphical_defaults& s) const {
    fill(m.block_graphical_defaults_section, std::move(s), "block_graphical_defaults_section");
  }
  void operator()(A::block_parameter_defaults_list& s) const {
    fill(m.block_parameter_defaults_section, std::move(s), "block_parameter_defaults_section");
  }
  void operator()(A::annotation_graphical_defaults& s) const {
    fill(m.annotation_graphical_defaults_section, std::move(s), "annotation_graphical_defaults_section");
  }
  void operator()(A::line_graphical_defaults& s) const {
    fill(m.line_graphical_defaults_section, std::move(s), "line_graphical_defaults_section");
  }
  // The mask wrappers hold their entries in `items`, and only those are stored.
  void operator()(mask_defaults& s) const {
    fill(m.mask_graphical_defaults_section, std::move(s.items), "mask_graphical_defaults_section");
  }
  void operator()(mask_parameter_defaults& s) const {
    fill(m.mask_parameter_defaults_section, std::move(s.items), "mask_parameter_defaults_section");
  }
};

}  // namespace

// Splits the parameters by alternative: array descriptions go to model_configurations, all others
// to model_configuration_parameters. Each list keeps its source order.
A::model_section model_section(A::model_ident ident, A::model_version version, std::vector<model_parameter> parameters,
                               std::optional<A::model_workspace_datas> workspace,
                               std::vector<defaults_section> defaults, A::system root, const where& loc) {
  // The fields are set by position, so this list must follow the field order of A::model_section.
  // The empty braces and nullopt are fields that are filled below or left empty.
  A::model_section m{std::move(ident), std::move(version), {}, {}, std::nullopt, std::move(workspace), {}, {}, {},
                     {}, {}, {}, std::move(root)};
  for (model_parameter& p : parameters) {
    if (auto* array = std::get_if<A::array_description>(&p))
      m.model_configurations.push_back(std::move(*array));
    else
      m.model_configuration_parameters.push_back(std::move(std::get<A::model_configuration_parameter>(p)));
  }
  const defaults_filler filler{m, loc};
  // Sections are applied in source order. A duplicate raises at `loc`, the model section's own
  // span, not the span of the section that was repeated.
  for (defaults_section& d : defaults) std::visit(filler, d);
  return m;
}

}  // namespace quillon::Mdl_parser_builders
