// Models and libraries of the explicit model.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_model.hpp"

#include <variant>

#include "basics/format.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_blocks.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"
#include "mdl/explicit/mdl_stateflow_to_explicit_ast.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

namespace IE = Mdl_implementation_explicit_ast;
namespace IF = Mdl_interface_explicit_ast;
namespace D = Mdl_deep_ast;
namespace EA = Mdl_explicit_ast;
using L = IE::explicit_line;

// A named set is searched by its object id, and the first match wins. Without a name the first set
// is taken. With no sets, a model stops with an error, while a library gets only a warning and no
// active configuration.
std::optional<Mdl_basics_explicit_ast::explicit_active_configuration> find_active_configuration(
    bool library, const D::deep_model_configurations& sets, const Mdl_ast::model_set_configuration_option& option) {
  if (option) {
    const Mdl_ast::object_id& id = option->configuration_object_id;
    for (const D::deep_model_configuration& set : sets)
      if (set.deep_configuration_object_id == id) return set;
    // Because explicit_error throws, a named but missing set is always fatal, even for a library;
    // the fallback to the first set is reached only when no set is named.
    explicit_error(Format::sprintf("configuration set section %s with number %d not found.", id.first, id.second));
  }
  if (!sets.empty()) return sets.front();
  // For a model the run stops here, so the warning below and the empty result are reached only for
  // a library.
  if (!library) explicit_error("configuration set section not found");
  explicit_warning("configuration set section not found");
  return std::nullopt;
}

// Graphical parameters, configuration bindings and vendor bindings pass through as they stand;
// only the active set is chosen.
IE::explicit_model_configuration explicit_model_configuration(bool library,
                                                              const D::deep_model_configuration_section& section) {
  return IE::explicit_model_configuration{
      section.deep_graphical_parameters, section.deep_configuration_bindings, section.deep_vendor_bindings,
      find_active_configuration(library, section.deep_model_configurations, section.deep_model_set_configuration_option)};
}

std::optional<Mdl_stateflow_explicit_ast::explicit_stateflow_section> explicit_stateflow_option(
    const std::optional<D::deep_model_stateflow>& section) {
  if (!section) return std::nullopt;
  return Mdl_stateflow_to_explicit_ast::explicit_stateflow_section(*section);
}

// Each deep section keeps only its items. Deep sections a, b, c come out as c, b, a.
std::optional<IE::explicit_model_matdatas> explicit_model_matdatas_option(
    const std::optional<D::deep_model_matdatas>& matdatas) {
  if (!matdatas || matdatas->empty()) return std::nullopt;
  IE::explicit_model_matdatas r;
  r.reserve(matdatas->size());
  for (auto p = matdatas->rbegin(); p != matdatas->rend(); ++p) r.push_back(IE::Explicit_matdata_section{p->items});
  return r;
}

// The Stateflow section is made first because explicit_system needs it to tell Stateflow
// S-function blocks apart. The same value is moved into the result only after the system is built.
IE::explicit_line_model make_explicit_model_body(bool library, const IF::explicit_interfaces& interfaces,
                                                 const D::deep_implementation_model& deep) {
  std::optional<Mdl_stateflow_explicit_ast::explicit_stateflow_section> stateflow =
      explicit_stateflow_option(deep.deep_model_stateflow_option);
  const D::deep_model_body& body = deep.deep_model_body;
  IE::explicit_system<L> system =
      explicit_system(interfaces, stateflow, body.deep_model_defaults, body.deep_model_system);
  IE::explicit_model_configuration configuration =
      explicit_model_configuration(library, body.deep_model_configuration_section);
  IE::explicit_model_body<L> explicit_body{body.deep_model_ident,          body.deep_model_version,
                                           body.deep_model_explicit_file_name, std::move(configuration),
                                           body.deep_model_workspace,      std::move(system)};
  // The Stateflow section is moved here, after explicit_system has used it above.
  return IE::explicit_line_model{std::move(explicit_body), explicit_model_matdatas_option(deep.deep_model_matdatas_option),
                                 std::move(stateflow)};
}

// The library flag is true only for the library alternative. It decides whether a missing
// configuration set stops the run or only warns.
EA::explicit_line_simulink_file implementation_to_explicit_line_ast(const IF::explicit_interfaces& interfaces,
                                                                    const D::deep_implementation& deep) {
  if (const auto* model = std::get_if<D::Deep_implementation_model>(&deep))
    return EA::Explicit_model<L>{make_explicit_model_body(false, interfaces, model->model)};
  return EA::Explicit_library<L>{
      make_explicit_model_body(true, interfaces, std::get<D::Deep_implementation_library>(deep).model)};
}

}  // namespace quillon::Mdl_implementation_to_explicit_ast
