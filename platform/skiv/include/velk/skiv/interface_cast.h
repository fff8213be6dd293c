/*
 * Lets a class answer velk_metacast for the interfaces it inherits beside its object base, along
 * with the meta-object functions that go with it. The macro writes the member functions; its
 * velk_metacast hands the name to the template, which tries the listed interfaces, and asks the
 * base class only when that finds nothing.
 */
#pragma once

#include <cstring>

#include <velk/object.h>

// VEL_DEFINE_OBJECT_FUNCTIONS for classes that also implement some of the engine's interfaces (parser
// status, value source, value interceptor): velk_metacast answers each interface's name with the object as
// that interface, as the engine looks them up.
template <class Class, class... Interfaces>
void *velSkivInterfaceCast(Class *object, const char *name)
{
    // Tries the interfaces from left to right; after a match, found is kept and no further name is
    // compared. The inner cast must come first: an interface base can lie at an offset within the
    // object, and the void pointer has to hold that base's own address to be cast back to the
    // interface type.
    void *found = nullptr;
    ((found = found ? found
                    : std::strcmp(name, Interfaces::interfaceName) == 0
                          ? static_cast<void *>(static_cast<Interfaces *>(object))
                          : nullptr),
     ...);
    // Null when no name matched, which sends the macro's velk_metacast on to Base.
    return found;
}

// Needs at least one interface after Base, as an empty list leaves a stray comma in the template
// arguments. A null name returns before strcmp could read it.
#define VEL_SKIV_DEFINE_OBJECT_FUNCTIONS(Class, Base, ...)                                       \
    const VelMetaObject *Class::effectiveMetaObject() const                                       \
    {                                                                                             \
        return dynamicMetaObject() ? dynamicMetaObject() : &staticMetaObject;                     \
    }                                                                                             \
    void *Class::velk_metacast(const char *className)                                             \
    {                                                                                             \
        if (!className)                                                                           \
            return nullptr;                                                                       \
        if (!std::strcmp(className, #Class))                                                      \
            return static_cast<void *>(this);                                                     \
        if (void *found = velSkivInterfaceCast<Class, __VA_ARGS__>(this, className))              \
            return found;                                                                         \
        return Base::velk_metacast(className);                                                    \
    }                                                                                             \
    int Class::velk_metacall(VelMetaCall call, int index, void **args)                            \
    {                                                                                             \
        return effectiveMetaObject()->metacall(this, call, index, args);                          \
    }
