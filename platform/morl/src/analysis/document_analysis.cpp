/*
 * Turns a parsed document into the plan its document type holds: scopes with their ids, and nodes
 * with a type, declared members and a list of checked assignments, children and handlers. The run
 * numbers the bindings, gathers the inline component definitions and then analyses the tree from
 * the root. For each object the type is resolved first, then its declarations form a meta-object,
 * and then its members are matched against that meta-object. Problems are collected in the error
 * list and analysis goes on where it can. Other documents used as types are loaded on demand and
 * kept as dependencies.
 */
#include "analysis/document_analysis.h"

#include <algorithm>
#include <unordered_map>

#include <velk/color.h>
#include <velk/metaobject.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/morl/type_registry.h>

#include "analysis/declared_properties.h"
#include "analysis/property_shape.h"
#include "runtime/document_cache.h"
#include "script/enumeration_value.h"
#include "script/value_types.h"
#include "syntax/duplicate_name.h"
#include "syntax/lexer.h"

namespace {

std::string quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// Joins the first count names: a, b, c with a count of 2 give "a.b". A count beyond the end joins
// them all.
std::string dotted(const std::vector<std::string> &names, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count && i < names.size(); ++i)
        out += (i ? "." : "") + names[i];
    return out;
}

std::string nonExistent(std::string_view name) { return "Cannot assign to non-existent property " + quoted(name); }

// The built-in names of declared property types.
std::optional<int> builtinTypeId(std::string_view name)
{
    static const std::pair<std::string_view, int> table[] = {
        {"real", VelMetaType::Double},     {"double", VelMetaType::Double}, {"int", VelMetaType::Int},
        {"bool", VelMetaType::Bool},       {"string", VelMetaType::String}, {"color", VelMetaType::Color},
        {"url", VelMetaType::Url},         {"font", VelMetaType::Font},     {"var", VelMetaType::Variant},
        {"variant", VelMetaType::Variant},
    };
    for (const auto &[key, id] : table)
        if (key == name)
            return id;
    return std::nullopt;
}

} // namespace

// Follows the links from a node to the document node it is based on until one has a native type.
// The result is null when the chain ends without one, as it does for a node whose type could not
// be resolved.
const VelMorlTypeEntry *velMorlNativeTypeOf(const VelMorlDocumentType::Node &node)
{
    const VelMorlDocumentType::Node *n = &node;
    while (!n->native && n->document)
        n = &n->document->node(n->documentNode);
    return n->native;
}

std::optional<int> velMorlEnumValue(const VelMorlTypeEntry *type, std::string_view key)
{
    if (!type)
        return std::nullopt;
    if (auto value = type->enumValue(key))
        return value;
    // The type's own keys win over those of its attached class, which is searched when it is a
    // different class. No type, or an unknown key, gives no value.
    if (const VelMetaObject *attached = type->attachedMetaObject(); attached && attached != type->metaObject()) {
        for (int i = 0; i < attached->enumeratorCount(); ++i) {
            bool ok = false;
            const int value = attached->enumerator(i)->keyToValue(key, &ok);
            if (ok)
                return value;
        }
    }
    return std::nullopt;
}

// Returns the error text for a literal that cannot fit the property. No text means either that the
// literal fits or that the expression is not a literal and has to be judged when it is evaluated.
std::optional<std::string> velMorlLiteralMismatch(const VelMorlDocument &document, VelMorlNodeId expr, int typeId,
                                                  const VelMetaEnum *enumeration)
{
    enum class Literal { None, Number, String, Bool } literal = Literal::None;
    const VelMorlExpr *e = &document.expr(expr);
    // A signed number counts as a number literal, so `-5` is refused for a string property just as
    // `5` is.
    if (e->kind == VelMorlExprKind::Unary && (e->op == VelMorlOp::Negate || e->op == VelMorlOp::Plus) &&
        document.expr(e->a).kind == VelMorlExprKind::Number)
        e = &document.expr(e->a);
    switch (e->kind) {
    case VelMorlExprKind::Number: literal = Literal::Number; break;
    case VelMorlExprKind::String: literal = Literal::String; break;
    case VelMorlExprKind::Boolean: literal = Literal::Bool; break;
    default: return std::nullopt;
    }
    const auto expected = [](std::string_view what) {
        return "Invalid property assignment: " + std::string(what) + " expected";
    };
    // This goes before the type check because a string can be a valid enumeration key, while the
    // number cases below would refuse it.
    if (enumeration) {
        // As a script assignment converts it.
        const VelMorlValue value = literal == Literal::String ? VelMorlValue(document.string(e->str))
                                   : literal == Literal::Bool ? VelMorlValue(e->boolean)
                                                              : VelMorlValue(e->number);
        if (velMorlEnumerationValue(value, enumeration))
            return std::nullopt;
        return "Invalid property assignment: " + enumeration->name() + " has no value \"" +
               std::string(document.string(e->str)) + '"';
    }
    switch (typeId) {
    case VelMetaType::Int:
    case VelMetaType::UInt:
    case VelMetaType::Double:
        if (literal != Literal::Number)
            return expected("number");
        break;
    case VelMetaType::Bool:
        if (literal != Literal::Bool)
            return expected("boolean");
        break;
    case VelMetaType::String:
        if (literal != Literal::String)
            return expected("string");
        break;
    case VelMetaType::Color:
        // The text is parsed here, so a string that is not a colour is reported with the document.
        // A url, by contrast, accepts any string.
        if (literal != Literal::String || !VelColor::fromString(document.string(e->str)).isValid())
            return expected("color");
        break;
    case VelMetaType::Url:
        if (literal != Literal::String)
            return expected("url");
        break;
    // Types not listed above, such as var and font, take any literal at this stage.
    default: break;
    }
    return std::nullopt;
}

