/*
 * A recursive descent parser that pulls tokens from a shared stream and appends expressions,
 * statements, child lists, functions and strings to the pools of a document, where nodes refer to
 * each other by index. Expressions descend from the comma operator through assignment,
 * conditional, binary, unary and postfix forms to the primaries, and come back up through addExpr;
 * statements call into that chain and end in addStmt. Errors are kept in the stream: a failing
 * step records one there and returns VelMorlNoIndex, and callers test ok() before they use an
 * index as a node. Children are added before their parents, so the pools fill bottom up. Function
 * slots are the exception, taken before the parameters and body are read.
 */
#include "syntax/script_parser.h"

#include <algorithm>
#include <initializer_list>

namespace {

using K = VelMorlTokenKind;
using E = VelMorlExprKind;

// The operator of the kinds wanted that a token spells; None when it spells none. Operators that are words
// (`typeof`, `in`) come as identifiers.
VelMorlOp operatorOf(const VelMorlToken &token, std::string_view text, std::initializer_list<VelMorlOpKind> kinds)
{
    // Words pass this test as well as symbols, so an ordinary identifier is also looked up and
    // gives None when no table entry spells it.
    if (token.kind != K::Operator && token.kind != K::Identifier)
        return VelMorlOp::None;
    // Entry 0 is None and is skipped; a table index converts directly to a VelMorlOp, so the table
    // and the enum must keep the same order. One text may stand in several entries, and the kinds
    // asked for decide between them: `-` can be found as a unary or as a binary operator depending
    // on the caller.
    for (std::size_t op = 1; op < VelMorlOpCount; ++op)
        if (velMorlOps[op].text == text && std::find(kinds.begin(), kinds.end(), velMorlOps[op].kind) != kinds.end())
            return VelMorlOp(op);
    return VelMorlOp::None;
}

VelMorlOp binaryOperator(const VelMorlToken &token, std::string_view text)
{
    return operatorOf(token, text, {VelMorlOpKind::Binary, VelMorlOpKind::Compound, VelMorlOpKind::Logical});
}

// `=` gives None; a compound assignment (a binary operator's text and `=`) gives its binary operator.
bool assignmentOperator(const VelMorlToken &token, std::string_view text, VelMorlOp &out)
{
    if (token.kind == K::Assign) {
        out = VelMorlOp::None;
        return true;
    }
    if (token.kind != K::Operator || !text.ends_with('='))
        return false;
    // For `+=` the lookup is for `+`. Other operator tokens that merely end in `=` drop out here
    // when what is left of them is not of kind Compound.
    out = operatorOf(token, text.substr(0, text.size() - 1), {VelMorlOpKind::Compound});
    return out != VelMorlOp::None;
}

// Leaves out unwritten when the word is no declaration keyword, so callers may read it only after
// a true result. An empty word matches nothing, which lets callers pass one for tokens that are
// not identifiers.
bool declarationKind(std::string_view word, VelMorlDeclKind &out)
{
    if (word == "var")
        out = VelMorlDeclKind::Var;
    else if (word == "let")
        out = VelMorlDeclKind::Let;
    else if (word == "const")
        out = VelMorlDeclKind::Const;
    else
        return false;
    return true;
}

} // namespace

// Both arguments are kept as references and must outlive the parser. The expression pool must be
// empty at this point, because m_info starts empty and is indexed by the same ids.
VelMorlScriptParser::VelMorlScriptParser(VelMorlTokenStream &stream, VelMorlDocument &document)
    : m_s(stream), m_doc(document)
{}

// Has to be called before the construct's first token is taken, since it reads the token that
// comes next.
VelMorlScriptParser::Start VelMorlScriptParser::startHere()
{
    const VelMorlToken &token = m_s.peek();
    return {token.loc, token.span.begin};
}

// Gives the stored start of the node itself. Parentheses around it are not part of that, as they
// leave no node behind.
VelMorlScriptParser::Start VelMorlScriptParser::startOf(VelMorlNodeId expr) const
{
    return {m_doc.exprs[expr].loc, m_doc.exprs[expr].span.begin};
}

