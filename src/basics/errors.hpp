// The general error kinds of the platform the system was designed on; the program entry maps them to exit statuses.
#pragma once
#include <exception>
#include <string>

namespace quillon {

// Base of every error the system raises; carries its message.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A failure carrying a message (status 85 when it reaches the program entry).
struct Failure : Exception { using Exception::Exception; };
// A violated precondition (internal error, status 100).
struct Invalid_argument : Exception { using Exception::Exception; };
// A broken assertion: a programming error (internal error, status 100).
struct Assert_failure : Exception { using Exception::Exception; };
// A lookup that found nothing (internal error, status 100).
struct Not_found : Exception { Not_found() : Exception("Not_found") {} };
// The operating system's refusal, with its message (status 90).
struct Sys_error : Exception { using Exception::Exception; };
// Reading past the end of an input.
struct End_of_file : Exception { End_of_file() : Exception("End_of_file") {} };
// Integer division by zero (internal error, status 100).
// A request to end the run with a status, once the stack has unwound (so scoped files are
// closed and unfinished outputs removed). Not an error kind: nothing but the program entry catches it.
struct End_of_run {
  int status;
};
struct Division_by_zero : Exception { Division_by_zero() : Exception("Division_by_zero") {} };

namespace Parsing {
// The syntax error of a generated LALR(1) parser whose reader does not report it itself (status 80).
struct Parse_error : Exception { Parse_error() : Exception("Parse_error") {} };
}  // namespace Parsing

// The generic printed form of an error, as the program entry names an internal error: its
// kind, then its message as a quoted string when it carries one (Failure("..."), Not_found).
std::string describe_exception(const std::exception& e);

}  // namespace quillon
