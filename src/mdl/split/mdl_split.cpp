// The split pass: systems, inport shadows, blocks, directed and connection lines.
#include "mdl/split/mdl_split.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/hash_table.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/split/mdl_make_block.hpp"

namespace quillon::Mdl_split {

namespace BE = quillon::Mdl_basics_explicit_ast;
namespace DB = quillon::Mdl_basics_deep_ast;
namespace S = quillon::Mdl_split_ast;

using S::split_block;
using S::split_link;
using S::split_system;
using explicit_line_block = MIE::explicit_block<MIE::explicit_line>;
using block_table = Hash_table::t<Ast_types::mdl_name, const split_block*>;  // into the converted blocks

// ---- Messages -----------------------------------------------------------------------------------

std::string split_message(const std::string& message) { return Format::asprintf("Mdl_split: %s", message); }

// Throws Say::Error with the "Mdl_split: " prefix. Every check in this pass that rejects its input
// ends here, so the callers that follow it never return a value on that path.
void split_error(const std::string& message) { throw Say::Error(split_message(message)); }

// Warnings and debug traces carry the same prefix but let the pass go on.
void split_warning(const std::string& message) { Say::warning(split_message(message)); }

void split_debug(const std::string& message) { Say::debug(split_message(message)); }

namespace {

// Only reports a z-order that was present; the value is not carried into any link.
void split_deep_zorder_dropped(const std::optional<std::int64_t>& zorder) {
  if (!zorder) return;
  split_debug(Format::asprintf("branch zorder option dropped (%d)", *zorder));
}

const std::string& name_text(const Ast_types::mdl_name& n) { return Ast_types::string_of_mdl_name(n); }

// Converts a plain integer to the AST port number. Split and connection-split ports are numbered
// from 1 with it.
Ast_types::mdl_port_number port(std::int64_t n) { return Ast_types::mdl_port_number_of_int(n); }

}  // namespace

// Names an activation connector in error messages. The final empty string is reached only for a
// value outside the enumeration.
std::string string_of_activation_port(S::activation_connector_desc p) {
  switch (p) {
    case S::activation_connector_desc::Enable_port: return "Enable_port";
    case S::activation_connector_desc::Trigger_port: return "Trigger_port";
    case S::activation_connector_desc::Enable_trigger_port: return "Enable_trigger_port";
    case S::activation_connector_desc::Trigger_enable_port: return "Trigger_enable_port";
    case S::activation_connector_desc::If_action_port: return "If_action_port";
  }
  return "";
}

namespace {

// ---- State --------------------------------------------------------------------------------------

// The links are kept in the reverse of the system's final list, so that adding one is a push.
struct split_state {
  // Numbers the directed and connection splits of one system together: the first split made is 0,
  // the next 1, and so on. Each system gets a fresh state in close_frame, so numbering restarts
  // per system.
  std::int64_t counter = 0;
  std::vector<split_link> links;
  // close_frame lists these blocks before the system's converted blocks.
  std::vector<split_block> splits;  // in the order in which they were made
};

// Returns the current number, then increments it, so ids start at 0.
std::int64_t next_block_id(split_state& state) { return state.counter++; }
void add_split(split_state& state, split_block block) { state.splits.push_back(std::move(block)); }

// What every link made from one line shares.
struct line_template {
  // Copied into every link made from the line. Directed lines leave labels empty and pass labels
  // per link instead; connection links all take these labels.
  std::optional<S::line_name> name;
  BE::explicit_font font;
  S::labels_option labels;  // connection lines only
};

// Labels are a separate argument from t.labels because directed links take their own line's or
// branch's labels, while connection links pass t.labels.
split_link make_link(const line_template& t, S::labels_option labels, std::optional<S::explicit_relative_points> points,
                     S::split_link_desc desc) {
  return split_link{t.name, t.font, std::move(labels), std::move(points), std::move(desc)};
}

// ---- Blocks -------------------------------------------------------------------------------------

split_block make_split_block(const explicit_line_block& block);

// Re-types a sub-system activation from lines to links. A plain activation stays plain; each
// activated form keeps its settings, and its port block or blocks go through make_split_block.
MIE::explicit_sub_system_activation<split_link> make_split_activation(
    const MIE::explicit_sub_system_activation<MIE::explicit_line>& activation) {
  using L = split_link;
  using E = MIE::explicit_line;
  if (std::holds_alternative<MIE::Sub_system_plain<E>>(activation)) return MIE::Sub_system_plain<L>{};
  const auto& a = std::get<MIE::Sub_system_activated<E>>(activation).activation;
  MIE::sub_system_activation<L> r = std::visit(
      [](const auto& x) -> MIE::sub_system_activation<L> {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, MIE::Sub_system_plain_atomic_unit<E>>) {
          return MIE::Sub_system_plain_atomic_unit<L>{x.sample_time};
        } else if constexpr (std::is_same_v<X, MIE::Sub_system_enabled<E>>) {
          return MIE::Sub_system_enabled<L>{make_split_block(x.enable_port)};
        } else if constexpr (std::is_same_v<X, MIE::Sub_system_if_action<E>>) {
          return MIE::Sub_system_if_action<L>{x.action_type, make_split_block(x.action_port)};
        } else if constexpr (std::is_same_v<X, MIE::Sub_system_triggered<E>>) {
          return MIE::Sub_system_triggered<L>{x.trigger_type, make_split_block(x.trigger_port)};
        } else {
          // The remaining alternative is triggered-and-enabled: the trigger port block is
          // converted before the enable port block, and the trigger's kind is kept with it.
          split_block trigger = make_split_block(x.trigger.second);
          split_block enable = make_split_block(x.enable_port);
          return MIE::Sub_system_triggered_and_enabled<L>{{x.trigger.first, std::move(trigger)}, std::move(enable)};
        }
      },
      a);
  return MIE::Sub_system_activated<L>{std::move(r)};
}

// The block around an already split body: the activation's port blocks are split after the body.
split_block make_split_block_sub_system_desc(const explicit_line_block& block, split_system body) {
  // Requires a sub-system block; std::get throws std::bad_variant_access otherwise. `body` is the
  // sub-system's already split system, and only the activation is converted here.
  const auto& d = *std::get<MIE::Explicit_block_sub_system<MIE::explicit_line>>(block.explicit_block_desc).desc;
  auto activation = make_split_activation(d.explicit_block_sub_system_activation);
  MIE::explicit_block_sub_system_desc<split_link> desc{std::move(activation), std::move(body),
                                                       d.explicit_block_sub_system_treat_as_atomic_unit,
                                                       d.explicit_block_sub_system_sample_time};
  // The name, sid, body and known flag are copied unchanged; only the description changes its link
  // type.
  return split_block{block.explicit_block_name, block.explicit_block_sid, block.explicit_block_body,
                     block.explicit_block_known, MIE::Explicit_block_sub_system<split_link>{Box(std::move(desc))}};
}

// Any block but a sub-system, whose body make_split_system walks.
split_block make_split_simple_block(const explicit_line_block& block) {
  using L = split_link;
  using E = MIE::explicit_line;
  // Regular, reference and S-function descriptions hold no lines, so each is re-tagged with the
  // link type as it is. A sub-system here is an internal error, since make_split_block and
  // make_split_system send sub-systems down their own path.
  MIE::explicit_block_desc<L> desc = std::visit(
      [](const auto& x) -> MIE::explicit_block_desc<L> {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, MIE::Explicit_block_regular<E>>)
          return MIE::Explicit_block_regular<L>{x.desc};
        else if constexpr (std::is_same_v<X, MIE::Explicit_block_reference<E>>)
          return MIE::Explicit_block_reference<L>{x.desc};
        else if constexpr (std::is_same_v<X, MIE::Explicit_block_s_function<E>>)
          return MIE::Explicit_block_s_function<L>{x.desc};
        else
          throw Assert_failure("Mdl_split.make_split_simple_block: a sub-system");
      },
      block.explicit_block_desc);
  return split_block{block.explicit_block_name, block.explicit_block_sid, block.explicit_block_body,
                     block.explicit_block_known, std::move(desc)};
}

