/*
 * Prints parsed expressions and statements back as script text, with parentheses that make the
 * tree's grouping visible. A formatter holds the document and one output string; its expression,
 * statement and function printers call each other down the tree and each appends at the end, so
 * the order of calls is the order of the text. Each public function uses a fresh formatter, as
 * taking the result moves the string out.
 */
#include <velk/morl/ast_format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

std::string_view operatorText(VelMorlOp op) { return velMorlOpInfo(op).text; }

class Formatter
{
public:
    explicit Formatter(const VelMorlDocument &document) : m_doc(document) {}

    void expr(VelMorlNodeId id);
    void stmt(VelMorlNodeId id);
    std::string take() { return std::move(m_out); }

private:
    void quoted(std::string_view text);
    void exprList(VelMorlList list);
    void leadingBraceSafe(VelMorlNodeId id);
    void function(const VelMorlFunction &function);
    void declarators(const VelMorlStmt &stmt);
    void chain(VelMorlNodeId id);

    // Held by reference, so the document has to outlive the formatter.
    const VelMorlDocument &m_doc;
    std::string m_out;
};

// Bytes from 0x80 up pass through unchanged, which keeps UTF-8 text readable.
void Formatter::quoted(std::string_view text)
{
    m_out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': m_out += "\\\""; break;
        case '\\': m_out += "\\\\"; break;
        case '\n': m_out += "\\n"; break;
        case '\t': m_out += "\\t"; break;
        case '\r': m_out += "\\r"; break;
        default:
            // Without the cast, a signed `char` would make each non-ASCII byte negative and have
            // it escaped as a control character.
            if (static_cast<unsigned char>(c) < 0x20) {
                // The escape takes six characters and a terminator, so eight bytes hold it.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
                m_out += escaped;
            } else {
                m_out += c;
            }
        }
    }
    m_out += '"';
}

// Where a `{` would open a block, an object literal needs parentheses.
void Formatter::leadingBraceSafe(VelMorlNodeId id)
{
    // The text is printed first and then inspected, because the brace may come from deep inside: a
    // member access on an object literal starts with one too, and `{}.x` becomes `({}.x)`.
    const std::size_t start = m_out.size();
    expr(id);
    if (m_out.size() > start && m_out[start] == '{') {
        m_out.insert(start, 1, '(');
        m_out += ')';
    }
}

void Formatter::exprList(VelMorlList list)
{
    bool first = true;
    for (const VelMorlNodeId id : m_doc.items(list)) {
        if (!first)
            m_out += ", ";
        first = false;
        expr(id);
    }
}

// The outer parentheses let a function stand anywhere an expression can, such as being called at
// once. An arrow returning `x + 1` prints as `((x) => (x + 1))`, a named function as `(function
// f(a) { return a; })`.
void Formatter::function(const VelMorlFunction &function)
{
    m_out += function.isArrow ? "(" : "(function ";
    if (function.name != VelMorlNoIndex)
        m_out += m_doc.string(function.name);
    m_out += '(';
    for (std::size_t i = 0; i < function.params.size(); ++i) {
        if (i)
            m_out += ", ";
        m_out += m_doc.string(function.params[i]);
    }
    m_out += function.isArrow ? ") => " : ") ";
    // A function has either a statement body or, without one, a single expression. An object
    // literal as that expression must not be read as a body, hence the brace guard.
    if (function.body != VelMorlNoIndex)
        stmt(function.body);
    else
        leadingBraceSafe(function.expression);
    m_out += ')';
}

