#pragma once

#include <string>
#include <vector>

#include <velk/controls/entry_list.h>
#include <velk/controls/pending_menu.h>
#include <velk/controls/popup.h>

class VelMorlComponent;
class VelSkivMenuItem;

// The menu template (`Menu`): a popup whose content item shows a column of entries, its `contentModel`, kept
// as VelSkivEntryList keeps them. What a document declares inside the menu: items become entries, a menu
// becomes an entry made by `delegate` that opens it as a sub-menu, other objects the popup's data.
//
// The entries' menu items belong to the menu: hovering one makes it current, the current one is highlighted,
// Up and Down move the current index over the enabled entries, Return, Enter and Space trigger it. Triggering
// an item with a sub-menu opens that beside it (`overlap` of the sub-menu over this menu), as hovering it or
// Right does; Left and Escape close a sub-menu alone. Triggering any other item closes the whole cascade. A
// sub-menu that leads back to the menu (is the menu, or holds it among its own sub-menus at any depth) is
// refused with a warning, as an entry or as the sub-menu of one, and never opens, so no cascade is endless.
//
// Kept `margins` away from the window's edges, the menu is no taller than the window leaves it room for
// unless its height is set.
class VEL_EXPORT VelSkivMenu : public VelSkivPopup, private VelSkivEntryList::Holder
{
    VEL_OBJECT(VelSkivMenu)

public:
    explicit VelSkivMenu(VelObject *parent = nullptr);
    ~VelSkivMenu() override;

    VelSkivItemList *contentModel() const { return m_entries.model(); }
    int count() const { return m_entries.count(); }
    // Null outside 0..count - 1.
    VelSkivItem *itemAt(int index) const { return m_entries.at(index); }
    void addItem(VelSkivItem *item) { insertItem(count(), item); }
    void insertItem(int index, VelSkivItem *item);
    void moveItem(int from, int to) { m_entries.move(from, to); }
    void removeItem(VelSkivItem *item) { m_entries.remove(item); }
    VelSkivItem *takeItem(int index) { return m_entries.take(index); }
    int currentIndex() const { return m_entries.currentIndex(); }
    void setCurrentIndex(int index) { m_entries.setCurrentIndex(index); }
    // What a document declares inside the menu.
    VelMorlListProperty<VelObject> contentData() const;

    double overlap() const { return m_overlap; }
    void setOverlap(double overlap);
    const std::string &title() const { return m_title; }
    void setTitle(const std::string &title);
    VelMorlComponent *delegate() const;
    void setDelegate(VelMorlComponent *delegate);
    // The menu that opened this one as its sub-menu, while it is open.
    VelSkivMenu *parentMenu() const { return m_parentMenu.data(); }

    // Opens the menu at the pointer.
    void popup();
    // Closes the sub-menu it opened first.
    void close() override;

    void classBegin() override;
    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_MENU_SIGNALS(X)                      \
    VEL_SKIV_POPUP_SIGNALS(X)                         \
    X(CountChanged, countChanged)                     \
    X(CurrentIndexChanged, currentIndexChanged)       \
    X(CurrentItemChanged, currentItemChanged)         \
    X(ContentChildrenChanged, contentChildrenChanged) \
    X(OverlapChanged, overlapChanged)                 \
    X(TitleChanged, titleChanged)                     \
    X(DelegateChanged, delegateChanged)
    enum Signal { VEL_SKIV_MENU_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void placeItem() override;
    bool overlayKey(int key) override;

private:
    VelSkivItem *entryParent() const override;
    void entryListChanged(EntryChange change) override;
    void currentChanged() override;
    void watchEntry(VelSkivItem *item, std::vector<VelConnection> &watches) override;
    void entryLeft(VelSkivItem *item) override;

    // Makes the entry that opens menu, through the delegate (at once, or once there is one).
    void insertMenu(int index, VelSkivMenu *menu);
    void makeMenuEntries();
    // Whether opening menu from here could lead back to this menu.
    bool leadsBack(const VelSkivMenu *menu) const;
    void warnLeadingBack(int index) const;
    void entryHovered(VelSkivItem *item);
    void entryTriggered(VelSkivItem *item);
    void openSubMenu(VelSkivMenuItem *item);
    void closeSubMenu();
    void moveCurrent(int step);
    void followHeight();
    static void appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object);

    VelSkivEntryList m_entries;
    VelPointer<VelMorlComponent> m_delegate;
    VelPointer<VelSkivMenu> m_parentMenu;
    VelPointer<VelSkivMenu> m_subMenu; // the open one
    std::vector<VelSkivPendingMenu> m_pendingMenus;
    VelConnection m_contentItemChanged;
    VelConnection m_implicitHeightChanged;
    std::string m_title;
    double m_overlap = 0;
    bool m_heightFitted = false; // the height is the window's room rather than the implicit one
};
