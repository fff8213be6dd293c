/*
 * Lets a component offer names whose values can be set separately on each object it creates. An
 * offer is only recorded in the component; its create copies the offers into the new object's
 * context, where the set and read functions find them through the object's data. An offer made
 * later therefore does not reach objects that already exist.
 */
#include <velk/morl/context_names.h>

#include <algorithm>

#include <velk/log.h>
#include <velk/morl/component.h>
#include <velk/morl/warning.h>

#include "runtime/object_data.h"
#include "runtime/runtime_context.h"

namespace {

// The entry of the name in the context that the object's component made it in: the object's outermost
// declaration is the component's.
VelMorlContextName *offeredName(const VelObject *object, const std::string &name)
{
    const VelMorlObjectData *data = velMorlObjectData(object);
    if (!data || data->layers.empty())
        return nullptr;
    const VelMorlContext *context = data->outermost().context.get();
    return context ? context->offeredName(name) : nullptr;
}

} // namespace

void velMorlOfferContextName(VelMorlComponent *component, const std::string &name, const VelVariant &initial)
{
    if (!component || name.empty()) {
        velWarning(std::string("velMorlOfferContextName: ") + (component ? "empty name" : "no component"));
        return;
    }
    auto &offered = component->m_offeredNames;
    const auto it =
        std::find_if(offered.begin(), offered.end(), [&name](const auto &entry) { return entry.first == name; });
    // Offering a name again replaces its initial value instead of adding a second entry.
    if (it != offered.end())
        it->second = initial;
    else
        offered.emplace_back(name, initial);
}

bool velMorlSetContextName(VelObject *object, const std::string &name, const VelVariant &value)
{
    if (!object) {
        velWarning("velMorlSetContextName: no object to set " + name + " on");
        return false;
    }
    VelMorlContextName *entry = offeredName(object, name);
    // Setting cannot introduce a name: one that was not offered is refused with a warning.
    if (!entry) {
        velMorlObjectWarning(object, "cannot set context name " + name + ": the " + velMorlObjectTypeName(*object) +
                                         " was not made by a component that offers it");
        return false;
    }
    entry->setValue(value);
    return true;
}

VelVariant velMorlContextName(const VelObject *object, const std::string &name)
{
    const VelMorlContextName *entry = object ? offeredName(object, name) : nullptr;
    // A null object or an unknown name gives an invalid variant without a warning.
    return entry ? entry->value() : VelVariant();
}
