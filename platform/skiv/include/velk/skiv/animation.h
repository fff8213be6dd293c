#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/variant.h>
#include <velk/morl/list_property.h>
#include <velk/morl/parser_status.h>
#include <velk/morl/property_value_source.h>
#include <velk/skiv/list_types.h>

class VelMorlTestClock;

// A change that a transition or a behaviour hands to its animations: a property of an object and the value
// it goes to.
struct VelSkivAnimationAction
{
    VelObject *target = nullptr;
    int propertyIndex = -1;
    VelVariant to;
};
using VelSkivAnimationActions = std::vector<VelSkivAnimationAction>;

// Drives a timeline from the clock of the engine that created an object, or from the items layer's own
// clock for objects built in C++. The update gets the milliseconds since start() (0 at once, from start()
// itself) and returns true once the timeline is over, which stops the ticker.
class VEL_EXPORT VelSkivAnimationTicker
{
public:
    using Update = std::function<bool(double elapsedMs)>;

    VelSkivAnimationTicker() = default;
    ~VelSkivAnimationTicker();
    VEL_DISABLE_COPY(VelSkivAnimationTicker)

    void start(const VelObject *context, Update update);
    void stop();
    bool isActive() const;

    static VelMorlTestClock &clockFor(const VelObject *object);
    // The clock of objects that no engine created.
    static VelMorlTestClock &ownClock();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// The base of animations. An animation runs by itself (start(), `running`, or as a value source
// `NumberAnimation on x { }`), or as part of a group, a transition or a behaviour, which then drive its
// timeline through prepareRun(), beginRun(), setCurrentTime() and endRun().
class VEL_EXPORT VelSkivAbstractAnimation : public VelObject,
                                            public VelMorlParserStatus,
                                            public VelMorlPropertyValueSource
{
    VEL_OBJECT(VelSkivAbstractAnimation)

public:
    enum Loops : int { Infinite = -2 };

    explicit VelSkivAbstractAnimation(VelObject *parent = nullptr);
    ~VelSkivAbstractAnimation() override;

    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    int loops() const { return m_loops; }
    void setLoops(int loops);

    void start();
    void stop();
    // Jumps to the end and finishes.
    void complete();

    // The length of one loop in milliseconds (infinity for an endless one), and of all loops.
    virtual double loopDuration() const = 0;
    double totalDuration() const;

    // Driving by an owner. prepareRun() takes the actions the animation may apply and forgets what an
    // earlier run captured; beginRun() starts it (an animation reads its start values here, once per run);
    // setCurrentTime() moves it to a time between 0 and totalDuration(); endRun() marks it done.
    virtual void prepareRun(const VelSkivAnimationActions &actions, bool reversed);
    void beginRun();
    void setCurrentTime(double time);
    void endRun();
    bool hasBegun() const { return m_begun; }
    bool hasEnded() const { return m_ended; }
    // Whether a group, transition or behaviour drives the animation (it cannot run by itself then).
    bool isDriven() const { return m_driven; }
    void setDriven(bool driven) { m_driven = driven; }

    void setTarget(VelObject *object, int propertyIndex) override;
    void classBegin() override;
    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ABSTRACT_ANIMATION_SIGNALS(X) \
    X(RunningChanged, runningChanged)          \
    X(LoopsChanged, loopsChanged)              \
    X(Started, started)                        \
    X(Stopped, stopped)                        \
    X(Finished, finished)
    enum Signal { VEL_SKIV_ABSTRACT_ANIMATION_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Moves the animation to a time within the current loop.
    virtual void updateCurrentTime(double loopTime) = 0;
    // The run begins: read start values.
    virtual void begin();
    // A new loop starts.
    virtual void loopRestarted();

    // The target given as a value source, or null.
    VelObject *sourceTarget() const { return m_sourceTarget; }
    int sourceProperty() const { return m_sourceProperty; }

private:
    void finish();

    VelSkivAnimationTicker m_ticker;
    VelPointer<VelObject> m_sourceTarget;
    int m_sourceProperty = -1;
    int m_loops = 1;
    int m_currentLoop = 0;
    bool m_running = false;
    bool m_wantRunning = false;
    bool m_runningSet = false;
    bool m_complete = true;
    bool m_begun = false;
    bool m_ended = false;
    bool m_driven = false;
};
