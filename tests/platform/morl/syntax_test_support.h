#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include <velk/morl/ast.h>
#include <velk/morl/ast_format.h>
#include <velk/morl/parser.h>

// Parses a document that must be valid; a failure lists every error.
inline std::unique_ptr<VelMorlDocument> parseValid(std::string_view source)
{
    VelMorlParseResult result = velMorlParse(source, "test.morl");
    std::string errors;
    for (const VelMorlLocatedError &error : result.errors)
        errors += error.toString() + "\n";
    EXPECT_TRUE(result.ok()) << source << "\n" << errors;
    return std::move(result.document);
}

// The first binding of the root object.
inline const VelMorlBinding &firstBinding(const VelMorlDocument &document)
{
    return *document.root->members.front().binding;
}

// `EXPR` parsed as the value of a binding, rendered fully parenthesised; empty if it did not parse.
inline std::string renderExpression(std::string_view expression)
{
    const auto document = parseValid("Item { x: " + std::string(expression) + "\n}");
    if (!document || firstBinding(*document).kind != VelMorlValueKind::Expression)
        return {};
    return velMorlExprToString(*document, firstBinding(*document).expr);
}

// A binding's statement block `{ ... }`, rendered.
inline std::string renderBlock(std::string_view block)
{
    const auto document = parseValid("Item { x: " + std::string(block) + "\n}");
    if (!document || firstBinding(*document).kind != VelMorlValueKind::Block)
        return {};
    return velMorlStmtToString(*document, firstBinding(*document).block);
}
