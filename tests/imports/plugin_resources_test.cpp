#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <velk/resource.h>
#include <velk/morl/plugin_loader.h>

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

TEST(EstrelPluginResources, BuildLaysOutTheImportDirectory)
{
    const std::filesystem::path importDir = std::filesystem::path(estrelPluginPath).parent_path();
    EXPECT_EQ(importDir, std::filesystem::path(VELK_BUILD_DIR "/imports/VelkSkiv/Controls/Estrel"));
    EXPECT_EQ(fileText(importDir / "morldir"), fileText(moduleDir / "morldir"));
}

} // namespace
