#pragma once

#include <velk/controls/check_state_model.h>
#include <velk/controls/item_delegate.h>

// The check delegate template (`CheckDelegate`): an item delegate that is checked as a check box is, with
// the same check state (VelSkivCheckStateModel: `checkState`, `tristate`).
class VEL_EXPORT VelSkivCheckDelegate : public VelSkivItemDelegate
{
    VEL_OBJECT(VelSkivCheckDelegate)

public:
    using CheckState = VelSkivCheckStateModel::CheckState;
    using enum VelSkivCheckStateModel::CheckState;

    explicit VelSkivCheckDelegate(VelSkivItem *parent = nullptr);
    ~VelSkivCheckDelegate() override;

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
#define VEL_SKIV_CHECK_DELEGATE_SIGNALS(X) X(CheckStateChanged, checkStateChanged) X(TristateChanged, tristateChanged)
    enum Signal { VEL_SKIV_CHECK_DELEGATE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivCheckStateModel m_checkStates{this};
};
