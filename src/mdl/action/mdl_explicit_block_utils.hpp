// Mdl_explicit_block_utils: getters, copying setters and mappers of an explicit block's fields and
// of a sub-system description, and the in-place addition to a block's parameter table.
#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/split/mdl_make_block.hpp"

// A setter copies the records on the path down to the replaced field and shares every other field,
// the parameter table included: a parameter added later shows through every copy.
namespace quillon::Mdl_explicit_block_utils {

namespace BE = quillon::Mdl_basics_explicit_ast;
namespace MIE = quillon::Mdl_implementation_explicit_ast;

// The name is stored on the block itself; the remaining getters below go through the boxed body
// and its bindings.
template <class L>
const Ast_types::mdl_name& get_block_name(const MIE::explicit_block<L>& b) {
  return b.explicit_block_name;
}
template <class L>
const std::string& get_string_block_name(const MIE::explicit_block<L>& b) {
  // Returns by reference whatever string_of_mdl_name yields for the block's name; error messages
  // in this header use it to name the block.
  return Ast_types::string_of_mdl_name(b.explicit_block_name);
}
template <class L>
const MIE::explicit_block_body& get_block_body(const MIE::explicit_block<L>& b) {
  // Dereferences the boxed body, so it needs a block whose body has been set; the setters below
  // replace the whole box rather than writing through it.
  return *b.explicit_block_body;
}
template <class L>
const MIE::explicit_block_all_bindings& get_block_all_bindings(const MIE::explicit_block<L>& b) {
  return b.explicit_block_body->explicit_block_all_bindings;
}
template <class L>
const MIE::explicit_block_parameters& get_block_parameters(const MIE::explicit_block<L>& b) {
  return get_block_all_bindings(b).explicit_block_parameters;
}
// The most recently added binding of ident.
template <class L>
const BE::explicit_value& get_block_parameter_value(const MIE::explicit_block<L>& b, const Ident::ident& ident) {
  // find_ptr gives null when ident has no binding, and that case is turned into a Say::Error
  // naming both the parameter and the block; for example, the rename pass's lookup of "Side" on a
  // PMIOPort block without it fails here.
  const BE::explicit_binding* binding = get_block_parameters(b)->find_ptr(ident);
  if (!binding)
    throw Say::Error(Format::asprintf("missing parameter %s in block %s", ident.name,
                                      get_string_block_name(b)));
  return binding->bound_value;
}
template <class L>
const MIE::explicit_block_graphical& get_block_graphical(const MIE::explicit_block<L>& b) {
  return get_block_all_bindings(b).explicit_block_graphical;
}
template <class L>
BE::explicit_mirror get_block_mirror(const MIE::explicit_block<L>& b) {
  return get_block_graphical(b).explicit_block_mirror;
}
template <class L>
BE::explicit_rotation get_block_rotation(const MIE::explicit_block<L>& b) {
  return get_block_graphical(b).explicit_block_rotation;
}
template <class L>
const BE::explicit_ports_description& get_block_ports_description(const MIE::explicit_block<L>& b) {
  return get_block_graphical(b).explicit_block_ports_description;
}
template <class L>
Ast_types::natural get_block_regular_port_nin(const MIE::explicit_block<L>& b) {
  // Regular counts are port_nin/port_nout; the implicit counts below are port_niin/port_niout in
  // the separate number_of_implicit_ports group.
  return get_block_ports_description(b).number_of_regular_ports.port_nin;
}
template <class L>
Ast_types::natural get_block_regular_port_nout(const MIE::explicit_block<L>& b) {
  return get_block_ports_description(b).number_of_regular_ports.port_nout;
}
template <class L>
Ast_types::natural get_block_implicit_port_nin(const MIE::explicit_block<L>& b) {
  return get_block_ports_description(b).number_of_implicit_ports.port_niin;
}
template <class L>
Ast_types::natural get_block_implicit_port_nout(const MIE::explicit_block<L>& b) {
  return get_block_ports_description(b).number_of_implicit_ports.port_niout;
}
template <class L>
const BE::explicit_position& get_block_position(const MIE::explicit_block<L>& b) {
  return get_block_graphical(b).explicit_block_position;
}

// In place, in list order: every block sharing the table sees the new bindings.
template <class L>
void add_block_parameters(const MIE::explicit_block<L>& b, const std::vector<std::pair<Ident::ident, BE::explicit_value>>& pairs) {
  // The parameter field is a handle, and get() reaches the table behind it even through a const
  // block; this is what makes the addition visible to every copy that shares the table.
  auto& table = get_block_parameters(b).get();
  // The shared empty table of the synthetic blocks stays empty.
  if (&table == &Mdl_make_block::no_parameters.get())
    throw Assert_failure("Mdl_explicit_block_utils.add_block_parameters: the shared empty parameter table");
  // Pairs are added in list order, so if two pairs share an ident the later one becomes the most
  // recent binding and is what get_block_parameter_value returns.
  for (const auto& [ident, value] : pairs) table.add(ident, BE::explicit_binding{ident, value});
}

template <class L>
MIE::explicit_block<L> set_block_body(const MIE::explicit_block<L>& b, MIE::explicit_block_body body) {
  // Every field but the body is copied from b; the argument body is moved into the box, so b
  // itself is left unchanged.
  MIE::explicit_block<L> r = b;
  r.explicit_block_body = std::move(body);
  return r;
}
template <class L>
MIE::explicit_block<L> set_block_all_bindings(const MIE::explicit_block<L>& b, MIE::explicit_block_all_bindings all) {
  // Copies the body value out of the box, swaps its whole bindings record, and rewraps it through
  // set_block_body.
  MIE::explicit_block_body body = *b.explicit_block_body;
  body.explicit_block_all_bindings = std::move(all);
  return set_block_body(b, std::move(body));
}
template <class L>
MIE::explicit_block<L> set_block_graphical(const MIE::explicit_block<L>& b, MIE::explicit_block_graphical g) {
  // The body is copied once, its other bindings with it.
  MIE::explicit_block_body body = *b.explicit_block_body;
  // Only the graphical record is replaced; the parameter field and any other bindings keep what
  // the copied body held.
  body.explicit_block_all_bindings.explicit_block_graphical = std::move(g);
  return set_block_body(b, std::move(body));
}
template <class F, class L>
MIE::explicit_block<L> map_block_graphical(F&& f, const MIE::explicit_block<L>& b) {
  // f gets the current graphical record and must return the whole new one; it is called exactly
  // once.
  return set_block_graphical(b, std::forward<F>(f)(get_block_graphical(b)));
}

// map_block_X f block and set_block_X block v for each field X of the graphical record.
#define QUILLON_BLOCK_GRAPHICAL_FIELD(X, field, T)                                         \
  template <class F, class L>                                                              \
  MIE::explicit_block<L> map_block_##X(F&& f, const MIE::explicit_block<L>& b) {           \
    return map_block_graphical(                                                            \
        [&](const MIE::explicit_block_graphical& g) {                                      \
          MIE::explicit_block_graphical r = g;                                             \
          r.field = std::forward<F>(f)(g.field);                                           \
          return r;                                                                        \
        },                                                                                 \
        b);                                                                                \
  }                                                                                        \
  template <class L>                                                                       \
  MIE::explicit_block<L> set_block_##X(const MIE::explicit_block<L>& b, const T& v) {      \
    return map_block_##X([&](const T&) { return v; }, b);                                  \
  }
