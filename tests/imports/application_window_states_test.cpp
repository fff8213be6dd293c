// The Estrel ApplicationWindow in the states a user reaches by the keyboard, the pointer and script: where its
// one focus frame lies, its size, whether it shows, the window's colour, and every binding (the frame's too)
// evaluated natively and by the interpreter alike; a plain window, which has no frame; and the framed control
// destroyed while it has focus.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/controls/application_window.h>
#include <velk/controls/estrel_focus_rectangle.h>
#include <velk/testing/binding_probe.h>
#include <velk/testing/native_binding_check.h>

#include "../platform/controls/scoped_environment.h"
#include "estrel_control_states.h"

namespace {

// A state of a window holding two buttons (`button` and `other`), a plain control and an item delegate without
// system focus visuals (`bare`, `delegate`) and a plain item that takes Tab focus (`plain`), reached by its
// steps, and what shows.
struct EstrelWindowState
{
    const char *name;
    const char *app = "";    // lines of the window (id `app`)
    const char *button = ""; // lines of the button
    // "focus ID" gives ID keyboard focus as the Tab key does, "unfocus" takes it away, "key NAME" presses a
    // key; anything else as EstrelApplication::act (on the button).
    std::vector<const char *> steps = {};
    const char *framed = nullptr; // the id of the control the frame lies on, at its size; null: none
    bool shown = false;           // whether the frame shows there
    // The window's colour; {background} stands for the theme's, white in the light theme and black in the dark.
    const char *windowColour = "{background}";
    std::vector<std::pair<const char *, const char *>> also = {};
    const char *window = "ApplicationWindow";
    const char *import = "VelkSkiv.Controls.Estrel";
    std::optional<std::string> configuredBackground = std::nullopt; // VELK_SKIV_CONTROLS_ESTREL_BACKGROUND
};

void PrintTo(const EstrelWindowState &state, std::ostream *out) { *out << state.name; }
const char *estrelStateName(const EstrelWindowState &state) { return state.name; }

constexpr const char *innerItem = "Item { id: inner; width: 5; height: 5; activeFocusOnTab: true }";

const EstrelWindowState windowStates[] = {
    {"NoFocusShowsNoFrame", "", "", {}, nullptr, false, "{background}", {{"app.activeFocusControl", "null"}}},
    {"AButtonFocusedByTheKeyboardIsFramed",
     "",
     "",
     {"focus button"},
     "button",
     true,
     "{background}",
     {{"[button.visualFocus, button.useSystemFocusVisuals]", "[true,true]"}}},
    {"AButtonFocusedByAClickIsNotFramed",
     "",
     "",
     {"press", "release"},
     "button",
     false,
     "{background}",
     {{"[button.activeFocus, button.visualFocus]", "[true,false]"}}},
    {"AClickAfterTheKeyboardHidesTheFrame", "", "", {"focus button", "press", "release"}, "button", false},
    {"AControlWithoutSystemFocusVisualsIsFramedHidden",
     "",
     "",
     {"focus bare"},
     "bare",
     false,
     "{background}",
     {{"[bare.visualFocus, bare.useSystemFocusVisuals]", "[true,undefined]"}}},
    {"AnItemDelegateIsFramedHidden",
     "",
     "",
     {"focus delegate"},
     "delegate",
     false,
     "{background}",
     {{"[delegate.visualFocus, delegate.useSystemFocusVisuals]", "[true,undefined]"}}},
    {"TabMovesTheFrameToTheNextControl", "", "", {"focus button", "key Tab"}, "other", true},
    {"BacktabMovesItBack", "", "", {"focus other", "key Backtab"}, "button", true},
    {"TabOntoAControlWithoutSystemFocusVisualsHidesIt", "", "", {"focus other", "key Tab"}, "bare", false},
    {"TabOntoAPlainItemTakesTheFrameAway", "", "", {"focus bare", "key Tab"}, nullptr, false},
    {"ResizingTheFocusedControlResizesTheFrame",
     "",
     "",
     {"focus button", "button.width = 120", "button.height = 50"},
     "button",
     true,
     "{background}",
     {{"[button.width, button.height]", "[120,50]"}}},
    {"AnItemInsideAButtonFramesTheButtonWithoutItsVisualFocus",
     "",
     innerItem,
     {"focus inner"},
     "button",
     false,
     "{background}",
     {{"[inner.activeFocus, button.visualFocus, app.activeFocusControl]", "[true,false,Button#button]"}}},
    {"TabFromTheButtonIntoItsItemKeepsTheFrameThere", "", innerItem, {"focus button", "key Tab"}, "button", false},
    {"AFocusedPlainItemShowsNoFrame", "", "", {"focus plain"}, nullptr, false},
    {"FocusTakenAwayHidesTheFrame", "", "", {"focus button", "unfocus"}, nullptr, false},
    {"TheButtonHiddenTakesTheFrameAway", "", "", {"focus button", "button.visible = false"}, nullptr, false},
    {"SystemFocusVisualsTurnedOffHideTheFrame",
     "",
     "",
     {"focus button", "button.useSystemFocusVisuals = false"},
     "button",
     false},
    {"ABackgroundAssignedOnTheWindowColoursIt", "Estrel.background: \"#FF8800\"", "", {}, nullptr, false, "#FFFF8800"},
    {"AConfiguredBackgroundColoursIt",
     "",
     "",
     {},
     nullptr,
     false,
     "#FF123456",
     {},
     "ApplicationWindow",
     "VelkSkiv.Controls.Estrel",
     "#123456"},
    {"AnAssignedBackgroundWinsOverTheConfiguredOne",
     "Estrel.background: \"#FF8800\"",
     "",
     {},
     nullptr,
     false,
     "#FFFF8800",
     {},
     "ApplicationWindow",
     "VelkSkiv.Controls.Estrel",
     "#123456"},
    {"ABackgroundAssignedLaterColoursIt", "", "", {"app.Estrel.background = Estrel.Teal"}, nullptr, false, "#FF00ABA9"},
    {"TheThemeChangedOnTheWindowRecoloursIt", "", "", {"app.Estrel.theme = Estrel.Dark"}, nullptr, false, "#FF000000"},
    {"TheWindowsItemsInheritItsStyle",
     "Estrel.accent: Estrel.Red",
     "",
     {},
     nullptr,
     false,
     "{background}",
     {{"button.Estrel.accent === app.Estrel.accent", "true"},
      {"button.Estrel.theme === app.Estrel.theme", "true"},
      {"button.background.color === button.Estrel.baseLowColor", "true"}}},
    {"AButtonInAPlainWindowGetsNoFrame",
     "",
     "",
     {"focus button"},
     nullptr,
     false,
     "#FFFFFFFF", // not styled
     {{"[button.visualFocus, button.useSystemFocusVisuals, button.children.length]", "[true,true,2]"}},
     "Window"},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "",
     {"focus button"},
     "button",
     true,
     "{background}",
     {},
     "ApplicationWindow",
     "VelkSkiv.Controls"},
};

