// Interface tables built from hand-built deep interfaces, and the loading of interfaces by name
// along a search path of temporary directories. The deep reading of a source is a stand-in that
// takes the interface's name from the file's first word ("model" for a model file).
#include "mdl/explicit/mdl_interface_to_explicit_ast.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../basics/error_text.hpp"
#include "basics/format.hpp"
#include "basics/path.hpp"
#include "basics/unatural_types.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/explicit/mdl_basics_to_explicit_ast.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast_print.hpp"
#include "../../configuration/configuration_fixture.hpp"

namespace quillon::test::interface_to_explicit_test {
namespace {
namespace BE = Mdl_basics_explicit_ast;
namespace IE = Mdl_interface_explicit_ast;
namespace D = Mdl_deep_ast;
namespace I = Mdl_interface_to_explicit_ast;
using parameter_type = D::deep_interface_block_parameter_type;

// True when stat succeeds, whatever kind of file the name denotes.
bool exists(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0;
}
// The temporary stream is destroyed at the end of the statement, so the file is closed and
// complete before the next line runs. Binary mode writes the text exactly.
void write(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// Sets only the regular input count. Parameters are pushed in the given order with duplicates
// kept, so the entering pass sees them as written.
D::deep_interface_block block(D::deep_interface_block_desc desc, std::int64_t nin,
                              std::vector<std::pair<const char*, parameter_type>> parameters) {
  D::deep_interface_block b{desc, {}, {}};
  b.deep_interface_block_ports_description.number_of_regular_ports.port_nin = Unatural_types::to_natural(nin);
  for (const auto& [name, type] : parameters) b.deep_interface_block_parameters.push_back({Ident::ident{name}, type});
  return b;
}
// A Gain block with nin inputs and two parameters, a matrix Gain and a bool
// SaturateOnIntegerOverflow.
D::deep_interface_block gain(std::int64_t nin) {
  return block(D::Deep_interface_block_simulink{Mdl_block_types::block_type::Gain}, nin,
               {{"Gain", parameter_type::Parameter_type_matrix},
                {"SaturateOnIntegerOverflow", parameter_type::Parameter_type_bool}});
}
D::deep_block_reference_type reference(const char* type, const char* path) {
  return {Ast_types::Mdl_name{type}, Ast_types::Mdl_path{path}};
}

// Each test in a fresh directory of its own, with a fresh configuration and standard error in `err`.
class InterfaceTest : public test::ConfigurationTest {
 protected:
  // The working directory at start-up, restored in TearDown.
  std::string home_;
  // The directory made by mkdtemp, which each test runs inside.
  std::string dir_;
  // The paths the replaced deep reader opened, in call order; the tests use it to tell a compiled
  // load from a source read.
  std::vector<std::string> read_;

  void SetUp() override {
    test::ConfigurationTest::SetUp();
    // mkdtemp overwrites the XXXXXX in the array, so it must be a writable buffer and not a string
    // literal.
    char buffer[] = "/tmp/quillon-interface-XXXXXX";
    ASSERT_NE(::mkdtemp(buffer), nullptr);
    dir_ = buffer;
    // getcwd with a null buffer returns an allocated string; it is copied into home_ and then
    // freed.
    char* cwd = ::getcwd(nullptr, 0);
    home_ = cwd;
    std::free(cwd);
    // Relative names such as "lib/x.mdli" now resolve inside the temporary directory, and the
    // search path is reset so no earlier test's setting leaks in.
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    Path::reset_search_path();
    // Records the file, then reads its first whitespace-separated word. "model" yields an
    // implementation, which the loader refuses as an interface. Any other word yields an interface
    // of that name holding one Gain row.
    I::current_deep_file_reader() = [this](const std::string& file) -> D::deep_simulink_file {
      read_.push_back(file);
      std::ifstream in(file);
      std::string name;
      in >> name;
      if (name == "model") return D::Deep_implementation{};
      return D::Deep_interface{{Ident::ident{name}, file, {gain(1)}}};
    };
  }
  void TearDown() override {
    // The reader and search path are restored first, and the directory is left before it is
    // removed, since the process is still inside it.
    I::reset_deep_file_reader();
    Path::reset_search_path();
    ASSERT_EQ(::chdir(home_.c_str()), 0);
    Path::rmdir(dir_);
    test::ConfigurationTest::TearDown();
  }

  template <class F>
  static std::string error_of(F&& f) {
    return error_text<Say::Error>(std::forward<F>(f));
  }
  // A compiled interface as an earlier run would have left it.
  static void compile(const std::string& source, const char* name, const char* version = "1.0.0") {
    // create_explicit_interface takes only a name and a source, and the source file need not exist
    // (the later tests compile paths no reader ever opens). The version is then overwritten before
    // the result is saved beside the source.
    IE::explicit_interface interface = I::create_explicit_interface(Ident::ident{name}, source);
    interface.ei_version = version;
    I::save_marshaled_interface(source, interface);
  }
};

TEST_F(InterfaceTest, RowsFromTheThreeKindsOfBlocks) {
  const D::deep_interface deep{
      Ident::ident{"lib"}, "lib.mdli",
      {gain(1), block(D::Deep_interface_block_sub_system{reference("QuillonUnknown", "quillon/a")}, 0, {}),
       block(D::Deep_interface_block_s_function{reference("QuillonUnknown", "quillon/b")}, 2,
             {{"Port", parameter_type::Parameter_type_string}})}};
  // Each deep block becomes one row. A Simulink block is keyed by its regular type and is
  // primitive; a sub-system or S-function block is keyed by its reference and keeps its kind. The
  // version defaults to 1.0.0.
  const IE::explicit_interface interface = I::enter_simulink_interface(deep);
  EXPECT_EQ(interface.ei_version, "1.0.0");
  EXPECT_EQ(interface.ei_ident, Ident::ident{"lib"});
  EXPECT_EQ(interface.ei_source, "lib.mdli");
  // bindings returns the rows in the deep order, which the indexing below relies on.
  const auto rows = Hash_table::bindings(interface.ei_table);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].first, BE::explicit_block_type{BE::Explicit_block_regular_type{Mdl_block_types::block_type::Gain}});
  EXPECT_EQ(rows[0].second.ebi_desc, IE::explicit_interface_block_desc::Ebi_primitive);
  EXPECT_EQ(Hash_table::bindings(rows[0].second.ebi_parameters),
            (std::vector<std::pair<Ident::ident, parameter_type>>{
                {Ident::ident{"Gain"}, parameter_type::Parameter_type_matrix},
                {Ident::ident{"SaturateOnIntegerOverflow"}, parameter_type::Parameter_type_bool}}));
  // Two references to one source type with different paths are two keys.
  EXPECT_EQ(rows[1].first, BE::explicit_block_type{BE::Explicit_block_reference_type{reference("QuillonUnknown", "quillon/a")}});
  EXPECT_EQ(rows[1].second.ebi_desc, IE::explicit_interface_block_desc::Ebi_sub_system);
  EXPECT_EQ(rows[2].first, BE::explicit_block_type{BE::Explicit_block_reference_type{reference("QuillonUnknown", "quillon/b")}});
  EXPECT_EQ(rows[2].second.ebi_desc, IE::explicit_interface_block_desc::Ebi_s_function);
  EXPECT_EQ(rows[2].second.ebi_ports_description.number_of_regular_ports.port_nin, Unatural_types::to_natural(2));
  EXPECT_EQ(err, "");

