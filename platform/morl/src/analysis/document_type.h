#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <velk/metaobject.h>
#include <velk/url.h>
#include <velk/morl/ast.h>
#include <velk/morl/compiled_unit_hook.h>
#include <velk/morl/located_error.h>
#include <velk/morl/type_namespace.h>

#include "analysis/script_unit.h"

class VelMorlEngine;
struct VelMorlTypeEntry;

// A document compiled for instantiation: its syntax tree, the types its names stand for, the meta-object of
// every object that declares members, the plan of what to create and assign for every object, and every
// name of its script resolved. Built once per document and shared by all its instances.
class VelMorlDocumentType : public std::enable_shared_from_this<VelMorlDocumentType>
{
public:
    // How a target is reached from the object whose member names it: through an attached object, then
    // through group objects (`border` in `border.width`).
    struct PathStep
    {
        enum class Kind : std::uint8_t { Attached, Group };
        Kind kind = Kind::Group;
        const VelMorlTypeEntry *attached = nullptr;
        const VelMetaProperty *property = nullptr;
    };
    struct Target
    {
        std::vector<PathStep> steps;
        const VelMetaProperty *property = nullptr; // the property set, or the value-type property of field
        std::string field;                         // a member of a value type (`font.weight`)
        int signal = -1;                           // handlers: absolute index of the signal
        const VelMetaObject *metaObject = nullptr; // of the object the steps lead to
    };

    enum class MemberKind : std::uint8_t {
        Script,      // a binding: expression or statement block
        Object,      // an object value
        ObjectList,  // a list of object values
        Child,       // an object for the default property
        Handler,     // a signal handler
        Completed,   // Component.onCompleted
        ValueSource, // `Type on property { }`
    };
    struct Member
    {
        MemberKind kind = MemberKind::Script;
        std::string name; // as written, dotted
        VelMorlLocation loc;
        Target target;
        const VelMorlBinding *binding = nullptr;
        VelMorlCodeFrame frame;  // of the binding's code, once the names are resolved
        bool readsFixed = false; // a binding that reads the same properties at every evaluation
        VelMorlValue literal;    // a binding's value when it is a literal, else undefined
        int bindingIndex = -1;
        std::vector<int> nodes;
        bool declaration = false; // the value of a `property` declaration
    };

    struct Node
    {
        const VelMorlObject *ast = nullptr;
        int parent = -1;
        int scope = 0;
        int idSlot = -1;
        std::string label; // the type's last name segment, "Component" for components
        // A `Component { }`, or an object assigned to a Component property: instantiating it makes a
        // component of the content node.
        bool isComponent = false;
        int content = -1;
        // What creates the object: a native type, or a node of a document (another document's root, or an
        // inline component of this one).
        const VelMorlTypeEntry *native = nullptr;
        VelMorlDocumentType *document = nullptr;
        int documentNode = -1;
        const VelMetaObject *baseMetaObject = nullptr;
        std::unique_ptr<VelMetaObject> ownMetaObject;
        // Declared-property storage: slots [slotBase, slotBase + slotTypes.size()) of the object.
        int slotBase = 0;
        std::vector<int> slotTypes;
        std::vector<Member> members;
        std::vector<std::pair<std::string, std::uint32_t>> functions; // name -> function index
        std::vector<std::string> required;
        const VelMetaProperty *defaultProperty = nullptr;

        const VelMetaObject *metaObject() const { return ownMetaObject ? ownMetaObject.get() : baseMetaObject; }
        int slotEnd() const { return slotBase + int(slotTypes.size()); }
    };

    struct Scope
    {
        int parent = -1;   // the scope of a component's declaration; -1 for a document or inline component
        int rootNode = -1; // the scope's first object (for a component: its content)
        std::map<std::string, int, std::less<>> ids;
    };

    VelMorlDocumentType() = default;
    VEL_DISABLE_COPY(VelMorlDocumentType)

    // Compiles the document; null with the errors when it has any. native holds the native function of
    // each binding index that has one (from the document's compiled form).
    static std::shared_ptr<VelMorlDocumentType>
    compile(VelMorlEngine &engine, std::unique_ptr<VelMorlDocument> ast, std::vector<VelMorlLocatedError> &errors,
            std::vector<const VelMorlPrivate::NativeBindingEntry *> native = {});

    const VelUrl &url() const { return m_url; }
    const std::string &urlText() const { return m_urlText; }
    const VelMorlDocument &ast() const { return *m_ast; }
    const VelMorlTypeNamespace &typeNamespace() const { return m_namespace; }
    bool isBound() const { return m_bound; }
    const std::deque<Node> &nodes() const { return m_nodes; }
    const Node &node(int index) const { return m_nodes[std::size_t(index)]; }
    const std::vector<Scope> &scopes() const { return m_scopes; }
    // The property bindings its nodes declare.
    std::size_t bindingCount() const { return m_bindingCount; }
    VelMorlScriptUnit &script() { return m_script; }
    // The native function for binding index, from the document's compiled form; null when it has none.
    const VelMorlPrivate::NativeBindingEntry *nativeBinding(int bindingIndex) const
    {
        return bindingIndex >= 0 && bindingIndex < int(m_native.size()) ? m_native[std::size_t(bindingIndex)] : nullptr;
    }
    // The node whose properties unqualified names fall back to, for a scope.
    int rootNodeOf(int scope) const;
    // A function declared on the node or on the documents behind its type.
    struct FunctionRef
    {
        VelMorlDocumentType *document;
        int node;
        std::uint32_t index;
    };
    std::optional<FunctionRef> findFunction(int node, std::string_view name);
    // "URL:LINE:COLUMN"
    std::string locationText(VelMorlLocation loc) const;
    // Keeps a document that this one refers to alive as long as this one.
    void keepAlive(std::shared_ptr<VelMorlDocumentType> document) { m_dependencies.push_back(std::move(document)); }

private:
    friend class VelMorlDocumentAnalysis;

    VelUrl m_url;
    std::string m_urlText;
    std::unique_ptr<VelMorlDocument> m_ast;
    VelMorlTypeNamespace m_namespace;
    bool m_bound = false;
    std::deque<Node> m_nodes;
    std::vector<Scope> m_scopes;
    std::size_t m_bindingCount = 0;
    VelMorlScriptUnit m_script;
    std::vector<const VelMorlPrivate::NativeBindingEntry *> m_native;
    // Documents behind the types of this one, kept alive with it.
    std::vector<std::shared_ptr<VelMorlDocumentType>> m_dependencies;
};
