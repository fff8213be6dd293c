/*
 * Builds the text of strings, colours and value-type variants by appending to a string the caller
 * owns. A variant is dispatched on the type it holds: colours, URLs and fonts have their own
 * writers, and the rest use the variant's own conversion. The requested form is passed down to
 * where script text and printed text part ways. Text that may hold broken UTF-8 is walked one code
 * point at a time, with the decoder moving the position.
 */
#include "script/value_text.h"

#include <velk/utf8.h>
#include <velk/variant.h>
#include <velk/morl/script_ops.h>

namespace VelMorlValuePrivate {
namespace {

// Writes two digits, high half first, so 10 gives "0a" or "0A" and the width is constant.
void appendHexByte(std::string &out, int byte, bool upperCase)
{
    const char *digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    out += digits[(byte >> 4) & 15];
    out += digits[byte & 15];
}

// Parts are gathered in a string of their own so that unset ones leave no stray comma. Family Sans
// at 12 pixels and weight 700 gives `font("Sans",12px,700)`; a font with nothing set gives
// `font()`.
void appendFont(std::string &out, const VelFont &font)
{
    std::string parts;
    auto add = [&](std::string_view part) {
        if (!parts.empty())
            parts += ',';
        parts += part;
    };
    if (!font.family().empty()) {
        std::string family;
        appendJsonQuoted(family, font.family());
        add(family);
    }
    // A pixel size wins over a point size, and a size of zero or less counts as unset.
    if (font.pixelSize() > 0)
        add(std::to_string(font.pixelSize()) + "px");
    else if (font.pointSize() > 0)
        add(velMorlNumberToString(font.pointSize()) + "pt");
    if (font.weight() > 0)
        add(std::to_string(font.weight()));
    if (font.italic())
        add("italic");
    out += "font(";
    out += parts;
    out += ')';
}

// A URL as the runner prints it: its text, with control characters (which would break the line it stands in)
// and the bytes of broken UTF-8 percent-encoded, as a URL holds them.
void appendPrintedUrl(std::string &out, std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        bool broken = false;
        // The call moves `at` past what it read, so the bytes from `start` to `at` are one code
        // point or one broken sequence. A newline comes out as `%0A`.
        const char32_t cp = velUtf8NextCodePoint(text, at, &broken);
        if (broken || cp < 0x20 || cp == 0x7f) {
            for (std::size_t i = start; i < at; ++i) {
                out += '%';
                appendHexByte(out, static_cast<unsigned char>(text[i]), true);
            }
        } else {
            out.append(text, start, at - start);
        }
    }
}

} // namespace

void appendColorText(std::string &out, const VelColor &color, VariantTextForm form)
{
    bool print = form == VariantTextForm::Print;
    if (!color.isValid()) {
        // The script form needs a colour it can parse again, so an invalid one becomes opaque
        // black there.
        out += print ? "invalid" : "#000000";
        return;
    }
    out += '#';
    // Printed colours have a fixed eight digits; script text drops the alpha of an opaque colour.
    // Opaque red is `#FFFF0000` printed and `#ff0000` in a script.
    if (print || color.alpha() != 255)
        appendHexByte(out, color.alpha(), print);
    appendHexByte(out, color.red(), print);
    appendHexByte(out, color.green(), print);
    appendHexByte(out, color.blue(), print);
}

void appendVariantText(std::string &out, const VelVariant &variant, VariantTextForm form)
{
    // `get` yields null for another held type, so each branch is a type test as well as the read.
    if (const VelColor *color = variant.get<VelColor>()) {
        appendColorText(out, *color, form);
    } else if (const VelUrl *url = variant.get<VelUrl>()) {
        if (form == VariantTextForm::Print)
            appendPrintedUrl(out, url->toString());
        else
            out += url->toString();
    } else if (const VelFont *font = variant.get<VelFont>()) {
        appendFont(out, *font);
    } else {
        bool ok = false;
        std::string text = variant.toString(&ok);
        // When the value has no text, its type name stands in; a type without a name adds nothing.
        if (ok)
            out += text;
        else if (const char *name = variant.metaType().name())
            out += name;
    }
}

void appendJsonQuoted(std::string &out, std::string_view text)
{
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // The cast matters where `char` is signed: bytes from 0x80 up would be negative and fail
        // the comparison.
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Broken UTF-8 becomes U+FFFD, one for each maximal broken sequence: JSON text is Unicode.
            const std::size_t start = at;
            bool broken = false;
            velUtf8NextCodePoint(text, at, &broken);
            if (broken)
                out += "\\ufffd";
            else
                out.append(text, start, at - start);
            continue;
        }
        ++at;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                appendHexByte(out, static_cast<unsigned char>(c), false);
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace VelMorlValuePrivate
