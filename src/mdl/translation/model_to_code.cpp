// Model_to_code: the compilation of a renamed model into the code model.
#include "mdl/translation/model_to_code.hpp"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "basics/errors.hpp"
#include "basics/path.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast_print.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"

namespace quillon::Model_to_code {

namespace {

namespace DB = Mdl_basics_deep_ast;
using Mdl_block_types::block_type;

// Compiles a renamed model into one flat list of script instructions. compile_model_body compiles
// the top system with compile_sub_system, which gives each system a fresh translation table and a
// function named subsystem_N, compiles its blocks (recursing into sub-systems and passing the
// counter and the function definitions through), then its links and annotations, and appends a
// Define_function after its children's. The script is every definition, then the root function
// called under the model variable, the model settings and a final Evaluate_model. Every block is
// built in the one blk variable and every diagram in scsm, with scsm0 for a child diagram.
const I::host_block_ident& blk = Genr_utils::blk;
const I::host_diagram_ident& scsm = Genr_utils::scsm;
const I::host_diagram_ident& scsm0 = Genr_utils::scsm0;

// Wraps an instruction vector as a Concat_list so compiled parts can be joined with
// Concat_list::concat.
I::code code_of(instructions l) { return Concat_list::list(std::move(l)); }

// Builds an ident from a C string for lookups in binding tables.
Ident::ident ident(const char* s) { return Ast_types::ident_from_string(s); }

// True only for a regular block type equal to t; a reference block of the same type does not
// match, so only regular Inport, Outport and PMIOPort blocks are counted by
// make_system_io_descriptor.
bool is_regular(const BE::explicit_block_type& key, block_type t) {
  const auto* regular = std::get_if<BE::Explicit_block_regular_type>(&key);
  return regular != nullptr && regular->block_type == t;
}

// Looks the name up among the block's parameters and gives null when it is absent; the pointer
// refers into the block itself.
const DB::deep_value* block_parameter(const rename_block& b, const char* name) {
  const auto& parameters = *b.explicit_block_body->explicit_block_all_bindings.explicit_block_parameters;
  const auto* binding = parameters.find_ptr(ident(name));
  return binding == nullptr ? nullptr : &binding->bound_value;
}

// Same lookup, but an absent parameter is a fatal error naming the parameter and the block, so
// callers always get a reference.
const DB::deep_value& required_parameter(const rename_block& b, const char* name) {
  const DB::deep_value* v = block_parameter(b, name);
  if (v == nullptr)
    Say::fatal_error(Format::sprintf("missing parameter %s in block %s", name, b.explicit_block_name.name));
  return *v;
}

double height_of(const BE::explicit_position& window) {
  // Both bounds are converted before subtracting so the difference is taken in double; the result
  // is the height used to flip y coordinates.
  return static_cast<double>(window.ymax) - static_cast<double>(window.ymin);
}

// Gathers what a block translator gets: for a known block only its parameters, otherwise all its
// bindings, then all bindings again, its named inputs from group_links_by_dst (an empty table when
// no link names one of its inputs), its ports and their description, the system's I/O descriptor,
// whether any enable, trigger or if-action port exists, the type key, the name and the instance
// data.
Genr_block_types::genr_info make_genr_info(const BE::explicit_block_type& key, const rename_block& b,
                                           const Genr_block_types::system_io_descriptor& io,
                                           const input_name_table& inputs) {
  const auto& all = b.explicit_block_body->explicit_block_all_bindings;
  const auto& ports = all.explicit_block_graphical.explicit_block_ports_description;
  const auto* names = inputs.find_ptr(b.explicit_block_name);
  return Genr_block_types::genr_info{
      b.explicit_block_known ? all.explicit_block_parameters : all.explicit_block_bindings,
      all.explicit_block_bindings,
      names != nullptr ? *names : Hash_table::t<Ast_types::mdl_port_number, Ast_types::mdl_name>(3),
      all.explicit_block_graphical.explicit_block_ports,
      ports,
      io,
      ports.port_enable || ports.port_trigger || ports.port_ifaction,
      key,
      b.explicit_block_name,
      b.explicit_block_body->explicit_block_instance_data};
}

// The initialisation text, with the debug trace of its lookup.
std::optional<Ast_types::mdl_text> mask_initialisation(const I::host_block_ident& b, const BE::explicit_mask& mask) {
  if (mask.explicit_mask_initialisation) {
    const Ast_types::mdl_text& text = mask.explicit_mask_initialisation->code;
    Say::debug(Format::sprintf("Initialisation in mask %S added to context for block %s", text.text, b.id));
    return text;
  }
  Say::debug(Format::sprintf("No initialisation defined in mask for block %s", b.id));
  return std::nullopt;
}

I::code translate_block(const Mdl_translation::translation_table& t, const Genr_block_types::block_translator& translator,
                        const BE::explicit_block_type& key, const I::host_block_ident& b,
                        const Genr_block_types::genr_info& info) {
  // The shared generator table is loaded from this system's table before the translator runs, so
  // generators continue this system's counters and current names, with an empty tag map.
  Mdl_translation::reset_genr_translation_table(t);
  Say::fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "Translating block %S@ (with type %a)", info.block_explicit_name.name,
                    Mdl_basics_explicit_ast_print::print_explicit_block_type, key);
  });
  return translator(b, info);
}

