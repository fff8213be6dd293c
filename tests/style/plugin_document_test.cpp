#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <velk/url.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>

#include "estrel_plugin.h"

namespace {

TEST(EstrelPluginDocument, EstrelCannotBeInstantiatedAsAnObject)
{
    VelMorlEngine engine({VELK_BUILD_DIR "/imports"});
    VelMorlComponent component(&engine, "import VelkSkiv.Controls.Estrel\n\nEstrel {\n}\n",
                               VelUrl("file:///tmp/EstrelObject.morl"));
    EXPECT_EQ(component.errorStrings(),
              std::vector<std::string>{"file:///tmp/EstrelObject.morl:3:1: Type Estrel is not creatable"});
    EXPECT_EQ(component.create(), nullptr);
    // The import itself went through: the engine loaded the plugin for it.
    EXPECT_EQ(engine.pluginLoader().loadedLibraries(),
              std::vector<std::string>{std::filesystem::canonical(estrelPluginPath).string()});
}

} // namespace
