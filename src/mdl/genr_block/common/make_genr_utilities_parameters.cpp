// Make_genr_utilities (target parameters): evaluation, instantiation and the registered
// table-driven and conditional translators.
#include <span>
#include <string>
#include <type_traits>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "mdl/dast/mdl_deep_ast_print.hpp"
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block.hpp"

namespace quillon::Make_genr_utilities {

namespace GC = Genr_utilities_common;

namespace {

// Each operand with a side effect (a warning, an error) is evaluated in a statement of its own, in
// the order generators rely on.
class evaluator {
 public:
  // The evaluator keeps only references to d and info. get_scicos_block_value builds a new one on
  // every call rather than storing one.
  evaluator(const description& d, const genr_info& info) : d_(d), info_(info) {}

  I::code_value operator()(const block_value_spec& s) const {
    // std::visit picks the eval overload for the active alternative. Every alternative of
    // block_value_spec has an overload below, so adding an alternative needs a matching eval or
    // this will not compile.
    return std::visit([this](const auto& form) { return eval(form); }, s);
  }

 private:
  I::code_value eval(const Block_sample_time&) const { return GC::get_sample_time_value(info_); }
  // Routed through the description, so the variant chooses the spelling. For example, Out_int8
  // becomes the string "int8" in Scicos_pro_variant.
  I::code_value eval(const Block_out_data_type&) const { return get_simulink_out_data_type_value(d_, info_); }
  I::code_value eval(const Block_zero_crossing&) const { return GC::get_zero_crossing_value(info_); }
  I::code_value eval(const Block_saturation&) const { return get_simulink_saturation_value(d_, info_); }
  // The block is not consulted: the value depends only on s.mode and the variant's
  // code_out_saturation.
  I::code_value eval(const Fixed_saturation& s) const { return d_.code_out_saturation(s.mode); }
  I::code_value eval(const Simulink_arg_expression& a) const {
    // This returns the argument in its expression form, while Simulink_arg uses
    // GC::get_argument_value. The value is passed to GC::fdebug for printing before it is
    // returned.
    I::code_value v = GC::get_argument_value_expression(info_, a.id);
    GC::fdebug([&](Format::formatter& f) {
      Format::fprintf(f, "get_block_value Simulink_arg_expression %s %a", a.id.name,
                      Mdl_deep_ast_print::print_deep_value, v);
    });
    return v;
  }
  I::code_value eval(const Simulink_arg& a) const { return GC::get_argument_value(info_, a.id); }
  // Arguments take priority over parameters across the whole list, not name by name. With ids {a,
  // b}, where a is only a parameter and b is an argument, b's argument value is returned, not a's
  // parameter.
  I::code_value eval(const Simulink_args& a) const {
    for (const Ident::ident& id : a.ids)
      if (GC::exists_argument(info_, id)) return GC::raw_get_argument_value(info_, id);
    for (const Ident::ident& id : a.ids)
      if (GC::exists_parameter(info_, id)) return GC::raw_get_parameter_value(info_, id);
    // Reached only when no id is an argument or a parameter. The names are joined with ", ", so
    // ids a and b give "a, b".
    std::string names;
    for (std::size_t i = 0; i < a.ids.size(); ++i) names += (i == 0 ? "" : ", ") + a.ids[i].name;
    GC::fatal_error_with_info(info_, Format::sprintf("none of %s arguments where found in block.", names));
  }
  I::code_value eval(const With_default& w) const {
    // Only Not_found is caught here, so any other failure inside w.spec propagates past the
    // default.
    try {
      return (*this)(*w.spec);
    } catch (const Not_found&) {
      return w.default_value;
    }
  }
  I::code_value eval(const Apply& a) const {
    // The inner form is evaluated fully, with any warnings it emits, before f is called on its
    // value.
    const I::code_value v = (*this)(*a.spec);
    return a.f(v);
  }
  I::code_value eval(const Apply2& a) const {
    // If first and second each emit a warning, the warning from second appears before the one from
    // first.
    const I::code_value second = (*this)(*a.second);
    const I::code_value first = (*this)(*a.first);
    return a.f(first, second);
  }
  I::code_value eval(const Apply3& a) const {
    // Three nested forms emit their side effects in the order third, second, first.
    const I::code_value third = (*this)(*a.third);
    const I::code_value second = (*this)(*a.second);
    const I::code_value first = (*this)(*a.first);
    return a.f(first, second, third);
  }
  // A constant code value, returned without looking at the block.
  I::code_value eval(const Scicos_value& v) const { return v.value; }