// Result of compile_blocks: counter is the next free sub-system number, definitions holds every
// Define_function made so far, children's included, and code is the blocks' own instructions in
// block order.
struct compiled_blocks {
  std::int64_t counter;
  instructions definitions;
  I::code code;
};

compiled_blocks compile_blocks(Mdl_translation::translation_table& t, const BE::explicit_position& window,
                               std::int64_t counter, instructions definitions, const std::vector<rename_block>& blocks,
                               const input_name_table& inputs) {
  // The height and the I/O descriptor are computed once per system and shared by all its blocks.
  const double height = height_of(window);
  const Genr_block_types::system_io_descriptor io = make_system_io_descriptor(blocks);
  I::code code = code_of({});
  for (const rename_block& b : blocks) {
    const BE::explicit_block_type key = explicit_block_type(b);
    const Genr_block_types::genr_info info = make_genr_info(key, b, io, inputs);
    const instructions graphics =
        compile_graphics(height, b.explicit_block_body->explicit_block_all_bindings.explicit_block_graphical, blk, info);
    const auto& boxed_mask = b.explicit_block_body->explicit_block_mask;
    // A block without a mask gets null here, and every mask step below is skipped.
    const BE::explicit_mask* mask = boxed_mask ? &boxed_mask->get() : nullptr;
    instructions own;
    // A sub-system is compiled before its own Add_block, taking the counter and the definitions
    // and handing back the updated ones, so the child's Define_function and the numbers it used
    // come before anything a later block makes.
    if (const auto* sub = std::get_if<MIE::Explicit_block_sub_system<R::rename_link>>(&b.explicit_block_desc)) {
      const auto& desc = *sub->desc;
      compiled_system child = compile_sub_system(counter, std::move(definitions), desc.explicit_block_sub_system_body);
      counter = child.counter;
      definitions = std::move(child.definitions);
      I::instruction added = Mdl_translation::add_block(t, scsm, blk, b.explicit_block_name);
      // Treat-as-atomic comes from the model, but an activated sub-system is always made atomic;
      // when neither sets it, no atomic instruction is emitted.
      std::optional<bool> atomic = desc.explicit_block_sub_system_treat_as_atomic_unit;
      if (std::holds_alternative<MIE::Sub_system_activated<R::rename_link>>(desc.explicit_block_sub_system_activation))
        atomic = true;
      own.push_back(I::Instantiate_super_block{blk});
      if (atomic) own.push_back(I::Set_super_block_atomic_property{blk, *atomic});
      own.insert(own.end(), graphics.begin(), graphics.end());
      // The child's function is called into scsm0 before the mask context and Fill_super_block use
      // scsm0.
      own.push_back(I::Set_function_call{scsm0, child.function, {}});
      if (mask) {
        // With a mask, the initialisation becomes scsm0's context, the display code becomes the
        // block icon, and the mask itself is attached last.
        if (const auto init = mask_initialisation(blk, *mask))
          own.push_back(I::Set_diagram_context{scsm0, I::Context_code{I::Matlab_script{*init}}});
        if (mask->explicit_mask_display)
          own.push_back(I::Set_block_icon{blk, I::Matlab_script{mask->explicit_mask_display->code}});
        own.push_back(I::Set_block_mask{blk, *mask});
      }
      own.push_back(I::Fill_super_block{blk, scsm0});
      // The tag was drawn after the child was compiled, but the child used its own table, so this
      // table's tag numbering is not affected by it.
      own.push_back(std::move(added));
      code = Concat_list::concat(code, code_of(std::move(own)));
      // Sub-systems never reach the block translator.
      continue;
    }
    // An unknown type falls back to a placeholder translator with a warning, so compilation goes
    // on.
    const Genr_block_types::block_translator translator = get_translator(key);
    // Translated before add_block draws this block's tag, so the generator table sees the counters
    // as they were before this block.
    const I::code translated = translate_block(t, translator, key, blk, info);
    I::instruction added = Mdl_translation::add_block(t, scsm, blk, b.explicit_block_name);
    own = graphics;
    if (mask) {
      const auto init = mask_initialisation(blk, *mask);
      // A mask with no initialisation still gets a Mask_block, with an empty script as its
      // context.
      own.push_back(I::Mask_block{blk, I::Context_code{I::Matlab_script{init.value_or(Ast_types::Mdl_text{""})}}, *mask});
      own.insert(own.end(), graphics.begin(), graphics.end());
    }
    own.push_back(std::move(added));
    // The translator's code comes before the block's graphics and its Add_block.
    code = Concat_list::concat(code, Concat_list::concat(translated, code_of(std::move(own))));
  }
  return {counter, std::move(definitions), std::move(code)};
}

