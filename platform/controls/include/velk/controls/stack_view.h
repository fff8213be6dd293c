#pragma once

#include <vector>

#include <velk/variant.h>
#include <velk/controls/control.h>

class VelSkivTransition;

// The stack view template (`StackView`): a stack of items of which only the top one, `currentItem`, shows.
// push() and replace() take an item or a component (which the stack view instantiates, and destroys again
// once the item leaves the stack); pop() removes the top item and shows the one under it, but never the last
// one; clear() empties the stack at once. The items are the stack view's children, placed at its origin and
// sized to it where they have no size set of their own. `initialItem` is pushed when the stack view is complete.
//
// A push, a pop or a replace with an item underneath runs the style's transitions: the enter transition on
// the item that comes to the top, the exit transition on the one that leaves it, each handed its item as the
// target of its animations (the item's `x` and `opacity`); the item that left is hidden once its exit
// transition ends. `busy` holds meanwhile. A change that comes while transitions run finishes them first.
class VEL_EXPORT VelSkivStackView : public VelSkivControl
{
    VEL_OBJECT(VelSkivStackView)

public:
    enum Role { PushEnter, PushExit, PopEnter, PopExit, ReplaceEnter, ReplaceExit, RoleCount };

    explicit VelSkivStackView(VelSkivItem *parent = nullptr);
    ~VelSkivStackView() override;

    int depth() const { return int(m_stack.size()); }
    VelSkivItem *currentItem() const;
    VelVariant initialItem() const { return m_initialItem; }
    void setInitialItem(const VelVariant &item);
    bool isBusy() const { return !m_running.empty(); }

    VelSkivTransition *transition(Role role) const;
    void setTransition(Role role, VelSkivTransition *transition);
    template <Role R>
    VelSkivTransition *transitionOf() const
    {
        return transition(R);
    }
    template <Role R>
    void setTransitionOf(VelSkivTransition *transition)
    {
        setTransition(R, transition);
    }

    // The item that came to the top, or null when nothing changed (a warning says why).
    VelSkivItem *push(const VelVariant &item);
    VelSkivItem *replace(const VelVariant &item);
    // The item that left the top, or null when there was none to pop.
    VelSkivItem *pop();
    void clear();

    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_STACK_VIEW_SIGNALS(X)          \
    X(DepthChanged, depthChanged)               \
    X(CurrentItemChanged, currentItemChanged)   \
    X(InitialItemChanged, initialItemChanged)   \
    X(BusyChanged, busyChanged)                 \
    X(PushEnterChanged, pushEnterChanged)       \
    X(PushExitChanged, pushExitChanged)         \
    X(PopEnterChanged, popEnterChanged)         \
    X(PopExitChanged, popExitChanged)           \
    X(ReplaceEnterChanged, replaceEnterChanged) \
    X(ReplaceExitChanged, replaceExitChanged)
    enum Signal { VEL_SKIV_STACK_VIEW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void geometryChange(unsigned changed) override;

private:
    struct Entry
    {
        VelPointer<VelSkivItem> item;
        bool owned = false; // made from a component: destroyed when it leaves the stack
    };
    // A transition running on an item; an exiting item is hidden (and destroyed, when discarded) at its end.
    struct Run
    {
        VelPointer<VelSkivTransition> transition;
        Entry entry;
        bool exiting;
        bool discarded;
    };
    // What a change of the stack notifies: the depth and the current item before it.
    struct Top
    {
        int depth;
        const VelSkivItem *item;
    };

    // The item a push or a replace brings, placed on the stack view; empty when it cannot come.
    Entry take(const char *operation, const VelVariant &value);
    VelSkivItem *pushEntry(const Entry &entering);
    void place(VelSkivItem *item) const;
    // Sizes the item to the stack view where it has no size of its own.
    void fit(VelSkivItem *item) const;
    void change(Entry entering, Role enterRole, Entry exiting, Role exitRole, bool discardExiting);
    void run(Role role, const Entry &entry, bool exiting, bool discarded);
    void transitionRunningChanged(VelSkivTransition *transition);
    void leave(const Entry &entry, bool discarded);
    void finishTransitions();
    Top top() const { return {depth(), currentItem()}; }
    void topChanged(Top before);

    std::vector<Entry> m_stack;
    std::vector<Run> m_running;
    VelPointer<VelSkivTransition> m_transitions[RoleCount];
    VelConnection m_runningConnections[RoleCount];
    VelVariant m_initialItem;
};
