#pragma once

class VelObject;
class VelVariant;

// An object declared as `Type on property { }` that stands between the property and every value assigned to
// it, by bindings and by script alike (a behaviour that animates each change). The engine hands it the
// target once built; from then on it calls write() with each new value, already converted to the property's
// type, instead of writing the property. The interceptor writes the property itself through the property's
// meta-object, which does not come back here. Found through
// velk_metacast(VelMorlPropertyValueInterceptor::interfaceName).
class VelMorlPropertyValueInterceptor
{
public:
    static constexpr const char interfaceName[] = "VelMorlPropertyValueInterceptor";

    virtual ~VelMorlPropertyValueInterceptor() = default;
    virtual void setTarget(VelObject *object, int propertyIndex) = 0;
    virtual void write(const VelVariant &value) = 0;
};
