// The toolkit's blocks in the inner diagram: port columns and which block draws which tag, splits,
// clocks, the conversion block and the super block around an inner code.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "genr_harness.hpp"
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/genr_block/common/scicos_pro_variant.hpp"
#include "mdl/genr_block/common/scicos_variant.hpp"

namespace quillon::test::toolkit_blocks_test {
namespace {

namespace MG = Make_genr_utilities;
using Unatural_types::to_natural;
using instructions = std::vector<I::instruction>;

// Every toolkit instruction builds its block through `blk0` and adds it to `scsm0`, so the
// expectations reuse these two handles.
const I::Hbi blk0{"blk0"};
const I::Hdi scsm0{"scsm0"};

// Pairs a parameter name with its value, as `Set_block_parameters` expects.
I::scicos_block_parameter_binding parameter(const char* name, DB::deep_value value) {
  return {Ident::Ident{name}, I::Parameter_value{std::move(value)}};
}

// Turns a (column, row) pair into a grid position. The toolkit multiplies each by 100 to get an
// origin, so `at(1,2)` gives (100,200).
MG::grid_position at(std::int64_t column, std::int64_t row) { return {to_natural(column), to_natural(row)}; }

void append(instructions& to, const instructions& more) { to.insert(to.end(), more.begin(), more.end()); }

// Counts, flip, origin, then Add_block in scsm0.
instructions placed(const char* name, const char* tag, std::int64_t nin, std::int64_t nout, double x, double y) {
  // Tags are `Hbti`, separate from the `Hbi` block handle. The flip is always false in these
  // expectations.
  return {I::Set_block_nin{blk0, nin}, I::Set_block_nout{blk0, nout}, I::Set_block_flip{blk0, false},
          I::Set_block_origin{blk0, I::scicos_point{x, y}},
          I::Add_block{scsm0, I::Hbti{tag}, blk0, Ast_types::Mdl_name{name}}};
}

// The toolkit holds its description by shared pointer to const, so the fixture builds one Scicos
// variant for it.
class ToolkitBlocks : public GenrTest {
 protected:
  MG::toolkit tk{std::make_shared<const Scicos_variant::variant>()};
};

// ---- Port columns -------------------------------------------------------------------------------

struct port_block {
  // Name the block is added under.
  const char* name;
  // Port number written into `prt`.
  std::int64_t port;
  // Expected origin, already scaled from the grid.
  double x, y;
  // Tag expected from creation order, which can differ from the order in the code.
  const char* tag;
};

// One column maker with its expected block type, the nin and nout given to every block, the
// returned names in creation order, and the blocks in code order.
struct column_case {
  const char* what;
  // Event columns return bare code; they are wrapped by `code_only` so every case has the same
  // shape.
  std::function<MG::named_code(const MG::toolkit&)> make;
  const char* type;
  std::int64_t nin, nout;
  std::vector<std::string> names;
  std::vector<port_block> blocks;  // in the order of the code
};

// Gives bare code an empty name list.
MG::named_code code_only(I::code c) { return {{}, std::move(c)}; }

// Ports with an offset start after it: offset 2 and count 2 give in3 and in4. A port stands at y =
// (offset + count − index) × 100, so in3 is at 300 and in4 at 200. Input columns create the lowest
// port first. Output columns create the highest first, so out2 takes "block_tag", yet the code
// still lists out1 first.
TEST_F(ToolkitBlocks, ColumnsListTheLowestPortFirstAndTagInCreationOrder) {
  const std::vector<column_case> cases{
      {"in_ports 2", [](const MG::toolkit& t) { return t.in_ports(to_natural(2)); }, "IN_f", 0, 1, {"in1", "in2"},
       {{"in1", 1, 0, 100, "block_tag"}, {"in2", 2, 0, 0, "block_tag0"}}},
      {"in_ports 0", [](const MG::toolkit& t) { return t.in_ports(to_natural(0)); }, "IN_f", 0, 1, {}, {}},
      {"out_ports_in_scsm0 5 2",
       [](const MG::toolkit& t) { return t.out_ports_in_scsm0(to_natural(5), to_natural(2)); }, "OUT_f", 1, 0,
       {"out2", "out1"}, {{"out1", 1, 500, 100, "block_tag0"}, {"out2", 2, 500, 0, "block_tag"}}},
      {"implicit_in_ports 2 1", [](const MG::toolkit& t) { return t.implicit_in_ports(to_natural(2), to_natural(1)); },
       "INIMPL_f", 0, 1, {"in3"}, {{"in3", 3, 0, 200, "block_tag"}}},
      {"implicit_in_ports 2 2", [](const MG::toolkit& t) { return t.implicit_in_ports(to_natural(2), to_natural(2)); },
       "INIMPL_f", 0, 1, {"in3", "in4"}, {{"in3", 3, 0, 300, "block_tag"}, {"in4", 4, 0, 200, "block_tag0"}}},
      {"implicit_out_ports_in_scsm0 5 (1, 2)",
       [](const MG::toolkit& t) { return t.implicit_out_ports_in_scsm0(to_natural(5), to_natural(1), to_natural(2)); },
       "OUTIMPL_f", 1, 0, {"out3", "out2"},
       {{"out2", 2, 500, 200, "block_tag0"}, {"out3", 3, 500, 100, "block_tag"}}},
      {"in_port_events_in_scsm0 4 1",
       [](const MG::toolkit& t) { return code_only(t.in_port_events_in_scsm0(to_natural(4), to_natural(1))); },
       "CLKINV_f", 0, 0, {}, {{"in1", 1, 400, 0, "block_tag"}}},
      {"out_port_events_in_scsm0 3 2",
       [](const MG::toolkit& t) { return code_only(t.out_port_events_in_scsm0(to_natural(3), to_natural(2))); },
       "CLKOUTV_f", 0, 0, {}, {{"out1", 1, 300, 100, "block_tag0"}, {"out2", 2, 300, 0, "block_tag"}}},
  };
  // Each case restarts the tag counter, so its first created block is always "block_tag".
  for (const column_case& c : cases) {
    SCOPED_TRACE(c.what);
    set_tag_counter(0);
    const auto [names, code] = c.make(tk);
    instructions expected;
    for (const port_block& b : c.blocks) {
      // Only the input port carries more than its port number.
      const std::vector<I::scicos_block_parameter_binding> extra =
          std::string(c.type) == "IN_f"
              ? std::vector<I::scicos_block_parameter_binding>{parameter("otsz", DB::Deep_int{"-1"}),
                                                               parameter("ot", DB::Deep_int{"-1"})}
              : std::vector<I::scicos_block_parameter_binding>{};
      // Each port block is instantiated, given its parameters and sized before `placed` adds the
      // counts, origin and `Add_block`.
      append(expected, {I::Instantiate_block{blk0, I::Sbt{c.type}},
                        I::Set_block_parameters{blk0, {parameter("prt", DB::Deep_int{std::to_string(b.port)}), extra}},
                        I::Set_block_size{blk0, I::scicos_size{15.0, 10.0}}});
      append(expected, placed(b.name, b.tag, c.nin, c.nout, b.x, b.y));
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(Concat_list::list_of_clist(code), expected);
    // A column of n blocks draws n tags.
    EXPECT_EQ(Mdl_translation::genr_translation_table().block_tag_counter, static_cast<std::int64_t>(c.blocks.size()));
  }
}

// What the two modelling systems share: which port gets which name and tag, and where it stands.
// Only the port blocks' types and parameters differ.
TEST_F(GenrTest, BothToolkitsPlaceAndTagColumnsAlike) {
  const std::shared_ptr<const MG::description> descriptions[] = {std::make_shared<const Scicos_variant::variant>(),
                                                                 Scicos_pro_variant::make()};
  for (const auto& d : descriptions) {
    // The model system index labels which description a failure came from.
    SCOPED_TRACE(d->model_system_index);
    const MG::toolkit t{d};
    set_tag_counter(0);
    const auto [names, code] = t.out_ports_in_scsm0(to_natural(5), to_natural(2));
    EXPECT_EQ(names, (std::vector<std::string>{"out2", "out1"}));
    std::vector<std::pair<std::string, std::string>> added;
    std::vector<I::scicos_point> origins;
    for (const I::instruction& i : Concat_list::list_of_clist(code)) {
      // Every other instruction kind is skipped here.
      if (const auto* a = std::get_if<I::Add_block>(&i))
        added.emplace_back(a->name.name, a->tag.id);
      if (const auto* o = std::get_if<I::Set_block_origin>(&i)) origins.push_back(o->origin);
    }
    EXPECT_EQ(added, (std::vector<std::pair<std::string, std::string>>{{"out1", "block_tag0"}, {"out2", "block_tag"}}));
    EXPECT_EQ(origins, (std::vector<I::scicos_point>{{500, 100}, {500, 0}}));
  }
}

// A regular and an event column on the same side produce the same names (in1, out1). The second
// store then fails in the tag table.
TEST_F(ToolkitBlocks, ARegularAndAnEventColumnOnOneSideClash) {
  tk.in_ports(to_natural(1));
  EXPECT_EQ(error_of([&] { tk.in_port_events_in_scsm0(to_natural(4), to_natural(1)); }),
            "block tag table: attempt to store \"in1\" twice");
  // Only the counter is reset here. The out case uses names that were never stored, so it clashes
  // only with itself.
  set_tag_counter(0);
  tk.out_ports_in_scsm0(to_natural(5), to_natural(1));
  EXPECT_EQ(error_of([&] { tk.out_port_events_in_scsm0(to_natural(6), to_natural(1)); }),
            "block tag table: attempt to store \"out1\" twice");
}

// ---- Splits and clocks --------------------------------------------------------------------------

TEST_F(ToolkitBlocks, SplitsAndTheVirtualClockDeclareFixedCounts) {
  // Each maker is a const toolkit member taking a name and a grid position. Unlike port columns,
  // it returns a plain vector.
  struct split_case {
    instructions (MG::toolkit::*make)(const std::string&, const MG::grid_position&) const;
    const char* type;
    std::int64_t nin, nout;
  };
  // Splits always declare one input and three outputs, and the event split and the virtual clock
  // declare none. None of them sets parameters.
  const split_case cases[] = {{&MG::toolkit::split, "SPLIT_f", 1, 3},
                              {&MG::toolkit::implicit_split, "IMPSPLIT_f", 1, 3},
                              {&MG::toolkit::split_event, "CLKSPLIT_f", 0, 0},
                              {&MG::toolkit::virtual_clk0, "VirtualCLK0", 0, 0}};
  for (const split_case& c : cases) {
    SCOPED_TRACE(c.type);
    set_tag_counter(0);
    instructions expected{I::Instantiate_block{blk0, I::Sbt{c.type}}};
    append(expected, placed("split1", "block_tag", c.nin, c.nout, 100.0, 0.0));
    // Grid (1,0) gives origin (100,0).
    EXPECT_EQ((tk.*c.make)("split1", at(1, 0)), expected);
    // A second block under the same name fails even at a different position.
    EXPECT_EQ(error_of([&] { (tk.*c.make)("split1", at(2, 0)); }),
              "block tag table: attempt to store \"split1\" twice");
  }
}

TEST_F(ToolkitBlocks, TheSampleClockSetsItsParametersAfterTheOrigin) {
  // Unlike port bodies, the sample clock sets its parameters after its origin and just before
  // `Add_block`. `frequ` is the given value, and `offset` is always 0.
  const instructions expected{
      I::Instantiate_block{blk0, I::Sbt{"SampleCLK"}},
      I::Set_block_nin{blk0, 0},
      I::Set_block_nout{blk0, 0},
      I::Set_block_flip{blk0, false},
      I::Set_block_origin{blk0, I::scicos_point{200.0, 100.0}},
      I::Set_block_parameters{blk0,
                              {parameter("frequ", DB::Deep_float{"0.1"}), {parameter("offset", DB::Deep_int{"0"})}}},
      I::Add_block{scsm0, I::Hbti{"block_tag"}, blk0, Ast_types::Mdl_name{"sample_clock"}}};
  EXPECT_EQ(tk.sample_clock("sample_clock", DB::Deep_float{"0.1"}, at(2, 1)), expected);
}

// ---- Auxiliary blocks ---------------------------------------------------------------------------

TEST_F(ToolkitBlocks, AuxiliaryBlocksGoIntoTheInnerDiagram) {
  // A separate variant whose direct calls with `scsm0` and `blk0` are the reference for the
  // toolkit's entries.
  const Scicos_variant::variant v;
  const DB::deep_value it = DB::Deep_int{"-1"};
  const DB::deep_value none = DB::Deep_string{"ignored"};
  // The counter is reset before each side; otherwise the reference would draw the next tag and
  // differ only in it.
  const auto same = [&](const std::function<instructions()>& entry, const std::function<instructions()>& own) {
    set_tag_counter(0);
    const instructions got = entry();
    set_tag_counter(0);
    EXPECT_EQ(got, own());
  };
  same([&] { return tk.samphold_in_scsm0("hold", it, none, at(1, 2)); },
       [&] { return v.samphold(scsm0, blk0, "hold", it, none, at(1, 2)); });
  same([&] { return tk.time_f_in_scsm0("time", none, at(0, 1)); },
       [&] { return v.time_f(scsm0, blk0, "time", none, at(0, 1)); });
  same([&] { return tk.relational_op_in_scsm0("relop", it, it, it, none, at(1, 0)); },
       [&] { return v.relational_op(scsm0, blk0, "relop", it, it, it, none, at(1, 0)); });
  // Two sampholds named samphold1 and samphold2 are built through the toolkit.
  set_tag_counter(0);
  const auto [names, code] = tk.sampholds_in_scsm0(it, none, to_natural(2));
  EXPECT_EQ(names, (std::vector<std::string>{"samphold1", "samphold2"}));
  // `std::get` throws if the last instruction is not an `Add_block`, so this line also checks that
  // the code ends by adding a block to `scsm0`.
  EXPECT_EQ(std::get<I::Add_block>(Concat_list::list_of_clist(code).back()).diagram, scsm0);
}

// `convert_in_scsm0` returns a placed_block: a callable that takes the position later. The
// saturation flag is read when it is created, not when it is placed.
TEST_F(ToolkitBlocks, ConvertReadsTheSaturationBeforeItIsPlaced) {
  using B = Mdl_block_types::block_type;
  const info_builder on = info_builder("conv", regular(B::DataTypeConversion)).arg("DoSatur", dbool(true));
  // DoSatur true yields `np` "1", and no warning is written.
  const MG::toolkit::placed_block saturating = tk.convert_in_scsm0("convert", dint("5"), on);
  EXPECT_EQ(err, "");
  instructions expected{I::Instantiate_block{blk0, I::Sbt{"CONVERT"}}};
  append(expected, placed("convert", "block_tag", 1, 1, 100.0, 200.0));
  // The parameters go right before the final `Add_block`, after the origin, which matches the
  // order used by the auxiliary blocks.
  expected.insert(expected.end() - 1,
                  I::Set_block_parameters{blk0,
                                          {parameter("it", DB::Deep_int{"-1"}),
                                           {parameter("ot", DB::Deep_int{"5"}), parameter("np", DB::Deep_int{"1"})}}});
  EXPECT_EQ(saturating(at(1, 2)), expected);

  // Warned at once, though never placed: no tag is drawn.
  set_tag_counter(0);
  // With neither saturation argument present, `np` falls back to no saturation. The warning is
  // written at creation, before any position is given.
  const info_builder neither("conv", regular(B::DataTypeConversion));
  tk.convert_in_scsm0("convert", dint("5"), neither);
  EXPECT_EQ(err,
            "quillon warning:\n"
            "  during block translation,\n"
            "    \"block conv, with type DataTypeConversion\",\n"
            "    SaturateOnIntegerOverflow nor DoSatur was found in the block arguments,\n"
            "    using default (no saturation)\n");
  // Building the convert closure draws no tag; only placing it would.
  EXPECT_EQ(Mdl_translation::genr_translation_table().block_tag_counter, 0);
}

// ---- Super blocks -------------------------------------------------------------------------------

TEST_F(ToolkitBlocks, AnEmptySuperBlock) {
  // An empty inner code still yields the super block, its `scsm0` diagram, and the fill that links
  // them, in that order.
  const I::Hbi h{"blk"};
  EXPECT_EQ(Concat_list::list_of_clist(tk.super_block_in(h, {})),
            (instructions{I::Instantiate_super_block{h}, I::Instantiate_diagram{scsm0},
                          I::Fill_super_block{h, scsm0}}));
}

}  // namespace
}  // namespace quillon::test::toolkit_blocks_test
