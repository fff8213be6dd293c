/*
 * Implements a bar that shows one entry per menu, made by a delegate component. Added menus queue
 * in m_pendingMenus and turn into entries once a delegate is set. Clicking an entry emits
 * triggered, at which the bar places the menu under it, and the entry then opens it. While a menu
 * is open, hovering another entry switches to that entry's menu. m_openMenu remembers the menu
 * last placed and may point to one that has since closed.
 */
#include <velk/controls/menu_bar.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/morl/component.h>
#include <velk/morl/warning.h>
#include <velk/controls/menu.h>
#include <velk/controls/menu_bar_item.h>

#include "menu_entry_maker.h"

const VelMetaObject VelSkivMenuBar::staticMetaObject =
    VelMetaObjectBuilder<VelSkivMenuBar>("VelSkivMenuBar", &VelSkivContainer::staticMetaObject)
        .classInfo("DefaultProperty", "contentData")
        .signals({VEL_SKIV_MENU_BAR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("addMenu", &VelSkivMenuBar::addMenu, {"menu"})
        .method("insertMenu", &VelSkivMenuBar::insertMenu, {"index", "menu"})
        .method("removeMenu", &VelSkivMenuBar::removeMenu, {"menu"})
        .method("menuAt", &VelSkivMenuBar::menuAt, {"index"})
        .property("delegate", &VelSkivMenuBar::delegate, &VelSkivMenuBar::setDelegate, "delegateChanged")
        .readOnlyProperty("menus", &VelSkivMenuBar::menus, "menusChanged")
        .readOnlyProperty("contentData", &VelSkivMenuBar::contentData)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivMenuBar, VelSkivContainer)

VelSkivMenuBar::VelSkivMenuBar(VelSkivItem *parent) : VelSkivContainer(VelSkivTheme::MenuBar, parent) {}

VelSkivMenuBar::~VelSkivMenuBar() = default;

VelMorlComponent *VelSkivMenuBar::delegate() const { return m_delegate.data(); }

void VelSkivMenuBar::setDelegate(VelMorlComponent *delegate)
{
    if (m_delegate.data() == delegate)
        return;
    m_delegate = delegate;
    velEmit(this, DelegateChanged);
    // Makes entries for the menus that were waiting; entries from an earlier delegate are not
    // remade.
    makeEntries();
}

int VelSkivMenuBar::indexOfMenu(const VelSkivMenu *menu) const
{
    // The result is a position among all items of the bar, so items without a menu take up indices
    // too. It is -1 when no entry shows the menu.
    for (int index = 0; index < count(); ++index)
        if (menuAt(index) == menu)
            return index;
    return -1;
}

void VelSkivMenuBar::insertMenu(int index, VelSkivMenu *menu)
{
    // A menu without an entry yet is found only in the waiting list, so both places are searched
    // to keep a menu from being added twice.
    const bool waiting = std::any_of(m_pendingMenus.begin(), m_pendingMenus.end(),
                                     [menu](const VelSkivPendingMenu &pending) { return pending.menu.data() == menu; });
    if (!menu || waiting || indexOfMenu(menu) >= 0) {
        velMorlObjectWarning(this, menu ? "insertMenu: the menu is in the bar already" : "insertMenu: no menu given");
        return;
    }
    m_pendingMenus.push_back({index, menu});
    makeEntries();
}

void VelSkivMenuBar::makeEntries()
{
    // The menu is set before the entry is inserted, so menuAt() finds it as soon as the entry is
    // in the bar. The index is clamped at insertion: with two entries, -3 becomes 0 and 7 becomes
    // 2.
    velSkivMakeMenuEntries<VelSkivMenuBarItem>(
        this, m_delegate.data(), m_pendingMenus, "delegate: a menu's entry must be a MenuBarItem",
        "delegate: cannot create a menu's entry",
        [](VelSkivMenuBarItem &item, VelSkivMenu &menu) { item.setMenu(&menu); },
        [this](int index, VelSkivMenuBarItem &item) { insertItem(std::clamp(index, 0, count()), &item); });
}

void VelSkivMenuBar::removeMenu(VelSkivMenu *menu)
{
    // A menu still waiting for a delegate has no entry, so it gets the warning as well and keeps
    // waiting.
    const int index = indexOfMenu(menu);
    if (index < 0) {
        velMorlObjectWarning(this, "removeMenu: the menu is not in the bar");
        return;
    }
    // The open menu has its entry as parent item, so it is closed before that entry is deleted.
    if (m_openMenu.data() == menu)
        menu->close();
    delete takeItem(index);
}

VelSkivMenu *VelSkivMenuBar::menuAt(int index) const
{
    // Gives null for an item that is not a MenuBarItem, and for one that has no menu.
    auto *item = velobject_cast<VelSkivMenuBarItem>(itemAt(index));
    return item ? item->menu() : nullptr;
}

// The menus list is read from the entries, so a change to them changes that property too.
void VelSkivMenuBar::entriesChanged() { velEmit(this, MenusChanged); }

void VelSkivMenuBar::watchEntry(VelSkivItem *item, std::vector<VelConnection> &watches)
{
    // Other items can sit in the bar, but they are not watched and open nothing.
    auto *barItem = velobject_cast<VelSkivMenuBarItem>(item);
    if (!barItem)
        return;
    // Triggered goes out before the item opens its menu.
    watches.push_back(VelObject::connect(barItem, "triggered", this, [this, barItem](void **) { placeMenu(barItem); }));
    watches.push_back(
        VelObject::connect(barItem, "hoveredChanged", this, [this, barItem](void **) { entryHovered(barItem); }));
}

void VelSkivMenuBar::placeMenu(VelSkivMenuBarItem *item)
{
    VelSkivMenu *menu = item->menu();
    if (!menu)
        return;
    // Closes the menu of another entry first, so that two menus of the bar are not open side by
    // side.
    if (VelSkivMenu *open = m_openMenu.data(); open && open != menu)
        open->close();
    m_openMenu = menu;
    // The position is relative to the entry: at y equal to its height, say 24, the menu hangs
    // directly below it.
    menu->setParentItem(item);
    menu->setX(0);
    menu->setY(item->height());
}

void VelSkivMenuBar::entryHovered(VelSkivMenuBarItem *item)
{
    VelSkivMenu *open = m_openMenu.data();
    VelSkivMenu *menu = item->menu();
    // Hovering switches menus only while one is already showing; the first has to be opened by a
    // click. The visibility test is needed because m_openMenu is not cleared when its menu closes.
    if (!item->isHovered() || !open || !open->isVisible() || !menu || menu == open || !item->isEnabled())
        return;
    placeMenu(item);
    // No trigger is involved on this path, so the menu has to be opened here.
    menu->open();
}

// --- list properties ---

VelMorlListProperty<VelObject> VelSkivMenuBar::menus() const
{
    // Appending goes through addMenu(), so the checks for duplicates hold for this list as well.
    return VelMorlListProperty<VelObject>(const_cast<VelSkivMenuBar *>(this), {.append = &VelSkivMenuBar::appendMenu,
                                                                               .count = &VelSkivMenuBar::menuCount,
                                                                               .at = &VelSkivMenuBar::menuAtIndex});
}

void VelSkivMenuBar::appendMenu(const VelMorlListProperty<VelObject> &list, VelObject *menu)
{
    auto *bar = static_cast<VelSkivMenuBar *>(list.owner());
    if (auto *asMenu = velobject_cast<VelSkivMenu>(menu))
        bar->addMenu(asMenu);
    else
        velMorlObjectWarning(bar, "menus: only a Menu can be added");
}

int VelSkivMenuBar::menuCount(const VelMorlListProperty<VelObject> &list)
{
    // Counts all items in the bar, so menuAtIndex() can give null for an index within this count.
    return static_cast<VelSkivMenuBar *>(list.owner())->count();
}

VelObject *VelSkivMenuBar::menuAtIndex(const VelMorlListProperty<VelObject> &list, int index)
{
    return static_cast<VelSkivMenuBar *>(list.owner())->menuAt(index);
}

VelMorlListProperty<VelObject> VelSkivMenuBar::contentData() const
{
    return VelMorlListProperty<VelObject>(const_cast<VelSkivMenuBar *>(this),
                                          {.append = &VelSkivMenuBar::appendContent});
}

void VelSkivMenuBar::appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object)
{
    auto *bar = static_cast<VelSkivMenuBar *>(list.owner());
    // Menus get an entry made for them; anything else goes to the container's own list. The
    // qualified call matters, since this class's contentData() appends through this very function.
    if (auto *menu = velobject_cast<VelSkivMenu>(object))
        bar->addMenu(menu);
    else
        bar->VelSkivContainer::contentData().append(object);
}
