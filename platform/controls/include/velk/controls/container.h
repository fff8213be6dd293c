#pragma once

#include <vector>

#include <velk/morl/list_property.h>
#include <velk/skiv/item_list.h>
#include <velk/controls/content_size.h>
#include <velk/controls/control.h>

// The base of the controls that hold a row or column of items as their entries (`Container`): a tab bar's
// tabs, a menu bar's menus, a button box's buttons. The entries are the container's `contentModel`, an item
// list that its content item (a list view, a row) shows; each entry lies in that content item (or, inside a
// flickable content item, in what scrolls) and leaves the list when it is destroyed.
//
// `currentIndex` stays on its entry: it follows the entry through inserts and moves before it; when the
// current entry leaves, the one before it becomes current (the next one when it was the first), none when
// the last goes. The first entry of an empty container becomes current when none is. While a document builds the
// container, a current index it sets waits until the entries are there.
//
// The content size is VelSkivContentSize's, unless a kind of container measures its entries itself.
class VEL_EXPORT VelSkivContainer : public VelSkivControl
{
    VEL_OBJECT(VelSkivContainer)

public:
    explicit VelSkivContainer(VelSkivItem *parent = nullptr);
    ~VelSkivContainer() override;

    VelSkivItemList *contentModel() const { return m_model; }
    int count() const { return m_model->count(); }
    // Null outside 0..count - 1.
    VelSkivItem *itemAt(int index) const { return m_model->at(index); }

    // An item listed already moves to the index; a null item or an index outside 0..count is refused with a
    // warning. addItem appends.
    void addItem(VelSkivItem *item);
    void insertItem(int index, VelSkivItem *item);
    void moveItem(int from, int to);
    // Take the entry out of the container and out of its item tree; whoever owns the item keeps it.
    void removeItem(VelSkivItem *item);
    VelSkivItem *takeItem(int index);

    int currentIndex() const { return m_currentIndex; }
    // -1 or 0..count - 1; another index is refused with a warning.
    void setCurrentIndex(int index);
    void incrementCurrentIndex();
    void decrementCurrentIndex();
    VelSkivItem *currentItem() const { return itemAt(m_currentIndex); }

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

    // Hooks for a kind of container: the entries changed (arrived, left, moved or resized), the current
    // entry changed; watchEntry connects what the container follows of an arriving entry, which it
    // disconnects when the entry leaves.
    virtual void entriesChanged();
    virtual void currentChanged();
    virtual VelConnection watchEntry(VelSkivItem *item);
    const std::vector<VelSkivItem *> &entries() const { return m_model->items(); }
    // From then on the content size follows this measure instead of the content item's.
    void setMeasuredContentSize(double width, double height) { m_contentSize.setMeasuredSize(width, height); }

    void itemGeometryChanged(VelSkivItem *item, unsigned changed) override;
    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

private:
    void inserted(int index);
    void removed(int index);
    void moved(int from, int to);
    void changeCurrent(int index);
    void placeEntries();
    VelSkivItem *entryParent() const;
    bool isFollowed(const VelSkivItem *item) const;
    static void contentSizeChanged(VelObject *container, unsigned changed);
    static void appendEntry(const VelMorlListProperty<VelSkivItem> &list, VelSkivItem *item);
    static int entryCount(const VelMorlListProperty<VelSkivItem> &list);
    static VelSkivItem *entryAt(const VelMorlListProperty<VelSkivItem> &list, int index);
    static void appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object);

    VelSkivItemList *m_model;
    // The list's items as the container follows them, so that it still knows one when it has left; the item
    // reads null once it is being destroyed.
    struct Followed
    {
        VelSkivItem *item;
        VelConnection watch;
    };
    std::vector<Followed> m_followed;
    VelSkivContentSize m_contentSize;
    VelConnection m_modelChanges[3];
    VelConnection m_contentItemChanged;
    int m_currentIndex = -1;
    const VelSkivItem *m_currentItem = nullptr; // only compared, to tell when another entry becomes current
    bool m_creating = false;
    bool m_currentRequested = false; // a current index set while building, applied when complete
    int m_requestedIndex = -1;
};