// Call it once the last token of the expression has been taken: the span runs from start to the
// end of the token consumed most recently. If the tree would get too high, the stream fails and
// nothing is added.
VelMorlNodeId VelMorlScriptParser::addExpr(VelMorlExpr expr, Start start)
{
    expr.loc = start.loc;
    expr.span = {start.begin, m_s.previousEnd()};
    // Postfix chains and operators grow trees without recursing in the parser; bound their height as well,
    // where an operator chain's left spine adds none.
    std::uint32_t height = 0;
    const auto child = [&](VelMorlNodeId id) {
        if (id != VelMorlNoIndex)
            height = std::max(height, m_info[id].height);
    };
    // Taking one off here cancels the increment below, so a link has the height of the link to its
    // left unless another child is higher. If `+` is such a link, in `a + b + c` the leaves have
    // height 1, `a + b` has 2, and the whole has max(2 - 1, 1) + 1 = 2.
    if (expr.a != VelMorlNoIndex && velMorlIsChainLink(expr.kind) && velMorlIsChainLink(m_doc.exprs[expr.a].kind))
        height = m_info[expr.a].height - 1;
    else
        child(expr.a);
    child(expr.b);
    child(expr.c);
    for (const VelMorlNodeId id : m_doc.items(expr.list))
        child(id);
    if (++height > VelMorlMaxDepth) {
        m_s.failTooDeep(start.loc);
        return VelMorlNoIndex;
    }
    // The two pushes belong together: m_info[id] describes exprs[id], and an expression added
    // anywhere else would shift every later entry.
    m_doc.exprs.push_back(expr);
    m_info.push_back({height, false});
    return VelMorlNodeId(m_doc.exprs.size() - 1);
}

// Keeps no height, unlike addExpr: statements nest only through recursive calls, and the depth
// guards in parseStatement and parseBlock bound those.
VelMorlNodeId VelMorlScriptParser::addStmt(VelMorlStmt stmt, Start start)
{
    stmt.loc = start.loc;
    stmt.span = {start.begin, m_s.previousEnd()};
    m_doc.stmts.push_back(stmt);
    return VelMorlNodeId(m_doc.stmts.size() - 1);
}

// A list is one contiguous run in the shared pool. Callers therefore collect the ids in a local
// vector and add them when all children are parsed; children append lists of their own, which
// would otherwise land in the middle of the run.
VelMorlList VelMorlScriptParser::addList(const std::vector<VelMorlNodeId> &items)
{
    const VelMorlList list{std::uint32_t(m_doc.lists.size()), std::uint32_t(items.size())};
    m_doc.lists.insert(m_doc.lists.end(), items.begin(), items.end());
    return list;
}

// Equal texts share one index. The size passed to try_emplace is the index the text will get if it
// is new, so the push must follow at once to keep the map and the pool in step.
std::uint32_t VelMorlScriptParser::intern(std::string_view text)
{
    const auto [it, added] = m_strings.try_emplace(std::string(text), std::uint32_t(m_doc.strings.size()));
    if (added)
        m_doc.strings.emplace_back(text);
    return it->second;
}

// The test for names that introduce or refer to something. Property names after `.` and object
// keys skip it, so a reserved word is accepted there.
bool VelMorlScriptParser::isName(const VelMorlToken &token)
{
    return token.kind == K::Identifier && !velMorlIsReservedWord(m_s.text(token));
}

bool VelMorlScriptParser::isAssignable(VelMorlNodeId expr) const
{
    const VelMorlExprKind kind = m_doc.exprs[expr].kind;
    return kind == E::Identifier || kind == E::Member || kind == E::Index;
}

// ---- Expressions ----

VelMorlNodeId VelMorlScriptParser::parseExpression()
{
    // A single operand is returned as it is; a Sequence node is made only when a comma follows.
    // Places where a comma separates items, such as arguments, elements and initializers, call
    // parseAssignment instead.
    const Start start = startHere();
    const VelMorlNodeId first = parseAssignment();
    if (!m_s.ok() || !m_s.at(K::Comma))
        return first;
    std::vector<VelMorlNodeId> operands{first};
    while (m_s.accept(K::Comma)) {
        operands.push_back(parseAssignment());
        if (!m_s.ok())
            return VelMorlNoIndex;
    }
    VelMorlExpr expr;
    expr.kind = E::Sequence;
    expr.list = addList(operands);
    return addExpr(expr, start);
}

