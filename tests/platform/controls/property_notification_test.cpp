// Every writable property of the control templates and their companion items notifies under its own name, so
// a binding on it follows it.

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/controls/abstract_button.h>
#include <velk/controls/busy_indicator.h>
#include <velk/controls/button.h>
#include <velk/controls/check_box.h>
#include <velk/controls/check_delegate.h>
#include <velk/controls/color_image.h>
#include <velk/controls/control.h>
#include <velk/controls/delay_button.h>
#include <velk/controls/dial.h>
#include <velk/controls/estrel_busy_indicator_impl.h>
#include <velk/controls/estrel_indicators.h>
#include <velk/controls/estrel_progress_bar_impl.h>
#include <velk/controls/icon.h>
#include <velk/controls/icon_label.h>
#include <velk/controls/item_delegate.h>
#include <velk/controls/menu_bar_item.h>
#include <velk/controls/menu_item.h>
#include <velk/controls/placeholder_text.h>
#include <velk/controls/progress_bar.h>
#include <velk/controls/radio_button.h>
#include <velk/controls/radio_delegate.h>
#include <velk/controls/round_button.h>
#include <velk/controls/spin_box.h>
#include <velk/controls/swipe_delegate.h>
#include <velk/controls/switch.h>
#include <velk/controls/switch_delegate.h>
#include <velk/controls/tab_button.h>
#include <velk/controls/tool_button.h>

#include "../../support/property_notification.h"

namespace {

// Runs the control templates and their companion items through one shared notification check. Each
// row pairs a name with the velTestMake instantiation for one class, and the whole table goes to
// velTestExpectEachNotifies, so no class has test code of its own here. The table decides the
// coverage: a class without a row is not checked by this test, so a new control needs its header
// included and a row added. The names leave out the class prefix, and the two Estrel
// implementation items drop that word too: ProgressBarImpl stands for
// VelSkivEstrelProgressBarImpl.
const VelTestObjectKind kinds[] = {
    {"Control", velTestMake<VelSkivControl>},
    {"AbstractButton", velTestMake<VelSkivAbstractButton>},
    {"Button", velTestMake<VelSkivButton>},
    {"ToolButton", velTestMake<VelSkivToolButton>},
    {"RoundButton", velTestMake<VelSkivRoundButton>},
    {"TabButton", velTestMake<VelSkivTabButton>},
    {"IconLabel", velTestMake<VelSkivIconLabel>},
    {"Icon", velTestMake<VelSkivIcon>},
    {"DelayButton", velTestMake<VelSkivDelayButton>},
    {"CheckBox", velTestMake<VelSkivCheckBox>},
    {"RadioButton", velTestMake<VelSkivRadioButton>},
    {"Switch", velTestMake<VelSkivSwitch>},
    {"CheckIndicator", velTestMake<VelSkivCheckIndicator>},
    {"RadioIndicator", velTestMake<VelSkivRadioIndicator>},
    {"SwitchIndicator", velTestMake<VelSkivSwitchIndicator>},
    {"Dial", velTestMake<VelSkivDial>},
    {"ProgressBar", velTestMake<VelSkivProgressBar>},
    {"BusyIndicator", velTestMake<VelSkivBusyIndicator>},
    {"ProgressBarImpl", velTestMake<VelSkivEstrelProgressBarImpl>},
    {"BusyIndicatorImpl", velTestMake<VelSkivEstrelBusyIndicatorImpl>},
    {"ColorImage", velTestMake<VelSkivColorImage>},
    {"PlaceholderText", velTestMake<VelSkivPlaceholderText>},
    {"ItemDelegate", velTestMake<VelSkivItemDelegate>},
    {"CheckDelegate", velTestMake<VelSkivCheckDelegate>},
    {"RadioDelegate", velTestMake<VelSkivRadioDelegate>},
    {"SwitchDelegate", velTestMake<VelSkivSwitchDelegate>},
    {"SwipeDelegate", velTestMake<VelSkivSwipeDelegate>},
    {"SpinBox", velTestMake<VelSkivSpinBox>},
    {"MenuItem", velTestMake<VelSkivMenuItem>},
    {"MenuBarItem", velTestMake<VelSkivMenuBarItem>},
};

// A single test stands for the whole table, so a filter on its name runs all the kinds or none.
// The range slider has no row: its two nodes are objects that come from the slider, and its own
// test file checks all three with velTestSilentProperties.
TEST(ControlProperties, EachNotifiesUnderItsOwnName) { velTestExpectEachNotifies(kinds); }

} // namespace
