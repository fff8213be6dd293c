#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <velk/url.h>
#include <velk/morl/engine.h>
#include <velk/morl/input_simulator.h>
#include <velk/morl/value.h>
#include <velk/skiv/text_metrics.h>
#include <velk/controls/control.h>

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
        return std::string("import VelkSkiv\nimport ") + source.import + "\n\nItem {\n    id: app\n    " + source.app +
               "\n    " + controlType +
               " {\n        id: button\n        text: \"Save\"\n        icon.name: \"star\"\n        " + source.button +
               "\n    }\n}\n";
    }

    // Creates the application; false when it does not instantiate (errors() tells why).
    bool load(const EstrelApplicationSource &source)
    {
        auto application = std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"});
        if (std::string_view(source.import) == "VelkSkiv.Controls")
            application->setStyleName("Estrel");
        return instantiate(std::move(application), VelUrl("file:///estrel-test/Application.morl"),
                           documentText(source)) != nullptr;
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
    // button, as the runner's actions do, and "pointer X,Y" moves it to (X, Y) in the button's coordinates (a
    // drag while pressed); anything else is script run in the application's context.
    void act(std::string_view step)
    {
        VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
        ASSERT_NE(input, nullptr);
        double x = 0, y = 0;
        if (std::sscanf(std::string(step).c_str(), "pointer %lf,%lf", &x, &y) == 2)
            EXPECT_TRUE(input->pointer(button(), x, y)) << step;
        else if (step == "hover")
            EXPECT_TRUE(input->hover(button()));
        else if (step == "unhover")
            EXPECT_TRUE(input->unhover(button()));
        else if (step == "press")
            EXPECT_TRUE(input->press(button()));
        else if (step == "release")
            EXPECT_TRUE(input->release(button()));
        else if (const std::string error = eval(step); error.starts_with("error: "))
            ADD_FAILURE() << step << ": " << error;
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
