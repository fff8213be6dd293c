#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <velk/morl/ast.h>
#include <velk/morl/value.h>

class VelMetaObject;
class VelMetaProperty;
class VelMorlCallable;
class VelMorlDocumentType;
struct VelMorlTypeEntry;

// What a name (an identifier, or a member that can be decided without running) in a document's script
// stands for, found once when the document is compiled.
struct VelMorlResolvedName
{
    enum class Kind : std::uint8_t {
        None,            // nothing static: a plain expression, or a member looked up at run time
        Local,           // depth (functions out), index (slot)
        ScopeProperty,   // property of the binding's object
        RootProperty,    // property of the document root
        Id,              // depth (contexts out), index (slot)
        ScopeMethod,     // index: method of the binding's object
        RootMethod,      // index: method of the document root
        ScopeFunction,   // document, index: a function declared on the binding's object or its type
        RootFunction,    // document, index: one declared on the root
        ScopeParent,     // the object's parent, for objects without a `parent` property
        AttachedOfScope, // type: the binding's object's attached object
        Singleton,       // type
        Type,            // type: only its enumeration keys can be read
        Qualifier,       // an import's "as" name
        Constant,        // number
        Callable,        // callable: Math.max, parseInt, ...
        MathObject,
        ConsoleObject,
        ConsoleFunction, // index: the message type
        Undefined,
        ContextProperty, // a context name (offered to the component, or handed by a view), looked up at run time
        AttachedMember,  // type: on an object without a property of that name, its attached object
    };

    Kind kind = Kind::None;
    std::uint8_t depth = 0;
    int index = -1;
    const VelMetaProperty *property = nullptr;
    const VelMorlTypeEntry *type = nullptr;
    VelMorlCallable *callable = nullptr;
    // ScopeFunction, RootFunction: the document that declares the function; a type's name: the document
    // that defines the type, if one does.
    VelMorlDocumentType *document = nullptr;
    int node = -1; // ScopeFunction, RootFunction: the node that declares the function
    double number = 0;
    // Run-time cache of a member looked up by name: the index found on the last meta-object seen.
    mutable const VelMetaObject *cacheMetaObject = nullptr;
    mutable const VelMetaProperty *cacheProperty = nullptr;
};

// Frames: how many local slots a piece of code needs (its parameters first).
struct VelMorlCodeFrame
{
    std::uint32_t slots = 0;
    std::uint32_t params = 0;
};

// The resolved names of one syntax tree's script, indexed by expression id, and the frames of its code.
struct VelMorlScriptUnit
{
    const VelMorlDocument *ast = nullptr;
    std::vector<VelMorlResolvedName> names;
    // By expression id, the property of the binding's object that a name stands for (null for any other
    // expression): what native code reads without going through the resolution.
    std::vector<const VelMetaProperty *> scopeProperties;
    std::vector<VelMorlCodeFrame> functionFrames;
    std::unordered_map<const VelMorlBinding *, VelMorlCodeFrame> bindingFrames;
    // String literals as values, made on first use and shared from then on.
    mutable std::vector<VelMorlValue> stringValues;

    const VelMorlResolvedName &name(VelMorlNodeId expr) const { return names[expr]; }
    VelMorlCodeFrame bindingFrame(const VelMorlBinding *binding) const
    {
        const auto it = bindingFrames.find(binding);
        return it == bindingFrames.end() ? VelMorlCodeFrame() : it->second;
    }
};
