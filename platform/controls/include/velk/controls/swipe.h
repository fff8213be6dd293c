#pragma once

#include <velk/global.h>
#include <velk/object.h>

class VelSkivSwipeDelegate;
class VelSkivTransition;

// The `swipe` group of a swipe delegate: `position`, how far the delegate's content is swiped aside, from -1
// (its whole width to the left) through 0 (at rest) to 1 (its whole width to the right), and the `transition`
// that carries the position to a rest when a drag ends. The position is at that rest when the transition
// ends, also where no animation of the transition moved it; without a transition it jumps there.
class VEL_EXPORT VelSkivSwipe : public VelObject
{
    VEL_OBJECT(VelSkivSwipe)

public:
    explicit VelSkivSwipe(VelSkivSwipeDelegate *delegate);
    ~VelSkivSwipe() override;

    double position() const { return m_position; }
    // Clamped to -1..1; not-a-number is warned about at the delegate and changes nothing.
    void setPosition(double position);
    VelSkivTransition *transition() const;
    // A transition replaced while it carries the position hands the rest of the way to the new one.
    void setTransition(VelSkivTransition *transition);

    // The position follows a drag: a settling run stops where it is.
    void moveTo(double position);
    // The position goes to rest, through the transition.
    void settleTo(double rest);

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SWIPE_SIGNALS(X) X(PositionChanged, positionChanged) X(TransitionChanged, transitionChanged)
    enum Signal { VEL_SKIV_SWIPE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void stopSettling();
    static void transitionRunningChanged(void *swipe, void **);

    VelSkivSwipeDelegate *m_delegate;
    double m_position = 0;
    double m_rest = 0;
    bool m_settling = false;
    VelPointer<VelSkivTransition> m_transition;
    VelConnection m_transitionRunning;
};
