// Mtlb_ast: the MATLAB syntax tree that the reader builds, the rewriter transforms and the
// target printers print: nodes with a span and an information slot around descriptions.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "matlab/parsing/ast_node.hpp"

namespace quillon::Mtlb_ast {

// ---- Information -------------------------------------------------------------------------------

enum class parsing { ParsingMtlb };
QUILLON_ENUM(Mtlb_ast, parsing, ParsingMtlb)

// The information slot of every node. One tree type serves both kinds of tree: the reader's,
// whose nodes hold ParsingMtlb, and the rewriter's, whose nodes hold the empty value (printed
// "()"); the printers and utilities are written once, not once per kind.
using info = std::variant<std::monostate, parsing>;

template <class Desc>
using node = Ast_node::ast_node<Desc, info>;

// ---- Constructors, named before the types that hold them ---------------------------------------

struct Num; struct Imag_num; struct Dq_string; struct Sq_string;
struct Ast;
struct Exprsep;
struct Comma; struct Newline; struct Semi; struct Sep_None;
struct Empty; struct Expression; struct Command; struct WordListCmd; struct Comments; struct Pcomments;
struct Dcomments;
struct SQ; struct DQ;
struct SimpleExpr; struct AssignExpr; struct AnonFcnHandle;
struct Declaration; struct Switch; struct IfCommand; struct LoopCommand; struct JumpCommand;
struct ExceptCommand; struct SciptFile; struct MFunction;
struct Break; struct Continue; struct FReturn;
struct PexpIdentifier; struct PexpConstant; struct PexpFcnHandle; struct PexpMatrix; struct PexpCell;
struct PexpMetaIdentifier; struct PexpSuperIdentifier; struct PexpExpression;
struct ArgColon; struct ArgTilde; struct ArgExpression;
struct PrimaryExpr; struct PostfixOp; struct IndexExpr; struct IndirectRef; struct IndirectRefU;
struct PrefixOpUnary; struct BinaryOp; struct Op_stars; struct Op_divs;
struct ColonExpr; struct Op_compare; struct SexpBinaryOp; struct BooleanOp;
struct Constant;
struct EmptyParamList; struct ParamList;
struct LhsSimple; struct LhsArgs;
struct Assign;
struct Global; struct Static;
struct MagicTilde; struct Declare; struct DeclareSet;
struct Nocase; struct DefaultCase; struct Cases; struct CasesOther;
struct Case;
struct Otherwize;
struct IfCmd; struct IfCmdWithElse;
struct If; struct ElseIf;
struct Else;
struct WhileCommand; struct DoUntilCommand; struct ForCommand;
struct UnwindCommand; struct TryCatchCommand; struct TryCommand;
struct FunctionNoRet; struct Function;
struct Body; struct SimpleBody;
struct EmptyReturn; struct Return;

// ---- Variants (a single-constructor variant is its constructor) ---------------------------------
// The large, rarer constructors of the descriptions that every expression or statement goes
// through are boxed: a description is then as large as its common constructors (a name, a range,
// a statement), not its largest.

using mtlb_constant = std::variant<Num, Imag_num, Dq_string, Sq_string>;
using mtlb_ast_desc = Ast;
using exprsep_desc = Exprsep;
using sep_desc = std::variant<Comma, Newline, Semi, Sep_None>;
using expr_desc = std::variant<Empty, Expression, Command, Box<WordListCmd>, Comments, Pcomments, Dcomments>;
using wcmds_desc = std::variant<SQ, DQ>;
using expression_desc = std::variant<SimpleExpr, AssignExpr, Box<AnonFcnHandle>>;
using command_desc = std::variant<Declaration, Box<Switch>, IfCommand, LoopCommand, JumpCommand, ExceptCommand,
                                  SciptFile, MFunction>;
using jump_command_desc = std::variant<Break, Continue, FReturn>;
using primary_expr_desc = std::variant<PexpIdentifier, PexpConstant, PexpFcnHandle, PexpMatrix, PexpCell,
                                       PexpMetaIdentifier, PexpSuperIdentifier, PexpExpression>;
using arg_desc = std::variant<ArgColon, ArgTilde, ArgExpression>;
using oper_expr_desc = std::variant<PrimaryExpr, Box<PostfixOp>, Box<IndexExpr>, Box<IndirectRef>, Box<IndirectRefU>,
                                    Box<PrefixOpUnary>, Box<BinaryOp>, Box<Op_stars>, Box<Op_divs>>;
using simple_expr_desc = std::variant<ColonExpr, Box<Op_compare>, Box<SexpBinaryOp>, Box<BooleanOp>>;
using constant_desc = Constant;
using param_list_desc = std::variant<EmptyParamList, ParamList>;
using assign_lhs_desc = std::variant<LhsSimple, LhsArgs>;
using assign_expr_desc = Assign;
using declaration_desc = std::variant<Global, Static>;
using decl2_desc = std::variant<MagicTilde, Declare, DeclareSet>;
using case_list_desc = std::variant<Nocase, DefaultCase, Cases, CasesOther>;
using switch_case_desc = Case;
using default_case_desc = Otherwize;
using if_command_desc = std::variant<IfCmd, IfCmdWithElse>;
using if_cmd_desc = std::variant<If, ElseIf>;
using else_clause_desc = Else;
using loop_command_desc = std::variant<WhileCommand, DoUntilCommand, ForCommand>;
using except_command_desc = std::variant<UnwindCommand, TryCatchCommand, TryCommand>;
using mfunction_desc = std::variant<FunctionNoRet, Function>;
using body_desc = std::variant<Body, SimpleBody>;
enum class endfun_desc { End_fun, Eof_fun };
QUILLON_ENUM(Mtlb_ast, endfun_desc, End_fun, Eof_fun)
using return_list_desc = std::variant<EmptyReturn, Return>;
enum class op_compare_desc { Lt, Le, Eq, Ne, Ge, Gt };
QUILLON_ENUM(Mtlb_ast, op_compare_desc, Lt, Le, Eq, Ne, Ge, Gt)
enum class op_stars_desc { Star, Dot_star };
QUILLON_ENUM(Mtlb_ast, op_stars_desc, Star, Dot_star)
enum class op_divs_desc { Slash, Bslash, Dot_slash, Dot_bslash };
QUILLON_ENUM(Mtlb_ast, op_divs_desc, Slash, Bslash, Dot_slash, Dot_bslash)

// ---- Abbreviations and nodes -------------------------------------------------------------------

using mtlb_ast = node<mtlb_ast_desc>;
using exprsep = node<exprsep_desc>;
using exprs_desc = std::vector<exprsep>;  // a statement list
using exprs = node<exprs_desc>;
using sep = node<sep_desc>;
using expr = node<expr_desc>;
using word_list_desc = std::vector<wcmds_desc>;
using word_list = node<word_list_desc>;
using expression = node<expression_desc>;
using command = node<command_desc>;
using jump_command = node<jump_command_desc>;
using primary_expr = node<primary_expr_desc>;
using identifier_desc = std::string;
using identifier = node<identifier_desc>;
using meta_identifier_desc = std::string;
using meta_identifier = node<meta_identifier_desc>;
using superclass_identifier_desc = std::string;
using superclass_identifier = node<superclass_identifier_desc>;
using arg = node<arg_desc>;
using arg_list_desc = std::vector<arg>;
using arg_list = node<arg_list_desc>;
using oper_expr = node<oper_expr_desc>;
using simple_expr = node<simple_expr_desc>;
using constant = node<constant_desc>;
using param_list = node<param_list_desc>;
using assign_lhs = node<assign_lhs_desc>;
using assign_expr = node<assign_expr_desc>;
using declaration = node<declaration_desc>;
using decl2 = node<decl2_desc>;
using case_list = node<case_list_desc>;
using switch_case = node<switch_case_desc>;
using default_case = node<default_case_desc>;
using opt_list_desc = std::vector<exprs>;  // a block: statement lists in source order
using opt_list = node<opt_list_desc>;
using if_command = node<if_command_desc>;
using if_cmd = node<if_cmd_desc>;
using else_clause = node<else_clause_desc>;
using loop_command = node<loop_command_desc>;
using except_command = node<except_command_desc>;
using mfunction = node<mfunction_desc>;
using body = node<body_desc>;
using endfun = node<endfun_desc>;
using return_list = node<return_list_desc>;
using compare_desc = std::pair<op_compare_desc, std::string>;  // the operator and its source text
using compare = node<compare_desc>;
using stars_desc = std::pair<op_stars_desc, std::string>;
using stars = node<stars_desc>;
using divs_desc = std::pair<op_divs_desc, std::string>;
using divs = node<divs_desc>;

// ---- Constructor arguments ---------------------------------------------------------------------

// Literals: the token's text as the lexer delivered it.
struct Num { std::string text; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Num, (text))
struct Imag_num { std::string text; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Imag_num, (text))
struct Dq_string { std::string text; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Dq_string, (text))
struct Sq_string { std::string text; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Sq_string, (text))

// The whole program.
struct Ast { std::vector<exprs> lists; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Ast, (lists))

struct Exprsep { expr statement; sep separator; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Exprsep, (statement, separator))

// Separators count the line ends the grammar gives them.
struct Comma { std::int64_t newlines; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Comma, (newlines))
struct Newline { std::int64_t newlines; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Newline, (newlines))
struct Semi { std::int64_t newlines; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Semi, (newlines))
struct Sep_None { std::int64_t newlines; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Sep_None, (newlines))

struct Empty {};
QUILLON_CONSTRUCTOR(Mtlb_ast, Empty, ())
struct Expression { expression value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Expression, (value))
struct Command { command value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Command, (value))
struct WordListCmd { identifier word; word_list words; };
QUILLON_CONSTRUCTOR(Mtlb_ast, WordListCmd, (word, words))
struct Comments { std::string text; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Comments, (text))
struct Pcomments { std::string text; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Pcomments, (text))
struct Dcomments { std::string text; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Dcomments, (text))

// Command-syntax words: plain (single-quoted or bare) and double-quoted.
struct SQ { std::string text; };
QUILLON_CONSTRUCTOR(Mtlb_ast, SQ, (text))
struct DQ { std::string text; };
QUILLON_CONSTRUCTOR(Mtlb_ast, DQ, (text))

struct SimpleExpr { simple_expr value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, SimpleExpr, (value))
struct AssignExpr { assign_expr value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, AssignExpr, (value))
struct AnonFcnHandle { param_list params; expression body; };
QUILLON_CONSTRUCTOR(Mtlb_ast, AnonFcnHandle, (params, body))

struct Declaration { declaration value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Declaration, (value))
struct Switch { expression subject; case_list cases; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Switch, (subject, cases))
struct IfCommand { if_command value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, IfCommand, (value))
struct LoopCommand { loop_command value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, LoopCommand, (value))
struct JumpCommand { jump_command value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, JumpCommand, (value))
struct ExceptCommand { except_command value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, ExceptCommand, (value))
// A script body as one block: never read, accepted by the rewriter and the printers.
struct SciptFile { opt_list block; };
QUILLON_CONSTRUCTOR(Mtlb_ast, SciptFile, (block))
struct MFunction { mfunction value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, MFunction, (value))

struct Break {};
QUILLON_CONSTRUCTOR(Mtlb_ast, Break, ())
struct Continue {};
QUILLON_CONSTRUCTOR(Mtlb_ast, Continue, ())
// Read as EmptyReturn at the keyword; the rewriter puts the enclosing function's outputs here.
struct FReturn { return_list outputs; };
QUILLON_CONSTRUCTOR(Mtlb_ast, FReturn, (outputs))

// "end" used as a value is PexpIdentifier "end".
struct PexpIdentifier { identifier name; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PexpIdentifier, (name))
struct PexpConstant { constant value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PexpConstant, (value))
struct PexpFcnHandle { identifier name; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PexpFcnHandle, (name))
// Rows, each a statement list whose statements are the row's elements.
struct PexpMatrix { std::vector<exprs> rows; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PexpMatrix, (rows))
struct PexpCell { std::vector<exprs> rows; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PexpCell, (rows))
struct PexpMetaIdentifier { meta_identifier name; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PexpMetaIdentifier, (name))
struct PexpSuperIdentifier { superclass_identifier name; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PexpSuperIdentifier, (name))
struct PexpExpression { expression value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PexpExpression, (value))

struct ArgColon {};
QUILLON_CONSTRUCTOR(Mtlb_ast, ArgColon, ())
struct ArgTilde {};
QUILLON_CONSTRUCTOR(Mtlb_ast, ArgTilde, ())
struct ArgExpression { expression value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, ArgExpression, (value))

struct PrimaryExpr { primary_expr value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PrimaryExpr, (value))
struct PostfixOp { std::string op; oper_expr operand; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PostfixOp, (op, operand))
// The brackets are "(" and ")" or "{" and "}"; empty brackets give an empty argument list.
struct IndexExpr { oper_expr indexed; arg_list args; std::string opening; std::string closing; };
QUILLON_CONSTRUCTOR(Mtlb_ast, IndexExpr, (indexed, args, opening, closing))
struct IndirectRef { oper_expr value; expression field; };
QUILLON_CONSTRUCTOR(Mtlb_ast, IndirectRef, (value, field))
struct IndirectRefU { oper_expr value; identifier field; };
QUILLON_CONSTRUCTOR(Mtlb_ast, IndirectRefU, (value, field))
struct PrefixOpUnary { std::string op; oper_expr operand; };
QUILLON_CONSTRUCTOR(Mtlb_ast, PrefixOpUnary, (op, operand))
struct BinaryOp { std::string op; oper_expr left; oper_expr right; };
QUILLON_CONSTRUCTOR(Mtlb_ast, BinaryOp, (op, left, right))
struct Op_stars { stars op; oper_expr left; oper_expr right; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Op_stars, (op, left, right))
struct Op_divs { divs op; oper_expr left; oper_expr right; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Op_divs, (op, left, right))

// One operand, or the two or three operands of a range.
struct ColonExpr { std::vector<oper_expr> operands; };
QUILLON_CONSTRUCTOR(Mtlb_ast, ColonExpr, (operands))
struct Op_compare { compare op; simple_expr left; simple_expr right; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Op_compare, (op, left, right))
struct SexpBinaryOp { std::string op; simple_expr left; simple_expr right; };
QUILLON_CONSTRUCTOR(Mtlb_ast, SexpBinaryOp, (op, left, right))
struct BooleanOp { std::string op; simple_expr left; simple_expr right; };
QUILLON_CONSTRUCTOR(Mtlb_ast, BooleanOp, (op, left, right))

struct Constant { mtlb_constant value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Constant, (value))

struct EmptyParamList {};
QUILLON_CONSTRUCTOR(Mtlb_ast, EmptyParamList, ())
struct ParamList { std::vector<decl2> params; };
QUILLON_CONSTRUCTOR(Mtlb_ast, ParamList, (params))

struct LhsSimple { simple_expr target; };
QUILLON_CONSTRUCTOR(Mtlb_ast, LhsSimple, (target))
// Targets in square brackets, held as a statement list.
struct LhsArgs { exprs targets; };
QUILLON_CONSTRUCTOR(Mtlb_ast, LhsArgs, (targets))

// op is "=" or the text of a compound operator ("+=", ...).
struct Assign { std::string op; assign_lhs lhs; expression value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Assign, (op, lhs, value))

struct Global { std::vector<decl2> names; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Global, (names))
// "persistent"
struct Static { std::vector<decl2> names; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Static, (names))

struct MagicTilde {};
QUILLON_CONSTRUCTOR(Mtlb_ast, MagicTilde, ())
struct Declare { identifier name; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Declare, (name))
struct DeclareSet { identifier name; expression value; };
QUILLON_CONSTRUCTOR(Mtlb_ast, DeclareSet, (name, value))

struct Nocase {};
QUILLON_CONSTRUCTOR(Mtlb_ast, Nocase, ())
struct DefaultCase { default_case otherwise; };
QUILLON_CONSTRUCTOR(Mtlb_ast, DefaultCase, (otherwise))
struct Cases { std::vector<switch_case> cases; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Cases, (cases))
struct CasesOther { std::vector<switch_case> cases; default_case otherwise; };
QUILLON_CONSTRUCTOR(Mtlb_ast, CasesOther, (cases, otherwise))

// Comment-only statements before the value, the value as a block of one statement, the body.
struct Case { opt_list comments; opt_list head; opt_list body; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Case, (comments, head, body))

struct Otherwize { opt_list body; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Otherwize, (body))

struct IfCmd { std::vector<if_cmd> branches; };
QUILLON_CONSTRUCTOR(Mtlb_ast, IfCmd, (branches))
struct IfCmdWithElse { std::vector<if_cmd> branches; else_clause otherwise; };
QUILLON_CONSTRUCTOR(Mtlb_ast, IfCmdWithElse, (branches, otherwise))

// Comment-only statements before the condition, the condition as a block of one statement, the body.
struct If { opt_list comments; opt_list head; opt_list body; };
QUILLON_CONSTRUCTOR(Mtlb_ast, If, (comments, head, body))
struct ElseIf { opt_list comments; opt_list head; opt_list body; };
QUILLON_CONSTRUCTOR(Mtlb_ast, ElseIf, (comments, head, body))

struct Else { opt_list body; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Else, (body))

struct WhileCommand { opt_list comments; opt_list head; opt_list body; };
QUILLON_CONSTRUCTOR(Mtlb_ast, WhileCommand, (comments, head, body))
struct DoUntilCommand { opt_list body; expression condition; };
QUILLON_CONSTRUCTOR(Mtlb_ast, DoUntilCommand, (body, condition))
// The head is the loop assignment as a block of one statement.
struct ForCommand { opt_list comments; opt_list head; opt_list body; };
QUILLON_CONSTRUCTOR(Mtlb_ast, ForCommand, (comments, head, body))

struct UnwindCommand { opt_list body; opt_list cleanup; };
QUILLON_CONSTRUCTOR(Mtlb_ast, UnwindCommand, (body, cleanup))
// catch_ident is the name written after "catch" on its line ("catch err"), kept as the catch
// variable rather than read as a statement of the handler; absent for a bare "catch".
struct TryCatchCommand { opt_list body; opt_list handler; std::optional<identifier> catch_ident; };
QUILLON_CONSTRUCTOR(Mtlb_ast, TryCatchCommand, (body, handler, catch_ident))
struct TryCommand { opt_list body; };
QUILLON_CONSTRUCTOR(Mtlb_ast, TryCommand, (body))

struct FunctionNoRet { identifier name; body fbody; };
QUILLON_CONSTRUCTOR(Mtlb_ast, FunctionNoRet, (name, fbody))
struct Function { return_list outputs; identifier name; body fbody; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Function, (outputs, name, fbody))

struct Body { param_list params; opt_list statements; endfun end; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Body, (params, statements, end))
struct SimpleBody { opt_list statements; endfun end; };
QUILLON_CONSTRUCTOR(Mtlb_ast, SimpleBody, (statements, end))

struct EmptyReturn {};
QUILLON_CONSTRUCTOR(Mtlb_ast, EmptyReturn, ())
struct Return { std::vector<identifier> names; };
QUILLON_CONSTRUCTOR(Mtlb_ast, Return, (names))

}  // namespace quillon::Mtlb_ast
