#pragma once

#include <string>
#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/skiv/animation.h>

// The animations that run when an item changes from one state to another. `from` and `to` name states
// ("*", the default, for any; several separated by commas); a `reversible` transition also runs, with its
// sequences the other way round, for the change back. Controls run transitions of their own through run().
class VEL_EXPORT VelSkivTransition : public VelObject
{
    VEL_OBJECT(VelSkivTransition)

public:
    enum Match { NoMatch, Forward, Backward };

    explicit VelSkivTransition(VelObject *parent = nullptr);
    ~VelSkivTransition() override;

    const std::string &from() const { return m_from; }
    void setFrom(const std::string &from);
    const std::string &to() const { return m_to; }
    void setTo(const std::string &to);
    bool reversible() const { return m_reversible; }
    void setReversible(bool reversible);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isRunning() const { return m_running; }
    VelMorlListProperty<VelSkivAbstractAnimation> animations() const;
    void addAnimation(VelSkivAbstractAnimation *animation);

    Match matches(const std::string &fromState, const std::string &toState) const;
    // Runs the animations together, taking up the actions; a run in progress stops first.
    void run(const VelSkivAnimationActions &actions, bool reversed = false);
    // Stops where the animations are.
    void stop();
    // Jumps to the end of the run in progress (an endless one only stops) and ends it.
    void complete();

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TRANSITION_SIGNALS(X)      \
    X(FromChanged, fromChanged)             \
    X(ToChanged, toChanged)                 \
    X(ReversibleChanged, reversibleChanged) \
    X(EnabledChanged, enabledChanged)       \
    X(RunningChanged, runningChanged)
    enum Signal { VEL_SKIV_TRANSITION_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void setRunning(bool running);

    std::string m_from = "*";
    std::string m_to = "*";
    bool m_reversible = false;
    bool m_enabled = true;
    bool m_running = false;
    std::vector<VelSkivAbstractAnimation *> m_animations;
    VelSkivAnimationTicker m_ticker;
};
