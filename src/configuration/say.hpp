// The fatal error of every translation stage, and the message operations offered to the stages.
#pragma once
#include <string>

#include "basics/errors.hpp"
#include "configuration/configuration.hpp"

namespace quillon::Say {

// Carries the complete message; stages that add context build it before raising.
class Error : public quillon::Exception {
 public:
  using Exception::Exception;
};

[[noreturn]] void fatal_error(const std::string& message);
// "@[<v 5>%s: fatal error %s@]@." with the program name and the message.
void report_error(Format::formatter& ppf, const Error& error);

using Configuration::debug;
using Configuration::fdebug;
using Configuration::fdebug_call;
using Configuration::message_printer;
using Configuration::warning;

}  // namespace quillon::Say
