#pragma once

#include <string>
#include <string_view>

#include <velk/object.h>
#include <velk/variant.h>

// One name that a component offers (velk/morl/context_names.h), in the context of one object it made: the
// value, and the signal that the bindings reading it depend on, so that setting it on one object re-evaluates
// that object's readers only.
class VelMorlContextName final : public VelObject
{
    VEL_OBJECT(VelMorlContextName)

public:
    VelMorlContextName(std::string name, VelVariant value);

    const std::string &name() const { return m_name; }
    const VelVariant &value() const { return m_value; }
    // Notifies when the value differs.
    void setValue(const VelVariant &value);
    static int changedSignal();

private:
    std::string m_name;
    VelVariant m_value;
};
