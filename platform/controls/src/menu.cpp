/*
 * Implements a popup menu whose entries live in m_entries and whose sub-menus hang off menu items.
 * Entry signals drive it: hovering makes an entry current and opens or closes a sub-menu, and
 * triggering one without a sub-menu closes the whole chain from the root down. An open sub-menu
 * and its parent are linked through m_subMenu and m_parentMenu, which close() takes apart again.
 * Menus added directly wait in m_pendingMenus until a delegate can make their entries. Since walks
 * and closing follow these links, a sub-menu that leads back to its own menu is refused.
 */
#include <velk/controls/menu.h>

#include <algorithm>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/morl/warning.h>
#include <velk/skiv/flickable.h>
#include <velk/skiv/input_simulator.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/overlay.h>
#include <velk/skiv/window.h>
#include <velk/controls/menu_item.h>

#include "menu_entry_maker.h"

const VelMetaObject VelSkivMenu::staticMetaObject =
    VelMetaObjectBuilder<VelSkivMenu>("VelSkivMenu", &VelSkivPopup::staticMetaObject)
        .classInfo("DefaultProperty", "contentData")
        .signals({VEL_SKIV_MENU_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("addItem", &VelSkivMenu::addItem, {"item"})
        .method("insertItem", &VelSkivMenu::insertItem, {"index", "item"})
        .method("moveItem", &VelSkivMenu::moveItem, {"from", "to"})
        .method("removeItem", &VelSkivMenu::removeItem, {"item"})
        .method("takeItem", &VelSkivMenu::takeItem, {"index"})
        .method("itemAt", &VelSkivMenu::itemAt, {"index"})
        .method("popup", &VelSkivMenu::popup)
        .readOnlyProperty("contentModel", &VelSkivMenu::contentModel)
        .readOnlyProperty("contentData", &VelSkivMenu::contentData)
        .readOnlyProperty("count", &VelSkivMenu::count, "countChanged")
        .property("currentIndex", &VelSkivMenu::currentIndex, &VelSkivMenu::setCurrentIndex, "currentIndexChanged")
        .property("overlap", &VelSkivMenu::overlap, &VelSkivMenu::setOverlap, "overlapChanged")
        .property("title", &VelSkivMenu::title, &VelSkivMenu::setTitle, "titleChanged")
        .property("delegate", &VelSkivMenu::delegate, &VelSkivMenu::setDelegate, "delegateChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivMenu, VelSkivPopup)

VelSkivMenu::VelSkivMenu(VelObject *parent) : VelSkivPopup(parent), m_entries(this, this)
{
    // A new content item changes what entryParent() answers, so the entries have to be placed
    // again.
    m_contentItemChanged =
        VelObject::connect(this, "contentItemChanged", this, [this](void **) { m_entries.placeEntries(); });
    // A visible menu that grows or shrinks has its height fitted to the window again through
    // placeItem().
    m_implicitHeightChanged = VelObject::connect(this, "implicitHeightChanged", this, [this](void **) {
        if (isVisible())
            placeItem();
    });
}

VelSkivMenu::~VelSkivMenu()
{
    // Both handlers use this object's members, so they are cut off before those are destroyed.
    VelObject::disconnect(m_contentItemChanged);
    VelObject::disconnect(m_implicitHeightChanged);
}

// --- entries ---

VelSkivItem *VelSkivMenu::entryParent() const
{
    // Entries of a scrolling menu belong inside the flickable's moving content, not on the
    // flickable itself. With no content item they go straight on the popup item.
    VelSkivItem *content = contentItem();
    if (!content)
        return popupItem();
    if (auto *flickable = velobject_cast<VelSkivFlickable>(content))
        return flickable->contentItem();
    return content;
}

void VelSkivMenu::entryListChanged(EntryChange change)
{
    // Indexed by EntryChange, so the order here must match that enumeration, and a new enumerator
    // needs its signal at the same position.
    static constexpr Signal signals[] = {CountChanged, CurrentIndexChanged, CurrentItemChanged, ContentChildrenChanged};
    velEmit(this, signals[change]);
}

void VelSkivMenu::insertItem(int index, VelSkivItem *item)
{
    // Only a menu item new to the list is checked; one already in it goes straight to the list. A
    // refused item is neither inserted nor deleted.
    auto *menuItem = velobject_cast<VelSkivMenuItem>(item);
    if (menuItem && m_entries.indexOf(item) < 0 && leadsBack(menuItem->subMenu())) {
        warnLeadingBack(index);
        return;
    }
    m_entries.insert(index, item);
}

void VelSkivMenu::watchEntry(VelSkivItem *item, std::vector<VelConnection> &watches)
{
    // Items that are not menu items may be entries too, but they get no menu and no watches.
    auto *menuItem = velobject_cast<VelSkivMenuItem>(item);
    if (!menuItem)
        return;
    menuItem->setMenu(this);
    watches.push_back(
        VelObject::connect(menuItem, "hoveredChanged", this, [this, menuItem](void **) { entryHovered(menuItem); }));
    watches.push_back(
        VelObject::connect(menuItem, "triggered", this, [this, menuItem](void **) { entryTriggered(menuItem); }));
    // A sub-menu assigned later is only warned about here and stays assigned; openSubMenu() is
    // what refuses to open it.
    watches.push_back(VelObject::connect(menuItem, "subMenuChanged", this, [this, menuItem](void **) {
        if (leadsBack(menuItem->subMenu()))
            warnLeadingBack(m_entries.indexOf(menuItem));
    }));
}

void VelSkivMenu::warnLeadingBack(int index) const
{
    velMorlObjectWarning(this, "the sub-menu of entry " + std::to_string(index) +
                                   " leads back to this menu: it is refused and never opens from here");
}

void VelSkivMenu::entryLeft(VelSkivItem *item)
{
    // The menu() test leaves an item alone when another menu has already claimed it.
    if (auto *menuItem = velobject_cast<VelSkivMenuItem>(item); menuItem && menuItem->menu() == this) {
        menuItem->setMenu(nullptr);
        menuItem->setHighlighted(false);
    }
}

void VelSkivMenu::currentChanged()
{
    const VelSkivItem *current = m_entries.currentItem();
    // Works on a copy of the list, because a handler of the highlight change may add or remove
    // entries and invalidate the iteration. With no current item, all menu items lose their
    // highlight.
    for (VelSkivItem *entry : std::vector<VelSkivItem *>(m_entries.items()))
        if (auto *menuItem = velobject_cast<VelSkivMenuItem>(entry))
            menuItem->setHighlighted(entry == current);
}

// Tells whether this menu can be reached from the given one, itself included; null gives false. If
// A opens B and B opens C, C.leadsBack(A) visits A, then B, then meets C and returns true.
bool VelSkivMenu::leadsBack(const VelSkivMenu *menu) const
{
    // Depth first over the sub-menus, each menu once, so that a cycle elsewhere ends the walk too.
    std::vector<const VelSkivMenu *> seen;
    std::vector<const VelSkivMenu *> pending{menu};
    while (!pending.empty()) {
        const VelSkivMenu *next = pending.back();
        pending.pop_back();
        if (!next || std::find(seen.begin(), seen.end(), next) != seen.end())
            continue;
        if (next == this)
            return true;
        seen.push_back(next);
        for (VelSkivItem *entry : next->m_entries.items())
            if (auto *menuItem = velobject_cast<VelSkivMenuItem>(entry))
                pending.push_back(menuItem->subMenu());
        // Menus still waiting for a delegate count as well, or a cycle could be built before their
        // entries exist.
        for (const VelSkivPendingMenu &waiting : next->m_pendingMenus)
            pending.push_back(waiting.menu.data());
    }
    return false;
}

// --- sub-menus ---

void VelSkivMenu::insertMenu(int index, VelSkivMenu *menu)
{
    // Checked before queueing, because the entry made later gets its sub-menu before it is
    // watched, so subMenuChanged would not raise the warning.
    if (leadsBack(menu)) {
        warnLeadingBack(index);
        return;
    }
    m_pendingMenus.push_back({index, menu});
    makeMenuEntries();
}

void VelSkivMenu::makeMenuEntries()
{
    // The sub-menu is attached before the entry is inserted. A stored index can lie past the end
    // when an earlier waiting menu made no entry: index 3 with two entries becomes 2.
    velSkivMakeMenuEntries<VelSkivMenuItem>(
        this, m_delegate.data(), m_pendingMenus, "delegate: a sub-menu's entry must be a MenuItem",
        "delegate: cannot create a sub-menu's entry",
        [](VelSkivMenuItem &item, VelSkivMenu &menu) { item.setSubMenu(&menu); },
        [this](int index, VelSkivMenuItem &item) { m_entries.insert(std::min(index, count()), &item); });
}

void VelSkivMenu::entryHovered(VelSkivItem *item)
{
    auto *menuItem = static_cast<VelSkivMenuItem *>(item);
    // The signal also arrives when the pointer leaves; that is ignored, so moving from the entry
    // into its sub-menu does not close it.
    if (!menuItem->isHovered())
        return;
    // The entry becomes current even when disabled, but a disabled one closes an open sub-menu
    // instead of opening its own.
    m_entries.setCurrentIndex(m_entries.indexOf(item));
    if (menuItem->subMenu() && menuItem->isEnabled())
        openSubMenu(menuItem);
    else
        closeSubMenu();
}

void VelSkivMenu::entryTriggered(VelSkivItem *item)
{
    auto *menuItem = static_cast<VelSkivMenuItem *>(item);
    if (menuItem->subMenu()) {
        openSubMenu(menuItem);
        return;
    }
    // Closing the root is enough, as close() works its way down through each open sub-menu first.
    VelSkivMenu *root = this;
    while (root->parentMenu())
        root = root->parentMenu();
    root->close();
}

void VelSkivMenu::openSubMenu(VelSkivMenuItem *item)
{
    // Callers must have checked that the item has a sub-menu, as it is dereferenced without a
    // test.
    VelSkivMenu *menu = item->subMenu();
    if (menu == m_subMenu.data() && menu->isVisible())
        return;
    // The previous sub-menu closes before m_subMenu is replaced; afterwards closeSubMenu() could
    // no longer find it.
    closeSubMenu();
    if (leadsBack(menu))
        return; // warned about as it became the item's sub-menu
    menu->m_parentMenu = this;
    m_subMenu = menu;
    menu->setParentItem(item);
    // The sub-menu overlaps the item's edge by its own overlap. With an item 200 wide and an
    // overlap of 4, x is 196; mirrored, a sub-menu 150 wide gets 4 - 150 = -146.
    menu->setX(isMirrored() ? menu->overlap() - menu->width() : item->width() - menu->overlap());
    // Raised by the top padding, so that the sub-menu's content rather than its frame starts level
    // with the item.
    menu->setY(-menu->topPadding());
    menu->open();
}

void VelSkivMenu::closeSubMenu()
{
    if (VelSkivMenu *menu = m_subMenu.data())
        menu->close();
}

// --- opening and closing ---

void VelSkivMenu::popup()
{
    // The pointer position is in scene coordinates while x and y are relative to the parent.
    // Without a parent the menu opens at the position it already has.
    if (VelSkivItem *parent = parentItem()) {
        const VelSkivPoint at = parent->mapFromScene(VelSkivInputSimulator::instance().pointerPosition());
        setX(at.x);
        setY(at.y);
    }
    open();
}

void VelSkivMenu::close()
{
    // A repeated call during the closing transition does nothing.
    if (!isVisible() || state() == State::Closing)
        return;
    closeSubMenu();
    // The parent forgets this menu only if it is still the one recorded, so a sub-menu opened in
    // its place stays linked.
    if (VelSkivMenu *parent = m_parentMenu.data(); parent && parent->m_subMenu.data() == this)
        parent->m_subMenu = nullptr;
    m_parentMenu = nullptr;
    VelSkivPopup::close();
}

void VelSkivMenu::placeItem()
{
    // The height must be settled first, since the popup's placement depends on it.
    followHeight();
    VelSkivPopup::placeItem();
}

// Shorter than its implicit height when the window leaves no room for that, margins from its edges.
void VelSkivMenu::followHeight()
{
    VelSkivPopupItem *item = popupItem();
    VelSkivWindow *window = this->window();
    // An explicitly set height wins over fitting, and without a window there is nothing to fit to.
    if (item->isHeightSet() || !window)
        return;
    const double room = window->overlay()->height() - 2 * margins();
    // With an overlay 600 high and margins of 10, the room is 580: an implicit height of 700 is
    // cut to 580, while 500 is left alone. Negative margins turn the limit off.
    if (margins() >= 0 && implicitHeight() > room) {
        m_heightFitted = true;
        item->setLayoutHeight(room);
    } else if (m_heightFitted) {
        // The flag records that the height came from here, so a reset undoes only this method's
        // own fitting.
        m_heightFitted = false;
        item->resetHeight();
    }
}

// --- keys ---

void VelSkivMenu::moveCurrent(int step)
{
    // Skips disabled entries and items that are not menu items, and does not wrap: at either end
    // the current entry stays. With no current entry, index -1, Down starts at 0 and Up finds
    // nothing.
    for (int index = currentIndex() + step; index >= 0 && index < count(); index += step) {
        auto *menuItem = velobject_cast<VelSkivMenuItem>(itemAt(index));
        if (menuItem && menuItem->isEnabled()) {
            m_entries.setCurrentIndex(index);
            return;
        }
    }
}

bool VelSkivMenu::overlayKey(int key)
{
    // Keys are handled from the start of the opening transition, but no longer once closing has
    // begun.
    if (state() != State::Open && state() != State::Opening)
        return false;
    auto *current = velobject_cast<VelSkivMenuItem>(m_entries.currentItem());
    switch (key) {
    case VelSkivNamespace::Key_Up: moveCurrent(-1); return true;
    case VelSkivNamespace::Key_Down: moveCurrent(1); return true;
    case VelSkivNamespace::Key_Right:
        if (current && current->subMenu())
            openSubMenu(current);
        return true;
    // Closes just this sub-menu and leaves its parent open; in a root menu the key is consumed
    // without effect.
    case VelSkivNamespace::Key_Left:
        if (parentMenu())
            close();
        return true;
    case VelSkivNamespace::Key_Return:
    case VelSkivNamespace::Key_Enter:
    case VelSkivNamespace::Key_Space:
        if (current && current->isEnabled())
            current->click();
        return true;
    default: return VelSkivPopup::overlayKey(key);
    }
}

// --- properties ---

void VelSkivMenu::setOverlap(double overlap) { velUpdateProperty(this, OverlapChanged, m_overlap, overlap); }

// Entries made for this menu listen to titleChanged and take their text from it.
void VelSkivMenu::setTitle(const std::string &title) { velUpdateProperty(this, TitleChanged, m_title, title); }

VelMorlComponent *VelSkivMenu::delegate() const { return m_delegate.data(); }

void VelSkivMenu::setDelegate(VelMorlComponent *delegate)
{
    if (m_delegate.data() == delegate)
        return;
    m_delegate = delegate;
    velEmit(this, DelegateChanged);
    // Only menus still waiting get entries from the new delegate; those already made stay as they
    // are.
    makeMenuEntries();
}

VelMorlListProperty<VelObject> VelSkivMenu::contentData() const
{
    return VelMorlListProperty<VelObject>(const_cast<VelSkivMenu *>(this), {.append = &VelSkivMenu::appendContent});
}

void VelSkivMenu::appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object)
{
    // The index counts the waiting menus too, so declaration order survives: with two entries and
    // one menu waiting, the next gets 3. Other objects go to the base class's list by a qualified
    // call, as this class's own contentData() would lead straight back here.
    auto *menu = static_cast<VelSkivMenu *>(list.owner());
    if (auto *subMenu = velobject_cast<VelSkivMenu>(object))
        menu->insertMenu(menu->count() + int(menu->m_pendingMenus.size()), subMenu);
    else if (auto *item = velobject_cast<VelSkivItem>(object))
        menu->addItem(item);
    else
        menu->VelSkivPopup::contentData().append(object);
}

void VelSkivMenu::classBegin()
{
    VelSkivPopup::classBegin();
    m_entries.beginCreation();
}

void VelSkivMenu::componentComplete()
{
    // Creation of the entry list ends before the base class completes, the reverse of the order in
    // classBegin().
    m_entries.finishCreation();
    VelSkivPopup::componentComplete();
}
