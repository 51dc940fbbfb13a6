// A scratch folder per test, holding a sentinel, with the helpers that write archives into it and
// look at what a run left there.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/errors.hpp"
#include "configuration/say.hpp"
#include "slx_file_format/parsing/slx_to_xml_ast.hpp"
#include "slx_file_format/parsing/zip.hpp"
#include "zip_writer.hpp"

namespace quillon::test {

namespace fs = std::filesystem;
namespace S = Slx_to_xml_ast;

inline void write_file(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}
inline std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every path below the scratch folder with its kind and contents, links never followed.
inline std::vector<std::string> snapshot(const fs::path& root) {
  std::vector<std::string> seen;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path rel = fs::relative(it->path(), root);
    if (it->is_symlink()) seen.push_back(rel.string() + " -> " + fs::read_symlink(it->path()).string());
    else if (it->is_directory()) seen.push_back(rel.string() + "/");
    else seen.push_back(rel.string() + " = " + read_file(it->path()));
  }
  std::sort(seen.begin(), seen.end());
  return seen;
}

// The error text of a run, with its kind.
template <class F>
std::string outcome(F&& f) {
  try {
    f();
  } catch (const Say::Error& e) {
    return "fatal: " + e.message();
  } catch (const Sys_error& e) {
    return "system: " + e.message();
  } catch (const Zip::Error& e) {
    return "zip: " + e.archive() + ": " + e.message();
  } catch (const S::Member_error& e) {
    return "malformed: " + e.message();
  } catch (const Failure& e) {
    return "failure: " + e.message();
  }
  return "ok";
}

// Each test runs in a fresh scratch folder holding a sentinel file.
class SlxScratch : public ConfigurationTest {
 protected:
  void SetUp() override {
    ConfigurationTest::SetUp();
    std::string tmpl = (fs::temp_directory_path() / "quillon-slx-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    old_cwd_ = fs::current_path();
    fs::current_path(root_);
    write_file("sentinel", "keep");
  }
  void TearDown() override {
    S::set_extraction_limits(S::default_extraction_limits);
    fs::current_path(old_cwd_);
    std::error_code ec;
    fs::remove_all(root_, ec);
    ConfigurationTest::TearDown();
  }
  // Extracts m.slx holding the members, then removes ./m as the road does after a success.
  std::string extract(const std::vector<zip_member>& members) {
    write_file("m.slx", zip_archive(members));
    return outcome([] { S::debug_rmdir(S::extract_slx_file("m.slx")); });
  }
  fs::path root_;
  fs::path old_cwd_;
};

}  // namespace quillon::test