VelMorlDocumentAnalysis::VelMorlDocumentAnalysis(VelMorlEngine &engine, VelMorlDocumentType &type,
                                                 std::vector<VelMorlLocatedError> &errors)
    : m_engine(engine), m_type(type), m_errors(errors)
{}

void VelMorlDocumentAnalysis::error(VelMorlLocation loc, std::string message)
{
    // Errors made here carry this document's own URL. Errors that belong to another document or to
    // a listing are appended directly in documentOf.
    m_errors.push_back({m_type.m_urlText, int(loc.line), int(loc.column), std::move(message)});
}

void VelMorlDocumentAnalysis::run()
{
    const VelMorlDocument &ast = *m_type.m_ast;
    const auto bindings = ast.bindingsInOrder();
    // The position in this order becomes the bindingIndex of a planned member. The numbers must
    // exist before the tree is analysed, because addAssignment and addHandler look them up.
    for (std::size_t i = 0; i < bindings.size(); ++i)
        m_bindingIndex[bindings[i]] = int(i);
    // All definitions are gathered before any object is analysed, so an object can use an inline
    // component that the document defines further down.
    collectInlineComponents(*ast.root);
    const int scope = newScope(-1);
    const int root = analyze(*ast.root, -1, scope);
    m_type.m_scopes[std::size_t(scope)].rootNode = root;
    if (m_type.node(root).isComponent)
        error(ast.root->loc, "A document's root cannot be a Component");
}

// Goes through the objects held by members and those assigned in bindings, so a definition is
// found at any depth. When two definitions share a name, the first one stays.
void VelMorlDocumentAnalysis::collectInlineComponents(const VelMorlObject &object)
{
    for (const VelMorlMember &member : object.members) {
        if (member.kind == VelMorlMemberKind::Component && member.object)
            m_inlineDefinitions.emplace(member.name, member.object.get());
        if (member.object)
            collectInlineComponents(*member.object);
        if (member.binding)
            for (const auto &value : member.binding->objects)
                collectInlineComponents(*value);
    }
}

// Returns an index instead of a reference because later scopes are appended to the same container.
// A parent of -1 means that there is no enclosing scope.
int VelMorlDocumentAnalysis::newScope(int parent)
{
    VelMorlDocumentType::Scope scope;
    scope.parent = parent;
    m_type.m_scopes.push_back(std::move(scope));
    return int(m_type.m_scopes.size()) - 1;
}

// A node is appended before its members are analysed, so the document's root becomes node 0. Code
// that uses another document as a type relies on this.
int VelMorlDocumentAnalysis::addNode(const VelMorlObject &object, int parent, int scope)
{
    Node node;
    node.ast = &object;
    node.parent = parent;
    node.scope = scope;
    m_type.m_nodes.push_back(std::move(node));
    return int(m_type.m_nodes.size()) - 1;
}