  // Converting the whole deep interface gives the Explicit_interface alternative of the explicit
  // file.
  const auto file = I::interface_to_explicit_ast(deep);
  ASSERT_TRUE(std::holds_alternative<Mdl_explicit_ast::Explicit_interface<Mdl_implementation_explicit_ast::explicit_line>>(file));
}

TEST_F(InterfaceTest, ADuplicateParameterIsFatalWithoutPrefix) {
  const D::deep_interface deep{
      Ident::ident{"lib"}, "lib.mdli",
      {block(D::Deep_interface_block_simulink{Mdl_block_types::block_type::Gain}, 1,
             {{"Gain", parameter_type::Parameter_type_matrix}, {"Gain", parameter_type::Parameter_type_bool}})}};
  // This message has no "Inheritance:" prefix, unlike the load errors below.
  EXPECT_EQ(error_of([&] { I::enter_simulink_interface(deep); }), "Identifier Gain encountered twice in block parameters");
}

// A block type met twice keeps one row, the later one; the warning comes in debug mode only,
// and names the configured source file.
TEST_F(InterfaceTest, ABlockTypeMetTwiceKeepsTheLaterRow) {
  const D::deep_interface deep{Ident::ident{"lib"}, "lib.mdli", {gain(1), gain(3)}};
  Configuration::set_source_file("m.mdl");
  // Each case pairs the debug and no-warnings flags with the exact standard-error text expected.
  const struct {
    bool debug, no_warnings;
    const char* expected;
  } cases[] = {
      {false, false, ""},
      {true, false, "quillon warning: block type \"Gain\" occurs multiple times in interface m.mdl\n"},
      {true, true, ""},
  };
  for (const auto& c : cases) {
    // err and the configuration are reset for each case, and the source file is set again after
    // the reset so the warning can name it.
    err.clear();
    Configuration::reset();
    Configuration::set_source_file("m.mdl");
    if (c.debug) Configuration::set_debug();
    if (c.no_warnings) Configuration::set_no_warnings();
    const IE::explicit_interface interface = I::enter_simulink_interface(deep);
    // The second Gain, with three inputs, replaces the first in the one remaining row.
    ASSERT_EQ(interface.ei_table.length(), 1u);
    EXPECT_EQ(Hash_table::bindings(interface.ei_table)[0].second.ebi_ports_description.number_of_regular_ports.port_nin,
              Unatural_types::to_natural(3));
    EXPECT_EQ(err, c.expected);
  }
}

TEST_F(InterfaceTest, SaveNamesTheCompiledFileBesideTheSource) {
  // A directory with a dot in its name shows that only the file name's suffix is changed.
  ASSERT_EQ(::mkdir("a.b", 0755), 0);
  const IE::explicit_interface interface = I::create_explicit_interface(Ident::ident{"c"}, "c.mdli");
  // The return value is the path written. A name without .mdli gains .mdlio, and "x.y.mdli"
  // becomes "x.y.mdlio", its inner dot kept.
  EXPECT_EQ(I::save_marshaled_interface("a.b/c", interface), "a.b/c.mdlio");
  EXPECT_EQ(I::save_marshaled_interface("x.y.mdli", interface), "x.y.mdlio");
  EXPECT_EQ(I::load_marshaled_interface_file("a.b/c.mdlio"), interface);
  EXPECT_TRUE(exists("x.y.mdlio"));
}

// The compiled form is looked for along the whole search path before the source form.
TEST_F(InterfaceTest, ACompiledInterfaceInALaterDirectoryWins) {
  // early holds only a source and late only a compiled form. The loader finds the compiled form in
  // late, never calls the reader, and writes nothing into early.
  ASSERT_EQ(::mkdir("early", 0755), 0);
  ASSERT_EQ(::mkdir("late", 0755), 0);
  write("early/x.mdli", "x");
  compile("late/x.mdli", "x");
  Path::set_search_path({"early", "late"});
  const IE::explicit_interface interface = I::load_simulink_interface(Ident::ident{"x"});
  EXPECT_EQ(interface.ei_source, "late/x.mdli");
  EXPECT_TRUE(read_.empty());
  EXPECT_FALSE(exists("early/x.mdlio"));
}

TEST_F(InterfaceTest, ASourceAloneIsCompiledAndSavedBesideIt) {
  // With only a source present, the load reads it once through the reader and saves the compiled
  // form beside it. The saved form equals the returned interface.
  ASSERT_EQ(::mkdir("lib", 0755), 0);
  write("lib/x.mdli", "x");
  Path::set_search_path({"lib"});
  Configuration::set_debug();
  const IE::explicit_interface interface = I::load_simulink_interface(Ident::ident{"x"});
  EXPECT_EQ(read_, std::vector<std::string>{"lib/x.mdli"});
  EXPECT_EQ(I::load_marshaled_interface_file("lib/x.mdlio"), interface);
  // Debug mode traces the three stages, outermost first.
  EXPECT_EQ(err,
            "quillon debug: load_simulink_interface x\n"
            "quillon debug: load_simulink_interface_source_file lib/x.mdli\n"
            "quillon debug: read_interface_source_file lib/x.mdli\n");
  // The next load takes the compiled form.
  read_.clear();
  EXPECT_EQ(I::load_simulink_interface(Ident::ident{"x"}), interface);
  EXPECT_TRUE(read_.empty());
}

TEST_F(InterfaceTest, RefusedInterfacesEndTheRun) {
  // Each name sets up one way of being refused. stale has an old compiled version. renamed has a
  // source whose content names another interface. named has a compiled form built under another
  // name. model contains an implementation. absent has no file at all.
  write("stale.mdli", "stale");
  compile("stale.mdli", "stale", "0.9.0");
  write("renamed.mdli", "other");
  write("named.mdli", "named");
  compile("named.mdli", "other");
  write("model.mdli", "model");
  const std::pair<const char*, std::string> cases[] = {
      // A stale compiled interface is never rebuilt, even with its source beside it.
      {"stale",
       "Inheritance: enter_explicit_interface: interface in stale.mdli has version 0.9.0, which is not compatible with "
       "the current quillon interface version (1.0.0)"},
      {"renamed", "Inheritance: enter_explicit_interface: interface in renamed.mdli has name other, which should be renamed"},
      {"named", "Inheritance: enter_explicit_interface: interface in named.mdli has name other, which should be named"},
      {"model", "Inheritance: model.mdli is not a valid Simulink interface file"},
      {"absent", "Inheritance: load_simulink_interface: interface absent was not found."},
  };
  // The init-capture binds the structured binding name for use inside the lambda.
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(error_of([&, &name = name] { I::load_simulink_interface(Ident::ident{name}); }), expected) << name;
  // Refused sources leave no compiled file behind.
  EXPECT_FALSE(exists("renamed.mdlio"));
  EXPECT_FALSE(exists("model.mdlio"));
}

// A model compilation in a read-only directory goes on with the interface built in memory.
TEST_F(InterfaceTest, AnUnwritableDirectoryKeepsTheInterfaceInMemory) {
  ASSERT_EQ(::mkdir("ro", 0755), 0);
  write("ro/x.mdli", "x");
  // ro is made read-only, so the compiled file cannot be created in it.
  ASSERT_EQ(::chmod("ro", 0555), 0);
  // mkdtemp makes the directory owner-only; opening it up lets the unprivileged effective user
  // reach ro.
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  Path::set_search_path({"ro"});
  // The superuser writes anywhere: the load runs as an ordinary user.
  const bool root = ::geteuid() == 0;
  if (root) {
    // Effective uid 65534 is not root, so the directory's permissions apply to the load.
    ASSERT_EQ(::seteuid(65534), 0);
  }
  IE::explicit_interface interface;
  std::string error = "none";
  // The catch keeps a thrown load from skipping the restore of the effective uid below; the
  // message is kept for the check.
  try {
    interface = I::load_simulink_interface(Ident::ident{"x"});
  } catch (const Exception& e) {
    error = e.message();
  }
  if (root) {
    // Root is restored before the chmod, because only the owner or root may change ro's mode.
    ASSERT_EQ(::seteuid(0), 0);
  }
  // ro is made writable again so TearDown can remove the directory.
  ASSERT_EQ(::chmod("ro", 0755), 0);
  EXPECT_EQ(error, "none");
  EXPECT_EQ(interface.ei_ident, Ident::ident{"x"});
  EXPECT_FALSE(exists("ro/x.mdlio"));
  // The failed save is reported as a warning, and the interface built in memory is still returned.
  EXPECT_EQ(err,
            "quillon warning:\n"
            "  Inheritance: load_simulink_interface: compiled interface ro/x.mdlio not saved: ro/x.mdlio: Permission "
            "denied\n");
}

TEST_F(InterfaceTest, TheConfiguredInterfacesLoadInTheOrderTheyWereAdded) {
  // Both sources lie in the working directory, and the reader names each interface after its first
  // word.
  write("first.mdli", "first");
  write("second.mdli", "second");
  Configuration::add_interface(Ident::ident{"first"});
  Configuration::add_interface(Ident::ident{"second"});
  // The result keeps the order of the add_interface calls.
  const IE::explicit_interfaces interfaces = I::load_simulink_interfaces();
  ASSERT_EQ(interfaces.size(), 2u);
  EXPECT_EQ(interfaces[0].ei_ident, Ident::ident{"first"});
  EXPECT_EQ(interfaces[1].ei_ident, Ident::ident{"second"});
}

TEST_F(InterfaceTest, NamesAndConversionsOfTheExplicitPass) {
  namespace B = Mdl_basics_to_explicit_ast;
  namespace DB = Mdl_basics_deep_ast;
  const BE::explicit_block_type gain = BE::Explicit_block_regular_type{Mdl_block_types::block_type::S_Function};
  const BE::explicit_block_type ref = BE::Explicit_block_reference_type{reference("Src", "lib/a")};
  // A regular type gives its catalogue name for both the full and the source name.
  EXPECT_EQ(B::name_of_explicit_block_type(gain), "S-Function");
  EXPECT_EQ(B::name_of_explicit_block_source_type(gain), "S-Function");
  // A reference gives "type, path" as its full name and only the type as its source name.
  EXPECT_EQ(B::name_of_explicit_block_type(ref), "Src, lib/a");
  EXPECT_EQ(B::name_of_explicit_block_source_type(ref), "Src");
  EXPECT_EQ(B::string_of_deep_value("Name", DB::Deep_string{"a"}), "a");
  // Only a Deep_string converts; any other value fails with a message that names the field.
  EXPECT_EQ(error_of([] { B::string_of_deep_value("Name", DB::Deep_int{"1"}); }), "Inheritance: Unknown string for Name");
  // The vector payload is held in a Box, and natural_list_of_ports accepts a vector of ints only.
  const DB::deep_value ports = Box<DB::Deep_vector>(DB::Deep_vector{{DB::Deep_int{"1"}, DB::Deep_int{"2"}}});
  EXPECT_EQ(B::natural_list_of_ports(ports),
            (std::vector<Ast_types::natural>{Unatural_types::to_natural(1), Unatural_types::to_natural(2)}));
  EXPECT_EQ(error_of([] { B::natural_list_of_ports(DB::Deep_int{"1"}); }), "Inheritance: Unknown value list for ports");
}

}  // namespace
}  // namespace quillon::test::interface_to_explicit_test
