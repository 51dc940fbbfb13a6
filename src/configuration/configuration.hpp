// The run's one configuration record: accessors, once-only setters, messages, name tables, file-name rules and the final check.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "basics/errors.hpp"
#include "basics/path.hpp"
#include "configuration/quillon_configuration.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Configuration {

namespace Qc = Quillon_configuration;

// ---- Errors ------------------------------------------------------------------------------------

// Inconsistent options or file names; raised only while the command line is read and checked.
class Error : public quillon::Exception {
 public:
  using Exception::Exception;
};

[[noreturn]] void command_line_error(const std::string& message);
// "@[<v 5>%s: command line options error %s@]@." with the program name and the message.
void report_error(Format::formatter& ppf, const Error& error);

// ---- The record --------------------------------------------------------------------------------

const Qc::configuration& get_configuration();
// Back to the start-up defaults (and the parser trace off): for tests.
void reset();

// ---- Messages ----------------------------------------------------------------------------------

using message_printer = std::function<void(Format::formatter&)>;

// "@[<hov 2>%s warning:@ %s@]@." on the error formatter, unless warnings are off.
void warning(const std::string& message);
// "@[<hv 2>%s debug:@ %t@]@." on the error formatter in debug mode; the printer is not called otherwise.
void fdebug(const message_printer& printer);
void debug(const std::string& message);

namespace detail {
void debug_starting(const std::string& step);
void debug_ending(const std::string& step);
}  // namespace detail

// Runs f(x) between the debug traces "Starting <step>" and "Ending <step>"; an error of f passes
// through and then no "Ending" trace is written.
template <class F, class X>
decltype(auto) fdebug_call(const std::string& step, F&& f, X&& x) {
  detail::debug_starting(step);
  if constexpr (std::is_void_v<std::invoke_result_t<F, X>>) {
    std::invoke(std::forward<F>(f), std::forward<X>(x));
    detail::debug_ending(step);
  } else {
    decltype(auto) result = std::invoke(std::forward<F>(f), std::forward<X>(x));
    detail::debug_ending(step);
    return result;
  }
}

// ---- Flags -------------------------------------------------------------------------------------

bool get_compile_only();
void set_compile_only();
bool get_verbose();
void set_verbose();
bool get_debug();
void set_debug();
bool get_debug_slx();
void set_debug_slx();
bool get_warnings();
void set_warnings();
bool get_no_warnings();
void set_no_warnings();
bool get_ignore_encoding();
void set_ignore_encoding();
// The trace of the generated parsers of every grammar.
void set_debug_parsing();
bool get_debug_parsing();

// ---- Plain values ------------------------------------------------------------------------------

std::string get_software_name();
std::string get_software_version();
std::string get_interface_version();
std::vector<Path::path> get_search_path();
void set_search_path(std::vector<Path::path> search_path);
Ast_types::mdl_font get_default_font();
void set_default_font(Ast_types::mdl_font font);
Ident::ident get_target_model_ident();
void set_target_model_ident(const std::string& text);
Qc::length get_mean_blocks_by_system();
Qc::length get_mean_block_bindings();
Qc::length get_max_block_types();
Qc::length get_mean_block_parameters();
std::string get_not_yet_translated_mark();
Qc::length get_block_port_width();
void set_block_port_width(Qc::length);
Qc::length get_block_port_height();
void set_block_port_height(Qc::length);
Qc::length get_block_event_width();
void set_block_event_width(Qc::length);
Qc::length get_block_event_height();
void set_block_event_height(Qc::length);
Qc::length get_block_geometry_magnification();
void set_block_geometry_magnification(Qc::length);

template <class T>
T get_option_with_default(const T& default_value, const std::optional<T>& value) {
  return value ? *value : default_value;
}

// ---- Optional values ---------------------------------------------------------------------------

Qc::translator get_translator();  // T_simulink when none
void set_translator(const std::string& name);
Qc::target_language get_target_language();  // Target_simulink ScicosLab when none
void set_target_language(const std::string& name);
Qc::source_language get_source_language();  // Source_simulink Mdl when none
void set_source_language(const std::string& name);
Qc::target_model_system get_target_model_system();  // Model_system_scicos when none
void set_target_model_system(const std::string& name);
Ident::ident get_slx_model_ident();  // derived from the source name when none (file-name rules)
void set_slx_model_ident(const std::string& text);
Path::file_name get_source_file();  // "-" when none
void set_source_file(const Path::file_name& name);
Path::file_name get_target_file();  // "-" when none
bool is_command_line_target_file_set();
void set_target_file(const Path::file_name& name);
Uencoding_types::character_encoding get_source_encoding();  // ISO-8859-1 when none
bool is_source_encoding_set();
void set_source_encoding(const std::string& name);
Uencoding_types::character_encoding get_target_encoding();  // the target language's default when none
bool is_target_encoding_set();
void set_target_encoding(const std::string& name);

// ---- Lists -------------------------------------------------------------------------------------

std::vector<Path::file_name> get_companion_source_files();  // most recent first
void add_companion_source_file(const Path::file_name& name);
std::vector<Path::file_name> get_companion_target_files();  // most recent first
void add_companion_target_file(const Path::file_name& name);
std::vector<Ident::ident> get_interfaces();  // oldest first
void add_interface(const Ident::ident& interface);
void add_simulink_pervasives_interface();
Ident::ident standard_interface_ident();  // "quillon_pervasives"

}  // namespace quillon::Configuration

#include "configuration/configuration_check.hpp"
#include "configuration/configuration_files.hpp"
#include "configuration/configuration_names.hpp"
