// Make_genr_utilities (target parameters): the language in which generators state a target
// block's parameters, its evaluator, target-block instantiation and the table-driven and
// conditional translations registered with it.
#pragma once
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "basics/box.hpp"
#include "basics/ident.hpp"
#include "basics/ulist1.hpp"
#include "mdl/genr_block/common/genr_utilities_common.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Make_genr_utilities {

namespace I = Instructions;
using Genr_block_types::genr_info;
using Genr_utilities_common::instructions;
using registry_key = Mdl_basics_explicit_ast::explicit_block_type;

class description;

// ---- Value forms: how one code value is obtained from the block being translated ---------------

struct Block_sample_time {};
struct Block_out_data_type {};
struct Block_zero_crossing {};
struct Block_saturation {};
struct Fixed_saturation;
struct Simulink_arg_expression;
struct Simulink_arg;
struct Simulink_args;
struct With_default;
struct Apply;
struct Apply2;
struct Apply3;
struct Scicos_value;

using block_value_spec =
    std::variant<Block_sample_time, Block_out_data_type, Block_zero_crossing, Block_saturation, Fixed_saturation,
                 Simulink_arg_expression, Simulink_arg, Simulink_args, With_default, Apply, Apply2, Apply3,
                 Scicos_value>;

using value_function1 = std::function<I::code_value(const I::code_value&)>;
using value_function2 = std::function<I::code_value(const I::code_value&, const I::code_value&)>;
using value_function3 = std::function<I::code_value(const I::code_value&, const I::code_value&, const I::code_value&)>;

struct Fixed_saturation {
  Genr_utilities_common::simulink_saturation mode;
};
struct Simulink_arg_expression {
  Ident::ident id;
};
struct Simulink_arg {
  Ident::ident id;
};
// The first name that is an argument; failing that, the first that is a parameter binding.
struct Simulink_args {
  std::vector<Ident::ident> ids;
};
// Only Not_found (which only an Apply function can raise) gives the default.
struct With_default {
  I::code_value default_value;
  Box<block_value_spec> spec;
};
struct Apply {
  value_function1 f;
  Box<block_value_spec> spec;
};
// The second form is evaluated first.
struct Apply2 {
  value_function2 f;
  Box<block_value_spec> first;
  Box<block_value_spec> second;
};
// Evaluated third, second, first.
struct Apply3 {
  value_function3 f;
  Box<block_value_spec> first;
  Box<block_value_spec> second;
  Box<block_value_spec> third;
};
struct Scicos_value {
  I::code_value value;
};

// ---- Parameter entries: one entry of a target block's parameter list ---------------------------

struct Parameter_spec {
  Ident::ident name;
  block_value_spec spec;
};
// A field name and the forms of its values, in order.
using parameter_field_spec = std::pair<Ident::ident, std::vector<block_value_spec>>;
struct Parameter_struct_spec {
  Ident::ident name;
  Ulist1::t<parameter_field_spec> fields;
};
using parameter_spec = std::variant<Parameter_spec, Parameter_struct_spec>;
using parameter_specs = std::vector<parameter_spec>;

// ---- Evaluation -------------------------------------------------------------------------------

// A block's evaluator: one value form in, one code value out.
using block_value_getter = std::function<I::code_value(const block_value_spec&)>;

// The evaluator of a block for a description; the block's genr_info must outlive it.
block_value_getter get_scicos_block_value(std::shared_ptr<const description> d, const genr_info& info);
// The trailing instructions alone for no parameters, else Set_block_parameters first. The entries
// after the first are evaluated before the first.
instructions add_set_block_parameters(const description& d, const parameter_specs& params,
                                      const instructions& trailing, const I::host_block_ident& h,
                                      const genr_info& info);
I::code_value get_simulink_out_data_type_value(const description& d, const genr_info& info);
I::code_value get_simulink_saturation_value(const description& d, const genr_info& info);

// ---- Instantiation ----------------------------------------------------------------------------

// (parameters, trailing instructions, host block, genr_info) -> the block's instructions or code.
using instantiation =
    std::function<instructions(const parameter_specs&, const instructions&, const I::host_block_ident&, const genr_info&)>;
using code_instantiation =
    std::function<I::code(const parameter_specs&, const instructions&, const I::host_block_ident&, const genr_info&)>;

// Instantiate_block, then what add_set_block_parameters gives.
instructions genr_instructions_for_scicos_block_type(const description& d, const I::scicos_block_type& t,
                                                     const parameter_specs& params, const instructions& trailing,
                                                     const I::host_block_ident& h, const genr_info& info);

// ---- Conditional translations ---------------------------------------------------------------------

// The target block type and the parameter list a chooser picks.
using choice = std::pair<I::scicos_block_type, parameter_specs>;
using chooser1 = std::function<choice(const I::code_value&)>;
using chooser2 = std::function<choice(const I::code_value&, const I::code_value&)>;
using chooser3 = std::function<choice(const I::code_value&, const I::code_value&, const I::code_value&)>;
using chooser_list = std::function<choice(const std::vector<I::code_value>&)>;

using spec_pair = std::pair<block_value_spec, block_value_spec>;
using spec_triple = std::tuple<block_value_spec, block_value_spec, block_value_spec>;

// Applyers: evaluate the argument form with the block's evaluator and call the chooser.
template <class Chooser, class Form>
using applyer = choice (*)(const Chooser&, const block_value_getter&, const Form&);
choice apply_one(const chooser1& chooser, const block_value_getter& get, const block_value_spec& form);
// Second, then first.
choice apply_pair(const chooser2& chooser, const block_value_getter& get, const spec_pair& form);
// Third, second, then first.
choice apply_triple(const chooser3& chooser, const block_value_getter& get, const spec_triple& form);
// In list order.
choice apply_list(const chooser_list& chooser, const block_value_getter& get, const std::vector<block_value_spec>& form);

// What a conditional translator asks of its block: the chooser's pick.
using conditional_choice = std::function<choice(const block_value_getter&)>;

}  // namespace quillon::Make_genr_utilities
