#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <velk/global.h>
#include <velk/metatype.h>
#include <velk/variant.h>

class VelObject;
class VelMetaObject;

enum class VelMetaCall { ReadProperty, WriteProperty, ResetProperty, InvokeMethod };

// An enumeration as the meta-object system and the engine see it.
class VEL_EXPORT VelMetaEnum
{
public:
    VelMetaEnum() = default;
    VelMetaEnum(std::string name, std::vector<std::pair<std::string, int>> keys, bool isFlag = false,
                bool isScoped = false);

    const std::string &name() const { return m_name; }
    int keyCount() const { return int(m_keys.size()); }
    const std::string &key(int index) const { return m_keys[std::size_t(index)].first; }
    int value(int index) const { return m_keys[std::size_t(index)].second; }
    bool isFlag() const { return m_isFlag; }
    bool isScoped() const { return m_isScoped; }
    // ok tells whether the key exists; a missing key gives -1. A flag type also takes keys joined by '|'.
    int keyToValue(std::string_view key, bool *ok = nullptr) const;
    // The first key with the value, or empty.
    std::string valueToKey(int value) const;
    const VelMetaObject *enclosingMetaObject() const { return m_enclosing; }

private:
    friend class VelMetaObject;
    std::string m_name;
    std::vector<std::pair<std::string, int>> m_keys;
    bool m_isFlag = false;
    bool m_isScoped = false;
    const VelMetaObject *m_enclosing = nullptr;
};

class VEL_EXPORT VelMetaMethod
{
public:
    enum MethodType { Method, Signal, Slot };
    enum Access { Private, Protected, Public };
    enum Flag : unsigned { NoFlags = 0, Invokable = 1, Const = 2 };
    // args[0] points to storage of the return type (may be null: the result is dropped), args[1..] to the
    // arguments, each of its parameter type (int for enumerations).
    using Invoker = std::function<void(VelObject *, void **args)>;

    const std::string &name() const { return m_name; }
    MethodType methodType() const { return m_type; }
    Access access() const { return m_access; }
    unsigned flags() const { return m_flags; }
    int returnType() const { return m_returnType; }
    const std::vector<int> &parameterTypes() const { return m_parameterTypes; }
    const std::vector<std::string> &parameterNames() const { return m_parameterNames; }
    int parameterCount() const { return int(m_parameterTypes.size()); }
    // Whether a parameter (of the first 64) is of an enumeration type, which its type id gives as Int.
    bool isEnumerationParameter(int index) const
    {
        return index >= 0 && index < 64 && (m_enumerationParameters >> index & 1);
    }
    bool hasEnumerationParameters() const { return m_enumerationParameters != 0; }
    // Absolute index among all methods of the class and its bases.
    int methodIndex() const { return m_index; }
    const VelMetaObject *enclosingMetaObject() const { return m_enclosing; }
    bool isValid() const { return m_enclosing != nullptr; }

    // Calls the method (for a signal: emits it). Returns false for an invalid method.
    bool invoke(VelObject *object, void **args) const;

private:
    friend class VelMetaObjectBuilderBase;
    friend class VelMetaObject;
    // Connecting checks that an index is a signal: what that reads comes first, on one cache line.
    const VelMetaObject *m_enclosing = nullptr;
    MethodType m_type = Method;
    int m_index = -1;
    Access m_access = Public;
    unsigned m_flags = NoFlags;
    int m_returnType = VelMetaType::Void;
    std::string m_name;
    std::vector<int> m_parameterTypes;
    std::vector<std::string> m_parameterNames;
    std::uint64_t m_enumerationParameters = 0;
    Invoker m_invoker;
};

class VEL_EXPORT VelMetaProperty
{
public:
    enum Flag : unsigned {
        NoFlags = 0,
        Readable = 1,
        Writable = 2,
        Resettable = 4,
        Final = 8,
        Designable = 16,
        Scriptable = 32,
        Stored = 64,
        Constant = 128,
        Required = 256,
        StdCppSet = 512,
        Default = Readable | Designable | Scriptable | Stored,
    };
    // Typed access: value points to storage of typeId() (int for enumerations). accessor is the pointer given
    // to the builder (the member functions of a typed property).
    using Reader = void (*)(const void *accessor, const VelObject *object, void *value);
    using Writer = void (*)(const void *accessor, VelObject *object, const void *value);
    using Resetter = void (*)(const void *accessor, VelObject *object);

