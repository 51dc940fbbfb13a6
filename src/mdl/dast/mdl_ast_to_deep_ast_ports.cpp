// Mdl_ast_to_deep_ast: a block's Ports vector as a ports description, its port sections, and their accessors.
#include <algorithm>

#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "basics/unatural.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"

namespace quillon::Mdl_ast_to_deep_ast {

namespace A = Mdl_ast;
namespace B = Mdl_basics_deep_ast;
using Ast_types::natural;

// Built once, on the first call, as a function-local static and handed out by const reference:
// every count is zero and every flag false, so a caller that wants to change it takes a copy, as
// deep_ports_description does.
const B::deep_ports_description& default_deep_ports_description() {
  static const B::deep_ports_description d =
      make_default_deep_ports_description(make_number_of_regular_ports(Unatural::zero, Unatural::zero),
                                          make_number_of_implicit_ports(Unatural::zero, Unatural::zero));
  return d;
}

// Reads the Ports vector by position, starting from the default, so a short vector leaves the
// later fields at zero or false; for example [1, 2, 0, 0, 1] gives one input, two outputs and the
// state flag, and the correction at the end then makes the outputs three. A vector of more than
// eight entries is refused as a deep error.
B::deep_ports_description deep_ports_description(const A::block_ports_description& ports) {
  if (ports.size() > 8)
    Mdl_deep_basics::deep_error(
        Format::sprintf("incorrect number of Ports entries: at most 8, but got %d", ports.size()));
  B::deep_ports_description d = default_deep_ports_description();
  // An entry counts as a set flag for any non-zero value, so 2 or -1 set it just as 1 does.
  auto flag = [&](std::size_t i) { return ports[i].to_int() != 0; };
  // Positions from 1: inputs, outputs, enable, trigger, state, left and right connections, if-action.
  for (std::size_t i = 0; i < ports.size(); ++i) {
    // Positions 0 and 1 and positions 5 and 6 are copied as counts; the others are reduced to
    // flags, and index 7, the if-action, falls to the default branch.
    switch (i) {
      case 0:
        d.number_of_regular_ports.port_nin = ports[i];
        break;
      case 1:
        d.number_of_regular_ports.port_nout = ports[i];
        break;
      case 2:
        d.port_enable = flag(i);
        break;
      case 3:
        d.port_trigger = flag(i);
        break;
      case 4:
        d.port_state = flag(i);
        break;
      case 5:
        d.number_of_implicit_ports.port_niin = ports[i];
        break;
      case 6:
        d.number_of_implicit_ports.port_niout = ports[i];
        break;
      default:
        d.port_ifaction = flag(i);
        break;
    }
  }
  // The state port is added only after the loop, so it sees the final output count and the final
  // state flag whatever entries the vector holds.
  return correct_port_nout_for_port_state(std::move(d));
}

// Adds one output when the state flag is set, so an output count of 2 becomes 3; nothing records
// that the step ran, so applying it twice to one description adds two.
B::deep_ports_description correct_port_nout_for_port_state(B::deep_ports_description d) {
  if (d.port_state) d.number_of_regular_ports.port_nout = Unatural::succ(d.number_of_regular_ports.port_nout);
  return d;
}

// The aggregate is filled by position in member order (regular counts, enable, trigger, if-action,
// state, implicit counts), so all four flags start false.
B::deep_ports_description make_default_deep_ports_description(const B::deep_number_of_regular_ports& regular,
                                                              const B::deep_number_of_implicit_ports& implicit) {
  return B::deep_ports_description{regular, false, false, false, false, implicit};
}

// The number and the optional name are copied; the bindings pass through deep_block_port_bindings
// and so lose their array and vendor entries.
B::deep_block_port deep_block_port(const A::block_port& port) {
  return B::deep_block_port{port.block_port_number, port.block_port_name,
                            deep_block_port_bindings(port.block_port_bindings)};
}

// Only plain bindings are kept, each converted by deep_binding; array descriptions and vendor
// bindings are dropped, each with its own warning, so the result can be shorter than the input.
B::deep_bindings deep_block_port_bindings(const A::block_port_bindings& bindings) {
  B::deep_bindings r;
  for (const A::block_port_binding& b : bindings) {
    std::visit(overloaded{
                   [](const Box<A::Block_port_binding_array>&) {
                     Mdl_deep_basics::deep_warning("Dropping an array description the bindings of a block port.");
                   },
                   [](const Box<A::Block_port_binding_vendor>&) {
                     Mdl_deep_basics::deep_warning("Dropping a vendor binding in the bindings of a block port.");
                   },
                   [&](const A::Block_port_binding& p) { r.push_back(Mdl_deep_basics::deep_binding(p.binding)); },
               },
               b);
  }
  // The kept bindings come out in the reverse of source order: bindings a, b, c give c, b, a.
  std::reverse(r.begin(), r.end());
  return r;
}

B::deep_number_of_regular_ports get_number_of_regular_ports(const B::deep_ports_description& d) {
  return d.number_of_regular_ports;
}
// Setters take the description by value and return the changed copy, so the argument is left as it
// was; none of them applies the state correction again.
B::deep_ports_description set_number_of_regular_ports(B::deep_ports_description d,
                                                      const B::deep_number_of_regular_ports& n) {
  d.number_of_regular_ports = n;
  return d;
}
natural get_regular_port_nin(const B::deep_ports_description& d) { return d.number_of_regular_ports.port_nin; }
natural get_regular_port_nout(const B::deep_ports_description& d) { return d.number_of_regular_ports.port_nout; }
B::deep_ports_description set_regular_port_nin(B::deep_ports_description d, natural n) {
  d.number_of_regular_ports.port_nin = n;
  return d;
}
B::deep_ports_description set_regular_port_nout(B::deep_ports_description d, natural n) {
  d.number_of_regular_ports.port_nout = n;
  return d;
}
// Arguments come in the order the record declares: inputs, then outputs.
B::deep_number_of_regular_ports make_number_of_regular_ports(natural nin, natural nout) { return {nin, nout}; }

B::deep_number_of_implicit_ports get_number_of_implicit_ports(const B::deep_ports_description& d) {
  return d.number_of_implicit_ports;
}
B::deep_ports_description set_number_of_implicit_ports(B::deep_ports_description d,
                                                       const B::deep_number_of_implicit_ports& n) {
  d.number_of_implicit_ports = n;
  return d;
}
natural get_implicit_port_nin(const B::deep_ports_description& d) { return d.number_of_implicit_ports.port_niin; }
natural get_implicit_port_nout(const B::deep_ports_description& d) { return d.number_of_implicit_ports.port_niout; }
B::deep_ports_description set_implicit_port_nin(B::deep_ports_description d, natural n) {
  d.number_of_implicit_ports.port_niin = n;
  return d;
}
B::deep_ports_description set_implicit_port_nout(B::deep_ports_description d, natural n) {
  d.number_of_implicit_ports.port_niout = n;
  return d;
}
B::deep_number_of_implicit_ports make_number_of_implicit_ports(natural niin, natural niout) { return {niin, niout}; }

}  // namespace quillon::Mdl_ast_to_deep_ast
