/*
 * Selects an interval with two nodes that share one range. Changes of the range go to both nodes'
 * models and are signalled once by the slider; changes of a value, by a setter or by dragging, go
 * through setNodeValue, which keeps the first at or below the second. A press chooses the node
 * that following moves drag, until a release or a lost grab lets it go. The last pointer position
 * is remembered, so that the hovered state of the handles can be worked out again without a new
 * event.
 */
#include <velk/controls/range_slider.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <velk/metaobject_builder.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>

#include "slider_geometry.h"

const VelMetaObject VelSkivRangeSlider::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRangeSlider>("VelSkivRangeSlider", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_RANGE_SLIDER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("from", &VelSkivRangeSlider::from, &VelSkivRangeSlider::setFrom, "fromChanged")
        .property("to", &VelSkivRangeSlider::to, &VelSkivRangeSlider::setTo, "toChanged")
        .property("stepSize", &VelSkivRangeSlider::stepSize, &VelSkivRangeSlider::setStepSize, "stepSizeChanged")
        .property("orientation", &VelSkivRangeSlider::orientation, &VelSkivRangeSlider::setOrientation,
                  "orientationChanged")
        .readOnlyProperty("horizontal", &VelSkivRangeSlider::isHorizontal, "orientationChanged")
        .readOnlyProperty("vertical", &VelSkivRangeSlider::isVertical, "orientationChanged")
        .readOnlyProperty("first", &VelSkivRangeSlider::first, nullptr, VelMetaProperty::Constant)
        .readOnlyProperty("second", &VelSkivRangeSlider::second, nullptr, VelMetaProperty::Constant)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRangeSlider, VelSkivControl)

VelSkivRangeSlider::VelSkivRangeSlider(VelSkivItem *parent)
    : VelSkivControl(parent), m_orientation(VelSkivNamespace::Horizontal), m_first(new VelSkivRangeSliderNode(this, 0)),
      m_second(new VelSkivRangeSliderNode(this, 1))
{
    setFocusPolicy(VelSkivNamespace::StrongFocus);
}

VelSkivRangeSlider::~VelSkivRangeSlider()
{
    // A handle may outlive the slider, and must not go on notifying a listener that is gone.
    for (VelSkivRangeSliderNode *node : {m_first, m_second})
        if (node->m_handle)
            node->m_handle->removeChangeListener(this);
}

// --- values ---

void VelSkivRangeSlider::setRange(unsigned (VelSkivRangeModel::*set)(double), double value, Signal signal)
{
    const unsigned firstChanged = (m_first->m_range.*set)(value);
    // The first model answers for both, since both hold the same ends and step size. Returning
    // before the second call also keeps a refused number from being warned about twice.
    if (!(firstChanged & (VelSkivRangeModel::From | VelSkivRangeModel::To | VelSkivRangeModel::StepSize)))
        return;
    const unsigned secondChanged = (m_second->m_range.*set)(value);
    // Both models have the new range before any signal, so a handler finds them in agreement. With
    // 0 to 10 and the values 2 and 8, setTo(5) emits toChanged, then the first's move from 0.2 to
    // 0.4, then the second's new value 5 and position 1.
    velEmit(this, signal);
    m_first->rangeChanged(firstChanged);
    m_second->rangeChanged(secondChanged);
}

void VelSkivRangeSlider::setFrom(double from) { setRange(&VelSkivRangeModel::setFrom, from, FromChanged); }

void VelSkivRangeSlider::setTo(double to) { setRange(&VelSkivRangeModel::setTo, to, ToChanged); }

void VelSkivRangeSlider::setStepSize(double stepSize)
{
    setRange(&VelSkivRangeModel::setStepSize, stepSize, StepSizeChanged);
}

void VelSkivRangeSlider::setNodeValue(VelSkivRangeSliderNode *node, double value)
{
    // first.value never goes above second.value: a value past the other node's stops at it (not-a-number
    // goes on to the model, which refuses it). While the document creates the range slider the values are
    // kept as given, in whatever order it sets them.
    if (isComponentComplete())
        value = node == m_first ? std::min(value, m_second->value()) : std::max(value, m_first->value());
    // The model still bounds the result by the ends. With the values 3 and 6, setting the first to
    // 9 gives 6.
    node->rangeChanged(node->m_range.setValue(value));
}

