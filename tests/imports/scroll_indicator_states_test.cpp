// The Estrel ScrollIndicator in each state an application brings it to: the thumb's colour, size and opacity
// through the fade in and the fade out after its pause of 5000 ms, which starts from whatever opacity the thumb
// had, a full size that hides it, in both themes; and in each state every binding of the document evaluated
// natively and by the interpreter alike.

#include <vector>

#include "estrel_control_states.h"

namespace {

// A view the indicator is attached to, which shows a quarter of its content.
constexpr const char *view =
    "Flickable { id: view; width: 200; height: 100; contentHeight: 400; ScrollIndicator.vertical: button }";

// What fades: the thumb's opacity and state.
constexpr const char *faded = "[button.contentItem.opacity, button.contentItem.state]";

// The fades are linear over 250 ms, so the expected opacities can be worked out: 100 ms into the
// fade in gives 100/250 = 0.4. After the 5000 ms pause, 125 ms more takes an opaque thumb to 0.5,
// and 100 ms more takes one stopped at 0.4 to 0.4 * (1 - 100/250) = 0.24. The thumb is the track
// times size, 200 * 0.25 = 50, placed at position times track, 0.5 * 200 = 100. In the flicking
// view, position is the scrolled distance over the content height: 92.5/400 = 0.23125 on the way
// and 300/400 = 0.75 at the end.
const std::vector<EstrelControlState> scrollIndicatorStates = {
    {"IdleIsTransparent",
     "",
     "height: 200; size: 0.25",
     {"advance 10000"},
     {{faded, "[0,\"\"]"},
      {"[button.implicitWidth, button.implicitHeight, button.width, button.height]", "[6,6,6,200]"},
      {"[button.contentItem.implicitWidth, button.contentItem.implicitHeight, button.background]", "[6,6,null]"},
      {"[button.contentItem.color, button.contentItem.visible, button.active]", "[{baseMediumLow},true,false]"},
      {"[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]",
       "[0,0,6,50]"}}},
    {"ActiveFadesIn",
     "",
     "height: 200; size: 0.25",
     {"button.active = true", "advance 100"},
     {{faded, "[0.4,\"active\"]"}}},
    {"ActiveLongEnoughIsOpaque",
     "",
     "height: 200; size: 0.25",
     {"button.active = true", "advance 250"},
     {{faded, "[1,\"active\"]"}}},
    {"InactiveHoldsForThePause",
     "",
     "height: 200; size: 0.25",
     {"button.active = true", "advance 250", "button.active = false", "advance 4999"},
     {{faded, "[1,\"\"]"}}},
    {"InactiveFadesAfterThePause",
     "",
     "height: 200; size: 0.25",
     {"button.active = true", "advance 250", "button.active = false", "advance 5125"},
     {{faded, "[0.5,\"\"]"}}},
    {"InactiveLongAgoIsTransparent",
     "",
     "height: 200; size: 0.25",
     {"button.active = true", "advance 250", "button.active = false", "advance 5250"},
     {{faded, "[0,\"\"]"}}},
    {"InactiveDuringTheFadeInKeepsItsOpacity",
     "",
     "height: 200; size: 0.25",
     {"button.active = true", "advance 100", "button.active = false"},
     {{faded, "[0.4,\"\"]"}}},
    {"InactiveDuringTheFadeInKeepsItsOpacityForThePause",
     "",
     "height: 200; size: 0.25",
     {"button.active = true", "advance 100", "button.active = false", "advance 5000"},
     {{faded, "[0.4,\"\"]"}}},
    {"InactiveDuringTheFadeInFadesFromThere",
     "",
     "height: 200; size: 0.25",
     {"button.active = true", "advance 100", "button.active = false", "advance 5100"},
     {{faded, "[0.24,\"\"]"}}},
    {"ActiveAgainDuringThePauseStaysOpaque",
     "",
     "height: 200; size: 0.25",
     {"button.active = true", "advance 250", "button.active = false", "advance 3000", "button.active = true",
      "advance 10000"},
     {{faded, "[1,\"active\"]"}}},
    {"SizeOfOneHidesTheThumb",
     "",
     "height: 200; size: 1.0",
     {"button.active = true", "advance 250"},
     {{"[button.contentItem.visible, button.contentItem.height]", "[false,200]"}}},
    {"SizeOfOneInactiveFromTheStartStaysTransparent",
     "",
     "height: 200; size: 1.0",
     {"advance 10000"},
     {{faded, "[0,\"\"]"}, {"button.contentItem.visible", "false"}}},
    {"TakesNoPointer",
     "",
     "height: 200; size: 0.25",
     {"hover", "advance 250"},
     {{faded, "[0,\"\"]"}, {"[button.hovered, button.active]", "[true,false]"}}},
    {"Horizontal",
     "",
     "orientation: Velk.Horizontal; width: 200; size: 0.25; position: 0.5",
     {},
     {{"[button.horizontal, button.width, button.height]", "[true,200,6]"},
      {"[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]",
       "[100,0,50,6]"}}},
    {"ThemeChangedAtRunTime",
     "",
     "height: 200; size: 0.25",
     {"app.Estrel.theme = Estrel.Dark"},
     {{"button.contentItem.color", "#66FFFFFF"}}},
    {"FollowsAFlickingView",
     view,
     "height: 100",
     {"view.flick(0, -1000)", "advance 100"},
     {{"[view.moving, button.active, button.size, button.position]", "[true,true,0.25,0.23125]"},
      {faded, "[0.4,\"active\"]"}}},
    {"StoppedDuringTheFadeInKeepsItsOpacityForThePause",
     view,
     "height: 100",
     {"view.flick(0, -1000)", "advance 100", "view.cancelFlick()", "advance 4999"},
     {{"[view.moving, button.active, button.position]", "[false,false,0.23125]"}, {faded, "[0.4,\"\"]"}}},
    {"StoppedDuringTheFadeInFadesFromThereAfterThePause",
     view,
     "height: 100",
     {"view.flick(0, -1000)", "advance 100", "view.cancelFlick()", "advance 5100"},
     {{faded, "[0.24,\"\"]"}}},
    {"FlickRunOutLongAgoIsTransparent",
     view,
     "height: 100",
     {"view.flick(0, -1000)", "advance 8000"},
     {{"[view.moving, button.active, button.position]", "[false,false,0.75]"}, {faded, "[0,\"\"]"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     "height: 200; size: 0.25",
     {"button.active = true", "advance 250"},
     {{faded, "[1,\"active\"]"}, {"button.contentItem.color", "{baseMediumLow}"}},
     {},
     "VelkSkiv.Controls"},
};

// The parameter pairs a row of the table with a theme: element 0 is the state, element 1 the
// theme. WithParamInterface only adds GetParam(), so the testing::Test that TEST_P needs has to
// come through EstrelControlStates.
class EstrelScrollIndicatorState : public EstrelControlStates,
                                   public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

// One body serves the whole table, so a new state needs a row and no new test. A row whose step
// sets the theme itself, such as ThemeChangedAtRunTime, has to expect a literal colour, because
// its result no longer depends on the theme the run began with.
TEST_P(EstrelScrollIndicatorState, ShowsItsLook)
{
    // The type name is passed here because the rows never name the control's type: their
    // expressions reach the indicator as `button`, whatever control is under test. The view that
    // FollowsAFlickingView declares beside it attaches it by that same id.
    expectState("ScrollIndicator", std::get<0>(GetParam()), std::get<1>(GetParam()));
}

// Without this instantiation the TEST_P above would run nothing. The last argument names the
// tests, and googletest accepts only unique names made of letters, digits and underscores, so a
// row's name must be a single word that no other row of this table uses.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelScrollIndicatorState, estrelInBothThemes(scrollIndicatorStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
