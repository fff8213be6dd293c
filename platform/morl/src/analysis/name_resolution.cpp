/*
 * Walks the syntax tree of a document's script and records, by expression id, what each resolved
 * name stands for, so that running code need not search for it again. Both public entry points set
 * the current node and go through code, which opens a function scope, walks the statements or the
 * expression and returns the frame size. Identifiers are tried against the stack of open scopes
 * first and then, through lookup, against the node, its document, types and globals. Members build
 * on the entry already written for their base, so children come before parents. Errors go to the
 * caller's list and the walk continues.
 */
#include "analysis/name_resolution.h"

#include <cmath>
#include <limits>

#include <velk/metaobject.h>
#include <velk/morl/engine.h>
#include <velk/morl/script_ops_math.h>
#include <velk/morl/type_registry.h>

#include "analysis/document_analysis.h"
#include "runtime/document_cache.h"
#include "script/script_globals.h"
#include "syntax/lexer.h"

using Kind = VelMorlResolvedName::Kind;

// The unit must already point to its syntax tree, which is dereferenced here. The arguments are
// kept as references, so they have to outlive the resolver.
VelMorlNameResolver::VelMorlNameResolver(VelMorlEngine &engine, VelMorlDocumentType &type, VelMorlScriptUnit &unit,
                                         std::vector<VelMorlLocatedError> &errors)
    : m_engine(engine), m_type(type), m_unit(unit), m_ast(*unit.ast), m_errors(errors)
{
    // Sized up front because the walk writes straight to names[id]. An entry that nothing fills in
    // keeps Kind::None, which leaves the decision to run time.
    m_unit.names.resize(m_ast.exprs.size());
    m_unit.functionFrames.resize(m_ast.functions.size());
}

void VelMorlNameResolver::error(VelMorlLocation loc, std::string message)
{
    m_errors.push_back({m_ast.url, int(loc.line), int(loc.column), std::move(message)});
}

void VelMorlNameResolver::resolveDocument()
{
    using MemberKind = VelMorlDocumentType::MemberKind;
    for (int n = 0; n < int(m_type.nodes().size()); ++n) {
        const VelMorlDocumentType::Node &node = m_type.node(n);
        // lookup uses the node's meta-object without testing it, so nodes that have no base type
        // are left out, as they also are when lookup turns to the root.
        if (node.isComponent || !node.baseMetaObject)
            continue;
        // Set before any code of the node is walked: lookup starts from this index, also for
        // functions nested inside a binding.
        m_node = n;
        for (const auto &member : node.members) {
            const VelMorlBinding *binding = member.binding;
            if (!binding)
                continue;
            // For a handler, the signal's parameter names become the first locals: with a signal
            // (x, y), x is read from slot 0 and y from slot 1. Script and Completed members take
            // no parameters, and the remaining kinds hold no code to resolve here.
            std::vector<std::string> params;
            if (member.kind == MemberKind::Handler)
                params = member.target.metaObject->method(member.target.signal).parameterNames();
            else if (member.kind != MemberKind::Script && member.kind != MemberKind::Completed)
                continue;
            m_unit.bindingFrames[binding] = code(params, binding->expr, binding->block);
        }
        // Functions are resolved while m_node is still their declaring node, so their free names
        // mean the same as in that node's bindings.
        for (const auto &[name, index] : node.functions)
            function(index);
    }
    // Built last, from the finished names table, and of the same length, so both can be indexed by
    // the same expression id.
    m_unit.scopeProperties.assign(m_unit.names.size(), nullptr);
    for (std::size_t i = 0; i < m_unit.names.size(); ++i)
        if (m_unit.names[i].kind == Kind::ScopeProperty)
            m_unit.scopeProperties[i] = m_unit.names[i].property;
}

// The frame that code returns is dropped and scopeProperties is not touched; the results are the
// names table and the frames of functions nested in the expression.
void VelMorlNameResolver::resolveExpression(int node, VelMorlNodeId expr)
{
    m_node = node;
    code({}, expr, VelMorlNoIndex);
}

