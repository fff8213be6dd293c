// Rectangle, Text, Image and Row: what they draw and how big they are.

#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/font.h>
#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/skiv/image.h>
#include <velk/skiv/row.h>
#include <velk/skiv/text.h>
#include <velk/testing/font_test_configuration.h>

#include "document_fixture.h"
#include "signal_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks the size, position, colour and warnings of the toolkit's visual items, both through
// markup documents and directly through the C++ classes. Tables of cases drive the parameterized
// tests, while single tests follow a value through a series of changes. Document tests load source
// text through the fixture, then change and read it with eval, whose result is compared as printed
// text. Row tests give a row its children first and then call flushPolish, because positions are
// worked out in that pass and not at the moment a property is set.
struct BorderCase
{
    const char *name;
    // Pasted between the braces of the Rectangle in the loaded source, so an empty string tests
    // the defaults.
    const char *settings; // on the rectangle
    // A string, not a bool, because it is compared with the printed form that eval returns.
    const char *hasBorder;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in
// failures instead of a dump of its bytes.
void PrintTo(const BorderCase &c, std::ostream *out) { *out << c.name; }

class RectangleBorder : public SkivDocument, public ::testing::WithParamInterface<BorderCase>
{};

// A border counts as present once its width or its colour is set, provided the width is above zero
// and the colour is not fully transparent. The colour text starts with alpha, so #01FF0000 has
// alpha 1 of 255, which is still enough.
const BorderCase borderCases[] = {
    {"NothingSet", "", "false"},
    {"WidthAloneDrawsInBlack", "border.width: 2", "true"},
    {"ColourAloneDrawsOneWide", "border.color: \"red\"", "true"},
    {"ZeroWidth", "border.width: 0; border.color: \"red\"", "false"},
    {"TransparentColour", "border.width: 2; border.color: \"transparent\"", "false"},
    {"TranslucentColour", "border.width: 2; border.color: \"#01FF0000\"", "true"},
    {"NegativeWidth", "border.width: -1", "false"},
};

TEST_P(RectangleBorder, IsDrawnWhenSetWideAndVisible)
{
    ASSERT_TRUE(load(std::string("import VelkSkiv\nRectangle { ") + GetParam().settings + " }"))
        << testing::PrintToString(errors());
    EXPECT_EQ(eval("hasBorder"), GetParam().hasBorder);
}

// The case name becomes part of the test name, so names in the table must be unique and hold only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Items, RectangleBorder, ::testing::ValuesIn(borderCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The handler counts notifications in borderChanges. Turning hot on changes width and colour
// together but moves hasBorder from false to true once, so the count must be exactly 1.
TEST_F(SkivDocument, BoundRectangleColourFollowsItsSourceAndTheBorderNotifies)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    id: root
    property bool hot: false
    property int borderChanges: 0
    Rectangle {
        id: r
        color: root.hot ? "#FFFF0000" : "transparent"
        border.width: root.hot ? 2 : 0
        onHasBorderChanged: root.borderChanges++
    }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[r.color, r.hasBorder]"), "[#00000000,false]");
    eval("hot = true");
    EXPECT_EQ(eval("[r.color, r.hasBorder, borderChanges]"), "[#FFFF0000,true,1]");
    // A new colour on a border that is already visible leaves hasBorder true, so the count must
    // stay where it was.
    eval("r.border.color = \"blue\"");
    EXPECT_EQ(eval("borderChanges"), "1");
}

// A cast item's member follows both which item the cast gets and the member.
TEST_F(SkivDocument, AMemberOfACastItemFollowsTheItemAndTheMember)
{
    // The cast is written twice in the binding: first as a test, as a failed cast gives null and
    // selects -1, then to reach implicitWidth, which a plain Item property could not promise.
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    id: root
    property Item contentItem: label
    property real contentWidth: (contentItem as Text) ? (contentItem as Text).implicitWidth : -1
    Text { id: label; text: "ab" }
    Text { id: wide; text: "abcdef" }
    Rectangle { id: box }
})")) << testing::PrintToString(errors());
    // A cast returns the same object when the type fits, base types included, and null otherwise:
    // root is a plain Item, so it is no Rectangle.
    EXPECT_EQ(eval("[label as Item === label, box as Text, root as Rectangle, contentWidth === label.implicitWidth]"),
              "[true,null,null,true]");
    // With equal text the two labels must have equal widths. The extra test for more than 0 rules
    // out a match between two unmeasured texts.
    eval("label.text = 'abcdef'");
    EXPECT_EQ(eval("contentWidth === wide.implicitWidth && contentWidth > 0"), "true");
    eval("contentItem = box");
    EXPECT_EQ(eval("contentWidth"), "-1");
    // The comma runs both steps in one evaluation. The text changes after the item is switched, so
    // the binding must already be listening to wide and no longer depend on label, whose text is
    // still longer.
    eval("contentItem = wide, wide.text = 'a'");
    EXPECT_EQ(eval("contentWidth === wide.implicitWidth"), "true");
}

