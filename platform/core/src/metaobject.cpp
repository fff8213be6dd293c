/*
 * Numbers the members of a class on from those of its bases and answers lookups by index and by
 * name. resolve() works out the offsets, the name indexes and the links from properties to notify
 * signals and enumerations once, on first need. Lookups start at the most derived class and climb
 * through the superclass pointers. metacall() uses them to find the member it then runs on an
 * object.
 */
#include <velk/metaobject.h>

#include <mutex>

#include <velk/log.h>
#include <velk/object.h>

namespace {
// One mutex serves every meta-object. It is a function-local static so that it exists even when
// something is resolved during static initialisation.
std::mutex &resolveMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Walks from mo to the meta-object that holds the absolute index among the members counted by offsetOf;
// gives that meta-object and the index among its own members, or null.
template <typename OffsetOf, typename CountOf>
std::pair<const VelMetaObject *, int> owner(const VelMetaObject *mo, int index, OffsetOf offsetOf, CountOf countOf)
{
    // countOf includes the bases, so it can be compared with the absolute index. If a base has 3
    // methods and the derived class 2, index 4 gives the derived class and local index 1, while
    // index 1 is below the offset 3 and climbs to the base. A negative index falls through to
    // null.
    for (; mo; mo = mo->superClass()) {
        const int offset = offsetOf(mo);
        if (index >= offset)
            return index < countOf(mo) ? std::pair{mo, index - offset} : std::pair{nullptr, -1};
    }
    return {nullptr, -1};
}

// Below this many members a scan is as quick as a hash lookup, and keeps small classes small.
constexpr std::size_t indexedFrom = 16;

// Local index of the first of members that matches, or -1; through index when the class has one.
template <typename Members, typename Index, typename Match>
int ownIndex(const Members &members, const Index &index, std::string_view name, Match match)
{
    // A filled index covers all the members that can match, so a miss in it is final. An empty
    // one, for a small class or one with nothing to include, falls back to the scan.
    if (!index.empty()) {
        const auto found = index.find(name);
        return found == index.end() ? -1 : found->second;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (match(members[i]))
            return int(i);
    }
    return -1;
}

// Absolute index of the first own member that matches, from mo up through its bases (most derived first).
template <typename Members, typename OffsetOf, typename IndexOf, typename Match>
int indexInChain(const VelMetaObject *mo, Members membersOf, OffsetOf offsetOf, IndexOf indexOf, std::string_view name,
                 Match match)
{
    // Going from derived to base lets a redeclared name hide the one in the base.
    for (; mo; mo = mo->superClass()) {
        const int offset = offsetOf(mo); // resolves mo, so its index is built
        if (const int local = ownIndex(membersOf(mo), indexOf(mo), name, match); local >= 0)
            return offset + local;
    }
    return -1;
}

// The threshold counts all members, not just the included ones: 20 methods with 2 signals give a
// signal index of 2 entries. emplace keeps the first of equal names, the same answer as the scan.
// The keys are views into the members' own strings, so the member list must not change once its
// index is built.
template <typename Members, typename Index, typename Name, typename Include>
void buildIndex(const Members &members, Index &index, Name nameOf, Include include)
{
    if (members.size() < indexedFrom)
        return;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (include(members[i]))
            index.emplace(nameOf(members[i]), int(i));
}

const std::unordered_map<std::string_view, int> noIndex; // for members that are never many
} // namespace

VelMetaObject::VelMetaObject(VelMetaObject &&other) noexcept { adopt(std::move(other)); }

VelMetaObject &VelMetaObject::operator=(VelMetaObject &&other) noexcept
{
    if (this != &other)
        adopt(std::move(other));
    return *this;
}

VelMetaObject::~VelMetaObject() = default;

// Shared by the move constructor and move assignment. Superclass pointers that derived classes
// already hold to other are not redirected, so a meta-object should be in its final place before
// another names it as its base.
void VelMetaObject::adopt(VelMetaObject &&other)
{
    m_className = std::move(other.m_className);
    m_superClass = other.m_superClass;
    m_classInfos = std::move(other.m_classInfos);
    m_enums = std::move(other.m_enums);
    m_methods = std::move(other.m_methods);
    m_properties = std::move(other.m_properties);
    // Properties keep raw pointers to the accessors; moving the list of owners leaves the
    // accessors where they are.
    m_accessors = std::move(other.m_accessors);
    // Travels with the offsets and indexes, so a resolved meta-object is still resolved after the
    // move.
    m_resolved.store(other.m_resolved.load(std::memory_order_acquire), std::memory_order_release);
    m_methodOffset = other.m_methodOffset;
    m_propertyOffset = other.m_propertyOffset;
    m_classInfoOffset = other.m_classInfoOffset;
    m_enumOffset = other.m_enumOffset;
    // The keys view strings inside the member vectors. Moving a vector hands over its storage
    // without moving the elements, so the views stay valid.
    m_propertyByName = std::move(other.m_propertyByName);
    m_methodByName = std::move(other.m_methodByName);
    m_signalByName = std::move(other.m_signalByName);
    // Each member points back to its meta-object and would otherwise still point at other.
    for (auto &e : m_enums)
        e->m_enclosing = this;
    for (auto &m : m_methods)
        m.m_enclosing = this;
    for (auto &p : m_properties)
        p.m_enclosing = this;
}