// Adds one node for the component itself, in the surrounding scope, and analyses its content in a
// new scope below that. The declaration is null when an object is assigned to a Component property
// without being wrapped in one; the node then points at the content's own syntax.
int VelMorlDocumentAnalysis::analyzeComponent(const VelMorlObject &content, const VelMorlObject *declaration,
                                              int parent, int scope)
{
    const int index = addNode(declaration ? *declaration : content, parent, scope);
    Node &node = m_type.m_nodes[std::size_t(index)];
    node.isComponent = true;
    node.label = "Component";
    node.baseMetaObject = &VelMorlComponent::staticMetaObject;
    if (declaration && !declaration->id.empty()) {
        // The id names the component and so belongs to the outer scope. Ids inside the content go
        // to the new scope made below.
        auto &ids = m_type.m_scopes[std::size_t(scope)].ids;
        node.idSlot = int(ids.size());
        ids.emplace(declaration->id, node.idSlot);
    }
    const int contentScope = newScope(scope);
    const int child = analyze(content, index, contentScope);
    // Analysing the content has appended more nodes, so this node is reached by index again and
    // not through the earlier reference.
    m_type.m_nodes[std::size_t(index)].content = child;
    m_type.m_scopes[std::size_t(contentScope)].rootNode = child;
    return index;
}

// Plans one object and returns its node index, which is valid even after an error so that callers
// can store it. The built-in Component is handled apart, unless the document's own namespace
// supplies a type of that name.
int VelMorlDocumentAnalysis::analyze(const VelMorlObject &object, int parent, int scope)
{
    if (object.type.size() == 1 && object.type[0] == "Component" && !m_type.m_namespace.lookup("", "Component")) {
        const VelMorlObject *content = nullptr;
        for (const VelMorlMember &member : object.members) {
            // The first child is the content. A second child, or any other kind of member, is
            // reported, and the content is still analysed.
            if (member.kind == VelMorlMemberKind::Child && !content) {
                content = member.object.get();
                continue;
            }
            error(member.loc, "Component objects cannot declare new properties or hold more than one object");
        }
        if (!content) {
            error(object.loc, "Cannot create an empty component");
            const int index = addNode(object, parent, scope);
            m_type.m_nodes[std::size_t(index)].isComponent = true;
            return index;
        }
        return analyzeComponent(*content, &object, parent, scope);
    }

    const int index = addNode(object, parent, scope);
    // Without a type there is no meta-object to check members against, so the node stays without
    // members and the objects inside it are not analysed.
    if (!resolveType(index))
        return index;
    if (!object.id.empty()) {
        auto &ids = m_type.m_scopes[std::size_t(scope)].ids;
        const int slot = int(ids.size());
        // Slots count up from 0 in each scope. If the id is already taken, the insertion fails,
        // the first object keeps the id and this node gets no slot.
        if (ids.emplace(object.id, slot).second)
            m_type.m_nodes[std::size_t(index)].idSlot = slot;
    }
    // Declarations come first so that the object's own bindings can target the properties it
    // declares.
    declare(index);
    analyzeMembers(index);
    return index;
}

// Accepts a plain name, or a known qualifier followed by a name. Anything else, such as three
// segments, is reported as not found under its full dotted text.
std::optional<VelMorlTypeRef> VelMorlDocumentAnalysis::lookupType(const std::vector<std::string> &segments,
                                                                  VelMorlLocation loc)
{
    const VelMorlTypeNamespace &ns = m_type.m_namespace;
    std::optional<VelMorlTypeRef> ref;
    std::string qualifier;
    std::string name = segments.empty() ? std::string() : segments.back();
    if (segments.size() == 1)
        ref = ns.lookup("", name);
    else if (segments.size() == 2 && ns.isQualifier(segments[0]))
        ref = ns.lookup(qualifier = segments[0], name);
    else
        name = dotted(segments, segments.size());
    if (!ref)
        error(loc, VelMorlTypeNamespace::notFoundMessage(qualifier, name));
    return ref;
}

// Finds what the object is based on: an inline component of this document, a native type or
// another document. Inline components are tried first and so hide an imported type of the same
// name. On failure the reason has already been reported, so callers simply stop.
bool VelMorlDocumentAnalysis::resolveType(int index)
{
    Node &node = m_type.m_nodes[std::size_t(index)];
    const VelMorlObject &object = *node.ast;
    node.label = object.type.back();
    if (object.type.size() == 1 && m_inlineDefinitions.count(object.type[0])) {
        const int inner = inlineComponent(object.type[0], object.loc);
        if (inner < 0)
            return false;
        // Analysing the inline component may have appended nodes, so the node is fetched again and
        // the earlier reference is not used.
        Node &self = m_type.m_nodes[std::size_t(index)];
        self.document = &m_type;
        self.documentNode = inner;
        self.baseMetaObject = m_type.node(inner).metaObject();
        // Properties declared on this object take the slots after those of its base. If the base
        // ends at slot 3, the first new property is stored in slot 3.
        self.slotBase = m_type.node(inner).slotEnd();
        return self.baseMetaObject != nullptr;
    }
    const auto ref = lookupType(object.type, object.loc);
    if (!ref)
        return false;
    if (ref->isNative()) {
        // A type that cannot be created may bring its own explanation, which then replaces the
        // general message.
        if (!ref->native->creatable) {
            error(object.loc, ref->native->noCreationReason.empty() ? "Type " + object.typeName() + " is not creatable"
                                                                    : ref->native->noCreationReason);
            return false;
        }
        node.native = ref->native;
        node.baseMetaObject = ref->native->metaObject();
        return true;
    }
    auto dependency = documentOf(*ref, object.typeName(), object.loc);
    if (!dependency)
        return false;
    Node &self = m_type.m_nodes[std::size_t(index)];
    self.document = dependency.get();
    self.documentNode = 0;
    self.baseMetaObject = dependency->node(0).metaObject();
    self.slotBase = dependency->node(0).slotEnd();
    // The node holds a plain pointer to the other document, so the shared pointer is stored to
    // keep that document alive.
    m_type.m_dependencies.push_back(std::move(dependency));
    return true;
}

