/*
 * Holds the state of one spin box button: its indicator, the indicator's implicit size, and
 * whether it is pressed or hovered. Finding out what the pointer is over is left to the spin box,
 * which sets both states. A new indicator is handed to the spin box to be swapped in, and the spin
 * box calls back when that item's implicit size changes or the item is destroyed.
 */
#include <velk/controls/spin_box_button.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/controls/spin_box.h>

#include "part_size_signals.h"

const VelMetaObject VelSkivSpinBoxButton::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSpinBoxButton>("VelSkivSpinBoxButton", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_SPIN_BOX_BUTTON_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("indicator", &VelSkivSpinBoxButton::indicator, &VelSkivSpinBoxButton::setIndicator,
                  "indicatorChanged")
        .readOnlyProperty("implicitIndicatorWidth", &VelSkivSpinBoxButton::implicitIndicatorWidth,
                          "implicitIndicatorWidthChanged")
        .readOnlyProperty("implicitIndicatorHeight", &VelSkivSpinBoxButton::implicitIndicatorHeight,
                          "implicitIndicatorHeightChanged")
        .property("pressed", &VelSkivSpinBoxButton::isPressed, &VelSkivSpinBoxButton::setPressed, "pressedChanged")
        .property("hovered", &VelSkivSpinBoxButton::isHovered, &VelSkivSpinBoxButton::setHovered, "hoveredChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSpinBoxButton, VelObject)

VelSkivSpinBoxButton::VelSkivSpinBoxButton(VelSkivSpinBox *spinBox) : VelObject(spinBox), m_spinBox(spinBox) {}

VelSkivSpinBoxButton::~VelSkivSpinBoxButton() = default;

void VelSkivSpinBoxButton::setIndicator(VelSkivItem *indicator)
{
    if (!m_spinBox->replaceIndicator(m_indicator, indicator))
        return;
    velEmit(this, IndicatorChanged);
    updateIndicatorSize();
    // The new indicator may lie under a pointer that has not moved, or the old one may have been
    // the hovered one, so hovering is worked out again.
    m_spinBox->updateHoveredButtons();
}

void VelSkivSpinBoxButton::updateIndicatorSize()
{
    // Also runs without an indicator, after one was removed or destroyed, so that the implicit
    // size follows.
    const unsigned changed = m_indicatorSize.update(m_indicator);
    velSkivEmitPartSizeChanges(this, changed, ImplicitIndicatorWidthChanged, ImplicitIndicatorHeightChanged);
}

void VelSkivSpinBoxButton::indicatorDestroyed()
{
    // Cleared before anything is emitted, so that neither a listener nor the size update reaches
    // the item that is going. Hovered and pressed are then reset directly, since no pointer can be
    // over a missing indicator.
    m_indicator = nullptr;
    velEmit(this, IndicatorChanged);
    updateIndicatorSize();
    setHovered(false);
    setPressed(false);
}

void VelSkivSpinBoxButton::setPressed(bool pressed) { velUpdateProperty(this, PressedChanged, m_pressed, pressed); }

void VelSkivSpinBoxButton::setHovered(bool hovered) { velUpdateProperty(this, HoveredChanged, m_hovered, hovered); }
