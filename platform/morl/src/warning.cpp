/*
 * Keeps a table from objects to their source positions and logs warnings with that position in
 * front. velMorlSetObjectLocation() fills the table, morlWarning() reads it through
 * velMorlObjectLocation(), and an object's destroyed signal removes its entry, so a later object
 * at the same address does not inherit it.
 */
#include <velk/morl/warning.h>

#include <unordered_map>

#include <velk/log.h>
#include <velk/metaobject.h>
#include <velk/object.h>

namespace {

// Locations live beside the objects, not in them: the object's one extension slot is the runtime's. An entry
// goes when its object is destroyed.
std::unordered_map<const VelObject *, VelMorlObjectLocation> &locations()
{
    // Allocated once and not freed, so an object destroyed during program exit can still reach it
    // through forget().
    static auto *instance = new std::unordered_map<const VelObject *, VelMorlObjectLocation>;
    return *instance;
}

void forget(void *object, void **)
{
    locations().erase(static_cast<const VelObject *>(object));
}

std::string itemText(const VelVariant &item)
{
    if (!item.isValid())
        return "undefined";
    if (const auto *text = item.get<std::string>())
        return *text;
    bool ok = false;
    std::string text = item.toString(&ok);
    if (ok)
        return text;
    // A null object pointer can convert too, so ok, not the pointer, decides whether this branch
    // applies.
    if (const VelObject *object = item.toObject(&ok); ok)
        return object ? object->effectiveMetaObject()->className() : "null";
    return item.metaType().name();
}

} // namespace

void velMorlSetObjectLocation(const VelObject *object, std::string_view url, int line, int column)
{
    if (!object)
        return;
    const auto [it, inserted] = locations().try_emplace(object);
    it->second = {std::string(url), line, column};
    // Setting a location again overwrites the entry but adds no second connection.
    if (inserted) {
        static const int destroyed = VelObject::staticMetaObject.indexOfSignal("destroyed");
        VelObject::connect(object, destroyed, &forget, const_cast<VelObject *>(object));
    }
}

VelMorlObjectLocation velMorlObjectLocation(const VelObject *object)
{
    const auto it = locations().find(object);
    return it == locations().end() ? VelMorlObjectLocation() : it->second;
}

void morlWarning(const VelObject *object, std::initializer_list<VelVariant> items)
{
    std::string text;
    if (const VelMorlObjectLocation where = velMorlObjectLocation(object); where.isValid())
        text = where.url + ':' + std::to_string(where.line) + ':' + std::to_string(where.column) + ": ";
    // A space follows each item, the last too: "a" and "b" give "a b ".
    for (const VelVariant &item : items)
        text += itemText(item) + ' ';
    velWarning(text);
}
