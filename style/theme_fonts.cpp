/*
 * Derives the theme's three fonts as copies of one base, so the family chosen there reaches them
 * all and each copy sets only what differs.
 */
#include "theme_fonts.h"

#include <velk/font.h>
#include <velk/controls/theme.h>

void setUpThemeFonts(VelSkivTheme *theme)
{
    VelFont font = VelFont::defaultFont();
    const VelFont probe("Sevra UI");
    // Only a match by name: fontconfig resolves any family to some installed font.
    if (VelFontInfo(probe).family() == probe.family())
        font.setFamilies({probe.family()});

    // Must come before the copies below: `emphasized` keeps these 15 px.
    font.setPixelSize(15);
    theme->setFont(VelSkivTheme::System, font);

    VelFont emphasized = font;
    emphasized.setWeight(600);
    theme->setFont(VelSkivTheme::Emphasized, emphasized);

    VelFont navigation = font;
    navigation.setPixelSize(24);
    navigation.setWeight(300);
    theme->setFont(VelSkivTheme::Navigation, navigation);
}
