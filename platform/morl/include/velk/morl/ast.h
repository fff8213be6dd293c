#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/morl/module_version.h>
#include <velk/morl/operators.h>

// The syntax tree of a Morl document. Plain data: the document level (imports, objects, members) is a
// tree of structs owned through unique_ptr; the script level (expressions, statements, functions) lives
// in flat pools of the document, addressed by index, so that it can be walked with a switch on the kind,
// serialised as is and destroyed without recursion.
//
// Every node carries the location of its first character (line and column from 1, columns counted in
// code points) and the byte span of its source text. The parser bounds nesting (objects, statements and
// expression trees alike) to VelMorlMaxDepth levels, so walkers may recurse, except down operator chains
// (see velMorlIsChainLink), which they walk in a loop.

inline constexpr std::uint32_t VelMorlMaxDepth = 256;

// Index into one of the document's pools (exprs, stmts, strings, functions).
using VelMorlNodeId = std::uint32_t;
// "No node", "no string", "no function".
inline constexpr std::uint32_t VelMorlNoIndex = 0xffffffffu;

struct VelMorlLocation
{
    std::uint32_t line = 0;
    std::uint32_t column = 0;
    constexpr bool operator==(const VelMorlLocation &) const = default;
};

// Byte offsets into VelMorlDocument::source; end is exclusive.
struct VelMorlSpan
{
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// A run of VelMorlDocument::lists.
struct VelMorlList
{
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// ---- Script ----

enum class VelMorlExprKind : std::uint8_t {
    Number,  // number
    String,  // str: the decoded value
    Boolean, // boolean
    Null,
    Identifier,  // str: the name (`undefined` is an identifier)
    Array,       // list: the elements
    Object,      // list: key, value, key, value...; each key a String node
    Function,    // function: index into VelMorlDocument::functions
    Member,      // a.str: a = object, str = property name
    Index,       // a[b]
    Call,        // a(list...): a = callee, list = arguments
    Unary,       // op a
    Update,      // ++a, a++: op Increment or Decrement, prefix, a = target
    Binary,      // a op b
    Logical,     // a op b, short-circuit: op And, Or or Coalesce
    Conditional, // a ? b : c
    Assign,      // a = b, or a op= b with op the compound's binary operator; a is an Identifier, Member or Index
    Sequence,    // list: the operands of the comma operator
    Cast,        // a as T: a = operand, b = the type name, an Identifier (`T`) or a Member of one (`Q.T`)
};

// Binary and logical operators associate to the left: `a - b - c` is `(a - b) - c`, however long the chain.
// Such a chain is no nesting: the left operand of a binary or logical node that is again one continues the
// chain and adds no depth, so that walkers must go down the left spine in a loop rather than recurse.
inline bool velMorlIsChainLink(VelMorlExprKind kind)
{
    return kind == VelMorlExprKind::Binary || kind == VelMorlExprKind::Logical;
}

struct VelMorlExpr
{
    VelMorlExprKind kind = VelMorlExprKind::Null;
    VelMorlOp op = VelMorlOp::None;
    bool boolean = false;
    bool prefix = false;
    VelMorlLocation loc;
    VelMorlSpan span;
    VelMorlNodeId a = VelMorlNoIndex;
    VelMorlNodeId b = VelMorlNoIndex;
    VelMorlNodeId c = VelMorlNoIndex;
    VelMorlList list;
    std::uint32_t str = VelMorlNoIndex;
    std::uint32_t function = VelMorlNoIndex;
    double number = 0;
};

enum class VelMorlStmtKind : std::uint8_t {
    Block,      // list: statements
    Var,        // declKind; list: name, init, name, init...; each name an Identifier node, init VelMorlNoIndex if none
    Expression, // a: expression
    If,         // a: test, b: then statement, c: else statement or none
    For,        // a: init statement (Var or Expression) or none, b: test or none, c: update or none, d: body
    While,      // a: test, b: body
    Return,     // a: value or none
    Break,
    Continue,
    Empty,
};

enum class VelMorlDeclKind : std::uint8_t { Var, Let, Const };

struct VelMorlStmt
{
    VelMorlStmtKind kind = VelMorlStmtKind::Empty;
    VelMorlDeclKind declKind = VelMorlDeclKind::Var;
    VelMorlLocation loc;
    VelMorlSpan span;
    VelMorlNodeId a = VelMorlNoIndex;
    VelMorlNodeId b = VelMorlNoIndex;
    VelMorlNodeId c = VelMorlNoIndex;
    VelMorlNodeId d = VelMorlNoIndex;
    VelMorlList list;
};

// A function declared as a member, a function expression or an arrow function. Functions are numbered in
// the order in which they begin in the source.
struct VelMorlFunction
{
    std::uint32_t name = VelMorlNoIndex; // string id; none when anonymous
    std::vector<std::uint32_t> params;   // string ids
    bool isArrow = false;
    VelMorlNodeId body = VelMorlNoIndex;       // Block statement; none for an arrow with an expression body
    VelMorlNodeId expression = VelMorlNoIndex; // the arrow's expression body
    VelMorlLocation loc;
    VelMorlSpan span;
};

// ---- Document ----

struct VelMorlObject;

// `name: value`, also grouped (`a.b:`, `a { b: }`, flattened to the dotted name), attached (`Estrel.theme:`)
// and handlers (`onClicked:`). Names keep their raw segments; which are types or qualifiers is the engine's
// decision (segments starting with an upper-case letter name types or qualifiers).
enum class VelMorlValueKind : std::uint8_t {
    Expression, // expr
    Block,      // block: a Block statement whose value is what it returns
    Object,     // objects[0]
    ObjectList, // objects: `[ A { }, B { } ]`
};

struct VelMorlBinding
{
    std::vector<std::string> name;
    VelMorlLocation loc;    // of the first name segment
    bool isHandler = false; // the last segment matches on[A-Z]...
    VelMorlValueKind kind = VelMorlValueKind::Expression;
    VelMorlNodeId expr = VelMorlNoIndex;
    VelMorlNodeId block = VelMorlNoIndex;
    std::vector<std::unique_ptr<VelMorlObject>> objects;
    VelMorlLocation valueLoc;
    VelMorlSpan valueSpan;

