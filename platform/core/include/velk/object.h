#pragma once

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <velk/global.h>
#include <velk/metaobject.h>

class VelObject;
struct VelConnectionRecord;

class VEL_EXPORT VelEvent
{
public:
    // Any value from User on is a custom event type (hence the fixed underlying type).
    enum Type : int { None, ChildAdded, ChildRemoved, ParentChange, Timer, DeferredDelete, User = 1000 };
    explicit VelEvent(Type type) : m_type(type) {}
    virtual ~VelEvent();
    Type type() const { return m_type; }
    bool isAccepted() const { return m_accepted; }
    void accept() { m_accepted = true; }
    void ignore() { m_accepted = false; }

private:
    Type m_type;
    bool m_accepted = true;
};

class VEL_EXPORT VelChildEvent : public VelEvent
{
public:
    VelChildEvent(Type type, VelObject *child) : VelEvent(type), m_child(child) {}
    VelObject *child() const { return m_child; }

private:
    VelObject *m_child;
};

class VEL_EXPORT VelTimerEvent : public VelEvent
{
public:
    explicit VelTimerEvent(int timerId) : VelEvent(Timer), m_id(timerId) {}
    int timerId() const { return m_id; }

private:
    int m_id;
};

// Shared record behind guarded pointers: the object's liveness and the count of weak references.
namespace VelkSharedPointer {
struct VEL_EXPORT ExternalRefCountData
{
    std::atomic<int> weakref{1};
    std::atomic<int> strongref{1}; // 1 while the object lives, 0 after
    // The record of obj, created on first use, with one more weak reference taken for the caller.
    static ExternalRefCountData *getAndRef(const VelObject *obj);
    void ref() { weakref.fetch_add(1, std::memory_order_relaxed); }
    // Drops one weak reference; frees the record with the last one.
    void deref();
};
} // namespace VelkSharedPointer

// Per-object data that a layer above attaches to an object (the engine's declared-property storage, say).
class VEL_EXPORT VelObjectExtension
{
public:
    virtual ~VelObjectExtension();
};

// A handle to one connection; valid while the connection lasts. Handles of a connection share its record and
// count it without atomics: like the objects they connect, they belong to one thread at a time.
class VEL_EXPORT VelConnection
{
public:
    VelConnection() = default;
    VelConnection(const VelConnection &other);
    VelConnection(VelConnection &&other) noexcept : m_record(std::exchange(other.m_record, nullptr)) {}
    VelConnection &operator=(VelConnection other) noexcept
    {
        std::swap(m_record, other.m_record);
        return *this;
    }
    ~VelConnection()
    {
        if (m_record)
            release();
    }
    bool isValid() const;
    bool operator==(const VelConnection &other) const { return m_record == other.m_record; }

private:
    friend class VelObject;
    explicit VelConnection(VelConnectionRecord *record);
    void release();
    VelConnectionRecord *m_record = nullptr;
};

// Declares a class's meta-object. In the source, define Class::staticMetaObject (usually with
// VelMetaObjectBuilder<Class>, velk/metaobject_builder.h) and write VEL_DEFINE_OBJECT_FUNCTIONS(Class, Base).
#define VEL_OBJECT(Class)                                                    \
public:                                                                      \
    [[maybe_unused]] static constexpr const char staticClassName[] = #Class; \
    static const VelMetaObject staticMetaObject;                             \
    const VelMetaObject *effectiveMetaObject() const override;               \
    void *velk_metacast(const char *className) override;                     \
    int velk_metacall(VelMetaCall call, int index, void **args) override;    \
                                                                             \
private:

// A class lists its own signals once, as a macro of rows X(Enumerator, name), or, for a signal with parameters,
// X(Enumerator, name, VEL_SIGNAL_PARAMETERS(Types...), "parameterName"...):
//
//   #define VEL_THING_SIGNALS(X) X(ThemeChanged, themeChanged) X(Hit, hit, VEL_SIGNAL_PARAMETERS(int), "button")
//
// Its enumeration comes from that macro, enum Signal { VEL_THING_SIGNALS(VEL_SIGNAL_ENUMERATOR) }, and its builder
// registers the same rows, .signals({VEL_THING_SIGNALS(VEL_SIGNAL_ENTRY)}) (velk/metaobject_builder.h), so the
// number a setter emits and the name a binding connects to cannot drift apart.
#define VEL_SIGNAL_ENUMERATOR(enumerator, ...) enumerator,

// The object as each of the interfaces it implements (the engine's parser status, value source, value
// interceptor, ...), looked up by the interface's name.
template <class Class, class... Interfaces>
void *velInterfaceCast([[maybe_unused]] Class *object, [[maybe_unused]] const char *name)
{
    void *found = nullptr;
    ((found = found ? found
              : std::strcmp(name, Interfaces::interfaceName) == 0
                  ? static_cast<void *>(static_cast<Interfaces *>(object))
                  : nullptr),
     ...);
    return found;
}

