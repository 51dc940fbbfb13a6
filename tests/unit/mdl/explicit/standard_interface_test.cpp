// The shipped block interface, as this build compiled it, loaded by name from its directory: its
// rows against what the passes and the traditional Scicos translators read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/hash_table.hpp"
#include "basics/path.hpp"
#include "mdl/explicit/mdl_basics_to_explicit_ast.hpp"
#include "mdl/explicit/mdl_interface_to_explicit_ast.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_registration.hpp"
#include "mdl/translation/genr_block.hpp"

namespace quillon::test::standard_interface_test {
namespace {
namespace BE = Mdl_basics_explicit_ast;
namespace IE = Mdl_interface_explicit_ast;
namespace I = Mdl_interface_to_explicit_ast;
using B = Mdl_block_types::block_type;

// The directory holding the built standard interface, searched by name in SetUpTestSuite.
const std::string stdlib = QUILLON_STDLIB_DIR;

BE::explicit_block_type regular(B t) { return BE::Explicit_block_regular_type{t}; }
BE::explicit_block_type library(const char* type, const char* path) {
  return BE::Explicit_block_reference_type{{Ast_types::Mdl_name{type}, Ast_types::Mdl_path{path}}};
}

// The types the passes add themselves: their blocks never come from a model.
bool generated(const BE::explicit_block_type& key) {
  const auto* r = std::get_if<BE::Explicit_block_reference_type>(&key);
  if (r == nullptr) return false;
  const std::string& path = r->reference.deep_block_source_path.path;
  return path.starts_with("quillon/") || path.starts_with("system/");
}

class StandardInterface : public test::ConfigurationTest {
 protected:
  // Loaded once for the whole suite and shared, read-only, by every test.
  static IE::explicit_interface shipped_;
  // Every key the traditional Scicos and the kbr translators are registered under, but the
  // generated ones.
  static std::vector<BE::explicit_block_type> translated_;

  static void SetUpTestSuite() {
    // The search path holds only the standard directory during the load, then returns to its
    // default before the tests run.
    Path::set_search_path({stdlib});
    shipped_ = I::load_simulink_interface(Ident::ident{"quillon_pervasives"});
    Path::reset_search_path();
    // Both registrations must run before get_initializers, or there would be no keys to collect.
    Genr_scicos_registration::start_up();
    Genr_scicos_pro_registration::start_up();
    for (const int model_system : {0, 1})
      for (const auto& [key, translator] : Genr_block::get_initializers(model_system))
        if (!generated(key)) translated_.push_back(key);
  }
  // The row stored under key, or null when the shipped table has none.
  static const IE::explicit_interface_block* row(const BE::explicit_block_type& key) {
    return shipped_.ei_table.find_ptr(key);
  }
};
IE::explicit_interface StandardInterface::shipped_;
std::vector<BE::explicit_block_type> StandardInterface::translated_;

TEST_F(StandardInterface, LoadedCompiledUnderItsName) {
  EXPECT_EQ(shipped_.ei_ident, Ident::ident{"quillon_pervasives"});
  EXPECT_EQ(shipped_.ei_version, "1.0.0");
  // The compiled form is the table built from the source.
  const IE::explicit_interface source = I::read_simulink_interface_source_file(stdlib + "/quillon_pervasives.mdli");
  // Comparing the bindings as vectors checks the row order as well as the row contents.
  EXPECT_EQ(Hash_table::bindings(shipped_.ei_table), Hash_table::bindings(source.ei_table));
}

TEST_F(StandardInterface, EveryTranslatedKeyHasARow) {
  // Guards the loop below, which would pass on an empty list.
  ASSERT_FALSE(translated_.empty());
  for (const auto& key : translated_) EXPECT_NE(row(key), nullptr) << Genr_block::string_of_key(key);
}

TEST_F(StandardInterface, EveryCatalogueTypeHasARow) {
  // Casts each index below block_type_count to a block type and requires a row for it.
  for (int t = 0; t < Mdl_block_types::block_type_count; ++t) {
    EXPECT_NE(row(regular(static_cast<B>(t))), nullptr) << t;
  }
}

// Names a translator or a pass reads as parameters, and names read as bindings, which a row must not
// list (listed, they would leave the bindings).
TEST_F(StandardInterface, ParametersAndBindings) {
  struct {
    BE::explicit_block_type key;
    std::vector<const char*> parameters;
    std::vector<const char*> bindings;
  } const cases[] = {
      {regular(B::Inport), {"Port", "PortDimensions", "OutDataTypeStr"}, {}},
      {regular(B::InportShadow), {"Port"}, {}},
      {regular(B::PMIOPort), {"Port", "Side"}, {}},
      {regular(B::TriggerPort), {"TriggerType"}, {}},
      {regular(B::ActionPort), {"ActionType"}, {}},
      {regular(B::SubSystem), {}, {"TreatAsAtomicUnit", "SystemSampleTime"}},
      {regular(B::S_Function), {"Parameters"}, {}},
      {regular(B::Gain), {"Gain", "Multiplication", "SaturateOnIntegerOverflow", "DoSatur"}, {}},
      {regular(B::Sum), {"Inputs", "OutDataTypeStr", "SaturateOnIntegerOverflow", "DoSatur"}, {}},
      {regular(B::Relay), {"OnSwitchValue", "OffSwitchValue", "OnOutputValue", "OffOutputValue", "ZeroCross"}, {}},
      {regular(B::Scope), {"NumInputPorts"}, {"ScopeSpecificationString"}},
      {regular(B::UnitDelay), {"SampleTime", "X0"}, {"InitialCondition"}},
      {regular(B::Selector), {"SampleTime", "Indices"}, {"Elements"}},
      {regular(B::Lookup), {"InputValues", "Table"}, {"OutputValues"}},
      {regular(B::Lookup2D), {"RowIndex", "ColumnIndex", "Table"}, {"OutputValues"}},
      {regular(B::Integrator),
       {"ExternalReset", "InitialConditionSource", "LimitOutput", "InitialCondition", "UpperSaturationLimit",
        "LowerSaturationLimit"},
       {}},
      {library("Difference", "simulink/Discrete/Difference"),
       {"SampleTime", "tsamp", "sample_time", "samptime", "ICPrevInput"},
       {"InitialCondition"}},
      {library("Repeating Sequence Interpolated", "simulink/Sources/Repeating\nSequence\nInterpolated"),
       {"SampleTime", "tsamp", "sample_time", "samptime", "TimeValues", "OutValues"},
       {}},
      {library("CMBlock", "simulink/Model-Wide\nUtilities/Model Info"), {"DisplayStringWithTags"}, {}},
      {regular(B::Product), {"Inputs", "Multiplication", "RndMeth", "SaturateOnIntegerOverflow", "DoSatur"}, {}},
      {regular(B::Reshape), {"OutputDimensionality", "OutputDimensions"}, {}},
      {regular(B::VariableTransportDelay), {"MaximumDelay", "InitialOutput", "MaximumPoints", "VariableDelayType"}, {}},
      {library("Data Type Duplicate", "simulink/Signal\nAttributes/Data Type\nDuplicate"), {"NumInputPorts"}, {}},
      {library("Transfer Function with Initial Outputs",
               "simulink_extras/Additional\nLinear/Transfer Fcn\n(with initial outputs)"),
       {"N", "D", "Y0"},
       {}},
  };
  // Every listed parameter must be in the row's parameter table, and every listed binding must be
  // absent from it.
  for (const auto& c : cases) {
    const std::string name = Genr_block::string_of_key(c.key);
    const IE::explicit_interface_block* r = row(c.key);
    ASSERT_NE(r, nullptr) << name;
    for (const char* p : c.parameters) EXPECT_TRUE(r->ebi_parameters.mem(Ident::ident{p})) << name << ": " << p;
    for (const char* b : c.bindings) EXPECT_FALSE(r->ebi_parameters.mem(Ident::ident{b})) << name << ": " << b;
  }
}

TEST_F(StandardInterface, PortsOfThePassRowsAndTheFallback) {
  const IE::explicit_interface_block* pmio = row(regular(B::PMIOPort));
  ASSERT_NE(pmio, nullptr);
  // One right connection, which the rename pass turns into a left one.
  EXPECT_EQ(pmio->ebi_ports_description.number_of_implicit_ports.port_niin.to_int(), 0);
  EXPECT_EQ(pmio->ebi_ports_description.number_of_implicit_ports.port_niout.to_int(), 1);

  // The row for blocks with no translator: a sub-system with no parameters and no regular ports.
  const IE::explicit_interface_block* fallback =
      row(library("QuillonUnknown", "quillon/genr_block/genr_not_yet_translated"));
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->ebi_desc, IE::explicit_interface_block_desc::Ebi_sub_system);
  EXPECT_TRUE(Hash_table::bindings(fallback->ebi_parameters).empty());
  EXPECT_EQ(fallback->ebi_ports_description.number_of_regular_ports.port_nin.to_int(), 0);
  EXPECT_EQ(fallback->ebi_ports_description.number_of_regular_ports.port_nout.to_int(), 0);

