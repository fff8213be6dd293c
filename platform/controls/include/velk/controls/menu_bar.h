#pragma once

#include <vector>

#include <velk/controls/container.h>
#include <velk/controls/pending_menu.h>

class VelMorlComponent;
class VelSkivMenu;
class VelSkivMenuBarItem;

// The menu bar template (`MenuBar`): a container of menu bar items, one per menu, made by `delegate`. What a
// document declares inside the bar: a menu gets its item, other objects go as into any container. Triggering an
// item opens its menu below it; while one menu is open, hovering another item opens that one's instead. In
// the theme's menu bar font.
class VEL_EXPORT VelSkivMenuBar : public VelSkivContainer
{
    VEL_OBJECT(VelSkivMenuBar)

public:
    explicit VelSkivMenuBar(VelSkivItem *parent = nullptr);
    ~VelSkivMenuBar() override;

    VelMorlComponent *delegate() const;
    void setDelegate(VelMorlComponent *delegate);

    // A menu listed already, or none, is refused with a warning; the item waits for a delegate.
    void addMenu(VelSkivMenu *menu) { insertMenu(count() + int(m_pendingMenus.size()), menu); }
    void insertMenu(int index, VelSkivMenu *menu);
    // Destroys the menu's item; the menu stays.
    void removeMenu(VelSkivMenu *menu);
    // Null when the entry at index has no menu or there is none.
    VelSkivMenu *menuAt(int index) const;
    // The entries' menus; appending adds one.
    VelMorlListProperty<VelObject> menus() const;
    VelMorlListProperty<VelObject> contentData() const;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_MENU_BAR_SIGNALS(X)    \
    X(DelegateChanged, delegateChanged) \
    X(MenusChanged, menusChanged)
    enum Signal { VEL_SKIV_MENU_BAR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void entriesChanged() override;
    void watchEntry(VelSkivItem *item, std::vector<VelConnection> &watches) override;

private:
    void makeEntries();
    int indexOfMenu(const VelSkivMenu *menu) const;
    void entryHovered(VelSkivMenuBarItem *item);
    // Places the item's menu below it, and follows it as the bar's open one.
    void placeMenu(VelSkivMenuBarItem *item);
    static void appendMenu(const VelMorlListProperty<VelObject> &list, VelObject *menu);
    static int menuCount(const VelMorlListProperty<VelObject> &list);
    static VelObject *menuAtIndex(const VelMorlListProperty<VelObject> &list, int index);
    static void appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object);

    VelPointer<VelMorlComponent> m_delegate;
    VelPointer<VelSkivMenu> m_openMenu;
    std::vector<VelSkivPendingMenu> m_pendingMenus;
};
