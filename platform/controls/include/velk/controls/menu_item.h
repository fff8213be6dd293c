#pragma once

#include <velk/controls/menu.h>
#include <velk/controls/menu_entry.h>

// The menu item template (`MenuItem`): an entry of a menu, triggered by a click or by Return, Enter or Space.
// The menu holding it (`menu`) makes the hovered item its current one and marks that `highlighted`; an item in
// no menu is highlighted while hovered. `subMenu` is the menu the item opens, shown by the `arrow` part;
// `indicator` is the check mark. In the theme's menu font.
class VEL_EXPORT VelSkivMenuItem : public VelSkivMenuEntry
{
    VEL_OBJECT(VelSkivMenuItem)

public:
    explicit VelSkivMenuItem(VelSkivItem *parent = nullptr);
    ~VelSkivMenuItem() override;

    VelSkivItem *arrow() const { return m_arrow; }
    void setArrow(VelSkivItem *arrow);
    VelSkivMenu *subMenu() const { return m_subMenu.data(); }
    void setSubMenu(VelSkivMenu *menu);
    VelSkivMenu *menu() const { return m_menu.data(); }
    // Set by the menu that takes the item in, null when it lets it go.
    void setMenu(VelSkivMenu *menu);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_MENU_ITEM_SIGNALS(X) \
    X(ArrowChanged, arrowChanged)     \
    X(SubMenuChanged, subMenuChanged) \
    X(MenuChanged, menuChanged)
    enum Signal { VEL_SKIV_MENU_ITEM_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    bool highlightsOnHover() const override { return !m_menu; }
    void itemDestroyed(VelSkivItem *item) override;

private:
    VelSkivItem *m_arrow = nullptr;
    VelPointer<VelSkivMenu> m_subMenu;
    VelPointer<VelSkivMenu> m_menu;
};
