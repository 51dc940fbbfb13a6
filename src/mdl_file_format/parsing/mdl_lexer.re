// The .mdl lexer (Mdl_lexer): an re2c automaton over the whole text, longest match first and the
// earlier rule on a tie; keywords and block-type names are found by hash lookup after the match.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "basics/hash_table.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"
#include "mdl_file_format/parsing/mdl_lexer.hpp"

namespace quillon::Mdl_lexer {
namespace {

// The 162 keywords, as a reader checks them against the token list.
const std::vector<std::pair<std::string, token_kind>>& keyword_bindings() {
  static const std::vector<std::pair<std::string, token_kind>> bindings = {
    {"Annotation", token_kind::ANNOTATION},
    {"AnnotationDefaults", token_kind::ANNOTATIONDEFAULTS},
    {"Array", token_kind::ARRAY},
    {"AutoSize", token_kind::AUTOSIZE},
    {"BackgroundColor", token_kind::BACKGROUNDCOLOR},
    {"Block", token_kind::BLOCK},
    {"BlockDefaults", token_kind::BLOCKDEFAULTS},
    {"BlockInterfaceParameters", token_kind::BLOCKINTERFACEPARAMETERS},
    {"BlockInterfaces", token_kind::BLOCKINTERFACES},
    {"BlockMirror", token_kind::BLOCKMIRROR},
    {"BlockParameterDefaults", token_kind::BLOCKPARAMETERDEFAULTS},
    {"BlockRotation", token_kind::BLOCKROTATION},
    {"BlockType", token_kind::BLOCKTYPE},
    {"Branch", token_kind::BRANCH},
    {"ClickFcn", token_kind::CLICKFCN},
    {"ConfigSet", token_kind::CONFIGSET},
    {"ConnectType", token_kind::CONNECTTYPE},
    {"CustomProperty", token_kind::CUSTOMPROPERTY},
    {"Data", token_kind::DATA},
    {"DataRecord", token_kind::DATARECORD},
    {"DataType", token_kind::DATATYPE},
    {"Dimension", token_kind::DIMENSION},
    {"DropShadow", token_kind::DROPSHADOW},
    {"DstBlock", token_kind::DSTBLOCK},
    {"DstPort", token_kind::DSTPORT},
    {"Enableport", token_kind::ENABLEPORT},
    {"EnumStrPairs", token_kind::ENUMSTRPAIRS},
    {"FontAngle", token_kind::FONTANGLE},
    {"FontName", token_kind::FONTNAME},
    {"FontSize", token_kind::FONTSIZE},
    {"FontWeight", token_kind::FONTWEIGHT},
    {"ForegroundColor", token_kind::FOREGROUNDCOLOR},
    {"GraphicalInterface", token_kind::GRAPHICALINTERFACE},
    {"HideAutomaticName", token_kind::HIDEAUTOMATICNAME},
    {"HorizontalAlignment", token_kind::HORIZONTALALIGNMENT},
    {"Inport", token_kind::INPORT},
    {"InterfaceName", token_kind::INTERFACENAME},
    {"Interpreter", token_kind::INTERPRETER},
    {"Labels", token_kind::LABELS},
    {"Library", token_kind::LIBRARY},
    {"Line", token_kind::LINE},
    {"LineDefaults", token_kind::LINEDEFAULTS},
    {"LineType", token_kind::LINETYPE},
    {"List", token_kind::LIST},
    {"ListType", token_kind::LISTTYPE},
    {"Location", token_kind::LOCATION},
    {"MATStruct", token_kind::MATSTRUCT},
    {"MaskCallbackString", token_kind::MASKCALLBACKSTRING},
    {"MaskCapabilities", token_kind::MASKCAPABILITIES},
    {"MaskDefaults", token_kind::MASKDEFAULTS},
    {"MaskDescription", token_kind::MASKDESCRIPTION},
    {"MaskDisplay", token_kind::MASKDISPLAY},
    {"MaskDisplayString", token_kind::MASKDISPLAYSTRING},
    {"MaskEnableString", token_kind::MASKENABLESTRING},
    {"MaskHelp", token_kind::MASKHELP},
    {"MaskIconFrame", token_kind::MASKICONFRAME},
    {"MaskIconOpaque", token_kind::MASKICONOPAQUE},
    {"MaskIconRotate", token_kind::MASKICONROTATE},
    {"MaskIconUnits", token_kind::MASKICONUNITS},
    {"MaskInitialization", token_kind::MASKINITIALIZATION},
    {"MaskParameterDefaults", token_kind::MASKPARAMETERDEFAULTS},
    {"MaskPortRotate", token_kind::MASKPORTROTATE},
    {"MaskPromptString", token_kind::MASKPROMPTSTRING},
    {"MaskRunInitForIconRedraw", token_kind::MASKRUNINITFORICONREDRAW},
    {"MaskSelfModifiable", token_kind::MASKSELFMODIFIABLE},
    {"MaskStyleString", token_kind::MASKSTYLESTRING},
    {"MaskTabNameString", token_kind::MASKTABNAMESTRING},
    {"MaskToolTipString", token_kind::MASKTOOLTIPSTRING},
    {"MaskTunableValueString", token_kind::MASKTUNABLEVALUESTRING},
    {"MaskType", token_kind::MASKTYPE},
    {"MaskValueString", token_kind::MASKVALUESTRING},
    {"MaskVarAliasString", token_kind::MASKVARALIASSTRING},
    {"MaskVariables", token_kind::MASKVARIABLES},
    {"MaskVisibilityString", token_kind::MASKVISIBILITYSTRING},
    {"MatData", token_kind::MATDATA},
    {"Model", token_kind::MODEL},
    {"Name", token_kind::NAME},
    {"NamePlacement", token_kind::NAMEPLACEMENT},
    {"NumRecords", token_kind::NUMRECORDS},
    {"NumRootInports", token_kind::NUMROOTINPORTS},
    {"NumRootOutports", token_kind::NUMROOTOUTPORTS},
    {"NumRootTrigports", token_kind::NUMROOTTRIGPORTS},
    {"Object", token_kind::OBJECT},
    {"Orientation", token_kind::ORIENTATION},
    {"Outport", token_kind::OUTPORT},
    {"Points", token_kind::POINTS},
    {"Port", token_kind::PORT},
    {"PortNumber", token_kind::PORTNUMBER},
    {"Ports", token_kind::PORTS},
    {"Position", token_kind::POSITION},
    {"PropName", token_kind::PROPNAME},
    {"SFBlockType", token_kind::SFBLOCKTYPE},
    {"SID", token_kind::SID},
    {"SavedCharacterEncoding", token_kind::SAVEDCHARACTERENCODING},
    {"ShowName", token_kind::SHOWNAME},
    {"SourceBlock", token_kind::SOURCEBLOCK},
    {"SourceType", token_kind::SOURCETYPE},
    {"SrcBlock", token_kind::SRCBLOCK},
    {"SrcPort", token_kind::SRCPORT},
    {"Stateflow", token_kind::STATEFLOW},
    {"System", token_kind::SYSTEM},
    {"Tag", token_kind::TAG},
    {"TeXMode", token_kind::TEXMODE},
    {"Text", token_kind::TEXT},
    {"TreatAsAtomicUnit", token_kind::TREATASATOMICUNIT},
    {"Trigport", token_kind::TRIGPORT},
    {"Type", token_kind::TYPE},
    {"UseDisplayTextAsClickCallback", token_kind::USEDISPLAYTEXTASCLICKCALLBACK},
    {"Value", token_kind::VALUE},
    {"Version", token_kind::VERSION},
    {"VerticalAlignment", token_kind::VERTICALALIGNMENT},
    {"WSDataSource", token_kind::WSDATASOURCE},
    {"WSMATFileName", token_kind::WSMATFILENAME},
    {"WSMATLABCode", token_kind::WSMATLABCODE},
    {"WSMCode", token_kind::WSMCODE},
    {"WSMdlFileData", token_kind::WSMDLFILEDATA},
    {"WSSourceFileName", token_kind::WSSOURCEFILENAME},
    {"WordWrap", token_kind::WORDWRAP},
    {"ZOrder", token_kind::ZORDER},
    {"$BackupClass", token_kind::DOLLAR_BACKUPCLASS},
    {"$ClassName", token_kind::DOLLAR_CLASSNAME},
    {"$ObjectID", token_kind::DOLLAR_OBJECTID},
    {"$PropName", token_kind::DOLLAR_PROPNAME},
    {"array", token_kind::LARRAY},
    {"chart", token_kind::LCHART},
    {"chartFileNumber", token_kind::LCHARTFILENUMBER},
    {"data", token_kind::LDATA},
    {"dst", token_kind::LDST},
    {"eml", token_kind::LEML},
    {"enable", token_kind::LENABLE},
    {"event", token_kind::LEVENT},
    {"executionOrder", token_kind::LEXECUTIONORDER},
    {"firstData", token_kind::LFIRSTDATA},
    {"firstEvent", token_kind::LFIRSTEVENT},
    {"firstJunction", token_kind::LFIRSTJUNCTION},
    {"firstIndex", token_kind::LFIRSTINDEX},
    {"firstTransition", token_kind::LFIRSTTRANSITION},
    {"firstTarget", token_kind::LFIRSTTARGET},
    {"id", token_kind::LID},
    {"ifaction", token_kind::LIFACTION},
    {"instance", token_kind::LINSTANCE},
    {"intersection", token_kind::LINTERSECTION},
    {"junction", token_kind::LJUNCTION},
    {"labelString", token_kind::LLABELSTRING},
    {"linkNode", token_kind::LLINKNODE},
    {"machine", token_kind::LMACHINE},
    {"name", token_kind::LNAME},
    {"props", token_kind::LPROPS},
    {"scope", token_kind::LSCOPE},
    {"script", token_kind::LSCRIPT},
    {"size", token_kind::LSIZE},
    {"src", token_kind::LSRC},
    {"state", token_kind::LSTATE},
    {"target", token_kind::LTARGET},
    {"transition", token_kind::LTRANSITION},
    {"treeNode", token_kind::LTREENODE},
    {"trigger", token_kind::LTRIGGER},
    {"type", token_kind::LTYPE},
    {"String", token_kind::STR},
    {"Simulink", token_kind::VENDOR},
    {"Scicos", token_kind::VENDOR},
    {"RTW", token_kind::VENDOR},
  };
  return bindings;
}

// The words the lexer classifies, with what each reads as: the keyword table's words first, then
// the catalogue's block-type names (a keyword wins). One open-addressing index of views over the
// tables' own keys: a word is hashed once, in place, and looked up without allocation.
class word_index {
 public:
  struct entry {
    std::string_view word;  // empty in a free slot: no word is empty
    token_kind kind;
    Mdl_block_types::block_type block_type;
  };

