#pragma once

#include <velk/object.h>
#include <velk/controls/scroll_attachment.h>

// What the attached objects of the scroll bar and the scroll indicator share: the control attached along
// each orientation, `vertical` and `horizontal` (VelSkivScrollAttachment ties it to a flickable). The two
// attached types name the properties with their own control type.
class VEL_EXPORT VelSkivScrollAttached : public VelObject
{
    VEL_OBJECT(VelSkivScrollAttached)

public:
    explicit VelSkivScrollAttached(VelObject *attachee = nullptr);
    ~VelSkivScrollAttached() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SCROLL_ATTACHED_SIGNALS(X) \
    X(VerticalChanged, verticalChanged)     \
    X(HorizontalChanged, horizontalChanged)
    enum Signal { VEL_SKIV_SCROLL_ATTACHED_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivScrollControl *control(VelSkivNamespace::Orientation orientation) const;
    void setControl(VelSkivNamespace::Orientation orientation, VelSkivScrollControl *control);

private:
    VelSkivScrollAttachment m_vertical;
    VelSkivScrollAttachment m_horizontal;
};
