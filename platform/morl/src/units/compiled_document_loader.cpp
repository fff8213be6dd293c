/*
 * Turns the compiled record registered for a URL into a document with its table of native
 * bindings. The record is looked up, its unit is read and validated, and its binding table is
 * checked against the number of bindings in that document before any entry is used. A URL without
 * a record gives nullopt silently; a record that fails a step gives nullopt after a warning.
 */
#include <velk/morl/compiled_document.h>

#include <string>

#include <velk/log.h>
#include <velk/morl/compiled_unit.h>

namespace {

// Empty when the table fits a document with bindingCount bindings: ascending indices within it, every entry
// callable without arguments, closed by the empty entry. No table at all leaves every binding to the
// interpreter.
std::string checkTable(const VelMorlPrivate::NativeBindingEntry *table, std::size_t bindingCount)
{
    if (!table)
        return {};
    int previous = -1;
    for (const VelMorlPrivate::NativeBindingEntry *entry = table; entry->invoker; ++entry) {
        // Starting from -1, the first test refuses negative and repeated indices, so the cast in
        // the second sees no negative number. With three bindings, 0 then 2 passes, while 0, 0 and
        // 0, 3 fail.
        if (entry->bindingIndex <= previous || std::size_t(entry->bindingIndex) >= bindingCount)
            return "native binding " + std::to_string(entry->bindingIndex) + " out of order or range";
        if (!entry->argumentTypes.isEmpty())
            return "native binding " + std::to_string(entry->bindingIndex) + " takes arguments";
        previous = entry->bindingIndex;
    }
    return {};
}

} // namespace

std::optional<VelMorlCompiledDocument> velMorlLoadCompiledDocument(const VelUrl &url)
{
    const VelMorlPrivate::CompiledDocumentRecord *record = velMorlFindCompiledDocument(url);
    if (!record)
        return std::nullopt;
    const auto reject = [&](const std::string &why) {
        velWarning("morl: " + url.toString() + ": " + why + "; compiling the source instead");
        return std::nullopt;
    };
    // The record has only a pointer, so the size comes from the unit's own header. A unit of
    // another format version gives headerSize rather than 0, which lets the reader name the
    // version in its error.
    const std::size_t size = record->unit ? velMorlCompiledUnitSize(record->unit) : 0;
    if (size == 0)
        return reject("not a compiled unit of this engine");
    VelMorlParseResult unit = velMorlReadCompiledUnit({record->unit, size}, url.toString());
    if (!unit.ok())
        return reject(unit.errors.front().message);
    VelMorlCompiledDocument result;
    result.nativeBindings.resize(unit.document->bindingsInOrder().size());
    if (const std::string error = checkTable(record->bindings, result.nativeBindings.size()); !error.empty())
        return reject(error);
    // The result points into the record's table, which must therefore outlive it; bindings without
    // an entry stay null.
    for (const VelMorlPrivate::NativeBindingEntry *entry = record->bindings; entry && entry->invoker; ++entry)
        result.nativeBindings[std::size_t(entry->bindingIndex)] = entry;
    result.document = std::move(unit.document);
    return result;
}
