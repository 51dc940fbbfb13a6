// The structural dump of the kbr runner, with structured parameters shown as one expression
// "{field: value, ...; field: ...}" so that the blocks that carry them can be dumped too.
#pragma once
#include <string>
#include <vector>

#include "kbr_runner.hpp"

namespace quillon::test::kbr_activation {

inline std::string struct_text(const I::Parameter_struct& s) {
  std::string text = "{";
  const auto fields = Ulist1::to_list(s.fields);
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (f > 0) text += "; ";
    text += fields[f].bound_ident.name + ":";
    for (std::size_t v = 0; v < fields[f].bound_value.size(); ++v)
      text += (v > 0 ? ", " : " ") + value_text(fields[f].bound_value[v], {.floats = true, .diagrams = true});
  }
  return text + "}";
}

// The code with each structured parameter replaced by its text as an expression.
inline I::code flatten_structs(const I::code& code) {
  std::vector<I::instruction> out = Concat_list::list_of_clist(code);
  for (I::instruction& i : out)
    if (auto* p = std::get_if<I::Set_block_parameters>(&i)) {
      auto flatten = [](I::scicos_block_parameter_binding& b) {
        if (const auto* s = std::get_if<I::Parameter_struct>(&b.bound_value))
          b.bound_value = I::Parameter_value{DB::Deep_expression{Ast_types::Mdl_text{struct_text(*s)}}};
      };
      flatten(p->parameters.first);
      for (auto& b : p->parameters.second) flatten(b);
    }
  return Concat_list::list(std::move(out));
}

inline lines flat_dump(const I::code& code) {
  return structure_dump(flatten_structs(code), {.floats = true, .diagrams = true});
}

// The kbr runner with this dump.
class KbrActivationTest : public KbrTest {
 protected:
  static lines dump(const Genr_block_types::genr_info& info) { return flat_dump(run(info)); }
};

}  // namespace quillon::test::kbr_activation
