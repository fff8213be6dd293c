#include <velk/controls/swipe_delegate.h>

#include <cmath>

#include <velk/metaobject_builder.h>
#include <velk/skiv/input_event.h>
#include <velk/controls/swipe.h>

const VelMetaObject VelSkivSwipeDelegate::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSwipeDelegate>("VelSkivSwipeDelegate", &VelSkivItemDelegate::staticMetaObject)
        .readOnlyProperty("swipe", &VelSkivSwipeDelegate::swipe, nullptr, VelMetaProperty::Constant)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSwipeDelegate, VelSkivItemDelegate)

VelSkivSwipeDelegate::VelSkivSwipeDelegate(VelSkivItem *parent)
    : VelSkivItemDelegate(parent), m_swipe(new VelSkivSwipe(this))
{}

VelSkivSwipeDelegate::~VelSkivSwipeDelegate() = default;

// --- placing the swiped parts ---

void VelSkivSwipeDelegate::placeSwipedParts()
{
    const double shift = m_swipe->position() * width();
    const double offset = std::isfinite(shift) ? shift : 0;
    if (VelSkivItem *content = contentItem(); content && !content->isXSet())
        content->setLayoutX(leftPadding() + offset);
    if (VelSkivItem *face = background(); face && !face->isXSet())
        face->setLayoutX(leftInset() + offset);
}

void VelSkivSwipeDelegate::layoutContent()
{
    VelSkivItemDelegate::layoutContent();
    placeSwipedParts();
}

// A part that joins the delegate while it is swiped starts out swiped too.
void VelSkivSwipeDelegate::itemChange(Change change, VelSkivItem *other)
{
    VelSkivItemDelegate::itemChange(change, other);
    if (change == Change::ChildAdded && (other == contentItem() || other == background()))
        placeSwipedParts();
}

// The control puts its parts back at the paddings and the insets whenever it lays them out; a swiped part
// moves on from there.
void VelSkivSwipeDelegate::itemGeometryChanged(VelSkivItem *item, unsigned changed)
{
    VelSkivItemDelegate::itemGeometryChanged(item, changed);
    if ((changed & VelSkivItemChangeListener::X) && (item == contentItem() || item == background()))
        placeSwipedParts();
}

// --- dragging ---

void VelSkivSwipeDelegate::mousePressEvent(VelSkivInputEvent *event)
{
    VelSkivItemDelegate::mousePressEvent(event);
    m_pressX = event->position().x;
    m_swiping = false;
}

void VelSkivSwipeDelegate::mouseMoveEvent(VelSkivInputEvent *event)
{
    VelSkivItemDelegate::mouseMoveEvent(event);
    const double distance = event->position().x - m_pressX;
    if (!m_swiping && distance != 0) {
        m_swiping = true;
        m_swipeStart = m_swipe->position();
    }
    // Without a usable width or pointer position the content stays where it is.
    const double position = m_swipeStart + distance / width();
    if (m_swiping && width() > 0 && std::isfinite(position))
        m_swipe->moveTo(position);
}

void VelSkivSwipeDelegate::endSwipe()
{
    m_swiping = false;
    const double position = m_swipe->position();
    m_swipe->settleTo(position > 0.5 ? 1 : position < -0.5 ? -1 : 0);
}

void VelSkivSwipeDelegate::mouseReleaseEvent(VelSkivInputEvent *event)
{
    if (!m_swiping) {
        VelSkivItemDelegate::mouseReleaseEvent(event);
        return;
    }
    // Ends the press as one that did not click.
    VelSkivItemDelegate::mouseUngrabEvent(event);
    endSwipe();
}

void VelSkivSwipeDelegate::mouseUngrabEvent(VelSkivInputEvent *event)
{
    VelSkivItemDelegate::mouseUngrabEvent(event);
    if (m_swiping)
        endSwipe();
}