// Resolves one function-like piece of code in a scope of its own. A block takes precedence over an
// expression, and with neither the frame holds just the parameters.
VelMorlCodeFrame VelMorlNameResolver::code(const std::vector<std::string> &params, VelMorlNodeId expr,
                                           VelMorlNodeId block)
{
    // A nested function gets here while the scopes around it are still on the stack, which is what
    // lets identifier reach the locals of outer functions.
    m_functions.emplace_back();
    m_functions.back().blocks.emplace_back();
    // Parameters come first so that they fill slots 0 to n-1. In a repeated pair (a, a) both slots
    // are taken and the name means slot 1.
    for (const std::string &param : params)
        declare(param);
    if (block != VelMorlNoIndex) {
        // Must run before the statements: they look up var names with at(), which throws for a
        // missing one, and a use ahead of the declaration has to find the local too.
        hoistVars(block);
        statement(block);
    } else if (expr != VelMorlNoIndex) {
        expression(expr);
    }
    // Read before the scope is popped. Slots are not reused when a block ends: with parameter a,
    // var b and two sibling blocks declaring let c and let d, the frame is 4 slots and 1
    // parameter.
    const VelMorlCodeFrame frame{m_functions.back().slots, std::uint32_t(params.size())};
    m_functions.pop_back();
    return frame;
}

// Serves functions declared on a node and function literals met inside expressions; index is the
// position in the syntax tree's function table in both cases.
void VelMorlNameResolver::function(std::uint32_t index)
{
    const VelMorlFunction &fn = m_ast.functions[index];
    std::vector<std::string> params;
    for (std::uint32_t param : fn.params)
        params.emplace_back(m_ast.string(param));
    m_unit.functionFrames[index] = code(params, fn.expression, fn.body);
}

// Gives the name a new slot in the innermost open block. A name already in that block is
// redirected to the new slot, while one in an outer block is only hidden until the block is
// popped.
int VelMorlNameResolver::declare(const std::string &name)
{
    FunctionScope &scope = m_functions.back();
    const int slot = int(scope.slots++);
    scope.blocks.back()[name] = slot;
    return slot;
}

void VelMorlNameResolver::hoistVars(VelMorlNodeId id)
{
    if (id == VelMorlNoIndex)
        return;
    const VelMorlStmt &s = m_ast.stmt(id);
    switch (s.kind) {
    case VelMorlStmtKind::Block:
        for (std::uint32_t item : m_ast.items(s.list))
            hoistVars(item);
        break;
    case VelMorlStmtKind::Var: {
        // Other declaration kinds belong to their block, so they get their slot when statement
        // reaches them.
        if (s.declKind != VelMorlDeclKind::Var)
            break;
        auto &functionBlock = m_functions.back().blocks.front();
        const auto items = m_ast.items(s.list);
        // The list holds pairs of a name and its initializer, hence the step of two.
        for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
            std::string name(m_ast.string(m_ast.expr(items[i]).str));
            // A var that repeats a parameter or an earlier var shares its slot: with parameter a
            // in slot 0, "var a" adds nothing and the argument stays readable.
            if (!functionBlock.contains(name))
                functionBlock.emplace(std::move(name), int(m_functions.back().slots++));
        }
        break;
    }
    case VelMorlStmtKind::If:
        hoistVars(s.b);
        hoistVars(s.c);
        break;
    case VelMorlStmtKind::For:
        // The initializer of a loop may itself be a var declaration. Condition and step are
        // expressions and cannot declare one.
        hoistVars(s.a);
        hoistVars(s.d);
        break;
    case VelMorlStmtKind::While: hoistVars(s.b); break;
    default: break;
    }
}

void VelMorlNameResolver::statement(VelMorlNodeId id)
{
    if (id == VelMorlNoIndex)
        return;
    const VelMorlStmt &s = m_ast.stmt(id);
    switch (s.kind) {
    case VelMorlStmtKind::Block:
        // The outermost block of a function body also opens a map here, inside the one that holds
        // parameters and var names.
        m_functions.back().blocks.emplace_back();
        for (std::uint32_t item : m_ast.items(s.list))
            statement(item);
        m_functions.back().blocks.pop_back();
        break;
    case VelMorlStmtKind::Var: {
        const auto items = m_ast.items(s.list);
        for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
            // The initializer is walked before the name is declared, so a let name is not visible
            // in its own initializer, whereas a var name already is through hoisting.
            if (items[i + 1] != VelMorlNoIndex)
                expression(items[i + 1]);
            std::string name(m_ast.string(m_ast.expr(items[i]).str));
            VelMorlResolvedName &resolved = m_unit.names[items[i]];
            resolved.kind = Kind::Local;
            resolved.depth = 0;
            // var names were declared for the whole function before its statements.
            resolved.index =
                s.declKind == VelMorlDeclKind::Var ? m_functions.back().blocks.front().at(name) : declare(name);
        }
        break;
    }
    case VelMorlStmtKind::Expression: expression(s.a); break;
    case VelMorlStmtKind::If:
        expression(s.a);
        statement(s.b);
        statement(s.c);
        break;
    case VelMorlStmtKind::For:
        // This extra block holds the loop's own let names: condition, step and body see them, and
        // code after the loop does not.
        m_functions.back().blocks.emplace_back();
        statement(s.a);
        if (s.b != VelMorlNoIndex)
            expression(s.b);
        if (s.c != VelMorlNoIndex)
            expression(s.c);
        statement(s.d);
        m_functions.back().blocks.pop_back();
        break;
    case VelMorlStmtKind::While:
        expression(s.a);
        statement(s.b);
        break;
    case VelMorlStmtKind::Return:
        if (s.a != VelMorlNoIndex)
            expression(s.a);
        break;
    case VelMorlStmtKind::Break:
    case VelMorlStmtKind::Continue:
    case VelMorlStmtKind::Empty: break;
    }
}

