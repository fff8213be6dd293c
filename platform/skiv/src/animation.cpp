/*
 * Runs animations against a clock. A ticker registers an update with the clock and hands it the
 * time elapsed since its start; the abstract animation turns that time into a loop number and a
 * time within the loop, which it passes to updateCurrentTime(). A run goes through prepareRun(),
 * beginRun(), repeated setCurrentTime() and endRun(), in that order. start() drives this sequence
 * from its own ticker, while a driven animation refuses start() and leaves the sequence to its
 * owner.
 */
#include <velk/skiv/animation.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/engine.h>
#include <velk/morl/test_clock.h>
#include <velk/morl/warning.h>

// --- ticker ---

VelSkivAnimationTicker::~VelSkivAnimationTicker() { stop(); }

VelMorlTestClock &VelSkivAnimationTicker::ownClock()
{
    // Built on first use and shared by every caller whose object has no engine.
    static VelMorlTestClock clock;
    return clock;
}

VelMorlTestClock &VelSkivAnimationTicker::clockFor(const VelObject *object)
{
    VelMorlEngine *engine = object ? VelMorlEngine::engineOf(object) : nullptr;
    return engine ? engine->clock() : ownClock();
}

// The callback shares the state with the ticker: an update may stop the ticker or destroy its owner, and the
// callback then finds the state cleared.
struct VelSkivAnimationTicker::State
{
    VelMorlTestClock *clock = nullptr;
    int id = 0;
    Update update;
};

void VelSkivAnimationTicker::start(const VelObject *context, Update update)
{
    // Ends an earlier run first, so that one ticker has at most one callback registered.
    stop();
    // The first update happens inside this call, with time 0. An update that is done at once, such
    // as that of an animation of total length 0, is not registered with the clock at all.
    if (update(0))
        return;
    auto state = std::make_shared<State>();
    state->clock = &clockFor(context);
    state->update = std::move(update);
    const double startTime = state->clock->now();
    state->id = state->clock->addTicker([state, startTime](double now) {
        // Holds the state, and with it the running update, until the callback returns, even if
        // stop() drops the other references meanwhile.
        const std::shared_ptr<State> keep = state;
        // An id of 0 means that the update itself stopped the ticker, so the callback is already
        // removed and must not be removed again.
        if (keep->update(now - startTime) && keep->id) {
            const int id = keep->id;
            keep->id = 0;
            keep->clock->removeTicker(id);
        }
    });
    m_state = std::move(state);
}

// The state outlives a run that ended by itself, with its id set to 0, so both have to be checked.
bool VelSkivAnimationTicker::isActive() const { return m_state && m_state->id; }

void VelSkivAnimationTicker::stop()
{
    if (m_state && m_state->id) {
        const int id = m_state->id;
        m_state->id = 0;
        m_state->clock->removeTicker(id);
    }
    m_state.reset();
}

// --- animation ---

