/*
 * Gets, sets and resets a property of an object through the functions stored in its description,
 * with values passed as variants. write() tries the cheapest route first: a variant property takes
 * the value as it is, then come an exact type, an enumeration key and a general conversion. A
 * write or reset that cannot be done is logged and gives false.
 */
#include <velk/metaobject.h>

#include <velk/log.h>
#include <velk/object.h>

namespace {
std::string qualifiedName(const VelMetaProperty &p)
{
    return std::string(p.enclosingMetaObject() ? p.enclosingMetaObject()->className() : "") + "::" + p.name();
}
} // namespace

VelMetaMethod VelMetaProperty::notifySignal() const
{
    // The index is absolute, so a signal declared in a base is found as well.
    return m_enclosing && m_notifySignalIndex >= 0 ? m_enclosing->method(m_notifySignalIndex) : VelMetaMethod();
}

VelVariant VelMetaProperty::read(const VelObject *object) const
{
    // A variant property reads straight into the result; any other into a value of its type.
    const bool isVariant = m_typeId == VelMetaType::Variant;
    // A null source makes a default value of the property's type, giving the reader storage to
    // fill. With no object that default is returned; with no reader the result is an undefined
    // variant.
    VelVariant value = isVariant || !m_read ? VelVariant() : VelVariant(m_type, nullptr);
    if (m_read && object && (isVariant || value.isValid()))
        m_read(m_accessor, object, isVariant ? static_cast<void *>(&value) : value.data());
    return value;
}

bool VelMetaProperty::write(VelObject *object, const VelVariant &value) const
{
    if (!m_write || !object) {
        velWarning("cannot set the read-only property " + qualifiedName(*this));
        return false;
    }
    if (m_typeId == VelMetaType::Variant) {
        m_write(m_accessor, object, &value);
        return true;
    }
    if (value.typeId() == m_typeId) {
        m_write(m_accessor, object, value.constData());
        return true;
    }
    // Lets a property be set by key, with the writer given the int behind it. A string that is not
    // a key still gets the conversion below.
    if (const std::string *key = value.get<std::string>(); key && m_enum) {
        bool found = false;
        const int number = m_enum->keyToValue(*key, &found);
        if (found) {
            m_write(m_accessor, object, &number);
            return true;
        }
    }
    bool ok = false;
    const VelVariant converted = value.converted(m_type, &ok);
    if (!ok) {
        velWarning("cannot assign a value of type " +
                   std::string(value.isValid() ? value.metaType().name() : "undefined") + " to the property " +
                   qualifiedName(*this) + " of type " + m_typeName);
        return false;
    }
    m_write(m_accessor, object, converted.constData());
    return true;
}

bool VelMetaProperty::reset(VelObject *object) const
{
    if (!m_reset || !object) {
        velWarning("cannot reset the property " + qualifiedName(*this) + ": it has no reset");
        return false;
    }
    m_reset(m_accessor, object);
    return true;
}
