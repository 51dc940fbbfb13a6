// Systems: blocks converted in order, each sub-system whole before the next block, its activation
// read from its own port blocks, and sub-systems nested as deep as the reader accepts.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_blocks.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "../dast/deep_graphics_builders.hpp"
#include "basics/format.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast_print.hpp"

namespace {
using namespace quillon;
namespace X = Mdl_implementation_to_explicit_ast;
namespace DB = Mdl_basics_deep_ast;
namespace BE = Mdl_basics_explicit_ast;
namespace IE = Mdl_implementation_explicit_ast;
namespace IF = Mdl_interface_explicit_ast;
namespace M = Mdl_deep_ast;
namespace D = test::deep;
using L = IE::explicit_line;
using Mdl_block_types::block_type;

using ExplicitSystems = test::ConfigurationTest;

IF::explicit_interfaces interfaces() {
  IF::explicit_interface interface{"1", Ident::ident{"test"}, "test.mdl", {}};
  for (block_type t : {block_type::SubSystem, block_type::Gain, block_type::EnablePort})
    interface.ei_table.add(BE::Explicit_block_regular_type{t},
                           IF::explicit_interface_block{t == block_type::SubSystem
                                                            ? IF::explicit_interface_block_desc::Ebi_sub_system
                                                            : IF::explicit_interface_block_desc::Ebi_primitive,
                                                        {}, {}});
  return {interface};
}

DB::deep_model_defaults defaults() {
  DB::deep_model_defaults d = D::defaults();
  for (block_type t : {block_type::SubSystem, block_type::Gain, block_type::EnablePort})
    d.deep_model_block_parameter_defaults.push_back({t, {}});
  return d;
}

DB::deep_binding binding(const std::string& name) { return DB::deep_binding{Ident::ident{name}, DB::Deep_int{"1"}}; }
// A block whose instance data binds `marker` twice: converting its body warns with the marker's name.
M::deep_block_body_elements body(const std::string& marker) {
  return {M::Deep_block_bindings{D::complete_block_items()}, M::Deep_block_instance_data{{binding(marker), binding(marker)}}};
}
M::deep_block regular(const std::string& name, block_type t) {
  return M::deep_block{Ast_types::Mdl_name{name}, std::nullopt, body(name), M::Deep_block_regular{t}};
}
M::deep_system system_of(std::vector<M::deep_block> blocks) {
  M::deep_system s{Ast_types::Mdl_name{"s"}, {}, {}, {}, {}, {}, {}};
  s.deep_system_blocks = std::move(blocks);
  return s;
}
M::deep_block sub_system(const std::string& name, M::deep_system inner) {
  return M::deep_block{Ast_types::Mdl_name{name}, std::nullopt, body(name),
                       M::Deep_block_sub_system{std::move(inner)}};
}

X::explicit_line_system convert(const M::deep_system& s) {
  return X::explicit_system(interfaces(), std::nullopt, defaults(), s);
}

std::string warning(const std::string& marker) {
  return "quillon warning:\n  during explicit phase,\n  binding_table_of_list: duplicated binding for identifier " +
         marker + "\n";
}

const IE::explicit_block_sub_system_desc<L>& sub_system_desc(const X::explicit_line_block& b) {
  return *std::get<IE::Explicit_block_sub_system<L>>(b.explicit_block_desc).desc;
}

TEST_F(ExplicitSystems, EachSubSystemIsConvertedWholeBeforeTheNextBlock) {
  const M::deep_system s = system_of({regular("A", block_type::Gain),
                                      sub_system("B", system_of({regular("C", block_type::Gain),
                                                                 sub_system("D", system_of({regular("E", block_type::Gain)})),
                                                                 regular("F", block_type::Gain)})),
                                      regular("G", block_type::Gain)});
  const X::explicit_line_system converted = convert(s);
  std::string expected;
  for (const char* marker : {"A", "B", "C", "D", "E", "F", "G"}) expected += warning(marker);
  EXPECT_EQ(err, expected);
  ASSERT_EQ(converted.explicit_system_blocks.size(), 3u);
  const X::explicit_line_system& b = sub_system_desc(converted.explicit_system_blocks[1]).explicit_block_sub_system_body;
  ASSERT_EQ(b.explicit_system_blocks.size(), 3u);
  EXPECT_EQ(Ast_types::string_of_mdl_name(b.explicit_system_blocks[2].explicit_block_name), "F");
  EXPECT_TRUE(convert(s) == converted);
  // A sub-system converted alone is the same block.
  EXPECT_TRUE(X::explicit_block(interfaces(), std::nullopt, defaults(), s.deep_system_blocks[1]) ==
              converted.explicit_system_blocks[1]);
}

TEST_F(ExplicitSystems, SubSystemsAThousandLevelsDeep) {
  Configuration::set_no_warnings();
  constexpr int depth = 1000;
  // Every level holds an EnablePort, so that every sub-system is enabled by its own port block.
  M::deep_system s = system_of({regular("E", block_type::EnablePort)});
  for (int i = 0; i < depth; ++i) s = system_of({regular("E", block_type::EnablePort), sub_system("B", std::move(s))});
  const X::explicit_line_system converted = convert(s);
  int levels = 0;
  const X::explicit_line_system* at = &converted;
  while (at->explicit_system_blocks.size() == 2) {
    const IE::explicit_block_sub_system_desc<L>& desc = sub_system_desc(at->explicit_system_blocks[1]);
    const auto& activated = std::get<IE::Sub_system_activated<L>>(desc.explicit_block_sub_system_activation);
    EXPECT_TRUE(std::holds_alternative<IE::Sub_system_enabled<L>>(activated.activation));
    at = &desc.explicit_block_sub_system_body;
    ++levels;
  }
  EXPECT_EQ(levels, depth);
  EXPECT_TRUE(convert(s) == converted);
  const std::string printed = Format::asprintf(
      "%a",
      [](Format::formatter& f, const X::explicit_line_system& v) {
        Mdl_implementation_explicit_ast_print::print_explicit_system(
            Mdl_implementation_explicit_ast_print::printer_explicit_line, f, v);
      },
      converted);
  std::size_t count = 0;
  const std::string level = "Mdl_implementation_explicit_ast.Explicit_block_sub_system";
  for (std::size_t p = printed.find(level); p != std::string::npos; p = printed.find(level, p + 1)) ++count;
  EXPECT_EQ(count, static_cast<std::size_t>(depth));
}

}  // namespace
