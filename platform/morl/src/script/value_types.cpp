/*
 * Reads and writes single fields of fonts and colours held in script values or variants. A table
 * of owner type, field name and field type answers which fields exist and gates writes, while the
 * reader and writer branch on the names themselves. A new field therefore needs a table entry and
 * a branch in both. A write builds a changed copy and replaces the variant's whole content.
 */
#include "script/value_types.h"

#include <cmath>

#include <velk/morl/script_ops.h>

namespace {

struct Field
{
    int owner;
    std::string_view name;
    int type;
};

// Searched in order from the front; the last column is the type reported to callers, not
// necessarily how the field is stored: `bold` is derived from the weight.
constexpr Field fields[] = {
    {VelMetaType::Font, "family", VelMetaType::String},    {VelMetaType::Font, "pixelSize", VelMetaType::Int},
    {VelMetaType::Font, "pointSize", VelMetaType::Double}, {VelMetaType::Font, "weight", VelMetaType::Int},
    {VelMetaType::Font, "italic", VelMetaType::Bool},      {VelMetaType::Font, "bold", VelMetaType::Bool},
    {VelMetaType::Color, "r", VelMetaType::Double},        {VelMetaType::Color, "g", VelMetaType::Double},
    {VelMetaType::Color, "b", VelMetaType::Double},        {VelMetaType::Color, "a", VelMetaType::Double},
};

// The weights written for `bold`. Reading is looser: 600 and up counts as bold, so setting `bold`
// to true on a font of weight 600 changes it to 700.
constexpr int boldWeight = 700;
constexpr int normalWeight = 400;

// Maps 0 to 1 onto 0 to 255, clamping what lies outside: 0.5 gives 127.5, which rounds to 128.
int channel(double value)
{
    // Negated rather than written as `value <= 0` so that NaN also ends up as 0.
    if (!(value > 0))
        return 0;
    // The upper clamp comes before the multiplication, so infinity never reaches `lround`.
    return value >= 1 ? 255 : int(std::lround(value * 255));
}

} // namespace

int velMorlValueTypeFieldType(int typeId, std::string_view field)
{
    for (const Field &f : fields)
        if (f.owner == typeId && f.name == field)
            return f.type;
    return VelMetaType::UnknownType;
}

bool velMorlValueTypeHasField(int typeId, std::string_view field)
{
    return velMorlValueTypeFieldType(typeId, field) != VelMetaType::UnknownType;
}

int velMorlValueTypeOf(const VelMorlValue &value)
{
    // A colour is a kind of script value of its own, not a variant, so it has no variant type id
    // to ask for.
    if (value.isColor())
        return VelMetaType::Color;
    return value.isVariant() ? value.variant().typeId() : int(VelMetaType::UnknownType);
}

std::optional<VelMorlValue> velMorlReadValueField(const VelMorlValue &value, std::string_view field)
{
    if (value.isColor()) {
        const VelColor color = value.color();
        // Channels are stored in 255 steps, so a value may not read back exactly: 0.5 is stored as
        // 128 and reads as about 0.502.
        if (field == "r")
            return VelMorlValue(color.red() / 255.0);
        if (field == "g")
            return VelMorlValue(color.green() / 255.0);
        if (field == "b")
            return VelMorlValue(color.blue() / 255.0);
        if (field == "a")
            return VelMorlValue(color.alphaF());
        return std::nullopt;
    }
    if (!value.isVariant())
        return std::nullopt;
    if (const VelFont *font = value.variant().get<VelFont>()) {
        if (field == "family")
            return VelMorlValue(font->family());
        if (field == "pixelSize")
            return VelMorlValue(font->pixelSize());
        if (field == "pointSize")
            return VelMorlValue(font->pointSize());
        if (field == "weight")
            return VelMorlValue(font->weight());
        if (field == "italic")
            return VelMorlValue(font->italic());
        if (field == "bold")
            return VelMorlValue(font->weight() >= 600);
    }
    return std::nullopt;
}

bool velMorlWriteValueField(VelVariant &value, std::string_view field, const VelMorlValue &fieldValue)
{
    // The table lists only font and colour fields, so a value that passes here and is not a font
    // must be a colour. The unchecked dereference further down relies on this.
    if (!velMorlValueTypeHasField(value.typeId(), field))
        return false;
    const double number = velMorlToNumber(fieldValue);
    if (const VelFont *current = value.get<VelFont>()) {
        // `get` gives a read-only view into the variant, hence the copy that is changed and then
        // put back.
        VelFont font = *current;
        if (field == "family")
            font.setFamily(velMorlToString(fieldValue));
        else if (field == "pixelSize")
            font.setPixelSize(velMorlToInt32(number));
        else if (field == "pointSize")
            font.setPointSize(number);
        else if (field == "weight")
            font.setWeight(velMorlToInt32(number));
        else if (field == "italic")
            font.setItalic(velMorlToBoolean(fieldValue));
        else if (field == "bold")
            font.setWeight(velMorlToBoolean(fieldValue) ? boldWeight : normalWeight);
        value = VelVariant(font);
        return true;
    }
    const VelColor color = *value.get<VelColor>();
    // All four channels are taken so that the three not named keep their values; `a` is the
    // fallback of the selection below, as the table has ruled out other names.
    int a = color.alpha(), r = color.red(), g = color.green(), b = color.blue();
    (field == "r" ? r : field == "g" ? g : field == "b" ? b : a) = channel(number);
    value = VelVariant(VelColor::fromArgb(a, r, g, b));
    return true;
}
