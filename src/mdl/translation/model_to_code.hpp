// Model_to_code: compiles the model left by the rename pass into the code model: one script
// function per system, blocks handed to their translators, super blocks assembled, links,
// annotations and the model-level settings.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basics/hash_table.hpp"
#include "mdl/action/mdl_rename_ast.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"
#include "mdl/translation/mdl_translation.hpp"

namespace quillon::Model_to_code {

namespace I = Instructions;
namespace R = Mdl_rename_ast;
namespace BE = Mdl_basics_explicit_ast;
namespace MIE = Mdl_implementation_explicit_ast;

using rename_model = R::rename_model;
using rename_model_body = MIE::explicit_model_body<R::rename_link>;
using rename_system = R::rename_system;
using rename_block = R::rename_block;
using instructions = std::vector<I::instruction>;
// Destination block name -> (destination port -> link name).
using input_name_table =
    Hash_table::t<Ast_types::mdl_name, Hash_table::t<Ast_types::mdl_port_number, Ast_types::mdl_name>>;

// Refuses the Modelica modelling system, then compiles the model body.
I::code compile_model(const rename_model& m);
I::code compile_model_body(const rename_model_body& body);

// (function counter, definitions newest first, system) -> (counter after it, its function, definitions).
struct compiled_system {
  std::int64_t counter;
  I::host_function_ident function;
  instructions definitions;
};
compiled_system compile_sub_system(std::int64_t counter, instructions definitions, const rename_system& s);
std::pair<std::int64_t, I::host_function_ident> make_sub_system_function_ident(std::int64_t n);

BE::explicit_block_type explicit_block_type(const rename_block& b);
Genr_block_types::system_io_descriptor make_system_io_descriptor(const std::vector<rename_block>& blocks);
// (index counted from 0, side).
std::pair<Ast_types::natural, Genr_block_types::pmio_port_side> get_pmio_port_index_and_side(
    const rename_block& b, std::size_t blocks_in_system);
Genr_block_types::pmio_port_side pmio_port_side_of_string(const std::string& s);
// The translator of the key, or with a warning the not-yet-translated one.
Genr_block_types::block_translator get_translator(const BE::explicit_block_type& key);

// Geometry.
I::scicos_point scicos_link_point(const Mdl_basics_deep_ast::deep_point& p);
I::scicos_position scicos_position(const BE::explicit_position& window);
double get_scicos_zoom_factor(const BE::explicit_zoom_factor& z);
std::pair<I::scicos_point, I::scicos_size> get_scicos_geometry(double height, std::int64_t rotation,
                                                             const BE::explicit_position& box);
std::pair<I::scicos_point, std::optional<I::scicos_size>> scicos_origin(const BE::explicit_position& window,
                                                                       const BE::explicit_annotation_position& p);
instructions compile_graphics(double height, const MIE::explicit_block_graphical& g, const I::host_block_ident& b,
                              const Genr_block_types::genr_info& info);

// Links, input names and annotations.
I::code compile_links(const Mdl_translation::translation_table& t, const I::host_diagram_ident& d,
                      const std::vector<R::rename_link>& links);
I::instruction compile_link(const Mdl_translation::translation_table& t, const I::host_diagram_ident& d,
                            const R::rename_link& link);
Ast_types::mdl_name normalize_link_name(const Ast_types::mdl_name& n);
input_name_table group_links_by_dst(const std::vector<R::rename_link>& links);
I::code compile_annotations(Mdl_translation::translation_table& t, const I::host_diagram_ident& d,
                            const I::host_block_ident& b, const BE::explicit_position& window,
                            const MIE::explicit_annotations& annotations);

// Model settings, in script order.
instructions model_settings(const I::host_model_ident& m, const rename_model_body& body);
I::matlab_script get_matlab_script(const I::code_value& v);
I::code_value find_value_in_solver_cfg(const Ident::ident& id, const Mdl_deep_ast::deep_bindings& component);
I::matlab_script get_matlab_scripts(const std::vector<std::string>& files);

// The model identifier's script variable: with "_model" when it is a name the script uses itself.
std::string model_variable(const std::string& model_ident);

}  // namespace quillon::Model_to_code