// The toolkit's enumeration values, as documents name them.
struct EnumCase
{
    const char *expression;
    const char *value;
};

class Enumerations : public SkivDocument, public ::testing::WithParamInterface<EnumCase>
{};

// Values are compared as printed text. The alignment values are single bits that can be combined:
// AlignCenter, 132, is AlignHCenter, 4, plus AlignVCenter, 128. The same names are checked again
// through Text, TextInput and TextEdit, since a document can reach them by each route.
const EnumCase enumCases[] = {
    {"Velk.AlignLeft", "1"},
    {"Velk.AlignRight", "2"},
    {"Velk.AlignHCenter", "4"},
    {"Velk.AlignJustify", "8"},
    {"Velk.AlignTop", "32"},
    {"Velk.AlignBottom", "64"},
    {"Velk.AlignVCenter", "128"},
    {"Velk.AlignCenter", "132"},
    {"Velk.Horizontal", "1"},
    {"Velk.Vertical", "2"},
    {"Velk.TopEdge", "1"},
    {"Velk.LeftEdge", "2"},
    {"Velk.RightEdge", "4"},
    {"Velk.BottomEdge", "8"},
    {"Velk.LeftToRight", "0"},
    {"Velk.RightToLeft", "1"},
    {"Velk.StrongFocus", "11"},
    {"Velk.TabFocusReason", "1"},
    {"Font.Normal", "400"},
    {"Font.DemiBold", "600"},
    {"Text.AlignLeft", "1"},
    {"Text.AlignRight", "2"},
    {"Text.AlignHCenter", "4"},
    {"Text.AlignTop", "32"},
    {"Text.AlignBottom", "64"},
    {"Text.AlignVCenter", "128"},
    {"Text.ElideLeft", "0"},
    {"Text.ElideRight", "1"},
    {"Text.ElideMiddle", "2"},
    {"Text.ElideNone", "3"},
    {"Text.Wrap", "4"},
    {"Text.WordWrap", "1"},
    {"Easing.Linear", "0"},
    {"Easing.OutCubic", "6"},
    {"Easing.InOutCubic", "7"},
    {"Easing.InQuint", "13"},
    {"Easing.OutQuint", "14"},
    {"Animation.Infinite", "-2"},
    {"Image.PreserveAspectFit", "1"},
    {"Image.Ready", "1"},
    {"TextInput.AlignVCenter", "128"},
    {"TextInput.AlignHCenter", "4"},
    {"TextEdit.AlignBottom", "64"},
    {"TextInput.NativeRendering", "1"},
};

TEST_P(Enumerations, HaveTheToolkitsValues)
{
    // The empty Item is there only to give the expression a scope in which the import's names
    // resolve.
    ASSERT_TRUE(load("import VelkSkiv\nItem { }")) << testing::PrintToString(errors());
    EXPECT_EQ(eval(GetParam().expression), GetParam().value) << GetParam().expression;
}

// No name generator is given, so these tests are numbered; that is why the failure message above
// adds the expression.
INSTANTIATE_TEST_SUITE_P(Items, Enumerations, ::testing::ValuesIn(enumCases));

// Text is measured with a family that resolves to a known font file.
class TextMeasure : public ::testing::Test
{
protected:
    static VelFont testFont()
    {
        VelFont font("Skiv Test Sans");
        font.setPixelSize(20);
        return font;
    }

