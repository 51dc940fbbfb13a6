// Test helpers of the classification: deep trees written as short XML texts (elements, attributes
// in double quotes, text kept byte for byte; no entities, comments or declarations), and the
// outcome of a classification as a message.
#pragma once
#include <stdexcept>
#include <string>
#include <utility>

#include "configuration/configuration.hpp"
#include "infra/ast_types.hpp"
#include "slx_file_format/dast/xml_deep_ast.hpp"
#include "translating_test_support.hpp"

namespace quillon::test {

namespace XD = Xml_deep_ast;

class deep_text_reader {
 public:
  explicit deep_text_reader(std::string text) : s_(std::move(text)) {}

  XD::deep_element element() {
    expect('<');
    XD::deep_element e;
    e.de_name = name();
    for (;;) {
      blanks();
      if (eat('/')) {
        expect('>');
        return e;
      }
      if (eat('>')) break;
      std::string n = name();
      expect('=');
      expect('"');
      const std::size_t end = s_.find('"', i_);
      e.de_attributes.push_back({std::move(n), s_.substr(i_, end - i_)});
      i_ = end + 1;
    }
    for (;;) {
      if (s_.compare(i_, 2, "</") == 0) {
        i_ += 2;
        if (name() != e.de_name) throw std::logic_error("mismatched end tag in " + s_);
        expect('>');
        return e;
      }
      if (s_.at(i_) == '<') {
        e.de_children.push_back(Intercal::In_right<Box<XD::deep_element>>{Box<XD::deep_element>(element())});
      } else {
        const std::size_t end = s_.find('<', i_);
        e.de_children.push_back(Intercal::In_left<XD::char_data>{s_.substr(i_, end - i_)});
        i_ = end;
      }
    }
  }

 private:
  std::string s_;
  std::size_t i_ = 0;

  bool eat(char c) {
    if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
    return false;
  }
  void expect(char c) {
    if (!eat(c)) throw std::logic_error(std::string("expected ") + c + " in " + s_);
  }
  void blanks() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  std::string name() {
    const std::size_t start = i_;
    while (i_ < s_.size() && s_[i_] != ' ' && s_[i_] != '>' && s_[i_] != '/' && s_[i_] != '=') ++i_;
    return s_.substr(start, i_ - start);
  }
};

inline XD::deep_element deep(const std::string& text) { return deep_text_reader(text).element(); }
inline XD::deep_children deep_children_of(const std::string& text) { return deep(text).de_children; }

// The message of a classification refusal, without the stage's prefix.
template <class F>
std::string refusal(F&& f) {
  std::string r = raised(std::forward<F>(f));
  const std::string prefix = "Say.Error: xml deep ast to xml explicit ast: ";
  if (r.compare(0, prefix.size(), prefix) == 0) return r.substr(prefix.size());
  return r;
}

// The failure of the identifier conversion for the name "a b".
inline std::string bad_ident() {
  return raised([] { Ast_types::ident_from_string("a b"); });
}

}  // namespace quillon::test
