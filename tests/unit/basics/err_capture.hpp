// Test helper: what the error formatter writes goes to a string between capture() and release().
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "basics/format.hpp"

namespace quillon::test {

// Each capture must be followed by release before the next capture, since capturing again
// overwrites saved_ with the capturing functions.
class err_capture {
 public:
  // The lambdas hold a reference to into, so the string must outlive the capture until release;
  // flushes do nothing.
  void capture(std::string& into) {
    saved_ = Format::pp_get_formatter_out_functions(Format::err_formatter());
    Format::pp_set_formatter_out_functions(
        Format::err_formatter(),
        Format::formatter_out_functions{
            .out_string = [&into](std::string_view s) { into.append(s); },
            .out_flush = [] {},
            .out_newline = [&into] { into.push_back('\n'); },
            .out_spaces = [&into](std::int64_t n) { into.append(static_cast<std::size_t>(n), ' '); },
        });
  }
  void release() { Format::pp_set_formatter_out_functions(Format::err_formatter(), saved_); }

 private:
  // Holds the functions in place at the last capture, which release puts back.
  Format::formatter_out_functions saved_;
};

}  // namespace quillon::test