bool is_sub_system(const explicit_line_block& block) {
  return std::holds_alternative<MIE::Explicit_block_sub_system<MIE::explicit_line>>(block.explicit_block_desc);
}

// The recursive path, used for activation port blocks. A sub-system's body is split by
// make_split_system, which walks nested systems with its own stack.
split_block make_split_block(const explicit_line_block& block) {
  if (!is_sub_system(block)) return make_split_simple_block(block);
  const auto& d = *std::get<MIE::Explicit_block_sub_system<MIE::explicit_line>>(block.explicit_block_desc).desc;
  return make_split_block_sub_system_desc(block, make_split_system(d.explicit_block_sub_system_body));
}

// Maps each block name to a pointer into `blocks`, so that vector must stay in place while the
// table is used. A repeated name stops the pass; for example, two blocks named "Gain" give
// "duplicated block Gain in sub-system".
block_table make_block_by_names(const std::vector<split_block>& blocks) {
  block_table table(blocks.size());
  for (const split_block& b : blocks) {
    if (table.mem(b.explicit_block_name))
      split_error(Format::asprintf("duplicated block %s in sub-system", name_text(b.explicit_block_name)));
    table.add(b.explicit_block_name, &b);
  }
  return table;
}

// ---- Inport shadows -----------------------------------------------------------------------------

bool is_regular_of_type(const explicit_line_block& b, Mdl_block_types::block_type t) {
  // True only for a regular block whose simple type equals t. Reference, S-function and sub-system
  // blocks never match.
  const auto* r = std::get_if<MIE::Explicit_block_regular<MIE::explicit_line>>(&b.explicit_block_desc);
  return r && r->desc.explicit_simple_block_type == t;
}

// Reads the "Port" parameter binding, and stops the pass when the block has none. Both Inports and
// inport shadows are read this way.
const BE::explicit_value& get_inport_port_value(const explicit_line_block& b) {
  const auto* binding = b.explicit_block_body->explicit_block_all_bindings.explicit_block_parameters->find_ptr(
      Ast_types::ident_from_string("Port"));
  if (!binding)
    split_error(Format::asprintf("No Port value in Inport (shadow) %s block bindings", name_text(b.explicit_block_name)));
  return binding->bound_value;
}