    // Members are built in the order they are declared. The font configuration has to come first,
    // so that the family name already resolves when the font and its metrics below are made; it is
    // also destroyed last.
    VelFontTestConfiguration fonts{"Skiv Test Sans"};
    VelFont font = testFont();
    VelFontInfo info{font};
};

TEST_F(TextMeasure, ImplicitSizeIsTheLinesInTheFontsMetrics)
{
    ASSERT_TRUE(fonts.isActive());
    // With a height of zero the height comparisons below would hold without proving anything.
    ASSERT_GT(info.height(), 0);
    VelSkivText text;
    text.setFont(font);
    // The newline makes two lines. The implicit width is that of the widest one, here the first,
    // and the height is one line height for each.
    text.setText("Wide line\nab");
    EXPECT_EQ(text.implicitWidth(), info.horizontalAdvance("Wide line"));
    EXPECT_EQ(text.implicitHeight(), 2 * info.height());
    EXPECT_EQ(text.lineCount(), 2);
    // Empty text has no width but keeps the height of one line.
    text.setText("");
    EXPECT_EQ(text.implicitWidth(), 0);
    EXPECT_EQ(text.implicitHeight(), info.height());
}

// The elided form of the caption keeping `kept` of its characters, as each mode cuts it.
std::string elidedForm(const std::string &text, VelSkivText::TextElideMode mode, std::size_t kept)
{
    // One character on screen but three bytes in UTF-8, which is why the test below subtracts 3
    // from the size of the shown string.
    const std::string ellipsis = "\u2026";
    switch (mode) {
    case VelSkivText::ElideLeft: return ellipsis + text.substr(text.size() - kept);
    case VelSkivText::ElideMiddle:
        // With an odd count the extra character goes to the front: keeping 5 leaves 3 before the
        // ellipsis and 2 after it.
        return text.substr(0, (kept + 1) / 2) + ellipsis + text.substr(text.size() - kept / 2);
    default: return text.substr(0, kept) + ellipsis;
    }
}

TEST_F(TextMeasure, ElidesToTheMostThatFitsASetWidth)
{
    // Plain ASCII, so that byte counts from size and substr are also character counts.
    const std::string caption = "A rather long caption";
    for (const auto mode : {VelSkivText::ElideRight, VelSkivText::ElideLeft, VelSkivText::ElideMiddle}) {
        VelSkivText text;
        text.setFont(font);
        text.setText(caption);
        text.setElide(mode);
        // An elide mode alone cuts nothing: until a width is set, the item is as wide as its text
        // needs.
        EXPECT_FALSE(text.truncated());
        text.setWidth(info.horizontalAdvance("A rather"));
        ASSERT_EQ(text.lines().size(), 1u);
        const std::string shown = text.lines().front();
        EXPECT_TRUE(text.truncated());
        // Some characters are kept, and one more would not fit.
        const std::size_t kept = shown.size() - 3;
        EXPECT_GT(kept, 0u);
        EXPECT_EQ(shown, elidedForm(caption, mode, kept));
        EXPECT_LE(info.horizontalAdvance(shown), text.width()) << shown;
        // Together with the check above, this pins the cut to the longest form that fits: the same
        // form with one more character must be too wide.
        EXPECT_GT(info.horizontalAdvance(elidedForm(caption, mode, kept + 1)), text.width()) << shown;
        // The implicit width stays that of the full caption while a shortened one is shown, so it
        // still tells how much room the whole text wants.
        EXPECT_EQ(text.implicitWidth(), info.horizontalAdvance(caption));
        text.resetWidth();
        EXPECT_FALSE(text.truncated());
        EXPECT_EQ(text.lines().front(), caption);
    }
}

TEST_F(TextMeasure, WrapsAtASetWidthAndGrowsInHeight)
{
    VelSkivText text;
    text.setFont(font);
    text.setText("one two three");
    text.setWrapMode(VelSkivText::WordWrap);
    // Word wrap has no effect either until a width is set.
    EXPECT_EQ(text.lineCount(), 1);
    // The width is exactly that of the first two words, so this also checks that a line that just
    // fits is not broken. The space at the break belongs to neither line.
    text.setWidth(info.horizontalAdvance("one two"));
    EXPECT_THAT(text.lines(), ElementsAre("one two", "three"));
    EXPECT_EQ(text.implicitHeight(), 2 * info.height());
    // No height was set, so the item's height follows the implicit one as lines are added.
    EXPECT_EQ(text.height(), 2 * info.height());
}

