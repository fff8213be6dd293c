/*
 * Converts a variant's value to another type, from strings, numbers, colours, URLs, enumerations
 * and object pointers. convertInto does the work: it views the source as a number, a text or a
 * colour where it is one, then picks a rule by the target type. converted() returns the result as
 * a variant, while methods such as toInt() go through convertedTo and return a plain value. In
 * both, a failed conversion yields a default value and reports false through ok, if given.
 */
#include <velk/variant.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <velk/object.h>

namespace {
using Interface = VelMetaType::Interface;

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A leading '+' is accepted as the sign of a number; from_chars takes only '-'.
std::string_view withoutPlus(std::string_view text)
{
    // A second sign blocks the stripping: otherwise "+-5" would be read as -5.
    return text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+' ? text.substr(1) : text;
}

template <typename T>
std::optional<T> parseNumber(std::string_view text)
{
    text = withoutPlus(trimmed(text));
    if (text.empty())
        return std::nullopt;
    T value{};
    const char *end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: " +42 " gives 42, but "42px" fails, as does "2.5" for an
    // integer.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<bool> parseBool(std::string_view text)
{
    text = trimmed(text);
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

template <typename T>
std::optional<T> roundedInRange(double value)
{
    const double r = std::round(value);
    // Written as a negated test so that NaN, which fails both comparisons, is refused. For int,
    // 2.5 gives 3, -2.5 gives -3, and 2147483647.5 is refused because it rounds to 2147483648.
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        return std::nullopt;
    return T(r);
}

std::string doubleText(double value)
{
    char buffer[32];
    // Gives the shortest text that reads back as the same double, 0.1 as "0.1"; 32 characters are
    // enough for any double.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The source value seen as a number, when it is one: bool, int, unsigned, double or an enumeration.
struct Number
{
    enum Kind { Boolean, Signed, Unsigned, Real } kind;
    // Wide enough for both int and unsigned values, so that integerFrom can compare ranges without
    // wrapping; left at 0 for Real.
    long long integer = 0;
    double real = 0;
};

std::optional<Number> numberOf(int type, const Interface &iface, const void *data)
{
    switch (type) {
    case VelMetaType::Bool: return Number{Number::Boolean, *static_cast<const bool *>(data), 0};
    case VelMetaType::Int: return Number{Number::Signed, *static_cast<const int *>(data), 0};
    case VelMetaType::UInt: return Number{Number::Unsigned, *static_cast<const unsigned *>(data), 0};
    case VelMetaType::Double: return Number{Number::Real, 0, *static_cast<const double *>(data)};
    default:
        // An enumeration is read as an int, so its type must be stored as one.
        if (iface.flags & VelMetaType::IsEnumeration)
            return Number{Number::Signed, *static_cast<const int *>(data), 0};
        return std::nullopt;
    }
}

// The view points into the value itself and lasts only as long as that value is unchanged.
std::optional<std::string_view> textOf(int type, const void *data)
{
    if (type == VelMetaType::String)
        return *static_cast<const std::string *>(data);
    if (type == VelMetaType::ByteArray)
        return static_cast<const VelByteArray *>(data)->view();
    return std::nullopt;
}

template <typename T>
std::optional<T> integerFrom(const Number &n)
{
    if (n.kind == Number::Real)
        return roundedInRange<T>(n.real);
    // An unsigned 3000000000 is refused for int, and -1 for unsigned, instead of wrapping.
    if (n.integer < (long long)std::numeric_limits<T>::min() || n.integer > (long long)std::numeric_limits<T>::max())
        return std::nullopt;
    return T(n.integer);
}

std::optional<std::string> textFrom(int type, const std::optional<Number> &number, const void *data)
{
    if (auto text = textOf(type, data))
        return std::string(*text);
    if (number) {
        switch (number->kind) {
        case Number::Boolean: return std::string(number->integer ? "true" : "false");
        case Number::Signed:
        case Number::Unsigned: return std::to_string(number->integer);
        case Number::Real: return doubleText(number->real);
        }
    }
    if (type == VelMetaType::Color)
        return static_cast<const VelColor *>(data)->name();
    if (type == VelMetaType::Url)
        return static_cast<const VelUrl *>(data)->toString();
    return std::nullopt;
}

template <typename T>
bool store(void *out, std::optional<T> value)
{
    if (value)
        *static_cast<T *>(out) = std::move(*value);
    return value.has_value();
}

// Writes the converted value into out (a constructed value of the target type); false when the value is
// not convertible, with out then unspecified.
bool convertInto(const VelVariant &value, VelMetaType target, void *out)
{
    const int type = value.typeId();
    const void *data = value.constData();
    const Interface *source = value.metaType().interface();
    const Interface *to = target.interface();
    if (!source || !to)
        return false;
    if (type == target.id()) {
        // out already holds a value, which must be destroyed before another is constructed in its
        // place.
        if (to->destruct)
            to->destruct(out);
        to->copyConstruct(out, data);
        return true;
    }
    const std::optional<Number> number = numberOf(type, *source, data);
    const std::optional<std::string_view> text = textOf(type, data);
    // An invalid colour counts as no colour, so it does not convert to a number.
    const VelColor *color = type == VelMetaType::Color && static_cast<const VelColor *>(data)->isValid()
                                ? static_cast<const VelColor *>(data)
                                : nullptr;

    switch (target.id()) {
    case VelMetaType::Bool:
        // No rounding here: 0.4 is true, though it converts to the int 0. NaN is false.
        if (number)
            return store(out, std::optional<bool>(number->kind == Number::Real
                                                      ? number->real != 0 && !std::isnan(number->real)
                                                      : number->integer != 0));
        return text && store(out, parseBool(*text));
    case VelMetaType::Int:
        if (number)
            return store(out, integerFrom<int>(*number));
        // Values above 2147483647 turn negative, 0xff000000 giving -16777216; the cast in the
        // conversion from int to colour undoes this.
        if (color)
            return store(out, std::optional<int>(int(color->argb())));
        return text && store(out, parseNumber<int>(*text));
    case VelMetaType::UInt:
        if (number)
            return store(out, integerFrom<unsigned>(*number));
        if (color)
            return store(out, std::optional<unsigned>(color->argb()));
        return text && store(out, parseNumber<unsigned>(*text));
    case VelMetaType::Double:
        if (number)
            return store(out,
                         std::optional<double>(number->kind == Number::Real ? number->real : double(number->integer)));
        return text && store(out, parseNumber<double>(*text));
    case VelMetaType::String: return store(out, textFrom(type, number, data));
    case VelMetaType::ByteArray:
        if (auto bytes = textFrom(type, number, data))
            return store(out, std::optional<VelByteArray>(VelByteArray(std::move(*bytes))));
        return false;
    case VelMetaType::Color:
        // Bool, double and enumerations are left out although they count as numbers.
        if (number && (type == VelMetaType::Int || type == VelMetaType::UInt))
            return store(out, std::optional<VelColor>(VelColor(std::uint32_t(number->integer))));
        if (text) {
            const VelColor parsed = VelColor::fromString(*text);
            return parsed.isValid() && store(out, std::optional<VelColor>(parsed));
        }
        return false;
    case VelMetaType::Url: return text && store(out, std::optional<VelUrl>(VelUrl(*text)));
    default: break;
    }

    // Any int is accepted, whether or not it matches an enumerator. Text must be a whole number,
    // not an enumerator's name.
    if (to->flags & VelMetaType::IsEnumeration) {
        if (number)
            return store(out, integerFrom<int>(*number));
        return text && store(out, parseNumber<int>(*text));
    }
    if ((to->flags & VelMetaType::PointerToObject) && (source->flags & VelMetaType::PointerToObject)) {
        VelObject *object = source->toObject(data);
        // A null pointer converts to any object pointer type; any other must point to an object
        // whose meta-object inherits the target's.
        if (object && !object->effectiveMetaObject()->inherits(to->metaObject))
            return false;
        to->fromObject(out, object);
        return true;
    }
    return false;
}
} // namespace

VelVariant VelVariant::converted(VelMetaType target, bool *ok) const
{
    if (target.id() == VelMetaType::Variant) {
        if (ok)
            *ok = true;
        return *this;
    }
    // convertInto needs a constructed value to write to. A target without a type leaves result
    // invalid, and the conversion fails.
    VelVariant result(target, nullptr);
    const bool good = result.isValid() && convertInto(*this, target, result.data());
    if (!good)
        result = VelVariant(target, nullptr);
    if (ok)
        *ok = good;
    return result;
}

// The answer depends on the value, not just the types: "12" can become an int, "abc" cannot. It
// costs a full conversion.
bool VelVariant::canConvert(VelMetaType target) const
{
    bool ok = false;
    converted(target, &ok);
    return ok;
}

namespace {
template <typename T>
T convertedTo(const VelVariant &value, bool *ok)
{
    // A value already of type T is copied directly, without the conversion rules.
    if (const T *exact = value.get<T>()) {
        if (ok)
            *ok = true;
        return *exact;
    }
    T result{};
    const bool good = convertInto(value, VelMetaType::fromType<T>(), &result);
    if (ok)
        *ok = good;
    return good ? result : T{};
}
} // namespace

bool VelVariant::toBool(bool *ok) const { return convertedTo<bool>(*this, ok); }
int VelVariant::toInt(bool *ok) const { return convertedTo<int>(*this, ok); }
unsigned VelVariant::toUInt(bool *ok) const { return convertedTo<unsigned>(*this, ok); }
double VelVariant::toDouble(bool *ok) const { return convertedTo<double>(*this, ok); }
std::string VelVariant::toString(bool *ok) const { return convertedTo<std::string>(*this, ok); }
VelByteArray VelVariant::toByteArray(bool *ok) const { return convertedTo<VelByteArray>(*this, ok); }
VelColor VelVariant::toColor(bool *ok) const { return convertedTo<VelColor>(*this, ok); }
VelUrl VelVariant::toUrl(bool *ok) const { return convertedTo<VelUrl>(*this, ok); }
// Fonts, like lists below, have no conversion rule, so only a variant that holds one succeeds.
VelFont VelVariant::toFont(bool *ok) const { return convertedTo<VelFont>(*this, ok); }
VelVariantList VelVariant::toList(bool *ok) const { return convertedTo<VelVariantList>(*this, ok); }
// A pointer stored under another object type arrives here through the object-pointer rule in
// convertInto.
VelObject *VelVariant::toObject(bool *ok) const { return convertedTo<VelObject *>(*this, ok); }