// An Inport whose "Port" value equals v, compared as explicit values. Any other block type returns
// false without reading its bindings.
bool has_input_port(const explicit_line_block& b, const BE::explicit_value& v) {
  return is_regular_of_type(b, Mdl_block_types::block_type::Inport) && get_inport_port_value(b) == v;
}

// Rewires the lines for one shadow. It first adds an unnamed directed line from the inport's port
// 1 to the shadow's port 1. Then every directed line whose source block is the inport is moved to
// start at shadow port 2, whatever port it had, keeping its target and branches. Connection lines
// and all other lines are copied unchanged.
MIE::explicit_lines route_to_inport_split(const MIE::explicit_lines& lines, const Ast_types::mdl_name& inport,
                                          const Ast_types::mdl_name& shadow) {
  MIE::explicit_lines routed;
  routed.reserve(lines.size() + 1);
  MIE::explicit_directed_connectors c{{inport, Mdl_ast::Port_number{port(1)}},
                                      MIE::explicit_directed_connector_port{shadow, Mdl_ast::Port_number{port(1)}},
                                      {}};
  routed.push_back(MIE::Explicit_line_directed{{std::nullopt, std::move(c), Mdl_make_block::synthetic_block_font,
                                                std::nullopt, std::nullopt}});
  for (const MIE::explicit_line& line : lines) {
    const auto* d = std::get_if<MIE::Explicit_line_directed>(&line);
    if (d && d->body.explicit_line_connectors.explicit_directed_source.explicit_connector_port_block == inport) {
      MIE::Explicit_line_directed moved = *d;
      moved.body.explicit_line_connectors.explicit_directed_source = {shadow, Mdl_ast::Port_number{port(2)}};
      routed.push_back(std::move(moved));
    } else {
      routed.push_back(line);
    }
  }
  return routed;
}

// Replaces the shadow with a directed split of the same name: one input, two outputs, no port name
// and no parameters. The shadow's own outgoing lines, which leave port 1, keep that port; the
// inport's former lines leave port 2.
explicit_line_block get_split_shadow(const explicit_line_block& shadow) {
  return Mdl_make_block::new_split_block<MIE::explicit_line>(
      std::nullopt, shadow.explicit_block_name,
      {Unatural_types::to_natural(1), Unatural_types::to_natural(2)});
}

// Finds the first Inport in the unmodified block list whose "Port" value matches the shadow's. If
// none matches, the pass stops, naming the shadow and the port number. `lines` and `shadow` are
// rewritten in place.
void split_inport_shadow_block(const std::vector<explicit_line_block>& original, explicit_line_block& shadow,
                               MIE::explicit_lines& lines) {
  Say::debug(Format::asprintf("Split: Block %s is an inport shadow block", name_text(shadow.explicit_block_name)));
  const BE::explicit_value& v = get_inport_port_value(shadow);
  const explicit_line_block* inport = nullptr;
  for (const explicit_line_block& b : original)
    if (has_input_port(b, v)) {
      inport = &b;
      break;
    }
  if (!inport) {
    std::string number = Mdl_deep_basics::string_of_deep_value("port number", v);
    split_error(Format::asprintf("Inportshadow block %s contains reference to non existent InputPort block with port number %s",
                                 name_text(shadow.explicit_block_name), number));
  }
  // The inport is found in `original`, a vector apart from the one that holds `shadow`, so the
  // pointer stays valid while `shadow` is replaced.
  lines = route_to_inport_split(lines, inport->explicit_block_name, shadow.explicit_block_name);
  shadow = get_split_shadow(shadow);
}

std::pair<MIE::explicit_lines, std::vector<explicit_line_block>> split_inport_shadow(
    const MIE::explicit_lines& lines, const std::vector<explicit_line_block>& blocks) {
  // Works on copies of both lists. Shadows are handled in list order, each rewriting the lines the
  // previous ones left. With two shadows of the same inport, the second also takes over the
  // first's feed line, so the two splits end up chained.
  std::pair<MIE::explicit_lines, std::vector<explicit_line_block>> r{lines, blocks};
  for (explicit_line_block& b : r.second)
    if (is_regular_of_type(b, Mdl_block_types::block_type::InportShadow)) split_inport_shadow_block(blocks, b, r.first);
  return r;
}

// ---- Directed lines -----------------------------------------------------------------------------

const split_block& find_block(const block_table& blocks, const Ast_types::mdl_name& name, const char* end) {
  // Looks the name up in the converted blocks. `end` ("source" or "target") only names the side in
  // the error. The result points into the vector the table was built from.
  const split_block* const* b = blocks.find_ptr(name);
  if (!b) split_error(Format::asprintf("line %s %s is not a block of this system", std::string(end), name_text(name)));
  return **b;
}