VelMorlNodeId VelMorlScriptParser::parseAssignment()
{
    // Nested brackets, arrow bodies, conditional branches and chained assignments all recurse
    // through here, so this guard is what bounds their use of the stack.
    const VelMorlDepthGuard guard(m_s);
    if (!guard.ok())
        return VelMorlNoIndex;
    // Must be decided before anything is consumed, because `(a, b)` is also a valid start of a
    // parenthesized sequence.
    if (atArrowHead())
        return parseArrow();
    const Start start = startHere();
    const VelMorlNodeId target = parseConditional();
    VelMorlOp op = VelMorlOp::None;
    if (!m_s.ok() || !assignmentOperator(m_s.peek(), m_s.text(m_s.peek()), op))
        return target;
    // The target was parsed as an ordinary expression, and its kind is checked only now that an
    // assignment operator follows. The error points to the start of the target.
    if (!isAssignable(target)) {
        m_s.failAt(start.loc, "Invalid assignment target");
        return VelMorlNoIndex;
    }
    m_s.take();
    // Recursing instead of looping makes assignment group to the right: `a = b = c` becomes `a =
    // (b = c)`.
    const VelMorlNodeId value = parseAssignment();
    if (!m_s.ok())
        return VelMorlNoIndex;
    VelMorlExpr expr;
    expr.kind = E::Assign;
    expr.op = op;
    expr.a = target;
    expr.b = value;
    return addExpr(expr, start);
}

VelMorlNodeId VelMorlScriptParser::parseConditional()
{
    const Start start = startHere();
    const VelMorlNodeId test = parseBinary(1);
    if (!m_s.ok() || !m_s.accept(K::Question))
        return test;
    VelMorlExpr expr;
    expr.kind = E::Conditional;
    expr.a = test;
    // Both branches are read by parseAssignment, so `a ? b : c ? d : e` nests the second
    // conditional in the third operand, and a bare comma ends a branch.
    expr.b = parseAssignment();
    if (!m_s.ok() || !m_s.expect(K::Colon))
        return VelMorlNoIndex;
    expr.c = parseAssignment();
    if (!m_s.ok())
        return VelMorlNoIndex;
    return addExpr(expr, start);
}

// Precedence climbing: takes operators that bind at least as tightly as minPrecedence and leaves
// the rest to the caller. Each round makes what has been read so far the left operand of the next
// node, and all these nodes share one start.
VelMorlNodeId VelMorlScriptParser::parseBinary(int minPrecedence)
{
    const Start start = startHere();
    VelMorlNodeId left = parseUnary();
    // `a as T` binds as a relational operator; a line break before `as` ends the expression instead.
    static constexpr int castPrecedence = velMorlOpInfo(VelMorlOp::Less).precedence;
    while (m_s.ok()) {
        // In `a < b as T` the right operand of `<` is parsed with a minimum one above
        // castPrecedence, so `as` is left for the outer loop and the cast covers `a < b`.
        if (castPrecedence >= minPrecedence && m_s.atWord("as") && !m_s.peek().newlineBefore) {
            m_s.take();
            VelMorlExpr expr;
            expr.kind = E::Cast;
            expr.a = left;
            expr.b = parseCastType();
            if (!m_s.ok())
                return VelMorlNoIndex;
            left = addExpr(expr, start);
            continue;
        }
        const VelMorlOp op = binaryOperator(m_s.peek(), m_s.text(m_s.peek()));
        const VelMorlOpInfo &info = velMorlOpInfo(op);
        if (op == VelMorlOp::None || info.precedence < minPrecedence)
            break;
        const VelMorlLocation opLoc = m_s.take().loc;
        // The plus one groups equal operators to the left: in `a - b - c` the inner call reads `b`
        // and stops at the second `-`, which gives `(a - b) - c`.
        const VelMorlNodeId right = parseBinary(info.precedence + 1);
        if (!m_s.ok())
            return VelMorlNoIndex;
        const bool logical = info.kind == VelMorlOpKind::Logical;
        // `??` does not combine with `&&` or `||` unless parentheses say how.
        const auto mixes = [&](VelMorlNodeId operand) {
            const VelMorlExpr &e = m_doc.exprs[operand];
            if (e.kind != E::Logical || m_info[operand].parenthesized)
                return false;
            return (op == VelMorlOp::Coalesce) != (e.op == VelMorlOp::Coalesce);
        };
        if (logical && (mixes(left) || mixes(right))) {
            m_s.failAt(opLoc, "Cannot mix `??` with `&&` or `||` without parentheses");
            return VelMorlNoIndex;
        }
        VelMorlExpr expr;
        expr.kind = logical ? E::Logical : E::Binary;
        expr.op = op;
        expr.a = left;
        expr.b = right;
        left = addExpr(expr, start);
    }
    return m_s.ok() ? left : VelMorlNoIndex;
}

