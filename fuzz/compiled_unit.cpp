// Compiled units come from libraries that anyone can build. Input that starts like a unit is read as one
// (resealed first, so that the checksum does not hide the structure from the fuzzer): it must give a document
// or one error, and a document that is accepted must be walkable and written back to a unit that reads
// again. Any other input is parsed as a document source: whatever the parser accepts must survive a round
// trip through the unit unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <velk/morl/ast_format.h>
#include <velk/morl/compiled_unit.h>
#include <velk/morl/parser.h>

namespace {

// The script of every binding and function, as text: walking it is what the engine will do.
std::string renderScript(const VelMorlDocument &document)
{
    std::string out;
    for (const VelMorlBinding *binding : document.bindingsInOrder()) {
        out += binding->dottedName() + ": ";
        out += binding->kind == VelMorlValueKind::Block ? velMorlStmtToString(document, binding->block)
                                                        : velMorlExprToString(document, binding->expr);
        out += '\n';
    }
    for (const VelMorlFunction &function : document.functions) {
        out += function.body != VelMorlNoIndex ? velMorlStmtToString(document, function.body)
                                               : velMorlExprToString(document, function.expression);
        out += '\n';
    }
    return out;
}

// Rewriting a loaded document gives a unit that loads to the same script; rewriting that one changes nothing.
void checkRewrite(const VelMorlDocument &document)
{
    const std::vector<unsigned char> unit = velMorlWriteCompiledUnit(document);
    const VelMorlParseResult again = velMorlReadCompiledUnit(unit, "again.morl");
    if (!again.ok() || renderScript(*again.document) != renderScript(document) ||
        velMorlWriteCompiledUnit(*again.document) != unit)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size >= 8 && std::memcmp(data, "MORLUNIT", 8) == 0) {
        std::vector<unsigned char> unit(data, data + size);
        velMorlSealCompiledUnit(unit);
        const VelMorlParseResult result = velMorlReadCompiledUnit(unit, "fuzz.morl");
        if (result.ok() == !result.errors.empty() || (!result.ok() && result.errors.size() != 1))
            std::abort();
        if (result.ok())
            checkRewrite(*result.document);
        return 0;
    }
    const VelMorlParseResult parsed =
        velMorlParse(std::string_view(reinterpret_cast<const char *>(data), size), "fuzz.morl");
    if (!parsed.ok())
        return 0;
    const VelMorlParseResult loaded = velMorlReadCompiledUnit(velMorlWriteCompiledUnit(*parsed.document), "fuzz.morl");
    if (!loaded.ok() || renderScript(*loaded.document) != renderScript(*parsed.document))
        std::abort();
    checkRewrite(*loaded.document);
    return 0;
}
