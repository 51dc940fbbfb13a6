// Test harness of the generator toolkit: a fresh configuration with standard error captured, a
// fresh registry and generator translation table, a settable tag counter and a genr_info builder.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../../../basics/error_text.hpp"
#include "../../../configuration/configuration_fixture.hpp"
#include "basics/errors.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/genr_block/common/genr_utilities_common.hpp"
#include "mdl/genr_block/common/genr_toolkits.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl/translation/mdl_translation.hpp"

namespace quillon::test {

namespace I = Instructions;
namespace DB = Mdl_basics_deep_ast;
namespace BE = Mdl_basics_explicit_ast;

inline I::code_value dbool(bool b) { return DB::Deep_bool{b}; }
inline I::code_value dint(std::string s) { return DB::Deep_int{std::move(s)}; }
inline I::code_value dfloat(std::string s) { return DB::Deep_float{std::move(s)}; }
inline I::code_value dstring(std::string s) { return DB::Deep_string{std::move(s)}; }
inline I::code_value dident(std::string s) { return DB::Deep_ident{Ident::Ident{std::move(s)}}; }
inline I::code_value dexpr(std::string s) { return DB::Deep_expression{Ast_types::Mdl_text{std::move(s)}}; }
inline I::code_value dcode(std::string s) {
  return DB::Deep_code{Ast_types::Mdl_code{Ast_types::Mdl_text{std::move(s)}}};
}
inline I::code_value dvector(std::vector<I::code_value> items) {
  return Box<DB::Deep_vector>(DB::Deep_vector{std::move(items)});
}
inline I::code_value dmatrix(std::vector<I::code_value> rows) {
  return Box<DB::Deep_matrix>(DB::Deep_matrix{std::move(rows)});
}
inline Ident::ident id(const char* s) { return Ident::Ident{s}; }

inline BE::explicit_block_type regular(Mdl_block_types::block_type t) { return BE::Explicit_block_regular_type{t}; }

inline const std::string warning_head = "quillon warning:\n  during block translation,\n    ";

// The messages of the framed warnings in `err`, in order, each without its frame.
inline std::vector<std::string> warnings(const std::string& err) {
  std::vector<std::string> out;
  std::size_t at = err.find(warning_head);
  while (at != std::string::npos) {
    const std::size_t start = at + warning_head.size();
    const std::size_t next = err.find(warning_head, start);
    const std::size_t end = next == std::string::npos ? err.size() : next;
    out.push_back(err.substr(start, end - start - 1));  // without the final line feed
    at = next;
  }
  return out;
}

// A genr_info of a named, typed block, filled table by table.
class info_builder {
 public:
  info_builder(const std::string& name, BE::explicit_block_type type) {
    info_.block_explicit_name = Ast_types::Mdl_name{name};
    info_.block_explicit_type = std::move(type);
  }
  info_builder& arg(const char* name, I::code_value v) { return add(info_.block_arguments, name, std::move(v)); }
  // Creates the instance-data table on first use.
  info_builder& instance(const char* name, I::code_value v) {
    if (!info_.block_explicit_instance_data) info_.block_explicit_instance_data.emplace();
    return add(*info_.block_explicit_instance_data, name, std::move(v));
  }
  info_builder& binding(const char* name, I::code_value v) { return add(info_.block_bindings, name, std::move(v)); }
  info_builder& ports(std::int64_t nin, std::int64_t nout) {
    info_.block_ports_description.number_of_regular_ports = {Unatural_types::to_natural(nin),
                                                             Unatural_types::to_natural(nout)};
    return *this;
  }
  const Genr_block_types::genr_info& get() const { return info_; }
  operator const Genr_block_types::genr_info&() const { return info_; }

 private:
  info_builder& add(const Mdl_implementation_explicit_ast::explicit_binding_table& t, const char* name,
                    I::code_value v) {
    t->add(Ident::Ident{name}, DB::deep_binding{Ident::Ident{name}, std::move(v)});
    return *this;
  }
  Genr_block_types::genr_info info_{};  // every count zero
};

// Fresh configuration, registry, per-system slots and generator table for each test; `err` holds
// what was written on standard error.
class GenrTest : public ConfigurationTest {
 protected:
  void SetUp() override {
    ConfigurationTest::SetUp();
    Genr_block::reset();
    Genr_utils::reset();
    Genr_utilities_common::init();
    set_tag_counter(0);
  }
  void TearDown() override {
    Genr_toolkits::reset();
    Genr_block::reset();
    Genr_utils::reset();
    ConfigurationTest::TearDown();
  }