// Expands to map_block_position/set_block_position and the same pairs for rotation, mirror and
// ports_description; set_block_X is map_block_X with a function that ignores the old value, and
// map_block_ports_description is what the port-count setters below build on.
QUILLON_BLOCK_GRAPHICAL_FIELD(position, explicit_block_position, BE::explicit_position)
QUILLON_BLOCK_GRAPHICAL_FIELD(rotation, explicit_block_rotation, BE::explicit_rotation)
QUILLON_BLOCK_GRAPHICAL_FIELD(mirror, explicit_block_mirror, BE::explicit_mirror)
QUILLON_BLOCK_GRAPHICAL_FIELD(ports_description, explicit_block_ports_description, BE::explicit_ports_description)
#undef QUILLON_BLOCK_GRAPHICAL_FIELD

// set_block_X block n for each count X of the ports description; every other count and flag stays.
#define QUILLON_BLOCK_PORT_COUNT(X, group, field)                                                  \
  template <class L>                                                                              \
  MIE::explicit_block<L> set_block_##X(const MIE::explicit_block<L>& b, Ast_types::natural n) {   \
    return map_block_ports_description(                                                           \
        [&](const BE::explicit_ports_description& d) {                                            \
          BE::explicit_ports_description r = d;                                                   \
          r.group.field = n;                                                                      \
          return r;                                                                               \
        },                                                                                        \
        b);                                                                                       \
  }
QUILLON_BLOCK_PORT_COUNT(regular_port_nin, number_of_regular_ports, port_nin)
QUILLON_BLOCK_PORT_COUNT(regular_port_nout, number_of_regular_ports, port_nout)
QUILLON_BLOCK_PORT_COUNT(implicit_port_nin, number_of_implicit_ports, port_niin)
QUILLON_BLOCK_PORT_COUNT(implicit_port_nout, number_of_implicit_ports, port_niout)
#undef QUILLON_BLOCK_PORT_COUNT

// ---- Sub-system descriptions ---------------------------------------------------------------------

