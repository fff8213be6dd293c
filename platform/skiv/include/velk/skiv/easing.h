#pragma once

#include <velk/global.h>
#include <velk/object.h>

// An easing curve: the `easing` group of an animation (`easing.type: Easing.OutCubic`), also registered,
// uncreatable, as `Easing` for its enumeration. The curves map progress 0..1 to eased progress, 0 to 0 and
// 1 to 1; each power family (Quad 2 to Quint 5) has its In, Out, InOut and OutIn forms.
class VEL_EXPORT VelSkivEasingCurve : public VelObject
{
    VEL_OBJECT(VelSkivEasingCurve)

public:
    enum Type : int {
        Linear,
        InQuad,
        OutQuad,
        InOutQuad,
        OutInQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        OutInCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        OutInQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        OutInQuint,
        InSine,
        OutSine,
        InOutSine,
        OutInSine,
        InExpo,
        OutExpo,
        InOutExpo,
        OutInExpo,
        InCirc,
        OutCirc,
        InOutCirc,
        OutInCirc,
    };

    explicit VelSkivEasingCurve(VelObject *parent = nullptr, Type type = Linear);

    Type type() const { return m_type; }
    // A value outside the enumeration is warned about and ignored.
    void setType(Type type);

    double valueForProgress(double progress) const { return valueForProgress(m_type, progress); }
    // progress is clamped to 0..1.
    static double valueForProgress(Type type, double progress);

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_EASING_CURVE_SIGNALS(X) X(TypeChanged, typeChanged)
    enum Signal { VEL_SKIV_EASING_CURVE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    Type m_type;
};
