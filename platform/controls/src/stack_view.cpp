/*
 * Keeps a stack of items whose last entry is the current one, and moves between items with
 * optional transitions. A push or replace turns its argument into an entry through take, changes
 * m_stack, reports the difference through topChanged and then starts the enter and exit runs. A
 * run still in progress stays in m_running until its transition reports that it stopped; only then
 * does leave hide or delete the exiting item. push, pop, replace and clear begin with
 * finishTransitions, so that they start with no run left from an earlier change.
 */
#include <velk/controls/stack_view.h>

#include <algorithm>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/morl/component.h>
#include <velk/morl/warning.h>
#include <velk/skiv/transition.h>

#include "component_item.h"

const VelMetaObject VelSkivStackView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivStackView>("VelSkivStackView", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_STACK_VIEW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("depth", &VelSkivStackView::depth, "depthChanged")
        .readOnlyProperty("currentItem", &VelSkivStackView::currentItem, "currentItemChanged")
        .property("initialItem", &VelSkivStackView::initialItem, &VelSkivStackView::setInitialItem,
                  "initialItemChanged")
        .readOnlyProperty("busy", &VelSkivStackView::isBusy, "busyChanged")
        .property("pushEnter", &VelSkivStackView::transitionOf<PushEnter>,
                  &VelSkivStackView::setTransitionOf<PushEnter>, "pushEnterChanged")
        .property("pushExit", &VelSkivStackView::transitionOf<PushExit>, &VelSkivStackView::setTransitionOf<PushExit>,
                  "pushExitChanged")
        .property("popEnter", &VelSkivStackView::transitionOf<PopEnter>, &VelSkivStackView::setTransitionOf<PopEnter>,
                  "popEnterChanged")
        .property("popExit", &VelSkivStackView::transitionOf<PopExit>, &VelSkivStackView::setTransitionOf<PopExit>,
                  "popExitChanged")
        .property("replaceEnter", &VelSkivStackView::transitionOf<ReplaceEnter>,
                  &VelSkivStackView::setTransitionOf<ReplaceEnter>, "replaceEnterChanged")
        .property("replaceExit", &VelSkivStackView::transitionOf<ReplaceExit>,
                  &VelSkivStackView::setTransitionOf<ReplaceExit>, "replaceExitChanged")
        .method("push", &VelSkivStackView::push, {"item"})
        .method("pop", &VelSkivStackView::pop)
        .method("replace", &VelSkivStackView::replace, {"item"})
        .method("clear", &VelSkivStackView::clear)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivStackView, VelSkivControl)

namespace {

int runningChangedSignal()
{
    static const int index = VelSkivTransition::staticMetaObject.indexOfSignal("runningChanged");
    return index;
}

// What a transition's animations may change on the item it is handed: they pick the item from these.
VelSkivAnimationActions itemActions(VelSkivItem *item)
{
    static const int x = VelSkivItem::staticMetaObject.indexOfProperty("x");
    static const int opacity = VelSkivItem::staticMetaObject.indexOfProperty("opacity");
    return {{item, x, VelVariant(item->x())}, {item, opacity, VelVariant(item->opacity())}};
}

} // namespace

VelSkivStackView::VelSkivStackView(VelSkivItem *parent) : VelSkivControl(parent) {}

VelSkivStackView::~VelSkivStackView()
{
    // The connected handlers capture this, so none may stay attached to a transition that outlives
    // the view.
    for (VelConnection &connection : m_runningConnections)
        VelObject::disconnect(connection);
}

VelSkivItem *VelSkivStackView::currentItem() const { return m_stack.empty() ? nullptr : m_stack.back().item.data(); }

void VelSkivStackView::setInitialItem(const VelVariant &item)
{
    if (item == m_initialItem)
        return;
    m_initialItem = item;
    velEmit(this, InitialItemChanged);
}

// A valid value that is not an object, such as a string, still goes to take, so that it gets a
// warning. On an empty stack the item appears without a transition, since pushEntry has nothing to
// move out.
void VelSkivStackView::componentComplete()
{
    VelSkivControl::componentComplete();
    bool isObject = false;
    const VelObject *object = m_initialItem.toObject(&isObject);
    // No initial item (unset, null or undefined) leaves the stack empty.
    if (m_initialItem.isValid() && !(isObject && !object))
        pushEntry(take("initialItem", m_initialItem));
}

VelSkivTransition *VelSkivStackView::transition(Role role) const { return m_transitions[role].data(); }

