/*
 * Sorts property types by the way they are filled, finds the class of the objects they hold, and
 * names types and classes as documents do. List types are recognised by the text of their type
 * name, and their element class is derived from that same text. The class lookup keeps its list
 * results in a shared table of atomics, and the display names build on it. The last two functions
 * read the objects out of a list value.
 */
#include "analysis/property_shape.h"

#include <atomic>
#include <vector>

#include <velk/metatype.h>
#include <velk/variant.h>
#include <velk/morl/component.h>
#include <velk/morl/list_property.h>
#include <velk/morl/type_registry.h>

namespace {

constexpr std::string_view listPrefix = "VelMorlListProperty<";

bool isListProperty(const VelMetaType &type) { return std::string_view(type.name()).starts_with(listPrefix); }

} // namespace

VelMorlPropertyShape velMorlPropertyShape(int typeId)
{
    switch (typeId) {
    case VelMetaType::Variant: return VelMorlPropertyShape::Variant;
    case VelMetaType::VariantList: return VelMorlPropertyShape::VariantList;
    case VelMetaType::ObjectStar: return VelMorlPropertyShape::Object;
    default: break;
    }
    // Built-in value types (bool, colours, fonts, ...) are none of the shapes below.
    if (typeId < VelMetaType::FirstUserType)
        return VelMorlPropertyShape::Value;
    const VelMetaType type(typeId);
    // Tested ahead of the general pointer flag, which would otherwise turn a component pointer
    // into a plain Object.
    if (type == VelMetaType::fromType<VelMorlComponent *>())
        return VelMorlPropertyShape::Component;
    if (type.flags() & VelMetaType::PointerToObject)
        return VelMorlPropertyShape::Object;
    if (isListProperty(type))
        return VelMorlPropertyShape::ObjectList;
    return VelMorlPropertyShape::Value;
}

namespace {

// The element class of a list type, found by name; null while the class is not registered.
const VelMetaObject *listElementClass(const VelMetaType &type)
{
    // Precondition: isListProperty holds for the type, so the prefix is there to remove.
    // "VelMorlListProperty<Item>" becomes "Item>", then "Item", and "Item*" is looked up.
    std::string_view name(type.name());
    name.remove_prefix(listPrefix.size());
    if (!name.empty())
        name.remove_suffix(1);
    return VelMetaType::fromName(std::string(name) + '*').metaObject();
}

// The element classes found so far, by list type: an object joins a list on every creation of its document.
// Registered types never change, so an answer once found stays.
constexpr int cachedListTypes = 1024;
// Starts out as all null; null means not found yet, so a class registered later is still picked
// up.
std::atomic<const VelMetaObject *> listElementClasses[cachedListTypes];

} // namespace

const VelMetaObject *velMorlPropertyObjectClass(int typeId)
{
    const VelMetaType type(typeId);
    if (type.flags() & VelMetaType::PointerToObject)
        return type.metaObject();
    if (!isListProperty(type))
        return nullptr;
    const int slot = typeId - VelMetaType::FirstUserType;
    // Type ids beyond the table are still answered, only by a lookup on each call.
    if (slot < 0 || slot >= cachedListTypes)
        return listElementClass(type);
    const VelMetaObject *element = listElementClasses[slot].load(std::memory_order_acquire);
    // Two threads may both miss and search, which is harmless as they store the same answer. The
    // release store pairs with the acquire load above.
    if (!element) {
        element = listElementClass(type);
        listElementClasses[slot].store(element, std::memory_order_release);
    }
    return element;
}

std::string velMorlTypeDisplayName(int typeId)
{
    switch (typeId) {
    case VelMetaType::Bool: return "bool";
    case VelMetaType::Int: return "int";
    case VelMetaType::UInt: return "uint";
    case VelMetaType::Double: return "real";
    case VelMetaType::String: return "string";
    case VelMetaType::Color: return "color";
    case VelMetaType::Url: return "url";
    case VelMetaType::Font: return "font";
    case VelMetaType::Variant: return "var";
    case VelMetaType::VariantList: return "list";
    default: break;
    }
    const VelMetaType type(typeId);
    // A list whose element class is not registered yields null here and falls through to the raw
    // type name.
    if (const VelMetaObject *element = velMorlPropertyObjectClass(typeId))
        return isListProperty(type) ? "list<" + velMorlClassDisplayName(element) + '>'
                                    : velMorlClassDisplayName(element);
    return type.name();
}

std::string velMorlClassDisplayName(const VelMetaObject *metaObject)
{
    if (!metaObject)
        return "null";
    const VelMorlTypeRegistry &registry = VelMorlTypeRegistry::instance();
    // Goes from the class towards its bases and passes over entries without an element name.
    for (const VelMetaObject *mo = metaObject; mo; mo = mo->superClass())
        if (const VelMorlTypeEntry *entry = registry.findByMetaObject(mo); entry && !entry->elementName.empty())
            return entry->elementName;
    return metaObject->className();
}

// The cast is unchecked, so a valid variant must hold a list property. The result then points into
// that variant, which has to outlive it; an invalid variant gives a shared empty list.
const VelMorlListPropertyBase &velMorlList(const VelVariant &listValue)
{
    static const VelMorlListProperty<VelObject> none;
    return listValue.isValid() ? *static_cast<const VelMorlListPropertyBase *>(listValue.constData()) : none;
}

std::vector<VelObject *> velMorlListItems(const VelVariant &listValue)
{
    const VelMorlListPropertyBase &list = velMorlList(listValue);
    std::vector<VelObject *> items;
    const int count = list.count();
    // A negative count would turn into a huge size when converted.
    items.reserve(std::size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        items.push_back(list.objectAt(i));
    return items;
}
