/*
 * Drives one delegate control through a table of states and compares everything it shows with
 * values computed here. A test hands expectState() a document, which gives the control's type and
 * indicator size, and a state, which gives the source, the steps and the expected look and layout.
 * The source is loaded first, the steps are then taken in order, and only after that are colours,
 * geometry, extra expressions, bindings and logged messages compared. The helpers share the loaded
 * application through the base fixture, so none of them makes sense before load() has succeeded.
 * Two tables supply the states: one that does not need an indicator, and one whose rows rely on
 * it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/skiv/text_metrics.h>
#include <velk/controls/abstract_button.h>
#include <velk/controls/icon_label.h>
#include <velk/testing/native_binding_check.h>

#include "estrel_application.h"

// What differs between the delegates' documents: the type and the size of the indicator the document gives
// (0 by 0: none).
struct EstrelDelegateDocument
{
    const char *type;
    // A width of 0 is what marks a document as having no indicator: expectLayout() tests this
    // field alone, then expects no room beside the content and skips the placement checks.
    double indicatorWidth;
    // Used to find the indicator's y, not the implicit height, which takes the height that the
    // control itself reports.
    double indicatorHeight;
};

inline constexpr EstrelDelegateDocument estrelItemDelegate = {"ItemDelegate", 0, 0};
// At 200 wide with padding and spacing 12, a 20 wide indicator sits at x = 200 - 20 - 12 = 168 and
// takes 20 + 12 = 32 from the content item.
inline constexpr EstrelDelegateDocument estrelCheckDelegate = {"CheckDelegate", 20, 20};
inline constexpr EstrelDelegateDocument estrelRadioDelegate = {"RadioDelegate", 20, 20};
// The wider indicator sits at x = 200 - 44 - 12 = 144 and takes 44 + 12 = 56. Its height equals
// that of the other two, so its y is the same.
inline constexpr EstrelDelegateDocument estrelSwitchDelegate = {"SwitchDelegate", 44, 20};

// The palette colours that the delegates show, in the light and the dark theme, and the accents.
inline constexpr std::uint32_t lightInk = 0xFF000000, lightFadedInk = 0x33000000;
// Alpha comes first in these values. In the tables, ListLow goes with hover, ListMedium with down,
// and AltMediumLow with neither, even when the overlay is shown or the background is hidden.
inline constexpr std::uint32_t lightListLow = 0x19000000, lightListMedium = 0x33000000, lightAltMediumLow = 0x66FFFFFF;
inline constexpr std::uint32_t darkInk = 0xFFFFFFFF, darkFadedInk = 0x33FFFFFF;
// The same alphas as in the light theme with black and white exchanged, so a state that mixes up
// the themes fails on the colour and not on the opacity.
inline constexpr std::uint32_t darkListLow = 0x19FFFFFF, darkListMedium = 0x33FFFFFF, darkAltMediumLow = 0x66000000;
inline constexpr std::uint32_t cobaltAccent = 0xFF3E65FF, redAccent = 0xFFE51400;

// What shows: the state background (shown, its colour), the accent overlay over it (shown, its opacity and
// colour), and the colour of the icon and of the text.
struct EstrelDelegateLook
{
    // Whether the background item is visible. When false, `fill` is compared all the same, because
    // the colour binding goes on following the state behind a hidden background.
    bool background;
    std::uint32_t fill;
    bool overlay;
    // Compared also while the overlay is hidden, so a row without one still has to give its
    // theme's value: 0.4 in the light rows and 0.6 in the dark ones.
    double overlayOpacity;
    std::uint32_t ink;
    // The overlay's expected colour, also while it is hidden. Rows that leave it out expect the
    // default accent.
    std::uint32_t accent = cobaltAccent;
    // 0 means "same as `ink`", so a fully transparent black text cannot be expected through this
    // field.
    std::uint32_t textInk = 0; // the text's colour where it is not the icon's
};

// What the icon label shows and so measures: the icon and the text beside it, under it, or either alone.
enum class EstrelDelegateParts { IconBesideText, IconOverText, IconAlone, TextAlone };

// The geometry of a state: the paddings (top one less, bottom one more than `padding` unless `topPadding` and
// `bottomPadding` say otherwise), the spacing, the direction, and, in the documents that give an indicator,
// where it sits (at the trailing edge, or centred when the text is empty) and its size (0: the document's). An
// indicator the application gives is not `placed` by the document. The implicit size is that of `parts` plus
// the paddings, with the indicator's height as one more term, unless `measured` is false.
struct EstrelDelegateLayout
{
    // Expected of both the button and its content item, and moves the indicator's room from the
    // right padding of the content to the left.
    bool mirrored = false;
    // Takes precedence over `mirrored` for the indicator's x, since a centred position is the same
    // either way. The room beside the content still follows `mirrored`.
    bool centred = false;
    double padding = 12;
    // Any negative value asks for the derived padding. 0 is a real padding and is taken as given.
    double topPadding = -1;
    double bottomPadding = -1;
    double spacing = 12;
    EstrelDelegateParts parts = EstrelDelegateParts::IconBesideText;
    // Replaces the document's width both in the indicator's x and in the room the content leaves,
    // the latter also when `placed` is false.
    double indicatorWidth = 0;
    // Only enters the check of the indicator's y, so it has no effect when `placed` is false.
    double indicatorHeight = 0;
    // False skips the checks of the indicator's position and of the text's distance from it. The
    // content item's paddings are still compared.
    bool placed = true;
    // False for states whose implicit size does not follow from paddings and parts, such as NaN
    // sizes or large insets. Those rows give the expected size in `also` where they check it.
    bool measured = true;
};

// A state of a delegate's application, reached by its steps, and what shows in it. The delegate is 200 wide;
// `also` are further expressions and their printed values, `warnings` the messages the state logs, where
// "{type}" stands for the delegate's type.
struct EstrelDelegateState
{
    // Printed by PrintTo(), so it is what identifies the row in a failure message.
    const char *name;
    EstrelApplicationSource source;
    // Taken in order after loading. A step is a "focus" or "key" command or anything that
    // EstrelApplication::act() takes, such as "hover" or an assignment to run.
    std::vector<const char *> steps;
    EstrelDelegateLook look;
    EstrelDelegateLayout layout = {};
    std::vector<std::pair<const char *, const char *>> also = {};
    // The complete list, in order: a state that leaves it empty expects that nothing at all is
    // logged.
    std::vector<std::string> warnings = {};
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// EstrelDelegateState. Without it a failing parameter would be printed as raw bytes.
inline void PrintTo(const EstrelDelegateState &state, std::ostream *out) { *out << state.name; }

// Fixture with expectState() as its one entry point for tests. The private helpers read the live
// control through eval() and control(), so they describe the moment at which they are called,
// after the last step.
class EstrelDelegateStates : public EstrelApplication
{
protected:
    // Runs one state from load to log. The two ASSERTs end the function early, because nothing
    // after them can work without a loaded application and a control; the other checks are
    // EXPECTs, so one run reports each mismatch in look, layout and bindings together.
    void expectState(const EstrelDelegateDocument &document, const EstrelDelegateState &state)
    {
        controlType = document.type;
        // The width goes in ahead of the state's own lines. expectLayout() has 200 written into
        // its formulas, so a state that changes the width has to restore it before its steps end,
        // as "ResizedAtRunTime" does.
        const std::string buttonLines = std::string("width: 200\n        ") + state.source.button;
        EstrelApplicationSource source = state.source;
        // c_str() points into buttonLines, which is a named local so that the characters outlive
        // the call to load(). A temporary string here would leave the pointer dangling. The copy
        // of the source is needed because the state is const and shared.
        source.button = buttonLines.c_str();
        ASSERT_TRUE(load(source)) << testing::PrintToString(errors());
        for (const char *step : state.steps)
            take(step);
        // The layout checks dereference control() directly, so a missing control has to stop the
        // test here.
        ASSERT_NE(control(), nullptr);

        expectLook(state.look);
        expectLayout(document, state.layout);
        for (const auto &[expression, expected] : state.also)
            EXPECT_EQ(eval(expression), expected) << expression;

        // Runs after the steps, so bindings are compared in the state they lead to and not just as
        // first loaded.
        const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(root.get());
        // With nothing checked, the list of mismatches would be empty too, and the next
        // expectation would pass without having tested anything.
        EXPECT_GT(check.checked, 0);
        EXPECT_THAT(check.mismatches, testing::ElementsAre());
        // A copy, because the same row serves several documents and the placeholder must be filled
        // in anew for each. The 6 in the replacement is the length of "{type}", and the first
        // placeholder in a message is the one replaced.
        std::vector<std::string> warnings = state.warnings;
        for (std::string &warning : warnings)
            if (const std::size_t at = warning.find("{type}"); at != std::string::npos)
                warning.replace(at, 6, document.type);
        // Compared last, so messages caused by evaluating the expressions above count as well.
        // Both the number and the order of the messages must match.
        EXPECT_THAT(log.messages(), testing::ElementsAreArray(warnings));
    }

private:
    // The steps of EstrelApplication::act, and keyboard focus: "focus ID" gives the item focus as the Tab key
    // does, "key NAME" presses a key for the item with active focus.
    void take(std::string_view step)
    {
        VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
        // Each prefix includes its space, so the rest is just the argument: "focus before" leaves
        // "before" after 6 characters, and "key Tab" leaves "Tab" after 4. A step that matches
        // neither prefix goes to act().
        if (step.starts_with("focus "))
            EXPECT_TRUE(input->focus(object(step.substr(6)))) << step;
        else if (step.starts_with("key "))
            EXPECT_TRUE(input->key(std::string(step.substr(4)))) << step;
        else
            act(step);
    }

    // Compares pairs of properties as one printed array, so the expected text must be built by
    // boolean(), number() and colour() in the form that eval() prints. A failure then shows both
    // values of the pair.
    void expectLook(const EstrelDelegateLook &look)
    {
        // The colour is checked whatever the visibility. With `down` set on a disabled button, for
        // example, the background is hidden yet its colour must still be lightListMedium.
        EXPECT_EQ(eval("[button.background.visible, button.background.color]"),
                  "[" + boolean(look.background) + "," + colour(look.fill) + "]");
        // The overlay's own binding holds while the background hides it; shown is both.
        EXPECT_EQ(eval("button.background.visible && (button.visualFocus || button.highlighted)"),
                  boolean(look.overlay));
        EXPECT_EQ(eval("[button.background.children[0].opacity, button.background.children[0].color]"),
                  "[" + number(look.overlayOpacity) + "," + colour(look.accent) + "]");
        // Icon and text usually share a colour. They part when just the label is disabled: the
        // icon stays lightInk while the text turns lightFadedInk, which is what `textInk`
        // expresses.
        EXPECT_EQ(eval("[button.icon.color, button.contentItem.color]"),
                  "[" + colour(look.ink) + "," + colour(look.textInk ? look.textInk : look.ink) + "]");
    }

    // Works out each expected number from the layout and the document and compares it with the
    // control. The paddings come first, as the indicator's position and the implicit size are
    // built on them.
    void expectLayout(const EstrelDelegateDocument &document, const EstrelDelegateLayout &layout)
    {
        const double p = layout.padding;
        // With padding 12 this gives 11 above and 13 below, with padding 20 it gives 19 and 21.
        // The sum stays twice the padding, so the offset moves the content up by one pixel without
        // changing the height.
        const double top = layout.topPadding >= 0 ? layout.topPadding : p - 1;
        const double bottom = layout.bottomPadding >= 0 ? layout.bottomPadding : p + 1;
        const double s = layout.spacing;
        EXPECT_EQ(eval("[button.topPadding, button.bottomPadding, button.leftPadding, button.rightPadding]"),
                  "[" + number(top) + "," + number(bottom) + "," + number(p) + "," + number(p) + "]");
        // The spacing must reach the content item unchanged, and the icon is 20 by 20 in each
        // state, a size that the implicit size below counts on.
        EXPECT_EQ(eval("[button.spacing, button.contentItem.spacing, button.icon.width, button.icon.height]"),
                  "[" + number(s) + "," + number(s) + ",20,20]");
        EXPECT_EQ(eval("[button.mirrored, button.contentItem.mirrored]"),
                  "[" + boolean(layout.mirrored) + "," + boolean(layout.mirrored) + "]");

        // The content item keeps the indicator's width and the spacing on the trailing side.
        const bool ownIndicator = document.indicatorWidth > 0;
        // The state's own width wins over the document's, as when the indicator is widened to 30
        // at run time.
        const double w = layout.indicatorWidth > 0 ? layout.indicatorWidth : document.indicatorWidth;
        // The spacing is added only with an indicator. With spacing 12 the room is 32 for a 20
        // wide one, 56 for a 44 wide one, and 0 for the item delegate.
        const double room = ownIndicator ? w + s : 0;
        // The room lies on the side where the indicator stands, and the other side gets 0.
        const double left = layout.mirrored ? room : 0;
        const double right = layout.mirrored ? 0 : room;
        EXPECT_EQ(eval("[button.contentItem.leftPadding, button.contentItem.rightPadding]"),
                  "[" + number(left) + "," + number(right) + "]");

        // The padded area is never less than empty, also where the height is not a number.
        const double paddedHeight = std::max(0.0, control()->height() - top - bottom);
        // Skipped where the document has no indicator, and where the application replaced or
        // removed it, since the document then does not place it.
        if (ownIndicator && layout.placed) {
            const double h = layout.indicatorHeight > 0 ? layout.indicatorHeight : document.indicatorHeight;
            // For a width of 20 and padding 12: centred gives 12 + (200 - 24 - 20) / 2 = 90,
            // mirrored gives 12, and otherwise 168. In the y below, a height of 44 leaves 44 - 11
            // - 13 = 20 of padded height, so an indicator 20 high lies at 11 + 0 = 11, its middle
            // at 21 against the button's 22.
            const double x = layout.centred ? p + (200 - 2 * p - w) / 2 : layout.mirrored ? p : 200 - w - p;
            EXPECT_EQ(eval("[button.indicator.x, button.indicator.y, button.indicator.width]"),
                      "[" + number(x) + "," + number(top + (paddedHeight - h) / 2) + "," + number(w) + "]");
            // A centred indicator goes with an empty text, so there is no text edge to keep clear
            // of it.
            if (!layout.centred)
                expectTextClearOfTheIndicator(x, w, s, layout.mirrored);
        }

        if (!layout.measured)
            return;
        // Measured with the control's current font, so a state that sets font.pixelSize changes
        // the expected line height along with the real one.
        const VelSkivTextMetrics metrics(control()->font());
        // Read from the control after the steps, so that a text assigned at run time is the one
        // measured.
        const double advance = metrics.advance(velobject_cast<VelSkivAbstractButton>(control())->text());
        const double line = metrics.lineHeight();
        using enum EstrelDelegateParts;
        // The spacing counts only when icon and text stand side by side; stacked, the wider of the
        // two decides. For the check delegate with both side by side the whole implicit width is
        // 24 + 32 + 20 + 12 + advance = 88 + advance.
        const double partsWidth = layout.parts == IconBesideText ? 20 + s + advance
                                  : layout.parts == IconOverText ? std::max(20.0, advance)
                                  : layout.parts == IconAlone    ? 20
                                                                 : advance;
        // Here it is the other way round: side by side the taller part decides, and stacked the
        // two heights and the spacing add up.
        const double partsHeight = layout.parts == IconBesideText ? std::max(20.0, line)
                                   : layout.parts == IconOverText ? 20 + s + line
                                   : layout.parts == IconAlone    ? 20
                                                                  : line;
        // Taken from the control and not from the document, so an indicator the application
        // supplies counts with its own height, and a removed one counts as 0.
        const double indicatorHeight = control()->property("implicitIndicatorHeight").toDouble();
        // The indicator competes with the parts for the height but adds to the width through
        // `room`. An indicator 60 high gives 11 + 13 + 60 = 84, the figure that the rows for tall
        // indicators repeat.
        EXPECT_EQ(eval("[button.implicitWidth, button.implicitHeight]"),
                  "[" + number(2 * p + room + partsWidth) + "," +
                      number(top + bottom + std::max(partsHeight, indicatorHeight)) + "]");
    }

    // The text, as the icon label lays it out, ends `spacing` or more before the indicator.
    void expectTextClearOfTheIndicator(double x, double w, double s, bool mirrored)
    {
        // A failed ASSERT leaves just this helper; expectLayout() goes on to the implicit size.
        const auto *label = velobject_cast<VelSkivIconLabel>(control()->contentItem());
        ASSERT_NE(label, nullptr);
        const VelSkivIconLabelRect text = label->textRect();
        // Nothing is laid out, so there is no edge to compare, and an empty rectangle's x would
        // say nothing about the text.
        if (text.width <= 0)
            return;
        // textRect() is relative to the label, while x is in the button's coordinates, so the
        // label's own x is added. With a 20 wide indicator at 168, the text must end at 156 or
        // before; mirrored, with the indicator at 12, it must start at 44 or after.
        const double textLeft = label->x() + text.x;
        if (mirrored)
            EXPECT_GE(textLeft, x + w + s);
        else
            EXPECT_LE(textLeft + text.width, x - s);
    }
};

// The states every delegate's document shows alike: the state background and the overlay as the pointer, the
// keyboard focus and the application reach them, in both themes; the fading; the box's paddings and sizes.
inline const std::vector<EstrelDelegateState> &estrelCommonDelegateStates()
{
    using enum EstrelDelegateParts;
    // Fields left out at the end of a row take their defaults, and {} for the source or the layout
    // means the plain one. Down outranks hover for the fill, and highlight or keyboard focus adds
    // the overlay without changing the fill, so "HighlightedAndPressed" expects lightListMedium
    // with the overlay on. In "LargeInsetsWin" the background's implicit size is 0, so the insets
    // alone give 300 wide and 30 + 40 = 70 high, more than the paddings and parts need.
    static const std::vector<EstrelDelegateState> states = {
        {"Idle",
         {},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {},
         {{"[button.down, button.hovered, button.highlighted, button.visualFocus]", "[false,false,false,false]"},
          {"[button.contentItem.text, button.contentItem.display, button.contentItem.alignment]", "[\"Save\",2,1]"},
          {"[button.contentItem.icon === button.icon, button.contentItem.font === button.font]", "[true,true]"},
          {"[button.background.implicitWidth, button.background.implicitHeight]", "[0,0]"},
          {"[button.background.width, button.background.height]", "[200,44]"},
          {"[button.background.children[0].width, button.background.children[0].height]", "[200,44]"}}},
        {"Hovered", {}, {"hover"}, {true, lightListLow, false, 0.4, lightInk}},
        {"PressedWhileHoveredShowsDownNotHover",
         {},
         {"press"},
         {true, lightListMedium, false, 0.4, lightInk},
         {},
         {{"[button.down, button.hovered]", "[true,true]"}}},
        {"DraggedOutWhilePressed", {}, {"press", "pointer 250,20"}, {false, lightAltMediumLow, false, 0.4, lightInk}},
        {"DraggedBackIn",
         {},
         {"press", "pointer 250,20", "pointer 100,20"},
         {true, lightListMedium, false, 0.4, lightInk}},
        {"ReleasedStillHovered", {}, {"press", "release"}, {true, lightListLow, false, 0.4, lightInk}},
        {"ClickedAndLeft",
         {},
         {"press", "release", "unhover"},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {},
         {{"[button.activeFocus, button.visualFocus]", "[true,false]"}}},
        {"DownSetByTheApplication", {"", "down: true"}, {}, {true, lightListMedium, false, 0.4, lightInk}},
        {"FocusedByTab",
         {"Button { id: before }"},
         {"focus before", "key Tab"},
         {true, lightAltMediumLow, true, 0.4, lightInk},
         {},
         {{"[button.activeFocus, button.visualFocus]", "[true,true]"}}},
        {"FocusedByTabAndHovered",
         {"Button { id: before }"},
         {"focus before", "key Tab", "hover"},
         {true, lightListLow, true, 0.4, lightInk}},
        {"FocusedByTabInTheDarkTheme",
         {"Button { id: before }\n    Estrel.theme: Estrel.Dark"},
         {"focus before", "key Tab"},
         {true, darkAltMediumLow, true, 0.6, darkInk}},
        {"FocusLeftByBacktab",
         {"Button { id: before }"},
         {"focus before", "key Tab", "key Backtab"},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {},
         {{"before.activeFocus", "true"}}},
        {"APressTakesTheFocusOutOfSight",
         {"Button { id: before }"},
         {"focus before", "key Tab", "press"},
         {true, lightListMedium, false, 0.4, lightInk},
         {},
         {{"[button.activeFocus, button.visualFocus]", "[true,false]"}}},
        {"Highlighted",
         {"", "highlighted: true"},
         {},
         {true, lightAltMediumLow, true, 0.4, lightInk},
         {},
         {{"button.background.children[0].visible", "true"}}},
        {"HighlightedAndHovered", {"", "highlighted: true"}, {"hover"}, {true, lightListLow, true, 0.4, lightInk}},
        {"HighlightedAndPressed", {"", "highlighted: true"}, {"press"}, {true, lightListMedium, true, 0.4, lightInk}},
        {"HighlightedAtRunTime", {}, {"button.highlighted = true"}, {true, lightAltMediumLow, true, 0.4, lightInk}},
        {"HighlightedInTheDarkTheme",
         {"Estrel.theme: Estrel.Dark", "highlighted: true"},
         {},
         {true, darkAltMediumLow, true, 0.6, darkInk}},
        {"HighlightedAsTheThemeTurnsDarkOnTheControl",
         {"", "highlighted: true"},
         {"button.Estrel.theme = Estrel.Dark"},
         {true, darkAltMediumLow, true, 0.6, darkInk}},
        {"HighlightedAsTheApplicationsThemeTurnsDark",
         {"", "highlighted: true"},
         {"app.Estrel.theme = Estrel.Dark"},
         {true, darkAltMediumLow, true, 0.6, darkInk}},
        {"HighlightedAsTheThemeTurnsLightAgain",
         {"Estrel.theme: Estrel.Dark", "highlighted: true"},
         {"app.Estrel.theme = Estrel.Light"},
         {true, lightAltMediumLow, true, 0.4, lightInk}},
        {"HighlightedAsTheControlsOwnThemeIsReset",
         {"Estrel.theme: Estrel.Dark", "highlighted: true; Estrel.theme: Estrel.Light"},
         {"button.Estrel.theme = undefined"},
         {true, darkAltMediumLow, true, 0.6, darkInk}},
        {"HighlightedInTheApplicationsAccent",
         {"Estrel.accent: Estrel.Red", "highlighted: true"},
         {},
         {true, lightAltMediumLow, true, 0.4, lightInk, redAccent}},
        {"AccentChangedAtRunTime",
         {"", "highlighted: true"},
         {"button.Estrel.accent = Estrel.Red"},
         {true, lightAltMediumLow, true, 0.4, lightInk, redAccent}},
        {"HoveredInTheDarkTheme", {"Estrel.theme: Estrel.Dark"}, {"hover"}, {true, darkListLow, false, 0.6, darkInk}},
        {"PressedInTheDarkTheme",
         {"Estrel.theme: Estrel.Dark"},
         {"press"},
         {true, darkListMedium, false, 0.6, darkInk}},
        {"DisabledHidesTheBackgroundWhateverItsState",
         {"", "enabled: false; highlighted: true; down: true"},
         {},
         {false, lightListMedium, false, 0.4, lightFadedInk},
         {},
         {{"[button.background.enabled, button.contentItem.enabled]", "[false,false]"},
          {"button.background.children[0].visible", "false"}}},
        {"DisabledWithFocus",
         {"Button { id: before }"},
         {"focus before", "key Tab", "button.enabled = false"},
         {false, lightAltMediumLow, false, 0.4, lightFadedInk}},
        {"DisabledByTheApplication",
         {"", "highlighted: true"},
         {"app.enabled = false"},
         {false, lightAltMediumLow, false, 0.4, lightFadedInk}},
        {"DisabledInTheDarkTheme",
         {"Estrel.theme: Estrel.Dark", "enabled: false"},
         {},
         {false, darkAltMediumLow, false, 0.6, darkFadedInk}},
        {"EnabledAgain",
         {"", "enabled: false"},
         {"button.enabled = true", "hover"},
         {true, lightListLow, false, 0.4, lightInk}},
        {"HoverRefusedWhileDisabled",
         {"", "enabled: false"},
         {"hover"},
         {false, lightAltMediumLow, false, 0.4, lightFadedInk},
         {},
         {{"button.hovered", "false"}}},
        {"TextFadedAloneWhenTheLabelIsDisabled",
         {},
         {"button.contentItem.enabled = false"},
         {false, lightAltMediumLow, false, 0.4, lightInk, cobaltAccent, lightFadedInk}},
        {"AssignedForeground",
         {"Estrel.theme: Estrel.Dark", "Estrel.foreground: \"#FF112233\"; enabled: false"},
         {},
         {false, darkAltMediumLow, false, 0.6, 0x33112233}},
        {"ThemeFromTheSystemWhenAssigned",
         {"", "highlighted: true"},
         {"button.Estrel.theme = Estrel.System"},
         {true, lightAltMediumLow, true, 0.4, lightInk},
         {},
         {{"button.Estrel.theme", "0"}}},
        {"IconOnlyIsCentred",
         {"", "display: AbstractButton.IconOnly"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.parts = IconAlone},
         {{"button.contentItem.alignment", "132"}}},
        {"TextUnderIconIsCentred",
         {"", "display: AbstractButton.TextUnderIcon"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.parts = IconOverText},
         {{"button.contentItem.alignment", "132"}}},
        {"TextOnlyIsLeftAligned",
         {"", "display: AbstractButton.TextOnly"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.parts = TextAlone},
         {{"button.contentItem.alignment", "1"}}},
        {"DisplayChangedAtRunTime",
         {"", "display: AbstractButton.IconOnly"},
         {"button.display = AbstractButton.TextBesideIcon"},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {},
         {{"button.contentItem.alignment", "1"}}},
        {"PaddingMovesTheTopAndBottomPaddingsWithIt",
         {"", "padding: 20"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.padding = 20}},
        {"PaddingAssignedAtRunTime",
         {},
         {"button.padding = 4"},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.padding = 4}},
        {"TopAndBottomPaddingsAssignedStay",
         {"", "padding: 20; topPadding: 3; bottomPadding: 5"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.padding = 20, .topPadding = 3, .bottomPadding = 5}},
        {"SpacingBetweenIconAndText",
         {"", "spacing: 4"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.spacing = 4}},
        {"Mirrored",
         {"", "LayoutMirroring.enabled: true"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.mirrored = true}},
        {"MirroredByTheApplication",
         {"LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true"},
         {"hover"},
         {true, lightListLow, false, 0.4, lightInk},
         {.mirrored = true}},
        {"FontOfTheControlTallerThanTheIcon",
         {"", "font.pixelSize: 40"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {},
         {{"button.contentItem.font.pixelSize", "40"}}},
        {"ABackgroundSizeThatIsNotANumberMakesTheImplicitSizeNone",
         {},
         {"button.background.implicitWidth = NaN", "button.background.implicitHeight = NaN"},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.measured = false},
         {{"[button.implicitWidth, button.implicitHeight]", "[NaN,NaN]"}}},
        {"AnInsetThatIsNotANumberMakesTheImplicitSizeNone",
         {"", "leftInset: NaN"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.measured = false},
         {{"button.implicitWidth", "NaN"}}},
        {"LargeInsetsWin",
         {"", "topInset: 30; bottomInset: 40; leftInset: 300"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.measured = false},
         {{"[button.implicitWidth, button.implicitHeight]", "[300,70]"}}},
        {"AsAComboBoxEntry",
         {"", "font.weight: 600; highlighted: true; hoverEnabled: false"},
         {"hover"},
         {true, lightAltMediumLow, true, 0.4, lightInk},
         {},
         {{"[button.hovered, button.contentItem.font.weight]", "[false,600]"}}},
        {"ThroughTheControlSetWithTheStyleSelected",
         {"", "highlighted: true", "VelkSkiv.Controls"},
         {"hover"},
         {true, lightListLow, true, 0.4, lightInk}},
    };
    // The table is built on the first call and lives until the program ends, so references to its
    // rows stay valid. It is const because every caller shares it.
    return states;
}

// The states the check, radio and switch delegates' documents show alike: where the indicator sits and the
// room the content item leaves it, with a text, with none and mirrored; the indicator following the control.
inline const std::vector<EstrelDelegateState> &estrelCheckableDelegateStates()
{
    using enum EstrelDelegateParts;
    // Indicator sizes stay 0 in rows that do not change them, so the same row fits both the 20 and
    // the 44 wide indicators. With an empty text the parts are IconAlone: neither the text nor the
    // spacing beside the icon counts. When the indicator is set to null, the content's padding
    // binding fails with the listed TypeError and keeps its last value, so that row still expects
    // the document's width plus the spacing as room.
    static const std::vector<EstrelDelegateState> states = {
        {"IndicatorFlushWithTheRightPadding",
         {},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {},
         {{"button.width - button.indicator.x - button.indicator.width", "12"},
          {"button.indicator.control === button", "true"},
          {"[button.indicator.checkState, button.indicator.hovered, button.indicator.down]", "[0,false,false]"},
          {"[button.checkable, button.checked]", "[true,false]"}}},
        {"IndicatorCentredOnePixelAboveTheMiddle",
         {},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {},
         {{"button.indicator.y + button.indicator.height / 2 - button.height / 2", "-1"}}},
        {"MirroredIndicatorTwelvePixelsFromTheLeft",
         {"", "LayoutMirroring.enabled: true"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.mirrored = true},
         {{"button.indicator.x", "12"}}},
        {"LongTextEndsSpacingBeforeTheIndicator",
         {"", "text: \"A caption far too long for the width that the delegate leaves it\""},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk}},
        {"LongTextMirroredStartsSpacingAfterTheIndicator",
         {"", "text: \"A caption far too long for the width that the delegate leaves it\"; "
              "LayoutMirroring.enabled: true"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.mirrored = true}},
        {"ASingleSpaceCountsAsText", {"", "text: \" \""}, {}, {false, lightAltMediumLow, false, 0.4, lightInk}},
        {"EmptyTextCentresTheIndicator",
         {"", "text: \"\""},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.centred = true, .parts = IconAlone}},
        {"EmptyTextCentresTheIndicatorMirrored",
         {"", "text: \"\"; LayoutMirroring.enabled: true"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.mirrored = true, .centred = true, .parts = IconAlone}},
        {"TextEmptiedAtRunTime",
         {},
         {"button.text = \"\""},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.centred = true, .parts = IconAlone}},
        {"TextFilledAgain",
         {"", "text: \"\""},
         {"button.text = \"Save\""},
         {false, lightAltMediumLow, false, 0.4, lightInk}},
        {"MirroringTurnedOnAtRunTime",
         {},
         {"button.LayoutMirroring.enabled = true"},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.mirrored = true}},
        {"ResizedAtRunTime",
         {},
         {"button.width = 300", "button.width = 200"},
         {false, lightAltMediumLow, false, 0.4, lightInk}},
        {"PaddingMovesTheMirroredIndicator",
         {"", "padding: 20; LayoutMirroring.enabled: true"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.mirrored = true, .padding = 20}},
        {"IndicatorWidthChangedAtRunTime",
         {},
         {"button.indicator.width = 30"},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.indicatorWidth = 30}},
        {"WiderIndicatorWidensTheDelegate",
         {},
         {"button.indicator.implicitWidth = 64"},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.indicatorWidth = 64}},
        {"TallerIndicatorHeightensTheDelegate",
         {},
         {"button.indicator.implicitHeight = 60"},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.indicatorHeight = 60},
         {{"button.implicitHeight", "84"}}},
        {"AnIndicatorOfTheApplicationMovesTheContentsPadding",
         {"", "indicator: Rectangle { implicitWidth: 30; implicitHeight: 60 }"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.indicatorWidth = 30, .placed = false},
         {{"button.implicitHeight", "84"}}},
        {"WithoutAnIndicatorTheTrailingPaddingStaysAsItWas",
         {},
         {"button.indicator = null"},
         {false, lightAltMediumLow, false, 0.4, lightInk},
         {.placed = false},
         {{"[button.indicator, button.implicitIndicatorHeight]", "[null,0]"}},
         {"velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/{type}.morl:35:9: TypeError: Cannot read property "
          "'width' of null"}},
        {"HoveredReachesTheIndicator",
         {},
         {"hover"},
         {true, lightListLow, false, 0.4, lightInk},
         {},
         {{"[button.indicator.hovered, button.indicator.down]", "[true,false]"}}},
        {"PressedReachesTheIndicator",
         {},
         {"press"},
         {true, lightListMedium, false, 0.4, lightInk},
         {},
         {{"[button.indicator.hovered, button.indicator.down]", "[true,true]"}}},
        {"DarkThemeReachesTheIndicator",
         {"Estrel.theme: Estrel.Dark"},
         {},
         {false, darkAltMediumLow, false, 0.6, darkInk},
         {},
         {{"button.indicator.borderColor", "#CCFFFFFF"}}},
        {"CheckedByAClickInTheApplicationsAccent",
         {"Estrel.accent: Estrel.Red"},
         {"press", "release", "unhover"},
         {false, lightAltMediumLow, false, 0.4, lightInk, redAccent},
         {},
         {{"[button.checked, button.indicator.checkState]", "[true,2]"}, {"button.indicator.fillColor", "#FFE51400"}}},
        {"CheckedAndDisabled",
         {"", "checked: true; enabled: false"},
         {},
         {false, lightAltMediumLow, false, 0.4, lightFadedInk},
         {},
         {{"button.indicator.fillColor", "#33000000"}}},
    };
    // Rows here read properties of button.indicator directly, so they suit only documents that
    // give an indicator; the item delegate has none to read. As with the common table, the
    // reference stays valid for the whole run.
    return states;
}
