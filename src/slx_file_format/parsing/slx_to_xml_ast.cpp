// Slx_to_xml_ast, reading: the parts of D/simulink read and expanded, and the road of an archive.
#include "slx_file_format/parsing/slx_to_xml_ast.hpp"

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_files.hpp"
#include "xml/expand/xml_expand.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_parser_error.hpp"
#include "xml/parsing/xml_to_ast.hpp"

namespace quillon::Slx_to_xml_ast {

// The base Exception is built before the fields, so the message reads m before member takes it by
// move.
Member_error::Member_error(std::string m, Path::file_name p, std::exception_ptr e, const std::string& message)
    : Exception(Format::sprintf("member %S: %s", m, message)), member(std::move(m)), path(std::move(p)), error(std::move(e)) {}

namespace {
// Meaningful only inside a handler: std::current_exception keeps the caught XML error itself,
// while the message copies its text under the member's name.
[[noreturn]] void rethrow_in_member(const Path::file_name& f, const quillon::Exception& e) {
  throw Member_error(Configuration::mk_simulink_path(Path::base_name(f)), f, std::current_exception(), e.message());
}

// Part f read by `read`; the errors of malformed XML, which carry a place in the part, leave as
// Member_error. Other refusals pass unchanged.
template <class F>
auto naming_the_member(const Path::file_name& f, F&& read) {
  // The handlers match by type in this order; an error of any other type leaves read() untouched.
  try {
    return read();
  } catch (const Xml_lexer::Error& e) {
    rethrow_in_member(f, e);
  } catch (const Xml_lexer::Located_failure& e) {
    rethrow_in_member(f, e);
  } catch (const Xml_parser_error::Error& e) {
    rethrow_in_member(f, e);
  }
}
}  // namespace

// Exact comparisons against the three configured names; any other base name becomes a path under
// the simulink directory.
annex_name annex_name_of_base_name(const std::string& base) {
  if (base == Configuration::config_set_info_file_name) return Annex_config_set_info{};
  if (base == Configuration::graphical_interface_file_name) return Annex_graphical_interface{};
  if (base == Configuration::stateflow_file_name) return Annex_stateflow{};
  return Annex_file_name{Configuration::mk_simulink_path(base)};
}

Xml_ast::raw_document xml_parse_explicit_file_name(const Path::file_name& f, Xml_expand::budget& spent) {
  // Moved: the raw tree is as large as the expanded one, and is not needed after.
  return Xml_expand::to_document(Xml_to_ast::read_xml_file(f), spent);
}

// Only the base name decides the annex kind; the whole path is what gets read and expanded,
// against the shared budget.
annex read_annex(const Path::file_name& f, Xml_expand::budget& spent) {
  fdebug([&f](Format::formatter& ppf) { Format::fprintf(ppf, "Slx_to_xml_ast: read_annex %S", f); });
  annex_name name = annex_name_of_base_name(Path::base_name(f));
  return {std::move(name), xml_parse_explicit_file_name(f, spent)};
}

// Walks the parts in list order. The block diagram is recognized by its base name, and a second
// one is fatal even though the first is already parsed. Every other part goes to the front, so
// parts a and b read in that order give annexes b, a. Each read is wrapped so that malformed XML
// names its member.
std::pair<Xml_ast::raw_document, annexes> classify(std::optional<Xml_ast::raw_document> blockdiagram, annexes found,
                                                   const std::vector<Path::file_name>& parts,
                                                   Xml_expand::budget& spent) {
  for (const Path::file_name& f : parts) {
    if (Path::base_name(f) == Configuration::blockdiagram_file_name) {
      if (blockdiagram)
        fatal_error(Format::sprintf("two %s file in the simulink extracted directory",
                                    std::string(Configuration::blockdiagram_file_name)));
      blockdiagram = naming_the_member(f, [&] { return xml_parse_explicit_file_name(f, spent); });
    } else {
      found.insert(found.begin(), naming_the_member(f, [&] { return read_annex(f, spent); }));
    }
  }
  // Checked after the loop, so a directory without a block diagram still has every annex read
  // before the refusal.
  if (!blockdiagram) fatal_error("Missing blockdiagram xml file");
  return {std::move(*blockdiagram), std::move(found)};
}

// Only names ending in the XML extension, in any letter case, are kept; other entries of the
// directory are ignored.
std::vector<Path::explicit_file_name> list_parts(const Path::dir_name_t& d) {
  return Path::list_matching_files([](const std::string& entry) { return ends_with_ignoring_case(entry, Configuration::xml_extension); },
                                    Path::do_in(d, Configuration::simulink_dir_name));
}

// One budget is made here and passed to every part, so the parts' expansion is bounded together,
// not each part alone.
read_result read_slx_xml_files(const Path::dir_name_t& d) {
  fdebug([&d](Format::formatter& ppf) { Format::fprintf(ppf, "read_slx_xml_files %S", d); });
  const std::vector<Path::explicit_file_name> parts = list_parts(d);
  // One entry per line in a vertical box, with "@ " as the break between entries.
  fdebug([&parts](Format::formatter& ppf) {
    const auto entries = [&parts](Format::formatter& f) {
      for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) Format::fprintf(f, "@ ");
        Format::fprintf(f, "entry: %s", parts[i]);
      }
    };
    Format::fprintf(ppf, "@[<v>%t@]", entries);
  });
  Ident::ident ident = Configuration::get_slx_model_ident();
  Xml_expand::budget spent;
  auto [blockdiagram, found] = classify(std::nullopt, {}, parts, spent);
  return {std::move(ident), std::move(blockdiagram), std::move(found)};
}

// On an error the guard removes D; on success it is removed here, so in both cases D survives only
// while SLX debugging keeps it.
read_result read_slx_file(const Path::file_name& archive) {
  const Path::dir_name_t d = extract_slx_file(archive);
  debug("slx: unzip phase done");
  read_result result = removing_on_error(d, [&d] { return read_slx_xml_files(d); });
  debug_rmdir(d);
  debug("slx: read xml phase done");
  return result;
}

// A fresh budget and no Member_error wrapping: XML errors of the single file pass as the reader
// raised them.
read_result read_xml_file(const Path::file_name& f) {
  Ident::ident ident = Configuration::get_slx_model_ident();
  Xml_expand::budget spent;
  return {std::move(ident), xml_parse_explicit_file_name(f, spent), {}};
}

}  // namespace quillon::Slx_to_xml_ast
