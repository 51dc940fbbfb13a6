// Genr_scicos_pro_bus_assignment: the BusAssignment block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_bus_assignment.hpp"

#include <string>
#include <vector>

#include "basics/lib_strings.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_bus_assignment {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// The registry key and the argument identifier are built once inside values() and shared by entry
// and genr.
struct module_values {
  M::registry_key key;
  Ident::ident assigned_signals;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::BusAssignment),
                               Ast_types::ident_from_string("AssignedSignals")};
  return v;
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  // The AssignedSignals text is cut at commas. For example, "a,b.c" gives the two names "a" and
  // "b.c", so nin becomes 2.
  const std::vector<std::string> names =
      Lib_strings::split_string_at_comma(tk.get_argument_value_string(info, v.assigned_signals));
  // nin is always the number of names. names_parameter puts the same list, in the same order,
  // under reg_ports and sign.
  const M::parameter_specs params{
      M::Parameter_spec{Ident::Ident{"nin"}, M::Scicos_value{tk.code_out_int(static_cast<std::int64_t>(names.size()))}},
      Genr_utilities_pro::names_parameter("reg_ports", "sign", names)};
  // The registered maker acts on host h directly, with no super block around it.
  return Concat_list::list(tk.genr_instructions_for(v.key)(params, {}, h, info));
}

}  // namespace quillon::Genr_scicos_pro_bus_assignment
