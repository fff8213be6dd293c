#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <velk/morl/ast.h>

#include "syntax/token_stream.h"

// Parses the script of a document (binding expressions, statement blocks, functions) into the document's
// pools. Every parse function returns VelMorlNoIndex once the stream has failed.
class VelMorlScriptParser
{
public:
    VelMorlScriptParser(VelMorlTokenStream &stream, VelMorlDocument &document);

    // An expression, the comma operator included.
    VelMorlNodeId parseExpression();
    // One expression without the comma operator: an assignment, a conditional or an arrow function.
    VelMorlNodeId parseAssignment();
    // `{ statements }` as the body of a function or of a binding: a Block statement.
    VelMorlNodeId parseBody();
    // `function name(params) { body }`: the function's index.
    std::uint32_t parseFunctionDeclaration();

private:
    struct Start
    {
        VelMorlLocation loc;
        std::uint32_t begin = 0;
    };
    struct NodeInfo
    {
        std::uint32_t height = 0;
        bool parenthesized = false;
    };

    Start startHere();
    Start startOf(VelMorlNodeId expr) const;
    VelMorlNodeId addExpr(VelMorlExpr expr, Start start);
    VelMorlNodeId addStmt(VelMorlStmt stmt, Start start);
    VelMorlList addList(const std::vector<VelMorlNodeId> &items);
    std::uint32_t intern(std::string_view text);
    bool isName(const VelMorlToken &token);
    bool isAssignable(VelMorlNodeId expr) const;

    VelMorlNodeId parseConditional();
    VelMorlNodeId parseBinary(int minPrecedence);
    VelMorlNodeId parseCastType();
    VelMorlNodeId parseUnary();
    VelMorlNodeId parsePostfix();
    VelMorlNodeId parsePrimary();
    VelMorlNodeId parseArray();
    VelMorlNodeId parseObject();
    bool atArrowHead();
    VelMorlNodeId parseArrow();
    std::uint32_t parseFunction(bool requireName);
    bool parseParams(std::vector<std::uint32_t> &params);

    VelMorlNodeId parseStatement();
    VelMorlNodeId parseBlock();
    VelMorlNodeId parseVar(Start start, VelMorlDeclKind kind, bool isStatement);
    VelMorlNodeId parseIf(Start start);
    VelMorlNodeId parseFor(Start start);
    VelMorlNodeId parseWhile(Start start);
    VelMorlNodeId parseLoopBody();

    VelMorlTokenStream &m_s;
    VelMorlDocument &m_doc;
    std::vector<NodeInfo> m_info; // per expression
    std::unordered_map<std::string, std::uint32_t> m_strings;
    int m_loopDepth = 0;
};
