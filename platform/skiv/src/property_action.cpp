/*
 * Writes one fixed value to the animation's tracks: endValue() hands the value out, and
 * updateCurrentTime() writes the end each track holds.
 */
#include <velk/skiv/property_action.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivPropertyAction::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPropertyAction>("VelSkivPropertyAction", &VelSkivTargetedAnimation::staticMetaObject)
        .signals({VEL_SKIV_PROPERTY_ACTION_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("value", &VelSkivPropertyAction::value, &VelSkivPropertyAction::setValue, "valueChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPropertyAction, VelSkivTargetedAnimation)

void VelSkivPropertyAction::setValue(const VelVariant &value) { velUpdateProperty(this, ValueChanged, m_value, value); }

std::optional<VelVariant> VelSkivPropertyAction::endValue() const
{
    // An unset value yields no end at all rather than an invalid variant.
    return m_value.isValid() ? std::optional<VelVariant>(m_value) : std::nullopt;
}

// The time plays no part, because nothing is interpolated.
void VelSkivPropertyAction::updateCurrentTime(double)
{
    for (const Track &track : tracks())
        write(track, track.to);
}
