#pragma once

class VelObject;

// An object declared as `Type on property { }` that drives the property by itself (an animation running on
// it). The engine calls setTarget once the object has been built, with the object that owns the property and
// the property's absolute index; the source writes the property through the property's meta-object.
// Found through velk_metacast(VelMorlPropertyValueSource::interfaceName).
class VelMorlPropertyValueSource
{
public:
    static constexpr const char interfaceName[] = "VelMorlPropertyValueSource";

    virtual ~VelMorlPropertyValueSource() = default;
    virtual void setTarget(VelObject *object, int propertyIndex) = 0;
};
