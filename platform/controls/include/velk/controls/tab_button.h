#pragma once

#include <velk/controls/abstract_button.h>

// The tab button template (`TabButton`): a checkable, auto-exclusive button, so that of the tab buttons side by
// side in a bar one at a time is checked and a click on it keeps it checked; in the theme's navigation font.
class VEL_EXPORT VelSkivTabButton : public VelSkivAbstractButton
{
    VEL_OBJECT(VelSkivTabButton)

public:
    explicit VelSkivTabButton(VelSkivItem *parent = nullptr);
    ~VelSkivTabButton() override;
};
