#pragma once

#include <string>
#include <utility>
#include <vector>

#include <velk/object.h>

// The check state of the buttons that can be partially checked (check box, check delegate): Unchecked,
// PartiallyChecked or Checked, and whether clicks pass through the partial state (`tristate`: Unchecked,
// PartiallyChecked, Checked, round again) or toggle (a two-state button, on which the application may still
// set the partial state). The owner's `checked` is true in the Checked state only. A state outside the
// enumeration is refused with a warning located at the owner.
class VEL_EXPORT VelSkivCheckStateModel
{
public:
    enum CheckState : int { Unchecked, PartiallyChecked, Checked };

    explicit VelSkivCheckStateModel(const VelObject *owner) : m_owner(owner) {}

    // The keys of the owner's `CheckState` enumeration, for its meta-object.
    static std::vector<std::pair<std::string, int>> enumerationKeys();

    CheckState checkState() const { return m_checkState; }
    // True when it changed the state.
    bool setCheckState(CheckState state);
    bool isTristate() const { return m_tristate; }
    // True when it changed.
    bool setTristate(bool tristate);

    // The state a click gives.
    CheckState next() const;
    // The state that goes with the owner's `checked` once that was set: the current one when they agree.
    CheckState agreeingWith(bool checked) const;

private:
    const VelObject *m_owner;
    CheckState m_checkState = Unchecked;
    bool m_tristate = false;
};

// The common part of the owners' setCheckState: `checked` first, so that each notification finds the two in
// agreement, then the owner's signal (a number from its signal list) for the new state.
template <class Button>
void velSkivChangeCheckState(Button *owner, VelSkivCheckStateModel &model, VelSkivCheckStateModel::CheckState state,
                             int changedSignal)
{
    if (!model.setCheckState(state))
        return;
    owner->setChecked(state == VelSkivCheckStateModel::Checked);
    velEmit(owner, changedSignal);
}
