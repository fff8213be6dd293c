/*
 * Joins a list of entries, a content item that shows them and the size of that content into one
 * control. The list is kept by m_entries, which reports changes back through entryListChanged, and
 * m_contentSize does the same for the size through contentSizeChanged; both reports are turned
 * into signals here. Objects declared in a document enter through the list properties and reach
 * the same addItem that scripts call. When the content item is replaced, the size tracking moves
 * to the new one and the entries are placed again.
 */
#include <velk/controls/container.h>

#include <velk/metaobject_builder.h>
#include <velk/morl/warning.h>
#include <velk/skiv/flickable.h>

#include "part_size_signals.h"

// As contentData is the default property, objects written inside a container without a property
// name arrive in appendContent.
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

// The two members get a pointer to a container that is still being constructed.
VelSkivContainer::VelSkivContainer(VelSkivTheme::Scope fontScope, VelSkivItem *parent)
    : VelSkivControl(fontScope, parent), m_entries(this, this),
      m_contentSize(this, &VelSkivContainer::contentSizeChanged)
{
    // The signal index is the same for all containers, so it is looked up once and kept.
    static const int signal = VelSkivControl::staticMetaObject.indexOfSignal("contentItemChanged");
    m_contentItemChanged = VelObject::connect(
        this, signal,
        [](void *self, void **) {
            auto *container = static_cast<VelSkivContainer *>(self);
            // By the time of the signal contentItem() is already the new one; the entries are then
            // placed again, since entryParent gives a different answer for it.
            container->m_contentSize.setContentItem(container->contentItem());
            container->m_entries.placeEntries();
        },
        this);
}

// Disconnected before the members go, because a change of the content item during the base's
// destruction would otherwise reach m_contentSize and m_entries after their end.
VelSkivContainer::~VelSkivContainer() { VelObject::disconnect(m_contentItemChanged); }

// Entries lie where the content item shows them: in the content item, or in what a flickable one scrolls.
VelSkivItem *VelSkivContainer::entryParent() const
{
    VelSkivItem *content = contentItem();
    // Without a content item the entries lie directly in the container. The const_cast is needed
    // because the method is const but its result has to be a usable parent.
    if (!content)
        return const_cast<VelSkivContainer *>(this);
    // Placed in the flickable itself, the entries would not move with its content.
    if (auto *flickable = velobject_cast<VelSkivFlickable>(content))
        return flickable->contentItem();
    return content;
}

void VelSkivContainer::entryListChanged(EntryChange change)
{
    // Indexed by EntryChange, so the order here must match that of its enumerators; a new kind of
    // change needs a signal at the same position.
    static constexpr Signal signals[] = {CountChanged, CurrentIndexChanged, CurrentItemChanged, ContentChildrenChanged};
    velEmit(this, signals[change]);
}

void VelSkivContainer::classBegin()
{
    VelSkivControl::classBegin();
    // Opens the creation phase of the entries, which componentComplete ends with finishCreation.
    m_entries.beginCreation();
}

void VelSkivContainer::componentComplete()
{
    // Comes before the base call, so that the entries are settled by the time the control itself
    // completes.
    m_entries.finishCreation();
    VelSkivControl::componentComplete();
}

// --- size ---

void VelSkivContainer::contentSizeChanged(VelObject *container, unsigned changed)
{
    // The callback is static and receives its owner as a plain object. The changed argument tells
    // which of the two size signals are due.
    auto *self = static_cast<VelSkivContainer *>(container);
    velSkivEmitPartSizeChanges(self, changed, ContentWidthChanged, ContentHeightChanged);
}

// --- list properties ---

VelMorlListProperty<VelSkivItem> VelSkivContainer::contentChildren() const
{
    // The getter is const but appending modifies the container, hence the const_cast. The list
    // stores no entries of its own: its functions find the container through the list's owner and
    // use its public methods, so it shows the current entries.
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
    // Given just an append function, as this list mixes entries with other objects and serves to
    // take in declarations.
    return VelMorlListProperty<VelObject>(const_cast<VelSkivContainer *>(this),
                                          {.append = &VelSkivContainer::appendContent});
}

void VelSkivContainer::appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object)
{
    auto *container = static_cast<VelSkivContainer *>(list.owner());
    // An item becomes an entry with a place in the count and the order; any other object is kept
    // as data and does not affect them.
    if (auto *item = velobject_cast<VelSkivItem>(object))
        container->addItem(item);
    else
        container->addData(object);
}
