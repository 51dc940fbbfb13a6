// Generic_form: an error that gives its own generic printed form.
#pragma once
#include <string>

namespace quillon {

// The generic printed form of an error is its kind, then its arguments shown as numbers, quoted
// texts or "_"; an error whose form is not its kind and quoted message gives that form itself.
class Generic_form {
 public:
  virtual std::string generic_form() const = 0;

 protected:
  ~Generic_form() = default;
};

}  // namespace quillon