void VelSkivRangeSlider::classBegin()
{
    VelSkivControl::classBegin();
    // From here on both models take values unbounded, so a value may be set before the ends that
    // allow it.
    m_first->m_range.beginCreation();
    m_second->m_range.beginCreation();
}

void VelSkivRangeSlider::componentComplete()
{
    VelSkivControl::componentComplete();
    // The second is settled first, because the first is then held against its final value.
    m_second->rangeChanged(m_second->m_range.finishCreation());
    // The bounds keep the order of the two values: only values set above each other need it restored.
    unsigned firstChanged = m_first->m_range.finishCreation();
    // The first gives way: 8 and 3 end as 3 and 3. The masks are joined, so that the first
    // announces both corrections in one go.
    if (m_first->value() > m_second->value())
        firstChanged |= m_first->m_range.setValue(m_second->value());
    m_first->rangeChanged(firstChanged);
}

// --- orientation ---

bool VelSkivRangeSlider::isHorizontal() const { return m_orientation == VelSkivNamespace::Horizontal; }

void VelSkivRangeSlider::setOrientation(int orientation)
{
    if (orientation == m_orientation || !velSkivIsSliderOrientation(this, orientation))
        return;
    const bool wasVertical = isVertical();
    m_orientation = orientation;
    velEmit(this, OrientationChanged);
    // A mirrored slider's visual position is taken to be the same in both orientations, so only an
    // unmirrored one has something to announce.
    if (wasVertical != isVertical() && !isMirrored()) {
        m_first->visualPositionMayHaveChanged();
        m_second->visualPositionMayHaveChanged();
    }
}

void VelSkivRangeSlider::itemChange(Change change, VelSkivItem *other)
{
    VelSkivControl::itemChange(change, other);
    switch (change) {
    case Change::MirrorHasChanged:
        // The visual position of a vertical slider does not depend on mirroring.
        if (isHorizontal()) {
            m_first->visualPositionMayHaveChanged();
            m_second->visualPositionMayHaveChanged();
        }
        break;
    case Change::EnabledHasChanged:
    // These changes need not come with a hover event, so the remembered pointer position is tested
    // again.
    case Change::VisibleHasChanged: updateHoveredNodes(); break;
    default: break;
    }
}

// --- pointer ---

bool VelSkivRangeSlider::isOverHandle(const VelSkivRangeSliderNode *node, VelSkivPoint point) const
{
    const VelSkivItem *handle = node->m_handle;
    // The point is in the slider's coordinates, while contains expects the handle's own. A node
    // without a handle is not hit.
    return handle && handle->contains(handle->mapFromItem(this, point));
}

void VelSkivRangeSlider::updateHoveredNodes()
{
    // Each node is tested on its own, so where the handles overlap both can be hovered.
    for (VelSkivRangeSliderNode *node : {m_first, m_second})
        node->setHovered(isHovered() && m_pointer && isOverHandle(node, *m_pointer));
}

void VelSkivRangeSlider::pointerMovedTo(std::optional<VelSkivPoint> point)
{
    // No value means that the pointer has left the slider.
    m_pointer = point;
    updateHoveredNodes();
}

void VelSkivRangeSlider::hoverEnterEvent(VelSkivInputEvent *event)
{
    VelSkivControl::hoverEnterEvent(event);
    pointerMovedTo(event->position());
}

void VelSkivRangeSlider::hoverMoveEvent(VelSkivInputEvent *event)
{
    pointerMovedTo(event->position());
    event->accept();
}

void VelSkivRangeSlider::hoverLeaveEvent(VelSkivInputEvent *event)
{
    VelSkivControl::hoverLeaveEvent(event);
    pointerMovedTo(std::nullopt);
}