// Turns the target's activation and the requested connector into the connector the link uses. A
// triggered-and-enabled block maps Enable to Enable_trigger_port and Trigger to
// Trigger_enable_port. Other mismatches give nothing; for example, asking for If_action_port from
// a triggered block.
std::optional<S::activation_connector_desc> activation_port_connector_desc(MIE::simple_block_activation a,
                                                                           S::activation_connector_desc requested) {
  using A = MIE::simple_block_activation;
  using P = S::activation_connector_desc;
  switch (a) {
    case A::Simple_block_enabled: return requested == P::Enable_port ? std::optional(P::Enable_port) : std::nullopt;
    case A::Simple_block_triggered: return requested == P::Trigger_port ? std::optional(P::Trigger_port) : std::nullopt;
    case A::Simple_block_if_action:
      return requested == P::If_action_port ? std::optional(P::If_action_port) : std::nullopt;
    case A::Simple_block_triggered_and_enabled:
      if (requested == P::Enable_port) return P::Enable_trigger_port;
      if (requested == P::Trigger_port) return P::Trigger_enable_port;
      return std::nullopt;
  }
  return std::nullopt;
}

// The target's activation; a sub-system's as the simple activation that offers the same ports.
MIE::simple_block_activation activation_port_of_block_block_descriptor(const split_block& b,
                                                                        S::activation_connector_desc requested) {
  using L = split_link;
  using A = MIE::simple_block_activation;
  // S-function blocks are rejected. A regular or reference block gives the activation of an
  // activated simple description, and a plain one is rejected. A sub-system's activation kind is
  // mapped to the simple kind that offers the same ports, and a plain sub-system is rejected.
  const std::string kind = string_of_activation_port(requested);
  if (std::holds_alternative<MIE::Explicit_block_s_function<L>>(b.explicit_block_desc))
    split_error(Format::asprintf("activation port %s requested from S-function block %s", kind,
                                 name_text(b.explicit_block_name)));
  // Either returns the activation or throws through split_error.
  auto simple = [&](const MIE::explicit_simple_block_activation& a) {
    if (const auto* act = std::get_if<MIE::Simple_block_activated>(&a)) return act->activation;
    split_error(Format::asprintf("attempt to get activation port %s from a block that is a Plain reference", kind));
  };
  if (const auto* r = std::get_if<MIE::Explicit_block_regular<L>>(&b.explicit_block_desc))
    return simple(r->desc.explicit_simple_block_activation);
  if (const auto* r = std::get_if<MIE::Explicit_block_reference<L>>(&b.explicit_block_desc))
    return simple(r->desc.explicit_simple_block_activation);
  // Only sub-systems remain at this point, since S-function, regular and reference blocks have all
  // been handled or rejected above.
  const auto& ss = *std::get<MIE::Explicit_block_sub_system<L>>(b.explicit_block_desc).desc;
  if (const auto* act = std::get_if<MIE::Sub_system_activated<L>>(&ss.explicit_block_sub_system_activation)) {
    const MIE::sub_system_activation<L>& a = act->activation;
    if (std::holds_alternative<MIE::Sub_system_enabled<L>>(a)) return A::Simple_block_enabled;
    if (std::holds_alternative<MIE::Sub_system_if_action<L>>(a)) return A::Simple_block_if_action;
    if (std::holds_alternative<MIE::Sub_system_triggered<L>>(a)) return A::Simple_block_triggered;
    if (std::holds_alternative<MIE::Sub_system_triggered_and_enabled<L>>(a))
      return A::Simple_block_triggered_and_enabled;
  }
  split_error(Format::asprintf("attempt to get activation port %s from a block that is a Plain sub-system", kind));
}

// Chains the lookup, the activation and the mapping. For example, a line to the trigger port of a
// triggered-and-enabled sub-system gets Trigger_enable_port, while a line to the trigger port of
// an enabled block stops the pass.
S::activation_connector_desc activation_port(const block_table& blocks, const Ast_types::mdl_name& target,
                                             S::activation_connector_desc requested) {
  const split_block& b = find_block(blocks, target, "target");
  const MIE::simple_block_activation a = activation_port_of_block_block_descriptor(b, requested);
  const std::optional<S::activation_connector_desc> p = activation_port_connector_desc(a, requested);
  if (!p)
    split_error(Format::asprintf("activation port %s requested from block %s, whose activation offers no such port",
                                 string_of_activation_port(requested), name_text(target)));
  return *p;
}

// A numbered destination port is kept without looking up the block. Trigger, enable and if-action
// ports are resolved through activation_port, which also requires the target to exist. A state
// port or a connection port stops the pass.
S::split_connector_port<S::dst_directed_connector_desc> make_directed_dst_connector(
    const block_table& blocks, const MIE::explicit_directed_connector_port& target) {
  const Ast_types::mdl_name& name = target.explicit_connector_port_block;
  auto activation = [&](S::activation_connector_desc p) -> S::dst_directed_connector_desc {
    return S::Split_activation_connector_desc{activation_port(blocks, name, p)};
  };
  S::dst_directed_connector_desc d = std::visit(
      [&](const auto& v) -> S::dst_directed_connector_desc {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Mdl_ast::Port_number>)
          return S::Split_directed_connector_desc{v.number};
        else if constexpr (std::is_same_v<V, Mdl_ast::Port_trigger>)
          return activation(S::activation_connector_desc::Trigger_port);
        else if constexpr (std::is_same_v<V, Mdl_ast::Port_enable>)
          return activation(S::activation_connector_desc::Enable_port);
        else if constexpr (std::is_same_v<V, Mdl_ast::Port_ifaction>)
          return activation(S::activation_connector_desc::If_action_port);
        else if constexpr (std::is_same_v<V, Mdl_ast::Port_state>)
          split_error("Line destination can not be a State port");
        else
          split_error("Line connection as link connector");
      },
      target.explicit_connector_port_desc);
  return {name, std::move(d)};
}