// Names the script uses for itself, which the model's own variable must not take.
bool is_script_name(const std::string& s) {
  // The exact names the script defines for itself.
  static const char* const names[] = {
      "ctx", "wks", "tol", "params", "close_fcn", "init_fcn", "postload_fcn", "postlude", "postsave_fcn",
      "preload_fcn", "prelude", "presave_fcn", "start_fcn", "stop_fcn", "scicos_context", "evaluate_model",
      "set_model_workspace", "set_solver_parameters", "set_initial_time", "set_final_time", "set_model_close_fcn",
      "set_model_init_fcn", "set_model_postload_fcn", "set_model_postlude", "set_model_postsave_fcn",
      "set_model_preload_fcn", "set_model_prelude", "set_model_presave_fcn", "set_model_start_fcn",
      "set_model_stop_fcn"};
  for (const char* n : names)
    if (s == n) return true;
  // Any name made of this prefix and at least one digit is also taken, as
  // make_sub_system_function_ident names functions that way: subsystem_7 matches, while subsystem_
  // and subsystem_x do not.
  static const std::string function_prefix = "subsystem_";
  return s.size() > function_prefix.size() && s.compare(0, function_prefix.size(), function_prefix) == 0 &&
         std::all_of(s.begin() + static_cast<std::ptrdiff_t>(function_prefix.size()), s.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// Every warning of this compilation carries the same prefix.
void warn(const std::string& what) { Say::warning("when translating model to code: " + what); }

// Settings are put in front one by one: `reversed` holds them last first.
void add_callback(const I::host_model_ident& m, const MIE::explicit_model_configuration& c, const char* key,
                  I::instruction (*make)(const I::host_model_ident&, I::matlab_script), instructions& reversed) {
  // A callback absent from the configuration adds nothing; a present one that is neither a string
  // nor code is fatal in get_matlab_script.
  const auto* v = c.explicit_configuration_bindings.find_ptr(ident(key));
  if (v == nullptr) return;
  I::matlab_script script = get_matlab_script(*v);
  reversed.push_back(make(m, std::move(script)));
}

// Builds any setting instruction from the model and a script, so add_callback takes one function
// pointer whatever the setting type.
template <class Setting>
I::instruction make_setting(const I::host_model_ident& m, I::matlab_script s) {
  return Setting{m, std::move(s)};
}

void add_solver_parameters(const I::host_model_ident& m, const std::optional<BE::explicit_active_configuration>& active,
                           instructions& reversed) {
  // No active configuration means no solver settings and no warning.
  if (!active) return;
  static const Mdl_ast::configuration_longident solver_key = Mdl_ast_functions::make_configuration_longident("SolverCC");
  const auto& components = active->deep_configuration_vendor_components;
  const auto component = std::find_if(components.begin(), components.end(),
                                      [](const Mdl_deep_ast::vendor_component& c) { return c.first == solver_key; });
  // Without the SolverCC component only a warning is given and no solver or time setting is made.
  if (component == components.end()) {
    warn("no solver component SolverCC in the active configuration");
    return;
  }
  // A missing name gives a warning and no value; the check here means find_value_in_solver_cfg
  // never throws Not_found from this call.
  const auto read = [&](const char* name) -> std::optional<I::code_value> {
    const Ident::ident id = ident(name);
    const auto& bindings = component->second;
    if (std::none_of(bindings.begin(), bindings.end(), [&](const DB::deep_binding& b) { return b.bound_ident == id; })) {
      warn(Format::sprintf("no %s in the solver component SolverCC", name));
      return std::nullopt;
    }
    return find_value_in_solver_cfg(id, bindings);
  };
  const auto stop = read("StopTime");
  const auto start = read("StartTime");
  const auto max_step = read("MaxStep");
  const auto solver = read("Solver");
  const auto rel_tol = read("RelTol");
  const auto abs_tol = read("AbsTol");
  // The full parameter set needs StopTime, MaxStep, Solver, RelTol and AbsTol, but not StartTime;
  // the final and initial times are set on their own whenever present. Pushed as parameters,
  // final, initial, they come out as initial, final, parameters once model_settings turns the list
  // round.
  if (stop && max_step && solver && rel_tol && abs_tol)
    reversed.push_back(I::Set_model_solver_parameters{
        m, I::scicos_simulation_parameters{*abs_tol, *rel_tol, DB::Deep_expression{Ast_types::Mdl_text{"auto"}}, *stop,
                                           DB::Deep_int{"0"}, *solver, *max_step}});
  if (stop) reversed.push_back(I::Set_model_final_simulation_time{m, *stop});
  if (start) reversed.push_back(I::Set_model_initial_simulation_time{m, *start});
}

std::string read_whole(const std::string& located) {
  return Path::path_with_in_file(&Path::open_in_bin, located, [](std::istream& in) {
    std::string text;
    char chunk[1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<std::size_t>(in.gcount()));
    return text;
  });
}

}  // namespace

// "ctx" becomes "ctx_model", "subsystem_3" becomes "subsystem_3_model", and "plant" stays as it
// is.
std::string model_variable(const std::string& model_ident) {
  return is_script_name(model_ident) ? model_ident + "_model" : model_ident;
}

I::code compile_model(const rename_model& m) {
  // A Modelica target stops with a fatal error; any other target compiles the body.
  const auto system = Configuration::get_target_model_system();
  if (system == Quillon_configuration::target_model_system::Model_system_modelica)
    Say::fatal_error("Modelica is not yet available");
  return compile_model_body(m.explicit_model_body);
}

I::code compile_model_body(const rename_model_body& body) {
  // One name serves as the diagram that receives the root function and as the model that settings
  // and evaluation address.
  const std::string variable = model_variable(Ast_types::string_of_ident(body.explicit_model_ident));
  // Numbering starts at 0, so the root function is subsystem_0 and sub-systems take 1, 2 and so on
  // in the order they are met, depth first.
  compiled_system root = compile_sub_system(0, {}, body.explicit_model_system);
  const instructions settings = model_settings(I::Hmi{variable}, body);
  // The definitions in the order they were made: every super block's function before its container's.
  instructions script = std::move(root.definitions);
  // The root function's diagram is bound under the model variable, followed by the settings and by
  // Evaluate_model naming the configured target model identifier.
  script.push_back(I::Set_function_call{I::Hdi{variable}, root.function, {}});
  script.insert(script.end(), settings.begin(), settings.end());
  script.push_back(I::Evaluate_model{
      I::Hmi{variable}, I::Hdi{Ast_types::string_of_ident(Configuration::get_target_model_ident())}});
  return code_of(std::move(script));
}

// 0 gives subsystem_0 with 1 as the next free number; 4 gives subsystem_4 and 5.
std::pair<std::int64_t, I::host_function_ident> make_sub_system_function_ident(std::int64_t n) {
  return {n + 1, I::Hfi{Format::sprintf("subsystem_%d", n)}};
}

compiled_system compile_sub_system(std::int64_t counter, instructions definitions, const rename_system& s) {
  // System connectors are not translated: any present are dropped after a warning.
  if (!s.explicit_system_connectors.empty()) warn("dropping system connectors");
  const auto [next, function] = make_sub_system_function_ident(counter);
  // A fresh table per system: tag and variable counters restart in each diagram, and links can
  // reach only the blocks of their own system.
  Mdl_translation::translation_table t = Mdl_translation::new_translation_table();
  // Input names are grouped before the blocks are compiled, as make_genr_info reads them for each
  // block.
  const input_name_table inputs = group_links_by_dst(s.explicit_system_lines);
  compiled_blocks blocks =
      compile_blocks(t, s.explicit_system_position, next, std::move(definitions), s.explicit_system_blocks, inputs);
  // Links are compiled only after every block of the system has stored its tag; a link to a block
  // with no tag is fatal in get_block_tag.
  const I::code links = compile_links(t, scsm, s.explicit_system_lines);
  // Annotations come last, so their tags continue after those of the blocks.
  const I::code annotations =
      compile_annotations(t, scsm, blk, s.explicit_system_position, s.explicit_system_annotations);
  // Every diagram starts with a white background, 3D set, and the system's zoom, position and
  // name.
  const I::code header = code_of({
      I::Instantiate_diagram{scsm},
      I::Set_diagram_bg_color{scsm, Mdl_translation::scicos_color(DB::Deep_white{})},
      I::Set_diagram_3d{scsm, true},
      I::Set_diagram_zoom{scsm, get_scicos_zoom_factor(s.explicit_system_zoom_factor)},
      I::Set_diagram_position{scsm, scicos_position(s.explicit_system_position)},
      I::Set_diagram_name{scsm, s.explicit_system_name},
  });
  const I::code body =
      Concat_list::concat(Concat_list::concat(header, blocks.code), Concat_list::concat(links, annotations));
  // This system's definition is pushed after its children's, which compile_blocks has already
  // added.
  blocks.definitions.push_back(I::Define_function{scsm, function, {}, body});
  return {blocks.counter, function, std::move(blocks.definitions)};
}

BE::explicit_block_type explicit_block_type(const rename_block& b) {
  // Sub-systems count as regular SubSystem blocks, and any description that is neither regular,
  // reference nor sub-system counts as a regular S-Function.
  return std::visit(
      [](const auto& d) -> BE::explicit_block_type {
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<D, MIE::Explicit_block_regular<R::rename_link>>)
          return BE::Explicit_block_regular_type{d.desc.explicit_simple_block_type};
        else if constexpr (std::is_same_v<D, MIE::Explicit_block_reference<R::rename_link>>)
          return BE::Explicit_block_reference_type{d.desc.explicit_simple_block_type};
        else if constexpr (std::is_same_v<D, MIE::Explicit_block_sub_system<R::rename_link>>)
          return BE::Explicit_block_regular_type{block_type::SubSystem};
        else
          return BE::Explicit_block_regular_type{block_type::S_Function};
      },
      b.explicit_block_desc);
}

