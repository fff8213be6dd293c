/*
 * Builds a tree of objects from a compiled document in two phases. First, create makes each
 * object, attaches its data and layer, and applies its members, which create further objects in
 * turn; script bindings, status calls and completion handlers are only listed. Then finish writes
 * the initial properties, checks the required ones, evaluates the bindings and reports completion.
 * The split lets a binding refer to objects declared after it. Errors gather in one list, which
 * stops the work and makes finish return false, and the lists are leased per thread so that their
 * room is reused.
 */
#include "runtime/instantiation.h"

#include <algorithm>

#include <velk/log.h>
#include <velk/metaobject.h>
#include <velk/morl/engine.h>
#include <velk/morl/parser_status.h>
#include <velk/morl/property_value_interceptor.h>
#include <velk/morl/property_value_source.h>
#include <velk/morl/type_registry.h>
#include <velk/morl/warning.h>

#include "analysis/declared_properties.h"
#include "analysis/property_shape.h"
#include "runtime/attached_objects.h"
#include "runtime/declared_location.h"
#include "runtime/object_data.h"
#include "runtime/per_thread.h"
#include "runtime/property_assignment.h"
#include "runtime/property_binding.h"
#include "runtime/runtime_context.h"
#include "runtime/signal_handler.h"

namespace {

// Documents that use each other through inline components or types stop here instead of recursing on.
constexpr int maxNesting = 64;

// Null when the object does not implement the interface, which is how callers tell the kinds of
// object apart.
template <class I>
I *interfaceOf(VelObject *object)
{
    return static_cast<I *>(object->velk_metacast(I::interfaceName));
}

// What the object's declaration set on the object (data is the object's) or on target, one of its attached or
// group objects.
void record(VelObject *object, VelMorlObjectData &data, std::string_view name,
            const VelMorlDocumentType::Member &member, VelObject *target)
{
    // The object's own properties are marked by a flag and leave the target pointer empty; only an
    // attached or group object is stored as a target.
    data.assigned.push_back({name, target == object, {}, member.target.property, member.target.field});
    if (target != object)
        data.assigned.back().target = target;
}

// Strikes the name off the required properties still waiting for a value. For objects without any,
// this costs one test.
void initialized(VelMorlObjectData &data, std::string_view name)
{
    auto &pending = data.requiredPending;
    if (!pending.empty())
        pending.erase(std::remove(pending.begin(), pending.end(), name), pending.end());
}

} // namespace

VelMorlInstantiation::VelMorlInstantiation(VelMorlEngine &engine)
    : m_engine(engine), m_lease(VelMorlPerThread<ListsInUse>::get()), m_lists(*m_lease)
{}

VelMorlInstantiation::~VelMorlInstantiation()
{
    // Emptied in place: the room stays for the next creation, the guards let go of the objects now.
    m_lists.pending.clear();
    m_lists.created.clear();
    m_lists.statuses.clear();
    m_lists.completed.clear();
}

// The ids start empty, one place for each id of the scope, and create fills them in. With a
// parent, the root is the parent's; without one it stays unset until create makes the scope's root
// node.
std::shared_ptr<VelMorlContext> VelMorlInstantiation::newContext(VelMorlEngine &engine, VelMorlDocumentType *document,
                                                                 int scope, std::shared_ptr<VelMorlContext> parent)
{
    auto context = std::make_shared<VelMorlContext>();
    context->engine = &engine;
    context->document = document;
    context->keepAlive = document->shared_from_this();
    context->scope = scope;
    context->ids.resize(document->scopes()[std::size_t(scope)].ids.size());
    if (parent)
        context->root = parent->root;
    // Moved last, as the root is read from parent just above.
    context->parent = std::move(parent);
    return context;
}

void VelMorlInstantiation::error(const VelMorlDocumentType *document, VelMorlLocation loc, std::string message)
{
    m_errors.push_back({document->urlText(), int(loc.line), int(loc.column), std::move(message)});
}

