/*
 * Exercises the object base class: who destroys whom and in which order, what weak pointers read
 * during and after destruction, and how events, properties and casts work at run time. Most
 * ownership tests hand a VelTestLog to their objects, clear it once the objects are set up, run
 * one operation and compare the whole log, so order and absence of lines are checked together.
 * Objects and connected lambdas write to the log through a pointer or reference, also from
 * destructors, so the log is declared before them and outlives them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <velk/log_capture.h>
#include <velk/metaobject_builder.h>
#include <velk/object.h>
#include <velk/property_update.h>

#include "test_objects.h"

namespace {

// Hands the object back, so an object can be created, named and stored in one expression.
VelTestBase *named(VelTestBase *object, const char *name)
{
    object->setObjectName(name);
    return object;
}

// Logs the destroyed signal of an object as "destroyed:<name>".
void logDestroyed(VelObject *object, VelTestLog &log)
{
    // args[1] points to the signal's argument, itself an object pointer, hence the cast to
    // VelObject ** and one dereference. The name can still be read here because the signal comes
    // before the object base is taken down.
    VelObject::connect(object, "destroyed", nullptr, [&log](void **args) {
        log.push_back("destroyed:" + (*static_cast<VelObject **>(args[1]))->objectName());
    });
}

TEST(VelObjectOwnership, ParentDestroysChildrenLastAddedFirstAfterDestroyed)
{
    VelTestLog log;
    auto *parent = named(new VelTestBase(nullptr, &log), "p");
    auto *a = named(new VelTestBase(parent, &log), "a");
    named(new VelTestBase(a, &log), "a1");
    named(new VelTestBase(parent, &log), "b");
    // Only "p" and "a" are connected, so the expected log has no destroyed line for "b" or "a1".
    for (VelObject *o : {static_cast<VelObject *>(parent), static_cast<VelObject *>(a)})
        logDestroyed(o, log);
    ASSERT_EQ(parent->children().size(), 2u);
    EXPECT_EQ(parent->children()[0], a);
    // Drops what building the tree logged, so that the comparison starts at the delete.
    log.clear();

    delete parent; // each class's own destructor runs before the object base's, which emits destroyed
    // Traced: ~p runs first, then the object base emits destroyed:p and destroys the children from
    // the back, "b" before "a". The same happens one level down: "a" logs its destructor and its
    // signal before its child "a1" goes.
    const VelTestLog expected{"~p", "destroyed:p", "~b", "~a", "destroyed:a", "~a1"};
    EXPECT_EQ(log, expected);
}

TEST(VelObjectOwnership, ChildDestroyedAloneLeavesItsParent)
{
    VelTestLog log;
    VelTestBase parent(nullptr, &log);
    parent.setObjectName("p");
    // The children get no log of their own, so only what the parent is told about them is
    // recorded.
    auto *a = named(new VelTestBase(&parent), "a");
    auto *b = named(new VelTestBase(&parent), "b");
    auto *c = named(new VelTestBase(&parent), "c");
    log.clear();
    delete b;
    // The remaining children close up and keep their order.
    EXPECT_EQ(parent.children(), (std::vector<VelObject *>{a, c}));
    EXPECT_EQ(log, VelTestLog{"p.childRemoved:b"});
}

// A child that destroys a sibling from its destructor: the parent must not destroy that sibling again.
class VelSiblingKiller : public VelObject
{
public:
    using VelObject::VelObject;
    // Deleting a null victim does nothing, so a killer that was given none is harmless.
    ~VelSiblingKiller() override { delete victim; }
    VelObject *victim = nullptr;
};

TEST(VelObjectOwnership, ChildDestroyingASiblingIsSafe)
{
    auto *parent = new VelObject;
    auto *victim = new VelObject(parent);
    // Must be created after the victim. Children go last added first, so the killer is destroyed
    // while the victim still exists; in the other order its destructor would delete an object that
    // is already gone.
    auto *killer = new VelSiblingKiller(parent);
    killer->victim = victim;
    VelPointer<VelObject> watch(victim);
    delete parent;
    EXPECT_TRUE(watch.isNull());
}

TEST(VelObjectOwnership, SetParentSendsEventsInOrderThenEmitsParentChanged)
{
    VelTestLog log;
    VelTestBase oldParent(nullptr, &log), newParent(nullptr, &log);
    oldParent.setObjectName("old");
    newParent.setObjectName("new");
    // Declared after both parents, so at the end of the test it goes first and neither parent is
    // left owning an object on the stack.
    VelTestBase child(&oldParent, &log);
    child.setObjectName("c");
    // The parent is read at the moment of the signal, which shows that the new parent is already
    // in place when parentChanged is emitted.
    VelObject::connect(&child, "parentChanged", nullptr, [&](void **) {
        log.push_back("parentChanged:" + (child.parent() ? child.parent()->objectName() : "none"));
    });
    log.clear();

    child.setParent(&newParent);
    // The old parent hears of the change first, then the new one, then the child by its event, and
    // the signal comes last.
    const VelTestLog expected{"old.childRemoved:c", "new.childAdded:c", "parentChange:c", "parentChanged:new"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(oldParent.children().empty());
    EXPECT_EQ(newParent.children(), std::vector<VelObject *>{&child});

    log.clear();
    child.setParent(&newParent);
    EXPECT_TRUE(log.empty()) << "the same parent again changes nothing";
    child.setParent(nullptr);
    EXPECT_EQ(log, (VelTestLog{"new.childRemoved:c", "parentChange:c", "parentChanged:none"}));
}

TEST(VelObjectOwnership, OwnAncestorIsRefused)
{
    VelObject root;
    auto *child = new VelObject(&root);
    auto *grandChild = new VelObject(child);
    VelLogCapture capture;
    // Accepting this would close a cycle: root above child above grandChild above root. An object
    // also counts as its own ancestor, which the next call tries. Each refused call logs one
    // message and leaves the parent as it was.
    root.setParent(grandChild);
    child->setParent(child);
    EXPECT_EQ(capture.messages().size(), 2u);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(child->parent(), &root);
}

class VelLoggingExtension : public VelObjectExtension
{
public:
    // Keeps a reference to the log, which therefore has to outlive the object that owns the
    // extension.
    explicit VelLoggingExtension(VelTestLog &log) : m_log(log) {}
    ~VelLoggingExtension() override { m_log.push_back("~extension"); }

private:
    VelTestLog &m_log;
};

TEST(VelObjectOwnership, ExtensionOutlivesChildren)
{
    VelTestLog log;
    auto *parent = new VelObject;
    parent->setExtension(std::make_unique<VelLoggingExtension>(log));
    named(new VelTestBase(parent, &log), "child");
    delete parent;
    // The extension goes only after the last child, so a child's destructor still runs while its
    // parent's extension exists.
    EXPECT_EQ(log, (VelTestLog{"~child", "~extension"}));
}

TEST(VelPointer, SharedRecordReadsNullAfterDestruction)
{
    auto *object = new VelTestLeaf;
    VelPointer<VelTestLeaf> first(object);
    VelPointer<VelObject> second(object);
    VelPointer<VelTestLeaf> copy = first;
    // The test takes a reference of its own, so the record can still be read after the object is
    // gone. The deref below gives it back.
    auto *record = VelkSharedPointer::ExternalRefCountData::getAndRef(object);
    // Five is the object's own reference, one each for first, second and copy, and the one just
    // taken by the test.
    EXPECT_EQ(record->weakref.load(), 5) << "the object's reference and four weak ones share one record";
    EXPECT_EQ(copy.data(), object);

    bool nullWhileDestroyed = false;
    // The pointer must read null as soon as the signal is emitted, not just after the delete has
    // returned, so slots cannot reach a half-destroyed object through it.
    VelObject::connect(object, "destroyed", nullptr, [&](void **) { nullWhileDestroyed = first.isNull(); });
    delete object;
    EXPECT_TRUE(nullWhileDestroyed);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(second.data(), nullptr);
    EXPECT_EQ(static_cast<VelTestLeaf *>(copy), nullptr);
    EXPECT_EQ(record->strongref.load(), 0);
    // Destruction gives back the object's own reference, 5 - 1 = 4. The three pointers still hold
    // the record although they read null.
    EXPECT_EQ(record->weakref.load(), 4);
    record->deref();

    VelTestLeaf other;
    // Assigning moves this pointer to the record of the new object; first stays on the old record
    // and goes on reading null.
    copy = &other;
    EXPECT_EQ(copy.data(), &other);
    EXPECT_TRUE(first.isNull());
}

TEST(VelPointer, MovingHandsTheReferenceOver)
{
    auto *object = new VelTestLeaf;
    VelPointer<VelTestLeaf> first(object);
    auto *record = VelkSharedPointer::ExternalRefCountData::getAndRef(object);
    VelPointer<VelTestLeaf> moved(std::move(first));
    VelPointer<VelTestLeaf> assigned;
    assigned = std::move(moved);
    // Had the two moves copied instead, first, moved and assigned would each hold a reference and
    // the count would be 5.
    EXPECT_EQ(record->weakref.load(), 3) << "the object's, the test's and the one pointer left";
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(moved.isNull());
    EXPECT_EQ(assigned.data(), object);
    delete object;
    EXPECT_TRUE(assigned.isNull());
    EXPECT_EQ(record->weakref.load(), 2);
    record->deref();
}

TEST(VelPointer, MadeDuringDestructionReadsNullAfterIt)
{
    auto *object = new VelObject;
    VelPointer<VelObject> late;
    // Assigns the pointer while the object is already being destroyed. It must join the dead
    // record and not start a new one, or it would hold a dangling address after the delete.
    VelObject::connect(object, "destroyed", nullptr, [&](void **args) { late = *static_cast<VelObject **>(args[1]); });
    delete object;
    EXPECT_TRUE(late.isNull());
}

TEST(VelObjectEvents, EventDispatchesByType)
{
    // One row for each event type: what event() returns, and the single line the handlers log,
    // null when nothing may be logged.
    struct Case
    {
        VelEvent::Type type;
        bool handled;
        const char *logged;
    };
    // Types from User upwards go to the custom handler: User logs 1000 and 1042 is User + 42.
    // ParentChange is logged and yet returned as not handled; None does neither.
    const Case cases[] = {
        {VelEvent::Timer, true, "timer:7"},
        {VelEvent::User, true, "custom:1000"},
        {VelEvent::Type(1042), true, "custom:1042"},
        {VelEvent::ChildAdded, true, "o.childAdded:"},
        {VelEvent::ChildRemoved, true, "o.childRemoved:"},
        {VelEvent::ParentChange, false, "parentChange:o"},
        {VelEvent::None, false, nullptr},
    };
    // Has no name, so the child lines in the table end right after the colon.
    VelObject anonymous;
    for (const Case &c : cases) {
        VelTestLog log;
        VelTestBase object(nullptr, &log);
        object.setObjectName("o");
        // Timer and child events carry data, the id 7 or the child, and need their own classes;
        // the other types are plain events.
        std::unique_ptr<VelEvent> event;
        if (c.type == VelEvent::Timer)
            event = std::make_unique<VelTimerEvent>(7);
        else if (c.type == VelEvent::ChildAdded || c.type == VelEvent::ChildRemoved)
            event = std::make_unique<VelChildEvent>(c.type, &anonymous);
        else
            event = std::make_unique<VelEvent>(c.type);
        EXPECT_EQ(static_cast<VelObject &>(object).event(event.get()), c.handled) << int(c.type);
        EXPECT_EQ(log, c.logged ? VelTestLog{c.logged} : VelTestLog{}) << int(c.type);
    }
}

TEST(VelObjectProperties, ByNameThroughTheMetaObject)
{
    VelTestLeaf leaf;
    int notified = 0;
    VelObject::connect(&leaf, "objectNameChanged", nullptr, [&](void **) { ++notified; });
    EXPECT_TRUE(leaf.setProperty("objectName", std::string("leaf")));
    // Setting the value it already has succeeds without a signal, so two successful calls leave
    // the counter at 1. It also shows that a C string and a std::string count as the same value.
    EXPECT_TRUE(leaf.setProperty("objectName", "leaf"));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(leaf.property("objectName"), VelVariant("leaf"));
    EXPECT_TRUE(leaf.setProperty("count", 4.0)); // converted to the int property
    EXPECT_EQ(leaf.property("count"), VelVariant(4));
    EXPECT_TRUE(leaf.setProperty("mode", "Auto")); // an enumeration takes its key
    EXPECT_EQ(leaf.mode(), VelTestBase::Auto);

    VelLogCapture capture;
    EXPECT_FALSE(leaf.setProperty("nothing", 1));
    EXPECT_FALSE(leaf.setProperty("count", "many"));
    EXPECT_FALSE(leaf.setProperty("color", VelColor(0xFF102030)));
    // Each of the three refused writes logs one message. The count is taken before the unknown
    // property is read below, so that read has no part in it.
    EXPECT_EQ(capture.messages().size(), 3u);
    EXPECT_FALSE(leaf.property("nothing").isValid());
    EXPECT_EQ(leaf.count(), 4);
}

// What every setter built on velUpdateProperty does: store and notify once for a real change only. NaN to NaN
// is no change, or a binding giving NaN would notify on each evaluation; -0 and 0 are one value.
TEST(VelObjectProperties, UpdateStoresAndNotifiesOnlyARealChange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double before, after;
        bool changes;
    };
    const Case cases[] = {
        {1, 1, false}, {1, 2, true}, {nan, nan, false}, {1, nan, true}, {nan, 1, true}, {0.0, -0.0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        VelTestBase sender;
        int notified = 0;
        VelObject::connect(&sender, "countChanged", nullptr, [&](void **) { ++notified; });
        // The field is a plain local variable; the sender only lends its signal.
        double field = c.before;
        EXPECT_EQ(velUpdateProperty(&sender, VelTestBase::CountChanged, field, c.after), c.changes);
        EXPECT_EQ(notified, c.changes ? 1 : 0);
        // Compares the sign bit because 0.0 == -0.0 is true. In the row 0.0 to -0.0 the field must
        // keep its positive sign, which proves that nothing was stored.
        EXPECT_EQ(std::signbit(field), std::signbit(c.changes ? c.after : c.before));
        // Plain == would fail in the NaN rows, since NaN is not equal to itself.
        EXPECT_TRUE(velSameValue(field, c.changes ? c.after : c.before));
    }
    std::string text = "a";
    VelTestBase sender;
    // The new value need not have the type of the field: a string literal is compared with the
    // stored std::string.
    EXPECT_FALSE(velUpdateProperty(&sender, VelTestBase::CountChanged, text, "a"));
    EXPECT_TRUE(velUpdateProperty(&sender, VelTestBase::CountChanged, text, std::string("b")));
    EXPECT_EQ(text, "b");
}

TEST(VelObjectCasts, VelobjectCastAndMetacastByName)
{
    VelTestLeaf leaf;
    VelTestBase base;
    VelObject plain;
    VelObject *asObject = &leaf;
    EXPECT_EQ(velobject_cast<VelTestMiddle>(asObject), static_cast<VelTestMiddle *>(&leaf));
    EXPECT_EQ(velobject_cast<const VelTestBase>(static_cast<const VelObject *>(asObject)), &leaf);
    EXPECT_EQ(velobject_cast<VelTestLeaf>(static_cast<VelObject *>(&base)), nullptr);
    EXPECT_EQ(velobject_cast<VelTestBase>(&plain), nullptr);
    EXPECT_EQ(velobject_cast<VelTestBase>(static_cast<VelObject *>(nullptr)), nullptr);

    struct Case
    {
        const char *name;
        // Untyped, so each row first casts to the class it names; what is compared is the address
        // of that part of the leaf. "VelTestLea" checks that the beginning of a class name is no
        // match, and a null name gives null.
        void *expected;
    };
    const Case cases[] = {
        {"VelTestLeaf", static_cast<VelTestLeaf *>(&leaf)},
        {"VelTestMiddle", static_cast<VelTestMiddle *>(&leaf)},
        {"VelTestBase", static_cast<VelTestBase *>(&leaf)},
        {"VelObject", static_cast<VelObject *>(&leaf)},
        {"VelTestLea", nullptr},
        {"Other", nullptr},
        {nullptr, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(asObject->velk_metacast(c.name), c.expected) << (c.name ? c.name : "null");
    EXPECT_TRUE(leaf.inherits("VelTestBase"));
    EXPECT_FALSE(base.inherits("VelTestLeaf"));
}

TEST(VelObjectCasts, DynamicMetaObjectTakesPrecedence)
{
    VelMetaObjectBuilderBase builder("VelTestLeaf_Document", &VelTestLeaf::staticMetaObject);
    builder.addSignal("declaredChanged");
    // The object keeps the address given to it, as the comparison with &dynamic shows, so the
    // meta-object is declared before the leaf and outlives it.
    const VelMetaObject dynamic = builder.build();
    VelTestLeaf leaf;
    leaf.setDynamicMetaObject(&dynamic);
    EXPECT_EQ(leaf.effectiveMetaObject(), &dynamic);
    EXPECT_EQ(velobject_cast<VelTestMiddle>(static_cast<VelObject *>(&leaf)), &leaf);
    EXPECT_TRUE(leaf.inherits("VelTestLeaf_Document"));
    const int declared = dynamic.indexOfSignal("declaredChanged");
    // Signals added by the builder are numbered after all inherited methods, so the first one gets
    // the base's method count as its index.
    EXPECT_EQ(declared, VelTestLeaf::staticMetaObject.methodCount());
    int calls = 0;
    EXPECT_TRUE(VelObject::connect(&leaf, "declaredChanged", nullptr, [&](void **) { ++calls; }).isValid());
    VelMetaObject::activate(&leaf, declared, nullptr);
    EXPECT_EQ(calls, 1);
}

// A child destroyed with its parent may look at the parent; by then only the object base is left, whatever the
// parent's dynamic meta-object said it was.
TEST(VelObjectCasts, ParentBeingDestroyedIsAPlainObjectToItsChildren)
{
    struct Watcher : VelObject
    {
        Watcher(VelObject *parent, bool &seen) : VelObject(parent), parentWasLeaf(seen) {}
        ~Watcher() override { parentWasLeaf = velobject_cast<VelTestLeaf>(parent()) != nullptr; }
        bool &parentWasLeaf;
    };
    VelMetaObjectBuilderBase builder("VelTestLeaf_Document", &VelTestLeaf::staticMetaObject);
    const VelMetaObject dynamic = builder.build();
    // Starts as true, so the test passes only if the watcher's destructor has run and written
    // false.
    bool parentWasLeaf = true;
    auto *leaf = new VelTestLeaf;
    leaf->setDynamicMetaObject(&dynamic);
    // Not stored because the leaf owns it; deleting the leaf runs its destructor, at a time when
    // the leaf's own class parts are already destroyed.
    new Watcher(leaf, parentWasLeaf);
    delete leaf;
    EXPECT_FALSE(parentWasLeaf);
}

} // namespace
