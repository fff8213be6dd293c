#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/url.h>
#include <velk/morl/engine.h>
#include <velk/morl/input_simulator.h>
#include <velk/morl/test_clock.h>
#include <velk/morl/value.h>
#include <velk/skiv/text_metrics.h>
#include <velk/controls/control.h>
#include <velk/testing/native_binding_check.h>

#include "../platform/controls/scoped_environment.h"
#include "../support/document_fixture.h"

// What an application document holds around its one button (a Button unless the fixture names another
// control of the icon-label family): the module it imports for the button, lines for its root item (id `app`)
// and lines for the button (id `button`, text "Save", the icon "star").
struct EstrelApplicationSource
{
    const char *app = "";
    const char *button = "";
    // "VelkSkiv.Controls" imports the control set with the style "Estrel" selected, as the runner's --style.
    const char *import = "VelkSkiv.Controls.Estrel";
};

// The advance and the line height of a text.
struct EstrelTextSize
{
    double width, height;
};

// An engine on the build's import directory, the application document instantiated in it, and the button
// read back as `morl --eval` reads it. Nothing of the style is configured: no environment, a light system.
class EstrelApplication : public VelTestDocument
{
protected:
    void SetUp() override
    {
        for (const char *variable : {"VELK_SKIV_CONTROLS_ESTREL_THEME", "VELK_SKIV_CONTROLS_ESTREL_ACCENT",
                                     "VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", "VELK_SKIV_CONTROLS_ESTREL_BACKGROUND",
                                     "VELK_SKIV_CONTROLS_CONF", "VELK_SKIV_CONTROLS_STYLE", "VELK_COLOR_SCHEME"})
            m_environment.set(variable, std::nullopt);
    }

    void TearDown() override
    {
        // The simulated pointer is process-wide: take it off the button before the button goes.
        if (VelObject *pressed = button())
            VelMorlInputSimulator::instance()->unhover(pressed);
        VelTestDocument::TearDown();
    }

    std::string documentText(const EstrelApplicationSource &source) const
    {
        return applicationText(source.import, {source.app}, controlType,
                               {"text: \"Save\"", "icon.name: \"star\"", source.button});
    }

    // Creates the application; false when it does not instantiate (errors() tells why).
    bool load(const EstrelApplicationSource &source)
    {
        return instantiateApplication(source.import, documentText(source));
    }

    // The path of the application's document, which its warnings begin with.
    static constexpr const char *applicationPath = "/estrel-test/Application.morl";

    // An application document importing the module, whose root item (id `app`) holds its lines and then a
    // control of the type (id `button`) with its lines, a line each.
    static std::string applicationText(std::string_view import, const std::vector<std::string> &appLines,
                                       std::string_view type, const std::vector<std::string> &controlLines)
    {
        std::string text = "import VelkSkiv\nimport " + std::string(import) + "\n\nItem {\n    id: app\n";
        for (const std::string &line : appLines)
            text += "    " + line + "\n";
        text += "    " + std::string(type) + " {\n        id: button\n";
        for (const std::string &line : controlLines)
            text += "        " + line + "\n";
        return text + "    }\n}\n";
    }

    // Creates the application from its text in an engine on the build's import directory; "VelkSkiv.Controls"
    // as the import selects the style "Estrel", as the runner's --style. False when it does not instantiate
    // (errors() tells why).
    bool instantiateApplication(std::string_view import, const std::string &text)
    {
        auto application = std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"});
        if (import == "VelkSkiv.Controls")
            application->setStyleName("Estrel");
        return instantiate(std::move(application), VelUrl(std::string("file://") + applicationPath), text) != nullptr;
    }

    // The type of the application's button.
    const char *controlType = "Button";

    VelObject *button() const { return object("button"); }
    VelSkivControl *control() const { return velobject_cast<VelSkivControl>(button()); }

    // The button's text "Save" measured in the button's font.
    EstrelTextSize textSize() const
    {
        const VelSkivTextMetrics metrics(control()->font());
        return {metrics.advance("Save"), metrics.lineHeight()};
    }

    // One step towards a state: "hover", "unhover", "press" and "release" move the simulated pointer on the
    // button, as the runner's actions do, "pointer X,Y" moves it to (X, Y) in the button's coordinates (a
    // drag while pressed), "wheel DX,DY" turns the wheel over the button at the pointer (120 a notch), and
    // "advance MS" moves the engine's clock as the runner's --advance does; "focus" gives the button keyboard
    // focus (as by Tab) and "unfocus" takes it, "key NAME", "type TEXT" and "preedit TEXT" go to the item with
    // active focus, as the runner's --focus, --unfocus, --key, --type and --preedit; anything else is script
    // run in the application's context.
    void act(std::string_view step)
    {
        VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
        ASSERT_NE(input, nullptr);
        constexpr std::string_view advance = "advance ";
        constexpr std::string_view keyStep = "key ", typeStep = "type ", preeditStep = "preedit ";
        double x = 0, y = 0;
        if (step.starts_with(advance))
            engine->clock().advance(std::stod(std::string(step.substr(advance.size()))));
        else if (std::sscanf(std::string(step).c_str(), "pointer %lf,%lf", &x, &y) == 2)
            EXPECT_TRUE(input->pointer(button(), x, y)) << step;
        else if (std::sscanf(std::string(step).c_str(), "wheel %lf,%lf", &x, &y) == 2)
            EXPECT_TRUE(input->wheel(button(), x, y)) << step;
        else if (step == "hover")
            EXPECT_TRUE(input->hover(button()));
        else if (step == "unhover")
            EXPECT_TRUE(input->unhover(button()));
        else if (step == "press")
            EXPECT_TRUE(input->press(button()));
        else if (step == "release")
            EXPECT_TRUE(input->release(button()));
        else if (step == "focus")
            EXPECT_TRUE(input->focus(button()));
        else if (step == "unfocus")
            EXPECT_TRUE(input->unfocus());
        else if (step.starts_with(keyStep))
            EXPECT_TRUE(input->key(std::string(step.substr(keyStep.size())))) << step;
        else if (step.starts_with(typeStep))
            EXPECT_TRUE(input->type(std::string(step.substr(typeStep.size())))) << step;
        else if (step.starts_with(preeditStep))
            EXPECT_TRUE(input->preedit(std::string(step.substr(preeditStep.size())))) << step;
        else if (const std::string error = eval(step); error.starts_with("error: "))
            ADD_FAILURE() << step << ": " << error;
    }

    // Every binding of the application evaluates natively and by the interpreter alike.
    void expectBindingsAlike()
    {
        const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(root.get());
        EXPECT_GT(check.checked, 0);
        EXPECT_THAT(check.mismatches, testing::ElementsAre());
    }

    // The print forms of the runner.
    static std::string colour(std::uint32_t argb)
    {
        char text[10];
        std::snprintf(text, sizeof text, "#%08X", unsigned(argb));
        return text;
    }
    static std::string number(double value) { return VelMorlEngine::printForm(VelMorlValue(value)); }
    static std::string boolean(bool value) { return value ? "true" : "false"; }

private:
    ScopedEnvironment m_environment;
};
