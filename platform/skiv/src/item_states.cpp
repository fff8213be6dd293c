/*
 * Switches an item between named states and starts the transition that fits. A change comes from
 * setState or from updateAutoState, which picks the first state whose when() holds; both end in
 * changeState, which stops the running transition, emits StateChanged and runs the first
 * transition that matches. m_stateFromWhen marks a state chosen by when(), so only such a state
 * falls back to the empty name once no condition holds.
 */
#include <velk/skiv/item.h>

#include <velk/skiv/state.h>
#include <velk/skiv/transition.h>

VelMorlListProperty<VelSkivState> VelSkivItem::states() const
{
    auto *self = const_cast<VelSkivItem *>(this);
    return VelMorlListProperty<VelSkivState>(self, &self->m_states);
}

VelMorlListProperty<VelSkivTransition> VelSkivItem::transitions() const
{
    auto *self = const_cast<VelSkivItem *>(this);
    return VelMorlListProperty<VelSkivTransition>(self, &self->m_transitions);
}

void VelSkivItem::addState(VelSkivState *state)
{
    m_states.push_back(state);
    state->setItem(this);
    if (m_complete)
        updateAutoState();
}

void VelSkivItem::addTransition(VelSkivTransition *transition) { m_transitions.push_back(transition); }

void VelSkivItem::updateAutoState()
{
    if (!m_complete)
        return;
    for (const VelSkivState *state : m_states) {
        if (state && state->when()) {
            // If setState already chose this state, the mark stays unset and the state survives
            // the end of its condition.
            if (state->name() != m_state) {
                m_stateFromWhen = true;
                changeState(state->name());
            }
            return;
        }
    }
    if (m_stateFromWhen) {
        m_stateFromWhen = false;
        changeState(std::string());
    }
}

void VelSkivItem::setState(const std::string &state)
{
    m_stateFromWhen = false;
    changeState(state);
}

void VelSkivItem::changeState(const std::string &state)
{
    if (state == m_state)
        return;
    const std::string old = m_state;
    m_state = state;
    if (VelSkivTransition *running = m_runningTransition.data())
        running->stop();
    m_runningTransition = nullptr;
    // A StateChanged handler may destroy this item, so the guard is checked before any member is
    // read again.
    VelPointer<VelSkivItem> guard(this);
    velEmit(this, StateChanged);
    if (!guard || !m_complete)
        return;
    for (VelSkivTransition *transition : m_transitions) {
        const VelSkivTransition::Match match =
            transition ? transition->matches(old, state) : VelSkivTransition::NoMatch;
        if (match == VelSkivTransition::NoMatch)
            continue;
        m_runningTransition = transition;
        transition->run({}, match == VelSkivTransition::Backward);
        return;
    }
}
