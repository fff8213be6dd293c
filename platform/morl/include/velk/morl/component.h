#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/url.h>
#include <velk/variant.h>
#include <velk/morl/context_names.h>
#include <velk/morl/located_error.h>

class VelMorlEngine;
class VelMorlDocumentType;
struct VelMorlContext;

// Values handed to a component's new object: initial properties (set on the root before any binding is
// evaluated, replacing the document's own binding of the property; how views fill required properties) and
// context properties (names that the component's scripts see when nothing else answers them, such as a
// view's `model` and `index`; ignored for documents with `pragma ComponentBehavior: Bound`). Names that
// change per object are offered to the component instead (velk/morl/context_names.h).
using VelMorlPropertyValues = std::vector<std::pair<std::string, VelVariant>>;

// Something that can be instantiated: a document (loaded from a URL, or compiled from source text given
// with its URL), or a `Component { }` declared inside a document, which remembers the context it was
// declared in: its objects see the ids of that document instance wherever they are created.
class VEL_EXPORT VelMorlComponent : public VelObject
{
    VEL_OBJECT(VelMorlComponent)

public:
    VelMorlComponent(VelMorlEngine *engine, const VelUrl &url, VelObject *parent = nullptr);
    VelMorlComponent(VelMorlEngine *engine, std::string_view source, const VelUrl &url, VelObject *parent = nullptr);
    // A component declared in a document: the subtree at node of the document, created in context.
    VelMorlComponent(VelMorlEngine *engine, std::shared_ptr<VelMorlDocumentType> document, int node,
                     std::shared_ptr<VelMorlContext> context, VelObject *parent);
    ~VelMorlComponent() override;

    VelMorlEngine *engine() const { return m_engine; }
    const VelUrl &url() const { return m_url; }
    bool isReady() const { return m_document != nullptr; }
    bool isError() const { return !m_errors.empty(); }
    // Compile errors, and the errors of the last create() that failed.
    const std::vector<VelMorlLocatedError> &errors() const { return m_errors; }
    // errors() as "URL:LINE:COLUMN: message" lines.
    std::vector<std::string> errorStrings() const;
    // Whether the component's document begins with `pragma ComponentBehavior: Bound`.
    bool isBound() const;
    // The names of the required properties of the component's root object.
    std::vector<std::string> requiredProperties() const;

    // A new object tree with the given parent: objects created parent first, bindings evaluated once all
    // exist, then componentComplete and Component.onCompleted. Null when it cannot be created (a missing
    // required property, say); errors() then tells why. The caller owns the object (through the parent).
    VelObject *create(VelObject *parent = nullptr, const VelMorlPropertyValues &initialProperties = {},
                      const VelMorlPropertyValues &contextProperties = {});

private:
    friend void velMorlOfferContextName(VelMorlComponent *component, const std::string &name,
                                        const VelVariant &initial);

    VelMorlEngine *m_engine;
    VelUrl m_url;
    std::shared_ptr<VelMorlDocumentType> m_document;
    int m_node = 0;
    std::shared_ptr<VelMorlContext> m_context;
    std::vector<VelMorlLocatedError> m_errors;
    VelMorlPropertyValues m_offeredNames; // with their initial values
};
