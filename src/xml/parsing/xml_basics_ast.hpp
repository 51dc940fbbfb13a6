// Xml_basics_ast: the small types every stage of the XML reader shares (names, targets, texts,
// references, attribute and entity values) and the checks that make a name or a target.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "basics/pool.hpp"

namespace quillon::Xml_basics_ast {

// Byte strings in the document's own encoding.
using text = std::string;
using char_data_text = std::string;
using nm_token = std::string;
using xml_name = std::string;  // made by to_xml_name
using pi_target = std::string;  // made by to_pi_target
using pi_instructions = std::string;
using tag_name = std::string;
using tag_attribute_name = std::string;
using entity_name = std::string;
using notation_name = std::string;
using att_value_text = std::string;
using entity_value_text = std::string;

struct Char_ref {
  std::int32_t code;
};
QUILLON_CONSTRUCTOR(Xml_basics_ast, Char_ref, (code))
struct Entity_ref {
  entity_name name;
};
QUILLON_CONSTRUCTOR(Xml_basics_ast, Entity_ref, (name))
using reference = std::variant<Char_ref, Entity_ref>;

struct Att_value_text {
  att_value_text value;
};
QUILLON_CONSTRUCTOR(Xml_basics_ast, Att_value_text, (value))
struct Att_value_reference {
  reference value;
};
QUILLON_CONSTRUCTOR(Xml_basics_ast, Att_value_reference, (value))
using att_value_elem = std::variant<Att_value_text, Att_value_reference>;
// Lists a document holds by the hundred thousand, most of one or two items, take their room from
// the pool of tree nodes: no header per block, and a freed block is handed out again at once.
template <class T>
using pool_allocator = Pool::allocator<T>;

using att_value = std::vector<att_value_elem, pool_allocator<att_value_elem>>;

struct Entity_value_text {
  entity_value_text value;
};
QUILLON_CONSTRUCTOR(Xml_basics_ast, Entity_value_text, (value))
struct Entity_value_reference {
  reference value;
};
QUILLON_CONSTRUCTOR(Xml_basics_ast, Entity_value_reference, (value))
struct Entity_value_pe_reference {
  entity_name name;
};
QUILLON_CONSTRUCTOR(Xml_basics_ast, Entity_value_pe_reference, (name))
using entity_value_elem = std::variant<Entity_value_text, Entity_value_reference, Entity_value_pe_reference>;
using entity_value = std::vector<entity_value_elem>;

// False for '-', '.', the digits and 0xB7 (a name byte that may not start a name).
bool valid_start_char(char c);
// Whether to_xml_name accepts s (s not empty).
bool is_xml_name(std::string_view s);
// The name itself; Failure "%S is not a valid xml name" for the text "xml" and for a first byte
// that may not start a name. Names beginning with "xml:" pass: XML 1.0 defines xml:lang and
// xml:space, and models carry them.
xml_name to_xml_name(std::string s);
inline const std::string& string_of_xml_name(const xml_name& n) { return n; }
// Whether to_pi_target accepts s: neither "xml" nor beginning with "xml-".
bool is_pi_target(std::string_view s);
// The target itself; Failure "%S is not a valid pi target" for "xml" and targets beginning with "xml-".
pi_target to_pi_target(std::string s);
inline const std::string& string_of_pi_target(const pi_target& t) { return t; }

}  // namespace quillon::Xml_basics_ast