    // "a.b.c"
    VEL_EXPORT std::string dottedName() const;
    bool isScript() const { return kind == VelMorlValueKind::Expression || kind == VelMorlValueKind::Block; }
};

// A property or signal parameter type: `real`, `T.Button`, `list<Item>` (segments of the element type).
struct VelMorlTypeName
{
    std::vector<std::string> segments;
    bool isList = false;
    VelMorlLocation loc;

    // "T.Button", "list<Item>"
    VEL_EXPORT std::string toString() const;
};

struct VelMorlSignalParam
{
    VelMorlTypeName type;
    std::string name;
    VelMorlLocation loc;
};

// The fields that each kind uses; the others stay empty.
enum class VelMorlMemberKind : std::uint8_t {
    Binding,   // binding
    Property,  // [default] [required] [readonly] property TYPE name[: value]: name, nameLoc, type, the three
               // flags, and binding (named {name}) when a value is given
    Required,  // required name: name, nameLoc
    Signal,    // signal name[(TYPE arg, ...)]: name, nameLoc, params
    Function,  // function name(args) { }: name, nameLoc, function (index into VelMorlDocument::functions)
    Child,     // an object without a property name, for the default property: object
    On,        // Type on target { }: object, target (a value source or an interceptor such as Behavior)
    Component, // component Name: Type { }: name, nameLoc, object (the component's root)
};

struct VelMorlMember
{
    VelMorlMemberKind kind = VelMorlMemberKind::Binding;
    VelMorlLocation loc; // of the member's first token
    std::string name;
    VelMorlLocation nameLoc;
    std::unique_ptr<VelMorlBinding> binding;
    VelMorlTypeName type;
    bool isDefault = false;
    bool isRequired = false;
    bool isReadonly = false;
    std::vector<VelMorlSignalParam> params;
    std::uint32_t function = VelMorlNoIndex;
    std::unique_ptr<VelMorlObject> object;
    std::vector<std::string> target;
};

struct VelMorlObject
{
    std::vector<std::string> type; // {"T", "Button"}
    VelMorlLocation loc;           // of the type name
    VelMorlSpan span;              // type name through the closing brace
    std::string id;                // empty when none
    VelMorlLocation idLoc;
    std::vector<VelMorlMember> members; // in document order; the id is not a member

    // "T.Button"
    VEL_EXPORT std::string typeName() const;
};

struct VelMorlImport
{
    enum class Kind : std::uint8_t {
        Module,    // import A.B.C [MAJOR.MINOR] [as Q]: uri "A.B.C"
        Directory, // import "dir" [as Q]: uri the path as written
        Script,    // import "file.js" as Q
    };
    Kind kind = Kind::Module;
    std::string uri;
    VelMorlVersion version; // invalid when none is given
    std::string qualifier;  // empty when none
    VelMorlLocation loc;
};

// pragma Name[: Value, ...]
struct VelMorlPragma
{
    std::string name;
    std::vector<std::string> values;
    VelMorlLocation loc;
};

struct VelMorlDocument
{
    std::string url;
    std::string source;
    std::vector<VelMorlImport> imports;
    std::vector<VelMorlPragma> pragmas;
    std::unique_ptr<VelMorlObject> root;

    std::vector<VelMorlExpr> exprs;
    std::vector<VelMorlStmt> stmts;
    std::vector<VelMorlFunction> functions;
    std::vector<std::uint32_t> lists; // node ids, referenced by VelMorlList
    std::vector<std::string> strings; // interned: equal texts have equal ids

    const VelMorlExpr &expr(VelMorlNodeId id) const { return exprs[id]; }
    const VelMorlStmt &stmt(VelMorlNodeId id) const { return stmts[id]; }
    std::span<const std::uint32_t> items(VelMorlList list) const
    {
        return std::span<const std::uint32_t>(lists).subspan(list.first, list.count);
    }
    std::string_view string(std::uint32_t id) const { return strings[id]; }
    std::string_view text(VelMorlSpan span) const
    {
        return std::string_view(source).substr(span.begin, span.end - span.begin);
    }

    // Every binding whose value is script (an expression or a statement block, handlers and declared
    // properties' values included), in document pre-order: an object's members in order, descending into
    // object values, children, value sources and inline components where they stand.
    VEL_EXPORT std::vector<const VelMorlBinding *> bindingsInOrder() const;
    // The operator chain that id heads: its links from the innermost one (whose left operand is no link) out
    // to id itself; empty when id is no link.
    VEL_EXPORT void chainLinks(VelMorlNodeId id, std::vector<VelMorlNodeId> &links) const;
    // The qualifier (empty when none) and the name that a cast's type node spells; false when it spells no
    // type name. Safe on nodes not yet validated.
    VEL_EXPORT bool castTypeName(VelMorlNodeId id, std::string_view &qualifier, std::string_view &name) const;
};
