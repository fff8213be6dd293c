/*
 * Checks how attached objects of one kind link up as parents and children along the object tree of
 * their attachees, and when they are told of a new parent. Probes are attached to plain objects,
 * and their hook appends each call to the shared `updates` list. A test typically builds a tree,
 * clears that list, makes one change (a creation, a deletion or a move), then compares the links
 * and the recorded calls. A second kind of probe in the same tree shows that kinds stay apart. The
 * list outlives the tests, so the fixture has to empty it.
 */
#include <velk/controls/attached_property_propagator.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <velk/metaobject_builder.h>

namespace {

using Propagator = VelSkivAttachedPropertyPropagator;
using testing::ElementsAre;
using testing::IsEmpty;

// Every hook call, in order, across all objects of a test.
struct Update
{
    // Both pointers are only compared, so an entry may outlast the objects it names.
    Propagator *object;
    Propagator *newParent;
    bool operator==(const Update &) const = default;
};
std::vector<Update> updates;

} // namespace

// Outside the unnamed namespace: the classes' meta-objects name them.
class PropagatorRecorder : public Propagator
{
public:
    using Propagator::Propagator;
    // Records the call before running `onUpdate`, so the entry stands even if the callback
    // destroys objects.
    void attachedParentUpdated(Propagator *newParent) override
    {
        updates.push_back({this, newParent});
        if (onUpdate)
            onUpdate();
    }
    // Empty unless a test sets it, and calling an empty `std::function` throws, hence the check in
    // the hook.
    std::function<void()> onUpdate;
};

// Two kinds of attached object: neither sees the other.
class PropagatorProbe : public PropagatorRecorder
{
    VEL_OBJECT(PropagatorProbe)
public:
    // `initialize()` is called here and not in a base constructor, where a virtual call would not
    // yet reach the overrides of the derived classes.
    explicit PropagatorProbe(VelObject *attachee) : PropagatorRecorder(attachee) { initialize(); }
};
// Differs from `PropagatorProbe` only in its class and meta-object; both record through the same
// base.
class OtherPropagatorProbe : public PropagatorRecorder
{
    VEL_OBJECT(OtherPropagatorProbe)
public:
    explicit OtherPropagatorProbe(VelObject *attachee) : PropagatorRecorder(attachee) { initialize(); }
};

