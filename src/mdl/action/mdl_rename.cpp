// The rename pass: blocks, the name check, then the links with their connection ends resolved.
#include "mdl/action/mdl_rename.hpp"

#include <cstddef>
#include <optional>

#include "basics/format.hpp"
#include "basics/hash_table.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/action/mdl_explicit_block_utils.hpp"
#include "mdl/action/mdl_system_walk.hpp"
#include "mdl/explicit/mdl_basics_to_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast_print.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Mdl_rename {

namespace {
namespace A = Mdl_action_ast;
namespace R = Mdl_rename_ast;
namespace U = Mdl_explicit_block_utils;
namespace DB = Mdl_basics_deep_ast;
using AL = A::action_link;
using RL = R::rename_link;
using A::action_block;
using R::rename_block;

const std::string& name_text(const Ast_types::mdl_name& n) { return Ast_types::string_of_mdl_name(n); }

// The integer is kept as its decimal text, so position 3 becomes Deep_int{"3"}.
BE::explicit_value deep_int(std::size_t n) { return DB::Deep_int{std::to_string(n)}; }
BE::explicit_value deep_vector(std::vector<BE::explicit_value> values) {
  // Deep vectors are boxed; each element stays a full explicit value, so a vector of deep_int is
  // possible.
  return Box<DB::Deep_vector>(DB::Deep_vector{std::move(values)});
}
}  // namespace

// Built on first use: the identifiers of other translation units may not exist yet at start-up.
#define QUILLON_RENAME_IDENT(name)                                               \
  const Ident::ident& name() {                                                   \
    static const Ident::ident made = Ast_types::ident_from_string(#name);       \
    return made;                                                                 \
  }
// Each line defines a function of that name returning a function-local static ident built from the
// same text, for example matlab_function_name() gives the ident of "matlab_function_name"; the
// static is built once, on the first call.
QUILLON_RENAME_IDENT(matlab_function_name)
QUILLON_RENAME_IDENT(matlab_function_script)
QUILLON_RENAME_IDENT(block_input_offsets)
QUILLON_RENAME_IDENT(block_parameter_offsets)
QUILLON_RENAME_IDENT(block_argument_sizes)
QUILLON_RENAME_IDENT(block_return_sizes)
#undef QUILLON_RENAME_IDENT

std::string rename_message(const std::string& message) {
  // A Format box indented by two that reads "during rename phase, <message>", breaking after the
  // comma when it does not fit.
  return Format::asprintf("@[<hv 2>during %s,@ %s@]", std::string("rename phase"), message);
}

// Always throws, so a call to it ends the path it is on, as in the checks below.
void rename_error(const std::string& message) { throw Say::Error(rename_message(message)); }

// ---- PMIOPort blocks ------------------------------------------------------------------------------

namespace {
// Only a regular block whose simple type is PMIOPort counts; reference and S-function blocks never
// do, whatever their type.
bool is_pmioport_block(const action_block& b) {
  const auto* r = std::get_if<MIE::Explicit_block_regular<AL>>(&b.explicit_block_desc);
  return r && r->desc.explicit_simple_block_type == Mdl_block_types::block_type::PMIOPort;
}

bool should_flip_pmioport_block(const action_block& b) {
  // A missing Side parameter raises the missing-parameter error, and a non-string value raises the
  // given message.
  const BE::explicit_value& v = U::get_block_parameter_value(b, Ast_types::ident_from_string("Side"));
  const std::string side =
      Mdl_basics_to_explicit_ast::string_of_deep_value("Port parameter Side should contain a string value", v);
  // Right means flip and Left means keep; any other text, including an empty side, is an error
  // rather than a default.
  if (side == "Right") return true;
  if (side == "Left") return false;
  throw Say::Error(Format::sprintf("Unexpected port side '%s'", side));
}
}  // namespace

// The && short-circuits, so Side is read only on PMIOPort blocks; other blocks need no Side
// parameter.
bool is_pmioport_block_to_flip(const action_block& b) { return is_pmioport_block(b) && should_flip_pmioport_block(b); }

action_block flip_pmioport_block(const action_block& b) {
  // Implicit ports become one in and zero out whatever they were; the regular counts are copied
  // unchanged.
  const action_block ports = U::map_block_ports_description(
      [](const BE::explicit_ports_description& d) {
        BE::explicit_ports_description r = d;
        r.number_of_implicit_ports = {Unatural::one, Unatural::zero};
        return r;
      },
      b);
  // The mirror flag is then inverted on the copy; b itself is untouched, since both steps go
  // through copying setters.
  return U::map_block_mirror([](BE::explicit_mirror m) { return !m; }, ports);
}

// ---- MATLAB Function blocks -----------------------------------------------------------------------

std::pair<std::vector<BE::explicit_value>, std::vector<BE::explicit_value>> get_arguments_offsets(
    const MIE::explicit_matlab_function_arguments& args) {
  // Inputs are recorded by their position in the argument list; parameters are first collected in
  // a table from their data index to that position, and n counts them.
  std::vector<BE::explicit_value> inputs;
  Hash_table::t<std::int64_t, std::size_t> positions;  // a parameter's index to its position
  std::int64_t n = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (std::holds_alternative<MIE::Explicit_matlab_function_input>(args[i])) {
      inputs.push_back(deep_int(i));
    } else {
      positions.add(std::get<MIE::Explicit_matlab_function_parameter>(args[i])
                        .data.explicit_matlab_function_parameter_data_index,
                    i);
      ++n;
    }
  }
  // Each index from 0 to n-1 must appear; with n parameters this means the indices are exactly
  // 0..n-1, so a duplicate or out-of-range index always leaves one missing, and the highest
  // missing one is reported.
  for (std::int64_t k = n - 1; k >= 0; --k)
    if (!positions.mem(k)) rename_error(Format::sprintf("Cannot find parameter index %d", k));
  std::vector<BE::explicit_value> parameters;
  // Parameter positions are emitted in index order; for args [input, param idx 1, input, param idx
  // 0] inputs are [0, 2] and parameters [3, 1]. With no arguments both lists are empty.
  for (std::int64_t k = 0; k < n; ++k) parameters.push_back(deep_int(*positions.find_ptr(k)));
  return {std::move(inputs), std::move(parameters)};
}

