// The item tree: effective visibility and enabled state under ancestors and after reparenting, the visual
// parent and paint order, the implicit size that an unset size follows, and layout mirroring.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/skiv/item.h>
#include <velk/skiv/layout_mirroring.h>

#include "document_fixture.h"
#include "signal_counter.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// root > a > b > c, and a second root r2 > d for moves.
class ItemChain : public ::testing::Test
{
protected:
    // The member initializers have already run here. They give a, b and c the same object parent,
    // root, which owns them; the calls below build the chain of visual parents only. Ownership and
    // visual place therefore differ for b and c, and some tests rely on that.
    ItemChain()
    {
        a->setParentItem(root.get());
        b->setParentItem(a);
        c->setParentItem(b);
        d->setParentItem(root2.get());
    }

    // Both roots are declared ahead of the raw pointers because members are initialized in
    // declaration order and the initializers of a to d call root.get() and root2.get().
    std::unique_ptr<VelSkivItem> root = std::make_unique<VelSkivItem>();
    std::unique_ptr<VelSkivItem> root2 = std::make_unique<VelSkivItem>();
    VelSkivItem *a = new VelSkivItem(root.get());
    VelSkivItem *b = new VelSkivItem(root.get());
    VelSkivItem *c = new VelSkivItem(root.get());
    VelSkivItem *d = new VelSkivItem(root2.get());

    // This order fixes what each digit in the expected strings stands for. root2 is left out, so a
    // step on 'R' shows only through its effect on d and whatever hangs below it.
    std::vector<VelSkivItem *> nodes() const { return {root.get(), a, b, c, d}; }
    // Any letter not listed gives d, so the caller has to catch 'n', no parent, before it calls
    // this.
    VelSkivItem *node(char name) const
    {
        switch (name) {
        case 'r': return root.get();
        case 'a': return a;
        case 'b': return b;
        case 'c': return c;
        case 'R': return root2.get();
        default: return d;
        }
    }
    // The effective values of root, a, b, c, d as a string of 1s and 0s.
    std::string pattern(bool (VelSkivItem::*read)() const) const
    {
        std::string out;
        for (const VelSkivItem *item : nodes())
            out += (item->*read)() ? '1' : '0';
        return out;
    }
};

