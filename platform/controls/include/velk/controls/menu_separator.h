#pragma once

#include <velk/controls/control.h>

// The menu separator template (`MenuSeparator`): a control between groups of a menu's entries, which a
// style draws as a line; it takes no focus and no input of its own.
class VEL_EXPORT VelSkivMenuSeparator : public VelSkivControl
{
    VEL_OBJECT(VelSkivMenuSeparator)

public:
    explicit VelSkivMenuSeparator(VelSkivItem *parent = nullptr);
    ~VelSkivMenuSeparator() override;
};
