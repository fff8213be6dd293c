#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <velk/global.h>
#include <velk/metaobject.h>
#include <velk/morl/ast.h>
#include <velk/morl/dependency_capture.h>
#include <velk/morl/value.h>

class VelObject;
class VelMorlEngine;
class VelMorlDocumentType;
struct VelMorlContext;
struct VelMorlTypeEntry;

// What a binding reads and builds while it runs: the calling interface of the native binding functions that
// the document compiler generates, and the same functions serve the interpreter, so that both paths resolve
// names and record dependencies identically.
//
// Every property read through the context is recorded as a dependency of the binding being evaluated (the
// property's notify signal on the object read), whichever object it is on: the binding's own object, an id,
// an attached object, a group object. A failed operation sets the pending error (a script TypeError, say):
// the binding then leaves its property unchanged, and the error is warned with the binding's location.
//
// Lookups by name (ids, properties, types) are meant to be done once per call site and kept: ids as
// handles, properties as indices (stable for a meta-object), types as entries.
class VEL_EXPORT VelMorlBindingContext
{
public:
    VelMorlBindingContext(VelMorlEngine *engine, VelMorlDocumentType *document, VelMorlContext *context,
                          VelObject *scope, VelMorlDependencyCapture *capture);
    VEL_DISABLE_COPY(VelMorlBindingContext)

    VelMorlEngine *engine() const { return m_engine; }
    VelMorlDocumentType *document() const { return m_document; }
    VelMorlContext *context() const { return m_context; }
    // The object whose binding runs: the scope of unqualified names.
    VelObject *scopeObject() const { return m_scope; }
    // The root object of the document instance (the object that unqualified names fall back to).
    VelObject *rootObject() const;

    // Ids: a handle for the id in the binding's context or the contexts its components come from (-1 when
    // no such id), and the object it names now (null once destroyed).
    int idHandle(std::string_view id) const;
    VelObject *idObject(int handle) const;

    // The property of the binding's object that the document's name expression expr stands for, or null:
    // for native code to read it without the resolution.
    const VelMetaProperty *scopeProperty(std::uint32_t expr) const
    {
        return expr < m_scopePropertyCount ? m_scopeProperties[expr] : nullptr;
    }

    // Tracked property reads. An index out of range, or a null object, sets the error and gives undefined.
    VelMorlValue property(VelObject *object, int propertyIndex);
    VelMorlValue property(VelObject *object, const VelMetaProperty &property);
    // The same read into storage of the property's type (int for enumerations), without making a value.
    void readInto(VelObject *object, const VelMetaProperty &property, void *value)
    {
        addDependency(object, property.notifySignalIndex());
        property.readInto(object, value);
    }
    // The index of a property of the object's class, or -1.
    static int propertyIndex(const VelObject *object, std::string_view name);
    // Records a read of the signal as a dependency, for values that are not properties (an object's
    // parent).
    void addDependency(const VelObject *object, int signalIndex)
    {
        if (m_capture && object && signalIndex >= 0)
            m_capture->add(object, signalIndex);
    }

    // The value of a context name (velk/morl/context_names.h) for the binding's object, a read of it recorded
    // when the name was offered to its component; when there is no such name, the ReferenceError.
    VelMorlValue contextName(std::string_view name);

    // Types of the document's namespace: qualifier "" or an import's "as" name.
    const VelMorlTypeEntry *type(std::string_view qualifier, std::string_view name) const;
    // The object's attached object of the type, created on first use as the object's child; null (and the
    // error set) for a null object or a type without attached objects.
    VelObject *attachedObject(VelObject *object, const VelMorlTypeEntry *type);
    std::optional<int> enumValue(const VelMorlTypeEntry *type, std::string_view key) const;
    // The engine's singleton of the type.
    VelObject *singleton(const VelMorlTypeEntry *type);

    // Calls a method (or emits a signal) of the object by name, arguments converted to its parameter types.
    VelMorlValue callMethod(VelObject *object, std::string_view name, std::span<const VelMorlValue> args);

    // Value types: a colour from an ARGB word or from text the colour parser accepts (else the error), a URL
    // resolved against the document's URL.
    VelMorlValue color(unsigned argb) const;
    VelMorlValue color(std::string_view text);
    VelMorlValue url(std::string_view text) const;

    // The binding's result is undefined: its property is reset.
    void markUndefined() { m_undefined = true; }
    bool isUndefined() const { return m_undefined; }
    // Where a result of the variant type goes as a value instead, when the caller of the native function
    // gives one: a value made by the script operations need not become a variant to be turned back.
    void setValueResult(VelMorlValue *value) { m_valueResult = value; }
    // Takes the result as a value; false when nobody asked for one.
    bool storeValueResult(VelMorlValue &&value)
    {
        if (!m_valueResult)
            return false;
        *m_valueResult = std::move(value);
        m_valueResultStored = true;
        return true;
    }
    bool valueResultStored() const { return m_valueResultStored; }
    // The pending error.
    void setError(std::string message);
    bool hasError() const { return m_hasError; }
    const std::string &error() const { return m_error; }
    // Where in which document the pending error happened, when the code that failed said so (a function's
    // statements do); the first place given is kept. Null document when not located.
    void locateError(const VelMorlDocumentType *document, VelMorlLocation loc)
    {
        if (m_hasError && !m_errorDocument) {
            m_errorDocument = document;
            m_errorLoc = loc;
        }
    }
    const VelMorlDocumentType *errorDocument() const { return m_errorDocument; }
    VelMorlLocation errorLocation() const { return m_errorLoc; }
    // Takes the pending error of code run in another context (a function called from here), with its place.
    void takeError(const VelMorlBindingContext &other)
    {
        if (m_hasError || !other.m_hasError)
            return;
        setError(other.m_error);
        locateError(other.m_errorDocument, other.m_errorLoc);
    }

private:
    VelMorlEngine *m_engine;
    VelMorlDocumentType *m_document;
    VelMorlContext *m_context;
    VelObject *m_scope;
    VelMorlDependencyCapture *m_capture;
    const VelMetaProperty *const *m_scopeProperties = nullptr;
    std::uint32_t m_scopePropertyCount = 0;
    VelMorlValue *m_valueResult = nullptr;
    bool m_valueResultStored = false;
    bool m_undefined = false;
    bool m_hasError = false;
    std::string m_error;
    const VelMorlDocumentType *m_errorDocument = nullptr;
    VelMorlLocation m_errorLoc;
};