class EstrelApplicationWindowStates : public EstrelControlStates,
                                      public testing::WithParamInterface<EstrelThemed<EstrelWindowState>>
{
protected:
    void TearDown() override
    {
        VelMorlInputSimulator::instance()->unfocus();
        EstrelControlStates::TearDown();
    }

    bool load(const EstrelWindowState &state, EstrelTheme theme)
    {
        const std::string source =
            std::string("import VelkSkiv\nimport VelkSkiv.Window\nimport ") + state.import + "\n\n" + state.window +
            " {\n    id: app\n    width: 400; height: 300\n    Estrel.theme: " +
            (theme == EstrelTheme::Dark ? "Estrel.Dark" : "Estrel.Light") + "\n    " + state.app +
            "\n    Button { id: button; text: \"Save\"; " + state.button +
            " }\n    Button { id: other; y: 50; text: \"Open\" }\n"
            "    Control { id: bare; y: 100; width: 60; height: 24; focusPolicy: Velk.StrongFocus }\n"
            "    Item { id: plain; y: 150; width: 10; height: 10; activeFocusOnTab: true }\n"
            "    ItemDelegate { id: delegate; y: 200; text: \"Row\" }\n}\n";
        auto application = std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"});
        if (std::string_view(state.import) == "VelkSkiv.Controls")
            application->setStyleName("Estrel");
        return instantiate(std::move(application), VelUrl("file:///estrel-test/Window.morl"), source) != nullptr;
    }

    void take(std::string_view step)
    {
        VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
        if (step.starts_with("focus "))
            EXPECT_TRUE(input->focus(object(step.substr(6)))) << step;
        else if (step == "unfocus")
            EXPECT_TRUE(input->unfocus());
        else if (step.starts_with("key "))
            EXPECT_TRUE(input->key(std::string(step.substr(4)))) << step;
        else
            act(step);
    }

    // The focus frames of the window's tree, wherever each lies now.
    std::vector<VelObject *> frames() const
    {
        std::vector<VelObject *> found;
        collectFrames(root.get(), found);
        return found;
    }

    // The frame's parent, size and visibility, and whether it paints, as the runner prints them.
    std::string frameLook(VelObject *frame)
    {
        const VelMorlEvaluation look = engine->evaluate(frame, "[parent, x, y, width, height, visible, painted]");
        return look.ok() ? VelMorlEngine::printForm(look.value) : "error: " + look.error->message;
    }

    // What the frame shows on the control with that id (none: null).
    std::string frameLookOn(const char *id, bool shown)
    {
        if (!id)
            return "[null,0,0,0,0,false,false]";
        const std::string control = id;
        return "[" + eval(control) + ",0,0," + eval(control + ".width") + "," + eval(control + ".height") + "," +
               boolean(shown) + "," + boolean(shown) + "]";
    }

private:
    static void collectFrames(VelObject *object, std::vector<VelObject *> &found)
    {
        if (velobject_cast<VelSkivEstrelFocusRectangle>(object))
            found.push_back(object);
        for (VelObject *child : object->children())
            collectFrames(child, found);
    }
};

