/*
 * Checks that a decoded document has the structure the rest of the engine may rely on. ShapeCheck
 * goes over the expression, statement and function pools, comparing each node with the shape table
 * of its kind and recording an edge for each reference. It then walks the object tree, which adds
 * the roots where script hangs on bindings and members. With all edges known, measure() looks for
 * cycles and computes depths, and run() last checks unused nodes and the limits at each root. The
 * first fault ends up as the result; an empty string means none.
 */
#include "units/compiled_unit_validation.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

using E = VelMorlExprKind;
using S = VelMorlStmtKind;

// What a reference field of a node holds.
enum class Slot : std::uint8_t { None, Expr, OptExpr, Stmt, OptStmt };
// What a node's list holds.
enum class Items : std::uint8_t { None, Exprs, Operands, KeyValues, Stmts, Declarations };

// Tells how to read the fields of one expression kind. A field with Slot::None must hold
// VelMorlNoIndex, and str and function say whether an id is required or forbidden.
struct ExprShape
{
    Slot a, b, c;
    Items list;
    bool str, function;
};

// The parser bounds each kind of nesting to VelMorlMaxDepth on its own; a path through all of them together
// (objects, statements, functions and expressions) is bounded here, generously for any real document, so
// that whatever walks a loaded document recurses no deeper than this. A document beyond it is compiled from
// its source instead.
constexpr std::uint32_t maxPathLength = 4 * VelMorlMaxDepth;

// Short names that keep each table row on one line; a row gives the slots in field order, then the
// list.
constexpr Slot N = Slot::None, X = Slot::Expr, OX = Slot::OptExpr, T = Slot::Stmt, OT = Slot::OptStmt;

ExprShape exprShape(E kind)
{
    switch (kind) {
    case E::String:
    case E::Identifier: return {N, N, N, Items::None, true, false};
    case E::Array: return {N, N, N, Items::Exprs, false, false};
    case E::Object: return {N, N, N, Items::KeyValues, false, false};
    case E::Function: return {N, N, N, Items::None, false, true};
    case E::Member: return {X, N, N, Items::None, true, false};
    case E::Call: return {X, N, N, Items::Exprs, false, false};
    case E::Unary:
    case E::Update: return {X, N, N, Items::None, false, false};
    case E::Index:
    case E::Binary:
    case E::Logical:
    case E::Assign:
    case E::Cast: return {X, X, N, Items::None, false, false};
    case E::Conditional: return {X, X, X, Items::None, false, false};
    case E::Sequence: return {N, N, N, Items::Operands, false, false};
    // Kinds without a row may hold no reference at all, so a new kind that refers to other nodes
    // needs its own row or its units are refused.
    default: return {N, N, N, Items::None, false, false};
    }
}

// The same for statements, which have a fourth reference but neither string nor function.
struct StmtShape
{
    Slot a, b, c, d;
    Items list;
};

StmtShape stmtShape(S kind)
{
    switch (kind) {
    case S::Block: return {N, N, N, N, Items::Stmts};
    case S::Var: return {N, N, N, N, Items::Declarations};
    case S::Expression: return {X, N, N, N, Items::None};
    case S::If: return {X, T, OT, N, Items::None};
    // The initialiser is a statement so that it can be a declaration; checkStmt() narrows it
    // further. Only the body is required, which admits `for (;;)`.
    case S::For: return {OT, OX, OX, T, Items::None};
    case S::While: return {X, T, N, N, Items::None};
    case S::Return: return {OX, N, N, N, Items::None};
    default: return {N, N, N, N, Items::None};
    }
}

// Units store operators by their number in the operator list: new operators go at its end.
static_assert(std::size_t(VelMorlOp::Not) == 1 && std::size_t(VelMorlOp::Mul) == 9 &&
                  std::size_t(VelMorlOp::Equal) == 23 && std::size_t(VelMorlOp::Coalesce) == 32,
              "the numbers of operators that units already hold must stay");

