/*
 * Sorts property types by how they hold their value, and works out an object class, a display name
 * or list items from them. List properties are recognised by their type name alone, so the shape
 * and the element class both depend on the spelling VelMorlListProperty<...>.
 */
#include "property_shape.h"

#include <vector>

#include <velk/metatype.h>
#include <velk/variant.h>
#include <velk/morl/component.h>
#include <velk/morl/list_property.h>

namespace {

constexpr std::string_view listPrefix = "VelMorlListProperty<";

bool isListProperty(const VelMetaType &type)
{
    return std::string_view(type.name()).starts_with(listPrefix);
}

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
    // Tested before the general object pointer check, which would otherwise report a component
    // pointer as a plain Object.
    if (type == VelMetaType::fromType<VelMorlComponent *>())
        return VelMorlPropertyShape::Component;
    if (type.flags() & VelMetaType::PointerToObject)
        return VelMorlPropertyShape::Object;
    if (isListProperty(type))
        return VelMorlPropertyShape::ObjectList;
    return VelMorlPropertyShape::Value;
}

const VelMetaObject *velMorlPropertyObjectClass(int typeId)
{
    const VelMetaType type(typeId);
    if (type.flags() & VelMetaType::PointerToObject)
        return type.metaObject();
    if (!isListProperty(type))
        return nullptr;
    // Turns the list type into its element's pointer type: VelMorlListProperty<Item> loses the
    // prefix and the closing bracket, leaving Item, and Item* is looked up.
    std::string_view name(type.name());
    name.remove_prefix(listPrefix.size());
    if (!name.empty())
        name.remove_suffix(1);
    return VelMetaType::fromName(std::string(name) + '*').metaObject();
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
    std::string name = type.name();
    // Object pointers are shown without the star, so Item* reads as Item; list types keep their
    // full name.
    if (type.flags() & VelMetaType::PointerToObject && !name.empty() && name.back() == '*')
        name.pop_back();
    return name;
}

const VelMorlListPropertyBase &velMorlList(const VelVariant &listValue)
{
    static const VelMorlListProperty<VelObject> none;
    // An invalid variant gives a shared empty list. A valid one must hold a list property, as the
    // cast is unchecked, and the reference lasts only as long as the variant's value.
    return listValue.isValid() ? *static_cast<const VelMorlListPropertyBase *>(listValue.constData()) : none;
}

std::vector<VelObject *> velMorlListItems(const VelVariant &listValue)
{
    const VelMorlListPropertyBase &list = velMorlList(listValue);
    std::vector<VelObject *> items;
    const int count = list.count();
    // A negative count would become a huge size when converted, so it is treated as zero.
    items.reserve(std::size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        items.push_back(list.objectAt(i));
    return items;
}
