// Every writable property of the control templates and their companion items notifies under its own name, so
// a binding on it follows it.

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/controls/abstract_button.h>
#include <velk/controls/button.h>
#include <velk/controls/check_box.h>
#include <velk/controls/control.h>
#include <velk/controls/estrel_indicators.h>
#include <velk/controls/icon.h>
#include <velk/controls/icon_label.h>
#include <velk/controls/radio_button.h>
#include <velk/controls/round_button.h>
#include <velk/controls/switch.h>
#include <velk/controls/tab_button.h>
#include <velk/controls/tool_button.h>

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
    {"Control", make<VelSkivControl>}, {"AbstractButton", make<VelSkivAbstractButton>},
    {"Button", make<VelSkivButton>},   {"ToolButton", make<VelSkivToolButton>},
    {"RoundButton", make<VelSkivRoundButton>}, {"TabButton", make<VelSkivTabButton>},
    {"IconLabel", make<VelSkivIconLabel>},     {"Icon", make<VelSkivIcon>},
    {"CheckBox", make<VelSkivCheckBox>},       {"RadioButton", make<VelSkivRadioButton>},
    {"Switch", make<VelSkivSwitch>},           {"CheckIndicator", make<VelSkivCheckIndicator>},
    {"RadioIndicator", make<VelSkivRadioIndicator>}, {"SwitchIndicator", make<VelSkivSwitchIndicator>},
};

TEST(ControlProperties, EachNotifiesUnderItsOwnName)
{
    VelLogCapture log;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<VelObject> object = c.make();
        EXPECT_THAT(velTestSilentProperties(*object), testing::ElementsAre());
    }
}

} // namespace