// Example: PMIOPort blocks with Port 1 Left and Port 3 Right give indices 0 and 2, an array of
// length 3 holding Left, nothing and Right; with no PMIOPort the array has length 1 and holds
// nothing.
Genr_block_types::system_io_descriptor make_system_io_descriptor(const std::vector<rename_block>& blocks) {
  std::int64_t inports = 0;
  std::int64_t outports = 0;
  std::vector<std::pair<Ast_types::natural, Genr_block_types::pmio_port_side>> sides;
  for (const rename_block& b : blocks) {
    const BE::explicit_block_type key = explicit_block_type(b);
    if (is_regular(key, block_type::Inport)) ++inports;
    if (is_regular(key, block_type::Outport)) ++outports;
    if (is_regular(key, block_type::PMIOPort)) sides.push_back(get_pmio_port_index_and_side(b, blocks.size()));
  }
  // Indices are bounded by the number of blocks, so the array is too.
  std::int64_t length = 1;
  for (const auto& [index, side] : sides) length = std::max(length, index.to_int() + 1);
  Genr_block_types::pmio_port_sides array(static_cast<std::size_t>(length));
  for (const auto& [index, side] : sides) {
    auto& slot = array[static_cast<std::size_t>(index.to_int())];
    // The first PMIOPort for an index keeps it; a later one with the same index is ignored.
    if (!slot) slot = side;
  }
  return {std::move(array), inports, outports};
}

