// Genr_utilities_common: code values, connection ports, block emission on a grid and block links.
#include "mdl/genr_block/common/genr_utilities_common.hpp"

#include <variant>

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl/translation/mdl_translation.hpp"

namespace quillon::Genr_utilities_common {

// Leading zeros are skipped before counting, so "0007" gives 7. An all-zero text leaves an empty
// view and gives 0. "1234567" has seven significant digits and is refused at once, which also
// keeps n from overflowing on long texts.
std::optional<std::int64_t> bounded_count(std::string_view digits) {
  const std::string_view significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  // Seven significant digits are already above the bound.
  if (significant.size() > 6) return std::nullopt;
  std::int64_t n = 0;
  for (const char c : significant) n = n * 10 + (c - '0');
  // A count of six digits or fewer is still checked against max_model_count itself.
  if (n > max_model_count) return std::nullopt;
  return n;
}

// An out-of-range count is a fatal error that names the block and quotes the digits as written.
std::int64_t input_count(const genr_info& info, const std::string& digits) {
  const std::optional<std::int64_t> n = bounded_count(digits);
  if (!n)
    fatal_error_with_info(info,
                          Format::sprintf("Inputs should count at most %d inputs, not %s", max_model_count, digits));
  return *n;
}

namespace {
// These defaults apply until init copies the configured port width and height. block_port_size
// returns a reference, so callers see a later init.
I::scicos_size port_size{15.0, 10.0};
}  // namespace

void init() {
  port_size = I::scicos_size{static_cast<double>(Configuration::get_block_port_width()),
                             static_cast<double>(Configuration::get_block_port_height())};
}

const I::scicos_size& block_port_size() { return port_size; }

// Written as decimal text, which is the form a Deep_int holds.
I::code_value code_out_int(std::int64_t n) { return DB::Deep_int{std::to_string(n)}; }
I::code_value code_out_natural(natural n) { return code_out_int(n.to_int()); }

// %.12g keeps twelve significant digits. When the text has neither a point nor an exponent, a "."
// is added so it still reads as a float. So 3.0 becomes "3.", -2 becomes "-2.", while 0.5 and
// 1e+20 are left as they are.
I::code_value code_out_float(double x) {
  std::string text = Format::sprintf("%.12g", x);
  if (text.find_first_not_of("-0123456789") == std::string::npos) text += '.';
  return DB::Deep_float{std::move(text)};
}

I::code_value code_out_string(const std::string& s) { return DB::Deep_string{s}; }
// Booleans are emitted as the integers 1 and 0, never as "on" or "off".
std::int64_t scicos_int_of_bool(bool b) { return b ? 1 : 0; }
I::code_value code_out_bool(bool b) { return code_out_int(scicos_int_of_bool(b)); }
I::code_value code_out_expression(const std::string& s) { return DB::Deep_expression{Ast_types::Mdl_text{s}}; }

// Only a string is turned into an expression with the same text; any other value passes through
// unchanged.
I::code_value text_as_expression(const I::code_value& v) {
  if (const auto* text = std::get_if<DB::Deep_string>(&v)) return code_out_expression(text->text);
  return v;
}
I::code_value code_out_port_number(const Ast_types::mdl_port_number& p) { return code_out_natural(p.number); }

// Only the counts of regular ports are returned, read from the block's port description.
std::pair<natural, natural> get_nin_nout(const genr_info& info) {
  const auto& regular = info.block_ports_description.number_of_regular_ports;
  return {regular.port_nin, regular.port_nout};
}

// Every connection end carries both port counts of its block beside the port number. The left and
// right forms differ only in the connector alternative.
Mdl_rename_ast::connection_port_info make_connection_port_info(natural port, natural nin, natural nout) {
  return {nin, nout,
          Mdl_implementation_explicit_ast::Connection_port_value{Ast_types::mdl_port_number_of_natural(port)}};
}
connection_port mdl_left_connection_port_number_of_natural(natural port, natural nin, natural nout) {
  return Mdl_rename_ast::Rename_left_connector{make_connection_port_info(port, nin, nout)};
}
connection_port mdl_right_connection_port_number_of_natural(natural port, natural nin, natural nout) {
  return Mdl_rename_ast::Rename_right_connector{make_connection_port_info(port, nin, nout)};
}
connection_port mdl_left_connection_port_1(natural nin, natural nout) {
  return mdl_left_connection_port_number_of_natural(Unatural::one, nin, nout);
}
connection_port mdl_left_connection_port_2(natural nin, natural nout) {
  return mdl_left_connection_port_number_of_natural(Unatural::two, nin, nout);
}
connection_port mdl_left_connection_port_3(natural nin, natural nout) {
  return mdl_left_connection_port_number_of_natural(Unatural::three, nin, nout);
}
connection_port mdl_left_connection_port_4(natural nin, natural nout) {
  return mdl_left_connection_port_number_of_natural(Unatural::four, nin, nout);
}
connection_port mdl_right_connection_port_1(natural nin, natural nout) {
  return mdl_right_connection_port_number_of_natural(Unatural::one, nin, nout);
}
connection_port mdl_right_connection_port_2(natural nin, natural nout) {
  return mdl_right_connection_port_number_of_natural(Unatural::two, nin, nout);
}
connection_port mdl_right_connection_port_3(natural nin, natural nout) {
  return mdl_right_connection_port_number_of_natural(Unatural::three, nin, nout);
}
connection_port mdl_right_connection_port_4(natural nin, natural nout) {
  return mdl_right_connection_port_number_of_natural(Unatural::four, nin, nout);
}

Ast_types::mdl_name block_name(const std::string& s) { return Ast_types::Mdl_name{s}; }

// Grid cells are scaled by the configured magnification as naturals before conversion. For
// example, (2, 3) with magnification 40 gives the origin (80.0, 120.0).
I::scicos_point grid_origin(const grid_position& at) {
  const natural m = Unatural::of_int(Configuration::get_block_geometry_magnification());
  const natural x = Unatural::mul(m, at.first);
  const natural y = Unatural::mul(m, at.second);
  return I::scicos_point{Unatural::to_float(x), Unatural::to_float(y)};
}

// Returns four instructions in fixed order: input count, output count, flip off, then origin.
instructions set_block_geometry(const I::host_block_ident& block, const io_counts& io, const grid_position& at) {
  return {I::Set_block_nin{block, io.first}, I::Set_block_nout{block, io.second}, I::Set_block_flip{block, false},
          I::Set_block_origin{block, grid_origin(at)}};
}

I::instruction add_block(const I::host_diagram_ident& diagram, const I::host_block_ident& block,
                         const Ast_types::mdl_name& name) {
  return Mdl_translation::add_block(Mdl_translation::genr_translation_table(), diagram, block, name);
}

// The body is taken by value and extended. It keeps its own instructions first, then the four
// geometry instructions, with the add_block instruction last.
instructions add_block_body(const I::host_diagram_ident& diagram, const I::host_block_ident& block,
                            const std::string& name, instructions body, const io_counts& io, const grid_position& at) {
  // The tag is drawn before the geometry is built.
  I::instruction added = add_block(diagram, block, block_name(name));
  instructions geometry = set_block_geometry(block, io, at);
  body.insert(body.end(), geometry.begin(), geometry.end());
  body.push_back(std::move(added));
  return body;
}

// Places the block as blk0 in diagram scsm0.
instructions add_block_body_in_scsm0(const std::string& name, instructions body, const io_counts& io,
                                     const grid_position& at) {
  return add_block_body(Genr_utils::scsm0, Genr_utils::blk0, name, std::move(body), io, at);
}

// The result runs in this order: instantiate, geometry, parameters when there are any, then the
// add instruction. The parameters are split into the first binding and the rest, so an empty list
// emits no Set_block_parameters at all.
instructions add_block_with_parameters(const I::host_diagram_ident& diagram, const I::host_block_ident& block,
                                       const std::string& name, const I::scicos_block_type& type,
                                       const io_counts& io,
                                       const std::vector<I::scicos_block_parameter_binding>& parameters,
                                       const grid_position& at) {
  // The tag is drawn first, as for every emitted block.
  I::instruction added = add_block(diagram, block, block_name(name));
  instructions r{I::Instantiate_block{block, type}};
  instructions geometry = set_block_geometry(block, io, at);
  r.insert(r.end(), geometry.begin(), geometry.end());
  if (!parameters.empty())
    r.push_back(I::Set_block_parameters{
        block, {parameters.front(),
                std::vector<I::scicos_block_parameter_binding>(parameters.begin() + 1, parameters.end())}});
  r.push_back(std::move(added));
  return r;
}

// The tag is looked up in the generator translation table, the same table that add_block fills.
I::host_block_tag_ident get_block_tag(const Ast_types::mdl_name& name) {
  return Mdl_translation::get_block_tag(Mdl_translation::genr_translation_table(), name);
}

// The generator table holds only the names of the current block's translation: the compiler empties
// it before each block.
void abandon_inner_blocks() { Mdl_translation::genr_translation_table().block_tags.clear(); }

namespace {

// Both ends' tags, the source's looked up first.
template <class Link, class Source, class Destination, class Port>
I::instruction link(const I::host_diagram_ident& diagram, const std::string& source, const Port& source_port,
                    const std::string& destination, const Port& destination_port,
                    const std::vector<I::scicos_point>& points) {
  // Both names are resolved through get_block_tag, so each end must already have been added to the
  // generator table.
  const Ast_types::mdl_name s = block_name(source);
  const Ast_types::mdl_name d = block_name(destination);
  const I::host_block_tag_ident source_tag = get_block_tag(s);
  const I::host_block_tag_ident destination_tag = get_block_tag(d);
  return Link{diagram, Source{source_tag, {s, source_port}}, Destination{destination_tag, {d, destination_port}},
              points};
}

}  // namespace

// Directed and event links both use the Dcs and Dcd ends; only the instruction kind differs.
I::instruction add_directed_link(const I::host_diagram_ident& diagram, const std::string& source,
                                 const Ast_types::mdl_port_number& source_port, const std::string& destination,
                                 const Ast_types::mdl_port_number& destination_port,
                                 const std::vector<I::scicos_point>& points) {
  return link<I::Add_directed_link, I::Dcs, I::Dcd>(diagram, source, source_port, destination, destination_port,
                                                    points);
}
I::instruction add_event_link(const I::host_diagram_ident& diagram, const std::string& source,
                              const Ast_types::mdl_port_number& source_port, const std::string& destination,
                              const Ast_types::mdl_port_number& destination_port,
                              const std::vector<I::scicos_point>& points) {
  return link<I::Add_event_link, I::Dcs, I::Dcd>(diagram, source, source_port, destination, destination_port, points);
}
// Connection links use the Ccs and Ccd ends and take connection_port values that carry their
// block's port counts.
I::instruction add_connection_link(const I::host_diagram_ident& diagram, const std::string& source,
                                   const connection_port& source_port, const std::string& destination,
                                   const connection_port& destination_port,
                                   const std::vector<I::scicos_point>& points) {
  return link<I::Add_connection_link, I::Ccs, I::Ccd>(diagram, source, source_port, destination, destination_port,
                                                      points);
}
// These overloads without a diagram place the link in scsm0.
I::instruction add_directed_link(const std::string& source, const Ast_types::mdl_port_number& source_port,
                                 const std::string& destination, const Ast_types::mdl_port_number& destination_port,
                                 const std::vector<I::scicos_point>& points) {
  return add_directed_link(scsm0, source, source_port, destination, destination_port, points);
}
I::instruction add_event_link(const std::string& source, const Ast_types::mdl_port_number& source_port,
                              const std::string& destination, const Ast_types::mdl_port_number& destination_port,
                              const std::vector<I::scicos_point>& points) {
  return add_event_link(scsm0, source, source_port, destination, destination_port, points);
}
I::instruction add_connection_link(const std::string& source, const connection_port& source_port,
                                   const std::string& destination, const connection_port& destination_port,
                                   const std::vector<I::scicos_point>& points) {
  return add_connection_link(scsm0, source, source_port, destination, destination_port, points);
}

}  // namespace quillon::Genr_utilities_common
