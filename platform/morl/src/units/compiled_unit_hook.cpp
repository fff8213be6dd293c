/*
 * Keeps a process-wide list of lookup functions that map a URL to a compiled document record.
 * Registration adds to the list and removal takes from it, each notifying the registration
 * observers, and velMorlFindCompiledDocument() asks the functions in turn. The release function at
 * the end is separate: it frees the argument types held by a native binding table.
 */
#include <velk/morl/compiled_unit_hook.h>

#include <algorithm>
#include <vector>

#include <velk/log.h>

#include "modules/registration_observer.h"
#include "units/compiled_unit_hooks.h"

namespace {

using Lookup = const VelMorlPrivate::CompiledDocumentRecord *(*)(const VelUrl &url);

// Never destroyed: libraries unregister their hooks from static destructors at exit.
std::vector<Lookup> &lookups()
{
    static auto *instance = new std::vector<Lookup>;
    return *instance;
}

const char *const event = "compiled-unit lookup";

} // namespace

bool velMorlAddCompiledUnitLookup(const VelMorlPrivate::CompiledUnitLookupRecord &record)
{
    if (record.structVersion != 0 || !record.lookup) {
        velWarning("morl: unsupported compiled-unit lookup record (version " + std::to_string(record.structVersion) +
                   (record.lookup ? ")" : ", no function)"));
        return false;
    }
    auto &all = lookups();
    // The function pointer is the identity: adding it twice keeps one entry, and one removal drops
    // it.
    if (std::find(all.begin(), all.end(), record.lookup) == all.end())
        all.push_back(record.lookup);
    velMorlNotifyRegistration(event, true);
    return true;
}

void velMorlRemoveCompiledUnitLookup(const VelMorlPrivate::CompiledUnitLookupRecord &record)
{
    auto &all = lookups();
    const auto it = std::find(all.begin(), all.end(), record.lookup);
    if (it == all.end())
        return;
    all.erase(it);
    velMorlNotifyRegistration(event, false);
}

const VelMorlPrivate::CompiledDocumentRecord *velMorlFindCompiledDocument(const VelUrl &url)
{
    // Functions are asked in the order they were added, and the first record found wins.
    for (Lookup lookup : lookups())
        if (const auto *record = lookup(url))
            return record;
    return nullptr;
}

namespace VelMorlPrivate {

void releaseNativeBindingTable(const NativeBindingEntry *table)
{
    // The table must not be null. The closing entry, whose invoker is null, is released as well:
    // with two bindings the order is entry 2, 1, 0. Testing for the first entry inside the loop
    // keeps the pointer from stepping before the table.
    const NativeBindingEntry *last = table;
    while (last->invoker)
        ++last;
    for (const NativeBindingEntry *entry = last;; --entry) {
        entry->argumentTypes.release();
        if (entry == table)
            break;
    }
}

} // namespace VelMorlPrivate
