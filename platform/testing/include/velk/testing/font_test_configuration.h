#pragma once

#include <string>

#include <velk/global.h>

// Makes a font family resolvable for the lifetime of the object, without installing fonts: a temporary
// directory holds a copy of an installed font, and a private fontconfig configuration (the system's plus
// that directory) gives the copy the family name when it scans it. The configuration is installed with
// velSetFontConfiguration; destruction returns to the system's configuration and removes the directory.
// One at a time.
class VelFontTestConfiguration
{
public:
    explicit VelFontTestConfiguration(std::string family = "Sevra UI",
                                      std::string sourceFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ~VelFontTestConfiguration();
    VEL_DISABLE_COPY(VelFontTestConfiguration)

    // False when the font could not be copied or the configuration did not load (a warning says why).
    bool isActive() const { return m_active; }
    // The copy that the family resolves to.
    const std::string &fontFile() const { return m_fontFile; }

private:
    std::string m_directory;
    std::string m_fontFile;
    bool m_active = false;
};
