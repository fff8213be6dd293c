// ColorImage: the picture it paints (every pixel in its colour with the picture's alpha, mirrored on request),
// the density variant it picks for the pixel ratio at the base picture's size, its children below and above
// the picture, and what it does with no source and with files it cannot show.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/skiv/image_size.h>
#include <velk/skiv/window.h>
#include <velk/controls/color_image.h>

#include "../../support/png_fixture.h"
#include "../skiv/document_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A 3 by 2 picture of mixed colours, and of alphas from none to full, unlike from left to right.
const std::vector<std::uint32_t> markPixels = {0x00000000, 0x40FF0000, 0xFF00FF00, //
                                               0x80123456, 0xFFFFFFFF, 0x01ABCDEF};
constexpr int markWidth = 3, markHeight = 2;

int markAlpha(int x, int y) { return int(markPixels[std::size_t(y * markWidth + x)] >> 24); }

// Counts the emissions of one signal of an object.
class SignalCount
{
public:
    SignalCount(VelObject *object, const char *signal)
        : m_connection(VelObject::connect(object, object->effectiveMetaObject()->indexOfSignal(signal), nullptr,
                                          [this](void **) { ++m_count; }))
    {}
    ~SignalCount() { VelObject::disconnect(m_connection); }
    SignalCount(const SignalCount &) = delete;
    SignalCount &operator=(const SignalCount &) = delete;
    int count() const { return m_count; }

private:
    int m_count = 0;
    VelConnection m_connection;
};

