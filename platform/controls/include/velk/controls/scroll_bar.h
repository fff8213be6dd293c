#pragma once

#include <velk/controls/scroll_control.h>

// The scroll bar template (`ScrollBar`): a scroll control whose thumb the user may drag, while `interactive`.
//
// A press on the thumb holds the bar (`pressed`) and the thumb follows the pointer along the bar, its
// position bounded to 0..1 less the size; a press on the track beside the thumb first brings the thumb's
// middle to the pressed point, then drags it alike. Each such move, and increase() and decrease() (by
// `stepSize`, or a tenth when that is 0), is the user's: it goes on to the view the bar is attached to.
// `active` holds while the bar is pressed, while it is hovered and interactive, or while the view moves.
// `policy` tells the style when to show the bar (AsNeeded, AlwaysOff, AlwaysOn); the template shows it always.
class VEL_EXPORT VelSkivScrollBar : public VelSkivScrollControl
{
    VEL_OBJECT(VelSkivScrollBar)

public:
    enum Policy { AsNeeded, AlwaysOff, AlwaysOn };

    explicit VelSkivScrollBar(VelSkivItem *parent = nullptr);
    ~VelSkivScrollBar() override;

    double stepSize() const { return m_stepSize; }
    // A negative or not-a-number step size is refused with a warning.
    void setStepSize(double stepSize);
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool isInteractive() const { return m_interactive; }
    void setInteractive(bool interactive);
    int policy() const { return m_policy; }
    // One of the Policy values; another is refused with a warning.
    void setPolicy(int policy);

    void increase();
    void decrease();

protected:
    bool isBusy() const override;

    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SCROLL_BAR_SIGNALS(X)        \
    X(StepSizeChanged, stepSizeChanged)       \
    X(PressedChanged, pressedChanged)         \
    X(InteractiveChanged, interactiveChanged) \
    X(PolicyChanged, policyChanged)
    enum Signal { VEL_SKIV_SCROLL_BAR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Moves the position as the user does, bounded to 0..1 less the size.
    void moveTo(double position);
    // Drags the thumb so that the grabbed point of it lies at the coordinate along the bar.
    void dragTo(double along);

    double m_stepSize = 0;
    double m_grabOffset = 0; // from the thumb's start to the grabbed point, along the bar
    int m_policy = AsNeeded;
    bool m_pressed = false;
    bool m_interactive = true;
};
