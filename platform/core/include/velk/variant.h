#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <velk/bytearray.h>
#include <velk/color.h>
#include <velk/font.h>
#include <velk/global.h>
#include <velk/metatype.h>
#include <velk/url.h>

class VelObject;

// A value of any meta-type, or the invalid variant. The exact type is kept: a variant holding the 32-bit
// integer 1 is told apart from one holding the double 1.0 or the string "1".
class VEL_EXPORT VelVariant
{
public:
    VelVariant() = default;
    VelVariant(bool v);
    VelVariant(int v);
    VelVariant(unsigned v);
    VelVariant(double v);
    VelVariant(const char *v);
    VelVariant(std::string v);
    VelVariant(std::string_view v);
    VelVariant(VelByteArray v);
    VelVariant(VelColor v);
    VelVariant(VelUrl v);
    VelVariant(VelFont v);
    VelVariant(VelVariantList v);
    VelVariant(VelObject *v);
    // A value of the given type, copied from data (default-constructed when data is null).
    VelVariant(VelMetaType type, const void *data);

    template <typename T>
    static VelVariant fromValue(const T &value)
    {
        if constexpr (std::is_same_v<T, VelVariant>)
            return value;
        else
            return VelVariant(VelMetaType::fromType<T>(), &value);
    }

    VelVariant(const VelVariant &other);
    VelVariant(VelVariant &&other) noexcept;
    VelVariant &operator=(const VelVariant &other);
    VelVariant &operator=(VelVariant &&other) noexcept;
    ~VelVariant()
    {
        if (m_iface)
            clear();
    }

    bool isValid() const { return m_type != VelMetaType::UnknownType; }
    int typeId() const { return m_type; }
    VelMetaType metaType() const { return VelMetaType(m_type); }
    const void *constData() const { return m_iface ? (m_heap ? m_ptr : static_cast<const void *>(m_inline)) : nullptr; }
    void *data() { return const_cast<void *>(constData()); }

    // The stored value when it is exactly of type T, else null.
    template <typename T>
    const T *get() const
    {
        return VelMetaType::fromType<T>().id() == m_type && m_type != VelMetaType::UnknownType
                   ? static_cast<const T *>(constData())
                   : nullptr;
    }

    // Conversions, value by value (ok, when given, tells whether this value was convertible; an inconvertible
    // value gives the target's default and ok false):
    // - bool, int, unsigned, double among each other: a double goes to an integer rounded to nearest, and
    //   only when in range (as does an int to unsigned); to bool, non-zero is true;
    // - numbers and bool to text: integers in decimal, doubles in their shortest round-trip form ("1", "0.1",
    //   "1e+21", "nan", "inf"), bool as "true"/"false"; text to numbers only when the whole text, blanks
    //   around it aside, is one number; text to bool from "true", "false", "1", "0";
    // - std::string and VelByteArray both ways; VelColor from text (VelColor::fromString) and from int or
    //   unsigned as ARGB, to text as "#AARRGGBB" and to int or unsigned as ARGB; VelUrl from and to text;
    // - an enumeration type as its int; object pointers of any PointerToObject type to one another, null
    //   always, else only when the object is of the target's class;
    // - VelVariantList and VelFont only to themselves; to VelVariant, the variant itself.
    bool canConvert(VelMetaType target) const;
    VelVariant converted(VelMetaType target, bool *ok = nullptr) const;

    bool toBool(bool *ok = nullptr) const;
    int toInt(bool *ok = nullptr) const;
    unsigned toUInt(bool *ok = nullptr) const;
    double toDouble(bool *ok = nullptr) const;
    std::string toString(bool *ok = nullptr) const;
    VelByteArray toByteArray(bool *ok = nullptr) const;
    VelColor toColor(bool *ok = nullptr) const;
    VelUrl toUrl(bool *ok = nullptr) const;
    VelFont toFont(bool *ok = nullptr) const;
    VelVariantList toList(bool *ok = nullptr) const;
    VelObject *toObject(bool *ok = nullptr) const;

    // Same type and equal values (invalid equals invalid).
    bool operator==(const VelVariant &other) const;

private:
    // Storage for a value of the type (inline when it fits, else on the heap), not yet constructed.
    void *prepare(const VelMetaType::Interface &iface, int type);
    // Becomes a copy of other, an inline value of a trivial type.
    void takeInlineBytes(const VelVariant &other);
    void clear();

    const VelMetaType::Interface *m_iface = nullptr; // of m_type; kept so that copies need no lookup
    int m_type = VelMetaType::UnknownType;
    bool m_heap = false;
    union
    {
        alignas(8) unsigned char m_inline[32];
        void *m_ptr;
    };
};