// A cast's type: `T`, or `Q.T` after an import's qualifier, as an Identifier or a Member of one.
VelMorlNodeId VelMorlScriptParser::parseCastType()
{
    // The loop runs at most twice: after an Identifier a dot leads to a second round, which makes
    // a Member and ends it. In `Q.T.x` the last `.x` stays unread.
    const Start start = startHere();
    VelMorlNodeId type = VelMorlNoIndex;
    do {
        const VelMorlToken &name = m_s.peek();
        if (!isName(name)) {
            m_s.failAt(name, "Expected a type name");
            return VelMorlNoIndex;
        }
        m_s.take();
        VelMorlExpr expr;
        expr.kind = type == VelMorlNoIndex ? E::Identifier : E::Member;
        expr.a = type;
        expr.str = intern(m_s.text(name));
        type = addExpr(expr, start);
        if (type == VelMorlNoIndex)
            return VelMorlNoIndex;
    } while (m_doc.exprs[type].kind == E::Identifier && m_s.accept(K::Dot));
    return type;
}

VelMorlNodeId VelMorlScriptParser::parseUnary()
{
    const VelMorlToken &token = m_s.peek();
    VelMorlExpr expr;
    expr.op = operatorOf(token, m_s.text(token), {VelMorlOpKind::Unary, VelMorlOpKind::Update});
    if (expr.op == VelMorlOp::None)
        return parsePostfix();
    expr.kind = velMorlOpInfo(expr.op).kind == VelMorlOpKind::Update ? E::Update : E::Unary;
    // Taken only when there is a prefix operator, so plain operands cost no depth here, while a
    // run such as `!!!!a` is bounded.
    const VelMorlDepthGuard guard(m_s);
    if (!guard.ok())
        return VelMorlNoIndex;
    const Start start = startHere();
    m_s.take();
    expr.prefix = true;
    // The operand is another unary expression, not a binary one, so `-a * b` is `(-a) * b`, while
    // `-a.b` negates the member because postfix forms are read further down.
    expr.a = parseUnary();
    if (!m_s.ok())
        return VelMorlNoIndex;
    if (expr.kind == E::Update && !isAssignable(expr.a)) {
        m_s.failAt(startOf(expr.a).loc, "Invalid assignment target");
        return VelMorlNoIndex;
    }
    return addExpr(expr, start);
}

// Builds a chain from the inside out: `a.b(c)[d]` becomes an Index of a Call of a Member of `a`.
// Each link starts where the chain starts, and the first token that continues nothing ends the
// loop.
VelMorlNodeId VelMorlScriptParser::parsePostfix()
{
    const Start start = startHere();
    VelMorlNodeId result = parsePrimary();
    while (m_s.ok()) {
        VelMorlExpr expr;
        expr.a = result;
        if (m_s.accept(K::Dot)) {
            const VelMorlToken &name = m_s.peek();
            if (name.kind != K::Identifier) {
                m_s.failAt(name, "Expected a property name after `.`");
                return VelMorlNoIndex;
            }
            m_s.take();
            expr.kind = E::Member;
            expr.str = intern(m_s.text(name));
        } else if (m_s.accept(K::LeftBracket)) {
            expr.kind = E::Index;
            expr.b = parseExpression();
            if (!m_s.ok() || !m_s.expect(K::RightBracket))
                return VelMorlNoIndex;
        } else if (m_s.accept(K::LeftParen)) {
            std::vector<VelMorlNodeId> args;
            if (!m_s.commaList(K::RightParen, [&] {
                    args.push_back(parseAssignment());
                    return m_s.ok();
                }))
                return VelMorlNoIndex;
            expr.kind = E::Call;
            expr.list = addList(args);
        } else {
            break;
        }
        result = addExpr(expr, start);
    }
    if (!m_s.ok())
        return VelMorlNoIndex;
    // A line break before ++ or -- ends the expression: `a \n ++b` is two statements.
    const VelMorlToken &next = m_s.peek();
    const VelMorlOp update = operatorOf(next, m_s.text(next), {VelMorlOpKind::Update});
    // Checked once, after the loop, so an update closes the chain: neither a second `++` nor a `.`
    // is read as part of it.
    if (update != VelMorlOp::None && !next.newlineBefore) {
        if (!isAssignable(result)) {
            m_s.failAt(start.loc, "Invalid assignment target");
            return VelMorlNoIndex;
        }
        m_s.take();
        VelMorlExpr expr;
        expr.kind = E::Update;
        expr.op = update;
        expr.a = result;
        result = addExpr(expr, start);
    }
    return result;
}

