// Simulated input through the engine's hook: the pointer's way in and out of items, presses and releases,
// keyboard focus, and the window that holds the active focus item.

#include <memory>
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

// Logs what it receives as "NAME:EVENT"; takes presses when told to.
class Recorder : public VelSkivItem
{
public:
    Recorder(const char *name, std::vector<std::string> *log, VelSkivItem *parent = nullptr)
        : VelSkivItem(parent), m_name(name), m_log(log)
    {
        setObjectName(name);
    }
    bool takesPresses = false;

protected:
    void hoverEnterEvent(VelSkivInputEvent *) override { record("enter"); }
    void hoverLeaveEvent(VelSkivInputEvent *) override { record("leave"); }
    void mousePressEvent(VelSkivInputEvent *event) override
    {
        record("press");
        if (!takesPresses)
            event->ignore();
    }
    void mouseMoveEvent(VelSkivInputEvent *event) override { record(event->isInside() ? "move in" : "move out"); }
    void mouseReleaseEvent(VelSkivInputEvent *event) override
    {
        record(event->isInside() ? "release in" : "release out");
    }
    void mouseUngrabEvent(VelSkivInputEvent *) override { record("ungrab"); }
    void focusInEvent(VelSkivInputEvent *event) override { record("focus in " + std::to_string(event->focusReason())); }
    void focusOutEvent(VelSkivInputEvent *) override { record("focus out"); }

private:
    void record(const std::string &what) { m_log->push_back(m_name + ":" + what); }
    std::string m_name;
    std::vector<std::string> *m_log;
};

// root > a > b, root > c
class Input : public ::testing::Test
{
protected:
    Input()
    {
        // No pointer or focus left over from another test.
        simulator->unhover(root.get());
        simulator->unfocus();
        log.clear();
    }
    ~Input() override { simulator->unhover(root.get()); }

    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    std::vector<std::string> log;
    std::unique_ptr<Recorder> root = std::make_unique<Recorder>("root", &log);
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
    EXPECT_THAT(log, ElementsAre("b:leave", "a:leave", "c:enter"));
    log.clear();
    ASSERT_TRUE(simulator->unhover(c));
    EXPECT_THAT(log, ElementsAre("c:leave"));
    EXPECT_TRUE(root->isUnderPointer());
    EXPECT_FALSE(c->isUnderPointer());
}

TEST_F(Input, APressGoesUpToTheFirstItemThatTakesItAndTheReleaseOverItIsInside)
{
    a->takesPresses = true;
    ASSERT_TRUE(simulator->press(b));
    EXPECT_THAT(log, ElementsAre("root:enter", "a:enter", "b:enter", "b:press", "a:press"));
    EXPECT_EQ(VelSkivInputSimulator::instance().pressedItem(), a);
    log.clear();
    ASSERT_TRUE(simulator->release(b));
    EXPECT_THAT(log, ElementsAre("a:release in"));
    EXPECT_EQ(VelSkivInputSimulator::instance().pressedItem(), nullptr);
}

TEST_F(Input, ThePressedItemFollowsThePointerOutAndIn)
{
    b->takesPresses = true;
    ASSERT_TRUE(simulator->press(b));
    log.clear();
    ASSERT_TRUE(simulator->unhover(b));
    ASSERT_TRUE(simulator->hover(b));
    ASSERT_TRUE(simulator->release(c));
    EXPECT_THAT(log, ElementsAre("b:leave", "b:move out", "b:enter", "b:move in", "b:leave", "a:leave", "c:enter",
                                 "b:move out", "b:release out"));
}

TEST_F(Input, AnItemDisabledWhilePressedLosesThePress)
{
    b->takesPresses = true;
    ASSERT_TRUE(simulator->press(b));
    log.clear();
    a->setEnabled(false);
    EXPECT_THAT(log, ElementsAre("b:ungrab"));
    EXPECT_FALSE(simulator->release(b));
}

struct RefusalCase
{
    const char *name;
    bool (*act)(VelMorlInputSimulator *, VelObject *);
    void (*prepare)(VelSkivItem *);
    std::string warning;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

class InputRefusal : public Input, public ::testing::WithParamInterface<RefusalCase>
{};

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
};

TEST_P(InputRefusal, GivesFalseAndAWarning)
{
    GetParam().prepare(b);
    EXPECT_FALSE(GetParam().act(simulator, b));
    EXPECT_THAT(warnings.messages(), ElementsAre(GetParam().warning));
}

INSTANTIATE_TEST_SUITE_P(Items, InputRefusal, ::testing::ValuesIn(refusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Input, InputForAnObjectThatIsNoItemIsRefused)
{
    VelObject plain;
    EXPECT_FALSE(simulator->hover(&plain));
    EXPECT_THAT(warnings.messages(), ElementsAre("cannot hover VelObject: it is not an item"));
}

TEST_F(Input, FocusMovesWithinTheTreeAndUnfocusTakesItAway)
{
    ASSERT_TRUE(simulator->focus(b));
    EXPECT_TRUE(b->hasActiveFocus());
    EXPECT_EQ(b->focusReason(), VelSkivNamespace::TabFocusReason);
    EXPECT_EQ(c->activeFocusItemInTree(), b);
    ASSERT_TRUE(simulator->focus(c));
    EXPECT_FALSE(b->hasActiveFocus());
    ASSERT_TRUE(simulator->unfocus());
    EXPECT_FALSE(c->hasActiveFocus());
    EXPECT_EQ(root->activeFocusItemInTree(), nullptr);
    EXPECT_THAT(log, ElementsAre("b:focus in 1", "b:focus out", "c:focus in 1", "c:focus out"));
}

struct FocusLossCase
{
    const char *name;
    void (*change)(VelSkivItem *a, VelSkivItem *other);
};

class FocusLoss : public Input, public ::testing::WithParamInterface<FocusLossCase>
{};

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
    SignalCounter changed(b, {"activeFocusChanged"});
    GetParam().change(a, &otherRoot);
    EXPECT_FALSE(b->hasActiveFocus());
    EXPECT_EQ(changed.fired().size(), 1u);
    EXPECT_EQ(root->activeFocusItemInTree(), nullptr);
    EXPECT_EQ(otherRoot.activeFocusItemInTree(), nullptr);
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

TEST(Window, HoldsTheActiveFocusItemOfItsContentAndFollowsItsAttachedObjects)
{
    VelSkivWindow window;
    window.setWidth(300);
    window.setHeight(200);
    auto *item = new VelSkivItem;
    item->setParent(&window); // an object child of a window is an item of its content
    EXPECT_EQ(item->parentItem(), window.contentItem());
    EXPECT_EQ(window.contentItem()->width(), 300);
    EXPECT_EQ(item->window(), &window);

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

    SignalCounter windowChanged(attached, {"windowChanged"});
    item->setParentItem(nullptr);
    EXPECT_EQ(attached->window(), nullptr);
    EXPECT_EQ(attached->width(), 0);
    EXPECT_EQ(windowChanged.fired().size(), 1u);
    EXPECT_EQ(window.activeFocusItem(), nullptr);
}

} // namespace
