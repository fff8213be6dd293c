/*
 * Holds one value of a runtime-described type, either in a buffer inside the variant or, for
 * larger or more strictly aligned types, in heap memory that the variant owns. Copying, moving,
 * comparing and destroying go through the type's Interface functions, except that trivial inline
 * values are copied as raw bytes. A null m_iface means that the variant is empty, and clear()
 * returns it to that state.
 */
#include <velk/variant.h>

#include <cstring>
#include <new>
#include <utility>

#include <velk/object.h>

namespace {
// These limits must not exceed the size and alignment of m_inline.
bool fitsInline(const VelMetaType::Interface &iface) { return iface.size <= 32 && iface.alignment <= 8; }
} // namespace

// Records the type and returns raw storage in which the caller must construct a value. It releases
// nothing, so the variant must be empty beforehand.
void *VelVariant::prepare(const VelMetaType::Interface &iface, int type)
{
    m_iface = &iface;
    m_type = type;
    m_heap = !fitsInline(iface);
    if (m_heap)
        m_ptr = ::operator new(iface.size, std::align_val_t(iface.alignment));
    return m_heap ? m_ptr : static_cast<void *>(m_inline);
}

void VelVariant::takeInlineBytes(const VelVariant &other)
{
    m_iface = other.m_iface;
    m_type = other.m_type;
    m_heap = false;
    std::memcpy(m_inline, other.m_inline, sizeof m_inline);
}

void VelVariant::clear()
{
    if (!m_iface)
        return;
    if (m_iface->trivial && !m_heap) {
        m_iface = nullptr;
        m_type = VelMetaType::UnknownType;
        return;
    }
    void *value = data();
    if (m_iface->destruct)
        m_iface->destruct(value);
    if (m_heap)
        ::operator delete(value, std::align_val_t(m_iface->alignment));
    m_iface = nullptr;
    m_type = VelMetaType::UnknownType;
    m_heap = false;
}

VelVariant::VelVariant(VelMetaType type, const void *data)
{
    // Asking for a variant type copies the variant behind data instead of nesting it; null data
    // leaves this one empty.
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

// Each use defines one constructor that builds Stored from expr in the prepared storage; a null
// const char * becomes an empty string, not an empty variant.
#define VEL_VARIANT_CONSTRUCTOR(Param, Stored, expr)                                          \
    VelVariant::VelVariant(Param v)                                                           \
    {                                                                                         \
        using VelMetaTypePrivate::BuiltinId;                                                  \
        constexpr VelMetaType type(static_cast<VelMetaType::Type>(BuiltinId<Stored>::value)); \
        new (prepare(*type.interface(), type.id())) Stored(expr);                             \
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

VelVariant::VelVariant(const VelVariant &other)
{
    if (!other.m_iface)
        return;
    if (other.m_iface->trivial && !other.m_heap) {
        takeInlineBytes(other);
        return;
    }
    other.m_iface->copyConstruct(prepare(*other.m_iface, other.m_type), other.constData());
}

VelVariant::VelVariant(VelVariant &&other) noexcept { *this = std::move(other); }

VelVariant &VelVariant::operator=(const VelVariant &other)
{
    if (this != &other) {
        // Copying first means that a throwing copy leaves this variant as it was; it also works
        // when other lies inside the value being replaced.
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
    if (!other.m_iface)
        return *this;
    // A heap value changes owner by pointer. other's m_iface becomes null, so its clear() will not
    // free the memory.
    if (other.m_heap) {
        m_iface = std::exchange(other.m_iface, nullptr);
        m_type = std::exchange(other.m_type, VelMetaType::UnknownType);
        m_heap = std::exchange(other.m_heap, false);
        m_ptr = other.m_ptr;
        return *this;
    }
    if (other.m_iface->trivial) {
        takeInlineBytes(other);
        other.m_iface = nullptr;
        other.m_type = VelMetaType::UnknownType;
        return *this;
    }
    // Moving leaves a live object in other, which clear() then destroys.
    other.m_iface->moveConstruct(prepare(*other.m_iface, other.m_type), other.m_inline);
    other.clear();
    return *this;
}

bool VelVariant::operator==(const VelVariant &other) const
{
    // Two empty variants are equal; values of different types are not, even int 1 and double 1.
    return m_type == other.m_type && (!m_iface || m_iface->equals(constData(), other.constData()));
}
