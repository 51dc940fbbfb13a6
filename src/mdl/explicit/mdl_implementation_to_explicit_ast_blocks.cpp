// Blocks and systems of the explicit model: interface lookup, parameter defaults and separation,
// body slots, sub-system settings and activations.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_blocks.hpp"

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "basics/hash_table.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/explicit/mdl_basics_to_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_activations.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_graphics.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_lines.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_s_functions.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

namespace DB = Mdl_basics_deep_ast;
namespace BE = Mdl_basics_explicit_ast;
namespace IE = Mdl_implementation_explicit_ast;
namespace IF = Mdl_interface_explicit_ast;
namespace D = Mdl_deep_ast;
using Mdl_block_types::block_type;
using L = IE::explicit_line;

namespace {

// Stores value in an empty slot. If a second element of the same kind arrives, the conversion
// stops with name as the explicit-phase error message, so each element kind may appear at most
// once.
template <class T>
void fill_slot(std::optional<T>& slot, T value, const char* name) {
  if (slot) explicit_error(name);
  slot = std::move(value);
}

}  // namespace

// Built on the first call and kept for the rest of the program as a function-local static, and
// returned by reference. It is the interface key used when a block's own type has no interface.
const BE::explicit_block_type& fallback_block_type() {
  static const BE::explicit_block_type type = BE::Explicit_block_reference_type{D::deep_block_reference_type{
      Ast_types::mdl_name_of_string("QuillonUnknown"),
      Ast_types::mdl_path_of_string(Ast_types::crlf_normalization("quillon/genr_block/genr_not_yet_translated"))}};
  return type;
}

namespace {

// Bindings met through pointers into the lists they come from: the lists of a block are merged
// and told apart before anything is copied, and each binding is copied once, into its table.
using binding_refs = std::vector<const DB::deep_binding*>;
// Identifier text to a binding, over bindings that outlive the table.
using binding_index = Hash_table::t<std::string_view, const DB::deep_binding*>;

// The message names binding_table_of_list on every path that reaches it, so duplicate warnings
// from defaults, block bindings or tables all read the same way.
void warn_duplicated(const DB::deep_binding& binding) {
  explicit_warning(Format::sprintf("binding_table_of_list: duplicated binding for identifier %s", binding.bound_ident.name));
}

// The list's identifiers, each to its latest binding, with binding_table_of_list's warnings.
template <class List, class Get>
binding_index index_of_list(const List& list, Get get) {
  // The index is sized to the list. Duplicated identifiers leave it with fewer entries than the
  // list has items.
  binding_index index(list.size());
  for (const auto& item : list) {
    const DB::deep_binding& binding = get(item);
    // Example: for the list [A=1, B=2, A=3], there is one warning, for A, and a lookup of A finds
    // A=3.
    if (index.mem(binding.bound_ident.name)) warn_duplicated(binding);
    index.add(binding.bound_ident.name, &binding);
  }
  // The index holds pointers into list, so it must not outlive that list.
  return index;
}

// Two adapters that let one template walk both a list of bindings and a list of pointers to
// bindings.
const DB::deep_binding& itself(const DB::deep_binding& b) { return b; }
const DB::deep_binding& pointed(const DB::deep_binding* b) { return *b; }

// Unlike index_of_list, this copies each binding into the table, so the result does not depend on
// the list's lifetime.
template <class List, class Get>
IE::explicit_binding_table table_of_list(const List& list, Get get) {
  // Sized to the list: every block holds several tables for the model's whole life.
  Hash_table::t<Ident::ident, DB::deep_binding> table(list.size());
  for (const auto& item : list) {
    const DB::deep_binding& binding = get(item);
    // A duplicate produces a warning, but the binding is still added.
    if (table.mem(binding.bound_ident)) warn_duplicated(binding);
    table.add(binding.bound_ident, binding);
  }
  return IE::explicit_binding_table(std::move(table));
}

// The block's bindings, then the first defaults entry of the type for identifiers they leave
// unbound: the bindings inherit_deep_bindings's table holds, in its order, with its warnings.
binding_refs inherited_bindings(const DB::deep_model_defaults& defaults, block_type type,
                                const DB::deep_bindings& bindings) {
  // Only the first defaults entry whose block type matches is used. Any later entry for the same
  // type is ignored.
  const DB::deep_block_parameter_defaults* entry = nullptr;
  for (const DB::deep_block_parameter_defaults& d : defaults.deep_model_block_parameter_defaults)
    if (d.deep_parameter_block_type == type) {
      entry = &d;
      break;
    }
  // A missing entry only produces a warning. The block then has only its own bindings.
  if (entry == nullptr)
    explicit_warning(Format::sprintf("defaults for block type %s was not found in model",
                                     Mdl_basics_to_explicit_ast::string_of_block_type(type)));
  // A static empty list lets default_list be a reference in both branches, including when no entry
  // was found.
  static const DB::deep_bindings no_defaults;
  const DB::deep_bindings& default_list = entry != nullptr ? entry->deep_parameter_defaults : no_defaults;
  // Indexing both lists produces the duplicate warnings that binding_table_of_list would give for
  // each list on its own.
  const binding_index latest_default = index_of_list(default_list, itself);
  // bound is not const: it grows as each default is taken, so the skip test below also stops a
  // second copy of any identifier already added.
  binding_index bound = index_of_list(bindings, itself);
  binding_refs r;
  r.reserve(bindings.size() + default_list.size());
  // The block's own bindings come first and are all kept, duplicates included.
  for (const DB::deep_binding& b : bindings) r.push_back(&b);
  // Defaults in the order they were written; of two defaults of one identifier the later (the one
  // a lookup finds) is added, once.
  for (const DB::deep_binding& d : default_list) {
    // An identifier the block binds itself hides its default. An identifier already taken from an
    // earlier default is skipped too.
    if (bound.mem(d.bound_ident.name)) continue;
    // Example: with defaults [X=1, Y=2, X=3] and bindings [Y=9], the refs are [Y=9, X=3]. The
    // first X adds the latest X, which is X=3. Y is skipped because the block binds it, and the
    // second X is skipped because X is already bound.
    const DB::deep_binding* latest = latest_default.find(d.bound_ident.name);
    bound.add(d.bound_ident.name, latest);
    r.push_back(latest);
  }
  // The result points into both bindings and the defaults list, so it is valid only while both of
  // them live.
  return r;
}

}  // namespace