  // Saved models leave these out for the type's usual layout.
  struct {
    B type;
    int nin, nout;
  } const usual[] = {{B::Inport, 0, 1}, {B::Outport, 1, 0}, {B::Constant, 0, 1}, {B::Gain, 1, 1},
                     {B::Terminator, 1, 0}, {B::From, 0, 1}, {B::Goto, 1, 0}, {B::Switch, 3, 1}};
  for (const auto& u : usual) {
    const IE::explicit_interface_block* r = row(regular(u.type));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ebi_ports_description.number_of_regular_ports.port_nin.to_int(), u.nin);
    EXPECT_EQ(r->ebi_ports_description.number_of_regular_ports.port_nout.to_int(), u.nout);
  }
}

// The test interface stands in for the shipped one: what it declares of a translated key, the
// shipped row declares too.
TEST_F(StandardInterface, TheTestInterfaceIsASubset) {
  // The fixture interface is read from its source file, not from a compiled form.
  const IE::explicit_interface fixture =
      I::read_simulink_interface_source_file(std::string(QUILLON_TEST_DIR) + "/../../../fixtures/lib/quillon_pervasives.mdli");
  for (const auto& key : translated_) {
    const IE::explicit_interface_block* test_row = fixture.ei_table.find_ptr(key);
    // Translated keys the fixture does not declare are skipped.
    if (test_row == nullptr) continue;
    const IE::explicit_interface_block* r = row(key);
    ASSERT_NE(r, nullptr) << Genr_block::string_of_key(key);
    // Only parameter names are compared; the fixture's parameter types are not checked against the
    // shipped row.
    for (const auto& [name, type] : Hash_table::bindings(test_row->ebi_parameters))
      EXPECT_TRUE(r->ebi_parameters.mem(name)) << Genr_block::string_of_key(key) << ": " << name.name;
  }
}

}  // namespace
}  // namespace quillon::test::standard_interface_test