VelMorlNodeId VelMorlScriptParser::parsePrimary()
{
    // The reference is read again after take(), for the number and the string value, so the stream
    // must keep a taken token in place.
    const VelMorlToken &token = m_s.peek();
    const Start start = startHere();
    VelMorlExpr expr;
    switch (token.kind) {
    case K::Number:
        m_s.take();
        expr.kind = E::Number;
        expr.number = token.number;
        return addExpr(expr, start);
    case K::String:
        m_s.take();
        expr.kind = E::String;
        expr.str = intern(token.value);
        return addExpr(expr, start);
    case K::LeftParen: {
        m_s.take();
        const VelMorlNodeId inner = parseExpression();
        if (!m_s.ok() || !m_s.expect(K::RightParen))
            return VelMorlNoIndex;
        m_info[inner].parenthesized = true;
        return inner;
    }
    case K::LeftBracket: return parseArray();
    case K::LeftBrace: return parseObject();
    case K::Identifier: {
        const std::string_view word = m_s.text(token);
        if (word == "function") {
            expr.kind = E::Function;
            expr.function = parseFunction(false);
            return m_s.ok() ? addExpr(expr, start) : VelMorlNoIndex;
        }
        if (word == "true" || word == "false") {
            expr.kind = E::Boolean;
            expr.boolean = word == "true";
        } else if (word == "null") {
            expr.kind = E::Null;
        } else if (velMorlIsReservedWord(word)) {
            // Leaves the switch, not a loop, and so reaches the unexpected token error below, as
            // tokens without a case do.
            break;
        } else {
            expr.kind = E::Identifier;
            expr.str = intern(word);
        }
        m_s.take();
        return addExpr(expr, start);
    }
    default: break;
    }
    m_s.failUnexpected(token);
    return VelMorlNoIndex;
}

VelMorlNodeId VelMorlScriptParser::parseArray()
{
    const Start start = startHere();
    m_s.take();
    std::vector<VelMorlNodeId> elements;
    if (!m_s.commaList(K::RightBracket, [&] {
            elements.push_back(parseAssignment());
            return m_s.ok();
        }))
        return VelMorlNoIndex;
    VelMorlExpr expr;
    expr.kind = E::Array;
    expr.list = addList(elements);
    return addExpr(expr, start);
}

VelMorlNodeId VelMorlScriptParser::parseObject()
{
    // The list alternates keys and values, so n properties give 2n entries. Keys become String
    // nodes whether written as a word or a string, the colon is required, and repeated keys are
    // all kept in order.
    const Start start = startHere();
    m_s.take();
    std::vector<VelMorlNodeId> items;
    if (!m_s.commaList(K::RightBrace, [&] {
            const VelMorlToken &key = m_s.peek();
            if (key.kind != K::Identifier && key.kind != K::String) {
                m_s.failAt(key, "Expected a property name");
                return false;
            }
            const Start keyStart = startHere();
            m_s.take();
            VelMorlExpr keyExpr;
            keyExpr.kind = E::String;
            keyExpr.str = intern(key.kind == K::String ? std::string_view(key.value) : m_s.text(key));
            items.push_back(addExpr(keyExpr, keyStart));
            if (!m_s.ok() || !m_s.expect(K::Colon))
                return false;
            items.push_back(parseAssignment());
            return m_s.ok();
        }))
        return VelMorlNoIndex;
    VelMorlExpr expr;
    expr.kind = E::Object;
    expr.list = addList(items);
    return addExpr(expr, start);
}

