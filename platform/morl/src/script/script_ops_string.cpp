/*
 * Answers the interpreter's string operations (length, indexing and a few methods called by name)
 * in UTF-16 code units over text stored as UTF-8. In ASCII text a unit is a byte, which gives a
 * shortcut; other text is decoded from its start, so the cost grows with its length. Pieces are
 * cut by unitRange, which finds both ends with placeOf and writes half of a pair as a lone
 * surrogate. It checks no range itself, so its callers first bring the indexes within the length
 * and deal with empty ranges.
 */
#include <velk/morl/script_ops_string.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <velk/morl/script_ops.h>

#include "script/utf8_text.h"

namespace {

// Where code unit index lies: the byte its character starts at, and whether it is that character's second
// (low surrogate) unit. An index at or past the end lies at the end.
struct UnitPlace
{
    std::size_t byte;
    bool lowHalf;
};

UnitPlace placeOf(const VelMorlValue &text, double index)
{
    const std::string_view s = text.string();
    if (text.stringIsAscii())
        return {std::min(std::size_t(index), s.size()), false};
    std::size_t pos = 0;
    // unit counts the code units before pos. In the text a, U+1F600, b, index 2 stops at the
    // second character with unit = 1, giving byte 1 and lowHalf true; index 3 gives byte 5 and
    // false.
    for (double unit = 0; pos < s.size();) {
        const VelMorlUtf8Char c = velMorlDecodeUtf8(s, pos);
        if (unit + double(c.units()) > index)
            return {pos, unit != index};
        unit += double(c.units());
        pos += c.bytes;
    }
    return {pos, false};
}

// The surrogate of a pair's character that a unit place names, in its three-byte form.
void appendHalf(std::string &out, std::string_view s, std::size_t byte, bool low)
{
    // Only a character beyond the BMP may come here, or the subtraction wraps. For U+1F600 the
    // offset is 0xF600, which makes the high half D83D and the low half DE00.
    const char32_t offset = velMorlDecodeUtf8(s, byte).codePoint - 0x10000;
    velMorlAppendCodeUnit(out, low ? 0xDC00 + (offset & 0x3FF) : 0xD800 + (offset >> 10));
}

// The code units from start up to end (start < end <= length).
VelMorlValue unitRange(const VelMorlValue &text, double start, double end)
{
    const std::string_view s = text.string();
    const UnitPlace from = placeOf(text, start), to = placeOf(text, end);
    std::string out;
    std::size_t begin = from.byte;
    if (from.lowHalf) {
        appendHalf(out, s, from.byte, true);
        begin += velMorlDecodeUtf8(s, from.byte).bytes;
    }
    if (begin < to.byte)
        out.append(s.substr(begin, to.byte - begin));
    if (to.lowHalf)
        appendHalf(out, s, to.byte, false);
    return VelMorlValue(out);
}

// ToIntegerOrInfinity of an argument (undefined when missing).
double integerArgument(std::span<const VelMorlValue> args, std::size_t i)
{
    const double d = i < args.size() ? velMorlToNumber(args[i]) : std::nan("");
    // NaN becomes 0, and adding 0.0 turns the -0 left from truncating -0.5 into +0. Infinities
    // pass through, for the callers to clamp or refuse.
    return d != d ? 0 : std::trunc(d) + 0.0;
}

std::u16string codeUnits(std::string_view s)
{
    std::u16string units;
    for (std::size_t pos = 0; pos < s.size();) {
        const VelMorlUtf8Char c = velMorlDecodeUtf8(s, pos);
        if (c.units() == 2) {
            units += char16_t(0xD800 + ((c.codePoint - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((c.codePoint - 0x10000) & 0x3FF));
        } else {
            units += char16_t(c.codePoint);
        }
        pos += c.bytes;
    }
    return units;
}

double indexOf(const VelMorlValue &text, const VelMorlValue &search, double position)
{
    const double length = velMorlStringLength(text);
    // Clamping first makes even an infinite position fit std::size_t. A position equal to the
    // length stays allowed, and there only an empty search text is found.
    const std::size_t from = std::size_t(std::clamp(position, 0.0, length));
    const auto found = [](std::size_t at, std::size_t npos) { return at == npos ? -1.0 : double(at); };
    if (text.stringIsAscii() && search.stringIsAscii())
        return found(text.string().find(search.string(), from), std::string_view::npos);
    // Widening both sides makes the place found a code unit index already, and lets a lone
    // surrogate match half of a pair, which a search of the UTF-8 bytes would miss.
    const std::u16string units = codeUnits(text.string());
    return found(units.find(codeUnits(search.string()), from), std::u16string::npos);
}

} // namespace

double velMorlStringLength(const VelMorlValue &text)
{
    const std::string_view s = text.string();
    if (text.stringIsAscii())
        return double(s.size());
    double length = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        const VelMorlUtf8Char c = velMorlDecodeUtf8(s, pos);
        length += double(c.units());
        pos += c.bytes;
    }
    return length;
}

VelMorlValue velMorlStringIndex(const VelMorlValue &text, double index)
{
    // The negated comparison refuses NaN as well. Unlike charAt, an index outside the text gives a
    // default value here, not an empty string.
    if (!(index >= 0) || index != std::trunc(index) || index >= velMorlStringLength(text))
        return {};
    return unitRange(text, index, index + 1);
}

// An unknown name returns false and leaves result as it was.
bool velMorlCallStringMethod(const VelMorlValue &text, std::string_view name, std::span<const VelMorlValue> args,
                             VelMorlValue &result)
{
    if (name == "charAt") {
        const double at = integerArgument(args, 0);
        result = at >= 0 && at < velMorlStringLength(text) ? unitRange(text, at, at + 1) : VelMorlValue("");
    } else if (name == "indexOf") {
        const VelMorlValue search = velMorlToStringValue(args.empty() ? VelMorlValue() : args[0]);
        // Text too long to be a string is in no string.
        result = VelMorlValue(search.isString() ? indexOf(text, search, integerArgument(args, 1)) : -1.0);
    } else if (name == "substring") {
        const double length = velMorlStringLength(text);
        const double start = std::clamp(integerArgument(args, 0), 0.0, length);
        const bool toEnd = args.size() < 2 || args[1].isUndefined();
        const double end = toEnd ? length : std::clamp(integerArgument(args, 1), 0.0, length);
        // Ends given in reverse are swapped, so substring(4, 1) of hello gives ell. Equal ends are
        // handled apart because unitRange needs start < end.
        result = start == end ? VelMorlValue("") : unitRange(text, std::min(start, end), std::max(start, end));
    } else if (name == "toString") {
        result = text;
    } else {
        return false;
    }
    return true;
}