VelSkivRangeSliderNode *VelSkivRangeSlider::nodeToPress(VelSkivPoint point) const
{
    const bool overFirst = isOverHandle(m_first, point);
    // A pointer over exactly one handle settles the choice; over both or neither, the distance
    // decides.
    if (overFirst != isOverHandle(m_second, point))
        return overFirst ? m_first : m_second;
    // The pointer's position along the slider is worked out for each node separately, as it takes
    // that node's handle into account.
    const auto firstAt = velSkivSliderPositionAt(*this, isVertical(), m_first->m_handle, point);
    const auto secondAt = velSkivSliderPositionAt(*this, isVertical(), m_second->m_handle, point);
    // With no position there is no distance to compare; falling back to the first means that a
    // press always has a node.
    if (!firstAt || !secondAt)
        return m_first;
    // With nodes at 0.2 and 0.8 and the pointer at 0.4 for both, the distances are 0.2 and 0.4, so
    // the first is taken.
    const double toFirst = std::abs(*firstAt - m_first->position());
    const double toSecond = std::abs(*secondAt - m_second->position());
    if (toFirst != toSecond)
        return toFirst < toSecond ? m_first : m_second;
    // Equally near (the handles lie on top of each other, say): the one that can move towards the pointer;
    // at the pointer's own value the second, unless it stands at the upper end already.
    const double value = m_first->m_range.valueAt(*firstAt);
    const double upper = std::max(from(), to());
    // With both at 5 in 0 to 10, a press at 3 takes the first and one at 7 the second. With both
    // at 10, a press at 10 must take the first: the second could go neither up past the end nor
    // down past the first, and the handles would be stuck.
    if (value < m_first->value() || (value == m_first->value() && m_second->value() >= upper))
        return m_first;
    return m_second;
}

void VelSkivRangeSlider::dragTo(VelSkivPoint point)
{
    VelSkivRangeSliderNode *node = m_pressedNode;
    // A node's pressed property can be written from outside, so it may have been cleared in the
    // middle of a drag; further moves then leave the value alone.
    if (!node || !node->isPressed())
        return;
    if (const auto position = velSkivSliderPositionAt(*this, isVertical(), node->m_handle, point))
        setNodeValue(node, node->m_range.valueAt(*position));
}

void VelSkivRangeSlider::mousePressEvent(VelSkivInputEvent *event)
{
    VelSkivControl::mousePressEvent(event);
    m_pressedNode = nodeToPress(event->position());
    // Has to come before dragTo, which ignores a node that is not pressed. The press itself
    // already moves the value to the pointer. Hover is updated last, as the handle may have moved
    // by then.
    m_pressedNode->setPressed(true);
    dragTo(event->position());
    pointerMovedTo(event->position());
}

void VelSkivRangeSlider::mouseMoveEvent(VelSkivInputEvent *event)
{
    dragTo(event->position());
    // A drag can go on outside the slider, and such positions must not count as hovering.
    if (isUnderPointer())
        pointerMovedTo(event->position());
}

void VelSkivRangeSlider::releaseNode()
{
    // The member is cleared before the signal goes out, so a handler finds the drag ended, and an
    // ungrab after a release does nothing more.
    if (VelSkivRangeSliderNode *node = std::exchange(m_pressedNode, nullptr))
        node->setPressed(false);
}

void VelSkivRangeSlider::mouseReleaseEvent(VelSkivInputEvent *) { releaseNode(); }

void VelSkivRangeSlider::mouseUngrabEvent(VelSkivInputEvent *) { releaseNode(); }

// --- handles ---

void VelSkivRangeSlider::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivControl::itemImplicitSizeChanged(item);
    for (VelSkivRangeSliderNode *node : {m_first, m_second})
        if (item == node->m_handle)
            node->updateHandleSize();
}

void VelSkivRangeSlider::itemDestroyed(VelSkivItem *item)
{
    VelSkivControl::itemDestroyed(item);
    // The node has to forget the item here, or its handle pointer would dangle.
    for (VelSkivRangeSliderNode *node : {m_first, m_second})
        if (item == node->m_handle)
            node->handleDestroyed();
}
