#pragma once

#include <velk/controls/abstract_button.h>

// The check box template (`CheckBox`): a checkable button with a check state. `checked` is true in the
// Checked state only; setting it gives Checked or Unchecked. A tristate check box cycles through the partial
// state on clicks (Unchecked, PartiallyChecked, Checked); a two-state one toggles, but the application may
// still set the partial state. In the theme's toggle font.
class VEL_EXPORT VelSkivCheckBox : public VelSkivAbstractButton
{
    VEL_OBJECT(VelSkivCheckBox)

public:
    enum CheckState : int { Unchecked, PartiallyChecked, Checked };

    explicit VelSkivCheckBox(VelSkivItem *parent = nullptr);
    ~VelSkivCheckBox() override;

    CheckState checkState() const { return m_checkState; }
    // A value outside the enumeration is refused with a warning at the check box's place.
    void setCheckState(CheckState state);
    bool isTristate() const { return m_tristate; }
    void setTristate(bool tristate);

protected:
    void nextCheckState() override;
    void checkedSet() override;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_CHECK_BOX_SIGNALS(X) X(CheckStateChanged, checkStateChanged) X(TristateChanged, tristateChanged)
    enum Signal { VEL_SKIV_CHECK_BOX_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    CheckState m_checkState = Unchecked;
    bool m_tristate = false;
};
