// Ast_types: the wrapped texts and numbers of the model tree (names, paths, text, code, booleans,
// port numbers, fonts) and every conversion between them and plain text.
#pragma once
#include <cstdint>
#include <string>

#include "basics/describe.hpp"
#include "basics/ident.hpp"
#include "basics/unatural_types.hpp"

namespace quillon::Ast_types {

// The name of a model element (block, system, port, class) as read.
struct Mdl_name {
  std::string name;
};
QUILLON_CONSTRUCTOR(Ast_types, Mdl_name, (name))
using mdl_name = Mdl_name;

// A slash-separated model path, without carriage returns.
struct Mdl_path {
  std::string path;
};
QUILLON_CONSTRUCTOR(Ast_types, Mdl_path, (path))
using mdl_path = Mdl_path;

struct Mdl_text {
  std::string text;
};
QUILLON_CONSTRUCTOR(Ast_types, Mdl_text, (text))
using mdl_text = Mdl_text;

// Code text of a parameter (mask display, MATLAB script).
struct Mdl_code {
  Mdl_text code;
};
QUILLON_CONSTRUCTOR(Ast_types, Mdl_code, (code))
using mdl_code = Mdl_code;

// Code text kept without analysis (mask initialisation).
struct Mdl_shallow_code {
  Mdl_text code;
};
QUILLON_CONSTRUCTOR(Ast_types, Mdl_shallow_code, (code))
using mdl_shallow_code = Mdl_shallow_code;

// Exactly "on" or "off", the model file's own spelling.
struct Mdl_bool {
  std::string value;
};
QUILLON_CONSTRUCTOR(Ast_types, Mdl_bool, (value))
using mdl_bool = Mdl_bool;

// At least 0: the same type as Unatural_types::natural.
using natural = Unatural_types::natural;

// At least 1: ports are counted from 1.
struct Mdl_port_number {
  natural number;
};
QUILLON_CONSTRUCTOR(Ast_types, Mdl_port_number, (number))
using mdl_port_number = Mdl_port_number;

using mdl_font_name = std::string;

// The configuration's default font is {"Helvetica"; "normal"; 10; "normal"}.
struct mdl_font {
  std::string mdl_font_name;
  std::string mdl_font_angle;
  std::int64_t mdl_font_size;
  std::string mdl_font_weight;
};
QUILLON_RECORD(Ast_types, mdl_font, (mdl_font_name, mdl_font_angle, mdl_font_size, mdl_font_weight))

mdl_name mdl_name_of_string(const std::string& s);
mdl_path mdl_path_of_string(const std::string& s);
mdl_text mdl_text_of_string(const std::string& s);
mdl_code mdl_code_of_string(const std::string& s);
mdl_shallow_code mdl_shallow_code_of_string(const std::string& s);
// Fails unless the text is "on" or "off".
mdl_bool mdl_bool_of_string(const std::string& s);
bool bool_of_mdl_string(const std::string& s);
bool bool_of_mdl_bool(const mdl_bool& b);
// 0 fails: ports are counted from 1.
mdl_port_number mdl_port_number_of_natural(natural n);
// An integer below 1 fails.
mdl_port_number mdl_port_number_of_int(std::int64_t n);
natural natural_of_mdl_port_number(const mdl_port_number& p);
std::int64_t int_of_mdl_port_number(const mdl_port_number& p);
std::string string_of_mdl_port_number(const mdl_port_number& p);

const std::string& string_of_mdl_name(const mdl_name& n);
const std::string& string_of_mdl_path(const mdl_path& p);
const std::string& string_of_mdl_bool(const mdl_bool& b);
const std::string& string_of_mdl_text(const mdl_text& t);
const std::string& string_of_ident(const Ident::ident& i);
const std::string& string_of_mdl_code(const mdl_code& c);
const std::string& string_of_mdl_shallow_code(const mdl_shallow_code& c);
const mdl_text& mdl_text_of_mdl_code(const mdl_code& c);

mdl_text mdl_text_of_ident(const Ident::ident& i);
mdl_text mdl_text_of_mdl_name(const mdl_name& n);
mdl_name mdl_name_of_ident(const Ident::ident& i);

// Blanks around a run of letters, digits and underscores (possibly empty); anything else fails.
Ident::ident ident_from_string(const std::string& s);
Ident::ident ident_from_mdl_name(const mdl_name& n);
// Never fails: every other byte becomes an underscore first.
Ident::ident ident_from_any_string(const std::string& s);
std::string valid_ident_name(const std::string& s);
// Every carriage return removed, wherever it stands.
std::string crlf_normalization(const std::string& s);

}  // namespace quillon::Ast_types