// Defines a class's meta-object functions. Interfaces the class implements may follow the base: velk_metacast
// then answers each interface's name with the object as that interface.
#define VEL_DEFINE_OBJECT_FUNCTIONS(Class, Base, ...)                                          \
    const VelMetaObject *Class::effectiveMetaObject() const                                    \
    {                                                                                          \
        return dynamicMetaObject() ? dynamicMetaObject() : &staticMetaObject;                  \
    }                                                                                          \
    void *Class::velk_metacast(const char *className)                                          \
    {                                                                                          \
        if (!className)                                                                        \
            return nullptr;                                                                    \
        if (!std::strcmp(className, #Class))                                                   \
            return static_cast<void *>(this);                                                  \
        if (void *found = velInterfaceCast<Class __VA_OPT__(, ) __VA_ARGS__>(this, className)) \
            return found;                                                                      \
        return Base::velk_metacast(className);                                                 \
    }                                                                                          \
    int Class::velk_metacall(VelMetaCall call, int index, void **args)                         \
    {                                                                                          \
        return effectiveMetaObject()->metacall(this, call, index, args);                       \
    }

// The base of every object. Its meta-object has the property objectName (notify objectNameChanged) and the
// signals, in this order, destroyed(VelObject*), objectNameChanged() and parentChanged() (emitted after the
// parent changed, once the child events were sent).
class VEL_EXPORT VelObject
{
public:
    static constexpr const char staticClassName[] = "VelObject";
    static const VelMetaObject staticMetaObject;

    explicit VelObject(VelObject *parent = nullptr);
    VEL_DISABLE_COPY(VelObject)

    // Virtual operations, in slot order: the meta-object's three come first, then the destructor pair.
    virtual const VelMetaObject *effectiveMetaObject() const;
    virtual void *velk_metacast(const char *className);
    virtual int velk_metacall(VelMetaCall call, int index, void **args);
    virtual ~VelObject();
    // Dispatches ChildAdded and ChildRemoved to childEvent, Timer to timerEvent and User and above to
    // customEvent; returns whether the event was one of those.
    virtual bool event(VelEvent *event);
    virtual bool eventFilter(VelObject *watched, VelEvent *event);
    virtual void timerEvent(VelTimerEvent *event);
    virtual void childEvent(VelChildEvent *event);
    virtual void customEvent(VelEvent *event);
    virtual void connectNotify(const VelMetaMethod &signal);
    virtual void disconnectNotify(const VelMetaMethod &signal);

    // Ownership: a parent destroys its children, the last added first. Constructing with a parent sends
    // ChildAdded to it. Changing the parent sends ChildRemoved to the old parent, ChildAdded to the new one,
    // ParentChange to the object itself, then emits parentChanged. A child that is destroyed on its own sends
    // ChildRemoved to its parent. Making an object its own ancestor is refused with a warning.
    //
    // Destruction: guarded pointers read null, destroyed(this) is emitted, the children are destroyed, the
    // object leaves its parent, every connection from or to it ends, and the extension is destroyed.
    VelObject *parent() const { return m_parent; }
    void setParent(VelObject *parent);
    const std::vector<VelObject *> &children() const { return m_children; }

    const std::string &objectName() const { return m_objectName; }
    void setObjectName(std::string name);

    // By class name, through the effective meta-object's chain.
    bool inherits(const char *className) const;

    // Dynamic meta-object: takes precedence over the static one in effectiveMetaObject(). Not owned.
    const VelMetaObject *dynamicMetaObject() const { return m_dynamicMetaObject; }
    void setDynamicMetaObject(const VelMetaObject *mo) { m_dynamicMetaObject = mo; }
    // One extension per object, owned, destroyed after the children.
    VelObjectExtension *extension() const { return m_extension.get(); }
    void setExtension(std::unique_ptr<VelObjectExtension> extension);

    // Property access by name through the effective meta-object. A missing property reads as the invalid
    // variant; writing one warns and gives false.
    VelVariant property(std::string_view name) const;
    bool setProperty(std::string_view name, const VelVariant &value);

    // Connections. A connection ends when the sender or the context object is destroyed, or when it is
    // disconnected. Emission runs the connections in the order they were made; a connection made during an
    // emission is not run by it; one disconnected during an emission is not run after that; when a slot
    // destroys the sender the emission stops there. args[0] is unused, args[1..] point to the signal's
    // arguments. A bad signal or method index warns and gives an invalid connection.
    using SlotFunction = void (*)(void *data, void **args);
    static VelConnection connect(const VelObject *sender, int signalIndex, const VelObject *context,
                                 std::function<void(void **args)> slot);
    static VelConnection connect(const VelObject *sender, std::string_view signalName, const VelObject *context,
                                 std::function<void(void **args)> slot);
    // The cheapest form, for the engine's dependency tracking: no allocation for the callable.
    static VelConnection connect(const VelObject *sender, int signalIndex, SlotFunction function, void *data,
                                 const VelObject *context = nullptr);
    // To a method of the receiver (by absolute method index); the signal's arguments are passed on, so the
    // method's parameter types must begin the signal's.
    static VelConnection connect(const VelObject *sender, int signalIndex, VelObject *receiver, int methodIndex);
    // False when the connection had ended already.
    static bool disconnect(const VelConnection &connection);
    // Number of live connections to a signal.
    int receivers(int signalIndex) const;

private:
    friend class VelMetaObject;
    friend struct VelkSharedPointer::ExternalRefCountData;
    template <class C, typename... Args>
    friend void velEmit(C *sender, int localIndex, const Args &...args);
    struct ConnectionData;
    struct EmissionGuard;
    // Takes the record, made for the connection; gives it up when the signal does not exist.
    static VelConnection addConnection(VelConnectionRecord *record);
    static void detachFromSender(VelConnectionRecord &record);
    static void detachFromContext(VelConnectionRecord &record);
    void detachFromParent();
    void endAllConnections();

    VelObject *m_parent = nullptr;
    std::vector<VelObject *> m_children;
    std::string m_objectName;
    const VelMetaObject *m_dynamicMetaObject = nullptr;
    std::unique_ptr<VelObjectExtension> m_extension;
    VelkSharedPointer::ExternalRefCountData *m_refCount = nullptr; // created by the first guarded pointer
    std::unique_ptr<ConnectionData> m_connections;                 // created by the first connection
    EmissionGuard *m_emissionGuards = nullptr;                     // the emissions of this sender in progress
};

// Emits a signal of the class C from one of its member functions: localIndex is the signal's index among the
// methods that C's builder declares (signals and methods together, in declaration order). args must be of the
// signal's parameter types (int for enumerations).
template <class C, typename... Args>
inline void velEmit(C *sender, int localIndex, const Args &...args)
{
    // Most notifications have no receiver: skip the call into the library.
    if (!static_cast<const VelObject *>(sender)->m_connections)
        return;
    void *argv[] = {nullptr, const_cast<void *>(static_cast<const void *>(std::addressof(args)))...};
    VelMetaObject::activate(const_cast<std::remove_cv_t<C> *>(sender), &std::remove_cv_t<C>::staticMetaObject,
                            localIndex, argv);
}

template <typename T>
T *velobject_cast(VelObject *object)
{
    return object && object->effectiveMetaObject()->inherits(&std::remove_cv_t<T>::staticMetaObject)
               ? static_cast<T *>(object)
               : nullptr;
}
template <typename T>
const T *velobject_cast(const VelObject *object)
{
    return velobject_cast<T>(const_cast<VelObject *>(object));
}

// A guarded pointer: reads null once its object is destroyed. Copies share the object's record.
template <typename T>
class VelPointer
{
public:
    VelPointer() = default;
    VelPointer(T *object) { reset(object); }
    VelPointer(const VelPointer &other) : m_data(other.m_data), m_object(other.m_object)
    {
        if (m_data)
            m_data->ref();
    }
    // The moved-from pointer reads null; the object's record changes hands without being counted again.
    VelPointer(VelPointer &&other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_object(std::exchange(other.m_object, nullptr))
    {}
    VelPointer &operator=(const VelPointer &other)
    {
        if (this != &other) {
            VelPointer copy(other);
            std::swap(m_data, copy.m_data);
            std::swap(m_object, copy.m_object);
        }
        return *this;
    }
    VelPointer &operator=(VelPointer &&other) noexcept
    {
        if (this != &other) {
            release();
            m_data = std::exchange(other.m_data, nullptr);
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }
    VelPointer &operator=(T *object)
    {
        reset(object);
        return *this;
    }
    ~VelPointer() { release(); }

    T *data() const { return m_data && m_data->strongref.load(std::memory_order_relaxed) ? m_object : nullptr; }
    T *operator->() const { return data(); }
    T &operator*() const { return *data(); }
    operator T *() const { return data(); }
    bool isNull() const { return data() == nullptr; }

    void reset(T *object)
    {
        release();
        m_object = object;
        m_data = object ? VelkSharedPointer::ExternalRefCountData::getAndRef(object) : nullptr;
    }

private:
    void release()
    {
        if (m_data)
            m_data->deref();
        m_data = nullptr;
        m_object = nullptr;
    }

    VelkSharedPointer::ExternalRefCountData *m_data = nullptr;
    T *m_object = nullptr;
};