IE::explicit_binding_table binding_table_of_list(const DB::deep_bindings& bindings) {
  return table_of_list(bindings, itself);
}

// Sub-system and S-function blocks map to the regular types SubSystem and S_Function. Reference
// blocks keep their reference. This value is the key into the interface tables.
BE::explicit_block_type explicit_block_type(const D::deep_block& block) {
  return std::visit(overloaded{
                        [](const D::Deep_block_regular& r) -> BE::explicit_block_type {
                          return BE::Explicit_block_regular_type{r.type};
                        },
                        [](const D::Deep_block_reference& r) -> BE::explicit_block_type {
                          return BE::Explicit_block_reference_type{r.reference};
                        },
                        [](const Box<D::Deep_block_sub_system>&) -> BE::explicit_block_type {
                          return BE::Explicit_block_regular_type{block_type::SubSystem};
                        },
                        [](const D::Deep_block_s_function&) -> BE::explicit_block_type {
                          return BE::Explicit_block_regular_type{block_type::S_Function};
                        },
                    },
                    block.deep_block_desc);
}

// The same split as explicit_block_type, except that every reference becomes
// block_type::Reference. The result selects the parameter defaults and lets separate_deep_bindings
// recognise library links.
block_type deep_block_type_of_deep_block(const D::deep_block& block) {
  return std::visit(overloaded{
                        [](const D::Deep_block_regular& r) { return r.type; },
                        [](const D::Deep_block_reference&) { return block_type::Reference; },
                        [](const Box<D::Deep_block_sub_system>&) { return block_type::SubSystem; },
                        [](const D::Deep_block_s_function&) { return block_type::S_Function; },
                    },
                    block.deep_block_desc);
}

bool mem_block_in_interface(const IF::explicit_interface& interface, const BE::explicit_block_type& type) {
  return interface.ei_table.mem(type);
}

// Returns true as soon as any interface holds the type. It produces no warning, unlike
// find_explicit_interface_block.
bool mem_explicit_interface_block(const IF::explicit_interfaces& interfaces, const BE::explicit_block_type& type) {
  for (const IF::explicit_interface& interface : interfaces)
    if (mem_block_in_interface(interface, type)) return true;
  return false;
}

namespace {
// The first interface in list order that holds the type wins. The returned pointer points into
// that interface's table.
const IF::explicit_interface_block* find_in_interfaces(const IF::explicit_interfaces& interfaces,
                                                       const BE::explicit_block_type& type) {
  for (const IF::explicit_interface& interface : interfaces)
    if (const IF::explicit_interface_block* entry = interface.ei_table.find_ptr(type)) return entry;
  return nullptr;
}
}  // namespace