// A numbered source port is kept as it is. A state port is looked up and given the block's regular
// output count as its number; for example, a block with 2 outputs gives port 2. Connection and
// event ports stop the pass.
S::split_connector_port<S::directed_connector_desc> get_directed_src_connector(
    const block_table& blocks, const MIE::explicit_directed_connector_port& source) {
  const Ast_types::mdl_name& name = source.explicit_connector_port_block;
  S::directed_connector_desc d = std::visit(
      [&](const auto& v) -> S::directed_connector_desc {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Mdl_ast::Port_number>) {
          return v.number;
        } else if constexpr (std::is_same_v<V, Mdl_ast::Port_state>) {
          // The state port is counted as the block's last output.
          const split_block& b = find_block(blocks, name, "source");
          return Ast_types::mdl_port_number_of_natural(b.explicit_block_body->explicit_block_all_bindings
                                                           .explicit_block_graphical.explicit_block_ports_description
                                                           .number_of_regular_ports.port_nout);
        } else if constexpr (std::is_same_v<V, Mdl_ast::Port_lconn> || std::is_same_v<V, Mdl_ast::Port_rconn>) {
          split_error("Connection line port in source port.");
        } else {
          split_error("Event activation port in source port.");
        }
      },
      source.explicit_connector_port_desc);
  return {name, std::move(d)};
}

// Passed by reference through the mutual recursion. The block table and line template are only
// read; `state` collects the links and the new splits.
struct directed_context {
  const block_table& blocks;
  const line_template& line;
  split_state& state;
};

// Declared ahead for the mutual recursion with get_split_directed and flatten_branches_directed.
void flatten_line_template(directed_context& cx, const MIE::explicit_directed_connector_port& source,
                           const std::optional<MIE::explicit_directed_connector_port>& target,
                           const BE::explicit_branches& branches, const S::labels_option& labels,
                           const std::optional<BE::explicit_points>& points);

// Each branch that makes a link takes the split's next output port, counting from 1. A branch with
// neither target nor sub-branches is only warned about and does not advance p. For example,
// branches [to A, empty, to B] use ports 1 and 2 of a split declared with 3 outputs.
void flatten_branches_directed(directed_context& cx, const Ast_types::mdl_name& split,
                               const BE::explicit_branches& branches) {
  std::int64_t p = 1;
  for (const BE::explicit_branch& branch : branches) {
    if (std::holds_alternative<Box<DB::Deep_branch_connection>>(branch))
      split_error("Directed lines cannot lead to connection branches");
    const DB::deep_branch_body& body = std::get<Box<DB::Deep_branch_directed>>(branch)->body;
    // A branch's source is always the split, so a branch naming its own source stops the pass.
    if (body.deep_branch_source)
      split_error(Format::asprintf("explicit branch with a source connector (%S)",
                                   name_text(body.deep_branch_source->line_connector_block)));
    MIE::explicit_directed_connector_port source{split, Mdl_ast::Port_number{port(p)}};
    if (body.deep_branch_target) {
      // A branch may have a target or sub-branches, but not both.
      if (!body.deep_branch_branches.empty())
        split_error(Format::asprintf("explicit branch with both target (%S) and branches",
                                     name_text(body.deep_branch_target->line_connector_block)));
      split_deep_zorder_dropped(body.deep_branch_zorder);
      MIE::explicit_directed_connector_port target{body.deep_branch_target->line_connector_block,
                                                   body.deep_branch_target->line_connector_port};
      flatten_line_template(cx, source, target, {}, body.deep_branch_labels, body.deep_branch_points);
      ++p;
    } else if (body.deep_branch_branches.empty()) {
      split_warning("explicit branch without target");
    } else {
      // Sub-branches make another split, fed from this output port of the current split.
      split_deep_zorder_dropped(body.deep_branch_zorder);
      flatten_line_template(cx, source, std::nullopt, body.deep_branch_branches, body.deep_branch_labels,
                            body.deep_branch_points);
      ++p;
    }
  }
}

