// IconLabel: its implicit size in each display mode and where it lays icon and text out.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/font.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/abstract_button.h>
#include <velk/controls/icon.h>
#include <velk/controls/icon_label.h>
#include <velk/testing/font_test_configuration.h>

namespace {

using Label = VelSkivIconLabel;

// The label measures its text in a family that resolves to a known font file.
class IconLabelTest : public ::testing::Test
{
protected:
    // Static because the `font` member's initialiser calls it while the fixture is still being
    // built; it reads no member.
    static VelFont testFont()
    {
        VelFont font("Icon Label Sans");
        font.setPixelSize(16);
        return font;
    }

    // Gives the label the fixture's font, the given text, a spacing of 8 and a display mode. With
    // `icon` false the label's icon is not touched, so it keeps neither name nor size and the
    // expected sizes count it as absent. With `icon` true it is 20 by 20 whatever the image behind
    // the name measures.
    void prepare(Label &label, const std::string &text, bool icon, Label::Display display)
    {
        label.setFont(font);
        label.setText(text);
        label.setSpacing(8);
        label.setDisplay(display);
        if (icon) {
            label.icon()->setName("star");
            label.icon()->setWidth(20);
            label.icon()->setHeight(20);
        }
    }

    // The order of these members matters: they are initialised from top to bottom, so the font
    // configuration is there before `info` measures in the family, and `tw` and `th` read an
    // `info` that is already built.
    VelFontTestConfiguration fonts{"Icon Label Sans"};
    VelFont font = testFont();
    VelFontInfo info{font};
    // The width of "Save" alone. A case with another non-empty text has to measure that text
    // itself.
    double tw = info.horizontalAdvance("Save");
    double th = info.height();
};

struct SizeCase
{
    // Also becomes the last part of the test's name, so it has to be unique in the table and made
    // of characters that GoogleTest accepts in a name.
    const char *name;
    Label::Display display;
    bool icon;
    // An empty text takes the spacing away with it: the expected width beside the icon is then 20,
    // not 28.
    const char *text;
    // The expected size from the icon's 20 by 20, the text's size (tw, th) and the spacing 8.
    double (*width)(double tw);
    double (*height)(double th);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `SizeCase`. Without it a failure would print the bytes of the struct.
void PrintTo(const SizeCase &c, std::ostream *out) { *out << c.name; }

// `IconLabelTest` already brings `::testing::Test`, so just the parameter interface is added;
// `TestWithParam` would bring in a second `Test` base.
class IconLabelSize : public IconLabelTest, public ::testing::WithParamInterface<SizeCase>
{};

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// `SizeCase`. The icon and text of a row are set even where the mode hides one of them: "TextOnly"
// has a 20 by 20 icon, yet expects exactly tw by th.
const SizeCase sizeCases[] = {
    {"IconOnly", Label::IconOnly, true, "Save", [](double) { return 20.0; }, [](double) { return 20.0; }},
    {"TextOnly", Label::TextOnly, true, "Save", [](double tw) { return tw; }, [](double th) { return th; }},
    {"TextBesideIcon", Label::TextBesideIcon, true, "Save", [](double tw) { return 20 + 8 + tw; },
     [](double th) { return std::max(20.0, th); }},
    {"TextUnderIcon", Label::TextUnderIcon, true, "Save", [](double tw) { return std::max(20.0, tw); },
     [](double th) { return 20 + 8 + th; }},
    {"BesideWithoutTextIsTheIconAlone", Label::TextBesideIcon, true, "", [](double) { return 20.0; },
     [](double) { return 20.0; }},
    {"BesideWithoutIconIsTheTextAlone", Label::TextBesideIcon, false, "Save", [](double tw) { return tw; },
     [](double th) { return th; }},
    {"IconOnlyWithoutIconIsEmpty", Label::IconOnly, false, "Save", [](double) { return 0.0; },
     [](double) { return 0.0; }},
};

TEST_P(IconLabelSize, IsThePartsShownPlusThePaddings)
{
    // Both checks stop the test early: without the configured font the measures would be those of
    // some other font, and with a text of no width the rows with and without text could agree by
    // accident.
    ASSERT_TRUE(fonts.isActive());
    ASSERT_GT(tw, 0);
    Label label;
    prepare(label, GetParam().text, GetParam().icon, GetParam().display);
    EXPECT_EQ(label.implicitWidth(), GetParam().width(tw));
    EXPECT_EQ(label.implicitHeight(), GetParam().height(th));
    // The paddings are set after the size was read once, so the label has to update a size it has
    // already given out. They differ from each other so that a mixed-up side shows: 3 + 5 adds 8
    // to the width, 1 + 2 adds 3 to the height.
    label.setLeftPadding(3);
    label.setRightPadding(5);
    label.setTopPadding(1);
    label.setBottomPadding(2);
    EXPECT_EQ(label.implicitWidth(), GetParam().width(tw) + 8);
    EXPECT_EQ(label.implicitHeight(), GetParam().height(th) + 3);
}

INSTANTIATE_TEST_SUITE_P(Controls, IconLabelSize, ::testing::ValuesIn(sizeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(IconLabelTest, AnIconWithoutASizeTakesItsImagesSize)
{
    Label label;
    label.setDisplay(Label::IconOnly);
    label.icon()->setSource(
        VelUrl::fromLocalFile(VELK_SOURCE_DIR "/imports/VelkSkiv/Controls/Estrel/images/downarrow.png"));
    // The 32 is the width of the image in the source tree, so replacing that image with one of
    // another width breaks this test.
    EXPECT_EQ(label.implicitWidth(), 32);
    // A height set by hand replaces the image's height alone. The width stays 32 and is not scaled
    // down with it.
    label.icon()->setHeight(10);
    EXPECT_EQ(label.implicitHeight(), 10);
    EXPECT_EQ(label.implicitWidth(), 32);
}

struct LayoutCase
{
    const char *name;
    Label::Display display;
    int alignment;
    bool mirrored;
    // Expected x of the icon and of the text, from the label's width 200, the paddings 10 and 30, tw and
    // the spacing 8.
    double (*iconX)(double tw);
    double (*textX)(double tw);
};

void PrintTo(const LayoutCase &c, std::ostream *out) { *out << c.name; }

// Has the same shape as `IconLabelSize`: the font members come from `IconLabelTest` and the
// parameter from the interface.
class IconLabelLayout : public IconLabelTest, public ::testing::WithParamInterface<LayoutCase>
{};

// The room is x 10 to 170; the block of icon and text beside each other is 28 + tw wide.
const LayoutCase layoutCases[] = {
    {"CentredByDefault", Label::TextBesideIcon, VelSkivNamespace::AlignCenter, false,
     [](double tw) { return 10 + (160 - (28 + tw)) / 2; }, [](double tw) { return 10 + (160 - (28 + tw)) / 2 + 28; }},
    {"Left", Label::TextBesideIcon, VelSkivNamespace::AlignLeft, false, [](double) { return 10.0; },
     [](double) { return 38.0; }},
    {"LeftMirroredIsRightWithTheIconAfterTheText", Label::TextBesideIcon, VelSkivNamespace::AlignLeft, true,
     [](double) { return 150.0; }, [](double tw) { return 170 - 28 - tw; }},
    {"Right", Label::TextBesideIcon, VelSkivNamespace::AlignRight, false, [](double tw) { return 170 - 28 - tw; },
     [](double tw) { return 170 - tw; }},
    {"UnderIconCentresBoth", Label::TextUnderIcon, VelSkivNamespace::AlignCenter, false, [](double) { return 80.0; },
     [](double tw) { return 90 - tw / 2; }},
};

TEST_P(IconLabelLayout, PlacesIconAndTextByDisplayAlignmentAndMirroring)
{
    Label label;
    prepare(label, "Save", true, GetParam().display);
    // Unequal paddings put the middle of the room at 90 and not at the label's own middle, 100. An
    // icon under which the text stands is thus expected at 90 - 20 / 2 = 80; centring in the whole
    // label would give 90.
    label.setLeftPadding(10);
    label.setRightPadding(30);
    label.setAlignment(GetParam().alignment);
    // Mirroring turns AlignLeft into the right edge and puts the icon last: it starts at 170 - 20
    // = 150 and the text ends 8 before it, at 142. The paddings do not change sides, as the room
    // still ends at 170.
    label.setMirrored(GetParam().mirrored);
    label.setWidth(200);
    label.setHeight(40);
    // The expected positions come from sums and halves that may round differently from the label's
    // own, hence the comparison with a small tolerance. The widths are compared exactly.
    EXPECT_DOUBLE_EQ(label.iconRect().x, GetParam().iconX(tw));
    EXPECT_DOUBLE_EQ(label.textRect().x, GetParam().textX(tw));
    EXPECT_EQ(label.iconRect().width, 20);
    EXPECT_EQ(label.textRect().width, tw);
    EXPECT_EQ(label.displayedText(), "Save");
}

INSTANTIATE_TEST_SUITE_P(Controls, IconLabelLayout, ::testing::ValuesIn(layoutCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(IconLabelTest, TextWiderThanTheRoomIsElided)
{
    Label label;
    prepare(label, "Save", true, Label::TextBesideIcon);
    // No padding is set, so after the icon's 20 and the spacing's 8 half of the text's width is
    // left.
    label.setWidth(28 + tw / 2);
    EXPECT_LE(label.textRect().width, tw / 2);
    EXPECT_THAT(label.displayedText(), testing::EndsWith("\u2026"));
    // The implicit width still comes from the whole text. If it followed the cut one, a layout
    // that sizes the label by it could not give the text its room back.
    EXPECT_EQ(label.implicitWidth(), 28 + tw);
    // Room again gives the whole text back, also after the text changed while cut.
    label.setText("Save all");
    label.setWidth(400);
    EXPECT_EQ(label.displayedText(), "Save all");
    // Measured anew, since `tw` belongs to "Save".
    EXPECT_EQ(label.textRect().width, info.horizontalAdvance("Save all"));
}

TEST_F(IconLabelTest, FollowsTheButtonsIconAndFallsBackToItsOwn)
{
    // Declared before the label, so it is destroyed after it and the label does not outlive the
    // icon it was given.
    VelSkivAbstractButton button;
    Label label;
    label.setDisplay(Label::IconOnly);
    // The icon is handed over before it has a name or a size, so the label has to follow changes
    // made later through the button.
    label.setIcon(button.icon());
    button.icon()->setName("star");
    button.icon()->setWidth(24);
    button.icon()->setHeight(16);
    EXPECT_EQ(label.implicitWidth(), 24);
    EXPECT_EQ(label.implicitHeight(), 16);
    // Null brings back the label's own icon, which was given nothing here: the width drops from 24
    // to 0.
    label.setIcon(nullptr);
    EXPECT_NE(label.icon(), button.icon());
    EXPECT_EQ(label.implicitWidth(), 0);
}

} // namespace