void Formatter::expr(VelMorlNodeId id)
{
    const VelMorlExpr &e = m_doc.expr(id);
    switch (e.kind) {
    case VelMorlExprKind::Number: {
        // Literals are never negative or not-a-number; an overflowing one reads back as infinity.
        if (std::isinf(e.number)) {
            m_out += "1e999";
            break;
        }
        // `to_chars` writes the shortest digits that read back as the same double, whatever the
        // locale; 32 characters are enough for any of them.
        char digits[32];
        const auto result = std::to_chars(digits, digits + sizeof digits, e.number);
        m_out.append(digits, result.ptr);
        break;
    }
    case VelMorlExprKind::String: quoted(m_doc.string(e.str)); break;
    case VelMorlExprKind::Boolean: m_out += e.boolean ? "true" : "false"; break;
    case VelMorlExprKind::Null: m_out += "null"; break;
    case VelMorlExprKind::Identifier: m_out += m_doc.string(e.str); break;
    case VelMorlExprKind::Array:
        m_out += '[';
        exprList(e.list);
        m_out += ']';
        break;
    case VelMorlExprKind::Object: {
        m_out += '{';
        // The list alternates keys and values, so the loop steps by two. A key is printed as an
        // expression, which keeps a string key in quotes.
        const auto items = m_doc.items(e.list);
        for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
            if (i)
                m_out += ", ";
            expr(items[i]);
            m_out += ": ";
            expr(items[i + 1]);
        }
        m_out += '}';
        break;
    }
    case VelMorlExprKind::Function: function(m_doc.functions[e.function]); break;
    case VelMorlExprKind::Member:
        // `1.x` would read as a malformed number.
        if (m_doc.expr(e.a).kind == VelMorlExprKind::Number) {
            m_out += '(';
            expr(e.a);
            m_out += ')';
        } else {
            expr(e.a);
        }
        m_out += '.';
        m_out += m_doc.string(e.str);
        break;
    case VelMorlExprKind::Index:
        expr(e.a);
        m_out += '[';
        expr(e.b);
        m_out += ']';
        break;
    case VelMorlExprKind::Call:
        expr(e.a);
        m_out += '(';
        exprList(e.list);
        m_out += ')';
        break;
    case VelMorlExprKind::Unary:
        m_out += '(';
        m_out += operatorText(e.op);
        // Looks at the character just written: an operator that is a word needs a space before its
        // operand, a symbol does not. The parentheses around each unary keep nested minus signs
        // apart, as in `(-(-x))`, which would otherwise read as a decrement.
        if (std::isalpha(static_cast<unsigned char>(m_out.back())))
            m_out += ' '; // `typeof x`
        expr(e.a);
        m_out += ')';
        break;
    case VelMorlExprKind::Update:
        m_out += '(';
        if (e.prefix)
            m_out += operatorText(e.op);
        expr(e.a);
        if (!e.prefix)
            m_out += operatorText(e.op);
        m_out += ')';
        break;
    case VelMorlExprKind::Binary:
    case VelMorlExprKind::Logical: chain(id); break;
    case VelMorlExprKind::Conditional:
        m_out += '(';
        expr(e.a);
        m_out += " ? ";
        expr(e.b);
        m_out += " : ";
        expr(e.c);
        m_out += ')';
        break;
    case VelMorlExprKind::Assign:
        m_out += '(';
        expr(e.a);
        m_out += ' ';
        // The node holds the operator without its `=`, which is added here: an addition prints as
        // `(a += b)`.
        m_out += operatorText(e.op);
        m_out += "= ";
        expr(e.b);
        m_out += ')';
        break;
    case VelMorlExprKind::Sequence:
        // Without the parentheses a sequence used as an argument would read as several arguments:
        // `f((a, b))` passes one.
        m_out += '(';
        exprList(e.list);
        m_out += ')';
        break;
    case VelMorlExprKind::Cast:
        m_out += '(';
        expr(e.a);
        m_out += " as ";
        expr(e.b);
        m_out += ')';
        break;
    }
}

// Every operator is parenthesised, except the links of a chain of one precedence, which print as one run:
// `(a + b - c)` reads back as the same tree, and a chain of any length as no nesting.
void Formatter::chain(VelMorlNodeId id)
{
    std::vector<VelMorlNodeId> links;
    // The links come innermost first, which is also their order in the text.
    m_doc.chainLinks(id, links);
    const auto precedence = [&](std::size_t i) { return velMorlOpInfo(m_doc.expr(links[i]).op).precedence; };
    // A run ends at the last link, or where the next link has another precedence. `a * b + c` has
    // two runs and prints as `((a * b) + c)`; `a + b - c` has one.
    const auto closes = [&](std::size_t i) { return i + 1 == links.size() || precedence(i) != precedence(i + 1); };
    // Every run begins at the leftmost operand, so all opening parentheses come together here, one
    // for each closing one written below.
    for (std::size_t i = links.size(); i-- > 0;)
        if (closes(i))
            m_out += '(';
    expr(m_doc.expr(links.front()).a);
    for (std::size_t i = 0; i < links.size(); ++i) {
        const VelMorlExpr &link = m_doc.expr(links[i]);
        m_out += ' ';
        m_out += operatorText(link.op);
        m_out += ' ';
        // A right operand that is itself a chain goes through `expr` and gets its own parentheses,
        // so `a - (b - c)` keeps its grouping.
        expr(link.b);
        if (closes(i))
            m_out += ')';
    }
}