TEST_F(TextMeasure, PaddingsAddToTheImplicitSizeAndTakeFromTheRoomToElideIn)
{
    const std::string caption = "A rather long caption";
    VelSkivText text;
    text.setFont(font);
    text.setText(caption);
    text.setElide(VelSkivText::ElideRight);
    text.setPadding(3);
    // A side's own padding overrides the common one. Left is now 28 and the other sides 3, which
    // gives 28 + 3 = 31 across and 3 + 3 = 6 down.
    text.setLeftPadding(28);
    EXPECT_EQ(text.implicitWidth(), info.horizontalAdvance(caption) + 31);
    EXPECT_EQ(text.implicitHeight(), info.height() + 6);
    // The width that shows the whole caption with no paddings elides it with them.
    text.setWidth(info.horizontalAdvance(caption));
    EXPECT_TRUE(text.truncated());
    EXPECT_LE(info.horizontalAdvance(text.lines().front()), text.width() - 31);
    text.setWidth(info.horizontalAdvance(caption) + 31);
    EXPECT_FALSE(text.truncated());

    // Created only now, so that the signals from setting the paddings above are not counted.
    SignalCounter counter(&text, {"paddingChanged", "topPaddingChanged", "leftPaddingChanged", "rightPaddingChanged",
                                  "bottomPaddingChanged"});
    // The left side does not fire, because its own value of 28 hides the change of the common
    // padding.
    text.setPadding(0);
    EXPECT_THAT(counter.fired(),
                ElementsAre("paddingChanged", "topPaddingChanged", "rightPaddingChanged", "bottomPaddingChanged"));
    EXPECT_EQ(text.leftPadding(), 28);
    counter.clear();
    // Without its own value the left side falls back to the common padding, now 0, so it changes
    // from 28 to 0 and only its own signal fires.
    text.resetLeftPadding();
    EXPECT_EQ(text.leftPadding(), 0);
    EXPECT_THAT(counter.fired(), ElementsAre("leftPaddingChanged"));
    EXPECT_EQ(text.implicitWidth(), info.horizontalAdvance(caption));
}

class TextDocument : public SkivDocument
{
protected:
    VelFontTestConfiguration fonts{"Skiv Test Sans"};
};

