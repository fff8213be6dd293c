/*
 * Holds a document type, or one node inside it, and creates objects from it. The document comes
 * from a URL, from source text that is parsed and compiled here, or from a caller that also
 * supplies a node and an outer context. When loading fails there is no document and the errors say
 * why. Create may be called repeatedly, and each call builds its own context.
 */
#include <velk/morl/component.h>

#include <velk/metaobject_builder.h>
#include <velk/resource.h>
#include <velk/morl/engine.h>
#include <velk/morl/parser.h>

#include "analysis/document_type.h"
#include "runtime/document_cache.h"
#include "runtime/instantiation.h"
#include "runtime/runtime_context.h"

const VelMetaObject VelMorlComponent::staticMetaObject =
    VelMetaObjectBuilder<VelMorlComponent>("VelMorlComponent", &VelObject::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelMorlComponent, VelObject)

VelMorlComponent::VelMorlComponent(VelMorlEngine *engine, const VelUrl &url, VelObject *parent)
    : VelObject(parent), m_engine(engine), m_url(url)
{
    m_document = velMorlDocumentType(*engine, url, &m_errors);
}

VelMorlComponent::VelMorlComponent(VelMorlEngine *engine, std::string_view source, const VelUrl &url, VelObject *parent)
    : VelObject(parent), m_engine(engine), m_url(url)
{
    VelMorlParseResult parsed = velMorlParse(source, url.toString());
    // Only a document that parsed without errors goes on to be compiled.
    if (!parsed.ok()) {
        m_errors = std::move(parsed.errors);
        return;
    }
    m_document = VelMorlDocumentType::compile(*engine, std::move(parsed.document), m_errors);
}

VelMorlComponent::VelMorlComponent(VelMorlEngine *engine, std::shared_ptr<VelMorlDocumentType> document, int node,
                                   std::shared_ptr<VelMorlContext> context, VelObject *parent)
    : VelObject(parent), m_engine(engine), m_url(document->url()), m_document(std::move(document)), m_node(node),
      m_context(std::move(context))
{}

VelMorlComponent::~VelMorlComponent() = default;

std::vector<std::string> VelMorlComponent::errorStrings() const
{
    std::vector<std::string> lines;
    for (const VelMorlLocatedError &error : m_errors)
        lines.push_back(error.toString());
    return lines;
}

bool VelMorlComponent::isBound() const { return m_document && m_document->isBound(); }

std::vector<std::string> VelMorlComponent::requiredProperties() const
{
    std::vector<std::string> names;
    if (!m_document)
        return names;
    // The root's own declarations and those of the documents behind its type.
    const VelMorlDocumentType *document = m_document.get();
    // Follows each node to the document and node behind its type, until there is none. The names
    // nearest this component come first, and one required at two levels is listed twice.
    int node = m_node;
    while (document && node >= 0) {
        const VelMorlDocumentType::Node &n = document->node(node);
        names.insert(names.end(), n.required.begin(), n.required.end());
        node = n.documentNode;
        document = n.document;
    }
    return names;
}

VelObject *VelMorlComponent::create(VelObject *parent, const VelMorlPropertyValues &initialProperties,
                                    const VelMorlPropertyValues &contextProperties)
{
    // Returns before the errors are cleared, so the reasons for the failed load stay readable.
    if (!m_document)
        return nullptr;
    const VelMorlEngine::OperationScope operation;
    m_errors.clear();
    VelMorlInstantiation instantiation(*m_engine);
    auto context =
        VelMorlInstantiation::newContext(*m_engine, m_document.get(), m_document->node(m_node).scope, m_context);
    // A bound document gets none of the caller's context properties; they are dropped without a
    // warning.
    if (!m_document->isBound())
        context->properties = contextProperties;
    // The names must be in the context before instantiation, so that expressions evaluated during
    // creation can find them. Each object gets entries of its own, starting from the initial
    // values offered so far.
    context->names.reserve(m_offeredNames.size());
    for (const auto &[name, initial] : m_offeredNames)
        context->names.push_back(std::make_unique<VelMorlContextName>(name, initial));
    VelObject *object = instantiation.create(m_document.get(), m_node, context, parent);
    const bool ok = object && instantiation.finish(object, initialProperties);
    // Reached when creation gave no object or when finishing failed. In the second case the object
    // already exists and is deleted here, so the caller gets either a finished object or null with
    // the errors filled in.
    if (!ok) {
        m_errors = instantiation.errors();
        delete object;
        return nullptr;
    }
    return object;
}
