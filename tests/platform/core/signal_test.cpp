/*
 * Checks how connections behave when they, their sender or their context object change while a
 * signal is being emitted. The fixture owns one sender and a list named ran; slots append their
 * names to it, so comparing the list shows both which slots ran and in what order. Tests may
 * destroy the sender themselves, but must then set it to null because TearDown() deletes it.
 * Further tests cover callback connections ended on another thread, signal counts beyond two
 * bytes, refused connections and the notify hooks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <velk/log_capture.h>
#include <velk/metaobject_builder.h>
#include <velk/object.h>

#include "test_objects.h"

namespace {

// A sender with a log of slot runs; slots are std::function connections unless a test says otherwise.
class VelSignalTest : public ::testing::Test
{
protected:
    int countChanged() const { return VelTestBase::staticMetaObject.indexOfSignal("countChanged"); }
    int valueSignal() const { return VelTestBase::staticMetaObject.indexOfSignal("value"); }

    // Connects a slot to countChanged that first records its name and then runs the optional
    // action, so the name is in the list even if the action destroys the sender or the context. A
    // null context ties the connection to the sender alone.
    VelConnection logging(const VelObject *context, const std::string &name, std::function<void()> also = {})
    {
        return VelObject::connect(sender, countChanged(), context, [this, name, also](void **) {
            ran.push_back(name);
            if (also)
                also();
        });
    }

    // A raw pointer, since several slots delete the sender in the middle of an emission.
    VelTestBase *sender = new VelTestBase;
    std::vector<std::string> ran;

    void TearDown() override { delete sender; }
};

void logValue(void *data, void **args)
{
    auto &ran = *static_cast<std::vector<std::string> *>(data);
    // The first signal parameter is at args[1], as a pointer to the value. The data pointer is the
    // one given when connecting, here the list of runs.
    ran.push_back("callback:" + std::to_string(*static_cast<int *>(args[1])));
}

TEST_F(VelSignalTest, RunsInConnectionOrderAcrossForms)
{
    VelTestBase receiver;
    // Logs when the receiver emits its own value signal. The sender's signal is connected to that
    // signal below, so "method:" entries appear through a second, nested emission.
    VelObject::connect(&receiver, "value", nullptr, [this](void **args) {
        ran.push_back("method:" + std::to_string(*static_cast<int *>(args[1])));
    });
    VelObject::connect(sender, "value", nullptr, [this](void **args) {
        ran.push_back("function:" + std::to_string(*static_cast<int *>(args[1])));
    });
    VelObject::connect(sender, valueSignal(), &logValue, &ran);
    VelObject::connect(sender, valueSignal(), &receiver, receiver.effectiveMetaObject()->indexOfMethod("value"));
    VelObject::connect(sender, valueSignal(), nullptr, [this](void **) { ran.push_back("last"); });
    // Counts the four connections made on the sender; the one on the receiver's own signal is not
    // among them.
    EXPECT_EQ(sender->receivers(valueSignal()), 4);
    EXPECT_EQ(sender->receivers(countChanged()), 0);

    sender->value(5);
    sender->value(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"function:5", "callback:5", "method:5", "last", "function:2", "callback:2",
                                             "method:2", "last"}));
}

TEST_F(VelSignalTest, DisconnectDuringEmission)
{
    // Declared ahead of the slots, which capture them by reference: the handles are assigned only
    // after connect() has returned, yet must be current when the slots run.
    VelConnection self, later;
    self = logging(nullptr, "self", [&] { EXPECT_TRUE(VelObject::disconnect(self)); });
    logging(nullptr, "disconnects later", [&] { VelObject::disconnect(later); });
    later = logging(nullptr, "later");
    logging(nullptr, "end");
    sender->countChanged();
    sender->countChanged();
    // In the first emission "self" ends itself after its name is logged, and "later" is ended
    // before its turn, so it never appears. The second emission finds the two that remain.
    EXPECT_EQ(ran, (std::vector<std::string>{"self", "disconnects later", "end", "disconnects later", "end"}));
    EXPECT_FALSE(self.isValid());
    // Ending a connection that has already ended is harmless and reports false.
    EXPECT_FALSE(VelObject::disconnect(later));
    EXPECT_EQ(sender->receivers(countChanged()), 2);
}

TEST_F(VelSignalTest, ConnectionMadeDuringEmissionRunsFromTheNextOne)
{
    // Each run of "first" adds one more connection. The second emission therefore starts with two
    // and makes a third, which does not run in it.
    logging(nullptr, "first", [&] { logging(nullptr, "added"); });
    sender->countChanged();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    ran.clear();
    sender->countChanged();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST_F(VelSignalTest, LastConnectionEndedDuringEmissionStillBoundsIt)
{
    // The emission stops at the connection that was last when it began, even once that one has ended and
    // others were made after it.
    VelConnection last;
    logging(nullptr, "first", [&] {
        VelObject::disconnect(last);
        logging(nullptr, "added");
    });
    last = logging(nullptr, "last");
    sender->countChanged();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    ran.clear();
    sender->countChanged();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
    // The connections left are "first" and one "added" from each emission. In the second emission,
    // disconnecting last has no effect.
    EXPECT_EQ(sender->receivers(countChanged()), 3);
}

TEST_F(VelSignalTest, SenderDestroyedDuringEmissionStopsIt)
{
    // Turns null when the sender dies, which gives the test a way to observe the deletion.
    VelPointer<VelTestBase> watch(sender);
    VelTestBase context;
    const VelConnection toContext = logging(&context, "before");
    logging(nullptr, "destroys", [&] {
        delete sender;
        // Runs after the delete has ended this very connection, so the captures of a running slot
        // have to stay alive until it returns.
        sender = nullptr;
    });
    const VelConnection after = logging(nullptr, "after");
    watch->countChanged();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "destroys"}));
    EXPECT_TRUE(watch.isNull());
    EXPECT_FALSE(after.isValid());
    // The context is still alive here; the end of the sender alone is enough to end the
    // connection.
    EXPECT_FALSE(toContext.isValid());
}

TEST_F(VelSignalTest, SenderDestroyedInANestedEmission)
{
    // The outer emission of one signal runs a slot that emits another signal of the same sender, whose slot
    // destroys the sender: both emissions stop.
    VelObject::connect(sender, valueSignal(), nullptr, [this](void **) {
        // By now countChanged and value are both being emitted. When this slot returns, neither
        // emission may touch the sender again.
        delete sender;
        sender = nullptr;
    });
    logging(nullptr, "emits value", [&] { sender->value(1); });
    logging(nullptr, "not reached");
    sender->countChanged();
    EXPECT_EQ(ran, std::vector<std::string>{"emits value"});
}

TEST_F(VelSignalTest, ContextDestroyedEndsConnection)
{
    auto *context = new VelTestBase;
    auto *victim = new VelTestBase;
    const VelConnection kept = logging(context, "context");
    // std::exchange() clears victim before the object is deleted, so in the second emission the
    // slot deletes a null pointer, which does nothing.
    logging(nullptr, "kills victim", [&] { delete std::exchange(victim, nullptr); });
    const VelConnection toVictim = logging(victim, "victim");
    EXPECT_EQ(sender->receivers(countChanged()), 3);
    sender->countChanged();
    EXPECT_EQ(ran, (std::vector<std::string>{"context", "kills victim"}));
    EXPECT_FALSE(toVictim.isValid());

    delete context;
    EXPECT_FALSE(kept.isValid());
    // The count went from three to two when victim died during the emission, and to one with
    // context.
    EXPECT_EQ(sender->receivers(countChanged()), 1);
    ran.clear();
    sender->countChanged();
    EXPECT_EQ(ran, std::vector<std::string>{"kills victim"});
}

TEST_F(VelSignalTest, SlotDestroyingItsOwnContext)
{
    auto *context = new VelTestBase;
    // The context dies while its own slot is running. The emission must still go on to "after",
    // and the next one must skip the ended connection.
    const VelConnection running =
        logging(context, "destroys its context", [&] { delete std::exchange(context, nullptr); });
    logging(nullptr, "after");
    sender->countChanged();
    sender->countChanged();
    EXPECT_EQ(ran, (std::vector<std::string>{"destroys its context", "after", "after"}));
    EXPECT_FALSE(running.isValid());
}

TEST_F(VelSignalTest, SenderDestroyedEndsConnectionsOfItsContexts)
{
    VelTestBase context;
    const VelConnection connection = logging(&context, "slot");
    // The opposite direction: the sender goes first. The context leaves scope later, and its
    // destructor must not reach back to the dead sender.
    delete sender;
    sender = nullptr;
    EXPECT_FALSE(connection.isValid());
    EXPECT_FALSE(VelObject::disconnect(connection));
}

TEST_F(VelSignalTest, ManyContextsComeAndGo)
{
    // Removal is amortised: ended records are swept, the live ones keep their order.
    std::vector<VelTestBase *> contexts;
    for (int i = 0; i < 100; ++i) {
        contexts.push_back(new VelTestBase);
        logging(contexts.back(), std::to_string(i));
    }
    for (int i = 0; i < 100; ++i) {
        // Deletes the contexts whose number is not a multiple of ten: 90 connections end, and the
        // ten from 0 to 90 remain.
        if (i % 10)
            delete contexts[std::size_t(i)];
    }
    EXPECT_EQ(sender->receivers(countChanged()), 10);
    sender->countChanged();
    EXPECT_EQ(ran, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}));
    for (int i = 0; i < 100; i += 10)
        delete contexts[std::size_t(i)];
    EXPECT_EQ(sender->receivers(countChanged()), 0);
}

TEST_F(VelSignalTest, CallbackConnectionsComeAndGoAcrossThreads)
{
    // The memory of ended callback connections serves the next ones, on whichever thread released it.
    for (int round = 0; round < 2; ++round) {
        // Holds the handles until the end of the round, so the 300 connections of a round exist at
        // the same time before they are ended.
        std::vector<VelConnection> many;
        for (int i = 0; i < 300; ++i)
            many.push_back(VelObject::connect(sender, valueSignal(), &logValue, &ran));
        for (const VelConnection &connection : many)
            VelObject::disconnect(connection);
    }
    std::vector<VelConnection> two = {VelObject::connect(sender, valueSignal(), &logValue, &ran),
                                      VelObject::connect(sender, valueSignal(), &logValue, &ran)};
    EXPECT_EQ(sender->receivers(valueSignal()), 2);
    sender->value(7);
    EXPECT_EQ(ran, (std::vector<std::string>{"callback:7", "callback:7"}));

    // Both the disconnecting and the dropping of the handles happen on the other thread. join()
    // waits for it, so the checks that follow do not run concurrently with it.
    std::thread([&two] {
        for (const VelConnection &connection : two)
            VelObject::disconnect(connection);
        two.clear();
    }).join();
    EXPECT_EQ(sender->receivers(valueSignal()), 0);
    sender->value(8);
    EXPECT_EQ(ran.size(), 2u);
}

// A document may declare more properties, each with its signal, than two bytes count: every signal connected keeps
// its own connections, before and after the count passes two bytes.
TEST(VelSignalCount, MoreSignalsConnectedThanTwoBytesCount)
{
    // Two bytes count up to 65535, so 70000 signals go well past that.
    constexpr int count = 70000;
    VelMetaObjectBuilderBase builder("VelTestBase_Document", &VelTestBase::staticMetaObject);
    for (int i = 0; i < count; ++i)
        builder.addSignal(("s" + std::to_string(i)).c_str());
    // Declared before the sender, which is given its address, and therefore destroyed after it.
    const VelMetaObject dynamic = builder.build();
    VelTestBase sender;
    sender.setDynamicMetaObject(&dynamic);
    // Added signals are numbered after the methods of the base class, so signal i has method index
    // first + i.
    const int first = VelTestBase::staticMetaObject.methodCount();
    std::vector<int> calls(count);
    for (int i = 0; i < count; ++i)
        VelObject::connect(&sender, first + i, nullptr, [&calls, i](void **) { ++calls[std::size_t(i)]; });
    // Samples both ends of the range and the values around the two-byte limit. If an index were
    // cut to 16 bits, a signal past the limit would share the connections of a low one.
    for (const int i : {0, 1, 65533, 65534, 65535, 65536, count - 1}) {
        VelMetaObject::activate(&sender, first + i, nullptr);
        EXPECT_EQ(calls[std::size_t(i)], 1) << i;
        EXPECT_EQ(sender.receivers(first + i), 1) << i;
    }
    // Seven signals were activated, so exactly seven counters may hold 1. A slot that ran for a
    // signal it was not connected to would show up here.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), 1), 7);
}

TEST_F(VelSignalTest, MethodConnectionNeedsMatchingParameters)
{
    VelTestBase receiver;
    VelLogCapture capture;
    // The four attempts fail for different reasons: too many parameters, no method 999, no signal
    // of that name, and a method that is not a signal. Each returns an invalid connection and logs
    // one message.
    const int add = receiver.effectiveMetaObject()->indexOfMethod("add"); // (int, int): more than value gives
    EXPECT_FALSE(VelObject::connect(sender, valueSignal(), &receiver, add).isValid());
    EXPECT_FALSE(VelObject::connect(sender, valueSignal(), &receiver, 999).isValid());
    EXPECT_FALSE(VelObject::connect(sender, "noSuchSignal", nullptr, [](void **) {}).isValid());
    const int notASignal = VelTestBase::staticMetaObject.indexOfMethod("add");
    EXPECT_FALSE(VelObject::connect(sender, notASignal, &logValue, nullptr).isValid());
    EXPECT_EQ(capture.messages().size(), 4u);
    EXPECT_EQ(sender->receivers(valueSignal()), 0);
}

// Records the hooks called on the sender: "+" with the signal's name for a connection made, "-"
// for one ended.
class VelNotified : public VelTestBase
{
public:
    std::vector<std::string> notes;
    void connectNotify(const VelMetaMethod &signal) override { notes.push_back("+" + signal.name()); }
    void disconnectNotify(const VelMetaMethod &signal) override { notes.push_back("-" + signal.name()); }
};

TEST_F(VelSignalTest, ConnectAndDisconnectNotify)
{
    VelNotified notified;
    auto *context = new VelObject;
    const VelConnection a = VelObject::connect(&notified, "value", nullptr, [](void **) {});
    VelObject::connect(&notified, "countChanged", context, [](void **) {});
    VelObject::disconnect(a);
    // Destroying the context has to notify the sender just as an explicit disconnect does, which
    // gives the last entry in the notes.
    delete context;
    EXPECT_EQ(notified.notes, (std::vector<std::string>{"+value", "+countChanged", "-value", "-countChanged"}));
}

TEST_F(VelSignalTest, DisconnectNotifyEndingAnotherConnectionOfTheDyingContext)
{
    // While a context's connections end one by one, a sender told of one ends the next itself.
    class Disconnecting : public VelTestBase
    {
    public:
        VelConnection other;
        // Changes the sender's connections while the context is still working through its own
        // list. Once other has ended, further calls do nothing.
        void disconnectNotify(const VelMetaMethod &) override { VelObject::disconnect(other); }
    };
    Disconnecting notified;
    auto *context = new VelObject;
    notified.other = VelObject::connect(&notified, "value", context, [](void **) {});
    const VelConnection first = VelObject::connect(&notified, "countChanged", context, [](void **) {});
    // Has no context, so it must survive although it shares its signal with one that ends.
    const VelConnection kept = VelObject::connect(&notified, "countChanged", nullptr, [](void **) {});
    delete context;
    EXPECT_FALSE(first.isValid());
    EXPECT_FALSE(notified.other.isValid());
    EXPECT_TRUE(kept.isValid());
    EXPECT_EQ(notified.receivers(valueSignal()), 0);
    EXPECT_EQ(notified.receivers(countChanged()), 1);
}

TEST_F(VelSignalTest, DestroyedCarriesTheObject)
{
    auto *object = new VelTestLeaf;
    VelObject *seen = nullptr;
    // The argument is a pointer to a VelObject pointer, so it is read as that type and not as the
    // leaf class.
    VelObject::connect(object, "destroyed", nullptr, [&](void **args) { seen = *static_cast<VelObject **>(args[1]); });
    delete object;
    // Compares addresses only, since the object no longer exists.
    EXPECT_EQ(seen, object);
}

} // namespace
