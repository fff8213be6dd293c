#pragma once

// What the engine targets share: one engine for the whole run, on the build's import directory with the
// Estrel style as the runner selects it, the style plugin loaded before the first input, and the log silenced
// (a warning per input would cost more than the input itself). The environment that configures the style is
// cleared, so that a run does not depend on the shell it was started from.

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <velk/log.h>
#include <velk/url.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/morl/input_simulator.h>

// Fontconfig keeps parts of a loaded configuration through offsets rather than pointers: the leak sanitizer,
// checking after an input, takes them for leaks although the configuration frees them when it goes (the
// runner, checked at exit, leaks nothing). Its frames carry no frame pointers, so only the library names them.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// Not a report per input of what was suppressed.
extern "C" const char *__lsan_default_options() { return "print_suppressions=0"; }

namespace VelFuzz {

inline VelMorlEngine &engine()
{
    static VelMorlEngine *const engine = [] {
        for (const char *variable : {"VELK_SKIV_CONTROLS_ESTREL_THEME", "VELK_SKIV_CONTROLS_ESTREL_ACCENT",
                                     "VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", "VELK_SKIV_CONTROLS_ESTREL_BACKGROUND",
                                     "VELK_SKIV_CONTROLS_CONF", "VELK_SKIV_CONTROLS_STYLE", "VELK_COLOR_SCHEME"})
            ::unsetenv(variable);
        velInstallMessageHandler([](VelMsgType, const VelMessageContext &, const std::string &) {});
        // Never destroyed: the run ends with the process, and the plugin stays loaded for every input.
        auto *made = new VelMorlEngine(std::vector<std::string>{VELK_IMPORTS_DIR});
        made->setStyleName("Estrel");
        VelMorlComponent warmUp(made, "import VelkSkiv.Controls.Estrel\nButton {}\n",
                                VelUrl("file:///velk-fuzz/WarmUp.morl"));
        if (std::unique_ptr<VelObject> button{warmUp.create()}; !button)
            std::abort(); // the plugin did not load: every input would only test the error path
        return made;
    }();
    return *engine;
}

// A document of the input instantiated in the engine; null root when it does not compile or create.
struct Instance
{
    explicit Instance(std::string_view source)
        : component(&engine(), source, VelUrl("file:///velk-fuzz/Document.morl")),
          root(component.isError() ? nullptr : component.create())
    {}

    VelMorlComponent component;
    std::unique_ptr<VelObject> root;
};

} // namespace VelFuzz
