/*
 * Moves values between script and the properties of objects. An assignment first looks up an
 * interceptor, then tries direct writes for numbers, booleans and colours, then handles undefined,
 * object lists and variants already of the property's type, and converts through a VelVariant only
 * when none of these applied. A failed conversion of a whole value is reported through the
 * assignment site; a failed write to a field only returns false. Interceptors live in a per-thread
 * table, so they must be set on the thread that assigns.
 */
#include "runtime/property_assignment.h"

#include <map>
#include <optional>

#include <velk/log.h>
#include <velk/metaobject.h>
#include <velk/object.h>
#include <velk/morl/binding_context.h>
#include <velk/morl/list_property.h>
#include <velk/morl/property_value_interceptor.h>
#include <velk/morl/script_ops.h>
#include <velk/morl/warning.h>

#include "analysis/document_type.h"
#include "analysis/property_shape.h"
#include "runtime/per_thread.h"
#include "script/enumeration_value.h"
#include "script/value_types.h"

namespace {

// The interceptor is a bare pointer, so the object beside it is watched to tell whether it may
// still be called.
struct Interception
{
    VelMorlPropertyValueInterceptor *interceptor;
    VelPointer<VelObject> object;
};

// Keyed by target and property index, so a property has at most one interceptor. It is a type of
// its own because VelMorlPerThread finds its instance by type.
struct Interceptors : std::map<std::pair<const VelObject *, int>, Interception>
{};

Interceptors &interceptors() { return VelMorlPerThread<Interceptors>::get(); }

VelMorlPropertyValueInterceptor *interceptorOf(const VelObject *target, int propertyIndex)
{
    auto &all = interceptors();
    // Every assignment comes through here, so the empty table is ruled out before a key is built
    // and searched for.
    if (all.empty())
        return nullptr;
    const auto it = all.find({target, propertyIndex});
    if (it == all.end())
        return nullptr;
    // The watched object has been destroyed: the entry is dropped on this lookup, and the property
    // is then written directly.
    if (!it->second.object) {
        all.erase(it);
        return nullptr;
    }
    return it->second.interceptor;
}

bool isNumeric(const VelMorlValue &v) { return v.isNumber() || v.isBool(); }

// The result in out counts only when true is returned.
bool convertValue(const VelMorlValue &value, const VelMetaProperty &property, const VelUrl *base, VelVariant &out)
{
    const int typeId = property.typeId();
    bool ok = true;
    // The value must match one of the enumeration's keys. A string is finished here, as the number
    // of its key; any other matching value goes on to the general conversion below.
    if (property.isEnumType()) {
        const std::optional<int> key = velMorlEnumerationValue(value, property.enumerator());
        if (!key)
            return false;
        if (value.isString()) {
            out = VelVariant(*key);
            return true;
        }
    }
    switch (typeId) {
    case VelMetaType::Int:
    case VelMetaType::UInt:
    case VelMetaType::Double:
        // Text is refused for numeric properties, even text such as "12", while a boolean is let
        // through to the conversion.
        if (!isNumeric(value))
            return false;
        break;
    case VelMetaType::Url:
        if (value.isString()) {
            const VelUrl url(value.string());
            // Relative text is resolved against the base: with a base of /app/main.morl,
            // icons/a.png becomes /app/icons/a.png. Empty text is not resolved, so it doesn't turn
            // into the base's own address.
            out = VelVariant(base && !value.string().empty() ? base->resolved(url) : url);
            return true;
        }
        break;
    case VelMetaType::VariantList:
        // A single object becomes a list of one.
        if (value.isObject()) {
            out = VelVariant(VelVariantList{VelVariant(value.object())});
            return true;
        }
        break;
    default: break;
    }
    out = value.toVariant(typeId, &ok);
    return ok;
}

} // namespace

std::string VelMorlAssignSite::locationText() const
{
    // The source text wins over the url; with neither, the place is given with an empty name.
    const std::string where = source ? std::string(source) : url ? url->toString() : std::string();
    return velMorlLocationText(where, int(loc.line), int(loc.column));
}

std::string VelMorlAssignSite::errorText(const VelMorlBindingContext &ctx) const
{
    // An error that carries its own document is placed there, which may be elsewhere than the
    // assignment; otherwise the site's location is used.
    const VelMorlDocumentType *document = ctx.errorDocument();
    return (document ? document->locationText(ctx.errorLocation()) : locationText()) + ": " + ctx.error();
}

void VelMorlAssignSite::reportUnassignable(std::string message) const
{
    // A caller that supplies unassignable receives the bare message and nothing is logged;
    // otherwise the message is logged with the location in front.
    if (unassignable)
        *unassignable = std::move(message);
    else
        velWarning(locationText() + ": " + message);
}

