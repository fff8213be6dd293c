#include <velk/controls/container.h>

#include <algorithm>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/morl/warning.h>
#include <velk/skiv/flickable.h>

const VelMetaObject VelSkivContainer::staticMetaObject =
    VelMetaObjectBuilder<VelSkivContainer>("VelSkivContainer", &VelSkivControl::staticMetaObject)
        .classInfo("DefaultProperty", "contentData")
        .signals({VEL_SKIV_CONTAINER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("addItem", &VelSkivContainer::addItem, {"item"})
        .method("insertItem", &VelSkivContainer::insertItem, {"index", "item"})
        .method("moveItem", &VelSkivContainer::moveItem, {"from", "to"})
        .method("removeItem", &VelSkivContainer::removeItem, {"item"})
        .method("takeItem", &VelSkivContainer::takeItem, {"index"})
        .method("itemAt", &VelSkivContainer::itemAt, {"index"})
        .method("setCurrentIndex", &VelSkivContainer::setCurrentIndex, {"index"})
        .method("incrementCurrentIndex", &VelSkivContainer::incrementCurrentIndex)
        .method("decrementCurrentIndex", &VelSkivContainer::decrementCurrentIndex)
        .readOnlyProperty("contentModel", &VelSkivContainer::contentModel)
        .readOnlyProperty("count", &VelSkivContainer::count, "countChanged")
        .property("currentIndex", &VelSkivContainer::currentIndex, &VelSkivContainer::setCurrentIndex,
                  "currentIndexChanged")
        .readOnlyProperty("currentItem", &VelSkivContainer::currentItem, "currentItemChanged")
        .property("contentWidth", &VelSkivContainer::contentWidth, &VelSkivContainer::setContentWidth,
                  &VelSkivContainer::resetContentWidth, "contentWidthChanged")
        .property("contentHeight", &VelSkivContainer::contentHeight, &VelSkivContainer::setContentHeight,
                  &VelSkivContainer::resetContentHeight, "contentHeightChanged")
        .readOnlyProperty("contentChildren", &VelSkivContainer::contentChildren, "contentChildrenChanged")
        .readOnlyProperty("contentData", &VelSkivContainer::contentData)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivContainer, VelSkivControl)

VelSkivContainer::VelSkivContainer(VelSkivItem *parent) : VelSkivContainer(VelSkivTheme::System, parent) {}

VelSkivContainer::VelSkivContainer(VelSkivTheme::Scope fontScope, VelSkivItem *parent)
    : VelSkivControl(fontScope, parent), m_model(new VelSkivItemList(this)),
      m_contentSize(this, &VelSkivContainer::contentSizeChanged)
{
    m_modelChanges[0] = VelObject::connect(m_model, "itemInserted", this,
                                           [this](void **args) { inserted(*static_cast<int *>(args[1])); });
    m_modelChanges[1] = VelObject::connect(m_model, "itemRemoved", this,
                                           [this](void **args) { removed(*static_cast<int *>(args[1])); });
    m_modelChanges[2] = VelObject::connect(m_model, "itemMoved", this, [this](void **args) {
        moved(*static_cast<int *>(args[1]), *static_cast<int *>(args[2]));
    });
    static const int signal = VelSkivControl::staticMetaObject.indexOfSignal("contentItemChanged");
    m_contentItemChanged = VelObject::connect(
        this, signal,
        [](void *self, void **) {
            auto *container = static_cast<VelSkivContainer *>(self);
            container->m_contentSize.setContentItem(container->contentItem());
            container->placeEntries();
        },
        this);
}

VelSkivContainer::~VelSkivContainer()
{
    // The entries this container owns go after it, and the list tells of each as it goes.
    for (const VelConnection &connection : m_modelChanges)
        VelObject::disconnect(connection);
    VelObject::disconnect(m_contentItemChanged);
    for (const Followed &entry : m_followed) {
        VelObject::disconnect(entry.watch);
        if (entry.item)
            entry.item->removeChangeListener(this);
    }
}

// --- entries ---

void VelSkivContainer::addItem(VelSkivItem *item)
{
    insertItem(m_model->indexOf(item) >= 0 ? count() - 1 : count(), item);
}

void VelSkivContainer::insertItem(int index, VelSkivItem *item)
{
    if (!item) {
        velMorlObjectWarning(this, "insertItem: cannot add a null item");
        return;
    }
    if (const int at = m_model->indexOf(item); at >= 0) {
        moveItem(at, index);
        return;
    }
    if (index < 0 || index > count()) {
        velMorlObjectWarning(this, "insertItem: index " + std::to_string(index) + " is outside 0.." +
                                       std::to_string(count()));
        return;
    }
    m_model->insert(index, item);
}

void VelSkivContainer::moveItem(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count()) {
        velMorlObjectWarning(this, "moveItem: cannot move from " + std::to_string(from) + " to " + std::to_string(to) +
                                       " among " + std::to_string(count()) + " items");
        return;
    }
    m_model->move(from, to);
}

