#include <velk/morl/warning.h>

#include <unordered_map>

#include <velk/log.h>
#include <velk/metaobject.h>
#include <velk/object.h>
#include <velk/url.h>
#include <velk/morl/engine.h>
#include <velk/morl/script_ops.h>

#include "analysis/document_type.h"
#include "analysis/property_shape.h"
#include "runtime/declared_location.h"
#include "runtime/object_data.h"
#include "runtime/per_thread.h"
#include "runtime/pointer_set.h"

namespace {

// Locations live beside the objects, not in them: the object's one extension slot is the runtime's. An entry
// goes when its object is destroyed. Locations set explicitly are kept as they were given, and take precedence;
// an object the engine created is located by its declaration, which its engine data holds, and is only listed:
// an object is only read while it is listed.
struct Locations : std::unordered_map<const VelObject *, VelMorlObjectLocation>
{};

Locations &locations() { return VelMorlPerThread<Locations>::get(); }

struct Declared : VelMorlPointerSet
{};

Declared &declared() { return VelMorlPerThread<Declared>::get(); }

VelMorlObjectLocation declarationOf(const VelObject *object)
{
    const VelMorlObjectData *data = velMorlObjectData(object);
    if (!data || data->layers.empty())
        return {};
    const VelMorlObjectLayer &layer = data->outermost();
    const VelMorlLocation loc = layer.document->node(layer.node).ast->loc;
    return {layer.document->urlText(), int(loc.line), int(loc.column)};
}

void forget(void *object, void **) { locations().erase(static_cast<const VelObject *>(object)); }

std::string itemText(const VelVariant &item)
{
    if (!item.isValid())
        return "undefined";
    if (const auto *text = item.get<std::string>())
        return *text;
    if (const auto *number = item.get<double>())
        return velMorlNumberToString(*number);
    bool ok = false;
    std::string text = item.toString(&ok);
    if (ok)
        return text;
    if (const VelObject *object = item.toObject(&ok); ok)
        return object ? velMorlObjectTypeName(*object) : "null";
    // Lists and the other values as the runner prints them, not by their C++ type.
    return VelMorlEngine::printForm(VelMorlValue::fromVariant(item));
}

} // namespace

void velMorlSetObjectLocation(const VelObject *object, std::string_view url, int line, int column)
{
    if (!object)
        return;
    declared().erase(object); // the location given replaces the declaration's, for as long as the object lives
    const auto [it, inserted] = locations().try_emplace(object);
    it->second = {std::string(url), line, column};
    if (inserted) {
        static const int destroyed = VelObject::staticMetaObject.indexOfSignal("destroyed");
        VelObject::connect(object, destroyed, &forget, const_cast<VelObject *>(object));
    }
}

VelMorlObjectLocation velMorlObjectLocation(const VelObject *object)
{
    const auto &explicitly = locations();
    if (const auto it = explicitly.find(object); it != explicitly.end())
        return it->second;
    return declared().contains(object) ? declarationOf(object) : VelMorlObjectLocation();
}

void velMorlLocateByDeclaration(const VelObject *object) { declared().insert(object); }

void velMorlForgetLocation(const VelObject *object)
{
    declared().erase(object);
    if (auto &explicitly = locations(); !explicitly.empty())
        explicitly.erase(object);
}

std::string velMorlObjectTypeName(const VelObject &object)
{
    return VelMorlEngine::isDocumentObject(&object) ? VelMorlEngine::objectLabel(object).typeName
                                                    : velMorlClassDisplayName(object.effectiveMetaObject());
}

std::string velMorlLocationText(std::string_view url, int line, int column)
{
    const VelUrl parsed(url);
    return (parsed.isLocalFile() ? parsed.toLocalFile() : std::string(url)) + ':' + std::to_string(line) + ':' +
           std::to_string(column);
}

void velMorlObjectWarning(const VelObject *object, std::string_view message)
{
    std::string text;
    if (const VelMorlObjectLocation where = velMorlObjectLocation(object); where.isValid())
        text = velMorlLocationText(where.url, where.line, where.column) + ": ";
    velWarning(text.append(message));
}

void morlWarning(const VelObject *object, std::initializer_list<VelVariant> items)
{
    std::string text;
    for (const VelVariant &item : items)
        text += itemText(item) + ' ';
    velMorlObjectWarning(object, text);
}