// A native type is constructed directly. A type that is itself a document goes through create with
// a fresh context that has no parent, so its ids stay apart from those of the document using it.
VelObject *VelMorlInstantiation::makeObject(VelMorlDocumentType *document, int index, VelObject *parent)
{
    const VelMorlDocumentType::Node &node = document->node(index);
    if (node.native) {
        VelObject *object = node.native->createObject(parent);
        if (!object) {
            error(document, node.ast->loc, "Cannot create " + node.ast->typeName());
            return nullptr;
        }
        // Attached at once, since create and apply rely on the data being there.
        object->setExtension(std::make_unique<VelMorlObjectData>(&m_engine, object));
        if (auto *status = interfaceOf<VelMorlParserStatus>(object)) {
            // Called before any member is applied; the matching componentComplete comes from
            // finish, and the pointer beside the status tells whether the object still lives by
            // then.
            status->classBegin();
            m_lists.statuses.emplace_back(status, VelPointer<VelObject>(object));
        }
        return object;
    }
    VelMorlDocumentType *inner = node.document;
    const int innerNode = node.documentNode;
    auto context = newContext(m_engine, inner, inner->node(innerNode).scope, nullptr);
    return create(inner, innerNode, context, parent);
}

// For an object whose type is a document, this runs once per layer, innermost first, on the same
// object: the type's own members are applied before those of the place that uses it.
VelObject *VelMorlInstantiation::create(VelMorlDocumentType *document, int index,
                                        const std::shared_ptr<VelMorlContext> &context, VelObject *parent)
{
    const VelMorlDocumentType::Node &node = document->node(index);
    // The depth grows only around makeObject, so it counts documents nested as types and not
    // children. Children a hundred levels deep in one document stay at the same depth, while a
    // document that contains itself gains one each round and is refused at 64.
    if (m_depth >= maxNesting) {
        error(document, node.ast->loc, "Objects nest too deeply: " + node.ast->typeName());
        return nullptr;
    }
    // A component keeps its content node and context for later; nothing of the content is created
    // here, and the component does not enter the list that finish checks.
    if (node.isComponent) {
        auto *component = new VelMorlComponent(&m_engine, document->shared_from_this(), node.content, context, parent);
        auto data = std::make_unique<VelMorlObjectData>(&m_engine, component);
        data->layers.push_back({document, index, context});
        component->setExtension(std::move(data));
        if (node.idSlot >= 0)
            context->ids[std::size_t(node.idSlot)] = component;
        velMorlLocateByDeclaration(component);
        return component;
    }

    if (m_lists.created.empty()) {
        // What the first document makes: most objects of a tree usually come from the document created.
        m_lists.pending.reserve(document->bindingCount());
        m_lists.created.reserve(document->nodes().size());
        m_lists.statuses.reserve(document->nodes().size());
    }
    ++m_depth;
    VelObject *object = makeObject(document, index, parent);
    --m_depth;
    if (!object)
        return nullptr;
    VelMorlObjectData &data = *velMorlObjectDataOf(object); // makeObject gave it the data
    // Slots of inner layers keep their values, as resize only adds. With slotBase 3 and two slot
    // types, the defaults go to slots 3 and 4. They are set before any member is applied.
    if (node.ownMetaObject) {
        object->setDynamicMetaObject(node.ownMetaObject.get());
        data.slots.resize(std::size_t(node.slotEnd()));
        for (std::size_t i = 0; i < node.slotTypes.size(); ++i)
            data.slots[std::size_t(node.slotBase) + i] = velMorlDeclaredDefault(node.slotTypes[i]);
    }
    // Added after makeObject, which has already added the layers of a document type, so the
    // outermost declaration comes last. The location below is read from these layers.
    data.layers.push_back({document, index, context});
    // Room for the node's bindings and records at once rather than growing one by one. Only bindings of the
    // object's own properties are listed in its index; those of its attached and group objects elsewhere.
    std::size_t bindings = 0, ownBindings = 0;
    for (const Member &member : node.members) {
        if (member.kind == VelMorlDocumentType::MemberKind::Script) {
            ++bindings;
            ownBindings += member.target.steps.empty();
        }
    }
    data.bindings.expect(bindings);
    data.ownPropertyBindings.reserve(ownBindings);
    data.assigned.reserve(data.assigned.size() + node.members.size());
    // Set before the members are applied, so that the object's id is known while its children are
    // made.
    if (node.idSlot >= 0)
        context->ids[std::size_t(node.idSlot)] = object;
    // Only the root node of a scope without a parent becomes the context's root.
    const VelMorlDocumentType::Scope &scope = document->scopes()[std::size_t(node.scope)];
    if (scope.rootNode == index && scope.parent < 0)
        context->root = object;
    velMorlLocateByDeclaration(object);
    // Added before the members are applied, since apply strikes off the names it sets. Names left
    // by an inner layer can still be set by an outer one, so nothing is reported before finish.
    for (const std::string &name : node.required)
        data.requiredPending.push_back(name);
    // Taken before the children add their own entries; pending bindings use this index to find
    // their owner's guard.
    const std::size_t created = m_lists.created.size();
    m_lists.created.emplace_back(object);

    for (const Member &member : node.members) {
        apply(object, created, document, member, context);
        // Stops at the first error. The half-made object is still returned, so the caller has it
        // in hand when finish gives false.
        if (!m_errors.empty())
            return object;
    }
    return object;
}

