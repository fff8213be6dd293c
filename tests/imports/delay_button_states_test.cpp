// The Estrel DelayButton in each state a user brings it to, holding and releasing it on the test clock: the
// face, the progress fill, the hover border, the text, the transition's duration, the implicit size and the
// paddings, read through the engine; and in each state every binding of the delay button evaluated natively
// and by the interpreter alike.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/url.h>
#include <velk/morl/engine.h>
#include <velk/testing/binding_probe.h>

#include "estrel_button_states.h"

namespace {

// The palette colours the button shows, the accent and the foreground.
constexpr std::uint32_t lightLow = 0x33000000, lightMediumLow = 0x66000000, lightInk = 0xFF000000;
// The alpha comes first: 0x33 is 51 of 255, so 0.2, and 0x66 is 102, so 0.4. The dark shades keep
// the alphas of the light ones and put white in the place of black.
constexpr std::uint32_t darkLow = 0x33FFFFFF, darkMediumLow = 0x66FFFFFF, darkInk = 0xFFFFFFFF;
// Both themes share this accent: the row that turns the application dark after the hold still
// expects it as the face.
constexpr std::uint32_t accent = 0xFF3E65FF;

// The face (the background), the progress fill over it, the hover border over both, the text.
struct DelayButtonLook
{
    // Down comes before checked: a button that is checked but still held shows the medium low
    // shade, and the accent appears with the release. Disabled and checked, it falls back to the
    // low shade.
    std::uint32_t face;
    // Being checked hides the fill, not a progress of 1: the row whose application sets checked
    // expects it hidden at progress 0, while the idle button shows it with a width of 0.
    bool fillShown;
    std::uint32_t fill;
    // Follows the hover, not the press: with hoverEnabled false a held button has no border.
    // Disabling the border item alone hides it as well, even under the pointer.
    bool borderShown;
    // Checked for a hidden border too, since the colour can be read whether or not the item is
    // visible; the fill's colour is treated alike.
    std::uint32_t border;
    std::uint32_t text;
    // Disabling fades the text through its opacity and leaves its colour alone. The text item's
    // own enabled state counts: disabling just that item gives 0.2 while the face keeps its look.
    double textOpacity;
};

// Where the hold stands: the progress, checked, how often `activated` was emitted, and the duration of the
// transition's animation as the document computes it now.
struct DelayButtonHold
{
    // The share of the delay already held, from 0 to 1: 75 ms of the default 300 give 0.25. After
    // the release it runs back from where it stood.
    double progress;
    bool checked = false;
    int activations = 0;
    // Pressed at progress 0.25 with a delay of 300 it is 300 x 0.75 = 225; released at 0.5 it is
    // 0.3 x 0.5 x 300 = 45. It goes on changing with the progress, but a run under way keeps the
    // length it started with: 15 ms into a run of 45 the progress has lost a third of its 0.5, and
    // the duration then reads 30.
    int duration = 0;
};

// Rows are filled by position, so one that needs the extra expressions at the end has to spell out
// the size and the paddings before them, even where these are the defaults.
struct DelayButtonState
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    EstrelApplicationSource source;
    // As EstrelApplication::act: the button tables' steps, and "advance MS" moves the test clock.
    std::vector<const char *> steps;
    DelayButtonLook look;
    DelayButtonHold hold;
    // The first number is the sum of the last two paddings: 8 + 8 = 16 by default, 2 + 2 = 4 in
    // the row with padding 2. The flag is false in the rows without text, where insets add to the
    // 32: 32 + 3 + 2 = 37.
    EstrelButtonSize size = {16, true, 32};
    EstrelButtonPaddings paddings = {4, 4, 8, 8};
    // Pairs of an expression and the text its value must give, for what only some rows care about.
    std::vector<std::pair<const char *, const char *>> also = {};
};

// GoogleTest finds this by the argument's type and prints the row's name in a failure, in place of
// the raw bytes of the struct.
void PrintTo(const DelayButtonState &state, std::ostream *out) { *out << state.name; }

