// Genr_scicos_scope: the translator of the Simulink Scope block.
#include "mdl/genr_block/scicos/genr_scicos_scope.hpp"

#include <utility>

#include "basics/conversions.hpp"
#include "basics/format.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_scope {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;

// Translates the Scope block into a single scope block under h. genr takes the input count from
// NumInputPorts, or else from the port description, and checks it. It then fills a scope_settings.
// The y bounds default to "[-5]" and "[5]"; YMin and YMax replace them only when no
// ScopeSpecificationString parameter exists. Either way the bounds are reshaped from "~"-separated
// text into a bracketed list. The period comes from TimeRange, with "auto" mapped to the final
// simulation time, and the window position and size come from Location. scope_block turns the
// settings into fixed parameters and emits either the key's own block or an explicitly
// instantiated "CMSCOPE".
const Ident::ident num_input_ports = Ast_types::ident_from_string("NumInputPorts");
const Ident::ident y_min = Ast_types::ident_from_string("YMin");
const Ident::ident y_max = Ast_types::ident_from_string("YMax");
const Ident::ident time_range = Ast_types::ident_from_string("TimeRange");
const Ident::ident location = Ast_types::ident_from_string("Location");
const Ident::ident scope_specification = Ast_types::ident_from_string("ScopeSpecificationString");

M::registry_key key() { return Genr_utils::simulink_block_type(Mdl_block_types::block_type::Scope); }

M::parameter_spec fixed(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

// Example: (200, 150) gives "[ 200; 150 ]".
std::string string_of_int_pair(std::int64_t a, std::int64_t b) { return Format::sprintf("[ %d; %d ]", a, b); }

// "[ -1, -2, ..., -n ]".
std::string in_list(std::int64_t n) {
  std::string items;
  // Example: n = 3 gives "[ -1, -2, -3 ]"; n = 0 leaves items empty and returns "[  ]".
  for (std::int64_t i = 1; i <= n; ++i) items += (i == 1 ? "" : ", ") + std::to_string(-i);
  return "[ " + items + " ]";
}

}  // namespace

// Example: "a~b~" gives "a", "b", because the loop stops once at reaches the end. "~a" gives "",
// "a", and empty text gives no items.
std::vector<std::string> get_bounds(const std::string& text) {
  std::vector<std::string> items;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t tilde = text.find('~', at);
    const std::size_t end = tilde == std::string::npos ? text.size() : tilde;
    items.push_back(text.substr(at, end - at));
    at = tilde == std::string::npos ? text.size() : tilde + 1;
  }
  return items;
}

std::string scicos_vector_of_strings(const std::vector<std::string>& texts) {
  std::string joined;
  // Example: {"-1", "-2"} gives "[-1; -2]"; an empty vector gives "[]".
  for (std::size_t i = 0; i < texts.size(); ++i) joined += (i == 0 ? "" : "; ") + texts[i];
  return "[" + joined + "]";
}

void check_input_count(const Genr_block_types::genr_info& info, std::int64_t n) {
  // Zero passes this check; only negative counts or counts above max_model_count fail.
  if (n < 0 || n > C::max_model_count)
    C::fatal_error_with_info(
        info, Format::sprintf("NumInputPorts should be a natural number of at most %d, not %d", C::max_model_count, n));
}

I::code scope_block(const M::registry_key& key, const I::host_block_ident& h, const Genr_block_types::genr_info& info, const scope_settings& s) {
  const auto& toolkit = Genr_utilities_scicos::get();
  M::parameter_specs params{fixed("clrs", C::code_out_expression("[ 1, 3, 5, 7, 9, 11, 13, 15 ]")),
                            fixed("win", C::code_out_int(-1)),
                            fixed("wpos", C::code_out_expression(string_of_int_pair(s.x, s.y))),
                            fixed("wdim", C::code_out_expression(string_of_int_pair(s.width, s.height))),
                            fixed("ymin", C::code_out_expression(s.ymin)),
                            fixed("ymax", C::code_out_expression(s.ymax)),
                            fixed("per", C::code_out_expression(s.period)),
                            fixed("N", C::code_out_int(15)),
                            fixed("heritance", C::code_out_int(1)),
                            fixed("nom", C::code_out_string(info.block_explicit_name.name))};
  // Exactly one input uses the generator registered for key, with no "in" entry.
  if (s.inputs == 1)
    return Concat_list::list(toolkit.genr_instructions_for(key)(params, {}, h, info));
  // Every other count, zero included, reaches this path. "in" is placed first, so three inputs put
  // "[ -1, -2, -3 ]" ahead of "clrs".
  params.insert(params.begin(), fixed("in", C::code_out_expression(in_list(s.inputs))));
  // Here the block is instantiated on h directly rather than through the registry, and its
  // parameters are set on h afterwards.
  C::instructions code{I::Instantiate_block{h, I::Sbt{"CMSCOPE"}}};
  const C::instructions set = toolkit.add_set_block_parameters(params, {}, h, info);
  code.insert(code.end(), set.begin(), set.end());
  return Concat_list::list(std::move(code));
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  C::debug_with_info(info, "Genr_scicos_scope");
  std::int64_t n = info.block_ports_description.number_of_regular_ports.port_nin.to_int();
  // When present, NumInputPorts overrides the count taken from the regular input ports.
  if (C::exists_argument(info, num_input_ports)) n = C::get_argument_value_int(info, num_input_ports);
  check_input_count(info, n);

  // Position and size stay zero until Location is read below; the period defaults to "20".
  scope_settings s{n, 0, 0, 0, 0, "[-5]", "[5]", "20"};
  if (!C::exists_parameter(info, scope_specification)) {
    s.ymin = C::get_argument_value_string(info, y_min);
    s.ymax = C::get_argument_value_string(info, y_max);
  }
  // Bounds are reshaped even when the defaults are kept: "[-5]" is a single item and becomes
  // "[[-5]]".
  s.ymin = scicos_vector_of_strings(get_bounds(s.ymin));
  s.ymax = scicos_vector_of_strings(get_bounds(s.ymax));

  if (C::exists_argument(info, time_range)) s.period = C::get_argument_value_string(info, time_range);
  // Only TimeRange can supply "auto", since the default is "20".
  if (s.period == "auto") s.period = "_final_simulation_time";

  std::vector<std::int64_t> l{0, 0, 200, 200};
  if (C::exists_argument(info, location)) l = C::get_argument_value_int_vector(info, location);
  // Fewer than four entries fail; entries beyond the fourth are ignored.
  if (l.size() < 4)
    C::fatal_error_with_info(info, Format::sprintf("Location should hold four integers, not %d", l.size()));
  s.x = l[0];
  s.y = l[1];
  // Location holds two corners, and the size is their difference. The default {0, 0, 200, 200}
  // gives 200 by 200 at (0, 0); {10, 20, 110, 220} gives width 100 and height 200.
  s.width = checked_sub(l[2], l[0], "Location width");
  s.height = checked_sub(l[3], l[1], "Location height");
  return scope_block(key(), h, info, s);
}

void entry() {
  Genr_utilities_scicos::get().add_initializer(key(), genr);
}

}  // namespace quillon::Genr_scicos_scope