// No steps gives the object itself. A step whose property holds no object gives null, which apply
// reports as an error.
VelObject *VelMorlInstantiation::targetOf(VelObject *object, const VelMorlDocumentType::Target &target)
{
    for (const VelMorlDocumentType::PathStep &step : target.steps) {
        if (!object)
            return nullptr;
        if (step.kind == VelMorlDocumentType::PathStep::Kind::Attached) {
            object = velMorlAttachedObject(object, step.attached);
        } else {
            const VelMorlValue value = velMorlReadProperty(object, *step.property);
            object = value.isObject() ? value.object() : nullptr;
        }
    }
    return object;
}

void VelMorlInstantiation::apply(VelObject *object, std::size_t created, VelMorlDocumentType *document,
                                 const Member &member, const std::shared_ptr<VelMorlContext> &context)
{
    using MemberKind = VelMorlDocumentType::MemberKind;
    VelMorlObjectData &data = *velMorlObjectDataOf(object);
    const VelMorlAssignSite site{&document->url(), member.loc};

    if (member.kind == MemberKind::Child) {
        // A null child needs no message here, as create has already added the error.
        VelObject *child = create(document, member.nodes.front(), context, object);
        if (!child)
            return;
        const VelMetaProperty &property = *member.target.property;
        const VelMorlPropertyShape shape = velMorlPropertyShape(property.typeId());
        // A default property that holds one value is set by its child, as if assigned by name.
        const bool single = shape != VelMorlPropertyShape::ObjectList && shape != VelMorlPropertyShape::VariantList;
        // A binding from an inner layer would otherwise be evaluated in finish and replace the
        // child.
        if (single)
            VelMorlPropertyBinding::remove(object, property.propertyIndex(), "");
        if (!velMorlAppendToList(object, property, child)) {
            error(document, member.loc, "Cannot add " + member.name + " to the default property");
            return;
        }
        if (single)
            record(object, data, property.name(), member, object);
        initialized(data, property.name());
        return;
    }
    if (member.kind == MemberKind::Completed) {
        data.handlers.push_back(std::make_unique<VelMorlSignalHandler>(object, nullptr, document, member, context));
        // Not connected to any signal: finish runs it once the whole tree is complete.
        m_lists.completed.emplace_back(data.handlers.back().get(), VelPointer<VelObject>(object));
        return;
    }

    VelObject *target = targetOf(object, member.target);
    if (!target) {
        error(document, member.loc, "Cannot set " + member.name + ": its object does not exist");
        return;
    }
    // Cases that break are recorded as assignments and satisfy a required property; a handler or
    // value source returns instead, as it gives the property no value itself.
    switch (member.kind) {
    case MemberKind::Script: {
        // Only listed, not evaluated: the objects it reads may not exist yet.
        VelMorlPropertyBinding *binding = data.bindings.add(object, target, *member.target.property,
                                                            member.target.field, document, member, context.get());
        m_lists.pending.emplace_back(binding, created);
        break;
    }
    case MemberKind::Object:
    case MemberKind::ObjectList: {
        // One object is assigned as it is; a list of them goes as an array.
        VelMorlValue value;
        std::vector<VelMorlValue> values;
        for (int node : member.nodes) {
            VelObject *child = create(document, node, context, object);
            if (!child)
                return;
            if (member.kind == MemberKind::ObjectList)
                values.push_back(VelMorlValue::fromObject(child));
            else if (value.isUndefined())
                value = VelMorlValue::fromObject(child);
        }
        // Without this, a binding that an inner layer put on the same property or field would
        // overwrite the object in finish.
        VelMorlPropertyBinding::remove(target, member.target.property->propertyIndex(), member.target.field);
        if (member.kind == MemberKind::ObjectList)
            value = VelMorlValue::fromArray(std::move(values));
        if (!velMorlAssignProperty(target, *member.target.property, member.target.field, value, site))
            error(document, member.loc, "Cannot assign to " + member.name);
        break;
    }
    case MemberKind::Handler:
        data.handlers.push_back(std::make_unique<VelMorlSignalHandler>(object, target, document, member, context));
        return;
    case MemberKind::ValueSource: {
        VelObject *source = create(document, member.nodes.front(), context, object);
        if (!source)
            return;
        const int property = member.target.property->propertyIndex();
        // Asked first, so an object that is both kinds acts as an interceptor. An interceptor is
        // also registered for the property, while a value source is only told its target.
        if (auto *interceptor = interfaceOf<VelMorlPropertyValueInterceptor>(source)) {
            interceptor->setTarget(target, property);
            velMorlSetInterceptor(target, property, interceptor, source);
        } else if (auto *valueSource = interfaceOf<VelMorlPropertyValueSource>(source)) {
            valueSource->setTarget(target, property);
        } else {
            error(document, member.loc,
                  document->node(member.nodes.front()).ast->typeName() + " is not a property value source");
        }
        return;
    }
    case MemberKind::Child:
    case MemberKind::Completed: return;
    }
    record(object, data, member.name, member, target);
    initialized(data, member.name);
}

