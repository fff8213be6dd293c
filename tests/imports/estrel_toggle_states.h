/*
 * Checks check boxes, radio buttons and switches against one layout model, so that a row states
 * where the indicator is and how the text looks instead of spelling out coordinates. expectState
 * loads the row's application around the given control type, applies the steps, and computes the
 * expected geometry from the document's measures and the row's fields. It then compares that with
 * what the live control prints, and ends with the bindings and the log. The common rows hold no
 * measures of a particular control, which is what lets the three documents share them.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/controls/abstract_button.h>

#include "estrel_application.h"

// What differs between the indicator controls' documents.
struct EstrelToggleDocument
{
    const char *type;
    // One value for the four sides; expectState checks each side against it.
    double padding;
    double indicatorWidth; // the indicator item's own size
    // Rows can override the indicator's width but not its height, so a step that changes the
    // height would break the expected y and implicit height.
    double indicatorHeight;
};

inline constexpr EstrelToggleDocument estrelCheckBox = {"CheckBox", 6, 20, 20};
inline constexpr EstrelToggleDocument estrelRadioButton = {"RadioButton", 6, 20, 20};
// With these measures the text starts 44 + 8 = 52 into its item, against 28 for the other two, and
// a mirrored indicator is at x 200 - 44 - 5 = 151, against 174.
inline constexpr EstrelToggleDocument estrelSwitch = {"Switch", 5, 44, 20};

// Where the indicator is: at the leading edge (a text), centred (no text), or not there (no indicator).
enum class EstrelIndicatorPlace { Leading, Centred, None };

// A state of a toggle's application, reached by its steps (see EstrelApplication::act), and what shows in it.
// The control is 200 x 40 unless the steps resize it. The indicator is where `place` says, in the direction
// `mirrored` says, and as wide as `indicatorWidth` (0: the document's own); the text item holds that width plus
// the spacing 8 of padding on the indicator's side, 0 on the other; its colour is `text` at `opacity`. The
// implicit size is the paddings plus the larger of the text's and the indicator's heights, and the text
// item's paddings plus the text's advance. `also` are further expressions and their printed values;
// `warnings` the messages the state logs.
struct EstrelToggleState
{
    const char *name;
    // Its control lines get the 200 x 40 size put in front of them before loading; the row itself
    // is not changed.
    EstrelApplicationSource source;
    // Run in order after loading. The checks see the state after the last step, so anything passed
    // through on the way goes unchecked.
    std::vector<const char *> steps;
    EstrelIndicatorPlace place;
    // Needed for centred and missing indicators too: it does not move them, but it is compared
    // with the control's own `mirrored` and decides which side of the text item gets the padding.
    bool mirrored;
    // Disabling does not change this colour in the common rows; the fade is expected in the
    // opacity alone, as 0.2.
    std::uint32_t text;
    double opacity;
    // From here on the fields have defaults, so a row can stop after the opacity.
    std::vector<std::pair<const char *, const char *>> also = {};
    // The width the steps leave the indicator with, not its implicit width. After
    // "button.indicator.width = 30" the row says 30, and the text padding is expected to be 38.
    double indicatorWidth = 0;
    // Left empty, it requires that nothing is logged.
    std::vector<std::string> warnings = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the bytes of the struct.
inline void PrintTo(const EstrelToggleState &state, std::ostream *out) { *out << state.name; }

// Takes no test parameter of its own: a derived fixture passes the document and the row to
// expectState.
class EstrelToggleStates : public EstrelApplication
{
protected:
    void expectState(const EstrelToggleDocument &document, const EstrelToggleState &state)
    {
        // load() receives only the source, so the control type has to be set beforehand.
        controlType = document.type;
        // Kept in a local variable because source.button is given a pointer into it, which must
        // stay valid through load().
        const std::string buttonLines = std::string("width: 200; height: 40\n        ") + state.source.button;
        EstrelApplicationSource source = state.source;
        source.button = buttonLines.c_str();
        ASSERT_TRUE(load(source)) << testing::PrintToString(errors());
        for (const char *step : state.steps)
            act(step);
        // The checks below dereference the control, so a missing one ends the check here.
        ASSERT_NE(control(), nullptr);

        const double p = document.padding;
        EXPECT_EQ(eval("[button.topPadding, button.bottomPadding, button.leftPadding, button.rightPadding]"),
                  "[" + number(p) + "," + number(p) + "," + number(p) + "," + number(p) + "]");
        const bool shown = state.place != EstrelIndicatorPlace::None;
        // A missing indicator counts as 0 wide, even if the row names a width.
        const double w = !shown ? 0 : state.indicatorWidth > 0 ? state.indicatorWidth : document.indicatorWidth;
        // Fixed, not read back from the control: a row that resizes it has to return to 200 before
        // its last step is done, as ResizedAtRunTime does after 300.
        const double width = 200;
        // Centred is tested first because mirroring does not move a centred indicator. For a check
        // box it is at 6 + (188 - 20) / 2 = 90. An indicator wider than the room gives a negative
        // half: 240 wide lands at 6 - 26 = -20, and 195 wide at 6 - 3.5 = 2.5, inside the padding
        // but still in the control.
        const double x = state.place == EstrelIndicatorPlace::Centred ? p + (width - 2 * p - w) / 2
                         : state.mirrored                             ? width - w - p
                                                                      : p;
        // A centred indicator reserves this space as well, although there is no text to keep clear
        // of it; without an indicator the spacing goes too.
        const double leading = shown ? w + 8 : 0;
        const double left = state.mirrored ? 0 : leading;
        const double right = state.mirrored ? leading : 0;
        if (shown) {
            // The y is 10 for all three documents: 6 + (28 - 20) / 2 for the padding of 6 and 5 +
            // (30 - 20) / 2 for the padding of 5.
            EXPECT_EQ(eval("[button.indicator.x, button.indicator.y]"),
                      "[" + number(x) + "," + number(p + (40 - 2 * p - document.indicatorHeight) / 2) + "]");
        } else {
            EXPECT_EQ(eval("[button.indicator, button.implicitIndicatorWidth, button.implicitIndicatorHeight]"),
                      "[null,0,0]");
        }
        EXPECT_EQ(eval("[button.mirrored, button.contentItem.leftPadding, button.contentItem.rightPadding]"),
                  "[" + boolean(state.mirrored) + "," + number(left) + "," + number(right) + "]");
        EXPECT_EQ(eval("[button.contentItem.color, button.contentItem.opacity]"),
                  "[" + colour(state.text) + "," + number(state.opacity) + "]");

        // Font and text are read from the control after the steps, so a larger font or a text
        // emptied at run time enters the expected size without the row saying so.
        const VelSkivTextMetrics metrics(control()->font());
        const double advance = metrics.advance(velobject_cast<VelSkivAbstractButton>(control())->text());
        const double indicatorHeight = shown ? document.indicatorHeight : 0;
        // For a check box with an empty text the width is 12 + 28 + 0 = 40, and the height is 32
        // as long as a line is no taller than 20. The 200 x 40 set on the control plays no part in
        // it.
        EXPECT_EQ(eval("[button.implicitWidth, button.implicitHeight]"),
                  "[" + number(2 * p + leading + advance) + "," +
                      number(2 * p + std::max(metrics.lineHeight(), indicatorHeight)) + "]");
        for (const auto &[expression, expected] : state.also)
            EXPECT_EQ(eval(expression), expected) << expression;

        expectBindingsAlike();
        // Comes last so that messages logged by the steps and by the checks above count too. The
        // match is exact, in number and order.
        EXPECT_THAT(log.messages(), testing::ElementsAreArray(state.warnings));
    }
};

// The colours the rows use: the foregrounds of the two themes, the default and the red accent.
inline constexpr std::uint32_t estrelLightInk = 0xFF000000, estrelDarkInk = 0xFFFFFFFF;
// The rows' `also` values repeat these as printed strings, #FF3E65FF and #FFE51400, so a change
// here has to be made there as well.
inline constexpr std::uint32_t estrelCobalt = 0xFF3E65FF, estrelRed = 0xFFE51400;

// The states every indicator control's document shows alike: layout, mirroring, the text's look, themes.
inline const std::vector<EstrelToggleState> &estrelCommonToggleStates()
{
    using enum EstrelIndicatorPlace;
    // Several rows reach the same look twice, once declared in the document and once by a step,
    // which shows that the bindings follow a later change and are not just right at loading. Rows
    // that click end with "unhover", so that the colours are read with the pointer away from the
    // control. TextItemDisabledAlone expects the fade while the button stays enabled, which ties
    // the opacity to the text item's own state.
    static const std::vector<EstrelToggleState> states = {
        {"Idle",
         {},
         {},
         Leading,
         false,
         estrelLightInk,
         1,
         {{"[button.spacing, button.useSystemFocusVisuals]", "[8,true]"},
          {"[button.background, button.contentItem.text, button.contentItem.elide]", "[null,\"Save\",1]"},
          {"[button.contentItem.verticalAlignment, button.contentItem.wrapMode]", "[128,0]"},
          {"button.indicator.control === button", "true"},
          {"[button.indicator.checkState, button.indicator.hovered, button.indicator.down]", "[0,false,false]"},
          {"[button.checkable, button.checked]", "[true,false]"}}},
        {"Mirrored", {"", "LayoutMirroring.enabled: true"}, {}, Leading, true, estrelLightInk, 1},
        {"MirroredByTheApplication",
         {"LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true"},
         {},
         Leading,
         true,
         estrelLightInk,
         1,
         {{"button.contentItem.effectiveHorizontalAlignment", "2"}}},
        {"EmptyTextCentresTheIndicator", {"", "text: \"\""}, {}, Centred, false, estrelLightInk, 1},
        {"EmptyTextCentresTheIndicatorMirrored",
         {"", "text: \"\"; LayoutMirroring.enabled: true"},
         {},
         Centred,
         true,
         estrelLightInk,
         1},
        {"TextEmptiedAtRunTime", {}, {"button.text = \"\""}, Centred, false, estrelLightInk, 1},
        {"TextFilledAgain", {"", "text: \"\""}, {"button.text = \"Save\""}, Leading, false, estrelLightInk, 1},
        {"MirroringTurnedOnAtRunTime", {}, {"button.LayoutMirroring.enabled = true"}, Leading, true, estrelLightInk, 1},
        {"ResizedAtRunTime",
         {},
         {"button.width = 300", "button.LayoutMirroring.enabled = true", "button.width = 200"},
         Leading,
         true,
         estrelLightInk,
         1},
        {"TextPaddingFollowsTheIndicatorsCurrentWidth",
         {},
         {"button.indicator.width = 30"},
         Leading,
         false,
         estrelLightInk,
         1,
         {{"button.implicitIndicatorWidth === button.indicator.implicitWidth", "true"}},
         30},
        {"IndicatorWiderThanTheRoomReachesOutOfThePaddingAndBeyondTheLeftEdge",
         {"", "text: \"\""},
         {"button.indicator.width = 240"},
         Centred,
         false,
         estrelLightInk,
         1,
         {{"button.indicator.x < 0", "true"}},
         240},
        {"IndicatorWiderThanTheRoomByLessThanTwicePadding",
         {"", "text: \"\""},
         {"button.indicator.width = 195"},
         Centred,
         false,
         estrelLightInk,
         1,
         {{"[button.indicator.x < button.leftPadding, button.indicator.x > 0]", "[true,true]"}},
         195},
        {"NoIndicator", {}, {"button.indicator = null"}, None, false, estrelLightInk, 1},
        {"NoIndicatorMirrored",
         {"", "LayoutMirroring.enabled: true"},
         {"button.indicator = null"},
         None,
         true,
         estrelLightInk,
         1},
        {"Disabled",
         {"", "enabled: false"},
         {},
         Leading,
         false,
         estrelLightInk,
         0.2,
         {{"button.contentItem.enabled", "false"}}},
        {"DisabledByTheApplication", {}, {"app.enabled = false"}, Leading, false, estrelLightInk, 0.2},
        {"TextItemDisabledAlone",
         {},
         {"button.contentItem.enabled = false"},
         Leading,
         false,
         estrelLightInk,
         0.2,
         {{"button.enabled", "true"}}},
        {"Hovered",
         {},
         {"hover"},
         Leading,
         false,
         estrelLightInk,
         1,
         {{"[button.hovered, button.indicator.hovered]", "[true,true]"}}},
        {"Pressed",
         {},
         {"press"},
         Leading,
         false,
         estrelLightInk,
         1,
         {{"[button.down, button.indicator.down, button.checked]", "[true,true,false]"}}},
        {"CheckedByAClick",
         {},
         {"press", "release", "unhover"},
         Leading,
         false,
         estrelLightInk,
         1,
         {{"[button.checked, button.indicator.checkState, button.indicator.down]", "[true,2,false]"},
          {"button.indicator.fillColor", "#FF3E65FF"}}},
        {"DarkThemeOnTheApplication",
         {"Estrel.theme: Estrel.Dark"},
         {},
         Leading,
         false,
         estrelDarkInk,
         1,
         {{"button.indicator.borderColor", "#CCFFFFFF"}}},
        {"DarkThemeOnTheControlReachesTheIndicator",
         {"", "Estrel.theme: Estrel.Dark"},
         {},
         Leading,
         false,
         estrelDarkInk,
         1,
         {{"button.indicator.borderColor", "#CCFFFFFF"}}},
        {"DarkThemeCheckedAndDisabled",
         {"Estrel.theme: Estrel.Dark"},
         {"press", "release", "unhover", "button.enabled = false"},
         Leading,
         false,
         estrelDarkInk,
         0.2,
         {{"[button.checked, button.indicator.fillColor]", "[true,#33FFFFFF]"}}},
        {"DarkThemeAfterTheClick",
         {},
         {"press", "release", "unhover", "app.Estrel.theme = Estrel.Dark"},
         Leading,
         false,
         estrelDarkInk,
         1,
         {{"button.indicator.markColor", "#FFFFFFFF"}}},
        {"AssignedForegroundWinsOverTheDarkTheme",
         {"Estrel.theme: Estrel.Dark", "Estrel.foreground: \"#FF112233\""},
         {},
         Leading,
         false,
         0xFF112233,
         1},
        {"ForegroundResetToTheThemes",
         {"Estrel.theme: Estrel.Dark", "Estrel.foreground: \"#FF112233\""},
         {"button.Estrel.foreground = undefined"},
         Leading,
         false,
         estrelDarkInk,
         1},
        {"AccentOfTheApplicationFillsTheCheckedIndicator",
         {"Estrel.accent: Estrel.Red"},
         {"press", "release", "unhover"},
         Leading,
         false,
         estrelLightInk,
         1,
         {{"button.indicator.fillColor", "#FFE51400"}}},
        {"FontOfTheControlTallerThanTheIndicator",
         {"", "font.pixelSize: 40"},
         {},
         Leading,
         false,
         estrelLightInk,
         1,
         {{"button.contentItem.font.pixelSize", "40"}}},
        {"TextTooLongIsElidedOnTheRight",
         {"", "text: \"A caption far too long for the width that the control leaves it\""},
         {},
         Leading,
         false,
         estrelLightInk,
         1,
         {{"[button.contentItem.truncated, button.contentItem.lineCount]", "[true,1]"}}},
        {"ThroughTheControlSetWithTheStyleSelected",
         {"", "", "VelkSkiv.Controls"},
         {"hover"},
         Leading,
         false,
         estrelLightInk,
         1},
    };
    // Shared by the callers and never copied here; the names and expressions in it are string
    // literals, so the pointers in the rows stay valid as well.
    return states;
}
