// Simulated input through the engine's hook: the pointer's way in and out of items, hit testing at
// coordinates, presses, drags and releases, the wheel, keys, text, keyboard focus and the Tab chain, and the
// window that holds the active focus item.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/morl/input_simulator.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/input_simulator.h>
#include <velk/skiv/item.h>
#include <velk/skiv/window.h>

#include "signal_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logs what it receives as "NAME:EVENT", pointer events with their position ("@X,Y") once told to; takes
// presses, wheel turns, keys and text when told to.
class Recorder : public VelSkivItem
{
public:
    // Recorders write to one shared log, so a test sees the order of events across items. The
    // object name is set as well, because a filtering parent logs its child by that name.
    Recorder(const char *name, std::vector<std::string> *log, VelSkivItem *parent = nullptr)
        : VelSkivItem(parent), m_name(name), m_log(log)
    {
        setObjectName(name);
    }
    // Also switches hover moves on, which are left out otherwise to keep the logs short.
    bool logsPositions = false;
    // While one of these four is false the item ignores that kind of event after logging it, so
    // the event goes on to the parent and the log shows its way up.
    bool takesPresses = false;
    bool takesWheel = false;
    bool takesKeys = false;
    bool takesText = false;
    // When filtering child mouse events (setFiltersChildMouseEvents): the kind of event it takes, if any.
    int filterTakes = 0;

protected:
    // Returning true takes the event from the child. What is neither a press nor a move is logged
    // as a release.
    bool childMouseEventFilter(VelSkivItem *child, VelSkivInputEvent *event) override
    {
        const char *kind = event->kind() == VelSkivInputEvent::MousePress  ? "press"
                           : event->kind() == VelSkivInputEvent::MouseMove ? "move"
                                                                           : "release";
        record(std::string("filter ") + kind + ' ' + child->objectName());
        return event->kind() == filterTakes;
    }
    void hoverEnterEvent(VelSkivInputEvent *event) override { record("enter", event); }
    void hoverLeaveEvent(VelSkivInputEvent *event) override { record("leave", event); }
    void hoverMoveEvent(VelSkivInputEvent *event) override
    {
        if (logsPositions)
            record("hover", event);
    }
    // Logged before it is refused, so an item that lets a press pass still shows up in the log.
    void mousePressEvent(VelSkivInputEvent *event) override
    {
        record("press", event);
        if (!takesPresses)
            event->ignore();
    }
    // Tells inside from outside because the item that holds the press hears of moves wherever the
    // pointer is.
    void mouseMoveEvent(VelSkivInputEvent *event) override
    {
        record(event->isInside() ? "move in" : "move out", event);
    }
    void mouseReleaseEvent(VelSkivInputEvent *event) override
    {
        record(event->isInside() ? "release in" : "release out", event);
    }
    // Logged without a position even when positions are on.
    void mouseUngrabEvent(VelSkivInputEvent *) override { record("ungrab"); }
    void wheelEvent(VelSkivWheelEvent *event) override
    {
        std::ostringstream what;
        what << "wheel " << event->angleDelta().x << ',' << event->angleDelta().y;
        record(what.str(), event);
        if (!takesWheel)
            event->ignore();
    }
    // Both halves of a key stroke go through recordKey, so an item without takesKeys passes on the
    // release as well as the press.
    void keyPressEvent(VelSkivKeyEvent *event) override { recordKey("key press", event); }
    void keyReleaseEvent(VelSkivKeyEvent *event) override { recordKey("key release", event); }
    void inputMethodEvent(VelSkivInputMethodEvent *event) override
    {
        record("commit \"" + event->commitString() + "\" preedit \"" + event->preeditString() + '"');
        if (!takesText)
            event->ignore();
    }
    // The reason is logged as its number; focus given by the simulator shows up as 1, the Tab
    // reason.
    void focusInEvent(VelSkivInputEvent *event) override { record("focus in " + std::to_string(event->focusReason())); }
    void focusOutEvent(VelSkivInputEvent *) override { record("focus out"); }

private:
    void record(const std::string &what) { m_log->push_back(m_name + ":" + what); }
    void record(const std::string &what, const VelSkivInputEvent *event)
    {
        if (!logsPositions)
            return record(what);
        // Through a stream a whole coordinate prints as 5, where std::to_string would make
        // 5.000000 of a double.
        std::ostringstream at;
        at << what << " @" << event->position().x << ',' << event->position().y;
        record(at.str());
    }
    void recordKey(const char *what, VelSkivKeyEvent *event)
    {
        record(std::string(what) + ' ' + std::to_string(event->key()) + " \"" + event->text() + '"');
        if (!takesKeys)
            event->ignore();
    }
    std::string m_name;
    // Borrowed from the test, so the log has to outlive the items.
    std::vector<std::string> *m_log;
};

