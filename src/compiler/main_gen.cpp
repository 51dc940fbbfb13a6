// The phase runner of the program entry: the command-line phase, the processing phase, and the
// mapping of every error that reaches it to one message and one exit status.
#include "compiler/main_gen.hpp"

#include <cstdio>
#include <cstdlib>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/arguments.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "slx_file_format/parsing/zip.hpp"

namespace quillon::Main_gen {

namespace {

// The formatters are flushed before the C streams so that text they still hold reaches stdout and
// stderr first and then leaves the process.
void flush_standard_channels() {
  Format::pp_print_flush(Format::std_formatter());
  Format::pp_print_flush(Format::err_formatter());
  std::fflush(stdout);
  std::fflush(stderr);
}

// Status 2 serves both the errors raised while the command line is read and those raised later,
// during the phase.
int command_line_options_error(const Configuration::Error& error) {
  Configuration::report_error(Format::err_formatter(), error);
  return 2;
}

// Channels are flushed first so the fatal message comes after any output already produced; the
// message is written straight to stderr, not through a formatter.
int uncaught(const std::string& description) {
  flush_standard_channels();
  std::fprintf(stderr, "Fatal error: exception %s\n", description.c_str());
  std::fflush(stderr);
  return 2;
}

// Status 100 is shared with a damaged archive; only this path asks for a report.
int internal_error(const std::string& description) {
  Format::fprintf(Format::err_formatter(),
                  "@[<v>Internal error: spurious exception during evaluation:@ %s@ Please report@]@.", description);
  return 100;
}

}  // namespace

int run_phase(const std::string& phase_name, const std::function<void(const std::string&)>& phase) {
  return run_phases(Arguments::parse_and_get_source_file, phase_name, phase);
}

// The source path from the command-line phase is handed to the phase. Statuses: 0 for help or
// success, 1 for bad arguments, 2 for option errors and unexpected exceptions on the command line,
// then 3, 80, 85, 90 and 100 during the phase. Handlers are tried in order, so a specific type
// placed after std::exception would never be reached.
int run_phases(const std::function<std::string()>& command_line_phase, const std::string& phase_name,
               const std::function<void(const std::string&)>& phase) {
  Format::formatter& err = Format::err_formatter();
  std::string source;
  try {
    source = command_line_phase();
  } catch (const Arguments::Help& e) {
    Format::fprintf(Format::std_formatter(), "@[%s@]@.", e.message());
    return 0;
  } catch (const Arguments::Bad& e) {
    Format::fprintf(err, "@[command line parsing failure: %s@]@.", e.message());
    return 1;
  } catch (const Configuration::Error& e) {
    return command_line_options_error(e);
  } catch (const std::exception& e) {
    // Not handled here: the run ends as an uncaught error would, after the channels are flushed.
    return uncaught(describe_exception(e));
  } catch (...) {
    return uncaught("unknown exception");
  }
  try {
    if (Configuration::get_verbose()) Format::fprintf(err, "%s%,ing file %S@.", phase_name, source);
    phase(source);
    if (Configuration::get_verbose()) Format::fprintf(err, "File %S successfully %s%,ed@.", source, phase_name);
  } catch (const End_of_run& e) {
    // The status carried by the exception is returned as it stands, zero included.
    return e.status;
  } catch (const Late_command_line_error& e) {
    return command_line_options_error(Configuration::Error(e.message()));
  } catch (const Say::Error& e) {
    Say::report_error(err, e);
    return 3;
  } catch (const Parsing::Parse_error&) {
    Format::fprintf(err, "Parsing error: bad file format@.");
    return 80;
  } catch (const Failure& e) {
    Format::fprintf(err, "failure during evaluation: %s@.", e.message());
    return 85;
  } catch (const Sys_error& e) {
    Format::fprintf(err, "system error: %s@.", e.message());
    return 90;
  } catch (const Zip::Error& e) {
    // A damaged archive is the user's input, not our fault: no request to report it.
    Format::fprintf(err, "File \"%s\": %s@.", e.archive(), e.message());
    return 100;
  } catch (const std::exception& e) {
    const std::string description = describe_exception(e);
    return internal_error(description);
  } catch (...) {
    return internal_error("unknown exception");
  }
  return 0;
}

void do_phase(const std::string& phase_name, const std::function<void(const std::string&)>& phase) {
  do_phases(Arguments::parse_and_get_source_file, phase_name, phase);
}

void do_phases(const std::function<std::string()>& command_line_phase, const std::string& phase_name,
               const std::function<void(const std::string&)>& phase) {
  // Flushing comes before std::exit because std::exit does not run the destructors of local
  // objects; a status of zero returns to the caller.
  const int status = run_phases(command_line_phase, phase_name, phase);
  flush_standard_channels();
  if (status != 0) std::exit(status);
}

}  // namespace quillon::Main_gen
