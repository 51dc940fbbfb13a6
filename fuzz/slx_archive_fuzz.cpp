// libFuzzer target of the SLX road up to the deep tree: the input is written as x.slx in a fresh
// scratch folder and read. Only the road's own refusals may come out, and nothing but x.slx may
// be left in the folder afterwards.
// fuzz-link: quillon_slx
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "basics/errors.hpp"
#include "configuration/say.hpp"
#include "slx_file_format/parsing/slx_to_xml_ast.hpp"
#include "slx_file_format/parsing/slx_to_xml_deep_ast.hpp"
#include "slx_file_format/parsing/zip.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_parser_error.hpp"

namespace {
using namespace quillon;
namespace fs = std::filesystem;

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Slx_to_xml_ast::set_extraction_limits({1 << 20, 64});
  std::string scratch = (fs::temp_directory_path() / "quillon-slx-fuzz-XXXXXX").string();
  require(::mkdtemp(scratch.data()) != nullptr);
  const std::string archive = scratch + "/x.slx";
  std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    Slx_to_xml_deep_ast::read_slx_file(archive);
  } catch (const Say::Error&) {
  } catch (const Slx_to_xml_ast::Member_error&) {
  } catch (const Failure&) {
  } catch (const Sys_error&) {
  } catch (const Zip::Error&) {
  } catch (const Xml_lexer::Error&) {
  } catch (const Xml_parser_error::Error&) {
  } catch (const Parsing::Parse_error&) {
  }
  std::size_t left = 0;
  for (const auto& entry : fs::directory_iterator(scratch)) {
    require(entry.path().filename() == "x.slx");
    ++left;
  }
  require(left == 1);
  fs::remove_all(scratch);
  return 0;
}
