// Instructions: the code model, the instruction list of a script that rebuilds a translated
// diagram in the target modelling system. Types only; every value is immutable plain data.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/binding.hpp"
#include "basics/describe.hpp"
#include "basics/ulist1.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl/translation/concat_list.hpp"
#include "mdl/translation/instructions_inputs.hpp"

namespace quillon::Instructions {

using natural = Ast_types::natural;
using mdl_text = Ast_types::mdl_text;
using diagram_name = Ast_types::mdl_name;
using host_id = std::string;

// One-constructor wrappers that give a text its role.
struct Hi {
  // A plain script identifier. Define_function parameters and Set_function_call arguments are
  // lists of these.
  host_id id;
};
QUILLON_CONSTRUCTOR(Instructions, Hi, (id))
using host_ident = Hi;
// The script variable that holds one block; Genr_utils::host_block names it "blk" followed by a
// number.
struct Hbi {
  host_id id;
};
QUILLON_CONSTRUCTOR(Instructions, Hbi, (id))
using host_block_ident = Hbi;
// Names a block inside its diagram. Add_block sets it, and every link end refers to its block
// through it rather than through the block variable.
struct Hbti {
  host_id id;
};
QUILLON_CONSTRUCTOR(Instructions, Hbti, (id))
using host_block_tag_ident = Hbti;
// The script variable of a diagram; Genr_utils::host_diagram names it "scsm" followed by a number.
struct Hdi {
  host_id id;
};
QUILLON_CONSTRUCTOR(Instructions, Hdi, (id))
using host_diagram_ident = Hdi;
// The model handle that every Set_model_* instruction and Evaluate_model carry.
struct Hmi {
  host_id id;
};
QUILLON_CONSTRUCTOR(Instructions, Hmi, (id))
using host_model_ident = Hmi;
// Names a function that Define_function defines and Set_function_call calls.
struct Hfi {
  host_id id;
};
QUILLON_CONSTRUCTOR(Instructions, Hfi, (id))
using host_function_ident = Hfi;
struct Host_string {
  std::string text;
};
QUILLON_CONSTRUCTOR(Instructions, Host_string, (text))
using host_string = Host_string;
struct Sfs {
  // Kept as text exactly as it was read, while Sfv holds an integer value.
  mdl_text size;
};
QUILLON_CONSTRUCTOR(Instructions, Sfs, (size))
using scicos_font_size = Sfs;
struct Sfv {
  std::int64_t value;
};
QUILLON_CONSTRUCTOR(Instructions, Sfv, (value))
using scicos_font_value = Sfv;
struct Sc {
  Mdl_basics_deep_ast::rgb_color color;
};
QUILLON_CONSTRUCTOR(Instructions, Sc, (color))
using scicos_color = Sc;
struct Sbt {
  // The target's block type as text. Instantiate_block takes one, and Genr_utils keeps the input
  // port, output port and annotation types of each system as these.
  std::string block_type;
};
QUILLON_CONSTRUCTOR(Instructions, Sbt, (block_type))
using scicos_block_type = Sbt;
struct Si {
  // Turned into an Ast_types ident by block_parameter_binding and struct_parameter_binding.
  std::string name;
};
QUILLON_CONSTRUCTOR(Instructions, Si, (name))
using scicos_ident = Si;
struct Matlab_script {
  // Script text kept as mdl_text; the icon and every model hook instruction carry one.
  mdl_text script;
};
QUILLON_CONSTRUCTOR(Instructions, Matlab_script, (script))
using matlab_script = Matlab_script;

using code_value = Mdl_basics_deep_ast::deep_value;

// A structured parameter has one level of fields, each bound to a list of code values.
struct Parameter_value {
  // A single code value bound to a parameter, the non-struct case of scicos_block_parameter_value.
  code_value value;
};
QUILLON_CONSTRUCTOR(Instructions, Parameter_value, (value))
using parameter_field = Binding::ident_binding<std::vector<code_value>>;
struct Parameter_struct {
  // A non-empty list of fields, each bound to a list of values; struct_parameter_binding builds
  // these from an identifier and its field list.
  Ulist1::t<parameter_field> fields;
};
QUILLON_CONSTRUCTOR(Instructions, Parameter_struct, (fields))
using scicos_block_parameter_value = std::variant<Parameter_value, Parameter_struct>;
using scicos_block_parameter_binding = Binding::ident_binding<scicos_block_parameter_value>;
// Never empty: the first binding, then the others in order.
using scicos_block_parameter_bindings = Ulist1::t<scicos_block_parameter_binding>;

using evaluation_mode = Mdl_basics_deep_ast::deep_mask_parameter_evaluation;
using enable_mode = Mdl_basics_deep_ast::deep_mask_parameter_enable;
using visible_mode = Mdl_basics_deep_ast::deep_mask_parameter_visible;
using mask = Mdl_basics_explicit_ast::explicit_mask;
using mask_parameter = Mdl_basics_explicit_ast::explicit_mask_parameter;
using mask_parameter_value = Mdl_basics_explicit_ast::explicit_mask_parameter_value;

struct Context_code {
  // The context written as a script, as opposed to the two binding forms below.
  matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Context_code, (script))
struct Context_bindings {
  // Never empty, since scicos_block_parameter_bindings always holds a first binding.
  scicos_block_parameter_bindings bindings;
};
QUILLON_CONSTRUCTOR(Instructions, Context_bindings, (bindings))
// Printed as comments only: the values of a block without a translation stay visible.
struct Context_commented {
  // The same bindings as Context_bindings; only the alternative chosen decides that the printers
  // write them as comments.
  scicos_block_parameter_bindings bindings;
};
QUILLON_CONSTRUCTOR(Instructions, Context_commented, (bindings))
using context = std::variant<Context_code, Context_bindings, Context_commented>;

using workspace = Mdl_deep_ast::deep_model_workspace;

using directed_port = Mdl_implementation_explicit_ast::explicit_connector_port<Ast_types::mdl_port_number>;
using connection_port =
    Mdl_implementation_explicit_ast::explicit_connector_port<Mdl_rename_ast::rename_connection_connector_desc>;
struct Dcs {
  // Dcs and Dcd have the same fields; keeping them as separate types stops a source from being
  // passed where a destination is expected.
  Hbti tag;
  directed_port port;
};
QUILLON_CONSTRUCTOR(Instructions, Dcs, (tag, port))
using directed_connector_src = Dcs;
struct Dcd {
  Hbti tag;
  directed_port port;
};
QUILLON_CONSTRUCTOR(Instructions, Dcd, (tag, port))
using directed_connector_dst = Dcd;
struct Ccs {
  // Unlike the directed ends, a physical connection end names its port with the rename pass's
  // connector description instead of a port number.
  Hbti tag;
  connection_port port;
};
QUILLON_CONSTRUCTOR(Instructions, Ccs, (tag, port))
using connection_connector_src = Ccs;
struct Ccd {
  Hbti tag;
  connection_port port;
};
QUILLON_CONSTRUCTOR(Instructions, Ccd, (tag, port))
using connection_connector_dst = Ccd;

struct scicos_point {
  // Coordinates of one point of a link route or of a block origin.
  double sp_x;
  double sp_y;
};
QUILLON_RECORD(Instructions, scicos_point, (sp_x, sp_y))
struct scicos_size {
  double ss_w;
  double ss_h;
};
QUILLON_RECORD(Instructions, scicos_size, (ss_w, ss_h))
// x minimum, x maximum, y minimum, y maximum: not the order of the model's positions.
struct scicos_position {
  double sp_xmin;
  double sp_xmax;
  double sp_ymin;
  double sp_ymax;
};
QUILLON_RECORD(Instructions, scicos_position, (sp_xmin, sp_xmax, sp_ymin, sp_ymax))
struct scicos_simulation_parameters {
  // Each setting is a code_value, the same type as block parameter values, not a bare number.
  code_value ssp_abs_tol;
  code_value ssp_rel_tol;
  code_value ssp_tim_tol;
  code_value ssp_delta_t;
  code_value ssp_rt_scale;
  code_value ssp_solver;
  code_value ssp_max_step;
};
QUILLON_RECORD(Instructions, scicos_simulation_parameters,
               (ssp_abs_tol, ssp_rel_tol, ssp_tim_tol, ssp_delta_t, ssp_rt_scale, ssp_solver, ssp_max_step))

// The 49 instructions; the position in the variant is the tag that stored code models and the
// printers' dispatch depend on.
struct Add_block;
// Forward declarations, in the same order as the variant. They are needed because Define_function
// holds a body of type code, a list of instructions, so the variant has to be named before the
// alternatives are defined.
struct Add_connection_link;
struct Add_directed_link;
struct Add_event_link;
struct Define_function;
struct Evaluate_model;
struct Fill_super_block;
struct Instantiate_block;
struct Instantiate_super_block;
struct Instantiate_diagram;
struct Mask_block;
struct Set_block_bg_color;
struct Set_block_fg_color;
struct Set_block_evtnin;
struct Set_block_evtnout;
struct Set_block_flip;
struct Set_block_icon;
struct Set_block_icon_text;
struct Set_block_ident;
struct Set_block_mask;
struct Set_block_nin;
struct Set_block_nout;
struct Set_block_origin;
struct Set_block_parameters;
struct Set_block_size;
struct Set_block_theta;
struct Set_diagram_3d;
struct Set_diagram_bg_color;
struct Set_diagram_context;
struct Set_diagram_position;
struct Set_diagram_name;
struct Set_diagram_zoom;
struct Set_function_call;
struct Set_model_close_fcn;
struct Set_model_final_simulation_time;
struct Set_model_init_fcn;
struct Set_model_initial_simulation_time;
struct Set_model_postload_fcn;
struct Set_model_postlude;
struct Set_model_postsave_fcn;
struct Set_model_preload_fcn;
struct Set_model_prelude;
struct Set_model_presave_fcn;
struct Set_model_start_fcn;
struct Set_model_stop_fcn;
struct Set_model_workspace;
struct Set_model_solver_parameters;
struct Set_super_block_atomic_property;
struct Comment;
using instruction = std::variant<
    Add_block, Add_connection_link, Add_directed_link, Add_event_link, Define_function, Evaluate_model,
    Fill_super_block, Instantiate_block, Instantiate_super_block, Instantiate_diagram, Mask_block, Set_block_bg_color,
    Set_block_fg_color, Set_block_evtnin, Set_block_evtnout, Set_block_flip, Set_block_icon, Set_block_icon_text,
    Set_block_ident, Set_block_mask, Set_block_nin, Set_block_nout, Set_block_origin, Set_block_parameters,
    Set_block_size, Set_block_theta, Set_diagram_3d, Set_diagram_bg_color, Set_diagram_context, Set_diagram_position,
    Set_diagram_name, Set_diagram_zoom, Set_function_call, Set_model_close_fcn, Set_model_final_simulation_time,
    Set_model_init_fcn, Set_model_initial_simulation_time, Set_model_postload_fcn, Set_model_postlude,
    Set_model_postsave_fcn, Set_model_preload_fcn, Set_model_prelude, Set_model_presave_fcn, Set_model_start_fcn,
    Set_model_stop_fcn, Set_model_workspace, Set_model_solver_parameters, Set_super_block_atomic_property, Comment>;

using t = instruction;
using code = Concat_list::clist<instruction>;

// Puts a block into a diagram. The tag is what links later use to reach the block, and the name is
// shown in the diagram.
struct Add_block {
  Hdi diagram;
  Hbti tag;
  Hbi block;
  diagram_name name;
};
QUILLON_CONSTRUCTOR(Instructions, Add_block, (diagram, tag, block, name))
struct Add_connection_link {
  Hdi diagram;
  Ccs source;
  Ccd destination;
  // The link's route points in order; the vector may be empty.
  std::vector<scicos_point> points;
};
QUILLON_CONSTRUCTOR(Instructions, Add_connection_link, (diagram, source, destination, points))
struct Add_directed_link {
  Hdi diagram;
  Dcs source;
  Dcd destination;
  std::vector<scicos_point> points;
};
QUILLON_CONSTRUCTOR(Instructions, Add_directed_link, (diagram, source, destination, points))
struct Add_event_link {
  // Uses the same ends as Add_directed_link. Only the variant alternative tells an event link from
  // a data link.
  Hdi diagram;
  Dcs source;
  Dcd destination;
  std::vector<scicos_point> points;
};
QUILLON_CONSTRUCTOR(Instructions, Add_event_link, (diagram, source, destination, points))
struct Define_function {
  Hdi diagram;
  Hfi function;
  std::vector<Hi> parameters;
  // A nested instruction list, so a function body can hold any instruction, including another
  // Define_function.
  code body;
};
QUILLON_CONSTRUCTOR(Instructions, Define_function, (diagram, function, parameters, body))
struct Evaluate_model {
  Hmi model;
  Hdi diagram;
};
QUILLON_CONSTRUCTOR(Instructions, Evaluate_model, (model, diagram))
struct Fill_super_block {
  // Puts the contents of the given diagram into the super block; the block is created by
  // Instantiate_super_block.
  Hbi block;
  Hdi diagram;
};
QUILLON_CONSTRUCTOR(Instructions, Fill_super_block, (block, diagram))
struct Instantiate_block {
  Hbi block;
  // The block type comes from the target's type names, not from the MDL block type.
  Sbt block_type;
};
QUILLON_CONSTRUCTOR(Instructions, Instantiate_block, (block, block_type))
struct Instantiate_super_block {
  Hbi block;
};
QUILLON_CONSTRUCTOR(Instructions, Instantiate_super_block, (block))
struct Instantiate_diagram {
  Hdi diagram;
};
QUILLON_CONSTRUCTOR(Instructions, Instantiate_diagram, (diagram))
struct Mask_block {
  Hbi block;
  // Carries both the parameter context and the mask itself, whereas Set_block_mask carries only
  // the mask.
  Instructions::context context;
  Instructions::mask mask;
};
QUILLON_CONSTRUCTOR(Instructions, Mask_block, (block, context, mask))
struct Set_block_bg_color {
  Hbi block;
  Sc color;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_bg_color, (block, color))
struct Set_block_fg_color {
  Hbi block;
  Sc color;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_fg_color, (block, color))
struct Set_block_evtnin {
  Hbi block;
  // A plain signed count; the type itself puts no bound on it.
  std::int64_t count;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_evtnin, (block, count))
struct Set_block_evtnout {
  Hbi block;
  std::int64_t count;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_evtnout, (block, count))
struct Set_block_flip {
  Hbi block;
  bool flip;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_flip, (block, flip))
struct Set_block_icon {
  Hbi block;
  // Sets the icon from a script, while Set_block_icon_text sets it from text.
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_icon, (block, script))
struct Set_block_icon_text {
  Hbi block;
  mdl_text text;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_icon_text, (block, text))
struct Set_block_ident {
  Hbi block;
  diagram_name name;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_ident, (block, name))
struct Set_block_mask {
  Hbi block;
  Instructions::mask mask;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_mask, (block, mask))
struct Set_block_nin {
  Hbi block;
  std::int64_t count;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_nin, (block, count))
struct Set_block_nout {
  Hbi block;
  std::int64_t count;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_nout, (block, count))
struct Set_block_origin {
  Hbi block;
  scicos_point origin;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_origin, (block, origin))
struct Set_block_parameters {
  Hbi block;
  // At least one binding, since the list type cannot be empty.
  scicos_block_parameter_bindings parameters;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_parameters, (block, parameters))
struct Set_block_size {
  Hbi block;
  scicos_size size;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_size, (block, size))
struct Set_block_theta {
  Hbi block;
  double theta;
};
QUILLON_CONSTRUCTOR(Instructions, Set_block_theta, (block, theta))
struct Set_diagram_3d {
  Hdi diagram;
  bool flag;
};
QUILLON_CONSTRUCTOR(Instructions, Set_diagram_3d, (diagram, flag))
struct Set_diagram_bg_color {
  Hdi diagram;
  Sc color;
};
QUILLON_CONSTRUCTOR(Instructions, Set_diagram_bg_color, (diagram, color))
struct Set_diagram_context {
  Hdi diagram;
  // Takes any of the three forms, including the commented one that is printed only as comments.
  Instructions::context context;
};
QUILLON_CONSTRUCTOR(Instructions, Set_diagram_context, (diagram, context))
struct Set_diagram_position {
  Hdi diagram;
  // Uses the xmin, xmax, ymin, ymax order of scicos_position.
  scicos_position position;
};
QUILLON_CONSTRUCTOR(Instructions, Set_diagram_position, (diagram, position))
struct Set_diagram_name {
  Hdi diagram;
  diagram_name name;
};
QUILLON_CONSTRUCTOR(Instructions, Set_diagram_name, (diagram, name))
struct Set_diagram_zoom {
  Hdi diagram;
  double zoom;
};
QUILLON_CONSTRUCTOR(Instructions, Set_diagram_zoom, (diagram, zoom))
struct Set_function_call {
  Hdi diagram;
  Hfi function;
  // The call's arguments as plain identifiers, in order.
  std::vector<Hi> arguments;
};
QUILLON_CONSTRUCTOR(Instructions, Set_function_call, (diagram, function, arguments))
struct Set_model_close_fcn {
  Hmi model;
  // Each Set_model_*_fcn, prelude and postlude instruction pairs the model handle with one script.
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_close_fcn, (model, script))
struct Set_model_final_simulation_time {
  Hmi model;
  // A code_value, like the solver settings, not a bare number.
  code_value time;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_final_simulation_time, (model, time))
struct Set_model_init_fcn {
  Hmi model;
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_init_fcn, (model, script))
struct Set_model_initial_simulation_time {
  Hmi model;
  code_value time;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_initial_simulation_time, (model, time))
struct Set_model_postload_fcn {
  Hmi model;
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_postload_fcn, (model, script))
struct Set_model_postlude {
  Hmi model;
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_postlude, (model, script))
struct Set_model_postsave_fcn {
  Hmi model;
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_postsave_fcn, (model, script))
struct Set_model_preload_fcn {
  Hmi model;
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_preload_fcn, (model, script))
struct Set_model_prelude {
  Hmi model;
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_prelude, (model, script))
struct Set_model_presave_fcn {
  Hmi model;
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_presave_fcn, (model, script))
struct Set_model_start_fcn {
  Hmi model;
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_start_fcn, (model, script))
struct Set_model_stop_fcn {
  Hmi model;
  Matlab_script script;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_stop_fcn, (model, script))
struct Set_model_workspace {
  Hmi model;
  // The model workspace is carried over from the deep model unchanged.
  Instructions::workspace workspace;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_workspace, (model, workspace))
struct Set_model_solver_parameters {
  Hmi model;
  scicos_simulation_parameters parameters;
};
QUILLON_CONSTRUCTOR(Instructions, Set_model_solver_parameters, (model, parameters))
struct Set_super_block_atomic_property {
  Hbi block;
  // Sets whether the super block is atomic; it applies to a block created by
  // Instantiate_super_block.
  bool atomic;
};
QUILLON_CONSTRUCTOR(Instructions, Set_super_block_atomic_property, (block, atomic))
struct Comment {
  // Free text that the printers write as a comment; it builds nothing in the diagram.
  std::string text;
};
QUILLON_CONSTRUCTOR(Instructions, Comment, (text))

static_assert(std::variant_size_v<instruction> == 49);
// These checks pin the tags at positions 0, 29, 32 and 48. Inserting a new instruction before
// Set_diagram_position would move it to index 30 and fail here, rather than silently changing what
// stored code models and the printers' dispatch read.
static_assert(std::is_same_v<std::variant_alternative_t<0, instruction>, Add_block>);
static_assert(std::is_same_v<std::variant_alternative_t<29, instruction>, Set_diagram_position>);
static_assert(std::is_same_v<std::variant_alternative_t<32, instruction>, Set_function_call>);
static_assert(std::is_same_v<std::variant_alternative_t<48, instruction>, Comment>);

}  // namespace quillon::Instructions
