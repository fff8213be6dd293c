#pragma once

#include <velk/controls/menu.h>
#include <velk/controls/menu_entry.h>

// The menu bar item template (`MenuBarItem`): an entry of a menu bar, highlighted while hovered; a click, or
// Return, Enter or Space, triggers it and then opens its `menu` (through the menu's `open()`). In the theme's
// menu bar font.
class VEL_EXPORT VelSkivMenuBarItem : public VelSkivMenuEntry
{
    VEL_OBJECT(VelSkivMenuBarItem)

public:
    explicit VelSkivMenuBarItem(VelSkivItem *parent = nullptr);
    ~VelSkivMenuBarItem() override;

    VelSkivMenu *menu() const { return m_menu.data(); }
    void setMenu(VelSkivMenu *menu);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_MENU_BAR_ITEM_SIGNALS(X) X(MenuChanged, menuChanged)
    enum Signal { VEL_SKIV_MENU_BAR_ITEM_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void triggerDone() override;

private:
    VelPointer<VelSkivMenu> m_menu;
};