template <class L>
const MIE::explicit_system<L>& get_ebss_body(const MIE::explicit_block_sub_system_desc<L>& d) {
  return d.explicit_block_sub_system_body;
}
template <class L>
const MIE::explicit_blocks<L>& get_ebss_body_blocks(const MIE::explicit_system<L>& s) {
  return s.explicit_system_blocks;
}
template <class L>
const MIE::explicit_blocks<L>& get_ebss_blocks(const MIE::explicit_block_sub_system_desc<L>& d) {
  // Composes the two getters above: description to system body, then to its block list.
  return get_ebss_body_blocks(get_ebss_body(d));
}
template <class L>
MIE::explicit_block_sub_system_desc<L> set_ebss_body(const MIE::explicit_block_sub_system_desc<L>& d,
                                                     MIE::explicit_system<L> s) {
  // The whole description, body included, is copied before the body is overwritten;
  // set_ebss_blocks avoids that copy for the block list.
  MIE::explicit_block_sub_system_desc<L> r = d;
  r.explicit_block_sub_system_body = std::move(s);
  return r;
}
template <class L>
MIE::explicit_system<L> set_ebss_body_blocks(const MIE::explicit_system<L>& s, MIE::explicit_blocks<L> blocks) {
  // The old block list is copied along with the system and then replaced.
  MIE::explicit_system<L> r = s;
  r.explicit_system_blocks = std::move(blocks);
  return r;
}
// Every other field is copied once, the old blocks never.
template <class L>
MIE::explicit_block_sub_system_desc<L> set_ebss_blocks(const MIE::explicit_block_sub_system_desc<L>& d,
                                                       MIE::explicit_blocks<L> blocks) {
  // s refers into d, and the braces initialise the records positionally, so a field added to the
  // system or the sub-system description has to be added here in declaration order as well.
  const MIE::explicit_system<L>& s = get_ebss_body(d);
  return {d.explicit_block_sub_system_activation,
          {s.explicit_system_name, s.explicit_system_position, s.explicit_system_bindings, std::move(blocks),
           s.explicit_system_lines, s.explicit_system_annotations, s.explicit_system_connectors,
           s.explicit_system_zoom_factor},
          d.explicit_block_sub_system_treat_as_atomic_unit,
          d.explicit_block_sub_system_sample_time};
}
// The block goes first.
template <class L>
MIE::explicit_block_sub_system_desc<L> add_ebss_block(const MIE::explicit_block_sub_system_desc<L>& d,
                                                      MIE::explicit_block<L> block) {
  // A fresh vector sized for one more block; the old blocks are copied in after the new one, so
  // blocks [A, B] plus C give [C, A, B].
  MIE::explicit_blocks<L> blocks;
  blocks.reserve(get_ebss_blocks(d).size() + 1);
  blocks.push_back(std::move(block));
  blocks.insert(blocks.end(), get_ebss_blocks(d).begin(), get_ebss_blocks(d).end());
  return set_ebss_blocks(d, std::move(blocks));
}
// Only for a sub-system block; no caller passes another kind.
template <class L>
MIE::explicit_block<L> set_block_ebss(const MIE::explicit_block<L>& b, MIE::explicit_block_sub_system_desc<L> d) {
  // Throws Invalid_argument for a regular, reference or S-function block instead of turning it
  // into a sub-system.
  if (!std::holds_alternative<MIE::Explicit_block_sub_system<L>>(b.explicit_block_desc))
    throw Invalid_argument("set_block_ebss");
  MIE::explicit_block<L> r = b;
  // The whole description variant is replaced with a freshly boxed sub-system holding d; name,
  // sid, body and known flag come from b.
  r.explicit_block_desc = MIE::Explicit_block_sub_system<L>{Box(std::move(d))};
  return r;
}

// ---- Changing the link type ----------------------------------------------------------------------

// The block's fields around a description of another link type.
template <class L2, class L1>
MIE::explicit_block<L2> with_block_desc(const MIE::explicit_block<L1>& b, MIE::explicit_block_desc<L2> desc) {
  // Positional initialisation: name, sid, body and known flag are taken from b as they are, and
  // only the description carries the new link type L2.
  return MIE::explicit_block<L2>{b.explicit_block_name, b.explicit_block_sid, b.explicit_block_body,
                                 b.explicit_block_known, std::move(desc)};
}
// A block that holds no link (any kind but a sub-system) under another link type.
template <class L2, class L1>
MIE::explicit_block<L2> relink_simple_block(const MIE::explicit_block<L1>& b) {
  // if constexpr picks one branch per alternative at compile time; each simple kind reuses its
  // desc unchanged, since only a sub-system holds links, and a sub-system reaching here throws
  // Assert_failure.
  MIE::explicit_block_desc<L2> desc = std::visit(
      [](const auto& x) -> MIE::explicit_block_desc<L2> {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, MIE::Explicit_block_regular<L1>>)
          return MIE::Explicit_block_regular<L2>{x.desc};
        else if constexpr (std::is_same_v<X, MIE::Explicit_block_reference<L1>>)
          return MIE::Explicit_block_reference<L2>{x.desc};
        else if constexpr (std::is_same_v<X, MIE::Explicit_block_s_function<L1>>)
          return MIE::Explicit_block_s_function<L2>{x.desc};
        else
          throw Assert_failure("Mdl_explicit_block_utils.relink_simple_block: a sub-system");
      },
      b.explicit_block_desc);
  // L1 is deduced from b; only L2 has to be given.
  return with_block_desc<L2>(b, std::move(desc));
}

}  // namespace quillon::Mdl_explicit_block_utils
