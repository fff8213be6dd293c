// Every writable property of the generic items notifies under its own name, so a binding on it follows it.

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/skiv/animation_group.h>
#include <velk/skiv/behavior.h>
#include <velk/skiv/easing.h>
#include <velk/skiv/image.h>
#include <velk/skiv/item.h>
#include <velk/skiv/layout_mirroring.h>
#include <velk/skiv/pause_animation.h>
#include <velk/skiv/property_action.h>
#include <velk/skiv/property_animation.h>
#include <velk/skiv/rectangle.h>
#include <velk/skiv/repeater.h>
#include <velk/skiv/row.h>
#include <velk/skiv/state.h>
#include <velk/skiv/text.h>
#include <velk/skiv/transition.h>
#include <velk/skiv/window.h>

#include "../../support/property_notification.h"

namespace {

struct Case
{
    const char *name;
    std::unique_ptr<VelObject> (*make)();
};

template <class T>
std::unique_ptr<VelObject> make()
{
    return std::make_unique<T>();
}

const Case cases[] = {
    {"Item", make<VelSkivItem>},
    {"Rectangle", make<VelSkivRectangle>},
    {"Border", make<VelSkivBorder>},
    {"Text", make<VelSkivText>},
    {"Image", make<VelSkivImage>},
    {"ImageSourceSize", make<VelSkivImageSourceSize>},
    {"Row", make<VelSkivRow>},
    {"Repeater", make<VelSkivRepeater>},
    {"Window", make<VelSkivWindow>},
    {"State", make<VelSkivState>},
    {"Transition", make<VelSkivTransition>},
    {"Behavior", make<VelSkivBehavior>},
    {"EasingCurve", make<VelSkivEasingCurve>},
    {"NumberAnimation", make<VelSkivNumberAnimation>},
    {"ColorAnimation", make<VelSkivColorAnimation>},
    {"SmoothedAnimation", make<VelSkivSmoothedAnimation>},
    {"SequentialAnimation", make<VelSkivSequentialAnimation>},
    {"PauseAnimation", make<VelSkivPauseAnimation>},
    {"PropertyAction", make<VelSkivPropertyAction>},
};

TEST(ItemProperties, EachNotifiesUnderItsOwnName)
{
    VelLogCapture log;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<VelObject> object = c.make();
        EXPECT_THAT(velTestSilentProperties(*object), testing::ElementsAre());
    }
    auto item = std::make_unique<VelSkivItem>();
    VelSkivLayoutMirroringAttached mirroring(item.get());
    EXPECT_THAT(velTestSilentProperties(mirroring), testing::ElementsAre());
}

} // namespace
