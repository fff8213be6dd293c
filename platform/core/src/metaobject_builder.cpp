/*
 * Gathers the description of one class piece by piece into a meta-object that build() hands out.
 * The order of the add calls matters, since a member's place in its list becomes its index within
 * the class. Notify signals and enumerations are kept as names only and linked when the
 * meta-object is resolved, so they may be added after the properties that use them.
 */
#include <velk/metaobject.h>

#include <cstdio>
#include <cstdlib>

VelMetaObjectBuilderBase::VelMetaObjectBuilderBase(const char *className, const VelMetaObject *superClass)
{
    m_mo.m_className = className;
    m_mo.m_superClass = superClass;
}

void VelMetaObjectBuilderBase::addClassInfo(const char *key, const char *value)
{
    m_mo.m_classInfos.emplace_back(key, value);
}

void VelMetaObjectBuilderBase::addEnum(VelMetaEnum e)
{
    // Held by pointer so that an enumeration keeps its address when the list grows or the
    // meta-object moves; properties and callers point to it.
    m_mo.m_enums.push_back(std::make_unique<VelMetaEnum>(std::move(e)));
}

void VelMetaObjectBuilderBase::addSignal(int number, const char *name, std::vector<int> types,
                                         std::vector<std::string> names, std::uint64_t enumerationParameters)
{
    // Found while the meta-objects are built, before main: a mismatch would otherwise emit the wrong signal.
    if (number != int(m_mo.m_methods.size())) {
        std::fprintf(stderr, "%s: signal %s has number %d but is own method %d\n", m_mo.m_className.c_str(), name,
                     number, int(m_mo.m_methods.size()));
        std::abort();
    }
    addSignal(name, std::move(types), std::move(names), enumerationParameters);
}

void VelMetaObjectBuilderBase::addSignal(const char *name, std::vector<int> types, std::vector<std::string> names,
                                         std::uint64_t enumerationParameters)
{
    // A signal gets an empty invoker: invoke() activates it instead of calling one.
    addMethod(name, VelMetaType::Void, std::move(types), std::move(names), VelMetaMethod::NoFlags, {},
              VelMetaMethod::Signal, enumerationParameters);
}

void VelMetaObjectBuilderBase::addMethod(const char *name, int returnType, std::vector<int> types,
                                         std::vector<std::string> names, unsigned flags, VelMetaMethod::Invoker invoker,
                                         VelMetaMethod::MethodType type, std::uint64_t enumerationParameters)
{
    VelMetaMethod m;
    m.m_name = name;
    m.m_type = type;
    m.m_flags = flags;
    m.m_returnType = returnType;
    // Leaves one name per parameter: three types with one name get two empty names. It must come
    // before types is moved from.
    names.resize(types.size());
    m.m_parameterTypes = std::move(types);
    m.m_parameterNames = std::move(names);
    m.m_enumerationParameters = enumerationParameters;
    m.m_invoker = std::move(invoker);
    m_mo.m_methods.push_back(std::move(m));
}

void VelMetaObjectBuilderBase::addProperty(const char *name, int typeId, const char *typeName, unsigned flags,
                                           const char *notify, const char *enumName, VelMetaProperty::Reader read,
                                           VelMetaProperty::Writer write, VelMetaProperty::Resetter reset,
                                           std::shared_ptr<const void> accessor)
{
    VelMetaProperty p;
    p.m_name = name;
    p.m_typeId = typeId;
    p.m_type = VelMetaType(typeId);
    // A std::string cannot be built from a null pointer, so an absent text becomes an empty one.
    p.m_typeName = typeName ? typeName : "";
    p.m_flags = flags;
    p.m_notifyName = notify ? notify : "";
    p.m_enumName = enumName ? enumName : "";
    p.m_read = read;
    p.m_write = write;
    p.m_reset = reset;
    // The property keeps the bare pointer and the meta-object's list below owns the accessor, so
    // the pointer is taken before the move.
    p.m_accessor = accessor.get();
    m_mo.m_properties.push_back(std::move(p));
    if (accessor)
        m_mo.m_accessors.push_back(std::move(accessor));
}

// The move also points every member back at the new meta-object. It empties the builder, so this
// can be called once.
VelMetaObject VelMetaObjectBuilderBase::build() { return std::move(m_mo); }