namespace {
const Ast_types::mdl_text& get_argument_size(const MIE::explicit_matlab_function_argument& a) {
  // An input's size is in its input data, a parameter's in its parameter data; both are taken as
  // their source text.
  if (const auto* i = std::get_if<MIE::Explicit_matlab_function_input>(&a)) return i->data.explicit_matlab_function_data_size;
  return std::get<MIE::Explicit_matlab_function_parameter>(a).data.explicit_matlab_function_parameter_data_size;
}
const Ast_types::mdl_text& get_return_size(const MIE::explicit_matlab_function_return& r) {
  return r.data.explicit_matlab_function_data_size;
}

template <class T, class P>
void print_elements(Format::formatter& f, const Array<T>& values, const P& printer) {
  // Each element is followed by "; ", the last one included.
  for (const T& v : values) Format::fprintf(f, "%a; ", printer, v);
}

std::pair<std::vector<BE::explicit_value>, std::vector<BE::explicit_value>> get_port_sizes(
    const MIE::explicit_matlab_function_desc& d) {
  const auto& args = d.explicit_matlab_function_arguments;
  const auto& rets = d.explicit_matlab_function_returns;
  // Only in debug mode, so the printing costs nothing otherwise.
  if (Configuration::get_debug()) {
    const auto print_args = [&](Format::formatter& f, int) {
      print_elements(f, args, Mdl_implementation_explicit_ast_print::print_explicit_matlab_function_argument);
    };
    const auto print_rets = [&](Format::formatter& f, int) {
      print_elements(f, rets, Mdl_implementation_explicit_ast_print::print_explicit_matlab_function_return);
    };
    // Each %a takes a printer and its value; the 0 passed after each lambda is the value, which
    // the lambdas ignore because they capture the lists.
    Say::debug(Format::asprintf("get_port_sizes [|%a|] [|%a|]", print_args, 0, print_rets, 0));
  }
  std::vector<BE::explicit_value> arg_sizes, ret_sizes;
  // One size per argument in argument order, inputs and parameters mixed, so the sizes line up
  // with the positions given by the offsets.
  for (const auto& a : args) arg_sizes.push_back(DB::Deep_expression{get_argument_size(a)});
  for (const auto& r : rets) ret_sizes.push_back(DB::Deep_expression{get_return_size(r)});
  return {std::move(arg_sizes), std::move(ret_sizes)};
}

void add_matlab_function_parameters(const action_block& b, const MIE::explicit_matlab_function_desc& d) {
  // Offsets are computed first, so a bad parameter index fails before anything is added to the
  // table.
  auto [input_offsets, parameter_offsets] = get_arguments_offsets(d.explicit_matlab_function_arguments);
  auto [argument_sizes, return_sizes] = get_port_sizes(d);
  // The function's name is stored as an identifier value; the script as code.
  const Ident::ident name = Ast_types::ident_from_string(name_text(d.explicit_matlab_function_name));
  const BE::explicit_value script =
      DB::Deep_code{Ast_types::Mdl_code{d.explicit_matlab_function_script.code}};
  // The six bindings go into b's own parameter table in place, so the renamed block built from b
  // afterwards carries them through its shared body; a block using the shared empty table gets an
  // Assert_failure here.
  U::add_block_parameters(b, {{matlab_function_name(), DB::Deep_ident{name}},
                              {matlab_function_script(), script},
                              {block_input_offsets(), deep_vector(std::move(input_offsets))},
                              {block_parameter_offsets(), deep_vector(std::move(parameter_offsets))},
                              {block_argument_sizes(), deep_vector(std::move(argument_sizes))},
                              {block_return_sizes(), deep_vector(std::move(return_sizes))}});
}

// ---- Blocks ---------------------------------------------------------------------------------------

rename_block as_reference(const action_block& b, const BE::explicit_block_reference_type& type,
                          const MIE::explicit_simple_block_activation& activation) {
  // The S-function description is replaced by a reference of the given type; the activation is
  // kept and every other field comes from b.
  return U::with_block_desc<RL>(b, MIE::Explicit_block_reference<RL>{{type, activation}});
}

// Any block but a sub-system.
rename_block make_rename_simple_block(const action_block& b) {
  // A regular PMIOPort whose Side is Right is flipped before relinking; other regular blocks are
  // relinked as they are.
  if (std::holds_alternative<MIE::Explicit_block_regular<AL>>(b.explicit_block_desc))
    return U::relink_simple_block<RL>(is_pmioport_block_to_flip(b) ? flip_pmioport_block(b) : b);
  const auto* s = std::get_if<MIE::Explicit_block_s_function<AL>>(&b.explicit_block_desc);
  // Reference blocks take this path unchanged; a sub-system would reach relink_simple_block's
  // Assert_failure, so the walk sends those elsewhere.
  if (!s) return U::relink_simple_block<RL>(b);
  const auto& activation = s->desc.explicit_simple_block_activation;
  const auto& type = s->desc.explicit_simple_block_type;
  // Stateflow and MATLAB Function S-functions become references of fixed synthetic types; the
  // MATLAB one gets its parameters first, while its action block is still at hand.
  if (std::holds_alternative<MIE::Explicit_s_function_stateflow>(type))
    return as_reference(b, Mdl_fake_block_types::s_function_stateflow_block_reference_type, activation);
  if (const auto* m = std::get_if<MIE::Explicit_matlab_function>(&type)) {
    add_matlab_function_parameters(b, m->desc);
    return as_reference(b, Mdl_fake_block_types::matlab_function_block_reference_type, activation);
  }
  // Any other S-function type keeps its description and only changes link type.
  return U::relink_simple_block<RL>(b);
}

bool is_sub_system(const action_block& b) {
  return std::holds_alternative<MIE::Explicit_block_sub_system<AL>>(b.explicit_block_desc);
}
const MIE::explicit_block_sub_system_desc<AL>& ebss_of(const action_block& b) {
  // std::get throws on any other kind, so this is called only after is_sub_system.
  return *std::get<MIE::Explicit_block_sub_system<AL>>(b.explicit_block_desc).desc;
}

rename_block make_rename_block_sub_system(const action_block& b, R::rename_system body) {
  const auto& d = ebss_of(b);
  // The activation is reset to plain whatever it was, the body is the already renamed system, and
  // the atomic-unit flag and sample time are kept.
  MIE::explicit_block_sub_system_desc<RL> desc{MIE::Sub_system_plain<RL>{}, std::move(body),
                                               d.explicit_block_sub_system_treat_as_atomic_unit,
                                               d.explicit_block_sub_system_sample_time};
  return U::with_block_desc<RL>(b, MIE::Explicit_block_sub_system<RL>{Box(std::move(desc))});
}

// ---- Links ----------------------------------------------------------------------------------------

using block_table = Hash_table::t<Ast_types::mdl_name, const action_block*>;

// Pointers go into the given vector, so the table is valid only while that vector lives unchanged;
// a name seen twice is a rename error, not an overwrite.
block_table make_block_by_names(const std::vector<action_block>& blocks) {
  block_table table(blocks.size());
  for (const action_block& b : blocks) {
    if (table.mem(b.explicit_block_name))
      rename_error(Format::sprintf("duplicated block %s in sub-system", name_text(b.explicit_block_name)));
    table.add(b.explicit_block_name, &b);
  }
  return table;
}

R::rename_connection_connector rename_connection_connector(const block_table& blocks,
                                                           const A::action_connection_connector& end) {
  const Ast_types::mdl_name& name = end.explicit_connector_port_block;
  // find_ptr gives null for a name with no block in this system, which becomes a rename error
  // naming it.
  const action_block* const* found = blocks.find_ptr(name);
  if (!found)
    rename_error(Format::sprintf("connection link end names block %s, which is not in this system", name_text(name)));
  const action_block& b = **found;
  // Each end records the block's regular in and out counts along with its port value.
  const auto info = [&](const MIE::connection_port_value& v) {
    return R::connection_port_info{U::get_block_regular_port_nin(b), U::get_block_regular_port_nout(b), v};
  };
  const auto& desc = end.explicit_connector_port_desc;
  // A flipped PMIOPort has had its mirror inverted, so its right connection becomes a left one,
  // and a left connection on it is rejected.
  if (is_pmioport_block_to_flip(b)) {
    if (std::holds_alternative<MIE::Explicit_left_connector>(desc))
      rename_error(Format::sprintf("PMIOPort block %s has an Lconn connection", name_text(b.explicit_block_name)));
    return {name, R::Rename_left_connector{info(std::get<MIE::Explicit_right_connector>(desc).port)}};
  }
  // Every other block keeps the side it was given.
  if (const auto* l = std::get_if<MIE::Explicit_left_connector>(&desc)) return {name, R::Rename_left_connector{info(l->port)}};
  return {name, R::Rename_right_connector{info(std::get<MIE::Explicit_right_connector>(desc).port)}};
}

RL make_rename_link(const block_table& blocks, const AL& link) {
  R::rename_link_desc desc = std::visit(
      [&](const auto& d) -> R::rename_link_desc {
        using D = std::decay_t<decltype(d)>;
        // Directed and event links keep their connectors as they are; only connection links need
        // their ends resolved against the block table.
        if constexpr (std::is_same_v<D, A::Action_directed_link>) {
          return R::Rename_directed_link{d.connectors};
        } else if constexpr (std::is_same_v<D, A::Action_event_link>) {
          return R::Rename_event_link{d.connectors};
        } else {
          // The source end is resolved first, so when both ends are bad the source's error is the
          // one reported.
          R::rename_connection_connector src = rename_connection_connector(blocks, d.connectors.split_link_src);
          R::rename_connection_connector dst = rename_connection_connector(blocks, d.connectors.split_link_dst);
          return R::Rename_connection_link{{std::move(src), std::move(dst)}};
        }
      },
      link.split_link_desc);
  // Name, font, labels and points are carried over; only the description is rebuilt.
  return RL{link.split_link_name, link.split_link_font, link.split_link_labels, link.split_link_points, std::move(desc)};
}

// ---- Systems --------------------------------------------------------------------------------------

struct system_frame {
  // The system being converted, and its blocks once converted, collected in order by the walk.
  const A::action_system* system;
  std::vector<rename_block> converted;
  const std::vector<action_block>& blocks() const { return system->explicit_system_blocks; }
};

system_frame open_frame(const A::action_system& s) {
  system_frame f{&s, {}};
  // One renamed block per action block, so the final size is known in advance.
  f.converted.reserve(s.explicit_system_blocks.size());
  return f;
}

// Links last: a failure inside a block comes before the name check and the links of its system.
R::rename_system close_frame(system_frame& f) {
  const A::action_system& s = *f.system;
  // The name check uses the action system's blocks, whose names renaming keeps, and it runs only
  // after every block, nested ones included, has been converted.
  const block_table table = make_block_by_names(s.explicit_system_blocks);
  std::vector<RL> links;
  links.reserve(s.explicit_system_lines.size());
  // Links keep their original order.
  for (const AL& l : s.explicit_system_lines) links.push_back(make_rename_link(table, l));
  return Mdl_system_walk::with_blocks_and_lines(s, std::move(f.converted), std::move(links));
}

}  // namespace

R::rename_system make_rename_system(const A::action_system& system) {
  // The second lambda gives the nested system of a sub-system block and null for every other
  // block; a null sends the block to make_rename_simple_block, and a sub-system's converted body
  // goes to make_rename_block_sub_system.
  return Mdl_system_walk::walk_system_tree<system_frame>(
      system, open_frame,
      [](const action_block& b) { return is_sub_system(b) ? &ebss_of(b).explicit_block_sub_system_body : nullptr; },
      make_rename_simple_block, make_rename_block_sub_system, close_frame);
}

MIE::explicit_model_body<RL> rename_model_body(const MIE::explicit_model_body<AL>& body) {
  // Only the root system is renamed; the rest of the model body is taken over by with_root_system.
  return Mdl_system_walk::with_root_system(body, make_rename_system(body.explicit_model_system));
}

R::rename_model rename_model(const A::action_model& model) {
  // The whole model, with its body renamed and the rest taken over by with_model_body.
  return Mdl_system_walk::with_model_body(model, rename_model_body(model.explicit_model_body));
}

}  // namespace quillon::Mdl_rename
