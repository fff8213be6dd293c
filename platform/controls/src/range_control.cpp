/*
 * Puts properties and signals around a range model. Each setter passes its number to m_range,
 * which answers with a mask of what changed; notify turns the mask into signals and then calls
 * rangeChange, where a subclass adds its own. Between classBegin and componentComplete the model
 * does not bound the value, so a document may set it before the ends.
 */
#include <velk/controls/range_control.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivRangeControl::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRangeControl>("VelSkivRangeControl", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_RANGE_CONTROL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("from", &VelSkivRangeControl::from, &VelSkivRangeControl::setFrom, "fromChanged")
        .property("to", &VelSkivRangeControl::to, &VelSkivRangeControl::setTo, "toChanged")
        .property("value", &VelSkivRangeControl::value, &VelSkivRangeControl::setValue, "valueChanged")
        .readOnlyProperty("position", &VelSkivRangeControl::position, "positionChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRangeControl, VelSkivControl)

VelSkivRangeControl::VelSkivRangeControl(VelSkivItem *parent) : VelSkivControl(parent) {}

VelSkivRangeControl::~VelSkivRangeControl() = default;

void VelSkivRangeControl::notify(unsigned changed)
{
    if (!changed)
        return;
    using Model = VelSkivRangeModel;
    // The model is fully updated before the first signal, so a handler that reads another property
    // gets its new state.
    if (changed & Model::From)
        velEmit(this, FromChanged);
    if (changed & Model::To)
        velEmit(this, ToChanged);
    if (changed & Model::Value)
        velEmit(this, ValueChanged);
    if (changed & Model::Position)
        velEmit(this, PositionChanged);
    rangeChange(changed);
}

void VelSkivRangeControl::setFrom(double from) { notify(m_range.setFrom(from)); }

void VelSkivRangeControl::setTo(double to) { notify(m_range.setTo(to)); }

void VelSkivRangeControl::setValue(double value) { notify(m_range.setValue(value)); }

// Emits nothing: the caller learns from the result whether the step size changed, which is false
// for a refused or equal one.
bool VelSkivRangeControl::setStepSize(double stepSize) { return m_range.setStepSize(stepSize) != 0; }

void VelSkivRangeControl::classBegin()
{
    VelSkivControl::classBegin();
    m_range.beginCreation();
}

void VelSkivRangeControl::componentComplete()
{
    VelSkivControl::componentComplete();
    notify(m_range.finishCreation());
}
