// Mdl_translation: the model-text services of the target printers: conversion to the target
// encoding, string tokens of the target language, and the readings of mask-parameter styles and
// modes.
#pragma once
#include <optional>
#include <string>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"

namespace quillon::Mdl_translation {

namespace DB = Mdl_basics_deep_ast;

bool bool_of_evaluation_mode(DB::deep_mask_parameter_evaluation e);
bool bool_of_visible_mode_opt(const std::optional<DB::deep_mask_parameter_visible>& v);
bool bool_of_enable_mode_opt(const std::optional<DB::deep_mask_parameter_enable>& e);
std::string target_string_of_parameter_style(const DB::deep_mask_parameter_style& s);

// From the source encoding (ISO-8859-1 when none is known) to the target encoding. A US-ASCII
// source holding a byte from 0x80 is a fatal error naming the source file and the byte.
Ast_types::mdl_text transcode_text(const Ast_types::mdl_text& t);
void print_text_as_raw_string_token(Format::formatter& f, const Ast_types::mdl_text& t);
// Converted first, unless encodings are ignored.
void print_text_as_encoded_string_token(Format::formatter& f, const Ast_types::mdl_text& t);
void print_popup_item(Format::formatter& f, const DB::mask_parameter_popup_item& item);
void print_pp_items(Format::formatter& f, const DB::mask_parameter_popup_items& items);
void print_parameter_style_items(Format::formatter& f, const DB::deep_mask_parameter_style& s);

}  // namespace quillon::Mdl_translation