// Visits the operands of an expression; entries are written only for identifiers, members and cast
// types, and literals need none.
void VelMorlNameResolver::expression(VelMorlNodeId id)
{
    if (id == VelMorlNoIndex)
        return;
    const VelMorlExpr &e = m_ast.expr(id);
    switch (e.kind) {
    case VelMorlExprKind::Number:
    case VelMorlExprKind::String:
    case VelMorlExprKind::Boolean:
    case VelMorlExprKind::Null: break;
    case VelMorlExprKind::Identifier: identifier(id); break;
    case VelMorlExprKind::Array:
    case VelMorlExprKind::Sequence:
        for (std::uint32_t item : m_ast.items(e.list))
            expression(item);
        break;
    case VelMorlExprKind::Object: {
        const auto items = m_ast.items(e.list);
        // Keys sit at even positions and values at odd ones. For {a: b} only b is resolved, since
        // a key is no reference to a name.
        for (std::size_t i = 1; i < items.size(); i += 2)
            expression(items[i]);
        break;
    }
    case VelMorlExprKind::Function: function(e.function); break;
    case VelMorlExprKind::Member:
        // The base goes first because member reads the entry that this call writes.
        expression(e.a);
        member(id);
        break;
    case VelMorlExprKind::Call:
        expression(e.a);
        for (std::uint32_t item : m_ast.items(e.list))
            expression(item);
        break;
    case VelMorlExprKind::Binary:
    case VelMorlExprKind::Logical: {
        // Down an operator chain in a loop, in the order of evaluation.
        std::vector<VelMorlNodeId> links;
        // Looping keeps a long chain from using one level of recursion per operator. For a + b + c
        // the first link supplies a and b, and the next supplies c.
        m_ast.chainLinks(id, links);
        expression(m_ast.expr(links.front()).a);
        for (const VelMorlNodeId link : links)
            expression(m_ast.expr(link).b);
        break;
    }
    case VelMorlExprKind::Index:
    case VelMorlExprKind::Assign:
        expression(e.a);
        expression(e.b);
        break;
    case VelMorlExprKind::Unary:
    case VelMorlExprKind::Update: expression(e.a); break;
    case VelMorlExprKind::Conditional:
        expression(e.a);
        expression(e.b);
        expression(e.c);
        break;
    case VelMorlExprKind::Cast:
        expression(e.a);
        castType(e.b);
        break;
    }
}

// The type node of a cast stands for the type alone, never for a value of the same name.
void VelMorlNameResolver::castType(VelMorlNodeId id)
{
    std::string_view qualifier, name;
    m_ast.castTypeName(id, qualifier, name);
    // When the type is unknown the entry stays at Kind::None and an error is reported at the
    // type's own position.
    if (const auto ref = m_type.typeNamespace().lookup(qualifier, name))
        m_unit.names[id] = typeName(*ref);
    else
        error(m_ast.expr(id).loc, VelMorlTypeNamespace::notFoundMessage(qualifier, name));
}

// Searches from the innermost function outwards and, within each, from the innermost block
// outwards, so the nearest declaration wins and a local hides members, ids and types of the same
// name.
void VelMorlNameResolver::identifier(VelMorlNodeId id)
{
    const VelMorlExpr &e = m_ast.expr(id);
    const std::string name(m_ast.string(e.str));
    for (std::size_t f = m_functions.size(); f-- > 0;) {
        const auto &blocks = m_functions[f].blocks;
        for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
            if (const auto it = block->find(name); it != block->end()) {
                VelMorlResolvedName &resolved = m_unit.names[id];
                resolved.kind = Kind::Local;
                // Counts functions, not blocks: with three functions open, a name found in the
                // middle one (f = 1) gives 3 - 1 - 1 = 1.
                resolved.depth = std::uint8_t(m_functions.size() - 1 - f);
                resolved.index = it->second;
                return;
            }
        }
    }
    m_unit.names[id] = lookup(name, e.loc);
}

