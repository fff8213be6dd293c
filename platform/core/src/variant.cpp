#include <velk/variant.h>

#include <new>
#include <utility>

#include <velk/object.h>

namespace {
bool fitsInline(const VelMetaType::Interface &iface)
{
    return iface.size <= 32 && iface.alignment <= 8;
}
} // namespace

void *VelVariant::prepare(const VelMetaType::Interface &iface, int type)
{
    m_type = type;
    m_heap = !fitsInline(iface);
    if (m_heap)
        m_ptr = ::operator new(iface.size, std::align_val_t(iface.alignment));
    return m_heap ? m_ptr : static_cast<void *>(m_inline);
}

void VelVariant::clear()
{
    if (m_type == VelMetaType::UnknownType)
        return;
    const VelMetaType type(m_type);
    if (m_heap)
        type.destroy(m_ptr);
    else
        type.destruct(m_inline);
    m_type = VelMetaType::UnknownType;
    m_heap = false;
}

VelVariant::VelVariant(VelMetaType type, const void *data)
{
    if (type.id() == VelMetaType::Variant) {
        if (data)
            *this = *static_cast<const VelVariant *>(data);
        return;
    }
    if (!type.isValid() || type.id() == VelMetaType::Void)
        return;
    const VelMetaType::Interface &iface = *type.interface();
    void *where = prepare(iface, type.id());
    if (data)
        iface.copyConstruct(where, data);
    else
        iface.defaultConstruct(where);
}

#define VEL_VARIANT_CONSTRUCTOR(Param, Type, expr)                                                           \
    VelVariant::VelVariant(Param v)                                                                          \
    {                                                                                                        \
        const VelMetaType type(VelMetaTypePrivate::BuiltinId<Type>::value);                                  \
        new (prepare(*type.interface(), type.id())) Type(expr);                                              \
    }

VEL_VARIANT_CONSTRUCTOR(bool, bool, v)
VEL_VARIANT_CONSTRUCTOR(int, int, v)
VEL_VARIANT_CONSTRUCTOR(unsigned, unsigned, v)
VEL_VARIANT_CONSTRUCTOR(double, double, v)
VEL_VARIANT_CONSTRUCTOR(const char *, std::string, v ? v : "")
VEL_VARIANT_CONSTRUCTOR(std::string, std::string, std::move(v))
VEL_VARIANT_CONSTRUCTOR(std::string_view, std::string, v)
VEL_VARIANT_CONSTRUCTOR(VelByteArray, VelByteArray, std::move(v))
VEL_VARIANT_CONSTRUCTOR(VelColor, VelColor, v)
VEL_VARIANT_CONSTRUCTOR(VelUrl, VelUrl, std::move(v))
VEL_VARIANT_CONSTRUCTOR(VelFont, VelFont, std::move(v))
VEL_VARIANT_CONSTRUCTOR(VelVariantList, VelVariantList, std::move(v))
VEL_VARIANT_CONSTRUCTOR(VelObject *, VelObject *, v)
#undef VEL_VARIANT_CONSTRUCTOR

VelVariant::VelVariant(const VelVariant &other) : VelVariant(other.metaType(), other.constData())
{
}

VelVariant::VelVariant(VelVariant &&other) noexcept
{
    *this = std::move(other);
}

VelVariant &VelVariant::operator=(const VelVariant &other)
{
    if (this != &other) {
        VelVariant copy(other);
        *this = std::move(copy);
    }
    return *this;
}

VelVariant &VelVariant::operator=(VelVariant &&other) noexcept
{
    if (this == &other)
        return *this;
    clear();
    if (other.m_type == VelMetaType::UnknownType)
        return *this;
    if (other.m_heap) {
        m_type = other.m_type;
        m_heap = true;
        m_ptr = other.m_ptr;
        other.m_type = VelMetaType::UnknownType;
        other.m_heap = false;
        return *this;
    }
    const VelMetaType::Interface &iface = *VelMetaType(other.m_type).interface();
    iface.moveConstruct(prepare(iface, other.m_type), other.m_inline);
    other.clear();
    return *this;
}

VelVariant::~VelVariant()
{
    clear();
}

const void *VelVariant::constData() const
{
    if (m_type == VelMetaType::UnknownType)
        return nullptr;
    return m_heap ? m_ptr : static_cast<const void *>(m_inline);
}

void *VelVariant::data()
{
    return const_cast<void *>(constData());
}

bool VelVariant::operator==(const VelVariant &other) const
{
    return m_type == other.m_type &&
           (m_type == VelMetaType::UnknownType || metaType().equals(constData(), other.constData()));
}
