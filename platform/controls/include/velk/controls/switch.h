#pragma once

#include <velk/controls/abstract_button.h>

// The switch template (`Switch`): a checkable button that a click turns on and off; in the theme's toggle
// font.
class VEL_EXPORT VelSkivSwitch : public VelSkivAbstractButton
{
    VEL_OBJECT(VelSkivSwitch)

public:
    explicit VelSkivSwitch(VelSkivItem *parent = nullptr);
    ~VelSkivSwitch() override;
};
