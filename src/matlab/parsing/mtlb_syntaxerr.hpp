// Mtlb_syntaxerr: the syntax error of the MATLAB reader and its report.
#pragma once
#include "basics/errors.hpp"
#include "matlab/parsing/mtlb_location.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Mtlb_syntaxerr {

// The span of the offending token.
struct error {
  Mtlb_location::t loc;
};

class Error : public quillon::Exception {
 public:
  explicit Error(error e) : Exception("Mtlb_syntaxerr.Error"), error_(std::move(e)) {}
  const error& value() const { return error_; }

 private:
  error error_;
};

void report_error(Format::formatter& ppf, const error& e);

}  // namespace quillon::Mtlb_syntaxerr
