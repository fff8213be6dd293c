/*
 * Compiles a parsed document in stages: imports become a namespace, the analysis fills in nodes
 * and scopes, names in script are resolved, and binding details are stored in the members. A stage
 * that reports errors ends the compilation with null. The lookups then walk the finished plan, up
 * the scopes to a root node or through the documents behind a node's type to a function.
 */
#include "analysis/document_type.h"

#include <velk/morl/engine.h>
#include <velk/morl/warning.h>

#include "analysis/binding_analysis.h"
#include "analysis/document_analysis.h"
#include "analysis/name_resolution.h"

std::shared_ptr<VelMorlDocumentType>
VelMorlDocumentType::compile(VelMorlEngine &engine, std::unique_ptr<VelMorlDocument> ast,
                             std::vector<VelMorlLocatedError> &errors,
                             std::vector<const VelMorlPrivate::NativeBindingEntry *> native)
{
    auto type = std::make_shared<VelMorlDocumentType>();
    type->m_url = VelUrl(ast->url);
    type->m_urlText = ast->url;
    auto ns = engine.importResolver().createNamespace(type->m_url, ast->imports);
    if (!ns) {
        errors.push_back(ns.error);
        return nullptr;
    }
    type->m_namespace = std::move(*ns.typeNamespace);
    for (const VelMorlPragma &pragma : ast->pragmas) {
        if (pragma.name == "ComponentBehavior") {
            for (const std::string &value : pragma.values)
                type->m_bound = type->m_bound || value == "Bound";
        }
    }
    // The type takes over the tree here, so ast is empty from now on and the script unit only
    // borrows the pointer.
    type->m_ast = std::move(ast);
    type->m_script.ast = type->m_ast.get();

    // The caller's list may already hold errors, so success means that its size has not grown.
    const std::size_t before = errors.size();
    VelMorlDocumentAnalysis(engine, *type, errors).run();
    if (errors.size() != before)
        return nullptr;
    VelMorlNameResolver(engine, *type, type->m_script, errors).resolveDocument();
    if (errors.size() != before)
        return nullptr;
    // Beside its member, what a binding's code needs is not looked up each time an instance makes the binding.
    for (Node &node : type->m_nodes) {
        for (Member &member : node.members) {
            if (member.binding)
                member.frame = type->m_script.bindingFrame(member.binding);
            if (member.kind == MemberKind::Script) {
                member.readsFixed = velMorlReadsAreFixed(type->m_script, *member.binding);
                member.literal = velMorlLiteralValue(type->m_script, *member.binding);
                ++type->m_bindingCount;
            }
        }
    }

    type->m_native = std::move(native);
    // Gives every binding index an entry: with two native entries and five bindings, indexes 2 to
    // 4 become null.
    type->m_native.resize(type->m_ast->bindingsInOrder().size(), nullptr);
    return type;
}

int VelMorlDocumentType::rootNodeOf(int scope) const
{
    // With scope 2 inside 1 inside 0, scope 2 yields the root node of 0. An inline component's
    // scope has no parent, so the walk stops at its own root.
    while (scope >= 0 && m_scopes[std::size_t(scope)].parent >= 0)
        scope = m_scopes[std::size_t(scope)].parent;
    return scope < 0 ? -1 : m_scopes[std::size_t(scope)].rootNode;
}

std::optional<VelMorlDocumentType::FunctionRef> VelMorlDocumentType::findFunction(int node, std::string_view name)
{
    VelMorlDocumentType *document = this;
    while (document && node >= 0) {
        // The nearest declaration wins, since a node's own functions are searched before those of
        // the node that creates it. A node created by a native type has no document, which ends
        // the walk.
        const Node &n = document->node(node);
        for (const auto &[functionName, index] : n.functions)
            if (functionName == name)
                return FunctionRef{document, node, index};
        node = n.documentNode;
        document = n.document;
    }
    return std::nullopt;
}

std::string VelMorlDocumentType::locationText(VelMorlLocation loc) const
{
    return velMorlLocationText(m_urlText, int(loc.line), int(loc.column));
}
