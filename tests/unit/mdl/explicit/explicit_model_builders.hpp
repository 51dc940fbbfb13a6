// Builders of explicit systems, blocks and lines, so that the passes after the explicit pass are
// tested without the reader: block("B").regular(Gain).ports(2, 1), directed_line(src, dst), ...
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"

namespace quillon::test::explicit_model {

namespace DB = Mdl_basics_deep_ast;
namespace BE = Mdl_basics_explicit_ast;
namespace IE = Mdl_implementation_explicit_ast;
using line = IE::explicit_line;
using block = IE::explicit_block<line>;
using line_system = IE::explicit_system<line>;
using block_type = Mdl_block_types::block_type;

inline Ast_types::mdl_name name(const std::string& s) { return Ast_types::Mdl_name{s}; }
inline Ast_types::mdl_port_number number(std::int64_t n) { return Ast_types::mdl_port_number_of_int(n); }
inline BE::explicit_font helvetica() {
  return {"Helvetica", DB::deep_font_angle::Angle_normal, 10, DB::deep_font_weight::Weight_normal};
}

// ---- Blocks -------------------------------------------------------------------------------------

class block_builder {
 public:
  // The builder starts as a Gain block with plain activation, default port description, no
  // parameters and position {0, 0, 30, 30}, so `block_of("G")` alone is already a complete block.
  explicit block_builder(std::string n) : name_(std::move(n)) {}
  // Replaces the whole description, including any activation set earlier, so call `activated`
  // after `regular` or `reference`, never before.
  block_builder& regular(block_type t) {
    desc_ = IE::Explicit_block_regular<line>{{t, IE::Simple_block_plain{}}};
    return *this;
  }
  // The type becomes a block name and the path an Mdl_path; the activation starts plain.
  block_builder& reference(const std::string& type, const std::string& path) {
    desc_ = IE::Explicit_block_reference<line>{{{name(type), Ast_types::Mdl_path{path}}, IE::Simple_block_plain{}}};
    return *this;
  }
  block_builder& s_function() {
    desc_ = IE::Explicit_block_s_function<line>{{IE::Explicit_s_function{}, IE::Simple_block_plain{}}};
    return *this;
  }
  // A regular block of type SubSystem's shape: the given body and activation.
  block_builder& sub_system(line_system body, IE::explicit_sub_system_activation<line> a = IE::Sub_system_plain<line>{}) {
    // The two trailing fields of the description are left unset. This call replaces the whole
    // description, so a later `activated` does not change it.
    desc_ = IE::Explicit_block_sub_system<line>{
        IE::explicit_block_sub_system_desc<line>{std::move(a), std::move(body), std::nullopt, std::nullopt}};
    return *this;
  }
  // The activation of a regular or reference block.
  block_builder& activated(IE::simple_block_activation a) {
    // Only regular and reference descriptions carry a simple activation; on an S-function or
    // sub-system description neither branch matches and the call does nothing.
    if (auto* r = std::get_if<IE::Explicit_block_regular<line>>(&desc_))
      r->desc.explicit_simple_block_activation = IE::Simple_block_activated{a};
    if (auto* r = std::get_if<IE::Explicit_block_reference<line>>(&desc_))
      r->desc.explicit_simple_block_activation = IE::Simple_block_activated{a};
    return *this;
  }
  block_builder& ports(std::int64_t nin, std::int64_t nout) {
    // Only the regular input and output counts are set; the enable, trigger and other port flags
    // keep their default values.
    ports_.number_of_regular_ports = {Unatural_types::to_natural(nin), Unatural_types::to_natural(nout)};
    return *this;
  }
  block_builder& param(const std::string& id, DB::deep_value v) {
    // Parameters are kept in call order, and a repeated id is kept twice; at `build` each one is
    // added to the table under its id.
    parameters_.emplace_back(id, std::move(v));
    return *this;
  }
  block_builder& position(BE::explicit_position p) {
    position_ = p;
    return *this;
  }
  // `build` is const and copies the description, so one builder can produce any number of equal
  // blocks.
  block build() const {
    IE::explicit_block_parameters table;
    // Each parameter becomes a binding whose name is its own id, so `param("Gain", v)` is found
    // under `Gain`.
    for (const auto& [id, value] : parameters_) table->add(Ident::ident{id}, DB::deep_binding{Ident::ident{id}, value});
    // The graphical part uses white foreground and black background values, the ports and position
    // set on the builder, and fixed values for the rest.
    IE::explicit_block_graphical graphical{DB::Deep_white{}, DB::Deep_black{}, false, {}, ports_, position_, 0, true};
    // Every optional graphical field is absent except the font, which is the shared Helvetica
    // font.
    IE::explicit_block_optional_graphical optional{std::nullopt, helvetica(),  std::nullopt,
                                                   std::nullopt, std::nullopt, std::nullopt};
    IE::explicit_block_body body{{table, {}, graphical, optional}, std::nullopt, std::nullopt, std::nullopt,
                                 std::nullopt, std::nullopt};
    // The flag after the body is always true for built blocks.
    return block{name(name_), std::nullopt, std::move(body), true, desc_};
  }
  // Lets a builder be written wherever a block is expected, e.g. `system_of({block_of("A"),
  // block_of("B").s_function()})`.
  operator block() const { return build(); }  // NOLINT: a builder stands for its block

