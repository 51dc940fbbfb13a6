// libFuzzer target of the .xml road through to the model tree: the input is written as x.xml in a
// fresh scratch folder, read, checked, reduced, classified and converted. Only the road's own
// refusals may come out.
// fuzz-link: quillon_slx
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "basics/errors.hpp"
#include "configuration/say.hpp"
#include "mdl_file_format/parsing/mdl_lexer.hpp"
#include "mdl_file_format/parsing/mdl_parse_error.hpp"
#include "slx_file_format/parsing/slx_to_mdl_ast.hpp"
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
  std::string scratch = (fs::temp_directory_path() / "quillon-slx-road-fuzz-XXXXXX").string();
  require(::mkdtemp(scratch.data()) != nullptr);
  const std::string file = scratch + "/x.xml";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    Slx_to_mdl_ast::read_xml_file(file);
  } catch (const Say::Error&) {
  } catch (const Failure&) {
  } catch (const Xml_lexer::Error&) {
  } catch (const Xml_parser_error::Error&) {
  } catch (const Parsing::Parse_error&) {
  } catch (const Mdl_lexer::Error&) {
  } catch (const Mdl_parse_error::Error&) {
  }
  fs::remove_all(scratch);
  return 0;
}
