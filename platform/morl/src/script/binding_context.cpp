/*
 * Gives running script code its access to the world outside it: ids, properties, context names,
 * types, attached objects, singletons and methods. Reads of properties and offered names pass
 * through addDependency() with the signal that announces a change, which is how a capture learns
 * what an evaluation depends on. A failure is recorded by setError() and an empty result is
 * returned, so callers must look at hasError() before they use a result.
 */
#include <velk/morl/binding_context.h>

#include <velk/metaobject.h>
#include <velk/object.h>
#include <velk/morl/dependency_capture.h>
#include <velk/morl/engine.h>
#include <velk/morl/type_registry.h>
#include <velk/morl/warning.h>

#include "analysis/document_analysis.h"
#include "analysis/document_type.h"
#include "runtime/attached_objects.h"
#include "runtime/property_assignment.h"
#include "runtime/runtime_context.h"
#include "script/method_call.h"

VelMorlBindingContext::VelMorlBindingContext(VelMorlEngine *engine, VelMorlDocumentType *document,
                                             VelMorlContext *context, VelObject *scope,
                                             VelMorlDependencyCapture *capture)
    : m_engine(engine), m_document(document), m_context(context), m_scope(scope), m_capture(capture)
{
    if (document) {
        // A pointer into the document's own list and its length are kept, not a copy, so that list
        // must stay unchanged while this context is in use.
        const auto &properties = document->script().scopeProperties;
        m_scopeProperties = properties.data();
        m_scopePropertyCount = std::uint32_t(properties.size());
    }
}

VelObject *VelMorlBindingContext::rootObject() const { return m_context ? m_context->root.data() : nullptr; }

// Finds an id from the context's scope outwards, so an inner id hides an outer one of the same
// name. The handle packs the number of scopes climbed above the low 16 bits, which hold the index:
// index 3 one scope out gives 65536 + 3 = 65539. The result is -1 when no scope has the id.
int VelMorlBindingContext::idHandle(std::string_view id) const
{
    if (!m_context || !m_document)
        return -1;
    int depth = 0;
    for (int scope = m_context->scope; scope >= 0; scope = m_document->scopes()[std::size_t(scope)].parent, ++depth) {
        const auto &ids = m_document->scopes()[std::size_t(scope)].ids;
        if (const auto it = ids.find(id); it != ids.end())
            return (depth << 16) | it->second;
    }
    return -1;
}

VelObject *VelMorlBindingContext::idObject(int handle) const
{
    // Takes the failure value of idHandle() too. 65539 splits back into depth 1 and index 3.
    if (handle < 0 || !m_context)
        return nullptr;
    return m_context->idObject(handle >> 16, handle & 0xffff);
}

VelMorlValue VelMorlBindingContext::property(VelObject *object, int propertyIndex)
{
    if (!object) {
        setError("TypeError: Cannot read property of null");
        return {};
    }
    const VelMetaProperty &p = object->effectiveMetaObject()->property(propertyIndex);
    if (!p.isValid()) {
        setError("TypeError: no property " + std::to_string(propertyIndex) + " on " + velMorlObjectTypeName(*object));
        return {};
    }
    return property(object, p);
}

// The shared end of property reads: the dependency on the notify signal is noted before the value
// is fetched.
VelMorlValue VelMorlBindingContext::property(VelObject *object, const VelMetaProperty &property)
{
    addDependency(object, property.notifySignalIndex());
    return velMorlReadProperty(object, property);
}

int VelMorlBindingContext::propertyIndex(const VelObject *object, std::string_view name)
{
    return object ? object->effectiveMetaObject()->indexOfProperty(name) : -1;
}

VelMorlValue VelMorlBindingContext::contextName(std::string_view name)
{
    if (m_context) {
        // Offered names come before handed properties and are tracked through their changed
        // signal; a handed property is read without a dependency, so its name adds nothing to the
        // capture.
        if (VelMorlContextName *offered = m_context->offeredName(name)) {
            addDependency(offered, VelMorlContextName::changedSignal());
            return VelMorlValue::fromVariant(offered->value());
        }
        if (const VelVariant *handed = m_context->contextProperty(name))
            return VelMorlValue::fromVariant(*handed);
    }
    setError("ReferenceError: " + std::string(name) + " is not defined");
    return {};
}

const VelMorlTypeEntry *VelMorlBindingContext::type(std::string_view qualifier, std::string_view name) const
{
    if (!m_document)
        return nullptr;
    const auto ref = m_document->typeNamespace().lookup(qualifier, name);
    // A name that resolves to something without a native entry gives null, just as an unknown name
    // does.
    return ref ? ref->native : nullptr;
}

VelObject *VelMorlBindingContext::attachedObject(VelObject *object, const VelMorlTypeEntry *type)
{
    // Null objects and types that yield no attached object both set an error and return null, so a
    // caller that passes the pointer on still has the error to stop at.
    if (!object) {
        setError("TypeError: Cannot read attached properties of null");
        return nullptr;
    }
    VelObject *attached = velMorlAttachedObject(object, type);
    if (!attached)
        setError("TypeError: no attached object of " + (type ? type->elementName : std::string("null type")));
    return attached;
}

std::optional<int> VelMorlBindingContext::enumValue(const VelMorlTypeEntry *type, std::string_view key) const
{
    return velMorlEnumValue(type, key);
}

VelObject *VelMorlBindingContext::singleton(const VelMorlTypeEntry *type)
{
    // Both an engine and a type are needed; lacking either is reported like a singleton that could
    // not be had.
    VelObject *object = m_engine && type ? m_engine->singleton(type) : nullptr;
    if (!object)
        setError("TypeError: no singleton " + (type ? type->elementName : std::string()));
    return object;
}

VelMorlValue VelMorlBindingContext::callMethod(VelObject *object, std::string_view name,
                                               std::span<const VelMorlValue> args)
{
    if (!object) {
        setError("TypeError: Cannot call method " + std::string(name) + " of null");
        return {};
    }
    // The number of arguments takes part in the search, so overloads of one name are told apart by
    // count.
    const int index = velMorlFindMethod(object->effectiveMetaObject(), name, args.size());
    if (index < 0) {
        setError("TypeError: " + std::string(name) + " is not a function");
        return {};
    }
    std::string error;
    VelMorlValue result = velMorlInvokeMethod(object, index, args, error);
    // An empty text means success. The result is returned in both cases, and the recorded error
    // tells them apart.
    if (!error.empty())
        setError(std::move(error));
    return result;
}

VelMorlValue VelMorlBindingContext::color(unsigned argb) const
{
    return VelMorlValue::fromVariant(VelVariant(VelColor(argb)));
}

VelMorlValue VelMorlBindingContext::color(std::string_view text)
{
    const VelColor c = VelColor::fromString(text);
    // Text that names no colour is an error and not an invalid colour value.
    if (!c.isValid()) {
        setError("TypeError: invalid colour \"" + std::string(text) + '"');
        return {};
    }
    return VelMorlValue::fromVariant(VelVariant(c));
}

VelMorlValue VelMorlBindingContext::url(std::string_view text) const
{
    const VelUrl url(text);
    // Relative text is resolved against the document's address. Empty text is left out of that,
    // because an empty reference would resolve to the document itself.
    return VelMorlValue::fromVariant(VelVariant(m_document && !text.empty() ? m_document->url().resolved(url) : url));
}

void VelMorlBindingContext::setError(std::string message)
{
    // The first error wins: later ones are often consequences of it, and the message should name
    // the cause.
    if (m_hasError)
        return;
    m_hasError = true;
    m_error = std::move(message);
}
