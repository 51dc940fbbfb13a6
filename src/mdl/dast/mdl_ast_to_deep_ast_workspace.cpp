// Mdl_ast_to_deep_ast: where a model's workspace data comes from, checked item by item and as a combination.
#include <optional>
#include <string>
#include <string_view>

#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "configuration/configuration.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"

namespace quillon::Mdl_ast_to_deep_ast {

namespace A = Mdl_ast;
namespace B = Mdl_basics_deep_ast;
namespace D = Mdl_deep_ast;

namespace {

// Every refused item combination ends here with one shared message, so the message does not say
// which rule failed.
[[noreturn]] void combination_error() {
  Mdl_deep_basics::deep_error("wrong workspace data specification, too many items or invalid item combination");
}

// Used when a source type lacks the items it needs; the workspace is then empty rather than
// refused.
D::deep_model_workspace truncated() {
  Configuration::warning("Truncated workspace data specification without code was ignored");
  return {};
}

// A data tag from the model file is never converted; the warning names the data that was ignored.
void datatag_warning(const Ident::ident& data) {
  Configuration::warning(Format::sprintf("reference to datatag is not supported.\n  Data %s was ignored.", data.name));
}

// The modelling tool keeps a file name it no longer uses when the source becomes code; the name is
// dropped, not refused, so that such a model still translates.
void unused_file_name_warning(std::string_view keyword, const std::optional<std::string>& name,
                              std::string_view source) {
  // Nothing is reported when the file name item is absent.
  if (!name) return;
  Configuration::warning(
      Format::sprintf("workspace data: %s %S is not used with the source %s and was ignored", keyword, *name, source));
}

// The type is std::nullopt when the items gave no source type; the code must be a string value, or
// deep_workspace_data_source_code refuses it.
D::deep_model_workspace code_workspace(std::optional<D::deep_workspace_data_source_type> type,
                                       const A::simple_value& code) {
  B::deep_workspace_data_source_code source = deep_workspace_data_source_code(code);
  return {D::Deep_code_workspace_data{D::deep_model_code_workspace_data{std::move(type), std::move(source)}}};
}

}  // namespace

// An absent workspace section gives an empty workspace, while a section present with no items is
// refused, with the message reporting 0 items.
D::deep_model_workspace deep_model_workspace(const A::model_workspace& workspace) {
  if (!workspace) return {};
  if (workspace->empty())
    Mdl_deep_basics::deep_error(
        Format::sprintf("wrong workspace data specification with %d items (instead of 1 or 2 or 3)", 0));
  return deep_model_workspace_data_of_items(classify_model_workspace_datas(*workspace));
}

// Sorts the items into one slot per kind; each item's slot is replaced by what
// set_uniq_name_in_workspace_data returns, given the kind's label, the new value and the slot's
// current content.
classified_model_workspace_datas classify_model_workspace_datas(const A::model_workspace_datas& items) {
  classified_model_workspace_datas s;
  for (const A::model_workspace_data& item : items) {
    std::visit(overloaded{
                   [&](const A::Workspace_data_source_type& t) {
                     s.source_type = set_uniq_name_in_workspace_data("data source type", t.type, s.source_type);
                   },
                   [&](const A::Workspace_data_mat_file_name& m) {
                     s.mat_file_name = set_uniq_name_in_workspace_data("mat file name", m.name, s.mat_file_name);
                   },
                   [&](const A::Workspace_data_source_file_name& f) {
                     s.source_file_name =
                         set_uniq_name_in_workspace_data("source file name", f.name, s.source_file_name);
                   },
                   [&](const A::Workspace_data_mcode& c) {
                     s.code = set_uniq_name_in_workspace_data("m code", c.code, s.code);
                   },
                   [&](const A::Workspace_data_mdl_file& d) {
                     s.mdl_file = set_uniq_name_in_workspace_data("mdl file data", d.data, s.mdl_file);
                   },
               },
               item);
  }
  return s;
}

// Decides by which slots are filled. Without a source type, an mdl-file item alone gives an empty
// workspace with a data-tag warning; otherwise only code is accepted, with no file names, so
// {code} gives a code workspace of no type and {code, mdl file} gives the same plus the warning.
D::deep_model_workspace deep_model_workspace_data_of_items(const classified_model_workspace_datas& s) {
  using T = A::workspace_data_source_type;
  if (!s.source_type) {
    if (!s.source_file_name && !s.code && s.mdl_file) {
      datatag_warning(*s.mdl_file);
      return {};
    }
    if (s.mat_file_name || s.source_file_name || !s.code) combination_error();
    if (s.mdl_file) datatag_warning(*s.mdl_file);
    return code_workspace(std::nullopt, *s.code);
  }
  switch (*s.source_type) {
    case T::M_Code:
    case T::MATLAB_Code: {
      // For code sources the file names are dropped with warnings but an mdl-file item is refused;
      // missing code is the truncated case.
      if (s.mdl_file) combination_error();
      // The source as the model file writes it.
      const std::string_view source = *s.source_type == T::M_Code ? "M-Code" : "MATLAB Code";
      unused_file_name_warning("WSMATFileName", s.mat_file_name, source);
      unused_file_name_warning("WSSourceFileName", s.source_file_name, source);
      if (!s.code) return truncated();
      // Starts as M-Code and switches only for the MATLAB Code source type.
      D::deep_workspace_data_source_type type = D::Deep_M_Code{};
      if (*s.source_type == T::MATLAB_Code) type = D::Deep_MATLAB_Code{};
      return code_workspace(type, *s.code);
    }
    // A MATLAB file needs both the source file name and the code: neither gives the truncated
    // case, while only one of them is refused.
    case T::MATLAB_File:
      if (s.mat_file_name || s.mdl_file) combination_error();
      if (!s.source_file_name && !s.code) return truncated();
      if (!s.source_file_name || !s.code) combination_error();
      return code_workspace(D::Deep_MATLAB_File{*s.source_file_name}, *s.code);
    // A MAT file takes only the source file name; code, a MAT file name or an mdl-file item beside
    // it is refused.
    case T::MAT_File:
      if (s.mat_file_name || s.code || s.mdl_file) combination_error();
      if (!s.source_file_name) return truncated();
      return {D::Deep_mat_file_workspace_data{*s.source_file_name}};
  }
  // Reached only for a source type value outside the four enumerators.
  combination_error();
}

// The code item is read as a simple model value and must come out as a string; its text is then
// wrapped as text and as code without being parsed.
B::deep_workspace_data_source_code deep_workspace_data_source_code(const A::simple_value& code) {
  const B::deep_value v = Mdl_deep_basics::deep_simple_model_value(code);
  const auto* s = std::get_if<B::Deep_string>(&v);
  if (s == nullptr) Mdl_deep_basics::deep_error("wrong workspace data specification, code item should be a string");
  return B::Deep_workspace_data_source_code{Ast_types::Mdl_code{Ast_types::Mdl_text{s->text}}};
}

}  // namespace quillon::Mdl_ast_to_deep_ast
