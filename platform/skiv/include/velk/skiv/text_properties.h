#pragma once

#include <memory>
#include <string>

#include <velk/color.h>
#include <velk/font.h>
#include <velk/object.h>
#include <velk/skiv/text_metrics.h>

// What every item that shows a text keeps of it: the text, its font and colour, and the font's metrics, made
// when first needed after a font change. The Text item holds its text properties in one, and so does any
// other item that lays a text out (IconLabel), firing its own notifications when a setter reports a change.
class VEL_EXPORT VelSkivTextProperties
{
public:
    const std::string &text() const { return m_text; }
    // Each setter returns whether the value changed.
    bool setText(const std::string &text);
    const VelFont &font() const { return m_font; }
    bool setFont(const VelFont &font);
    VelColor color() const { return m_color; }
    bool setColor(VelColor color);

    const VelSkivTextMetrics &metrics();

private:
    std::string m_text;
    VelFont m_font;
    VelColor m_color = VelColor(0xFF000000);
    std::unique_ptr<VelSkivTextMetrics> m_metrics;
};

// The font system measures a larger font at its largest size: an item that takes such a font says so, with a
// warning located where the size was set.
VEL_EXPORT void velSkivWarnOfOversizedFont(const VelObject *item, const VelFont &font);
