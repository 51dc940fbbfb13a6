// Genr_utils: what block generators, the model compiler and the target printers share: script
// identifiers, registry keys, the current modelling system and its port and annotation block
// types, parameter bindings, and the MATLAB string literal of a text.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basics/ulist1.hpp"
#include "infra/ast_types.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_utils {

namespace I = Instructions;

std::string host_id(const std::string& s);
I::host_ident host_ident(const std::string& s);
I::scicos_ident scicos_ident(const std::string& s);
I::host_block_ident host_block_ident(const std::string& s);
I::host_diagram_ident host_diagram_ident(const std::string& s);
I::host_block_tag_ident host_block_tag_ident(const std::string& s);
I::host_function_ident host_function_ident(const std::string& s);
// "blk%d" and "scsm%d" of n itself.
I::host_block_ident host_block(std::int64_t n);
I::host_diagram_ident host_diagram(std::int64_t n);
std::pair<std::int64_t, I::host_block_ident> next_block_level(std::int64_t n);

extern const I::host_block_ident blk;
extern const I::host_block_ident blk0;
extern const I::host_diagram_ident scsm;
extern const I::host_diagram_ident scsm0;

Mdl_basics_explicit_ast::explicit_block_type simulink_block_type(Mdl_block_types::block_type t);
Mdl_basics_explicit_ast::explicit_block_type simulink_block_reference_type(const std::string& name,
                                                                         const std::string& path);

I::scicos_block_parameter_binding block_parameter_binding(const std::pair<I::scicos_ident, I::code_value>& p);
using struct_field = std::pair<I::scicos_ident, std::vector<I::code_value>>;
I::scicos_block_parameter_binding struct_parameter_binding(
    const std::pair<I::scicos_ident, Ulist1::t<struct_field>>& p);

// Between single quotes, each single quote doubled; a line feed is a fatal error.
std::string matlab_string_of_mdl_string(const std::string& s);
std::string matlab_string_of_file_name(const std::string& s);

// The modelling system whose translators were replayed; the getters below read its slots.
void init(int model_system);
std::optional<int> current_model_system();
void set_input_port_type(int model_system, const I::scicos_block_type& t);
void set_output_port_type(int model_system, const I::scicos_block_type& t);
void set_annotation_type(int model_system, const I::scicos_block_type& t);
I::scicos_block_type get_input_port_type();
I::scicos_block_type get_output_port_type();
I::scicos_block_type get_annotation_type();

// Forgets the current modelling system and empties every slot.
void reset();

}  // namespace quillon::Genr_utils
