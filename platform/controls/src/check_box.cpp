/*
 * Ties a three-valued check state to the checked flag of the abstract button. The state is kept in
 * m_checkStates, and a change passes through setCheckState whether it starts from the property,
 * the checked flag or a step to the next state.
 */
#include <velk/controls/check_box.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivCheckBox::staticMetaObject =
    VelMetaObjectBuilder<VelSkivCheckBox>("VelSkivCheckBox", &VelSkivAbstractButton::staticMetaObject)
        .enumeration("CheckState", VelSkivCheckStateModel::enumerationKeys())
        .signals({VEL_SKIV_CHECK_BOX_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("checkState", &VelSkivCheckBox::checkState, &VelSkivCheckBox::setCheckState, "checkStateChanged", 0,
                  "CheckState")
        .property("tristate", &VelSkivCheckBox::isTristate, &VelSkivCheckBox::setTristate, "tristateChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivCheckBox, VelSkivAbstractButton)

VelSkivCheckBox::VelSkivCheckBox(VelSkivItem *parent) : VelSkivAbstractButton(VelSkivTheme::Toggle, parent)
{
    setCheckable(true);
}

VelSkivCheckBox::~VelSkivCheckBox() = default;

void VelSkivCheckBox::setCheckState(CheckState state)
{
    velSkivChangeCheckState(this, m_checkStates, state, CheckStateChanged);
}

// A state that already agrees with the flag is kept, so PartiallyChecked survives checked being
// false instead of dropping to Unchecked.
void VelSkivCheckBox::checkedSet() { setCheckState(m_checkStates.agreeingWith(isChecked())); }

void VelSkivCheckBox::setTristate(bool tristate)
{
    if (m_checkStates.setTristate(tristate))
        velEmit(this, TristateChanged);
}

void VelSkivCheckBox::nextCheckState()
{
    setCheckState(m_checkStates.next());
    // Emitted after the state has been stepped, so that handlers read the new state.
    velEmit(static_cast<VelSkivAbstractButton *>(this), Toggled);
}