bool opFits(E kind, VelMorlOp op)
{
    // The number comes from a raw byte, so it is tested before it is used to look up the operator.
    if (std::size_t(op) >= VelMorlOpCount)
        return false;
    const VelMorlOpKind opKind = velMorlOpInfo(op).kind;
    switch (kind) {
    case E::Unary: return opKind == VelMorlOpKind::Unary;
    case E::Update: return opKind == VelMorlOpKind::Update;
    case E::Binary: return velMorlOpInfo(op).isBinary();
    case E::Logical: return opKind == VelMorlOpKind::Logical;
    // A plain assignment carries None; the compound forms carry their own operator.
    case E::Assign: return op == VelMorlOp::None || opKind == VelMorlOpKind::Compound;
    default: return op == VelMorlOp::None;
    }
}

// Nodes of the three script pools in one numbering: expressions, then statements, then functions. The
// script is walked once to check shapes and gather the edges, then once depth first (without recursion) to
// find cycles and measure heights bottom up.
class ShapeCheck
{
public:
    explicit ShapeCheck(const VelMorlDocument &document)
        : m_doc(document), m_exprCount(std::uint32_t(document.exprs.size())),
          m_stmtCount(std::uint32_t(document.stmts.size())),
          m_nodeCount(std::uint64_t(m_exprCount) + m_stmtCount + document.functions.size())
    {}

    std::string run()
    {
        // The sum is kept in 64 bits so that it cannot wrap. Below this limit each node number
        // fits 32 bits and differs from VelMorlNoIndex.
        if (m_nodeCount >= VelMorlNoIndex)
            return "too many script nodes";
        m_parents.assign(m_nodeCount, 0);
        m_first.reserve(m_nodeCount + 1);
        // The three loops must run in the order of the node numbering, because each check appends
        // its node's entry to m_first. A fault stops them early and leaves m_first incomplete, so
        // measure() may run only when there is none.
        for (std::uint32_t i = 0; i < m_exprCount && ok(); ++i)
            checkExpr(i);
        for (std::uint32_t i = 0; i < m_stmtCount && ok(); ++i)
            checkStmt(i);
        for (std::uint32_t i = 0; i < m_doc.functions.size() && ok(); ++i)
            checkFunction(i);
        // Closes the edge range of the last node. This must come before checkObject(): the edges
        // that root() adds later then lie past every node's range and count only as parents.
        m_first.push_back(std::uint32_t(m_edges.size()));
        // Equal names have equal ids, so that whoever resolves names may compare ids.
        std::unordered_set<std::string_view> strings(m_doc.strings.begin(), m_doc.strings.end());
        // The set merges equal strings, so a smaller size means a duplicate.
        if (strings.size() != m_doc.strings.size())
            fail("script string twice in the pool");
        for (const VelMorlImport &import : m_doc.imports) {
            if (import.kind > VelMorlImport::Kind::Script)
                fail("unknown import kind");
            // A valid version needs a minor number of 0 or more; any other must carry exactly -1.
            if (import.version.isValid() ? import.version.minor < 0 : import.version.minor != -1)
                fail("invalid import version");
        }
        if (!m_doc.root)
            fail("no root object");
        else if (ok())
            checkObject(*m_doc.root, 1);
        // Parent counts alone do not find cycles: two expressions that refer to each other have
        // one parent each. The walk in measure() does find them.
        if (ok())
            measure();
        // The parser leaves no node unused; an unused one would escape the checks from the roots.
        if (ok() && std::find(m_parents.begin(), m_parents.end(), 0) != m_parents.end())
            fail("unused script node");
        for (const Root &root : m_roots) {
            if (!ok())
                break;
            // A root inside 3 objects whose longest path has 5 nodes counts as 8.
            if (root.depth + m_depth[root.node] > maxPathLength)
                fail("nesting too deep");
            else if (m_freeBreak[root.node])
                fail("`break` or `continue` outside a loop");
        }
        return m_error;
    }

private:
    // A script node held directly by a binding or a function member, where a walk of the script
    // begins.
    struct Root
    {
        std::uint32_t node;
        std::uint32_t depth; // objects around it
    };

    bool ok() const { return m_error.empty(); }
    void fail(std::string what)
    {
        // Checks may go on for a while after a fault, so only the first message is kept.
        if (ok())
            m_error = std::move(what);
    }