// Turns a type reference into a resolved name, both for plain identifiers and for qualified names,
// casts and attached members.
VelMorlResolvedName VelMorlNameResolver::typeName(const VelMorlTypeRef &ref)
{
    VelMorlResolvedName resolved;
    resolved.type = ref.native;
    // A type defined by a document answers for the native type at its root (its enumerations and its
    // attached objects, say); inside that very document, the name stands for the document's own root.
    if (!ref.native && ref.document.isValid()) {
        // Problems found in the other document are collected here and dropped; the name then keeps
        // a null document and type and ends up as Kind::Type.
        std::vector<VelMorlLocatedError> ignored;
        // The document being resolved is recognised by its url, so it is neither requested again
        // nor made to keep itself alive.
        if (ref.document.toString() == m_type.urlText()) {
            resolved.document = &m_type;
        } else if (auto document = velMorlDocumentType(m_engine, ref.document, &ignored)) {
            resolved.document = document.get();
            // The resolved name holds a bare pointer, so this document's type takes over the
            // ownership. The pointer is taken before the move empties the handle.
            m_type.keepAlive(std::move(document));
        }
        if (resolved.document)
            resolved.type = velMorlNativeTypeOf(resolved.document->node(0));
    }
    // Being attached is tested first and so wins over being a singleton. Singleton needs a native
    // reference; a type defined by a document can only be attached or a plain type.
    resolved.kind = resolved.type && resolved.type->isAttached() ? Kind::AttachedOfScope
                    : ref.native && ref.isSingleton()            ? Kind::Singleton
                                                                 : Kind::Type;
    return resolved;
}

// Returns at the first match, so the order of the tests is the order of precedence, and moving one
// changes which name hides which. Locals have been ruled out by identifier before.
VelMorlResolvedName VelMorlNameResolver::lookup(const std::string &name, VelMorlLocation loc)
{
    VelMorlResolvedName resolved;
    // Completes the shared result and returns a copy, so depth, document, node, number or callable
    // must be set before it is called.
    const auto found = [&](Kind kind, int index = -1, const VelMetaProperty *property = nullptr) {
        resolved.kind = kind;
        resolved.index = index;
        resolved.property = property;
        return resolved;
    };
    const VelMorlDocumentType::Node &node = m_type.node(m_node);
    const VelMetaObject *mo = node.metaObject();
    const VelMetaObject *own = node.ownMetaObject.get();
    const int property = mo->indexOfProperty(name);
    const int method = mo->indexOfMethod(name);

    // Declared on the object itself.
    if (own && property >= own->propertyOffset())
        return found(Kind::ScopeProperty, property, &mo->property(property));
    if (own && method >= own->methodOffset())
        return found(Kind::ScopeMethod, method);
    for (const auto &[functionName, index] : node.functions) {
        if (functionName == name) {
            resolved.document = &m_type;
            resolved.node = m_node;
            return found(Kind::ScopeFunction, int(index));
        }
    }
    // Ids of the document, then of the contexts its components come from.
    std::uint8_t depth = 0;
    // Depth is 0 for the node's own scope and grows by one per parent; a negative parent ends the
    // walk.
    for (int scope = node.scope; scope >= 0; scope = m_type.scopes()[std::size_t(scope)].parent, ++depth) {
        const auto &ids = m_type.scopes()[std::size_t(scope)].ids;
        if (const auto it = ids.find(name); it != ids.end()) {
            resolved.depth = depth;
            return found(Kind::Id, it->second);
        }
    }
    // Members of the object's type.
    if (property >= 0)
        return found(Kind::ScopeProperty, property, &mo->property(property));
    if (method >= 0)
        return found(Kind::ScopeMethod, method);
    // The function may be declared by another document that the node's type comes from, so its
    // document and node are recorded along with the index.
    if (const auto function = m_type.findFunction(m_node, name)) {
        resolved.document = function->document;
        resolved.node = function->node;
        return found(Kind::ScopeFunction, int(function->index));
    }
    // Members of the document root.
    const int root = m_type.rootNodeOf(node.scope);
    // If the node is the root itself, its members have just been searched.
    if (root >= 0 && root != m_node && m_type.node(root).baseMetaObject) {
        const VelMetaObject *rootMo = m_type.node(root).metaObject();
        if (const int p = rootMo->indexOfProperty(name); p >= 0)
            return found(Kind::RootProperty, p, &rootMo->property(p));
        if (const int m = rootMo->indexOfMethod(name); m >= 0)
            return found(Kind::RootMethod, m);
        if (const auto function = m_type.findFunction(root, name)) {
            resolved.document = function->document;
            resolved.node = function->node;
            return found(Kind::RootFunction, int(function->index));
        }
    }
    // Comes after all properties, so an object or root with a property named parent uses that
    // instead.
    if (name == "parent")
        return found(Kind::ScopeParent);
    // Types, then the globals.
    const VelMorlTypeNamespace &ns = m_type.typeNamespace();
    // Only capitalised names can be qualifiers or types, and a qualifier hides a type of the same
    // name. One that is neither goes on to the globals, as Math and NaN do.
    if (velMorlStartsUpper(name)) {
        if (ns.isQualifier(name))
            return found(Kind::Qualifier);
        if (const auto ref = ns.lookup("", name))
            return typeName(*ref);
    }
    if (name == "Math")
        return found(Kind::MathObject);
    if (name == "console")
        return found(Kind::ConsoleObject);
    if (name == "undefined")
        return found(Kind::Undefined);
    if (name == "NaN" || name == "Infinity") {
        resolved.number =
            name == "NaN" ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
        return found(Kind::Constant);
    }
    if (VelMorlCallable *callable = velMorlGlobalFunction(name)) {
        resolved.callable = callable;
        return found(Kind::Callable);
    }
    // Inside a component, a context name (velk/morl/context_names.h), found at run time.
    for (int scope = node.scope; scope >= 0; scope = m_type.scopes()[std::size_t(scope)].parent)
        if (m_type.scopes()[std::size_t(scope)].parent >= 0)
            return found(Kind::ContextProperty);
    // An unknown name inside a component has already returned as a ContextProperty, so this error
    // is raised only in a scope without a parent.
    error(loc, name + " is not defined");
    return resolved;
}