void VelSkivContainer::removeItem(VelSkivItem *item)
{
    const int index = m_model->indexOf(item);
    if (index < 0) {
        velMorlObjectWarning(this, "removeItem: the item is not in the container");
        return;
    }
    takeItem(index);
}

VelSkivItem *VelSkivContainer::takeItem(int index)
{
    VelSkivItem *item = itemAt(index);
    if (!item) {
        velMorlObjectWarning(this, "takeItem: index " + std::to_string(index) + " is outside 0.." +
                                       std::to_string(count() - 1));
        return nullptr;
    }
    m_model->remove(index);
    if (item->parentItem() == entryParent())
        item->setParentItem(nullptr);
    return item;
}

bool VelSkivContainer::isFollowed(const VelSkivItem *item) const
{
    return std::any_of(m_followed.begin(), m_followed.end(),
                       [item](const Followed &entry) { return entry.item == item; });
}

void VelSkivContainer::inserted(int index)
{
    VelSkivItem *item = m_model->at(index);
    m_followed.insert(m_followed.begin() + index, {item, watchEntry(item)});
    item->addChangeListener(this);
    item->setParentItem(entryParent());
    entriesChanged();
    if (m_currentIndex >= index)
        changeCurrent(m_currentIndex + 1);
    else if (m_currentIndex < 0 && count() == 1 && !m_currentRequested)
        changeCurrent(index);
    velEmit(this, CountChanged);
    velEmit(this, ContentChildrenChanged);
}

void VelSkivContainer::removed(int index)
{
    const Followed entry = m_followed[std::size_t(index)];
    m_followed.erase(m_followed.begin() + index);
    VelObject::disconnect(entry.watch);
    if (entry.item)
        entry.item->removeChangeListener(this);
    entriesChanged();
    if (index < m_currentIndex || (index == m_currentIndex && (index > 0 || count() == 0)))
        changeCurrent(m_currentIndex - 1);
    else if (index == m_currentIndex)
        changeCurrent(index); // the next entry takes the place of the current one
    velEmit(this, CountChanged);
    velEmit(this, ContentChildrenChanged);
}

void VelSkivContainer::moved(int from, int to)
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
        velEmit(this, CurrentIndexChanged);
    }
    entriesChanged();
    velEmit(this, ContentChildrenChanged);
}

// Entries lie where the content item shows them: in the content item, or in what a flickable one scrolls.
VelSkivItem *VelSkivContainer::entryParent() const
{
    VelSkivItem *content = contentItem();
    if (!content)
        return const_cast<VelSkivContainer *>(this);
    if (auto *flickable = velobject_cast<VelSkivFlickable>(content))
        return flickable->contentItem();
    return content;
}

void VelSkivContainer::placeEntries()
{
    VelSkivItem *parent = entryParent();
    for (VelSkivItem *item : entries())
        item->setParentItem(parent);
}

// --- current entry ---

void VelSkivContainer::setCurrentIndex(int index)
{
    if (m_creating) {
        m_currentRequested = true;
        m_requestedIndex = index;
        return;
    }
    if (index < -1 || index >= count()) {
        velMorlObjectWarning(this, "currentIndex: " + std::to_string(index) + " is outside -1.." +
                                       std::to_string(count() - 1) + "; it stays " + std::to_string(m_currentIndex));
        return;
    }
    changeCurrent(index);
}