// A document's errors come with the place that needed it; a missing document is reported where its listing
// names it (else at the use), and a document in use (that uses itself) at the use, as the one error of each.
std::shared_ptr<VelMorlDocumentType>
VelMorlDocumentAnalysis::documentOf(const VelMorlTypeRef &ref, const std::string &typeName, VelMorlLocation loc)
{
    using Failure = VelMorlDocumentCache::Failure;
    std::vector<VelMorlLocatedError> inner;
    Failure failure = Failure::None;
    auto document = velMorlDocumentType(m_engine, ref.document, &inner, &failure);
    // A document used in several places hands over its errors each time, so those already in the
    // list are skipped.
    for (VelMorlLocatedError &e : inner)
        if (std::find(m_errors.begin(), m_errors.end(), e) == m_errors.end())
            m_errors.push_back(std::move(e));
    switch (failure) {
    case Failure::None:
    case Failure::Recursion: break;
    case Failure::Errors: error(loc, "Type " + typeName + " unavailable"); break;
    case Failure::InUse: error(loc, "Type " + typeName + " is instantiated recursively"); break;
    case Failure::NoFile: {
        const std::string message =
            "No such file " + (ref.document.isLocalFile() ? ref.document.toLocalFile() : ref.document.toString());
        // This error belongs to the listing that names the file, not to the document being
        // analysed, so it is built by hand with the listing's own position. Using the same missing
        // type twice still gives one entry.
        const VelMorlLocatedError listed{ref.listingUrl, ref.listingLine, ref.listingColumn, message};
        if (ref.listingUrl.empty())
            error(loc, message);
        else if (std::find(m_errors.begin(), m_errors.end(), listed) == m_errors.end())
            m_errors.push_back(listed);
        break;
    }
    }
    return document;
}

// Finds the native type behind a name used for attached properties. The result is null when the
// document cannot be loaded or leads to no native type, and the caller then reports that the name
// is not an attached type.
const VelMorlTypeEntry *VelMorlDocumentAnalysis::attachingType(const VelMorlTypeRef &ref, const std::string &typeName,
                                                               VelMorlLocation loc)
{
    if (ref.isNative())
        return ref.native;
    // Inside the document itself the name stands for its own root.
    if (ref.document.toString() == m_type.urlText())
        return velMorlNativeTypeOf(m_type.node(0));
    auto dependency = documentOf(ref, typeName, loc);
    if (!dependency)
        return nullptr;
    const VelMorlTypeEntry *native = velMorlNativeTypeOf(dependency->node(0));
    m_type.m_dependencies.push_back(std::move(dependency));
    return native;
}

// Maps a written type to the type id a property or signal parameter stores. Built-in names are
// tried first, then Component, inline components and the namespace.
std::optional<int> VelMorlDocumentAnalysis::declaredTypeId(const VelMorlTypeName &type)
{
    // The element type is not looked up, so every list is stored in the same way.
    if (type.isList)
        return VelMetaType::VariantList;
    if (type.segments.size() == 1) {
        if (auto builtin = builtinTypeId(type.segments[0]))
            return builtin;
        if (type.segments[0] == "Component")
            return VelMetaType::fromType<VelMorlComponent *>().id();
        if (m_inlineDefinitions.count(type.segments[0])) {
            const int inner = inlineComponent(type.segments[0], type.loc);
            if (inner < 0)
                return std::nullopt;
            if (const VelMorlTypeEntry *native = velMorlNativeTypeOf(m_type.node(inner)))
                return native->record.typeId.id();
            return std::nullopt;
        }
    }
    const auto ref = lookupType(type.segments, type.loc);
    if (!ref)
        return std::nullopt;
    if (ref->isNative())
        return ref->native->record.typeId.id();
    auto dependency = documentOf(*ref, type.toString(), type.loc);
    if (!dependency)
        return std::nullopt;
    // A property typed by a document gets the type id of the native type below that document's
    // root. Documents built on the same native type therefore share one id.
    const VelMorlTypeEntry *native = velMorlNativeTypeOf(dependency->node(0));
    m_type.m_dependencies.push_back(std::move(dependency));
    if (!native)
        return std::nullopt;
    return native->record.typeId.id();
}

