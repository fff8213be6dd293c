#pragma once

#include <cstdint>
#include <vector>

#include <velk/global.h>
#include <velk/object.h>

// Base of attached objects whose values pass down the object tree. An attached object is a child of the object
// it is attached to (its attachee). Its attached parent is the nearest attached object of the same kind on an
// ancestor of the attachee, ancestors being followed by VelSkivStylePrivate::propagationParent(); the kind is
// the class whose constructor calls initialize().
//
// The base keeps the links current: a new attached object on an ancestor becomes the attached parent of the
// existing ones below it, a destroyed one hands its children to its own attached parent, and reparenting the
// attachee or an ancestor between it and its attached parent finds the parent again. Every change of the
// attached parent, and initialize() itself, calls attachedParentUpdated().
//
// A pass-down or notification sequence runs handlers that may destroy any attached object, the one passing
// down included (a handler that destroys an attachee, or an ancestor of it). Such a sequence holds a
// SequenceGuard of its object and stops once the object is gone; forEachAttachedChild walks the attached
// children so that none is skipped when others leave.
class VEL_EXPORT VelSkivAttachedPropertyPropagator : public VelObject
{
    VEL_OBJECT(VelSkivAttachedPropertyPropagator)

public:
    // Tells whether its object still exists, and whether attached children left it meanwhile. Guards nest
    // on a stack, so that keeping one costs no allocation.
    class VEL_EXPORT SequenceGuard
    {
    public:
        explicit SequenceGuard(const VelSkivAttachedPropertyPropagator *object) : m_object(object), m_outer(innermost)
        {
            innermost = this;
        }
        ~SequenceGuard() { innermost = m_outer; }
        VEL_DISABLE_COPY(SequenceGuard)

        bool isAlive() const { return m_object != nullptr; }

    private:
        friend class VelSkivAttachedPropertyPropagator;
        friend struct VelSkivPropagationRegistry;

        // Of the sequences running now on this thread, as an engine and its objects belong to one thread. In the
        // initial thread-local block (the library loads with the program), so that reading it costs no call.
        [[gnu::tls_model("initial-exec")]] static thread_local SequenceGuard *innermost;

        const VelSkivAttachedPropertyPropagator *m_object;
        SequenceGuard *m_outer;
        bool m_childrenLeft = false;
    };

    explicit VelSkivAttachedPropertyPropagator(VelObject *attachee = nullptr);
    ~VelSkivAttachedPropertyPropagator() override;

    // Called with the new attached parent (null when there is none any more).
    virtual void attachedParentUpdated(VelSkivAttachedPropertyPropagator *newParent);

    VelSkivAttachedPropertyPropagator *attachedParent() const { return m_attachedParent; }
    // The attached objects that have this one as attached parent, in the order they were created.
    const std::vector<VelSkivAttachedPropertyPropagator *> &attachedChildren() const { return m_attachedChildren; }

protected:
    // Calls step(child) for each attached child in order; false when this object was destroyed meanwhile
    // (the caller must not touch it then). When a child leaves, the walk starts again, so steps must do
    // nothing on a child that has the value already.
    template <typename Step>
    bool forEachAttachedChild(SequenceGuard &guard, Step step)
    {
        for (std::size_t i = 0; i < m_attachedChildren.size(); ++i) {
            step(m_attachedChildren[i]);
            if (!guard.isAlive())
                return false;
            if (guard.m_childrenLeft) {
                guard.m_childrenLeft = false;
                i = std::size_t(-1);
            }
        }
        return true;
    }

    // Called last by the constructor of the class that defines the kind: finds the attached parent, adopts the
    // attached objects below the attachee that now have this one as nearest, and calls the hook.
    void initialize();

private:
    friend struct VelSkivPropagationRegistry;

    // One object on the chain from the attachee up to (not including) the attachee of the attached parent.
    struct ChainLink
    {
        struct VelSkivPropagationNode *node;
        std::uint32_t slot; // index among the node's dependents
    };

    const VelMetaObject *m_kind = nullptr;
    VelObject *m_attachee = nullptr;
    VelSkivAttachedPropertyPropagator *m_attachedParent = nullptr;
    std::vector<VelSkivAttachedPropertyPropagator *> m_attachedChildren; // sorted by m_serial
    std::vector<ChainLink> m_chain;
    std::uint64_t m_serial;
};
