#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <velk/object.h>
#include <velk/variant.h>

#include "runtime/context_name.h"

class VelMorlEngine;
class VelMorlDocumentType;

// One instance of an id scope of a document: the ids of the document (or of a component's content, or of an
// inline component) as created once. A component's context chains to the context it was declared in, so
// that its objects see the ids around the declaration.
struct VelMorlContext
{
    VelMorlEngine *engine = nullptr;
    VelMorlDocumentType *document = nullptr;
    std::shared_ptr<VelMorlDocumentType> keepAlive; // the document outlives the objects made from it
    int scope = 0;
    std::shared_ptr<VelMorlContext> parent;
    std::vector<VelPointer<VelObject>> ids;
    // The document root that unqualified names fall back to.
    VelPointer<VelObject> root;
    // Names a view hands to its delegates (model, index); empty for bound documents.
    std::vector<std::pair<std::string, VelVariant>> properties;
    // The names the component offers to the objects it makes, in the context its create() made; unlike the
    // properties above, the contexts of components declared inside do not see them.
    std::vector<std::unique_ptr<VelMorlContextName>> names;

    VelObject *idObject(int depth, int slot) const
    {
        const VelMorlContext *c = this;
        for (; depth > 0 && c; --depth)
            c = c->parent.get();
        return c && slot < int(c->ids.size()) ? c->ids[std::size_t(slot)].data() : nullptr;
    }
    VelMorlContextName *offeredName(std::string_view name) const
    {
        for (const auto &entry : names)
            if (entry->name() == name)
                return entry.get();
        return nullptr;
    }
    const VelVariant *contextProperty(std::string_view name) const
    {
        for (const VelMorlContext *c = this; c; c = c->parent.get())
            for (const auto &[key, value] : c->properties)
                if (key == name)
                    return &value;
        return nullptr;
    }
};
