#pragma once

#include <vector>

#include <velk/morl/list_property.h>
#include <velk/controls/content_size.h>
#include <velk/controls/control.h>
#include <velk/controls/entry_list.h>

// The base of the controls that hold a row or column of items as their entries (`Container`): a tab bar's
// tabs, a menu bar's menus, a button box's buttons. The entries are the container's `contentModel`, an item
// list that its content item (a list view, a row) shows; each entry lies in that content item (or, inside a
// flickable content item, in what scrolls) and leaves the list when it is destroyed.
//
// `currentIndex` stays on its entry, as VelSkivEntryList keeps it.
//
// The content size is VelSkivContentSize's, unless a kind of container measures its entries itself.
class VEL_EXPORT VelSkivContainer : public VelSkivControl, protected VelSkivEntryList::Holder
{
    VEL_OBJECT(VelSkivContainer)

public:
    explicit VelSkivContainer(VelSkivItem *parent = nullptr);
    ~VelSkivContainer() override;

    // The entries, kept as VelSkivEntryList keeps them (and warning as it does).
    VelSkivItemList *contentModel() const { return m_entries.model(); }
    int count() const { return m_entries.count(); }
    // Null outside 0..count - 1.
    VelSkivItem *itemAt(int index) const { return m_entries.at(index); }

    void addItem(VelSkivItem *item) { m_entries.add(item); }
    void insertItem(int index, VelSkivItem *item) { m_entries.insert(index, item); }
    void moveItem(int from, int to) { m_entries.move(from, to); }
    void removeItem(VelSkivItem *item) { m_entries.remove(item); }
    VelSkivItem *takeItem(int index) { return m_entries.take(index); }

    int currentIndex() const { return m_entries.currentIndex(); }
    void setCurrentIndex(int index) { m_entries.setCurrentIndex(index); }
    void incrementCurrentIndex() { m_entries.incrementCurrentIndex(); }
    void decrementCurrentIndex() { m_entries.decrementCurrentIndex(); }
    VelSkivItem *currentItem() const { return m_entries.currentItem(); }

    double contentWidth() const { return m_contentSize.width(); }
    void setContentWidth(double width) { m_contentSize.setWidth(width); }
    void resetContentWidth() { m_contentSize.resetWidth(); }
    double contentHeight() const { return m_contentSize.height(); }
    void setContentHeight(double height) { m_contentSize.setHeight(height); }
    void resetContentHeight() { m_contentSize.resetHeight(); }

    // The entries; appending adds one.
    VelMorlListProperty<VelSkivItem> contentChildren() const;
    // What a document declares inside the container: items become entries, other objects its data.
    VelMorlListProperty<VelObject> contentData() const;

    void classBegin() override;
    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_CONTAINER_SIGNALS(X)                 \
    X(CountChanged, countChanged)                     \
    X(CurrentIndexChanged, currentIndexChanged)       \
    X(CurrentItemChanged, currentItemChanged)         \
    X(ContentChildrenChanged, contentChildrenChanged) \
    X(ContentWidthChanged, contentWidthChanged)       \
    X(ContentHeightChanged, contentHeightChanged)
    enum Signal { VEL_SKIV_CONTAINER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivContainer(VelSkivTheme::Scope fontScope, VelSkivItem *parent);

    // A kind of container overrides the hooks of VelSkivEntryList::Holder (entriesChanged, currentChanged,
    // watchEntry).
    const std::vector<VelSkivItem *> &entries() const { return m_entries.items(); }
    // From then on the content size follows this measure instead of the content item's.
    void setMeasuredContentSize(double width, double height) { m_contentSize.setMeasuredSize(width, height); }

private:
    VelSkivItem *entryParent() const override;
    void entryListChanged(EntryChange change) override;
    static void contentSizeChanged(VelObject *container, unsigned changed);
    static void appendEntry(const VelMorlListProperty<VelSkivItem> &list, VelSkivItem *item);
    static int entryCount(const VelMorlListProperty<VelSkivItem> &list);
    static VelSkivItem *entryAt(const VelMorlListProperty<VelSkivItem> &list, int index);
    static void appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object);

    VelSkivEntryList m_entries;
    VelSkivContentSize m_contentSize;
    VelConnection m_contentItemChanged;
};
