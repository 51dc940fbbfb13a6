// The deep-value conversions: what each reader accepts, its errors and failures with their
// texts, and the one warning, with standard error captured.
#include "mdl/dast/mdl_deep_basics.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/path.hpp"
#include "configuration/say.hpp"

namespace quillon::test::mdl_deep_basics_test {
namespace {
namespace D = Mdl_basics_deep_ast;
namespace A = Mdl_ast;
namespace B = Mdl_deep_basics;

using DeepBasics = test::ConfigurationTest;

// "ok: <result>", "deep error: <message>" or "failure: <message>".
std::string outcome(const std::function<std::string()>& f) {
  // Say::Error is reported as "deep error" and Failure as "failure". Any other exception leaves
  // outcome and fails the test.
  try {
    return "ok: " + f();
  } catch (const Say::Error& e) {
    return "deep error: " + e.message();
  } catch (const Failure& e) {
    return "failure: " + e.message();
  }
}

// A non-scalar value shared by several tests as input that no scalar reader accepts.
D::deep_value vector_of_ints() { return D::Deep_vector{{D::Deep_int{"1"}, D::Deep_int{"2"}}}; }

struct natural_case {
  D::deep_value value;
  std::string expected;
  std::string warning;  // on standard error, with warnings on
};

// The cases cover base prefixes 0x, 0o and 0B, digit separators, and "-0". 4611686018427387903 is
// the largest value accepted, and one more fails. Signs, spaces, a leading underscore and the
// empty text fail with int_of_string.
TEST_F(DeepBasics, NaturalOfDeepValue) {
  const std::string turning =
      "quillon warning:\n  Deep phase: in Simulink file -, turning string \"3\" into a natural for n\n";
  // A string is accepted after a warning. "+3" shows that the warning comes before parsing fails.
  // Floats, bools, vectors and bindings give the deep error instead.
  const std::vector<natural_case> cases = {
      {D::Deep_int{"3"}, "ok: 3", ""},
      {D::Deep_int{"0x10"}, "ok: 16", ""},
      {D::Deep_int{"0o17"}, "ok: 15", ""},
      {D::Deep_int{"0B101"}, "ok: 5", ""},
      {D::Deep_int{"1_000"}, "ok: 1000", ""},
      {D::Deep_int{"-0"}, "ok: 0", ""},
      {D::Deep_int{"4611686018427387903"}, "ok: 4611686018427387903", ""},
      {D::Deep_int{"-1"}, "failure: Unatural.of_int: negative argument", ""},
      {D::Deep_int{"+3"}, "failure: int_of_string", ""},
      {D::Deep_int{" 3"}, "failure: int_of_string", ""},
      {D::Deep_int{"3 "}, "failure: int_of_string", ""},
      {D::Deep_int{"_1"}, "failure: int_of_string", ""},
      {D::Deep_int{"4611686018427387904"}, "failure: int_of_string", ""},
      {D::Deep_int{""}, "failure: int_of_string", ""},
      {D::Deep_string{"3"}, "ok: 3", turning},
      {D::Deep_string{"+3"}, "failure: int_of_string",
       "quillon warning:\n  Deep phase: in Simulink file -, turning string \"+3\" into a natural for n\n"},
      {D::Deep_float{"3.0"}, "deep error: Deep phase: in Simulink file -, Unknown natural for n", ""},
      {D::Deep_bool{true}, "deep error: Deep phase: in Simulink file -, Unknown natural for n", ""},
      {vector_of_ints(), "deep error: Deep phase: in Simulink file -, Unknown natural for n", ""},
      {D::Deep_bindings{}, "deep error: Deep phase: in Simulink file -, Unknown natural for n", ""},
  };
  for (const auto& c : cases) {
    // err is the fixture's captured standard error. Clearing it before each case ties each warning
    // to its own case.
    err.clear();
    EXPECT_EQ(outcome([&] { return std::to_string(B::natural_of_deep_value("n", c.value).to_int()); }), c.expected)
        << c.expected;
    EXPECT_EQ(err, c.warning) << c.expected;
  }
}

TEST_F(DeepBasics, TheCoercionWarningIsSilentWhenWarningsAreOff) {
  // With warnings off the string coercion still succeeds but writes nothing.
  Configuration::set_no_warnings();
  EXPECT_EQ(B::natural_of_deep_value("n", D::Deep_string{"3"}).to_int(), 3);
  EXPECT_EQ(err, "");
}

TEST_F(DeepBasics, MessagesNameTheConfiguredSourceFile) {
  // The configured source file replaces "-" in both errors and warnings. A direct deep_warning is
  // written on one line, unlike the coercion warning, which is split over two.
  Configuration::set_source_file("dir/m.mdl");
  EXPECT_EQ(outcome([] { return std::to_string(B::natural_of_deep_value("n", D::Deep_float{"3.0"}).to_int()); }),
            "deep error: Deep phase: in Simulink file dir/m.mdl, Unknown natural for n");
  B::deep_warning("w");
  EXPECT_EQ(err, "quillon warning: Deep phase: in Simulink file dir/m.mdl, w\n");
}

TEST_F(DeepBasics, BoolOfDeepValue) {
  const std::string wrong = "deep error: Deep phase: in Simulink file -, Wrong boolean for p";
  // Only the lowercase strings "on" and "off" are accepted besides real bools. Strings, ints and
  // floats get the offending text quoted in the message, while other kinds get the bare message.
  const std::vector<std::pair<D::deep_value, std::string>> cases = {
      {D::Deep_bool{true}, "ok: true"},
      {D::Deep_bool{false}, "ok: false"},
      {D::Deep_string{"on"}, "ok: true"},
      {D::Deep_string{"off"}, "ok: false"},
      {D::Deep_string{"On"}, wrong + ": ``On'' is not a boolean"},
      {D::Deep_string{"true"}, wrong + ": ``true'' is not a boolean"},
      {D::Deep_int{"1"}, wrong + ": ``1'' is not a boolean"},
      {D::Deep_float{"0.0"}, wrong + ": ``0.0'' is not a boolean"},
      {vector_of_ints(), wrong},
      {D::Deep_ident{Ident::Ident{"on"}}, wrong},
      {D::Deep_wstring{"on"}, wrong},
      {D::Deep_expression{Ast_types::Mdl_text{"on"}}, wrong},
      {D::Deep_bindings{}, wrong},
  };
  // The init-capture names the structured binding so that the lambda can refer to it.
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(outcome([&, &value = value] { return std::string(B::bool_of_deep_value("p", value) ? "true" : "false"); }), expected);
}

TEST_F(DeepBasics, BoolOfSimpleAndModelValues) {
  // Bool literals with bad text fail as Failure, but strings, identifiers and ints give a deep
  // error. A vector is rejected as not simple before any boolean check.
  const std::vector<std::pair<A::model_value, std::string>> cases = {
      {A::Value_simple{A::Bool{"on"}}, "ok: true"},
      {A::Value_simple{A::Bool{"off"}}, "ok: false"},
      {A::Value_simple{A::Bool{"yes"}}, "failure: ``yes'' is not a valid boolean"},
      {A::Value_simple{A::String{"on"}}, "ok: true"},
      {A::Value_simple{A::String{"off"}}, "ok: false"},
      {A::Value_simple{A::Ident{Ident::Ident{"on"}}},
       "deep error: Deep phase: in Simulink file -, ``p'' is on, which is not a Simulink boolean"},
      {A::Value_simple{A::String{"yes"}},
       "deep error: Deep phase: in Simulink file -, ``p'' is yes, which is not a Simulink boolean"},
      {A::Value_simple{A::Int{"1"}},
       "deep error: Deep phase: in Simulink file -, ``p'' is 1, which is not a Simulink boolean"},
      {A::Value_vector{{A::Bool{"on"}}},
       "deep error: Deep phase: in Simulink file -, ``p'' is not a simple model value"},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(outcome([&, &value = value] { return std::string(B::bool_of_model_value("p", value) ? "true" : "false"); }), expected);
}

TEST_F(DeepBasics, TextReaders) {
  const std::string wrong = "deep error: Deep phase: in Simulink file -, Wrong deep value for p";
  // Bools read as "on"/"off". Numbers and strings keep their exact text, so "010" stays "010".
  // Expressions, identifiers and vectors are wrong.
  const std::vector<std::pair<D::deep_value, std::string>> cases = {
      {D::Deep_bool{false}, "ok: off"},          {D::Deep_bool{true}, "ok: on"},
      {D::Deep_float{"1e-3"}, "ok: 1e-3"},       {D::Deep_int{"010"}, "ok: 010"},
      {D::Deep_string{"a b"}, "ok: a b"},        {D::Deep_expression{Ast_types::Mdl_text{"x"}}, wrong},
      {D::Deep_ident{Ident::Ident{"x"}}, wrong}, {vector_of_ints(), wrong},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(outcome([&, &value = value] { return B::string_of_deep_value("p", value); }), expected);

  // Unlike the deep-value reader, the model-value reader accepts an identifier and returns its
  // text. A float keeps the text "1.".
  EXPECT_EQ(B::string_of_model_value("p", A::Value_simple{A::Ident{Ident::Ident{"x"}}}), "x");
  EXPECT_EQ(B::mdl_text_of_model_value("p", A::Value_simple{A::Float{"1."}}), Ast_types::Mdl_text{"1."});
  EXPECT_EQ(outcome([] { return B::string_of_model_value("p", A::Value_vector{}); }),
            "deep error: Deep phase: in Simulink file -, ``p'' is not a simple model value");
}

TEST_F(DeepBasics, BindingsOfDeepValue) {
  const D::deep_bindings l = {D::deep_binding{Ident::Ident{"a"}, D::Deep_int{"1"}}};
  EXPECT_EQ(B::bindings_of_deep_value("p", D::Deep_bindings{l}), l);
  // A non-bindings value gives the generic wrong-value error; size() is only reached on success.
  EXPECT_EQ(outcome([] { return std::to_string(B::bindings_of_deep_value("p", D::Deep_string{"x"}).size()); }),
            "deep error: Deep phase: in Simulink file -, Wrong deep value for p");
}

TEST_F(DeepBasics, ModelValuesKeepTheirTexts) {
  // Converted numbers keep their source texts "1e-3", "010" and "1." rather than being normalised.
  const A::model_value row1 = A::Value_vector{{A::Float{"1e-3"}, A::Int{"010"}}};
  const A::model_value row2 = A::Value_vector{{A::Float{"1."}, A::Ident{Ident::Ident{"k"}}}};
  const A::model_value matrix = A::Value_matrix{{row1, row2}};
  const D::deep_value expected = D::Deep_matrix{{
      D::Deep_vector{{D::Deep_float{"1e-3"}, D::Deep_int{"010"}}},
      D::Deep_vector{{D::Deep_float{"1."}, D::Deep_ident{Ident::Ident{"k"}}}},
  }};
  EXPECT_EQ(B::deep_model_value(matrix), expected);

  // Nested bindings convert recursively, and Bool "off" becomes Deep_bool false.
  const A::bindings inner = {A::binding{Ident::Ident{"b"}, A::Value_simple{A::Bool{"off"}}}};
  const A::bindings outer = {A::binding{Ident::Ident{"a"}, A::Value_bindings{inner}},
                             A::binding{Ident::Ident{"s"}, A::Value_simple{A::String{"t"}}}};
  EXPECT_EQ(B::deep_bindings(outer),
            (D::deep_bindings{
                D::deep_binding{Ident::Ident{"a"},
                                D::Deep_bindings{{D::deep_binding{Ident::Ident{"b"}, D::Deep_bool{false}}}}},
                D::deep_binding{Ident::Ident{"s"}, D::Deep_string{"t"}},
            }));
  // index() only turns a result into a string; the conversion fails first on "On".
  EXPECT_EQ(outcome([] { return std::to_string(B::deep_simple_model_value(A::Bool{"On"}).index()); }),
            "failure: ``On'' is not a valid boolean");
  EXPECT_EQ(B::deep_mdl_bool(Ast_types::Mdl_bool{"on"}), D::deep_value(D::Deep_bool{true}));
}

TEST_F(DeepBasics, SmallMakers) {
  // The name keeps its carriage return, while every "\r" is stripped from the path, so
  // "lib/x\r\ny\r" becomes "lib/x\ny". make_deep_block_reference_type keeps both as given.
  const auto r = B::deep_block_reference_type_of_strings("a\rb", "lib/x\r\ny\r");
  EXPECT_EQ(r.deep_block_source_type, Ast_types::Mdl_name{"a\rb"});
  EXPECT_EQ(r.deep_block_source_path, Ast_types::Mdl_path{"lib/x\ny"});
  EXPECT_EQ(B::make_deep_block_reference_type(Ast_types::Mdl_name{"t\r"}, Ast_types::Mdl_path{"p\r"}),
            (Mdl_deep_ast::deep_block_reference_type{Ast_types::Mdl_name{"t\r"}, Ast_types::Mdl_path{"p\r"}}));
  // Zero gives false and any nonzero natural, here seven, gives true.
  EXPECT_FALSE(B::deep_bool_of_natural(Unatural::zero));
  EXPECT_TRUE(B::deep_bool_of_natural(Unatural::seven));
  EXPECT_EQ(B::mdl_string_of_bool(true), "on");
  EXPECT_EQ(B::mdl_string_of_bool(false), "off");
  const std::vector<std::string> l = {"a", "b", "c"};
  // Numbering starts at the given first index, so from one the items become a1, b2 and c3. An
  // empty list gives an empty result.
  const auto numbered = B::list_mapi(
      [](Ast_types::natural i, const std::string& x) { return x + std::to_string(i.to_int()); }, Unatural::one, l);
  EXPECT_EQ(numbered, (std::vector<std::string>{"a1", "b2", "c3"}));
  EXPECT_TRUE(B::list_mapi([](Ast_types::natural, const std::string& x) { return x; }, Unatural::one,
                           std::vector<std::string>{})
                  .empty());
}

}  // namespace
}  // namespace quillon::test::mdl_deep_basics_test