// Makes the split "_S_p_l_i_t_<id>" with one input and one output per branch, using the line's
// name as port name. The id is drawn before the branches are walked, so an outer split gets a
// smaller number than the splits nested inside it.
void get_split_directed(directed_context& cx, const MIE::explicit_directed_connector_port& source,
                        const BE::explicit_branches& branches, const S::labels_option& labels,
                        const std::optional<BE::explicit_points>& points) {
  const std::int64_t id = next_block_id(cx.state);
  const Ast_types::mdl_name name{Format::sprintf("_S_p_l_i_t_%d", id)};
  split_block block = Mdl_make_block::new_split_block<split_link>(
      cx.line.name, name,
      {Unatural_types::to_natural(1), Unatural_types::to_natural(static_cast<std::int64_t>(branches.size()))});
  auto src = get_directed_src_connector(cx.blocks, source);
  S::split_directed_link_connectors c{std::move(src), {name, S::Split_directed_connector_desc{port(1)}}};
  // Pushed before the branches' links. After close_frame reverses the list, this link therefore
  // follows them. For example, X to [A, B] is listed as split:2->B, split:1->A, X->split.
  cx.state.links.push_back(make_link(cx.line, labels, points, S::Split_directed_link_desc{std::move(c)}));
  add_split(cx.state, std::move(block));
  flatten_branches_directed(cx, name, branches);
}

// Branches come first: a line with both branches and a target keeps only its branches. Otherwise a
// target gives one direct link, and a line with neither makes nothing.
void flatten_line_template(directed_context& cx, const MIE::explicit_directed_connector_port& source,
                           const std::optional<MIE::explicit_directed_connector_port>& target,
                           const BE::explicit_branches& branches, const S::labels_option& labels,
                           const std::optional<BE::explicit_points>& points) {
  if (!branches.empty()) {
    get_split_directed(cx, source, branches, labels, points);
  } else if (target) {
    // The destination is resolved before the source, so a bad target is reported before a bad
    // source.
    auto dst = make_directed_dst_connector(cx.blocks, *target);
    auto src = get_directed_src_connector(cx.blocks, source);
    S::split_directed_link_connectors c{std::move(src), std::move(dst)};
    cx.state.links.push_back(make_link(cx.line, labels, points, S::Split_directed_link_desc{std::move(c)}));
  } else {
    // Calls Say::warning directly, so this message lacks the "Mdl_split: " prefix.
    Say::warning("Skipping dangling directed line without target");
  }
}

// The template takes the line's name and font. The line's own labels and points go only to its
// first link (to the target, or to the split), while each branch carries its own.
void flatten_line_directed(const block_table& blocks, split_state& state, const MIE::Explicit_line_directed& line) {
  const auto& b = line.body;
  line_template t{b.explicit_line_name, b.explicit_line_font, std::nullopt};
  directed_context cx{blocks, t, state};
  const MIE::explicit_directed_connectors& c = b.explicit_line_connectors;
  flatten_line_template(cx, c.explicit_directed_source, c.explicit_directed_target, c.explicit_directed_branches,
                        b.explicit_line_labels, b.explicit_line_points);
}

// ---- Connection lines ---------------------------------------------------------------------------

enum class side { branch_input, branch_output };

using connection_end = S::split_connector_port<S::split_connection_connector_desc>;

// The links of one connection line in creation order, moved into state.links in reverse once the
// line is done.
struct connection_context {
  const line_template& line;
  split_state& state;
  std::vector<split_link> links;  // in the order in which they are made
};

// No points gives neither a start nor points. Relative points give no start. Absolute points give
// both the start and the points.
std::pair<std::optional<MIE::explicit_absolute_point>, std::optional<BE::explicit_points>> split_explicit_points_option(
    const std::optional<MIE::explicit_connection_points>& points) {
  if (!points) return {std::nullopt, std::nullopt};
  if (const auto* r = std::get_if<MIE::Explicit_relative_points>(&*points)) return {std::nullopt, r->points};
  const auto& a = std::get<MIE::Explicit_absolute_points>(*points);
  return {a.start, a.points};
}

// With an absolute start, the split gets a zero-size box at that point; without one, it sits at
// the origin.
BE::explicit_position make_split_position(const std::optional<MIE::explicit_absolute_point>& start) {
  if (!start) return Mdl_make_block::zero_position;
  return {start->explicit_x, start->explicit_y, start->explicit_x, start->explicit_y};
}

// Left connector n, used on the arrival side of an output split and for the branch ports of an
// input split.
S::split_connection_connector_desc make_explicit_connection_left_connector_port(std::int64_t n) {
  return MIE::Explicit_left_connector{MIE::Connection_port_value{port(n)}};
}
S::split_connection_connector_desc make_explicit_connection_right_connector_port(std::int64_t n) {
  return MIE::Explicit_right_connector{MIE::Connection_port_value{port(n)}};
}

// Every connection link carries the line's labels, unlike directed links.
void add_connection_link(connection_context& cx, const std::optional<BE::explicit_points>& points, connection_end src,
                         connection_end dst) {
  S::split_connection_link_connectors c{std::move(src), std::move(dst)};
  cx.links.push_back(make_link(cx.line, cx.line.labels, points, S::Split_connection_link_desc{std::move(c)}));
}

// Declared ahead for the mutual recursion with flatten_line_connection_branch.
connection_end make_link_connection_connector(connection_context& cx, side s,
                                              const std::optional<MIE::explicit_absolute_point>& start,
                                              const MIE::explicit_connection_connector& connector);

