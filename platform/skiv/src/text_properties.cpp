#include <velk/skiv/text_properties.h>

bool VelSkivTextProperties::setText(const std::string &text)
{
    if (text == m_text)
        return false;
    m_text = text;
    return true;
}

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