std::string velMorlValueTypeName(const VelMorlValue &value)
{
    using Type = VelMorlValue::Type;
    switch (value.type()) {
    case Type::Undefined: return "[undefined]";
    case Type::Null: return "null";
    case Type::Bool: return "bool";
    case Type::Number: return "number";
    case Type::String: return "string";
    case Type::Object: return velMorlObjectTypeName(*value.object());
    case Type::Function: return "function";
    case Type::Array: return "array";
    case Type::Variant: return velMorlTypeDisplayName(value.variant().typeId());
    case Type::Color: return velMorlTypeDisplayName(VelMetaType::Color);
    }
    return "value";
}

std::string velMorlConversionMessage(const VelMorlValue &value, int typeId)
{
    return "Unable to assign " + velMorlValueTypeName(value) + " to " + velMorlTypeDisplayName(typeId);
}

// The common types are read into a local of exactly the property's type, which avoids building a
// variant.
VelMorlValue velMorlReadProperty(const VelObject *object, const VelMetaProperty &property)
{
    switch (property.typeId()) {
    case VelMetaType::Double: {
        double d = 0;
        property.readInto(object, &d);
        return VelMorlValue(d);
    }
    case VelMetaType::Int: {
        int i = 0;
        property.readInto(object, &i);
        return VelMorlValue(i);
    }
    case VelMetaType::Bool: {
        bool b = false;
        property.readInto(object, &b);
        return VelMorlValue(b);
    }
    case VelMetaType::Color: {
        VelColor color;
        property.readInto(object, &color);
        return VelMorlValue::fromColor(color);
    }
    default: break;
    }
    // Enumerations and object pointers, read as they are stored rather than through a variant.
    const VelMetaType::Interface *type = property.metaType().interface();
    if (type && object && property.isReadable()) {
        if (type->flags & VelMetaType::IsEnumeration) {
            int value = 0;
            property.readInto(object, &value);
            return VelMorlValue(value);
        }
        // The buffer has room for one plain pointer, so a type of another size is left to the
        // variant read below. It is default constructed first, so that the read finds a proper
        // value of the type to write over.
        if ((type->flags & VelMetaType::PointerToObject) && type->toObject && type->size == sizeof(void *)) {
            alignas(void *) unsigned char pointer[sizeof(void *)];
            type->defaultConstruct(pointer);
            property.readInto(object, pointer);
            return VelMorlValue::fromObject(type->toObject(pointer));
        }
    }
    return VelMorlValue::fromVariant(property.read(object));
}

bool velMorlConvertForProperty(const VelMorlValue &value, const VelMetaProperty &property, const VelUrl *base,
                               VelVariant &out)
{
    return convertValue(value, property, base, out);
}

void velMorlWriteConverted(VelObject *target, const VelMetaProperty &property, const VelVariant &value)
{
    // A variant property takes the address of the variant itself, any other the address of the
    // data inside it. The value must therefore already hold the property's type.
    if (property.typeId() == VelMetaType::Variant)
        property.writeFrom(target, &value);
    else
        property.writeFrom(target, value.constData());
}

namespace {

// Whether the object may join a list property: it is of the list's element class.
bool fitsList(const VelMetaProperty &property, const VelObject *item)
{
    // A list whose element class is not known takes any object.
    const VelMetaObject *element = velMorlPropertyObjectClass(property.typeId());
    return !element || item->effectiveMetaObject()->inherits(element);
}

// After the engine changed a list: an owner that takes appends through its own function has told already.
void listChanged(VelObject *target, const VelMetaProperty &property, const VelMorlListPropertyBase &list)
{
    void *args[] = {nullptr};
    if (!list.hasAppendFunction() && property.notifySignalIndex() >= 0)
        VelMetaObject::activate(target, property.notifySignalIndex(), args);
}

// Replaces the whole contents. All items are checked before the list is touched, so a refused
// value leaves the old contents in place. Nulls are accepted but not added: [a, null, b] gives the
// two entries a and b, and a lone null empties the list.
bool assignList(VelObject *target, const VelMetaProperty &property, const VelMorlValue &value,
                const VelMorlAssignSite &site)
{
    std::vector<VelObject *> items;
    const auto accept = [&](const VelMorlValue &item) {
        if (item.isObject() && fitsList(property, item.object())) {
            items.push_back(item.object());
            return true;
        }
        return item.isNull();
    };
    bool ok = value.isArray() || value.isObject() || value.isNull();
    if (value.isArray()) {
        for (const VelMorlValue &item : value.array())
            ok = ok && accept(item);
    } else if (value.isObject()) {
        ok = accept(value);
    }
    if (!ok) {
        site.reportUnassignable(velMorlConversionMessage(value, property.typeId()));
        return false;
    }
    // Held in a local so that it lives as long as the list taken from it. The list changes the
    // target's storage in place, so nothing is written back afterwards.
    const VelVariant stored = property.read(target);
    const VelMorlListPropertyBase &list = velMorlList(stored);
    list.clear();
    for (VelObject *item : items)
        list.appendObject(item);
    listChanged(target, property, list);
    return true;
}

} // namespace