// `join` is a port of the connection split. A target branch leads outward: a link from join to the
// branch's end, and an absolute start there stops the pass. A source branch leads inward: a link
// from its end to join, and its absolute start places any split made for it.
void flatten_line_connection_branch(connection_context& cx, const connection_end& join,
                                    const MIE::explicit_connection_branch& branch) {
  auto [start, points] = split_explicit_points_option(branch.explicit_connection_branch_points);
  if (const auto* t = std::get_if<MIE::Explicit_connection_branch_target>(&branch.explicit_connection_branch_child)) {
    if (start)
      split_error(Format::asprintf("connection branch joined to %s towards its target has an absolute start point",
                                   name_text(join.explicit_connector_port_block)));
    connection_end e = make_link_connection_connector(cx, side::branch_output, std::nullopt, t->connector);
    add_connection_link(cx, points, join, std::move(e));
  } else {
    const auto& src = std::get<MIE::Explicit_connection_branch_source>(branch.explicit_connection_branch_child);
    connection_end e = make_link_connection_connector(cx, side::branch_input, start, src.connector);
    add_connection_link(cx, points, std::move(e), join);
  }
}

// A plain port is returned as it is. Branches become the split "_C_S_p_l_i_t_<id>". On the output
// side it sits at the origin with implicit counts (1, n): the returned end is left port 1 and
// branch i hangs on right port i. On the input side it is placed at `start` with counts (n, 1):
// the returned end is right port 1 and branch i hangs on left port i.
connection_end make_link_connection_connector(connection_context& cx, side s,
                                              const std::optional<MIE::explicit_absolute_point>& start,
                                              const MIE::explicit_connection_connector& connector) {
  if (const auto* p = std::get_if<MIE::Explicit_connection_connector_port>(&connector)) return p->port;
  const MIE::explicit_connection_branches& branches =
      *std::get<MIE::Explicit_connection_connector_branches>(connector).branches;
  const std::int64_t id = next_block_id(cx.state);
  const Ast_types::mdl_name name{Format::sprintf("_C_S_p_l_i_t_%d", id)};
  const auto one = Unatural_types::to_natural(1);
  const auto n = Unatural_types::to_natural(static_cast<std::int64_t>(branches.size()));
  const bool output = s == side::branch_output;
  split_block block =
      Mdl_make_block::new_csplit_block<split_link>(output ? Mdl_make_block::zero_position : make_split_position(start),
                                                   cx.line.name, name, output ? BE::explicit_number_of_implicit_ports{one, n}
                                                                              : BE::explicit_number_of_implicit_ports{n, one});
  // Registered before its branches are walked, so splits nested in the branches follow it in
  // state.splits and get larger ids.
  add_split(cx.state, std::move(block));
  connection_end end{name, output ? make_explicit_connection_left_connector_port(1)
                                  : make_explicit_connection_right_connector_port(1)};
  std::int64_t i = 1;
  for (const MIE::explicit_connection_branch& branch : branches) {
    connection_end join{name, output ? make_explicit_connection_right_connector_port(i)
                                     : make_explicit_connection_left_connector_port(i)};
    flatten_line_connection_branch(cx, join, branch);
    ++i;
  }
  return end;
}

// The source side is built before the target side, so source-side splits take the lower ids. The
// main link from src to dst is the last one of the group.
void flatten_line_connection(split_state& state, const MIE::Explicit_line_connection& line) {
  const auto& b = line.body;
  line_template t{b.explicit_line_name, b.explicit_line_font, b.explicit_line_labels};
  connection_context cx{t, state, {}};
  auto [start, points] = split_explicit_points_option(b.explicit_line_points);
  connection_end src = make_link_connection_connector(cx, side::branch_input, start,
                                                      b.explicit_line_connectors.explicit_source_connection_connector);
  connection_end dst = make_link_connection_connector(cx, side::branch_output, std::nullopt,
                                                      b.explicit_line_connectors.explicit_target_connection_connector);
  add_connection_link(cx, points, std::move(src), std::move(dst));
  // The group keeps its order in front of the links made before it.
  state.links.insert(state.links.end(), std::make_move_iterator(cx.links.rbegin()),
                     std::make_move_iterator(cx.links.rend()));
}

// Lines are handled in list order. A directed line pushes straight into state.links; a connection
// line adds its whole group at once.
void split_lines(const block_table& blocks, split_state& state, const MIE::explicit_lines& lines) {
  for (const MIE::explicit_line& line : lines) {
    if (const auto* d = std::get_if<MIE::Explicit_line_directed>(&line))
      flatten_line_directed(blocks, state, *d);
    else
      flatten_line_connection(state, std::get<MIE::Explicit_line_connection>(line));
  }
}

}  // namespace

// ---- Systems and models -------------------------------------------------------------------------