// One row of the table: steps applied in order to a fresh ItemChain, then three strings with one
// digit per item in the order of nodes().
struct EffectiveCase
{
    // Also the suffix of the generated test name, so it must be unique in its table and hold only
    // letters and digits.
    const char *name;
    // Steps: "v" or "e" (visible, enabled), the node, '0' or '1'; or "m" (move), the node, the new parent.
    std::vector<std::string> steps;
    const char *visible;  // effective visibility of root, a, b, c, d after the steps
    const char *enabled;  // effective enabled state of the same
    // In "01100" a and b each signalled once. Changes made by earlier steps do not count here,
    // even when they still show in the two effective strings.
    const char *notified; // per node: how often visibleChanged + enabledChanged fired during the last step
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter
// instead of its raw bytes.
void PrintTo(const EffectiveCase &c, std::ostream *out) { *out << c.name; }

class EffectiveState : public ItemChain, public ::testing::WithParamInterface<EffectiveCase>
{};

// Example: after "vc0", "va0", "va1" item c keeps its own hidden value, giving "11101", and the
// last step changes only a and b, giving "01100". With "eR0", "mbd" the digit of d is 0 in the
// enabled string but also 0 in notified, because d changed in the first step.
const EffectiveCase effectiveCases[] = {
    {"HiddenParentHidesDescendants", {"va0"}, "10001", "11111", "01110"},
    {"DisabledParentDisablesDescendants", {"eb0"}, "11111", "11001", "00110"},
    {"ShowingParentKeepsExplicitlyHiddenChildHidden", {"vc0", "va0", "va1"}, "11101", "11111", "01100"},
    {"ChildSettingItsOwnValueUnderDisabledParentNotifiesNothing", {"ea0", "eb0"}, "11111", "10001", "00000"},
    {"ReenablingRestoresOnlyUnsetDescendants", {"eb0", "ea0", "ea1"}, "11111", "11001", "01000"},
    {"MovingUnderDisabledParentDisablesSubtree", {"eR0", "mbd"}, "11111", "11000", "00110"},
    {"MovingOutFromUnderHiddenParentShowsSubtree", {"va0", "mbR"}, "10111", "11111", "00110"},
    {"MovingToNoParentTakesOwnValue", {"ea0", "ec0", "mbn"}, "11111", "10101", "00100"},
    {"MovingBetweenEqualParentsNotifiesNothing", {"mbd"}, "11111", "11111", "00000"},
};

TEST_P(EffectiveState, FollowsAncestorsAndNotifiesEachChangedItem)
{
    const EffectiveCase &param = GetParam();
    for (std::size_t i = 0; i < param.steps.size(); ++i) {
        // New counters for each step, made before it is applied, so those of the last step hold
        // nothing from the steps that set up the case.
        std::vector<std::unique_ptr<SignalCounter>> spies;
        for (VelSkivItem *item : nodes()) {
            spies.push_back(std::make_unique<SignalCounter>(
                item, std::initializer_list<const char *>{"visibleChanged", "enabledChanged"}));
        }
        const std::string &step = param.steps[i];
        // The second character is the item acted on for all three kinds of step; for a move the
        // third is the new parent instead of a value.
        VelSkivItem *target = node(step[1]);
        if (step[0] == 'v')
            target->setVisible(step[2] == '1');
        else if (step[0] == 'e')
            target->setEnabled(step[2] == '1');
        else
            target->setParentItem(step[2] == 'n' ? nullptr : node(step[2]));
        if (i + 1 < param.steps.size())
            continue;
        std::string notified;
        // One counter listens to both signals of an item, so their sum must stay below ten to fit
        // a single digit.
        for (const auto &spy : spies)
            notified += char('0' + spy->fired().size());
        EXPECT_EQ(notified, param.notified);
    }
    EXPECT_EQ(pattern(&VelSkivItem::isVisible), param.visible);
    EXPECT_EQ(pattern(&VelSkivItem::isEnabled), param.enabled);
}

INSTANTIATE_TEST_SUITE_P(Items, EffectiveState, ::testing::ValuesIn(effectiveCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A handler that reads another item during the notification sees the whole subtree updated already.
TEST_F(ItemChain, NotificationsComeAfterTheWholeSubtreeIsUpdated)
{
    // Starts as true so that the test also fails if the handler never runs.
    bool childSeenEnabled = true;
    VelObject::connect(a, "enabledChanged", nullptr, [&](void **) { childSeenEnabled = c->isEnabled(); });
    a->setEnabled(false);
    EXPECT_FALSE(childSeenEnabled);
}

TEST_F(ItemChain, ReparentingNotifiesParentsAndTheMovedItem)
{
    // The counters are attached after the fixture has built the chain, so they see only the one
    // move below.
    SignalCounter moved(b, {"parentChanged"});
    SignalCounter oldChildren(a, {"childrenChanged"});
    SignalCounter newChildren(d, {"childrenChanged"});
    b->setParentItem(d);
    EXPECT_EQ(b->parentItem(), d);
    EXPECT_THAT(a->childItems(), ElementsAre());
    EXPECT_THAT(d->childItems(), ElementsAre(b));
    EXPECT_EQ(moved.fired().size(), 1u);
    EXPECT_EQ(oldChildren.fired().size(), 1u);
    EXPECT_EQ(newChildren.fired().size(), 1u);
}

TEST_F(ItemChain, AnItemCannotBecomeItsOwnAncestor)
{
    VelLogCapture capture;
    // c lies below a by way of b, so this would close a loop. The call is refused as a whole: a
    // stays under root and one message is logged.
    a->setParentItem(c);
    EXPECT_EQ(a->parentItem(), root.get());
    EXPECT_THAT(capture.messages(), ElementsAre("an item cannot be its own ancestor; its parent stays as it was"));
}

TEST_F(SkivDocument, AnItemMadeItsOwnAncestorIsWarnedOfAtItsDeclaration)
{
    ASSERT_TRUE(load("import VelkSkiv\nItem {\n    id: outer\n    Item { id: inner; Component.onCompleted: "
                     "outer.parent = inner }\n}\n"));
    EXPECT_EQ(item("outer")->parentItem(), nullptr);
    EXPECT_THAT(log.messages(), ElementsAre("/skiv-test/main.morl:2:1: an item cannot be its own ancestor; its "
                                            "parent stays as it was"));
}

TEST_F(ItemChain, DestroyingAParentLeavesVisualChildrenItDoesNotOwnWithoutParent)
{
    // Owned by this pointer and not by root. It goes at the end of the test body, before the
    // fixture destroys b.
    auto stray = std::make_unique<VelSkivItem>();
    stray->setParentItem(b);
    delete a; // owns nothing here: b and c are owned by root
    // Only the direct visual child loses its parent: b does not move up to root, and the part
    // below it stays together, with stray still under b.
    EXPECT_EQ(b->parentItem(), nullptr);
    EXPECT_EQ(stray->parentItem(), b);
    EXPECT_THAT(root->childItems(), ElementsAre());
}

TEST(ItemTree, AnObjectChildBecomesAChildItemUnlessItHasAVisualParent)
{
    VelSkivItem owner;
    VelSkivItem elsewhere;
    // The three children are on the heap because setParent hands them to owner, which deletes them
    // with itself.
    auto *plain = new VelSkivItem;
    auto *placed = new VelSkivItem;
    placed->setParentItem(&elsewhere);
    auto *other = new VelObject;
    plain->setParent(&owner);
    placed->setParent(&owner);
    other->setParent(&owner);
    EXPECT_THAT(owner.childItems(), ElementsAre(plain));
    EXPECT_EQ(placed->parentItem(), &elsewhere);
}

TEST(ItemTree, DataAppendedByTheEngineIsTakenInWhenComplete)
{
    VelSkivItem owner;
    // The calls play the engine's part in creating an object: begin, append the data, complete.
    // Results are checked only after the last of them, for an item, which gets a visual parent,
    // and for a plain object, which gets an object parent.
    owner.classBegin();
    VelSkivItem child;
    VelObject plain;
    owner.data().append(&child);
    owner.data().append(&plain);
    owner.componentComplete();
    EXPECT_EQ(child.parentItem(), &owner);
    EXPECT_EQ(plain.parent(), &owner);
    plain.setParent(nullptr);
    child.setParentItem(nullptr);
}

// A parent binding holds over the default parent, the enclosing item, whatever the order of the declarations.
TEST_F(SkivDocument, ParentBindingsHoldInAnyDeclarationOrder)
{
    const std::string declarations[] = {"Item { id: a }", "Item { id: b; parent: a }", "Item { id: c; parent: b }"};
    // Has to start sorted: std::next_permutation returns false when it wraps round to the sorted
    // order, so the loop covers all six orders only from here.
    std::vector<int> order = {0, 1, 2};
    do {
        std::string source = "import VelkSkiv\nItem {\n    id: root\n";
        for (int i : order)
            source += "    " + declarations[i] + "\n";
        ASSERT_TRUE(load(source + "}\n")) << source;
        EXPECT_EQ(eval("[a.parent, b.parent, c.parent]"), "[Item#root,Item#a,Item#b]") << source;
        // A length of 1 for each shows that b and c are not also left among the children of root,
        // their default parent.
        EXPECT_EQ(eval("[root.children.length, a.children.length, b.children.length]"), "[1,1,1]") << source;
    } while (std::next_permutation(order.begin(), order.end()));
}

struct PaintOrderCase
{
    const char *name;
    std::vector<double> z;     // of the children, in the order they join
    // {0, 1, 2, 1} gives child 0 and then child 2 a z of 1. Both now paint after child 1, and
    // between them the join order decides, so the result is 1, 0, 2.
    std::vector<int> zChanges; // then: child index, new z (pairs), applied in order
    std::vector<int> expected; // child indices in paint order
};

void PrintTo(const PaintOrderCase &c, std::ostream *out) { *out << c.name; }

class PaintOrder : public ::testing::TestWithParam<PaintOrderCase>
{};

const PaintOrderCase paintOrderCases[] = {
    {"JoinOrderForEqualZ", {0, 0, 0}, {}, {0, 1, 2}},
    {"LowerZFirst", {1, -1, 0}, {}, {1, 2, 0}},
    {"EqualZKeepsJoinOrder", {2, 1, 2, 1}, {}, {1, 3, 0, 2}},
    {"RaisedChildMovesBehindLaterEqualOnes", {0, 0, 0}, {0, 1, 2, 1}, {1, 0, 2}},
    {"LoweredChildGoesBackToItsJoinPlace", {0, 5, 0}, {1, 0}, {0, 1, 2}},
};

TEST_P(PaintOrder, SortsChildrenByZThenJoinOrder)
{
    VelSkivItem parent;
    std::vector<std::unique_ptr<VelSkivItem>> children;
    for (double z : GetParam().z) {
        children.push_back(std::make_unique<VelSkivItem>());
        // z is set before the child joins, so joining itself must find the right place; the
        // changes further down test the sorting of children already there.
        children.back()->setZ(z);
        children.back()->setParentItem(&parent);
    }
    const auto &changes = GetParam().zChanges;
    for (std::size_t i = 0; i + 1 < changes.size(); i += 2)
        children[std::size_t(changes[i])]->setZ(changes[i + 1]);
    // Turns the item pointers back into indices of children, to compare them with the expected
    // list.
    std::vector<int> order;
    for (const VelSkivItem *child : parent.childItems())
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == child)
                order.push_back(int(i));
    EXPECT_EQ(order, GetParam().expected);
    // Layouts see them in the order they joined, whatever their z.
    std::vector<const VelSkivItem *> joined;
    for (const auto &child : children)
        joined.push_back(child.get());
    EXPECT_THAT(parent.childItemsInOrder(), ElementsAreArray(joined));
    // One leaving and coming back joins last.
    children.front()->setParentItem(nullptr);
    children.front()->setParentItem(&parent);
    // The front child left and rejoined, so the expected order turns from 0, 1, 2 into 1, 2, 0.
    std::rotate(joined.begin(), joined.begin() + 1, joined.end());
    EXPECT_THAT(parent.childItemsInOrder(), ElementsAreArray(joined));
    for (auto &child : children)
        child->setParentItem(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Items, PaintOrder, ::testing::ValuesIn(paintOrderCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ItemGeometry, AnUnsetSizeFollowsTheImplicitOneUntilSetAndAgainAfterReset)
{
    VelSkivItem item;
    SignalCounter width(&item, {"widthChanged"});
    item.setImplicitSize(30, 20);
    EXPECT_EQ(item.width(), 30);
    EXPECT_EQ(item.height(), 20);
    item.setWidth(10);
    item.setImplicitWidth(40);
    EXPECT_EQ(item.width(), 10);
    item.resetWidth();
    EXPECT_EQ(item.width(), 40);
    // The three are the implicit size (to 30), the explicit width (to 10) and the reset (to 40).
    // Changing the implicit width while a width is set does not signal.
    EXPECT_EQ(width.fired().size(), 3u);
    EXPECT_FALSE(item.isWidthSet());
}

TEST(ItemGeometry, LayoutPlacementIsNotASetByTheUser)
{
    VelSkivItem item;
    // A width placed by a layout holds against the implicit one, which is why 40 below does not
    // take over, yet isWidthSet() stays false. Only setX, as a user would call it, marks a value
    // as set.
    item.setLayoutWidth(25);
    item.setLayoutX(5);
    item.setImplicitWidth(40);
    EXPECT_EQ(item.width(), 25);
    EXPECT_FALSE(item.isWidthSet());
    EXPECT_FALSE(item.isXSet());
    item.setX(7);
    EXPECT_TRUE(item.isXSet());
}

// The implicit size changes before its signal; a listener of the signal already reads the followed size.
TEST(ItemGeometry, ImplicitSizeSignalSeesTheFollowedSize)
{
    VelSkivItem item;
    // No width the item takes here is negative, so -1 remains only if the signal never came.
    double seen = -1;
    VelObject::connect(&item, "implicitWidthChanged", nullptr, [&](void **) { seen = item.width(); });
    item.setImplicitWidth(12);
    EXPECT_EQ(seen, 12);
}

struct MirrorCase
{
    const char *name;
    // LayoutMirroring of root, a, b: -1 unset, 0 or 1, and childrenInherit.
    int enabled[3];
    bool inherit[3];
    const char *mirrored; // of root, a, b, c
};

void PrintTo(const MirrorCase &c, std::ostream *out) { *out << c.name; }

class Mirroring : public ItemChain, public ::testing::WithParamInterface<MirrorCase>
{};

// In the case {1, 1, -1} with only root inheriting, a is mirrored by its own setting but passes
// nothing on, and root's setting does not reach past it to b and c: "1100".
const MirrorCase mirrorCases[] = {
    {"NothingSet", {-1, -1, -1}, {false, false, false}, "0000"},
    {"EnabledWithoutInheritanceIsOwnOnly", {1, -1, -1}, {false, false, false}, "1000"},
    {"InheritancePassesThroughItemsThatSetNothing", {1, -1, -1}, {true, false, false}, "1111"},
    {"ADescendantsOwnSettingStopsInheritance", {1, 0, -1}, {true, false, false}, "1000"},
    {"AnOwnSettingWithoutInheritanceStopsAtTheItem", {1, 1, -1}, {true, false, false}, "1100"},
    {"InheritanceWithoutEnablingPassesNoMirroring", {-1, -1, -1}, {true, false, false}, "0000"},
    {"DescendantEnablingItselfUnderInheritedFalse", {0, -1, 1}, {true, false, true}, "0011"},
};

TEST_P(Mirroring, PassesDownAsLayoutMirroringSays)
{
    const MirrorCase &param = GetParam();
    VelSkivItem *items[] = {root.get(), a, b};
    std::vector<std::unique_ptr<VelSkivLayoutMirroringAttached>> attached;
    for (int i = 0; i < 3; ++i) {
        // An item that sets neither property gets no attached object at all, the state of an item
        // that never mentions LayoutMirroring.
        if (param.enabled[i] < 0 && !param.inherit[i])
            continue;
        auto *mirroring = new VelSkivLayoutMirroringAttached(items[i]);
        // Skipped for -1, because an enabled value never set must stay distinct from false: false
        // stops what comes from above, unset lets it through.
        if (param.enabled[i] >= 0)
            mirroring->setEnabled(param.enabled[i] == 1);
        mirroring->setChildrenInherit(param.inherit[i]);
    }
    std::string mirrored;
    for (const VelSkivItem *item : {root.get(), a, b, c})
        mirrored += item->isMirrored() ? '1' : '0';
    EXPECT_EQ(mirrored, param.mirrored);
}

INSTANTIATE_TEST_SUITE_P(Items, Mirroring, ::testing::ValuesIn(mirrorCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ItemChain, MirroringFollowsAMoveUnderAnInheritingParent)
{
    auto *mirroring = new VelSkivLayoutMirroringAttached(root2.get());
    mirroring->setEnabled(true);
    mirroring->setChildrenInherit(true);
    // Counts on c, which is not moved itself: mirroring has to come from root2 through d, which
    // sets nothing, and on through b, and signal once.
    SignalCounter mirroredChanged(c, {"mirroredChanged"});
    b->setParentItem(d);
    EXPECT_TRUE(c->isMirrored());
    EXPECT_EQ(mirroredChanged.fired().size(), 1u);
}

} // namespace
