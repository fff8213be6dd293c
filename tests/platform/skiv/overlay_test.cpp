// A window's overlay sees presses, releases and keys before the items below it, as its clients decide, and
// what it holds lies above the window's content under the pointer.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/skiv/input_simulator.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/overlay.h>
#include <velk/skiv/window.h>

namespace {

using testing::ElementsAre;

// Takes the presses that reach it and tells which.
class PressTaker : public VelSkivItem
{
public:
    // Both the log and the parent come from outside: the items of one test write into one vector,
    // so the order of its entries is the order in which the input reached them.
    PressTaker(std::vector<std::string> *log, VelSkivItem *parent) : VelSkivItem(parent), m_log(log) {}

protected:
    // The entry starts with the object name, so an item has to be named before input reaches it;
    // "below:press" and "above:press" are told apart by nothing else.
    void mousePressEvent(VelSkivInputEvent *) override { m_log->push_back(objectName() + ":press"); }
    void mouseReleaseEvent(VelSkivInputEvent *) override { m_log->push_back(objectName() + ":release"); }

private:
    std::vector<std::string> *m_log;
};

// Writes what the overlay tells it into the same log as the items, which is how a test sees that
// the client was asked before the item. The two flags are its answers.
class Client : public VelSkivOverlayClient
{
public:
    explicit Client(std::vector<std::string> *log) : m_log(log) {}
    // False lets the press go on to the item below; a test that wants it held sets this before the
    // press.
    bool takesPresses = false;
    bool takesKeys = false;

    // Logs the kind, the item under the pointer and x cut to a whole number, as in "press on below
    // @30". Any kind but a press is written as a release, and y is left out.
    bool overlayPointer(VelSkivInputEvent::Kind kind, VelSkivItem *target, VelSkivPoint at) override
    {
        m_log->push_back(std::string(kind == VelSkivInputEvent::MousePress ? "press" : "release") + " on " +
                         (target ? target->objectName() : "nothing") + " @" + std::to_string(int(at.x)));
        // One flag answers for presses and releases alike. Once a press is taken, the release
        // arrives through overlayRelease instead, so the log then has "end" and no "release on".
        return takesPresses;
    }
    void overlayDrag(VelSkivPoint at) override { m_log->push_back("drag @" + std::to_string(int(at.x))); }
    void overlayRelease(VelSkivPoint at) override { m_log->push_back("end @" + std::to_string(int(at.x))); }
    bool overlayKey(int key) override
    {
        m_log->push_back("key " + std::to_string(key));
        return takesKeys;
    }

private:
    std::vector<std::string> *m_log;
};

class Overlay : public testing::Test
{
protected:
    // The item covers the whole 200 by 100 window, so a point inside the window is over it unless
    // something lies above.
    Overlay()
    {
        window.setWidth(200);
        window.setHeight(100);
        below->setObjectName("below");
        below->setWidth(200);
        below->setHeight(100);
    }
    ~Overlay() override
    {
        // Members are destroyed in reverse order, so the client goes before the window. It is
        // taken off here while both exist, also in the tests that never added it.
        window.overlay()->removeClient(&client);
        // The simulator is one instance for the whole process; without this the pointer would be
        // left over an item of a finished test.
        input.unhover(window.contentItem());
    }

    VelSkivInputSimulator &input = VelSkivInputSimulator::instance();
    // Declared before the window, the item and the client, since the latter two keep its address
    // and may use it as long as they exist.
    std::vector<std::string> log;
    VelLogCapture warnings;
    VelSkivWindow window;
    PressTaker *below = new PressTaker(&log, window.contentItem());
    Client client{&log};
};

TEST_F(Overlay, IsMadeOnFirstUseAndFollowsTheWindowsSize)
{
    // Has to be asked before the first call of overlay(), which makes the overlay.
    EXPECT_EQ(window.existingOverlay(), nullptr);
    EXPECT_EQ(window.overlay()->width(), 200);
    EXPECT_EQ(window.overlay()->height(), 100);
    window.setHeight(150);
    EXPECT_EQ(window.overlay()->height(), 150);
    EXPECT_EQ(window.overlay()->window(), &window);
    EXPECT_EQ(window.overlay()->parentItem(), nullptr);
    EXPECT_THAT(window.contentItem()->childItems(), ElementsAre(below));
}

TEST_F(Overlay, AClientSeesThePressAndTheReleaseFirstAndLetsThemThrough)
{
    window.overlay()->addClient(&client);
    ASSERT_TRUE(input.pointer(below, 30, 10));
    ASSERT_TRUE(input.press(below));
    ASSERT_TRUE(input.release(below));
    EXPECT_THAT(log, ElementsAre("press on below @30", "below:press", "release on below @30", "below:release"));
}

TEST_F(Overlay, AClientThatTakesThePressHoldsItsDragAndRelease)
{
    client.takesPresses = true;
    window.overlay()->addClient(&client);
    ASSERT_TRUE(input.pointer(below, 5, 10));
    ASSERT_TRUE(input.press(below));
    ASSERT_TRUE(input.pointer(below, 60, 10));
    ASSERT_TRUE(input.release(below)); // where the pointer is: the client ends the drag there
    // No "below:press" or "below:release" here: the item sees nothing of a press that the client
    // took, nor of its end.
    EXPECT_THAT(log, ElementsAre("press on below @5", "drag @60", "end @60"));
}

TEST_F(Overlay, WithoutClientsItSeesNothing)
{
    ASSERT_TRUE(input.press(below));
    ASSERT_TRUE(input.release(below));
    EXPECT_THAT(log, ElementsAre("below:press", "below:release"));
}

TEST_F(Overlay, WhatItHoldsIsAboveTheContentUnderThePointer)
{
    // Spans x 20 to 70 and y 0 to 50, so the point 30,10 lies in this item and in the one below
    // it.
    auto *above = new PressTaker(&log, window.overlay());
    above->setObjectName("above");
    above->setX(20);
    above->setWidth(50);
    above->setHeight(50);
    ASSERT_TRUE(input.pointer(below, 30, 10));
    EXPECT_TRUE(above->isUnderPointer());
    EXPECT_FALSE(below->isUnderPointer());
    ASSERT_TRUE(input.press(above));
    ASSERT_TRUE(input.release(above));
    EXPECT_THAT(log, ElementsAre("above:press", "above:release"));
}

TEST_F(Overlay, AKeyGoesToItsClientsWithoutAnItemWithFocus)
{
    client.takesKeys = true;
    window.overlay()->addClient(&client);
    // No item was given focus; the key counts as handled because the client takes it, and the
    // empty warnings confirm that nobody complained about the lack of focus.
    EXPECT_TRUE(input.key("Escape"));
    EXPECT_THAT(log, ElementsAre("key " + std::to_string(VelSkivNamespace::Key_Escape)));
    EXPECT_THAT(warnings.messages(), testing::IsEmpty());
}

} // namespace