// Collects the declared properties and signals, builds the node's own meta-object from them, and
// then settles the required names and the default property against the result.
void VelMorlDocumentAnalysis::declare(int index)
{
    std::vector<VelMorlDeclaredProperty> properties;
    std::vector<VelMorlDeclaredSignal> signals;
    std::vector<std::string> required;
    std::unordered_map<std::string_view, VelMorlLocation> declared; // property name -> its first declaration
    const VelMorlObject &object = *m_type.node(index).ast;
    for (const VelMorlMember &member : object.members) {
        switch (member.kind) {
        case VelMorlMemberKind::Property: {
            const auto typeId = declaredTypeId(member.type);
            // The lookup has already reported the unknown type, so the property is left out.
            if (!typeId)
                continue;
            // The first declaration of a name wins. A later one is reported together with the
            // place of the first and gets no slot.
            if (const auto [first, added] = declared.emplace(member.name, member.nameLoc); !added) {
                error(member.nameLoc, velMorlDuplicateName("property name", member.name, first->second));
                continue;
            }
            properties.push_back({member.name, *typeId, member.isReadonly, member.isDefault});
            if (member.isRequired)
                required.push_back(member.name);
            break;
        }
        case VelMorlMemberKind::Signal: {
            VelMorlDeclaredSignal signal{member.name, {}, {}};
            for (const VelMorlSignalParam &param : member.params) {
                const auto typeId = declaredTypeId(param.type);
                // A parameter of unknown type becomes a var, so the parameters after it keep their
                // positions.
                signal.types.push_back(typeId ? *typeId : int(VelMetaType::Variant));
                signal.names.push_back(param.name);
            }
            signals.push_back(std::move(signal));
            break;
        }
        case VelMorlMemberKind::Required: required.push_back(member.name); break;
        default: break;
        }
    }
    // The reference is taken after the loop because looking up types can analyse inline components
    // and so append nodes.
    Node &node = m_type.m_nodes[std::size_t(index)];
    if (!properties.empty() || !signals.empty()) {
        node.ownMetaObject = velMorlBuildDocumentMetaObject(std::string(node.baseMetaObject->className()) + "_morl",
                                                            node.baseMetaObject, node.slotBase, properties, signals);
        // The types are listed in declaration order, matching the slot numbers given out from
        // slotBase.
        for (const auto &p : properties)
            node.slotTypes.push_back(p.typeId);
    }
    // The check waits for the finished meta-object, so a required name may refer to an inherited
    // property or to one declared further down in the same object.
    for (const VelMorlMember &member : object.members)
        if (member.kind == VelMorlMemberKind::Required && node.metaObject()->indexOfProperty(member.name) < 0)
            error(member.nameLoc, "Required property " + member.name + " does not exist");
    node.required = std::move(required);
    const std::string defaultName = node.metaObject()->classInfoValue("DefaultProperty");
    // A default name that matches no property leaves the node without a default property, and
    // addChild then reports any child.
    if (const int p = defaultName.empty() ? -1 : node.metaObject()->indexOfProperty(defaultName); p >= 0)
        node.defaultProperty = &node.metaObject()->property(p);
}

