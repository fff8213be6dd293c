/*
 * Reports casts whose qualified type name uses a qualifier that no import of the document
 * declares. The scan runs over the flat expression list, so nested casts need no tree walk, and it
 * goes on after an error.
 */
#include <velk/morl/cast_type_check.h>

#include <algorithm>
#include <string_view>

#include <velk/morl/type_namespace.h>

std::vector<VelMorlLocatedError> velMorlCheckCastTypes(const VelMorlDocument &document)
{
    std::vector<VelMorlLocatedError> errors;
    for (const VelMorlExpr &e : document.exprs) {
        std::string_view qualifier, name;
        // A name without a qualifier has no import to match, so it passes.
        if (e.kind != VelMorlExprKind::Cast || !document.castTypeName(e.b, qualifier, name) || qualifier.empty())
            continue;
        const bool declared = std::any_of(document.imports.begin(), document.imports.end(),
                                          [&](const VelMorlImport &import) { return import.qualifier == qualifier; });
        if (!declared) {
            const VelMorlLocation loc = document.expr(e.b).loc;
            errors.push_back(
                {document.url, int(loc.line), int(loc.column), VelMorlTypeNamespace::notFoundMessage(qualifier, name)});
        }
    }
    return errors;
}