    const std::string &name() const { return m_name; }
    int typeId() const { return m_typeId; }
    const VelMetaType &metaType() const { return m_type; }
    // The declared type's name: "double", "VelColor", "VelVariant", an enumeration's name ("Theme"), ...
    const std::string &typeName() const { return m_typeName; }
    unsigned flags() const { return m_flags; }
    bool isReadable() const { return m_flags & Readable; }
    bool isWritable() const { return m_flags & Writable; }
    bool isResettable() const { return m_flags & Resettable; }
    bool isEnumType() const { return m_enum != nullptr; }
    const VelMetaEnum *enumerator() const { return m_enum; }
    // Absolute index of the notify signal among the methods, or -1.
    int notifySignalIndex() const { return m_notifySignalIndex; }
    VelMetaMethod notifySignal() const;
    // Absolute index among all properties of the class and its bases.
    int propertyIndex() const { return m_index; }
    const VelMetaObject *enclosingMetaObject() const { return m_enclosing; }
    bool isValid() const { return m_enclosing != nullptr; }

    // Fast typed access; value must point to storage of typeId().
    void readInto(const VelObject *object, void *value) const { m_read(m_accessor, object, value); }
    void writeFrom(VelObject *object, const void *value) const { m_write(m_accessor, object, value); }

    VelVariant read(const VelObject *object) const;
    // Converts the value to the property's type (an enumeration also takes a key name); false, with a
    // warning, when not writable or not convertible.
    bool write(VelObject *object, const VelVariant &value) const;
    bool reset(VelObject *object) const;

private:
    friend class VelMetaObjectBuilderBase;
    friend class VelMetaObject;
    std::string m_name;
    int m_typeId = VelMetaType::UnknownType;
    VelMetaType m_type;
    std::string m_typeName;
    unsigned m_flags = NoFlags;
    const VelMetaEnum *m_enum = nullptr;
    std::string m_enumName;
    std::string m_notifyName;
    int m_notifySignalIndex = -1;
    Reader m_read = nullptr;
    Writer m_write = nullptr;
    Resetter m_reset = nullptr;
    const void *m_accessor = nullptr;
    int m_index = -1;
    const VelMetaObject *m_enclosing = nullptr;
};

// The meta-object of a class: its name, its base, and its own class infos, enumerations, methods (signals
// among them) and properties. Indices of methods and properties are absolute: a class's own members come
// after all of its bases'. Dynamic meta-objects (documents' declared members) are built the same way at run
// time with a class's static meta-object as base.
//
// Nothing of a base is read while a meta-object is built: offsets, notify signals and enumerations named by
// a property are resolved on first use, so the order in which libraries run their static initialisers never
// matters. A meta-object must not be moved once it has been used.
class VEL_EXPORT VelMetaObject
{
public:
    VelMetaObject() = default;
    // Re-points every member's enclosing meta-object to the new object.
    VelMetaObject(VelMetaObject &&other) noexcept;
    VelMetaObject &operator=(VelMetaObject &&other) noexcept;
    ~VelMetaObject();

    const char *className() const { return m_className.c_str(); }
    const VelMetaObject *superClass() const { return m_superClass; }
    // True for this meta-object and every one it derives from.
    bool inherits(const VelMetaObject *other) const;

    int classInfoOffset() const { return resolved().m_classInfoOffset; }
    int classInfoCount() const { return classInfoOffset() + int(m_classInfos.size()); } // including the bases'
    std::pair<std::string, std::string> classInfo(int index) const;                     // empty pair out of range
    int indexOfClassInfo(std::string_view key) const;       // searches the most derived class first
    std::string classInfoValue(std::string_view key) const; // empty when missing

    int enumeratorOffset() const { return resolved().m_enumOffset; }
    int enumeratorCount() const { return enumeratorOffset() + int(m_enums.size()); }
    const VelMetaEnum *enumerator(int index) const; // null out of range
    // A plain name ("Theme") searches the most derived class first; "Class::Theme" names the class.
    const VelMetaEnum *enumeratorByName(std::string_view name) const;

