#pragma once

#include <velk/global.h>
#include <velk/object.h>

class VelSkivItem;

// The attached `LayoutMirroring` object: `enabled` mirrors the item's layout (reset: follow the ancestors),
// `childrenInherit` hands the item's mirroring on to its descendants that set none. Reading `enabled` gives
// the effective mirroring.
class VEL_EXPORT VelSkivLayoutMirroringAttached : public VelObject
{
    VEL_OBJECT(VelSkivLayoutMirroringAttached)

public:
    explicit VelSkivLayoutMirroringAttached(VelObject *attachee = nullptr);
    ~VelSkivLayoutMirroringAttached() override;

    static VelObject *attachedFactory(VelObject *attachee);

    bool isEnabled() const;
    void setEnabled(bool enabled);
    void resetEnabled();
    bool childrenInherit() const { return m_childrenInherit; }
    void setChildrenInherit(bool childrenInherit);

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_LAYOUT_MIRRORING_ATTACHED_SIGNALS(X) \
    X(EnabledChanged, enabledChanged)                 \
    X(ChildrenInheritChanged, childrenInheritChanged)
    enum Signal { VEL_SKIV_LAYOUT_MIRRORING_ATTACHED_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void apply();

    VelSkivItem *m_item;
    int m_enabled = -1;
    bool m_childrenInherit = false;
};
