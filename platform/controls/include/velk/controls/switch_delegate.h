#pragma once

#include <velk/controls/item_delegate.h>

// The switch delegate template (`SwitchDelegate`): an item delegate that a click turns on and off, as a
// switch.
class VEL_EXPORT VelSkivSwitchDelegate : public VelSkivItemDelegate
{
    VEL_OBJECT(VelSkivSwitchDelegate)

public:
    explicit VelSkivSwitchDelegate(VelSkivItem *parent = nullptr);
    ~VelSkivSwitchDelegate() override;
};
