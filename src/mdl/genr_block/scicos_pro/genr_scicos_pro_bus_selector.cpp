// Genr_scicos_pro_bus_selector: the BusSelector block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_bus_selector.hpp"

#include <string>
#include <vector>

#include "basics/lib_strings.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_bus_selector {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

struct module_values {
  M::registry_key key;
  Ident::ident output_signals;
  Ident::ident output_as_bus;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::BusSelector),
                               Ast_types::ident_from_string("OutputSignals"),
                               Ast_types::ident_from_string("OutputAsBus")};
  return v;
}

// The creator inside the super block is found by its Scicos type, not through a Simulink registry
// key.
const I::scicos_block_type& bus_creator_type() {
  static const I::scicos_block_type t{"system/BusOperations/BusCreator"};
  return t;
}

M::parameter_spec simple(const char* name, const I::code_value& v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{v}};
}

// Gives the name of the output line. It warns and gives "" for several ports, and gives "" for no
// port or an unnamed one.
std::string output_bus_name(const Genr_block_types::genr_info& info) {
  if (info.block_ports.size() > 1) {
    Configuration::warning("Multiple output ports for BusCreator not supported");
    return "";
  }
  if (info.block_ports.empty() || !info.block_ports.front().deep_block_port_name) return "";
  return info.block_ports.front().deep_block_port_name->name;
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  // OutputAsBus is read without an existence check, unlike UseBusObject in the creator.
  const bool as_bus = tk.get_argument_value_bool(info, v.output_as_bus);
  const std::vector<std::string> names =
      Lib_strings::split_string_at_comma(tk.get_argument_value_string(info, v.output_signals));
  const auto n = static_cast<std::int64_t>(names.size());
  // The line into input 1 names the incoming bus, or gives "" when that line has no name.
  const auto line = info.block_inport_names.find_opt(tk.mdl_port_1);
  const std::string input_bus = line ? line->name : "";
  // Builds the registered BusSelector instructions for whichever block it is given. It is used on
  // host h alone, or on blk0 inside the super block.
  const auto extractor = [&](const I::host_block_ident& b) {
    const M::parameter_specs params{simple("busname", tk.code_out_string(input_bus)),
                                    simple("nout", tk.code_out_int(n)),
                                    Genr_utilities_pro::names_parameter("outports", "Signals", names)};
    return tk.genr_instructions_for(v.key)(params, {}, b, info);
  };
  // Without OutputAsBus the selector translates in place, with no super block.
  if (!as_bus) return Concat_list::list(extractor(h));
  const std::string output_bus = output_bus_name(info);
  // The layout runs left to right: input port, extractor, creator, output port, in columns 0 to 3
  // of row 0.
  const M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 0));
  // The pairs {1, n} here and {n, 1} for the creator mirror each other: one bus and n signals on
  // the extractor, then n signals and one bus on the creator.
  const M::instructions bus_extractor =
      tk.add_block_body_in_scsm0("busextractor", extractor(tk.blk0), {1, n}, at(1, 0));
  // The rebuilt bus takes the output line's name and reuses the selected names as its signal
  // names.
  const M::parameter_specs creator{simple("busname", tk.code_out_string(output_bus)), simple("nin", tk.code_out_int(n)),
                                   Genr_utilities_pro::names_parameter("reg_ports", "sign", names)};
  const M::instructions bus_creator = tk.add_block_body_in_scsm0(
      "buscreator", tk.genr_instructions_for_scicos_block_type(bus_creator_type(), creator, {}, tk.blk0, info), {n, 1},
      at(2, 0));
  const M::instructions out = tk.out_port("out", tk.mdl_port_1, at(3, 0));
  const M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "busextractor", tk.mdl_port_1, {}),
                              tk.add_directed_link("buscreator", tk.mdl_port_1, "out", tk.mdl_port_1, {})};
  M::instructions signal_links;
  // Link k joins extractor output k to creator input k, so the order of the signals is kept. With
  // names "a,b", n is 2 and two links are made; with n = 0, none are made.
  for (std::int64_t k = 1; k <= n; ++k) {
    const Ast_types::mdl_port_number p = Ast_types::mdl_port_number_of_int(k);
    signal_links.push_back(tk.add_directed_link("busextractor", p, "buscreator", p, {}));
  }
  // The super block around host h holds both ports, both inner blocks, the two bus links and the n
  // signal links.
  return tk.super_block_in(h, {in, bus_extractor, bus_creator, out, links, signal_links});
}

}  // namespace quillon::Genr_scicos_pro_bus_selector