  // Both members are references, so the evaluator must not outlive the description or the
  // genr_info it was built with.
  const description& d_;
  const genr_info& info_;
};

// A field's values in list order.
Instructions::parameter_field field_binding(const evaluator& get, const parameter_field_spec& field) {
  // Each value form is evaluated in list order. An empty list yields the field name with no
  // values.
  std::vector<I::code_value> values;
  values.reserve(field.second.size());
  for (const block_value_spec& s : field.second) values.push_back(get(s));
  return {field.first, std::move(values)};
}

// Later entries before the first: a list's evaluation order.
template <class F, class Make>
auto rest_then_first(const F& first, std::span<const F> rest, const Make& make) {
  using T = std::invoke_result_t<const Make&, const F&>;
  // make runs on every item of rest before it runs on first, but the result keeps first at the
  // head. For items [p1, p2, p3], the evaluation order is p2, p3, p1 and the list stays [p1, p2,
  // p3].
  std::vector<T> later;
  later.reserve(rest.size());
  for (const F& item : rest) later.push_back(make(item));
  T head = make(first);
  return Ulist1::t<T>{std::move(head), std::move(later)};
}

I::scicos_block_parameter_binding parameter_binding(const evaluator& get, const parameter_spec& p) {
  // A plain entry holds one evaluated value. Any other entry must be a Parameter_struct_spec,
  // whose fields follow the same rest-then-first evaluation order as the parameter list.
  if (const auto* s = std::get_if<Parameter_spec>(&p)) return {s->name, I::Parameter_value{get(s->spec)}};
  const auto& st = std::get<Parameter_struct_spec>(p);
  const auto field = [&get](const parameter_field_spec& f) { return field_binding(get, f); };
  return {st.name, I::Parameter_struct{rest_then_first(st.fields.first, std::span(st.fields.second), field)}};
}

instructions with_parameters(const evaluator& get, const parameter_specs& params, const instructions& trailing,
                             const I::host_block_ident& h) {
  // With no parameters, no Set_block_parameters instruction is emitted at all, not even an empty
  // one.
  if (params.empty()) return trailing;
  const auto binding = [&get](const parameter_spec& p) { return parameter_binding(get, p); };
  // params.front() is read only after the empty check above. subspan(1) holds the remaining
  // entries, which are evaluated before the front.
  I::scicos_block_parameter_bindings bindings =
      rest_then_first(params.front(), std::span(params).subspan(1), binding);
  // Set_block_parameters for h comes before the caller's trailing instructions.
  instructions r{I::Set_block_parameters{h, std::move(bindings)}};
  r.insert(r.end(), trailing.begin(), trailing.end());
  return r;
}

}  // namespace

I::code_value get_simulink_out_data_type_value(const description& d, const genr_info& info) {
  const GC::simulink_out_data_type t = GC::get_simulink_out_data_type(info);
  // The description turns the enum read from info into its own code value.
  return d.code_out_simulink_out_data_type(t);
}

I::code_value get_simulink_saturation_value(const description& d, const genr_info& info) {
  const GC::simulink_saturation s = GC::get_simulink_saturation(info);
  return d.code_out_saturation(s);
}

block_value_getter get_scicos_block_value(std::shared_ptr<const description> d, const genr_info& info) {
  // A fresh evaluator is made for each form evaluated. The getter owns the shared description but
  // captures info by reference.
  return [d = std::move(d), &info](const block_value_spec& s) { return evaluator(*d, info)(s); };
}

instructions add_set_block_parameters(const description& d, const parameter_specs& params,
                                      const instructions& trailing, const I::host_block_ident& h,
                                      const genr_info& info) {
  return with_parameters(evaluator(d, info), params, trailing, h);
}

instructions genr_instructions_for_scicos_block_type(const description& d, const I::scicos_block_type& t,
                                                     const parameter_specs& params, const instructions& trailing,
                                                     const I::host_block_ident& h, const genr_info& info) {
  instructions parameters = add_set_block_parameters(d, params, trailing, h, info);
  // Instantiate_block of h comes first, ahead of any Set_block_parameters and the trailing
  // instructions.
  instructions r{I::Instantiate_block{h, t}};
  r.insert(r.end(), std::make_move_iterator(parameters.begin()), std::make_move_iterator(parameters.end()));
  return r;
}

choice apply_one(const chooser1& chooser, const block_value_getter& get, const block_value_spec& form) {
  // One form is evaluated, and its value goes straight to the chooser.
  const I::code_value v = get(form);
  return chooser(v);
}

choice apply_pair(const chooser2& chooser, const block_value_getter& get, const spec_pair& form) {
  const I::code_value second = get(form.second);
  const I::code_value first = get(form.first);
  return chooser(first, second);
}

choice apply_triple(const chooser3& chooser, const block_value_getter& get, const spec_triple& form) {
  const I::code_value third = get(std::get<2>(form));
  const I::code_value second = get(std::get<1>(form));
  const I::code_value first = get(std::get<0>(form));
  return chooser(first, second, third);
}

choice apply_list(const chooser_list& chooser, const block_value_getter& get,
                  const std::vector<block_value_spec>& form) {
  std::vector<I::code_value> values;
  values.reserve(form.size());
  // List forms are evaluated front to back, unlike pairs, triples and parameter lists.
  for (const block_value_spec& s : form) values.push_back(get(s));
  return chooser(values);
}

// ---- The toolkit's entries ----------------------------------------------------------------------

I::code_value toolkit::get_simulink_out_data_type_value(const genr_info& info) const {
  return Make_genr_utilities::get_simulink_out_data_type_value(*description_, info);
}

I::code_value toolkit::get_simulink_saturation_value(const genr_info& info) const {
  return Make_genr_utilities::get_simulink_saturation_value(*description_, info);
}

instructions toolkit::genr_instructions_for_scicos_block_type(const I::scicos_block_type& t,
                                                              const parameter_specs& params,
                                                              const instructions& trailing,
                                                              const I::host_block_ident& h,
                                                              const genr_info& info) const {
  return Make_genr_utilities::genr_instructions_for_scicos_block_type(*description_, t, params, trailing, h, info);
}

instantiation toolkit::genr_instructions_for(const registry_key& k) const {
  // The target type is looked up once, when the instantiation is made. Every later call of the
  // returned function reuses t.
  I::scicos_block_type t = description_->scicos_block_type_for(k);
  return [d = description_, t = std::move(t)](const parameter_specs& params, const instructions& trailing,
                                              const I::host_block_ident& h, const genr_info& info) {
    return Make_genr_utilities::genr_instructions_for_scicos_block_type(*d, t, params, trailing, h, info);
  };
}

I::code toolkit::genr_code_for_scicos_block_type(const I::scicos_block_type& t, const parameter_specs& params,
                                                 const instructions& trailing, const I::host_block_ident& h,
                                                 const genr_info& info) const {
  // Concat_list::list turns the vector produced by the free function into code.
  return Concat_list::list(Make_genr_utilities::genr_instructions_for_scicos_block_type(*description_, t, params, trailing, h, info));
}

code_instantiation toolkit::genr_code_for(const registry_key& k) const {
  // genr_instructions_for is reused, so here too the type lookup happens once, at creation.
  instantiation make = genr_instructions_for(k);
  return [make = std::move(make)](const parameter_specs& params, const instructions& trailing,
                                  const I::host_block_ident& h, const genr_info& info) {
    return Concat_list::list(make(params, trailing, h, info));
  };
}

void toolkit::add_initializer(const registry_key& k, const Genr_block_types::block_translator& translator) const {
  // Registered with Genr_block under the description's model_system_index together with k.
  Genr_block::add_initializer(description_->model_system_index, k, translator);
}

void toolkit::add_scicos_translation(const registry_key& k, parameter_specs params, instructions trailing) const {
  add_initializer(k, [d = description_, k, params = std::move(params), trailing = std::move(trailing)](
                         const I::host_block_ident& h, const genr_info& info) {
    // Unlike genr_instructions_for, the target type is looked up each time the registered
    // translator runs, not at registration.
    const I::scicos_block_type t = d->scicos_block_type_for(k);
    return Concat_list::list(Make_genr_utilities::genr_instructions_for_scicos_block_type(*d, t, params, trailing, h, info));
  });
}

// No parameters and no trailing instructions: the translation is only Instantiate_block of the
// type for k.
void toolkit::add_scicos_equivalent(const registry_key& k) const { add_scicos_translation(k, {}, {}); }

void toolkit::add_conditional_translation(const registry_key& k, conditional_choice choose,
                                          instructions trailing) const {
  add_initializer(k, [d = description_, choose = std::move(choose), trailing = std::move(trailing)](
                         const I::host_block_ident& h, const genr_info& info) {
    // The chooser gets a fresh getter for this block and returns both the target type and its
    // parameter list. The type therefore comes from the choice, not from k.
    const choice c = choose(Make_genr_utilities::get_scicos_block_value(d, info));
    return Concat_list::list(Make_genr_utilities::genr_instructions_for_scicos_block_type(*d, c.first, c.second, trailing, h, info));
  });
}

void toolkit::add_scicos_conditional_translation_list(const registry_key& k, chooser_list chooser,
                                                      std::vector<block_value_spec> form,
                                                      instructions trailing) const {
  // The generic template pairs a chooser with its applyer; apply_list evaluates the forms in list
  // order.
  add_scicos_conditional_translation_gen<chooser_list, std::vector<block_value_spec>>(
      apply_list, k, std::move(chooser), std::move(form), std::move(trailing));
}

void toolkit::add_scicos_conditional_translation(const registry_key& k, chooser1 chooser, block_value_spec form,
                                                 instructions trailing) const {
  add_scicos_conditional_translation_gen<chooser1, block_value_spec>(apply_one, k, std::move(chooser),
                                                                     std::move(form), std::move(trailing));
}

void toolkit::add_scicos_conditional_translation2(const registry_key& k, chooser2 chooser, spec_pair form,
                                                  instructions trailing) const {
  add_scicos_conditional_translation_gen<chooser2, spec_pair>(apply_pair, k, std::move(chooser), std::move(form),
                                                              std::move(trailing));
}

void toolkit::add_scicos_conditional_translation3(const registry_key& k, chooser3 chooser, spec_triple form,
                                                  instructions trailing) const {
  add_scicos_conditional_translation_gen<chooser3, spec_triple>(apply_triple, k, std::move(chooser),
                                                                std::move(form), std::move(trailing));
}

block_value_getter toolkit::get_scicos_block_value(const genr_info& info) const {
  return Make_genr_utilities::get_scicos_block_value(description_, info);
}

instructions toolkit::add_set_block_parameters(const parameter_specs& params, const instructions& trailing,
                                               const I::host_block_ident& h, const genr_info& info) const {
  return Make_genr_utilities::add_set_block_parameters(*description_, params, trailing, h, info);
}

}  // namespace quillon::Make_genr_utilities
