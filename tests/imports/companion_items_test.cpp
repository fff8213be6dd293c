// What the Button document relies on of its companion items, seen through the document: IconLabel shows the
// control's display modes with the control's values, lays out by the control's spacing and mirroring, and
// its implicit size is what the control reports as its content size; Color.transparent gives the colours the
// documents hand it at the opacities they use.

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/controls/abstract_button.h>
#include <velk/controls/icon_label.h>

#include "estrel_application.h"

namespace {

using Display = VelSkivAbstractButton::Display;
using TextSize = EstrelTextSize;

struct DisplayCase
{
    const char *name;
    Display display;
    // The content's implicit size from the icon's 20 x 20, the text's size and the button's spacing 8.
    double (*width)(TextSize text);
    double (*height)(TextSize text);
};

void PrintTo(const DisplayCase &c, std::ostream *out) { *out << c.name; }

const DisplayCase displayCases[] = {
    {"IconOnly", VelSkivAbstractButton::IconOnly, [](TextSize) { return 20.0; }, [](TextSize) { return 20.0; }},
    {"TextOnly", VelSkivAbstractButton::TextOnly, [](TextSize t) { return t.width; },
     [](TextSize t) { return t.height; }},
    {"TextBesideIcon", VelSkivAbstractButton::TextBesideIcon, [](TextSize t) { return 20 + 8 + t.width; },
     [](TextSize t) { return std::max(20.0, t.height); }},
    {"TextUnderIcon", VelSkivAbstractButton::TextUnderIcon, [](TextSize t) { return std::max(20.0, t.width); },
     [](TextSize t) { return 20 + 8 + t.height; }},
};

class IconLabelOfTheButton : public EstrelApplication, public testing::WithParamInterface<DisplayCase>
{};

TEST_P(IconLabelOfTheButton, ShowsTheControlsDisplayModeAtItsImplicitSize)
{
    ASSERT_TRUE(load({})) << testing::PrintToString(errors());
    auto *button = velobject_cast<VelSkivAbstractButton>(this->button());
    ASSERT_NE(button, nullptr);
    button->setDisplay(GetParam().display);

    EXPECT_EQ(eval("button.contentItem.display"), number(GetParam().display));
    const TextSize text = textSize();
    const std::string width = number(GetParam().width(text)), height = number(GetParam().height(text));
    EXPECT_EQ(eval("[button.contentItem.implicitWidth, button.contentItem.implicitHeight]"),
              "[" + width + "," + height + "]");
    EXPECT_EQ(eval("[button.implicitContentWidth, button.implicitContentHeight]"), "[" + width + "," + height + "]");
}

// An application names the mode through the style's Button, a type that a document defines over the template.
TEST_P(IconLabelOfTheButton, ApplicationNamesTheModeThroughTheDocumentsType)
{
    const std::string binding = std::string("display: Button.") + GetParam().name;
    ASSERT_TRUE(load({.button = binding.c_str()})) << testing::PrintToString(errors());
    EXPECT_EQ(eval("button.contentItem.display"), number(GetParam().display));
}

INSTANTIATE_TEST_SUITE_P(Estrel, IconLabelOfTheButton, testing::ValuesIn(displayCases),
                         [](const auto &info) { return std::string(info.param.name); });

class IconLabelLayout : public EstrelApplication, public testing::WithParamInterface<bool>
{};

TEST_P(IconLabelLayout, PutsTheButtonsSpacingBetweenIconAndTextOnTheMirroredSide)
{
    const bool mirrored = GetParam();
    ASSERT_TRUE(load({"", mirrored ? "width: 200; LayoutMirroring.enabled: true" : "width: 200"}))
        << testing::PrintToString(errors());
    const auto *content = velobject_cast<VelSkivIconLabel>(control()->contentItem());
    ASSERT_NE(content, nullptr);
    const VelSkivIconLabelRect icon = content->iconRect(), text = content->textRect();
    EXPECT_EQ(icon.width, 20);
    EXPECT_EQ(text.width, textSize().width);
    if (mirrored)
        EXPECT_DOUBLE_EQ(icon.x - (text.x + text.width), 8);
    else
        EXPECT_DOUBLE_EQ(text.x - (icon.x + icon.width), 8);
}

INSTANTIATE_TEST_SUITE_P(Estrel, IconLabelLayout, testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "Mirrored" : "LeftToRight"); });

// Color.transparent over the colours the documents give it, in both themes, at the documents' opacities
// and at one that shows the rounding of the alpha.
const std::pair<const char *, const char *> transparentCases[] = {
    {"Color.transparent(light.Estrel.foreground, 1.0)", "#FF000000"},
    {"Color.transparent(light.Estrel.foreground, 0.2)", "#33000000"},
    {"Color.transparent(dark.Estrel.foreground, 1.0)", "#FFFFFFFF"},
    {"Color.transparent(dark.Estrel.foreground, 0.2)", "#33FFFFFF"},
    {"Color.transparent(light.Estrel.baseMediumLowColor, 0.2)", "#14000000"},
    {"Color.transparent(dark.Estrel.baseLowColor, 1.0)", "#33FFFFFF"},
    {"Color.transparent(light.Estrel.accent, 0.2)", "#333E65FF"},
    {"Color.transparent(light.Estrel.foreground, 0.5)", "#80000000"},
};

using ColorOfTheDocuments = VelTestDocument;

TEST_F(ColorOfTheDocuments, GivesTheColourAtTheOpacity)
{
    const char *source = R"(import VelkSkiv
import VelkSkiv.Controls.impl
import VelkSkiv.Controls.Estrel

Item {
    Item { id: light }
    Item { id: dark; Estrel.theme: Estrel.Dark }
}
)";
    ASSERT_NE(instantiate(std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"}),
                          VelUrl("file:///estrel-test/Colors.morl"), source),
              nullptr)
        << testing::PrintToString(errors());
    for (const auto &[expression, expected] : transparentCases)
        EXPECT_EQ(eval(expression), expected) << expression;
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

} // namespace
