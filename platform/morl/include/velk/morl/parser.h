#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/morl/ast.h>
#include <velk/morl/located_error.h>

// Either a document or the errors that kept it from being one (never both).
struct VelMorlParseResult
{
    std::unique_ptr<VelMorlDocument> document;
    std::vector<VelMorlLocatedError> errors;

    bool ok() const { return document != nullptr; }
};

// Parses a Morl document: imports and pragmas, then exactly one root object. Stops at the first syntax
// error; duplicate ids are all reported. Ids are unique per component: the document, each inline component
// and the content of each `Component { }` object. Any input is safe: nesting beyond VelMorlMaxDepth is an
// error.
VEL_EXPORT VelMorlParseResult velMorlParse(std::string_view source, std::string_view url);
