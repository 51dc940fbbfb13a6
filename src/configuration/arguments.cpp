// The command line: the option table, the left-to-right option parser and the information options.
#include "configuration/arguments.hpp"

#include <cstdio>
#include <cstdlib>

namespace quillon::Arguments {

namespace {
const std::string help_doc = " Display this list of options";
}

std::string usage_string(const std::vector<option>& table, const std::string& header) {
  std::string text = header + "\n";
  auto line = [&text](const std::string& key, const std::string& doc) {
    text += "  ";
    text += key;
    text += " ";
    text += doc;
    text += "\n";
  };
  for (const option& o : table) line(o.key, o.doc);
  line("-help", help_doc);
  line("--help", help_doc);
  return text;
}

void parse_argv(const std::vector<std::string>& words, const std::vector<option>& table,
                const std::function<void(const std::string&)>& anonymous, const std::string& header) {
  const std::string program = words.empty() ? std::string() : words[0];
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.empty() || word[0] != '-') {
      anonymous(word);
      continue;
    }
    if (word == "-help" || word == "--help") throw Help(usage_string(table, header));
    const option* found = nullptr;
    for (const option& o : table)
      if (o.key == word) {
        found = &o;
        break;
      }
    if (found == nullptr)
      throw Bad(program + ": unknown option `" + word + "'.\n" + usage_string(table, header));
    if (const auto* u = std::get_if<Unit>(&found->kind)) {
      u->action();
    } else {
      if (i + 1 == words.size())
        throw Bad(program + ": option `" + word + "' needs an argument.\n" + usage_string(table, header));
      ++i;
      std::get<String>(found->kind).action(words[i]);
    }
  }
}

}  // namespace quillon::Arguments
