#pragma once

#include <vector>

#include <velk/object.h>
#include <velk/skiv/item.h>
#include <velk/skiv/item_list.h>

// The entries of a control that shows a row or column of items (a container, a menu): an item list, the
// model that the control's content item shows, with a current entry. Each entry lies in the holder's entry
// parent and leaves the list when it is destroyed.
//
// The current index stays on its entry: it follows the entry through inserts and moves before it; when the
// current entry leaves, the one before it becomes current (the next one when it was the first), none when the
// last goes. The first entry of an empty list becomes current when none is. While a document builds the holder
// (between beginCreation and finishCreation), a current index it sets waits until the entries are there.
//
// Refused requests are warned about on the owner, the object the holder is in its document.
class VEL_EXPORT VelSkivEntryList : private VelSkivItemChangeListener
{
public:
    // What the holder does with the entries and tells of them; it outlives the list.
    class Holder
    {
    public:
        enum EntryChange { Count, CurrentIndex, CurrentItem, Children };

        // The item the entries lie in.
        virtual VelSkivItem *entryParent() const = 0;
        // Emits the holder's notification of the change.
        virtual void entryListChanged(EntryChange change) = 0;
        // The entries arrived, left, moved or resized.
        virtual void entriesChanged() {}
        virtual void currentChanged() {}
        // Connects what the holder follows of an arriving entry; disconnected when the entry leaves.
        virtual void watchEntry(VelSkivItem *, std::vector<VelConnection> &) {}
        // The entry left the list, alive (it is not called for one being destroyed).
        virtual void entryLeft(VelSkivItem *) {}

    protected:
        ~Holder() = default;
    };

    VelSkivEntryList(VelObject *owner, Holder *holder);
    ~VelSkivEntryList() override;
    VEL_DISABLE_COPY(VelSkivEntryList)

    VelSkivItemList *model() const { return m_model; }
    int count() const { return m_model->count(); }
    // Null outside 0..count - 1.
    VelSkivItem *at(int index) const { return m_model->at(index); }
    int indexOf(const VelSkivItem *item) const { return m_model->indexOf(item); }
    const std::vector<VelSkivItem *> &items() const { return m_model->items(); }

    // An item listed already moves to the index; a null item or an index outside 0..count is refused with a
    // warning. add appends.
    void add(VelSkivItem *item);
    void insert(int index, VelSkivItem *item);
    void move(int from, int to);
    // Take the entry out of the list and out of its item tree; whoever owns the item keeps it.
    void remove(VelSkivItem *item);
    VelSkivItem *take(int index);
    // Places every entry in the holder's entry parent (after that changed).
    void placeEntries();

    int currentIndex() const { return m_currentIndex; }
    // -1 or 0..count - 1; another index is refused with a warning.
    void setCurrentIndex(int index);
    void incrementCurrentIndex();
    void decrementCurrentIndex();
    VelSkivItem *currentItem() const { return at(m_currentIndex); }

    void beginCreation() { m_creating = true; }
    void finishCreation();

private:
    void inserted(int index);
    void removed(int index);
    void moved(int from, int to);
    void changeCurrent(int index);
    bool isFollowed(const VelSkivItem *item) const;

    void itemGeometryChanged(VelSkivItem *item, unsigned changed) override;
    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

    VelObject *m_owner;
    Holder *m_holder;
    VelSkivItemList *m_model;
    // The list's items as the holder follows them, so that it still knows one when it has left; the item reads
    // null once it is being destroyed.
    struct Followed
    {
        VelSkivItem *item;
        std::vector<VelConnection> watches;
    };
    std::vector<Followed> m_followed;
    VelConnection m_modelChanges[3];
    int m_currentIndex = -1;
    const VelSkivItem *m_currentItem = nullptr; // only compared, to tell when another entry becomes current
    bool m_creating = false;
    bool m_currentRequested = false; // a current index set while building, applied when complete
    int m_requestedIndex = -1;
};
