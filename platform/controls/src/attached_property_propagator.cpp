#include <velk/controls/attached_property_propagator.h>

#include <algorithm>
#include <unordered_map>

#include <velk/metaobject.h>
#include <velk/controls/style_private.h>

using Propagator = VelSkivAttachedPropertyPropagator;

// What the propagation keeps of one object: the attached objects on it, and the attached objects whose chain
// passes it (it is their attachee, or lies between their attachee and their attached parent's). The latter
// are the ones to look again when the object's propagation parent changes, and the ones that an attached
// object newly created on it adopts.
struct VelSkivPropagationNode
{
    struct Dependent
    {
        Propagator *object;
        std::uint32_t link; // index in the object's chain
    };
    VelObject *object = nullptr;
    std::vector<Propagator *> attached;
    std::vector<Dependent> dependents;
    VelConnection watch;
};

struct VelSkivPropagationRegistry
{
    using Node = VelSkivPropagationNode;
    using Guard = Propagator::SequenceGuard;

    static void markGuards(const Propagator *object, bool destroyed)
    {
        for (Guard *guard = Guard::innermost; guard; guard = guard->m_outer) {
            if (guard->m_object != object)
                continue;
            if (destroyed)
                guard->m_object = nullptr;
            else
                guard->m_childrenLeft = true;
        }
    }

    // Never destroyed: attached objects may outlive the static clean-up of the library.
    static std::unordered_map<const VelObject *, Node> &nodes()
    {
        static auto *map = new std::unordered_map<const VelObject *, Node>;
        return *map;
    }

    static Node &nodeFor(VelObject *object)
    {
        auto [it, inserted] = nodes().try_emplace(object);
        Node &node = it->second;
        if (inserted) {
            node.object = object;
            node.watch = VelSkivStylePrivate::watchPropagationParent(object, &propagationParentChanged, &node);
        }
        return node;
    }

    static void dropIfUnused(Node *node)
    {
        if (!node->attached.empty() || !node->dependents.empty())
            return;
        VelObject::disconnect(node->watch);
        nodes().erase(node->object);
    }

    static Propagator *attachedOfKind(const Node &node, const VelMetaObject *kind)
    {
        for (Propagator *p : node.attached)
            if (p->m_kind == kind)
                return p;
        return nullptr;
    }

    static void link(Propagator *p, Node &node)
    {
        node.dependents.push_back({p, std::uint32_t(p->m_chain.size())});
        p->m_chain.push_back({&node, std::uint32_t(node.dependents.size() - 1)});
    }

    // Extends p's chain from object upwards; gives the attached object of p's kind that ends it, if any.
    static Propagator *linkFrom(Propagator *p, VelObject *object)
    {
        for (; object; object = VelSkivStylePrivate::propagationParent(object)) {
            auto it = nodes().find(object);
            if (it == nodes().end()) {
                link(p, nodeFor(object));
                continue;
            }
            if (Propagator *found = attachedOfKind(it->second, p->m_kind))
                return found;
            link(p, it->second);
        }
        return nullptr;
    }

    // Cuts p's chain back to its first `keep` links.
    static void unlinkFrom(Propagator *p, std::size_t keep)
    {
        while (p->m_chain.size() > keep) {
            const Propagator::ChainLink last = p->m_chain.back();
            p->m_chain.pop_back();
            auto &dependents = last.node->dependents;
            dependents[last.slot] = dependents.back();
            dependents.pop_back();
            if (last.slot < dependents.size()) {
                const Node::Dependent &moved = dependents[last.slot];
                moved.object->m_chain[moved.link].slot = last.slot;
            }
            dropIfUnused(last.node);
        }
    }

    static bool earlier(const Propagator *a, const Propagator *b) { return a->m_serial < b->m_serial; }

    static void insertChild(Propagator *parent, Propagator *child)
    {
        auto &children = parent->m_attachedChildren;
        children.insert(std::upper_bound(children.begin(), children.end(), child, earlier), child);
    }

    static void removeChild(Propagator *parent, Propagator *child)
    {
        auto &children = parent->m_attachedChildren;
        auto it = std::lower_bound(children.begin(), children.end(), child, earlier);
        if (it != children.end() && *it == child) {
            children.erase(it);
            markGuards(parent, false);
        }
    }

    // Calls the hook of each object in order; a hook may destroy the objects that come after it.
    static void notifyAll(const std::vector<Propagator *> &objects)
    {
        std::vector<VelPointer<Propagator>> guarded(objects.begin(), objects.end());
        for (const auto &object : guarded)
            if (Propagator *p = object.data())
                p->attachedParentUpdated(p->m_attachedParent);
    }

