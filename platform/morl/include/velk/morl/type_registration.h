#pragma once

#include <new>
#include <type_traits>

#include <velk/global.h>
#include <velk/metatype.h>
#include <velk/object.h>
#include <velk/morl/list_property.h>
#include <velk/morl/registration.h>

class VelMorlEngine;

// Records that a module exists in version major.minor. An import of MAJOR.MINOR is satisfied by a recorded
// version of the same major with at least that minor.
VEL_EXPORT void morlRegisterModule(const char *uri, int major, int minor);

namespace VelMorlPrivate {

// The type-and-revisions registration record, version 3, for morlregister(TypeAndRevisionsRegistration, ...).
// Plugins fill it with designated initialisers; every field they leave out keeps the default below.
//
// What documents see comes from the class infos of classInfoMetaObject (else metaObject):
//   "MORL.Element"           the name documents write; absent or empty: no name (found by meta-object only)
//   "MORL.Attached"          the type offers attached properties (attachedPropertiesFunction must be set)
//   "MORL.Creatable"         "false": documents cannot create the type
//   "MORL.UncreatableReason" the reason given when they try
//   "MORL.AddedInVersion"    major * 256 + minor as decimal text; absent: versionMajor.versionMinor
// elementName and noCreationReason, when set, take the place of the class infos (C++ registrations).
struct RegisterTypeAndRevisions
{
    int structVersion = 3;
    VelMetaType typeId; // T*
    VelMetaType listId; // VelMorlListProperty<T>
    int objectSize = 0; // the bytes that create constructs into
    // Constructs the object at memory, with no parent. Its VelObject base must lie at the start of the
    // memory (VelObject is the class's first base). Null: not creatable.
    void (*create)(void *memory, void *userdata) = nullptr;
    void *userdata = nullptr;
    const char *uri = nullptr;
    int versionMajor = 0;
    int versionMinor = 0;
    const VelMetaObject *metaObject = nullptr;
    const VelMetaObject *classInfoMetaObject = nullptr;
    VelObject *(*attachedPropertiesFunction)(VelObject *attachee) = nullptr;
    const VelMetaObject *attachedPropertiesMetaObject = nullptr;
    int parserStatusCast = -1;
    int valueSourceCast = -1;
    int valueInterceptorCast = -1;
    int finalizerCast = -1;
    void *(*customParserFactory)() = nullptr;
    void *extension = nullptr;
    const char *elementName = nullptr;
    const char *noCreationReason = nullptr;
    // A singleton: created once per engine by this function, never by documents.
    VelObject *(*singletonFunction)(VelMorlEngine *engine) = nullptr;
};

// Runs the engine's element-destructor hook for an object that the engine created.
VEL_EXPORT void morlElementDestructing(VelObject *object);
// Installs the hook (null removes it); the runtime forgets the object's engine data there.
VEL_EXPORT void setElementDestructingHook(void (*hook)(VelObject *object));

// What the engine creates in place of a T: the same object, but the engine hears of its destruction before
// T's own destructor runs.
template <class T>
struct VelMorlElement final : T
{
    ~VelMorlElement() override { morlElementDestructing(this); }
};

template <class T>
void createInto(void *memory, void *)
{
    new (memory) VelMorlElement<T>;
}

// The record of a C++ registration of T under name, creatable when T can be default-constructed.
template <class T>
RegisterTypeAndRevisions typeRecord(const char *uri, int major, int minor, const char *name)
{
    static_assert(std::is_base_of_v<VelObject, T>);
    RegisterTypeAndRevisions record;
    record.typeId = VelMetaType::fromType<T *>();
    record.listId = velMorlListType<T>();
    record.objectSize = int(sizeof(T));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        record.create = &createInto<T>;
    record.uri = uri;
    record.versionMajor = major;
    record.versionMinor = minor;
    record.metaObject = &T::staticMetaObject;
    record.classInfoMetaObject = &T::staticMetaObject;
    record.elementName = name;
    return record;
}

} // namespace VelMorlPrivate

// Registrations for the platform's own layers; each gives morlregister's result.
template <class T>
int morlRegisterType(const char *uri, int major, int minor, const char *name)
{
    auto record = VelMorlPrivate::typeRecord<T>(uri, major, minor, name);
    return VelMorlPrivate::morlregister(VelMorlPrivate::TypeAndRevisionsRegistration, &record);
}

template <class T>
int morlRegisterUncreatableType(const char *uri, int major, int minor, const char *name, const char *reason)
{
    auto record = VelMorlPrivate::typeRecord<T>(uri, major, minor, name);
    record.noCreationReason = reason ? reason : "";
    return VelMorlPrivate::morlregister(VelMorlPrivate::TypeAndRevisionsRegistration, &record);
}

template <class T>
int morlRegisterSingleton(const char *uri, int major, int minor, const char *name,
                          VelObject *(*factory)(VelMorlEngine *engine))
{
    auto record = VelMorlPrivate::typeRecord<T>(uri, major, minor, name);
    record.singletonFunction = factory;
    return VelMorlPrivate::morlregister(VelMorlPrivate::TypeAndRevisionsRegistration, &record);
}

// T under name, with attached objects of class A made by factory. A null reason leaves T creatable.
template <class T, class A>
int morlRegisterAttached(const char *uri, int major, int minor, const char *name,
                         VelObject *(*factory)(VelObject *attachee), const char *noCreationReason = nullptr)
{
    auto record = VelMorlPrivate::typeRecord<T>(uri, major, minor, name);
    record.attachedPropertiesFunction = factory;
    record.attachedPropertiesMetaObject = &A::staticMetaObject;
    record.noCreationReason = noCreationReason;
    return VelMorlPrivate::morlregister(VelMorlPrivate::TypeAndRevisionsRegistration, &record);
}
