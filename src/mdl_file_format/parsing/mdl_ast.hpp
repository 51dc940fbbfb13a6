// The model tree (Mdl_ast) of one model, library or block-interface file: its root, the simulink
// file, and every section type through the headers included here.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "mdl_file_format/parsing/mdl_ast_blocks.hpp"
#include "mdl_file_format/parsing/mdl_ast_defaults.hpp"
#include "mdl_file_format/parsing/mdl_ast_lines.hpp"
#include "mdl_file_format/parsing/mdl_ast_model.hpp"
#include "mdl_file_format/parsing/mdl_ast_stateflow.hpp"
#include "mdl_file_format/parsing/mdl_ast_values.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"

namespace quillon::Mdl_ast {

// A Block of the BlockInterfaces section, its entries demanded in the order of the fields.
using interface_block_parameter = Binding::ident_binding<interface_block_parameter_type>;
using interface_block_parameters = std::vector<interface_block_parameter>;
struct interface_block {
  Mdl_block_types::block_type interface_block_type;
  std::optional<block_source_type> interface_block_source_type;
  std::optional<block_source_path> interface_block_source_path;
  block_ports_description interface_block_ports_description;
  Mdl_ast::interface_block_parameters interface_block_parameters;
};
QUILLON_RECORD(Mdl_ast, interface_block,
               (interface_block_type, interface_block_source_type, interface_block_source_path,
                interface_block_ports_description, interface_block_parameters))
using interface_blocks = std::vector<interface_block>;

// A block-interface file: InterfaceName, then the BlockInterfaces section.
struct interface {
  quillon::Ident::ident interface_ident;
  Mdl_ast::interface_blocks interface_blocks;
};
QUILLON_RECORD(Mdl_ast, interface, (interface_ident, interface_blocks))

// The file types are generic in S, the type of one Stateflow section: the grammar gives the
// flat section of the parsing tree, Stateflow tree building the tree of this module; every
// other section is the same value in both.
struct Implementation_library { model_section section; };
QUILLON_CONSTRUCTOR(Mdl_ast, Implementation_library, (section))
struct Implementation_model { model_section section; };
QUILLON_CONSTRUCTOR(Mdl_ast, Implementation_model, (section))
struct Implementation_matdata { matdata_section section; };
QUILLON_CONSTRUCTOR(Mdl_ast, Implementation_matdata, (section))
template <class S>
struct Implementation_stateflow {
  S section;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_ast, Implementation_stateflow, (section))
};
template <class S>
using poly_implementation_section_item =
    std::variant<Implementation_library, Implementation_model, Implementation_matdata, Implementation_stateflow<S>>;
template <class S>
using poly_implementation_section_items = std::vector<poly_implementation_section_item<S>>;
// From the grammar: the Model or Library section, then MatData and Stateflow sections in file
// order; the type itself allows any list.
template <class S>
using poly_implementation = poly_implementation_section_items<S>;

template <class S>
struct Implementation {
  poly_implementation<S> sections;
  QUILLON_TEMPLATE_CONSTRUCTOR(Mdl_ast, Implementation, (sections))
};
struct Interface { Mdl_ast::interface interface; };
QUILLON_CONSTRUCTOR(Mdl_ast, Interface, (interface))
template <class S>
using poly_simulink_file_contents = std::variant<Implementation<S>, Interface>;

// The name under which the reader opened the source, and what the file holds.
template <class S>
using poly_simulink_file = std::pair<std::string, poly_simulink_file_contents<S>>;

using simulink_file_contents = poly_simulink_file_contents<stateflow_section>;
using simulink_file = poly_simulink_file<stateflow_section>;

}  // namespace quillon::Mdl_ast
