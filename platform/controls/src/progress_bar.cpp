/*
 * Adds a visual position and an indeterminate flag to the range control. The visual position is
 * not stored but computed on each read from the position and the mirroring, so a change of either
 * has to be announced: rangeChange does it for the position and itemChange for the mirroring.
 */
#include <velk/controls/progress_bar.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivProgressBar::staticMetaObject =
    VelMetaObjectBuilder<VelSkivProgressBar>("VelSkivProgressBar", &VelSkivRangeControl::staticMetaObject)
        .signals({VEL_SKIV_PROGRESS_BAR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("visualPosition", &VelSkivProgressBar::visualPosition, "visualPositionChanged")
        .property("indeterminate", &VelSkivProgressBar::isIndeterminate, &VelSkivProgressBar::setIndeterminate,
                  "indeterminateChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivProgressBar, VelSkivRangeControl)

VelSkivProgressBar::VelSkivProgressBar(VelSkivItem *parent) : VelSkivRangeControl(parent) {}

VelSkivProgressBar::~VelSkivProgressBar() = default;

void VelSkivProgressBar::rangeChange(unsigned changed)
{
    // notify in the base class calls this after its own signals, so positionChanged has gone out
    // before visualPositionChanged.
    if (changed & VelSkivRangeModel::Position)
        velEmit(this, VisualPositionChanged);
}

double VelSkivProgressBar::visualPosition() const
{
    // The false is the vertical flag: a progress bar counts as horizontal whatever its shape.
    return VelSkivRangeModel::visualPosition(position(), false, isMirrored());
}

void VelSkivProgressBar::setIndeterminate(bool indeterminate)
{
    velUpdateProperty(this, IndeterminateChanged, m_indeterminate, indeterminate);
}

void VelSkivProgressBar::itemChange(Change change, VelSkivItem *other)
{
    VelSkivRangeControl::itemChange(change, other);
    // Mirroring turns the drawn position around, unless it stands in the middle.
    if (change == Change::MirrorHasChanged && 1 - position() != position())
        velEmit(this, VisualPositionChanged);
}
