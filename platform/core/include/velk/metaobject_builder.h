/*
 * Turns pointers to member functions into the entries of a class's meta-object. The signature,
 * taken apart at compile time, gives the type ids, and templates instantiated for it convert
 * between untyped storage and the real C++ types. Each builder call hands its entry to the base
 * class and returns the builder, so that calls chain. A method travels as a lambda holding its
 * pointer; a property as plain functions plus a shared block of accessors, which those functions
 * must cast back to the exact type it was made with.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <velk/metaobject.h>
#include <velk/object.h>

// Declaring a class's meta-object in a few lines, types taken from the member functions' signatures:
//
//   const VelMetaObject VelThing::staticMetaObject =
//       VelMetaObjectBuilder<VelThing>("VelThing", &VelObject::staticMetaObject)
//           .classInfo("Key", "Value")
//           .enumeration("Theme", {{"Light", 0}, {"Dark", 1}})
//           .signals({VEL_THING_SIGNALS(VEL_SIGNAL_ENTRY)}) // own methods 0.. (velk/object.h)
//           .method("color", &VelThing::color, {"color"})   // the own method after the signals
//           .property("theme", &VelThing::theme, &VelThing::setTheme, &VelThing::resetTheme, "themeChanged",
//                     VelMetaProperty::Final, "Theme")
//           .readOnlyProperty("altHighColor", &VelThing::altHighColor, "paletteChanged")
//           .build();
//
// Members keep the order of declaration. Enumeration types are carried as int (VelMetaType::Int). A value
// type other than the built-ins and object pointers needs VEL_DECLARE_METATYPE. Property flags are
// Readable | Designable | Scriptable | Stored, plus Writable with a setter and Resettable with a reset, plus
// the flags given.
namespace VelMetaBuilderPrivate {
// Left undefined on purpose of the specialisations below: a member function of another form, such
// as one qualified with &, does not compile. The class K is dropped, so a function inherited from
// a base of the built class works too.
template <typename F>
struct MemberFunction;
template <typename R, typename K, typename... A>
struct MemberFunction<R (K::*)(A...)>
{
    using Return = R;
    using Arguments = std::tuple<A...>;
    static constexpr bool isConst = false;
};
template <typename R, typename K, typename... A>
struct MemberFunction<R (K::*)(A...) const> : MemberFunction<R (K::*)(A...)>
{
    // Hides the inherited false; Return and Arguments still come from the non-const form.
    static constexpr bool isConst = true;
};
// noexcept is part of a function's type, so these forms need their own specialisations. The const
// one below derives from the const form to keep isConst true.
template <typename R, typename K, typename... A>
struct MemberFunction<R (K::*)(A...) noexcept> : MemberFunction<R (K::*)(A...)>
{};
template <typename R, typename K, typename... A>
struct MemberFunction<R (K::*)(A...) const noexcept> : MemberFunction<R (K::*)(A...) const>
{};

// The storage a meta-call uses for a parameter or value of type T.
template <typename T>
using Storage = std::conditional_t<std::is_enum_v<std::remove_cvref_t<T>>, int, std::remove_cvref_t<T>>;

// Asking for an id can register the type: an object pointer or a declared type enters the registry
// on first use. References and top-level const are stripped first, so const std::string & and
// std::string give the same id.
template <typename T>
int typeIdOf()
{
    using S = Storage<T>;
    using namespace VelMetaTypePrivate;
    if constexpr (std::is_void_v<S>) {
        return VelMetaType::Void;
    } else {
        // Without this check, fromType would give the invalid type at run time. Registering
        // through velRegisterMetaType alone does not satisfy it.
        static_assert(BuiltinId<S>::value != VelMetaType::UnknownType || isObjectPointer<S> ||
                          DeclaredName<S>::value != nullptr,
                      "type unknown to the meta-type system: declare it with VEL_DECLARE_METATYPE");
        return VelMetaType::fromType<S>().id();
    }
}

template <typename T>
const char *typeNameOf()
{
    return VelMetaType(typeIdOf<T>()).name();
}

// The storage must hold a Storage<P>, so an enumeration is read as an int and then cast. A
// reference to any other type binds directly to the caller's storage, which must outlive the call.
template <typename P>
P argument(void *storage)
{
    return static_cast<P>(*static_cast<Storage<P> *>(storage));
}

template <class C, typename F, std::size_t... I>
void invokeMember(F function, VelObject *object, void **args, std::index_sequence<I...>)
{
    using MF = MemberFunction<F>;
    using R = typename MF::Return;
    // Unchecked: the object must really be a C.
    C *self = static_cast<C *>(object);
    if constexpr (std::is_void_v<R>) {
        (self->*function)(argument<std::tuple_element_t<I, typename MF::Arguments>>(args[I + 1])...);
    } else {
        // Keeps a returned reference as a reference, so the value is copied only if the caller
        // wants it.
        decltype(auto) result =
            (self->*function)(argument<std::tuple_element_t<I, typename MF::Arguments>>(args[I + 1])...);
        // A null place discards the result, though the call has been made. Otherwise the result is
        // assigned, so the place must hold a constructed value, not raw memory.
        if (args[0])
            *static_cast<Storage<R> *>(args[0]) = static_cast<Storage<R>>(result);
    }
}

// An absent setter or reset has the type std::nullptr_t, so the combination of accessors is known
// from the type alone.
template <typename G, typename S, typename R>
struct PropertyAccessors
{
    G get;
    S set;
    R reset;
};

template <class C, class A>
void readProperty(const void *accessors, const VelObject *object, void *value)
{
    const A &a = *static_cast<const A *>(accessors);
    using T = Storage<typename MemberFunction<decltype(a.get)>::Return>;
    // Dropping const lets a getter that is not a const member function be called as well.
    C *self = const_cast<C *>(static_cast<const C *>(object));
    *static_cast<T *>(value) = static_cast<T>((self->*a.get)());
}

// The setter's parameter, not the getter's return type, decides how value is read. Both must
// therefore have the same Storage, because the property is registered under the getter's type id.
// A result of the setter is ignored.
template <class C, class A>
void writeProperty(const void *accessors, VelObject *object, const void *value)
{
    const A &a = *static_cast<const A *>(accessors);
    using P = std::tuple_element_t<0, typename MemberFunction<decltype(a.set)>::Arguments>;
    (static_cast<C *>(object)->*a.set)(argument<P>(const_cast<void *>(value)));
}

template <class C, class A>
void resetProperty(const void *accessors, VelObject *object)
{
    const A &a = *static_cast<const A *>(accessors);
    (static_cast<C *>(object)->*a.reset)();
}

// Also keeps the property overloads apart: a notify string in fourth place is no member function
// pointer, so the form with a reset drops out.
template <typename F>
concept MemberFunctionPointer = std::is_member_function_pointer_v<F>;
// Bit i set where parameter i (of the first 64) is of an enumeration type.
template <typename... Args>
constexpr std::uint64_t enumerationBits()
{
    // Storage makes enumerations look like plain int, so this mask keeps the difference.
    // Parameters (int, Theme, bool, Theme) set bits 1 and 3, giving 10. The test i < 64 prevents
    // an undefined shift; later parameters leave no mark.
    std::uint64_t bits = 0;
    std::size_t i = 0;
    ((bits |= i < 64 && std::is_enum_v<std::remove_cvref_t<Args>> ? std::uint64_t(1) << i : 0, ++i), ...);
    return bits;
}

} // namespace VelMetaBuilderPrivate

// The parameter types of a signal in a signal list (velk/object.h).
template <typename... Args>
struct VelSignalParameters
{};
// The parentheses keep a list of several types together as one argument of the row macro. The
// resulting object is empty and serves only for deduction.
#define VEL_SIGNAL_PARAMETERS(...) \
    VelSignalParameters<__VA_ARGS__> {}

// One row of a signal list, as the builder registers it.
struct VelSignalEntry
{
    VelSignalEntry(int number, const char *name) : number(number), name(name) {}
    // Args are deduced from the empty tag and Names from the strings after it. A row with
    // VEL_SIGNAL_PARAMETERS(int), "button" gives one type id, that of int, one name and a mask of
    // 0.
    template <typename... Args, typename... Names>
    VelSignalEntry(int number, const char *name, VelSignalParameters<Args...>, Names... parameterNames)
        : number(number),
          name(name), types{VelMetaBuilderPrivate::typeIdOf<Args>()...}, parameterNames{parameterNames...},
          enumerationParameters(VelMetaBuilderPrivate::enumerationBits<Args...>())
    {}

    int number;
    const char *name;
    std::vector<int> types;
    std::vector<std::string> parameterNames;
    std::uint64_t enumerationParameters = 0;
};
// The comma after the name appears only when the row has parameters, which selects between the two
// constructors. The trailing comma separates rows and is allowed after the last one in a braced
// list.
#define VEL_SIGNAL_ENTRY(enumerator, name, ...) VelSignalEntry(enumerator, #name __VA_OPT__(, ) __VA_ARGS__),

template <class C>
class VelMetaObjectBuilder : public VelMetaObjectBuilderBase
{
public:
    VelMetaObjectBuilder(const char *className, const VelMetaObject *superClass)
        : VelMetaObjectBuilderBase(className, superClass)
    {}

    VelMetaObjectBuilder &classInfo(const char *key, const char *value)
    {
        addClassInfo(key, value);
        return *this;
    }

    VelMetaObjectBuilder &enumeration(const char *name, std::vector<std::pair<std::string, int>> keys,
                                      bool isFlag = false, bool isScoped = false)
    {
        addEnum(VelMetaEnum(name, std::move(keys), isFlag, isScoped));
        return *this;
    }

    // The class's public signals, from its signal list, as its first own methods. Each row's number must be
    // its position, which the list guarantees; a hand-written row that breaks this stops the program.
    VelMetaObjectBuilder &signals(std::initializer_list<VelSignalEntry> entries)
    {
        for (const VelSignalEntry &entry : entries)
            addSignal(entry.number, entry.name, entry.types, entry.parameterNames, entry.enumerationParameters);
        return *this;
    }

    // A public invokable method calling a member function (const or not, any arity).
    template <VelMetaBuilderPrivate::MemberFunctionPointer F>
    VelMetaObjectBuilder &method(const char *name, F function, std::vector<std::string> names = {})
    {
        using namespace VelMetaBuilderPrivate;
        using MF = MemberFunction<F>;
        constexpr std::size_t arity = std::tuple_size_v<typename MF::Arguments>;
        // The lambda holds its own copy of the member pointer and takes the arity from the type,
        // so it needs nothing from the builder when called later.
        addMethod(
            name, typeIdOf<typename MF::Return>(), parameterTypes<typename MF::Arguments>(), std::move(names),
            VelMetaMethod::Invokable | (MF::isConst ? VelMetaMethod::Const : 0u),
            [function](VelObject *object, void **args) {
                invokeMember<C>(function, object, args, std::make_index_sequence<arity>());
            },
            VelMetaMethod::Method, enumerationParameters<typename MF::Arguments>());
        return *this;
    }

    template <VelMetaBuilderPrivate::MemberFunctionPointer G, VelMetaBuilderPrivate::MemberFunctionPointer S,
              VelMetaBuilderPrivate::MemberFunctionPointer R>
    VelMetaObjectBuilder &property(const char *name, G getter, S setter, R reset, const char *notify = nullptr,
                                   unsigned flags = VelMetaProperty::NoFlags, const char *enumName = nullptr)
    {
        return typedProperty(name, getter, setter, reset, notify, flags, enumName);
    }

    template <VelMetaBuilderPrivate::MemberFunctionPointer G, VelMetaBuilderPrivate::MemberFunctionPointer S>
    VelMetaObjectBuilder &property(const char *name, G getter, S setter, const char *notify = nullptr,
                                   unsigned flags = VelMetaProperty::NoFlags, const char *enumName = nullptr)
    {
        return typedProperty(name, getter, setter, nullptr, notify, flags, enumName);
    }

    template <VelMetaBuilderPrivate::MemberFunctionPointer G>
    VelMetaObjectBuilder &readOnlyProperty(const char *name, G getter, const char *notify = nullptr,
                                           unsigned flags = VelMetaProperty::NoFlags, const char *enumName = nullptr)
    {
        return typedProperty(name, getter, nullptr, nullptr, notify, flags, enumName);
    }

private:
    // Ids are in parameter order, and an empty parameter list gives an empty vector.
    template <typename Tuple>
    static std::vector<int> parameterTypes()
    {
        return []<std::size_t... I>(std::index_sequence<I...>)
        {
            return std::vector<int>{VelMetaBuilderPrivate::typeIdOf<std::tuple_element_t<I, Tuple>>()...};
        }
        (std::make_index_sequence<std::tuple_size_v<Tuple>>());
    }

    template <typename Tuple>
    static std::uint64_t enumerationParameters()
    {
        // The null tuple pointer only lets A be deduced and is not dereferenced. A real tuple
        // could not be default-constructed when a parameter is a reference.
        return []<typename... A>(std::tuple<A...> *) {
            return VelMetaBuilderPrivate::enumerationBits<A...>();
        }(static_cast<Tuple *>(nullptr));
    }

    // All property forms end here, with nullptr standing for an accessor that was not given.
    template <typename G, typename S, typename R>
    VelMetaObjectBuilder &typedProperty(const char *name, G getter, S setter, R reset, const char *notify,
                                        unsigned flags, const char *enumName)
    {
        using namespace VelMetaBuilderPrivate;
        using T = typename MemberFunction<G>::Return;
        using A = PropertyAccessors<G, S, R>;
        constexpr bool writable = !std::is_null_pointer_v<S>;
        constexpr bool resettable = !std::is_null_pointer_v<R>;
        flags |= VelMetaProperty::Default;
        if constexpr (writable)
            flags |= VelMetaProperty::Writable;
        if constexpr (resettable)
            flags |= VelMetaProperty::Resettable;
        constexpr bool isEnum = std::is_enum_v<std::remove_cvref_t<T>>;
        // An enumeration has the type id of int but shows enumName as its type name: "Theme" when
        // given, else "int". For other types enumName does not affect the type name.
        const char *typeName = isEnum ? (enumName ? enumName : "int") : typeNameOf<T>();
        VelMetaProperty::Writer write = nullptr;
        VelMetaProperty::Resetter resetter = nullptr;
        // This must be a compile-time branch: writeProperty cannot be instantiated for a nullptr
        // setter, which has no parameter list. The same holds for the reset below.
        if constexpr (writable)
            write = &writeProperty<C, A>;
        if constexpr (resettable)
            resetter = &resetProperty<C, A>;
        // The accessor functions and the shared block are built from the same A, which makes the
        // casts from const void * inside them valid. Changing A in one place only would break
        // that.
        addProperty(name, typeIdOf<T>(), typeName, flags, notify, enumName, &readProperty<C, A>, write, resetter,
                    std::make_shared<const A>(A{getter, setter, reset}));
        return *this;
    }
};
