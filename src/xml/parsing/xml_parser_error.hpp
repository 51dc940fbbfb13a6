// The XML grammar's own error (Xml_parser_error::Error): a name, an end tag or a keyword the
// grammar refuses, with the span of the text that caused it.
#pragma once
#include <string>
#include <utility>
#include <variant>

#include "basics/describe.hpp"
#include "basics/errors.hpp"
#include "basics/generic_form.hpp"
#include "basics/lexing.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Xml_parser_error {

struct Invalid_xml_name {
  std::string text;
};
QUILLON_CONSTRUCTOR(Xml_parser_error, Invalid_xml_name, (text))
struct Tag_name_mismatch {
  std::string opening;
  std::string closing;
};
QUILLON_CONSTRUCTOR(Xml_parser_error, Tag_name_mismatch, (opening, closing))
struct Invalid_att_type {
  std::string text;
};
QUILLON_CONSTRUCTOR(Xml_parser_error, Invalid_att_type, (text))
struct Invalid_content_spec {
  std::string text;
};
QUILLON_CONSTRUCTOR(Xml_parser_error, Invalid_content_spec, (text))
using error = std::variant<Invalid_xml_name, Tag_name_mismatch, Invalid_att_type, Invalid_content_spec>;

// Its message is the value's message; its generic form is Xml_parser_error.Error(_, _, _).
class Error : public quillon::Exception, public Generic_form {
 public:
  Error(error value, const Lexing::position& start, const Lexing::position& end);
  std::string generic_form() const override;
  error value;
  Lexing::position start;
  Lexing::position end;
};

// The value's message: no box, no position, no line end.
void report_error(Format::formatter& ppf, const error& value);

}  // namespace quillon::Xml_parser_error