    int methodOffset() const { return resolved().m_methodOffset; }
    int methodCount() const { return methodOffset() + int(m_methods.size()); }
    const VelMetaMethod &method(int index) const;   // an invalid method for an index out of range
    int indexOfMethod(std::string_view name) const; // most derived first
    int indexOfSignal(std::string_view name) const;

    int propertyOffset() const { return resolved().m_propertyOffset; }
    int propertyCount() const { return propertyOffset() + int(m_properties.size()); }
    const VelMetaProperty &property(int index) const; // an invalid property for an index out of range
    int indexOfProperty(std::string_view name) const; // most derived first

    // Reads, writes, resets a property or invokes a method by absolute index on object; returns 0 when
    // handled and -1 when the index is out of range or the operation does not apply. ReadProperty:
    // args[0] points to storage of the property's type; WriteProperty: args[0] points to the value;
    // InvokeMethod: as VelMetaMethod::Invoker.
    int metacall(VelObject *object, VelMetaCall call, int index, void **args) const;

    // Emits signal (absolute method index) of sender with args (args[0] unused, args[1..] the arguments).
    static void activate(VelObject *sender, int signalIndex, void **args);
    // The same with the signal's index among the own methods of mo.
    static void activate(VelObject *sender, const VelMetaObject *mo, int localSignalIndex, void **args)
    {
        activate(sender, mo->methodOffset() + localSignalIndex, args);
    }

private:
    friend class VelMetaObjectBuilderBase;
    const VelMetaObject &resolved() const
    {
        if (!m_resolved.load(std::memory_order_acquire))
            resolve();
        return *this;
    }
    void resolve() const;
    void adopt(VelMetaObject &&other);

    std::string m_className;
    const VelMetaObject *m_superClass = nullptr;
    std::vector<std::pair<std::string, std::string>> m_classInfos;
    std::vector<std::unique_ptr<VelMetaEnum>> m_enums;
    std::vector<VelMetaMethod> m_methods;
    std::vector<VelMetaProperty> m_properties;
    std::vector<std::shared_ptr<const void>> m_accessors;
    mutable std::atomic<bool> m_resolved{false};
    mutable int m_methodOffset = 0;
    mutable int m_propertyOffset = 0;
    mutable int m_classInfoOffset = 0;
    mutable int m_enumOffset = 0;
    // Own members by name (first of each), built on resolution for classes with many of them: a document
    // may declare thousands of properties, each with its notify signal.
    using NameIndex = std::unordered_map<std::string_view, int>;
    mutable NameIndex m_propertyByName;
    mutable NameIndex m_methodByName;
    mutable NameIndex m_signalByName;
};

// Untyped part of the builder; VelMetaObjectBuilder<C> (velk/metaobject_builder.h) adds typed members.
// Members keep the order in which they are added.
class VEL_EXPORT VelMetaObjectBuilderBase
{
public:
    VelMetaObjectBuilderBase(const char *className, const VelMetaObject *superClass);

    void addClassInfo(const char *key, const char *value);
    void addEnum(VelMetaEnum e);
    // enumerationParameters has bit i set where parameter i is of an enumeration type.
    void addSignal(const char *name, std::vector<int> types = {}, std::vector<std::string> names = {},
                   std::uint64_t enumerationParameters = 0);
    // The same for a signal that velEmit knows as number, which must be the position it is added at among the
    // own methods: any other number is a fault in the class's code, reported with the class and signal name
    // before the program stops.
    void addSignal(int number, const char *name, std::vector<int> types, std::vector<std::string> names,
                   std::uint64_t enumerationParameters = 0);
    void addMethod(const char *name, int returnType, std::vector<int> types, std::vector<std::string> names,
                   unsigned flags, VelMetaMethod::Invoker invoker,
                   VelMetaMethod::MethodType type = VelMetaMethod::Method, std::uint64_t enumerationParameters = 0);
    // flags are taken as given. notify names a signal of this class or a base; enumName an enumeration of
    // this class or a base (either may be null); both are resolved on first use. The meta-object keeps
    // accessor alive and hands its address to read, write and reset (any of which may be null).
    void addProperty(const char *name, int typeId, const char *typeName, unsigned flags, const char *notify,
                     const char *enumName, VelMetaProperty::Reader read, VelMetaProperty::Writer write,
                     VelMetaProperty::Resetter reset, std::shared_ptr<const void> accessor);
    VelMetaObject build();

private:
    VelMetaObject m_mo;
};