// Const because it only fills in derived data, once, under the shared mutex.
void VelMetaObject::resolve() const
{
    // The bases first, outside the lock: each resolves itself under it.
    if (m_superClass)
        m_superClass->resolved();
    std::lock_guard lock(resolveMutex());
    // Another thread may have finished the work while this one waited for the lock. The lock
    // already orders the memory, so a relaxed load is enough.
    if (m_resolved.load(std::memory_order_relaxed))
        return;
    const VelMetaObject *base = m_superClass;
    // The base is resolved by now, so its counts can be read without coming back for the mutex,
    // which is not recursive. With 5 methods in the base, this class's first method gets the
    // absolute index 5.
    m_methodOffset = base ? base->methodCount() : 0;
    m_propertyOffset = base ? base->propertyCount() : 0;
    m_classInfoOffset = base ? base->classInfoCount() : 0;
    m_enumOffset = base ? base->enumeratorCount() : 0;

    auto &methods = const_cast<std::vector<VelMetaMethod> &>(m_methods);
    auto &properties = const_cast<std::vector<VelMetaProperty> &>(m_properties);
    for (std::size_t i = 0; i < methods.size(); ++i)
        methods[i].m_index = m_methodOffset + int(i);
    const auto methodName = [](const VelMetaMethod &m) { return std::string_view(m.m_name); };
    const auto isSignal = [](const VelMetaMethod &m) { return m.m_type == VelMetaMethod::Signal; };
    buildIndex(m_methods, m_methodByName, methodName, [](const VelMetaMethod &) { return true; });
    // Both method indexes must be built before the property loop, which looks up notify signals
    // through them.
    buildIndex(m_methods, m_signalByName, methodName, isSignal);
    buildIndex(
        m_properties, m_propertyByName, [](const VelMetaProperty &p) { return std::string_view(p.m_name); },
        [](const VelMetaProperty &) { return true; });
    for (std::size_t i = 0; i < properties.size(); ++i) {
        VelMetaProperty &p = properties[i];
        p.m_index = m_propertyOffset + int(i);
        if (!p.m_notifyName.empty()) {
            // This class's own offset is known already; asking for it would resolve again.
            const int own = ownIndex(m_methods, m_signalByName, p.m_notifyName,
                                     [&](const VelMetaMethod &m) { return isSignal(m) && m.m_name == p.m_notifyName; });
            // An own signal wins over one of the same name in a base. Own method 2 at offset 5 is
            // stored as 7; the base's answer is absolute already.
            p.m_notifySignalIndex = own >= 0 ? m_methodOffset + own : base ? base->indexOfSignal(p.m_notifyName) : -1;
            if (p.m_notifySignalIndex < 0)
                velWarning("no notify signal " + p.m_notifyName + " for the property " + m_className + "::" + p.m_name);
        }
        if (!p.m_enumName.empty()) {
            p.m_enum = enumeratorByName(p.m_enumName); // reads no offsets, so safe before resolution ends
            if (!p.m_enum)
                velWarning("no enumeration " + p.m_enumName + " for the property " + m_className + "::" + p.m_name);
        }
    }
    // Stored last and with release, so a thread that sees the flag through an acquire load also
    // sees everything written above.
    m_resolved.store(true, std::memory_order_release);
}

// A class inherits itself. Meta-objects are compared by address, not by class name.
bool VelMetaObject::inherits(const VelMetaObject *other) const
{
    for (const VelMetaObject *mo = this; mo; mo = mo->m_superClass) {
        if (mo == other)
            return true;
    }
    return false;
}

// An index out of range gives a pair of empty strings.
std::pair<std::string, std::string> VelMetaObject::classInfo(int index) const
{
    auto [mo, local] = owner(
        this, index, [](const VelMetaObject *m) { return m->classInfoOffset(); },
        [](const VelMetaObject *m) { return m->classInfoCount(); });
    return mo ? mo->m_classInfos[std::size_t(local)] : std::pair<std::string, std::string>();
}

int VelMetaObject::indexOfClassInfo(std::string_view key) const
{
    return indexInChain(
        this, [](const VelMetaObject *mo) -> auto & { return mo->m_classInfos; },
        [](const VelMetaObject *mo) { return mo->classInfoOffset(); },
        [](const VelMetaObject *) -> auto & { return noIndex; }, key,
        [key](const std::pair<std::string, std::string> &info) { return info.first == key; });
}