 private:
  std::string name_;
  IE::explicit_block_desc<line> desc_ = IE::Explicit_block_regular<line>{{block_type::Gain, IE::Simple_block_plain{}}};
  DB::deep_ports_description ports_{};
  std::vector<std::pair<std::string, DB::deep_value>> parameters_;
  BE::explicit_position position_{0, 0, 30, 30};
};
// Free-function entry point so that chains read `block_of("B").regular(...).ports(2, 1)`.
inline block_builder block_of(const std::string& n) { return block_builder(n); }

// Only the name, blocks and lines are set; every other system field keeps its default value. The
// name defaults to "S".
inline line_system system_of(std::vector<block> blocks, std::vector<line> lines = {}, const std::string& n = "S") {
  line_system s;
  s.explicit_system_name = name(n);
  s.explicit_system_blocks = std::move(blocks);
  s.explicit_system_lines = std::move(lines);
  return s;
}

// ---- Directed lines -----------------------------------------------------------------------------

inline IE::explicit_directed_connector_port end(const std::string& b, Mdl_ast::port_value p) {
  // The end of a directed line: a block name and a port value, which may be a non-numeric port.
  return {name(b), std::move(p)};
}
inline IE::explicit_directed_connector_port end(const std::string& b, std::int64_t n) {
  // Shorthand for the common case of a numbered port; `end("G", 1)` is port 1 of block G.
  return end(b, Mdl_ast::Port_number{number(n)});
}
inline DB::deep_points points(std::vector<std::pair<std::int64_t, std::int64_t>> xy) {
  DB::deep_points r;
  // Pairs are copied in order, so `points({{10, 0}, {0, 20}})` yields two points in that order.
  for (auto [x, y] : xy) r.push_back({x, y});
  return r;
}
inline Mdl_ast::labels labels(std::int64_t a, std::int64_t b) {
  // Builds labels that hold one array of exactly two integers.
  return Mdl_ast::labels(std::vector<Array<std::int64_t>>{Array<std::int64_t>(std::vector<std::int64_t>{a, b})});
}

// A branch of a directed line: a target, sub-branches, both, or neither.
struct branch_builder {
  // The body starts default-constructed: no target, no sub-branches, no labels, points, z-order or
  // source.
  DB::deep_branch_body body;
  branch_builder& labelled(Mdl_ast::labels l) {
    body.deep_branch_labels = std::move(l);
    return *this;
  }
  branch_builder& pointed(DB::deep_points p) {
    body.deep_branch_points = std::move(p);
    return *this;
  }
  branch_builder& zorder(std::int64_t z) {
    body.deep_branch_zorder = z;
    return *this;
  }
  branch_builder& from(const std::string& b, std::int64_t n) {
    body.deep_branch_source = DB::deep_line_connector{name(b), Mdl_ast::Port_number{number(n)}};
    return *this;
  }
  // Boxes the body as a directed branch, so a builder can sit directly in a branch vector passed
  // to `branch_into` or `directed_line::branches`.
  operator DB::deep_branch() const { return Box<DB::Deep_branch_directed>(DB::Deep_branch_directed{body}); }  // NOLINT
};
inline branch_builder branch_to(const std::string& b, Mdl_ast::port_value p) {
  branch_builder r;
  // Only the target is set; the other fields keep their defaults unless a chained setter fills
  // them.
  r.body.deep_branch_target = DB::deep_line_connector{name(b), std::move(p)};
  return r;
}
inline branch_builder branch_to(const std::string& b, std::int64_t n) { return branch_to(b, Mdl_ast::Port_number{number(n)}); }
// A branch that only fans out into the given sub-branches and has no target of its own.
inline branch_builder branch_into(std::vector<DB::deep_branch> branches) {
  branch_builder r;
  r.body.deep_branch_branches = std::move(branches);
  return r;
}

class directed_line {
 public:
  // The destination is optional, so a line may end only in branches; the branch list starts empty
  // and the font is Helvetica.
  directed_line(IE::explicit_directed_connector_port src, std::optional<IE::explicit_directed_connector_port> dst) {
    body_.explicit_line_connectors = {std::move(src), std::move(dst), {}};
    body_.explicit_line_font = helvetica();
  }
  directed_line& branches(std::vector<DB::deep_branch> b) {
    // Replaces any earlier branch list rather than appending to it.
    body_.explicit_line_connectors.explicit_directed_branches = std::move(b);
    return *this;
  }
  directed_line& named(const std::string& n) {
    body_.explicit_line_name = name(n);
    return *this;
  }
  directed_line& labelled(Mdl_ast::labels l) {
    body_.explicit_line_labels = std::move(l);
    return *this;
  }
  directed_line& pointed(DB::deep_points p) {
    body_.explicit_line_points = std::move(p);
    return *this;
  }
  // Converts to the directed variant of an explicit line, copying the body, so the builder can be
  // reused.
  operator line() const { return IE::Explicit_line_directed{body_}; }  // NOLINT