// The meta-object names `Propagator` as its base because `PropagatorRecorder` has none of its own,
// while the macro below takes the direct C++ base.
const VelMetaObject PropagatorProbe::staticMetaObject =
    VelMetaObjectBuilderBase("PropagatorProbe", &Propagator::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(PropagatorProbe, PropagatorRecorder)
const VelMetaObject OtherPropagatorProbe::staticMetaObject =
    VelMetaObjectBuilderBase("OtherPropagatorProbe", &Propagator::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(OtherPropagatorProbe, PropagatorRecorder)

namespace {

class PropagatorTest : public testing::Test
{
protected:
    // Clearing here is needed besides `TearDown`: the roots die with the fixture, after
    // `TearDown`, and hooks that run then can still add entries.
    void SetUp() override { updates.clear(); }
    void TearDown() override { updates.clear(); }

    // A plain object in the tree, owned by its parent (or by the test for a root).
    VelObject *node(VelObject *parent)
    {
        auto *object = new VelObject(parent);
        // Only roots are held here; a child is deleted by its parent, and holding it too would
        // delete it twice.
        if (!parent)
            m_roots.emplace_back(object);
        return object;
    }

    std::vector<std::unique_ptr<VelObject>> m_roots;
};

TEST_F(PropagatorTest, NearestAttachedAncestorOfTheSameKind)
{
    VelObject *root = node(nullptr);
    VelObject *mid = node(root);
    VelObject *leaf = node(mid);
    auto *rootProbe = new PropagatorProbe(root);
    auto *midOther = new OtherPropagatorProbe(mid);
    // The search from the leaf must pass over `mid`, which carries only the other kind, and go on
    // to the root.
    auto *leafProbe = new PropagatorProbe(leaf);
    auto *leafOther = new OtherPropagatorProbe(leaf);

    EXPECT_EQ(rootProbe->attachedParent(), nullptr);
    EXPECT_EQ(leafProbe->attachedParent(), rootProbe);
    EXPECT_EQ(leafOther->attachedParent(), midOther);
    EXPECT_THAT(rootProbe->attachedChildren(), ElementsAre(leafProbe));
    EXPECT_THAT(midOther->attachedChildren(), ElementsAre(leafOther));
    // Each object gets one call on creation, with a null parent when nothing of its kind is above
    // it.
    EXPECT_THAT(updates, ElementsAre(Update{rootProbe, nullptr}, Update{midOther, nullptr},
                                     Update{leafProbe, rootProbe}, Update{leafOther, midOther}));
}

TEST_F(PropagatorTest, NewAttachedObjectAdoptsTheOnesBelowIt)
{
    VelObject *root = node(nullptr);
    VelObject *a = node(root);
    VelObject *a1 = node(a);
    VelObject *a2 = node(a);
    VelObject *b = node(root);
    // The probes are made in the reverse order of their attachees, so the expected lists tell the
    // probes' creation order from the order in the tree.
    auto *a2Probe = new PropagatorProbe(a2);
    auto *a1Probe = new PropagatorProbe(a1);
    auto *bProbe = new PropagatorProbe(b);
    auto *other = new OtherPropagatorProbe(a1);
    updates.clear();

    auto *aProbe = new PropagatorProbe(a);
    EXPECT_THAT(aProbe->attachedChildren(), ElementsAre(a2Probe, a1Probe));
    EXPECT_EQ(a1Probe->attachedParent(), aProbe);
    EXPECT_EQ(bProbe->attachedParent(), nullptr);
    EXPECT_EQ(other->attachedParent(), nullptr);
    // The new object's own hook comes first, then its children's, in creation order.
    EXPECT_THAT(updates, ElementsAre(Update{aProbe, nullptr}, Update{a2Probe, aProbe}, Update{a1Probe, aProbe}));

    updates.clear();
    // Takes over only the topmost probes below it: `a1Probe` and `a2Probe` stay with `aProbe` and
    // get no call.
    auto *rootProbe = new PropagatorProbe(root);
    EXPECT_THAT(rootProbe->attachedChildren(), ElementsAre(bProbe, aProbe));
    EXPECT_THAT(aProbe->attachedChildren(), ElementsAre(a2Probe, a1Probe));
    EXPECT_THAT(updates, ElementsAre(Update{rootProbe, nullptr}, Update{bProbe, rootProbe}, Update{aProbe, rootProbe}));
}

TEST_F(PropagatorTest, NewAttachedObjectBetweenParentAndChildren)
{
    VelObject *root = node(nullptr);
    VelObject *a = node(root);
    VelObject *a1 = node(a);
    VelObject *b = node(root);
    auto *rootProbe = new PropagatorProbe(root);
    auto *a1Probe = new PropagatorProbe(a1);
    auto *bProbe = new PropagatorProbe(b);
    updates.clear();

    // Slips in between: `a1Probe` moves from `rootProbe` to the new probe, while `bProbe`, on
    // another branch, keeps its parent and gets no call.
    auto *aProbe = new PropagatorProbe(a);
    EXPECT_THAT(rootProbe->attachedChildren(), ElementsAre(bProbe, aProbe));
    EXPECT_THAT(aProbe->attachedChildren(), ElementsAre(a1Probe));
    EXPECT_THAT(updates, ElementsAre(Update{aProbe, rootProbe}, Update{a1Probe, aProbe}));
}

TEST_F(PropagatorTest, DestroyedParentHandsItsChildrenToTheNextOne)
{
    VelObject *root = node(nullptr);
    VelObject *a = node(root);
    VelObject *a1 = node(a);
    VelObject *c = node(root);
    auto *rootProbe = new PropagatorProbe(root);
    auto *a1Probe = new PropagatorProbe(a1);
    auto *cProbe = new PropagatorProbe(c);
    // Made last, it takes `a1Probe` from the root's probe and goes behind `cProbe` in that list.
    auto *aProbe = new PropagatorProbe(a);
    ASSERT_THAT(rootProbe->attachedChildren(), ElementsAre(cProbe, aProbe));
    updates.clear();

    // Only the attached object goes; its attachee `a` stays in the tree, so `a1` is still below
    // the root.
    delete aProbe;
    EXPECT_EQ(a1Probe->attachedParent(), rootProbe);
    // Back in creation order: a1's object is older than c's.
    EXPECT_THAT(rootProbe->attachedChildren(), ElementsAre(a1Probe, cProbe));
    EXPECT_THAT(updates, ElementsAre(Update{a1Probe, rootProbe}));

    updates.clear();
    // No probe is left above the two children, so both are told of a null parent.
    delete rootProbe;
    EXPECT_EQ(a1Probe->attachedParent(), nullptr);
    EXPECT_EQ(cProbe->attachedParent(), nullptr);
    EXPECT_THAT(updates, ElementsAre(Update{a1Probe, nullptr}, Update{cProbe, nullptr}));

    // The chain now reaches the root again: a new object there adopts both.
    updates.clear();
    auto *again = new PropagatorProbe(root);
    EXPECT_THAT(again->attachedChildren(), ElementsAre(a1Probe, cProbe));
}

TEST_F(PropagatorTest, ReparentingFindsTheParentAgain)
{
    VelObject *styled1 = node(nullptr);
    VelObject *styled2 = node(nullptr);
    VelObject *plain = node(nullptr);
    auto *probe1 = new PropagatorProbe(styled1);
    auto *probe2 = new PropagatorProbe(styled2);
    // Carries no probe itself but lies between `y` and `styled1`, so moving it changes the parent
    // of a probe further down.
    VelObject *x = node(styled1); // not styled
    VelObject *y = node(x);
    auto *yProbe = new PropagatorProbe(y);
    VelObject *z = node(styled1);
    auto *zProbe = new PropagatorProbe(z);
    ASSERT_EQ(yProbe->attachedParent(), probe1);
    updates.clear();

    // An ancestor between the object and its attached parent moves.
    x->setParent(styled2);
    EXPECT_EQ(yProbe->attachedParent(), probe2);
    EXPECT_THAT(probe1->attachedChildren(), ElementsAre(zProbe));
    EXPECT_THAT(probe2->attachedChildren(), ElementsAre(yProbe));
    EXPECT_THAT(updates, ElementsAre(Update{yProbe, probe2}));

    // The attachee itself moves, to a place without an attached ancestor.
    updates.clear();
    y->setParent(plain);
    EXPECT_EQ(yProbe->attachedParent(), nullptr);
    EXPECT_THAT(probe2->attachedChildren(), IsEmpty());
    EXPECT_THAT(updates, ElementsAre(Update{yProbe, nullptr}));

    // The old chain no longer matters; a move under the same attached parent changes nothing.
    updates.clear();
    // `y` has left `x`, so this moves no probe. `z` then goes below `x`, where the nearest probe
    // is still `probe1`, so its hook stays silent.
    x->setParent(styled1);
    z->setParent(x);
    EXPECT_EQ(zProbe->attachedParent(), probe1);
    EXPECT_THAT(updates, IsEmpty());

    // A move into a subtree below an attached object of the same kind.
    y->setParent(z);
    // `probe1` is further up the same chain, but the nearer `zProbe` wins.
    EXPECT_EQ(yProbe->attachedParent(), zProbe);
    EXPECT_THAT(updates, ElementsAre(Update{yProbe, zProbe}));

    // Moving the attachee of a parent keeps its children.
    updates.clear();
    // `y` travels along with `z`, so its nearest probe is unchanged and only `zProbe` is told.
    z->setParent(styled2);
    EXPECT_EQ(zProbe->attachedParent(), probe2);
    EXPECT_EQ(yProbe->attachedParent(), zProbe);
    EXPECT_THAT(updates, ElementsAre(Update{zProbe, probe2}));
}

TEST_F(PropagatorTest, ReparentedChildKeepsCreationOrder)
{
    VelObject *root = node(nullptr);
    VelObject *away = node(nullptr);
    auto *rootProbe = new PropagatorProbe(root);
    std::vector<Propagator *> probes;
    std::vector<VelObject *> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(node(root));
        probes.push_back(new PropagatorProbe(items.back()));
    }
    // Leaving and coming back must put the first probe in front again, not append it behind the
    // two that stayed.
    items[0]->setParent(away);
    items[0]->setParent(root);
    EXPECT_THAT(rootProbe->attachedChildren(), ElementsAre(probes[0], probes[1], probes[2]));
}

// Nothing is compared here: the test passes if each order of destruction runs through without a
// crash.
TEST_F(PropagatorTest, DestroyingTreesInAnyOrder)
{
    // Attached objects at every level; the attachees die before, with and after their attached objects.
    for (int order = 0; order < 3; ++order) {
        SCOPED_TRACE(order);
        // Held locally instead of through `node()`, so that the tree dies inside the loop, under
        // its trace.
        auto root = std::make_unique<VelObject>();
        new PropagatorProbe(root.get());
        VelObject *mid = new VelObject(root.get());
        auto *midProbe = new PropagatorProbe(mid);
        VelObject *leaf = new VelObject(mid);
        auto *leafProbe = new PropagatorProbe(leaf);
        new OtherPropagatorProbe(leaf);
        // Order 0 takes a subtree with its probes first, order 1 the probes before their
        // attachees, and order 2 leaves everything to the root.
        if (order == 0)
            delete mid;
        if (order == 1) {
            delete midProbe;
            delete leafProbe;
        }
        root.reset();
    }
}

TEST_F(PropagatorTest, HookMayDestroyALaterObject)
{
    VelObject *root = node(nullptr);
    VelObject *a = node(root);
    VelObject *b = node(root);
    // Made before b's probe, so its hook runs first when the root's probe adopts both.
    auto *aProbe = new PropagatorProbe(a);
    new PropagatorProbe(b);
    // Once: the hook runs again when the root's object goes.
    aProbe->onUpdate = [b, done = false]() mutable {
        // `std::exchange` returns the old flag and sets it, so `b` is deleted on the first call
        // only; a second delete would be undefined behaviour.
        if (!std::exchange(done, true))
            delete b;
    };
    updates.clear();

    auto *rootProbe = new PropagatorProbe(root);
    // There is no entry for b's probe: it went with `b` before its turn, so the walk over the
    // adopted children must notice that one has gone.
    EXPECT_THAT(updates, ElementsAre(Update{rootProbe, nullptr}, Update{aProbe, rootProbe}));
    EXPECT_THAT(rootProbe->attachedChildren(), ElementsAre(aProbe));
}

TEST_F(PropagatorTest, ObjectWithoutAttachee)
{
    // Lives on the stack, as there is no attachee to own it. The hook still runs once, with a null
    // parent.
    PropagatorProbe lonely(nullptr);
    EXPECT_EQ(lonely.attachedParent(), nullptr);
    EXPECT_THAT(updates, ElementsAre(Update{&lonely, nullptr}));
}

} // namespace
