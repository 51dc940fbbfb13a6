// Xml_ast_print: the structural printers of the XML document tree, printer_t and print_t for every type t.
#pragma once
#include "basics/og_printer.hpp"
#include "xml/parsing/xml_ast.hpp"

namespace quillon::Xml_ast_print {

// Every type prints with the generic structural printer.
QUILLON_PRINTERS_DECLARE(raw_document, Xml_ast::raw_document)
QUILLON_PRINTERS_DECLARE(prolog, Xml_ast::prolog)
QUILLON_PRINTERS_DECLARE(xml_decl, Xml_ast::xml_decl)
QUILLON_PRINTERS_DECLARE(standalone_decl, Xml_ast::standalone_decl)
QUILLON_PRINTERS_DECLARE(element, Xml_ast::element)
QUILLON_PRINTERS_DECLARE(tag, Xml_ast::tag)
QUILLON_PRINTERS_DECLARE(tag_attribute, Xml_ast::tag_attribute)
QUILLON_PRINTERS_DECLARE(char_data, Xml_ast::char_data)
QUILLON_PRINTERS_DECLARE(element_content, Xml_ast::element_content)
QUILLON_PRINTERS_DECLARE(tag_child, Xml_ast::tag_child)
QUILLON_PRINTERS_DECLARE(misc_star, Xml_ast::misc_star)
QUILLON_PRINTERS_DECLARE(misc, Xml_ast::misc)
QUILLON_PRINTERS_DECLARE(pi, Xml_ast::pi)
QUILLON_PRINTERS_DECLARE(doc_type_decl, Xml_ast::doc_type_decl)
QUILLON_PRINTERS_DECLARE(external_id, Xml_ast::external_id)
QUILLON_PRINTERS_DECLARE(public_id, Xml_ast::public_id)
QUILLON_PRINTERS_DECLARE(int_subset, Xml_ast::int_subset)
QUILLON_PRINTERS_DECLARE(int_subset_elem, Xml_ast::int_subset_elem)
QUILLON_PRINTERS_DECLARE(sep_decl, Xml_ast::sep_decl)
QUILLON_PRINTERS_DECLARE(notation_id, Xml_ast::notation_id)
QUILLON_PRINTERS_DECLARE(markup_decl, Xml_ast::markup_decl)
QUILLON_PRINTERS_DECLARE(att_def, Xml_ast::att_def)
QUILLON_PRINTERS_DECLARE(att_type, Xml_ast::att_type)
QUILLON_PRINTERS_DECLARE(tokenized_type, Xml_ast::tokenized_type)
QUILLON_PRINTERS_DECLARE(enumerated_type, Xml_ast::enumerated_type)
QUILLON_PRINTERS_DECLARE(att_default, Xml_ast::att_default)
QUILLON_PRINTERS_DECLARE(entity_decl, Xml_ast::entity_decl)
QUILLON_PRINTERS_DECLARE(gentity_def, Xml_ast::gentity_def)
QUILLON_PRINTERS_DECLARE(ndata_decl, Xml_ast::ndata_decl)
QUILLON_PRINTERS_DECLARE(pentity_def, Xml_ast::pentity_def)
QUILLON_PRINTERS_DECLARE(content_spec, Xml_ast::content_spec)
QUILLON_PRINTERS_DECLARE(content_particle_choice, Xml_ast::content_particle_choice)
QUILLON_PRINTERS_DECLARE(content_particle_seq, Xml_ast::content_particle_seq)
QUILLON_PRINTERS_DECLARE(content_particle_name, Xml_ast::content_particle_name)
QUILLON_PRINTERS_DECLARE(content_spec_children, Xml_ast::content_spec_children)
QUILLON_PRINTERS_DECLARE(content_spec_particle, Xml_ast::content_spec_particle)
QUILLON_PRINTERS_DECLARE(content_spec_mixed, Xml_ast::content_spec_mixed)
QUILLON_PRINTERS_DECLARE(content_spec_mod, Xml_ast::content_spec_mod)
QUILLON_PRINTERS_DECLARE(raw_ext_subset, Xml_ast::raw_ext_subset)
QUILLON_PRINTERS_DECLARE(ext_subset_decl, Xml_ast::ext_subset_decl)
QUILLON_PRINTERS_DECLARE(ext_subset_decl_elem, Xml_ast::ext_subset_decl_elem)
QUILLON_PRINTERS_DECLARE(text_decl, Xml_ast::text_decl)
QUILLON_PRINTERS_DECLARE(conditional_sect, Xml_ast::conditional_sect)
QUILLON_PRINTERS_DECLARE(ignore_text, Xml_ast::ignore_text)
QUILLON_PRINTERS_DECLARE(space, Xml_ast::space)
QUILLON_PRINTERS_DECLARE(comment, Xml_ast::comment)
QUILLON_PRINTERS_DECLARE(system_literal, Xml_ast::system_literal)
QUILLON_PRINTERS_DECLARE(pubid_literal, Xml_ast::pubid_literal)
QUILLON_PRINTERS_DECLARE(cdata, Xml_ast::cdata)
QUILLON_PRINTERS_DECLARE(version_number, Xml_ast::version_number)
QUILLON_PRINTERS_DECLARE(encoding_name, Xml_ast::encoding_name)

// list2 takes the printer of its elements.
template <class P, class E>
void printer_list2(P&& p, Og_printer::context c, Format::formatter& f, const Xml_ast::list2<E>& l) {
  // Builds the printer of the whole list from p, handed to for_type as the printer of each E, and
  // applies it at once to the caller's context, formatter and list; nothing is built or kept
  // beyond the call. E is taken from the list's own type, so a caller never names it and only
  // passes the printer that fits the elements. p reaches for_type as an lvalue, whatever kind of
  // reference the caller passed.
  Og_printer::with(Og_printer::for_type<E>(p))(c, f, l);
}
// The print_ form of list2, matching the printer_t and print_t pairs declared above: the same
// printer with no context to choose. A list printed on its own and a list printed inside a larger
// node therefore share one path through printer_list2.
template <class P, class E>
void print_list2(P&& p, Format::formatter& f, const Xml_ast::list2<E>& l) {
  // Context_plain is the fixed context of this form; a caller inside another structure that needs
  // a different context calls printer_list2 directly with its own.
  printer_list2(p, Og_printer::context::Context_plain, f, l);
}

}  // namespace quillon::Xml_ast_print
