/*
 * Resolves a font request to a concrete font file through fontconfig and remembers the answer.
 * match() turns the request into a text key, looks it up under the state's mutex, and on a miss
 * runs fontconfig's substitution and matching against the current configuration. Installing or
 * resetting a configuration swaps that pointer, drops the remembered matches and then closes the
 * FreeType faces, so nothing from the old configuration is served afterwards.
 */
#include "font_matching.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include <fontconfig/fontconfig.h>

#include <velk/log.h>

#include "font_faces.h"

namespace {

constexpr double defaultPixelSize = 12;
constexpr int defaultWeight = 400;

// The system's configuration is loaded here rather than taken from fontconfig's implicit current one, so
// that it is released at exit like everything else (the implicit one is never freed).
FcConfig *loadSystemConfiguration()
{
    FcConfig *config = FcConfigCreate();
    // A null file name asks fontconfig for its default configuration file. A failure is only
    // logged: the configuration is returned all the same and matching goes on with what it holds.
    if (!FcConfigParseAndLoad(config, nullptr, FcTrue) || !FcConfigBuildFonts(config))
        velWarning("cannot load the system font configuration");
    return config;
}

struct MatchingState
{
    // Guards both configurations and the matches, and stays held while a match runs, so install()
    // cannot destroy a configuration in use.
    std::mutex mutex;
    FcConfig *system = nullptr;    // loaded on first use
    FcConfig *installed = nullptr; // from velSetFontConfiguration
    // Matching costs far more than a lookup, and the same few requests come again and again.
    std::unordered_map<std::string, VelFontMatching::Match> matches;

    // Needs the mutex held, as the first call may load and store the system configuration.
    FcConfig *current()
    {
        if (installed)
            return installed;
        if (!system)
            system = loadSystemConfiguration();
        return system;
    }

    ~MatchingState()
    {
        if (installed)
            FcConfigDestroy(installed);
        if (system)
            FcConfigDestroy(system);
    }
};

MatchingState &state()
{
    static MatchingState instance;
    return instance;
}

int effectiveWeight(const VelFont &font) { return font.weight() > 0 ? std::min(font.weight(), 1000) : defaultWeight; }

// The null byte after each family keeps lists apart: {"a", "b"} and {"ab"} would otherwise share a
// key. One family "Sans" at 12 pixels with nothing else set gives "Sans", a null byte, then
// "12.000000/400/r".
std::string requestKey(const VelFont &font, double pixelSize)
{
    std::string key;
    for (const std::string &family : font.families()) {
        key += family;
        key += '\0';
    }
    key += std::to_string(pixelSize);
    key += '/';
    key += std::to_string(effectiveWeight(font));
    key += font.italic() ? "/i" : "/r";
    return key;
}

VelFontMatching::Match matchWithFontconfig(FcConfig *config, const VelFont &font, double pixelSize)
{
    FcPattern *pattern = FcPatternCreate();
    if (font.families().empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>("sans-serif"));
    for (const std::string &family : font.families())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.c_str()));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
    FcPatternAddDouble(pattern, FC_WEIGHT, FcWeightFromOpenTypeDouble(effectiveWeight(font)));
    FcPatternAddInteger(pattern, FC_SLANT, font.italic() ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must come before FcFontMatch: the first applies the configuration's
    // rules, such as aliases, and the second fills in what the request left open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    VelFontMatching::Match match;
    FcResult result = FcResultNoMatch;
    if (FcPattern *best = FcFontMatch(config, pattern, &result)) {
        FcChar8 *text = nullptr;
        // The text belongs to the pattern, so it is copied into the result before the pattern is
        // destroyed.
        if (FcPatternGetString(best, FC_FAMILY, 0, &text) == FcResultMatch)
            match.family = reinterpret_cast<const char *>(text);
        if (FcPatternGetString(best, FC_FILE, 0, &text) == FcResultMatch)
            match.file = reinterpret_cast<const char *>(text);
        int index = 0;
        if (FcPatternGetInteger(best, FC_INDEX, 0, &index) == FcResultMatch)
            match.faceIndex = index;
        FcPatternDestroy(best);
    }
    FcPatternDestroy(pattern);
    return match;
}

// Takes ownership of config; null goes back to the system configuration.
void install(FcConfig *config)
{
    MatchingState &s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.installed)
            FcConfigDestroy(s.installed);
        s.installed = config;
        s.matches.clear();
    }
    VelFontFaces::clear();
}

} // namespace

double VelFontMatching::pixelSize(const VelFont &font)
{
    // FreeType keeps the size of a face in 16 bits and refuses anything larger.
    if (font.pixelSize() > 0)
        return std::min(font.pixelSize(), VelFont::maxPixelSize);
    // A point is 1/72 inch, so 9 points at 96 dpi become 9 * 96 / 72 = 12 pixels.
    if (font.pointSize() > 0)
        return std::min(font.pointSize() * 96.0 / 72.0, double(VelFont::maxPixelSize));
    return defaultPixelSize;
}

VelFontMatching::Match VelFontMatching::match(const VelFont &font)
{
    const double size = pixelSize(font);
    std::string key = requestKey(font, size);
    MatchingState &s = state();
    std::lock_guard lock(s.mutex);
    if (const auto it = s.matches.find(key); it != s.matches.end())
        return it->second;
    Match result = matchWithFontconfig(s.current(), font, size);
    // A request that matched nothing is remembered too, until the next install().
    s.matches.emplace(std::move(key), result);
    return result;
}

bool velSetFontConfiguration(std::string_view configText)
{
    FcConfig *config = FcConfigCreate();
    // fontconfig reads up to a terminating null, which a string_view does not promise, hence the
    // copy.
    const std::string text(configText);
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(text.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        // Not installed yet, so it is still owned here; the installed configuration and the
        // matches are untouched.
        FcConfigDestroy(config);
        velWarning("cannot load the font configuration; the current one stays");
        return false;
    }
    install(config);
    return true;
}

void velResetFontConfiguration() { install(nullptr); }