// `name =>` or `(a, b) =>`, with the arrow on the line of the parameters.
bool VelMorlScriptParser::atArrowHead()
{
    // Looks ahead without taking a token. close is the position of the last parameter token: 0 for
    // `x =>`, and 4 for `(a, b) =>`, whose arrow is then at 5. Reserved words count as parameters
    // inside the parentheses here; parseParams rejects them later with a clearer error.
    const VelMorlToken &first = m_s.peek();
    std::size_t close = 0;
    if (isName(first)) {
        close = 0;
    } else if (first.kind == K::LeftParen) {
        close = 1;
        if (m_s.peek(close).kind != K::RightParen) {
            while (m_s.peek(close).kind == K::Identifier) {
                ++close;
                if (m_s.peek(close).kind != K::Comma)
                    break;
                ++close;
            }
            if (m_s.peek(close).kind != K::RightParen)
                return false;
        }
    } else {
        return false;
    }
    const VelMorlToken &arrow = m_s.peek(close + 1);
    return arrow.kind == K::Arrow && !arrow.newlineBefore;
}

VelMorlNodeId VelMorlScriptParser::parseArrow()
{
    const Start start = startHere();
    // The slot is reserved first, so a function has a lower index than those nested in it. It is
    // filled at the end and stays blank if parsing fails.
    const std::uint32_t index = std::uint32_t(m_doc.functions.size());
    m_doc.functions.emplace_back();
    std::vector<std::uint32_t> params;
    if (m_s.at(K::Identifier)) {
        params.push_back(intern(m_s.text(m_s.take())));
    } else if (!parseParams(params)) {
        return VelMorlNoIndex;
    }
    if (!m_s.expect(K::Arrow))
        return VelMorlNoIndex;
    VelMorlNodeId body = VelMorlNoIndex;
    VelMorlNodeId expression = VelMorlNoIndex;
    // A brace after the arrow opens a statement block, so an object as the result needs
    // parentheses: `x => ({a: 1})`. Only one of body and expression is set.
    if (m_s.at(K::LeftBrace))
        body = parseBody();
    else
        expression = parseAssignment();
    if (!m_s.ok())
        return VelMorlNoIndex;
    // Looked up by index only now: functions nested in the body append to the same vector, which
    // may reallocate and would leave an earlier reference dangling.
    VelMorlFunction &function = m_doc.functions[index];
    function.params = std::move(params);
    function.isArrow = true;
    function.body = body;
    function.expression = expression;
    function.loc = start.loc;
    function.span = {start.begin, m_s.previousEnd()};
    VelMorlExpr expr;
    expr.kind = E::Function;
    expr.function = index;
    return addExpr(expr, start);
}

std::uint32_t VelMorlScriptParser::parseFunctionDeclaration() { return parseFunction(true); }

std::uint32_t VelMorlScriptParser::parseFunction(bool requireName)
{
    const Start start = startHere();
    // Taken unchecked, so the caller must have seen `function` as the next token.
    m_s.take(); // `function`
    const std::uint32_t index = std::uint32_t(m_doc.functions.size());
    m_doc.functions.emplace_back();
    std::uint32_t name = VelMorlNoIndex;
    if (isName(m_s.peek())) {
        name = intern(m_s.text(m_s.take()));
    } else if (requireName) {
        m_s.failAt(m_s.peek(), "Expected a function name");
        return VelMorlNoIndex;
    }
    std::vector<std::uint32_t> params;
    if (!parseParams(params))
        return VelMorlNoIndex;
    const VelMorlNodeId body = parseBody();
    if (!m_s.ok())
        return VelMorlNoIndex;
    VelMorlFunction &function = m_doc.functions[index];
    function.name = name;
    function.params = std::move(params);
    function.body = body;
    function.loc = start.loc;
    function.span = {start.begin, m_s.previousEnd()};
    return index;
}

bool VelMorlScriptParser::parseParams(std::vector<std::uint32_t> &params)
{
    // Collects interned name indices in source order. A parameter is a bare name, with no default
    // value, and a name given twice is kept twice.
    if (!m_s.expect(K::LeftParen))
        return false;
    return m_s.commaList(K::RightParen, [&] {
        const VelMorlToken &param = m_s.peek();
        if (!isName(param)) {
            m_s.failAt(param, "Expected a parameter name");
            return false;
        }
        params.push_back(intern(m_s.text(m_s.take())));
        return true;
    });
}

// ---- Statements ----

VelMorlNodeId VelMorlScriptParser::parseBody()
{
    // Loops outside do not extend into a function or a binding's block.
    const int outerLoops = m_loopDepth;
    // In `while (x) { f(function () { break; }); }` the depth is 1 outside and 0 in the inner
    // body, so that `break` is an error. The old value is put back on failure too.
    m_loopDepth = 0;
    const VelMorlNodeId block = parseBlock();
    m_loopDepth = outerLoops;
    return block;
}

