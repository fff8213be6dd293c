#pragma once

#include <velk/global.h>
#include <velk/object.h>

// The font weights as documents name them: `Font.Normal`, `Font.DemiBold`. They are values of `font.weight`,
// on the font's scale of 1 to 1000. The type is registered as `Font` in the module VelkSkiv and cannot be
// created.
class VEL_EXPORT VelSkivFontNamespace : public VelObject
{
    VEL_OBJECT(VelSkivFontNamespace)

public:
    enum Weight : int { Normal = 400, DemiBold = 600 };
};