void VelSkivStackView::setTransition(Role role, VelSkivTransition *transition)
{
    if (m_transitions[role].data() == transition)
        return;
    // A run of the old transition would never be heard of again.
    finishTransitions();
    VelObject::disconnect(m_runningConnections[role]);
    m_transitions[role] = transition;
    if (transition)
        m_runningConnections[role] =
            VelObject::connect(transition, runningChangedSignal(), this,
                               [this, transition](void **) { transitionRunningChanged(transition); });
    // Works only while the transition signals follow PushEnterChanged in the order of Role: role 2
    // emits the signal two places after it.
    velEmit(this, Signal(int(PushEnterChanged) + int(role)));
}

void VelSkivStackView::geometryChange(unsigned changed)
{
    VelSkivControl::geometryChange(changed);
    if (!(changed & VelSkivItemChangeListener::Size))
        return;
    // Covered entries are resized too, so a hidden item already has the right size when pop shows
    // it again.
    for (const Entry &entry : m_stack)
        if (VelSkivItem *item = entry.item.data())
            fit(item);
}

VelSkivItem *VelSkivStackView::push(const VelVariant &item)
{
    // Must come before take: an item whose pop transition still runs would otherwise be shown by
    // take and then hidden when that run ends.
    finishTransitions();
    return pushEntry(take("push", item));
}

// An empty entry means that take refused the value, and nothing changes. The covered item is
// passed on as not discarded, so even one made from a component is only hidden and can come back
// with pop.
VelSkivItem *VelSkivStackView::pushEntry(const Entry &entering)
{
    if (!entering.item)
        return nullptr;
    const Top before = top();
    const Entry exiting = m_stack.empty() ? Entry() : m_stack.back();
    m_stack.push_back(entering);
    topChanged(before);
    if (exiting.item)
        change(entering, PushEnter, exiting, PushExit, false);
    return entering.item.data();
}

VelSkivItem *VelSkivStackView::replace(const VelVariant &item)
{
    finishTransitions();
    Entry entering = take("replace", item);
    if (!entering.item)
        return nullptr;
    const Top before = top();
    if (m_stack.empty()) {
        m_stack.push_back(entering);
        topChanged(before);
        return entering.item.data();
    }
    const Entry exiting = m_stack.back();
    m_stack.back() = entering;
    topChanged(before);
    change(entering, ReplaceEnter, exiting, ReplaceExit, true);
    return entering.item.data();
}

VelSkivItem *VelSkivStackView::pop()
{
    finishTransitions();
    if (m_stack.size() < 2) {
        velMorlObjectWarning(this, m_stack.empty() ? "pop: the stack is empty; nothing is popped"
                                                   : "pop: the stack holds only its current item, which stays");
        return nullptr;
    }
    const Top before = top();
    const Entry exiting = m_stack.back();
    m_stack.pop_back();
    const Entry &entering = m_stack.back();
    // The uncovered item was hidden once its exit ended, so it is moved back to 0, 0 and shown
    // before the signals and the transition.
    if (VelSkivItem *item = entering.item.data())
        place(item);
    topChanged(before);
    change(entering, PopEnter, exiting, PopExit, true);
    // Read only after change: an exiting item made from a component has been deleted by then if no
    // exit transition is running.
    return exiting.item.data();
}

void VelSkivStackView::clear()
{
    finishTransitions();
    const Top before = top();
    // The entries are moved out first, so that m_stack is already empty while leave hides or
    // deletes the items. No transition runs here.
    const std::vector<Entry> left = std::move(m_stack);
    m_stack.clear();
    for (const Entry &entry : left)
        leave(entry, true);
    topChanged(before);
}

// Turns a value into an entry, or returns an empty one with the stack unchanged. A given item
// becomes a child of the view and is marked as not owned; a component is instantiated and its item
// marked as owned, which later lets leave delete it. The operation only names the caller in
// warnings.
VelSkivStackView::Entry VelSkivStackView::take(const char *operation, const VelVariant &value)
{
    const std::string refused = std::string(operation) + ": ";
    VelObject *object = value.toObject();
    if (auto *item = velobject_cast<VelSkivItem>(object)) {
        const bool onTheStack =
            std::any_of(m_stack.begin(), m_stack.end(), [item](const Entry &entry) { return entry.item == item; });
        if (onTheStack) {
            velMorlObjectWarning(this, refused + "the item is on the stack already; the stack stays as it was");
            return {};
        }
        item->setParentItem(this);
        if (item->parentItem() != this)
            return {}; // the item holds the stack view: its warning said so
        place(item);
        return {item, false};
    }
    auto *component = velobject_cast<VelMorlComponent>(object);
    if (!component) {
        velMorlObjectWarning(this, refused + (object ? velMorlObjectTypeName(*object) : value.toString()) +
                                       " is neither an item nor a component; the stack stays as it was");
        return {};
    }
    VelSkivItem *item = velSkivCreateItem(*component, this, operation, "the stack stays as it was");
    if (!item)
        return {};
    place(item);
    return {item, true};
}