std::pair<Ast_types::natural, Genr_block_types::pmio_port_side> get_pmio_port_index_and_side(
    const rename_block& b, std::size_t blocks_in_system) {
  const Ast_types::natural port = Mdl_deep_basics::natural_of_deep_value(
      "Port parameter of PMIOPort block should contain a natural value", required_parameter(b, "Port"));
  // A Port above the number of blocks in the system is fatal; Port 2 in a five-block system gives
  // index 1.
  if (static_cast<std::uint64_t>(port.to_int()) > blocks_in_system)
    Say::fatal_error(Format::sprintf(
        "Port parameter of PMIOPort block %s should not exceed %d, the number of blocks in its system",
        b.explicit_block_name.name, static_cast<std::int64_t>(blocks_in_system)));
  const DB::deep_value& side = required_parameter(b, "Side");
  const auto* text = std::get_if<DB::Deep_string>(&side);
  // A Side that is not a string is a fatal error.
  if (text == nullptr)
    Say::fatal_error(Format::sprintf(
        "Inheritance: %s", Format::sprintf("Unknown string for %s", "Port parameter Side should contain a string value")));
  const Genr_block_types::pmio_port_side s = pmio_port_side_of_string(text->text);
  return {Unatural::of_int(port.to_int() - 1), s};
}

// Only the exact words Left and Right are accepted; anything else, in any other case, is fatal.
Genr_block_types::pmio_port_side pmio_port_side_of_string(const std::string& s) {
  if (s == "Left") return Genr_block_types::pmio_port_side::Pmio_port_left;
  if (s == "Right") return Genr_block_types::pmio_port_side::Pmio_port_right;
  Say::fatal_error(Format::sprintf("Unexpected port side '%s'", s));
}

// A type without a translator gets a warning and the placeholder translator, so the model still
// compiles.
Genr_block_types::block_translator get_translator(const BE::explicit_block_type& key) {
  try {
    return Genr_block::find_translator(key);
  } catch (const Not_found&) {
  }
  Say::warning(Format::sprintf("%S Simulink block translation is not yet available.", Genr_block::string_of_key(key)));
  return Genr_block::find_translator(Mdl_fake_block_types::not_yet_translated_block_type);
}

I::scicos_point scicos_link_point(const DB::deep_point& p) {
  // The y axis is turned round: (10, 20) becomes (10, -20).
  return {static_cast<double>(p.deep_x), -static_cast<double>(p.deep_y)};
}

I::scicos_position scicos_position(const BE::explicit_position& w) {
  return {static_cast<double>(w.xmin), static_cast<double>(w.xmax), static_cast<double>(w.ymin),
          static_cast<double>(w.ymax)};
}

double get_scicos_zoom_factor(const BE::explicit_zoom_factor& z) {
  // The zoom is a percentage: 150 gives 1.5, and no zoom gives 1.0.
  return z ? static_cast<double>(z->to_int()) / 100.0 : 1.0;
}

std::pair<I::scicos_point, I::scicos_size> get_scicos_geometry(double height, std::int64_t rotation,
                                                             const BE::explicit_position& box) {
  // An all-zero box gives origin (-1, -1) and size (0, 0) instead of a computed place.
  if (box.xmin == 0 && box.ymin == 0 && box.xmax == 0 && box.ymax == 0) return {{-1.0, -1.0}, {0.0, 0.0}};
  const double x0 = static_cast<double>(box.xmin);
  const double y0 = static_cast<double>(box.ymin);
  const double w = static_cast<double>(box.xmax) - x0;
  const double h = static_cast<double>(box.ymax) - y0;
  // With height 400 and box 30, 50 to 70, 80, the width is 40 and the height 30, so 0 or 180
  // degrees gives origin (30, 320) and size (40, 30), and 90 degrees gives origin (35, 315) and
  // size (30, 40).
  if (rotation % 180 == 0) return {{x0, height - y0 - h}, {w, h}};
  // A quarter turn swaps width and height about the box's centre.
  return {{x0 + w / 2.0 - h / 2.0, height - y0 - w / 2.0 - h / 2.0}, {h, w}};
}

