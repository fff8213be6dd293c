// The Estrel TextArea in each state a user reaches (hover, focus by a press and by Tab, typing, composing),
// in both themes: the placeholder, the border, the fill and the text colours, the Light theme held while the
// area has active focus, the implicit size that grows with the text and the placeholder, and every binding
// evaluated natively and by the interpreter alike.

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_text_control_states.h"

namespace {

// The area's own rows: it keeps the template's vertical alignment, which the placeholder follows, and Return
// types a line feed that leaves the placeholder hidden.
std::vector<EstrelControlState> textAreaStates()
{
    std::vector<EstrelControlState> states = estrelCommonTextControlStates();
    const std::vector<EstrelControlState> own = {
        {"TopAlignedAsTheTemplate", "", "", {}, {{"[button.verticalAlignment, ph.verticalAlignment]", "[32,32]"}}},
        {"ThePlaceholderFollowsTheAlignment",
         "",
         "verticalAlignment: TextEdit.AlignBottom",
         {},
         {{"ph.verticalAlignment", "64"}}},
        {"ALineFeedIsText",
         "",
         "placeholderText: \"Notes\"",
         {"press", "release", "key Return"},
         {{"[button.length, button.lineCount, ph.visible]", "[1,2,false]"}}},
    };
    states.insert(states.end(), own.begin(), own.end());
    return states;
}

class EstrelTextAreaState : public EstrelTextControlStates,
                            public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

TEST_P(EstrelTextAreaState, ShowsItsLook)
{
    const auto &[state, theme] = GetParam();
    expectTextState("TextArea", state, theme);
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelTextAreaState, estrelInBothThemes(textAreaStates()),
                         estrelThemedName<EstrelControlState>);

// The implicit width against the text's measures: the largest of the text's advance a, the placeholder's p
// (each plus 20) and the background's 60; NaN for a NaN term.
struct ImplicitWidthCase
{
    const char *name;
    const char *control;
    const char *text;
    const char *placeholder;
    double (*width)(double a, double p);
};

void PrintTo(const ImplicitWidthCase &c, std::ostream *out) { *out << c.name; }

const ImplicitWidthCase textAreaWidths[] = {
    {"AShortTextKeepsTheBackgroundsWidth", "", "Hi", "", [](double, double) { return 60.0; }},
    {"ALongLineWidensIt", "", "A line of text far wider than the background", "Notes",
     [](double a, double) { return a + 20; }},
    {"EmptyWithALongPlaceholderIsThePlaceholdersWidth", "", "", "A placeholder far wider than the background",
     [](double, double p) { return p + 20; }},
    {"InsetsWidenTheBackgroundTerm", "leftInset: 30; rightInset: 40", "Hi", "", [](double, double) { return 130.0; }},
    {"ANaNInsetMakesItNaN", "leftInset: NaN", "A line of text far wider than the background", "",
     [](double, double) { return std::numeric_limits<double>::quiet_NaN(); }},
};

class EstrelTextAreaWidth : public EstrelTextControlStates, public testing::WithParamInterface<ImplicitWidthCase>
{};

TEST_P(EstrelTextAreaWidth, IsTheLargestTerm)
{
    const ImplicitWidthCase &c = GetParam();
    const std::string lines =
        std::string(c.control) + "; text: \"" + c.text + "\"; placeholderText: \"" + c.placeholder + "\"";
    ASSERT_TRUE(loadState("TextArea", {c.name, "", lines.c_str()}, EstrelTheme::Light))
        << testing::PrintToString(errors());
    const EstrelTextSize text = measured(c.text);
    EXPECT_EQ(eval("button.implicitWidth"), number(c.width(text.width, measured(c.placeholder).width)));
    EXPECT_EQ(eval("button.implicitHeight"), number(std::max(28.0, text.height + 12)));
    expectBindingsAlike();
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelTextAreaWidth, testing::ValuesIn(textAreaWidths),
                         [](const auto &info) { return std::string(info.param.name); });

// Typing more lines makes the area taller by a line each.
TEST_F(EstrelTextControlStates, TextAreaGrowsWithItsLines)
{
    ASSERT_TRUE(loadState("TextArea", {"Lines", "", "font.pixelSize: 20"}, EstrelTheme::Light))
        << testing::PrintToString(errors());
    const double line = measured("").height;
    act("focus");
    for (const char *step : {"type a", "key Return", "type b", "key Return", "type c"})
        act(step);
    EXPECT_EQ(eval("[button.lineCount, button.implicitHeight]"), "[3," + number(3 * line + 12) + "]");
    expectBindingsAlike();
}

} // namespace
