// The input handlers of the items: a hover handler follows the pointer over its parent item and the parent's
// children, a tap handler takes presses on its parent (also those that a child lets through), holds
// `pressed` while the press lasts and counts a release over the item as a tap; several handlers of one item
// all see its events, and a handler goes along when it moves to another item.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/skiv/hover_handler.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/tap_handler.h>

#include "document_fixture.h"

namespace {

constexpr std::string_view handlersDocument = R"(import VelkSkiv
Item {
    id: root
    width: 200; height: 200
    property int taps: 0
    Rectangle {
        id: box
        x: 10; y: 10; width: 50; height: 50
        HoverHandler { id: hover }
        TapHandler { id: tap; onTapped: root.taps++ }
        Rectangle { id: inner; width: 10; height: 10 }
    }
    Rectangle { id: other; x: 100; y: 100; width: 50; height: 50 }
}
)";

// A step: "hover ID", "unhover ID", "press ID", "release ID", "pointer ID X,Y"; anything else is script.
struct HandlerCase
{
    const char *name;
    std::vector<const char *> steps;
    const char *shows; // [hover.hovered, tap.pressed, root.taps]
};

void PrintTo(const HandlerCase &c, std::ostream *out) { *out << c.name; }

const HandlerCase handlerCases[] = {
    {"AtRest", {}, "[false,false,0]"},
    {"PointerOverTheParent", {"hover box"}, "[true,false,0]"},
    {"PointerOverAChildOfTheParent", {"hover inner"}, "[true,false,0]"},
    {"PointerMovedOff", {"hover box", "hover other"}, "[false,false,0]"},
    {"PointerMovedOffAtCoordinates", {"pointer root 30,30", "pointer root 5,5"}, "[false,false,0]"},
    {"PressHeld", {"press box"}, "[true,true,0]"},
    {"PressLetThroughByAChild", {"press inner"}, "[true,true,0]"},
    {"ReleasedOverTheItemIsATap", {"press box", "release box"}, "[true,false,1]"},
    {"TwoTaps", {"press box", "release box", "press inner", "release inner"}, "[true,false,2]"},
    {"DraggedOffAndReleasedIsNoTap", {"press box", "pointer root 150,150", "release root"}, "[false,false,0]"},
    {"DraggedOffStaysPressed", {"press box", "pointer root 150,150"}, "[false,true,0]"},
    {"DraggedOffAndBackIsATap",
     {"press box", "pointer root 150,150", "pointer root 20,20", "release root"},
     "[true,false,1]"},
    {"HiddenWhilePressedEndsThePressWithoutATap", {"press box", "box.visible = false"}, "[true,false,0]"},
};

class PointerHandlers : public SkivDocument, public testing::WithParamInterface<HandlerCase>
{
protected:
    void TearDown() override
    {
        // The simulated pointer is process-wide: take it off the items before they go.
        VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
        if (VelObject *pressed = object("root")) {
            input->release(pressed);
            input->unhover(pressed);
        }
        log.clear();
        SkivDocument::TearDown();
    }

    void act(std::string_view step)
    {
        VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
        const std::string text(step);
        char action[16], id[16];
        double x = 0, y = 0;
        if (std::sscanf(text.c_str(), "pointer %15s %lf,%lf", id, &x, &y) == 3)
            EXPECT_TRUE(input->pointer(object(id), x, y)) << step;
        else if (std::sscanf(text.c_str(), "%15s %15s", action, id) == 2 && std::string_view(action) == "hover")
            EXPECT_TRUE(input->hover(object(id))) << step;
        else if (std::string_view(action) == "unhover")
            EXPECT_TRUE(input->unhover(object(id))) << step;
        else if (std::string_view(action) == "press")
            EXPECT_TRUE(input->press(object(id))) << step;
        else if (std::string_view(action) == "release")
            EXPECT_TRUE(input->release(object(id))) << step;
        else
            EXPECT_THAT(eval(step), testing::Not(testing::StartsWith("error: "))) << step;
    }
};

TEST_P(PointerHandlers, FollowThePointerOnTheirParent)
{
    ASSERT_TRUE(load(handlersDocument)) << testing::PrintToString(errors());
    for (const char *step : GetParam().steps)
        act(step);
    EXPECT_EQ(eval("[hover.hovered, tap.pressed, root.taps]"), GetParam().shows);
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Skiv, PointerHandlers, testing::ValuesIn(handlerCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, HandlersAreReadOnlyAndKnowTheirItem)
{
    ASSERT_TRUE(load(handlersDocument));
    EXPECT_THAT(eval("hover.hovered = true"), testing::StartsWith("error: "));
    EXPECT_THAT(eval("tap.pressed = true"), testing::StartsWith("error: "));
    EXPECT_EQ(velobject_cast<VelSkivTapHandler>(object("tap"))->parentItem(), item("box"));
    log.clear();
}

// An item that takes no press of its own; the handlers make it take one.
TEST(PointerHandler, SeesItsItemsEventsBesideTheOtherHandlersAndFollowsItsParent)
{
    VelSkivItem first, second;
    auto *tap = new VelSkivTapHandler(&first);
    auto *hover = new VelSkivHoverHandler(&first);
    EXPECT_EQ(tap->parentItem(), &first);

    VelSkivInputEvent press(VelSkivInputEvent::MousePress, true);
    press.ignore();
    first.event(&press);
    EXPECT_TRUE(press.isAccepted());
    EXPECT_TRUE(tap->isPressed());

    VelSkivInputEvent enter(VelSkivInputEvent::HoverEnter, true);
    first.event(&enter);
    EXPECT_TRUE(hover->isHovered());

    // Moved to another item: the press held on the first is not one on the second.
    tap->setParent(&second);
    EXPECT_EQ(tap->parentItem(), &second);
    EXPECT_FALSE(tap->isPressed());
    VelSkivInputEvent release(VelSkivInputEvent::MouseRelease, true);
    first.event(&release);
    EXPECT_FALSE(tap->isPressed());

    // A handler that goes leaves its item working; the item that goes takes its handlers along.
    delete hover;
    VelSkivInputEvent leave(VelSkivInputEvent::HoverLeave, false);
    first.event(&leave);
    VelSkivInputEvent pressAgain(VelSkivInputEvent::MousePress, true);
    pressAgain.ignore();
    first.event(&pressAgain);
    EXPECT_FALSE(pressAgain.isAccepted());
}

// A click that removes what was clicked: the item goes in its own release handler, and nothing touches it after.
class RemovedOnRelease : public VelSkivItem
{
protected:
    void mouseReleaseEvent(VelSkivInputEvent *) override { delete this; }
};

TEST(PointerHandler, AnItemThatGoesInItsOwnReleaseHandlerTakesItsHandlersAlongUntouched)
{
    auto *item = new RemovedOnRelease;
    const VelPointer<VelSkivTapHandler> tap(new VelSkivTapHandler(item));
    VelSkivInputEvent press(VelSkivInputEvent::MousePress, true);
    item->event(&press);
    VelSkivInputEvent release(VelSkivInputEvent::MouseRelease, true);
    item->event(&release);
    EXPECT_FALSE(tap);
}

} // namespace