// Writes no semicolon, because a `for` head shares this code with the plain statement and places
// its own.
void Formatter::declarators(const VelMorlStmt &s)
{
    m_out += s.declKind == VelMorlDeclKind::Var ? "var " : s.declKind == VelMorlDeclKind::Let ? "let " : "const ";
    const auto items = m_doc.items(s.list);
    // Names and initialisers alternate in the list, with `VelMorlNoIndex` in the place of a
    // missing initialiser, as for the first name in `let a, b = 2`.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        if (i)
            m_out += ", ";
        expr(items[i]);
        if (items[i + 1] != VelMorlNoIndex) {
            m_out += " = ";
            expr(items[i + 1]);
        }
    }
}

void Formatter::stmt(VelMorlNodeId id)
{
    const VelMorlStmt &s = m_doc.stmt(id);
    switch (s.kind) {
    case VelMorlStmtKind::Block:
        // Each child brings its own leading space, so an empty block prints as `{ }`.
        m_out += '{';
        for (const VelMorlNodeId child : m_doc.items(s.list)) {
            m_out += ' ';
            stmt(child);
        }
        m_out += " }";
        break;
    case VelMorlStmtKind::Var:
        declarators(s);
        m_out += ';';
        break;
    case VelMorlStmtKind::Expression:
        leadingBraceSafe(s.a);
        m_out += ';';
        break;
    case VelMorlStmtKind::If:
        m_out += "if (";
        expr(s.a);
        m_out += ") ";
        // The branch ends with its own semicolon or brace, so none is added before `else`: `if (a)
        // b; else c;`.
        stmt(s.b);
        if (s.c != VelMorlNoIndex) {
            m_out += " else ";
            stmt(s.c);
        }
        break;
    case VelMorlStmtKind::For:
        m_out += "for (";
        // The initialiser is stored as a statement, but printing it as one would add a semicolon
        // too many, so its declaration or expression is printed directly. Both separators are
        // written even when the parts are absent: an endless loop with an empty body gives `for
        // (;;) ;`.
        if (s.a != VelMorlNoIndex) {
            const VelMorlStmt &init = m_doc.stmt(s.a);
            if (init.kind == VelMorlStmtKind::Var)
                declarators(init);
            else
                expr(init.a);
        }
        m_out += ';';
        if (s.b != VelMorlNoIndex) {
            m_out += ' ';
            expr(s.b);
        }
        m_out += ';';
        if (s.c != VelMorlNoIndex) {
            m_out += ' ';
            expr(s.c);
        }
        m_out += ") ";
        stmt(s.d);
        break;
    case VelMorlStmtKind::While:
        m_out += "while (";
        expr(s.a);
        m_out += ") ";
        stmt(s.b);
        break;
    case VelMorlStmtKind::Return:
        m_out += "return";
        // A bare `return` has no value node and gets no trailing space.
        if (s.a != VelMorlNoIndex) {
            m_out += ' ';
            expr(s.a);
        }
        m_out += ';';
        break;
    case VelMorlStmtKind::Break: m_out += "break;"; break;
    case VelMorlStmtKind::Continue: m_out += "continue;"; break;
    case VelMorlStmtKind::Empty: m_out += ';'; break;
    }
}

} // namespace

std::string velMorlExprToString(const VelMorlDocument &document, VelMorlNodeId expr)
{
    Formatter formatter(document);
    formatter.expr(expr);
    return formatter.take();
}

// The text includes the statement's closing semicolon where its kind has one, unlike the text of
// an expression.
std::string velMorlStmtToString(const VelMorlDocument &document, VelMorlNodeId stmt)
{
    Formatter formatter(document);
    formatter.stmt(stmt);
    return formatter.take();
}