// If the type is found, its entry is returned. Otherwise the function warns and returns the
// fallback type's entry, and if that entry is also missing the conversion stops with an error. The
// result refers into interfaces.
const IF::explicit_interface_block& find_explicit_interface_block(const IF::explicit_interfaces& interfaces,
                                                                  const BE::explicit_block_type& type) {
  if (const IF::explicit_interface_block* entry = find_in_interfaces(interfaces, type)) return *entry;
  const std::string name = Mdl_basics_to_explicit_ast::name_of_explicit_block_type(type);
  // The warning is issued on every lookup that misses. create_explicit_block_all_bindings can look
  // up the same block's type twice, once per callback.
  explicit_warning(Format::asprintf(
      "@[<v 0>the type specification for block %S was not found,@,hence the block was replaced by an empty super "
      "block;@,consider adding a -I option to access %S block interface.@]",
      name, name));
  if (const IF::explicit_interface_block* entry = find_in_interfaces(interfaces, fallback_block_type())) return *entry;
  const std::string fallback = Mdl_basics_to_explicit_ast::name_of_explicit_block_type(fallback_block_type());
  explicit_error(Format::sprintf("no loaded interface describes the fallback block type %S", fallback));
}

// Duplicates among the defaults were already removed by inherited_bindings, so adding without a
// mem test avoids warning a second time about the block's own duplicates.
IE::explicit_binding_table inherit_deep_bindings(const DB::deep_model_defaults& defaults, block_type type,
                                                 const DB::deep_bindings& bindings) {
  const binding_refs merged = inherited_bindings(defaults, type, bindings);
  // Warned about already: the table keeps every binding, hidden ones included.
  Hash_table::t<Ident::ident, DB::deep_binding> table(merged.size());
  for (const DB::deep_binding* b : merged) table.add(b->bound_ident, *b);
  return IE::explicit_binding_table(std::move(table));
}

// Returns the bindings that the interface lists as parameters first, and all other bindings
// second.
std::pair<IE::explicit_binding_table, IE::explicit_binding_table> separate_deep_bindings(
    const IF::explicit_interfaces& interfaces, const DB::deep_model_defaults& defaults, const D::deep_block& block,
    const DB::deep_bindings& bindings) {
  const block_type type = deep_block_type_of_deep_block(block);
  // Library links inherit no parameter defaults.
  binding_refs merged;
  if (type == block_type::Reference) {
    // The result is discarded; the call is made only for its duplicate warnings.
    index_of_list(bindings, itself);  // binding_table_of_list's warnings
    merged.reserve(bindings.size());
    for (const DB::deep_binding& b : bindings) merged.push_back(&b);
  } else {
    merged = inherited_bindings(defaults, type, bindings);
  }
  // For a type without an interface, the fallback entry's parameter set decides which bindings are
  // parameters.
  const IF::explicit_interface_block& entry = find_explicit_interface_block(interfaces, explicit_block_type(block));
  // The parameters, then the others after them in `merged`'s own room, each in table order.
  binding_refs parameters;
  parameters.reserve(merged.size());
  // Compacts in place: each "other" binding is written at n_others, which never passes the current
  // index, so no element is overwritten before it is read. Example: merged [P1, O1, P2, O2] gives
  // parameters [P1, P2] and merged [O1, O2].
  std::size_t n_others = 0;
  for (const DB::deep_binding* binding : merged) {
    if (entry.ebi_parameters.mem(binding->bound_ident))
      parameters.push_back(binding);
    else
      merged[n_others++] = binding;
  }
  merged.resize(n_others);
  IE::explicit_binding_table parameter_table = table_of_list(parameters, pointed);
  IE::explicit_binding_table other_table = table_of_list(merged, pointed);
  return {std::move(parameter_table), std::move(other_table)};
}

