#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <velk/font.h>
#include <velk/global.h>

// Measures text in a font through the font system. Matching the font happens once, when the metrics are made:
// items keep them until their font changes.
class VEL_EXPORT VelSkivTextMetrics
{
public:
    enum WrapMode : int { NoWrap = 0, WordWrap = 1, WrapAnywhere = 3, Wrap = 4 };

    explicit VelSkivTextMetrics(const VelFont &font);

    double lineHeight() const;
    double advance(std::string_view text) const;
    // The text cut with an ellipsis, at the end VelSkivNamespace::TextElideMode says, to fit width; the text
    // itself when it fits or the mode is ElideNone.
    std::string elided(const std::string &text, int mode, double width) const;
    // The lines of the text: broken at each line feed, and with a wrap mode at width too (WordWrap between
    // words, WrapAnywhere anywhere, Wrap between words unless a word alone is too wide).
    std::vector<std::string> lines(const std::string &text, int wrapMode, double width) const;

private:
    std::shared_ptr<const VelFontInfo> m_info;
};
