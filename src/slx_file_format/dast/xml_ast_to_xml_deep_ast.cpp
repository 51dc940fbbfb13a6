// Xml_ast_to_xml_deep_ast: the reduction, moving texts out of the expanded document.
#include "slx_file_format/dast/xml_ast_to_xml_deep_ast.hpp"

#include <utility>

#include "basics/errors.hpp"
#include "basics/overloaded.hpp"
#include "configuration/say.hpp"
#include "slx_file_format/dast/slx_xml_check.hpp"

namespace quillon::Xml_ast_to_xml_deep_ast {

namespace D = Xml_deep_ast;

namespace {

// The value held alone is taken; a shared one is copied.
template <class T>
T take(Box<T>& b) {
  // A Box whose value is not shared gives it up by move; a shared one is copied, leaving the other
  // holders intact.
  if (T* sole = b.sole_value()) return std::move(*sole);
  return *b;
}

void child(D::deep_children& out, Xml_ast::tag_child&& c) {
  std::visit(overloaded{
                 [&](Xml_ast::Child_element& e) {
                   // Element children recurse through deep_element, one call level per nesting
                   // level.
                   out.emplace_back(Intercal::In_right<Box<D::deep_element>>{deep_element(take(e.value))});
                 },
                 [](Xml_ast::Child_cd_sect&) { to_xml_deep_ast_error("not supported CData"); },
                 [](Xml_ast::Child_pi&) { to_xml_deep_ast_error("not supported PI (Processing Instructions)"); },
                 [](Xml_ast::Child_comment&) {},
                 [](Xml_ast::Child_reference&) {
                   // References should have been expanded before this pass, so one here is an
                   // internal inconsistency, reported as Invalid_argument rather than a user
                   // error.
                   throw Invalid_argument("Xml_ast_to_xml_deep_ast.deep_child: reference in an expanded document");
                 },
             },
             c);
}

}  // namespace

void to_xml_deep_ast_error(const std::string& message) { Say::fatal_error("to xml deep ast " + message); }

D::attribute_value deep_attribute_value(Xml_basics_ast::att_value&& v) {
  // An attribute with no pieces, as in a="", becomes the empty string.
  if (v.empty()) return {};
  // An expanded value is exactly one text piece; anything else means expansion did not happen.
  if (v.size() == 1)
    if (auto* text = std::get_if<Xml_basics_ast::Att_value_text>(&v.front())) return std::move(text->value);
  throw Invalid_argument("Xml_ast_to_xml_deep_ast.deep_attribute_value: attribute value not expanded");
}

D::deep_attribute deep_attribute(Xml_ast::tag_attribute&& a) {
  return {std::move(a.tag_attribute_name), deep_attribute_value(std::move(a.tag_attribute_value))};
}

D::deep_attributes deep_attributes(decltype(Xml_ast::tag::tag_attributes)&& as) {
  D::deep_attributes out;
  out.reserve(as.size());
  for (Xml_ast::tag_attribute& a : as) out.push_back(deep_attribute(std::move(a)));
  return out;
}

D::char_data deep_char_data(Xml_ast::char_data&& cd) { return std::move(cd.value); }

D::deep_children deep_children(Xml_ast::element_content&& content) {
  D::deep_children out;
  auto& s = content.value;
  // Each text becomes its own child, and comments leave nothing, so "x<!--c-->y" gives two
  // adjacent text children "x" and "y" that are not merged.
  const auto text = [&out](Xml_ast::char_data& cd) {
    out.emplace_back(Intercal::In_left<D::char_data>{deep_char_data(std::move(cd))});
  };
  if (s.leading) text(*s.leading);
  // The pair list is held front last.
  for (auto it = s.pairs_front_last.rbegin(); it != s.pairs_front_last.rend(); ++it) {
    child(out, std::move(it->first));
    if (it->second) text(*it->second);
  }
  return out;
}

D::deep_element deep_element(Xml_ast::element&& e) {
  return std::visit(overloaded{
                        [](Xml_ast::Empty_element_tag& t) {
                          return D::deep_element{std::move(t.value.tag_name),
                                                 deep_attributes(std::move(t.value.tag_attributes)), {}};
                        },
                        [](Xml_ast::Content_element_tag& t) {
                          // Children are filled after construction, so the name and attributes are
                          // taken before the content is consumed.
                          D::deep_element out{std::move(t.tag.tag_name), deep_attributes(std::move(t.tag.tag_attributes)), {}};
                          out.de_children = deep_children(std::move(t.content));
                          return out;
                        },
                    },
                    e);
}

D::deep_document deep_document(Xml_ast::raw_document&& d) {
  // The checks run before any reduction, so a refused prolog costs no tree building.
  Slx_xml_check::check_misc_star(d.misc_star);
  Slx_xml_check::check_prolog(d.prolog);
  // get_encoding repeats the declaration check; it cannot fail here after check_prolog.
  std::optional<D::encoding> encoding = Slx_xml_check::get_encoding(d.prolog);
  return {std::move(encoding), deep_element(std::move(d.element))};
}

D::deep_annex_name deep_annex_name(const Slx_to_xml_ast::annex_name& n) {
  // Each annex kind maps to its deep counterpart one to one; only the file-name kind carries data,
  // its path.
  return std::visit(overloaded{
                        [](const Slx_to_xml_ast::Annex_config_set_info&) -> D::deep_annex_name {
                          return D::Deep_config_set_info{};
                        },
                        [](const Slx_to_xml_ast::Annex_graphical_interface&) -> D::deep_annex_name {
                          return D::Deep_graphical_interface{};
                        },
                        [](const Slx_to_xml_ast::Annex_stateflow&) -> D::deep_annex_name { return D::Deep_stateflow{}; },
                        [](const Slx_to_xml_ast::Annex_file_name& f) -> D::deep_annex_name {
                          return D::Deep_annex_file_name{f.path};
                        },
                    },
                    n);
}

D::deep_annexes deep_annexes(Slx_to_xml_ast::annexes&& as) {
  D::deep_annexes out;
  out.reserve(as.size());
  for (Slx_to_xml_ast::annex& a : as) {
    D::deep_annex_name name = deep_annex_name(a.first);
    D::deep_document document = deep_document(std::move(a.second));
    // The expanded document is dropped as soon as it is reduced.
    a.second = Xml_ast::raw_document{};
    // The name is computed before the document is moved, and the pairs keep the annexes' original
    // order.
    out.emplace_back(std::move(name), std::move(document));
  }
  return out;
}

D::xml_deep_model xml_ast_to_xml_deep_ast(Slx_to_xml_ast::read_result&& r) {
  // The block diagram is reduced first, so its errors are raised before any annex is looked at.
  D::deep_document blockdiagram = deep_document(std::move(r.blockdiagram));
  D::deep_annexes annexes = deep_annexes(std::move(r.annexes));
  return {std::move(r.model_ident), std::move(blockdiagram), std::move(annexes)};
}

}  // namespace quillon::Xml_ast_to_xml_deep_ast
