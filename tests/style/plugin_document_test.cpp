#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <velk/url.h>
#include <velk/morl/engine.h>

#include "../support/document_fixture.h"
#include "estrel_plugin.h"

namespace {

using EstrelPluginDocument = VelTestDocument;

TEST_F(EstrelPluginDocument, EstrelCannotBeInstantiatedAsAnObject)
{
    EXPECT_EQ(instantiate(std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"}),
                          VelUrl("file:///tmp/EstrelObject.morl"), "import VelkSkiv.Controls.Estrel\n\nEstrel {\n}\n"),
              nullptr);
    EXPECT_EQ(errors(), std::vector<std::string>{"file:///tmp/EstrelObject.morl:3:1: Type Estrel is not creatable"});
    EXPECT_EQ(component->create(), nullptr);
    // The import itself went through: the engine loaded the plugin for it.
    EXPECT_EQ(engine->pluginLoader().loadedLibraries(),
              std::vector<std::string>{std::filesystem::canonical(estrelPluginPath).string()});
}

} // namespace