VelMorlNodeId VelMorlScriptParser::parseBlock()
{
    // parseBody comes here without passing parseStatement, so the block needs a guard of its own;
    // a block nested as a statement passes both.
    const VelMorlDepthGuard guard(m_s);
    const Start start = startHere();
    if (!guard.ok() || !m_s.expect(K::LeftBrace))
        return VelMorlNoIndex;
    std::vector<VelMorlNodeId> statements;
    // Stopping at the end of input lets the expect below report the missing brace, rather than a
    // statement failing on a token that is not there.
    while (m_s.ok() && !m_s.at(K::RightBrace) && !m_s.at(K::EndOfInput))
        statements.push_back(parseStatement());
    if (!m_s.ok() || !m_s.expect(K::RightBrace))
        return VelMorlNoIndex;
    VelMorlStmt stmt;
    stmt.kind = VelMorlStmtKind::Block;
    stmt.list = addList(statements);
    return addStmt(stmt, start);
}

VelMorlNodeId VelMorlScriptParser::parseStatement()
{
    const VelMorlDepthGuard guard(m_s);
    if (!guard.ok())
        return VelMorlNoIndex;
    const VelMorlToken &token = m_s.peek();
    const Start start = startHere();
    VelMorlStmt stmt;
    // In statement position a brace opens a block, so an object literal cannot begin an expression
    // statement.
    if (token.kind == K::LeftBrace)
        return parseBlock();
    if (token.kind == K::Semicolon) {
        m_s.take();
        stmt.kind = VelMorlStmtKind::Empty;
        return addStmt(stmt, start);
    }
    const std::string_view word = token.kind == K::Identifier ? m_s.text(token) : std::string_view();
    if (declarationKind(word, stmt.declKind))
        return parseVar(start, stmt.declKind, true);
    if (word == "if")
        return parseIf(start);
    if (word == "for")
        return parseFor(start);
    if (word == "while")
        return parseWhile(start);
    if (word == "return") {
        m_s.take();
        stmt.kind = VelMorlStmtKind::Return;
        // A line break after `return` ends the statement.
        const VelMorlToken &next = m_s.peek();
        // Without these tests a bare `return` before `;` or `}` would try to read an expression
        // and fail. With no value, stmt.a keeps its default.
        if (next.kind != K::Semicolon && next.kind != K::RightBrace && next.kind != K::EndOfInput &&
            !next.newlineBefore)
            stmt.a = parseExpression();
        if (!m_s.ok() || !m_s.endItem())
            return VelMorlNoIndex;
        return addStmt(stmt, start);
    }
    if (word == "break" || word == "continue") {
        if (m_loopDepth == 0) {
            m_s.failAt(token, "`" + std::string(word) + "` outside a loop");
            return VelMorlNoIndex;
        }
        m_s.take();
        stmt.kind = word == "break" ? VelMorlStmtKind::Break : VelMorlStmtKind::Continue;
        if (!m_s.endItem())
            return VelMorlNoIndex;
        return addStmt(stmt, start);
    }
    if (word == "function") {
        m_s.failUnexpected(token); // only function expressions exist here
        return VelMorlNoIndex;
    }
    stmt.kind = VelMorlStmtKind::Expression;
    stmt.a = parseExpression();
    if (!m_s.ok() || !m_s.endItem())
        return VelMorlNoIndex;
    return addStmt(stmt, start);
}

