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
#include <velk/skiv/rotation.h>
#include <velk/skiv/row.h>
#include <velk/skiv/state.h>
#include <velk/skiv/text.h>
#include <velk/skiv/transition.h>
#include <velk/skiv/translate.h>
#include <velk/skiv/window.h>

#include "../../support/property_notification.h"

namespace {

// One row for each type to check, with a name and a function that makes a fresh object. A type is
// checked only if it has a row here. Grouped objects such as the border, the source size and the
// rotation origin have their own rows, as their properties belong to them and not to the item that
// holds them.
const VelTestObjectKind kinds[] = {
    {"Item", velTestMake<VelSkivItem>},
    {"Rectangle", velTestMake<VelSkivRectangle>},
    {"Border", velTestMake<VelSkivBorder>},
    {"Text", velTestMake<VelSkivText>},
    {"Image", velTestMake<VelSkivImage>},
    {"ImageSourceSize", velTestMake<VelSkivImageSourceSize>},
    {"Row", velTestMake<VelSkivRow>},
    {"Repeater", velTestMake<VelSkivRepeater>},
    {"Window", velTestMake<VelSkivWindow>},
    {"State", velTestMake<VelSkivState>},
    {"Transition", velTestMake<VelSkivTransition>},
    {"Behavior", velTestMake<VelSkivBehavior>},
    {"EasingCurve", velTestMake<VelSkivEasingCurve>},
    {"NumberAnimation", velTestMake<VelSkivNumberAnimation>},
    {"ColorAnimation", velTestMake<VelSkivColorAnimation>},
    {"SmoothedAnimation", velTestMake<VelSkivSmoothedAnimation>},
    {"SequentialAnimation", velTestMake<VelSkivSequentialAnimation>},
    {"PauseAnimation", velTestMake<VelSkivPauseAnimation>},
    {"PropertyAction", velTestMake<VelSkivPropertyAction>},
    {"Translate", velTestMake<VelSkivTranslate>},
    {"Rotation", velTestMake<VelSkivRotation>},
    {"RotationOrigin", velTestMake<VelSkivRotationOrigin>},
};

// Runs the table first and then the layout mirroring, which is constructed for an item and so is
// built here by hand instead of through a row.
TEST(ItemProperties, EachNotifiesUnderItsOwnName)
{
    velTestExpectEachNotifies(kinds);
    // Declared before the mirroring, so that it outlives the object attached to it.
    auto item = std::make_unique<VelSkivItem>();
    VelSkivLayoutMirroringAttached mirroring(item.get());
    // The result lists the properties that failed to notify; an empty list is the pass, and a
    // failure prints the culprits.
    EXPECT_THAT(velTestSilentProperties(mirroring), testing::ElementsAre());
}

} // namespace
