#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <velk/morl/located_error.h>

#include "analysis/document_type.h"

// Resolves the names of script once, when a document is compiled: each identifier to a local, a property
// or method of the binding's object, an id, a property of the document root, a type, a global or a name a
// view hands to its delegates, in that order of precedence; members that need no object (enumeration
// keys, Math functions) to what they stand for.
class VelMorlNameResolver
{
public:
    VelMorlNameResolver(VelMorlEngine &engine, VelMorlDocumentType &type, VelMorlScriptUnit &unit,
                        std::vector<VelMorlLocatedError> &errors);

    // Every binding, handler and function of the document (unit is the document's own).
    void resolveDocument();
    // An expression of another syntax tree as if it were a binding of the node (evaluated text).
    void resolveExpression(int node, VelMorlNodeId expr);

private:
    struct FunctionScope
    {
        std::vector<std::unordered_map<std::string, int>> blocks;
        std::uint32_t slots = 0;
    };

    void error(VelMorlLocation loc, std::string message);
    VelMorlCodeFrame code(const std::vector<std::string> &params, VelMorlNodeId expr, VelMorlNodeId block);
    void function(std::uint32_t index);
    // Declares the var names of a function's statements (not of the functions inside) in its outermost
    // block, as the language scopes them: to the whole function, whatever block declares them.
    void hoistVars(VelMorlNodeId id);
    void statement(VelMorlNodeId id);
    void expression(VelMorlNodeId id);
    void identifier(VelMorlNodeId id);
    void member(VelMorlNodeId id);
    void castType(VelMorlNodeId id);
    int declare(const std::string &name);
    VelMorlResolvedName lookup(const std::string &name, VelMorlLocation loc);
    VelMorlResolvedName typeName(const VelMorlTypeRef &ref);

    VelMorlEngine &m_engine;
    VelMorlDocumentType &m_type;
    VelMorlScriptUnit &m_unit;
    const VelMorlDocument &m_ast;
    std::vector<VelMorlLocatedError> &m_errors;
    int m_node = 0;
    std::vector<FunctionScope> m_functions;
};
