#pragma once

#include <string>

#include <velk/font.h>

// Resolving font requests through fontconfig, with the configuration that velSetFontConfiguration installs.
namespace VelFontMatching {

struct Match
{
    std::string family; // empty when nothing matched
    std::string file;
    int faceIndex = 0;
};

// The size a request is laid out at: its pixel size, else its point size at 96 dpi, else 12.
double pixelSize(const VelFont &font);
// fontconfig's best match for the request; unset weight and size count as the default font's.
Match match(const VelFont &font);

} // namespace VelFontMatching
