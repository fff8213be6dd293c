/*
 * Measures text in one font, and uses those measurements to shorten a text with an ellipsis or to
 * break it into lines. Cuts are made at the starts of UTF-8 code points, so a multi-byte character
 * is not split. elided() searches for the longest cut that fits, while lines() fills each line in
 * turn.
 */
#include <velk/skiv/text_metrics.h>

#include <velk/skiv/namespace.h>

namespace {

// Offsets of the starts of the UTF-8 code points of text, and its size at the end.
std::vector<std::size_t> codePointStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    // This last entry makes the number of code points size() - 1, and lets a slice from
    // starts[count] be empty.
    starts.push_back(text.size());
    return starts;
}

constexpr std::string_view ellipsis = "\u2026";

} // namespace

VelSkivTextMetrics::VelSkivTextMetrics(const VelFont &font) : m_info(std::make_shared<const VelFontInfo>(font)) {}

double VelSkivTextMetrics::lineHeight() const { return m_info->height(); }

double VelSkivTextMetrics::advance(std::string_view text) const { return m_info->horizontalAdvance(std::string(text)); }

// A text that already fits comes back unchanged. If not even the ellipsis fits, it is returned all
// the same, wider than `width`.
std::string VelSkivTextMetrics::elided(const std::string &text, int mode, double width) const
{
    if (mode == VelSkivNamespace::ElideNone || advance(text) <= width)
        return text;
    const std::vector<std::size_t> starts = codePointStarts(text);
    const std::size_t count = starts.size() - 1;
    // The text with `kept` code points of it kept around the ellipsis.
    const auto cut = [&](std::size_t kept) {
        const std::string_view view = text;
        switch (mode) {
        case VelSkivNamespace::ElideLeft: return std::string(ellipsis) + std::string(view.substr(starts[count - kept]));
        case VelSkivNamespace::ElideMiddle: {
            // An odd code point goes to the head: keeping 3 of "abcdef" gives "ab", the ellipsis
            // and "f".
            const std::size_t head = (kept + 1) / 2;
            const std::size_t tail = kept - head;
            return std::string(view.substr(0, starts[head])) + std::string(ellipsis) +
                   std::string(view.substr(starts[count - tail]));
        }
        default: return std::string(view.substr(0, starts[kept])) + std::string(ellipsis);
        }
    };
    // The most code points that fit; the ellipsis alone when none does.
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        // Rounding up makes `low = mid` always advance; rounded down, low 3 and high 4 would give
        // mid 3 for ever. With 5 code points of which 3 fit, mid is 3, then 4, and the search ends
        // at 3.
        const std::size_t mid = (low + high + 1) / 2;
        if (advance(cut(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return cut(low);
}

// Line feeds break in every mode, and the text after the last one is a line too: "a\n" gives "a"
// and an empty line, and an empty text gives one empty line.
std::vector<std::string> VelSkivTextMetrics::lines(const std::string &text, int wrapMode, double width) const
{
    std::vector<std::string> result;
    std::string_view rest = text;
    while (true) {
        const std::size_t feed = rest.find('\n');
        std::string_view paragraph = rest.substr(0, feed);
        if (wrapMode == NoWrap || advance(paragraph) <= width) {
            result.emplace_back(paragraph);
        } else {
            // Greedy: as much of the paragraph as fits on each line, at least one code point.
            while (!paragraph.empty()) {
                const std::vector<std::size_t> starts = codePointStarts(paragraph);
                // Starting at 1 guarantees progress even when `width` is narrower than a single
                // code point.
                std::size_t fit = 1;
                while (fit + 1 < starts.size() && advance(paragraph.substr(0, starts[fit + 1])) <= width)
                    ++fit;
                std::size_t end = starts[fit];
                if (end < paragraph.size() && wrapMode != WrapAnywhere) {
                    // The slice takes in the byte after the fit, so a space just there counts: if
                    // "ab" fits of "ab cd", the break is at 2. A space at 0 is passed over, as
                    // breaking there would give an empty line.
                    const std::size_t space = paragraph.substr(0, end + 1).rfind(' ');
                    if (space != std::string_view::npos && space > 0)
                        end = space;
                    else if (wrapMode == WordWrap) {
                        // WordWrap does not split a word, so a long one runs on to the next space
                        // and may exceed `width`. The remaining mode keeps the cut inside the
                        // word.
                        const std::size_t next = paragraph.find(' ', end);
                        end = next == std::string_view::npos ? paragraph.size() : next;
                    }
                }
                result.emplace_back(paragraph.substr(0, end));
                paragraph.remove_prefix(end);
                // Spaces at a break belong to neither line start, so the next line begins with a
                // visible character.
                while (!paragraph.empty() && paragraph.front() == ' ')
                    paragraph.remove_prefix(1);
            }
        }
        if (feed == std::string_view::npos)
            break;
        rest.remove_prefix(feed + 1);
    }
    return result;
}