IE::explicit_block_all_bindings create_explicit_block_all_bindings(const IF::explicit_interfaces& interfaces,
                                                                   const DB::deep_model_defaults& defaults,
                                                                   const D::deep_block& block,
                                                                   const DB::deep_block_items& items) {
  const BE::explicit_block_type type = explicit_block_type(block);
  // Only the first callback fills this. It is dereferenced below without a check, so it must have
  // been set by the time resolve_explicit_block_graphics returns.
  std::optional<std::pair<IE::explicit_binding_table, IE::explicit_binding_table>> separated;
  explicit_block_graphics graphics = resolve_explicit_block_graphics(
      defaults.deep_model_block_graphical_defaults, block.deep_block_name, type, items,
      [&](const DB::deep_bindings& bindings) { separated = separate_deep_bindings(interfaces, defaults, block, bindings); },
      // A second lookup of the same type, for a block without its own ports description.
      [&] { return find_explicit_interface_block(interfaces, type).ebi_ports_description; });
  // The parameter table and the other table, in the order that separate_deep_bindings returned
  // them.
  return IE::explicit_block_all_bindings{std::move(separated->first), std::move(separated->second),
                                         std::move(graphics.graphical), std::move(graphics.optional_graphical)};
}

IE::explicit_block_body explicit_block_body_elements(const IF::explicit_interfaces& interfaces,
                                                     const DB::deep_model_defaults& defaults, const D::deep_block& block,
                                                     const D::deep_block_body_elements& elements) {
  std::optional<BE::explicit_mask> mask;
  std::optional<BE::explicit_sf_block_type> sf_block_type;
  const DB::deep_block_items* items = nullptr;  // read in place: the block's own list is not copied
  std::optional<BE::explicit_array> array;
  std::optional<BE::explicit_object> object;
  std::optional<IE::explicit_binding_table> instance_data;
  for (const D::deep_block_body_element& element : elements)
    std::visit(overloaded{
                   [&](const D::Deep_block_mask& x) {
                     // Unlike the other elements, the mask is converted through explicit_mask
                     // rather than stored as it is, so the check is done inline instead of through
                     // fill_slot.
                     if (mask) explicit_error("mask body_element");
                     mask = explicit_mask(x.mask);
                   },
                   [&](const D::Deep_block_sf_block_type& x) {
                     fill_slot(sf_block_type, x.type, "sf block type body_element");
                   },
                   [&](const D::Deep_block_bindings& x) {
                     if (items) explicit_error("defaults body_element");
                     // The pointer refers into elements and is used only before this function
                     // returns.
                     items = &x.items;
                   },
                   [&](const D::Deep_block_array& x) { fill_slot(array, x.array, "array body_element"); },
                   [&](const D::Deep_block_object& x) { fill_slot(object, x.object, "object body_element"); },
                   [&](const D::Deep_block_instance_data& x) {
                     if (instance_data) explicit_error("instance data body_element");
                     // Instance data gets its own table, without any inherited defaults.
                     instance_data = binding_table_of_list(x.data);
                   },
               },
               element);
  // Lets a block with no bindings element still resolve its graphics and parameters from the model
  // defaults.
  static const DB::deep_block_items no_items;
  IE::explicit_block_all_bindings all =
      create_explicit_block_all_bindings(interfaces, defaults, block, items ? *items : no_items);
  return IE::explicit_block_body{std::move(all),  std::move(array),         std::move(object),
                                 std::move(mask), std::move(sf_block_type), std::move(instance_data)};
}

BE::explicit_treat_as_atomic_unit explicit_treat_as_atomic_unit(const IE::explicit_block_all_bindings& all) {
  const DB::deep_binding* binding = all.explicit_block_bindings->find_ptr(Ident::ident{"TreatAsAtomicUnit"});
  // An absent TreatAsAtomicUnit gives nullopt, so correct_treat_as_atomic_unit_option can keep
  // "unset" for a plain sub-system.
  if (binding == nullptr) return std::nullopt;
  return Mdl_deep_basics::bool_of_deep_value("treat as atomic unit", binding->bound_value);
}

BE::explicit_system_sample_time explicit_system_sample_time(const IE::explicit_block_all_bindings& all) {
  const DB::deep_binding* binding = all.explicit_block_bindings->find_ptr(Ident::ident{"SystemSampleTime"});
  if (binding == nullptr) return std::nullopt;
  // The raw deep value is kept unconverted.
  return binding->bound_value;
}

