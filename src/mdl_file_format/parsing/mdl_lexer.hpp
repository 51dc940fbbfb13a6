// The .mdl lexer (Mdl_lexer): cuts the bytes of a model, library or interface text into tokens and
// keeps the line count of the positions every error message shows.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "basics/errors.hpp"
#include "basics/lexing.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Mdl_lexer {

// Every token kind, in declaration order: punctuation and the end of input, the keyword tokens,
// then the seven tokens that carry a value. EOF_ is EOF (a C macro takes the plain name).
#define QUILLON_MDL_TOKENS(X) \
  X(OPEN_PAREN) X(CLOSE_PAREN) X(OPEN_BRACKET) X(CLOSE_BRACKET) X(OPEN_BRACE) X(CLOSE_BRACE) \
  X(COMMA) X(COLON) X(DOT) X(SEMICOLON) X(EOF_) X(ANNOTATION) \
  X(ANNOTATIONDEFAULTS) X(ARRAY) X(AUTOSIZE) X(BACKGROUNDCOLOR) X(BLOCK) X(BLOCKDEFAULTS) \
  X(BLOCKINTERFACEPARAMETERS) X(BLOCKINTERFACES) X(BLOCKMIRROR) X(BLOCKPARAMETERDEFAULTS) X(BLOCKROTATION) X(BLOCKTYPE) \
  X(BRANCH) X(CLICKFCN) X(CONFIGSET) X(CONNECTTYPE) X(CUSTOMPROPERTY) X(DATARECORD) \
  X(DATATYPE) X(DIMENSION) X(DOLLAR_BACKUPCLASS) X(DOLLAR_CLASSNAME) X(DOLLAR_OBJECTID) X(DOLLAR_PROPNAME) \
  X(DROPSHADOW) X(DSTBLOCK) X(DSTPORT) X(ENABLEPORT) X(ENUMSTRPAIRS) X(FONTANGLE) \
  X(FONTNAME) X(FONTSIZE) X(FONTWEIGHT) X(FOREGROUNDCOLOR) X(GRAPHICALINTERFACE) X(HIDEAUTOMATICNAME) \
  X(HORIZONTALALIGNMENT) X(INPORT) X(INTERFACENAME) X(INTERPRETER) X(LABELS) X(LENABLE) \
  X(LIBRARY) X(LIFACTION) X(LINE) X(LINEDEFAULTS) X(LINETYPE) X(LIST) \
  X(LISTTYPE) X(LOCATION) X(MASKCALLBACKSTRING) X(MASKCAPABILITIES) X(MASKDEFAULTS) X(MASKDESCRIPTION) \
  X(MASKDISPLAY) X(MASKDISPLAYSTRING) X(MASKENABLESTRING) X(MASKHELP) X(MASKICONFRAME) X(MASKICONOPAQUE) \
  X(MASKICONROTATE) X(MASKICONUNITS) X(MASKINITIALIZATION) X(MASKPARAMETERDEFAULTS) X(MASKPORTROTATE) X(MASKPROMPTSTRING) \
  X(MASKRUNINITFORICONREDRAW) X(MASKSELFMODIFIABLE) X(MASKSTYLESTRING) X(MASKTABNAMESTRING) X(MASKTOOLTIPSTRING) X(MASKTUNABLEVALUESTRING) \
  X(MASKTYPE) X(MASKVALUESTRING) X(MASKVARALIASSTRING) X(MASKVARIABLES) X(MASKVISIBILITYSTRING) X(MATDATA) \
  X(MATSTRUCT) X(MODEL) X(NAME) X(NAMEPLACEMENT) X(NUMRECORDS) X(NUMROOTINPORTS) \
  X(NUMROOTOUTPORTS) X(NUMROOTTRIGPORTS) X(OBJECT) X(ORIENTATION) X(OUTPORT) X(POINTS) \
  X(PORT) X(PORTNUMBER) X(PORTS) X(POSITION) X(PROPNAME) X(SAVEDCHARACTERENCODING) \
  X(SFBLOCKTYPE) X(SHARP) X(SHOWNAME) X(SID) X(SOURCEBLOCK) X(SOURCETYPE) \
  X(SRCBLOCK) X(SRCPORT) X(STATEFLOW) X(STR) X(SYSTEM) X(TAG) \
  X(TEXMODE) X(TEXT) X(TREATASATOMICUNIT) X(TRIGPORT) X(TYPE) X(DATA) \
  X(USEDISPLAYTEXTASCLICKCALLBACK) X(VALUE) X(VERSION) X(VERTICALALIGNMENT) X(WORDWRAP) X(WSDATASOURCE) \
  X(WSMATFILENAME) X(WSMATLABCODE) X(WSMCODE) X(WSMDLFILEDATA) X(WSSOURCEFILENAME) X(ZORDER) \
  X(LARRAY) X(LCHART) X(LDATA) X(LDST) X(LEML) X(LEVENT) \
  X(LEXECUTIONORDER) X(LFIRSTDATA) X(LFIRSTEVENT) X(LFIRSTINDEX) X(LFIRSTJUNCTION) X(LFIRSTTRANSITION) \
  X(LFIRSTTARGET) X(LID) X(LINTERSECTION) X(LINSTANCE) X(LJUNCTION) X(LLABELSTRING) \
  X(LLINKNODE) X(LTREENODE) X(LMACHINE) X(LCHARTFILENUMBER) X(LNAME) X(LPROPS) \
  X(LSCOPE) X(LSIZE) X(LSCRIPT) X(LSRC) X(LSSIDNUMBER) X(LSTATE) \
  X(LTARGET) X(LTRANSITION) X(LTRIGGER) X(LTYPE) X(IDENT) X(BLOCKTYPENAME) \
  X(VENDOR) X(FLOAT) X(INT) X(STRING) X(BOOL)

