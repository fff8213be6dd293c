#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>

#include "../platform/controls/scoped_environment.h"

// The URL the fixture's documents are compiled under, and the path that warnings about their objects begin
// with.
inline constexpr const char styleDocumentUrl[] = "file:///style-test/main.morl";
inline constexpr const char styleDocumentPath[] = "/style-test/main.morl";

// An engine on the build's import directory, where it finds the plugin through the module listing, and one
// document made from source text, read back as the runner reads it. Nothing of the control set or the style
// is configured and the system is light, whatever the environment of the test run says.
class StyleDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *variable :
             {"VELK_SKIV_CONTROLS_STYLE", "VELK_SKIV_CONTROLS_CONF", "VELK_COLOR_SCHEME",
              "VELK_SKIV_CONTROLS_ESTREL_THEME", "VELK_SKIV_CONTROLS_ESTREL_ACCENT",
              "VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", "VELK_SKIV_CONTROLS_ESTREL_BACKGROUND"})
            env.set(variable, std::nullopt);
    }
    void TearDown() override
    {
        root.reset();
        component.reset();
        engine.reset();
    }

    // Compiles and creates the document in an engine whose selected style is style (the runner's --style;
    // empty: none); null when it does not (errors() tells why).
    VelObject *load(std::string_view source, const std::string &style = {})
    {
        engine = std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"});
        engine->setStyleName(style);
        component = std::make_unique<VelMorlComponent>(engine.get(), source, VelUrl(styleDocumentUrl));
        if (!component->isError())
            root.reset(component->create());
        return root.get();
    }

    std::vector<std::string> errors() const { return component->errorStrings(); }

    // The expression's value in the root's context as the runner prints it, or "error: MESSAGE".
    std::string eval(std::string_view expression)
    {
        const VelMorlEvaluation result = engine->evaluate(root.get(), expression);
        return result.ok() ? VelMorlEngine::printForm(result.value) : "error: " + result.error->message;
    }

    ScopedEnvironment env;
    VelLogCapture log;
    std::unique_ptr<VelMorlEngine> engine;
    std::unique_ptr<VelMorlComponent> component;
    std::unique_ptr<VelObject> root;
};
