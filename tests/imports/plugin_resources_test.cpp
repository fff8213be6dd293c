#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <velk/resource.h>
#include <velk/url.h>
#include <velk/morl/plugin_loader.h>
#include <velk/skiv/image.h>
#include <velk/skiv/image_size.h>
#include <velk/skiv/window.h>
#include <velk/controls/color_image.h>

#include "../style/estrel_plugin.h"

namespace {

const std::filesystem::path moduleDir = VELK_SOURCE_DIR "/imports/VelkSkiv/Controls/Estrel";

std::string fileText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file the library carries, by its name in the module's directory.
std::vector<std::string> carriedFiles()
{
    std::vector<std::string> files = {"morldir"};
    for (const char *picture : {"checkmark", "downarrow", "leftarrow", "rightarrow"})
        for (const char *density : {"", "@2x", "@3x", "@4x"})
            files.push_back(std::string("images/") + picture + density + ".png");
    for (const std::string &type : estrelDocuments())
        files.push_back(type + ".morl");
    return files;
}

TEST(EstrelPluginResources, ModuleFilesReadableUnpackedWhileTheLibraryIsLoaded)
{
    ASSERT_FALSE(VelResource::exists(estrelResource("morldir")));
    VelMorlPluginLoader loader;
    ASSERT_TRUE(loader.load(estrelPluginPath, estrelModule));
    for (const std::string &file : carriedFiles()) {
        std::string contents;
        EXPECT_TRUE(VelResource::read(estrelResource(file), &contents)) << file;
        EXPECT_EQ(contents, fileText(moduleDir / file)) << file;
    }
    // In URL form too, as the documents address their images.
    EXPECT_TRUE(VelResource::exists("velres:" VELK_ESTREL_RESOURCE_DIR "/images/checkmark@3x.png"));

    loader.unloadAll();
    for (const std::string &file : carriedFiles())
        EXPECT_FALSE(VelResource::exists(estrelResource(file))) << file;
}

// The style's pictures come in four densities; an image on a window picks the one for the window's ratio from
// the resources, and shows it at the base picture's size (the 3x checkmark is 59 pixels wide).
TEST(EstrelPluginResources, ImagesShowTheDensityForTheWindowsRatio)
{
    VelMorlPluginLoader loader;
    ASSERT_TRUE(loader.load(estrelPluginPath, estrelModule));
    const std::string images = "velres:" VELK_ESTREL_RESOURCE_DIR "/images/";
    const struct
    {
        double ratio;
        const char *file;
        int pixelWidth;
    } cases[] = {{1, "checkmark.png", 20},
                 {1.5, "checkmark@2x.png", 40},
                 {3, "checkmark@3x.png", 59},
                 {8, "checkmark@4x.png", 80}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        VelSkivWindow window;
        window.setDevicePixelRatio(c.ratio);
        auto *image = new VelSkivImage(window.contentItem());
        image->setSource(VelUrl(images + "checkmark.png"));
        ASSERT_TRUE(image->file());
        EXPECT_EQ(image->file()->url.toString(), images + c.file);
        EXPECT_EQ(image->file()->size.width, c.pixelWidth);
        EXPECT_EQ(image->implicitWidth(), 20);
        EXPECT_EQ(image->implicitHeight(), 20);
    }
    loader.unloadAll();
}

// The documents tint the pictures: a ColorImage paints the packed picture's alpha in its colour, also for the
// mirrored arrow, whatever the stroke's own blue.
TEST(EstrelPluginResources, ColorImagesPaintThePackedPicturesInTheirColour)
{
    VelMorlPluginLoader loader;
    ASSERT_TRUE(loader.load(estrelPluginPath, estrelModule));
    const VelColor tint(0xFFE51400);
    for (const char *file : {"checkmark@3x.png", "downarrow@2x.png", "rightarrow.png"}) {
        SCOPED_TRACE(file);
        const std::shared_ptr<const VelSkivImagePixels> drawn =
            velSkivImagePixels(VelUrl::fromLocalFile((moduleDir / "images" / file).string()));
        ASSERT_TRUE(drawn);
        for (bool mirror : {false, true}) {
            VelSkivColorImage image;
            image.setColor(tint);
            image.setMirror(mirror);
            image.setSource(VelUrl("velres:" VELK_ESTREL_RESOURCE_DIR "/images/" + std::string(file)));
            ASSERT_EQ(image.paintedWidth(), drawn->size.width);
            ASSERT_EQ(image.paintedHeight(), drawn->size.height);
            int differing = 0;
            for (int y = 0; y < drawn->size.height; ++y)
                for (int x = 0; x < drawn->size.width; ++x) {
                    const int column = mirror ? drawn->size.width - 1 - x : x;
                    const int alpha = int(drawn->argb[std::size_t(y * drawn->size.width + column)] >> 24);
                    differing += !(image.paintedPixel(x, y) == VelColor::fromArgb(alpha, 0xE5, 0x14, 0x00));
                }
            EXPECT_EQ(differing, 0) << "mirror " << mirror;
        }
    }
    loader.unloadAll();
}

TEST(EstrelPluginResources, BuildLaysOutTheImportDirectory)
{
    const std::filesystem::path importDir = std::filesystem::path(estrelPluginPath).parent_path();
    EXPECT_EQ(importDir, std::filesystem::path(VELK_BUILD_DIR "/imports/VelkSkiv/Controls/Estrel"));
    EXPECT_EQ(fileText(importDir / "morldir"), fileText(moduleDir / "morldir"));
}

} // namespace
