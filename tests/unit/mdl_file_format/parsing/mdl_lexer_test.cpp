// Tests of the .mdl lexer: token kinds and texts on tricky inputs, line counting, errors.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"
#include "mdl_file_format/parsing/mdl_lexer.hpp"

namespace quillon::test::mdl_lexer_test {
namespace {

using Mdl_lexer::token_kind;

// "KIND" or "KIND text" for each token up to the end of input.
std::vector<std::string> tokens(const std::string& input) {
  // The file name t.mdl only shows up in positions.
  Mdl_lexer::lexbuf buf(input, "t.mdl");
  std::vector<std::string> r;
  for (;;) {
    const Mdl_lexer::lexeme t = Mdl_lexer::token(buf);
    // The EOF_ token itself is not listed.
    if (t.kind == token_kind::EOF_) return r;
    std::string s(Mdl_lexer::token_kind_name(t.kind));
    // A BLOCKTYPENAME lexeme carries its block type instead of text, so its name comes from the
    // catalogue. Other tokens show their text only when they have one, so punctuation and keywords
    // appear as bare kinds.
    if (t.kind == token_kind::BLOCKTYPENAME) s += " " + Mdl_block_types_tables::string_of_block_type(t.block_type);
    else if (!t.text.empty()) s += " " + t.text;
    r.push_back(s);
  }
}

// One row: the input and the rendered tokens expected from it.
struct token_case {
  std::string input;
  std::vector<std::string> expected;
};

class Lexer_tokens : public ::testing::TestWithParam<token_case> {};

TEST_P(Lexer_tokens, GivesTheTokens) { EXPECT_EQ(tokens(GetParam().input), GetParam().expected); }

// A signed Inf is one FLOAT that stops before x, while a bare Infx or NaNa stays an identifier.
// "12e" gives INT then IDENT, since an exponent needs digits, and "1.5.2" splits into 1.5 and .2.
// A "#" comment needs a line end; without one it reads as SHARP followed by words. Strings
// separated by blanks and one line end merge, but a blank line or a token between them keeps them
// apart. Escapes are decoded and other bytes, including NUL, pass through, which is why the last
// row builds its strings with explicit lengths.
INSTANTIATE_TEST_SUITE_P(
    Table, Lexer_tokens,
    ::testing::Values(
        token_case{"-Infx", {"FLOAT -Inf", "IDENT x"}},
        token_case{"Inf Infx inf NaN NaNa +inf", {"FLOAT Inf", "IDENT Infx", "FLOAT inf", "FLOAT NaN", "IDENT NaNa", "FLOAT +inf"}},
        token_case{"12U 1_0U", {"INT 12U", "INT 1_0U"}},
        token_case{"12e", {"INT 12", "IDENT e"}},
        token_case{".5 1. 1d5 -0.5e-3 1E+2_0 -12 1_000", {"FLOAT .5", "FLOAT 1.", "FLOAT 1d5", "FLOAT -0.5e-3", "FLOAT 1E+2_0", "INT -12", "INT 1_000"}},
        token_case{"1.5.2", {"FLOAT 1.5", "FLOAT .2"}},
        token_case{"Simulink.ConfigSet", {"VENDOR Simulink", "DOT", "CONFIGSET"}},
        token_case{"MySet.ConfigSet RTW Scicos", {"IDENT MySet", "DOT", "CONFIGSET", "VENDOR RTW", "VENDOR Scicos"}},
        token_case{"Inport Gain S-Function gain", {"INPORT", "BLOCKTYPENAME Gain", "BLOCKTYPENAME S-Function", "IDENT gain"}},
        token_case{"Enableport EnablePort String ssIdNumber", {"ENABLEPORT", "BLOCKTYPENAME EnablePort", "STR", "IDENT ssIdNumber"}},
        token_case{"offset off, on", {"IDENT offset", "BOOL off", "COMMA", "BOOL on"}},
        token_case{"$ObjectID $Foo", {"DOLLAR_OBJECTID", "IDENT $Foo"}},
        token_case{"a # comment\nb", {"IDENT a", "IDENT b"}},
        token_case{"a # last words", {"IDENT a", "SHARP", "IDENT last", "IDENT words"}},
        token_case{"12#out:1", {"INT 12", "SHARP", "IDENT out", "COLON", "INT 1"}},
        token_case{"([{}]);", {"OPEN_PAREN", "OPEN_BRACKET", "OPEN_BRACE", "CLOSE_BRACE", "CLOSE_BRACKET", "CLOSE_PAREN", "SEMICOLON"}},
        token_case{"\"abc\"  \n\t \"def\"", {"STRING abcdef"}},
        token_case{"\"abc\"\n\n\"def\"", {"STRING abc", "STRING def"}},
        token_case{"\"abc\" x \"def\"", {"STRING abc", "IDENT x", "STRING def"}},
        token_case{"\"a\\tb\\\\\\\"\\n\"", {"STRING a\tb\\\"\n"}},
        token_case{"\"two\nlines\"", {"STRING two\nlines"}},
        token_case{std::string("\"\xe9\0z\"", 5), {std::string("STRING \xe9\0z", 10)}}));

// Every keyword is its own token, and stays a word when more word characters follow it.
TEST(Lexer, KeywordsAndLongerWords) {
  // Each keyword with its token kind; the three VENDOR words share a kind and are told apart by
  // their text.
  const std::vector<std::pair<std::string, std::string>> keywords = {
      {"Annotation", "ANNOTATION"}, {"AnnotationDefaults", "ANNOTATIONDEFAULTS"}, {"Array", "ARRAY"},
      {"AutoSize", "AUTOSIZE"}, {"BackgroundColor", "BACKGROUNDCOLOR"}, {"Block", "BLOCK"},
      {"BlockDefaults", "BLOCKDEFAULTS"}, {"BlockInterfaceParameters", "BLOCKINTERFACEPARAMETERS"},
      {"BlockInterfaces", "BLOCKINTERFACES"}, {"BlockMirror", "BLOCKMIRROR"},
      {"BlockParameterDefaults", "BLOCKPARAMETERDEFAULTS"}, {"BlockRotation", "BLOCKROTATION"},
      {"BlockType", "BLOCKTYPE"}, {"Branch", "BRANCH"}, {"ClickFcn", "CLICKFCN"}, {"ConfigSet", "CONFIGSET"},
      {"ConnectType", "CONNECTTYPE"}, {"CustomProperty", "CUSTOMPROPERTY"}, {"Data", "DATA"},
      {"DataRecord", "DATARECORD"}, {"DataType", "DATATYPE"}, {"Dimension", "DIMENSION"},
      {"DropShadow", "DROPSHADOW"}, {"DstBlock", "DSTBLOCK"}, {"DstPort", "DSTPORT"}, {"Enableport", "ENABLEPORT"},
      {"EnumStrPairs", "ENUMSTRPAIRS"}, {"FontAngle", "FONTANGLE"}, {"FontName", "FONTNAME"},
      {"FontSize", "FONTSIZE"}, {"FontWeight", "FONTWEIGHT"}, {"ForegroundColor", "FOREGROUNDCOLOR"},
      {"GraphicalInterface", "GRAPHICALINTERFACE"}, {"HideAutomaticName", "HIDEAUTOMATICNAME"},
      {"HorizontalAlignment", "HORIZONTALALIGNMENT"}, {"Inport", "INPORT"}, {"InterfaceName", "INTERFACENAME"},
      {"Interpreter", "INTERPRETER"}, {"Labels", "LABELS"}, {"Library", "LIBRARY"}, {"Line", "LINE"},
      {"LineDefaults", "LINEDEFAULTS"}, {"LineType", "LINETYPE"}, {"List", "LIST"}, {"ListType", "LISTTYPE"},
      {"Location", "LOCATION"}, {"MATStruct", "MATSTRUCT"}, {"MaskCallbackString", "MASKCALLBACKSTRING"},
      {"MaskCapabilities", "MASKCAPABILITIES"}, {"MaskDefaults", "MASKDEFAULTS"},
      {"MaskDescription", "MASKDESCRIPTION"}, {"MaskDisplay", "MASKDISPLAY"},
      {"MaskDisplayString", "MASKDISPLAYSTRING"}, {"MaskEnableString", "MASKENABLESTRING"}, {"MaskHelp", "MASKHELP"},
      {"MaskIconFrame", "MASKICONFRAME"}, {"MaskIconOpaque", "MASKICONOPAQUE"}, {"MaskIconRotate", "MASKICONROTATE"},
      {"MaskIconUnits", "MASKICONUNITS"}, {"MaskInitialization", "MASKINITIALIZATION"},
      {"MaskParameterDefaults", "MASKPARAMETERDEFAULTS"}, {"MaskPortRotate", "MASKPORTROTATE"},
      {"MaskPromptString", "MASKPROMPTSTRING"}, {"MaskRunInitForIconRedraw", "MASKRUNINITFORICONREDRAW"},
      {"MaskSelfModifiable", "MASKSELFMODIFIABLE"}, {"MaskStyleString", "MASKSTYLESTRING"},
      {"MaskTabNameString", "MASKTABNAMESTRING"}, {"MaskToolTipString", "MASKTOOLTIPSTRING"},
      {"MaskTunableValueString", "MASKTUNABLEVALUESTRING"}, {"MaskType", "MASKTYPE"},
      {"MaskValueString", "MASKVALUESTRING"}, {"MaskVarAliasString", "MASKVARALIASSTRING"},
      {"MaskVariables", "MASKVARIABLES"}, {"MaskVisibilityString", "MASKVISIBILITYSTRING"}, {"MatData", "MATDATA"},
      {"Model", "MODEL"}, {"Name", "NAME"}, {"NamePlacement", "NAMEPLACEMENT"}, {"NumRecords", "NUMRECORDS"},
      {"NumRootInports", "NUMROOTINPORTS"}, {"NumRootOutports", "NUMROOTOUTPORTS"},
      {"NumRootTrigports", "NUMROOTTRIGPORTS"}, {"Object", "OBJECT"}, {"Orientation", "ORIENTATION"},
      {"Outport", "OUTPORT"}, {"Points", "POINTS"}, {"Port", "PORT"}, {"PortNumber", "PORTNUMBER"},
      {"Ports", "PORTS"}, {"Position", "POSITION"}, {"PropName", "PROPNAME"}, {"SFBlockType", "SFBLOCKTYPE"},
      {"SID", "SID"}, {"SavedCharacterEncoding", "SAVEDCHARACTERENCODING"}, {"ShowName", "SHOWNAME"},
      {"SourceBlock", "SOURCEBLOCK"}, {"SourceType", "SOURCETYPE"}, {"SrcBlock", "SRCBLOCK"}, {"SrcPort", "SRCPORT"},
      {"Stateflow", "STATEFLOW"}, {"System", "SYSTEM"}, {"Tag", "TAG"}, {"TeXMode", "TEXMODE"}, {"Text", "TEXT"},
      {"TreatAsAtomicUnit", "TREATASATOMICUNIT"}, {"Trigport", "TRIGPORT"}, {"Type", "TYPE"},
      {"UseDisplayTextAsClickCallback", "USEDISPLAYTEXTASCLICKCALLBACK"}, {"Value", "VALUE"}, {"Version", "VERSION"},
      {"VerticalAlignment", "VERTICALALIGNMENT"}, {"WSDataSource", "WSDATASOURCE"},
      {"WSMATFileName", "WSMATFILENAME"}, {"WSMATLABCode", "WSMATLABCODE"}, {"WSMCode", "WSMCODE"},
      {"WSMdlFileData", "WSMDLFILEDATA"}, {"WSSourceFileName", "WSSOURCEFILENAME"}, {"WordWrap", "WORDWRAP"},
      {"ZOrder", "ZORDER"}, {"$BackupClass", "DOLLAR_BACKUPCLASS"}, {"$ClassName", "DOLLAR_CLASSNAME"},
      {"$ObjectID", "DOLLAR_OBJECTID"}, {"$PropName", "DOLLAR_PROPNAME"}, {"array", "LARRAY"}, {"chart", "LCHART"},
      {"chartFileNumber", "LCHARTFILENUMBER"}, {"data", "LDATA"}, {"dst", "LDST"}, {"eml", "LEML"},
      {"enable", "LENABLE"}, {"event", "LEVENT"}, {"executionOrder", "LEXECUTIONORDER"}, {"firstData", "LFIRSTDATA"},
      {"firstEvent", "LFIRSTEVENT"}, {"firstJunction", "LFIRSTJUNCTION"}, {"firstIndex", "LFIRSTINDEX"},
      {"firstTransition", "LFIRSTTRANSITION"}, {"firstTarget", "LFIRSTTARGET"}, {"id", "LID"},
      {"ifaction", "LIFACTION"}, {"instance", "LINSTANCE"}, {"intersection", "LINTERSECTION"},
      {"junction", "LJUNCTION"}, {"labelString", "LLABELSTRING"}, {"linkNode", "LLINKNODE"}, {"machine", "LMACHINE"},
      {"name", "LNAME"}, {"props", "LPROPS"}, {"scope", "LSCOPE"}, {"script", "LSCRIPT"}, {"size", "LSIZE"},
      {"src", "LSRC"}, {"state", "LSTATE"}, {"target", "LTARGET"}, {"transition", "LTRANSITION"},
      {"treeNode", "LTREENODE"}, {"trigger", "LTRIGGER"}, {"type", "LTYPE"}, {"String", "STR"},
      {"Simulink", "VENDOR"}, {"Scicos", "VENDOR"}, {"RTW", "VENDOR"}};
  for (const auto& [word, kind] : keywords) {
    // A VENDOR token renders with its text, and every other keyword as its bare kind.
    const std::string keyword = kind == "VENDOR" ? kind + " " + word : kind;
    // Each word is tried bare and then followed by x, by -1 and by _. Only the bare word is the
    // keyword, since letters, a hyphen with digits, and underscores all continue an identifier.
    EXPECT_EQ(tokens(word + " " + word + "x " + word + "-1 " + word + "_"),
              (std::vector<std::string>{keyword, "IDENT " + word + "x", "IDENT " + word + "-1", "IDENT " + word + "_"}))
        << word;
  }
}

// Every block-type name reads as its block type, but for the two that are also keywords.
TEST(Lexer, BlockTypeNames) {
  for (int i = 0; i < Mdl_block_types::block_type_count; ++i) {
    const std::string& name = Mdl_block_types_tables::string_of_block_type(static_cast<Mdl_block_types::block_type>(i));
    // Inport and Outport lex as the keywords INPORT and OUTPORT, not as BLOCKTYPENAME.
    const std::string expected = name == "Inport" ? "INPORT" : name == "Outport" ? "OUTPORT" : "BLOCKTYPENAME " + name;
    // Appending a letter turns any block-type name into a plain identifier.
    EXPECT_EQ(tokens(name + " " + name + "x"), (std::vector<std::string>{expected, "IDENT " + name + "x"})) << name;
  }
}

// The position after the last token: line number, beginning of line, offset.
std::vector<std::int64_t> end_position(const std::string& input) {
  // Reading every token leaves lex_curr_p at the end of the input.
  Mdl_lexer::lexbuf buf(input, "t.mdl");
  while (Mdl_lexer::token(buf).kind != token_kind::EOF_) {
  }
  const Lexing::position& p = buf.lex_curr_p;
  EXPECT_EQ(p.pos_fname, "t.mdl");
  // The line number counted from 1, the offset where the current line begins, and the offset of
  // the end.
  return {p.pos_lnum, p.pos_bol, p.pos_cnum};
}

TEST(Lexer, CountsEveryFormOfLineEnd) {
  EXPECT_EQ(end_position("a\nb"), (std::vector<std::int64_t>{2, 2, 3}));
  // Each \r\n counts as one line end: lines start at 3 and 6, and the input ends at 7.
  EXPECT_EQ(end_position("a\r\nb\r\nc"), (std::vector<std::int64_t>{3, 6, 7}));
  // A lone \r also ends a line, so lines start at 2 and 4.
  EXPECT_EQ(end_position("a\rb\rc"), (std::vector<std::int64_t>{3, 4, 5}));
  EXPECT_EQ(end_position("# c\r\nx"), (std::vector<std::int64_t>{2, 5, 6}));
  // A joined string counts its one line end (the line starts after the join); a line end inside
  // a string is not counted.
  EXPECT_EQ(end_position("\"a\"\r\n\"b\""), (std::vector<std::int64_t>{2, 6, 8}));
  EXPECT_EQ(end_position("\"a\nb\""), (std::vector<std::int64_t>{1, 0, 5}));
}

TEST(Lexer, TokenPositions) {
  // Offsets: x is at 0, the first string runs from 4 to 6, the second from 9 to 11, and 12 sits at
  // 13 and 14.
  Mdl_lexer::lexbuf buf("x\n  \"a\"\n \"b\" 12", "f.mdl");
  Mdl_lexer::token(buf);
  // The two strings come back as one token.
  EXPECT_EQ(Mdl_lexer::token(buf).text, "ab");
  EXPECT_EQ(buf.lex_start_p, (Lexing::position{"f.mdl", 2, 2, 4}));
  EXPECT_EQ(buf.lex_curr_p, (Lexing::position{"f.mdl", 3, 10, 12}));
  Mdl_lexer::token(buf);
  EXPECT_EQ(buf.lex_start_p, (Lexing::position{"f.mdl", 3, 10, 13}));
  EXPECT_EQ(Mdl_lexer::token(buf).kind, token_kind::EOF_);
  // Once the end is reached, each further call gives EOF_ again.
  EXPECT_EQ(Mdl_lexer::token(buf).kind, token_kind::EOF_);
}

// The input, the expected message, and the offsets of the error's start and end.
struct error_case {
  std::string input;
  std::string message;
  std::int64_t start, end;
};

class Lexer_errors : public ::testing::TestWithParam<error_case> {};

TEST_P(Lexer_errors, FailsAtOnce) {
  Mdl_lexer::lexbuf buf(GetParam().input, "e.mdl");
  try {
    // Reaching EOF_ without an error fails the row.
    while (Mdl_lexer::token(buf).kind != token_kind::EOF_) {
    }
    FAIL() << "no error";
  } catch (const Mdl_lexer::Error& e) {
    std::string text;
    {
      // A formatter writes into text. Flushing it, then leaving the scope, puts the whole message
      // there before the comparison.
      auto ppf = Format::formatter_of_buffer(text);
      Mdl_lexer::report_error(*ppf, e.kind);
      Format::pp_print_flush(*ppf);
    }
    EXPECT_EQ(text, GetParam().message);
    EXPECT_EQ(e.start.pos_cnum, GetParam().start);
    EXPECT_EQ(e.end.pos_cnum, GetParam().end);
    EXPECT_EQ(e.start.pos_fname, "e.mdl");
  }
}

// A sign cannot precede a leading dot, so "-.5" fails at its first byte. Neither an underscore nor
// a $ followed by a digit can start a word. A control byte prints as a three-digit decimal escape.
// An unknown escape spans the backslash and its letter. An unterminated string is reported at its
// opening quote only, also when the input ends after a backslash. When the unterminated string
// follows a joined one, the span is the first string's quote at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Lexer_errors,
    ::testing::Values(error_case{"-.5", "Illegal character ('-')", 0, 1},
                      error_case{"a _b", "Illegal character ('_')", 2, 3},
                      error_case{"$1", "Illegal character ('$')", 0, 1},
                      error_case{"x\x0b", "Illegal character ('\\011')", 1, 2},
                      error_case{"\"a\\qb\"", "Illegal escape (\"\\\\q\")", 2, 4},
                      error_case{"x \"abc", "Unterminated string", 2, 3},
                      error_case{"\"abc\\", "Unterminated string", 0, 1},
                      error_case{"\"a\" \n \"b", "Unterminated string", 0, 1}));

TEST(Lexer, AStringAfterAFailedOneHoldsOnlyItsOwnBytes) {
  // This input fails at the escape \q.
  Mdl_lexer::lexbuf bad("\"ab\\q", "s");
  EXPECT_THROW(Mdl_lexer::token(bad), Mdl_lexer::Error);
  // The string in a new buffer holds only its own two bytes, none of the ab from the failed one.
  Mdl_lexer::lexbuf good("\"cd\"", "s");
  EXPECT_EQ(Mdl_lexer::token(good).text, "cd");
}

// One lexeme kept across calls, as the parser keeps it: each text is the token's own, whatever
// the longer text before it, and the block type is that of the last block-type name.
TEST(Lexer, AKeptLexemeHoldsEachTokenOnly) {
  // A string longer than the later ones, a string with an escape, a block type, an identifier
  // ending in a digit, a negative float and a vendor.
  Mdl_lexer::lexbuf buf("\"a long string, longer than the room of a short one\" \"x\\ty\" Gain id2 -3.5 Simulink", "s");
  // One lexeme that each next_token call fills again in place.
  Mdl_lexer::lexeme t;
  std::vector<std::string> seen;
  for (Mdl_lexer::next_token(buf, t); t.kind != token_kind::EOF_; Mdl_lexer::next_token(buf, t)) {
    if (t.kind == token_kind::BLOCKTYPENAME)
      seen.push_back(Mdl_block_types_tables::string_of_block_type(t.block_type));
    else
      seen.push_back(std::string(Mdl_lexer::token_kind_name(t.kind)) + " " + t.text);
  }
  // The second string holds only x, a tab and y, with nothing left over from the longer first
  // text.
  EXPECT_EQ(seen, (std::vector<std::string>{"STRING a long string, longer than the room of a short one", "STRING x\ty",
                                            "Gain", "IDENT id2", "FLOAT -3.5", "VENDOR Simulink"}));
}

}  // namespace
}  // namespace quillon::test::mdl_lexer_test
