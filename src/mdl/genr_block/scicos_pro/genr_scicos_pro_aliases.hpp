// Genr_scicos_pro_aliases: the Simulink blocks that become one kbr block, as one table of rows,
// with the choosers of its conditional rows and the readers that turn one argument into one value.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/ident.hpp"
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_aliases {

namespace I = Instructions;
namespace MG = Make_genr_utilities;
using Genr_block_types::genr_info;

// Choosers whose count errors name the block they translate.
using block_chooser1 = std::function<MG::choice(const genr_info&, const I::code_value&)>;
using block_chooser2 = std::function<MG::choice(const genr_info&, const I::code_value&, const I::code_value&)>;

// The forms a row takes, by the registration it gets: a plain row's parameters (none: an
// equivalent), or a conditional row's chooser and the values it receives.
struct conditional1 {
  MG::chooser1 chooser;
  MG::block_value_spec form;
};
struct conditional3 {
  MG::chooser3 chooser;
  MG::spec_triple form;
};
struct block_conditional1 {
  block_chooser1 chooser;
  MG::block_value_spec form;
};
struct block_conditional2 {
  block_chooser2 chooser;
  MG::spec_pair form;
};
using translation = std::variant<MG::parameter_specs, conditional1, conditional3, block_conditional1, block_conditional2>;

struct alias_row {
  MG::registry_key key;
  translation row;
};

// The rows in registration order; needs the kbr toolkit.
std::vector<alias_row> rows();

// ---- Choosers ----
MG::choice get_scicos_block_type_and_block_args_display(const I::code_value& format, const I::code_value& floating,
                                                        const I::code_value& decimation);
MG::choice get_scicos_block_type_and_block_args_product(const genr_info& info, const I::code_value& inputs,
                                                        const I::code_value& multiplication);
MG::choice get_scicos_block_type_and_block_args_sum(const genr_info& info, const I::code_value& inputs);
MG::choice get_scicos_block_type_and_block_args_data_type_duplicate(const genr_info& info,
                                                                    const I::code_value& num_input_ports);
MG::choice get_scicos_block_type_and_block_args_memory(const I::code_value& x0);
MG::choice get_scicos_block_type_and_block_args_state_space(const I::code_value& a);

// ---- Value readers and list functions ----
std::string get_fmt(const std::string& format);
// A sign character's sign; nothing for any other character.
using sign_reader = std::optional<std::string> (*)(char c);
std::optional<std::string> get_mul_op(char c);
std::optional<std::string> get_add_op(char c);
// (number of inputs, signs) of an Inputs text; the block names the count error.
std::pair<std::int64_t, std::vector<std::string>> get_ops(const genr_info& info, const std::string& block_name,
                                                          const std::string& default_sign, sign_reader read_sign,
                                                          const std::string& inputs);
I::code_value get_rounding_method(const I::code_value& rnd_meth);
I::code_value get_visibility(const I::code_value& visibility);
I::code_value get_port_dims(const I::code_value& dimensions);
I::code_value getA(const I::code_value& sys);
I::code_value getB(const I::code_value& sys);
I::code_value getC(const I::code_value& sys);
I::code_value getD(const I::code_value& sys);
I::code_value get_sw(const I::code_value& sw);
I::code_value get_cs(const I::code_value& current_setting);
I::code_value get_out_size(const I::code_value& dimensionality, const I::code_value& dimensions);
// The coefficients' text, read under the identifier given.
I::code_value get_component(const Ident::ident& id, const I::code_value& coefficients);
I::code_value get_init(const I::code_value& initial);
I::code_value get_delay_type(const I::code_value& delay_type);

template <class T>
std::vector<T> list_replicate(std::int64_t n, const T& x) {
  return std::vector<T>(static_cast<std::size_t>(n > 0 ? n : 0), x);
}
std::vector<MG::block_value_spec> list_of_minus_ones(std::int64_t n);
// Empty, or optional blanks, "[", optional blanks and "]", whatever follows.
bool is_empty(const std::string& s);

void entry();

}  // namespace quillon::Genr_scicos_pro_aliases