// Sends the members, in document order, to the function that plans each kind. Signals and required
// names need nothing more here because declare has dealt with them.
void VelMorlDocumentAnalysis::analyzeMembers(int index)
{
    const VelMorlObject &object = *m_type.node(index).ast;
    const int scope = m_type.node(index).scope;
    for (const VelMorlMember &member : object.members) {
        switch (member.kind) {
        case VelMorlMemberKind::Binding:
            if (member.binding->isHandler)
                addHandler(index, *member.binding);
            else
                addAssignment(index, *member.binding, false);
            break;
        case VelMorlMemberKind::Property:
            // The value in a declaration is planned like any other assignment. The flag lets a
            // readonly property receive it.
            if (member.binding)
                addAssignment(index, *member.binding, true);
            break;
        case VelMorlMemberKind::Child: addChild(index, member); break;
        case VelMorlMemberKind::On: {
            // The source object is analysed before its target is resolved, so mistakes inside it
            // are reported even when the target is wrong. Without a target, no member refers to
            // its node.
            const int source = analyze(*member.object, index, scope);
            auto target = resolveTarget(index, member.target, member.loc, false);
            if (!target)
                break;
            Member plan;
            plan.kind = MemberKind::ValueSource;
            plan.name = member.object->typeName() + " on " + dotted(member.target, member.target.size());
            plan.loc = member.loc;
            plan.target = std::move(*target);
            plan.nodes.push_back(source);
            m_type.m_nodes[std::size_t(index)].members.push_back(std::move(plan));
            break;
        }
        case VelMorlMemberKind::Function:
            m_type.m_nodes[std::size_t(index)].functions.emplace_back(member.name, member.function);
            break;
        // A definition is analysed even if nothing uses it, so its errors are still found.
        case VelMorlMemberKind::Component: inlineComponent(member.name, member.loc); break;
        case VelMorlMemberKind::Signal:
        case VelMorlMemberKind::Required: break;
        }
    }
}

// A child of the default property: appended to a list, or the property's one value; for a Component property
// the child is the component's content, as when it is assigned by name.
void VelMorlDocumentAnalysis::addChild(int index, const VelMorlMember &member)
{
    const VelMetaProperty *property = m_type.node(index).defaultProperty;
    const VelMorlObject &object = *member.object;
    const int scope = m_type.node(index).scope;
    // Without a default property the child is handled as a list element, so that its own errors
    // are collected before the missing property is reported.
    const VelMorlPropertyShape shape =
        property ? velMorlPropertyShape(property->typeId()) : VelMorlPropertyShape::ObjectList;
    const bool isDeclaration = object.type.size() == 1 && object.type[0] == "Component";
    // A bare object given to a Component property is wrapped as that component's content. One
    // already written as a Component is not wrapped a second time.
    const int child = shape == VelMorlPropertyShape::Component && !isDeclaration
                          ? analyzeComponent(object, nullptr, index, scope)
                          : analyze(object, index, scope);
    if (!property) {
        error(member.loc, "Cannot assign to non-existent default property");
        return;
    }
    Node &node = m_type.m_nodes[std::size_t(index)];
    const bool single = shape == VelMorlPropertyShape::Object || shape == VelMorlPropertyShape::Component ||
                        shape == VelMorlPropertyShape::Variant;
    // With two children for a property that takes one value, the first stays planned and the
    // second is reported.
    if (single) {
        for (const Member &earlier : node.members) {
            if (earlier.kind == MemberKind::Child) {
                error(member.loc, "Cannot assign multiple values to a singular property");
                return;
            }
        }
    }
    Member plan;
    plan.kind = MemberKind::Child;
    plan.name = object.typeName();
    plan.loc = member.loc;
    plan.nodes.push_back(child);
    plan.target.property = property;
    node.members.push_back(std::move(plan));
}

// Walks a dotted name from the object to what it finally addresses, recording a step for each
// attached type or grouped object on the way. In `font.family`, with font a value type, the target
// is the property font with the field family and no steps. For a handler, the last name is left
// for the caller to look up as a signal.
std::optional<VelMorlDocumentAnalysis::Target>
VelMorlDocumentAnalysis::resolveTarget(int index, const std::vector<std::string> &names, VelMorlLocation loc,
                                       bool handler)
{
    const VelMorlTypeNamespace &ns = m_type.m_namespace;
    Target target;
    const VelMetaObject *mo = m_type.node(index).metaObject();
    const std::size_t n = names.size();
    std::size_t i = 0;
    // A capital first letter marks an attached type. From here on, i counts the names already
    // used.
    if (velMorlStartsUpper(names[0])) {
        std::optional<VelMorlTypeRef> ref;
        std::string qualifier;
        // A qualifier needs at least three names: the qualifier, the type and a member. With two
        // names, the first is taken as the type.
        if (n >= 3 && ns.isQualifier(names[0])) {
            qualifier = names[0];
            ref = ns.lookup(qualifier, names[1]);
            i = 2;
        } else {
            ref = ns.lookup("", names[0]);
            i = 1;
        }
        if (!ref) {
            error(loc, VelMorlTypeNamespace::notFoundMessage(qualifier, names[i - 1]));
            return std::nullopt;
        }
        const VelMorlTypeEntry *attaching = attachingType(*ref, dotted(names, i), loc);
        if (!attaching || !attaching->isAttached()) {
            error(loc, dotted(names, i) + " is not an attached type");
            return std::nullopt;
        }
        // The type used up all the names, so there is no property left to assign.
        if (i >= n) {
            error(loc, "Cannot assign to the attached type " + dotted(names, i));
            return std::nullopt;
        }
        target.steps.push_back({VelMorlDocumentType::PathStep::Kind::Attached, attaching, nullptr});
        mo = attaching->attachedMetaObject();
    }
    // The loop stops before the last name, which is resolved as a property further down or left to
    // the handler's caller.
    for (; i + 1 < n; ++i) {
        const int p = mo->indexOfProperty(names[i]);
        if (p < 0) {
            error(loc, nonExistent(names[i]));
            return std::nullopt;
        }
        const VelMetaProperty &property = mo->property(p);
        const VelMetaObject *group = velMorlPropertyShape(property.typeId()) == VelMorlPropertyShape::Object
                                         ? velMorlPropertyObjectClass(property.typeId())
                                         : nullptr;
        if (group) {
            target.steps.push_back({VelMorlDocumentType::PathStep::Kind::Group, nullptr, &property});
            mo = group;
            continue;
        }
        // A field must be the last name directly after its property; for `font.family`, i is 0 and
        // n is 2. Handlers are excluded because their last name stands for a signal, not a field.
        if (!handler && i + 2 == n && velMorlValueTypeHasField(property.typeId(), names[n - 1])) {
            target.property = &property;
            target.field = names[n - 1];
            target.metaObject = mo;
            return target;
        }
        error(loc, nonExistent(dotted(names, i + 2)));
        return std::nullopt;
    }
    target.metaObject = mo;
    if (handler)
        return target;
    const int p = mo->indexOfProperty(names[n - 1]);
    if (p < 0) {
        error(loc, nonExistent(names[n - 1]));
        return std::nullopt;
    }
    target.property = &mo->property(p);
    return target;
}

