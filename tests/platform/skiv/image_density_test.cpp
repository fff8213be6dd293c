// The device pixel ratio of windows and the density variant (NAME@2x.png, @3x, @4x) that an Image picks for it.

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/skiv/image.h>
#include <velk/skiv/window.h>

#include "../../support/png_fixture.h"
#include "document_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Sets the process-wide ratio for a test and puts the default back after it.
struct DefaultPixelRatio
{
    explicit DefaultPixelRatio(double ratio) { VelSkivWindow::setDefaultDevicePixelRatio(ratio); }
    // Runs even when a test returns early from a failed assertion, so the ratio cannot leak into
    // the next one. It goes back to 1, not to whatever was set before.
    ~DefaultPixelRatio() { VelSkivWindow::setDefaultDevicePixelRatio(1); }
};

// Pictures in a folder of their own. Each variant of "icon" is as wide as the base over its factor but one
// pixel taller for each factor step, so that the implicit height tells which file is shown: 6 for the base,
// 7 for @2x, 8 for @3x, 9 for @4x.
class PictureFolder
{
public:
    // The process id in the folder's name keeps test processes that run at the same time from
    // deleting each other's pictures.
    PictureFolder()
        : m_path(std::filesystem::temp_directory_path() / ("velk-image-density-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_path);
        // The pixel size is the logical size times the factor. For factor 3 that is 30 by 24,
        // which the image divides by 3 and shows as 10 by 8.
        for (const char *set : {"icon", "base2", "base4", "base", "only2", "bad"})
            for (int factor = 1; factor <= 4; ++factor)
                if (has(set, factor))
                    write(name(set, factor), 10 * factor, (5 + factor) * factor);
        // Here bad.png is a real picture and only its @2x variant is not, so the ratio decides
        // whether loading fails.
        std::ofstream(m_path / "bad@2x.png") << "not a picture";
    }
    ~PictureFolder() { std::filesystem::remove_all(m_path); }

    std::string url(const std::string &file) const
    {
        return VelUrl::fromLocalFile((m_path / file).string()).toString();
    }

private:
    // Which files each set holds ("bad@2x.png" is text).
    static bool has(const std::string &set, int factor)
    {
        if (set == "icon")
            return true;
        if (set == "base2")
            return factor <= 2;
        if (set == "base4")
            return factor == 1 || factor == 4;
        if (set == "only2")
            return factor == 2;
        // Left are "base" and "bad", which have the plain file only.
        return factor == 1;
    }
    static std::string name(const std::string &set, int factor)
    {
        return factor == 1 ? set + ".png" : set + '@' + std::to_string(factor) + "x.png";
    }
    // ASSERT_TRUE may only stand in a function that returns void, so it cannot be used in the
    // constructor itself. A failure ends this one write, and the loop goes on.
    void write(const std::string &file, int width, int height) const
    {
        ASSERT_TRUE(velTestWritePng((m_path / file).string(), width, height)) << file;
    }

    std::filesystem::path m_path;
};

const PictureFolder &pictures()
{
    // Made on first use and shared by the tests of this process; the folder is removed when the
    // process ends.
    static const PictureFolder folder;
    return folder;
}

struct VariantCase
{
    const char *set;
    double ratio;
    // The factor and the height have to agree: 5 plus the factor, so 7 for @2x.
    int factor; // of the file shown
    int implicitHeight;
};

void PrintTo(const VariantCase &c, std::ostream *out) { *out << c.set << " at " << c.ratio; }

class ImageVariant : public testing::TestWithParam<VariantCase>
{};

// The smallest factor at or above the ratio among the files there, else the largest below it.
TEST_P(ImageVariant, ShowsTheFileThatSuitsTheWindowsRatio)
{
    const VariantCase &c = GetParam();
    VelLogCapture log;
    VelSkivWindow window;
    window.setDevicePixelRatio(c.ratio);
    // The window's content item owns the image, and the window is gone at the end of the test.
    auto *image = new VelSkivImage(window.contentItem());
    image->setSource(VelUrl(pictures().url(std::string(c.set) + ".png")));
    // Stops the test here, since the lines below read through file().
    ASSERT_TRUE(image->file());
    EXPECT_EQ(image->status(), VelSkivImage::Ready);
    EXPECT_EQ(image->file()->factor, c.factor);
    const std::string shown =
        c.factor == 1 ? std::string(c.set) + ".png" : std::string(c.set) + '@' + std::to_string(c.factor) + "x.png";
    EXPECT_EQ(image->file()->url.toString(), pictures().url(shown));
    // Each file is 10 wide once divided by its factor, so layouts keep their width whichever
    // variant is shown.
    EXPECT_EQ(image->implicitWidth(), 10);
    EXPECT_EQ(image->implicitHeight(), c.implicitHeight);
    EXPECT_EQ(image->sourceSize()->height(), c.implicitHeight);
    // Looking for variants that are not there must stay silent; a warning is due only when nothing
    // can be shown.
    EXPECT_THAT(log.messages(), IsEmpty());
}

// Ratio 1.25 takes @2x and 3.01 takes @4x, since the factor is rounded up. With "base4" a ratio of
// 2 skips to @4x, as nothing lies between, while "base2" at 3 falls back to @2x. "only2" shows its
// variant even though no plain file exists.
INSTANTIATE_TEST_SUITE_P(Items, ImageVariant,
                         testing::ValuesIn(std::vector<VariantCase>{
                             {"icon", 1, 1, 6},
                             {"icon", 0.5, 1, 6},
                             {"icon", 1.25, 2, 7},
                             {"icon", 2, 2, 7},
                             {"icon", 2.5, 3, 8},
                             {"icon", 3, 3, 8},
                             {"icon", 3.01, 4, 9},
                             {"icon", 4, 4, 9},
                             {"icon", 6, 4, 9},
                             {"base2", 3, 2, 7},
                             {"base2", 1.5, 2, 7},
                             {"base4", 2, 4, 9},
                             {"base4", 1, 1, 6},
                             {"base", 3, 1, 6},
                             {"only2", 1, 2, 7},
                         }));

TEST(ImageVariant, FollowsTheRatioAndTheWindow)
{
    VelSkivWindow first;
    VelSkivWindow second;
    second.setDevicePixelRatio(3);
    // Declared after both windows, so it is destroyed before them, whichever it belongs to at that
    // time.
    auto image = std::make_unique<VelSkivImage>(first.contentItem());
    image->setSource(VelUrl(pictures().url("icon.png")));
    EXPECT_EQ(image->implicitHeight(), 6);
    // No new source is set: the image has to pick its file again when the ratio changes, and below
    // also when it moves to another window.
    first.setDevicePixelRatio(2);
    EXPECT_EQ(image->implicitHeight(), 7);
    image->setParentItem(second.contentItem());
    EXPECT_EQ(image->implicitHeight(), 8);
    // Without a window, the default ratio.
    image->setParentItem(nullptr);
    EXPECT_EQ(image->implicitHeight(), 6);
    // A side set alone keeps the shown file's aspect ratio.
    image->setParentItem(second.contentItem());
    // The window's ratio of 3 shows the file of logical size 10 by 8, so a width of 20 gives a
    // height of 20 * 8 / 10 = 16. At ratio 4 the file is 10 by 9, and the height becomes 18.
    image->sourceSize()->setWidth(20);
    EXPECT_EQ(image->sourceSize()->height(), 16);
    second.setDevicePixelRatio(4);
    EXPECT_EQ(image->sourceSize()->height(), 18);
}

TEST(ImageVariant, AnItemWithoutAWindowTakesTheDefaultRatio)
{
    const DefaultPixelRatio ratio(2.5);
    VelSkivImage image;
    image.setSource(VelUrl(pictures().url("icon.png")));
    // A default of 2.5 is rounded up to @3x, whose height is 8.
    EXPECT_EQ(image.implicitHeight(), 8);
    EXPECT_EQ(VelSkivWindow().devicePixelRatio(), 2.5) << "a window takes the default when it is created";
}

TEST(ImageVariant, AVariantThatIsNoPictureIsAnError)
{
    VelLogCapture log;
    VelSkivWindow window;
    window.setDevicePixelRatio(2);
    auto *image = new VelSkivImage(window.contentItem());
    image->setSource(VelUrl(pictures().url("bad.png")));
    // The broken variant counts as the file chosen for ratio 2; the image does not fall back to
    // the good bad.png.
    EXPECT_EQ(image->status(), VelSkivImage::Error);
    EXPECT_EQ(image->implicitWidth(), 0);
    // At ratio 1 the plain file is chosen, and the image recovers from its error without a new
    // source.
    window.setDevicePixelRatio(1);
    EXPECT_EQ(image->status(), VelSkivImage::Ready);
    EXPECT_EQ(image->implicitWidth(), 10);
    image->setSource(VelUrl(pictures().url("none.png")));
    EXPECT_EQ(image->status(), VelSkivImage::Error);
    EXPECT_THAT(log.messages(), ElementsAre("Image: not a PNG image: " + pictures().url("bad@2x.png"),
                                            "Image: cannot open " + pictures().url("none.png")));
}

TEST(WindowPixelRatio, RefusesARatioThatIsNotAFiniteNumberAboveZero)
{
    VelLogCapture log;
    VelSkivWindow window;
    window.setDevicePixelRatio(1.5);
    // Each value is refused twice, by the window and as the default, so each message is expected
    // twice below, in this order.
    for (double bad : {0.0, -2.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        window.setDevicePixelRatio(bad);
        VelSkivWindow::setDefaultDevicePixelRatio(bad);
    }
    // A refused ratio leaves the earlier one in place: 1.5 for the window, 1 for the default.
    EXPECT_EQ(window.devicePixelRatio(), 1.5);
    EXPECT_EQ(VelSkivWindow::defaultDevicePixelRatio(), 1);
    const std::string refused = "Window: a device pixel ratio is a finite number above 0, not ";
    EXPECT_THAT(log.messages(),
                ElementsAre(refused + "0", refused + "0", refused + "-2", refused + "-2", refused + "Infinity",
                            refused + "Infinity", refused + "NaN", refused + "NaN"));
}

TEST_F(SkivDocument, DocumentsReadTheRatioAndBindingsFollowIt)
{
    ASSERT_TRUE(load("import VelkSkiv\nimport VelkSkiv.Window\nWindow {\n    id: win\n"
                     "    property real seen: devicePixelRatio\n"
                     "    Image { id: picture; source: \"" +
                     pictures().url("icon.png") + "\" }\n}\n"))
        << testing::PrintToString(errors());
    EXPECT_EQ(eval("[seen, picture.implicitHeight]"), "[1,6]");
    // Set from C++, as documents may only read the ratio. Both the document's own binding and the
    // image's choice of file have to follow.
    velobject_cast<VelSkivWindow>(root.get())->setDevicePixelRatio(3);
    EXPECT_EQ(eval("[seen, picture.implicitHeight, picture.sourceSize.height]"), "[3,8,8]");
    // The attempt gives an error and, as the next check shows, leaves the value at 3.
    EXPECT_EQ(eval("win.devicePixelRatio = 2"),
              "error: TypeError: Cannot assign to read-only property 'devicePixelRatio'");
    EXPECT_EQ(eval("win.devicePixelRatio"), "3");
}

} // namespace