TEST_P(EstrelApplicationWindowStates, ShowsItsFocusFrameAndColour)
{
    const auto &[state, theme] = GetParam();
    const bool dark = theme == EstrelTheme::Dark;
    ScopedEnvironment environment;
    environment.set("VELK_SKIV_CONTROLS_ESTREL_BACKGROUND", state.configuredBackground);
    ASSERT_TRUE(load(state, theme)) << testing::PrintToString(errors());
    for (const char *step : state.steps)
        take(step);

    const bool applicationWindow = std::string_view(state.window) == "ApplicationWindow";
    const std::vector<VelObject *> found = frames();
    ASSERT_EQ(found.size(), applicationWindow ? 1u : 0u);
    if (applicationWindow) {
        EXPECT_EQ(frameLook(found.front()), frameLookOn(state.framed, state.shown));
        std::vector<std::string> natives;
        for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(found.front()))
            if (probe.hasNative())
                natives.push_back(probe.name());
        EXPECT_THAT(natives, testing::ElementsAre("parent", "width", "height", "visible"));
    }
    EXPECT_EQ(eval("app.color"), replaced(state.windowColour, "{background}", dark ? "#FF000000" : "#FFFFFFFF"));
    for (const auto &[expression, expected] : state.also)
        EXPECT_EQ(eval(expression), expected) << expression;

    const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(root.get());
    EXPECT_GT(check.checked, 0);
    EXPECT_THAT(check.mismatches, testing::ElementsAre());
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelApplicationWindowStates,
                         estrelInBothThemes(std::vector(std::begin(windowStates), std::end(windowStates))),
                         estrelThemedName<EstrelWindowState>);

// The control under the frame goes while it has focus, itself or through an item inside it: the frame is left
// without a parent, 0 by 0 and hidden, and the window names no control.
TEST_F(EstrelApplicationWindowStates, TheFramedControlDestroyedTakesTheFrameBackToNone)
{
    for (const char *focused : {"button", "inner"}) {
        SCOPED_TRACE(focused);
        ASSERT_TRUE(load({"", "", innerItem}, EstrelTheme::Light)) << testing::PrintToString(errors());
        take(std::string("focus ") + focused);
        const std::vector<VelObject *> found = frames();
        ASSERT_EQ(found.size(), 1u);
        ASSERT_EQ(eval("app.activeFocusControl"), "Button#button");
        delete button();
        EXPECT_EQ(frameLook(found.front()), "[null,0,0,0,0,false,false]");
        EXPECT_EQ(eval("app.activeFocusControl"), "null");
        take("focus other");
        EXPECT_EQ(frameLook(found.front()), frameLookOn("other", true));
        EXPECT_THAT(log.messages(), testing::ElementsAre());
    }
}

} // namespace
