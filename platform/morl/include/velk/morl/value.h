#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <velk/global.h>
#include <velk/variant.h>

class VelObject;
class VelMorlValue;

// Something a script can call: a built-in (Math.max) or a function a document declares. The engine owns
// every callable and keeps it alive as long as any value may refer to it; values hold plain pointers.
class VEL_EXPORT VelMorlCallable
{
public:
    enum class Kind : std::uint8_t { Builtin, Document };

    virtual ~VelMorlCallable();
    virtual Kind kind() const = 0;
    // The function's name as a script sees it ("max"); empty for an anonymous function.
    virtual std::string_view name() const = 0;
    virtual VelMorlValue call(const VelMorlValue &thisValue, std::span<const VelMorlValue> args) = 0;
};

namespace VelMorlValuePrivate {
// Heap part of the shared kinds (String, Array, Variant). Copies of a value share one cell; the count is
// atomic so that a value may be handed to another thread, but a cell's contents are not synchronised.
struct Cell
{
    std::atomic<std::uint32_t> refs{1};
};
// Immutable UTF-8 text stored right behind the header: one allocation per string.
struct StringCell : Cell
{
    std::uint32_t size = 0;
    // What is known of the text once asked for: the colour it names (documents keep their literals, which
    // are then parsed once rather than on each assignment) and whether it is ASCII. 0 until asked, else the
    // bits of VelMorlValue::colorOfString() and stringIsAscii() with the ARGB word below them.
    mutable std::atomic<std::uint64_t> color{0};
    const char *data() const { return reinterpret_cast<const char *>(this + 1); }
};
struct ArrayCell;
struct VariantCell;
// How many arrays may be part of a cycle of garbage (VelMorlValue::collectCycles()).
VEL_EXPORT extern std::atomic<std::size_t> cycleCandidateCount;
} // namespace VelMorlValuePrivate

// A script value: the language's primitives, a toolkit object, a callable, an array, a colour, or another
// toolkit value type (URL, font, other registered types) kept as a variant. 16 bytes; copying a string, an
// array or a variant shares it. Colours, which bindings hand around most, are held inline: a colour costs no
// allocation.
//
// Objects are held as raw pointers, neither owned nor guarded: the engine keeps values that hold objects only
// while it evaluates, or guards the objects itself. A null object pointer is the value null.
//
// Arrays have the script language's reference semantics: copies of a value share one array, a change through
// setArrayItem() or appendArrayItem() shows in every copy, and equality compares identity. Strings and variants
// are immutable.
//
// Arrays that hold arrays may form cycles (an array pushed into itself), which counting alone never frees:
// collectCycles() finds and frees those no value outside them refers to. Collecting walks the contents of
// arrays, so it runs on the thread that uses them (the engine collects after each evaluation).
class VEL_EXPORT VelMorlValue
{
public:
    enum class Type : std::uint8_t { Undefined, Null, Bool, Number, String, Object, Function, Array, Variant, Color };

    VelMorlValue() noexcept : m_payload{} {}
    static VelMorlValue null() noexcept { return VelMorlValue(Type::Null); }
    // Exactly bool: pointers and string literals must not turn into booleans.
    template <std::same_as<bool> B>
    VelMorlValue(B value) noexcept : m_type(Type::Bool), m_payload{.boolean = value}
    {}
    VelMorlValue(double value) noexcept : m_type(Type::Number), m_payload{.number = double(value)} {}
    VelMorlValue(int value) noexcept : m_type(Type::Number), m_payload{.number = double(value)} {}
    VelMorlValue(unsigned value) noexcept : m_type(Type::Number), m_payload{.number = double(value)} {}
    VelMorlValue(std::string_view text);
    VelMorlValue(const char *text) : VelMorlValue(std::string_view(text)) {}
    VelMorlValue(std::nullptr_t) = delete; // null() or fromObject(nullptr), not a text
    VelMorlValue(const std::string &text) : VelMorlValue(std::string_view(text)) {}
    static VelMorlValue fromObject(VelObject *object) noexcept;
    static VelMorlValue fromCallable(VelMorlCallable *callable) noexcept;
    static VelMorlValue fromArray(std::vector<VelMorlValue> items);
    static VelMorlValue fromColor(VelColor color) noexcept;
    // A variant as the script sees it: numbers (and enumeration values) become Number, bool Bool, text
    // String, object pointers Object (null ones null), lists (VelVariantList, and VelMorlListProperty values as
    // the objects they list now) Array, colours Color, the invalid variant undefined; every other type (URL,
    // font, byte array, registered value types) stays a Variant.
    static VelMorlValue fromVariant(const VelVariant &variant);
    // The same, taking over a variant that stays one instead of copying it.
    static VelMorlValue fromVariant(VelVariant &&variant);

