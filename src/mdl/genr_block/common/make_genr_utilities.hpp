// Make_genr_utilities: the modelling-system description (what the target systems differ in) and
// the generator toolkit built on one: port columns and super-block assembly in the inner diagram.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "basics/ident.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_common.hpp"
#include "mdl/genr_block/common/make_genr_utilities_parameters.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Make_genr_utilities {

namespace I = Instructions;
using Genr_utilities_common::grid_position;
using Genr_utilities_common::instructions;
using natural = Ast_types::natural;

// (names, code) of a row or column of generated blocks.
using named_code = std::pair<std::vector<std::string>, I::code>;

// The target block types of the blocks that the framework itself creates.
struct block_types {
  I::scicos_block_type input_port_type;
  I::scicos_block_type output_port_type;
  I::scicos_block_type event_input_port_type;
  I::scicos_block_type event_output_port_type;
  I::scicos_block_type annotation_type;
  I::scicos_block_type samphold_type;
  I::scicos_block_type split_type;
  I::scicos_block_type implicit_split_type;
  I::scicos_block_type split_event_type;
  I::scicos_block_type sample_clock_type;
  I::scicos_block_type time_type;
  I::scicos_block_type virtual_clk0_type;
  I::scicos_block_type relational_op_type;
  I::scicos_block_type expression_type;
};

// What the target modelling systems differ in: thirty entries, in the toolkit's order. One
// implementation per target modelling system; a later one may derive from an earlier one.
class description {
 public:
  virtual ~description() = default;

  // Which registration list of Genr_block the toolkit's translators go to.
  const int model_system_index;
  virtual I::code_value code_out_saturation(Genr_utilities_common::simulink_saturation s) const = 0;
  const I::scicos_block_type input_port_type;
  const I::scicos_block_type output_port_type;
  const I::scicos_block_type event_input_port_type;
  const I::scicos_block_type event_output_port_type;
  const I::scicos_block_type annotation_type;
  const I::scicos_block_type samphold_type;
  const I::scicos_block_type split_type;
  const I::scicos_block_type implicit_split_type;
  const I::scicos_block_type split_event_type;
  const I::scicos_block_type sample_clock_type;
  const I::scicos_block_type time_type;
  const I::scicos_block_type virtual_clk0_type;
  const I::scicos_block_type relational_op_type;
  const I::scicos_block_type expression_type;
  // The block's comparison operator, read from the argument of that name.
  virtual I::code_value get_relop_value(const Genr_block_types::genr_info& info, const Ident::ident& id) const = 0;
  virtual I::code_value code_out_simulink_out_data_type(Genr_utilities_common::simulink_out_data_type t) const = 0;
  // Fails, naming the type, when the modelling system has no counterpart.
  virtual I::scicos_block_type scicos_block_type_for(const Mdl_basics_explicit_ast::explicit_block_type& t) const = 0;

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

  // Auxiliary blocks that generators insert on their own. Each draws a fresh tag, stored under
  // its name; the external activation is for systems whose blocks carry one.
  virtual instructions samphold(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                                const I::code_value& type, const I::code_value& external_activation,
                                const grid_position& at) const = 0;
  // "samphold%d" for i = 1 .. n in turn, block i at (1, n - i).
  virtual named_code sampholds(const I::host_diagram_ident& d, const I::host_block_ident& b,
                               const I::code_value& type, const I::code_value& external_activation,
                               natural n) const = 0;
  virtual instructions time_f(const I::host_diagram_ident& d, const I::host_block_ident& b, const std::string& name,
                              const I::code_value& external_activation, const grid_position& at) const = 0;
  virtual instructions relational_op(const I::host_diagram_ident& d, const I::host_block_ident& b,
                                     const std::string& name, const I::code_value& op, const I::code_value& zcr,
                                     const I::code_value& data_type, const I::code_value& external_activation,
                                     const grid_position& at) const = 0;
  // Always in scsm0 through blk0.
  virtual instructions convert(const std::string& name, const I::code_value& out_data_type,
                               Genr_utilities_common::simulink_saturation s, const grid_position& at) const = 0;

 protected:
  description(int model_system_index, block_types types);
};

// The toolkit of one modelling system. Every block goes through blk0 into the inner diagram scsm0.
class toolkit : public Genr_utilities_common::entries {
 public:
  // Records the description's input port, output port and annotation block types for its
  // modelling system (a second recording for one system is refused), then computes the two
  // data-type codes.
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
  using column = named_code;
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

  // ---- Event columns, auxiliary blocks, splits and clocks in scsm0 (make_genr_utilities_blocks.cpp)
  // Event columns give their code alone. They name their blocks as the regular columns do, so a
  // regular column and an event column on the same side cannot go into one inner diagram.
  I::code out_port_events_in_scsm0(natural c, natural n) const;
  I::code in_port_events_in_scsm0(natural c, natural n) const;

