/*
 * Stores the text, font and color of a text item, with metrics built from the font on first use.
 * Each setter returns whether the value changed, which tells the caller if there is anything to
 * update.
 */
#include <velk/skiv/text_properties.h>

#include <velk/morl/value_print_form.h>
#include <velk/morl/warning.h>

bool VelSkivTextProperties::setText(const std::string &text)
{
    if (text == m_text)
        return false;
    m_text = text;
    return true;
}

// Dropping the metrics makes the next metrics() call build them for the new font. References
// obtained from metrics() before this call are dangling afterwards.
bool VelSkivTextProperties::setFont(const VelFont &font)
{
    if (font == m_font)
        return false;
    m_font = font;
    m_metrics.reset();
    return true;
}

bool VelSkivTextProperties::setColor(VelColor color)
{
    if (color == m_color)
        return false;
    m_color = color;
    return true;
}

const VelSkivTextMetrics &VelSkivTextProperties::metrics()
{
    if (!m_metrics)
        m_metrics = std::make_unique<VelSkivTextMetrics>(m_font);
    return *m_metrics;
}

// The point size counts only when no pixel size is set, converted at 96 pixels to 72 points, so 12
// points are 16 pixels.
void velSkivWarnOfOversizedFont(const VelObject *item, const VelFont &font)
{
    std::string size;
    if (font.pixelSize() > VelFont::maxPixelSize)
        size = "pixelSize " + std::to_string(font.pixelSize());
    else if (font.pixelSize() <= 0 && font.pointSize() * 96.0 / 72.0 > VelFont::maxPixelSize)
        size = "pointSize " + velMorlPrintForm(VelMorlValue(font.pointSize()));
    else
        return;
    velMorlObjectWarning(item, "font " + size + " is larger than the largest font size, " +
                                   std::to_string(VelFont::maxPixelSize) +
                                   " pixels; the text is measured at that size");
}
