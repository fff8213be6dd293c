#pragma once

#include <velk/controls/abstract_button.h>

class VelSkivTransition;

// The delay button template (`DelayButton`): a button that activates once it has been held down for `delay`
// milliseconds. `progress` (0 to 1) shows how far the hold has come: while the button is pressed the
// `transition` runs it towards 1, and when the press ends it runs back towards 0 from wherever it stands; the
// style's transition decides how long each run takes. Without a transition the progress jumps. When the
// progress reaches 1 the button becomes checked and emits `activated`. A click does not toggle it.
class VEL_EXPORT VelSkivDelayButton : public VelSkivAbstractButton
{
    VEL_OBJECT(VelSkivDelayButton)

public:
    explicit VelSkivDelayButton(VelSkivItem *parent = nullptr);
    ~VelSkivDelayButton() override;

    int delay() const { return m_delay; }
    // A negative delay is warned about and taken as 0.
    void setDelay(int delay);
    double progress() const { return m_progress; }
    // Clamped to 0..1; not-a-number is warned about and changes nothing.
    void setProgress(double progress);
    VelSkivTransition *transition() const;
    void setTransition(VelSkivTransition *transition);

protected:
    void pressedChange() override;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_DELAY_BUTTON_SIGNALS(X)    \
    X(DelayChanged, delayChanged)           \
    X(ProgressChanged, progressChanged)     \
    X(TransitionChanged, transitionChanged) \
    X(Activated, activated)
    enum Signal { VEL_SKIV_DELAY_BUTTON_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void runTowards(double progress);

    int m_delay = 300;
    double m_progress = 0;
    VelPointer<VelSkivTransition> m_transition;
};