    // With 5 expressions and 3 statements, statement 1 is node 6 and function 0 is node 8.
    std::uint32_t exprNode(std::uint32_t id) const { return id; }
    std::uint32_t stmtNode(std::uint32_t id) const { return m_exprCount + id; }
    std::uint32_t functionNode(std::uint32_t id) const { return m_exprCount + m_stmtCount + id; }

    void checkSpan(VelMorlSpan span)
    {
        // The end is exclusive, so it may equal the source size, and an empty span is accepted.
        if (span.begin > span.end || span.end > m_doc.source.size())
            fail("span outside the source");
    }
    void checkScriptString(std::uint32_t id)
    {
        if (id >= m_doc.strings.size())
            fail("script string id out of range");
    }

    // One more parent for a node: the script is a tree, so a second one is a fault.
    void edge(std::uint32_t child)
    {
        if (++m_parents[child] > 1)
            fail("script node shared");
        m_edges.push_back(child);
    }
    bool refExpr(std::uint32_t id)
    {
        // True means the id is in range, even if the node turned out to be shared, so callers may
        // index the pool with it afterwards.
        if (id >= m_exprCount) {
            fail("expression id out of range");
            return false;
        }
        edge(exprNode(id));
        return true;
    }
    bool refStmt(std::uint32_t id)
    {
        if (id >= m_stmtCount) {
            fail("statement id out of range");
            return false;
        }
        edge(stmtNode(id));
        return true;
    }
    void slot(Slot kind, std::uint32_t id)
    {
        const bool optional = kind == Slot::OptExpr || kind == Slot::OptStmt;
        // An unused slot and an absent optional one both end here, and only the unused one can
        // fail, when it holds an id. A missing required reference falls through and is refused as
        // out of range.
        if (kind == Slot::None || (optional && id == VelMorlNoIndex)) {
            if (id != VelMorlNoIndex)
                fail("unexpected script reference");
            return;
        }
        if (kind == Slot::Expr || kind == Slot::OptExpr)
            refExpr(id);
        else
            refStmt(id);
    }
    bool isAssignable(std::uint32_t expr) const
    {
        // The id must already be known to be in range.
        const E kind = m_doc.exprs[expr].kind;
        return kind == E::Identifier || kind == E::Member || kind == E::Index;
    }

    void items(Items form, VelMorlList list)
    {
        // Added in 64 bits: a first of 4294967295 with a count of 2 gives 4294967297, where 32
        // bits would wrap to 1 and pass.
        if (std::uint64_t(list.first) + list.count > m_doc.lists.size())
            return fail("list out of range");
        const auto ids = m_doc.items(list);
        switch (form) {
        case Items::None:
            if (list.count != 0)
                fail("unexpected list");
            break;
        case Items::Operands:
            if (list.count < 2)
                fail("sequence of fewer than two operands");
            [[fallthrough]];
        case Items::Exprs:
            for (const std::uint32_t id : ids)
                refExpr(id);
            break;
        case Items::KeyValues:
            if (list.count % 2 != 0)
                fail("object literal without a value");
            // Keys and values alternate, so even positions must be string expressions and odd ones
            // may be any expression.
            for (std::size_t i = 0; i < ids.size() && ok(); ++i)
                if (refExpr(ids[i]) && i % 2 == 0 && m_doc.exprs[ids[i]].kind != E::String)
                    fail("object literal key not a string");
            break;
        case Items::Stmts:
            for (const std::uint32_t id : ids)
                refStmt(id);
            break;
        case Items::Declarations:
            // Names and initialisers alternate: `let a, b = 1` is stored as a, VelMorlNoIndex, b,
            // 1. The marker is accepted at odd positions only; in place of a name it fails as an
            // id out of range.
            if (list.count == 0 || list.count % 2 != 0)
                fail("malformed declaration list");
            for (std::size_t i = 0; i < ids.size() && ok(); ++i) {
                if (i % 2 == 1 && ids[i] == VelMorlNoIndex)
                    continue; // no initialiser
                if (refExpr(ids[i]) && i % 2 == 0 && m_doc.exprs[ids[i]].kind != E::Identifier)
                    fail("declared name not an identifier");
            }
            break;
        }
    }

