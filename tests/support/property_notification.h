#pragma once

// Whether each writable property of an object notifies under its own name. A setter emits its signal by the
// number of its class's signal list while a binding connects to the signal the property names, so a list row
// that pairs one signal's number with another's name leaves a binding stale: it shows here as a property that
// changed silently. Shared by the test binaries of the layers whose classes have signal lists.

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/color.h>
#include <velk/log_capture.h>
#include <velk/metaobject.h>
#include <velk/object.h>
#include <velk/variant.h>

// A value of property's type other than current; an invalid variant for a type the check does not vary.
inline VelVariant velTestOtherValue(const VelMetaProperty &property, const VelVariant &current)
{
    if (const VelMetaEnum *enumerator = property.enumerator()) {
        for (int i = 0; i < enumerator->keyCount(); ++i)
            if (enumerator->value(i) != current.toInt())
                return VelVariant(enumerator->value(i));
        return {};
    }
    switch (property.typeId()) {
    case VelMetaType::Bool: return VelVariant(!current.toBool());
    case VelMetaType::Int: return VelVariant(current.toInt() + 1);
    case VelMetaType::Double: {
        const double value = current.toDouble();
        return VelVariant(std::isnan(value) ? 1.0 : value + 1);
    }
    case VelMetaType::String: return VelVariant(current.toString() + "x");
    case VelMetaType::Color:
    case VelMetaType::Variant: {
        // A variant is varied when it holds a colour, as the style's colour properties do.
        const VelColor *color = current.get<VelColor>();
        if (!color && property.typeId() == VelMetaType::Variant)
            return {};
        return VelVariant(VelColor((color ? color->argb() : 0u) ^ 0xFF00FF00u));
    }
    default: return {};
    }
}

// The names of object's writable properties that changed when written through the meta-object without firing
// the signal they name as their notification. A property without one, of a type the check does not vary, or
// that the write leaves as it was, is not counted.
inline std::vector<std::string> velTestSilentProperties(VelObject &object)
{
    std::vector<std::string> silent;
    const VelMetaObject *mo = object.effectiveMetaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const VelMetaProperty &property = mo->property(i);
        if (!property.isWritable() || property.notifySignalIndex() < 0)
            continue;
        const VelVariant before = property.read(&object);
        const VelVariant other = velTestOtherValue(property, before);
        if (!other.isValid())
            continue;
        int notified = 0;
        const VelConnection connection =
            VelObject::connect(&object, property.notifySignalIndex(), nullptr, [&notified](void **) { ++notified; });
        property.write(&object, other);
        VelObject::disconnect(connection);
        if (!(property.read(&object) == before) && notified == 0)
            silent.push_back(property.name());
    }
    return silent;
}

// A class the check runs on: its name for the failure's trace, and how to make an object of it.
struct VelTestObjectKind
{
    const char *name;
    std::unique_ptr<VelObject> (*make)();
};

template <class T>
std::unique_ptr<VelObject> velTestMake()
{
    return std::make_unique<T>();
}

// Expects every writable property of a new object of each kind to notify under its own name.
inline void velTestExpectEachNotifies(std::span<const VelTestObjectKind> kinds)
{
    VelLogCapture log;
    for (const VelTestObjectKind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<VelObject> object = kind.make();
        EXPECT_THAT(velTestSilentProperties(*object), testing::ElementsAre());
    }
}
