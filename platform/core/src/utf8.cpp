/*
 * Decodes one UTF-8 character per call and moves at past it; broken input yields U+FFFD and still
 * moves at least one byte, so a loop over a text ends.
 */
#include <velk/utf8.h>

// at must be less than text.size().
char32_t velUtf8NextCodePoint(std::string_view text, std::size_t &at, bool *broken)
{
    constexpr char32_t replacement = 0xfffd;
    bool unused = false;
    bool &isBroken = broken ? *broken : unused;
    isBroken = false;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    // The second byte's range also excludes overlong forms, surrogates and values above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        cp = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        cp = lead & 0x0f;
        low = lead == 0xe0 ? 0xa0 : low;
        high = lead == 0xed ? 0x9f : high;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        cp = lead & 0x07;
        low = lead == 0xf0 ? 0x90 : low;
        high = lead == 0xf4 ? 0x8f : high;
    } else {
        ++at;
        isBroken = true;
        return replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        // Text that ends early counts as a zero byte, which is below low.
        const auto next = at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
        if (next < low || next > high) {
            // Skips only the bytes that fitted: E2 82 41 gives one U+FFFD for the first two, and
            // 41 is read next as "A".
            at += i;
            isBroken = true;
            return replacement;
        }
        cp = cp << 6 | (next & 0x3f);
        low = 0x80;
        high = 0xbf;
    }
    at += length;
    if (broken)
        *broken = false;
    return cp;
}
