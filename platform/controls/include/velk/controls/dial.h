#pragma once

#include <optional>

#include <velk/controls/pointer_range_control.h>

// The dial template (`Dial`): a value between `from` and `to` (VelSkivRangeModel) set by turning a knob.
//
// `angle` is where the value stands on the dial in degrees, 0 straight up and growing clockwise: from lies at
// -140 and to at 140. The 80 degrees left at the bottom belong to no value, so that the two ends sit apart as
// the stops of a knob do, rather than meeting in one direction where the least and the greatest value could
// not be told apart. A press on the dial holds it (`pressed`) and sets the value from the direction of the
// pointer seen from the dial's centre, and so does each move of the pointer while the press lasts; a
// direction in the gap counts as the nearer end, and one taken at the very centre, which has none, leaves
// the value as it is. The release, or a press that ends otherwise, ends `pressed`. `handle` is the knob item,
// a part of the control.
class VEL_EXPORT VelSkivDial : public VelSkivPointerRangeControl
{
    VEL_OBJECT(VelSkivDial)

public:
    // The two ends of the dial in degrees from straight up.
    static constexpr double startAngle = -140;
    static constexpr double endAngle = 140;

    explicit VelSkivDial(VelSkivItem *parent = nullptr);
    ~VelSkivDial() override;

    double angle() const;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_DIAL_SIGNALS(X) X(AngleChanged, angleChanged)
    enum Signal { VEL_SKIV_DIAL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void rangeChange(unsigned changed) override;
    // From the angle of the point seen from the dial's centre, brought onto the dial's span; none at the
    // centre itself.
    std::optional<double> positionAt(VelSkivPoint point) const override;
};
