#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>

// A font request: families in order of preference, a size in pixels or points, a weight (1 to 1000) and italic.
// Unset values (-1, 0 weight) mean "the default font's".
class VEL_EXPORT VelFont
{
public:
    VelFont() = default;
    explicit VelFont(const std::string &family) : m_families{family} {}

    // The process default font: the family the font system resolves for "sans-serif", 12 pixels, weight 400.
    static VelFont defaultFont();
    // The largest size in pixels that a face can be set to; a larger request is measured at this size.
    static constexpr int maxPixelSize = 65535;

    std::string family() const { return m_families.empty() ? std::string() : m_families.front(); }
    const std::vector<std::string> &families() const { return m_families; }
    void setFamily(const std::string &family) { m_families = {family}; }
    void setFamilies(std::vector<std::string> families) { m_families = std::move(families); }

    int pixelSize() const { return m_pixelSize; }
    void setPixelSize(int size)
    {
        m_pixelSize = size;
        m_pointSize = -1;
    }
    double pointSize() const { return m_pointSize; }
    void setPointSize(double size)
    {
        m_pointSize = size;
        m_pixelSize = -1;
    }
    int weight() const { return m_weight; }
    void setWeight(int weight) { m_weight = weight; }
    bool italic() const { return m_italic; }
    void setItalic(bool italic) { m_italic = italic; }

    bool operator==(const VelFont &) const = default;

private:
    std::vector<std::string> m_families;
    int m_pixelSize = -1;
    double m_pointSize = -1;
    int m_weight = 0;
    bool m_italic = false;
};

// What the font system actually uses for a font request. Sizes are in pixels; a point size counts at
// 96 dpi, a font without a size has 12 pixels, and one above VelFont::maxPixelSize has that size.
class VEL_EXPORT VelFontInfo
{
public:
    explicit VelFontInfo(const VelFont &font);

    // The family the font system resolves (fontconfig's best match), or empty when none.
    const std::string &family() const { return m_family; }
    // Metrics of the matched font file at the font's size: ascent + descent (each rounded up to whole
    // pixels), and the sum of the unhinted advances of the glyphs of a UTF-8 text (no kerning).
    // Both are 0 when nothing matched.
    double height() const;
    double horizontalAdvance(const std::string &text) const;

private:
    VelFont m_font;
    std::string m_family;
    std::string m_file;
    int m_faceIndex = 0;
    double m_pixelSize = 12;
};

// Font matching uses the system's fontconfig configuration unless another one is installed here; tests
// make a family resolvable that way without installing fonts (see velk/testing/font_test_configuration.h). The text is
// a fontconfig configuration document. When it does not load, a warning is logged, the current
// configuration stays and the result is false.
VEL_EXPORT bool velSetFontConfiguration(std::string_view configText);
// Back to the system's configuration.
VEL_EXPORT void velResetFontConfiguration();
