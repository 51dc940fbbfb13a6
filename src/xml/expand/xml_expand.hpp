// Xml_expand: the entity environment of a document and the expansion of its raw tree: entity and
// character references in content and attribute values become text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "xml/parsing/xml_ast.hpp"
#include "xml/parsing/xml_parser.hpp"

namespace quillon::Xml_expand {

struct Internal_entity {
  std::string text;  // the replacement text, references to general entities still written out
};
QUILLON_CONSTRUCTOR(Xml_expand, Internal_entity, (text))
struct External_entity {
  std::optional<std::string> text;  // never fetched: always none
};
QUILLON_CONSTRUCTOR(Xml_expand, External_entity, (text))
using entity = std::variant<Internal_entity, External_entity>;

// What entity references may produce in one document (or one archive, whose parts share it):
// the text general entity references expand to, one byte per reference met inside a replacement
// text, and the texts parameter entities copy into entity values.
class budget {
 public:
  static constexpr std::size_t default_limit = std::size_t{64} << 20;
  explicit budget(std::size_t limit = default_limit) : left_(limit), limit_(limit) {}
  // Failure "XML expand: entity references expand to more than %d bytes" past the limit.
  void spend(std::size_t bytes);
  std::size_t left() const { return left_; }

 private:
  std::size_t left_;
  std::size_t limit_;
};

// The environment lives for one document and is updated in document order; no earlier state of
// it is looked at again. `utf8`: the document's declaration names UTF-8, so character references
// give UTF-8 sequences. `spent` is the caller's budget.
struct env {
  std::map<std::string, entity> parameter_entities;
  std::map<std::string, entity> general_entities;
  bool utf8 = false;
  budget* spent = nullptr;
  // The general entities being expanded, innermost last: the recursion guard and the depth.
  std::vector<std::string> expanding;
  // What a general entity costs the budget when expanded, and how many levels it opens, for the
  // entities whose expansion succeeds: a top-level reference that would overrun the budget is
  // refused before it is expanded. No text is kept.
  std::map<std::string, std::pair<std::size_t, int>> costs;
  // Where the report of a text that could not be added to a reference's buffer goes (the three
  // lines, then the contents, at most 4 KiB of them): standard error when none, else kept here
  // for the caller that raises the failure later.
  std::string* held_report = nullptr;
};

inline constexpr int max_reference_depth = 1000;

// "XML expand: %s" as a Failure.
[[noreturn]] void fatal_error(const std::string& message);
// "XML expand: %s" as the XML reader's warning.
void warning(const std::string& message);
// "Xml_expand: " and the message, as the XML reader's debug line.
void debug(const std::string& message);

void fill_predefined_entities(env& e);
// An external entity without text is announced with a warning before it is bound.
void add_general_entity(env& e, const std::string& name, entity value);
void add_parameter_entity(env& e, const std::string& name, entity value);
const std::string& find_general_entity_ref(const env& e, const std::string& name);
const std::string& find_parameter_entity_ref(const env& e, const std::string& name);
// Whether the general entity is external; unknown names fail.
bool get_entity_type(const env& e, const std::string& name);

// The fully expanded replacement text.
std::string expand_general_entity_ref(env& e, const std::string& name);
// The text stored for a declared entity.
std::string expand_entity_value(env& e, const Xml_basics_ast::entity_value& value);
// One byte, or under UTF-8 the code point's sequence; out-of-range codes fail.
std::string expand_char_ref(const env& e, std::int32_t code);
Xml_basics_ast::att_value expand_att_value(env& e, const Xml_basics_ast::att_value& value);
Xml_ast::element expand_element(env& e, const Xml_ast::element& element);
// The environment after the prolog is left in `e`. The raw tree is taken, so that its texts move
// into the expanded one.
Xml_ast::raw_document expand_document(env& e, Xml_ast::raw_document raw);
// From the predefined entities, with a budget of its own or the caller's.
Xml_ast::raw_document to_document(Xml_ast::raw_document raw);
Xml_ast::raw_document to_document(Xml_ast::raw_document raw, budget& spent);
// A DTD file from the predefined entities, with a budget of its own: its declarations update the
// environment in order, INCLUDE sections' own in their place, IGNORE sections' never; the
// environment is dropped. The declarations stay as written.
Xml_ast::raw_ext_subset to_ext_subset(Xml_ast::raw_ext_subset raw);

// to_document done by the grammar as it reads a document without an internal subset (a model
// has none), so that no raw tree is built and then rebuilt: the same expansion steps in the same
// order. A failure of the expansion is kept until the whole document is read, since a document
// the grammar refuses is reported as such; the caller's budget is charged only then. A document
// with an internal subset is read raw and expanded by `finish`.
class while_reading : public Xml_parser::expansion {
 public:
  explicit while_reading(budget& spent);
  bool start(const Xml_ast::prolog& p) override;
  void tag(Xml_ast::tag& t) override;
  void reference(const Xml_basics_ast::reference& r, std::optional<Xml_ast::char_data>& slot) override;
  // The document the grammar read with this expansion, expanded; the kept failure raised.
  Xml_ast::raw_document finish(Xml_ast::raw_document doc);

 private:
  template <class F>
  void unless_failed(F&& expand);

  budget& caller_;
  budget spent_;
  env e_;
  bool reading_ = false;
  std::exception_ptr failed_;
  std::string report_;  // of the kept failure, when it is a failed append
};

}  // namespace quillon::Xml_expand
