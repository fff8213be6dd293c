#include <velk/metaobject.h>

#include <velk/log.h>
#include <velk/object.h>

namespace {
void warn(const VelMetaProperty &p, const char *what)
{
    const char *className = p.enclosingMetaObject() ? p.enclosingMetaObject()->className() : "";
    velWarning(std::string("VelMetaProperty: ") + what + " " + className + "::" + p.name());
}
} // namespace

VelMetaMethod VelMetaProperty::notifySignal() const
{
    return m_enclosing && m_notifySignalIndex >= 0 ? m_enclosing->method(m_notifySignalIndex) : VelMetaMethod();
}

VelVariant VelMetaProperty::read(const VelObject *object) const
{
    if (!m_read || !object)
        return {};
    if (m_typeId == VelMetaType::Variant) {
        VelVariant value;
        m_read(m_accessor, object, &value);
        return value;
    }
    VelVariant value(VelMetaType(m_typeId), nullptr);
    m_read(m_accessor, object, value.data());
    return value;
}

bool VelMetaProperty::write(VelObject *object, const VelVariant &value) const
{
    if (!m_write || !object) {
        warn(*this, "cannot write the read-only property");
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
    if (const std::string *key = value.get<std::string>(); key && m_enum) {
        bool found = false;
        const int number = m_enum->keyToValue(*key, &found);
        if (found) {
            m_write(m_accessor, object, &number);
            return true;
        }
    }
    bool ok = false;
    const VelVariant converted = value.converted(VelMetaType(m_typeId), &ok);
    if (!ok) {
        warn(*this, (std::string("cannot convert a value of type ") + value.metaType().name() + " for").c_str());
        return false;
    }
    m_write(m_accessor, object, converted.constData());
    return true;
}

bool VelMetaProperty::reset(VelObject *object) const
{
    if (!m_reset || !object) {
        warn(*this, "cannot reset the property");
        return false;
    }
    m_reset(m_accessor, object);
    return true;
}