std::pair<I::scicos_point, std::optional<I::scicos_size>> scicos_origin(const BE::explicit_position& window,
                                                                       const BE::explicit_annotation_position& p) {
  const double height = height_of(window);
  const double x = static_cast<double>(p.xpos);
  const double y = static_cast<double>(p.ypos);
  // Without a maximum position only the point is given, flipped from the top; with one, the origin
  // is the lower corner: xpos 30, ypos 50 and maximum 70, 80 in height 400 give origin (30, 320)
  // and size (40, 30).
  if (!p.maxpos) return {{x, height - y}, std::nullopt};
  const double w = static_cast<double>(p.maxpos->xmaxpos) - x;
  const double h = static_cast<double>(p.maxpos->ymaxpos) - y;
  return {{x, height - y - h}, I::scicos_size{w, h}};
}

instructions compile_graphics(double height, const MIE::explicit_block_graphical& g, const I::host_block_ident& b,
                              const Genr_block_types::genr_info& info) {
  const auto& ports = g.explicit_block_ports_description;
  // Inputs count regular and implicit ports together: 2 regular and 1 implicit give 3; the same
  // holds for outputs.
  const Ast_types::natural nin =
      Unatural::add(ports.number_of_regular_ports.port_nin, ports.number_of_implicit_ports.port_niin);
  const Ast_types::natural nout =
      Unatural::add(ports.number_of_regular_ports.port_nout, ports.number_of_implicit_ports.port_niout);
  const auto [origin, size] = get_scicos_geometry(height, g.explicit_block_rotation, g.explicit_block_position);
  instructions r{I::Set_block_bg_color{b, Mdl_translation::scicos_color(g.explicit_block_background_color)},
                 I::Set_block_fg_color{b, Mdl_translation::scicos_color(g.explicit_block_foreground_color)},
                 I::Set_block_nin{b, nin.to_int()},
                 I::Set_block_nout{b, nout.to_int()},
                 I::Set_block_evtnin{b, 0},
                 I::Set_block_evtnout{b, 0},
                 I::Set_block_flip{b, g.explicit_block_mirror}};
  // The name is set only when the block shows it.
  if (g.explicit_block_show_name) r.push_back(I::Set_block_ident{b, info.block_explicit_name});
  r.push_back(I::Set_block_origin{b, origin});
  r.push_back(I::Set_block_size{b, size});
  r.push_back(I::Set_block_theta{b, static_cast<double>(g.explicit_block_rotation)});
  return r;
}

I::instruction compile_link(const Mdl_translation::translation_table& t, const I::host_diagram_ident& d,
                            const R::rename_link& link) {
  std::vector<I::scicos_point> points;
  // A link without points gets an empty point list.
  if (link.split_link_points)
    for (const auto& p : *link.split_link_points) points.push_back(scicos_link_point(p));
  return std::visit(
      [&](const auto& desc) -> I::instruction {
        using D = std::decay_t<decltype(desc)>;
        // Both ends are looked up before the link kind is chosen, so a link to an unknown block is
        // fatal whatever its kind.
        const auto& ends = desc.connectors;
        const I::host_block_tag_ident dst = Mdl_translation::get_block_tag(t, ends.split_link_dst.explicit_connector_port_block);
        const I::host_block_tag_ident src = Mdl_translation::get_block_tag(t, ends.split_link_src.explicit_connector_port_block);
        // Event links use the same directed connector ends as directed links; any other kind
        // becomes a connection link.
        if constexpr (std::is_same_v<D, R::Rename_directed_link>)
          return I::Add_directed_link{d, I::Dcs{src, ends.split_link_src}, I::Dcd{dst, ends.split_link_dst}, points};
        else if constexpr (std::is_same_v<D, R::Rename_event_link>)
          return I::Add_event_link{d, I::Dcs{src, ends.split_link_src}, I::Dcd{dst, ends.split_link_dst}, points};
        else
          return I::Add_connection_link{d, I::Ccs{src, ends.split_link_src}, I::Ccd{dst, ends.split_link_dst}, points};
      },
      link.split_link_desc);
}

I::code compile_links(const Mdl_translation::translation_table& t, const I::host_diagram_ident& d,
                      const std::vector<R::rename_link>& links) {
  instructions compiled;
  // All links are compiled in model order, so an unknown end is reported for the first such link,
  // before the list is turned round.
  compiled.reserve(links.size());
  for (const R::rename_link& link : links) compiled.push_back(compile_link(t, d, link));
  // The script adds the links last first.
  std::reverse(compiled.begin(), compiled.end());
  return code_of(std::move(compiled));
}

