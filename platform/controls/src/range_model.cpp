/*
 * Keeps the numbers of a range: two ends, a value and a step size. Setters check their input,
 * store it and return a mask of what changed, or 0; they emit no signals, which is left to the
 * caller. The first end may be greater than the second. Until finishCreation the value is kept as
 * given, and after that it stays between the ends.
 */
#include <velk/controls/range_model.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <velk/morl/warning.h>

namespace {

std::string numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    std::string text = std::to_string(number);
    // to_string writes six decimals: 2.500000 becomes 2.5, and 10.000000 becomes "10." because the
    // point stops the erasing before the zeros of 10.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

VelSkivRangeModel::VelSkivRangeModel(const VelObject *owner, double from, double to, double value)
    : m_owner(owner), m_from(from), m_to(to), m_value(value)
{}

double VelSkivRangeModel::position() const
{
    // An empty range would divide by zero below.
    if (m_from == m_to)
        return 0;
    // The signs cancel in a descending range: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    // The clamp is needed during creation, when the value may lie outside.
    return std::clamp((m_value - m_from) / (m_to - m_from), 0.0, 1.0);
}

double VelSkivRangeModel::bounded(double value) const
{
    // std::clamp needs the lower bound first, and m_from may be the upper one.
    return std::clamp(value, std::min(m_from, m_to), std::max(m_from, m_to));
}

unsigned VelSkivRangeModel::changeValue(double value, double oldPosition)
{
    unsigned changed = 0;
    // 0.0 and -0.0 compare equal, so the sign is compared too and a change between them is still
    // stored and reported.
    if (value != m_value || std::signbit(value) != std::signbit(m_value)) {
        m_value = value;
        changed |= Value;
    }
    if (position() != oldPosition)
        changed |= Position;
    return changed;
}

unsigned VelSkivRangeModel::setFrom(double from)
{
    if (!std::isfinite(from)) {
        velMorlObjectWarning(m_owner,
                             "from: " + numberText(from) + " is not a finite number; it stays " + numberText(m_from));
        return 0;
    }
    if (from == m_from)
        return 0;
    // Must be read before the end changes: in 0 to 10 with the value 5, setting from to 5 keeps
    // the value but moves the position from 0.5 to 0.
    const double oldPosition = position();
    m_from = from;
    return From | changeValue(m_creating ? m_value : bounded(m_value), oldPosition);
}

unsigned VelSkivRangeModel::setTo(double to)
{
    if (!std::isfinite(to)) {
        velMorlObjectWarning(m_owner,
                             "to: " + numberText(to) + " is not a finite number; it stays " + numberText(m_to));
        return 0;
    }
    if (to == m_to)
        return 0;
    const double oldPosition = position();
    m_to = to;
    return To | changeValue(m_creating ? m_value : bounded(m_value), oldPosition);
}

unsigned VelSkivRangeModel::setValue(double value)
{
    // Infinity is let through, as bounding turns it into the end on its side.
    if (std::isnan(value)) {
        velMorlObjectWarning(m_owner, "value: NaN is not a number; it stays " + numberText(m_value));
        return 0;
    }
    return changeValue(m_creating ? value : bounded(value), position());
}

unsigned VelSkivRangeModel::setStepSize(double stepSize)
{
    // The negated comparison also refuses NaN, for which every comparison is false.
    if (!(stepSize >= 0) || std::isinf(stepSize)) {
        velMorlObjectWarning(m_owner, "stepSize: " + numberText(stepSize) +
                                          " is not a finite number of 0 or more; it stays " + numberText(m_stepSize));
        return 0;
    }
    if (stepSize == m_stepSize)
        return 0;
    m_stepSize = stepSize;
    return StepSize;
}

double VelSkivRangeModel::valueAt(double position) const
{
    const double p = std::clamp(std::isnan(position) ? 0.0 : position, 0.0, 1.0);
    double value = m_from + (m_to - m_from) * p;
    if (m_stepSize > 0) {
        // Steps count from m_from towards m_to. In 0 to 10 with step size 4, position 0.9 gives 9,
        // or 2.25 steps, and so 8; position 1 gives 2.5 steps, rounded to 3, and 12 is bounded to
        // 10.
        const double steps = std::round(std::abs(value - m_from) / m_stepSize);
        value = m_from + (m_to >= m_from ? 1 : -1) * steps * m_stepSize;
    }
    return bounded(value);
}

unsigned VelSkivRangeModel::finishCreation()
{
    m_creating = false;
    // Bounding does not move the position, which is clamped already: 15 in 0 to 10 stands at 1
    // before and after, so only Value is reported.
    return changeValue(bounded(m_value), position());
}
