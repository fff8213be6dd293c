#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <velk/morl/plugin_export.h>
#include <velk/morl/plugin_loader.h>
#include <velk/morl/plugin_metadata.h>

#include "estrel_plugin.h"

namespace {

// The record as the engine's format lays it out, written out by hand.
std::string expectedRecord()
{
    const std::string_view interfaceId = velMorlExtensionInterfaceId;
    std::string record = {1, 6, 6, 2, char(0xbf)};
    record += {0x02, 0x78, char(interfaceId.size())};
    record += interfaceId;
    record += {0x03, 0x78, 34};
    record += "VelkSkivControls2EstrelStylePlugin";
    record += {0x63, 'u', 'r', 'i', char(0x81), 0x78, 24};
    record += "VelkSkiv.Controls.Estrel";
    record += char(0xff);
    return record;
}

std::string bytes(const unsigned char *data, std::size_t size)
{
    return std::string(reinterpret_cast<const char *>(data), size);
}

TEST(EstrelPluginMetadata, RecordIsTheEnginesLayoutByteForByteBehindTheMagic)
{
    ASSERT_GE(velMorlExtensionInterfaceId.size(), 24u); // one length byte after 0x78
    EstrelPluginLibrary library;
    ASSERT_TRUE(library.isOpen()) << dlerror();
    const auto query = library.function<VelPluginQueryMetadataFunction>("velk_plugin_query_metadata_v2");
    ASSERT_NE(query, nullptr);

    const VelPluginMetaData record = query();
    EXPECT_EQ(bytes(record.data, record.size), expectedRecord());
    EXPECT_EQ(bytes(record.data - velMorlPluginMetadataMagic.size(), velMorlPluginMetadataMagic.size()),
              velMorlPluginMetadataMagic);
    // No state behind it: the same answer again.
    const VelPluginMetaData again = query();
    EXPECT_EQ(again.data, record.data);
    EXPECT_EQ(again.size, record.size);
}

TEST(EstrelPluginMetadata, SectionOfItsOwnHoldsTheMagicAndTheRecordOnly)
{
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "estrel_metadata_section.bin";
    const std::string command =
        std::string(VELK_OBJCOPY) + " -O binary --only-section=.velk_metadata " + estrelPluginPath + ' ' + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out, std::ios::binary);
    const std::string section((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(out);
    EXPECT_EQ(section, std::string(velMorlPluginMetadataMagic) + expectedRecord());
}

TEST(EstrelPluginMetadata, EnginesLoaderReadsItBackAndLoadsThePluginForItsModuleOnly)
{
    EstrelPluginLibrary library;
    const VelPluginMetaData record =
        library.function<VelPluginQueryMetadataFunction>("velk_plugin_query_metadata_v2")();
    const VelMorlPluginMetadataResult parsed = velMorlParsePluginMetadata(record.data, record.size);
    ASSERT_TRUE(parsed) << parsed.error << " at " << parsed.errorOffset;
    EXPECT_EQ(parsed.metadata->formatVersion, 1);
    EXPECT_EQ(parsed.metadata->major, 6);
    EXPECT_EQ(parsed.metadata->minor, 6);
    EXPECT_EQ(parsed.metadata->flags, 2);
    EXPECT_EQ(parsed.metadata->interfaceId, velMorlExtensionInterfaceId);
    EXPECT_EQ(parsed.metadata->className, "VelkSkivControls2EstrelStylePlugin");
    EXPECT_EQ(parsed.metadata->uris, std::vector<std::string>{"VelkSkiv.Controls.Estrel"});

    VelMorlPluginLoader loader;
    const VelMorlPluginLoadResult other = loader.load(estrelPluginPath, "VelkSkiv.Controls.Tabor");
    EXPECT_EQ(other.error,
              std::string("plugin \"") + estrelPluginPath + "\" does not provide module \"VelkSkiv.Controls.Tabor\"");
    const VelMorlPluginLoadResult loaded = loader.load(estrelPluginPath, estrelModule);
    EXPECT_TRUE(loaded) << loaded.error;
    loader.unloadAll();
}

} // namespace