    static void initialize(Propagator *p)
    {
        Node &own = nodeFor(p->m_attachee);
        own.attached.push_back(p);
        link(p, own);

        // The attached objects of the same kind whose chain passes the attachee have p as nearest from now on.
        std::vector<Node::Dependent> adopted;
        for (const Node::Dependent &d : own.dependents)
            if (d.link > 0 && d.object->m_kind == p->m_kind)
                adopted.push_back(d);

        Propagator *parent = linkFrom(p, VelSkivStylePrivate::propagationParent(p->m_attachee));
        p->m_attachedParent = parent;
        if (parent)
            parent->m_attachedChildren.push_back(p); // the newest object comes last

        std::vector<Propagator *> children;
        if (!adopted.empty()) {
            std::sort(adopted.begin(), adopted.end(),
                      [](const Node::Dependent &a, const Node::Dependent &b) { return earlier(a.object, b.object); });
            for (const Node::Dependent &d : adopted) {
                unlinkFrom(d.object, d.link);
                d.object->m_attachedParent = p;
                children.push_back(d.object);
            }
            // They all had parent (or none) before; one pass takes them out of its list.
            if (parent) {
                std::erase_if(parent->m_attachedChildren,
                              [p](const Propagator *c) { return c->m_attachedParent == p; });
                markGuards(parent, false);
            }
            p->m_attachedChildren = children;
        }

        p->attachedParentUpdated(parent);
        if (!children.empty())
            notifyAll(children);
    }

    static void release(Propagator *p)
    {
        Node *own = p->m_chain.front().node;
        std::erase(own->attached, p);
        if (p->m_attachedParent)
            removeChild(p->m_attachedParent, p);

        // The children go to the nearest attached object above this one's attachee.
        std::vector<Propagator *> orphans = std::move(p->m_attachedChildren);
        std::vector<std::pair<Propagator *, std::size_t>> receivers; // parent, its count of children before
        for (Propagator *child : orphans) {
            Propagator *parent = linkFrom(child, p->m_attachee);
            child->m_attachedParent = parent;
            if (!parent)
                continue;
            auto it =
                std::find_if(receivers.begin(), receivers.end(), [parent](const auto &r) { return r.first == parent; });
            if (it == receivers.end())
                receivers.emplace_back(parent, parent->m_attachedChildren.size());
            parent->m_attachedChildren.push_back(child);
        }
        for (auto [parent, before] : receivers) {
            auto &children = parent->m_attachedChildren;
            std::inplace_merge(children.begin(), children.begin() + std::ptrdiff_t(before), children.end(), earlier);
        }

        unlinkFrom(p, 0);
        if (!orphans.empty())
            notifyAll(orphans);
    }

    // Finds p's attached parent again after a change above its attachee.
    static void refind(Propagator *p)
    {
        unlinkFrom(p, 1);
        Propagator *parent = linkFrom(p, VelSkivStylePrivate::propagationParent(p->m_attachee));
        Propagator *old = p->m_attachedParent;
        if (parent == old)
            return;
        if (old)
            removeChild(old, p);
        if (parent)
            insertChild(parent, p);
        p->m_attachedParent = parent;
        p->attachedParentUpdated(parent);
    }

    static void propagationParentChanged(void *data, void **)
    {
        const Node *node = static_cast<const Node *>(data);
        std::vector<Propagator *> affected;
        affected.reserve(node->dependents.size());
        for (const Node::Dependent &d : node->dependents)
            affected.push_back(d.object);
        std::sort(affected.begin(), affected.end(), earlier);
        std::vector<VelPointer<Propagator>> guarded(affected.begin(), affected.end());
        for (const auto &object : guarded)
            if (Propagator *p = object.data())
                refind(p);
    }
};

const VelMetaObject VelSkivAttachedPropertyPropagator::staticMetaObject =
    VelMetaObjectBuilderBase("VelSkivAttachedPropertyPropagator", &VelObject::staticMetaObject).build();

VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivAttachedPropertyPropagator, VelObject)

VelSkivAttachedPropertyPropagator::VelSkivAttachedPropertyPropagator(VelObject *attachee) : VelObject(attachee)
{
    static std::uint64_t created = 0;
    m_serial = ++created;
}

thread_local VelSkivAttachedPropertyPropagator::SequenceGuard
    *VelSkivAttachedPropertyPropagator::SequenceGuard::innermost = nullptr;

VelSkivAttachedPropertyPropagator::~VelSkivAttachedPropertyPropagator()
{
    VelSkivPropagationRegistry::markGuards(this, true);
    if (m_attachee)
        VelSkivPropagationRegistry::release(this);
}

void VelSkivAttachedPropertyPropagator::attachedParentUpdated(VelSkivAttachedPropertyPropagator *) {}

void VelSkivAttachedPropertyPropagator::initialize()
{
    m_kind = effectiveMetaObject();
    m_attachee = parent();
    if (m_attachee)
        VelSkivPropagationRegistry::initialize(this);
    else
        attachedParentUpdated(nullptr);
}
