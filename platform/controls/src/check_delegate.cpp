/*
 * Gives an item delegate a checkable, optionally three-valued state by way of a
 * VelSkivCheckStateModel member. The model decides which state is valid or comes next, while the
 * methods here pass its answers on and emit the signals. The constructor makes the delegate
 * checkable from the start.
 */
#include <velk/controls/check_delegate.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivCheckDelegate::staticMetaObject =
    VelMetaObjectBuilder<VelSkivCheckDelegate>("VelSkivCheckDelegate", &VelSkivItemDelegate::staticMetaObject)
        .enumeration("CheckState", VelSkivCheckStateModel::enumerationKeys())
        .signals({VEL_SKIV_CHECK_DELEGATE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("checkState", &VelSkivCheckDelegate::checkState, &VelSkivCheckDelegate::setCheckState,
                  "checkStateChanged", 0, "CheckState")
        .property("tristate", &VelSkivCheckDelegate::isTristate, &VelSkivCheckDelegate::setTristate, "tristateChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivCheckDelegate, VelSkivItemDelegate)

VelSkivCheckDelegate::VelSkivCheckDelegate(VelSkivItem *parent) : VelSkivItemDelegate(parent) { setCheckable(true); }

VelSkivCheckDelegate::~VelSkivCheckDelegate() = default;

void VelSkivCheckDelegate::setCheckState(CheckState state)
{
    velSkivChangeCheckState(this, m_checkStates, state, CheckStateChanged);
}

// The flag has two values and the state three, so the model picks the state: with checked false,
// Checked becomes Unchecked but PartiallyChecked stays.
void VelSkivCheckDelegate::checkedSet() { setCheckState(m_checkStates.agreeingWith(isChecked())); }

void VelSkivCheckDelegate::setTristate(bool tristate)
{
    // The model answers false for an unchanged value, which keeps the signal from repeating.
    if (m_checkStates.setTristate(tristate))
        velEmit(this, TristateChanged);
}

void VelSkivCheckDelegate::nextCheckState()
{
    setCheckState(m_checkStates.next());
    velEmit(static_cast<VelSkivAbstractButton *>(this), Toggled);
}
