/*
 * Holds the arithmetic and checks that sliders share, as free functions that keep no state: the
 * caller passes in the handle, the orientation and the stored size.
 */
#include "slider_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <velk/morl/warning.h>
#include <velk/skiv/item.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/control.h>
#include <velk/controls/range_model.h>

std::optional<double> velSkivSliderPositionAt(const VelSkivControl &slider, bool vertical, const VelSkivItem *handle,
                                              VelSkivPoint point)
{
    const double handleLength = !handle ? 0 : vertical ? handle->height() : handle->width();
    const double along = vertical ? point.y - slider.topPadding() : point.x - slider.leftPadding();
    const double extent = (vertical ? slider.availableHeight() : slider.availableWidth()) - handleLength;
    // Written as a negation so that a NaN extent is refused too; a plain test for <= 0 would let
    // it through.
    if (!(extent > 0) || std::isnan(along))
        return std::nullopt;
    // Half the handle comes off so that its centre lands on the point. With 200 available, a
    // handle of 20 and a point at 100, (100 - 10) / 180 gives 0.5; a point at 5 gives less than 0
    // and is clamped to 0.
    const double visual = std::clamp((along - handleLength / 2) / extent, 0.0, 1.0);
    // Counting from the far end is its own inverse.
    return VelSkivRangeModel::visualPosition(visual, vertical, slider.isMirrored());
}

bool velSkivIsSliderOrientation(const VelObject *owner, int orientation)
{
    if (orientation == VelSkivNamespace::Horizontal || orientation == VelSkivNamespace::Vertical)
        return true;
    velMorlObjectWarning(owner, "orientation: " + std::to_string(orientation) +
                                    " is not Velk.Horizontal (1) or Velk.Vertical (2); ignored");
    return false;
}

unsigned velSkivTakeHandleSize(const VelSkivItem *handle, double (&size)[2])
{
    // Removing a handle of 20 by 20 gives 3, since both lengths fall to 0; asking again gives 0.
    const double taken[2] = {handle ? handle->implicitWidth() : 0, handle ? handle->implicitHeight() : 0};
    unsigned changed = 0;
    for (int i = 0; i < 2; ++i) {
        if (taken[i] != size[i]) {
            size[i] = taken[i];
            changed |= 1u << i;
        }
    }
    return changed;
}