void VelSkivStackView::place(VelSkivItem *item) const
{
    item->setLayoutX(0);
    item->setLayoutY(0);
    fit(item);
    item->setVisible(true);
}

// A size set on the item wins: in a 320 by 480 view, an item with its own width of 100 keeps it
// and gets only the height 480.
void VelSkivStackView::fit(VelSkivItem *item) const
{
    if (!item->isWidthSet())
        item->setLayoutWidth(width());
    if (!item->isHeightSet())
        item->setLayoutHeight(height());
}

void VelSkivStackView::topChanged(Top before)
{
    if (depth() != before.depth)
        velEmit(this, DepthChanged);
    if (currentItem() != before.item)
        velEmit(this, CurrentItemChanged);
}

void VelSkivStackView::change(Entry entering, Role enterRole, Entry exiting, Role exitRole, bool discardExiting)
{
    run(enterRole, entering, false, false);
    run(exitRole, exiting, true, discardExiting);
}

// Without a transition, or if the item is gone, an exiting entry leaves at once. An entering one
// needs nothing more, since it was already placed and shown.
void VelSkivStackView::run(Role role, const Entry &entry, bool exiting, bool discarded)
{
    VelSkivTransition *transition = m_transitions[role].data();
    VelSkivItem *item = entry.item.data();
    if (!transition || !item) {
        if (exiting)
            leave(entry, discarded);
        return;
    }
    transition->run(itemActions(item));
    // A transition without animations is over at once.
    if (!transition->isRunning()) {
        if (exiting)
            leave(entry, discarded);
        return;
    }
    const bool wasBusy = isBusy();
    // Recorded only now, so a runningChanged emitted inside run finds no entry for this run; hence
    // the isRunning check above.
    m_running.push_back({transition, entry, exiting, discarded});
    if (!wasBusy)
        velEmit(this, BusyChanged);
}

void VelSkivStackView::transitionRunningChanged(VelSkivTransition *transition)
{
    if (transition->isRunning())
        return;
    // Ended runs are taken out of m_running before leave is called, so handlers triggered by
    // hiding or deleting an item no longer see them.
    std::vector<Run> ended;
    std::erase_if(m_running, [&](const Run &run) {
        if (run.transition.data() != transition)
            return false;
        ended.push_back(run);
        return true;
    });
    // A transition set for several roles has one connection per role, so the second call for the
    // same stop finds nothing left.
    if (ended.empty())
        return;
    for (const Run &run : ended)
        if (run.exiting)
            leave(run.entry, run.discarded);
    if (!isBusy())
        velEmit(this, BusyChanged);
}

void VelSkivStackView::leave(const Entry &entry, bool discarded)
{
    VelSkivItem *item = entry.item.data();
    if (!item)
        return;
    // Deletion needs both flags: a popped item made from a component goes, while a popped item
    // that was passed in, or a covered one of either kind, is only hidden.
    if (discarded && entry.owned)
        delete item;
    else
        item->setVisible(false);
}

void VelSkivStackView::finishTransitions()
{
    if (m_running.empty())
        return;
    // Collected up front because complete can come back through transitionRunningChanged, which
    // erases from m_running. Each transition is listed once, even if it has two runs.
    std::vector<VelPointer<VelSkivTransition>> running;
    for (const Run &run : m_running)
        if (std::none_of(running.begin(), running.end(), [&run](const auto &t) { return t == run.transition.data(); }))
            running.push_back(run.transition);
    for (const VelPointer<VelSkivTransition> &transition : running)
        if (transition)
            transition->complete();
    // What is left ran on a transition that is gone.
    const std::vector<Run> orphans = std::move(m_running);
    m_running.clear();
    for (const Run &run : orphans)
        if (run.exiting)
            leave(run.entry, run.discarded);
    // Runs ended through transitionRunningChanged have already reported busyChanged there, so only
    // leftovers need it here.
    if (!orphans.empty())
        velEmit(this, BusyChanged);
}
