/*
 * Turns clicks on the delegates in its content item into a current page. A delegate learns that it
 * is pressed through a context name, which setDelegate offers on the component and pressDelegate
 * writes on the items; the same name tells delegate items from other children. Press and move
 * events keep the delegate under the pointer pressed, and a release turns the delegate found there
 * into a page index by counting. m_pressedDelegate holds the one that is pressed, or null.
 */
#include <velk/controls/page_indicator.h>

#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/morl/context_names.h>
#include <velk/morl/warning.h>
#include <velk/skiv/input_event.h>

const VelMetaObject VelSkivPageIndicator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPageIndicator>("VelSkivPageIndicator", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_PAGE_INDICATOR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("count", &VelSkivPageIndicator::count, &VelSkivPageIndicator::setCount, "countChanged")
        .property("currentIndex", &VelSkivPageIndicator::currentIndex, &VelSkivPageIndicator::setCurrentIndex,
                  "currentIndexChanged")
        .property("interactive", &VelSkivPageIndicator::isInteractive, &VelSkivPageIndicator::setInteractive,
                  "interactiveChanged")
        .property("delegate", &VelSkivPageIndicator::delegate, &VelSkivPageIndicator::setDelegate, "delegateChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPageIndicator, VelSkivControl)

namespace {

// The name each object made from the delegate sees, true while it is the pressed one.
const std::string pressedName = "pressed";

} // namespace

VelSkivPageIndicator::VelSkivPageIndicator(VelSkivItem *parent) : VelSkivControl(parent) {}

VelSkivPageIndicator::~VelSkivPageIndicator() = default;

void VelSkivPageIndicator::setCount(int count)
{
    if (count < 0) {
        velMorlObjectWarning(this, "a count of " + std::to_string(count) + " pages is negative; the count stays " +
                                       std::to_string(m_count));
        return;
    }
    velUpdateProperty(this, CountChanged, m_count, count);
}

void VelSkivPageIndicator::setCurrentIndex(int index)
{
    velUpdateProperty(this, CurrentIndexChanged, m_currentIndex, index);
}

void VelSkivPageIndicator::setInteractive(bool interactive)
{
    // Without this, a delegate held down while the control is switched off would stay pressed
    // until the next pointer event.
    if (velUpdateProperty(this, InteractiveChanged, m_interactive, interactive) && !interactive)
        pressDelegate(nullptr);
}

VelMorlComponent *VelSkivPageIndicator::delegate() const { return m_delegate.data(); }

void VelSkivPageIndicator::setDelegate(VelMorlComponent *delegate)
{
    if (delegate == m_delegate.data())
        return;
    m_delegate = delegate;
    // Offered before the signal, so objects created in answer to it already find the name, with
    // false.
    if (delegate)
        velMorlOfferContextName(delegate, pressedName, VelVariant(false));
    velEmit(this, DelegateChanged);
}

// --- pressing ---

// The items made from a delegate are those that see its `pressed`.
bool VelSkivPageIndicator::isDelegateItem(const VelSkivItem *item)
{
    // An unpressed delegate holds false, which is still a valid variant, so validity and not the
    // value decides.
    return velMorlContextName(item, pressedName).isValid();
}

VelSkivItem *VelSkivPageIndicator::delegateAt(VelSkivPoint point) const
{
    VelSkivItem *content = contentItem();
    if (!content)
        return nullptr;
    // Mapped to the content item once and from there into each child; the first match in child
    // order wins.
    const VelSkivPoint inContent = mapToItem(content, point);
    for (VelSkivItem *child : content->childItemsInOrder())
        if (isDelegateItem(child) && child->isVisible() && child->contains(child->mapFromParent(inContent)))
            return child;
    return nullptr;
}

// For the children delegate, other item, delegate, the last one is page 1, since children that are
// no delegates are not counted. Gives -1 for null and for an item that is not a direct child of
// the content item.
int VelSkivPageIndicator::pageOf(const VelSkivItem *item) const
{
    VelSkivItem *content = contentItem();
    if (!item || !content || item->parentItem() != content)
        return -1;
    int page = 0;
    for (const VelSkivItem *child : content->childItemsInOrder()) {
        if (!isDelegateItem(child))
            continue;
        if (child == item)
            return page;
        ++page;
    }
    return -1;
}

void VelSkivPageIndicator::pressDelegate(VelSkivItem *item)
{
    VelSkivItem *before = m_pressedDelegate.data();
    if (item == before)
        return;
    // Stored before the writes, so a binding that leads back here compares with the new item.
    m_pressedDelegate = item;
    // The bindings that run on the first change may take the other item away.
    const VelPointer<VelSkivItem> next(item);
    if (before)
        velMorlSetContextName(before, pressedName, VelVariant(false));
    if (next)
        velMorlSetContextName(next.data(), pressedName, VelVariant(true));
}

void VelSkivPageIndicator::mousePressEvent(VelSkivInputEvent *event)
{
    if (!m_interactive) {
        event->ignore();
        return;
    }
    VelSkivControl::mousePressEvent(event);
    pressDelegate(delegateAt(event->position()));
}

void VelSkivPageIndicator::mouseMoveEvent(VelSkivInputEvent *event)
{
    // A drag moves the pressed state from delegate to delegate; outside the control none is
    // pressed.
    pressDelegate(m_interactive && event->isInside() ? delegateAt(event->position()) : nullptr);
}

void VelSkivPageIndicator::mouseReleaseEvent(VelSkivInputEvent *event)
{
    pressDelegate(nullptr);
    if (!m_interactive || !event->isInside())
        return;
    // The place of the release decides, not that of the press; between two delegates delegateAt
    // gives null, pageOf gives -1 and the index stays.
    if (const int page = pageOf(delegateAt(event->position())); page >= 0)
        setCurrentIndex(page);
}

void VelSkivPageIndicator::mouseUngrabEvent(VelSkivInputEvent *) { pressDelegate(nullptr); }
