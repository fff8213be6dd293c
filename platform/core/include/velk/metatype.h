#pragma once

#include <atomic>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <velk/global.h>

class VelObject;
class VelMetaObject;
class VelVariant;
class VelColor;
class VelUrl;
class VelFont;
class VelByteArray;
using VelVariantList = std::vector<VelVariant>;

// Ids and value operations of the types that properties, variants and the engine carry.
class VEL_EXPORT VelMetaType
{
public:
    enum Type : int {
        UnknownType = 0,
        Void,
        Bool,
        Int,
        UInt,
        Double,
        String,
        ByteArray,
        Color,
        Url,
        Font,
        Variant,
        VariantList,
        ObjectStar,
        FirstUserType = 64,
    };

    enum Flag : unsigned {
        NoFlags = 0,
        PointerToObject = 1, // T* with T derived from VelObject; metaObject() is T's
        IsEnumeration = 2,   // stored as int
    };

    // What the meta-type system knows of one type. Built-ins and registered types alike.
    struct Interface
    {
        const char *name;
        std::size_t size;
        std::size_t alignment;
        unsigned flags;
        const VelMetaObject *metaObject; // for PointerToObject types, and the enclosing class of an enumeration
        void (*defaultConstruct)(void *where);
        void (*copyConstruct)(void *where, const void *from);
        void (*moveConstruct)(void *where, void *from);
        void (*destruct)(void *where); // null when there is nothing to destroy
        bool (*equals)(const void *a, const void *b);
        // PointerToObject types only (else null): the stored pointer as VelObject*, and storing an object that
        // is known to be a T (the pointer is adjusted as static_cast would).
        VelObject *(*toObject)(const void *data);
        void (*fromObject)(void *where, VelObject *object);
        // Copied and moved as its bytes, and nothing to destroy: variants then need no call for it.
        bool trivial = false;
    };

    constexpr VelMetaType() = default;
    explicit VelMetaType(int id);
    // A built-in type, known at compile time: tables that name built-in types are constant data.
    constexpr explicit VelMetaType(Type builtin);

    // Built-in types, object pointers and types declared with VEL_DECLARE_METATYPE are known on first use;
    // others only once velRegisterMetaType registered them (else the invalid type).
    template <typename T>
    static VelMetaType fromType();
    // Built-in names: "void", "bool", "int", "unsigned", "double", "std::string", "VelByteArray", "VelColor",
    // "VelUrl", "VelFont", "VelVariant", "VelVariantList", "VelObject*"; registered types by their name.
    static VelMetaType fromName(std::string_view name);
    // Registers a type under a name (the registry keeps its own copy of the interface and the name).
    // Registering a name again, from whichever library, gives the existing id.
    static int registerType(const Interface &iface);

    int id() const { return m_id; }
    bool isValid() const { return m_iface != nullptr; }
    const char *name() const; // "" for the invalid type
    std::size_t sizeOf() const;
    std::size_t alignOf() const;
    unsigned flags() const;
    const VelMetaObject *metaObject() const;
    const Interface *interface() const { return m_iface; }

    void *create(const void *copy = nullptr) const; // heap; copy may be null for a default value
    void destroy(void *data) const;
    void construct(void *where, const void *copy = nullptr) const;
    void destruct(void *data) const;
    bool equals(const void *a, const void *b) const;

    bool operator==(const VelMetaType &other) const { return m_id == other.m_id; }

private:
    int m_id = UnknownType;
    const Interface *m_iface = nullptr;
};

namespace VelMetaTypePrivate {
// The built-in types' interfaces, ids Void to ObjectStar.
extern VEL_EXPORT const VelMetaType::Interface builtinInterfaces[VelMetaType::ObjectStar];
} // namespace VelMetaTypePrivate

constexpr VelMetaType::VelMetaType(Type builtin)
    : m_id(builtin > UnknownType && builtin <= ObjectStar ? builtin : UnknownType),
      m_iface(builtin > UnknownType && builtin <= ObjectStar ? &VelMetaTypePrivate::builtinInterfaces[builtin - 1]
                                                             : nullptr)
{}

