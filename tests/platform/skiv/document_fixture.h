#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/skiv/item.h>

// An engine and one document instance made from source text, read back as the runner reads it.
class SkivDocument : public ::testing::Test
{
protected:
    void TearDown() override
    {
        root.reset();
        component.reset();
        engine.reset();
    }

    // Compiles and creates the document; null when it does not (errors() tells why).
    VelObject *load(std::string_view source)
    {
        engine = std::make_unique<VelMorlEngine>();
        component = std::make_unique<VelMorlComponent>(engine.get(), source, VelUrl("file:///skiv-test/main.morl"));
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

    VelObject *object(std::string_view id) const { return engine->objectById(root.get(), id); }
    VelSkivItem *item(std::string_view id) const { return velobject_cast<VelSkivItem>(object(id)); }
    void advance(double ms) { engine->clock().advance(ms); }

    VelLogCapture log;
    std::unique_ptr<VelMorlEngine> engine;
    std::unique_ptr<VelMorlComponent> component;
    std::unique_ptr<VelObject> root;
};
