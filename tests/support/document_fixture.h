#pragma once

// An engine and one instance of a document in it, read back as the runner reads it. Shared by the test binaries
// that instantiate documents; each binary's fixture says which engine, which document and what else it sets up.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>

class VelTestDocument : public ::testing::Test
{
protected:
    void TearDown() override
    {
        root.reset();
        component.reset();
        engine.reset();
    }

    // Compiles source under url, or the document at url when source is null, in withEngine, and creates it;
    // null when it does not compile or create (errors() tells why).
    VelObject *instantiate(std::unique_ptr<VelMorlEngine> withEngine, const VelUrl &url,
                           std::optional<std::string_view> source = std::nullopt)
    {
        root.reset();
        component.reset();
        engine = std::move(withEngine);
        component = source ? std::make_unique<VelMorlComponent>(engine.get(), *source, url)
                           : std::make_unique<VelMorlComponent>(engine.get(), url);
        if (!component->isError())
            root.reset(component->create());
        return root.get();
    }

    std::vector<std::string> errors() const
    {
        return component ? component->errorStrings() : std::vector<std::string>{};
    }

    // The expression's value in the root's context as the runner prints it, or "error: MESSAGE".
    std::string eval(std::string_view expression)
    {
        const VelMorlEvaluation result = engine->evaluate(root.get(), expression);
        return result.ok() ? VelMorlEngine::printForm(result.value) : "error: " + result.error->message;
    }

    VelObject *object(std::string_view id) const { return root ? engine->objectById(root.get(), id) : nullptr; }

    VelLogCapture log;
    std::unique_ptr<VelMorlEngine> engine;
    std::unique_ptr<VelMorlComponent> component;
    std::unique_ptr<VelObject> root;
};
