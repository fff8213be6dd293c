#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <velk/url.h>
#include <velk/morl/engine.h>

#include "../platform/controls/scoped_environment.h"
#include "../support/document_fixture.h"

// The URL the fixture's documents are compiled under, and the path that warnings about their objects begin
// with.
inline constexpr const char styleDocumentUrl[] = "file:///style-test/main.morl";
inline constexpr const char styleDocumentPath[] = "/style-test/main.morl";

// A document made from source text in an engine on the build's import directory, where it finds the plugin
// through the module listing. Nothing of the control set or the style is configured and the system is light,
// whatever the environment of the test run says.
class StyleDocument : public VelTestDocument
{
protected:
    void SetUp() override
    {
        for (const char *variable : {"VELK_SKIV_CONTROLS_STYLE", "VELK_SKIV_CONTROLS_CONF", "VELK_COLOR_SCHEME",
                                     "VELK_SKIV_CONTROLS_ESTREL_THEME", "VELK_SKIV_CONTROLS_ESTREL_ACCENT",
                                     "VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", "VELK_SKIV_CONTROLS_ESTREL_BACKGROUND"})
            env.set(variable, std::nullopt);
    }

    // Compiles and creates the document in an engine whose selected style is style (the runner's --style;
    // empty: none); null when it does not (errors() tells why).
    VelObject *load(std::string_view source, const std::string &style = {})
    {
        auto styled = std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"});
        styled->setStyleName(style);
        return instantiate(std::move(styled), VelUrl(styleDocumentUrl), source);
    }

    ScopedEnvironment env;
};
