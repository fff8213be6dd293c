// The flickable's motion on the clock: flicks that decelerate, overshoot and return, returns to bounds,
// scripted moves, and the notification of moving, dragging and flicking.

#include <velk/skiv/flickable.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <velk/morl/warning.h>

using Orientation = VelSkivNamespace::Orientation;

namespace {

constexpr double returnDurationMs = 300;
// A flick slow enough to take longer than this towards a resting position far away is sped up.
constexpr double longestFlickMs = 3000;

double easeOut(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

} // namespace

// --- status ---

VelSkivFlickable::Status VelSkivFlickable::status() const
{
    // Taken before a change and compared afterwards, so that several steps in between yield one
    // set of signals for the net result.
    return {{isMovingAlong(0), isMovingAlong(1)}, isDragging(), isFlicking()};
}

// Sends the signals for the difference between the two states, nested so that a movement starts
// before the drag or flick inside it and ends after it. When a drag turns into a flick, dragging
// ends, then flicking starts, and no movement signal is sent, since the content counts as moving
// throughout.
void VelSkivFlickable::notifyStatus(const Status &before)
{
    const Status now = status();
    const VelPointer<VelSkivFlickable> self(this);
    // False once a handler destroyed the flickable: nothing more is sent then.
    const auto send = [this, &self](Signal signal) {
        velEmit(this, signal);
        return bool(self);
    };
    static constexpr Signal axisSignals[2] = {MovingHorizontallyChanged, MovingVerticallyChanged};
    // The view as a whole moves while either axis does, so a second axis joining in sends its own
    // signal but no second MovementStarted.
    const bool wasMoving = before.movingAlong[0] || before.movingAlong[1];
    const bool isMovingNow = now.movingAlong[0] || now.movingAlong[1];
    for (int axis = 0; axis < 2; ++axis)
        if (!before.movingAlong[axis] && now.movingAlong[axis] && !send(axisSignals[axis]))
            return;
    if (!wasMoving && isMovingNow && !(send(MovingChanged) && send(MovementStarted)))
        return;
    if (before.dragging && !now.dragging && !send(DraggingChanged))
        return;
    if (before.flicking && !now.flicking && !(send(FlickingChanged) && send(FlickEnded)))
        return;
    if (!before.dragging && now.dragging && !send(DraggingChanged))
        return;
    if (!before.flicking && now.flicking && !(send(FlickingChanged) && send(FlickStarted)))
        return;
    for (int axis = 0; axis < 2; ++axis)
        if (before.movingAlong[axis] && !now.movingAlong[axis] && !send(axisSignals[axis]))
            return;
    if (wasMoving && !isMovingNow && send(MovingChanged))
        send(MovementEnded);
}

// --- bounds ---

double VelSkivFlickable::clampToBounds(int axis, double position) const
{
    // The range runs from 0 to the furthest scroll position, which is 0 when the content fits; all
    // positions then clamp to 0.
    return std::clamp(position, 0.0, maximumContentPosition(orientationOf(axis)));
}

bool VelSkivFlickable::isOutOfBounds(int axis) const
{
    return clampToBounds(axis, m_axes[axis].position) != m_axes[axis].position;
}

// Clamped twice: restingPosition is asked about a reachable position, and its answer may itself
// lie beyond the end.
double VelSkivFlickable::settledPosition(int axis, double position) const
{
    return clampToBounds(axis, restingPosition(orientationOf(axis), clampToBounds(axis, position)));
}

double VelSkivFlickable::dampedExcess(int axis, double excess) const
{
    // Half the excess at first, never more than half the view.
    const double limit = std::max(viewLength(orientationOf(axis)), 40.0) / 2;
    // The curve flattens as the excess grows. In a view of 400 the limit is 200, so an excess of
    // 100 shows as about 44 and one of 1000 as about 184. Views shorter than 40 use a limit of 20,
    // which keeps the divisor above zero.
    return limit * (1 - std::exp(-excess / (2 * limit)));
}

void VelSkivFlickable::boundsChanged()
{
    // During construction sizes may arrive one by one; clamping then would lose a contentX
    // assigned before contentWidth.
    if (!isComponentComplete())
        return;
    for (int axis = 0; axis < 2; ++axis) {
        Axis &a = m_axes[axis];
        const Status before = status();
        switch (a.motion) {
        case Motion::Flick:
            // A decelerating flick records its velocity at each tick and is planned again from
            // there against the new limits. A flick that merely animates to a resting position
            // carries no velocity, so it is settled instead.
            if (a.velocity != 0)
                startFlick(axis, a.velocity);
            else
                settle(axis, Motion::Flick);
            break;
        case Motion::Return:
        case Motion::Wheel:
            // A target still within the limits is left alone, so the animation goes on
            // undisturbed.
            if (clampToBounds(axis, a.target) != a.target)
                settle(axis, a.motion);
            break;
        // The caller chose this target, which may lie outside the bounds, so it is kept.
        case Motion::Scripted: break;
        case Motion::None:
            // Resting content jumps back without animation: at position 700 in a view of 300,
            // content shrinking from 1000 to 600 moves it to 300. Dragged content stays under the
            // pointer until the next move or the release.
            if (!a.dragging && isOutOfBounds(axis))
                applyPosition(axis, clampToBounds(axis, a.position));
            break;
        }
        const VelPointer<VelSkivFlickable> self(this);
        notifyStatus(before);
        // Handlers run after each axis, so the second axis may no longer exist.
        if (!self)
            return;
    }
}

// --- motion ---

void VelSkivFlickable::stopMotion(int axis)
{
    Axis &a = m_axes[axis];
    a.ticker.stop();
    // Tells a tick that is still running that its motion has been replaced or stopped; stopping
    // the ticker does not unwind a callback already under way. The content stays where it is, and
    // signals are left to the caller.
    ++a.generation;
    a.motion = Motion::None;
    a.velocity = 0;
}

void VelSkivFlickable::runMotion(int axis, Motion motion, double target, double durationMs, Path path,
                                 std::function<void()> then)
{
    stopMotion(axis);
    Axis &a = m_axes[axis];
    a.motion = motion;
    a.target = target;
    // Captured after stopMotion raised it, so it identifies this run alone.
    const unsigned generation = a.generation;
    a.ticker.start(
        this, [this, axis, durationMs, generation, path = std::move(path), then = std::move(then)](double elapsedMs) {
            Axis &axisState = m_axes[axis];
            const bool done = elapsedMs >= durationMs;
            // The last step takes the target itself rather than the path's value, so a late tick
            // or rounding cannot leave the content slightly off.
            double position = done ? axisState.target : path(elapsedMs);
            if (axisState.motion == Motion::Flick && !(m_boundsBehavior & OvershootBounds))
                position = clampToBounds(axis, position);
            const VelPointer<VelSkivFlickable> self(this);
            applyPosition(axis, position);
            // What follows the position may have destroyed the flickable or set off another motion.
            if (!self || m_axes[axis].generation != generation)
                return true;
            if (!done)
                return false;
            // Taken while the motion still counts as running. If the follow-up starts another
            // phase, the comparison finds no change, so a flick that overshoots and returns is
            // reported as one flick.
            const Status before = status();
            axisState.ticker.stop();
            axisState.motion = Motion::None;
            axisState.velocity = 0;
            if (then)
                then();
            notifyStatus(before);
            return true;
        });
}

void VelSkivFlickable::animateTo(int axis, double position, double durationMs, Motion motion)
{
    // A duration of zero or less jumps to the position. Status signals are left to the caller, as
    // in the other helpers that start motions.
    if (durationMs <= 0 || position == m_axes[axis].position) {
        stopMotion(axis);
        applyPosition(axis, position);
        return;
    }
    const double from = m_axes[axis].position;
    runMotion(axis, motion, position, durationMs, [from, position, durationMs](double elapsedMs) {
        return from + (position - from) * easeOut(elapsedMs / durationMs);
    });
}

// Moves with constant deceleration over the given distance, or less if the speed runs out first.
// The direction is 1 or -1, while speed and distance are magnitudes.
void VelSkivFlickable::decelerate(int axis, double direction, double speed, double deceleration, double distance,
                                  Motion motion, std::function<void()> then)
{
    const double from = m_axes[axis].position;
    // Stopping short of the distance when the speed runs out first.
    const double reach = speed * speed / (2 * deceleration);
    distance = std::min(distance, reach);
    // The squared speed left at the end. Speed 1000 and deceleration 2000 over a distance of 160
    // leave 360000, a speed of 600, so the motion lasts (1000 - 600) / 2000 = 0.2 seconds.
    // Rounding can push the value just below zero, hence the guard before the square root.
    const double remaining = speed * speed - 2 * deceleration * distance;
    const double seconds = (speed - std::sqrt(std::max(0.0, remaining))) / deceleration;
    runMotion(
        axis, motion, from + direction * distance, seconds * 1000,
        [this, axis, from, direction, speed, deceleration](double elapsedMs) {
            const double t = elapsedMs / 1000;
            // Kept up to date so that boundsChanged can continue the flick at its present speed.
            m_axes[axis].velocity = direction * (speed - deceleration * t);
            return from + direction * (speed * t - deceleration * t * t / 2);
        },
        std::move(then));
}

// Takes the velocity of the content position, where positive means scrolling forward; callers with
// a pointer velocity negate it first.
void VelSkivFlickable::startFlick(int axis, double velocity)
{
    const Axis &a = m_axes[axis];
    const double speed = std::abs(velocity);
    const double direction = velocity < 0 ? -1 : 1;
    if (speed == 0) {
        settle(axis, Motion::Flick);
        return;
    }
    // Where the flick would end by itself: from position 100 at velocity 1000 with deceleration
    // 2000 it travels 250, to 350.
    const double natural = a.position + direction * speed * speed / (2 * m_flickDeceleration);
    const bool past = clampToBounds(axis, natural) != natural;
    if (!past || !(m_boundsBehavior & OvershootBounds)) {
        // Plans the stop from its target. A distance of 3000 at speed 500 would take 12 seconds,
        // so the speed is raised to 2000 and the deceleration becomes about 667, which ends the
        // flick in 3 seconds.
        const double target = settledPosition(axis, natural);
        const double distance = (target - a.position) * direction;
        if (distance <= 0) {
            // The resting position lies behind: the content goes there rather than on.
            animateTo(axis, target, returnDurationMs, Motion::Flick);
            return;
        }
        // The deceleration that ends the flick there, for a speed that gets there in time.
        const double flickSpeed = std::max(speed, 2 * distance / (longestFlickMs / 1000));
        decelerate(axis, direction, flickSpeed, flickSpeed * flickSpeed / (2 * distance), distance, Motion::Flick,
                   nullptr);
        return;
    }
    // With overshoot allowed the flick has phases: decelerate up to the bound, run past it, then
    // return.
    const double bound = natural < 0 ? 0 : maximumContentPosition(orientationOf(axis));
    const double toBound = (bound - a.position) * direction;
    // The content is already at or beyond the bound and heading outwards, so the first phase is
    // skipped.
    if (toBound <= 0) {
        overshootFrom(axis, direction, speed);
        return;
    }
    // The speed left at the bound, carried into the overshoot so that the content does not visibly
    // change pace there.
    const double speedAtBound = std::sqrt(std::max(0.0, speed * speed - 2 * m_flickDeceleration * toBound));
    decelerate(axis, direction, speed, m_flickDeceleration, toBound, Motion::Flick,
               [this, axis, direction, speedAtBound] { overshootFrom(axis, direction, speedAtBound); });
}

void VelSkivFlickable::overshootFrom(int axis, double direction, double speed)
{
    const Axis &a = m_axes[axis];
    const double excess = std::abs(a.position - clampToBounds(axis, a.position));
    // The distance this speed would still cover, damped like a drag past the end: 600 with
    // deceleration 2000 gives 90, which a view of 400 reduces to about 40. What already lies
    // beyond the bound is then subtracted, so the total overshoot stays below the limit.
    const double overshoot = dampedExcess(axis, speed * speed / (2 * m_flickDeceleration));
    const double distance = overshoot - excess;
    if (speed <= 0 || distance <= 0) {
        settle(axis, Motion::Flick);
        return;
    }
    // The deceleration is chosen so that the speed reaches zero at the furthest point. The return
    // runs as Motion::Flick too, which keeps flicking true until the content is back.
    decelerate(axis, direction, speed, speed * speed / (2 * distance), distance, Motion::Flick,
               [this, axis] { settle(axis, Motion::Flick); });
}

// Brings the content to its resting position from wherever it is now. If it is there already, a
// motion still running is stopped, as it would carry the content away again.
void VelSkivFlickable::settle(int axis, Motion motion)
{
    const double target = settledPosition(axis, m_axes[axis].position);
    if (target != m_axes[axis].position)
        animateTo(axis, target, returnDurationMs, motion);
    else if (m_axes[axis].motion != Motion::None)
        stopMotion(axis);
}

// --- the motion API ---

void VelSkivFlickable::moveContentTo(Orientation orientation, double position, double durationMs)
{
    if (refuseNonFinite("content position", position))
        return;
    const Status before = status();
    // The position may lie outside the bounds and is not corrected. A duration that is not finite
    // counts as 0, which makes the move a jump.
    animateTo(axisOf(orientation), position, std::isfinite(durationMs) ? durationMs : 0, Motion::Scripted);
    notifyStatus(before);
}

void VelSkivFlickable::flick(double xVelocity, double yVelocity)
{
    // Both velocities are checked before either axis starts, so a refused call leaves the two axes
    // as they were.
    if (refuseNonFinite("flick velocity", xVelocity) || refuseNonFinite("flick velocity", yVelocity))
        return;
    const Status before = status();
    const double velocities[2] = {xVelocity, yVelocity};
    for (int axis = 0; axis < 2; ++axis) {
        if (velocities[axis] == 0 || !canFlick(orientationOf(axis)))
            continue;
        // A pointer's velocity: moving right or down takes the content towards its start.
        const double capped = std::clamp(velocities[axis], -m_maximumFlickVelocity, m_maximumFlickVelocity);
        startFlick(axis, -capped);
    }
    notifyStatus(before);
}

void VelSkivFlickable::cancelFlick()
{
    const Status before = status();
    // Only flicks stop; returns, wheel and scripted moves go on. Content halted in an overshoot
    // stays out of bounds until something settles it, such as returnToBounds.
    for (int axis = 0; axis < 2; ++axis)
        if (m_axes[axis].motion == Motion::Flick)
            stopMotion(axis);
    notifyStatus(before);
}

void VelSkivFlickable::returnToBounds()
{
    const Status before = status();
    for (int axis = 0; axis < 2; ++axis)
        if (isOutOfBounds(axis))
            settle(axis, Motion::Return);
    notifyStatus(before);
}