void VelSkivContainer::incrementCurrentIndex()
{
    if (m_currentIndex < count() - 1)
        changeCurrent(m_currentIndex + 1);
}

void VelSkivContainer::decrementCurrentIndex()
{
    if (m_currentIndex > 0)
        changeCurrent(m_currentIndex - 1);
}

void VelSkivContainer::changeCurrent(int index)
{
    const bool moved = index != m_currentIndex;
    m_currentIndex = index;
    if (moved)
        velEmit(this, CurrentIndexChanged);
    // The same index may name another entry now (the current one left and the next took its place).
    if (const VelSkivItem *item = currentItem(); item != m_currentItem) {
        m_currentItem = item;
        velEmit(this, CurrentItemChanged);
    }
    currentChanged();
}

void VelSkivContainer::classBegin()
{
    VelSkivControl::classBegin();
    m_creating = true;
}

void VelSkivContainer::componentComplete()
{
    m_creating = false;
    if (m_currentRequested) {
        // As without the request first, so that a refused one leaves the first entry current.
        m_currentRequested = false;
        if (m_currentIndex < 0 && count() > 0)
            changeCurrent(0);
        setCurrentIndex(m_requestedIndex);
    }
    VelSkivControl::componentComplete();
}

// --- hooks ---

void VelSkivContainer::entriesChanged() {}

void VelSkivContainer::currentChanged() {}

VelConnection VelSkivContainer::watchEntry(VelSkivItem *) { return {}; }

void VelSkivContainer::itemGeometryChanged(VelSkivItem *item, unsigned changed)
{
    VelSkivControl::itemGeometryChanged(item, changed);
    if ((changed & VelSkivItemChangeListener::Size) && isFollowed(item))
        entriesChanged();
}

void VelSkivContainer::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivControl::itemImplicitSizeChanged(item);
    if (isFollowed(item))
        entriesChanged();
}

void VelSkivContainer::itemDestroyed(VelSkivItem *item)
{
    // The list hears of it too and removes the entry; the container must not touch the item then.
    for (Followed &entry : m_followed)
        if (entry.item == item)
            entry.item = nullptr;
    if (item == m_currentItem)
        m_currentItem = nullptr;
    VelSkivControl::itemDestroyed(item);
}

// --- size ---

void VelSkivContainer::contentSizeChanged(VelObject *container, unsigned changed)
{
    auto *self = static_cast<VelSkivContainer *>(container);
    if (changed & VelSkivPartSize::Width)
        velEmit(self, ContentWidthChanged);
    if (changed & VelSkivPartSize::Height)
        velEmit(self, ContentHeightChanged);
}

// --- list properties ---

VelMorlListProperty<VelSkivItem> VelSkivContainer::contentChildren() const
{
    return VelMorlListProperty<VelSkivItem>(const_cast<VelSkivContainer *>(this),
                                            {.append = &VelSkivContainer::appendEntry,
                                             .count = &VelSkivContainer::entryCount,
                                             .at = &VelSkivContainer::entryAt});
}

void VelSkivContainer::appendEntry(const VelMorlListProperty<VelSkivItem> &list, VelSkivItem *item)
{
    static_cast<VelSkivContainer *>(list.owner())->addItem(item);
}

int VelSkivContainer::entryCount(const VelMorlListProperty<VelSkivItem> &list)
{
    return static_cast<VelSkivContainer *>(list.owner())->count();
}

VelSkivItem *VelSkivContainer::entryAt(const VelMorlListProperty<VelSkivItem> &list, int index)
{
    return static_cast<VelSkivContainer *>(list.owner())->itemAt(index);
}

VelMorlListProperty<VelObject> VelSkivContainer::contentData() const
{
    return VelMorlListProperty<VelObject>(const_cast<VelSkivContainer *>(this),
                                          {.append = &VelSkivContainer::appendContent});
}

void VelSkivContainer::appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object)
{
    auto *container = static_cast<VelSkivContainer *>(list.owner());
    if (auto *item = velobject_cast<VelSkivItem>(object))
        container->addItem(item);
    else
        container->addData(object);
}
