/*
 * Holds the rules of a check state that may have two or three values, without emitting signals.
 * The setters return whether something changed, leaving the notification to the owner; the other
 * methods compute a state and store nothing.
 */
#include <velk/controls/check_state_model.h>

#include <velk/morl/warning.h>

std::vector<std::pair<std::string, int>> VelSkivCheckStateModel::enumerationKeys()
{
    return {{"Unchecked", Unchecked}, {"PartiallyChecked", PartiallyChecked}, {"Checked", Checked}};
}

bool VelSkivCheckStateModel::setCheckState(CheckState state)
{
    // The type is an enumeration, but a number from a document can lie outside it.
    if (state < Unchecked || state > Checked) {
        velMorlObjectWarning(m_owner, "checkState: " + std::to_string(int(state)) +
                                          " is not Unchecked (0), PartiallyChecked (1) or Checked (2); ignored");
        return false;
    }
    if (state == m_checkState)
        return false;
    m_checkState = state;
    return true;
}

bool VelSkivCheckStateModel::setTristate(bool tristate)
{
    if (tristate == m_tristate)
        return false;
    m_tristate = tristate;
    return true;
}

VelSkivCheckStateModel::CheckState VelSkivCheckStateModel::next() const
{
    // With tristate the states cycle 0, 1, 2, 0; without it PartiallyChecked goes to Checked.
    if (m_tristate)
        return CheckState((m_checkState + 1) % 3);
    return m_checkState == Checked ? Unchecked : Checked;
}

VelSkivCheckStateModel::CheckState VelSkivCheckStateModel::agreeingWith(bool checked) const
{
    if (checked == (m_checkState == Checked))
        return m_checkState;
    return checked ? Checked : Unchecked;
}
