/*
 * Describes types at run time: an id leads to an interface with the type's size, alignment and
 * functions, which create, copy, compare and destroy values through untyped pointers. Built-in
 * types sit in a constant table indexed by id, and types registered later live in a registry that
 * hands out ids from FirstUserType on. A VelMetaType looks its interface up once, in the
 * constructor, and keeps the pointer, so interfaces must stay where they are.
 */
#include <velk/metatype.h>

#include <mutex>
#include <new>
#include <string>
#include <unordered_map>

#include <velk/bytearray.h>
#include <velk/color.h>
#include <velk/font.h>
#include <velk/object.h>
#include <velk/url.h>
#include <velk/variant.h>

using Interface = VelMetaType::Interface;
using VelMetaTypePrivate::interfaceFor;

// Constant-initialised, so that meta-objects built during static initialisation can ask for type names.
constinit const Interface VelMetaTypePrivate::builtinInterfaces[VelMetaType::ObjectStar] = {
    {"void", 0, 1, VelMetaType::NoFlags, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    interfaceFor<bool>("bool", VelMetaType::NoFlags, nullptr),
    interfaceFor<int>("int", VelMetaType::NoFlags, nullptr),
    interfaceFor<unsigned>("unsigned", VelMetaType::NoFlags, nullptr),
    interfaceFor<double>("double", VelMetaType::NoFlags, nullptr),
    interfaceFor<std::string>("std::string", VelMetaType::NoFlags, nullptr),
    interfaceFor<VelByteArray>("VelByteArray", VelMetaType::NoFlags, nullptr),
    interfaceFor<VelColor>("VelColor", VelMetaType::NoFlags, nullptr),
    interfaceFor<VelUrl>("VelUrl", VelMetaType::NoFlags, nullptr),
    interfaceFor<VelFont>("VelFont", VelMetaType::NoFlags, nullptr),
    interfaceFor<VelVariant>("VelVariant", VelMetaType::NoFlags, nullptr),
    interfaceFor<VelVariantList>("VelVariantList", VelMetaType::NoFlags, nullptr),
    interfaceFor<VelObject *>("VelObject*", VelMetaType::PointerToObject, &VelObject::staticMetaObject),
};
namespace {
const auto &builtins = VelMetaTypePrivate::builtinInterfaces;
// One past the last built-in id, as id 1 is at position 0.
constexpr int builtinCount = int(std::size(builtins)) + 1; // ids 1 .. ObjectStar

// Registered types. Entries never move once written, and readers find them without a lock: an entry is
// complete before the count that covers it is published.
class Registry
{
public:
    static Registry &instance()
    {
        static Registry *registry = new Registry; // never destroyed: variants may outlive static destruction
        return *registry;
    }

    const Interface *find(int id) const
    {
        // With chunks of 256, index 300 is slot 44 of chunk 1. The acquire load pairs with the
        // release in add(), so a chunk pointer and entry below the count are fully written.
        const int index = id - VelMetaType::FirstUserType;
        if (index < 0 || index >= m_count.load(std::memory_order_acquire))
            return nullptr;
        return &m_chunks[index / chunkSize][index % chunkSize].iface;
    }

    int idOf(std::string_view name)
    {
        // Lookups by name do need the lock, since an insertion may rehash the map.
        std::lock_guard lock(m_mutex);
        auto it = m_ids.find(std::string(name));
        return it == m_ids.end() ? VelMetaType::UnknownType : it->second;
    }

    int add(const Interface &iface)
    {
        std::lock_guard lock(m_mutex);
        auto [it, inserted] = m_ids.try_emplace(iface.name, VelMetaType::UnknownType);
        // A name registers once: later calls get the first id and their interface is ignored.
        if (!inserted)
            return it->second;
        const int index = m_count.load(std::memory_order_relaxed);
        if (index >= chunkSize * maxChunks) {
            // All 256 * 256 = 65536 places are taken, so the name just inserted is removed again.
            m_ids.erase(it);
            return VelMetaType::UnknownType;
        }
        Entry *&chunk = m_chunks[index / chunkSize];
        // Chunks are added and not reallocated, which keeps earlier entries at their addresses.
        if (!chunk)
            chunk = new Entry[chunkSize];
        Entry &entry = chunk[index % chunkSize];
        entry.name = iface.name;
        entry.iface = iface;
        // Points to the entry's own copy, so the caller's name need not outlive the call.
        entry.iface.name = entry.name.c_str();
        it->second = VelMetaType::FirstUserType + index;
        // Must come last: from here on readers without the lock may use the entry.
        m_count.store(index + 1, std::memory_order_release);
        return it->second;
    }

private:
    static constexpr int chunkSize = 256;
    static constexpr int maxChunks = 256;
    struct Entry
    {
        std::string name;
        Interface iface{};
    };
    std::mutex m_mutex;
    std::unordered_map<std::string, int> m_ids;
    Entry *m_chunks[maxChunks] = {};
    std::atomic<int> m_count{0};
};

const Interface *interfaceOf(int id)
{
    if (id > VelMetaType::UnknownType && id < builtinCount)
        return &builtins[id - 1];
    return Registry::instance().find(id);
}
} // namespace

// An id without an interface becomes UnknownType, so a valid id and a non-null interface go
// together.
VelMetaType::VelMetaType(int id) : m_iface(interfaceOf(id)) { m_id = m_iface ? id : UnknownType; }

VelMetaType VelMetaType::fromName(std::string_view name)
{
    for (int id = 1; id < builtinCount; ++id) {
        if (name == builtins[id - 1].name)
            return VelMetaType(id);
    }
    return VelMetaType(Registry::instance().idOf(name));
}

int VelMetaType::registerType(const Interface &iface)
{
    if (!iface.name || !*iface.name)
        return UnknownType;
    // fromName() finds registered types too. Those fail the range check and go on to add(), which
    // returns their existing id.
    if (VelMetaType builtin = fromName(iface.name); builtin.id() > UnknownType && builtin.id() < builtinCount)
        return builtin.id();
    return Registry::instance().add(iface);
}

const char *VelMetaType::name() const { return m_iface ? m_iface->name : ""; }

std::size_t VelMetaType::sizeOf() const { return m_iface ? m_iface->size : 0; }

std::size_t VelMetaType::alignOf() const { return m_iface ? m_iface->alignment : 0; }

unsigned VelMetaType::flags() const { return m_iface ? m_iface->flags : NoFlags; }

const VelMetaObject *VelMetaType::metaObject() const { return m_iface ? m_iface->metaObject : nullptr; }

// Gives a copy of the value, or a default one when copy is null. Void and unknown types have no
// storage and give null. The result must be released with destroy() of the same type, whose
// aligned delete matches this aligned new.
void *VelMetaType::create(const void *copy) const
{
    if (!m_iface || !m_iface->size)
        return nullptr;
    void *data = ::operator new(m_iface->size, std::align_val_t(m_iface->alignment));
    construct(data, copy);
    return data;
}

void VelMetaType::destroy(void *data) const
{
    if (!m_iface || !data)
        return;
    // The destructor has to run before the memory is given back.
    destruct(data);
    ::operator delete(data, std::align_val_t(m_iface->alignment));
}

// where must be unused memory of at least sizeOf() bytes, aligned to alignOf(); an existing value
// there would be overwritten without being destroyed.
void VelMetaType::construct(void *where, const void *copy) const
{
    if (!m_iface || !m_iface->size)
        return;
    if (copy)
        m_iface->copyConstruct(where, copy);
    else
        m_iface->defaultConstruct(where);
}

void VelMetaType::destruct(void *data) const
{
    // The function is null for void, which has nothing to destroy.
    if (m_iface && m_iface->destruct)
        m_iface->destruct(data);
}

bool VelMetaType::equals(const void *a, const void *b) const
{
    // Without a known type nothing is equal; a known type that has no comparison function treats
    // two values as equal.
    if (!m_iface || !m_iface->equals)
        return m_iface != nullptr; // two values of void are equal
    return m_iface->equals(a, b);
}
