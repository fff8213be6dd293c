/*
 * Holds one optional font per scope in a single shared theme object.
 */
#include <velk/controls/theme.h>

#include <string>

#include <velk/log.h>

VelSkivTheme *VelSkivTheme::instance()
{
    static VelSkivTheme theme;
    return &theme;
}

static bool isScope(int scope) { return scope >= 0 && scope < VelSkivTheme::ScopeCount; }

void VelSkivTheme::setFont(Scope scope, const VelFont &font)
{
    if (!isScope(scope)) {
        velWarning("the theme has no font scope " + std::to_string(int(scope)));
        return;
    }
    m_fonts[std::size_t(scope)] = font;
}

// A scope without its own font takes the System font, then the default. An out-of-range scope goes
// the same way instead of indexing m_fonts.
VelFont VelSkivTheme::font(Scope scope) const
{
    if (isScope(scope) && m_fonts[std::size_t(scope)])
        return *m_fonts[std::size_t(scope)];
    if (m_fonts[System])
        return *m_fonts[System];
    return VelFont::defaultFont();
}