constexpr DelayButtonLook idle = {lightLow, true, accent, false, lightMediumLow, lightInk, 1};
constexpr DelayButtonLook hovered = {lightLow, true, accent, true, lightMediumLow, lightInk, 1};
// The press step alone leads here, so it brings the pointer over the button as well; that is why
// the border shows, and why it stays after a release until the unhover step.
constexpr DelayButtonLook held = {lightMediumLow, true, accent, true, lightMediumLow, lightInk, 1};
// The end of the hold checks the button while it is still down, so the fill goes before the face
// takes the accent.
constexpr DelayButtonLook heldDone = {lightMediumLow, false, accent, true, lightMediumLow, lightInk, 1};
constexpr DelayButtonLook checkedHovered = {accent, false, accent, true, lightMediumLow, lightInk, 1};
constexpr DelayButtonLook checkedAway = {accent, false, accent, false, lightMediumLow, lightInk, 1};
constexpr DelayButtonLook disabled = {lightLow, true, accent, false, lightMediumLow, lightInk, 0.2};

// The transition's duration: while pressed the share of the delay still missing, after the release 0.3 of the
// share reached; truncated, never rounded (0.3 x 0.75 x 200 is 44.99999999999999).
const DelayButtonState delayButtonStates[] = {
    {"Idle",
     {},
     {},
     idle,
     {0},
     {16, true, 32},
     {4, 4, 8, 8},
     {{"[button.useSystemFocusVisuals, button.delay, button.checkable]", "[true,300,false]"},
      {"[button.contentItem.text, button.contentItem.elide, button.contentItem.horizontalAlignment, "
       "button.contentItem.verticalAlignment]",
       "[\"Save\",1,4,128]"},
      {"button.contentItem.font === button.font", "true"},
      {"[button.contentItem.x, button.contentItem.y, button.contentItem.truncated]", "[8,4,false]"},
      {"button.background.children[1].border.width", "2"}}},
    {"Hovered", {}, {"hover"}, hovered, {0}},
    {"HeldHalfway",
     {},
     {"press", "advance 150"},
     held,
     {0.5, false, 0, 150},
     {16, true, 32},
     {4, 4, 8, 8},
     {{"[button.pressed, button.down]", "[true,true]"}}},
    {"HeldAwayFromThePointer",
     {"", "hoverEnabled: false"},
     {"press", "advance 75"},
     {lightMediumLow, true, accent, false, lightMediumLow, lightInk, 1},
     {0.25, false, 0, 225}},
    {"HeldToTheEndChecksIt", {}, {"press", "advance 300"}, heldDone, {1, true, 1, 0}},
    {"HeldLongerActivatesOnce", {}, {"press", "advance 1000"}, heldDone, {1, true, 1, 0}},
    {"ReleasedAfterTheEnd", {}, {"press", "advance 300", "release", "unhover"}, checkedAway, {1, true, 1, 90}},
    {"ReleasedAfterTheEndRunsBackUnderTheCheckedFace",
     {},
     {"press", "advance 300", "release", "advance 90"},
     checkedHovered,
     {0, true, 1, 0}},
    {"ReleasedMidway",
     {},
     {"press", "advance 150", "release"},
     hovered,
     {0.5, false, 0, 45},
     {16, true, 32},
     {4, 4, 8, 8},
     {{"[button.pressed, button.down]", "[false,false]"}}},
    {"ReleasedMidwayRunsBackFromThere",
     {},
     {"press", "advance 150", "release", "advance 15"},
     hovered,
     {0.5 + (0 - 0.5) * (15.0 / 45), false, 0, 30}},
    {"ReleasedMidwayIsBackAtZero", {}, {"press", "advance 150", "release", "advance 45"}, hovered, {0}},
    // The press takes the share of the delay that is still missing, not the whole delay.
    {"PressedAgainAtFourTenths",
     {"", "delay: 1000"},
     {"press", "advance 400", "release", "press"},
     held,
     {0.4, false, 0, 600}},
    {"PressedAgainAtFourTenthsRunsOnFromThere",
     {"", "delay: 1000"},
     {"press", "advance 400", "release", "press", "advance 300"},
     held,
     {0.4 + (1 - 0.4) * (300.0 / 600), false, 0, 300}},
    {"ReleaseDurationIsTruncated",
     {"", "delay: 200"},
     {"press", "advance 150", "release"},
     hovered,
     {0.75, false, 0, 44}},
    {"ReleaseDurationOfAThirdIsTruncated",
     {"", "delay: 1000"},
     {"button.progress = 0.3333"},
     idle,
     {0.3333, false, 0, 99}},
    {"DelayZeroActivatesAtOnce", {"", "delay: 0"}, {"press"}, heldDone, {1, true, 1, 0}},
    {"DelayZeroRunsBackAtOnce", {"", "delay: 0"}, {"press", "release"}, checkedHovered, {0, true, 1, 0}},
    {"AClickIsNoHold", {}, {"press", "release", "advance 300"}, hovered, {0}},
    {"DisabledUnderThePointer",
     {"", "enabled: false"},
     {"hover"},
     disabled,
     {0},
     {16, true, 32},
     {4, 4, 8, 8},
     {{"button.hovered", "false"}}},
    {"DisabledWhileHeldRunsBack",
     {},
     {"press", "advance 150", "app.enabled = false", "advance 45"},
     disabled,
     {0},
     {16, true, 32},
     {4, 4, 8, 8},
     {{"[button.pressed, button.hovered]", "[false,false]"}}},
    {"DisabledWhileHeldFadesTheText",
     {},
     {"press", "advance 150", "app.enabled = false"},
     disabled,
     {0.5, false, 0, 45}},
    {"DisabledAfterTheHoldLooksUnchecked",
     {},
     {"press", "advance 300", "release", "advance 90", "app.enabled = false"},
     {lightLow, false, accent, false, lightMediumLow, lightInk, 0.2},
     {0, true, 1, 0}},
    {"DisabledAndDown",
     {"", "down: true; enabled: false"},
     {},
     {lightMediumLow, true, accent, false, lightMediumLow, lightInk, 0.2},
     {0}},
    {"CheckedByTheApplicationAndDown", {"", "checked: true"}, {"press"}, heldDone, {0, true, 0, 300}},
    {"DarkTheme",
     {"Estrel.theme: Estrel.Dark"},
     {"press", "advance 150"},
     {darkMediumLow, true, accent, true, darkMediumLow, darkInk, 1},
     {0.5, false, 0, 150}},
    {"DarkThemeDisabled",
     {"Estrel.theme: Estrel.Dark", "enabled: false"},
     {},
     {darkLow, true, accent, false, darkMediumLow, darkInk, 0.2},
     {0}},
    {"DarkThemeAfterTheHold",
     {},
     {"press", "advance 300", "release", "unhover", "app.Estrel.theme = Estrel.Dark"},
     {accent, false, accent, false, darkMediumLow, darkInk, 1},
     {1, true, 1, 90}},
    {"AccentOfTheApplication",
     {"Estrel.accent: \"#FF112233\""},
     {"press", "advance 150"},
     {lightMediumLow, true, 0xFF112233, true, lightMediumLow, lightInk, 1},
     {0.5, false, 0, 150}},
    {"MirroredGrowsFromTheLeft",
     {"", "LayoutMirroring.enabled: true"},
     {"press", "advance 150"},
     held,
     {0.5, false, 0, 150},
     {16, true, 32},
     {4, 4, 8, 8},
     {{"button.mirrored", "true"}}},
    {"LongTextIsElided",
     {"", "width: 30"},
     {},
     idle,
     {0},
     {16, true, 32},
     {4, 4, 8, 8},
     {{"[button.contentItem.width, button.contentItem.truncated]", "[14,true]"}}},
    {"Padding2", {"", "padding: 2"}, {}, idle, {0}, {4, true, 32}, {-2, -2, 2, 2}},
    {"Empty", {"", "text: \"\""}, {}, idle, {0}, {32, false, 32}},
    {"EmptyWithInsets", {"", "text: \"\"; leftInset: 3; rightInset: 2; topInset: 5"}, {}, idle, {0}, {37, false, 37}},
    {"TextDisabledAlone",
     {},
     {"button.contentItem.enabled = false"},
     {lightLow, true, accent, false, lightMediumLow, lightInk, 0.2},
     {0}},
    {"BorderDisabledAlone", {}, {"hover", "button.background.children[1].enabled = false"}, idle, {0}},
    {"ThroughTheControlSetWithTheStyleSelected",
     {"", "", "VelkSkiv.Controls"},
     {"press", "advance 150"},
     held,
     {0.5, false, 0, 150}},
};