// Decides a member early where the kind of its base allows it. Otherwise the entry stays at
// Kind::None and the member is looked up at run time.
void VelMorlNameResolver::member(VelMorlNodeId id)
{
    const VelMorlExpr &e = m_ast.expr(id);
    const std::string name(m_ast.string(e.str));
    const VelMorlResolvedName base = m_unit.names[e.a];
    VelMorlResolvedName &resolved = m_unit.names[id];
    const VelMorlTypeNamespace &ns = m_type.typeNamespace();
    // Needed for the Qualifier case alone, a kind that only an identifier can have; for other
    // bases it stays empty.
    const std::string baseText = m_ast.expr(e.a).kind == VelMorlExprKind::Identifier
                                     ? std::string(m_ast.string(m_ast.expr(e.a).str))
                                     : std::string();

    switch (base.kind) {
    case Kind::Qualifier:
        if (const auto ref = ns.lookup(baseText, name))
            resolved = typeName(*ref);
        else
            error(e.loc, VelMorlTypeNamespace::notFoundMessage(baseText, name));
        return;
    case Kind::Type:
    case Kind::AttachedOfScope:
    case Kind::Singleton:
        if (velMorlStartsUpper(name)) {
            if (const auto value = velMorlEnumValue(base.type, name)) {
                resolved.kind = Kind::Constant;
                resolved.number = *value;
                return;
            }
        }
        // A plain type offers nothing but enumeration keys, so any other name is an error.
        // Attached objects and singletons are real objects whose members can still be read at run
        // time.
        if (base.kind == Kind::Type)
            error(e.loc, "Type has no enumeration key " + name);
        return;
    case Kind::MathObject:
        if (VelMorlCallable *callable = velMorlMathFunction(name)) {
            resolved.kind = Kind::Callable;
            resolved.callable = callable;
        } else if (const auto constant = velMorlMathConstant(name)) {
            resolved.kind = Kind::Constant;
            resolved.number = *constant;
        } else {
            // An unknown member of Math, as of console below, is no error: it evaluates to
            // undefined.
            resolved.kind = Kind::Undefined;
        }
        return;
    case Kind::ConsoleObject:
        if (const int method = velMorlConsoleMethod(name); method >= 0) {
            resolved.kind = Kind::ConsoleFunction;
            resolved.index = method;
        } else {
            resolved.kind = Kind::Undefined;
        }
        return;
    default: break;
    }
    // Reached for bases that are ordinary objects. A capitalised member may name an attached type;
    // if it does not, nothing is reported, because the object could have a property of that name.
    if (velMorlStartsUpper(name)) {
        // Also through a type that a document defines, whose root's type has the attached objects.
        if (const auto ref = ns.lookup("", name); ref && (ref->isAttached() || ref->isDocument())) {
            if (const VelMorlResolvedName type = typeName(*ref); type.kind == Kind::AttachedOfScope) {
                resolved.kind = Kind::AttachedMember;
                resolved.type = type.type;
            }
        }
    }
}
