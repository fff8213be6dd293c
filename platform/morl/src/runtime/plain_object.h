#pragma once

#include <vector>

#include <velk/object.h>

// `Object` of the built-in module VelkMorl: an object with nothing but a name and children, for documents
// that hold only declared properties and non-visual objects.
class VelMorlPlainObject : public VelObject
{
    VEL_OBJECT(VelMorlPlainObject)

public:
    using VelObject::VelObject;

    std::vector<VelObject *> &data() { return m_data; }

private:
    std::vector<VelObject *> m_data;
};
