// Conversions between script values and the toolkit's variants.

#include <velk/morl/value.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <velk/metaobject.h>
#include <velk/object.h>
#include <velk/morl/script_ops.h>

#include "analysis/property_shape.h"
#include "script/value_text.h"

using Type = VelMorlValue::Type;

// One body serves the copying and the moving overload. Types with a script counterpart become
// native script values, recursively for lists; anything else is kept wrapped as a variant, so it
// can be handed back later with its type intact.
template <typename Variant>
VelMorlValue VelMorlValue::convertVariant(Variant &&given)
{
    // Every read goes through this const view, leaving `given` untouched until the final line, the
    // one place where it may be moved from.
    const VelVariant &variant = given;
    switch (variant.typeId()) {
    case VelMetaType::UnknownType:
    case VelMetaType::Void: return VelMorlValue();
    case VelMetaType::Bool: return VelMorlValue(*variant.get<bool>());
    case VelMetaType::Int: return VelMorlValue(*variant.get<int>());
    case VelMetaType::UInt: return VelMorlValue(*variant.get<unsigned>());
    case VelMetaType::Double: return VelMorlValue(*variant.get<double>());
    case VelMetaType::String: return VelMorlValue(*variant.get<std::string>());
    // A variant inside a variant is unwrapped, so scripts see the inner value and not the nesting.
    case VelMetaType::Variant: return fromVariant(*variant.get<VelVariant>());
    case VelMetaType::Color: return fromColor(*variant.get<VelColor>());
    case VelMetaType::ObjectStar: return fromObject(*variant.get<VelObject *>());
    case VelMetaType::VariantList: {
        std::vector<VelMorlValue> items;
        for (const VelVariant &item : *variant.get<VelVariantList>())
            items.push_back(fromVariant(item));
        return fromArray(std::move(items));
    }
    default: break;
    }
    unsigned flags = variant.metaType().flags();
    // The enumeration's storage is read as an `int`, the same form in which `userTypeVariant`
    // stores a number going the other way.
    if (flags & VelMetaType::IsEnumeration)
        return VelMorlValue(*static_cast<const int *>(variant.constData()));
    if (flags & VelMetaType::PointerToObject)
        return fromObject(variant.toObject());
    // The id is tested first, so the property shape is looked up only for registered user types.
    // An object list becomes a script array of its present items, with no link back to the list.
    if (variant.typeId() >= VelMetaType::FirstUserType &&
        velMorlPropertyShape(variant.typeId()) == VelMorlPropertyShape::ObjectList) {
        std::vector<VelMorlValue> items;
        for (VelObject *item : velMorlListItems(variant))
            items.push_back(fromObject(item));
        return fromArray(std::move(items));
    }
    return wrapVariant(std::forward<Variant>(given));
}

VelMorlValue VelMorlValue::fromVariant(const VelVariant &variant) { return convertVariant(variant); }

VelMorlValue VelMorlValue::fromVariant(VelVariant &&variant) { return convertVariant(std::move(variant)); }