bool velMorlAssignProperty(VelObject *target, const VelMetaProperty &property, std::string_view field,
                           const VelMorlValue &value, const VelMorlAssignSite &site)
{
    const int typeId = property.typeId();
    VelMorlPropertyValueInterceptor *interceptor = interceptorOf(target, property.propertyIndex());
    const bool direct = !interceptor && field.empty(); // written as it is, when of the property's type
    if (direct && value.isNumber()) {
        if (typeId == VelMetaType::Double) {
            const double d = value.number();
            property.writeFrom(target, &d);
            return true;
        }
        if (typeId == VelMetaType::Int) {
            const int i = velMorlToInt32(value.number());
            property.writeFrom(target, &i);
            return true;
        }
    }
    if (direct && value.isBool() && typeId == VelMetaType::Bool) {
        const bool b = value.boolean();
        property.writeFrom(target, &b);
        return true;
    }
    if (direct && typeId == VelMetaType::Color && (value.isColor() || value.isString())) {
        // Colour text that names no colour is warned about below.
        const VelColor color = value.isColor() ? value.color() : value.colorOfString();
        if (value.isColor() || color.isValid()) {
            property.writeFrom(target, &color);
            return true;
        }
    }
    // Handled before lists and conversion, which would treat undefined as a value. A field cannot
    // be reset; a whole property is reset if it can be, and otherwise gets an empty variant or a
    // value of its type made from no data.
    if (value.isUndefined()) {
        if (!field.empty())
            return false;
        if (property.isResettable())
            return property.reset(target);
        velMorlWriteConverted(target, property,
                              typeId == VelMetaType::Variant ? VelVariant() : VelVariant(VelMetaType(typeId), nullptr));
        return true;
    }
    if (velMorlPropertyShape(typeId) == VelMorlPropertyShape::ObjectList)
        return assignList(target, property, value, site);
    // Already of the right type, so it is written unconverted. Enumerations are kept out, so that
    // their values still pass the key check in convertValue.
    if (direct && value.isVariant() && value.variant().typeId() == typeId && !property.isEnumType()) {
        velMorlWriteConverted(target, property, value.variant());
        return true;
    }

    VelVariant converted;
    // A field is set by reading the whole value, changing that part and writing all of it back:
    // setting x to 5 on a point (1, 2) writes (5, 2).
    if (!field.empty()) {
        converted = property.read(target);
        if (!velMorlWriteValueField(converted, field, value))
            return false;
    } else if (!convertValue(value, property, site.url, converted)) {
        site.reportUnassignable(velMorlConversionMessage(value, typeId));
        return false;
    }
    // The interceptor gets the converted value instead of the property, which is not written here.
    if (interceptor)
        interceptor->write(converted);
    else
        velMorlWriteConverted(target, property, converted);
    return true;
}

// Adds to a property that holds several objects, and replaces the value of one that holds a single
// object. False means that the item doesn't fit; nothing is reported, so that is left to the
// caller.
bool velMorlAppendToList(VelObject *target, const VelMetaProperty &property, VelObject *item)
{
    switch (velMorlPropertyShape(property.typeId())) {
    case VelMorlPropertyShape::ObjectList: {
        if (!fitsList(property, item))
            return false;
        const VelVariant stored = property.read(target);
        const VelMorlListPropertyBase &list = velMorlList(stored);
        list.appendObject(item);
        listChanged(target, property, list);
        return true;
    }
    case VelMorlPropertyShape::VariantList: {
        // This list is a copy, unlike the object list above, so it has to be written back whole
        // for the new item to count.
        VelVariantList items = property.read(target).toList();
        items.emplace_back(item);
        velMorlWriteConverted(target, property, VelVariant(std::move(items)));
        return true;
    }
    case VelMorlPropertyShape::Object:
    case VelMorlPropertyShape::Component:
    case VelMorlPropertyShape::Variant: {
        VelVariant converted;
        // No base is needed, as an object has no relative address to resolve.
        if (!convertValue(VelMorlValue::fromObject(item), property, nullptr, converted))
            return false;
        velMorlWriteConverted(target, property, converted);
        return true;
    }
    case VelMorlPropertyShape::Value: break;
    }
    return false;
}

// A second interceptor for the same property replaces the first. interceptorObject must be a live
// object, as an entry whose object is null is dropped at the next lookup.
void velMorlSetInterceptor(VelObject *target, int propertyIndex, VelMorlPropertyValueInterceptor *interceptor,
                           VelObject *interceptorObject)
{
    interceptors()[{target, propertyIndex}] = {interceptor, VelPointer<VelObject>(interceptorObject)};
}
