/*
 * Maps a progress between 0 and 1 to an eased value. The object holds a checked curve type, while
 * valueForProgress() depends on its arguments alone: it derives a family and a direction from the
 * type's number and builds all four directions from the family's "in" form. The order of the Type
 * values is therefore part of the calculation and must not change.
 */
#include <velk/skiv/easing.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <velk/log.h>
#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivEasingCurve::staticMetaObject =
    VelMetaObjectBuilder<VelSkivEasingCurve>("VelSkivEasingCurve", &VelObject::staticMetaObject)
        .enumeration("Type", {{"Linear", Linear},         {"InQuad", InQuad},         {"OutQuad", OutQuad},
                              {"InOutQuad", InOutQuad},   {"OutInQuad", OutInQuad},   {"InCubic", InCubic},
                              {"OutCubic", OutCubic},     {"InOutCubic", InOutCubic}, {"OutInCubic", OutInCubic},
                              {"InQuart", InQuart},       {"OutQuart", OutQuart},     {"InOutQuart", InOutQuart},
                              {"OutInQuart", OutInQuart}, {"InQuint", InQuint},       {"OutQuint", OutQuint},
                              {"InOutQuint", InOutQuint}, {"OutInQuint", OutInQuint}, {"InSine", InSine},
                              {"OutSine", OutSine},       {"InOutSine", InOutSine},   {"OutInSine", OutInSine},
                              {"InExpo", InExpo},         {"OutExpo", OutExpo},       {"InOutExpo", InOutExpo},
                              {"OutInExpo", OutInExpo},   {"InCirc", InCirc},         {"OutCirc", OutCirc},
                              {"InOutCirc", InOutCirc},   {"OutInCirc", OutInCirc}})
        .signals({VEL_SKIV_EASING_CURVE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("type", &VelSkivEasingCurve::type, &VelSkivEasingCurve::setType, "typeChanged", 0, "Type")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivEasingCurve, VelObject)

VelSkivEasingCurve::VelSkivEasingCurve(VelObject *parent, Type type) : VelObject(parent), m_type(type) {}

void VelSkivEasingCurve::setType(Type type)
{
    // A number outside the enumeration would yield a meaningless family, so it is reported and the
    // current type stays.
    if (type < Linear || type > OutInCirc) {
        velWarning("Easing: unknown easing type " + std::to_string(int(type)));
        return;
    }
    velUpdateProperty(this, TypeChanged, m_type, type);
}

namespace {

// Negative, so that they cannot clash with an exponent.
enum Family { Sine = -1, Expo = -2, Circ = -3 }; // the others are the powers 2 to 5

// The "in" form of each family; the others are made from it.
double easeIn(int family, double t)
{
    switch (family) {
    case Sine: return std::sin((t - 1) * std::numbers::pi / 2) + 1;
    // The plain power starts at 1/1024 for t = 0. Subtracting that and rescaling makes the curve
    // run exactly from 0 to 1.
    case Expo: return (std::pow(2.0, 10 * (t - 1)) - 1.0 / 1024) / (1 - 1.0 / 1024);
    // Needs t no greater than 1, or the root would be of a negative number; the clamp in
    // valueForProgress() ensures it.
    case Circ: return 1 - std::sqrt(1 - t * t);
    default: return std::pow(t, family);
    }
}

} // namespace

double VelSkivEasingCurve::valueForProgress(Type type, double progress)
{
    const double t = std::clamp(progress, 0.0, 1.0);
    // NaN passes through the clamp and is returned as it is.
    if (type == Linear || std::isnan(progress))
        return t;
    // InQuad..OutInQuint are the powers 2..5; then Sine, Expo and Circ.
    const int index = int(type) - 1;
    // Each family takes four consecutive types. InOutCubic is 7, so index 6 gives group 1, power 3
    // and direction 2. InSine is 17, so index 16 gives group 4 and family -1, which is Sine.
    const int group = index / 4;
    const int family = group < 4 ? group + 2 : -(group - 3);
    const auto in = [family](double x) { return easeIn(family, x); };
    // The "in" curve turned half round about its centre: for Quad, in(0.5) is 0.25 and out(0.5) is
    // 0.75.
    const auto out = [&in](double x) { return 1 - in(1 - x); };
    switch (index % 4) {
    case 0: return in(t);
    case 1: return out(t);
    // Two half-size curves that meet at 0.5. InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    case 2: return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(2 * t - 1) / 2;
    default: return t < 0.5 ? out(2 * t) / 2 : 0.5 + in(2 * t - 1) / 2;
    }
}
