#include <velk/controls/progress_bar.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/controls/range_signals.h>

const VelMetaObject VelSkivProgressBar::staticMetaObject =
    VelMetaObjectBuilder<VelSkivProgressBar>("VelSkivProgressBar", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_PROGRESS_BAR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("from", &VelSkivProgressBar::from, &VelSkivProgressBar::setFrom, "fromChanged")
        .property("to", &VelSkivProgressBar::to, &VelSkivProgressBar::setTo, "toChanged")
        .property("value", &VelSkivProgressBar::value, &VelSkivProgressBar::setValue, "valueChanged")
        .readOnlyProperty("position", &VelSkivProgressBar::position, "positionChanged")
        .readOnlyProperty("visualPosition", &VelSkivProgressBar::visualPosition, "visualPositionChanged")
        .property("indeterminate", &VelSkivProgressBar::isIndeterminate, &VelSkivProgressBar::setIndeterminate,
                  "indeterminateChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivProgressBar, VelSkivControl)

VelSkivProgressBar::VelSkivProgressBar(VelSkivItem *parent) : VelSkivControl(parent) {}

VelSkivProgressBar::~VelSkivProgressBar() = default;

void VelSkivProgressBar::notify(unsigned changed)
{
    velSkivEmitRangeChanges(this, changed,
                            {.from = FromChanged, .to = ToChanged, .value = ValueChanged, .position = PositionChanged});
    if (changed & VelSkivRangeModel::Position)
        velEmit(this, VisualPositionChanged);
}

void VelSkivProgressBar::setFrom(double from) { notify(m_range.setFrom(from)); }

void VelSkivProgressBar::setTo(double to) { notify(m_range.setTo(to)); }

void VelSkivProgressBar::setValue(double value) { notify(m_range.setValue(value)); }

double VelSkivProgressBar::visualPosition() const
{
    return VelSkivRangeModel::visualPosition(position(), false, isMirrored());
}

void VelSkivProgressBar::setIndeterminate(bool indeterminate)
{
    velUpdateProperty(this, IndeterminateChanged, m_indeterminate, indeterminate);
}

void VelSkivProgressBar::classBegin()
{
    VelSkivControl::classBegin();
    m_range.beginCreation();
}

void VelSkivProgressBar::componentComplete()
{
    VelSkivControl::componentComplete();
    notify(m_range.finishCreation());
}

void VelSkivProgressBar::itemChange(Change change, VelSkivItem *other)
{
    VelSkivControl::itemChange(change, other);
    // Mirroring turns the drawn position around, unless it stands in the middle.
    if (change == Change::MirrorHasChanged && 1 - position() != position())
        velEmit(this, VisualPositionChanged);
}
