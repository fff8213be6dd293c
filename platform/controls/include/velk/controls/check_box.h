#pragma once

#include <velk/controls/abstract_button.h>
#include <velk/controls/check_state_model.h>

// The check box template (`CheckBox`): a checkable button with a check state (VelSkivCheckStateModel:
// `checkState`, `tristate`); setting `checked` gives Checked or Unchecked. In the theme's toggle font.
class VEL_EXPORT VelSkivCheckBox : public VelSkivAbstractButton
{
    VEL_OBJECT(VelSkivCheckBox)

public:
    using CheckState = VelSkivCheckStateModel::CheckState;
    using enum VelSkivCheckStateModel::CheckState;

    explicit VelSkivCheckBox(VelSkivItem *parent = nullptr);
    ~VelSkivCheckBox() override;

    CheckState checkState() const { return m_checkStates.checkState(); }
    void setCheckState(CheckState state);
    bool isTristate() const { return m_checkStates.isTristate(); }
    void setTristate(bool tristate);

    const VelSkivCheckStateModel *checkStateModel() const override { return &m_checkStates; }

protected:
    void nextCheckState() override;
    void checkedSet() override;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_CHECK_BOX_SIGNALS(X) X(CheckStateChanged, checkStateChanged) X(TristateChanged, tristateChanged)
    enum Signal { VEL_SKIV_CHECK_BOX_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivCheckStateModel m_checkStates{this};
};
