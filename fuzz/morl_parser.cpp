// Documents come from import paths and resources that anyone can write.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <velk/morl/ast_format.h>
#include <velk/morl/parser.h>

namespace {

// Rendering is a fixed point: the rendered script parses again and renders to the same text. The second
// parse may only fail because the added parentheses nest deeper than the limit.
void checkRendering(std::string_view rendered)
{
    const VelMorlParseResult again = velMorlParse("Item { x: " + std::string(rendered) + "\n}", "again.morl");
    if (!again.ok()) {
        if (again.errors.empty() || again.errors[0].message.rfind("Nesting too deep", 0) != 0)
            std::abort();
        return;
    }
    const VelMorlBinding &binding = *again.document->root->members.at(0).binding;
    const std::string second = binding.kind == VelMorlValueKind::Block
                                   ? velMorlStmtToString(*again.document, binding.block)
                                   : velMorlExprToString(*again.document, binding.expr);
    if (second != rendered)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view source(reinterpret_cast<const char *>(data), size);
    const VelMorlParseResult result = velMorlParse(source, "fuzz.morl");
    if (result.ok() != result.errors.empty())
        std::abort();
    for (const VelMorlLocatedError &error : result.errors) {
        if (error.line < 1 || error.column < 1 || error.message.empty())
            std::abort();
    }
    if (!result.ok())
        return 0;
    const VelMorlDocument &document = *result.document;
    for (const VelMorlBinding *binding : document.bindingsInOrder()) {
        if (binding->kind == VelMorlValueKind::Block)
            checkRendering(velMorlStmtToString(document, binding->block));
        else
            checkRendering(velMorlExprToString(document, binding->expr));
    }
    for (const VelMorlFunction &function : document.functions) {
        if (function.body != VelMorlNoIndex)
            velMorlStmtToString(document, function.body);
    }
    return 0;
}