// Pictures in a folder of their own: "mark" at the base density and as @2x and @3x (each variant of a size
// of its own, so that the painted width tells which is shown), "broken.png" a PNG whose image data is damaged
// after an intact header, "text.png" no PNG at all.
class PictureFolder
{
public:
    PictureFolder()
        : m_path(std::filesystem::temp_directory_path() / ("velk-color-image-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_path);
        EXPECT_TRUE(velTestWriteArgbPng(path("mark.png"), markWidth, markHeight, markPixels));
        for (int factor : {2, 3})
            EXPECT_TRUE(velTestWritePng(path("mark@" + std::to_string(factor) + "x.png"), markWidth * factor,
                                        markHeight * factor));
        writeBroken();
        std::ofstream(m_path / "text.png") << "not a picture";
    }
    ~PictureFolder() { std::filesystem::remove_all(m_path); }

    std::string path(const std::string &file) const { return (m_path / file).string(); }
    std::string url(const std::string &file) const { return VelUrl::fromLocalFile(path(file)).toString(); }

private:
    // The picture's compressed data overwritten: the header still reads, the pixels do not decode.
    void writeBroken() const
    {
        const std::string file = path("broken.png");
        ASSERT_TRUE(velTestWritePng(file, 16, 16));
        std::ifstream in(file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        const std::size_t data = bytes.find("IDAT");
        ASSERT_NE(data, std::string::npos);
        for (std::size_t i = data + 4; i < data + 12 && i < bytes.size(); ++i)
            bytes[i] = char(0xFF);
        ASSERT_TRUE(velSkivPngSize(bytes));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path m_path;
};

const PictureFolder &pictures()
{
    static const PictureFolder folder;
    return folder;
}

TEST(ColorImagePicture, EveryPixelTakesTheColourAndKeepsThePicturesAlpha)
{
    VelSkivColorImage image;
    image.setColor(VelColor(0xFF3E65FF));
    image.setSource(VelUrl(pictures().url("mark.png")));
    ASSERT_EQ(image.paintedWidth(), markWidth);
    ASSERT_EQ(image.paintedHeight(), markHeight);
    for (int y = 0; y < markHeight; ++y)
        for (int x = 0; x < markWidth; ++x)
            EXPECT_EQ(image.paintedPixel(x, y), VelColor::fromArgb(markAlpha(x, y), 0x3E, 0x65, 0xFF)) << x << "," << y;

    // A translucent colour scales the picture's alpha; a new colour repaints the picture as it is.
    SignalCount colorChanged(&image, "colorChanged");
    image.setColor(VelColor(0x80102030));
    EXPECT_EQ(colorChanged.count(), 1);
    EXPECT_EQ(image.paintedPixel(2, 0), VelColor(0x80102030));
    EXPECT_EQ(image.paintedPixel(1, 0), VelColor(0x20102030)); // 0x40 of 0x80
    EXPECT_EQ(image.paintedPixel(0, 0), VelColor(0x00102030));
    EXPECT_FALSE(image.paintedPixel(markWidth, 0).isValid());
    EXPECT_FALSE(image.paintedPixel(0, -1).isValid());
}

TEST(ColorImagePicture, MirrorFlipsThePictureLeftToRight)
{
    VelSkivColorImage image;
    image.setColor(VelColor(0xFF000000));
    image.setSource(VelUrl(pictures().url("mark.png")));
    image.setMirror(true);
    for (int y = 0; y < markHeight; ++y)
        for (int x = 0; x < markWidth; ++x)
            EXPECT_EQ(image.paintedPixel(x, y).alpha(), markAlpha(markWidth - 1 - x, y)) << x << "," << y;
    image.setMirror(false);
    EXPECT_EQ(image.paintedPixel(0, 0).alpha(), markAlpha(0, 0));
}

struct DensityCase
{
    double ratio;
    const char *file;
    int paintedWidth;
};

void PrintTo(const DensityCase &c, std::ostream *out) { *out << c.ratio; }

class ColorImageDensity : public testing::TestWithParam<DensityCase>
{};

// In a window of the ratio and, without a window, at the process-wide ratio.
TEST_P(ColorImageDensity, PaintsTheVariantForTheRatioAtTheBasePicturesSize)
{
    const DensityCase &c = GetParam();
    VelSkivWindow window;
    window.setDevicePixelRatio(c.ratio);
    VelSkivWindow::setDefaultDevicePixelRatio(c.ratio);
    VelSkivColorImage loose;
    auto *inWindow = new VelSkivColorImage(window.contentItem());
    for (VelSkivColorImage *image : {inWindow, &loose}) {
        image->setSource(VelUrl(pictures().url("mark.png")));
        EXPECT_EQ(image->paintedFile().toString(), pictures().url(c.file));
        EXPECT_EQ(image->paintedWidth(), c.paintedWidth);
        EXPECT_EQ(image->implicitWidth(), markWidth);
        EXPECT_EQ(image->implicitHeight(), markHeight);
        EXPECT_EQ(image->width(), markWidth);
    }
    VelSkivWindow::setDefaultDevicePixelRatio(1);
}

// 4 has no file of its own: the largest variant below it shows.
const DensityCase densityCases[] = {{1, "mark.png", markWidth},
                                    {2, "mark@2x.png", 2 * markWidth},
                                    {3, "mark@3x.png", 3 * markWidth},
                                    {4, "mark@3x.png", 3 * markWidth}};

INSTANTIATE_TEST_SUITE_P(Ratios, ColorImageDensity, testing::ValuesIn(densityCases),
                         [](const auto &info) { return "Ratio" + std::to_string(int(info.param.ratio)); });

TEST(ColorImageDensityChange, AWindowsNewRatioRepaintsWithItsVariant)
{
    VelSkivWindow window;
    auto *image = new VelSkivColorImage(window.contentItem());
    image->setColor(VelColor(0xFF000000));
    image->setSource(VelUrl(pictures().url("mark.png")));
    SignalCount paintedFileChanged(image, "paintedFileChanged");
    window.setDevicePixelRatio(2);
    EXPECT_EQ(paintedFileChanged.count(), 1);
    EXPECT_EQ(image->paintedFile().toString(), pictures().url("mark@2x.png"));
    EXPECT_EQ(image->paintedWidth(), 2 * markWidth);
    window.setDevicePixelRatio(1);
    EXPECT_EQ(image->paintedFile().toString(), pictures().url("mark.png"));
    EXPECT_EQ(image->paintedPixel(1, 0).alpha(), markAlpha(1, 0));
}

class ColorImageDocument : public SkivDocument
{
protected:
    VelSkivColorImage *image() const { return velobject_cast<VelSkivColorImage>(object("image")); }
};

// The combo box's arrow carries a rectangle the size of the picture at z -1: it is drawn before the picture.
TEST_F(ColorImageDocument, ChildrenAtANegativeZArePaintedBelowThePicture)
{
    ASSERT_TRUE(load("import VelkSkiv\nimport VelkSkiv.Controls.impl\n"
                     "ColorImage {\n    id: image\n    source: \"" +
                     pictures().url("mark.png") +
                     "\"\n"
                     "    Rectangle { id: above }\n"
                     "    Rectangle { id: under; z: -1; width: parent.width; height: parent.height }\n}\n"))
        << testing::PrintToString(errors());
    VelSkivItem *under = item("under"), *above = item("above");
    EXPECT_THAT(image()->paintOrder(), ElementsAre(under, image(), above));
    EXPECT_EQ(eval("[under.width, under.height]"), "[3,2]");

    above->setZ(-2);
    EXPECT_THAT(image()->paintOrder(), ElementsAre(above, under, image()));
    under->setZ(0);
    above->setZ(0);
    EXPECT_THAT(image()->paintOrder(), ElementsAre(image(), above, under));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(ColorImageDocument, TheEmptySourceShowsNothingSilently)
{
    ASSERT_TRUE(load("import VelkSkiv\nimport VelkSkiv.Controls.impl\n"
                     "ColorImage { id: image; color: \"red\"; source: \"\" }\n"))
        << testing::PrintToString(errors());
    EXPECT_EQ(eval("[image.implicitWidth, image.implicitHeight, image.paintedFile]"), "[0,0,]");
    EXPECT_EQ(image()->paintedWidth(), 0);

    // A picture shown and then taken away leaves nothing painted.
    image()->setSource(VelUrl(pictures().url("mark.png")));
    EXPECT_EQ(image()->paintedWidth(), markWidth);
    image()->setSource(VelUrl());
    EXPECT_EQ(eval("[image.implicitWidth, image.paintedFile]"), "[0,]");
    EXPECT_EQ(image()->paintedWidth(), 0);
    EXPECT_FALSE(image()->paintedPixel(0, 0).isValid());
    EXPECT_THAT(log.messages(), IsEmpty());
}

struct BadFileCase
{
    const char *name;
    const char *file;
    const char *warning; // before the file's URL
};

void PrintTo(const BadFileCase &c, std::ostream *out) { *out << c.name; }

class ColorImageBadFile : public ColorImageDocument, public testing::WithParamInterface<BadFileCase>
{};

// One warning at the item's declaration, in the Image's words; nothing painted; a good picture shows after.
TEST_P(ColorImageBadFile, IsWarnedOfWithItsUrlAndShowsNothing)
{
    const std::string url = pictures().url(GetParam().file);
    ASSERT_TRUE(load("import VelkSkiv\nimport VelkSkiv.Controls.impl\nItem {\n"
                     "    ColorImage { id: image; color: \"red\"; source: \"" +
                     url + "\" }\n}\n"))
        << testing::PrintToString(errors());
    EXPECT_THAT(log.messages(), ElementsAre("/skiv-test/main.morl:4:5: " + std::string(GetParam().warning) + url));
    EXPECT_EQ(eval("image.paintedFile"), "");
    EXPECT_EQ(image()->paintedWidth(), 0);
    EXPECT_FALSE(image()->paintedPixel(0, 0).isValid());

    image()->setSource(VelUrl(pictures().url("mark.png")));
    EXPECT_EQ(image()->paintedPixel(2, 0), VelColor(0xFFFF0000));
    EXPECT_EQ(log.messages().size(), 1u);
}

const BadFileCase badFileCases[] = {
    {"Missing", "missing.png", "Image: cannot open "},
    {"NotAPicture", "text.png", "Image: not a PNG image: "},
    {"DamagedData", "broken.png", "Image: not a PNG image: "},
};

INSTANTIATE_TEST_SUITE_P(Files, ColorImageBadFile, testing::ValuesIn(badFileCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
