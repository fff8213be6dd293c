/*
 * Adds two independent flags, flat and highlighted, to the abstract button and publishes them with
 * their change signals. The setters store and notify, nothing more: neither flag influences the
 * other, and no painting or input is handled here. The base is constructed with the Button theme
 * scope.
 */
#include <velk/controls/button.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivButton::staticMetaObject =
    VelMetaObjectBuilder<VelSkivButton>("VelSkivButton", &VelSkivAbstractButton::staticMetaObject)
        .signals({VEL_SKIV_BUTTON_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("flat", &VelSkivButton::isFlat, &VelSkivButton::setFlat, "flatChanged")
        .property("highlighted", &VelSkivButton::isHighlighted, &VelSkivButton::setHighlighted, "highlightedChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivButton, VelSkivAbstractButton)

VelSkivButton::VelSkivButton(VelSkivItem *parent) : VelSkivAbstractButton(VelSkivTheme::Button, parent) {}

VelSkivButton::~VelSkivButton() = default;

void VelSkivButton::setFlat(bool flat) { velUpdateProperty(this, FlatChanged, m_flat, flat); }

void VelSkivButton::setHighlighted(bool highlighted)
{
    velUpdateProperty(this, HighlightedChanged, m_highlighted, highlighted);
}
