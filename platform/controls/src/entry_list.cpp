#include <velk/controls/entry_list.h>

#include <algorithm>
#include <string>

#include <velk/morl/warning.h>

VelSkivEntryList::VelSkivEntryList(VelObject *owner, Holder *holder)
    : m_owner(owner), m_holder(holder), m_model(new VelSkivItemList(owner))
{
    m_modelChanges[0] = VelObject::connect(m_model, "itemInserted", owner,
                                           [this](void **args) { inserted(*static_cast<int *>(args[1])); });
    m_modelChanges[1] = VelObject::connect(m_model, "itemRemoved", owner,
                                           [this](void **args) { removed(*static_cast<int *>(args[1])); });
    m_modelChanges[2] = VelObject::connect(m_model, "itemMoved", owner, [this](void **args) {
        moved(*static_cast<int *>(args[1]), *static_cast<int *>(args[2]));
    });
}

VelSkivEntryList::~VelSkivEntryList()
{
    // The entries the holder owns go after it, and the model tells of each as it goes.
    for (const VelConnection &connection : m_modelChanges)
        VelObject::disconnect(connection);
    for (const Followed &entry : m_followed) {
        for (const VelConnection &watch : entry.watches)
            VelObject::disconnect(watch);
        if (entry.item)
            entry.item->removeChangeListener(this);
    }
}

// --- entries ---

void VelSkivEntryList::add(VelSkivItem *item) { insert(indexOf(item) >= 0 ? count() - 1 : count(), item); }

void VelSkivEntryList::insert(int index, VelSkivItem *item)
{
    if (!item) {
        velMorlObjectWarning(m_owner, "insertItem: cannot add a null item");
        return;
    }
    if (const int at = indexOf(item); at >= 0) {
        move(at, index);
        return;
    }
    if (index < 0 || index > count()) {
        velMorlObjectWarning(m_owner, "insertItem: index " + std::to_string(index) + " is outside 0.." +
                                          std::to_string(count()));
        return;
    }
    m_model->insert(index, item);
}

void VelSkivEntryList::move(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count()) {
        velMorlObjectWarning(m_owner, "moveItem: cannot move from " + std::to_string(from) + " to " +
                                          std::to_string(to) + " among " + std::to_string(count()) + " items");
        return;
    }
    m_model->move(from, to);
}

void VelSkivEntryList::remove(VelSkivItem *item)
{
    const int index = indexOf(item);
    if (index < 0) {
        velMorlObjectWarning(m_owner, "removeItem: the item is not one of the entries");
        return;
    }
    take(index);
}

VelSkivItem *VelSkivEntryList::take(int index)
{
    VelSkivItem *item = at(index);
    if (!item) {
        velMorlObjectWarning(m_owner, "takeItem: index " + std::to_string(index) + " is outside 0.." +
                                          std::to_string(count() - 1));
        return nullptr;
    }
    m_model->remove(index);
    if (item->parentItem() == m_holder->entryParent())
        item->setParentItem(nullptr);
    return item;
}

bool VelSkivEntryList::isFollowed(const VelSkivItem *item) const
{
    return std::any_of(m_followed.begin(), m_followed.end(),
                       [item](const Followed &entry) { return entry.item == item; });
}

void VelSkivEntryList::inserted(int index)
{
    VelSkivItem *item = m_model->at(index);
    Followed &entry = *m_followed.insert(m_followed.begin() + index, {item, {}});
    m_holder->watchEntry(item, entry.watches);
    item->addChangeListener(this);
    item->setParentItem(m_holder->entryParent());
    m_holder->entriesChanged();
    if (m_currentIndex >= index)
        changeCurrent(m_currentIndex + 1);
    else if (m_currentIndex < 0 && count() == 1 && !m_currentRequested)
        changeCurrent(index);
    m_holder->entryListChanged(Holder::Count);
    m_holder->entryListChanged(Holder::Children);
}