VelMorlNodeId VelMorlScriptParser::parseVar(Start start, VelMorlDeclKind kind, bool isStatement)
{
    m_s.take(); // var, let or const
    // Holds pairs of name and initializer, with VelMorlNoIndex for a missing one: `let a, b = 1`
    // gives a, none, b, 1. Readers of the list must step by two and test the second of each pair.
    std::vector<VelMorlNodeId> items;
    do {
        const VelMorlToken &name = m_s.peek();
        if (!isName(name)) {
            m_s.failAt(name, "Expected a variable name");
            return VelMorlNoIndex;
        }
        // Hides the parameter on purpose of position: this one is the start of the name, while
        // addStmt below uses the start of the whole declaration.
        const Start start = startHere();
        m_s.take();
        VelMorlExpr expr;
        expr.kind = E::Identifier;
        expr.str = intern(m_s.text(name));
        items.push_back(addExpr(expr, start));
        VelMorlNodeId init = VelMorlNoIndex;
        if (m_s.accept(K::Assign)) {
            init = parseAssignment();
        } else if (kind == VelMorlDeclKind::Const) {
            m_s.failAt(m_s.peek(), "Missing initializer in `const` declaration");
            return VelMorlNoIndex;
        }
        if (!m_s.ok())
            return VelMorlNoIndex;
        items.push_back(init);
    } while (m_s.accept(K::Comma));
    // In a `for` header the `;` that follows belongs to the loop.
    if (isStatement && !m_s.endItem())
        return VelMorlNoIndex;
    VelMorlStmt stmt;
    stmt.kind = VelMorlStmtKind::Var;
    stmt.declKind = kind;
    stmt.list = addList(items);
    return addStmt(stmt, start);
}

VelMorlNodeId VelMorlScriptParser::parseIf(Start start)
{
    m_s.take();
    VelMorlStmt stmt;
    stmt.kind = VelMorlStmtKind::If;
    if (!m_s.expect(K::LeftParen))
        return VelMorlNoIndex;
    stmt.a = parseExpression();
    if (!m_s.ok() || !m_s.expect(K::RightParen))
        return VelMorlNoIndex;
    stmt.b = parseStatement();
    // An inner `if` looks for `else` before control returns to the outer one, so in `if (a) if (b)
    // x; else y;` the `else` belongs to `if (b)`.
    if (m_s.ok() && m_s.atWord("else")) {
        m_s.take();
        stmt.c = parseStatement();
    }
    if (!m_s.ok())
        return VelMorlNoIndex;
    return addStmt(stmt, start);
}

VelMorlNodeId VelMorlScriptParser::parseFor(Start start)
{
    m_s.take();
    VelMorlStmt stmt;
    stmt.kind = VelMorlStmtKind::For;
    if (!m_s.expect(K::LeftParen))
        return VelMorlNoIndex;
    // Each of the three header parts may be left out and then keeps its default, as in `for (;;)`.
    // Both semicolons are required, so a `for (k in o)` header fails.
    if (!m_s.at(K::Semicolon)) {
        const Start initStart = startHere();
        const std::string_view word = m_s.at(K::Identifier) ? m_s.text(m_s.peek()) : std::string_view();
        VelMorlDeclKind kind;
        if (declarationKind(word, kind)) {
            stmt.a = parseVar(initStart, kind, false);
        } else {
            VelMorlStmt init;
            init.kind = VelMorlStmtKind::Expression;
            init.a = parseExpression();
            if (m_s.ok())
                stmt.a = addStmt(init, initStart);
        }
        if (!m_s.ok())
            return VelMorlNoIndex;
    }
    if (!m_s.expect(K::Semicolon))
        return VelMorlNoIndex;
    if (!m_s.at(K::Semicolon))
        stmt.b = parseExpression();
    if (!m_s.ok() || !m_s.expect(K::Semicolon))
        return VelMorlNoIndex;
    if (!m_s.at(K::RightParen))
        stmt.c = parseExpression();
    if (!m_s.ok() || !m_s.expect(K::RightParen))
        return VelMorlNoIndex;
    stmt.d = parseLoopBody();
    if (!m_s.ok())
        return VelMorlNoIndex;
    return addStmt(stmt, start);
}

VelMorlNodeId VelMorlScriptParser::parseLoopBody()
{
    // A counter rather than a flag, so that after an inner loop ends `break` is still accepted in
    // the outer one. parseStatement reads it, and parseBody resets it.
    ++m_loopDepth;
    const VelMorlNodeId body = parseStatement();
    --m_loopDepth;
    return body;
}

VelMorlNodeId VelMorlScriptParser::parseWhile(Start start)
{
    m_s.take();
    VelMorlStmt stmt;
    stmt.kind = VelMorlStmtKind::While;
    if (!m_s.expect(K::LeftParen))
        return VelMorlNoIndex;
    stmt.a = parseExpression();
    if (!m_s.ok() || !m_s.expect(K::RightParen))
        return VelMorlNoIndex;
    // The body goes in b here, while a `for` keeps its body in d.
    stmt.b = parseLoopBody();
    if (!m_s.ok())
        return VelMorlNoIndex;
    return addStmt(stmt, start);
}