namespace {

explicit_line_sub_system_activation initial_activation(const BE::explicit_treat_as_atomic_unit& atomic,
                                                        const BE::explicit_system_sample_time& sample_time) {
  // Gives an atomic-unit activation only when TreatAsAtomicUnit is true and SystemSampleTime is
  // present with a text other than "-1". Example: true with "-1" gives plain, and an absent
  // TreatAsAtomicUnit gives plain.
  if (atomic.value_or(false) && sample_time &&
      Mdl_basics_to_explicit_ast::string_of_deep_value("system sample time", *sample_time) != "-1")
    return IE::Sub_system_activated<L>{IE::Sub_system_plain_atomic_unit<L>{*sample_time}};
  return IE::Sub_system_plain<L>{};
}

// The sub-system block once its system is converted: the activation its port blocks give.
explicit_line_block explicit_sub_system_block(const D::deep_block& block, bool known, IE::explicit_block_body body,
                                              explicit_line_system converted) {
  // The settings are read before body is moved into the result; all is a reference into body.
  const IE::explicit_block_all_bindings& all = body.explicit_block_all_bindings;
  const BE::explicit_treat_as_atomic_unit atomic = explicit_treat_as_atomic_unit(all);
  const BE::explicit_system_sample_time sample_time = explicit_system_sample_time(all);
  const explicit_line_sub_system_activation initial = initial_activation(atomic, sample_time);
  // The port blocks of the converted system may replace the initial activation, for example an
  // atomic unit becoming enabled.
  explicit_line_sub_system_activation activation = find_sub_system_explicit_activation(initial, converted);
  // Only the corrected value is stored in the description; the bindings table keeps what the model
  // wrote.
  const BE::explicit_treat_as_atomic_unit corrected = correct_treat_as_atomic_unit_option(atomic, activation);
  IE::explicit_block_desc<L> desc = IE::Explicit_block_sub_system<L>{
      IE::explicit_block_sub_system_desc<L>{std::move(activation), std::move(converted), corrected, sample_time}};
  return explicit_line_block{block.deep_block_name, block.deep_block_sid, std::move(body), known, std::move(desc)};
}

// The first two steps of every block: whether an interface describes it, then its body.
struct block_head {
  // Set without any warning, from mem_explicit_interface_block.
  bool known;
  // Built before the inner system of a sub-system block, so its warnings come before those of the
  // blocks inside.
  IE::explicit_block_body body;
};
block_head explicit_block_head(const IF::explicit_interfaces& interfaces, const DB::deep_model_defaults& defaults,
                               const D::deep_block& block) {
  const bool known = mem_explicit_interface_block(interfaces, explicit_block_type(block));
  return {known, explicit_block_body_elements(interfaces, defaults, block, block.deep_block_body)};
}

// A system with everything but its blocks; they are added one by one.
explicit_line_system system_without_blocks(const DB::deep_model_defaults& defaults, const D::deep_system& system) {
  // The system's own bindings, from which ZoomFactor is read.
  IE::explicit_binding_table bindings = binding_table_of_list(system.deep_system_bindings);
  const BE::explicit_zoom_factor zoom = get_explicit_zoom_factor(bindings);
  IE::explicit_system_connectors connectors;
  connectors.reserve(system.deep_system_connectors.size());
  for (const D::deep_system_connector& connector : system.deep_system_connectors)
    connectors.push_back(binding_table_of_list(connector));
  IE::explicit_annotations annotations;
  annotations.reserve(system.deep_system_annotations.size());
  for (const DB::deep_annotation& annotation : system.deep_system_annotations)
    annotations.push_back(explicit_annotation(defaults, annotation));
  IE::explicit_lines lines = explicit_lines(defaults, system.deep_system_lines);
  IE::explicit_blocks<L> blocks;
  // Left empty but reserved; explicit_system's loop fills it in block order.
  blocks.reserve(system.deep_system_blocks.size());
  return explicit_line_system{system.deep_system_name, system.deep_system_position, std::move(bindings),
                              std::move(blocks),       std::move(lines),            std::move(annotations),
                              std::move(connectors),   zoom};
}

}  // namespace