  // The description's own emitters.
  instructions samphold_in_scsm0(const std::string& name, const I::code_value& type,
                                 const I::code_value& external_activation, const grid_position& at) const;
  named_code sampholds_in_scsm0(const I::code_value& type, const I::code_value& external_activation,
                                natural n) const;
  instructions time_f_in_scsm0(const std::string& name, const I::code_value& external_activation,
                               const grid_position& at) const;
  instructions relational_op_in_scsm0(const std::string& name, const I::code_value& op, const I::code_value& zcr,
                                      const I::code_value& data_type, const I::code_value& external_activation,
                                      const grid_position& at) const;
  // A block still to be placed: its instructions once the grid position is known.
  using placed_block = std::function<instructions(const grid_position&)>;
  // The block's saturation is read, with its warning, here, whether or not the block is placed.
  placed_block convert_in_scsm0(const std::string& name, const I::code_value& out_data_type,
                                const Genr_block_types::genr_info& info) const;

  // Splits declare 1 input and 3 outputs however many branches get linked; the others 0 and 0.
  instructions split(const std::string& name, const grid_position& at) const;
  instructions implicit_split(const std::string& name, const grid_position& at) const;
  instructions split_event(const std::string& name, const grid_position& at) const;
  instructions virtual_clk0(const std::string& name, const grid_position& at) const;
  // Period frequ, offset 0; the parameters follow the origin.
  instructions sample_clock(const std::string& name, const I::code_value& frequ, const grid_position& at) const;

  // ---- Target parameters, instantiation and registration ----
  I::code_value get_simulink_out_data_type_value(const genr_info& info) const;
  I::code_value get_simulink_saturation_value(const genr_info& info) const;
  static constexpr auto& simulink_block_reference_type = Genr_utils::simulink_block_reference_type;
  static constexpr auto& simulink_block_type = Genr_utils::simulink_block_type;
  instructions genr_instructions_for_scicos_block_type(const I::scicos_block_type& t, const parameter_specs& params,
                                                       const instructions& trailing, const I::host_block_ident& h,
                                                       const genr_info& info) const;
  // The target block type is looked up here, before any parameter is evaluated.
  instantiation genr_instructions_for(const registry_key& k) const;
  I::code genr_code_for_scicos_block_type(const I::scicos_block_type& t, const parameter_specs& params,
                                          const instructions& trailing, const I::host_block_ident& h,
                                          const genr_info& info) const;
  code_instantiation genr_code_for(const registry_key& k) const;
  // On the registration list of the description's modelling system.
  void add_initializer(const registry_key& k, const Genr_block_types::block_translator& translator) const;
  // The target block type is looked up at each translation, not at registration.
  void add_scicos_translation(const registry_key& k, parameter_specs params, instructions trailing) const;
  void add_scicos_equivalent(const registry_key& k) const;
  void add_scicos_conditional_translation_list(const registry_key& k, chooser_list chooser,
                                               std::vector<block_value_spec> form, instructions trailing) const;
  void add_scicos_conditional_translation(const registry_key& k, chooser1 chooser, block_value_spec form,
                                          instructions trailing) const;
  void add_scicos_conditional_translation2(const registry_key& k, chooser2 chooser, spec_pair form,
                                           instructions trailing) const;
  void add_scicos_conditional_translation3(const registry_key& k, chooser3 chooser, spec_triple form,
                                           instructions trailing) const;
  // Computed once, when the toolkit is built.
  const I::code_value& code_inherit_data_type() const { return code_inherit_data_type_; }
  const I::code_value& code_double_data_type() const { return code_double_data_type_; }
  // Outside the record: what generators and the alias tables call directly.
  block_value_getter get_scicos_block_value(const genr_info& info) const;
  instructions add_set_block_parameters(const parameter_specs& params, const instructions& trailing,
                                        const I::host_block_ident& h, const genr_info& info) const;
  template <class Chooser, class Form>
  void add_scicos_conditional_translation_gen(applyer<Chooser, Form> apply, const registry_key& k,
                                              std::type_identity_t<Chooser> chooser, std::type_identity_t<Form> form,
                                              instructions trailing) const {
    add_conditional_translation(
        k, [apply, chooser = std::move(chooser), form = std::move(form)](const block_value_getter& get) {
          return apply(chooser, get, form);
        },
        std::move(trailing));
  }
  void add_conditional_translation(const registry_key& k, conditional_choice choose, instructions trailing) const;

 private:
  instructions port(instructions (description::*body)(const I::host_block_ident&, const Ast_types::mdl_port_number&)
                        const,
                    const std::string& name, const Ast_types::mdl_port_number& p, const Genr_utilities_common::io_counts& io,
                    const grid_position& at) const;
  column upwards(port_block make, natural offset, natural n) const;
  column downwards(port_block make, const char* prefix, natural c, natural offset, natural n) const;

  std::shared_ptr<const description> description_;
  I::code_value code_inherit_data_type_;
  I::code_value code_double_data_type_;
};

// The placeholder of a block without a translation: a super block labelled with its type and the
// not-yet-translated mark, keeping the block's ports (the activation input included), its inner
// diagram listing the block's parameters in a commented context. Prints nothing. More than 100000
// ports in all is a translation error, before anything is built.
I::code not_yet_translated(const toolkit& toolkit, const I::host_block_ident& h,
                           const Genr_block_types::genr_info& info);

}  // namespace quillon::Make_genr_utilities