 private:
  IE::explicit_line_body<IE::explicit_directed_connectors, IE::explicit_directed_points> body_;
};

// ---- Connection lines ---------------------------------------------------------------------------

inline IE::explicit_connection_connector_desc left(std::int64_t n) { return IE::Explicit_left_connector{{number(n)}}; }
// A right-hand connector with the given port number; `left` builds the left-hand counterpart.
inline IE::explicit_connection_connector_desc right(std::int64_t n) { return IE::Explicit_right_connector{{number(n)}}; }
inline IE::explicit_connection_connector at(const std::string& b, IE::explicit_connection_connector_desc d) {
  // Pairs a block name with a left or right connector into a port connector of a connection line.
  return IE::Explicit_connection_connector_port{{name(b), std::move(d)}};
}
inline IE::explicit_connection_connector split_into(IE::explicit_connection_branches branches) {
  // Boxes the branches so that a connector can hold a nested set of connection branches.
  return IE::Explicit_connection_connector_branches{Box<IE::explicit_connection_branches>(std::move(branches))};
}
// Relative points carry only offsets; absolute points below add a start coordinate before the
// offsets.
inline IE::explicit_connection_points relative(DB::deep_points p) { return IE::Explicit_relative_points{std::move(p)}; }
inline IE::explicit_connection_points absolute(std::int64_t x, std::int64_t y, DB::deep_points p = {}) {
  return IE::Explicit_absolute_points{{x, y}, std::move(p)};
}
inline IE::explicit_connection_branch source_branch(IE::explicit_connection_connector c,
                                                    std::optional<IE::explicit_connection_points> p = std::nullopt) {
  // The points come first in the branch and default to absent; the connector is wrapped as the
  // branch's source end.
  return {std::move(p), IE::Explicit_connection_branch_source{std::move(c)}};
}
inline IE::explicit_connection_branch target_branch(IE::explicit_connection_connector c,
                                                    std::optional<IE::explicit_connection_points> p = std::nullopt) {
  // Same shape as `source_branch`, with the connector wrapped as the branch's target end.
  return {std::move(p), IE::Explicit_connection_branch_target{std::move(c)}};
}

class connection_line {
 public:
  // Both ends are required and the font is Helvetica; the name and points stay unset until
  // chained.
  connection_line(IE::explicit_connection_connector src, IE::explicit_connection_connector dst) {
    body_.explicit_line_connectors = {std::move(src), std::move(dst)};
    body_.explicit_line_font = helvetica();
  }
  connection_line& named(const std::string& n) {
    body_.explicit_line_name = name(n);
    return *this;
  }
  connection_line& pointed(IE::explicit_connection_points p) {
    body_.explicit_line_points = std::move(p);
    return *this;
  }
  // Converts to the connection variant of an explicit line, copying the body.
  operator line() const { return IE::Explicit_line_connection{body_}; }  // NOLINT

 private:
  IE::explicit_line_body<IE::explicit_connection_connectors, IE::explicit_connection_points> body_;
};

}  // namespace quillon::test::explicit_model
