/*
 * Resolves a font request to a face and measures text with it. VelFontInfo matches once, in its
 * constructor, and its measurements reuse the stored file, face index and pixel size; without a
 * file they are 0.
 */
#include <velk/font.h>

#include "font_faces.h"
#include "font_matching.h"

VelFont VelFont::defaultFont()
{
    VelFont request("sans-serif");
    request.setPixelSize(12);
    request.setWeight(400);
    const VelFontMatching::Match match = VelFontMatching::match(request);
    // Without a match the request keeps the generic "sans-serif".
    if (!match.family.empty())
        request.setFamily(match.family);
    return request;
}

VelFontInfo::VelFontInfo(const VelFont &font) : m_font(font), m_pixelSize(VelFontMatching::pixelSize(font))
{
    VelFontMatching::Match match = VelFontMatching::match(font);
    m_family = std::move(match.family);
    m_file = std::move(match.file);
    m_faceIndex = match.faceIndex;
}

double VelFontInfo::height() const
{
    return m_file.empty() ? 0 : VelFontFaces::height(m_file, m_faceIndex, m_pixelSize);
}

double VelFontInfo::horizontalAdvance(const std::string &text) const
{
    return m_file.empty() ? 0 : VelFontFaces::horizontalAdvance(m_file, m_faceIndex, m_pixelSize, text);
}
