// The phase runner of the program entry: the command-line phase, the processing phase, and the
// mapping of every error that reaches it to one message and one exit status.
#pragma once
#include <exception>
#include <functional>
#include <string>

#include "basics/errors.hpp"

namespace quillon::Main_gen {

// An inconsistency of the command line that only the processing phase can see (an output file
// that is the located source under another name); reported as a command-line options error.
struct Late_command_line_error : Exception { using Exception::Exception; };

// Runs both phases; returns the exit status instead of ending the process.
int run_phase(const std::string& phase_name, const std::function<void(const std::string&)>& phase);
// The same with another command-line phase (a test-only program's own options), which returns the
// source file name; its errors and the processing phase's are reported as the program entry does.
int run_phases(const std::function<std::string()>& command_line_phase, const std::string& phase_name,
               const std::function<void(const std::string&)>& phase);

// Runs both phases and ends the process with the status of a handled error; returns on success.
void do_phase(const std::string& phase_name, const std::function<void(const std::string&)>& phase);
void do_phases(const std::function<std::string()>& command_line_phase, const std::string& phase_name,
               const std::function<void(const std::string&)>& phase);

}  // namespace quillon::Main_gen