TEST_F(TextDocument, ASizeTooLargeForTheFontSystemWarnsAtTheTextAndIsMeasuredAtTheLargest)
{
    VelFont largest("Skiv Test Sans");
    // The expected height comes from a font at the limit itself, so the test holds no measured
    // number of its own.
    largest.setPixelSize(VelFont::maxPixelSize);
    const double largestHeight = VelFontInfo(largest).height();
    // Both ways of giving a size are tried far above the limit. The last case sits exactly on the
    // limit, which is still allowed and must not warn.
    const struct
    {
        const char *size;
        const char *warning; // empty: none
    } cases[] = {
        {"font.pixelSize: 1e9",
         "/skiv-test/main.morl:2:1: font pixelSize 1000000000 is larger than the largest font size, 65535 "
         "pixels; the text is measured at that size"},
        {"font.pointSize: 1e12",
         "/skiv-test/main.morl:2:1: font pointSize 1000000000000 is larger than the largest font size, 65535 "
         "pixels; the text is measured at that size"},
        {"font.pixelSize: 65535", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        // The messages are matched as a complete list, so those of the case before have to go
        // first.
        log.clear();
        // Text starts the second line of the source, which is where the 2:1 in the expected
        // warnings comes from.
        ASSERT_NE(load("import VelkSkiv\nText { font.family: \"Skiv Test Sans\"; " + std::string(c.size) +
                       "; text: \"M\" }\n"),
                  nullptr);
        // The cast to int matters: to_string on a double would add six decimals, which the printed
        // value does not have.
        EXPECT_EQ(eval("implicitHeight"), std::to_string(int(largestHeight)));
        if (*c.warning)
            EXPECT_THAT(log.messages(), ElementsAre(c.warning));
        else
            EXPECT_THAT(log.messages(), IsEmpty());
    }
}

struct ImageCase
{
    const char *name;
    std::string source;
    VelSkivImage::Status status;
    int width;
    int height;
    // The complete list of expected messages, in order; an empty one means that nothing may be
    // logged.
    std::vector<std::string> warnings;
};

void PrintTo(const ImageCase &c, std::ostream *out) { *out << c.name; }

class ImageSource : public ::testing::TestWithParam<ImageCase>
{};

// Must stay above the table, which uses it: objects at namespace scope in one source file are
// initialised from top to bottom.
const std::string dataUrl = VelUrl::fromLocalFile(VELK_TEST_DATA_DIR).toString();

// An empty source is not an error: it gives Null without a warning. A source that cannot be opened
// and one that is no picture both give Error, size 0 by 0 and one warning, told apart by its text.
const ImageCase imageCases[] = {
    {"PackedResource", "velres:/skiv-test/tall.png", VelSkivImage::Ready, 3, 5, {}},
    {"PlainResource", "velres:/skiv-test/wide.png", VelSkivImage::Ready, 24, 12, {}},
    {"File", dataUrl + "/wide.png", VelSkivImage::Ready, 24, 12, {}},
    {"Empty", "", VelSkivImage::Null, 0, 0, {}},
    {"MissingResource",
     "velres:/skiv-test/missing.png",
     VelSkivImage::Error,
     0,
     0,
     {"Image: cannot open velres:/skiv-test/missing.png"}},
    {"NotAPicture",
     dataUrl + "/not_an_image.png",
     VelSkivImage::Error,
     0,
     0,
     {"Image: not a PNG image: " + dataUrl + "/not_an_image.png"}},
};

TEST_P(ImageSource, GivesThePicturesSizeAsImplicitSize)
{
    // Set up before the source is assigned, so that a warning logged during loading is caught. The
    // status is read right after setSource, so loading has to be finished by then.
    VelLogCapture capture;
    VelSkivImage image;
    image.setSource(VelUrl(GetParam().source));
    EXPECT_EQ(image.status(), GetParam().status);
    EXPECT_EQ(image.implicitWidth(), GetParam().width);
    EXPECT_EQ(image.implicitHeight(), GetParam().height);
    EXPECT_EQ(capture.messages(), GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(Items, ImageSource, ::testing::ValuesIn(imageCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ImageSourceSize, ASideSetAloneKeepsTheAspectRatio)
{
    VelSkivImage image;
    image.setSource(VelUrl("velres:/skiv-test/wide.png"));
    // The picture is 24 by 12, so a width of 12 halves it and the height follows as 6.
    image.sourceSize()->setWidth(12);
    EXPECT_EQ(image.sourceSize()->height(), 6);
    EXPECT_EQ(image.implicitHeight(), 6);
    // With both sides set the ratio is given up, and the picture is 12 by 20 as asked.
    image.sourceSize()->setHeight(20);
    EXPECT_EQ(image.implicitWidth(), 12);
    EXPECT_EQ(image.implicitHeight(), 20);
    // Only the height of 20 is left set, so the width is derived again: 20 * 24 / 12 = 40.
    image.sourceSize()->resetWidth();
    EXPECT_EQ(image.implicitWidth(), 40);
}

// The Image stands on the third line after four spaces, hence 3:5. In a document the warning
// carries this position, while an image made directly in C++ logs the bare message.
TEST_F(SkivDocument, AnImageThatCannotBeReadIsWarnedOfAtItsDeclaration)
{
    ASSERT_TRUE(load("import VelkSkiv\nItem {\n    Image { source: \"velres:/skiv-test/missing.png\" }\n}\n"));
    EXPECT_THAT(log.messages(),
                ElementsAre("/skiv-test/main.morl:3:5: Image: cannot open velres:/skiv-test/missing.png"));
}

TEST(ImageSourceSize, AKeptSideOfAHugeSizeStaysWithinAnInt)
{
    constexpr int largest = std::numeric_limits<int>::max();
    // The picture is 1,000,000 wide and 1 high. From a height of 2147483647 the derived width
    // would be a million times that, so it stops at the largest int. From a width of 2147483647
    // the height is 2147.48, cut to 2147.
    const struct
    {
        int setWidth;  // -1: not set
        int setHeight; // -1: not set
        int width;
        int height;
    } cases[] = {
        {-1, largest, largest, largest}, // 2^31 - 1 times 1,000,000 would overflow
        {largest, -1, largest, 2147},
        {-1, -1, 1000000, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.setWidth << "x" << c.setHeight);
        VelSkivImage image;
        image.setSource(VelUrl(dataUrl + "/million_wide.png"));
        if (c.setWidth >= 0)
            image.sourceSize()->setWidth(c.setWidth);
        if (c.setHeight >= 0)
            image.sourceSize()->setHeight(c.setHeight);
        EXPECT_EQ(image.sourceSize()->width(), c.width);
        EXPECT_EQ(image.sourceSize()->height(), c.height);
        EXPECT_EQ(image.implicitWidth(), c.width);
        EXPECT_EQ(image.implicitHeight(), c.height);
    }
}

struct RowCase
{
    const char *name;
    std::vector<double> widths;
    // One entry for each width, since the test indexes both lists with the same counter.
    std::vector<bool> visible;
    double spacing;
    bool rightToLeft;      // the row's layoutDirection
    bool mirrored;         // its layout mirroring
    double rowWidth;       // a set width, or -1 for the implicit one
    std::vector<double> x; // of the visible children
    // The visible widths plus the spacing between them, whatever width is set: 10 + 20 + 30 + 2 *
    // 5 = 70 in the first case.
    double implicitWidth;
};

void PrintTo(const RowCase &c, std::ostream *out) { *out << c.name; }

class RowLayout : public ::testing::TestWithParam<RowCase>
{};

// Right to left, the first child ends at the row's right edge: in a row set to 100 wide, a child
// of 10 starts at 90 and the next, of 20, at 90 - 5 - 20 = 65. Mirroring swaps the direction, so
// mirroring a right-to-left row brings back left to right.
const RowCase rowCases[] = {
    {"LeftToRight", {10, 20, 30}, {true, true, true}, 5, false, false, -1, {0, 15, 40}, 70},
    {"HiddenChildTakesNoRoom", {10, 20, 30}, {true, false, true}, 5, false, false, -1, {0, 15}, 45},
    {"RightToLeftFromTheImplicitWidth", {10, 20}, {true, true}, 5, true, false, -1, {25, 0}, 35},
    {"RightToLeftFromASetWidth", {10, 20}, {true, true}, 5, true, false, 100, {90, 65}, 35},
    {"MirroredLeftToRightRunsRightToLeft", {10, 20}, {true, true}, 0, false, true, -1, {20, 0}, 30},
    {"MirroredRightToLeftRunsLeftToRight", {10, 20}, {true, true}, 0, true, true, -1, {0, 10}, 30},
    {"NoChildren", {}, {}, 5, false, false, -1, {}, 0},
};

TEST_P(RowLayout, PlacesVisibleChildrenSideBySide)
{
    const RowCase &param = GetParam();
    VelSkivRow row;
    row.setSpacing(param.spacing);
    if (param.rightToLeft)
        row.setLayoutDirection(VelSkivNamespace::RightToLeft);
    if (param.mirrored)
        row.setLayoutMirroring(1, false);
    if (param.rowWidth >= 0)
        row.setWidth(param.rowWidth);
    std::vector<VelSkivItem *> children;
    for (std::size_t i = 0; i < param.widths.size(); ++i) {
        auto *child = new VelSkivItem(&row);
        child->setImplicitSize(param.widths[i], 4);
        child->setVisible(param.visible[i]);
        children.push_back(child);
    }
    // The children are placed here; their positions must not be read before this call.
    VelSkivItem::flushPolish();
    std::vector<double> x;
    for (const VelSkivItem *child : children)
        if (child->isVisible())
            x.push_back(child->x());
    EXPECT_EQ(x, param.x);
    EXPECT_EQ(row.implicitWidth(), param.implicitWidth);
}

INSTANTIATE_TEST_SUITE_P(Items, RowLayout, ::testing::ValuesIn(rowCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RowLayoutChanges, FollowsAChildsNewWidth)
{
    VelSkivRow row;
    auto *first = new VelSkivItem(&row);
    auto *second = new VelSkivItem(&row);
    first->setImplicitSize(10, 8);
    second->setImplicitSize(10, 3);
    // A set width wins over the implicit 10, so the second child starts at 25 and the row is 25 +
    // 10 = 35 wide. Its height is that of the taller child, 8.
    first->setWidth(25);
    VelSkivItem::flushPolish();
    EXPECT_EQ(second->x(), 25);
    EXPECT_EQ(row.implicitWidth(), 35);
    EXPECT_EQ(row.implicitHeight(), 8);
}

// A row that counts its layouts.
class CountingRow : public VelSkivRow
{
public:
    using VelSkivRow::VelSkivRow;
    int layouts = 0;

protected:
    // Counts, then hands over to the base class; without that call no child would be placed.
    void updatePolish() override
    {
        ++layouts;
        VelSkivRow::updatePolish();
    }
};

TEST(RowLayoutChanges, LaysOutOncePerBatchOfChanges)
{
    CountingRow row;
    std::vector<VelSkivItem *> children;
    for (int i = 0; i < 100; ++i) {
        children.push_back(new VelSkivItem(&row));
        children.back()->setImplicitSize(10, 4);
        // The widths repeat as 5, 6, 7, so a child's position depends on which children stand
        // before it.
        children.back()->setWidth(5 + i % 3);
    }
    row.setSpacing(2);
    // Hundreds of changes so far have only marked the row as pending; the single flush below has
    // to cover them all.
    EXPECT_EQ(row.layouts, 0);
    EXPECT_TRUE(row.isPolishPending());
    VelSkivItem::flushPolish();
    EXPECT_EQ(row.layouts, 1);
    EXPECT_EQ(children[2]->x(), 5 + 2 + 6 + 2);
    // Nothing asked, nothing done.
    VelSkivItem::flushPolish();
    EXPECT_EQ(row.layouts, 1);
    // A child taken away (destroyed) and a child's new size: again one layout.
    delete children[0];
    // The second child now comes first, at 0, and the third follows at 20 + 2 = 22.
    children[1]->setWidth(20);
    VelSkivItem::flushPolish();
    EXPECT_EQ(row.layouts, 2);
    EXPECT_EQ(children[1]->x(), 0);
    EXPECT_EQ(children[2]->x(), 22);
}

// The inner row's width is known only once it has been laid out: 3 * 7 = 21. The outer row then
// puts its last child at 10 + 21 = 31 and becomes 41 wide.
TEST(RowLayoutChanges, ARowInARowSettlesInOneFlush)
{
    CountingRow outer;
    auto *first = new VelSkivItem(&outer);
    first->setImplicitSize(10, 4);
    auto *inner = new CountingRow(&outer);
    auto *last = new VelSkivItem(&outer);
    last->setImplicitSize(10, 4);
    for (int i = 0; i < 3; ++i)
        (new VelSkivItem(inner))->setImplicitSize(7, 4);
    VelSkivItem::flushPolish();
    EXPECT_EQ(inner->implicitWidth(), 21);
    EXPECT_EQ(last->x(), 31);
    EXPECT_EQ(outer.implicitWidth(), 41);
    EXPECT_FALSE(outer.isPolishPending());
    EXPECT_FALSE(inner->isPolishPending());
    // Twice is allowed, because the outer row may be laid out before the inner one has its width
    // and then again after it.
    EXPECT_LE(outer.layouts, 2);
}

// An item that asks for a polish again from each of its polishes.
class RestlessItem : public VelSkivItem
{
protected:
    // Asking again from inside the polish puts the item back in line each time, so a flush with
    // this item can end only by its limit on rounds.
    void updatePolish() override { polish(); }
};

TEST(Polish, AnItemDestroyedWhilePendingIsLeftOutAndARestlessOneEndsTheFlushWithAWarning)
{
    VelLogCapture capture;
    // On the heap, so that it can be destroyed while it still waits for its layout; the flush
    // below must not reach it.
    auto *gone = new CountingRow;
    new VelSkivItem(gone);
    EXPECT_TRUE(gone->isPolishPending());
    delete gone;
    RestlessItem restless;
    restless.polish();
    VelSkivItem::flushPolish();
    EXPECT_THAT(capture.messages(), ElementsAre("the layout did not settle after 100 rounds; it stays as it is"));
    // Giving up also clears the request, so the item does not carry its endless polish into the
    // next flush.
    EXPECT_FALSE(restless.isPolishPending());
}

TEST_F(SkivDocument, ARowIsLaidOutWhenValuesAreRead)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Row {
    id: row
    spacing: 2
    Item { id: a; width: 10 }
    Item { id: b; width: 10 }
    Item {
        id: c
        width: 10
        NumberAnimation on width { id: grow; running: false; from: 10; to: 50; duration: 100 }
    }
    Item { id: d; width: 10 }
})")) << testing::PrintToString(errors());
    // After instantiation.
    EXPECT_EQ(item("d")->x(), 36);
    // After an evaluation that changes a child, for the next one and for C++ readers.
    eval("a.width = 20");
    // The three items before d take 20, 10 and 10, each followed by a spacing of 2, which makes
    // 46.
    EXPECT_EQ(eval("d.x"), "46");
    EXPECT_EQ(item("d")->x(), 46);
    // After a clock advance.
    eval("grow.running = true");
    // This is the animation's whole duration, so c ends at 50 and d moves by 40, from 46 to 86.
    // With its own width of 10 the row becomes 96 wide.
    advance(100);
    EXPECT_EQ(item("d")->x(), 86);
    EXPECT_EQ(eval("row.implicitWidth"), "96");
}

// Pending layouts belong to the thread whose engine asked for them: rows laid out on two threads at once each
// settle on their own values, and neither thread's flush runs the other's items.
TEST(RowLayoutChanges, RowsOnTwoThreadsSettleApart)
{
    constexpr int rounds = 200;
    // The module's types are registered at its first import, into the process's registry: before the threads.
    {
        VelMorlEngine engine;
        VelMorlComponent document(&engine, "import VelkSkiv\nRow {}\n", VelUrl("file:///skiv-test/first.morl"));
        ASSERT_TRUE(std::unique_ptr<VelObject>(document.create()));
    }
    // Sized before the threads start and never resized, so each thread can keep a reference to its
    // own string and no two write to the same one.
    std::vector<std::string> seen(2);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < seen.size(); ++t) {
        // The width is 10 on the first thread and 20 on the second, so a value that strayed
        // between threads would show up in the results.
        threads.emplace_back([&values = seen[t], width = 10 * int(t + 1)] {
            for (int round = 0; round < rounds; ++round) {
                // Engine, document and object are made anew on this thread in each round, and
                // destroyed in reverse order, the object first.
                VelMorlEngine engine;
                VelMorlComponent document(
                    &engine,
                    "import VelkSkiv\nRow {\n    id: row\n    property int w: " + std::to_string(width) +
                        "\n    Item { width: row.w }\n    Item { width: row.w }\n"
                        "    Item { id: last; width: row.w }\n}\n",
                    VelUrl("file:///skiv-test/threads.morl"));
                const std::unique_ptr<VelObject> root(document.create());
                // Adds 0, 1 or 2 to w. All three items share that width, so the last one must
                // stand at twice the new value when the next evaluation reads it.
                engine.evaluate(root.get(), "w = w + " + std::to_string(round % 3));
                values += VelMorlEngine::printForm(engine.evaluate(root.get(), "last.x").value) + " ";
            }
        });
    }
    // The results may be read only after both threads have ended, and a thread object destroyed
    // without a join would terminate the program.
    for (std::thread &thread : threads)
        thread.join();
    for (std::size_t t = 0; t < seen.size(); ++t) {
        std::string expected;
        // For the first thread, round 2 gives 2 * (10 + 2) = 24.
        for (int round = 0; round < rounds; ++round)
            expected += std::to_string(2 * (10 * int(t + 1) + round % 3)) + " ";
        EXPECT_EQ(seen[t], expected) << "thread " << t;
    }
}

} // namespace
