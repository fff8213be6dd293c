#pragma once

#include <velk/color.h>
#include <velk/global.h>
#include <velk/object.h>
#include <velk/variant.h>

class VelMorlEngine;

// The `Color` singleton of VelkSkiv.Controls.impl: colour helpers for the documents.
class VEL_EXPORT VelSkivColorHelper : public VelObject
{
    VEL_OBJECT(VelSkivColorHelper)

public:
    explicit VelSkivColorHelper(VelObject *parent = nullptr);

    static VelObject *singletonFactory(VelMorlEngine *engine);

    // The colour with its alpha multiplied by the opacity, which is clamped to 0..1 (so a translucent colour
    // stays proportionally translucent); the alpha is rounded to the nearest integer, halves away from 0.
    // A colour is a colour value or a text that the colour parser accepts. Anything else, or an opacity that
    // is not a number, gives a warning and the invalid colour.
    VelColor transparent(const VelVariant &color, double opacity) const;
};
