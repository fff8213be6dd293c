#pragma once

#include <velk/controls/abstract_button.h>

// The radio button template (`RadioButton`): a checkable, auto-exclusive button, so that of the radio
// buttons under one parent one at a time is checked and a click on the checked one keeps it checked; in the
// theme's toggle font.
class VEL_EXPORT VelSkivRadioButton : public VelSkivAbstractButton
{
    VEL_OBJECT(VelSkivRadioButton)

public:
    explicit VelSkivRadioButton(VelSkivItem *parent = nullptr);
    ~VelSkivRadioButton() override;
};
