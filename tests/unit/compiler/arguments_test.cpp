// The option parser: left-to-right effects, argument taking, the two syntax errors and help.
#include "configuration/arguments.hpp"

#include <gtest/gtest.h>

namespace {
using namespace quillon;
using Arguments::option;

// A small table recording every effect in the order it happened.
struct Recorder {
  std::vector<std::string> log;
  std::vector<option> table() {
    return {
        {"-c", Arguments::Unit{[this] { log.push_back("c"); }}, ": switch"},
        {"-o", Arguments::String{[this](const std::string& s) { log.push_back("o=" + s); }}, ": text\n  more"},
    };
  }
  void run(std::vector<std::string> words) {
    words.insert(words.begin(), "./bin/prog");
    Arguments::parse_argv(words, table(), [this](const std::string& s) { log.push_back("src=" + s); }, "Head");
  }
};

const std::string usage =
    "Head\n"
    "  -c : switch\n"
    "  -o : text\n  more\n"
    "  -help  Display this list of options\n"
    "  --help  Display this list of options\n";

TEST(ArgumentsParser, UsageListsTheTableThenTheHelpKeys) {
  Recorder r;
  EXPECT_EQ(Arguments::usage_string(r.table(), "Head"), usage);
}

struct Case {
  std::vector<std::string> words;
  std::vector<std::string> effects;
};

TEST(ArgumentsParser, EffectsInCommandLineOrder) {
  const Case cases[] = {
      {{}, {}},
      {{"m.mdl", "-c", "-c"}, {"src=m.mdl", "c", "c"}},
      // A text option takes the next word whatever it is.
      {{"-o", "-c"}, {"o=-c"}},
      {{"-o", "-help", "x"}, {"o=-help", "src=x"}},
      {{"-o", ""}, {"o="}},
      {{"", "-c"}, {"src=", "c"}},
  };
  for (const Case& c : cases) {
    Recorder r;
    r.run(c.words);
    EXPECT_EQ(r.log, c.effects) << ::testing::PrintToString(c.words);
  }
}

struct Failing {
  std::vector<std::string> words;
  std::string first_line;
  std::vector<std::string> effects_before;
};

TEST(ArgumentsParser, SyntaxErrorsNameTheWordThenTheUsage) {
  const Failing cases[] = {
      {{"-x"}, "./bin/prog: unknown option `-x'.\n", {}},
      {{"-c", "-"}, "./bin/prog: unknown option `-'.\n", {"c"}},
      {{"-o=a"}, "./bin/prog: unknown option `-o=a'.\n", {}},
      {{"-oa"}, "./bin/prog: unknown option `-oa'.\n", {}},
      {{"-C"}, "./bin/prog: unknown option `-C'.\n", {}},
      {{"a", "-o"}, "./bin/prog: option `-o' needs an argument.\n", {"src=a"}},
  };
  for (const Failing& c : cases) {
    Recorder r;
    try {
      r.run(c.words);
      ADD_FAILURE() << "no error for " << ::testing::PrintToString(c.words);
    } catch (const Arguments::Bad& e) {
      EXPECT_EQ(e.message(), c.first_line + usage);
    }
    EXPECT_EQ(r.log, c.effects_before);
  }
}

TEST(ArgumentsParser, HelpStopsReadingAndCarriesTheUsage) {
  for (const char* key : {"-help", "--help"}) {
    Recorder r;
    try {
      r.run({"-c", key, "-c", "-x"});
      ADD_FAILURE() << "no help request for " << key;
    } catch (const Arguments::Help& e) {
      EXPECT_EQ(e.message(), usage);
    }
    EXPECT_EQ(r.log, std::vector<std::string>{"c"});
  }
}

TEST(ArgumentsParser, AnActionErrorLeavesAtOnce) {
  std::vector<std::string> log;
  std::vector<option> table = {
      {"-f", Arguments::String{[](const std::string& s) { throw Failure("refused " + s); }}, ""},
      {"-c", Arguments::Unit{[&log] { log.push_back("c"); }}, ""},
  };
  EXPECT_THROW(Arguments::parse_argv({"p", "-f", "a", "-c"}, table, [](const std::string&) {}, "H"), Failure);
  EXPECT_TRUE(log.empty());
}

}  // namespace
