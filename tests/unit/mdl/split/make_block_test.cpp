// The synthetic block types and the makers of synthetic blocks.
#include "mdl/split/mdl_make_block.hpp"

#include <gtest/gtest.h>

#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/split/mdl_split_ast.hpp"

namespace quillon::test::make_block_test {
namespace {
namespace MB = Mdl_make_block;
namespace FT = Mdl_fake_block_types;
namespace BE = Mdl_basics_explicit_ast;
using block = Mdl_split_ast::split_block;

// Checks the makers of synthetic blocks and the fixed reference types behind them. A split block
// gets the zero position, a hidden name, no bindings and the shared empty parameter table. It gets
// port records, one per output numbered from 1, only when a port name is passed. A connection
// split block keeps its counts in the implicit ports, and the trigger event generator types are
// compared by name and source path.
const Mdl_implementation_explicit_ast::explicit_block_graphical& graphical(const block& b) {
  return b.explicit_block_body->explicit_block_all_bindings.explicit_block_graphical;
}
// Wraps two plain counts as the natural-number pair of inputs and outputs, so regular(1, 3) is one
// input and three outputs.
BE::explicit_number_of_regular_ports regular(std::int64_t nin, std::int64_t nout) {
  return {Unatural_types::to_natural(nin), Unatural_types::to_natural(nout)};
}

TEST(MakeBlock, ASplitBlockHasFixedGraphicsAndNamesItsOutputsOnlyWithAPortName) {
  // No port name is given here, so the block is built without port records even though it has
  // three outputs.
  const block b = MB::new_split_block<Mdl_split_ast::split_link>(std::nullopt, Ast_types::Mdl_name{"_S_p_l_i_t_0"}, regular(1, 3));
  EXPECT_TRUE(graphical(b).explicit_block_ports.empty());
  EXPECT_EQ(graphical(b).explicit_block_ports_description.number_of_regular_ports.port_nout.to_int(), 3);
  EXPECT_EQ(graphical(b).explicit_block_position, MB::zero_position);
  EXPECT_FALSE(graphical(b).explicit_block_show_name);
  EXPECT_EQ(b.explicit_block_body->explicit_block_all_bindings.explicit_block_bindings->length(), 0u);
  EXPECT_EQ(std::get<Mdl_implementation_explicit_ast::Explicit_block_reference<Mdl_split_ast::split_link>>(b.explicit_block_desc)
                .desc.explicit_simple_block_type,
            FT::split_block_reference_type);
  // The shared empty table, not a copy.
  EXPECT_EQ(&b.explicit_block_body->explicit_block_all_bindings.explicit_block_parameters.get(), &MB::no_parameters.get());

  // The same maker with port name s gives three records, one per output, each numbered i + 1 and
  // named s.
  const block named = MB::new_split_block<Mdl_split_ast::split_link>(Ast_types::Mdl_name{"s"}, Ast_types::Mdl_name{"x"}, regular(1, 3));
  const auto& ports = graphical(named).explicit_block_ports;
  ASSERT_EQ(ports.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Ast_types::int_of_mdl_port_number(ports[i].deep_block_port_number), static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(ports[i].deep_block_port_name, Ast_types::Mdl_name{"s"});
  }
}

TEST(MakeBlock, AConnectionSplitBlockHasNoPortRecordsAndNoRegularPorts) {
  // This pair lands in the implicit port counts; the check below reads its second value, 4, as the
  // implicit output count.
  const block b = MB::new_csplit_block<Mdl_split_ast::split_link>(
      MB::zero_position, Ast_types::Mdl_name{"s"}, Ast_types::Mdl_name{"c"},
      {Unatural_types::to_natural(1), Unatural_types::to_natural(4)});
  EXPECT_TRUE(graphical(b).explicit_block_ports.empty());
  EXPECT_EQ(graphical(b).explicit_block_ports_description.number_of_regular_ports, regular(0, 0));
  EXPECT_EQ(graphical(b).explicit_block_ports_description.number_of_implicit_ports.port_niout.to_int(), 4);
}

TEST(MakeBlock, TheTriggerFamiliesDifferOnlyInTheirNames) {
  // The function-call type is the generic trigger reference built from that kind's text, so the
  // two must compare equal.
  EXPECT_EQ(FT::trigger_function_call_event_generator_block_type,
            BE::explicit_block_type(BE::Explicit_block_reference_type{
                FT::trigger_event_generator_block_reference_type_gen("function-call")}));
  EXPECT_EQ(FT::trigger_either_event_generator_block_reference_type.deep_block_source_type.name, "Trigger either");
  EXPECT_EQ(FT::trigger_and_enable_either_event_generator_block_reference_type.deep_block_source_type.name,
            "Trigger and Enable either");
  // Trigger-and-enable rising shares the plain rising type's source path, so only the names set
  // these families apart.
  EXPECT_EQ(FT::trigger_and_enable_rising_event_generator_block_reference_type.deep_block_source_path,
            FT::trigger_rising_event_generator_block_reference_type.deep_block_source_path);
  EXPECT_EQ(FT::trigger_rising_event_generator_block_reference_type.deep_block_source_path.path,
            "quillon/src/mdl/genr_block/scicos/genr_trigger");
  EXPECT_EQ(FT::s_function_stateflow_block_reference_type.deep_block_source_path.path,
            "quillon/genr_block/scicos/genr_s_function_stateflow");
}

}  // namespace
}  // namespace quillon::test::make_block_test
