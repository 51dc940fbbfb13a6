// Xml_ast: the tree of one XML document as the grammar reads it (prolog, root element, DTD
// declarations); the expanded document has the same types.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "basics/ulist1.hpp"
#include "xml/parsing/intercal.hpp"
#include "xml/parsing/xml_basics_ast.hpp"

namespace quillon::Xml_ast {

// Texts as the lexer delivers them.
using space = std::string;
using comment = std::string;
using system_literal = std::string;
using pubid_literal = std::string;
using cdata = std::string;
using version_number = std::string;
using encoding_name = std::string;
using ndata_decl = Xml_basics_ast::notation_name;
using public_id = pubid_literal;
using ignore_text = std::string;

// At least two elements: the first, then a non-empty list of the others.
template <class E>
using list2 = std::pair<E, Ulist1::t<E>>;

// Kept only when the XML declaration writes a standalone value; xml_decl holds it as optional, so
// an absent value is distinct from Not_standalone.
enum class standalone_decl { Standalone, Not_standalone };
QUILLON_ENUM(Xml_ast, standalone_decl, Standalone, Not_standalone)

struct xml_decl {
  version_number xml_version_info;
  std::optional<encoding_name> xml_encoding_decl;
  std::optional<standalone_decl> xml_standalone_decl;
};
QUILLON_RECORD(Xml_ast, xml_decl, (xml_version_info, xml_encoding_decl, xml_standalone_decl))

struct tag_attribute {
  Xml_basics_ast::tag_attribute_name tag_attribute_name;
  Xml_basics_ast::att_value tag_attribute_value;  // unexpanded in the raw tree
};
QUILLON_RECORD(Xml_ast, tag_attribute, (tag_attribute_name, tag_attribute_value))

struct tag {
  Xml_basics_ast::tag_name tag_name;
  // The vector names Xml_basics_ast::pool_allocator as its allocator, so code that builds, copies
  // or compares this field must use a vector of that same allocator type; a vector with the
  // default allocator is a different type and does not convert.
  std::vector<Xml_ast::tag_attribute, Xml_basics_ast::pool_allocator<Xml_ast::tag_attribute>> tag_attributes;
};
QUILLON_RECORD(Xml_ast, tag, (tag_name, tag_attributes))

struct Char_data {
  // Wrapped in its own struct so that text is a type distinct from the other string-holding
  // children, which lets it serve as the first kind of the Intercal sequence in Element_content.
  Xml_basics_ast::char_data_text value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Char_data, (value))
using char_data = Char_data;

// Used inline in misc and in the internal subset, and boxed inside element content.
struct pi {
  Xml_basics_ast::pi_target pi_target;
  Xml_basics_ast::pi_instructions pi_instructions;
};
QUILLON_RECORD(Xml_ast, pi, (pi_target, pi_instructions))

// Elements nest through Box; the grammar caps the depth, so walking and destroying a tree never
// recurse deeper than that.
struct Empty_element_tag;
// Both alternatives are only declared here so that the element alias and Child_element can name
// them; their definitions follow once element_content, which holds the children, is complete.
struct Content_element_tag;
using element = std::variant<Empty_element_tag, Content_element_tag>;

struct Child_element {
  Box<Xml_ast::element> value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Child_element, (value))
struct Child_cd_sect {
  // A CDATA section is a child of its own, not text: the texts on either side of it stay separate
  // Char_data items with this child between them.
  Xml_ast::cdata value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Child_cd_sect, (value))
// Out of line: a processing instruction is rare in content and twice the size of the other
// children, whose lists would all carry its room.
struct Child_pi {
  Box<Xml_ast::pi> value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Child_pi, (value))
struct Child_comment {
  Xml_ast::comment value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Child_comment, (value))
struct Child_reference {
  // In the raw tree a reference stays a child between two texts; expansion turns references in
  // content into text, so the texts around one must then be joined into a single Char_data to keep
  // texts from being adjacent.
  Xml_basics_ast::reference value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Child_reference, (value))
using tag_child = std::variant<Child_element, Child_cd_sect, Child_pi, Child_comment, Child_reference>;

// Read from the front in document order; two Char_data are never adjacent.
struct Element_content {
  // Texts are the first kind and children the second: Intercal throws Failure when a text is
  // pushed right after a text, so a reader adds to the last Char_data instead of pushing a new
  // one. Each child is stored with the text that follows it, if any.
  Intercal::t<Xml_ast::char_data, Xml_ast::tag_child> value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Element_content, (value))
using element_content = Element_content;

struct Empty_element_tag {
  // A tag written as self-closing; it has no content at all, unlike a Content_element_tag, whose
  // content may still be empty.
  Xml_ast::tag value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Empty_element_tag, (value))
// The end tag matched the start tag's name and is not kept.
struct Content_element_tag {
  Xml_ast::tag tag;
  Xml_ast::element_content content;
};
QUILLON_CONSTRUCTOR(Xml_ast, Content_element_tag, (tag, content))

struct Misc_comment {
  // Items that may stand outside the root element, in the prolog before and after the document
  // type declaration.
  Xml_ast::comment value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Misc_comment, (value))
struct Misc_pi {
  Xml_ast::pi value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Misc_pi, (value))
struct Misc_space {
  Xml_ast::space value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Misc_space, (value))
using misc = std::variant<Misc_comment, Misc_pi, Misc_space>;
using misc_star = std::vector<misc>;

struct System {
  // A system literal alone; Public always carries a system literal as well, and a public
  // identifier without one is only possible through notation_id.
  system_literal value;
};
QUILLON_CONSTRUCTOR(Xml_ast, System, (value))
struct Public {
  pubid_literal pubid;
  system_literal system;
};
QUILLON_CONSTRUCTOR(Xml_ast, Public, (pubid, system))
using external_id = std::variant<System, Public>;

struct Pe_reference_decl {
  // A parameter-entity reference standing between declarations, kept by name and not replaced by
  // the declarations it would stand for.
  Xml_basics_ast::entity_name value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Pe_reference_decl, (value))
struct Space_decl {
  Xml_ast::space value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Space_decl, (value))
using sep_decl = std::variant<Pe_reference_decl, Space_decl>;

struct External_id {
  Xml_ast::external_id value;
};
QUILLON_CONSTRUCTOR(Xml_ast, External_id, (value))
struct Public_id {
  // A public identifier with no system literal, which only notation declarations allow; keeping it
  // here leaves Public's system literal required everywhere else.
  Xml_ast::public_id value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Public_id, (value))
using notation_id = std::variant<External_id, Public_id>;

// ---- Attribute-list declarations ------------------------------------------------------------

enum class tokenized_type { Id_type, Idref_type, Idrefs_type, Entity_type, Entities_type, Nmtoken_type, Nmtokens_type };
QUILLON_ENUM(Xml_ast, tokenized_type, Id_type, Idref_type, Idrefs_type, Entity_type, Entities_type, Nmtoken_type,
             Nmtokens_type)

struct Notation_type {
  // The notation names an attribute of NOTATION type may take, at least one.
  Ulist1::t<Xml_basics_ast::notation_name> value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Notation_type, (value))
struct Enumeration_type {
  Ulist1::t<Xml_basics_ast::nm_token> value;  // not checked as names
};
QUILLON_CONSTRUCTOR(Xml_ast, Enumeration_type, (value))
using enumerated_type = std::variant<Notation_type, Enumeration_type>;

struct String_type {};
QUILLON_CONSTRUCTOR(Xml_ast, String_type, ())
struct Tokenized_type {
  Xml_ast::tokenized_type value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Tokenized_type, (value))
struct Enumerated_type {
  Xml_ast::enumerated_type value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Enumerated_type, (value))
using att_type = std::variant<String_type, Tokenized_type, Enumerated_type>;

struct Required {};
QUILLON_CONSTRUCTOR(Xml_ast, Required, ())
struct Implied {};
QUILLON_CONSTRUCTOR(Xml_ast, Implied, ())
struct Att_value {
  Xml_basics_ast::att_value value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Att_value, (value))
struct Fixed_att_value {
  Xml_basics_ast::att_value value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Fixed_att_value, (value))
using att_default = std::variant<Required, Implied, Att_value, Fixed_att_value>;

struct att_def {
  Xml_basics_ast::xml_name att_def_name;
  Xml_ast::att_type att_def_type;
  Xml_ast::att_default att_def_default;
};
QUILLON_RECORD(Xml_ast, att_def, (att_def_name, att_def_type, att_def_default))

// ---- Entity declarations ----------------------------------------------------------------------

struct Gentity_value {
  Xml_basics_ast::entity_value value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Gentity_value, (value))
struct Gentity_external_id {
  Xml_ast::external_id id;
  // Present only for an unparsed entity; the parameter-entity form below has no such field, since
  // a parameter entity cannot be unparsed.
  std::optional<Xml_ast::ndata_decl> ndata;
};
QUILLON_CONSTRUCTOR(Xml_ast, Gentity_external_id, (id, ndata))
using gentity_def = std::variant<Gentity_value, Gentity_external_id>;

struct Pentity_value {
  Xml_basics_ast::entity_value value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Pentity_value, (value))
struct Pentity_external_id {
  Xml_ast::external_id value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Pentity_external_id, (value))
using pentity_def = std::variant<Pentity_value, Pentity_external_id>;

// General and parameter entities share the name type; which of the environment's two maps a
// declaration belongs to is told only by the alternative of entity_decl.
struct Ge_decl {
  Xml_basics_ast::entity_name name;
  Xml_ast::gentity_def def;
};
QUILLON_CONSTRUCTOR(Xml_ast, Ge_decl, (name, def))
struct Pe_decl {
  Xml_basics_ast::entity_name name;
  Xml_ast::pentity_def def;
};
QUILLON_CONSTRUCTOR(Xml_ast, Pe_decl, (name, def))
using entity_decl = std::variant<Ge_decl, Pe_decl>;

// ---- Element declarations -------------------------------------------------------------------

enum class content_spec_mod { None_mod, Opt_mod, Star_mod, Plus_mod };
// The occurrence indicator written after a particle or a group; None_mod when none is written.
QUILLON_ENUM(Xml_ast, content_spec_mod, None_mod, Opt_mod, Star_mod, Plus_mod)

// Particles nest through Box, under the same cap as elements.
using content_particle_name = std::pair<content_spec_mod, Xml_basics_ast::xml_name>;
struct Content_particle_name;
// Choice and sequence groups are declared ahead because each can contain particles of every kind,
// itself included, through a Box.
struct Content_particle_choice;
struct Content_particle_seq;
using content_spec_particle = std::variant<Content_particle_name, Content_particle_choice, Content_particle_seq>;
using content_particle_choice = std::pair<content_spec_mod, list2<content_spec_particle>>;
using content_particle_seq = std::pair<content_spec_mod, Ulist1::t<content_spec_particle>>;
struct Content_particle_name {
  // A name particle is held inline; only groups, which can nest, go behind a Box.
  Xml_ast::content_particle_name value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Content_particle_name, (value))
struct Content_particle_choice {
  Box<Xml_ast::content_particle_choice> value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Content_particle_choice, (value))
struct Content_particle_seq {
  Box<Xml_ast::content_particle_seq> value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Content_particle_seq, (value))

struct Content_spec_choice {
  // The outermost group of an element content model, held directly with its own modifier; groups
  // nested inside it use the boxed particle forms.
  Xml_ast::content_particle_choice value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Content_spec_choice, (value))
struct Content_spec_seq {
  Xml_ast::content_particle_seq value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Content_spec_seq, (value))
using content_spec_children = std::variant<Content_spec_choice, Content_spec_seq>;

struct PCData {};
QUILLON_CONSTRUCTOR(Xml_ast, PCData, ())
struct PCData_empty {};
QUILLON_CONSTRUCTOR(Xml_ast, PCData_empty, ())
struct PCData_alternatives {
  // The element names allowed alongside text in mixed content, at least one.
  Ulist1::t<Xml_basics_ast::tag_name> value;
};
QUILLON_CONSTRUCTOR(Xml_ast, PCData_alternatives, (value))
using content_spec_mixed = std::variant<PCData, PCData_empty, PCData_alternatives>;

struct Content_spec_empty {};
QUILLON_CONSTRUCTOR(Xml_ast, Content_spec_empty, ())
struct Content_spec_any {};
QUILLON_CONSTRUCTOR(Xml_ast, Content_spec_any, ())
struct Content_spec_mixed {
  Xml_ast::content_spec_mixed value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Content_spec_mixed, (value))
struct Content_spec_children {
  Xml_ast::content_spec_children value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Content_spec_children, (value))
using content_spec = std::variant<Content_spec_empty, Content_spec_any, Content_spec_mixed, Content_spec_children>;

// ---- Markup declarations and the internal subset -------------------------------------------

struct Element_decl {
  Xml_basics_ast::tag_name name;
  Xml_ast::content_spec spec;
};
QUILLON_CONSTRUCTOR(Xml_ast, Element_decl, (name, spec))
struct Attlist_decl {
  Xml_basics_ast::tag_name name;
  std::vector<Xml_ast::att_def> defs;
};
QUILLON_CONSTRUCTOR(Xml_ast, Attlist_decl, (name, defs))
struct Entity_decl {
  Xml_ast::entity_decl value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Entity_decl, (value))
struct Notation_decl {
  Xml_basics_ast::notation_name name;
  Xml_ast::notation_id id;
};
QUILLON_CONSTRUCTOR(Xml_ast, Notation_decl, (name, id))
struct Pi_decl {
  // Processing instructions inside the subset are kept as declarations, in sequence with the
  // others, like comments below.
  Xml_ast::pi value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Pi_decl, (value))
struct Comment_decl {
  Xml_ast::comment value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Comment_decl, (value))
using markup_decl = std::variant<Element_decl, Attlist_decl, Entity_decl, Notation_decl, Pi_decl, Comment_decl>;

struct Markup_decl {
  Xml_ast::markup_decl value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Markup_decl, (value))
struct Sep_decl {
  // Parameter-entity references and whitespace between declarations, kept as items of the subset
  // in their place.
  Xml_ast::sep_decl value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Sep_decl, (value))
using int_subset_elem = std::variant<Markup_decl, Sep_decl>;
using int_subset = std::vector<int_subset_elem>;

struct doc_type_decl {
  Xml_basics_ast::xml_name doctype_name;
  std::optional<Xml_ast::external_id> external_id;
  std::optional<Xml_ast::int_subset> int_subset;  // present, maybe empty, when written with brackets
};
QUILLON_RECORD(Xml_ast, doc_type_decl, (doctype_name, external_id, int_subset))

struct prolog {
  std::optional<Xml_ast::xml_decl> xml_decl;
  // Misc items before the document type declaration, or all of them when there is none.
  Xml_ast::misc_star xml_misc_star;
  std::optional<Xml_ast::doc_type_decl> xml_doc_type_decl;
  Xml_ast::misc_star xml_misc_star_trailing;  // empty without a document type declaration
};
QUILLON_RECORD(Xml_ast, prolog, (xml_decl, xml_misc_star, xml_doc_type_decl, xml_misc_star_trailing))

struct raw_document {
  Xml_ast::prolog prolog;
  Xml_ast::element element;
  Xml_ast::misc_star misc_star;  // the reader never reads past the root element: empty
};
QUILLON_RECORD(Xml_ast, raw_document, (prolog, element, misc_star))

// ---- An external DTD file -------------------------------------------------------------------

struct Ext_markup_decl;
struct Ext_conditional_sect;
// Declared ahead because an INCLUDE section boxes a whole ext_subset_decl, whose items are these
// three kinds.
struct Ext_sep_decl;
using ext_subset_decl_elem = std::variant<Ext_markup_decl, Ext_conditional_sect, Ext_sep_decl>;
using ext_subset_decl = std::vector<ext_subset_decl_elem>;

struct Include_sect {
  // The declarations inside an INCLUDE section, which may themselves hold further conditional
  // sections.
  Box<Xml_ast::ext_subset_decl> value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Include_sect, (value))
struct Ignore_sect {
  // The ignored section's text, kept unparsed; its declarations are never applied.
  Xml_ast::ignore_text value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Ignore_sect, (value))
using conditional_sect = std::variant<Include_sect, Ignore_sect>;

struct Ext_markup_decl {
  Xml_ast::markup_decl value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Ext_markup_decl, (value))
struct Ext_conditional_sect {
  Xml_ast::conditional_sect value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Ext_conditional_sect, (value))
struct Ext_sep_decl {
  Xml_ast::sep_decl value;
};
QUILLON_CONSTRUCTOR(Xml_ast, Ext_sep_decl, (value))

struct text_decl {
  std::optional<version_number> text_version_info;
  // Required here, unlike in xml_decl: a text declaration must name its encoding, while its
  // version may be left out.
  encoding_name text_encoding_decl;
};
QUILLON_RECORD(Xml_ast, text_decl, (text_version_info, text_encoding_decl))

using raw_ext_subset = std::pair<std::optional<text_decl>, ext_subset_decl>;

}  // namespace quillon::Xml_ast
