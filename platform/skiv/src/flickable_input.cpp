// The flickable's input: presses and drags on itself or on its children (taken over through the child mouse
// event filter once the pointer travelled past the threshold), the flick at a fast release, and the wheel.

#include <velk/skiv/flickable.h>

#include <algorithm>
#include <cmath>

#include <velk/morl/test_clock.h>
#include <velk/skiv/input_event.h>

namespace {

// How far the pointer travels along an axis before a press becomes a drag, so that a click that wobbles stays a
// click.
constexpr double dragThreshold = 10;
// Slower releases come to rest where they are.
constexpr double minimumFlickVelocity = 50;
// Moves older than this before the last one, or a last move older than this at the release, give no velocity.
constexpr double velocityWindowMs = 100;
// One notch of the wheel (120 eighths of a degree) scrolls this far, over a short animation.
constexpr double wheelNotch = 120;
constexpr double wheelStep = 60;
constexpr double wheelDurationMs = 100;

} // namespace

void VelSkivFlickable::mousePressEvent(VelSkivInputEvent *event)
{
    if (!m_interactive) {
        event->ignore();
        return;
    }
    handlePress(mapFromScene(event->scenePosition()));
}

void VelSkivFlickable::mouseMoveEvent(VelSkivInputEvent *event) { handleMove(mapFromScene(event->scenePosition())); }

void VelSkivFlickable::mouseReleaseEvent(VelSkivInputEvent *event)
{
    handleRelease(mapFromScene(event->scenePosition()));
}

void VelSkivFlickable::mouseUngrabEvent(VelSkivInputEvent *) { endPress(false); }

bool VelSkivFlickable::childMouseEventFilter(VelSkivItem *, VelSkivInputEvent *event)
{
    if (!m_interactive)
        return false;
    const VelSkivPoint point = mapFromScene(event->scenePosition());
    switch (event->kind()) {
    // A press that stops moving content only stops it: the child does not see it.
    case VelSkivInputEvent::MousePress: return handlePress(point);
    // Once dragging, the flickable holds the press and the child loses it.
    case VelSkivInputEvent::MouseMove: return handleMove(point);
    case VelSkivInputEvent::MouseRelease: handleRelease(point); return false;
    default: return false;
    }
}

bool VelSkivFlickable::handlePress(VelSkivPoint point)
{
    const Status before = status();
    const bool wasMoving = isMoving();
    for (int axis = 0; axis < 2; ++axis) {
        Axis &a = m_axes[axis];
        a.interrupted = a.motion != Motion::None && a.motion != Motion::Scripted;
        if (a.interrupted)
            stopMotion(axis);
        a.pressPosition = a.position;
        a.dragging = false;
    }
    m_pressed = true;
    m_pressPoint = point;
    m_sampled = 0;
    addSample(point);
    notifyStatus(before);
    return wasMoving;
}

bool VelSkivFlickable::handleMove(VelSkivPoint point)
{
    if (!m_pressed)
        return false;
    addSample(point);
    const double travel[2] = {point.x - m_pressPoint.x, point.y - m_pressPoint.y};
    const Status before = status();
    for (int axis = 0; axis < 2; ++axis) {
        Axis &a = m_axes[axis];
        if (a.dragging || std::abs(travel[axis]) <= dragThreshold || !canFlick(orientationOf(axis)))
            continue;
        a.dragging = true;
        // The content follows from here on, without jumping by the threshold.
        a.dragOffset = travel[axis] < 0 ? -dragThreshold : dragThreshold;
        a.pressPosition = a.position;
    }
    const VelPointer<VelSkivFlickable> self(this);
    notifyStatus(before);
    for (int axis = 0; self && axis < 2; ++axis) {
        const Axis &a = m_axes[axis];
        if (a.dragging)
            applyPosition(axis, dragPosition(axis, a.pressPosition - (travel[axis] - a.dragOffset)));
    }
    return self && isDragging();
}

void VelSkivFlickable::handleRelease(VelSkivPoint point)
{
    if (!m_pressed)
        return;
    const Sample &last = m_samples[(m_sampled - 1) % sampleCount];
    if (point.x != last.point.x || point.y != last.point.y)
        addSample(point);
    endPress(true);
}

void VelSkivFlickable::endPress(bool mayFlick)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    const Status before = status();
    for (int axis = 0; axis < 2; ++axis) {
        Axis &a = m_axes[axis];
        const bool dragged = a.dragging;
        a.dragging = false;
        if (!dragged && !a.interrupted && !isOutOfBounds(axis))
            continue;
        const double velocity = dragged && mayFlick ? releaseVelocity(axis) : 0;
        if (!isOutOfBounds(axis) && std::abs(velocity) >= minimumFlickVelocity && canFlick(orientationOf(axis)))
            startFlick(axis, -std::clamp(velocity, -m_maximumFlickVelocity, m_maximumFlickVelocity));
        else
            settle(axis, Motion::Return);
    }
    notifyStatus(before);
}

double VelSkivFlickable::dragPosition(int axis, double position) const
{
    const double bounded = clampToBounds(axis, position);
    if (bounded == position || !(m_boundsBehavior & DragOverBounds))
        return bounded;
    const double excess = position - bounded;
    return bounded + (excess < 0 ? -dampedExcess(axis, -excess) : dampedExcess(axis, excess));
}

void VelSkivFlickable::addSample(VelSkivPoint point)
{
    m_samples[m_sampled % sampleCount] = {VelSkivAnimationTicker::clockFor(this).now(), point};
    ++m_sampled;
}

double VelSkivFlickable::releaseVelocity(int axis) const
{
    if (m_sampled < 2)
        return 0;
    const Sample &last = m_samples[(m_sampled - 1) % sampleCount];
    if (VelSkivAnimationTicker::clockFor(this).now() - last.time > velocityWindowMs)
        return 0; // the pointer rested before the release
    const Sample *first = &last;
    for (int back = 2; back <= std::min(m_sampled, sampleCount); ++back) {
        const Sample &earlier = m_samples[(m_sampled - back) % sampleCount];
        if (last.time - earlier.time > velocityWindowMs)
            break;
        first = &earlier;
    }
    const double elapsedMs = last.time - first->time;
    if (elapsedMs <= 0)
        return 0;
    const double travel = axis == 0 ? last.point.x - first->point.x : last.point.y - first->point.y;
    return travel / elapsedMs * 1000;
}

void VelSkivFlickable::wheelEvent(VelSkivWheelEvent *event)
{
    VelSkivPoint delta = event->angleDelta();
    // A plain wheel scrolls a view that only moves sideways sideways.
    if (delta.x == 0 && !canFlick(VelSkivNamespace::Vertical) && canFlick(VelSkivNamespace::Horizontal))
        delta = {delta.y, 0};
    const double turns[2] = {delta.x / wheelNotch, delta.y / wheelNotch};
    const Status before = status();
    bool taken = false;
    for (int axis = 0; axis < 2; ++axis) {
        Axis &a = m_axes[axis];
        if (turns[axis] == 0 || !std::isfinite(turns[axis]) || !canFlick(orientationOf(axis)) || a.dragging)
            continue;
        // Turns in quick succession add up.
        const double from = a.motion == Motion::Wheel ? a.target : a.position;
        const double target = clampToBounds(axis, from - turns[axis] * wheelStep);
        if (target == from)
            continue;
        taken = true;
        animateTo(axis, target, wheelDurationMs, Motion::Wheel);
    }
    if (!taken)
        event->ignore();
    notifyStatus(before);
}