// Plans one assignment, including the value given in a property's declaration. A member is added
// to the node only if its target and the checks made here succeed, so an error leaves the node's
// plan without it.
void VelMorlDocumentAnalysis::addAssignment(int index, const VelMorlBinding &binding, bool declaration)
{
    auto target = resolveTarget(index, binding.name, binding.loc, false);
    if (!target)
        return;
    Member member;
    member.name = binding.dottedName();
    member.loc = binding.loc;
    member.binding = &binding;
    member.declaration = declaration;
    member.target = std::move(*target);
    const VelMetaProperty &property = *member.target.property;
    const VelMorlPropertyShape shape = velMorlPropertyShape(property.typeId());

    if (binding.isScript()) {
        member.kind = MemberKind::Script;
        const auto it = m_bindingIndex.find(&binding);
        member.bindingIndex = it == m_bindingIndex.end() ? -1 : it->second;
        const bool list = shape == VelMorlPropertyShape::ObjectList;
        // A declaration may fill its own readonly property. List properties and single fields of a
        // value type are also exempt from this check.
        if (!declaration && !property.isWritable() && !list && member.target.field.empty()) {
            error(binding.loc, "Invalid property assignment: " + quoted(member.name) + " is a read-only property");
            return;
        }
        // A block's result is not known before it runs, so the literal check covers single
        // expressions.
        if (binding.kind == VelMorlValueKind::Expression) {
            const bool whole = member.target.field.empty();
            // For a field such as `font.family`, the literal is checked against the field's type,
            // and the property's enumeration does not apply.
            const int typeId =
                whole ? property.typeId() : velMorlValueTypeFieldType(property.typeId(), member.target.field);
            const VelMetaEnum *enumeration = whole ? property.enumerator() : nullptr;
            if (auto mismatch = velMorlLiteralMismatch(*m_type.m_ast, binding.expr, typeId, enumeration)) {
                error(binding.valueLoc, *mismatch);
                return;
            }
        }
    } else {
        addObjectValue(index, member, binding);
        // An empty node list is how addObjectValue signals failure, so no member is planned.
        if (member.nodes.empty())
            return;
    }
    m_type.m_nodes[std::size_t(index)].members.push_back(std::move(member));
}

