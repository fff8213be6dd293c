/*
 * Stores one named value and emits valueChanged when a different one replaces it.
 */
#include "runtime/context_name.h"

#include <utility>

#include <velk/metaobject_builder.h>

namespace {
#define VEL_MORL_CONTEXT_NAME_SIGNALS(X) X(ValueChanged, valueChanged)
enum Signal { VEL_MORL_CONTEXT_NAME_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
} // namespace

const VelMetaObject VelMorlContextName::staticMetaObject =
    VelMetaObjectBuilder<VelMorlContextName>("VelMorlContextName", &VelObject::staticMetaObject)
        .signals({VEL_MORL_CONTEXT_NAME_SIGNALS(VEL_SIGNAL_ENTRY)})
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelMorlContextName, VelObject)

VelMorlContextName::VelMorlContextName(std::string name, VelVariant value)
    : m_name(std::move(name)), m_value(std::move(value))
{}

void VelMorlContextName::setValue(const VelVariant &value)
{
    // The type counts too: setting a real 1 over an int 1 still replaces the value and notifies.
    if (value == m_value && value.typeId() == m_value.typeId())
        return;
    // Stored before the signal, so that receivers reading the value see the new one.
    m_value = value;
    velEmit(this, ValueChanged);
}

int VelMorlContextName::changedSignal()
{
    static const int index = staticMetaObject.indexOfSignal("valueChanged");
    return index;
}
