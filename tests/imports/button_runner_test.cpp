// The runner on applications with Estrel buttons, tool buttons, round buttons, tab buttons, delay buttons,
// toggles and the style's pictures in ColorImage: the built `morl` prints the tree and the values asked for, after simulated input (pointer, wheel,
// keys, text), clock steps, assignments and expressions run, and exits with 0; bad usage, input that the
// objects cannot take and values that cannot be assigned fail.

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../support/runner_process.h"

namespace {

// The family that the theme's font resolves to depends on the installed fonts: font("F",... becomes
// font(FAMILY,...
std::string withoutFontFamily(std::string line)
{
    // Matching all of this text leaves other quoted values such as `text="Accept"` alone. Size and
    // weight stay in the line and are still compared: `font=font("Sevra UI",15px,400)` comes out
    // as `font=font(FAMILY,15px,400)`.
    const std::string opening = "font=font(\"";
    // Goes on to further fonts in the same line. Resuming one past `at` is enough: the text there
    // now reads `font=font(FAMILY`, with no quote after the bracket, so the same place cannot
    // match again.
    for (std::size_t at = line.find(opening); at != std::string::npos; at = line.find(opening, at + 1)) {
        // The search starts behind the 11 characters of `opening`, whose last one is itself a
        // quote and would be taken for the closing one. For `font=font("Sevra UI",15px,400)` at
        // the start of a line the family fills positions 11 to 18 and `close` is 19.
        const std::size_t close = line.find('"', at + opening.size());
        // A family without a closing quote leaves the rest of the line as it was printed. Going on
        // would add 1 to npos, which wraps to 0, and the count given to replace would no longer be
        // the length of the match.
        if (close == std::string::npos)
            break;
        // The count takes in the closing quote, 19 + 1 - 0 = 20 characters in the example above,
        // and leaves the comma, so the expected lines read `font(FAMILY,15px,400)` without quotes.
        line.replace(at, close + 1 - at, "font=font(FAMILY");
    }
    return line;
}

// Runs the runner in the test data folder with nothing of the style configured but `environment`
// ("NAME=VALUE" words).
VelTestRunnerOutput runMorl(const std::string &environment, const std::vector<std::string> &args)
{
    // Each `-u` removes a variable that the shell running the tests may have set, so a developer's
    // own style or theme cannot change the printed values. `environment` goes last because env
    // applies its NAME=VALUE words after the removals: a row can set VELK_SKIV_CONTROLS_STYLE
    // although it is in the list. The space at the end of the list keeps the first such word apart
    // from the last variable name. A new variable that the style reads needs its own `-u` here.
    VelTestRunnerOutput run =
        velTestRunMorl(VELK_TEST_DATA_DIR,
                       "env -u VELK_SKIV_CONTROLS_STYLE -u VELK_SKIV_CONTROLS_CONF -u VELK_COLOR_SCHEME"
                       " -u VELK_SKIV_CONTROLS_ESTREL_THEME -u VELK_SKIV_CONTROLS_ESTREL_ACCENT"
                       " -u VELK_SKIV_CONTROLS_ESTREL_FOREGROUND -u VELK_SKIV_CONTROLS_ESTREL_BACKGROUND " +
                           environment,
                       args);
    // Only the standard output is rewritten. The error lines stay exactly as printed, and both
    // tests compare them that way.
    for (std::string &line : run.out)
        line = withoutFontFamily(line);
    return run;
}

// A run that must succeed: the test also requires status 0 and an empty error output, so a row
// states neither.
struct RunnerCase
{
    const char *name;
    // Empty, or assignments that env understands, separated by spaces; they are added after the
    // variables of the style have been removed.
    const char *environment;
    // The order matters, since options take effect one after the other. In
    // RunAssignsAndCallsAFunctionInOrder the clicks are set to 5, reset() brings them to 0 and
    // only then is `clicked` set, hence [0,"run"]. An expression likewise sees the state left by
    // the options before it, which is how one row can look at a control, act on it and look again.
    // The document to load comes last.
    std::vector<std::string> args;
    // The complete output, one element for each line. Rows with `--eval` expect one line for each
    // expression and no tree; rows without it expect the tree, indented by two spaces a level.
    // Long lines are split into adjacent literals, which the compiler joins, so a comma added or
    // lost between two of them changes the number of expected lines.
    std::vector<std::string> out;
};

// Google Test finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing test would describe its parameter by the raw bytes of the struct.
void PrintTo(const RunnerCase &c, std::ostream *out) { *out << c.name; }

// Ends at `icon.color=` because the colour is the part that differs by theme: the rows append
// #FF000000 for the light button and #FFFFFFFF for the dark one. It must stay above the table:
// objects of one file are initialised in the order of their definitions, and the table's
// initialiser already reads this string.
const std::string plainButton = "implicitWidth=32 implicitHeight=32 padding=8 verticalPadding=4 spacing=8 "
                                "icon.width=20 icon.height=20 icon.color=";

// The figures of the released DelayButton fit a duration of 60 times the progress. Holding for 100
// of the delay of 200 gives progress 0.5, so the way back takes 30; after 6 of them a fifth is
// gone and progress is 0.4. The bar is then 0.4 * 32 = 12.8 wide and the duration prints as 60 *
// 0.4 = 24. Among the toggles, a text's padding of 28 is the indicator's 20 plus the spacing of 8,
// and the button without text is 6 + 28 + 6 = 40 wide, with its indicator centred at (40 - 20) / 2
// = 10.
const RunnerCase runnerCases[] = {
    {"PrintsTheTreeOfBothThemes",
     "",
     {"ButtonApplication.morl"},
     {"Row#app spacing=4",
      "  Button#plain " + plainButton +
          "#FF000000 useSystemFocusVisuals=true contentItem=IconLabel background=Rectangle",
      "    IconLabel spacing=8 mirrored=false display=2 icon=VelSkivIcon text=\"\" font=font(FAMILY,15px,400) "
      "color=#FF000000",
      "    Rectangle implicitWidth=32 implicitHeight=32 visible=true color=#33000000",
      "      Rectangle width=32 height=32 color=#00000000 visible=false border.width=2 border.color=#66000000",
      "  Button#toggle " + plainButton +
          "#FFFFFFFF useSystemFocusVisuals=true contentItem=IconLabel background=Rectangle checkable=true flat=true "
          "Estrel.theme=1",
      "    IconLabel spacing=8 mirrored=false display=2 icon=VelSkivIcon text=\"\" font=font(FAMILY,15px,400) "
      "color=#FFFFFFFF",
      "    Rectangle implicitWidth=32 implicitHeight=32 visible=false color=#33FFFFFF",
      "      Rectangle width=32 height=32 color=#00000000 visible=false border.width=2 border.color=#66FFFFFF"}},
    {"HoverDrawsTheBorderOverTheFill",
     "",
     {"--hover", "plain", "--eval", "[plain.hovered, plain.background.children[0].visible, plain.background.color]",
      "ButtonApplication.morl"},
     {"[true,true,#33000000]"}},
    {"AClickChecksTheFlatDarkButton",
     "",
     {"--press", "toggle", "--release", "toggle", "--unhover", "toggle", "--eval",
      "[toggle.checked, toggle.background.visible, toggle.background.color]", "--eval",
      "toggle.background.children[0].visible", "ButtonApplication.morl"},
     {"[true,true,#FF3E65FF]", "false"}},
    {"ThemeSetOnTheRowReachesItsButtons",
     "",
     {"--set", "app.Estrel.theme=Estrel.Dark", "--eval", "[plain.background.color, plain.contentItem.color]",
      "ButtonApplication.morl"},
     {"[#33FFFFFF,#FFFFFFFF]"}},
    {"StyleSelectedOnTheCommandLine",
     "",
     {"--style", "Estrel", "--eval", "[button.background.color, button.useSystemFocusVisuals]",
      "ButtonThroughControls.morl"},
     {"[#33000000,true]"}},
    {"PrintsToolAndRoundButtons",
     "",
     {"--style", "Estrel", "ToolAndRoundButtons.morl"},
     {"Row#app spacing=4",
      "  ToolButton#tool implicitWidth=68 implicitHeight=48 padding=6 spacing=8 icon.width=20 icon.height=20 "
      "icon.color=#FF000000 useSystemFocusVisuals=true contentItem=IconLabel background=Rectangle checkable=true",
      "    IconLabel spacing=8 mirrored=false display=2 icon=VelSkivIcon text=\"\" font=font(FAMILY,15px,400) "
      "color=#FF000000",
      "    Rectangle implicitWidth=68 implicitHeight=48 color=#00000000",
      "      Rectangle width=68 height=48 visible=false color=#19000000",
      "  RoundButton#round implicitWidth=32 implicitHeight=32 padding=8 spacing=8 icon.width=20 icon.height=20 "
      "icon.color=#FFFFFFFF useSystemFocusVisuals=true contentItem=IconLabel background=Rectangle Estrel.theme=1",
      "    IconLabel spacing=8 mirrored=false display=2 icon=VelSkivIcon text=\"\" font=font(FAMILY,15px,400) "
      "color=#FFFFFFFF",
      "    Rectangle implicitWidth=32 implicitHeight=32 radius=16 visible=true color=#33FFFFFF",
      "      Rectangle width=32 height=32 radius=16 color=#00000000 visible=false border.width=2 "
      "border.color=#66FFFFFF"}},
    {"AClickChecksTheToolButtonAndHoverRingsTheRoundOne",
     "",
     {"--style", "Estrel", "--press", "tool", "--release", "tool", "--eval",
      "[tool.checked, tool.background.color, tool.background.children[0].visible, "
      "tool.background.children[0].color]",
      "--hover", "round", "--set", "round.radius=4", "--eval",
      "[round.background.radius, round.background.children[0].radius, round.background.children[0].visible]",
      "ToolAndRoundButtons.morl"},
     {"[true,#FF3E65FF,false,#19000000]", "[4,4,true]"}},
    {"AClickMovesTheCheckToTheTabUnderThePointer",
     "",
     {"--style", "Estrel", "--press", "second", "--release", "second", "--eval", "[first.checked, second.checked]",
      "--eval", "[first.contentItem.color, second.icon.color, second.contentItem.color]", "TabButtons.morl"},
     {"[false,true]", "[#33000000,#CC000000,#CC000000]"}},
    {"PrintsTheDelayButtonRunningBackAfterARelease",
     "",
     {"--style", "Estrel", "--press", "hold", "--advance", "100", "--release", "hold", "--advance", "6",
      "DelayButtonApplication.morl"},
     {"Row#app spacing=4",
      "  DelayButton#hold implicitWidth=32 implicitHeight=32 padding=8 verticalPadding=4 useSystemFocusVisuals=true "
      "transition=Transition contentItem=Text background=Rectangle delay=200",
      "    Transition", "      NumberAnimation duration=24",
      "    Text text=\"\" font=font(FAMILY,15px,400) elide=1 horizontalAlignment=4 verticalAlignment=128 opacity=1 "
      "color=#FF000000",
      "    Rectangle implicitWidth=32 implicitHeight=32 color=#33000000",
      "      Rectangle visible=true width=12.8 height=32 color=#FF3E65FF",
      "      Rectangle width=32 height=32 color=#00000000 visible=true border.width=2 border.color=#66000000"}},
    {"AHoldToTheEndChecksTheDelayButton",
     "",
     {"--style", "Estrel", "--press", "hold", "--advance", "200", "--release", "hold", "--eval",
      "[hold.checked, hold.progress, hold.background.color, hold.background.children[0].visible]", "--eval",
      "hold.transition.animations[0].duration", "DelayButtonApplication.morl"},
     {"[true,1,#FF3E65FF,false]", "60"}},
    {"PrintsTheToggles",
     "",
     {"--style", "Estrel", "Toggles.morl"},
     {"Row#app spacing=4",
      "  CheckBox#box implicitWidth=91.38671875 implicitHeight=32 padding=6 spacing=8 useSystemFocusVisuals=true "
      "indicator=CheckIndicator contentItem=Text text=\"Accept\" tristate=true",
      "    CheckIndicator x=6 y=6 control=CheckBox#box",
      "    Text leftPadding=28 rightPadding=0 text=\"Accept\" font=font(FAMILY,15px,400) elide=1 "
      "verticalAlignment=128 opacity=1 color=#FF000000",
      "  RadioButton#first implicitWidth=40 implicitHeight=32 padding=6 spacing=8 useSystemFocusVisuals=true "
      "indicator=RadioIndicator contentItem=Text checked=true",
      "    RadioIndicator x=10 y=6 control=RadioButton#first",
      "    Text leftPadding=28 rightPadding=0 text=\"\" font=font(FAMILY,15px,400) elide=1 verticalAlignment=128 "
      "opacity=1 color=#FF000000",
      "  RadioButton#second implicitWidth=95.20263671875 implicitHeight=32 padding=6 spacing=8 "
      "useSystemFocusVisuals=true indicator=RadioIndicator contentItem=Text LayoutMirroring.enabled=true "
      "text=\"Second\"",
      "    RadioIndicator x=69.20263671875 y=6 control=RadioButton#second",
      "    Text leftPadding=0 rightPadding=28 text=\"Second\" font=font(FAMILY,15px,400) elide=1 "
      "verticalAlignment=128 opacity=1 color=#FF000000",
      "  Switch#toggle implicitWidth=62 implicitHeight=30 padding=5 spacing=8 useSystemFocusVisuals=true "
      "indicator=SwitchIndicator contentItem=Text Estrel.theme=1",
      "    SwitchIndicator x=9 y=5 control=Switch#toggle",
      "    Text leftPadding=52 rightPadding=0 text=\"\" font=font(FAMILY,15px,400) elide=1 verticalAlignment=128 "
      "opacity=1 color=#FFFFFFFF"}},
    {"ClicksCycleTheTristateBoxAndMoveTheRadioCheck",
     "",
     {"--style", "Estrel", "--press", "box", "--release", "box", "--press", "second", "--release", "second", "--eval",
      "[box.checkState, box.indicator.checkState, first.checked, second.checked]", "--press", "toggle", "--release",
      "toggle", "--eval", "[toggle.indicator.knobPosition, toggle.indicator.borderColor]", "Toggles.morl"},
     {"[1,1,false,true]", "[1,#FF3E65FF]"}},
    {"RunAssignsAndCallsAFunctionInOrder",
     "",
     {"--run", "win.clicks = 5", "--run", "reset()", "--run", "win.clicked = \"run\"", "--eval",
      "[win.clicks, win.clicked]", "InputApplication.morl"},
     {"[0,\"run\"]"}},
    {"PointerOverARowHoversTheButtonThere",
     "",
     {"--pointer", "row", "70,5", "--eval", "[first.hovered, second.hovered]", "InputApplication.morl"},
     {"[false,true]"}},
    {"PressAndReleaseActAtThePointer",
     "",
     {"--pointer", "row", "70,5", "--press", "row", "--release", "row", "--eval", "[win.clicks, win.clicked]",
      "InputApplication.morl"},
     {"[1,\"second\"]"}},
    {"ADragOutOfThePressedButtonLeavesItUnpressed",
     "",
     {"--press", "first", "--pointer", "win", "150,90", "--eval", "[first.pressed, first.hovered, win.clicks]",
      "InputApplication.morl"},
     {"[false,false,0]"}},
    {"AReleaseOutsideThePressedButtonIsNoClick",
     "",
     {"--press", "first", "--pointer", "win", "150,90", "--release", "win", "--eval", "[win.clicks, first.pressed]",
      "InputApplication.morl"},
     {"[0,false]"}},
    {"ADragBackInAndAReleaseThereIsAClick",
     "",
     {"--press", "first", "--pointer", "win", "150,90", "--pointer", "first", "1,1", "--release", "first", "--eval",
      "[win.clicks, win.clicked]", "InputApplication.morl"},
     {"[1,\"first\"]"}},
    {"AReleaseOverAnotherButtonClicksNeither",
     "",
     {"--pointer", "first", "5,5", "--press", "first", "--pointer", "second", "5,5", "--release", "second", "--eval",
      "[win.clicks, first.pressed, second.hovered]", "InputApplication.morl"},
     {"[0,false,true]"}},
    {"WheelTurnsOverAButton",
     "",
     {"--wheel", "first", "0,-120", "--eval", "first.hovered", "InputApplication.morl"},
     {"true"}},
    {"TabMovesFocusToTheNextButton",
     "",
     {"--focus", "first", "--key", "Tab", "--eval",
      "[first.activeFocus, second.activeFocus, second.visualFocus, win.activeFocusItem]", "InputApplication.morl"},
     {"[false,true,true,Button#second]"}},
    {"BacktabMovesFocusBack",
     "",
     {"--focus", "second", "--key", "Backtab", "--eval", "[first.activeFocus, second.activeFocus]",
      "InputApplication.morl"},
     {"[true,false]"}},
    {"TextAndCompositionReachTheFocusedButton",
     "",
     {"--focus", "first", "--type", "abc", "--preedit", "ka", "--preedit", "", "--eval", "first.activeFocus",
      "InputApplication.morl"},
     {"true"}},
    {"StyleSelectedByTheEnvironment",
     "VELK_SKIV_CONTROLS_STYLE=Estrel",
     {"--eval", "button.background.children[0].border.width", "ButtonThroughControls.morl"},
     {"2"}},
    {"PrintsTheColorImagesOfTheStylesPictures",
     "",
     {"ColorImages.morl"},
     {"Row#app",
      "  ColorImage#check color=#FF3E65FF "
      "source=velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/checkmark.png",
      "  ColorImage#arrow color=#FF000000 "
      "source=velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/downarrow.png",
      "    Rectangle z=-1 width=32 height=32 color=#00000000",
      "  ColorImage#subMenu mirror=true color=#FF000000 "
      "source=velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/rightarrow.png"}},
    // The file shown follows the ratio; the size stays the base picture's, also for the 59 by 60 @3x tick.
    {"PixelRatio1ShowsTheBasePictures",
     "",
     {"--pixel-ratio", "1", "--eval", "[check.paintedFile, check.implicitWidth, check.implicitHeight]", "--eval",
      "[arrow.paintedFile, arrow.implicitWidth, arrow.implicitHeight]", "--eval",
      "[subMenu.paintedFile, subMenu.implicitWidth, subMenu.implicitHeight]", "ColorImages.morl"},
     {"[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/checkmark.png,20,20]",
      "[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/downarrow.png,32,32]",
      "[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/rightarrow.png,12,12]"}},
    {"PixelRatio2ShowsThe2xPictures",
     "",
     {"--pixel-ratio", "2", "--eval", "[check.paintedFile, check.implicitWidth, check.implicitHeight]", "--eval",
      "[arrow.paintedFile, arrow.implicitWidth, arrow.implicitHeight]", "--eval",
      "[subMenu.paintedFile, subMenu.implicitWidth, subMenu.implicitHeight]", "ColorImages.morl"},
     {"[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/checkmark@2x.png,20,20]",
      "[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/downarrow@2x.png,32,32]",
      "[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/rightarrow@2x.png,12,12]"}},
    {"PixelRatio3ShowsThe3xPictures",
     "",
     {"--pixel-ratio", "3", "--eval", "[check.paintedFile, check.implicitWidth, check.implicitHeight]", "--eval",
      "[arrow.paintedFile, arrow.implicitWidth, arrow.implicitHeight]", "--eval",
      "[subMenu.paintedFile, subMenu.implicitWidth, subMenu.implicitHeight]", "ColorImages.morl"},
     {"[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/checkmark@3x.png,20,20]",
      "[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/downarrow@3x.png,32,32]",
      "[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/rightarrow@3x.png,12,12]"}},
};

// Needs no set-up or shared state, because each row starts a runner process of its own and nothing
// carries over from one row to the next.
class EstrelButtonRunner : public testing::TestWithParam<RunnerCase>
{};

// The checks do not stop at the first failure, so a run that breaks reports its status, its output
// and its error lines together, and the error lines usually tell why the other two are wrong.
TEST_P(EstrelButtonRunner, PrintsTheExpectedLines)
{
    const RunnerCase &c = GetParam();
    const VelTestRunnerOutput run = runMorl(c.environment, c.args);
    EXPECT_EQ(run.status, 0);
    // Compares the whole output, so an extra line, a missing one or a property newly printed in
    // the tree fails the row. A change to what the runner prints for a control therefore means
    // changing the rows that print the tree.
    EXPECT_EQ(run.out, c.out);
    // A warning is enough to fail the row, even when the status and the output are as expected.
    EXPECT_THAT(run.err, testing::ElementsAre());
}

// Names each test after its row instead of its index, so adding or moving a row does not rename
// the others. The names have to be unique within the table, and Google Test accepts no spaces or
// punctuation in them.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelButtonRunner, testing::ValuesIn(runnerCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A run that must fail. There is no environment here: the test passes an empty one, so these rows
// run with nothing of the style configured.
struct RunnerFailureCase
{
    const char *name;
    // Options before the failing one do take effect and often prepare the failure: `plain` is
    // hidden by `--set` and only then pressed, and `--unfocus` takes away the focus that `--focus`
    // has just given.
    std::vector<std::string> args;
    // For scripts the line runs between reading and running: `reset(` cannot be parsed and gives
    // 2, while calling a method that does not exist fails with a TypeError during the run and
    // gives 1.
    int status;
    // The message repeats the option and its argument in quotes, with quotes inside the argument
    // escaped once more: `plain.padding="wide"` is printed with a backslash before each inner
    // quote, which takes three backslashes and a quote in the literal. Columns count from 1, so
    // the input `reset(`, six characters long, ends unexpectedly at column 7.
    std::string firstError;
};

void PrintTo(const RunnerFailureCase &c, std::ostream *out) { *out << c.name; }

// Bad usage exits with 2 and a message that names the option; a value the property cannot take, with 1.
const RunnerFailureCase runnerFailureCases[] = {
    {"InputOnAHiddenButtonIsBadUsage",
     {"--set", "plain.visible=false", "--press", "plain", "ButtonApplication.morl"},
     2,
     "morl: --press \"plain\": cannot press Button#plain: it is not visible"},
    {"WheelOverAHiddenItem",
     {"--wheel", "hidden", "0,120", "InputApplication.morl"},
     2,
     "morl: --wheel \"hidden\" \"0,120\": cannot turn the wheel over Rectangle#hidden: it is not visible"},
    {"WheelOverADisabledButton",
     {"--set", "first.enabled=false", "--wheel", "first", "0,120", "InputApplication.morl"},
     2,
     "morl: --wheel \"first\" \"0,120\": cannot turn the wheel over Button#first: it is disabled"},
    {"PointerOverAHiddenItem",
     {"--pointer", "hidden", "1,1", "InputApplication.morl"},
     2,
     "morl: --pointer \"hidden\" \"1,1\": cannot move the pointer over Rectangle#hidden: it is not visible"},
    {"PointerOverNoObject",
     {"--pointer", "nobody", "1,1", "InputApplication.morl"},
     2,
     "morl: no object with the id \"nobody\""},
    {"PointerWithoutTwoNumbers",
     {"--pointer", "first", "1,x", "InputApplication.morl"},
     2,
     "morl: --pointer needs X,Y, two finite numbers, not \"1,x\""},
    {"KeyWithoutFocus",
     {"--key", "Tab", "InputApplication.morl"},
     2,
     "morl: --key \"Tab\": cannot press the key \"Tab\": no item has active focus"},
    {"KeyThatIsNoKey",
     {"--focus", "first", "--key", "F1", "InputApplication.morl"},
     2,
     "morl: --key \"F1\": cannot press the key \"F1\": there is no such key"},
    {"TypeWithoutFocus",
     {"--type", "abc", "InputApplication.morl"},
     2,
     "morl: --type \"abc\": cannot type \"abc\": no item has active focus"},
    {"TypeAfterFocusWasTakenAway",
     {"--focus", "first", "--unfocus", "--type", "abc", "InputApplication.morl"},
     2,
     "morl: --type \"abc\": cannot type \"abc\": no item has active focus"},
    {"PreeditWithoutFocus",
     {"--preedit", "", "InputApplication.morl"},
     2,
     "morl: --preedit \"\": cannot compose \"\": no item has active focus"},
    {"RunWithASyntaxError",
     {"--run", "reset(", "InputApplication.morl"},
     2,
     "morl: --run \"reset(\": column 7: Unexpected end of input"},
    {"RunThatFails",
     {"--run", "first.noSuchMethod()", "InputApplication.morl"},
     1,
     "morl: --run \"first.noSuchMethod()\": TypeError: Property 'noSuchMethod' of object Button is not a "
     "function"},
    {"StyleThatIsNotInstalled",
     {"--style", "Nowhere", "ButtonThroughControls.morl"},
     2,
     "morl: --style \"Nowhere\": module \"VelkSkiv.Controls.Nowhere\" is not installed"},
    {"AttachedPropertyOfTheWrongType",
     {"--set", "plain.Estrel.theme=[]", "ButtonApplication.morl"},
     1,
     "morl: --set \"plain.Estrel.theme=[]\": Unable to assign array to int"},
    {"PropertyOfTheWrongType",
     {"--set", "plain.padding=\"wide\"", "ButtonApplication.morl"},
     1,
     "morl: --set \"plain.padding=\\\"wide\\\"\": Unable to assign string to real"},
};

// Separate from the fixture above because a parameterised suite has a single parameter type, and
// the failing rows are a struct of their own.
class EstrelButtonRunnerFailure : public testing::TestWithParam<RunnerFailureCase>
{};

// Besides the status and the message it checks that a failing run prints nothing to the standard
// output, so that a script reading the output never takes part of a result for a whole one.
TEST_P(EstrelButtonRunnerFailure, ExitsWithItsStatusAndPrintsNothing)
{
    const RunnerFailureCase &c = GetParam();
    const VelTestRunnerOutput run = runMorl("", c.args);
    EXPECT_EQ(run.status, c.status);
    // Holds also where earlier options of the row have already succeeded: no tree and no value may
    // come out before the failure.
    EXPECT_THAT(run.out, testing::ElementsAre());
    // Has to be an ASSERT: front() on an empty vector is undefined behaviour, so the test must end
    // here when the runner printed no error.
    ASSERT_FALSE(run.err.empty());
    // Only the first line is compared; lines after it are neither required nor forbidden.
    EXPECT_EQ(run.err.front(), c.firstError);
}

// The same naming rule as for the table above. The suites have different names, so a row here may
// share its name with one there.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelButtonRunnerFailure, testing::ValuesIn(runnerFailureCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
