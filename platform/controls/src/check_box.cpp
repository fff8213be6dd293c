#include <velk/controls/check_box.h>

#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/warning.h>

const VelMetaObject VelSkivCheckBox::staticMetaObject =
    VelMetaObjectBuilder<VelSkivCheckBox>("VelSkivCheckBox", &VelSkivAbstractButton::staticMetaObject)
        .enumeration("CheckState",
                     {{"Unchecked", Unchecked}, {"PartiallyChecked", PartiallyChecked}, {"Checked", Checked}})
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
    if (state < Unchecked || state > Checked) {
        velMorlObjectWarning(this, "checkState: " + std::to_string(int(state)) +
                                       " is not Unchecked (0), PartiallyChecked (1) or Checked (2); ignored");
        return;
    }
    if (state == m_checkState)
        return;
    m_checkState = state;
    // `checked` first, so that each notification finds the two in agreement.
    setChecked(state == Checked);
    velEmit(this, CheckStateChanged);
}

void VelSkivCheckBox::checkedSet()
{
    if (isChecked() != (m_checkState == Checked))
        setCheckState(isChecked() ? Checked : Unchecked);
}

void VelSkivCheckBox::setTristate(bool tristate) { velUpdateProperty(this, TristateChanged, m_tristate, tristate); }

void VelSkivCheckBox::nextCheckState()
{
    if (m_tristate)
        setCheckState(CheckState((m_checkState + 1) % 3));
    else
        setCheckState(m_checkState == Checked ? Unchecked : Checked);
    velEmit(static_cast<VelSkivAbstractButton *>(this), Toggled);
}
