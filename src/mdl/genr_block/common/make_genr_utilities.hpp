// Make_genr_utilities: the modelling-system description (what the target systems differ in) and
// the generator toolkit built on one: port columns and super-block assembly in the inner diagram.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_common.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Make_genr_utilities {

namespace I = Instructions;
using Genr_utilities_common::grid_position;
using Genr_utilities_common::instructions;
using natural = Ast_types::natural;

// One implementation per target modelling system.
class description {
 public:
  virtual ~description() = default;

  // Which registration list of Genr_block the toolkit's translators go to.
  const int model_system_index;
  const I::scicos_block_type input_port_type;
  const I::scicos_block_type output_port_type;
  const I::scicos_block_type event_input_port_type;
  const I::scicos_block_type event_output_port_type;
  const I::scicos_block_type annotation_type;

  // Port bodies: (block variable, port number) -> the instructions that make the port block.
  virtual instructions in_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const = 0;
  virtual instructions out_port_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const = 0;
  virtual instructions implicit_in_port_body(const I::host_block_ident& b,
                                             const Ast_types::mdl_port_number& p) const = 0;
  virtual instructions implicit_out_port_body(const I::host_block_ident& b,
                                              const Ast_types::mdl_port_number& p) const = 0;
  virtual instructions in_port_event_body(const I::host_block_ident& b, const Ast_types::mdl_port_number& p) const = 0;
  virtual instructions out_port_event_body(const I::host_block_ident& b,
                                           const Ast_types::mdl_port_number& p) const = 0;

 protected:
  description(int model_system_index, I::scicos_block_type input_port_type, I::scicos_block_type output_port_type,
              I::scicos_block_type event_input_port_type, I::scicos_block_type event_output_port_type,
              I::scicos_block_type annotation_type);
};

// The toolkit of one modelling system. Every block goes through blk0 into the inner diagram scsm0.
class toolkit : public Genr_utilities_common::entries {
 public:
  // Records the description's port and annotation block types for its modelling system.
  explicit toolkit(std::shared_ptr<const description> d);

  const description& variant() const { return *description_; }

  using port_block = instructions (toolkit::*)(const std::string&, const Ast_types::mdl_port_number&,
                                               const grid_position&) const;
  instructions in_port(const std::string& name, const Ast_types::mdl_port_number& p, const grid_position& at) const;
  instructions out_port(const std::string& name, const Ast_types::mdl_port_number& p, const grid_position& at) const;
  instructions implicit_in_port(const std::string& name, const Ast_types::mdl_port_number& p,
                                const grid_position& at) const;
  instructions implicit_out_port(const std::string& name, const Ast_types::mdl_port_number& p,
                                 const grid_position& at) const;
  instructions out_port_event(const std::string& name, const Ast_types::mdl_port_number& p,
                              const grid_position& at) const;
  instructions in_port_event(const std::string& name, const Ast_types::mdl_port_number& p,
                             const grid_position& at) const;

  // Columns: (names, code); the code lists the lowest port first whatever the creation order.
  using column = std::pair<std::vector<std::string>, I::code>;
  // "in%d" for ports 1 .. n, made upwards from port 1.
  column in_ports(natural n) const;
  // "out%d" for ports n .. 1 in column c, made from port n down; names highest port first.
  column out_ports_in_scsm0(natural c, natural n) const;
  // "in%d" for ports offset + 1 .. offset + n.
  column implicit_in_ports(natural offset, natural n) const;
  column implicit_out_ports_in_scsm0(natural c, natural offset, natural n) const;

  // Instantiate_super_block, Instantiate_diagram scsm0, the inner lists, Fill_super_block.
  I::code super_block_in(const I::host_block_ident& h, const std::vector<instructions>& inner) const;
  I::instruction set_diagram_context_in_scsm0(const I::context& c) const;

 private:
  instructions port(instructions (description::*body)(const I::host_block_ident&, const Ast_types::mdl_port_number&)
                        const,
                    const std::string& name, const Ast_types::mdl_port_number& p, const Genr_utilities_common::io_counts& io,
                    const grid_position& at) const;
  column upwards(port_block make, natural offset, natural n) const;
  column downwards(port_block make, const char* prefix, natural c, natural offset, natural n) const;

  std::shared_ptr<const description> description_;
};

}  // namespace quillon::Make_genr_utilities
