#pragma once

#include <velk/controls/item_delegate.h>

// The radio delegate template (`RadioDelegate`): a checkable, auto-exclusive item delegate, one of a group as
// radio buttons are: of the auto-exclusive buttons under one parent one at a time is checked, and a click on
// the checked one keeps it checked.
class VEL_EXPORT VelSkivRadioDelegate : public VelSkivItemDelegate
{
    VEL_OBJECT(VelSkivRadioDelegate)

public:
    explicit VelSkivRadioDelegate(VelSkivItem *parent = nullptr);
    ~VelSkivRadioDelegate() override;
};
