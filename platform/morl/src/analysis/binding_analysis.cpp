/*
 * Decides from the syntax tree whether the set of properties a binding reads can change between
 * evaluations, and extracts the value of a binding that is a plain literal. The first question
 * goes to a FixedReads walker, which files each property read under reads that happen at every
 * evaluation or reads that may be skipped, then requires the second list to lie within the first.
 * The literal query looks at the top node and, for a minus sign, its operand. Neither runs any
 * script; they rely on the parsed document and on the names the script unit has already resolved.
 */
#include "analysis/binding_analysis.h"

#include <algorithm>
#include <vector>

#include <velk/morl/ast.h>

#include "analysis/script_unit.h"

namespace {

using Kind = VelMorlResolvedName::Kind;

class FixedReads
{
public:
    explicit FixedReads(const VelMorlScriptUnit &unit) : m_unit(unit), m_ast(*unit.ast) {}

    // The two lists fill during the walk and are not cleared, so one instance serves one
    // expression.
    bool check(VelMorlNodeId expr)
    {
        if (!walk(expr, false))
            return false;
        // In `b + (a ? b : 1)` the reads b and a are certain and the skippable b is among them, so
        // the result is true. In `a ? b : 1` the skippable b has no certain read, so the result is
        // false.
        return std::all_of(m_conditional.begin(), m_conditional.end(), [this](const VelMetaProperty *p) {
            return std::find(m_always.begin(), m_always.end(), p) != m_always.end();
        });
    }

private:
    // conditional: the expression is on a path that an evaluation may skip.
    bool walk(VelMorlNodeId id, bool conditional)
    {
        const VelMorlExpr &e = m_ast.expr(id);
        switch (e.kind) {
        case VelMorlExprKind::Number:
        case VelMorlExprKind::String:
        case VelMorlExprKind::Boolean:
        case VelMorlExprKind::Null: return true;
        case VelMorlExprKind::Identifier: return name(id, conditional);
        // Reading through an object would depend on that object, so a member access passes when
        // the resolver has already settled it.
        case VelMorlExprKind::Member: return isResolvedValue(m_unit.name(id));
        case VelMorlExprKind::Array:
        case VelMorlExprKind::Sequence: return items(e, conditional);
        case VelMorlExprKind::Call: return isBuiltin(m_unit.name(e.a)) && items(e, conditional);
        case VelMorlExprKind::Unary: return walk(e.a, conditional);
        case VelMorlExprKind::Binary:
        case VelMorlExprKind::Logical: return chain(id, conditional);
        // The condition runs whenever the whole expression does, but one of the two branches is
        // skipped each time.
        case VelMorlExprKind::Conditional: return walk(e.a, conditional) && walk(e.b, true) && walk(e.c, true);
        default: return false; // objects, functions, indexing and writes
        }
    }

    // Down an operator chain in a loop: a logical operator's right side may be skipped.
    bool chain(VelMorlNodeId id, bool conditional)
    {
        std::vector<VelMorlNodeId> links;
        m_ast.chainLinks(id, links);
        if (!walk(m_ast.expr(links.front()).a, conditional))
            return false;
        for (const VelMorlNodeId link : links) {
            // In `(a && b) + c`, b may be skipped, while a and c are read whenever the chain is.
            const VelMorlExpr &e = m_ast.expr(link);
            // `in` and `instanceof` look into objects.
            if (e.op == VelMorlOp::In || e.op == VelMorlOp::Instanceof ||
                !walk(e.b, conditional || e.kind == VelMorlExprKind::Logical))
                return false;
        }
        return true;
    }

    bool items(const VelMorlExpr &e, bool conditional)
    {
        for (std::uint32_t item : m_ast.items(e.list))
            if (!walk(item, conditional))
                return false;
        return true;
    }

    bool name(VelMorlNodeId id, bool conditional)
    {
        const VelMorlResolvedName &r = m_unit.name(id);
        if (r.kind != Kind::ScopeProperty)
            return isResolvedValue(r);
        (conditional ? m_conditional : m_always).push_back(r.property);
        return true;
    }

    // A value that the document's names decide without reading anything.
    static bool isResolvedValue(const VelMorlResolvedName &r)
    {
        return r.kind == Kind::Constant || r.kind == Kind::Undefined || isBuiltin(r);
    }
    static bool isBuiltin(const VelMorlResolvedName &r)
    {
        return r.kind == Kind::Callable && r.callable->kind() == VelMorlCallable::Kind::Builtin;
    }

    const VelMorlScriptUnit &m_unit;
    const VelMorlDocument &m_ast;
    std::vector<const VelMetaProperty *> m_always;
    std::vector<const VelMetaProperty *> m_conditional;
};

} // namespace

bool velMorlReadsAreFixed(const VelMorlScriptUnit &unit, const VelMorlBinding &binding)
{
    // The index tests come first so that the walker is not handed a missing expression.
    return binding.block == VelMorlNoIndex && binding.expr != VelMorlNoIndex && FixedReads(unit).check(binding.expr);
}

VelMorlValue velMorlLiteralValue(const VelMorlScriptUnit &unit, const VelMorlBinding &binding)
{
    if (binding.block != VelMorlNoIndex || binding.expr == VelMorlNoIndex)
        return {};
    const VelMorlDocument &ast = *unit.ast;
    const VelMorlExpr &e = ast.expr(binding.expr);
    switch (e.kind) {
    case VelMorlExprKind::Number: return VelMorlValue(e.number);
    case VelMorlExprKind::String: return VelMorlValue(ast.string(e.str));
    case VelMorlExprKind::Boolean: return VelMorlValue(e.boolean);
    case VelMorlExprKind::Null: return VelMorlValue::null();
    case VelMorlExprKind::Unary:
        // `-5` yields -5, but a minus before anything other than a number literal is treated as
        // code to evaluate.
        if (e.op == VelMorlOp::Negate && ast.expr(e.a).kind == VelMorlExprKind::Number)
            return VelMorlValue(-ast.expr(e.a).number);
        return {};
    default: return {};
    }
}