enum class token_kind : std::uint8_t {
#define QUILLON_MDL_TOKEN_ENUM(t) t,
  QUILLON_MDL_TOKENS(QUILLON_MDL_TOKEN_ENUM)
#undef QUILLON_MDL_TOKEN_ENUM
};

// The token's name as declared ("EOF" for EOF_).
std::string_view token_kind_name(token_kind kind);

// One token. `text` is the text of IDENT, FLOAT, INT, STRING and BOOL tokens and the vendor word
// of VENDOR ("Simulink", "Scicos", "RTW"); `block_type` is meaningful for BLOCKTYPENAME only.
struct lexeme {
  token_kind kind = token_kind::EOF_;
  std::string text;
  Mdl_block_types::block_type block_type = Mdl_block_types::block_type::M_S_Function;
};

// A lexing buffer over a whole text. lex_start_p and lex_curr_p are the positions of the start
// and of the end of the last token; every position names `file_name`, the file being read.
class lexbuf {
 public:
  lexbuf(std::string contents, std::string file_name);
  lexbuf(const lexbuf&) = delete;
  lexbuf& operator=(const lexbuf&) = delete;

  Lexing::position lex_start_p;
  Lexing::position lex_curr_p;

  // For the lexer only.
  const std::string& contents() const { return contents_; }
  std::size_t cursor = 0;
  // Counts a line end whose text ends at the cursor.
  void new_line();
  Lexing::position position_at(std::size_t offset) const;
  // Sets lex_start_p to that offset without copying the file name unless it changed.
  void start_at(std::size_t offset, std::int64_t lnum, std::int64_t bol);

 private:
  std::string contents_;
};

// ---- Errors ------------------------------------------------------------------------------------

struct Illegal_character {
  char character;
};
QUILLON_CONSTRUCTOR(Mdl_lexer, Illegal_character, (character))
struct Illegal_escape {
  std::string text;
};
QUILLON_CONSTRUCTOR(Mdl_lexer, Illegal_escape, (text))
struct Unterminated_string {};
QUILLON_CONSTRUCTOR(Mdl_lexer, Unterminated_string, ())
using error = std::variant<Illegal_character, Illegal_escape, Unterminated_string>;

// "Illegal character (%C)", "Illegal escape (%S)" or "Unterminated string".
void report_error(Format::formatter& ppf, const error& kind);

class Error : public quillon::Exception {
 public:
  Error(error kind, Lexing::position start, Lexing::position end);
  error kind;
  Lexing::position start;
  Lexing::position end;
};

// ---- The lexer ---------------------------------------------------------------------------------

// The next token; lex_start_p and lex_curr_p span it. At the end of the input EOF_, on every call.
lexeme token(lexbuf& buf);
// The same into a lexeme kept from call to call, whose text keeps its room: its kind, the text of
// the tokens that carry one and the block type of BLOCKTYPENAME are set, anything else is left.
void next_token(lexbuf& buf, lexeme& into);

}  // namespace quillon::Mdl_lexer
