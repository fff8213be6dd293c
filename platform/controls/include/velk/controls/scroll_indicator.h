#pragma once

#include <velk/controls/scroll_control.h>

// The scroll indicator template (`ScrollIndicator`): a scroll control that only shows where the view is and
// takes no input; `active` holds while the view it is attached to moves.
class VEL_EXPORT VelSkivScrollIndicator : public VelSkivScrollControl
{
    VEL_OBJECT(VelSkivScrollIndicator)

public:
    explicit VelSkivScrollIndicator(VelSkivItem *parent = nullptr);
    ~VelSkivScrollIndicator() override;
};
