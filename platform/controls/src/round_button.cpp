/*
 * A button whose radius follows half its shorter side on each resize until setRadius pins a value,
 * which resetRadius releases again.
 */
#include <velk/controls/round_button.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivRoundButton::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRoundButton>("VelSkivRoundButton", &VelSkivButton::staticMetaObject)
        .signals({VEL_SKIV_ROUND_BUTTON_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("radius", &VelSkivRoundButton::radius, &VelSkivRoundButton::setRadius,
                  &VelSkivRoundButton::resetRadius, "radiusChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRoundButton, VelSkivButton)

VelSkivRoundButton::VelSkivRoundButton(VelSkivItem *parent) : VelSkivButton(parent) {}

VelSkivRoundButton::~VelSkivRoundButton() = default;

void VelSkivRoundButton::setRadius(double radius)
{
    // Set even when the value equals the current one, so writing the automatic radius still pins
    // it against later resizes.
    m_radiusSet = true;
    velUpdateProperty(this, RadiusChanged, m_radius, radius);
}

void VelSkivRoundButton::resetRadius()
{
    m_radiusSet = false;
    followSize();
}

void VelSkivRoundButton::followSize()
{
    // A 100 by 40 button gets 20. The outer std::max keeps a negative width or height from giving
    // a negative radius.
    if (!m_radiusSet)
        velUpdateProperty(this, RadiusChanged, m_radius, std::max(0.0, std::min(width(), height()) / 2));
}

void VelSkivRoundButton::geometryChange(unsigned changed)
{
    VelSkivButton::geometryChange(changed);
    if (changed & Size)
        followSize();
}
