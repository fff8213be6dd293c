#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <velk/resource.h>
#include <velk/morl/plugin_loader.h>
#include <velk/morl/registration.h>

#include "estrel_plugin.h"

namespace {

// The files and packing of a resource set, read from its tree table alone (format: velk/resource_tree.h).
std::string treeSummary(const unsigned char *tree)
{
    const auto u32 = [](const unsigned char *p) {
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    };
    const std::uint32_t nodes = u32(tree + 4);
    int files = 0, packed = 0;
    for (std::uint32_t i = 0; i < nodes; ++i) {
        const unsigned flags = unsigned(tree[8 + 16 * i + 4]) << 8 | tree[8 + 16 * i + 5];
        files += !(flags & 1);
        packed += (flags & 2) != 0;
    }
    return std::to_string(files) + " files, " + std::to_string(packed) + " packed";
}

// Registrations of the engine and of resource sets in one sequence. A resource set is named by the entries of
// the module's resource directory that it brought or took away, with its files and packing, and, when it
// leaves, the version it gave.
class LoadLog
{
public:
    LoadLog()
    {
        m_visible = moduleEntries();
        m_registrations = velMorlSetRegistrationObserver([this](const char *what, bool registered) {
            events.push_back(std::string(registered ? "+ " : "- ") + what);
        });
        m_resources =
            velSetResourceRegistrationObserver([this](bool registered, int version, const unsigned char *tree) {
                const std::set<std::string> now = moduleEntries();
                const std::set<std::string> &before = registered ? m_visible : now;
                const std::set<std::string> &after = registered ? now : m_visible;
                std::string event = registered ? "+ resources" : "- resources";
                for (const std::string &entry : after)
                    if (!before.count(entry))
                        event += ' ' + entry;
                event += " (" + treeSummary(tree) + ')';
                if (!registered)
                    event += " version " + std::to_string(version);
                events.push_back(event);
                m_visible = now;
            });
    }
    ~LoadLog()
    {
        velMorlSetRegistrationObserver(std::move(m_registrations));
        velSetResourceRegistrationObserver(std::move(m_resources));
    }

    std::vector<std::string> events;

private:
    static std::set<std::string> moduleEntries()
    {
        const std::vector<std::string> names = VelResource::entryList(estrelResource(""));
        return std::set<std::string>(names.begin(), names.end());
    }

    std::set<std::string> m_visible;
    VelMorlRegistrationObserver m_registrations;
    VelResourceRegistrationObserver m_resources;
};

TEST(EstrelPluginLoadOrder, InitialisersInOrderAndCleanUpsInReverseAsTheEngineLoadsAndUnloads)
{
    const std::vector<std::string> documents = estrelDocuments();
    std::set<std::string> documentFiles;
    int packedDocuments = 0;
    for (const std::string &type : documents) {
        documentFiles.insert(type + ".morl");
        for (const char *packed : {"ComboBox", "MenuItem", "RangeSlider", "SpinBox", "StackView", "Slider"})
            packedDocuments += type == packed;
    }
    std::string documentEntries;
    for (const std::string &file : documentFiles)
        documentEntries += ' ' + file;
    const std::string documentSet = documentEntries + " (" + std::to_string(documents.size()) + " files, " +
                                    std::to_string(packedDocuments) + " packed)";
    const int zlib = 3 + velk_resourceFeatureZlib;

    ASSERT_FALSE(estrelPluginIsLoaded());
    LoadLog log;
    VelMorlPluginLoader loader;
    ASSERT_TRUE(loader.load(estrelPluginPath, estrelModule));
    const auto registration = std::find(log.events.begin(), log.events.end(), "+ version VelkSkiv.Controls.Estrel 2.0");
    EXPECT_EQ(std::vector<std::string>(log.events.begin(), registration), (std::vector<std::string>{
                                                                              "+ resources images (16 files, 0 packed)",
                                                                              "+ resources" + documentSet,
                                                                              "+ compiled-unit lookup",
                                                                              "+ resources morldir (1 files, 1 packed)",
                                                                              "+ module VelkSkiv.Controls.Estrel",
                                                                          }));
    log.events.clear();

    loader.unloadAll();
    EXPECT_FALSE(estrelPluginIsLoaded());
    EXPECT_EQ(log.events, (std::vector<std::string>{
                              // The module's registrations go with its registration object.
                              "- type VelkSkiv.Controls.Estrel Estrel",
                              "- module VelkSkiv.Controls.Estrel",
                              "- resources morldir (1 files, 1 packed) version " + std::to_string(zlib),
                              "- compiled-unit lookup",
                              "- resources" + documentSet + " version " + std::to_string(zlib),
                              "- resources images (16 files, 0 packed) version 3",
                          }));
}

} // namespace
