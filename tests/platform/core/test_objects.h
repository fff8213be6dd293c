/*
 * Declares three classes that give the tests properties, signals, invokable methods and events to
 * observe. Each class keeps its signals in one macro list, expanded here into index enumerators
 * and in the source file into builder entries, so that both follow the same order. The signal
 * functions emit by those indices. A log pointer given to the constructor reaches the base through
 * the inherited constructors, and record() appends to it.
 */
#pragma once

#include <string>
#include <vector>

#include <velk/color.h>
#include <velk/object.h>
#include <velk/variant.h>

// A three-level hierarchy for the object-model tests: VelTestBase <- VelTestMiddle <- VelTestLeaf. Their
// meta-objects are defined derived class first (test_objects.cpp), so each is built while its base is not.

// Shared record of what happened, in order, for tests of event and destruction order.
using VelTestLog = std::vector<std::string>;

// The log is borrowed and must outlive the object, because the destructor still writes to it.
class VelTestBase : public VelObject
{
    VEL_OBJECT(VelTestBase)
public:
    enum Mode { Off, On, Auto };
    // Own methods: the signals, then add.
#define VEL_TEST_BASE_SIGNALS(X) X(CountChanged, countChanged) X(Value, value, VEL_SIGNAL_PARAMETERS(int), "v")
    // Add follows the signals because the builder also registers signals before methods; a new
    // signal belongs in the list, not after it.
    enum { VEL_TEST_BASE_SIGNALS(VEL_SIGNAL_ENUMERATOR) Add };

    // VelObject's constructor runs before m_log is set, but virtual calls made there do not reach
    // the overrides of this class, so the unset pointer is not read.
    explicit VelTestBase(VelObject *parent = nullptr, VelTestLog *log = nullptr) : VelObject(parent), m_log(log) {}
    // Runs after the destructors of derived classes, while the VelObject part still exists, so the
    // object's name can still be read.
    ~VelTestBase() override;

    int count() const { return m_count; }
    void setCount(int count);
    void resetCount() { setCount(0); }
    int add(int a, int b) { return a + b; }

    void countChanged() { velEmit(this, CountChanged); }
    void value(int v) { velEmit(this, Value, v); }

protected:
    bool event(VelEvent *event) override;
    void childEvent(VelChildEvent *event) override;
    void timerEvent(VelTimerEvent *event) override;
    void customEvent(VelEvent *event) override;
    // Without a log, entries are dropped. It can be const because it changes the log pointed to,
    // not the object.
    void record(const std::string &entry) const
    {
        if (m_log)
            m_log->push_back(entry);
    }

private:
    VelTestLog *m_log;
    int m_count = 0;
};

class VelTestMiddle : public VelTestBase
{
    VEL_OBJECT(VelTestMiddle)
public:
#define VEL_TEST_MIDDLE_SIGNALS(X) X(ModeChanged, modeChanged)
    // Numbering starts again in each class: these indices count this class's own signals and
    // methods, not the inherited ones.
    enum { VEL_TEST_MIDDLE_SIGNALS(VEL_SIGNAL_ENUMERATOR) Describe };

    using VelTestBase::VelTestBase;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    const std::string &label() const { return m_label; }
    void setLabel(const std::string &label) { m_label = label; }
    // Label "x" with a count of 4 gives "x:4".
    std::string describe() const { return m_label + ":" + std::to_string(count()); }

private:
    Mode m_mode = Off;
    std::string m_label;
};

class VelTestLeaf : public VelTestMiddle
{
    VEL_OBJECT(VelTestLeaf)
public:
    enum Shade { Light = 0, Dark = 1 };
#define VEL_TEST_LEAF_SIGNALS(X) X(ShadeChanged, shadeChanged)
    enum { VEL_TEST_LEAF_SIGNALS(VEL_SIGNAL_ENUMERATOR) Scale };

    using VelTestMiddle::VelTestMiddle;

    Shade shade() const { return m_shade; }
    void setShade(Shade shade);
    // Derived from the shade and not stored, which is why the property is read-only and names
    // shadeChanged as its signal.
    VelColor color() const { return m_shade == Dark ? VelColor(0xFF000000) : VelColor(0xFFFFFFFF); }
    VelVariant anything() const { return m_anything; }
    void setAnything(const VelVariant &value) { m_anything = value; }
    VelTestBase *buddy() const { return m_buddy; }
    void setBuddy(VelTestBase *buddy) { m_buddy = buddy; }
    // Only On scales: a factor of 1.5 with a count of 4 gives 6, while Off and Auto give 0.
    double scale(double factor, Mode mode) { return mode == On ? factor * count() : 0; }

private:
    Shade m_shade = Light;
    VelVariant m_anything;
    // Borrowed: nothing in this class deletes it.
    VelTestBase *m_buddy = nullptr;
};
