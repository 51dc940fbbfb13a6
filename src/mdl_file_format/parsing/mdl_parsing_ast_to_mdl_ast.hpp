// Mdl_parsing_ast_to_mdl_ast: the parsing tree's flat, number-linked Stateflow objects made into Stateflow trees.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "basics/hash_table.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast.hpp"

namespace quillon::Mdl_parsing_ast_to_mdl_ast {

// ---- Stateflow tables: the objects of one section, checked and registered by id ------------

using stateflow_id = Mdl_ast::stateflow_id;

// A list an owner may start: data, events, junctions, transitions (absent when the key is).
struct first_refs {
  std::optional<std::int64_t> first_data;
  std::optional<std::int64_t> first_event;
  std::optional<std::int64_t> first_junction;
  std::optional<std::int64_t> first_transition;
};

struct machine_record {
  stateflow_id id;
  std::optional<std::int64_t> first_data;
  std::optional<std::int64_t> first_event;
  std::optional<std::int64_t> first_target;
  Mdl_ast::stateflow_items items;
};

struct instance_record {
  stateflow_id id;
  std::int64_t machine;
  std::int64_t chart;
  Mdl_ast::stateflow_items items;
};

struct chart_record {
  stateflow_id id;
  std::int64_t machine;
  std::optional<Mdl_parsing_ast::stateflow_tree_node> tree_node;
  first_refs firsts;
  Mdl_ast::stateflow_items items;
};

struct state_record {
  stateflow_id id;
  std::int64_t chart;
  Mdl_parsing_ast::stateflow_tree_node tree_node;
  first_refs firsts;
  Mdl_ast::stateflow_items items;
};

// Data, events and targets (owner: their machine); junctions and transitions (owner: their chart).
struct linked_record {
  stateflow_id id;
  std::int64_t owner;
  Mdl_parsing_ast::stateflow_link_node link_node;
  Mdl_ast::stateflow_items items;
};

// The charts of a section, by machine and then by id: charts of different machines may share an id.
class chart_table {
 public:
  chart_table() : machines_(10) {}
  // False when the machine already holds a chart with this id.
  bool add(chart_record chart);
  // Null when no chart was registered under the machine.
  const Hash_table::t<stateflow_id, chart_record>* of_machine(std::int64_t machine) const;

 private:
  Hash_table::t<std::int64_t, std::size_t> machines_;  // machine id -> position in inner_
  std::vector<Hash_table::t<stateflow_id, chart_record>> inner_;
};

// One set per section; each section gets new tables.
struct stateflow_tables {
  Hash_table::t<stateflow_id, machine_record> machines{1};
  Hash_table::t<stateflow_id, instance_record> instances{3};
  chart_table charts;
  Hash_table::t<stateflow_id, linked_record> datas{71};
  Hash_table::t<stateflow_id, linked_record> events{10};
  Hash_table::t<stateflow_id, state_record> states{123};
  Hash_table::t<stateflow_id, linked_record> junctions{10};
  Hash_table::t<stateflow_id, linked_record> transitions{10};
  Hash_table::t<stateflow_id, linked_record> targets{10};
};

// ---- First phase: classify, check and register every object, in file order -----------------

// Fails with Say::Error ("stateflow tree building: ..."), the first faulty object in file order.
stateflow_tables make_stateflow_tables(const Mdl_parsing_ast::mdl_stateflow_section_items& objects);

// ---- Second phase: assemble the tree from the tables ----------------------------------------

// Machines first, then instances. Fails with Say::Error; a dangling first reference is a warning.
// Every object has one owner: an object reached a second time in the section is refused.
Mdl_ast::stateflow_section build_stateflow_tree(const stateflow_tables& tables);

Mdl_ast::stateflow_machine stateflow_machine(const stateflow_tables& tables, const machine_record& machine);
Mdl_ast::stateflow_instance stateflow_instance(const stateflow_tables& tables, const instance_record& instance);

// The list of one kind for one owner: `owner` is the machine id (data, events, targets) or the
// chart id (junctions, transitions); `first` the chain's first number, absent when the owner has none.
// Each call counts objects as reached within its own result only.
Mdl_ast::stateflow_charts find_stateflow_charts(const stateflow_tables& tables, std::int64_t machine);
Mdl_ast::stateflow_datas find_stateflow_datas(const stateflow_tables& tables, std::int64_t machine,
                                              std::optional<std::int64_t> first);
Mdl_ast::stateflow_events find_stateflow_events(const stateflow_tables& tables, std::int64_t machine,
                                                std::optional<std::int64_t> first);
Mdl_ast::stateflow_targets find_stateflow_targets(const stateflow_tables& tables, std::int64_t machine,
                                                  std::optional<std::int64_t> first);
Mdl_ast::stateflow_junctions find_stateflow_junctions(const stateflow_tables& tables, std::int64_t chart,
                                                      std::optional<std::int64_t> first);
Mdl_ast::stateflow_transitions find_stateflow_transitions(const stateflow_tables& tables, std::int64_t chart,
                                                          std::optional<std::int64_t> first);
// The states of a chart (or of a state of it) from a first-child number; 0 gives none.
Mdl_ast::stateflow_states find_stateflow_states(const stateflow_tables& tables, std::int64_t machine,
                                                std::int64_t chart, std::int64_t first_child);

// ---- Whole files and sections ----------------------------------------------------------------
// Every section but a Stateflow one passes unchanged (moved, not copied, from an rvalue).

// The step "pass stateflow tree building": same file name, converted contents.
Mdl_ast::simulink_file parsing_simulink_file_to_ast_simulink_file(Mdl_parsing_ast::simulink_file file);
Mdl_ast::simulink_file_contents tree_simulink_file_contents(Mdl_parsing_ast::simulink_file_contents contents);
Mdl_ast::poly_implementation<Mdl_ast::stateflow_section> tree_implementation_section(
    Mdl_ast::poly_implementation<Mdl_parsing_ast::mdl_stateflow_section> sections);
Mdl_ast::poly_implementation_section_item<Mdl_ast::stateflow_section> tree_implementation_section_item(
    Mdl_ast::poly_implementation_section_item<Mdl_parsing_ast::mdl_stateflow_section> section);
Mdl_ast::stateflow_section tree_section_items(const Mdl_parsing_ast::mdl_stateflow_section_items& objects);
Mdl_ast::stateflow_section tree_stateflow_section(const Mdl_parsing_ast::mdl_stateflow_section& section);

}  // namespace quillon::Mdl_parsing_ast_to_mdl_ast