// Converts one block. A sub-system block recurses into explicit_system here, which in turn handles
// nested sub-systems with its own stack. The head is built first on both paths, so warnings appear
// in the same order.
explicit_line_block explicit_block(const IF::explicit_interfaces& interfaces, const stateflow_option& stateflow,
                                   const DB::deep_model_defaults& defaults, const D::deep_block& block) {
  // Named references, not a structured binding: lambdas below capture them.
  auto head = explicit_block_head(interfaces, defaults, block);
  auto& known = head.known;
  auto& body = head.body;
  // The sub-system's description depends on the converted inner system, so it is built apart from
  // the visit below.
  if (const auto* sub_system = std::get_if<Box<D::Deep_block_sub_system>>(&block.deep_block_desc)) {
    explicit_line_system converted = explicit_system(interfaces, stateflow, defaults, (*sub_system)->system);
    return explicit_sub_system_block(block, known, std::move(body), std::move(converted));
  }
  IE::explicit_block_desc<L> desc = std::visit(
      overloaded{
          [&](const D::Deep_block_regular& r) -> IE::explicit_block_desc<L> {
            // The simple activation comes from the port flags of the body's ports description.
            return IE::Explicit_block_regular<L>{{r.type, find_block_explicit_activation(body)}};
          },
          [&](const D::Deep_block_reference& r) -> IE::explicit_block_desc<L> {
            return IE::Explicit_block_reference<L>{{r.reference, find_block_explicit_activation(body)}};
          },
          [&](const D::Deep_block_s_function& s) -> IE::explicit_block_desc<L> {
            const IE::explicit_simple_block_activation activation = find_block_explicit_activation(body);
            // The stateflow option is passed only to the S-function conversion.
            IE::explicit_s_function_type type = explicit_s_function_type(stateflow, s.desc);
            return IE::Explicit_block_s_function<L>{{std::move(type), activation}};
          },
          [&](const Box<D::Deep_block_sub_system>&) -> IE::explicit_block_desc<L> {
            // Not reached, because sub-systems return above. Reaching it throws Assert_failure
            // rather than producing an empty description.
            throw Assert_failure("explicit_block: a sub-system is converted apart");
          },
      },
      block.deep_block_desc);
  return explicit_line_block{block.deep_block_name, block.deep_block_sid, std::move(body), known, std::move(desc)};
}

BE::explicit_zoom_factor get_explicit_zoom_factor(const IE::explicit_binding_table& bindings) {
  const DB::deep_binding* binding = bindings->find_ptr(Ident::ident{"ZoomFactor"});
  if (binding == nullptr) return std::nullopt;
  // An absent ZoomFactor gives nullopt; a present one is read as a natural number.
  return Mdl_deep_basics::natural_of_deep_value("zoom factor", binding->bound_value);
}

// Walks the blocks depth first, in order. Each frame holds the system being built and the index of
// its next block. A sub-system block stores its head and pushes its inner system as a new frame.
// When a frame runs out of blocks it is popped and attached as the block at its parent's next
// index.
explicit_line_system explicit_system(const IF::explicit_interfaces& interfaces, const stateflow_option& stateflow,
                                     const DB::deep_model_defaults& defaults, const D::deep_system& system) {
  // Sub-systems nest as deep as the reader accepts: the systems still open are kept here, not
  // on the call stack.
  struct frame {
    // Points into the input model, which outlives the loop.
    const D::deep_system* system;
    explicit_line_system result;
    // While a child frame is open, this still indexes the sub-system block that opened it, and it
    // is advanced only after that child is attached.
    std::size_t next;
    std::optional<block_head> head;  // of the sub-system block being converted
  };
  std::vector<frame> stack;
  stack.push_back(frame{&system, system_without_blocks(defaults, system), 0, std::nullopt});
  while (true) {
    // Taken again on each pass, because push_back can reallocate the stack and leave an older
    // reference dangling.
    frame& top = stack.back();
    if (top.next < top.system->deep_system_blocks.size()) {
      const D::deep_block& block = top.system->deep_system_blocks[top.next];
      const auto* sub_system = std::get_if<Box<D::Deep_block_sub_system>>(&block.deep_block_desc);
      if (sub_system == nullptr) {
        top.result.explicit_system_blocks.push_back(explicit_block(interfaces, stateflow, defaults, block));
        ++top.next;
        continue;
      }
      // As explicit_block: membership and body first, then the system inside.
      top.head = explicit_block_head(interfaces, defaults, block);
      const D::deep_system& inner = (*sub_system)->system;
      explicit_line_system opened = system_without_blocks(defaults, inner);
      stack.push_back(frame{&inner, std::move(opened), 0, std::nullopt});
      continue;
    }
    // Moved out before pop_back destroys the frame.
    explicit_line_system done = std::move(top.result);
    stack.pop_back();
    // The root frame is finished, so the whole system is returned.
    if (stack.empty()) return done;
    frame& parent = stack.back();
    // parent.next still indexes the sub-system block whose head was stored when the child frame
    // was pushed.
    const D::deep_block& block = parent.system->deep_system_blocks[parent.next];
    parent.result.explicit_system_blocks.push_back(
        explicit_sub_system_block(block, parent.head->known, std::move(parent.head->body), std::move(done)));
    // Cleared so that the next sub-system block stores its own head.
    parent.head.reset();
    ++parent.next;
  }
}

}  // namespace quillon::Mdl_implementation_to_explicit_ast