    VelMorlValue(const VelMorlValue &other) noexcept : m_type(other.m_type), m_payload(other.m_payload)
    {
        if (isShared())
            m_payload.cell->refs.fetch_add(1, std::memory_order_relaxed);
    }
    VelMorlValue(VelMorlValue &&other) noexcept : m_type(other.m_type), m_payload(other.m_payload)
    {
        other.m_type = Type::Undefined;
    }
    VelMorlValue &operator=(const VelMorlValue &other) noexcept
    {
        VelMorlValue copy(other);
        swap(copy);
        return *this;
    }
    VelMorlValue &operator=(VelMorlValue &&other) noexcept
    {
        VelMorlValue moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~VelMorlValue()
    {
        if (isShared())
            release();
    }
    void swap(VelMorlValue &other) noexcept
    {
        std::swap(m_type, other.m_type);
        std::swap(m_payload, other.m_payload);
    }

    Type type() const { return m_type; }
    bool isUndefined() const { return m_type == Type::Undefined; }
    bool isNull() const { return m_type == Type::Null; }
    bool isNullOrUndefined() const { return m_type <= Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isObject() const { return m_type == Type::Object; }
    bool isFunction() const { return m_type == Type::Function; }
    bool isArray() const { return m_type == Type::Array; }
    bool isVariant() const { return m_type == Type::Variant; }
    bool isColor() const { return m_type == Type::Color; }
    // Object, Function, Array, Variant and Color: what the script language calls objects (null is not one).
    bool isObjectLike() const { return m_type >= Type::Object; }

    // Accessors: each requires its type.
    bool boolean() const { return m_payload.boolean; }
    double number() const { return m_payload.number; }
    std::string_view string() const { return {m_payload.string->data(), m_payload.string->size}; }
    // The colour a string names (as VelColor::fromString reads it), or the invalid colour; requires a string.
    VelColor colorOfString() const;
    // Whether a string is all ASCII, when its bytes are its code units; known once asked. Requires a string.
    bool stringIsAscii() const;
    VelObject *object() const { return m_payload.object; }
    VelMorlCallable *callable() const { return m_payload.callable; }
    const std::vector<VelMorlValue> &array() const;
    // Stores item at index, holes before it reading undefined; false, changing nothing, at an index of
    // maxArrayLength or more. Both require an array.
    bool setArrayItem(std::size_t index, VelMorlValue item) const;
    bool appendArrayItem(VelMorlValue item) const;
    const VelVariant &variant() const;
    VelColor color() const { return m_payload.color; }
    // Whether two values share one string, array or variant, or hold the same object or callable (colours,
    // held by value, share nothing).
    bool sameReference(const VelMorlValue &other) const;

    // The value converted for a property or argument of the given meta-type. VelMetaType::Variant (and
    // UnknownType) ask for the value's natural variant: undefined gives the invalid variant, null a null
    // VelObject*, numbers double, arrays a VelVariantList. Int and UInt convert as ToInt32 and ToUint32, Bool
    // by truthiness, Double by ToNumber, String by ToString; enumeration types as Int; colours from colours or
    // colour strings; URLs from URL variants or text (resolving relative URLs is the caller's);
    // object-pointer types from objects of that class (or null). Anything else fails: ok (when given) turns
    // false and the result is the invalid variant.
    VelVariant toVariant(int targetTypeId, bool *ok = nullptr) const;

    // Bounds that keep a script from exhausting memory, as script engines bound them: the longest string in
    // UTF-8 bytes, the longest array.
    static constexpr std::size_t maxStringLength = (std::size_t(1) << 27) - 1;
    static constexpr std::size_t maxArrayLength = std::size_t(1) << 24;

    // Frees the cycles of arrays that nothing else refers to, once more than threshold arrays that hold
    // arrays were let go of by some of their holders since the last collection.
    static void collectCycles(std::size_t threshold = 0)
    {
        if (VelMorlValuePrivate::cycleCandidateCount.load(std::memory_order_relaxed) > threshold)
            collectCyclesNow();
    }
    // The arrays alive now, for tests and diagnostics.
    static std::size_t arrayCount();

private:
    explicit VelMorlValue(Type type) noexcept : m_type(type), m_payload{} {}
    static VelMorlValue wrapVariant(VelVariant variant);
    template <typename Variant>
    static VelMorlValue convertVariant(Variant &&variant);
    bool isShared() const { return m_type == Type::String || m_type == Type::Array || m_type == Type::Variant; }
    void release() noexcept;
    static void collectCyclesNow();

    Type m_type = Type::Undefined;
    // Copied as a whole, whichever member is in use.
    union Payload
    {
        double number;
        bool boolean;
        VelObject *object;
        VelMorlCallable *callable;
        VelMorlValuePrivate::Cell *cell;
        VelMorlValuePrivate::StringCell *string;
        VelMorlValuePrivate::ArrayCell *arrayCell;
        VelMorlValuePrivate::VariantCell *variantCell;
        VelColor color;
    } m_payload;
};