namespace VelMetaTypePrivate {
template <typename T>
constexpr bool isObjectPointer =
    std::is_pointer_v<T> &&std::is_base_of_v<VelObject, std::remove_cv_t<std::remove_pointer_t<T>>>;

template <typename T>
constexpr VelMetaType::Interface interfaceFor(const char *name, unsigned flags, const VelMetaObject *mo)
{
    VelMetaType::Interface iface{
        name,
        sizeof(T),
        alignof(T),
        flags,
        mo,
        [](void *w) { new (w) T(); },
        [](void *w, const void *f) { new (w) T(*static_cast<const T *>(f)); },
        [](void *w, void *f) { new (w) T(std::move(*static_cast<T *>(f))); },
        [](void *w) { static_cast<T *>(w)->~T(); },
        [](const void *a, const void *b) {
            if constexpr (requires(const T &x) { x == x; })
                return bool(*static_cast<const T *>(a) == *static_cast<const T *>(b));
            else
                return a == b;
        },
        nullptr,
        nullptr,
    };
    if constexpr (std::is_trivially_destructible_v<T>)
        iface.destruct = nullptr;
    iface.trivial = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>;
    if constexpr (isObjectPointer<T>) {
        iface.toObject = [](const void *d) -> VelObject * { return *static_cast<const T *>(d); };
        iface.fromObject = [](void *w, VelObject *o) { *static_cast<T *>(w) = static_cast<T>(o); };
    }
    return iface;
}

template <typename T>
struct BuiltinId
{
    static constexpr int value = VelMetaType::UnknownType;
};
template <>
struct BuiltinId<void>
{
    static constexpr int value = VelMetaType::Void;
};
template <>
struct BuiltinId<bool>
{
    static constexpr int value = VelMetaType::Bool;
};
template <>
struct BuiltinId<int>
{
    static constexpr int value = VelMetaType::Int;
};
template <>
struct BuiltinId<unsigned>
{
    static constexpr int value = VelMetaType::UInt;
};
template <>
struct BuiltinId<double>
{
    static constexpr int value = VelMetaType::Double;
};
template <>
struct BuiltinId<std::string>
{
    static constexpr int value = VelMetaType::String;
};
template <>
struct BuiltinId<VelByteArray>
{
    static constexpr int value = VelMetaType::ByteArray;
};
template <>
struct BuiltinId<VelColor>
{
    static constexpr int value = VelMetaType::Color;
};
template <>
struct BuiltinId<VelUrl>
{
    static constexpr int value = VelMetaType::Url;
};
template <>
struct BuiltinId<VelFont>
{
    static constexpr int value = VelMetaType::Font;
};
template <>
struct BuiltinId<VelVariant>
{
    static constexpr int value = VelMetaType::Variant;
};
template <>
struct BuiltinId<VelVariantList>
{
    static constexpr int value = VelMetaType::VariantList;
};
template <>
struct BuiltinId<VelObject *>
{
    static constexpr int value = VelMetaType::ObjectStar;
};

// The name under which VEL_DECLARE_METATYPE makes a value type known on first use.
template <typename T>
struct DeclaredName
{
    static constexpr const char *value = nullptr;
};

// Id of a registered non-builtin type in this library (0 until registered). Each shared library may hold its
// own copy; the registry gives every copy the same id for the same name.
template <typename T>
inline std::atomic<int> registeredId{VelMetaType::UnknownType};

// "Class*" for a pointer to a class that declares VEL_OBJECT; a compile-time name, since the class's
// meta-object may not be built yet when a builder asks for the type during static initialisation.
template <typename T>
std::string objectPointerName()
{
    return std::string(std::remove_cv_t<std::remove_pointer_t<T>>::staticClassName) + "*";
}
} // namespace VelMetaTypePrivate

// Makes a value type known to the meta-type system under its spelled name on first use.
#define VEL_DECLARE_METATYPE(Type)                  \
    template <>                                     \
    struct VelMetaTypePrivate::DeclaredName<Type>   \
    {                                               \
        static constexpr const char *value = #Type; \
    };

// Registers T (a value type, an enumeration stored as int, or a pointer to a VelObject subclass) under name;
// a type that is known already keeps its id.
template <typename T>
int velRegisterMetaType(const char *name, const VelMetaObject *enclosing = nullptr)
{
    using namespace VelMetaTypePrivate;
    if constexpr (BuiltinId<T>::value != VelMetaType::UnknownType) {
        return BuiltinId<T>::value;
    } else {
        if (int id = registeredId<T>.load(std::memory_order_acquire))
            return id;
        unsigned flags = VelMetaType::NoFlags;
        const VelMetaObject *mo = enclosing;
        if constexpr (isObjectPointer<T>) {
            flags |= VelMetaType::PointerToObject;
            mo = &std::remove_cv_t<std::remove_pointer_t<T>>::staticMetaObject;
        }
        if constexpr (std::is_enum_v<T>)
            flags |= VelMetaType::IsEnumeration;
        const int id = VelMetaType::registerType(interfaceFor<T>(name, flags, mo));
        registeredId<T>.store(id, std::memory_order_release);
        return id;
    }
}

template <typename T>
VelMetaType VelMetaType::fromType()
{
    using namespace VelMetaTypePrivate;
    if constexpr (BuiltinId<T>::value != UnknownType) {
        // Through the constant constructor: a variant's get<T>() of a built-in then costs no call.
        return VelMetaType(Type(BuiltinId<T>::value));
    } else {
        if (int id = registeredId<T>.load(std::memory_order_acquire))
            return VelMetaType(id);
        if constexpr (isObjectPointer<T>)
            return VelMetaType(velRegisterMetaType<T>(objectPointerName<T>().c_str()));
        else if constexpr (DeclaredName<T>::value != nullptr)
            return VelMetaType(velRegisterMetaType<T>(DeclaredName<T>::value));
        else
            return VelMetaType();
    }
}