class EstrelDelayButton : public EstrelButtonStates
{
protected:
    // Assigned in the body because an inherited member can't stand in this constructor's
    // initializer list. The fixture is constructed before the test body runs, so the type is set
    // before load.
    EstrelDelayButton() { controlType = "DelayButton"; }
};

class EstrelDelayButtonState : public EstrelDelayButton, public testing::WithParamInterface<DelayButtonState>
{};

TEST_P(EstrelDelayButtonState, ShowsItsLook)
{
    const DelayButtonState &state = GetParam();
    // Stops the test when loading fails, because the lines below use the button.
    ASSERT_TRUE(load(state.source)) << testing::PrintToString(errors());
    int activations = 0;
    // Connected after the load, when the button exists, and before the first step, so that
    // emissions during the steps are counted. The callback ignores the signal's arguments and
    // writes to the local counter by reference.
    const VelConnection activated =
        VelObject::connect(button(), button()->effectiveMetaObject()->indexOfSignal("activated"), nullptr,
                           [&activations](void **) { ++activations; });
    // Each step starts from the state the one before left. With a delay of 1000, "advance 400", a
    // release and a press give progress 0.4 and 600 ms still to go.
    for (const char *step : state.steps)
        act(step);
    // Ends the counting with the last step, so nothing the checks below set off can change the
    // number, and the reference to the local counter is not used after this.
    VelObject::disconnect(activated);

    const DelayButtonLook &look = state.look;
    EXPECT_EQ(eval("button.background.color"), colour(look.face));
    // Found by position: child 0 is the fill, child 1 the border. Some rows use the same indices
    // in their steps and extra expressions, so a new order of the children in the document has to
    // be followed there too.
    const std::string fill = "button.background.children[0]";
    EXPECT_EQ(eval(fill + ".visible"), boolean(look.fillShown));
    EXPECT_EQ(eval(fill + ".color"), colour(look.fill));
    const std::string border = "button.background.children[1]";
    EXPECT_EQ(eval(border + ".visible"), boolean(look.borderShown));
    EXPECT_EQ(eval(border + ".border.color"), colour(look.border));
    // Alpha 0 inside the frame, or the border item would cover the face and the fill.
    EXPECT_EQ(eval(border + ".color"), colour(0));
    EXPECT_EQ(eval("button.contentItem.color"), colour(look.text));
    EXPECT_EQ(eval("button.contentItem.opacity"), number(look.textOpacity));

    // The fill spans the progress's share of the face from its left edge, the border the whole face.
    const std::string faceWidth = eval("button.background.width");
    const std::string faceHeight = eval("button.background.height");
    // The left edge is expected in the mirrored row too, so mirroring must not move the fill.
    EXPECT_EQ(eval("[" + fill + ".x, " + fill + ".y, " + fill + ".height]"), "[0,0," + faceHeight + "]");
    // The face's width is read from the running document, as it depends on the text. The results
    // are compared as text, so the product must match to the last digit: a face 100 wide at 0.25
    // needs a fill of 25.
    EXPECT_EQ(eval(fill + ".width"), number(std::stod(faceWidth) * state.hold.progress));
    EXPECT_EQ(eval("[" + border + ".x, " + border + ".y, " + border + ".width, " + border + ".height]"),
              "[0,0," + faceWidth + "," + faceHeight + "]");

    const DelayButtonHold &hold = state.hold;
    EXPECT_EQ(eval("[button.progress, button.checked, button.transition.animations[0].duration]"),
              "[" + number(hold.progress) + "," + boolean(hold.checked) + "," + number(hold.duration) + "]");
    // Exactly one for a hold past the end: advancing 1000 ms with a delay of 300 must not activate
    // again.
    EXPECT_EQ(activations, hold.activations);
    // Takes the whole row, since the size, the paddings and the extra expressions are not checked
    // in this body.
    expectSizeAndBindings(state);
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelDelayButtonState, testing::ValuesIn(delayButtonStates),
                         [](const auto &info) { return std::string(info.param.name); });