const VelMetaObject VelSkivAbstractAnimation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivAbstractAnimation>("VelSkivAbstractAnimation", &VelObject::staticMetaObject)
        .enumeration("Loops", {{"Infinite", Infinite}})
        .signals({VEL_SKIV_ABSTRACT_ANIMATION_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("start", &VelSkivAbstractAnimation::start)
        .method("stop", &VelSkivAbstractAnimation::stop)
        .method("complete", &VelSkivAbstractAnimation::complete)
        .property("running", &VelSkivAbstractAnimation::isRunning, &VelSkivAbstractAnimation::setRunning,
                  "runningChanged")
        .property("loops", &VelSkivAbstractAnimation::loops, &VelSkivAbstractAnimation::setLoops, "loopsChanged")
        .build();

VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivAbstractAnimation, VelObject, VelMorlParserStatus, VelMorlPropertyValueSource)

VelSkivAbstractAnimation::VelSkivAbstractAnimation(VelObject *parent) : VelObject(parent) {}

VelSkivAbstractAnimation::~VelSkivAbstractAnimation() = default;

double VelSkivAbstractAnimation::totalDuration() const
{
    // Three loops of 250 last 750. Endless loops of length 0 last 0 rather than forever, so such a
    // run ends at its first update.
    const double length = loopDuration();
    if (m_loops == Infinite)
        return length > 0 ? std::numeric_limits<double>::infinity() : 0;
    return length * std::max(m_loops, 1);
}

void VelSkivAbstractAnimation::setLoops(int loops) { velUpdateProperty(this, LoopsChanged, m_loops, loops); }

void VelSkivAbstractAnimation::setRunning(bool running)
{
    // Remembers that a value was given, so that componentComplete() can tell an explicit false
    // from no setting.
    m_runningSet = true;
    m_wantRunning = running;
    // A document's `running: true` takes effect once everything it declares exists.
    if (!m_complete)
        return;
    if (running)
        start();
    else
        stop();
}

void VelSkivAbstractAnimation::start()
{
    if (m_driven) {
        velMorlObjectWarning(this, "an animation in a group, transition or behavior cannot be started by itself");
        return;
    }
    if (m_running)
        return;
    // Clears the flags of the previous run; without this, beginRun() would return early and
    // begin() would not be called again.
    prepareRun({}, false);
    beginRun();
    m_running = true;
    velEmit(this, RunningChanged);
    velEmit(this, Started);
    m_ticker.start(this, [this](double elapsed) {
        // The total is read at each tick, so a changed duration counts during a run. With a total
        // of 250, a tick at 260 sets the time to 250, which lands exactly on the end, and then
        // finishes.
        const double total = totalDuration();
        setCurrentTime(std::min(elapsed, total));
        if (elapsed < total)
            return false;
        finish();
        return true;
    });
}

void VelSkivAbstractAnimation::finish()
{
    // Reached from the ticker's update, which then ends the ticker by returning true, or from
    // complete(), which has stopped it beforehand. Only this path emits `finished`; stop() does
    // not.
    endRun();
    m_running = false;
    velEmit(this, RunningChanged);
    velEmit(this, Stopped);
    velEmit(this, Finished);
}

void VelSkivAbstractAnimation::stop()
{
    if (!m_running)
        return;
    m_ticker.stop();
    m_running = false;
    velEmit(this, RunningChanged);
    velEmit(this, Stopped);
}

void VelSkivAbstractAnimation::complete()
{
    if (!m_running)
        return;
    // An endless animation has no end to jump to, so it simply keeps running.
    const double total = totalDuration();
    if (!std::isfinite(total))
        return;
    m_ticker.stop();
    setCurrentTime(total);
    finish();
}

void VelSkivAbstractAnimation::prepareRun(const VelSkivAnimationActions &, bool)
{
    m_begun = false;
    m_ended = false;
}

void VelSkivAbstractAnimation::beginRun()
{
    // Drivers call this at every tick; only the first call after prepareRun() has an effect.
    if (m_begun)
        return;
    m_begun = true;
    m_ended = false;
    m_currentLoop = 0;
    begin();
}

void VelSkivAbstractAnimation::endRun() { m_ended = true; }

void VelSkivAbstractAnimation::setCurrentTime(double time)
{
    // With length 100 and 3 loops, time 250 gives loop 2 at 50. Time 300 would be loop 3, past the
    // last, so it gives loop 2 at 100: the end of the last loop, not the start of another. A zero
    // or infinite length stays in loop 0 and passes the time through.
    const double length = loopDuration();
    int loop = 0;
    double loopTime = time;
    if (length > 0 && std::isfinite(length)) {
        const int lastLoop = m_loops == Infinite ? std::numeric_limits<int>::max() : std::max(m_loops, 1) - 1;
        const double loops = std::floor(time / length);
        if (loops > lastLoop) {
            loop = lastLoop;
            loopTime = length;
        } else {
            loop = int(loops);
            loopTime = time - loops * length;
        }
    }
    // Announced before the update, so that a group can rewind its animations before they get a
    // time of the new loop. A tick that skips several loops announces this once.
    if (loop != m_currentLoop) {
        m_currentLoop = loop;
        loopRestarted();
    }
    updateCurrentTime(loopTime);
}

void VelSkivAbstractAnimation::begin() {}
void VelSkivAbstractAnimation::loopRestarted() {}

void VelSkivAbstractAnimation::setTarget(VelObject *object, int propertyIndex)
{
    m_sourceTarget = object;
    m_sourceProperty = propertyIndex;
}

// Until componentComplete(), setRunning() only records the wish.
void VelSkivAbstractAnimation::classBegin() { m_complete = false; }

void VelSkivAbstractAnimation::componentComplete()
{
    m_complete = true;
    // An animation on a property runs unless told not to.
    if (m_runningSet ? m_wantRunning : m_sourceTarget != nullptr)
        start();
}