// Analyses the objects assigned to a property and adds their node indexes to the member. Errors
// are reported here, and the caller recognises them by the empty node list.
void VelMorlDocumentAnalysis::addObjectValue(int index, Member &member, const VelMorlBinding &binding)
{
    const int scope = m_type.node(index).scope;
    const int typeId = member.target.property->typeId();
    const VelMorlPropertyShape shape = velMorlPropertyShape(typeId);
    // The kind follows how the value is written, so one object in a list is still planned as a
    // list.
    const bool many = binding.kind == VelMorlValueKind::ObjectList;
    member.kind = many ? MemberKind::ObjectList : MemberKind::Object;
    if (!member.target.field.empty() || shape == VelMorlPropertyShape::Value) {
        error(binding.valueLoc, "Cannot assign object to property " + quoted(member.name));
        return;
    }
    const bool single = shape == VelMorlPropertyShape::Object || shape == VelMorlPropertyShape::Component ||
                        shape == VelMorlPropertyShape::Variant;
    // A list with exactly one object is accepted for a property that takes a single value.
    if (single && binding.objects.size() != 1) {
        error(binding.valueLoc, "Cannot assign multiple values to a singular property");
        return;
    }
    const VelMetaObject *expected = velMorlPropertyObjectClass(typeId);
    for (const auto &object : binding.objects) {
        const bool isDeclaration = object->type.size() == 1 && object->type[0] == "Component";
        const int node = shape == VelMorlPropertyShape::Component && !isDeclaration
                             ? analyzeComponent(*object, nullptr, index, scope)
                             : analyze(*object, index, scope);
        const VelMetaObject *mo = m_type.node(node).metaObject();
        // An object whose type could not be resolved has no meta-object and has already been
        // reported, so it is not compared.
        if (expected && mo && !mo->inherits(expected)) {
            error(object->loc, "Cannot assign object of type " + object->typeName() + " to property of type " +
                                   velMorlTypeDisplayName(typeId));
            // One unsuitable object drops the whole assignment, including the objects accepted
            // before it.
            member.nodes.clear();
            return;
        }
        member.nodes.push_back(node);
    }
}

// Plans a signal handler. The path before the last name is resolved like that of an assignment,
// and the last name is then turned into a signal of the class the path ends at.
void VelMorlDocumentAnalysis::addHandler(int index, const VelMorlBinding &binding)
{
    const std::vector<std::string> &names = binding.name;
    Member member;
    member.name = binding.dottedName();
    member.loc = binding.loc;
    member.binding = &binding;
    const auto it = m_bindingIndex.find(&binding);
    member.bindingIndex = it == m_bindingIndex.end() ? -1 : it->second;
    if (!binding.isScript()) {
        error(binding.valueLoc, "Cannot assign an object to signal handler " + quoted(member.name));
        return;
    }
    // This name is handled before the general lookup, which would report Component as an unknown
    // type. A type of that name in the namespace takes precedence, and the handler then goes the
    // usual way.
    if (names.size() == 2 && names[0] == "Component" && !m_type.m_namespace.lookup("", "Component")) {
        if (names[1] != "onCompleted") {
            error(binding.loc, nonExistent(member.name));
            return;
        }
        member.kind = MemberKind::Completed;
        m_type.m_nodes[std::size_t(index)].members.push_back(std::move(member));
        return;
    }
    auto target = resolveTarget(index, names, binding.loc, true);
    if (!target)
        return;
    const std::string &handlerName = names.back();
    // The leading "on" is dropped and the next letter made lower-case: `onClicked` gives `Clicked`
    // and then `clicked`. The arithmetic relies on that letter being an ASCII capital.
    std::string signal = handlerName.substr(2);
    signal[0] = char(signal[0] - 'A' + 'a');
    // After an attached or grouped step, the signal is sought in that step's class and not in the
    // object's own.
    target->signal = target->metaObject->indexOfSignal(signal);
    if (target->signal < 0) {
        error(binding.loc, nonExistent(handlerName));
        return;
    }
    member.kind = MemberKind::Handler;
    member.target = std::move(*target);
    m_type.m_nodes[std::size_t(index)].members.push_back(std::move(member));
}

// Returns the node of an inline component, analysing its definition on first use and reusing that
// node afterwards. The result is -1 for an unknown name, or for a component reached again during
// its own analysis.
int VelMorlDocumentAnalysis::inlineComponent(const std::string &name, VelMorlLocation loc)
{
    if (const auto it = m_inlineNodes.find(name); it != m_inlineNodes.end())
        return it->second;
    // The name stays in this set while its definition is analysed, which stops a component that
    // contains itself from recursing without end.
    if (m_inlineInProgress.count(name)) {
        error(loc, "Inline component " + name + " is instantiated recursively");
        return -1;
    }
    const auto definition = m_inlineDefinitions.find(name);
    if (definition == m_inlineDefinitions.end())
        return -1;
    m_inlineInProgress.insert(name);
    // The component gets a scope without a parent, so it is not linked to the ids of the place
    // where it is defined.
    const int scope = newScope(-1);
    const int node = analyze(*definition->second, -1, scope);
    m_type.m_scopes[std::size_t(scope)].rootNode = node;
    m_inlineInProgress.erase(name);
    m_inlineNodes.emplace(name, node);
    return node;
}