Ast_types::mdl_name normalize_link_name(const Ast_types::mdl_name& n) {
  const std::string& s = n.name;
  // "<speed>" becomes "speed" and "<>" becomes empty; "<" alone stays, as it needs two characters.
  if (s.size() >= 2 && s.front() == '<' && s.back() == '>') return Ast_types::Mdl_name{s.substr(1, s.size() - 2)};
  return n;
}

input_name_table group_links_by_dst(const std::vector<R::rename_link>& links) {
  // Per destination block, in order of first appearance, its named inputs newest first.
  std::vector<std::pair<Ast_types::mdl_name, std::vector<std::pair<Ast_types::mdl_name, Ast_types::mdl_port_number>>>>
      collected;
  // Maps a block's name to its slot in collected, keeping first-appearance order while finding
  // slots by name.
  std::unordered_map<std::string, std::size_t> position;
  for (const R::rename_link& link : links) {
    // Unnamed links name no input and are skipped.
    if (!link.split_link_name) continue;
    const Ast_types::mdl_name name = normalize_link_name(*link.split_link_name);
    // A physical connection has no input port to name.
    const R::rename_directed_connectors* ends = nullptr;
    if (const auto* directed = std::get_if<R::Rename_directed_link>(&link.split_link_desc))
      ends = &directed->connectors;
    else if (const auto* event = std::get_if<R::Rename_event_link>(&link.split_link_desc))
      ends = &event->connectors;
    if (ends == nullptr) continue;
    const Ast_types::mdl_name& block = ends->split_link_dst.explicit_connector_port_block;
    const auto [it, fresh] = position.try_emplace(block.name, collected.size());
    if (fresh) collected.push_back({block, {}});
    auto& list = collected[it->second].second;
    // Front insertion: links naming "a" then "b" for the same port leave "b" first and "a" second
    // in the list.
    list.insert(list.begin(), {name, ends->split_link_dst.explicit_connector_port_desc});
  }
  // One entry per destination block that has at least one named input.
  input_name_table r(collected.size());
  for (auto& [block, list] : collected) {
    // Added newest first, so a lookup sees the first link that names the port.
    Hash_table::t<Ast_types::mdl_port_number, Ast_types::mdl_name> ports(3);
    for (const auto& [name, port] : list) ports.add(port, name);
    r.add(block, std::move(ports));
  }
  return r;
}

I::code compile_annotations(Mdl_translation::translation_table& t, const I::host_diagram_ident& d,
                            const I::host_block_ident& b, const BE::explicit_position& window,
                            const MIE::explicit_annotations& annotations) {
  I::code code = code_of({});
  for (const MIE::explicit_annotation& a : annotations) {
    // An empty annotation shows nothing: it is left out and takes no tag.
    if (a.explicit_annotation_name.text.empty()) continue;
    // A fresh tag is drawn for each shown annotation but is never recorded, so no link can reach
    // it.
    I::instruction added = Mdl_translation::add_annotation_block(t, d, b);
    const auto [origin, size] = scicos_origin(window, a.explicit_annotation_position);
    // The text, font 2 and size "4" are the same fixed font values Mdl_translation gives every
    // font.
    const I::scicos_block_parameter_bindings parameters{
        Genr_utils::block_parameter_binding({I::Si{"txt"}, DB::Deep_string{a.explicit_annotation_name.text}}),
        {Genr_utils::block_parameter_binding({I::Si{"font"}, DB::Deep_int{"2"}}),
         Genr_utils::block_parameter_binding({I::Si{"siz"}, DB::Deep_expression{Ast_types::Mdl_text{"4"}}})}};
    const I::scicos_block_type type = Genr_utils::get_annotation_type();
    instructions own{I::Instantiate_block{b, type}, I::Set_block_origin{b, origin}};
    // A size is set only when the annotation has a maximum position.
    if (size) own.push_back(I::Set_block_size{b, *size});
    own.push_back(I::Set_block_parameters{b, parameters});
    own.push_back(std::move(added));
    code = Concat_list::concat(code, code_of(std::move(own)));
  }
  return code;
}

