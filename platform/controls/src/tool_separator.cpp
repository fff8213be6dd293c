/*
 * A control that keeps an orientation, vertical at first, and offers it also as two read-only
 * properties.
 */
#include <velk/controls/tool_separator.h>

#include <velk/metaobject_builder.h>
#include <velk/skiv/namespace.h>

#include "slider_geometry.h"

// The horizontal and vertical properties follow from the orientation, so they share its notify
// signal and need none of their own.
const VelMetaObject VelSkivToolSeparator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivToolSeparator>("VelSkivToolSeparator", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_TOOL_SEPARATOR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("orientation", &VelSkivToolSeparator::orientation, &VelSkivToolSeparator::setOrientation,
                  "orientationChanged")
        .readOnlyProperty("horizontal", &VelSkivToolSeparator::isHorizontal, "orientationChanged")
        .readOnlyProperty("vertical", &VelSkivToolSeparator::isVertical, "orientationChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivToolSeparator, VelSkivControl)

VelSkivToolSeparator::VelSkivToolSeparator(VelSkivItem *parent)
    : VelSkivControl(parent), m_orientation(VelSkivNamespace::Vertical)
{}

VelSkivToolSeparator::~VelSkivToolSeparator() = default;

bool VelSkivToolSeparator::isHorizontal() const { return m_orientation == VelSkivNamespace::Horizontal; }

void VelSkivToolSeparator::setOrientation(int orientation)
{
    // An unchanged value returns before velSkivIsSliderOrientation is asked. A value it refuses
    // leaves the orientation as it was and emits nothing.
    if (orientation == m_orientation || !velSkivIsSliderOrientation(this, orientation))
        return;
    m_orientation = orientation;
    velEmit(this, OrientationChanged);
}