// root > a > b, root > c
class Input : public ::testing::Test
{
protected:
    // The simulator is one object for the whole process and keeps its state between tests.
    // Clearing the log last drops whatever these two calls made the items record.
    Input()
    {
        // No pointer or focus left over from another test.
        simulator->unhover(root.get());
        simulator->unfocus();
        log.clear();
    }
    // Runs before the members are destroyed, so the simulator lets go of the items while they
    // still exist.
    ~Input() override { simulator->unhover(root.get()); }

    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    // Declared before root, so it is ready before the items are and destroyed after them.
    std::vector<std::string> log;
    std::unique_ptr<Recorder> root = std::make_unique<Recorder>("root", &log);
    // Owned by the parent passed in, as are b and c; deleting root deletes the tree.
    Recorder *a = new Recorder("a", &log, root.get());
    Recorder *b = new Recorder("b", &log, a);
    Recorder *c = new Recorder("c", &log, root.get());
    VelLogCapture warnings;
};

TEST_F(Input, TheSimulatorIsTheEnginesHook) { EXPECT_EQ(simulator, &VelSkivInputSimulator::instance()); }

TEST_F(Input, ThePointerEntersOutermostFirstAndLeavesInnermostFirst)
{
    ASSERT_TRUE(simulator->hover(b));
    EXPECT_THAT(log, ElementsAre("root:enter", "a:enter", "b:enter"));
    EXPECT_TRUE(a->isUnderPointer());
    log.clear();
    ASSERT_TRUE(simulator->hover(c));
    // root is an ancestor of both b and c, so the pointer never left it and it logs nothing.
    EXPECT_THAT(log, ElementsAre("b:leave", "a:leave", "c:enter"));
    log.clear();
    // Takes the pointer out of c only; it stays over the parent, so root logs no leave.
    ASSERT_TRUE(simulator->unhover(c));
    EXPECT_THAT(log, ElementsAre("c:leave"));
    EXPECT_TRUE(root->isUnderPointer());
    EXPECT_FALSE(c->isUnderPointer());
}

TEST_F(Input, APressGoesUpToTheFirstItemThatTakesItAndTheReleaseOverItIsInside)
{
    a->takesPresses = true;
    // Pressing moves the pointer there first, hence the three enters. b then refuses the press,
    // and a takes it.
    ASSERT_TRUE(simulator->press(b));
    EXPECT_THAT(log, ElementsAre("root:enter", "a:enter", "b:enter", "b:press", "a:press"));
    EXPECT_EQ(VelSkivInputSimulator::instance().pressedItem(), a);
    log.clear();
    ASSERT_TRUE(simulator->release(b));
    // The release goes to the item that took the press, without asking b. It counts as inside
    // because b lies below a.
    EXPECT_THAT(log, ElementsAre("a:release in"));
    EXPECT_EQ(VelSkivInputSimulator::instance().pressedItem(), nullptr);
}

TEST_F(Input, ThePressedItemFollowsThePointerOutAndIn)
{
    b->takesPresses = true;
    ASSERT_TRUE(simulator->press(b));
    log.clear();
    // Leaves b for its parent. b still hears of the move, since it holds the press.
    ASSERT_TRUE(simulator->unhover(b));
    ASSERT_TRUE(simulator->hover(b));
    // Releasing over c first moves the pointer there, which gives the leaves, the enter and the
    // last move; only then does b get its release, outside.
    ASSERT_TRUE(simulator->release(c));
    EXPECT_THAT(log, ElementsAre("b:leave", "b:move out", "b:enter", "b:move in", "b:leave", "a:leave", "c:enter",
                                 "b:move out", "b:release out"));
}

TEST_F(Input, AnItemDisabledWhilePressedLosesThePress)
{
    b->takesPresses = true;
    ASSERT_TRUE(simulator->press(b));
    log.clear();
    // Disables the parent and not b itself: the press is lost when an ancestor is disabled too.
    a->setEnabled(false);
    EXPECT_THAT(log, ElementsAre("b:ungrab"));
    // Nothing is pressed any more, so there is nothing to release.
    EXPECT_FALSE(simulator->release(b));
}

// root > a > b with root and a filtering: the outer filter sees each event first, and the one that takes a move
// holds the press from then on while b hears that it lost it.
TEST_F(Input, FiltersSeeAChildsPressFirstAndTakingAMoveTakesThePressFromIt)
{
    // pointer() finds its item by geometry, so the items need a size, which the tests above did
    // without.
    for (VelSkivItem *item :
         {static_cast<VelSkivItem *>(root.get()), static_cast<VelSkivItem *>(a), static_cast<VelSkivItem *>(b)}) {
        item->setWidth(10);
        item->setHeight(10);
    }
    b->takesPresses = true;
    root->setFiltersChildMouseEvents(true);
    a->setFiltersChildMouseEvents(true);
    // a lets the press through to b and steps in only at the first move.
    a->filterTakes = VelSkivInputEvent::MouseMove;
    ASSERT_TRUE(simulator->press(b));
    EXPECT_THAT(log,
                ElementsAre("root:enter", "a:enter", "b:enter", "root:filter press b", "a:filter press b", "b:press"));
    log.clear();
    ASSERT_TRUE(simulator->pointer(b, 1, 1));
    ASSERT_TRUE(simulator->pointer(b, 2, 2));
    ASSERT_TRUE(simulator->release(b));
    // The move that a takes is not delivered to it as a move of its own; it only costs b the
    // press. From the second move on a is the pressed item, so root filters for a, and a no longer
    // filters.
    EXPECT_THAT(log, ElementsAre("root:filter move b", "a:filter move b", "b:ungrab", "root:filter move a", "a:move in",
                                 "root:filter release a", "a:release in"));
    EXPECT_EQ(VelSkivInputSimulator::instance().pressedItem(), nullptr);

    log.clear();
    // Now a takes the press itself. b never sees it, so it gets no ungrab either, and the release
    // goes straight to a.
    a->filterTakes = VelSkivInputEvent::MousePress;
    ASSERT_TRUE(simulator->press(b));
    ASSERT_TRUE(simulator->release(b));
    EXPECT_THAT(log, ElementsAre("root:filter press b", "a:filter press b", "root:filter release a", "a:release in"));
}

