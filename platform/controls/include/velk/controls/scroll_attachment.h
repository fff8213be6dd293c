#pragma once

#include <velk/object.h>
#include <velk/skiv/item.h>
#include <velk/skiv/namespace.h>

class VelSkivFlickable;
class VelSkivScrollControl;

// One scroll bar or scroll indicator attached to an object along an orientation (`ScrollBar.vertical`, ...).
// On a flickable it ties the control to the view: the control gets the orientation and follows the view; one
// without a parent item becomes the view's child, placed along the view's trailing edge (the right one for a
// vertical control, the bottom for a horizontal one) and as long as the view, as far as the document placed
// and sized it not itself, also after the view or the control changed size. On another object it only holds
// the control.
class VEL_EXPORT VelSkivScrollAttachment : private VelSkivItemChangeListener
{
public:
    VelSkivScrollAttachment(VelObject *attachee, VelSkivNamespace::Orientation orientation);
    ~VelSkivScrollAttachment() override;
    VelSkivScrollAttachment(const VelSkivScrollAttachment &) = delete;
    VelSkivScrollAttachment &operator=(const VelSkivScrollAttachment &) = delete;

    VelSkivScrollControl *control() const;
    // False when it already is the attached control.
    bool setControl(VelSkivScrollControl *control);

private:
    void place();
    void listen(bool on);

    void itemGeometryChanged(VelSkivItem *item, unsigned changed) override;
    void itemDestroyed(VelSkivItem *item) override;

    VelPointer<VelSkivFlickable> m_view;
    VelPointer<VelSkivScrollControl> m_control;
    VelSkivNamespace::Orientation m_orientation;
};
