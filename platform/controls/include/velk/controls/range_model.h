#pragma once

#include <velk/global.h>

class VelObject;

// The value range of the range controls (slider, range slider handles, dial, progress bar): `from`, `to`,
// `value`, `stepSize` and the position of the value along the range.
//
// from and to may come in either order; value always lies between them. A bound that is not a finite number,
// a value that is not a number and a negative step size are refused with a warning located at the owner,
// leaving the model as it was; an infinite value goes to the bound it points at. A step size of 0 means no
// stepping. While the owner is being created the value is kept as given, so that a document may set it before
// the bounds; finishCreation() then brings it into the range.
class VEL_EXPORT VelSkivRangeModel
{
public:
    // What a call changed, as bits.
    enum Change : unsigned { From = 1, To = 2, Value = 4, StepSize = 8, Position = 16 };

    explicit VelSkivRangeModel(const VelObject *owner, double from = 0, double to = 1, double value = 0);

    double from() const { return m_from; }
    double to() const { return m_to; }
    double value() const { return m_value; }
    double stepSize() const { return m_stepSize; }
    // Where the value lies from `from` (0) to `to` (1); 0 when the range is empty.
    double position() const;
    // The position as drawn: counted from the far end along a vertical control (whose values grow upwards)
    // or a mirrored one.
    static double visualPosition(double position, bool vertical, bool mirrored)
    {
        return vertical || mirrored ? 1 - position : position;
    }

    unsigned setFrom(double from);
    unsigned setTo(double to);
    unsigned setValue(double value);
    unsigned setStepSize(double stepSize);
    // The value at a position (clamped to 0..1) along the range, on a step when there is a step size.
    double valueAt(double position) const;
    // value brought between the bounds.
    double bounded(double value) const;

    void beginCreation() { m_creating = true; }
    unsigned finishCreation();

private:
    unsigned changeValue(double value, double oldPosition);

    const VelObject *m_owner;
    double m_from;
    double m_to;
    double m_value;
    double m_stepSize = 0;
    bool m_creating = false;
};
