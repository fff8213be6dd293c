#pragma once

#include <optional>

#include <velk/skiv/point.h>

class VelObject;
class VelSkivControl;
class VelSkivItem;

// What a point and an orientation mean along the sliders (Slider and RangeSlider).

// The position (0 at `from`, 1 at `to`) that a point of the slider's own coordinates picks for a handle:
// where the handle's centre would lie on the available length less the handle's own, clamped to 0..1 and
// counted from the far end when vertical (values grow upwards) or mirrored. None when the handle leaves no
// room to move along (it is as long as the available length or longer).
std::optional<double> velSkivSliderPositionAt(const VelSkivControl &slider, bool vertical, const VelSkivItem *handle,
                                              VelSkivPoint point);

// Whether orientation is Velk.Horizontal or Velk.Vertical (also a tool separator's); any other value is warned
// about at owner.
bool velSkivIsSliderOrientation(const VelObject *owner, int orientation);

// Takes the handle's implicit size (0 without a handle) into size, width then height; gives which of the two
// changed, as bits 1 (width) and 2 (height).
unsigned velSkivTakeHandleSize(const VelSkivItem *handle, double (&size)[2]);
