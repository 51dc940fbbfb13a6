// The .mdl lexer (Mdl_lexer): an re2c automaton over the whole text, longest match first and the
// earlier rule on a tie, so a keyword is a rule of its own; block-type names are found by hash
// lookup after the match of a word.
#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "basics/format.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"
#include "mdl_file_format/parsing/mdl_lexer.hpp"

namespace quillon::Mdl_lexer {
namespace {

// The block types by name, read once from the catalogue, so that a miss costs no exception. The
// keys view the catalogue's own names.
const std::unordered_map<std::string_view, Mdl_block_types::block_type>& block_type_table() {
  static const std::unordered_map<std::string_view, Mdl_block_types::block_type> table = [] {
    std::unordered_map<std::string_view, Mdl_block_types::block_type> t(2 * Mdl_block_types::block_type_count);
    for (int i = 0; i < Mdl_block_types::block_type_count; ++i) {
      const auto b = static_cast<Mdl_block_types::block_type>(i);
      t.emplace(Mdl_block_types_tables::string_of_block_type(b), b);
    }
    return t;
  }();
  return table;
}

// A word that is no keyword: a block type, else an identifier.
void classify(lexeme& result, std::string_view word) {
  const auto& table = block_type_table();
  if (const auto b = table.find(word); b != table.end()) {
    result.kind = token_kind::BLOCKTYPENAME;
    result.block_type = b->second;
    return;
  }
  result.kind = token_kind::IDENT;
  result.text = word;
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

// The rest of a string whose opening quote ends just before the cursor; returns its text and
// leaves the cursor after the last closing quote. The opening quote is at offset `quote` of line
// `quote_lnum` starting at `quote_bol`.
std::string lex_string(lexbuf& buf, std::size_t quote, std::int64_t quote_lnum, std::int64_t quote_bol) {
  const std::string& s = buf.contents();
  const unsigned char* const base = reinterpret_cast<const unsigned char*>(s.data());
  const unsigned char* YYCURSOR = base + buf.cursor;
  const unsigned char* const YYLIMIT = base + s.size();
  const unsigned char* YYMARKER = YYCURSOR;
  std::string text;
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
      "\"" { buf.cursor = YYCURSOR - base; return text; }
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
  const std::string& s = buf.contents();
  const unsigned char* const base = reinterpret_cast<const unsigned char*>(s.data());
  const unsigned char* YYCURSOR = base + buf.cursor;
  const unsigned char* const YYLIMIT = base + s.size();
  const unsigned char* YYMARKER = YYCURSOR;
  lexeme result;
  for (;;) {
    const unsigned char* const tok = YYCURSOR;
    const std::size_t start = tok - base;
    // The token leaves by a move: `result` outlives the lambda, so a plain return would copy it.
    const auto done = [&](token_kind kind) {
      result.kind = kind;
      buf.cursor = YYCURSOR - base;
      buf.start_at(start, buf.lex_curr_p.pos_lnum, buf.lex_curr_p.pos_bol);
      buf.lex_curr_p.pos_cnum = static_cast<std::int64_t>(buf.cursor);
      return std::move(result);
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
      // The keywords: as long a match as a word, so they win over it as the earlier rules.
      "Annotation" { return done(token_kind::ANNOTATION); }
      "AnnotationDefaults" { return done(token_kind::ANNOTATIONDEFAULTS); }
      "Array" { return done(token_kind::ARRAY); }
      "AutoSize" { return done(token_kind::AUTOSIZE); }
      "BackgroundColor" { return done(token_kind::BACKGROUNDCOLOR); }
      "Block" { return done(token_kind::BLOCK); }
      "BlockDefaults" { return done(token_kind::BLOCKDEFAULTS); }
      "BlockInterfaceParameters" { return done(token_kind::BLOCKINTERFACEPARAMETERS); }
      "BlockInterfaces" { return done(token_kind::BLOCKINTERFACES); }
      "BlockMirror" { return done(token_kind::BLOCKMIRROR); }
      "BlockParameterDefaults" { return done(token_kind::BLOCKPARAMETERDEFAULTS); }
      "BlockRotation" { return done(token_kind::BLOCKROTATION); }
      "BlockType" { return done(token_kind::BLOCKTYPE); }
      "Branch" { return done(token_kind::BRANCH); }
      "ClickFcn" { return done(token_kind::CLICKFCN); }
      "ConfigSet" { return done(token_kind::CONFIGSET); }
      "ConnectType" { return done(token_kind::CONNECTTYPE); }
      "CustomProperty" { return done(token_kind::CUSTOMPROPERTY); }
      "Data" { return done(token_kind::DATA); }
      "DataRecord" { return done(token_kind::DATARECORD); }
      "DataType" { return done(token_kind::DATATYPE); }
      "Dimension" { return done(token_kind::DIMENSION); }
      "DropShadow" { return done(token_kind::DROPSHADOW); }
      "DstBlock" { return done(token_kind::DSTBLOCK); }
      "DstPort" { return done(token_kind::DSTPORT); }
      "Enableport" { return done(token_kind::ENABLEPORT); }
      "EnumStrPairs" { return done(token_kind::ENUMSTRPAIRS); }
      "FontAngle" { return done(token_kind::FONTANGLE); }
      "FontName" { return done(token_kind::FONTNAME); }
      "FontSize" { return done(token_kind::FONTSIZE); }
      "FontWeight" { return done(token_kind::FONTWEIGHT); }
      "ForegroundColor" { return done(token_kind::FOREGROUNDCOLOR); }
      "GraphicalInterface" { return done(token_kind::GRAPHICALINTERFACE); }
      "HideAutomaticName" { return done(token_kind::HIDEAUTOMATICNAME); }
      "HorizontalAlignment" { return done(token_kind::HORIZONTALALIGNMENT); }
      "Inport" { return done(token_kind::INPORT); }
      "InterfaceName" { return done(token_kind::INTERFACENAME); }
      "Interpreter" { return done(token_kind::INTERPRETER); }
      "Labels" { return done(token_kind::LABELS); }
      "Library" { return done(token_kind::LIBRARY); }
      "Line" { return done(token_kind::LINE); }
      "LineDefaults" { return done(token_kind::LINEDEFAULTS); }
      "LineType" { return done(token_kind::LINETYPE); }
      "List" { return done(token_kind::LIST); }
      "ListType" { return done(token_kind::LISTTYPE); }
      "Location" { return done(token_kind::LOCATION); }
      "MATStruct" { return done(token_kind::MATSTRUCT); }
      "MaskCallbackString" { return done(token_kind::MASKCALLBACKSTRING); }
      "MaskCapabilities" { return done(token_kind::MASKCAPABILITIES); }
      "MaskDefaults" { return done(token_kind::MASKDEFAULTS); }
      "MaskDescription" { return done(token_kind::MASKDESCRIPTION); }
      "MaskDisplay" { return done(token_kind::MASKDISPLAY); }
      "MaskDisplayString" { return done(token_kind::MASKDISPLAYSTRING); }
      "MaskEnableString" { return done(token_kind::MASKENABLESTRING); }
      "MaskHelp" { return done(token_kind::MASKHELP); }
      "MaskIconFrame" { return done(token_kind::MASKICONFRAME); }
      "MaskIconOpaque" { return done(token_kind::MASKICONOPAQUE); }
      "MaskIconRotate" { return done(token_kind::MASKICONROTATE); }
      "MaskIconUnits" { return done(token_kind::MASKICONUNITS); }
      "MaskInitialization" { return done(token_kind::MASKINITIALIZATION); }
      "MaskParameterDefaults" { return done(token_kind::MASKPARAMETERDEFAULTS); }
      "MaskPortRotate" { return done(token_kind::MASKPORTROTATE); }
      "MaskPromptString" { return done(token_kind::MASKPROMPTSTRING); }
      "MaskRunInitForIconRedraw" { return done(token_kind::MASKRUNINITFORICONREDRAW); }
      "MaskSelfModifiable" { return done(token_kind::MASKSELFMODIFIABLE); }
      "MaskStyleString" { return done(token_kind::MASKSTYLESTRING); }
      "MaskTabNameString" { return done(token_kind::MASKTABNAMESTRING); }
      "MaskToolTipString" { return done(token_kind::MASKTOOLTIPSTRING); }
      "MaskTunableValueString" { return done(token_kind::MASKTUNABLEVALUESTRING); }
      "MaskType" { return done(token_kind::MASKTYPE); }
      "MaskValueString" { return done(token_kind::MASKVALUESTRING); }
      "MaskVarAliasString" { return done(token_kind::MASKVARALIASSTRING); }
      "MaskVariables" { return done(token_kind::MASKVARIABLES); }
      "MaskVisibilityString" { return done(token_kind::MASKVISIBILITYSTRING); }
      "MatData" { return done(token_kind::MATDATA); }
      "Model" { return done(token_kind::MODEL); }
      "Name" { return done(token_kind::NAME); }
      "NamePlacement" { return done(token_kind::NAMEPLACEMENT); }
      "NumRecords" { return done(token_kind::NUMRECORDS); }
      "NumRootInports" { return done(token_kind::NUMROOTINPORTS); }
      "NumRootOutports" { return done(token_kind::NUMROOTOUTPORTS); }
      "NumRootTrigports" { return done(token_kind::NUMROOTTRIGPORTS); }
      "Object" { return done(token_kind::OBJECT); }
      "Orientation" { return done(token_kind::ORIENTATION); }
      "Outport" { return done(token_kind::OUTPORT); }
      "Points" { return done(token_kind::POINTS); }
      "Port" { return done(token_kind::PORT); }
      "PortNumber" { return done(token_kind::PORTNUMBER); }
      "Ports" { return done(token_kind::PORTS); }
      "Position" { return done(token_kind::POSITION); }
      "PropName" { return done(token_kind::PROPNAME); }
      "SFBlockType" { return done(token_kind::SFBLOCKTYPE); }
      "SID" { return done(token_kind::SID); }
      "SavedCharacterEncoding" { return done(token_kind::SAVEDCHARACTERENCODING); }
      "ShowName" { return done(token_kind::SHOWNAME); }
      "SourceBlock" { return done(token_kind::SOURCEBLOCK); }
      "SourceType" { return done(token_kind::SOURCETYPE); }
      "SrcBlock" { return done(token_kind::SRCBLOCK); }
      "SrcPort" { return done(token_kind::SRCPORT); }
      "Stateflow" { return done(token_kind::STATEFLOW); }
      "System" { return done(token_kind::SYSTEM); }
      "Tag" { return done(token_kind::TAG); }
      "TeXMode" { return done(token_kind::TEXMODE); }
      "Text" { return done(token_kind::TEXT); }
      "TreatAsAtomicUnit" { return done(token_kind::TREATASATOMICUNIT); }
      "Trigport" { return done(token_kind::TRIGPORT); }
      "Type" { return done(token_kind::TYPE); }
      "UseDisplayTextAsClickCallback" { return done(token_kind::USEDISPLAYTEXTASCLICKCALLBACK); }
      "Value" { return done(token_kind::VALUE); }
      "Version" { return done(token_kind::VERSION); }
      "VerticalAlignment" { return done(token_kind::VERTICALALIGNMENT); }
      "WSDataSource" { return done(token_kind::WSDATASOURCE); }
      "WSMATFileName" { return done(token_kind::WSMATFILENAME); }
      "WSMATLABCode" { return done(token_kind::WSMATLABCODE); }
      "WSMCode" { return done(token_kind::WSMCODE); }
      "WSMdlFileData" { return done(token_kind::WSMDLFILEDATA); }
      "WSSourceFileName" { return done(token_kind::WSSOURCEFILENAME); }
      "WordWrap" { return done(token_kind::WORDWRAP); }
      "ZOrder" { return done(token_kind::ZORDER); }
      "$BackupClass" { return done(token_kind::DOLLAR_BACKUPCLASS); }
      "$ClassName" { return done(token_kind::DOLLAR_CLASSNAME); }
      "$ObjectID" { return done(token_kind::DOLLAR_OBJECTID); }
      "$PropName" { return done(token_kind::DOLLAR_PROPNAME); }
      "array" { return done(token_kind::LARRAY); }
      "chart" { return done(token_kind::LCHART); }
      "chartFileNumber" { return done(token_kind::LCHARTFILENUMBER); }
      "data" { return done(token_kind::LDATA); }
      "dst" { return done(token_kind::LDST); }
      "eml" { return done(token_kind::LEML); }
      "enable" { return done(token_kind::LENABLE); }
      "event" { return done(token_kind::LEVENT); }
      "executionOrder" { return done(token_kind::LEXECUTIONORDER); }
      "firstData" { return done(token_kind::LFIRSTDATA); }
      "firstEvent" { return done(token_kind::LFIRSTEVENT); }
      "firstJunction" { return done(token_kind::LFIRSTJUNCTION); }
      "firstIndex" { return done(token_kind::LFIRSTINDEX); }
      "firstTransition" { return done(token_kind::LFIRSTTRANSITION); }
      "firstTarget" { return done(token_kind::LFIRSTTARGET); }
      "id" { return done(token_kind::LID); }
      "ifaction" { return done(token_kind::LIFACTION); }
      "instance" { return done(token_kind::LINSTANCE); }
      "intersection" { return done(token_kind::LINTERSECTION); }
      "junction" { return done(token_kind::LJUNCTION); }
      "labelString" { return done(token_kind::LLABELSTRING); }
      "linkNode" { return done(token_kind::LLINKNODE); }
      "machine" { return done(token_kind::LMACHINE); }
      "name" { return done(token_kind::LNAME); }
      "props" { return done(token_kind::LPROPS); }
      "scope" { return done(token_kind::LSCOPE); }
      "script" { return done(token_kind::LSCRIPT); }
      "size" { return done(token_kind::LSIZE); }
      "src" { return done(token_kind::LSRC); }
      "state" { return done(token_kind::LSTATE); }
      "target" { return done(token_kind::LTARGET); }
      "transition" { return done(token_kind::LTRANSITION); }
      "treeNode" { return done(token_kind::LTREENODE); }
      "trigger" { return done(token_kind::LTRIGGER); }
      "type" { return done(token_kind::LTYPE); }
      "String" { return done(token_kind::STR); }
      "Simulink" { return with_text(token_kind::VENDOR); }
      "Scicos" { return with_text(token_kind::VENDOR); }
      "RTW" { return with_text(token_kind::VENDOR); }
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
        result.text = lex_string(buf, start, quote_lnum, quote_bol);
        result.kind = token_kind::STRING;
        buf.start_at(start, quote_lnum, quote_bol);
        buf.lex_curr_p.pos_cnum = static_cast<std::int64_t>(buf.cursor);
        return result;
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