  // Loads the generator table as the model compiler does before a block translation.
  static void set_tag_counter(std::int64_t n) {
    Mdl_translation::translation_table t = Mdl_translation::new_translation_table();
    t.block_tag_counter = n;
    Mdl_translation::reset_genr_translation_table(t);
  }

  // The message of the Say::Error that `f` raises ("<no error>" if none).
  template <class F>
  static std::string error_of(F&& f) {
    return error_text<Say::Error>(std::forward<F>(f));
  }
  // The error as the driver reports it.
  template <class F>
  static std::string reported(F&& f) {
    try {
      f();
    } catch (const Say::Error& e) {
      std::string text;
      auto ppf = Format::formatter_of_buffer(text);
      Say::report_error(*ppf, e);
      return text;
    }
    return "no error";
  }
  // The plain warnings' texts, in order, wherever the printer broke their first line; framed
  // warnings come with their frame.
  std::vector<std::string> plain_warnings() const {
    std::vector<std::string> out;
    const std::string head = "quillon warning:";
    for (std::size_t at = err.find(head); at != std::string::npos;) {
      const std::size_t next = err.find(head, at + head.size());
      std::string w = err.substr(at + head.size(), (next == std::string::npos ? err.size() : next) - at - head.size());
      w = w.substr(w.compare(0, 3, "\n  ") == 0 ? 3 : 1);
      w.pop_back();
      out.push_back(w);
      at = next;
    }
    return out;
  }
  // The message of the Failure that `f` raises ("no failure" if none).
  template <class F>
  static std::string failure_of(F&& f) {
    try {
      f();
    } catch (const Failure& e) {
      return e.message();
    }
    return "no failure";
  }
};

// Expected forms of a description's results: target types or their errors, emitted blocks.
class DescriptionTest : public GenrTest {
 protected:
  // The target block type, or "error: " and the message.
  static std::string type_for(const Make_genr_utilities::description& v, const BE::explicit_block_type& t) {
    std::string r;
    const std::string e = error_of([&] { r = v.scicos_block_type_for(t).block_type; });
    return e == "<no error>" ? r : "error: " + e;
  }
  // A reference as the model reader makes it.
  static BE::explicit_block_type reference(const std::string& name, const std::string& path) {
    return BE::Explicit_block_reference_type{Mdl_deep_basics::deep_block_reference_type_of_strings(name, path)};
  }
  static std::string during(const std::string& message) { return "error: during block translation,\n    " + message; }
  static std::string no_counterpart(const std::string& name, const std::string& path) {
    return during("Mdl block reference " + name + ", with block path " + path + "\nhas no Scicos counterpart yet");
  }

  static I::scicos_block_parameter_binding parameter(const char* name, DB::deep_value value) {
    return {Ident::Ident{name}, I::Parameter_value{std::move(value)}};
  }
  // Instantiation, geometry, the parameters if any, then Add_block: an auxiliary block.
  static std::vector<I::instruction> auxiliary(const char* diagram, const char* block, const char* type,
                                               const char* name, const char* tag, std::int64_t nin,
                                               std::int64_t nout, double x, double y,
                                               std::vector<I::scicos_block_parameter_binding> parameters) {
    const I::Hbi b{block};
    std::vector<I::instruction> r{I::Instantiate_block{b, I::Sbt{type}}, I::Set_block_nin{b, nin},
                                  I::Set_block_nout{b, nout}, I::Set_block_flip{b, false},
                                  I::Set_block_origin{b, I::scicos_point{x, y}}};
    if (!parameters.empty())
      r.push_back(I::Set_block_parameters{
          b, {parameters.front(), std::vector<I::scicos_block_parameter_binding>(parameters.begin() + 1, parameters.end())}});
    r.push_back(I::Add_block{I::Hdi{diagram}, I::Hbti{tag}, b, Ast_types::Mdl_name{name}});
    return r;
  }
};

}  // namespace quillon::test
