/*
 * Narrows the base class's generic scroll controls to scroll indicators, one for each orientation,
 * while the attachments themselves stay in the base.
 */
#pragma once

#include <velk/controls/scroll_attached.h>

class VelSkivScrollIndicator;

// `ScrollIndicator.vertical` and `ScrollIndicator.horizontal`: the scroll indicators of a flickable (VelSkivScrollAttached).
class VEL_EXPORT VelSkivScrollIndicatorAttached : public VelSkivScrollAttached
{
    VEL_OBJECT(VelSkivScrollIndicatorAttached)

public:
    explicit VelSkivScrollIndicatorAttached(VelObject *attachee = nullptr);
    ~VelSkivScrollIndicatorAttached() override;

    VelSkivScrollIndicator *vertical() const;
    void setVertical(VelSkivScrollIndicator *indicator);
    VelSkivScrollIndicator *horizontal() const;
    void setHorizontal(VelSkivScrollIndicator *indicator);

    // Takes and returns plain VelObject pointers, so a caller needs a cast to reach the indicator
    // accessors.
    static VelObject *create(VelObject *attachee);
};
