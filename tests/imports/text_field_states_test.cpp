// The Estrel TextField in each state a user reaches (hover, focus by a press and by Tab, typing, composing),
// in both themes: the placeholder, the border, the fill and the text colours, the Light theme held while the
// field has active focus, the implicit size with its background term, and every binding evaluated natively
// and by the interpreter alike.

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_text_control_states.h"

namespace {

// The field's own rows: its implicit width is the background term unless that term is 0 or NaN, and its text
// and placeholder are centred vertically.
std::vector<EstrelControlState> textFieldStates()
{
    std::vector<EstrelControlState> states = estrelCommonTextControlStates();
    const std::vector<EstrelControlState> own = {
        {"CentredVertically", "", "", {}, {{"[button.verticalAlignment, ph.verticalAlignment]", "[128,128]"}}},
        // Not the larger of the terms: a long text or placeholder leaves the field as wide as its background.
        {"TheBackgroundTermWinsOverALongText",
         "",
         "text: \"A text far wider than the field's background\"; placeholderText: \"A placeholder as wide\"",
         {},
         {{"button.implicitWidth", "60"}}},
        {"InsetsAddToTheBackgroundTerm",
         "",
         "leftInset: 3; rightInset: 4; text: \"A text far wider than the field's background\"",
         {},
         {{"button.implicitWidth", "67"}}},
    };
    states.insert(states.end(), own.begin(), own.end());
    return states;
}

class EstrelTextFieldState : public EstrelTextControlStates,
                             public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

TEST_P(EstrelTextFieldState, ShowsItsLook)
{
    const auto &[state, theme] = GetParam();
    expectTextState("TextField", state, theme);
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelTextFieldState, estrelInBothThemes(textFieldStates()),
                         estrelThemedName<EstrelControlState>);

// The implicit size against the text's measures: a row gives the control's lines and the text, the
// placeholder and what the implicit width and height come to from their advances a and p and the line
// height h (NaN for a NaN size).
struct ImplicitSizeCase
{
    const char *name;
    const char *control;
    const char *text;
    const char *placeholder;
    double (*width)(double a, double p);
    double (*height)(double h);
};

void PrintTo(const ImplicitSizeCase &c, std::ostream *out) { *out << c.name; }

const ImplicitSizeCase textFieldSizes[] = {
    {"DefaultIsTheBackgroundsWidth", "", "Save", "Name", [](double, double) { return 60.0; },
     [](double h) { return std::max(28.0, h + 12); }},
    {"ATallFontGivesTheTextsHeight", "font.pixelSize: 40", "Save", "", [](double, double) { return 60.0; },
     [](double h) { return h + 12; }},
    {"NoBackgroundWidthTakesTheText", "background: Item { implicitHeight: 28 }", "A longer text", "Name",
     [](double a, double p) { return std::max(a, p) + 20; }, [](double h) { return std::max(28.0, h + 12); }},
    {"NoBackgroundWidthTakesThePlaceholder", "background: Item { implicitHeight: 28 }", "Save", "A longer placeholder",
     [](double a, double p) { return std::max(a, p) + 20; }, [](double h) { return std::max(28.0, h + 12); }},
    {"InsetsCancellingTheBackgroundTakeTheText", "leftInset: -25; rightInset: -35", "A longer text", "",
     [](double a, double p) { return std::max(a, p) + 20; }, [](double h) { return std::max(28.0, h + 12); }},
    // NaN is no width either, but a NaN term of the height's maximum makes the height NaN.
    {"ANaNInsetTakesTheTextAndMakesNoHeight", "leftInset: NaN; topInset: NaN", "A longer text", "",
     [](double a, double p) { return std::max(a, p) + 20; },
     [](double) { return std::numeric_limits<double>::quiet_NaN(); }},
};

class EstrelTextFieldSize : public EstrelTextControlStates, public testing::WithParamInterface<ImplicitSizeCase>
{};

TEST_P(EstrelTextFieldSize, FollowsTheTerms)
{
    const ImplicitSizeCase &c = GetParam();
    const std::string lines =
        std::string(c.control) + "; text: \"" + c.text + "\"; placeholderText: \"" + c.placeholder + "\"";
    ASSERT_TRUE(loadState("TextField", {c.name, "", lines.c_str()}, EstrelTheme::Light))
        << testing::PrintToString(errors());
    const EstrelTextSize text = measured(c.text);
    const double placeholder = measured(c.placeholder).width;
    EXPECT_EQ(eval("button.implicitWidth"), number(c.width(text.width, placeholder)));
    EXPECT_EQ(eval("button.implicitHeight"), number(c.height(text.height)));
    expectBindingsAlike();
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelTextFieldSize, testing::ValuesIn(textFieldSizes),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