// Built back to front and reversed at the end, the result runs: prelude if any, PreLoadFcn,
// PostLoadFcn, workspace, InitFcn, initial time, final time, solver parameters, StartFcn, StopFcn,
// PreSaveFcn, PostSaveFcn, CloseFcn.
instructions model_settings(const I::host_model_ident& m, const rename_model_body& body) {
  const auto& c = body.explicit_model_configuration;
  instructions reversed;
  add_callback(m, c, "CloseFcn", make_setting<I::Set_model_close_fcn>, reversed);
  add_callback(m, c, "PostSaveFcn", make_setting<I::Set_model_postsave_fcn>, reversed);
  add_callback(m, c, "PreSaveFcn", make_setting<I::Set_model_presave_fcn>, reversed);
  add_callback(m, c, "StopFcn", make_setting<I::Set_model_stop_fcn>, reversed);
  add_callback(m, c, "StartFcn", make_setting<I::Set_model_start_fcn>, reversed);
  add_solver_parameters(m, c.explicit_active_configuration, reversed);
  add_callback(m, c, "InitFcn", make_setting<I::Set_model_init_fcn>, reversed);
  // The workspace setting is always made, even when no callback is present.
  reversed.push_back(I::Set_model_workspace{m, body.explicit_model_workspace});
  add_callback(m, c, "PostLoadFcn", make_setting<I::Set_model_postload_fcn>, reversed);
  add_callback(m, c, "PreLoadFcn", make_setting<I::Set_model_preload_fcn>, reversed);
  const std::vector<std::string> files = Configuration::get_companion_source_files();
  // Companion source files become a prelude only when there are any; pushed last, it ends up
  // first.
  if (!files.empty()) {
    I::matlab_script prelude = get_matlab_scripts(files);
    reversed.push_back(I::Set_model_prelude{m, std::move(prelude)});
  }
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

I::matlab_script get_matlab_script(const I::code_value& v) {
  static const char* const tail = "unable to find a matlab script without a code value";
  const auto found = [](const std::string& what) { return Format::sprintf("found %s,\n %s", what, tail); };
  const auto found_a = [](const char* what) { return Format::sprintf("found a%s, %s", what, tail); };
  const auto found_plain = [](const char* what) { return Format::sprintf("found %s, %s", what, tail); };
  // The message is built for every value, before knowing whether it is needed; strings and code
  // give an empty one.
  std::string message = std::visit(
      [&](const auto& x) -> std::string {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, DB::Deep_string> || std::is_same_v<X, DB::Deep_code>) return {};
        else if constexpr (std::is_same_v<X, DB::Deep_bool>) return found(Format::sprintf("bool ``%B''", x.value));
        else if constexpr (std::is_same_v<X, DB::Deep_float>) return found(Format::sprintf("float ``%s''", x.text));
        else if constexpr (std::is_same_v<X, DB::Deep_int>) return found(Format::sprintf("int ``%s''", x.text));
        else if constexpr (std::is_same_v<X, DB::Deep_wstring>) return found_a(" text");
        else if constexpr (std::is_same_v<X, DB::Deep_ident>)
          return found(Format::sprintf("ident ``%s''", x.ident.name));
        else if constexpr (std::is_same_v<X, DB::Deep_expression>) return found_a("n expression");
        else if constexpr (std::is_same_v<X, Box<DB::Deep_vector>>) return found("a vector");
        else if constexpr (std::is_same_v<X, Box<DB::Deep_matrix>>) return found_plain("a matrix");
        else return found_plain("some bindings");
      },
      v);
  // Only a string or a code value becomes a script; any other value stops with its message, so an
  // int "3" reports found int ``3'' followed by the fixed tail.
  if (const auto* s = std::get_if<DB::Deep_string>(&v)) return I::Matlab_script{Ast_types::Mdl_text{s->text}};
  if (const auto* code = std::get_if<DB::Deep_code>(&v)) return I::Matlab_script{code->code.code};
  Say::fatal_error(message);
}

// Strings and idents become expressions with the same text: a string 1e-6 and an ident ode45
// become expressions 1e-6 and ode45. Wide strings, vectors, matrices and bindings are fatal, other
// values pass unchanged, and an absent identifier throws Not_found.
I::code_value find_value_in_solver_cfg(const Ident::ident& id, const Mdl_deep_ast::deep_bindings& component) {
  const auto b = std::find_if(component.begin(), component.end(),
                              [&](const DB::deep_binding& x) { return x.bound_ident == id; });
  if (b == component.end()) throw Not_found();
  const DB::deep_value& v = b->bound_value;
  if (const auto* s = std::get_if<DB::Deep_string>(&v)) return DB::Deep_expression{Ast_types::Mdl_text{s->text}};
  if (const auto* i = std::get_if<DB::Deep_ident>(&v)) return DB::Deep_expression{Ast_types::Mdl_text{i->ident.name}};
  if (std::holds_alternative<DB::Deep_wstring>(v) || std::holds_alternative<Box<DB::Deep_vector>>(v) ||
      std::holds_alternative<Box<DB::Deep_matrix>>(v) || std::holds_alternative<Box<DB::Deep_bindings>>(v))
    Say::fatal_error(Format::sprintf("wrong type for ident %s", id.name));
  return v;
}

I::matlab_script get_matlab_scripts(const std::vector<std::string>& files) {
  // Found and read most recent first; joined in the order of the command line.
  std::vector<std::string> texts;
  for (const std::string& f : files) {
    // A missing file is fatal at once; files earlier in the list have already been read by then.
    if (!Path::exists(f)) Say::fatal_error(Format::sprintf("unable to find companion file %S", f));
    texts.push_back(read_whole(Path::find(f)));
  }
  std::reverse(texts.begin(), texts.end());
  std::string joined;
  // Texts are joined with a newline between them and none at the end: files b then a give the text
  // of a, a newline, then b.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += "\n";
    joined += texts[i];
  }
  return I::Matlab_script{Ast_types::Mdl_text{joined}};
}

}  // namespace quillon::Model_to_code
