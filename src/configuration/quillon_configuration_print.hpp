// Quillon_configuration_print: the structural printers of the configuration types and record.
#pragma once
#include "basics/og_printer.hpp"
#include "configuration/quillon_configuration.hpp"

namespace quillon::Quillon_configuration_print {

namespace Qc = Quillon_configuration;

// version, interface_version and each of the eleven file-name kinds are all std::string, and
// length is std::int64_t. These printers therefore take the same C++ types under different names.
// Only the record's printer is declared here and defined elsewhere, in
// quillon_configuration_print.cpp. That file includes ast_types_print.hpp, which declares the
// printer of mdl_font, the type of the record's default_font field.
QUILLON_PRINTERS(translator, Qc::translator)
QUILLON_PRINTERS(simulink_source_language, Qc::simulink_source_language)
QUILLON_PRINTERS(simulink_target_language, Qc::simulink_target_language)
QUILLON_PRINTERS(mtlb_source_language, Qc::mtlb_source_language)
QUILLON_PRINTERS(mtlb_target_language, Qc::mtlb_target_language)
QUILLON_PRINTERS(sime_source_language, Qc::sime_source_language)
QUILLON_PRINTERS(sime_target_language, Qc::sime_target_language)
QUILLON_PRINTERS(target_language, Qc::target_language)
QUILLON_PRINTERS(source_language, Qc::source_language)
QUILLON_PRINTERS(language, Qc::language)
QUILLON_PRINTERS(target_model_system, Qc::target_model_system)
QUILLON_PRINTERS(length, Qc::length)
QUILLON_PRINTERS(version, Qc::version)
QUILLON_PRINTERS(interface_version, Qc::interface_version)
QUILLON_PRINTERS(interface_source_file_name, Qc::interface_source_file_name)
QUILLON_PRINTERS(interface_marshaled_file_name, Qc::interface_marshaled_file_name)
QUILLON_PRINTERS(implementation_source_file_name, Qc::implementation_source_file_name)
QUILLON_PRINTERS(implementation_marshaled_file_name, Qc::implementation_marshaled_file_name)
QUILLON_PRINTERS(implementation_translated_file_name, Qc::implementation_translated_file_name)
QUILLON_PRINTERS(matlab_source_file_name, Qc::matlab_source_file_name)
QUILLON_PRINTERS(matlab_translated_file_name, Qc::matlab_translated_file_name)
QUILLON_PRINTERS(mtlb_source_file_name, Qc::mtlb_source_file_name)
QUILLON_PRINTERS(mtlb_translated_file_name, Qc::mtlb_translated_file_name)
QUILLON_PRINTERS(sime_source_file_name, Qc::sime_source_file_name)
QUILLON_PRINTERS(sime_translated_file_name, Qc::sime_translated_file_name)
QUILLON_PRINTERS_DECLARE(configuration, Qc::configuration)

}  // namespace quillon::Quillon_configuration_print