    void checkExpr(std::uint32_t id)
    {
        // Recorded before the node's first edge and before any early return, so the entry marks
        // where its edges begin.
        m_first.push_back(std::uint32_t(m_edges.size()));
        const VelMorlExpr &e = m_doc.exprs[id];
        if (e.kind > E::Cast)
            return fail("unknown expression kind");
        if (!opFits(e.kind, e.op))
            return fail("operator does not fit the expression");
        checkSpan(e.span);
        const ExprShape shape = exprShape(e.kind);
        // Slot a goes first, so that a left operand is the node's first edge; finish() relies on
        // this to recognise operator chains.
        slot(shape.a, e.a);
        slot(shape.b, e.b);
        slot(shape.c, e.c);
        items(shape.list, e.list);
        if (shape.str)
            checkScriptString(e.str);
        else if (e.str != VelMorlNoIndex)
            fail("unexpected string");
        if (shape.function) {
            if (e.function >= m_doc.functions.size())
                return fail("function id out of range");
            edge(functionNode(e.function));
        } else if (e.function != VelMorlNoIndex) {
            fail("unexpected function");
        }
        // Without a fault so far, e.a is known to be a valid expression id, since both kinds
        // require it.
        if (ok() && (e.kind == E::Update || e.kind == E::Assign) && !isAssignable(e.a))
            fail("invalid assignment target");
        std::string_view qualifier, name;
        // The type is stored as expression b and must spell a type name; the two views receive the
        // parts, which are not needed here.
        if (ok() && e.kind == E::Cast && !m_doc.castTypeName(e.b, qualifier, name))
            fail("cast to no type name");
    }

    void checkStmt(std::uint32_t id)
    {
        m_first.push_back(std::uint32_t(m_edges.size()));
        const VelMorlStmt &st = m_doc.stmts[id];
        if (st.kind > S::Empty)
            return fail("unknown statement kind");
        if (st.declKind > VelMorlDeclKind::Const)
            return fail("unknown declaration kind");
        checkSpan(st.span);
        const StmtShape shape = stmtShape(st.kind);
        slot(shape.a, st.a);
        slot(shape.b, st.b);
        slot(shape.c, st.c);
        slot(shape.d, st.d);
        items(shape.list, st.list);
        // The slot check has already proved the initialiser's id, so its kind can be read
        // directly.
        if (ok() && st.kind == S::For && st.a != VelMorlNoIndex) {
            const S init = m_doc.stmts[st.a].kind;
            if (init != S::Var && init != S::Expression)
                fail("loop initialiser not a declaration or an expression");
        }
    }

    void checkFunction(std::uint32_t id)
    {
        m_first.push_back(std::uint32_t(m_edges.size()));
        const VelMorlFunction &f = m_doc.functions[id];
        checkSpan(f.span);
        if (f.name != VelMorlNoIndex)
            checkScriptString(f.name);
        for (const std::uint32_t param : f.params)
            checkScriptString(param);
        // An arrow has a block or an expression; every other function a block.
        if ((f.body == VelMorlNoIndex) == (f.expression == VelMorlNoIndex) || (!f.isArrow && f.body == VelMorlNoIndex))
            return fail("function without exactly one body");
        // refStmt() stands first in the condition because it proves the id before the pool is
        // indexed.
        if (f.body != VelMorlNoIndex && refStmt(f.body) && m_doc.stmts[f.body].kind != S::Block)
            fail("function body not a block");
        if (f.expression != VelMorlNoIndex)
            refExpr(f.expression);
    }

    void root(std::uint32_t node, std::uint32_t depth)
    {
        // Being held by a binding or member counts as a parent, so a root that another node also
        // refers to is reported as shared.
        edge(node);
        m_roots.push_back({node, depth});
    }

    void checkTypeName(const VelMorlTypeName &type, bool needed)
    {
        if (needed && type.segments.empty())
            fail("missing type name");
    }

