#pragma once

#include <utility>

#include <velk/object.h>
#include <velk/controls/range_model.h>

// A range control's own signals for the properties of its VelSkivRangeModel; -1 for one it does not have.
struct VelSkivRangeSignals
{
    int from = -1;
    int to = -1;
    int value = -1;
    int stepSize = -1;
    int position = -1;
};

// Emits the owner's signal for each VelSkivRangeModel::Change bit set in changed, in the order of the model's
// properties, so that a bound reading `value` already sees the new `from`.
template <class C>
void velSkivEmitRangeChanges(C *owner, unsigned changed, const VelSkivRangeSignals &signals)
{
    const std::pair<unsigned, int> rows[] = {{VelSkivRangeModel::From, signals.from},
                                             {VelSkivRangeModel::To, signals.to},
                                             {VelSkivRangeModel::Value, signals.value},
                                             {VelSkivRangeModel::StepSize, signals.stepSize},
                                             {VelSkivRangeModel::Position, signals.position}};
    for (const auto &[bit, signal] : rows)
        if ((changed & bit) && signal >= 0)
            velEmit(owner, signal);
}
