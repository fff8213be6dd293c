/*
 * Offers documents a method that scales the alpha of a colour, given either as a colour value or
 * as text. Unusable input gives a warning and an invalid colour rather than an exception.
 */
#include <velk/controls/color_helper.h>

#include <algorithm>
#include <cmath>

#include <velk/log.h>
#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivColorHelper::staticMetaObject =
    VelMetaObjectBuilder<VelSkivColorHelper>("VelSkivColorHelper", &VelObject::staticMetaObject)
        .method("transparent", &VelSkivColorHelper::transparent, {"color", "opacity"})
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivColorHelper, VelObject)

VelSkivColorHelper::VelSkivColorHelper(VelObject *parent) : VelObject(parent) {}

VelObject *VelSkivColorHelper::singletonFactory(VelMorlEngine *) { return new VelSkivColorHelper; }

VelColor VelSkivColorHelper::transparent(const VelVariant &color, double opacity) const
{
    VelColor base;
    if (const VelColor *value = color.get<VelColor>())
        base = *value;
    else if (const std::string *text = color.get<std::string>())
        base = VelColor::fromString(*text);
    if (!base.isValid()) {
        velWarning("Color.transparent: not a colour: " + (color.isValid() ? color.toString() : "undefined"));
        return VelColor();
    }
    // Clamping does not remove NaN, and converting it to an integer below would be undefined.
    if (std::isnan(opacity)) {
        velWarning("Color.transparent: the opacity is not a number");
        return VelColor();
    }
    // An opacity outside 0 to 1 counts as the nearer limit. Alpha 255 at opacity 0.5 gives 127.5,
    // which rounds to 128.
    const double alpha = std::round(base.alpha() * std::clamp(opacity, 0.0, 1.0));
    return VelColor((std::uint32_t(alpha) << 24) | (base.argb() & 0x00FFFFFF));
}