    void checkBinding(const VelMorlBinding &binding, std::uint32_t depth)
    {
        if (binding.name.empty())
            return fail("binding without a name");
        checkSpan(binding.valueSpan);
        const VelMorlValueKind kind = binding.kind;
        if (kind > VelMorlValueKind::ObjectList)
            return fail("unknown binding kind");
        // Each comparison demands that the field is set exactly when the kind calls for it: an
        // expression binding without an expression fails, and so does an object binding with one.
        if ((kind == VelMorlValueKind::Expression) != (binding.expr != VelMorlNoIndex) ||
            (kind == VelMorlValueKind::Block) != (binding.block != VelMorlNoIndex))
            return fail("binding value does not fit its kind");
        // root() does not test its node, so the range is checked before the call.
        if (kind == VelMorlValueKind::Expression && binding.expr < m_exprCount)
            root(exprNode(binding.expr), depth);
        else if (kind == VelMorlValueKind::Expression)
            return fail("expression id out of range");
        if (kind == VelMorlValueKind::Block) {
            if (binding.block >= m_stmtCount || m_doc.stmts[binding.block].kind != S::Block)
                return fail("binding block not a block statement");
            root(stmtNode(binding.block), depth);
        }
        const std::size_t objects = binding.objects.size();
        // An object binding has exactly one object, an object list at least one, and the script
        // kinds none.
        if (kind == VelMorlValueKind::Object       ? objects != 1
            : kind == VelMorlValueKind::ObjectList ? objects == 0
                                                   : objects != 0)
            return fail("binding objects do not fit its kind");
        // The pointers are used without a null test. The unit reader leaves null entries only
        // after a fault, and then this validation is not run.
        for (const auto &object : binding.objects)
            checkObject(*object, depth + 1);
    }

    void checkMember(const VelMorlMember &member, std::uint32_t depth)
    {
        using M = VelMorlMemberKind;
        if (member.kind > M::Component)
            return fail("unknown member kind");
        const bool binding = member.kind == M::Binding || member.kind == M::Property;
        const bool object = member.kind == M::Child || member.kind == M::On || member.kind == M::Component;
        // A Binding member must have a binding, a Property may have one, and the other kinds must
        // not.
        if ((member.kind == M::Binding && !member.binding) || (!binding && member.binding))
            return fail("member binding does not fit its kind");
        if (object != (member.object != nullptr))
            return fail("member object does not fit its kind");
        if (member.kind != M::Binding && member.kind != M::Child && member.kind != M::On && member.name.empty())
            return fail("member without a name");
        if (member.kind == M::On && member.target.empty())
            return fail("value source without a target");
        checkTypeName(member.type, member.kind == M::Property);
        for (const VelMorlSignalParam &param : member.params)
            checkTypeName(param.type, true);
        if (member.kind == M::Function) {
            if (member.function >= m_doc.functions.size())
                return fail("function id out of range");
            const VelMorlFunction &f = m_doc.functions[member.function];
            if (f.isArrow || f.name == VelMorlNoIndex)
                return fail("member function not a named function");
            // The function becomes a root of its own and so may not also be used by a function
            // expression.
            root(functionNode(member.function), depth);
        } else if (member.function != VelMorlNoIndex) {
            return fail("unexpected function");
        }
        if (member.binding)
            checkBinding(*member.binding, depth);
        if (member.object && ok())
            checkObject(*member.object, depth + 1);
    }

    void checkObject(const VelMorlObject &object, std::uint32_t depth)
    {
        // Tested on entry, so the recursion through members and bindings stops one level past the
        // limit.
        if (depth > VelMorlMaxDepth)
            return fail("objects nested too deep");
        if (object.type.empty())
            return fail("object without a type");
        checkSpan(object.span);
        for (const VelMorlMember &member : object.members) {
            if (!ok())
                return;
            checkMember(member, depth);
        }
    }

