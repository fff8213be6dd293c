#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <velk/object.h>
#include <velk/morl/dependency_capture.h>

#include "analysis/document_type.h"
#include "runtime/inline_vector.h"

struct VelMorlContext;
struct VelMorlAssignSite;
class VelMorlBindingContext;
class VelMorlObjectData;

// One binding of a property: evaluated by its native function when the document has one for its index,
// else by the interpreter; re-evaluated, synchronously, whenever a property it read notifies. The
// connections follow what the last evaluation read. A binding that is re-entered while it runs (its own
// write led back to it) is a loop: warned once, and the inner evaluation is dropped.
//
// Re-evaluations run depth first, in the order of the connections, each before the write that set it off
// returns. Only chains deeper than the stack allows differ: a binding set off 256 evaluations deep is queued
// instead, and the queue runs once the evaluations have returned to half that depth, before any shallower one
// goes on; a queued binding runs once, however often it was set off while it waited. While it runs, what set it
// off still counts as evaluating, so that a loop through the queue is found as one on the stack is.
class VelMorlPropertyBinding
{
public:
    // field is the document's own text, which the document keeps while the binding lives.
    VelMorlPropertyBinding(VelObject *owner, VelObject *target, const VelMetaProperty &property, std::string_view field,
                           VelMorlDocumentType *document, const VelMorlDocumentType::Member &member,
                           VelMorlContext *context);
    ~VelMorlPropertyBinding();
    VEL_DISABLE_COPY(VelMorlPropertyBinding)

    void evaluate();
    // Stops the binding for good (replaced by another binding or by an assignment).
    void disable();
    // Stops evaluating, as the owner is being destroyed: the connections end with their senders or with the
    // owner, whichever goes first, which costs less than ending each one now.
    void stop() { m_enabled = false; }
    bool isEnabled() const { return m_enabled; }
    // A literal value (a number, a string...): evaluated once, reading nothing.
    bool isLiteral() const { return !m_member.literal.isUndefined(); }
    VelObject *target() const;
    const VelMetaProperty &property() const { return *m_property; }
    std::string_view field() const { return m_field; }

    // The binding that currently drives the property (field: of a value type), or null. A binding of the
    // owner's own property is listed in the owner's engine data; one of an attached or group object, by the
    // target's address.
    static VelMorlPropertyBinding *find(const VelObject *target, int propertyIndex, std::string_view field);
    // Disables that binding, if any.
    static void remove(const VelObject *target, int propertyIndex, std::string_view field);

private:
    class Deferred;
    // One read of the last evaluation, with the connection to its notify signal (none for a repeated read).
    struct Dependency
    {
        const VelObject *object;
        int signal;
        bool repeated;
        VelConnection connection;
        bool is(const VelMorlDependency &read) const { return object == read.object && signal == read.signal; }
    };
    using Dependencies = VelMorlInlineVector<Dependency, 2>; // most bindings read one or two properties
    static VelMorlPropertyBinding *find(const VelObject *target, const VelMorlObjectData *targetData, int propertyIndex,
                                        std::string_view field);
    static void changed(void *data, void **args);
    // Evaluates, nested in depth evaluations.
    [[gnu::always_inline]] inline void evaluateWithin(int depth, VelObject *target, const VelMorlAssignSite &site);
    VelMorlValue run(VelMorlBindingContext &ctx, VelMorlDependencyCapture *capture, const VelMorlAssignSite &site);
    void assign(const VelMorlBindingContext &ctx, const VelMorlValue &value, VelObject *target,
                const VelMorlAssignSite &site);
    void updateDependencies(const std::vector<VelMorlDependency> &reads);
    bool readsUnchanged(const std::vector<VelMorlDependency> &reads) const;
    // How many of the reads, from the first, are listed as they were made, their connections intact.
    std::size_t keptReads(const std::vector<VelMorlDependency> &reads) const;
    // Lists the reads past the first kept ones in place of the entries there, each read that is not repeated
    // with its connection.
    void replaceReads(std::size_t kept, const std::vector<VelMorlDependency> &reads);
    // The connection to the read's signal: the one of the replaced entries (from, to), else a new one.
    VelConnection connectionFor(const VelMorlDependency &read, std::size_t from, std::size_t to);
    void disconnectAll();
    void unlist();
    // Takes the binding out of the queue and out of what set queued bindings off.
    [[gnu::noinline]] void forgetDeferred() const;

    VelObject *m_owner;
    VelObject *m_target;
    VelPointer<VelObject> m_targetGuard; // for targets other than the owner (attached and group objects)
    const VelMetaProperty *m_property;
    std::string_view m_field;
    VelMorlDocumentType *m_document;
    const VelMorlDocumentType::Member &m_member;
    VelMorlContext *m_context; // kept by the owner's layer of the binding's document
    const VelMorlPrivate::NativeBindingEntry *m_native;
    VelMorlCodeFrame m_frame;
    Dependencies m_dependencies;
    // The reads are fixed and connected since the first evaluation: later evaluations need not record them.
    bool m_readsConnected = false;
    bool m_enabled = true;
    bool m_listed = false;
    bool m_evaluating = false; // on the stack, or among what set off the queued binding running
    bool m_loopWarned = false;
    bool m_queued = false;
    bool m_deferredCause = false; // one of the bindings that set off a queued binding
};