// To be called once, after creation. The initial values come before the required check so that
// they can satisfy it, and an unknown name or a value that does not convert gives a warning
// without failing the creation.
bool VelMorlInstantiation::finish(VelObject *root, const VelMorlPropertyValues &initialProperties)
{
    if (!m_errors.empty())
        return false;
    if (VelMorlObjectData *data = velMorlObjectData(root)) {
        for (const auto &[name, value] : initialProperties) {
            const int index = root->effectiveMetaObject()->indexOfProperty(name);
            if (index < 0) {
                morlWarning(root, {"Could not set initial property", name});
                continue;
            }
            const VelMetaProperty &property = root->effectiveMetaObject()->property(index);
            // A binding left in place would be evaluated further down and replace the initial
            // value.
            VelMorlPropertyBinding::remove(root, index, "");
            VelVariant converted;
            const VelMorlValue script = VelMorlValue::fromVariant(value);
            if (velMorlConvertForProperty(script, property, nullptr, converted))
                velMorlWriteConverted(root, property, converted);
            else
                morlWarning(root, {velMorlConversionMessage(script, property.typeId())});
            initialized(*data, name);
        }
    }
    for (const VelPointer<VelObject> &object : m_lists.created) {
        VelMorlObjectData *data = velMorlObjectData(object.data());
        if (!data || data->requiredPending.empty())
            continue;
        const VelMorlObjectLocation where = velMorlObjectLocation(object.data());
        for (const std::string &name : data->requiredPending)
            m_errors.push_back(
                {where.url, where.line, where.column, "Required property " + name + " was not initialized"});
        // An object built from a document type is listed once for each of its layers; clearing the
        // names keeps it from being reported again.
        data->requiredPending.clear();
    }
    // Leaves before any binding, componentComplete or completion handler has run.
    if (!m_errors.empty())
        return false;
    // Literal values first, so that the bindings reading them start from them rather than being evaluated
    // again as each one arrives.
    for (const bool literals : {true, false})
        for (const auto &[binding, owner] : m_lists.pending)
            if (binding->isLiteral() == literals && m_lists.created[owner] && binding->isEnabled())
                binding->evaluate();
    // In reverse of creation, so children complete before their parent: a parent P with children A
    // and B gives B, A, P. Objects destroyed along the way, by a binding for example, are skipped.
    for (auto it = m_lists.statuses.rbegin(); it != m_lists.statuses.rend(); ++it)
        if (it->second)
            it->first->componentComplete();
    // Comes after every componentComplete call, so a handler sees a finished tree. The last
    // handler listed runs first, and one whose object is gone is skipped without being touched.
    for (auto it = m_lists.completed.rbegin(); it != m_lists.completed.rend(); ++it)
        if (it->second)
            it->first->run(nullptr);
    return true;
}