namespace {

// One system on its way: its blocks are converted from the last to the first, a sub-system's whole
// body before the block before it. Sub-systems nest as deep as the reader accepts, so the walk
// keeps its own stack of systems rather than the call stack.
struct system_frame {
  // Points into the caller's system tree, which outlives the walk.
  const explicit_line_system* system;
  // The lines and blocks after the inport shadows; copied only in a system that holds one.
  std::optional<std::pair<MIE::explicit_lines, std::vector<explicit_line_block>>> shadowed;
  // One slot per block, filled from the last index down. Every slot is set by the time the frame
  // closes.
  std::vector<std::optional<split_block>> converted;
  // Starts at the block count. When it reaches 0, every block is converted and the frame closes.
  std::size_t next;  // blocks()[next..] are converted
  // Reads the shadow-rewritten copy when one exists. Shadows are replaced in place, so indices
  // into `converted` match either list.
  const MIE::explicit_lines& lines() const { return shadowed ? shadowed->first : system->explicit_system_lines; }
  const std::vector<explicit_line_block>& blocks() const {
    return shadowed ? shadowed->second : system->explicit_system_blocks;
  }
};

// Opens with every slot empty and next equal to the block count. An empty system therefore closes
// on the first turn of the walk.
system_frame open_frame(const explicit_line_system& system) {
  const std::vector<explicit_line_block>& blocks = system.explicit_system_blocks;
  const std::size_t n = blocks.size();
  system_frame f{&system, std::nullopt, std::vector<std::optional<split_block>>(n), n};
  const bool shadows = std::any_of(blocks.begin(), blocks.end(), [](const explicit_line_block& b) {
    return is_regular_of_type(b, Mdl_block_types::block_type::InportShadow);
  });
  // split_inport_shadow reads the system's own lists; the frame then reads the rewritten copy
  // through lines() and blocks().
  if (shadows) f.shadowed = split_inport_shadow(system.explicit_system_lines, blocks);
  return f;
}

// Moves the converted blocks out and indexes them by name; a duplicate name stops the pass. It
// then flattens the lines against that index, lists the split blocks before the converted ones,
// and reverses the links into the system's final order, the last pushed first.
split_system close_frame(system_frame& f) {
  std::vector<split_block> converted;
  converted.reserve(f.converted.size());
  for (auto& b : f.converted) converted.push_back(std::move(*b));
  // Drops the slots, whose blocks have already been moved out.
  f.converted = {};
  const block_table table = make_block_by_names(converted);
  split_state state;
  state.links.reserve(f.lines().size());
  split_lines(table, state, f.lines());
  // The split blocks go first; `table` points into `converted`, which is not read after this.
  std::vector<split_block> all;
  all.reserve(state.splits.size() + converted.size());
  all.insert(all.end(), std::make_move_iterator(state.splits.begin()), std::make_move_iterator(state.splits.end()));
  all.insert(all.end(), std::make_move_iterator(converted.begin()), std::make_move_iterator(converted.end()));
  std::reverse(state.links.begin(), state.links.end());
  std::vector<split_link> links = std::move(state.links);
  const explicit_line_system& s = *f.system;
  return split_system{s.explicit_system_name,       s.explicit_system_position, s.explicit_system_bindings,
                      std::move(all),               std::move(links),           s.explicit_system_annotations,
                      s.explicit_system_connectors, s.explicit_system_zoom_factor};
}

}  // namespace

// An iterative depth-first walk. The top frame converts its blocks from last to first, converting
// simple blocks in place. A sub-system opens a child frame, and its index stays in the parent's
// next. When the child closes, its system fills that slot through
// make_split_block_sub_system_desc, which also converts the activation's port blocks.
split_system make_split_system(const explicit_line_system& system) {
  std::vector<system_frame> stack;
  stack.push_back(open_frame(system));
  for (;;) {
    system_frame& top = stack.back();
    if (top.next == 0) {
      split_system done = close_frame(top);
      stack.pop_back();
      if (stack.empty()) return done;
      system_frame& parent = stack.back();
      // The parent's next was already decremented to the sub-system's index before the child was
      // pushed.
      parent.converted[parent.next] = make_split_block_sub_system_desc(parent.blocks()[parent.next], std::move(done));
      continue;
    }
    // next counts the blocks not yet converted, so decrementing first gives the last one. For
    // example, 3 blocks are visited as 2, 1, 0.
    const std::size_t i = --top.next;
    const explicit_line_block& block = top.blocks()[i];
    if (!is_sub_system(block)) {
      top.converted[i] = make_split_simple_block(block);
      continue;
    }
    const auto& d = *std::get<MIE::Explicit_block_sub_system<MIE::explicit_line>>(block.explicit_block_desc).desc;
    system_frame child = open_frame(d.explicit_block_sub_system_body);
    stack.push_back(std::move(child));  // `top` and `block` are not used after this
  }
}

// Copies every model field and replaces the system with its split form.
MIE::explicit_model_body<split_link> split_model_body(const MIE::explicit_model_body<MIE::explicit_line>& body) {
  split_system root = make_split_system(body.explicit_model_system);
  return {body.explicit_model_ident,         body.explicit_model_version,   body.explicit_model_explicit_file_name,
          body.explicit_model_configuration, body.explicit_model_workspace, std::move(root)};
}

// The matdata and Stateflow options pass through unchanged; only the body is split.
S::split_model split_model(const MIE::explicit_line_model& model) {
  return {split_model_body(model.explicit_model_body), model.explicit_model_matdatas_option,
          model.explicit_stateflow_option};
}

}  // namespace quillon::Mdl_split
