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
class VEL_EXPORT VelSkivAttachedPropertyPropagator : public VelObject
{
    VEL_OBJECT(VelSkivAttachedPropertyPropagator)

public:
    explicit VelSkivAttachedPropertyPropagator(VelObject *attachee = nullptr);
    ~VelSkivAttachedPropertyPropagator() override;

    // Called with the new attached parent (null when there is none any more).
    virtual void attachedParentUpdated(VelSkivAttachedPropertyPropagator *newParent);

    VelSkivAttachedPropertyPropagator *attachedParent() const { return m_attachedParent; }
    // The attached objects that have this one as attached parent, in the order they were created.
    const std::vector<VelSkivAttachedPropertyPropagator *> &attachedChildren() const { return m_attachedChildren; }

protected:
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
