#pragma once

class VelSkivTheme;

// Gives the theme its three fonts: System 15 px, Emphasized 15 px semi-bold (600), Navigation 24 px light
// (300), all in "Sevra UI" when the font system has it and in the default font's family otherwise.
void setUpThemeFonts(VelSkivTheme *theme);