// The document as its source, whose bindings the interpreter runs, truncates the duration as the plugin's
// compiled document does, whose bindings run natively (in the table above).
TEST_F(EstrelDelayButton, TheInterpretedDocumentTruncatesTheDurationAlike)
{
    ASSERT_TRUE(load({})); // loads the plugin, which the document imports
    auto interpreting = std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"});
    // The button is the root of this document, so the expressions below name delay and progress
    // without a "button." before them.
    ASSERT_TRUE(
        instantiate(std::move(interpreting),
                    VelUrl::fromLocalFile(VELK_SOURCE_DIR "/imports/VelkSkiv/Controls/Estrel/DelayButton.morl")))
        << testing::PrintToString(errors());
    const auto probes = VelMorlBindingProbe::bindingsOf(root.get());
    // Without this, an empty list would let the loop pass without having checked a single binding.
    ASSERT_FALSE(probes.empty());
    for (const VelMorlBindingProbe &probe : probes)
        EXPECT_FALSE(probe.hasNative());
    eval("delay = 200");
    eval("progress = 0.75");
    // The second element shows that the interpreter's own product lies just below 45, so 44 can
    // come only from truncation; rounding would give 45.
    EXPECT_EQ(eval("[transition.animations[0].duration, 200 * (0.3 * 0.75)]"), "[44,44.99999999999999]");
    eval("progress = 0.3333");
    eval("delay = 1000");
    // 0.3 x 0.3333 x 1000 is 99.99, which rounding would turn into 100.
    EXPECT_EQ(eval("transition.animations[0].duration"), "99");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

// A delay or a progress that the button cannot take: warned at the button's place in the application, or
// turned into a delay of 0 by the int conversion, and the hold still runs to its end.
struct DelayButtonBadInput
{
    const char *name;
    EstrelApplicationSource source;
    std::vector<const char *> steps;
    // The delay as read back after the steps: 0 where the input was replaced, and the default 300
    // where the bad value was a progress.
    int delay;
    // The complete log in order. An empty list therefore demands silence, as for NaN and
    // -Infinity, which become 0 in the conversion without a warning.
    std::vector<std::string> warnings;
};

void PrintTo(const DelayButtonBadInput &c, std::ostream *out) { *out << c.name; }

// The position is that of the button in the application's generated source, so a change to the
// lines before it changes 7:5. It is defined ahead of the table that copies it, because objects in
// one source file are initialised in order of definition.
const std::string negativeDelay = "/estrel-test/Application.morl:7:5: a delay of -5 ms is negative; 0 is taken";

// No row releases the button, so the progress can still be read as 1 at the end. With the NaN
// progress ignored, the two advances of 150 ms add up to the delay of 300.
const DelayButtonBadInput delayButtonBadInputs[] = {
    {"NegativeDelayInTheApplication", {"", "delay: -5"}, {"press"}, 0, {negativeDelay}},
    {"NegativeDelayWhileHeld", {}, {"press", "advance 150", "button.delay = -5", "advance 150"}, 0, {negativeDelay}},
    {"NotANumberDelayConvertsToZero", {"", "delay: NaN"}, {"press"}, 0, {}},
    {"InfiniteDelayConvertsToZero", {}, {"button.delay = -Infinity", "press"}, 0, {}},
    {"NotANumberProgressWhileHeld",
     {},
     {"press", "advance 150", "button.progress = NaN", "advance 150"},
     300,
     {"/estrel-test/Application.morl:7:5: a progress that is not a number is ignored"}},
};

class EstrelDelayButtonBadInput : public EstrelDelayButton, public testing::WithParamInterface<DelayButtonBadInput>
{};

TEST_P(EstrelDelayButtonBadInput, IsWarnedAndTheHoldStillEnds)
{
    const DelayButtonBadInput &c = GetParam();
    ASSERT_TRUE(load(c.source)) << testing::PrintToString(errors());
    for (const char *step : c.steps)
        act(step);
    // The same end for each row: whatever was refused or converted, the progress arrives at 1 and
    // the button is checked.
    EXPECT_EQ(eval("[button.delay, button.progress, button.checked]"), "[" + number(c.delay) + ",1,true]");
    EXPECT_EQ(log.messages(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelDelayButtonBadInput, testing::ValuesIn(delayButtonBadInputs),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