  // Keeps the first meaning of a word.
  void add(std::string_view word, token_kind kind, Mdl_block_types::block_type block_type) {
    std::size_t k = hash(word);
    for (; !slots_[k].word.empty(); k = (k + 1) % slots_.size())
      if (slots_[k].word == word) return;
    slots_[k] = {word, kind, block_type};
  }
  const entry* find(std::string_view word) const {
    for (std::size_t k = hash(word); !slots_[k].word.empty(); k = (k + 1) % slots_.size())
      if (slots_[k].word == word) return &slots_[k];
    return nullptr;
  }

 private:
  // FNV-1a.
  static std::size_t hash(std::string_view word) {
    std::uint32_t h = 2166136261u;
    for (const char c : word) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h % slots_size;
  }
  static constexpr std::size_t slots_size = 1024;  // over three times the 304 words
  std::array<entry, slots_size> slots_{};
};

const word_index& words() {
  static const Hash_table::t<std::string, token_kind> keywords = Hash_table::t_xt_of_bindings(keyword_bindings()).first;
  static const word_index index = [] {
    word_index w;
    // The traversal meets the binding a lookup of the table sees first.
    keywords.iter([&w](const std::string& word, token_kind kind) {
      w.add(word, kind, Mdl_block_types::block_type::M_S_Function);
    });
    for (int i = 0; i < Mdl_block_types::block_type_count; ++i) {
      const auto b = static_cast<Mdl_block_types::block_type>(i);
      w.add(Mdl_block_types_tables::string_of_block_type(b), token_kind::BLOCKTYPENAME, b);
    }
    return w;
  }();
  return index;
}

// A word: a keyword first, then a block type, else an identifier.
void classify(lexeme& result, std::string_view word) {
  const word_index::entry* e = words().find(word);
  if (e == nullptr) {
    result.kind = token_kind::IDENT;
    result.text = word;
    return;
  }
  result.kind = e->kind;
  if (e->kind == token_kind::BLOCKTYPENAME) result.block_type = e->block_type;
  if (e->kind == token_kind::VENDOR) result.text = word;
}

char escaped(char c) {
  switch (c) {
    case 'b': return '\b';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return c;  // the backslash and the double quote stand for themselves
  }
}

// The rest of a string whose opening quote ends just before the cursor; puts its text in `text`
// and leaves the cursor after the last closing quote. The opening quote is at offset `quote` of
// line `quote_lnum` starting at `quote_bol`.
void lex_string(lexbuf& buf, std::size_t quote, std::int64_t quote_lnum, std::int64_t quote_bol, std::string& text) {
  const std::string& s = buf.contents();
  const unsigned char* const base = reinterpret_cast<const unsigned char*>(s.data());
  const unsigned char* YYCURSOR = base + buf.cursor;
  const unsigned char* const YYLIMIT = base + s.size();
  const unsigned char* YYMARKER = YYCURSOR;
  text.clear();
  for (;;) {
    const unsigned char* const tok = YYCURSOR;
    /*!re2c
      re2c:define:YYCTYPE = "unsigned char";
      re2c:yyfill:enable = 0;
      re2c:eof = 0;

      eol = "\n" | "\r\n" | "\r";
      join_blank = [ \t];

      [^"\\]+ { text.append(reinterpret_cast<const char*>(tok), YYCURSOR - tok); continue; }
      "\\" [\\"bnrt] { text.push_back(escaped(static_cast<char>(tok[1]))); continue; }
      "\\" [^] {
        const std::size_t at = tok - base;
        throw Error(Illegal_escape{std::string(reinterpret_cast<const char*>(tok), 2)},
                    buf.position_at(at), buf.position_at(at + 2));
      }
      "\\" { text.push_back('\\'); continue; }
      "\"" join_blank* eol join_blank* "\"" {
        buf.cursor = YYCURSOR - base;
        buf.new_line();
        continue;
      }
      "\"" { buf.cursor = YYCURSOR - base; return; }
      $ {
        const Lexing::position at{buf.lex_curr_p.pos_fname, quote_lnum, quote_bol, static_cast<std::int64_t>(quote)};
        Lexing::position after = at;
        ++after.pos_cnum;
        throw Error(Unterminated_string{}, at, after);
      }
    */
  }
}

}  // namespace

std::string_view token_kind_name(token_kind kind) {
  static constexpr std::array names = {
#define QUILLON_MDL_TOKEN_NAME(t) std::string_view(#t),
      QUILLON_MDL_TOKENS(QUILLON_MDL_TOKEN_NAME)
#undef QUILLON_MDL_TOKEN_NAME
  };
  if (kind == token_kind::EOF_) return "EOF";
  return names[static_cast<std::size_t>(kind)];
}

lexbuf::lexbuf(std::string contents, std::string file_name)
    : lex_start_p{file_name, 1, 0, 0}, lex_curr_p{std::move(file_name), 1, 0, 0}, contents_(std::move(contents)) {}

void lexbuf::new_line() {
  ++lex_curr_p.pos_lnum;
  lex_curr_p.pos_bol = static_cast<std::int64_t>(cursor);
}

void lexbuf::start_at(std::size_t offset, std::int64_t lnum, std::int64_t bol) {
  if (lex_start_p.pos_fname != lex_curr_p.pos_fname) lex_start_p.pos_fname = lex_curr_p.pos_fname;
  lex_start_p.pos_lnum = lnum;
  lex_start_p.pos_bol = bol;
  lex_start_p.pos_cnum = static_cast<std::int64_t>(offset);
}

Lexing::position lexbuf::position_at(std::size_t offset) const {
  return {lex_curr_p.pos_fname, lex_curr_p.pos_lnum, lex_curr_p.pos_bol, static_cast<std::int64_t>(offset)};
}

namespace {
std::string error_message(const error& kind) {
  return Format::asprintf("%a", [](Format::formatter& ppf, const error& k) { report_error(ppf, k); }, kind);
}
}  // namespace

Error::Error(error k, Lexing::position s, Lexing::position e)
    : Exception(error_message(k)), kind(std::move(k)), start(std::move(s)), end(std::move(e)) {}

void report_error(Format::formatter& ppf, const error& kind) {
  std::visit(
      [&](const auto& k) {
        using K = std::decay_t<decltype(k)>;
        if constexpr (std::is_same_v<K, Illegal_character>) {
          Format::fprintf(ppf, "Illegal character (%C)", k.character);
        } else if constexpr (std::is_same_v<K, Illegal_escape>) {
          Format::fprintf(ppf, "Illegal escape (%S)", k.text);
        } else {
          Format::fprintf(ppf, "Unterminated string");
        }
      },
      kind);
}

lexeme token(lexbuf& buf) {
  lexeme result;
  next_token(buf, result);
  return result;
}

void next_token(lexbuf& buf, lexeme& result) {
  const std::string& s = buf.contents();
  const unsigned char* const base = reinterpret_cast<const unsigned char*>(s.data());
  const unsigned char* YYCURSOR = base + buf.cursor;
  const unsigned char* const YYLIMIT = base + s.size();
  const unsigned char* YYMARKER = YYCURSOR;
  for (;;) {
    const unsigned char* const tok = YYCURSOR;
    const std::size_t start = tok - base;
    const auto done = [&](token_kind kind) {
      result.kind = kind;
      buf.cursor = YYCURSOR - base;
      buf.start_at(start, buf.lex_curr_p.pos_lnum, buf.lex_curr_p.pos_bol);
      buf.lex_curr_p.pos_cnum = static_cast<std::int64_t>(buf.cursor);
    };
    const auto with_text = [&](token_kind kind) {
      result.text.assign(reinterpret_cast<const char*>(tok), YYCURSOR - tok);
      return done(kind);
    };
    /*!re2c
      re2c:define:YYCTYPE = "unsigned char";
      re2c:yyfill:enable = 0;
      re2c:eof = 0;

      letter = [A-Za-z];
      digit = [0-9];
      ident_char = [A-Za-z0-9_-];
      digits = digit [0-9_]*;
      sign = [+-];
      exponent = [eEdD] sign? digits;

      eol { buf.cursor = YYCURSOR - base; buf.new_line(); continue; }
      [ \t\f]+ { continue; }
      digits "U" { return with_text(token_kind::INT); }
      "NaN" { return with_text(token_kind::FLOAT); }
      sign? ("Inf" | "inf") { return with_text(token_kind::FLOAT); }
      sign? digits { return with_text(token_kind::INT); }
      sign? digits "." digits? exponent? { return with_text(token_kind::FLOAT); }
      sign? digits exponent { return with_text(token_kind::FLOAT); }
      "." digits exponent? { return with_text(token_kind::FLOAT); }
      "on" | "off" { return with_text(token_kind::BOOL); }
      letter ident_char* | "$" letter ident_char* {
        classify(result, std::string_view(reinterpret_cast<const char*>(tok), YYCURSOR - tok));
        return done(result.kind);
      }
      "#" [^\n\r]* eol { buf.cursor = YYCURSOR - base; buf.new_line(); continue; }
      "#" { return done(token_kind::SHARP); }
      "(" { return done(token_kind::OPEN_PAREN); }
      ")" { return done(token_kind::CLOSE_PAREN); }
      "[" { return done(token_kind::OPEN_BRACKET); }
      "]" { return done(token_kind::CLOSE_BRACKET); }
      "{" { return done(token_kind::OPEN_BRACE); }
      "}" { return done(token_kind::CLOSE_BRACE); }
      "," { return done(token_kind::COMMA); }
      ":" { return done(token_kind::COLON); }
      ";" { return done(token_kind::SEMICOLON); }
      "." { return done(token_kind::DOT); }
      "\"" {
        const std::int64_t quote_lnum = buf.lex_curr_p.pos_lnum;
        const std::int64_t quote_bol = buf.lex_curr_p.pos_bol;
        buf.cursor = YYCURSOR - base;
        lex_string(buf, start, quote_lnum, quote_bol, result.text);
        result.kind = token_kind::STRING;
        buf.start_at(start, quote_lnum, quote_bol);
        buf.lex_curr_p.pos_cnum = static_cast<std::int64_t>(buf.cursor);
        return;
      }
      $ { return done(token_kind::EOF_); }
      * {
        throw Error(Illegal_character{static_cast<char>(*tok)}, buf.position_at(start),
                    buf.position_at(start + 1));
      }
    */
  }
}

}  // namespace quillon::Mdl_lexer