// b keeps the press it holds once it has it: a, filtering, sees the press but neither the moves nor the release.
TEST_F(Input, AnItemThatKeepsItsGrabIsNotFilteredWhileItHoldsThePress)
{
    for (VelSkivItem *item :
         {static_cast<VelSkivItem *>(root.get()), static_cast<VelSkivItem *>(a), static_cast<VelSkivItem *>(b)}) {
        item->setWidth(10);
        item->setHeight(10);
    }
    b->takesPresses = true;
    a->setFiltersChildMouseEvents(true);
    a->filterTakes = VelSkivInputEvent::MouseMove;
    ASSERT_TRUE(simulator->press(b));
    // Set only once b has the press. a would take the first move otherwise, as it does in the test
    // above.
    b->setKeepMouseGrab(true);
    log.clear();
    ASSERT_TRUE(simulator->pointer(b, 2, 2));
    ASSERT_TRUE(simulator->release(b));
    EXPECT_THAT(log, ElementsAre("b:move in", "b:release in"));
}

// prepare brings the item b into a state, act makes the one call that has to be refused, and
// warning is the full text expected for it.
struct RefusalCase
{
    const char *name;
    // Plain function pointers, so the lambdas in the table may not capture anything.
    bool (*act)(VelMorlInputSimulator *, VelObject *);
    void (*prepare)(VelSkivItem *);
    std::string warning;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

class InputRefusal : public Input, public ::testing::WithParamInterface<RefusalCase>
{};

// The items are Recorders, but the warnings call them VelSkivItem, as Recorder adds no class name
// of its own. The key and text cases give b the focus first, so that the bad name or bytes are
// refused and not the lack of focus. In "a\xC3(" the byte C3 announces a second byte that "("
// cannot be, so the text is not UTF-8, and the warning shows a replacement character in its place.
const RefusalCase refusalCases[] = {
    {"PressOnNothingThatTakesIt", [](VelMorlInputSimulator *s, VelObject *o) { return s->press(o); },
     [](VelSkivItem *) {}, "cannot press VelSkivItem: nothing there takes a press"},
    {"PressOnADisabledItem", [](VelMorlInputSimulator *s, VelObject *o) { return s->press(o); },
     [](VelSkivItem *item) { item->setEnabled(false); }, "cannot press VelSkivItem: it is disabled"},
    {"HoverOnAHiddenItem", [](VelMorlInputSimulator *s, VelObject *o) { return s->hover(o); },
     [](VelSkivItem *item) { item->setVisible(false); }, "cannot hover VelSkivItem: it is not visible"},
    {"FocusOnADisabledItem", [](VelMorlInputSimulator *s, VelObject *o) { return s->focus(o); },
     [](VelSkivItem *item) { item->setEnabled(false); }, "cannot focus VelSkivItem: it is disabled"},
    {"ReleaseWithNothingPressed", [](VelMorlInputSimulator *s, VelObject *o) { return s->release(o); },
     [](VelSkivItem *) {}, "cannot release VelSkivItem: nothing is pressed"},
    {"PointerOverAHiddenItem", [](VelMorlInputSimulator *s, VelObject *o) { return s->pointer(o, 1, 1); },
     [](VelSkivItem *item) { item->setVisible(false); }, "cannot move the pointer over VelSkivItem: it is not visible"},
    {"WheelOverADisabledItem", [](VelMorlInputSimulator *s, VelObject *o) { return s->wheel(o, 0, 120); },
     [](VelSkivItem *item) { item->setEnabled(false); }, "cannot turn the wheel over VelSkivItem: it is disabled"},
    {"WheelOverAHiddenItem", [](VelMorlInputSimulator *s, VelObject *o) { return s->wheel(o, 0, 120); },
     [](VelSkivItem *item) { item->setVisible(false); }, "cannot turn the wheel over VelSkivItem: it is not visible"},
    {"UnknownKey", [](VelMorlInputSimulator *s, VelObject *) { return s->key("Tabulator"); },
     [](VelSkivItem *item) { item->forceActiveFocus(); }, "cannot press the key \"Tabulator\": there is no such key"},
    {"TwoCharacters", [](VelMorlInputSimulator *s, VelObject *) { return s->key("ab"); },
     [](VelSkivItem *item) { item->forceActiveFocus(); }, "cannot press the key \"ab\": there is no such key"},
    {"ControlCharacter", [](VelMorlInputSimulator *s, VelObject *) { return s->key("\t"); },
     [](VelSkivItem *item) { item->forceActiveFocus(); }, "cannot press the key \"\\t\": there is no such key"},
    {"KeyWithoutFocus", [](VelMorlInputSimulator *s, VelObject *) { return s->key("Tab"); }, [](VelSkivItem *) {},
     "cannot press the key \"Tab\": no item has active focus"},
    {"KeyAfterTheFocusItemWasHidden", [](VelMorlInputSimulator *s, VelObject *) { return s->key("a"); },
     [](VelSkivItem *item) {
         // The order matters: the item has to hold the focus first, so that hiding it is what
         // takes the focus away.
         item->forceActiveFocus();
         item->setVisible(false);
     },
     "cannot press the key \"a\": no item has active focus"},
    {"TypeWithoutFocus", [](VelMorlInputSimulator *s, VelObject *) { return s->type("x"); }, [](VelSkivItem *) {},
     "cannot type \"x\": no item has active focus"},
    {"TypeBrokenUtf8", [](VelMorlInputSimulator *s, VelObject *) { return s->type("a\xC3("); },
     [](VelSkivItem *item) { item->forceActiveFocus(); }, "cannot type \"a\\ufffd(\": the text is not valid UTF-8"},
    {"PreeditWithoutFocus", [](VelMorlInputSimulator *s, VelObject *) { return s->preedit("x"); }, [](VelSkivItem *) {},
     "cannot compose \"x\": no item has active focus"},
    {"PreeditBrokenUtf8", [](VelMorlInputSimulator *s, VelObject *) { return s->preedit("\xFF"); },
     [](VelSkivItem *item) { item->forceActiveFocus(); }, "cannot compose \"\\ufffd\": the text is not valid UTF-8"},
};

TEST_P(InputRefusal, GivesFalseAndAWarning)
{
    GetParam().prepare(b);
    EXPECT_FALSE(GetParam().act(simulator, b));
    // Exactly one warning: neither prepare nor the refused call may log anything else.
    EXPECT_THAT(warnings.messages(), ElementsAre(GetParam().warning));
}

INSTANTIATE_TEST_SUITE_P(Items, InputRefusal, ::testing::ValuesIn(refusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Input, InputForAnObjectThatIsNoItemIsRefused)
{
    // A plain object has no place in an item tree, so the simulator refuses it by its class name.
    VelObject plain;
    EXPECT_FALSE(simulator->hover(&plain));
    EXPECT_THAT(warnings.messages(), ElementsAre("cannot hover VelObject: it is not an item"));
}

TEST_F(Input, FocusMovesWithinTheTreeAndUnfocusTakesItAway)
{
    ASSERT_TRUE(simulator->focus(b));
    EXPECT_TRUE(b->hasActiveFocus());
    EXPECT_EQ(b->focusReason(), VelSkivNamespace::TabFocusReason);
    // Any item of the tree can be asked: c is not an ancestor of b, yet finds it.
    EXPECT_EQ(c->activeFocusItemInTree(), b);
    ASSERT_TRUE(simulator->focus(c));
    EXPECT_FALSE(b->hasActiveFocus());
    ASSERT_TRUE(simulator->unfocus());
    EXPECT_FALSE(c->hasActiveFocus());
    EXPECT_EQ(root->activeFocusItemInTree(), nullptr);
    // The old item loses the focus before the new one gets it, so no two items hold it at once.
    EXPECT_THAT(log, ElementsAre("b:focus in 1", "b:focus out", "c:focus in 1", "c:focus out"));
}

struct FocusLossCase
{
    const char *name;
    // Receives a, the parent of the focused b, and the root of a second tree to move it to.
    void (*change)(VelSkivItem *a, VelSkivItem *other);
};

class FocusLoss : public Input, public ::testing::WithParamInterface<FocusLossCase>
{};

// The first three change only the ancestor a. The last reaches b itself, as the first child of a.
const FocusLossCase focusLossCases[] = {
    {"AncestorHidden", [](VelSkivItem *a, VelSkivItem *) { a->setVisible(false); }},
    {"AncestorDisabled", [](VelSkivItem *a, VelSkivItem *) { a->setEnabled(false); }},
    {"MovedToAnotherTree", [](VelSkivItem *a, VelSkivItem *other) { a->setParentItem(other); }},
    {"FocusSetToFalse", [](VelSkivItem *a, VelSkivItem *) { a->childItems().front()->setFocus(false); }},
};

TEST_P(FocusLoss, TakesActiveFocusAway)
{
    VelSkivItem otherRoot;
    ASSERT_TRUE(simulator->focus(b));
    // Connected after b got the focus, so that the one signal counted is the loss.
    SignalCounter changed(b, {"activeFocusChanged"});
    GetParam().change(a, &otherRoot);
    EXPECT_FALSE(b->hasActiveFocus());
    EXPECT_EQ(changed.fired().size(), 1u);
    EXPECT_EQ(root->activeFocusItemInTree(), nullptr);
    // Moving a focused item to another tree does not carry the focus over.
    EXPECT_EQ(otherRoot.activeFocusItemInTree(), nullptr);
    // otherRoot is a local and is destroyed at the end of this test, so a goes back under the root
    // that owns it.
    a->setParentItem(root.get());
}

INSTANTIATE_TEST_SUITE_P(Items, FocusLoss, ::testing::ValuesIn(focusLossCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Input, AnInvisibleItemGetsNoFocus)
{
    c->setVisible(false);
    c->forceActiveFocus();
    EXPECT_FALSE(c->hasActiveFocus());
}

// root (0,0 100x100) > a (10,10 40x40) > b (50,0 20x10, outside a), root > c (30,30 40x40, over a) > d (10,10 10x10)
class PointerInput : public Input
{
protected:
    // d is already there, since members are initialised before this body runs. In scene
    // coordinates b covers (60,10) to (80,20) and d covers (40,40) to (50,50).
    PointerInput()
    {
        place(root.get(), 0, 0, 100, 100);
        place(a, 10, 10, 40, 40);
        place(b, 50, 0, 20, 10);
        place(c, 30, 30, 40, 40);
        place(d, 10, 10, 10, 10);
    }

    static void place(Recorder *item, double x, double y, double width, double height)
    {
        item->setX(x);
        item->setY(y);
        item->setWidth(width);
        item->setHeight(height);
        // With geometry in play the tests check positions too, each in the receiving item's own
        // coordinates.
        item->logsPositions = true;
    }
    // Lists the names in the fixed order of the array, whatever order the pointer entered them in.
    std::string underPointer() const
    {
        std::string names;
        for (const Recorder *item : {root.get(), a, b, c, d})
            if (item->isUnderPointer())
                names += (names.empty() ? "" : " ") + item->objectName();
        return names;
    }

    // Owned by c, which is constructed in the base class and so exists by now.
    Recorder *d = new Recorder("d", &log, c);
};

struct HitCase
{
    const char *name;
    void (*prepare)(VelSkivItem *a, VelSkivItem *c);
    // root sits at (0, 0), so a point in the scene is the same point in root.
    VelSkivPoint scenePoint;
    const char *underPointer;
};

void PrintTo(const HitCase &c, std::ostream *out) { *out << c.name; }

class PointerHit : public PointerInput, public ::testing::WithParamInterface<HitCase>
{};

// An item scales about its centre: c covers 30 to 70 and at 0.5 is drawn from 40 to 60, so (35,35)
// misses it and hits a. The point (47,47) lies 7 from the drawn edge, which is 14 in c's
// coordinates, and d covers 10 to 20 there. (65,15) is in b but outside a, so it hits b until a
// clips.
const HitCase hitCases[] = {
    {"Item", [](VelSkivItem *, VelSkivItem *) {}, {20, 20}, "root a"},
    {"ChildOverItsParent", [](VelSkivItem *, VelSkivItem *) {}, {45, 45}, "root c d"},
    {"LaterPaintedSiblingOnTop", [](VelSkivItem *, VelSkivItem *) {}, {38, 38}, "root c"},
    {"HigherZOnTop", [](VelSkivItem *a, VelSkivItem *) { a->setZ(1); }, {40, 40}, "root a"},
    {"ChildOutsideItsParent", [](VelSkivItem *, VelSkivItem *) {}, {65, 15}, "root a b"},
    {"ClipHidesChildOutside", [](VelSkivItem *a, VelSkivItem *) { a->setClip(true); }, {65, 15}, "root"},
    {"HiddenItemIsNotHit", [](VelSkivItem *, VelSkivItem *c) { c->setVisible(false); }, {40, 40}, "root a"},
    {"ScaledItemWhereItIsDrawn", [](VelSkivItem *, VelSkivItem *c) { c->setScale(0.5); }, {35, 35}, "root a"},
    {"ScaledChildWhereItIsDrawn", [](VelSkivItem *, VelSkivItem *c) { c->setScale(0.5); }, {47, 47}, "root c d"},
    {"OutsideEveryItem", [](VelSkivItem *, VelSkivItem *) {}, {150, 50}, ""},
};

TEST_P(PointerHit, PutsTheTopmostItemThereAndItsAncestorsUnderThePointer)
{
    GetParam().prepare(a, c);
    // The point is given in root's coordinates, and root is found under the pointer only if the
    // point really hits it: at (150,50) nothing is.
    ASSERT_TRUE(simulator->pointer(root.get(), GetParam().scenePoint.x, GetParam().scenePoint.y));
    EXPECT_EQ(underPointer(), GetParam().underPointer);
    EXPECT_EQ(VelSkivInputSimulator::instance().pointerPosition(), GetParam().scenePoint);
}

INSTANTIATE_TEST_SUITE_P(Items, PointerHit, ::testing::ValuesIn(hitCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PointerInput, ThePointerEntersLeavesAndMovesOverItemsInTheirCoordinates)
{
    ASSERT_TRUE(simulator->pointer(c, -10, -10)); // (20, 20) in the scene
    // Enters run from the outermost item inwards, the hover moves from the innermost outwards.
    EXPECT_THAT(log, ElementsAre("root:enter @20,20", "a:enter @10,10", "a:hover @10,10", "root:hover @20,20"));
    log.clear();
    ASSERT_TRUE(simulator->pointer(root.get(), 45, 45));
    // The leave has a position as well, that of the new point in a's coordinates: 45 less 10 is
    // 35. root was under the pointer already, so it gets a hover but no enter.
    EXPECT_THAT(log, ElementsAre("a:leave @35,35", "c:enter @15,15", "d:enter @5,5", "d:hover @5,5", "c:hover @15,15",
                                 "root:hover @45,45"));
    log.clear();
    ASSERT_TRUE(simulator->pointer(root.get(), 46, 45));
    EXPECT_THAT(log, ElementsAre("d:hover @6,5", "c:hover @16,15", "root:hover @46,45"));
    log.clear();
    // The pointer is there already, so nothing is sent.
    ASSERT_TRUE(simulator->pointer(root.get(), 46, 45));
    EXPECT_THAT(log, IsEmpty());
    // c starts at (30,30), so this is (130,130) in the scene, beyond root's 100 by 100, and each
    // item the pointer was over is left.
    ASSERT_TRUE(simulator->pointer(c, 100, 100));
    EXPECT_THAT(log, ElementsAre("d:leave @90,90", "c:leave @100,100", "root:leave @130,130"));
    EXPECT_EQ(underPointer(), "");
}

TEST_F(PointerInput, ADragFollowsThePressedItemAndAReleaseOutsideIsNoClick)
{
    c->takesPresses = true;
    ASSERT_TRUE(simulator->pointer(root.get(), 45, 45));
    log.clear();
    ASSERT_TRUE(simulator->press(c)); // at the pointer, over d: d first, then c takes it
    EXPECT_THAT(log, ElementsAre("d:press @5,5", "c:press @15,15"));
    log.clear();
    // Leaves d but stays within c, which covers 30 to 70. While c holds the press it gets moves in
    // place of hovers, and root gets none.
    ASSERT_TRUE(simulator->pointer(root.get(), 60, 60));
    ASSERT_TRUE(simulator->pointer(root.get(), 90, 90));
    ASSERT_TRUE(simulator->release(root.get())); // root is under the pointer: released there
    // The last point, (90,90), is (60,60) to c, beyond its 40 by 40, so both the move and the
    // release count as outside.
    EXPECT_THAT(log, ElementsAre("d:leave @20,20", "c:move in @30,30", "c:leave @60,60", "c:move out @60,60",
                                 "c:release out @60,60"));
    EXPECT_EQ(VelSkivInputSimulator::instance().pressedItem(), nullptr);
}

TEST_F(PointerInput, APressAwayFromThePointerMovesItToTheItemsCentre)
{
    a->takesPresses = true;
    c->takesPresses = true;
    // Within c, at (2,4) from its corner, and so the press on c uses that very point and does not
    // go to the centre.
    ASSERT_TRUE(simulator->pointer(root.get(), 32, 34));
    log.clear();
    ASSERT_TRUE(simulator->press(c));
    ASSERT_TRUE(simulator->release(c));
    EXPECT_THAT(log, ElementsAre("c:press @2,4", "c:release in @2,4"));
    log.clear();
    ASSERT_TRUE(simulator->press(a)); // a's centre lies under c, but a is pressed
    // a covers 10 to 50, so its centre is (30,30), where c begins. c is left all the same, and
    // although c takes presses too, the press goes to a.
    EXPECT_THAT(log,
                ElementsAre("c:leave @0,0", "a:enter @20,20", "a:hover @20,20", "root:hover @30,30", "a:press @20,20"));
    EXPECT_EQ(VelSkivInputSimulator::instance().pointerPosition(), (VelSkivPoint{30, 30}));
}

TEST_F(PointerInput, TheWheelGoesUpFromTheItemUnderThePointerUntilTaken)
{
    ASSERT_TRUE(simulator->pointer(root.get(), 45, 45));
    log.clear();
    // Unlike a press, a wheel turn that no item takes still counts as done, so the call gives
    // true.
    ASSERT_TRUE(simulator->wheel(c, 0, -120)); // nothing takes it: no error
    EXPECT_THAT(log, ElementsAre("d:wheel 0,-120 @5,5", "c:wheel 0,-120 @15,15", "root:wheel 0,-120 @45,45"));
    log.clear();
    c->takesWheel = true;
    // A disabled item is passed over, so the turn now starts at c. c takes it, and root no longer
    // sees it.
    d->setEnabled(false);
    ASSERT_TRUE(simulator->wheel(c, 120, 0));
    EXPECT_THAT(log, ElementsAre("c:wheel 120,0 @15,15"));
    EXPECT_THAT(warnings.messages(), IsEmpty());
}

TEST_F(Input, KeysAndTextGoUpFromTheActiveFocusItemUntilTaken)
{
    a->takesKeys = true;
    root->takesText = true;
    ASSERT_TRUE(simulator->focus(b));
    log.clear();
    // Stands for a press and a release, and each goes up on its own from b to a, which takes it;
    // root hears of neither.
    ASSERT_TRUE(simulator->key("Escape"));
    // The whole text arrives as one commit, not one for each character.
    ASSERT_TRUE(simulator->type("h\u00E9"));
    ASSERT_TRUE(simulator->preedit("x"));
    // An empty composition is sent too; it is how the text being composed is cleared.
    ASSERT_TRUE(simulator->preedit(""));
    const std::string escape = std::to_string(VelSkivNamespace::Key_Escape);
    EXPECT_THAT(log, ElementsAre("b:key press " + escape + " \"\"", "a:key press " + escape + " \"\"",
                                 "b:key release " + escape + " \"\"", "a:key release " + escape + " \"\"",
                                 "b:commit \"h\u00E9\" preedit \"\"", "a:commit \"h\u00E9\" preedit \"\"",
                                 "root:commit \"h\u00E9\" preedit \"\"", "b:commit \"\" preedit \"x\"",
                                 "a:commit \"\" preedit \"x\"", "root:commit \"\" preedit \"x\"",
                                 "b:commit \"\" preedit \"\"", "a:commit \"\" preedit \"\"",
                                 "root:commit \"\" preedit \"\""));
    EXPECT_THAT(warnings.messages(), IsEmpty());
}

// name is what the test passes to key(); key and text are what the event has to carry.
struct KeyNameCase
{
    const char *name;
    int key;
    const char *text;
};

class KeyName : public Input, public ::testing::WithParamInterface<KeyNameCase>
{};

const KeyNameCase keyNameCases[] = {
    {"a", 'A', "a"},
    {"A", 'A', "A"},
    {"7", '7', "7"},
    {" ", VelSkivNamespace::Key_Space, " "},
    {"Space", VelSkivNamespace::Key_Space, " "},
    {"\u00E9", 0xC9, "\u00E9"},
    {"\u20AC", 0x20AC, "\u20AC"},
    {"Return", VelSkivNamespace::Key_Return, ""},
    {"Enter", VelSkivNamespace::Key_Enter, ""},
    {"PageDown", VelSkivNamespace::Key_PageDown, ""},
    {"Backspace", VelSkivNamespace::Key_Backspace, ""},
    {"Delete", VelSkivNamespace::Key_Delete, ""},
};

TEST_P(KeyName, GivesTheKeyAndItsText)
{
    // b takes the keys, so the events stop there and the log holds just the press and the release.
    b->takesKeys = true;
    ASSERT_TRUE(simulator->focus(b));
    log.clear();
    ASSERT_TRUE(simulator->key(GetParam().name));
    const std::string event = std::to_string(GetParam().key) + " \"" + GetParam().text + '"';
    EXPECT_THAT(log, ElementsAre("b:key press " + event, "b:key release " + event));
}

// No name generator here: names such as " " are not allowed in test names, so the cases are
// numbered.
INSTANTIATE_TEST_SUITE_P(Items, KeyName, ::testing::ValuesIn(keyNameCases));

struct TabCase
{
    const char *name;
    void (*prepare)(Recorder *b, Recorder *c);
    // One letter of focused belongs to each key: "TTT" with "bca" means that Tab goes from a to b,
    // to c and round to a.
    const char *keys;    // T for Tab, B for Backtab
    const char *focused; // the item with active focus after each key
    // If no key moved the focus, this is still the reason from forceActiveFocus: with b hidden and
    // c disabled both keys end on a, and the reason stays OtherFocusReason.
    int reason;          // the last focus reason
};

void PrintTo(const TabCase &c, std::ostream *out) { *out << c.name; }

class TabChain : public Input, public ::testing::WithParamInterface<TabCase>
{};

// Tree order: root, a, b, c; a is focused first.
const TabCase tabCases[] = {
    {"TabInTreeOrderAndWrapping", [](Recorder *, Recorder *) {}, "TTT", "bca", VelSkivNamespace::TabFocusReason},
    {"BacktabWrapping", [](Recorder *, Recorder *) {}, "BB", "cb", VelSkivNamespace::BacktabFocusReason},
    {"HiddenAndDisabledSkipped", [](Recorder *b, Recorder *c) { b->setVisible(false), c->setEnabled(false); }, "TB",
     "aa", VelSkivNamespace::OtherFocusReason},
    {"NotATabStopSkipped", [](Recorder *b, Recorder *) { b->setActiveFocusOnTab(false); }, "TT", "ca",
     VelSkivNamespace::TabFocusReason},
    {"TabTakenByTheFocusItem", [](Recorder *, Recorder *c) { c->takesKeys = true; }, "TTT", "bcc",
     VelSkivNamespace::TabFocusReason},
};

TEST_P(TabChain, MovesActiveFocusAlongTheTabStops)
{
    // root is left out, so it is no tab stop, and wrapping goes from c straight to a.
    for (Recorder *item : {a, b, c})
        item->setActiveFocusOnTab(true);
    // Comes after the loop, so that a case can switch a tab stop off again.
    GetParam().prepare(b, c);
    a->forceActiveFocus();
    std::string focused;
    for (const char *k = GetParam().keys; *k; ++k) {
        // The key has to succeed even when the focus stays put, as when c takes the Tab itself.
        ASSERT_TRUE(simulator->key(*k == 'T' ? "Tab" : "Backtab"));
        VelSkivItem *item = root->activeFocusItemInTree();
        ASSERT_TRUE(item);
        focused += item->objectName();
    }
    EXPECT_EQ(focused, GetParam().focused);
    EXPECT_EQ(root->activeFocusItemInTree()->focusReason(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Items, TabChain, ::testing::ValuesIn(tabCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Window, HoldsTheActiveFocusItemOfItsContentAndFollowsItsAttachedObjects)
{
    VelSkivWindow window;
    window.setWidth(300);
    window.setHeight(200);
    auto *item = new VelSkivItem;
    item->setParent(&window); // an object child of a window is an item of its content
    EXPECT_EQ(item->parentItem(), window.contentItem());
    // The content item takes the window's size, though only the window was given one.
    EXPECT_EQ(window.contentItem()->width(), 300);
    EXPECT_EQ(item->window(), &window);

    // The attached object belongs to the item and reads the window through it, so it has to follow
    // when the item changes windows.
    auto *attached = velobject_cast<VelSkivWindowAttached>(VelSkivWindow::attachedFactory(item));
    ASSERT_TRUE(attached);
    EXPECT_EQ(attached->window(), &window);
    EXPECT_EQ(attached->height(), 200);

    SignalCounter focusItem(&window, {"activeFocusItemChanged"});
    SignalCounter attachedFocus(attached, {"activeFocusItemChanged"});
    item->forceActiveFocus();
    EXPECT_EQ(window.activeFocusItem(), item);
    EXPECT_EQ(attached->activeFocusItem(), item);
    EXPECT_EQ(focusItem.fired().size(), 1u);
    EXPECT_EQ(attachedFocus.fired().size(), 1u);

    // Connected just before the move, so it counts that one alone.
    SignalCounter windowChanged(attached, {"windowChanged"});
    // Taking the item out of the tree cuts it off from the window: the attached object falls back
    // to no window and a width of 0, and the window gives up its active focus item.
    item->setParentItem(nullptr);
    EXPECT_EQ(attached->window(), nullptr);
    EXPECT_EQ(attached->width(), 0);
    EXPECT_EQ(windowChanged.fired().size(), 1u);
    EXPECT_EQ(window.activeFocusItem(), nullptr);
}

// An item that goes first takes the focus held below it away, while the chain up to the window is still whole,
// so that the window tells of the change.
TEST(Window, LosesTheActiveFocusItemWithTheSubtreeThatHoldsIt)
{
    VelSkivWindow window;
    auto *outer = new VelSkivItem;
    outer->setParent(&window);
    // inner sits two levels below outer, so the loss has to be noticed for a deeper descendant,
    // not only for a direct child.
    auto *inner = new VelSkivItem(new VelSkivItem(outer)); // owned by its parent, as a document's items are
    inner->forceActiveFocus();
    ASSERT_EQ(window.activeFocusItem(), inner);
    std::vector<bool> innerStillInTheWindow;
    // Looks at inner while the signal is being sent, the only time this can be checked, as inner
    // is deleted along with outer.
    VelObject::connect(&window, "activeFocusItemChanged", nullptr,
                       [&](void **) { innerStillInTheWindow.push_back(inner->window() == &window); });
    delete outer;
    // One entry means one signal, and true means that inner still reached the window when it came.
    EXPECT_THAT(innerStillInTheWindow, ElementsAre(true));
    EXPECT_EQ(window.activeFocusItem(), nullptr);
}

TEST(Window, StandsForItsContentItemUnderThePointer)
{
    VelSkivWindow window;
    window.setWidth(300);
    window.setHeight(200);
    auto *item = new VelSkivItem;
    item->setParent(&window);
    item->setX(100);
    item->setWidth(50);
    item->setHeight(50);
    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    // The item covers x from 100 to 150, so 120 hits it and the 20 below does not; the content
    // item is hit both times, although the call names the window.
    ASSERT_TRUE(simulator->pointer(&window, 120, 10));
    EXPECT_TRUE(item->isUnderPointer());
    ASSERT_TRUE(simulator->pointer(&window, 20, 10));
    EXPECT_FALSE(item->isUnderPointer());
    EXPECT_TRUE(window.contentItem()->isUnderPointer());
    // The simulator outlives this test, so it has to let go of the items before the local window
    // is destroyed.
    simulator->unhover(&window);
}

} // namespace
