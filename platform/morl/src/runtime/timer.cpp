/*
 * Offers a timer to documents as properties, methods and signals, and maps its state onto one
 * entry in the engine's clock. A setter stores the value and emits its change signal; those that
 * affect timing then call update(), which drops the clock's entry and makes a new one. The clock
 * is known only from componentComplete() on, so values set while the document loads are just
 * stored. When the entry is due the clock calls fire(), which emits triggered().
 */
#include "runtime/timer.h"

#include <cstring>

#include <velk/metaobject_builder.h>
#include <velk/morl/engine.h>

namespace {
// One list yields both the enumerators and the signal table below, so the index given to velEmit
// matches the registered order.
#define VEL_MORL_TIMER_SIGNALS(X)                       \
    X(IntervalChanged, intervalChanged)                 \
    X(RunningChanged, runningChanged)                   \
    X(RepeatChanged, repeatChanged)                     \
    X(TriggeredOnStartChanged, triggeredOnStartChanged) \
    X(Triggered, triggered)
enum Signal { VEL_MORL_TIMER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
} // namespace

const VelMetaObject VelMorlTimer::staticMetaObject =
    VelMetaObjectBuilder<VelMorlTimer>("VelMorlTimer", &VelObject::staticMetaObject)
        .signals({VEL_MORL_TIMER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("start", &VelMorlTimer::start)
        .method("stop", &VelMorlTimer::stop)
        .method("restart", &VelMorlTimer::restart)
        .property("interval", &VelMorlTimer::interval, &VelMorlTimer::setInterval, "intervalChanged")
        .property("running", &VelMorlTimer::isRunning, &VelMorlTimer::setRunning, "runningChanged")
        .property("repeat", &VelMorlTimer::repeat, &VelMorlTimer::setRepeat, "repeatChanged")
        .property("triggeredOnStart", &VelMorlTimer::triggeredOnStart, &VelMorlTimer::setTriggeredOnStart,
                  "triggeredOnStartChanged")
        .build();

const VelMetaObject *VelMorlTimer::effectiveMetaObject() const
{
    // An instance with a dynamic meta-object of its own is described by that one.
    return dynamicMetaObject() ? dynamicMetaObject() : &staticMetaObject;
}

void *VelMorlTimer::velk_metacast(const char *className)
{
    // VelMorlParserStatus is the second base, so its address can differ from this; the cast
    // adjusts the pointer before it becomes void.
    if (className && !std::strcmp(className, VelMorlParserStatus::interfaceName))
        return static_cast<VelMorlParserStatus *>(this);
    if (className && !std::strcmp(className, "VelMorlTimer"))
        return this;
    return VelObject::velk_metacast(className);
}

int VelMorlTimer::velk_metacall(VelMetaCall call, int index, void **args)
{
    return effectiveMetaObject()->metacall(this, call, index, args);
}

VelMorlTimer::VelMorlTimer(VelObject *parent) : VelObject(parent) {}

VelMorlTimer::~VelMorlTimer()
{
    // The clock's callback holds this and must be gone before the object is.
    if (m_clock && m_timer)
        m_clock->stopTimer(m_timer);
}

void VelMorlTimer::setInterval(int interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    velEmit(this, IntervalChanged);
    // The count begins again: 600 ms into an interval of 1000, a change to 500 fires 500 ms from
    // now.
    update();
}

void VelMorlTimer::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    velEmit(this, RunningChanged);
    update();
    // Before completion the immediate trigger is left to componentComplete().
    if (running && m_triggeredOnStart && m_complete)
        velEmit(this, Triggered);
}

void VelMorlTimer::setRepeat(bool repeat)
{
    if (repeat == m_repeat)
        return;
    m_repeat = repeat;
    velEmit(this, RepeatChanged);
    update();
}

void VelMorlTimer::setTriggeredOnStart(bool value)
{
    if (value == m_triggeredOnStart)
        return;
    m_triggeredOnStart = value;
    velEmit(this, TriggeredOnStartChanged);
}

void VelMorlTimer::restart()
{
    m_running = true;
    update();
}

void VelMorlTimer::componentComplete()
{
    m_complete = true;
    if (VelMorlEngine *engine = VelMorlEngine::engineOf(this))
        m_clock = &engine->clock();
    update();
    if (m_running && m_triggeredOnStart)
        velEmit(this, Triggered);
}

// Brings the clock in line with the state: the old entry goes first, so there is at most one, and
// a new one is made only for a running, complete timer.
void VelMorlTimer::update()
{
    if (!m_clock)
        return;
    if (m_timer)
        m_clock->stopTimer(m_timer);
    m_timer = 0;
    if (m_running && m_complete)
        m_timer = m_clock->startTimer(m_interval, m_repeat, [this] { fire(); });
}

void VelMorlTimer::fire()
{
    if (!m_repeat) {
        // The clock has already dropped a single-shot entry. The state is cleared before
        // triggered() goes out, so a handler that calls start() finds the timer stopped and can
        // run it again.
        m_timer = 0;
        m_running = false;
        velEmit(this, RunningChanged);
    }
    velEmit(this, Triggered);
}
