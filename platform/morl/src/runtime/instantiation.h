#pragma once

#include <memory>
#include <vector>

#include <velk/object.h>
#include <velk/morl/component.h>
#include <velk/morl/located_error.h>

#include "analysis/document_type.h"
#include "runtime/nested_reuse.h"

class VelMorlEngine;
class VelMorlParserStatus;
class VelMorlPropertyBinding;
class VelMorlSignalHandler;
struct VelMorlContext;

// One creation of an object tree: objects are made parent first with their ids, bindings and handlers;
// finish() then sets the initial properties, checks the required ones, evaluates every binding once all
// objects exist, and completes the objects (componentComplete, then Component.onCompleted, the last made
// first).
class VelMorlInstantiation
{
public:
    explicit VelMorlInstantiation(VelMorlEngine &engine);
    ~VelMorlInstantiation();
    VEL_DISABLE_COPY(VelMorlInstantiation)

    // A fresh context for the scope of a document, chained to parent (a component's declaration context).
    static std::shared_ptr<VelMorlContext> newContext(VelMorlEngine &engine, VelMorlDocumentType *document, int scope,
                                                      std::shared_ptr<VelMorlContext> parent);

    // Makes the node's object and everything it declares; null after an error.
    VelObject *create(VelMorlDocumentType *document, int node, const std::shared_ptr<VelMorlContext> &context,
                      VelObject *parent);
    bool finish(VelObject *root, const VelMorlPropertyValues &initialProperties);

    const std::vector<VelMorlLocatedError> &errors() const { return m_errors; }

private:
    using Member = VelMorlDocumentType::Member;
    void error(const VelMorlDocumentType *document, VelMorlLocation loc, std::string message);
    VelObject *makeObject(VelMorlDocumentType *document, int node, VelObject *parent);
    // created: the object's place in m_created.
    void apply(VelObject *object, std::size_t created, VelMorlDocumentType *document, const Member &member,
               const std::shared_ptr<VelMorlContext> &context);
    VelObject *targetOf(VelObject *object, const VelMorlDocumentType::Target &target);

    // What a creation collects until it finishes; kept for the next creation on the thread, so that their room
    // is allocated once. Creations nest (a binding may create a component's objects), each with lists of its own.
    struct Lists
    {
        // Each binding to evaluate, with its owner's place in created (which watches the owner).
        std::vector<std::pair<VelMorlPropertyBinding *, std::size_t>> pending;
        std::vector<VelPointer<VelObject>> created;
        std::vector<std::pair<VelMorlParserStatus *, VelPointer<VelObject>>> statuses;
        std::vector<std::pair<VelMorlSignalHandler *, VelPointer<VelObject>>> completed;
    };
    struct ListsInUse : VelMorlNestedReuse<Lists>
    {};

    VelMorlEngine &m_engine;
    std::vector<VelMorlLocatedError> m_errors;
    const VelMorlNestedReuse<Lists>::Lease m_lease;
    Lists &m_lists;
    int m_depth = 0;
};
