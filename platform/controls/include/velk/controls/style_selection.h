#pragma once

#include <string>
#include <string_view>

#include <velk/global.h>

class VelMorlEngine;

// Which style "import VelkSkiv.Controls" gives in an engine: the style the engine was given (the runner's
// --style), else the one VELK_SKIV_CONTROLS_STYLE names, else the fallback style Tabor. A style NAME is the
// module VelkSkiv.Controls.NAME. The control set installs the redirect on every engine as it is made.
class VEL_EXPORT VelSkivStyleSelection
{
public:
    static constexpr std::string_view controlsModule = "VelkSkiv.Controls";
    static constexpr std::string_view fallbackStyle = "Tabor";

    // The engine's selected style, read at each call.
    static std::string style(const VelMorlEngine &engine);
    // "VelkSkiv.Controls." followed by the style's name.
    static std::string moduleOf(std::string_view style);

    // Sends the engine's imports of VelkSkiv.Controls to the module of the style selected at the time of each
    // import.
    static void install(VelMorlEngine &engine);
};
