// Model compilation on hand-built renamed models with test translators: systems and their
// functions, blocks and super blocks, geometry, links, input names, annotations and settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/errors.hpp"
#include "configuration/say.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl/translation/model_to_code.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"

namespace quillon::test::model_to_code_test {
namespace {

namespace I = Instructions;
namespace R = Mdl_rename_ast;
namespace DB = Mdl_basics_deep_ast;
namespace BE = Mdl_basics_explicit_ast;
namespace MIE = Mdl_implementation_explicit_ast;
namespace MC = Model_to_code;
using L = R::rename_link;
using Mdl_block_types::block_type;
using Unatural_types::to_natural;

// These are the handles that appear in every expected instruction: blk for the block being built,
// scsm for the diagram being filled, and scsm0 for a super block's inner diagram.
const I::Hbi blk{"blk"};
const I::Hdi scsm{"scsm"};
const I::Hdi scsm0{"scsm0"};

Ast_types::mdl_name name(const std::string& s) { return Ast_types::Mdl_name{s}; }
Ast_types::mdl_port_number port(std::int64_t n) { return Ast_types::Mdl_port_number{to_natural(n)}; }

// t is used through ->, so the binding lands in the table the block itself refers to. The pmio
// helper below depends on this.
void add_parameter(const MIE::explicit_binding_table& t, const char* id, DB::deep_value v) {
  t->add(Ident::Ident{id}, DB::deep_binding{Ident::Ident{id}, std::move(v)});
}

// The block's body, changed by f: bodies are shared, so the block gets a changed copy.
template <class F>
void edit_body(R::rename_block& b, F&& f) {
  // The body is copied before the change, so other blocks that share the same body keep theirs.
  // Assigning the copy back gives this block its own edited body.
  MIE::explicit_block_body body = *b.explicit_block_body;
  f(body);
  b.explicit_block_body = std::move(body);
}

// A plain regular block of type t with a white background, a black foreground, the given box, and
// nin and nout regular ports. The other graphical fields keep their defaults. Example: box {10,
// 20, 40, 60} in a 400-high system compiles to origin (10, 340) and size (30, 40).
R::rename_block regular(const std::string& n, block_type t, DB::deep_position box = {}, std::int64_t nin = 0,
                        std::int64_t nout = 0) {
  MIE::explicit_block_body body{};
  auto& g = body.explicit_block_all_bindings.explicit_block_graphical;
  g.explicit_block_position = box;
  g.explicit_block_background_color = DB::Deep_white{};
  g.explicit_block_foreground_color = DB::Deep_black{};
  g.explicit_block_ports_description.number_of_regular_ports = {to_natural(nin), to_natural(nout)};
  return R::rename_block{name(n), std::nullopt, std::move(body), true,
                         MIE::Explicit_block_regular<L>{{t, MIE::Simple_block_plain{}}}};
}

// The fixed position {0, 0, 600, 400} is what header expects back as scicos_position {0, 600, 0,
// 400}. Its height of 400 is the one that block y coordinates are measured against.
R::rename_system system(const std::string& n, std::vector<R::rename_block> blocks, std::vector<L> lines = {},
                        MIE::explicit_annotations annotations = {}) {
  R::rename_system s{};
  s.explicit_system_name = name(n);
  s.explicit_system_position = DB::deep_position{0, 0, 600, 400};
  s.explicit_system_blocks = std::move(blocks);
  s.explicit_system_lines = std::move(lines);
  s.explicit_system_annotations = std::move(annotations);
  return s;
}

// Starts from a SubSystem regular block and replaces its description with a sub-system one.
// activated adds an atomic unit of -1, and atomic is passed through unchanged.
R::rename_block super(const std::string& n, R::rename_system body, bool activated = false,
                      std::optional<bool> atomic = std::nullopt) {
  R::rename_block b = regular(n, block_type::SubSystem);
  MIE::explicit_sub_system_activation<L> activation = MIE::Sub_system_plain<L>{};
  if (activated) activation = MIE::Sub_system_activated<L>{MIE::Sub_system_plain_atomic_unit<L>{DB::Deep_int{"-1"}}};
  b.explicit_block_desc =
      MIE::Explicit_block_sub_system<L>{Box<MIE::explicit_block_sub_system_desc<L>>(
          MIE::explicit_block_sub_system_desc<L>{activation, std::move(body), atomic, {}})};
  return b;
}

L directed(const std::string& from, std::int64_t out, const std::string& to, std::int64_t in,
           std::optional<std::string> line = std::nullopt) {
  // The link runs from port out of block from to port in of block to. The name is set only when
  // line is given, and group_links_by_dst looks only at named links.
  L l{};
  if (line) l.split_link_name = name(*line);
  l.split_link_desc = R::Rename_directed_link{{{name(from), port(out)}, {name(to), port(in)}}};
  return l;
}

R::rename_model model(const std::string& id, R::rename_system root) {
  R::rename_model m{};
  m.explicit_model_body.explicit_model_ident = Ident::Ident{id};
  m.explicit_model_body.explicit_model_system = std::move(root);
  return m;
}

// The code with every function body flattened, so that values compare whatever the tree shape.
std::vector<I::instruction> flat(const I::code& c) {
  std::vector<I::instruction> r;
  for (I::instruction i : Concat_list::list_of_clist(c)) {
    if (auto* d = std::get_if<I::Define_function>(&i)) d->body = Concat_list::list(flat(d->body));
    r.push_back(std::move(i));
  }
  return r;
}

std::vector<I::instruction> header(const std::string& n) {
  // The six instructions every compiled function body starts with. n is the system's name, and the
  // colour and zoom values are the defaults of the hand-built systems.
  return {I::Instantiate_diagram{scsm},       I::Set_diagram_bg_color{scsm, I::Sc{{1.0, 1.0, 1.0}}},
          I::Set_diagram_3d{scsm, true},      I::Set_diagram_zoom{scsm, 1.0},
          I::Set_diagram_position{scsm, I::scicos_position{0, 600, 0, 400}},
          I::Set_diagram_name{scsm, name(n)}};
}

// The body of one function of the compiled model, after its six header instructions.
std::vector<I::instruction> body_of(const std::vector<I::instruction>& code, const std::string& function) {
  // Looks up the function definition by id and drops its six header instructions. It assumes the
  // body holds at least those six. When no such function exists, it records a failure and returns
  // an empty body so the test can go on.
  for (const auto& i : code)
    if (const auto* d = std::get_if<I::Define_function>(&i); d && d->function.id == function) {
      auto body = Concat_list::list_of_clist(d->body);
      return {body.begin() + 6, body.end()};
    }
  ADD_FAILURE() << "no function " << function;
  return {};
}

// Runs f and returns Say::Error text as it is, Failure text prefixed with "failure ", or "no
// error" when nothing is thrown. Any other exception reaches gtest.
template <class F>
std::string error_of(F&& f) {
  try {
    f();
  } catch (const Say::Error& e) {
    return e.what();
  } catch (const Failure& e) {
    return std::string("failure ") + e.what();
  }
  return "no error";
}

class Compile : public ConfigurationTest {
 protected:
  void SetUp() override {
    ConfigurationTest::SetUp();
    // Both registries are reset so that translators, counters and tags left by an earlier test
    // cannot change this test's numbering. TearDown resets them again.
    Genr_block::reset();
    Genr_utils::reset();
    // Annotation type 0 is TEXT_f, the block type that each annotation block is instantiated with
    // in the annotation test.
    Genr_utils::set_annotation_type(0, I::Sbt{"TEXT_f"});
    Genr_utils::init(0);
    // Each test translator names its block type and the tag its own first block would get.
    for (const block_type t : {block_type::Gain, block_type::Inport, block_type::Outport, block_type::PMIOPort})
      Genr_block::register_translator(BE::Explicit_block_regular_type{t}, translator);
    // Block types without a translator of their own, such as DeadZone below, get this one. Its
    // single Comment is what the placeholder test looks for.
    Genr_block::register_translator(Mdl_fake_block_types::not_yet_translated_block_type,
                                    [](const I::host_block_ident&, const Genr_block_types::genr_info&) {
                                      return Concat_list::list<I::instruction>({I::Comment{"placeholder"}});
                                    });
  }
  void TearDown() override {
    Genr_block::reset();
    Genr_utils::reset();
    ConfigurationTest::TearDown();
  }
  static I::code translator(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
    // Each call records the handle, the block type, the next tag and the current block ident. The
    // tag matches the one the system then gives the block, so the Inport gets block_tag and the
    // Gain gets block_tag0. The ident is blk each time.
    auto& genr = Mdl_translation::genr_translation_table();
    const std::string text = h.id + " " + Genr_block::string_of_key(info.block_explicit_type) + " " +
                             Mdl_translation::new_block_tag(genr).id + " " +
                             Mdl_translation::get_block_ident(genr).id;
    return Concat_list::list<I::instruction>({I::Comment{text}});
  }
};

TEST_F(Compile, AnEmptyRoot) {
  // An empty root compiles to four instructions: the root function, whose body is only the header;
  // its call bound to a variable named after the model; the workspace; and the evaluation of the
  // diagram.
  const auto code = flat(MC::compile_model(model("m", system("m", {}))));
  const std::vector<I::instruction> expected{
      I::Define_function{scsm, I::Hfi{"subsystem_0"}, {}, Concat_list::list(header("m"))},
      I::Set_function_call{I::Hdi{"m"}, I::Hfi{"subsystem_0"}, {}},
      I::Set_model_workspace{I::Hmi{"m"}, {}},
      I::Evaluate_model{I::Hmi{"m"}, scsm}};
  EXPECT_EQ(code, expected);
}

TEST_F(Compile, FunctionsAreNumberedInPreOrderAndDefinedInnermostFirst) {
  // Numbering is pre-order: root 0, A 1, B 2, C 3. Definitions come innermost first, so B's
  // appears before A's, C's follows, and the root's comes last.
  const auto root = system("m", {super("A", system("A", {super("B", system("B", {}))})), super("C", system("C", {}))});
  const auto code = flat(MC::compile_model(model("m", root)));
  std::vector<std::string> defined;
  for (const auto& i : code)
    if (const auto* d = std::get_if<I::Define_function>(&i)) defined.push_back(d->function.id);
  EXPECT_EQ(defined, (std::vector<std::string>{"subsystem_2", "subsystem_1", "subsystem_3", "subsystem_0"}));
  const auto root_body = body_of(code, "subsystem_0");
  const std::vector<I::instruction> a{
      I::Instantiate_super_block{blk},
      I::Set_block_bg_color{blk, I::Sc{{1.0, 1.0, 1.0}}},
      I::Set_block_fg_color{blk, I::Sc{{0.0, 0.0, 0.0}}},
      I::Set_block_nin{blk, 0},
      I::Set_block_nout{blk, 0},
      I::Set_block_evtnin{blk, 0},
      I::Set_block_evtnout{blk, 0},
      I::Set_block_flip{blk, false},
      I::Set_block_origin{blk, I::scicos_point{-1.0, -1.0}},
      I::Set_block_size{blk, I::scicos_size{0.0, 0.0}},
      I::Set_block_theta{blk, 0.0},
      I::Set_function_call{scsm0, I::Hfi{"subsystem_1"}, {}},
      I::Fill_super_block{blk, scsm0},
      I::Add_block{scsm, I::Hbti{"block_tag"}, blk, name("A")}};
  // A and C each give fourteen instructions of the same form. C's group differs in the function it
  // calls and in its tag.
  ASSERT_EQ(root_body.size(), 2 * a.size());
  EXPECT_EQ(std::vector<I::instruction>(root_body.begin(), root_body.begin() + 14), a);
  // Offset 11 in C's group is its call, which refers to subsystem_3.
  EXPECT_EQ(root_body[14 + 11], I::instruction(I::Set_function_call{scsm0, I::Hfi{"subsystem_3"}, {}}));
}

TEST_F(Compile, ARegularBlockIsTranslatedThenPlacedAndAdded) {
  R::rename_block gain = regular("g", block_type::Gain, {10, 20, 40, 60}, 1, 1);
  edit_body(gain, [](MIE::explicit_block_body& body) {
    body.explicit_block_all_bindings.explicit_block_graphical.explicit_block_show_name = true;
  });
  // The Inport takes body[0] to body[11]: its translation, ten graphics instructions and
  // Add_block. The Gain's instructions therefore start at 12.
  const auto body = body_of(flat(MC::compile_model(model("m", system("m", {regular("i", block_type::Inport), gain})))),
                            "subsystem_0");
  // The translator's tags continue the system's numbering; its block counter starts at 0 every time.
  EXPECT_EQ(body[0], I::instruction(I::Comment{"blk Inport block_tag blk"}));
  // Set_block_ident appears here because show_name was set. Super block A above kept the default
  // and has none.
  const std::vector<I::instruction> expected{
      I::Comment{"blk Gain block_tag0 blk"},
      I::Set_block_bg_color{blk, I::Sc{{1.0, 1.0, 1.0}}},
      I::Set_block_fg_color{blk, I::Sc{{0.0, 0.0, 0.0}}},
      I::Set_block_nin{blk, 1},
      I::Set_block_nout{blk, 1},
      I::Set_block_evtnin{blk, 0},
      I::Set_block_evtnout{blk, 0},
      I::Set_block_flip{blk, false},
      I::Set_block_ident{blk, name("g")},
      I::Set_block_origin{blk, I::scicos_point{10.0, 340.0}},
      I::Set_block_size{blk, I::scicos_size{30.0, 40.0}},
      I::Set_block_theta{blk, 0.0},
      I::Add_block{scsm, I::Hbti{"block_tag0"}, blk, name("g")}};
  // Origin (10, 340) is the box's left edge and 400 minus its bottom edge of 60. Size (30, 40) is
  // 40 - 10 by 60 - 20.
  EXPECT_EQ(std::vector<I::instruction>(body.begin() + 12, body.end()), expected);
}

TEST(Geometry, BoxesRotationsAndPoints) {
  struct geometry_case {
    std::int64_t rotation;
    DB::deep_position box;
    I::scicos_point origin;
    I::scicos_size size;
  };
  // At 90 and 270 degrees, width and height swap about the centre. Box {10, 20, 40, 60} has its
  // centre at (25, 360), so the 40-by-30 size gives origin (25 - 20, 360 - 15), which is (5, 345).
  // An all-zero box gives origin (-1, -1).
  const geometry_case cases[] = {
      {0, {10, 20, 40, 60}, {10.0, 340.0}, {30.0, 40.0}},
      {90, {10, 20, 40, 60}, {5.0, 345.0}, {40.0, 30.0}},
      {180, {10, 20, 40, 60}, {10.0, 340.0}, {30.0, 40.0}},
      {270, {10, 20, 40, 60}, {5.0, 345.0}, {40.0, 30.0}},
      {0, {0, 0, 0, 0}, {-1.0, -1.0}, {0.0, 0.0}},
  };
  for (const auto& c : cases) {
    const auto [origin, size] = MC::get_scicos_geometry(400.0, c.rotation, c.box);
    EXPECT_EQ(origin, c.origin) << c.rotation;
    EXPECT_EQ(size, c.size) << c.rotation;
  }
  // Link points keep x and negate y, so (100, 50) becomes (100, -50).
  EXPECT_EQ(MC::scicos_link_point({100, 50}), (I::scicos_point{100.0, -50.0}));
  EXPECT_EQ(MC::get_scicos_zoom_factor(std::nullopt), 1.0);
  // The zoom is a percentage divided by 100, so 150 gives 1.5. With no value the zoom is 1.0.
  EXPECT_EQ(MC::get_scicos_zoom_factor(to_natural(150)), 1.5);
  // y is turned against the system's height of 400, so 100 becomes 300. The second result is false
  // here, where the annotation has no maximum position.
  const auto [at, none] = MC::scicos_origin({0, 0, 100, 400}, {30, 100, std::nullopt});
  EXPECT_EQ(at, (I::scicos_point{30.0, 300.0}));
  EXPECT_FALSE(none);
}

TEST_F(Compile, UntranslatedBlocksWarnOnceEachAndBecomePlaceholders) {
  const auto root = system("m", {regular("d1", block_type::DeadZone), regular("d2", block_type::DeadZone)});
  const auto body = body_of(flat(MC::compile_model(model("m", root))), "subsystem_0");
  EXPECT_EQ(body[0], I::instruction(I::Comment{"placeholder"}));
  // Each untranslated block warns on its own, so the two DeadZone blocks print the same warning
  // twice. err holds the captured error output.
  EXPECT_EQ(err,
            "quillon warning: \"DeadZone\" Simulink block translation is not yet available.\n"
            "quillon warning: \"DeadZone\" Simulink block translation is not yet available.\n");
  err.clear();
  Configuration::set_no_warnings();
  MC::compile_model(model("m", root));
  EXPECT_EQ(err, "");
}

TEST_F(Compile, ABlockNameTwiceInOneSystemIsRefused) {
  const auto root = system("m", {regular("g", block_type::Gain), regular("g", block_type::Gain)});
  // Two blocks with the same name clash in the tag table, and compilation stops with its error.
  EXPECT_EQ(error_of([&] { MC::compile_model(model("m", root)); }), "block tag table: attempt to store \"g\" twice");
}

TEST_F(Compile, LinksComeLastFirstAndResolveTheDestinationFirst) {
  L a = directed("i", 1, "g", 1);
  a.split_link_points = DB::deep_points{{100, 50}, {100, 80}};
  const auto root = system("m", {regular("i", block_type::Inport), regular("g", block_type::Gain)},
                           {a, directed("g", 1, "i", 1)});
  const auto body = body_of(flat(MC::compile_model(model("m", root))), "subsystem_0");
  // Links are emitted after the blocks and in reverse list order. The link g to i therefore comes
  // first, with source g tagged block_tag0.
  const auto& first = std::get<I::Add_directed_link>(body[body.size() - 2]);
  const auto& second = std::get<I::Add_directed_link>(body[body.size() - 1]);
  EXPECT_EQ(first.source.tag.id, "block_tag0");
  // Link a ends the body, with its points' y values negated.
  EXPECT_EQ(second, (I::Add_directed_link{scsm, I::Dcs{I::Hbti{"block_tag"}, {name("i"), port(1)}},
                                           I::Dcd{I::Hbti{"block_tag0"}, {name("g"), port(1)}},
                                           {{100.0, -50.0}, {100.0, -80.0}}}));
  const auto broken = system("m", {}, {directed("x", 1, "y", 1)});
  // The error names y, the destination, although x has no tag either. This shows the destination
  // is resolved before the source.
  EXPECT_EQ(error_of([&] { MC::compile_model(model("m", broken)); }),
            "Translation: block tag table: Simulink block \"y\" has no associated tag identifier.");
}

TEST_F(Compile, InputNamesLoseTheirAngleBracketsAndTheFirstLinkNamesAPort) {
  // Brackets are stripped only when the name both starts with < and ends with >. A single "<" does
  // not qualify, while "<>" gives the empty name.
  EXPECT_EQ(MC::normalize_link_name(name("<speed>")), name("speed"));
  for (const char* unchanged : {"<", "<>x", "x>", "plain"}) EXPECT_EQ(MC::normalize_link_name(name(unchanged)), name(unchanged));
  EXPECT_EQ(MC::normalize_link_name(name("<>")), name(""));
  L connection{};
  connection.split_link_name = name("c");
  connection.split_link_desc = R::Rename_connection_link{};
  // Only named directed links count, and for each destination block and port the first name is
  // kept after normalising. The link into h has no name and the connection link is ignored, which
  // leaves one entry, g.
  const auto table = MC::group_links_by_dst(
      {directed("a", 1, "g", 2, "<first>"), directed("b", 1, "g", 2, "second"), directed("a", 1, "h", 1), connection});
  ASSERT_EQ(table.length(), 1u);
  EXPECT_EQ(table.find(name("g")).find(port(2)), name("first"));
}

TEST_F(Compile, AnnotationsTakeTagsAfterTheBlocksAndEmptyOnesAreLeftOut) {
  MIE::explicit_annotation note{};
  note.explicit_annotation_name = Ast_types::Mdl_text{"hello"};
  note.explicit_annotation_position = {30, 100, DB::deep_annotation_max_position{50, 150}};
  MIE::explicit_annotation empty{};
  const auto root =
      system("m", {regular("a", block_type::Gain), regular("b", block_type::Gain), regular("c", block_type::Gain)}, {},
             {empty, note});
  const auto body = body_of(flat(MC::compile_model(model("m", root))), "subsystem_0");
  // The unnamed annotation produces nothing. The named one is tagged after the three blocks: a
  // block_tag, b block_tag0, c block_tag1, then the note block_tag2. Its origin is (30, 400 - 150)
  // and its size is (50 - 30, 150 - 100).
  const std::vector<I::instruction> expected{
      I::Instantiate_block{blk, I::Sbt{"TEXT_f"}},
      I::Set_block_origin{blk, I::scicos_point{30.0, 250.0}},
      I::Set_block_size{blk, I::scicos_size{20.0, 50.0}},
      I::Set_block_parameters{
          blk,
          {{Ident::Ident{"txt"}, I::Parameter_value{DB::Deep_string{"hello"}}},
           {{Ident::Ident{"font"}, I::Parameter_value{DB::Deep_int{"2"}}},
            {Ident::Ident{"siz"}, I::Parameter_value{DB::Deep_expression{Ast_types::Mdl_text{"4"}}}}}}},
      I::Add_block{scsm, I::Hbti{"block_tag2"}, blk, name("Annotation Block")}};
  EXPECT_EQ(std::vector<I::instruction>(body.end() - 5, body.end()), expected);
  EXPECT_EQ(std::get<I::Add_block>(body[body.size() - 6]).tag.id, "block_tag1");
}

TEST_F(Compile, MasksAndAtomicSuperBlocks) {
  R::rename_block masked = regular("g", block_type::Gain);
  edit_body(masked, [](MIE::explicit_block_body& body) { body.explicit_block_mask = BE::explicit_mask{}; });
  R::rename_block masked_super = super("s", system("s", {}), false, false);
  BE::explicit_mask mask{};
  mask.explicit_mask_initialisation = DB::Deep_source_code{Ast_types::Mdl_text{"k = 2;"}};
  mask.explicit_mask_display = DB::Deep_source_code{Ast_types::Mdl_text{"disp('s')"}};
  edit_body(masked_super, [&](MIE::explicit_block_body& body) { body.explicit_block_mask = mask; });
  const auto root = system("m", {masked, masked_super, super("e", system("e", {}), true, false), super("p", system("p", {}))});
  const auto body = body_of(flat(MC::compile_model(model("m", root))), "subsystem_0");
  // Regular: the translation, the graphics, Mask_block with an empty context, the graphics again.
  EXPECT_EQ(body[11], I::instruction(I::Mask_block{blk, I::Context_code{I::Matlab_script{Ast_types::Mdl_text{""}}},
                                                   BE::explicit_mask{}}));
  EXPECT_EQ(std::vector<I::instruction>(body.begin() + 1, body.begin() + 11),
            std::vector<I::instruction>(body.begin() + 12, body.begin() + 22));
  // Super blocks: the atomic property, then after the function call the mask's context, icon and mask.
  std::vector<I::instruction> after_call;
  std::vector<std::string> atomic;
  // The first Set_function_call in the root body belongs to s, the first super block. Its next
  // three instructions carry the mask's initialisation, display and whole mask.
  for (std::size_t k = 0; k < body.size(); ++k) {
    if (const auto* a = std::get_if<I::Set_super_block_atomic_property>(&body[k])) atomic.push_back(a->atomic ? "t" : "f");
    if (std::holds_alternative<I::Set_function_call>(body[k]) && after_call.empty())
      after_call.assign(body.begin() + static_cast<std::ptrdiff_t>(k) + 1, body.begin() + static_cast<std::ptrdiff_t>(k) + 4);
  }
  // The three super blocks give two atomic properties: s, with atomic false, gives f first, and
  // one more gives t.
  EXPECT_EQ(atomic, (std::vector<std::string>{"f", "t"}));
  EXPECT_EQ(after_call, (std::vector<I::instruction>{
                            I::Set_diagram_context{scsm0, I::Context_code{I::Matlab_script{Ast_types::Mdl_text{"k = 2;"}}}},
                            I::Set_block_icon{blk, I::Matlab_script{Ast_types::Mdl_text{"disp('s')"}}},
                            I::Set_block_mask{blk, mask}}));
}

TEST_F(Compile, PhysicalPortSides) {
  const auto pmio = [](const std::string& n, DB::deep_value number, DB::deep_value side) {
    R::rename_block b = regular(n, block_type::PMIOPort);
    add_parameter(b.explicit_block_body->explicit_block_all_bindings.explicit_block_parameters, "Port", std::move(number));
    add_parameter(b.explicit_block_body->explicit_block_all_bindings.explicit_block_parameters, "Side", std::move(side));
    return b;
  };
  // The side list is indexed by port number. Port 2 has no block, so it stays empty. Port 3 keeps
  // p3's Right over q3's Left. Inport blocks are counted separately.
  const auto io = MC::make_system_io_descriptor(
      {pmio("p1", DB::Deep_string{"1"}, DB::Deep_string{"Left"}), pmio("p3", DB::Deep_string{"3"}, DB::Deep_string{"Right"}),
       pmio("q3", DB::Deep_string{"3"}, DB::Deep_string{"Left"}), regular("i", block_type::Inport)});
  using S = Genr_block_types::pmio_port_side;
  EXPECT_EQ(io.system_pmio_port_sides,
            (Genr_block_types::pmio_port_sides{S::Pmio_port_left, std::nullopt, S::Pmio_port_right}));
  EXPECT_EQ(io.system_inport_number, 1);
  // With no blocks at all, the side list still has one empty entry.
  EXPECT_EQ(MC::make_system_io_descriptor({}).system_pmio_port_sides.size(), 1u);

  struct refusal {
    DB::deep_value number;
    DB::deep_value side;
    std::string message;
  };
  const refusal refusals[] = {
      {DB::Deep_string{"0"}, DB::Deep_string{"Left"}, "failure Unatural.of_int: negative argument"},
      {DB::Deep_string{"1000000000"}, DB::Deep_string{"Left"},
       "Port parameter of PMIOPort block p should not exceed 1, the number of blocks in its system"},
      {DB::Deep_string{"1"}, DB::Deep_string{"Up"}, "Unexpected port side 'Up'"},
      {DB::Deep_string{"1"}, DB::Deep_int{"1"},
       "Inheritance: Unknown string for Port parameter Side should contain a string value"},
  };
  for (const auto& r : refusals)
    EXPECT_EQ(error_of([&] { MC::make_system_io_descriptor({pmio("p", r.number, r.side)}); }), r.message);
  // A PMIOPort with a Port but no Side is refused by name.
  R::rename_block no_side = regular("p", block_type::PMIOPort);
  add_parameter(no_side.explicit_block_body->explicit_block_all_bindings.explicit_block_parameters, "Port", DB::Deep_string{"1"});
  EXPECT_EQ(error_of([&] { MC::make_system_io_descriptor({no_side}); }), "missing parameter Side in block p");
}

TEST_F(Compile, ModelNamesTheScriptUsesGetASuffix) {
  // Names the generated script uses itself, and subsystem_ followed only by digits, get _model
  // appended. Near misses such as subsystem_ or subsystem_1a stay unchanged.
  for (const char* taken : {"wks", "ctx", "init_fcn", "scicos_context", "set_final_time", "set_model_prelude",
                            "subsystem_12"})
    EXPECT_EQ(MC::model_variable(taken), std::string(taken) + "_model");
  for (const char* free : {"m", "subsystem_", "subsystem_1a", "scsm"}) EXPECT_EQ(MC::model_variable(free), free);
  // A model named wks therefore uses wks_model both in its function call and in its evaluation.
  const auto code = flat(MC::compile_model(model("wks", system("wks", {}))));
  EXPECT_EQ(code[1], I::instruction(I::Set_function_call{I::Hdi{"wks_model"}, I::Hfi{"subsystem_0"}, {}}));
  EXPECT_EQ(code[3], I::instruction(I::Evaluate_model{I::Hmi{"wks_model"}, scsm}));
}

TEST_F(Compile, ModelicaIsRefusedBeforeAnything) {
  const auto root = system("m", {regular("d", block_type::DeadZone)});
  // The Modelica check runs before any block is translated, which is why the DeadZone warning
  // never appears.
  Configuration::set_target_model_system("modelica");
  EXPECT_EQ(error_of([&] { MC::compile_model(model("m", root)); }), "Modelica is not yet available");
  EXPECT_EQ(err, "");
}

// ---- Settings ----

MC::rename_model_body with_solver(std::vector<std::pair<const char*, DB::deep_value>> values,
                                 const char* component = "SolverCC") {
  // Builds a model body whose active configuration holds a single vendor component named
  // component, with values as its bindings.
  MC::rename_model_body body{};
  Mdl_deep_ast::deep_model_configuration active{};
  DB::deep_bindings bindings;
  for (auto& [id, v] : values) bindings.push_back({Ident::Ident{id}, std::move(v)});
  active.deep_configuration_vendor_components.push_back(
      {Mdl_ast_functions::make_configuration_longident(component), std::move(bindings)});
  body.explicit_model_configuration.explicit_active_configuration = active;
  return body;
}

TEST_F(Compile, SettingsComeInScriptOrder) {
  // StopTime, MaxStep, Solver and AbsTol arrive as strings or idents and come out as expressions.
  // RelTol and StartTime keep their float form.
  MC::rename_model_body body = with_solver({{"StopTime", DB::Deep_string{"10"}}, {"StartTime", DB::Deep_float{"0.0"}},
                                            {"MaxStep", DB::Deep_ident{Ident::Ident{"auto"}}},
                                            {"Solver", DB::Deep_string{"ode45"}}, {"RelTol", DB::Deep_float{"1e-3"}},
                                            {"AbsTol", DB::Deep_string{"auto"}}});
  auto& bindings = body.explicit_model_configuration.explicit_configuration_bindings;
  // The callbacks are added alphabetically but come out in script order: preload, workspace, init,
  // the times and solver, then stop and close.
  for (const char* callback : {"CloseFcn", "InitFcn", "PreLoadFcn", "StopFcn"})
    bindings.add(Ident::Ident{callback}, DB::Deep_string{callback});
  const I::Hmi m{"m"};
  const auto script = [](const char* s) { return I::Matlab_script{Ast_types::Mdl_text{s}}; };
  const I::code_value stop = DB::Deep_expression{Ast_types::Mdl_text{"10"}};
  // The fifth solver field is always the int 0 in this output.
  const std::vector<I::instruction> expected{
      I::Set_model_preload_fcn{m, script("PreLoadFcn")},
      I::Set_model_workspace{m, {}},
      I::Set_model_init_fcn{m, script("InitFcn")},
      I::Set_model_initial_simulation_time{m, DB::Deep_float{"0.0"}},
      I::Set_model_final_simulation_time{m, stop},
      I::Set_model_solver_parameters{
          m, I::scicos_simulation_parameters{DB::Deep_expression{Ast_types::Mdl_text{"auto"}}, DB::Deep_float{"1e-3"},
                                             DB::Deep_expression{Ast_types::Mdl_text{"auto"}}, stop, DB::Deep_int{"0"},
                                             DB::Deep_expression{Ast_types::Mdl_text{"ode45"}},
                                             DB::Deep_expression{Ast_types::Mdl_text{"auto"}}}},
      I::Set_model_stop_fcn{m, script("StopFcn")},
      I::Set_model_close_fcn{m, script("CloseFcn")}};
  EXPECT_EQ(MC::model_settings(m, body), expected);
  EXPECT_EQ(err, "");
}

TEST_F(Compile, MissingSolverSettingsWarnAndLeaveOutWhatNeedsThem) {
  const I::Hmi m{"m"};
  // SolverName is not read as Solver. The one warning names Solver, and the solver parameters are
  // left out, which leaves the workspace, initial time and final time.
  const auto without_solver = MC::model_settings(
      m, with_solver({{"StartTime", DB::Deep_float{"0.0"}}, {"StopTime", DB::Deep_float{"5.0"}},
                      {"MaxStep", DB::Deep_string{"auto"}}, {"RelTol", DB::Deep_float{"1e-3"}},
                      {"AbsTol", DB::Deep_string{"auto"}}, {"SolverName", DB::Deep_string{"ode45"}}}));
  EXPECT_EQ(err, "quillon warning:\n  when translating model to code: no Solver in the solver component SolverCC\n");
  ASSERT_EQ(without_solver.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<I::Set_model_final_simulation_time>(without_solver[2]));
  err.clear();
  // Each missing setting warns in the order StopTime, MaxStep, Solver, RelTol, AbsTol. Only the
  // workspace and the initial time are emitted.
  const auto only_start = MC::model_settings(m, with_solver({{"StartTime", DB::Deep_float{"0.0"}}}));
  EXPECT_EQ(err,
            "quillon warning:\n  when translating model to code: no StopTime in the solver component SolverCC\n"
            "quillon warning:\n  when translating model to code: no MaxStep in the solver component SolverCC\n"
            "quillon warning:\n  when translating model to code: no Solver in the solver component SolverCC\n"
            "quillon warning:\n  when translating model to code: no RelTol in the solver component SolverCC\n"
            "quillon warning:\n  when translating model to code: no AbsTol in the solver component SolverCC\n");
  ASSERT_EQ(only_start.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<I::Set_model_initial_simulation_time>(only_start[1]));
  err.clear();
  // The qualified name Simulink.SolverCC does not match the expected component, so only the
  // workspace is emitted, with a single warning.
  EXPECT_EQ(MC::model_settings(m, with_solver({}, "Simulink.SolverCC")).size(), 1u);
  EXPECT_EQ(err,
            "quillon warning:\n  when translating model to code: no solver component SolverCC in the active configuration\n");
}

TEST_F(Compile, ScriptsAndSolverValuesOfTheWrongKind) {
  struct refusal {
    DB::deep_value value;
    std::string message;
  };
  const std::string tail = "unable to find a matlab script without a code value";
  // Each kind of value other than code is refused with a message naming its kind. Some messages
  // break the line after the kind's value.
  const refusal refusals[] = {
      {DB::Deep_int{"3"}, "found int ``3'',\n " + tail},
      {DB::Deep_bool{true}, "found bool ``true'',\n " + tail},
      {DB::Deep_expression{Ast_types::Mdl_text{"x"}}, "found an expression, " + tail},
      {DB::Deep_wstring{"x"}, "found a text, " + tail},
      {Box<DB::Deep_matrix>(DB::Deep_matrix{}), "found a matrix, " + tail},
      {Box<DB::Deep_vector>(DB::Deep_vector{}), "found a vector,\n " + tail},
  };
  for (const auto& r : refusals) EXPECT_EQ(error_of([&] { MC::get_matlab_script(r.value); }), r.message);
  EXPECT_EQ(MC::get_matlab_script(DB::Deep_code{Ast_types::Mdl_code{Ast_types::Mdl_text{"a=1"}}}).script.text, "a=1");
  // A vector where StopTime expects a scalar is refused with the ident's name.
  EXPECT_EQ(error_of([] { MC::model_settings(I::Hmi{"m"}, with_solver({{"StopTime", Box<DB::Deep_vector>(DB::Deep_vector{})}})); }),
            "wrong type for ident StopTime");
}

TEST_F(Compile, CompanionFilesAreJoinedInCommandLineOrder) {
  const std::string dir = ::testing::TempDir() + "companions/";
  std::filesystem::create_directories(dir);
  // Written in binary with no trailing newline, so the joined text contains exactly one newline,
  // between the two files.
  for (const auto& [file, text] : {std::pair{"a.m", "x = 1;"}, std::pair{"b.m", "y = 2;"}}) {
    std::ofstream out(dir + file, std::ios::binary);
    out << text;
  }
  // Given b.m then a.m, the result holds a.m's text first, with the two joined by a newline.
  EXPECT_EQ(MC::get_matlab_scripts({dir + "b.m", dir + "a.m"}).script.text, "x = 1;\ny = 2;");
  // With both files missing, the error names missing-b.m, the first path given.
  EXPECT_EQ(error_of([&] { MC::get_matlab_scripts({dir + "missing-b.m", dir + "missing-a.m"}); }),
            "unable to find companion file \"" + dir + "missing-b.m\"");
}

}  // namespace
}  // namespace quillon::test::model_to_code_test