namespace {

// The variant a value stands for when the target takes any type.
// A whole number that fits goes out as a 32-bit integer, as receivers that tell integers from reals (an index,
// a count) expect; fractions, -0, NaN and large values stay doubles.
VelVariant numberVariant(double number)
{
    // The range test comes before the cast because casting a double outside the range of `int` is
    // undefined; NaN fails the comparisons as well. 2147483647 goes out as an integer, 2147483648
    // as a double.
    if (number >= -2147483648.0 && number <= 2147483647.0 && number == std::trunc(number) &&
        !(number == 0 && std::signbit(number)))
        return VelVariant(int(number));
    return VelVariant(number);
}

// The arrays being converted, innermost last, and how many items were converted: an array that holds itself,
// nests too deep or holds too much in all (through arrays it holds more than once) does not convert.
struct ArrayWalk
{
    std::vector<const std::vector<VelMorlValue> *> arrays;
    // Adds up the lengths of all arrays entered, counting an array again each time it is met.
    std::size_t items = 0;
};

// `ok` is only ever cleared here, so the caller sets it to true beforehand. One item that cannot
// convert fails the whole value, even though its siblings are still walked.
VelVariant naturalVariant(const VelMorlValue &v, bool &ok, ArrayWalk &walk)
{
    switch (v.type()) {
    case Type::Undefined: return VelVariant();
    // A null object pointer keeps null distinct from undefined, which becomes an empty variant.
    case Type::Null: return VelVariant(static_cast<VelObject *>(nullptr));
    case Type::Bool: return VelVariant(v.boolean());
    case Type::Number: return numberVariant(v.number());
    case Type::String: return VelVariant(v.string());
    case Type::Object: return VelVariant(v.object());
    case Type::Array: {
        const auto &array = v.array();
        // Counted before the test, so an oversized array is refused before its items are visited.
        // The total also bounds shared arrays: 30 levels that each hold the next one twice would
        // unfold to over a billion items. It never goes down, so once it is over the limit each
        // further array fails at once.
        walk.items += array.size();
        if (walk.arrays.size() >= VelMorlValuePrivate::maxArrayNesting || walk.items > VelMorlValue::maxArrayLength ||
            std::find(walk.arrays.begin(), walk.arrays.end(), &array) != walk.arrays.end())
            break;
        // Pushed only after the checks, so a refused array leaves the stack as it was.
        walk.arrays.push_back(&array);
        VelVariantList items;
        for (const VelMorlValue &item : array)
            items.push_back(naturalVariant(item, ok, walk));
        walk.arrays.pop_back();
        return VelVariant(std::move(items));
    }
    case Type::Variant: return v.variant();
    case Type::Color: return VelVariant(v.color());
    case Type::Function: break;
    }
    // Reached by functions, which have no variant form, and by refused arrays.
    ok = false;
    return VelVariant();
}

// Starts a fresh walk for each conversion, so the item total is not carried over from one to the
// next.
VelVariant naturalVariant(const VelMorlValue &v, bool &ok)
{
    ArrayWalk walk;
    return naturalVariant(v, ok, walk);
}

// A variant of an object-pointer type, from an object of that class or from null.
VelVariant objectPointerVariant(const VelMorlValue &v, VelMetaType type, bool &ok)
{
    const VelMetaType::Interface *iface = type.interface();
    // Null fits any object pointer, undefined fits none. An object must be of the target class or
    // derive from it, unless the type has no meta-object to compare with.
    bool fits = v.isNull() || (v.isObject() &&
                               (!type.metaObject() || v.object()->effectiveMetaObject()->inherits(type.metaObject())));
    if (!fits || !iface || !iface->fromObject) {
        ok = false;
        return VelVariant();
    }
    // The variant is created with the exact pointer type first and its storage filled afterwards,
    // so the result carries the target type and not that of a plain object pointer.
    VelVariant result(type, nullptr);
    iface->fromObject(result.data(), v.isObject() ? v.object() : nullptr);
    return result;
}

// Another registered type: enumerations from numbers, object pointers from objects, value types from a
// variant of that type or one that converts to it.
VelVariant userTypeVariant(const VelMorlValue &v, int targetTypeId, bool &ok)
{
    VelMetaType type(targetTypeId);
    if (!type.isValid()) {
        ok = false;
        return VelVariant();
    }
    if (type.flags() & VelMetaType::IsEnumeration) {
        // Only numbers and booleans convert to an enumeration; a string naming one of its values
        // falls through to the failure below.
        if (v.isNumber() || v.isBool()) {
            int value = velMorlToInt32(velMorlToNumber(v));
            return VelVariant(type, &value);
        }
    } else if (type.flags() & VelMetaType::PointerToObject) {
        return objectPointerVariant(v, type, ok);
    } else if (v.isVariant() && v.variant().typeId() == targetTypeId) {
        return v.variant();
    } else if (v.isVariant() && v.variant().canConvert(type)) {
        // Being convertible by type is not yet success: the conversion itself reports through `ok`
        // whether this value made it.
        return v.variant().converted(type, &ok);
    }
    ok = false;
    return VelVariant();
}

// Bool, number and string targets use the script language's own coercions and leave `ok` alone, so
// they take a value of any kind. The remaining targets accept only matching values and clear `ok`
// otherwise.
VelVariant convertedVariant(const VelMorlValue &v, int targetTypeId, bool &ok)
{
    // Gives the held variant when its type is exactly the one asked for, else null.
    auto variantOf = [&](int typeId) -> const VelVariant * {
        return v.isVariant() && v.variant().typeId() == typeId ? &v.variant() : nullptr;
    };
    switch (targetTypeId) {
    case VelMetaType::UnknownType:
    case VelMetaType::Variant: return naturalVariant(v, ok);
    case VelMetaType::Bool: return VelVariant(velMorlToBoolean(v));
    case VelMetaType::Int: return VelVariant(int(velMorlToInt32(velMorlToNumber(v))));
    case VelMetaType::UInt: return VelVariant(unsigned(velMorlToUInt32(velMorlToNumber(v))));
    case VelMetaType::Double: return VelVariant(velMorlToNumber(v));
    case VelMetaType::String: return VelVariant(velMorlToString(v));
    case VelMetaType::ByteArray:
        if (const VelVariant *bytes = variantOf(VelMetaType::ByteArray))
            return *bytes;
        if (v.isString())
            return VelVariant(VelByteArray(std::string(v.string())));
        break;
    case VelMetaType::Color:
        if (v.isColor())
            return VelVariant(v.color());
        if (v.isString()) {
            const VelColor color = v.colorOfString();
            // A string that names no colour fails the conversion instead of yielding an invalid
            // colour.
            if (color.isValid())
                return VelVariant(color);
        }
        break;
    case VelMetaType::Url:
        if (const VelVariant *url = variantOf(VelMetaType::Url))
            return *url;
        if (v.isString())
            return VelVariant(VelUrl(v.string()));
        break;
    case VelMetaType::Font:
        if (const VelVariant *font = variantOf(VelMetaType::Font))
            return *font;
        break;
    case VelMetaType::VariantList:
        // An array's natural variant is already a list. It can still fail, for a cycle, excess
        // size or an item without a variant form.
        if (v.isArray())
            return naturalVariant(v, ok);
        break;
    case VelMetaType::ObjectStar: return objectPointerVariant(v, VelMetaType(VelMetaType::ObjectStar), ok);
    default: return userTypeVariant(v, targetTypeId, ok);
    }
    ok = false;
    return VelVariant();
}

} // namespace

VelVariant VelMorlValue::toVariant(int targetTypeId, bool *ok) const
{
    // Starts as true because the helpers mostly just clear it on failure.
    bool converted = true;
    VelVariant result = convertedVariant(*this, targetTypeId, converted);
    if (ok)
        *ok = converted;
    // Drops partial results: for an array of 1 and a function the helper returns a two-item list
    // with a blank, but the caller gets an empty variant.
    if (!converted)
        result = VelVariant();
    return result; // in place: a conditional here would copy it
}