// The most derived class that has the key decides. A missing key and an empty value look the same
// here; indexOfClassInfo() tells them apart.
std::string VelMetaObject::classInfoValue(std::string_view key) const
{
    const int index = indexOfClassInfo(key);
    return index < 0 ? std::string() : classInfo(index).second;
}

const VelMetaEnum *VelMetaObject::enumerator(int index) const
{
    auto [mo, local] = owner(
        this, index, [](const VelMetaObject *m) { return m->enumeratorOffset(); },
        [](const VelMetaObject *m) { return m->enumeratorCount(); });
    return mo ? mo->m_enums[std::size_t(local)].get() : nullptr;
}

const VelMetaEnum *VelMetaObject::enumeratorByName(std::string_view name) const
{
    std::string_view className;
    // Splits at the last "::", so "A::B::Kind" looks for Kind in the class named "A::B". That
    // class must be this one or one of its bases.
    if (const auto colons = name.rfind("::"); colons != std::string_view::npos) {
        className = name.substr(0, colons);
        name = name.substr(colons + 2);
    }
    // resolve() calls this with the mutex held, so the loop must keep to plain fields: an offset
    // getter would try to resolve again and lock the mutex twice.
    for (const VelMetaObject *mo = this; mo; mo = mo->m_superClass) {
        if (!className.empty() && mo->m_className != className)
            continue;
        for (const auto &e : mo->m_enums) {
            if (e->m_name == name)
                return e.get();
        }
    }
    return nullptr;
}

const VelMetaMethod &VelMetaObject::method(int index) const
{
    // Returned by reference for a bad index, so callers get a valid reference either way.
    static const VelMetaMethod invalid;
    // As owner(), resolving each meta-object once: connecting asks for every signal it is given.
    for (const VelMetaObject *mo = this; mo; mo = mo->m_superClass) {
        const int offset = mo->methodOffset();
        if (index >= offset) {
            const auto local = std::size_t(index - offset);
            // An index past the end here cannot belong to a base, whose indexes are all lower, so
            // the walk stops.
            return local < mo->m_methods.size() ? mo->m_methods[local] : invalid;
        }
    }
    return invalid;
}

// Finds signals too, as they share the method list. Of methods with the same name in one class,
// the first added is given.
int VelMetaObject::indexOfMethod(std::string_view name) const
{
    return indexInChain(
        this, [](const VelMetaObject *mo) -> auto & { return mo->m_methods; },
        [](const VelMetaObject *mo) { return mo->methodOffset(); },
        [](const VelMetaObject *mo) -> auto & { return mo->m_methodByName; }, name,
        [name](const VelMetaMethod &m) { return m.m_name == name; });
}

// The result is an absolute method index, fit for method(), not a count among signals.
int VelMetaObject::indexOfSignal(std::string_view name) const
{
    return indexInChain(
        this, [](const VelMetaObject *mo) -> auto & { return mo->m_methods; },
        [](const VelMetaObject *mo) { return mo->methodOffset(); },
        [](const VelMetaObject *mo) -> auto & { return mo->m_signalByName; }, name,
        [name](const VelMetaMethod &m) { return m.m_type == VelMetaMethod::Signal && m.m_name == name; });
}

const VelMetaProperty &VelMetaObject::property(int index) const
{
    static const VelMetaProperty invalid;
    auto [mo, local] = owner(
        this, index, [](const VelMetaObject *m) { return m->propertyOffset(); },
        [](const VelMetaObject *m) { return m->propertyCount(); });
    return mo ? mo->m_properties[std::size_t(local)] : invalid;
}

int VelMetaObject::indexOfProperty(std::string_view name) const
{
    return indexInChain(
        this, [](const VelMetaObject *mo) -> auto & { return mo->m_properties; },
        [](const VelMetaObject *mo) { return mo->propertyOffset(); },
        [](const VelMetaObject *mo) -> auto & { return mo->m_propertyByName; }, name,
        [name](const VelMetaProperty &p) { return p.m_name == name; });
}

// Gives 0 when the call was carried out and -1 when the member does not support it. For a read,
// args[0] is where the value goes; for a write, it points to the value to set.
int VelMetaObject::metacall(VelObject *object, VelMetaCall call, int index, void **args) const
{
    // Handled before the property lookup, because here index counts methods and not properties.
    if (call == VelMetaCall::InvokeMethod)
        return method(index).invoke(object, args) ? 0 : -1;
    const VelMetaProperty &p = property(index);
    switch (call) {
    case VelMetaCall::ReadProperty:
        if (!p.m_read)
            return -1;
        p.m_read(p.m_accessor, object, args[0]);
        return 0;
    case VelMetaCall::WriteProperty:
        if (!p.m_write)
            return -1;
        p.m_write(p.m_accessor, object, args[0]);
        return 0;
    case VelMetaCall::ResetProperty:
        if (!p.m_reset)
            return -1;
        p.m_reset(p.m_accessor, object);
        return 0;
    case VelMetaCall::InvokeMethod: break;
    }
    return -1;
}
