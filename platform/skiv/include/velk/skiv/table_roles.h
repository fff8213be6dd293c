#pragma once

#include <velk/global.h>
#include <velk/object.h>
#include <velk/variant.h>

// The role object of a table cell, a delegate's `model`: one property per role of the table model, `display`
// so far. A reused cell keeps its role object and takes the new cell's values, so that the bindings that read
// them follow.
class VEL_EXPORT VelSkivTableRoles : public VelObject
{
    VEL_OBJECT(VelSkivTableRoles)

public:
    explicit VelSkivTableRoles(VelObject *parent = nullptr);
    ~VelSkivTableRoles() override;

    VelVariant display() const { return m_display; }
    void setDisplay(const VelVariant &display);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TABLE_ROLES_SIGNALS(X) X(DisplayChanged, displayChanged)
    enum Signal { VEL_SKIV_TABLE_ROLES_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    VelVariant m_display;
};