void VelSkivEntryList::removed(int index)
{
    const Followed entry = m_followed[std::size_t(index)];
    m_followed.erase(m_followed.begin() + index);
    for (const VelConnection &watch : entry.watches)
        VelObject::disconnect(watch);
    if (entry.item) {
        entry.item->removeChangeListener(this);
        m_holder->entryLeft(entry.item);
    }
    m_holder->entriesChanged();
    if (index < m_currentIndex || (index == m_currentIndex && (index > 0 || count() == 0)))
        changeCurrent(m_currentIndex - 1);
    else if (index == m_currentIndex)
        changeCurrent(index); // the next entry takes the place of the current one
    m_holder->entryListChanged(Holder::Count);
    m_holder->entryListChanged(Holder::Children);
}

void VelSkivEntryList::moved(int from, int to)
{
    const auto begin = m_followed.begin();
    if (from < to)
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    else
        std::rotate(begin + to, begin + from, begin + from + 1);
    int current = m_currentIndex;
    if (current == from)
        current = to;
    else if (from < current && current <= to)
        --current;
    else if (to <= current && current < from)
        ++current;
    if (current != m_currentIndex) {
        m_currentIndex = current;
        m_holder->entryListChanged(Holder::CurrentIndex);
    }
    m_holder->entriesChanged();
    m_holder->entryListChanged(Holder::Children);
}

void VelSkivEntryList::placeEntries()
{
    VelSkivItem *parent = m_holder->entryParent();
    for (VelSkivItem *item : items())
        item->setParentItem(parent);
}

// --- current entry ---

void VelSkivEntryList::setCurrentIndex(int index)
{
    if (m_creating) {
        m_currentRequested = true;
        m_requestedIndex = index;
        return;
    }
    if (index < -1 || index >= count()) {
        velMorlObjectWarning(m_owner, "currentIndex: " + std::to_string(index) + " is outside -1.." +
                                          std::to_string(count() - 1) + "; it stays " + std::to_string(m_currentIndex));
        return;
    }
    changeCurrent(index);
}

void VelSkivEntryList::incrementCurrentIndex()
{
    if (m_currentIndex < count() - 1)
        changeCurrent(m_currentIndex + 1);
}

void VelSkivEntryList::decrementCurrentIndex()
{
    if (m_currentIndex > 0)
        changeCurrent(m_currentIndex - 1);
}

void VelSkivEntryList::changeCurrent(int index)
{
    const bool moved = index != m_currentIndex;
    m_currentIndex = index;
    if (moved)
        m_holder->entryListChanged(Holder::CurrentIndex);
    // The same index may name another entry now (the current one left and the next took its place).
    if (const VelSkivItem *item = currentItem(); item != m_currentItem) {
        m_currentItem = item;
        m_holder->entryListChanged(Holder::CurrentItem);
    }
    m_holder->currentChanged();
}

void VelSkivEntryList::finishCreation()
{
    m_creating = false;
    if (m_currentRequested) {
        // As without the request first, so that a refused one leaves the first entry current.
        m_currentRequested = false;
        if (m_currentIndex < 0 && count() > 0)
            changeCurrent(0);
        setCurrentIndex(m_requestedIndex);
    }
}

// --- entries' changes ---

void VelSkivEntryList::itemGeometryChanged(VelSkivItem *item, unsigned changed)
{
    if ((changed & VelSkivItemChangeListener::Size) && isFollowed(item))
        m_holder->entriesChanged();
}

void VelSkivEntryList::itemImplicitSizeChanged(VelSkivItem *item)
{
    if (isFollowed(item))
        m_holder->entriesChanged();
}

void VelSkivEntryList::itemDestroyed(VelSkivItem *item)
{
    // The model hears of it too and removes the entry; the list must not touch the item then.
    for (Followed &entry : m_followed)
        if (entry.item == item)
            entry.item = nullptr;
    if (item == m_currentItem)
        m_currentItem = nullptr;
}