    // Depth first over all nodes: the height of each expression tree as the parser bounds it (a function is
    // a leaf of the expression it stands in, an operator chain's left spine adds nothing), the length of the
    // longest path below each node through expressions, statements and functions alike, and whether a `break`
    // or `continue` below it has no loop of its own.
    void measure()
    {
        m_height.assign(m_nodeCount, 0);
        m_depth.assign(m_nodeCount, 0);
        m_freeBreak.assign(m_nodeCount, false);
        std::vector<std::uint8_t> state(m_nodeCount, 0);            // 0 new, 1 open, 2 done
        std::vector<std::pair<std::uint32_t, std::uint32_t>> stack; // node, next edge
        // Each node is tried as a start, not just the roots, because a cycle apart from the
        // document would otherwise be missed. A child finished from an earlier start keeps its
        // values and is not walked again.
        for (std::uint32_t start = 0; start < m_nodeCount && ok(); ++start) {
            if (state[start])
                continue;
            state[start] = 1;
            stack.push_back({start, m_first[start]});
            while (!stack.empty() && ok()) {
                // Both names refer into the stack's top element. Pushing a child may move the
                // stack's storage, so next is advanced before the push and neither name is used
                // after it.
                auto &[node, next] = stack.back();
                if (next < m_first[node + 1]) {
                    const std::uint32_t child = m_edges[next++];
                    // An open child lies on the path now being walked, so the edge leads back to
                    // an ancestor.
                    if (state[child] == 1)
                        return fail("script cycle");
                    if (state[child] == 0) {
                        state[child] = 1;
                        stack.push_back({child, m_first[child]});
                    }
                    continue;
                }
                // All children are done by now, so their values are ready. This must precede the
                // pop, which ends the life of node.
                finish(node);
                state[node] = 2;
                stack.pop_back();
            }
        }
    }

    void finish(std::uint32_t node)
    {
        std::uint32_t height = 0, depth = 0;
        bool freeBreak = false;
        const bool isExpr = node < m_exprCount, isStmt = !isExpr && node < m_exprCount + m_stmtCount;
        const VelMorlStmtKind kind = isStmt ? m_doc.stmts[node - m_exprCount].kind : S::Empty;
        for (std::uint32_t i = m_first[node]; i < m_first[node + 1]; ++i) {
            const std::uint32_t child = m_edges[i];
            // The left operand (the first edge) that continues an operator chain adds no depth.
            const bool chain = isExpr && i == m_first[node] && child < m_exprCount &&
                               velMorlIsChainLink(m_doc.exprs[node].kind) &&
                               velMorlIsChainLink(m_doc.exprs[child].kind);
            // An inner link over two leaves has depth 2 and counts as 1 here, so the outer link
            // also gets 2. A chain with leaves on its right therefore stays at 2, however long it
            // is. Finished nodes have a depth of at least 1, so the subtraction cannot wrap.
            depth = std::max(depth, m_depth[child] - chain);
            if (isExpr && child < m_exprCount)
                height = std::max(height, m_height[child] - chain);
            // A loop binds the breaks of its body; a function must have none left over.
            if (isStmt && kind != S::For && kind != S::While)
                freeBreak = freeBreak || m_freeBreak[child];
            // A loop around the function does not help: a `break` must find its loop inside the
            // same function.
            if (!isExpr && !isStmt && m_freeBreak[child])
                return fail("`break` or `continue` outside a loop");
        }
        // Only expressions gain height, so it stays 0 for statements and functions.
        if (isExpr && ++height > VelMorlMaxDepth)
            return fail("expression nested too deep");
        m_height[node] = height;
        m_depth[node] = depth + 1;
        // The mark rises from the `break` through blocks and conditionals until a loop absorbs it;
        // one that reaches a root is refused in run().
        m_freeBreak[node] = freeBreak || kind == S::Break || kind == S::Continue;
    }

    const VelMorlDocument &m_doc;
    const std::uint32_t m_exprCount;
    const std::uint32_t m_stmtCount;
    const std::uint64_t m_nodeCount;
    // Together with m_edges this stores the children of all nodes in one array: with entries {0,
    // 2, 2}, node 0 owns edges 0 and 1 and node 1 owns none.
    std::vector<std::uint32_t> m_first; // per node, its first edge; one more at the end
    std::vector<std::uint32_t> m_edges;
    std::vector<std::uint8_t> m_parents;
    std::vector<Root> m_roots;
    std::vector<std::uint32_t> m_height;
    std::vector<std::uint32_t> m_depth;
    std::vector<bool> m_freeBreak;
    std::string m_error;
};

} // namespace

std::string velMorlValidateDocumentShape(const VelMorlDocument &document) { return ShapeCheck(document).run(); }
