#include <velk/controls/button.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivButton::staticMetaObject =
    VelMetaObjectBuilder<VelSkivButton>("VelSkivButton", &VelSkivAbstractButton::staticMetaObject)
        .signals({VEL_SKIV_BUTTON_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("flat", &VelSkivButton::isFlat, &VelSkivButton::setFlat, "flatChanged")
        .property("highlighted", &VelSkivButton::isHighlighted, &VelSkivButton::setHighlighted,
                  "highlightedChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivButton, VelSkivAbstractButton)

VelSkivButton::VelSkivButton(VelSkivItem *parent) : VelSkivAbstractButton(VelSkivTheme::Button, parent) {}

VelSkivButton::~VelSkivButton() = default;

void VelSkivButton::setFlat(bool flat)
{
    if (flat == m_flat)
        return;
    m_flat = flat;
    velEmit(this, FlatChanged);
}

void VelSkivButton::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    velEmit(this, HighlightedChanged);
}
